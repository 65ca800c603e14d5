// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Anwendungsdienst.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>

namespace {

const QString Schnittstelle = QStringLiteral("org.freedesktop.Application");
const QString Dateischema = QStringLiteral("file://");

// The absolute name of datei, as bytes: a relative one is taken from the working folder of this start.
QByteArray absolut(const QByteArray &datei)
{
    if (datei.startsWith('/'))
        return datei;
    return QFile::encodeName(QDir::currentPath()) + '/' + datei;
}

} // namespace

QString Anwendungsdienst::uri(const QByteArray &datei)
{
    return Dateischema + QString::fromLatin1(absolut(datei).toPercentEncoding("/"));
}

QByteArray Anwendungsdienst::datei(const QString &uri)
{
    // file:///path, or file://localhost/path; another host or scheme is no file of this machine.
    QString rest;
    if (uri.startsWith(Dateischema + u'/'))
        rest = uri.mid(Dateischema.size());
    else if (uri.startsWith(Dateischema + QStringLiteral("localhost/")))
        rest = uri.mid(Dateischema.size() + 9);
    else
        return {};
    return QByteArray::fromPercentEncoding(rest.toUtf8());
}

Anwendungsdienst::Start Anwendungsdienst::starte(const QByteArray &datei)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return Start::Eigenes;
    QDBusConnectionInterface *dienste = bus.interface();
    // Taken or not at once, never queued: two starts at the same moment find one owner between them.
    const auto genommen = dienste->registerService(Name, QDBusConnectionInterface::DontQueueService,
                                                   QDBusConnectionInterface::DontAllowReplacement);
    if (genommen.isValid() && genommen.value() == QDBusConnectionInterface::ServiceRegistered) {
        bus.registerObject(Pfad, this, QDBusConnection::ExportScriptableSlots);
        return Start::Eigenes;
    }
    QDBusMessage ruf = datei.isEmpty()
                           ? QDBusMessage::createMethodCall(Name, Pfad, Schnittstelle, QStringLiteral("Activate"))
                           : QDBusMessage::createMethodCall(Name, Pfad, Schnittstelle, QStringLiteral("Open"));
    if (datei.isEmpty())
        ruf << QVariantMap();
    else
        ruf << QStringList{uri(datei)} << QVariantMap();
    // The owner ended or does not answer: this start is a game of its own after all.
    const QDBusMessage antwort = bus.call(ruf, QDBus::Block, 10'000);
    return antwort.type() == QDBusMessage::ReplyMessage ? Start::Uebergeben : Start::Eigenes;
}

void Anwendungsdienst::Activate(const QVariantMap &)
{
    emit vorholen();
}

void Anwendungsdienst::Open(const QStringList &uris, const QVariantMap &)
{
    emit vorholen();
    // One replay plays at a time: the first that names a file of this machine.
    for (const QString &u : uris) {
        if (const QByteArray pfad = datei(u); !pfad.isEmpty()) {
            emit oeffnen(pfad);
            return;
        }
    }
}

void Anwendungsdienst::ActivateAction(const QString &, const QVariantList &, const QVariantMap &)
{
    emit vorholen();
}

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bildschirmwache.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QGuiApplication>
#include <QVariantMap>
#include <QWindow>

#include <optional>

namespace {
const QString Portal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString Schoner = QStringLiteral("org.freedesktop.ScreenSaver");
// The portal's flag for "the session going idle".
constexpr uint Leerlauf = 8;

using Service = Bildschirmwache::Service;

QString schonerPfad(Service dienst)
{
    return dienst == Service::ScreenSaver ? QStringLiteral("/org/freedesktop/ScreenSaver") : QStringLiteral("/ScreenSaver");
}

// What a service gave for its hold: the portal's request object or the ScreenSaver's cookie.
struct Halt
{
    QString anfrage;
    uint cookie = 0;
};

// The hold in an inhibit's answer; none for an error or an answer of the wrong kind.
std::optional<Halt> haltAus(Service dienst, const QDBusMessage &antwort)
{
    if (antwort.type() != QDBusMessage::ReplyMessage || antwort.arguments().size() != 1)
        return std::nullopt;
    const QVariant wert = antwort.arguments().constFirst();
    if (dienst == Service::Portal) {
        if (antwort.signature() != u"o")
            return std::nullopt;
        return Halt{wert.value<QDBusObjectPath>().path(), 0};
    }
    if (antwort.signature() != u"u")
        return std::nullopt;
    return Halt{{}, wert.toUInt()};
}

// Ends a hold; its answer is nobody's business (a service gone, or the bus, has dropped it anyway).
void gibFrei(Service dienst, const Halt &halt)
{
    QDBusMessage freigabe = dienst == Service::Portal
        ? QDBusMessage::createMethodCall(Portal, halt.anfrage, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Close"))
        : QDBusMessage::createMethodCall(Schoner, schonerPfad(dienst), Schoner, QStringLiteral("UnInhibit")) << halt.cookie;
    freigabe.setAutoStartService(false);
    QDBusConnection::sessionBus().send(freigabe);
}
} // namespace

Bildschirmwache::Bildschirmwache(const QString &application, QObject *parent)
    : QObject(parent)
    , m_programm(application)
{
}

Bildschirmwache::~Bildschirmwache()
{
    if (m_zustand == State::Held) {
        gibFrei(m_dienst, {m_anfrage, m_cookie});
    } else if (m_antwort) {
        // The answer outlives the watch; whatever it holds is released when it comes.
        QDBusPendingCallWatcher *antwort = m_antwort;
        antwort->setParent(nullptr);
        disconnect(antwort, nullptr, this, nullptr);
        connect(antwort, &QDBusPendingCallWatcher::finished, antwort, [dienst = m_dienst](QDBusPendingCallWatcher *w) {
            if (const std::optional<Halt> halt = haltAus(dienst, w->reply()))
                gibFrei(dienst, *halt);
            w->deleteLater();
        });
    }
}

void Bildschirmwache::hold(bool on)
{
    switch (m_zustand) {
    case State::Free:
        if (on)
            frage(Service::Portal);
        break;
    case State::Asking:
        if (!on)
            m_zustand = State::Releasing;
        break;
    case State::Releasing:
        if (on)
            m_zustand = State::Asking;
        break;
    case State::Held:
        if (!on) {
            gibFrei(m_dienst, {m_anfrage, m_cookie});
            m_zustand = State::Free;
        }
        break;
    }
}

void Bildschirmwache::frage(Service dienst)
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        m_zustand = State::Free;
        return;
    }
    QDBusMessage anfrage;
    if (dienst == Service::Portal) {
        anfrage = QDBusMessage::createMethodCall(Portal, QStringLiteral("/org/freedesktop/portal/desktop"),
                                                 QStringLiteral("org.freedesktop.portal.Inhibit"), QStringLiteral("Inhibit"));
        anfrage << fensterkennung() << Leerlauf << QVariantMap{{QStringLiteral("reason"), m_grund}};
    } else {
        anfrage = QDBusMessage::createMethodCall(Schoner, schonerPfad(dienst), Schoner, QStringLiteral("Inhibit"));
        anfrage << m_programm << m_grund;
    }
    // Only a service that runs: one the bus would start for this could be a screen saver of its own.
    anfrage.setAutoStartService(false);
    m_dienst = dienst;
    m_zustand = State::Asking;
    m_antwort = new QDBusPendingCallWatcher(bus.asyncCall(anfrage), this);
    connect(m_antwort, &QDBusPendingCallWatcher::finished, this, &Bildschirmwache::beantwortet);
}

void Bildschirmwache::beantwortet(QDBusPendingCallWatcher *antwort)
{
    antwort->deleteLater();
    m_antwort = nullptr;
    const std::optional<Halt> halt = haltAus(m_dienst, antwort->reply());
    if (m_zustand == State::Releasing) {
        if (halt)
            gibFrei(m_dienst, *halt);
        m_zustand = State::Free;
    } else if (halt) {
        m_anfrage = halt->anfrage;
        m_cookie = halt->cookie;
        m_zustand = State::Held;
    } else if (m_dienst != Service::ScreenSaverRoot) {
        // Not this service, or not at this path: the next one.
        frage(m_dienst == Service::Portal ? Service::ScreenSaver : Service::ScreenSaverRoot);
    } else {
        m_zustand = State::Free;
    }
}

QString Bildschirmwache::fensterkennung() const
{
    // On Wayland the portal would need an exported toplevel handle, which Qt does not give.
    if (!m_fenster || !m_fenster->handle() || QGuiApplication::platformName() != u"xcb")
        return {};
    return QStringLiteral("x11:%1").arg(m_fenster->winId(), 0, 16);
}

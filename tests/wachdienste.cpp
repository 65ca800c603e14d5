// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Stand-ins for the desktop's services that keep the screen on, on the session bus the environment
// names, each on a connection of its own as on a desktop:
//   portal        org.freedesktop.portal.Desktop with Inhibit on /org/freedesktop/portal/desktop,
//                 released by Close on the request object it returns
//   schoner       org.freedesktop.ScreenSaver on /org/freedesktop/ScreenSaver and /ScreenSaver
//   schonerwurzel the same on /ScreenSaver alone
//   langsam       every inhibit is held at once, but answered only when Antworte is called
// Like the real services, they drop the holds of a client that leaves the bus. What came is told by
// org.zyrabon.Wachprobe on / (interface org.zyrabon.Wachprobe): Ereignisse() the calls and
// departures in order ("portal Inhibit", "schoner UnInhibit", "portal verschwunden", ...),
// Gehalten() how many holds stand now, Anfragen() each inhibit's arguments, Antworte() sends the
// answers held back.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QList>
#include <QMap>
#include <QStringList>

#include <cstdio>

namespace {

struct Halt
{
    QString dienst; // "portal" or "schoner"
    QString halter; // the client's unique name
};

// Everything the services saw, shared by them and the probe.
struct Buch
{
    QStringList ereignisse;
    QStringList anfragen;
    // By request path (portal) or cookie as text (ScreenSaver).
    QMap<QString, Halt> halte;
    bool langsam = false;
    QList<QPair<QDBusConnection, QDBusMessage>> zurueck;
    int naechster = 0;

    void antworte(const QDBusConnection &bus, const QDBusMessage &antwort)
    {
        if (langsam)
            zurueck.append({bus, antwort});
        else
            QDBusConnection(bus).send(antwort);
    }
};

Buch buch;

// One service's objects; it watches its holders and drops the holds of one that leaves the bus.
class Dienst : public QDBusVirtualObject
{
public:
    Dienst(const QString &name, const QDBusConnection &bus)
        : m_name(name)
        , m_bus(bus)
        , m_wache(this)
    {
        m_wache.setConnection(m_bus);
        m_wache.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
        QObject::connect(&m_wache, &QDBusServiceWatcher::serviceUnregistered, this, [this](const QString &halter) {
            for (auto it = buch.halte.begin(); it != buch.halte.end();) {
                if (it->dienst == m_name && it->halter == halter) {
                    buch.ereignisse.append(m_name + QStringLiteral(" verschwunden"));
                    it = buch.halte.erase(it);
                } else {
                    ++it;
                }
            }
        });
    }

    QString introspect(const QString &) const override { return {}; }

protected:
    void nimm(const QString &schluessel, const QDBusMessage &m)
    {
        buch.halte.insert(schluessel, {m_name, m.service()});
        m_wache.addWatchedService(m.service());
        buch.ereignisse.append(m_name + QStringLiteral(" Inhibit"));
    }

    // Ends the hold schluessel when the caller holds it; an error to the caller otherwise.
    void gibFrei(const QString &schluessel, const QString &methode, const QDBusMessage &m)
    {
        const auto it = buch.halte.constFind(schluessel);
        if (it == buch.halte.constEnd() || it->dienst != m_name || it->halter != m.service()) {
            buch.ereignisse.append(m_name + u' ' + methode + QStringLiteral(" unbekannt"));
            m_bus.send(m.createErrorReply(QDBusError::UnknownObject, schluessel));
            return;
        }
        buch.halte.erase(it);
        buch.ereignisse.append(m_name + u' ' + methode);
        m_bus.send(m.createReply());
    }

    bool unbekannt(const QDBusMessage &m)
    {
        m_bus.send(m.createErrorReply(QDBusError::UnknownMethod, m.interface() + u'.' + m.member()));
        return true;
    }

    const QString m_name;
    QDBusConnection m_bus;
    QDBusServiceWatcher m_wache;
};

class Portal : public Dienst
{
public:
    using Dienst::Dienst;
    static constexpr auto Pfad = "/org/freedesktop/portal/desktop";

    bool handleMessage(const QDBusMessage &m, const QDBusConnection &) override
    {
        if (m.path() == QLatin1String(Pfad) && m.interface() == u"org.freedesktop.portal.Inhibit" && m.member() == u"Inhibit"
            && m.signature() == u"sua{sv}") {
            const QVariantMap optionen = qdbus_cast<QVariantMap>(m.arguments().at(2));
            buch.anfragen.append(QStringLiteral("portal window=%1 flags=%2 reason=%3")
                                     .arg(m.arguments().at(0).toString())
                                     .arg(m.arguments().at(1).toUInt())
                                     .arg(optionen.value(QStringLiteral("reason")).toString()));
            const QString anfrage = QStringLiteral("%1/request/zy%2").arg(QLatin1String(Pfad)).arg(++buch.naechster);
            nimm(anfrage, m);
            buch.antworte(m_bus, m.createReply(QVariant::fromValue(QDBusObjectPath(anfrage))));
            return true;
        }
        if (m.interface() == u"org.freedesktop.portal.Request" && m.member() == u"Close") {
            gibFrei(m.path(), QStringLiteral("Close"), m);
            return true;
        }
        return unbekannt(m);
    }
};

class Schoner : public Dienst
{
public:
    using Dienst::Dienst;

    bool handleMessage(const QDBusMessage &m, const QDBusConnection &) override
    {
        if (m.interface() != u"org.freedesktop.ScreenSaver")
            return unbekannt(m);
        if (m.member() == u"Inhibit" && m.signature() == u"ss") {
            buch.anfragen.append(QStringLiteral("schoner %1 application=%2 reason=%3")
                                     .arg(m.path(), m.arguments().at(0).toString(), m.arguments().at(1).toString()));
            const uint cookie = ++buch.naechster;
            nimm(QString::number(cookie), m);
            buch.antworte(m_bus, m.createReply(QVariant::fromValue(cookie)));
            return true;
        }
        if (m.member() == u"UnInhibit" && m.signature() == u"u") {
            gibFrei(QString::number(m.arguments().at(0).toUInt()), QStringLiteral("UnInhibit"), m);
            return true;
        }
        return unbekannt(m);
    }
};

class Probe : public QDBusVirtualObject
{
public:
    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &m, const QDBusConnection &bus) override
    {
        QDBusConnection verbindung(bus);
        if (m.member() == u"Ereignisse") {
            verbindung.send(m.createReply(buch.ereignisse));
        } else if (m.member() == u"Anfragen") {
            verbindung.send(m.createReply(buch.anfragen));
        } else if (m.member() == u"Gehalten") {
            verbindung.send(m.createReply(int(buch.halte.size())));
        } else if (m.member() == u"Antworte") {
            for (auto &[ziel, antwort] : buch.zurueck)
                ziel.send(antwort);
            buch.zurueck.clear();
            verbindung.send(m.createReply());
        } else {
            verbindung.send(m.createErrorReply(QDBusError::UnknownMethod, m.member()));
        }
        return true;
    }
};

// A connection of its own to the session bus, owning name; exits the program when that fails.
QDBusConnection verbinde(const QString &name)
{
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
    if (!bus.isConnected() || !bus.registerService(name)) {
        std::fprintf(stderr, "wachdienste: %s not on the session bus: %s\n", qPrintable(name), qPrintable(bus.lastError().message()));
        std::exit(1);
    }
    return bus;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList dienste = app.arguments().mid(1);
    buch.langsam = dienste.contains(u"langsam");
    QList<QDBusVirtualObject *> objekte;
    if (dienste.contains(u"portal")) {
        const QDBusConnection bus = verbinde(QStringLiteral("org.freedesktop.portal.Desktop"));
        objekte.append(new Portal(QStringLiteral("portal"), bus));
        QDBusConnection(bus).registerVirtualObject(QLatin1String(Portal::Pfad), objekte.last(), QDBusConnection::SubPath);
    }
    if (dienste.contains(u"schoner") || dienste.contains(u"schonerwurzel")) {
        const QDBusConnection bus = verbinde(QStringLiteral("org.freedesktop.ScreenSaver"));
        objekte.append(new Schoner(QStringLiteral("schoner"), bus));
        if (dienste.contains(u"schoner"))
            QDBusConnection(bus).registerVirtualObject(QStringLiteral("/org/freedesktop/ScreenSaver"), objekte.last());
        QDBusConnection(bus).registerVirtualObject(QStringLiteral("/ScreenSaver"), objekte.last());
    }
    // Last: once the probe answers, the services are there.
    const QDBusConnection probebus = verbinde(QStringLiteral("org.zyrabon.Wachprobe"));
    Probe probe;
    QDBusConnection(probebus).registerVirtualObject(QStringLiteral("/"), &probe);
    const int status = app.exec();
    qDeleteAll(objekte);
    return status;
}

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screen kept on while a game or a replay plays, as the desktop's services see it: every case
// starts wachdienste, stand-ins for the portal and the ScreenSaver service, on the test's own session
// bus (mit_sitzungsbus.sh) and reads back which calls reached them.

#include "Handlerspiel.h"
#include "Nachspiel.h"
#include "Padsteuerung.h"
#include "Spielumgebung.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QMetaEnum>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const QString Probe = QStringLiteral("org.zyrabon.Wachprobe");
// Compared word for word with the reason the services were given, so it has to change together
// with the game's text.
const QString Grund = QStringLiteral("Ein Spiel oder eine Wiederholung läuft");
// Anything Qt or the game would say about the bus.
const QRegularExpression DBusMeldung(QStringLiteral("d-?bus|session bus|screensaver|portal"), QRegularExpression::CaseInsensitiveOption);
using Zustand = Bildschirmwache::State;

// Asks the bus itself whether the name has an owner and waits for the reply. Needs a connected
// session bus, since interface() has nothing to return without one.
bool angemeldet(const QString &name)
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(name).value();
}

// The stand-in services, offering what dienste names (see wachdienste.cpp) while this lives.
class Wachdienste
{
public:
    // A constructor cannot fail a test case, so the outcome goes into bereit, which each case has
    // to check before it goes on.
    explicit Wachdienste(const QStringList &dienste)
    {
        // Lets the services' error output appear in the test's own.
        m_prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_prozess.start(QStringLiteral(ZY_WACHDIENSTE), dienste);
        // The probe's name on the bus is the sign that the services can be questioned. If the
        // process does not start, the ten seconds are not waited out.
        bereit = m_prozess.waitForStarted() && QTest::qWaitFor([] { return angemeldet(Probe); }, 10000);
    }
    ~Wachdienste()
    {
        // kill() leaves the process no time to give its names back. The bus drops them when it
        // sees the connection closed, which can be after waitForFinished() has returned; hence the
        // wait for the names below.
        m_prozess.kill();
        m_prozess.waitForFinished();
        // The next case's services take the same names.
        if (!QTest::qWaitFor([] {
            // All three names must be gone: a leftover probe would make the next case's bereit
            // true before its own services are there.
            return !angemeldet(Probe) && !angemeldet(QStringLiteral("org.freedesktop.portal.Desktop"))
                   && !angemeldet(QStringLiteral("org.freedesktop.ScreenSaver"));
            }))
            qWarning("the stand-in services are still on the bus");
    }

    bool bereit = false;
    // The names of the calls that arrived, in order, for example "portal Inhibit", "portal Close".
    QStringList ereignisse() { return frage(QStringLiteral("Ereignisse")).toStringList(); }
    QStringList anfragen() { return frage(QStringLiteral("Anfragen")).toStringList(); }
    // How many holds the services count at this moment, which an order of calls alone would not
    // prove.
    int gehalten() { return frage(QStringLiteral("Gehalten")).toInt(); }
    // Makes a service started with "langsam" send the answer it has kept back.
    void antworte() { frage(QStringLiteral("Antworte")); }

private:
    QVariant frage(const QString &methode)
    {
        // call() blocks without running this thread's event loop, so no timer of the game fires
        // while the question is under way.
        const QDBusMessage antwort = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(Probe, QStringLiteral("/"), Probe, methode));
        // value(0) gives an invalid QVariant for a reply without arguments, as with a method that
        // returns nothing; it then reads as an empty list or 0.
        return antwort.arguments().value(0);
    }

    QProcess m_prozess;
};

// The pad button the player's bindings give the action.
Spielpad::Button knopfFuer(Tastenbelegung::Aktion aktion)
{
    // The bindings keep a pad button by its name, so the way back to the enum value is to try
    // every value until its name matches.
    const QMetaEnum knoepfe = QMetaEnum::fromType<Spielpad::Button>();
    for (int i = 0; i < knoepfe.keyCount(); ++i) {
        const auto knopf = static_cast<Spielpad::Button>(knoepfe.value(i));
        if (knopfname(knopf) == Form1->Belegung.padknopf(aktion))
            return knopf;
    }
    // qFatal() does not return, so the function needs no value here; it ends the whole test
    // program.
    qFatal("no pad button for an action");
}

} // namespace

// Has no members of its own. What the cases share is the bus, and Wachdienste's destructor waits
// until its names there are free. Where a case has both, Wachdienste is declared before the game
// and thus destroyed after it, so the services are still there when the game is torn down.
class BildschirmwacheTest : public QObject
{
    Q_OBJECT

private slots:
    void aGameHoldsTheScreenThroughTheServiceThatRunsUntilHeldOrOver_data()
    {
        QTest::addColumn<QStringList>("dienste");
        QTest::addColumn<QString>("halter");
        QTest::addColumn<QString>("freigabe");
        QTest::addColumn<QString>("anfrage");
        // With both services running the record must show the portal alone. {fenster} is filled in
        // later, because the window's id is not known when the rows are made.
        QTest::newRow("portal and ScreenSaver: the portal") << QStringList{"portal", "schoner"} << "portal" << "Close"
                                                            << "portal window={fenster} flags=8 reason=" + Grund;
        QTest::newRow("ScreenSaver alone") << QStringList{"schoner"} << "schoner" << "UnInhibit"
                                           << "schoner /org/freedesktop/ScreenSaver application=Zyrabon reason=" + Grund;
        // The same service under its other object path; the calls are recorded under "schoner"
        // here too, and just the path in the request tells the two rows apart.
        QTest::newRow("ScreenSaver at /ScreenSaver alone") << QStringList{"schonerwurzel"} << "schoner" << "UnInhibit"
                                                           << "schoner /ScreenSaver application=Zyrabon reason=" + Grund;
    }

    void aGameHoldsTheScreenThroughTheServiceThatRunsUntilHeldOrOver()
    {
        QFETCH(QStringList, dienste);
        QFETCH(QString, halter);
        QFETCH(QString, freigabe);
        QFETCH(QString, anfrage);
        Wachdienste d(dienste);
        QVERIFY(d.bereit);
        Spielumgebung u;
        // Joined from the row, for example "schoner Inhibit" and "schoner UnInhibit".
        const QString inhibit = halter + QStringLiteral(" Inhibit");
        const QString frei = halter + u' ' + freigabe;
        QCOMPARE(u.programm.bildschirmwache().state(), Zustand::Free);

        Form1->Start1Click();
        // The record is awaited before the state, as the call reaches the service before its
        // answer reaches the game.
        QTRY_COMPARE(d.ereignisse(), QStringList{inhibit});
        QTRY_COMPARE(u.programm.bildschirmwache().state(), Zustand::Held);
        // The portal knows the game's window by its X11 id on X11, and by nothing elsewhere.
        const QString fenster = QGuiApplication::platformName() == u"xcb" ? QStringLiteral("x11:%1").arg(Form1->winId(), 0, 16) : QString();
        // replace() changes anfrage in place and returns it. On X11 a window id of 0x2a00007 would
        // give window=x11:2a00007, in hex without a prefix.
        QCOMPARE(d.anfragen(), QStringList{anfrage.replace(QStringLiteral("{fenster}"), fenster)});
        QCOMPARE(d.gehalten(), 1);

        // A pause gives the screen back, and going on asks for it anew, so the record grows by one
        // release and then one Inhibit.
        Form1->pausiere();
        QTRY_COMPARE(d.ereignisse(), (QStringList{inhibit, frei}));
        QCOMPARE(d.gehalten(), 0);
        Form1->setzeFort();
        QTRY_COMPARE(d.ereignisse(), (QStringList{inhibit, frei, inhibit}));
        // The answer has to be in before the game ends; a release asked for while the answer is
        // still out is a case of its own below.
        QTRY_COMPARE(u.programm.bildschirmwache().state(), Zustand::Held);
        Form1->GameOver();
        QTRY_COMPARE(d.ereignisse(), (QStringList{inhibit, frei, inhibit, frei}));
        QCOMPARE(d.gehalten(), 0);
        QCOMPARE(u.programm.bildschirmwache().state(), Zustand::Free);
    }

    void minimisingTheWindowReleasesTheScreenAndTheHeldGameAsksNothing()
    {
        Wachdienste d({"portal"});
        QVERIFY(d.bereit);
        Spielumgebung u;
        Form1->Start1Click();
        QTRY_COMPARE(u.programm.bildschirmwache().state(), Zustand::Held);
        Form1->showMinimized();
        // Checked without a wait: minimising has to pause the game at once, and the pause is what
        // releases the screen.
        QVERIFY(Form1->pausiert());
        QTRY_COMPARE(d.ereignisse(), (QStringList{"portal Inhibit", "portal Close"}));
        Form1->showNormal();
        // Bringing the window back does not let the game run on, so no second Inhibit may follow.
        QVERIFY(Form1->pausiert());
        // A round trip to the services after the window is back: no inhibit came before it.
        QCOMPARE(d.gehalten(), 0);
        QCOMPARE(d.ereignisse(), (QStringList{"portal Inhibit", "portal Close"}));
        QCOMPARE(u.programm.bildschirmwache().state(), Zustand::Free);
    }

    void aReplayOrTheDemoHoldsTheScreenUntilItEnds_data()
    {
        QTest::addColumn<Vorfuehrung::Art>("art");
        QTest::addColumn<QString>("ende");
        QTest::newRow("replay played to its end") << Vorfuehrung::Art::Wiederholung << "zu Ende";
        QTest::newRow("demo played to its end") << Vorfuehrung::Art::Demo << "zu Ende";
        QTest::newRow("replay ended by a key") << Vorfuehrung::Art::Wiederholung << "Taste";
        QTest::newRow("replay in a minimised window") << Vorfuehrung::Art::Wiederholung << "minimiert";
    }

    void aReplayOrTheDemoHoldsTheScreenUntilItEnds()
    {
        QFETCH(Vorfuehrung::Art, art);
        QFETCH(QString, ende);
        Wachdienste d({"portal", "schoner"});
        QVERIFY(d.bereit);
        Spielumgebung u;
        Vorfuehrung &vorfuehrer = *Form1->Vorfuehrer;
        QVERIFY(vorfuehrer.spiele(eingebauteDemo(), art));
        // Its ticks are the test's.
        vorfuehrer.Vorfuehrtakt->stop();
        QTRY_COMPARE(d.ereignisse(), QStringList{"portal Inhibit"});
        QTRY_COMPARE(u.programm.bildschirmwache().state(), Zustand::Held);
        if (ende == u"zu Ende") {
            // Plays as fast as the handler returns until the state is no longer Spiel.
            while (vorfuehrer.zustand() == Vorfuehrung::Zustand::Spiel) {
                vorfuehrer.VorfuehrtaktTimer();
                // The last picture is part of it: held until it goes.
                QCOMPARE(u.programm.bildschirmwache().state(), Zustand::Held);
            }
            // The closing picture has a timer of its own. It is stopped and its handler called by
            // hand, so that the check between the two certainly falls while the picture stands.
            vorfuehrer.Schlussbild->stop();
            QCOMPARE(u.programm.bildschirmwache().state(), Zustand::Held);
            vorfuehrer.SchlussbildTimer();
        } else if (ende == u"Taste") {
            QTest::keyClick(Form1, Qt::Key_Left);
        } else {
            Form1->showMinimized();
            // Unlike a game, a replay is not halted by minimising: it stays in Spiel, yet the
            // screen must be released.
            QCOMPARE(vorfuehrer.zustand(), Vorfuehrung::Zustand::Spiel);
        }
        QTRY_COMPARE(d.ereignisse(), (QStringList{"portal Inhibit", "portal Close"}));
        QCOMPARE(d.gehalten(), 0);
        QCOMPARE(u.programm.bildschirmwache().state(), Zustand::Free);
    }

    void aReleaseAskedBeforeTheInhibitIsAnsweredReleasesOnceItIs_data()
    {
        QTest::addColumn<bool>("weiter");
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<Bildschirmwache::State>("zustand");
        QTest::newRow("held before the answer") << false << QStringList{"portal Inhibit", "portal Close"} << Zustand::Free;
        QTest::newRow("held and let run on before the answer") << true << QStringList{"portal Inhibit"} << Zustand::Held;
    }

    void aReleaseAskedBeforeTheInhibitIsAnsweredReleasesOnceItIs()
    {
        QFETCH(bool, weiter);
        QFETCH(QStringList, erwartet);
        QFETCH(Bildschirmwache::State, zustand);
        // "langsam" makes the portal hold its answer back until antworte(), so the case can act in
        // between.
        Wachdienste d({"portal", "langsam"});
        QVERIFY(d.bereit);
        Spielumgebung u;
        Bildschirmwache &wache = u.programm.bildschirmwache();
        // The game goes on while the service has not answered.
        Form1->Start1Click();
        // Start1Click() has returned with the answer still out: the game does not block on the
        // service.
        QCOMPARE(wache.state(), Zustand::Asking);
        QTRY_COMPARE(d.ereignisse(), QStringList{"portal Inhibit"});
        Form1->Timer2Timer();
        Form1->pausiere();
        // The release is noted while the Inhibit is still unanswered.
        QCOMPARE(wache.state(), Zustand::Releasing);
        // Going on takes the noted release back. When the answer comes the one Inhibit simply
        // stays, with no Close and no second Inhibit in the record.
        if (weiter)
            Form1->setzeFort();
        d.antworte();
        QTRY_COMPARE(wache.state(), zustand);
        QTRY_COMPARE(d.ereignisse(), erwartet);
        QCOMPARE(d.gehalten(), weiter ? 1 : 0);
    }

    void withNeitherServiceNothingIsHeldAndNothingIsTold()
    {
        Wachdienste d(QStringList{});
        QVERIFY(d.bereit);
        // Stands before the game is built so that messages from its start count too; from here on
        // a matching warning fails the case.
        QTest::failOnWarning(DBusMeldung);
        Spielumgebung u;
        Form1->Start1Click();
        QCOMPARE(u.programm.bildschirmwache().state(), Zustand::Asking);
        // Each service is asked in turn, and none is there.
        QTRY_COMPARE(u.programm.bildschirmwache().state(), Zustand::Free);
        // Tries once more after a failed round: this too has to end in Free without a message.
        Form1->pausiere();
        Form1->setzeFort();
        QTRY_COMPARE(u.programm.bildschirmwache().state(), Zustand::Free);
        Form1->GameOver();
        QCOMPARE(u.programm.bildschirmwache().state(), Zustand::Free);
        QCOMPARE(d.ereignisse(), QStringList{});
    }

    // Ten minutes of game time; the desktop's idle time, five minutes on GNOME, would run out twice.
    void aGamePlayedWithThePadAloneIsHeldFromItsStartToItsEnd()
    {
        Wachdienste d({"portal", "schoner"});
        QVERIFY(d.bereit);
        Spielumgebung u;
        Spielpad &pad = u.programm.spielpad();
        int geprueft = 0;
        bool begonnen = false;
        // The last two callbacks put the pad in place of the start and of the keys, so the game
        // gets its input through the pad's signals.
        spieleMitTestspieler(
            10 * 60 * 1000,
            [&](int zeit) {
                // A failed QTRY_COMPARE leaves just this lambda, with begonnen still false.
                if (!begonnen) {
                    // The services answer while the game's first tick waits.
                    QTRY_COMPARE(u.programm.bildschirmwache().state(), Zustand::Held);
                    begonnen = true;
                }
                // Every few seconds of game time the services still see the one hold.
                if (zeit % 3000 < Form1->Timer2->interval()) {
                    // The condition holds once in each 3000 ms as long as the time advances by one
                    // interval a tick: with 20 ms it is true at 3000 and false at 3020. Ten
                    // minutes thus give about 200 checks.
                    QCOMPARE(d.gehalten(), 1);
                    ++geprueft;
                }
            },
            [&] { emit pad.pressed(Spielpad::Button::Start); },
            [&](int taste) {
                // Whatever is neither left nor right counts as the shot.
                const auto aktion = taste == VK_LEFT    ? Tastenbelegung::Aktion::Links
                                    : taste == VK_RIGHT ? Tastenbelegung::Aktion::Rechts
                                                        : Tastenbelegung::Aktion::Feuer;
                emit pad.pressed(knopfFuer(aktion));
            });
        // Guards against a game that ended early, which would have passed with few or no checks of
        // the hold.
        QVERIFY2(geprueft > 100, qPrintable(QString::number(geprueft)));
        // Points show that the pad's shots really reached the game.
        QVERIFY(u.spiel().Punkte > 0);
        // The test player outlasts ten minutes: the game ends as when the enemies hit the cannon.
        if (!u.spiel().SpielEnde)
            Form1->GameOver();
        // One Inhibit and one Close for the whole ten minutes: the hold is neither renewed nor
        // dropped on the way.
        QTRY_COMPARE(d.ereignisse(), (QStringList{"portal Inhibit", "portal Close"}));
        QCOMPARE(d.gehalten(), 0);
    }

    void quittingWhileAGameRunsReleasesTheScreen_data()
    {
        QTest::addColumn<bool>("menue");
        QTest::newRow("Spiel beenden") << true;
        QTest::newRow("the program ends") << false;
    }

    void quittingWhileAGameRunsReleasesTheScreen()
    {
        QFETCH(bool, menue);
        Wachdienste d({"portal", "schoner"});
        QVERIFY(d.bereit);
        // On the heap so that a row can destroy the game in mid-case while the services live on to
        // record the release.
        auto u = std::make_unique<Spielumgebung>();
        Form1->Start1Click();
        QTRY_COMPARE(u->programm.bildschirmwache().state(), Zustand::Held);
        if (menue)
            Form1->Spielbeenden1Click();
        else
            u.reset();
        QTRY_COMPARE(d.ereignisse(), (QStringList{"portal Inhibit", "portal Close"}));
        QCOMPARE(d.gehalten(), 0);
    }

    void aGameProcessThatEndsOrIsKilledLeavesNoHoldBehind_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("ende");
        QTest::addColumn<int>("status");
        QTest::newRow("Spiel beenden") << "beenden" << "portal Close" << 0;
        // A killed process cannot send Close; the services must notice that it left the bus. The
        // status -1 is this table's mark for a crash.
        QTest::newRow("killed") << "sterben" << "portal verschwunden" << -1;
    }

    void aGameProcessThatEndsOrIsKilledLeavesNoHoldBehind()
    {
        QFETCH(QString, art);
        QFETCH(QString, ende);
        QFETCH(int, status);
        Wachdienste d({"portal", "schoner"});
        QVERIFY(d.bereit);
        QProcess spiel;
        spiel.setProcessChannelMode(QProcess::ForwardedChannels);
        spiel.start(QStringLiteral(ZY_WACHSPIEL), {art});
        QVERIFY(spiel.waitForFinished(60000));
        // QProcess gives a meaningful exit code just for a normal end, so the killed row looks at
        // the exit status instead.
        if (status < 0)
            QCOMPARE(spiel.exitStatus(), QProcess::CrashExit);
        else
            QCOMPARE(spiel.exitCode(), status);
        QTRY_COMPARE(d.ereignisse(), (QStringList{"portal Inhibit", ende}));
        QCOMPARE(d.gehalten(), 0);
    }

    void whenTheSessionBusGoesAwayTheHoldIsGoneAndNothingIsOwed()
    {
        // A bus of this case's own, which it can end while the game holds the screen there. It is the
        // system's usual session bus, which starts a service only when asked to, as nothing here asks.
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        QProcess bus;
        // --nofork keeps the bus as this QProcess's direct child, so that kill() below hits it,
        // and --print-address=1 writes its address to stdout.
        bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                                                  QStringLiteral("--print-address=1"),
                                                  QStringLiteral("--address=unix:path=") + ordner.filePath(QStringLiteral("bus"))});
        QVERIFY(bus.waitForReadyRead(10000));
        const QString adresse = QString::fromUtf8(bus.readLine()).trimmed();
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // The children find the private bus by this variable. The test process stays on its own
        // session bus, which is why Wachdienste, asking there, is not used here.
        umgebung.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), adresse);
        QProcess dienste;
        dienste.setProcessEnvironment(umgebung);
        dienste.start(QStringLiteral(ZY_WACHDIENSTE), {QStringLiteral("portal")});
        {
            // The block ends this reference to the connection before the connection is closed by
            // its name.
            const QDBusConnection eigene = QDBusConnection::connectToBus(adresse, QStringLiteral("eigener Bus"));
            QVERIFY(QTest::qWaitFor([&eigene] { return eigene.interface()->isServiceRegistered(Probe).value(); }, 10000));
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("eigener Bus"));

        QProcess spiel;
        spiel.setProcessEnvironment(umgebung);
        spiel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        spiel.start(QStringLiteral(ZY_WACHSPIEL), {QStringLiteral("busweg")});
        QVERIFY(spiel.waitForReadyRead(30000));
        // The game reports its hold before the bus is killed, and gets "weiter" after the bus has
        // ended; in any other order the loss would not fall into the hold.
        QCOMPARE(spiel.readLine().trimmed(), QByteArray("gehalten"));
        bus.kill();
        QVERIFY(bus.waitForFinished());
        spiel.write("weiter\n");
        QVERIFY(spiel.waitForFinished(60000));
        // What is left on stdout becomes the failure text; stderr has already been passed on.
        const QByteArray ausgabe = spiel.readAll();
        dienste.kill();
        dienste.waitForFinished();
        QVERIFY2(spiel.exitStatus() == QProcess::NormalExit && spiel.exitCode() == 0, ausgabe.constData());
    }

    void withNoSessionBusAtAllTheGamePlaysAndAsksNothing()
    {
        QProcess spiel;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // An address where nothing listens, not an unset variable: without the variable the D-Bus
        // library may look for a bus in other ways.
        umgebung.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/zyrabon-kein-bus"));
        spiel.setProcessEnvironment(umgebung);
        spiel.start(QStringLiteral(ZY_WACHSPIEL), {QStringLiteral("ohnebus")});
        QVERIFY(spiel.waitForFinished(60000));
        // Both streams are searched together, so a message about the bus is found wherever it is
        // written.
        const QString ausgabe = QString::fromLocal8Bit(spiel.readAllStandardOutput() + spiel.readAllStandardError());
        QVERIFY2(!ausgabe.contains(DBusMeldung), qPrintable(ausgabe));
        QCOMPARE(spiel.exitStatus(), QProcess::NormalExit);
        QCOMPARE(spiel.exitCode(), 0);
    }
};

QTEST_MAIN(BildschirmwacheTest)
#include "tst_bildschirmwache.moc"

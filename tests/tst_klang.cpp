// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound cues on a real PulseAudio server (tests/tonserver.sh, started by CTest): what the sink
// plays is recorded from its monitor and compared with the cues sample for sample.

#include "Klang.h"
#include "Mitschnitt.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <thread>

namespace {

using Uhr = Mitschnitt::Uhr;

// Cue numbers start at 1 and the vector at 0, so cue n is found at index n - 1.
std::vector<std::vector<int16_t>> alleCues()
{
    return {decodeCue(1), decodeCue(2), decodeCue(3)};
}

// Plays the cues with the given pauses after each, in real time, and notes when each was called.
std::vector<GespielterCue> spieleFolge(Klang &klang, const QList<int> &folge, const QList<int> &pausenMs)
{
    std::vector<GespielterCue> gespielt;
    auto naechster = Uhr::now();
    for (qsizetype i = 0; i < folge.size(); ++i) {
        std::this_thread::sleep_until(naechster);
        GespielterCue g;
        g.cue = folge[i];
        g.aufruf = Uhr::now();
        klang.play(g.cue);
        gespielt.push_back(g);
        // Counted from the actual call, not from the planned time, so a late call doesn't shorten
        // the pause after it. A missing entry in pausenMs counts as 0.
        naechster = g.aufruf + std::chrono::milliseconds(pausenMs.value(i));
    }
    // The last pause is waited out too, so that the end of the last cue is recorded before the
    // caller evaluates the recording.
    std::this_thread::sleep_until(naechster);
    return gespielt;
}

// Where a single cue is played, its onset is the median too; the sequences above judge the median.
constexpr Einsatzschranke einzelnerCue{250, 250};

// Blocks until the script has ended. A script that can't be started or crashes gives a negative
// code and so counts as failure too.
bool tonserver(const QString &befehl, const QString &ordner)
{
    return QProcess::execute(qEnvironmentVariable("ZY_TONSERVER_SKRIPT"), {befehl, ordner}) == 0;
}

// Returns standard output only, without the trailing newline, so a command that prints nothing
// gives an empty string and load-module gives the bare module number.
QString pactl(const QStringList &argumente)
{
    QProcess p;
    p.start(QStringLiteral("pactl"), argumente);
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The state of the game's stream as the server lists it, e.g. "Corked: yes".
QString stromZustand()
{
    // Lists every playback stream on the server, so a search in this text speaks for the game only
    // while no other stream is playing there.
    return pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")});
}

} // namespace

// Plays cues through a real PulseKlang and judges what a Mitschnitt records meanwhile. Most tests
// wait for hasOutput(), start the recorder, let spieleFolge() play and note the call times, and
// hand both to pruefeAufnahme(), whose empty string means that all is well. The server, its
// default sink and the process environment are shared by all tests, so a test that changes one of
// them puts it back through a scope guard, even when a check fails halfway.
class KlangTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure in initTestCase() makes Qt Test skip all the other tests.
        QVERIFY2(qEnvironmentVariableIsSet("PULSE_SERVER"), "run through CTest, which starts the sound server");
    }

    void everyCueIsHeardAtOnceAndInFullUnlessTheNextCutsItOff_data()
    {
        QTest::addColumn<QList<int>>("folge");
        QTest::addColumn<QList<int>>("pausenMs");
        QTest::newRow("each cue alone") << QList<int>{1, 2, 3} << QList<int>{800, 2200, 1500};
        // Eleven pauses of 50 ms cut off the first eleven shots, each 0.55 s long; the 800 ms
        // after the twelfth let it play to its end.
        QTest::newRow("a burst of shots every 50 ms") << QList<int>(12, 1) << (QList<int>(11, 50) << 800);
        QTest::newRow("the start cue cut off by shots") << QList<int>{2, 1, 2, 1, 1} << QList<int>{500, 100, 1000, 20, 800};
        QTest::newRow("each cue cut off by each") << QList<int>{2, 3, 1, 3, 2, 1, 2}
                                                  << QList<int>{300, 200, 100, 400, 250, 60, 2200};
        QTest::newRow("a cue after a pause") << QList<int>{1, 1} << QList<int>{1500, 800};
    }

    void everyCueIsHeardAtOnceAndInFullUnlessTheNextCutsItOff()
    {
        QFETCH(QList<int>, folge);
        QFETCH(QList<int>, pausenMs);
        PulseKlang klang;
        // Waited for before the first cue, so that the time taken to connect doesn't count as a
        // late onset.
        QTRY_VERIFY_WITH_TIMEOUT(klang.hasOutput(), 5000);
        Mitschnitt mitschnitt;
        QVERIFY(mitschnitt.laeuft());
        std::vector<GespielterCue> gespielt = spieleFolge(klang, folge, pausenMs);
        const std::string fehler = pruefeAufnahme(gespielt, mitschnitt, alleCues());
        QVERIFY2(fehler.empty(), fehler.c_str());
    }

    void theLevelScalesEveryCueInProportionAndLeavesItsOnset_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::newRow("full") << KlangStufen;
        QTest::newRow("half") << 5;
        QTest::newRow("the quietest") << 1;
        QTest::newRow("silent") << 0;
    }

    void theLevelScalesEveryCueInProportionAndLeavesItsOnset()
    {
        QFETCH(int, stufe);
        PulseKlang klang;
        QTRY_VERIFY_WITH_TIMEOUT(klang.hasOutput(), 5000);
        klang.setVolume(stufe);
        Mitschnitt mitschnitt;
        QVERIFY(mitschnitt.laeuft());
        std::vector<GespielterCue> gespielt = spieleFolge(klang, {1, 3, 1, 1, 2}, {700, 1500, 100, 700, 2200});
        if (stufe == 0) {
            const std::vector<int16_t> proben = mitschnitt.proben();
            // The pauses add up to 5.2 s, so more than 5 s must have been recorded. Without this
            // check an empty recording would pass as silent.
            QVERIFY(proben.size() > size_t(KlangRate) * 5);
            QVERIFY(std::all_of(proben.begin(), proben.end(), [](int16_t p) { return p == 0; }));
            return;
        }
        // Heard in full and at once, as at full level; each sample in proportion.
        const std::vector<std::vector<int16_t>> cues = alleCues();
        // Also fills in the einsatz of each entry, the onset as an index into the recording, which
        // the loop below dereferences. It must therefore run, and succeed, first.
        const std::string fehler = pruefeAufnahme(gespielt, mitschnitt, cues, {}, stufe);
        QVERIFY2(fehler.empty(), fehler.c_str());
        // And as loud as the level says: the amplitude linear in it, over what is heard of each cue.
        const std::vector<int16_t> aufnahme = mitschnitt.proben();
        for (size_t n = 0; n < gespielt.size(); ++n) {
            const GespielterCue &g = gespielt[n];
            const std::vector<int16_t> &cue = cues[size_t(g.cue - 1)];
            // A cue is heard only up to the onset of the next one: the third, a shot cut off after
            // 100 ms, is compared over about that stretch and not over its full 0.55 s.
            const size_t laenge = n + 1 < gespielt.size() ? std::min(cue.size(), *gespielt[n + 1].einsatz - *g.einsatz) : cue.size();
            double gehoert = 0;
            double voll = 0;
            for (size_t i = 0; i < laenge; ++i) {
                gehoert += double(aufnahme[*g.einsatz + i]) * aufnahme[*g.einsatz + i];
                voll += double(cue[i]) * cue[i];
            }
            // Both sums of squares run over the same number of samples, so their ratio needs no
            // averaging. Energy takes the factor 10 and amplitude the factor 20: at half of
            // KlangStufen the energy falls to a quarter, and both formulas give about -6.02 dB.
            // Level 0 has returned above, since its logarithm would be minus infinity.
            const double db = 10 * std::log10(gehoert / voll);
            const double soll = 20 * std::log10(double(stufe) / KlangStufen);
            QVERIFY2(std::abs(db - soll) <= 1.0, qPrintable(QStringLiteral("%1 dB where %2 dB").arg(db).arg(soll)));
        }
    }

    void aStreamWithNothingToPlayIsPausedAndResumesForTheNextCue()
    {
        PulseKlang klang;
        QTRY_VERIFY_WITH_TIMEOUT(klang.hasOutput(), 5000);
        QTRY_VERIFY(stromZustand().contains(QLatin1String("Corked: yes")));
        Mitschnitt mitschnitt;
        klang.play(1);
        QTRY_VERIFY(stromZustand().contains(QLatin1String("Corked: no")));
        QTRY_VERIFY_WITH_TIMEOUT(stromZustand().contains(QLatin1String("Corked: yes")), 3000);
        // Paused after the 0.55 s shot has played out, and not before.
        std::vector<GespielterCue> gespielt(1);
        gespielt[0].cue = 1;
        // The cue was played without spieleFolge(), so its call time is made up: ten seconds back,
        // more than the 5 s and 3 s the two waits above may take. The huge bounds in the next call
        // keep this invented time from being judged, which leaves the content of the cue to be
        // checked.
        gespielt[0].aufruf = Uhr::now() - std::chrono::seconds(10);
        const std::string fehler = pruefeAufnahme(gespielt, mitschnitt, alleCues(), {1e9, 1e9});
        QVERIFY2(fehler.empty(), fehler.c_str());
    }

    void theSoundFollowsANewDefaultSink()
    {
        PulseKlang klang;
        QTRY_VERIFY_WITH_TIMEOUT(klang.hasOutput(), 5000);
        const QString modul = pactl({"load-module", "module-null-sink", "sink_name=zweiter", "rate=44100", "channels=1",
                                     "format=s16le"});
        QVERIFY(!modul.isEmpty());
        // Put back even when a check below fails, for the tests that follow on the same server.
        const auto zurueck = qScopeGuard([&] {
            // The old default sink is set again before the module that owns the second one is
            // unloaded.
            pactl({"set-default-sink", "zyrabon"});
            pactl({"unload-module", modul});
        });
        // pactl prints nothing on success, and a null QString compares equal to an empty one.
        QCOMPARE(pactl({"set-default-sink", "zweiter"}), QString());
        std::vector<GespielterCue> gespielt;
        {
            // Both monitors are recorded at the same time: the cue must be in the new sink's
            // recording, and the old sink's may hold only zeros.
            Mitschnitt neu("zweiter.monitor");
            Mitschnitt alt("zyrabon.monitor");
            gespielt = spieleFolge(klang, {3}, {1500});
            const std::string fehler = pruefeAufnahme(gespielt, neu, alleCues(), einzelnerCue);
            QVERIFY2(fehler.empty(), fehler.c_str());
            const std::vector<int16_t> amAlten = alt.proben();
            QVERIFY(std::all_of(amAlten.begin(), amAlten.end(), [](int16_t p) { return p == 0; }));
        }
    }

    void aCueFindsAServerNamedOnlyInTheClientConfiguration()
    {
        // No PULSE_SERVER and no socket in the runtime folder: the server is known only to the client
        // library's own configuration file, which the game never reads.
        QTemporaryDir ordner;
        QFile konfiguration(ordner.filePath(QStringLiteral("client.conf")));
        QVERIFY(konfiguration.open(QIODevice::WriteOnly));
        // Has to be written while PULSE_SERVER is still set, since the address is taken from it.
        // With autospawn off the client library doesn't start a server of its own.
        konfiguration.write("default-server = " + qgetenv("PULSE_SERVER") + "\nautospawn = no\n");
        konfiguration.close();
        const QByteArray server = qgetenv("PULSE_SERVER");
        const QByteArray laufzeit = qgetenv("XDG_RUNTIME_DIR");
        // Captures by reference, so the two saved values must be declared before it. klang is
        // declared after it and is thus destroyed before the environment is put back.
        const auto zurueck = qScopeGuard([&] {
            qputenv("PULSE_SERVER", server);
            qunsetenv("PULSE_CLIENTCONFIG");
            qputenv("XDG_RUNTIME_DIR", laufzeit);
        });
        qunsetenv("PULSE_SERVER");
        qputenv("PULSE_CLIENTCONFIG", konfiguration.fileName().toUtf8());
        qputenv("XDG_RUNTIME_DIR", ordner.path().toUtf8());
        PulseKlang klang;
        klang.play(1);
        QTRY_VERIFY_WITH_TIMEOUT(klang.hasOutput(), 5000);
        // Set again only once klang has its output, so the variable can't have helped it to
        // connect, and in time for the recorder created next. The cue played above came before
        // this recording and isn't checked.
        qputenv("PULSE_SERVER", server);
        Mitschnitt mitschnitt;
        std::vector<GespielterCue> gespielt = spieleFolge(klang, {3}, {1500});
        const std::string fehler = pruefeAufnahme(gespielt, mitschnitt, alleCues(), einzelnerCue);
        QVERIFY2(fehler.empty(), fehler.c_str());
    }

    void withoutItsClientLibraryTheGamePlaysOnSilently_data()
    {
        QTest::addColumn<QString>("bibliothek");
        QTest::addColumn<bool>("hoerbar");
        QTest::newRow("the client library") << QStringLiteral("libpulse.so.0") << true;
        QTest::newRow("no such library") << QStringLiteral("libzyrabon-kein-klang.so.0") << false;
        // This library can be loaded but lacks the PulseAudio functions, so the lookup of the
        // functions fails and not the loading.
        QTest::newRow("a library without the client's functions") << QStringLiteral("libm.so.6") << false;
    }

    void withoutItsClientLibraryTheGamePlaysOnSilently()
    {
        QFETCH(QString, bibliothek);
        QFETCH(bool, hoerbar);
        Mitschnitt mitschnitt;
        QVERIFY(mitschnitt.laeuft());
        std::vector<GespielterCue> gespielt;
        {
            PulseKlang klang(bibliothek.toStdString());
            // Without a usable library there is never any output, and waiting for it would only
            // run into the timeout.
            if (hoerbar)
                QTRY_VERIFY_WITH_TIMEOUT(klang.hasOutput(), 5000);
            // The shot cuts off the start cue after 300 ms. The final 800 ms let its 0.55 s play
            // out before klang is destroyed at the end of the block.
            gespielt = spieleFolge(klang, {2, 1}, {300, 800});
            QCOMPARE(klang.hasOutput(), hoerbar);
        }
        if (hoerbar) {
            const std::string fehler = pruefeAufnahme(gespielt, mitschnitt, alleCues(), einzelnerCue);
            QVERIFY2(fehler.empty(), fehler.c_str());
        } else {
            const std::vector<int16_t> proben = mitschnitt.proben();
            // all_of is true for an empty range, so silence proves something only if samples were
            // recorded.
            QVERIFY(!proben.empty());
            QVERIFY(std::all_of(proben.begin(), proben.end(), [](int16_t p) { return p == 0; }));
        }
    }

    void withoutAServerItStaysSilentAndPicksUpOneThatAppearsOrRestarts_data()
    {
        QTest::addColumn<QString>("unterordner");
        QTest::newRow("the socket's folder is there") << QString();
        QTest::newRow("the socket's folder is made with the server") << QStringLiteral("spaeter/pulse");
    }

    void withoutAServerItStaysSilentAndPicksUpOneThatAppearsOrRestarts()
    {
        QFETCH(QString, unterordner);
        QTemporaryDir basis;
        const QString ordner = unterordner.isEmpty() ? basis.path() : basis.filePath(unterordner);
        const QByteArray vorher = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:" + QDir(ordner).filePath(QStringLiteral("native")).toUtf8());
        // Stops the server also when a check fails between start and stop. klang is declared
        // later, so it is already gone by then.
        const auto zurueck = qScopeGuard([&] {
            tonserver(QStringLiteral("stop"), ordner);
            qputenv("PULSE_SERVER", vorher);
        });
        PulseKlang klang;
        // Makes 500 calls with no server there, among them the numbers 0 and 4, which lie outside
        // the cues 1 to 3.
        for (int i = 0; i < 100; ++i)
            for (int cue = 0; cue <= 4; ++cue)
                klang.play(cue);
        QVERIFY(!klang.hasOutput());

        // The same klang lives through both laps: the first tests a server that appears, the
        // second one that comes back after a stop. The recorder is made anew in each lap because
        // its server goes away.
        for (int lauf = 0; lauf < 2; ++lauf) {
            QVERIFY(tonserver(QStringLiteral("start"), ordner));
            // Its socket is watched for: found as soon as it answers.
            QTRY_VERIFY_WITH_TIMEOUT(klang.hasOutput(), 4000);
            Mitschnitt mitschnitt;
            std::vector<GespielterCue> gespielt = spieleFolge(klang, {1}, {800});
            const std::string fehler = pruefeAufnahme(gespielt, mitschnitt, alleCues(), einzelnerCue);
            QVERIFY2(fehler.empty(), fehler.c_str());
            QVERIFY(tonserver(QStringLiteral("stop"), ordner));
            QTRY_VERIFY(!klang.hasOutput());
            klang.play(2);
        }
    }
};

// A QCoreApplication is enough here: nothing is drawn, and the QTRY waits only need its event
// loop.
QTEST_GUILESS_MAIN(KlangTest)
#include "tst_klang.moc"

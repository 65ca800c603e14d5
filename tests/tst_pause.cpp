// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kernumgebung.h"
#include "Spieltakt.h"
#include "Testspieler.h"

#include <QRandomGenerator>
#include <QTest>

#include <array>
#include <limits>

namespace {

// The whole game state in one line, so two runs can be compared event by event.
QString zustand(const Spielstand &s)
{
    // The order of the pieces is fixed, because the trace lines built from this string are
    // compared as plain text. Any state added to Spielstand needs an entry here, or two runs could
    // differ in it without their trace lines showing it.
    QStringList teile{QString::number(s.SpielerX), QString::number(s.SchussX), QString::number(s.SchussY),
                      QString::number(s.SchussAktiv), QString::number(s.FMove), QString::number(s.Gegnerreihe),
                      QString::number(s.ReiheY), QString::number(s.Richtung), QString::number(s.RandErreicht),
                      QString::number(s.Punkte), QString::number(s.SpielEnde), QString::number(s.WelleNeu)};
    // Rows count from 1 up to and including Reihen, unlike the zero-based lists elsewhere in this
    // test.
    for (int r = 1; r <= Reihen; ++r)
        for (int x : s.gegner(r))
            teile.append(QString::number(x));
    for (const FeindSchussSlot &schuss : s.FeindSchuss)
        teile.append(QStringLiteral("%1/%2").arg(schuss.X).arg(schuss.Y));
    return teile.join(u' ');
}

// A game on a clock of the test's own: the three timers fire when they are due, the scripted player
// presses a key every 95 ms of playing time, and at the given moments of playing time the game is
// held for a while, the way the main window holds it.
class Ablauf
{
public:
    struct Pause
    {
        // Counted in playing time, so earlier pauses do not shift it. The list has to be in
        // ascending order, because spiele() looks only at the next entry and refuses a moment that
        // lies behind the clock.
        qint64 spielzeit;
        qint64 dauer;
    };

    explicit Ablauf(QList<Pause> pausen = {})
        : m_pausen(std::move(pausen))
    {
        // Connected in the constructor so that the timers are already listening when spiele()
        // calls u.start(). The formation and animation intervals come with the signal, while the
        // fire timer is set to 1000 ms here.
        QObject::connect(&u.kern, &Spielkern::gestartet, [this](int bewegung, int tick) {
            formation.starte(bewegung);
            animation.starte(tick);
            feuer.starte(1000);
        });
        // Stopped timers are no longer active, so spiele() leaves them out when it looks for the
        // next event.
        QObject::connect(&u.kern, &Spielkern::vorbei, [this] {
            for (Spieltakt *t : takte())
                t->stoppe();
        });
        QObject::connect(&formation, &QTimer::timeout, &u.kern, &Spielkern::Formationsschritt);
        QObject::connect(&animation, &QTimer::timeout, &u.kern, &Spielkern::Tick);
        QObject::connect(&feuer, &QTimer::timeout, &u.kern, &Spielkern::Feindfeuer);
    }

    // Plays from "Start" until the game is over or dauer ms of playing time have passed.
    void spiele(qint64 dauer)
    {
        u.start();
        qint64 naechsteTaste = Tastenabstand;
        qsizetype p = 0;
        // Playing time is the clock minus all held time: clock 7000 with 3000 held is 4000. The
        // limit is checked before an event is chosen, so the last event may still lie a little
        // past dauer.
        while (!u.spiel().SpielEnde && m_uhr - m_gehalten < dauer) {
            // Ties go to the pause, then the key, then the timers in their order: the same in both runs.
            qint64 zeit = std::numeric_limits<qint64>::max();
            int was = Keins;
            if (p < m_pausen.size()) {
                // Turns playing time into clock time. A pause planned for 4000 after 1500 ms of
                // earlier holds is due at clock 5500. The next key press is shifted the same way
                // below.
                zeit = m_pausen[p].spielzeit + m_gehalten;
                was = Halt;
            }
            if (naechsteTaste + m_gehalten < zeit) {
                zeit = naechsteTaste + m_gehalten;
                was = Druck;
            }
            for (int i = 0; i < 3; ++i) {
                // faellig() is already clock time, since weiter() sets it anew after a hold, so
                // m_gehalten must not be added here.
                if (takte()[i]->isActive() && takte()[i]->faellig() < zeit) {
                    zeit = takte()[i]->faellig();
                    was = i;
                }
            }
            // The clock may stand still but not run backwards. A failed check leaves only this
            // function. The calling test is marked as failed but carries on.
            QVERIFY(was != Keins && zeit >= m_uhr);
            // The clock has to move before anything is called, because the timers read it to work
            // out what is left and when they are next due.
            m_uhr = zeit;
            if (was == Halt) {
                // All timers are held before the clock jumps and released after it. In another
                // order the pause itself would count as elapsed time.
                for (Spieltakt *t : takte())
                    t->halte();
                m_uhr += m_pausen[p].dauer;
                // Clock and held time grow by the same amount, so playing time stands still: 4000
                // - 0 before a pause of 1500, 5500 - 1500 after it.
                m_gehalten += m_pausen[p].dauer;
                for (Spieltakt *t : takte())
                    t->weiter();
                ++p;
                // A pause is counted but leaves no line in the trace, otherwise the runs with and
                // without pauses could not match entry by entry.
                ++pausenGenommen;
                continue;
            }
            if (was == Druck) {
                const int taste = Testspieler::spielerTaste(u.spiel());
                u.kern.Taste(taste);
                naechsteTaste += Tastenabstand;
                // Stamped with playing time, since the clocks of the two runs drift apart with
                // each pause.
                spur.append(QStringLiteral("Taste %1 bei %2: %3").arg(taste).arg(m_uhr - m_gehalten).arg(zustand(u.spiel())));
                continue;
            }
            // QTimer::timeout is a private signal that cannot be emitted from outside, so it is
            // invoked by name. Pauses and keys have already left through continue, so was is an
            // index from 0 to 2 here.
            QMetaObject::invokeMethod(takte()[was], "timeout");
            spur.append(QStringLiteral("Timer%1 bei %2: %3").arg(was + 1).arg(m_uhr - m_gehalten).arg(zustand(u.spiel())));
        }
    }

    Kernumgebung u{true};
    QStringList spur;
    int pausenGenommen = 0;

private:
    // The values 0 to 2 are taken by the indexes into takte(), so these must stay outside that
    // range.
    enum { Keins = -1, Halt = 3, Druck = 4 };
    static constexpr qint64 Tastenabstand = 95;

    // The order decides which timer wins a tie and which number it gets in the trace: formation is
    // Timer1, animation Timer2, feuer Timer3.
    std::array<Spieltakt *, 3> takte() { return {&formation, &animation, &feuer}; }

    QList<Pause> m_pausen;
    // Clock time including the pauses. It is declared before the timers, whose clock functions
    // read it.
    qint64 m_uhr = 0;
    qint64 m_gehalten = 0;
    Spieltakt formation{2000, nullptr, [this] { return m_uhr; }};
    Spieltakt animation{19, nullptr, [this] { return m_uhr; }};
    Spieltakt feuer{1000, nullptr, [this] { return m_uhr; }};
};

} // namespace

// Holding the game: the timers stand still and keep what was left of their intervals, so a game with
// pauses is the game without them.
class PauseTest : public QObject
{
    Q_OBJECT

private slots:
    void aHeldTimerFiresAfterWhatWasLeftThenAtItsInterval_data()
    {
        QTest::addColumn<int>("intervall");
        QTest::addColumn<qint64>("gehaltenBei");
        QTest::addColumn<qint64>("weiterBei");
        QTest::addColumn<qint64>("rest");
        QTest::newRow("5 ms before it was due") << 2000 << qint64(1995) << qint64(9000) << qint64(5);
        QTest::newRow("right after its start") << 2000 << qint64(0) << qint64(50) << qint64(2000);
        QTest::newRow("mid-tick") << 19 << qint64(7) << qint64(30) << qint64(12);
        // 25 is past the interval of 19, so the rest is 0 and not -6. Released at 40, the timer is
        // due at 40 and then again at 59.
        QTest::newRow("overdue, not yet handled") << 19 << qint64(25) << qint64(40) << qint64(0);
    }

    void aHeldTimerFiresAfterWhatWasLeftThenAtItsInterval()
    {
        QFETCH(int, intervall);
        QFETCH(qint64, gehaltenBei);
        QFETCH(qint64, weiterBei);
        QFETCH(qint64, rest);
        qint64 uhr = 0;
        Spieltakt takt(intervall, nullptr, [&] { return uhr; });
        takt.starte(intervall);
        uhr = gehaltenBei;
        takt.halte();
        QVERIFY(!takt.isActive());
        QVERIFY(takt.gehalten());
        QCOMPARE(takt.rest(), rest);

        uhr = weiterBei;
        takt.weiter();
        QVERIFY(takt.isActive());
        // The rest serves as the interval for one round only. In the mid-tick row 19 - 7 leaves
        // 12, so release at 30 makes the timer due at 42.
        QCOMPARE(qint64(takt.interval()), rest);
        QCOMPARE(takt.faellig(), weiterBei + rest);

        uhr = weiterBei + rest;
        // The first timeout after a hold brings back the full interval: fired at 42, the mid-tick
        // row is next due at 61.
        QMetaObject::invokeMethod(&takt, "timeout");
        QVERIFY(takt.isActive());
        QCOMPARE(takt.interval(), intervall);
        QCOMPARE(takt.faellig(), weiterBei + rest + intervall);
    }

    void aTimerHeldAgainDuringItsRestKeepsWhatIsLeftOfIt()
    {
        qint64 uhr = 0;
        Spieltakt takt(1000, nullptr, [&] { return uhr; });
        takt.starte(1000);
        uhr = 400;
        takt.halte();
        uhr = 5000;
        takt.weiter();
        uhr = 5100;
        takt.halte();
        // The first hold at 400 left 600, of which 100 ran from 5000 to 5100. Measured against the
        // full interval it would wrongly be 900.
        QCOMPARE(takt.rest(), qint64(500));
        uhr = 9000;
        takt.weiter();
        QCOMPARE(takt.interval(), 500);
        QCOMPARE(takt.faellig(), qint64(9500));
    }

    void onlyARunningTimerIsHeldAndStopOrStartForgetTheHold_data()
    {
        // A script of calls separated by spaces, carried out one by one, 100 ms apart.
        QTest::addColumn<QString>("ablauf");
        QTest::newRow("held while stopped") << "halte";
        QTest::newRow("stopped while held") << "starte halte stoppe";
        QTest::newRow("started anew while held") << "starte halte starte";
    }

    void onlyARunningTimerIsHeldAndStopOrStartForgetTheHold()
    {
        QFETCH(QString, ablauf);
        qint64 uhr = 0;
        Spieltakt takt(2000, nullptr, [&] { return uhr; });
        for (const QString &schritt : ablauf.split(u' ')) {
            uhr += 100;
            if (schritt == u"starte")
                takt.starte(2000);
            else if (schritt == u"halte")
                takt.halte();
            else
                takt.stoppe();
        }
        // Only the last row ends with a running timer. With no hold pending, weiter() must neither
        // start nor stop anything, nor leave a rest such as 1900 as the interval.
        const bool lief = takt.isActive();
        QVERIFY(!takt.gehalten());
        takt.weiter();
        QCOMPARE(takt.isActive(), lief);
        QCOMPARE(takt.interval(), 2000);
    }

    void pausesAtRandomMomentsLeaveTheGameAsItWouldHaveBeen_data()
    {
        QTest::addColumn<quint32>("saat");
        // Fixed seeds give the same pauses on each run, so a failure can be repeated.
        for (quint32 saat : {1u, 2u, 3u, 4u, 5u})
            QTest::addRow("pauses drawn from seed %u", saat) << saat;
    }

    void pausesAtRandomMomentsLeaveTheGameAsItWouldHaveBeen()
    {
        QFETCH(quint32, saat);
        constexpr qint64 Dauer = 120'000;
        QRandomGenerator zufall(saat);
        QList<Ablauf::Pause> pausen;
        qint64 zeit = 0;
        // Each gap is 0 to 3999 ms, and zeit only grows, the second pause below included, which
        // keeps the list in the ascending order that spiele() needs.
        while ((zeit += zufall.bounded(4000)) < Dauer) {
            pausen.append({zeit, zufall.bounded(5000)});
            // Now and then a second pause while a timer still runs down what the first one left it.
            if (zufall.bounded(4) == 0)
                pausen.append({zeit += 1 + zufall.bounded(15), zufall.bounded(100)});
        }

        Ablauf ohne;
        ohne.spiele(Dauer);
        Ablauf mit(pausen);
        mit.spiele(Dauer);

        // These three checks make sure the comparison means something: a long trace, a game that
        // got as far as WIN13, and more than ten pauses really taken.
        QVERIFY(ohne.spur.size() > 1000);
        QVERIFY(ohne.u.logZeilen().contains(QStringLiteral("WIN13")));
        QVERIFY(mit.pausenGenommen > 10);
        // Equal length is checked first, so the loop cannot read past the end of the shorter
        // trace. Comparing line by line then names the first event that differs.
        QCOMPARE(mit.spur.size(), ohne.spur.size());
        for (qsizetype i = 0; i < ohne.spur.size(); ++i)
            QCOMPARE(mit.spur[i], ohne.spur[i]);
        QCOMPARE(mit.u.logZeilen(), ohne.u.logZeilen());
        QCOMPARE(mit.u.spiel().Punkte, ohne.u.spiel().Punkte);
        QCOMPARE(mit.u.bild, ohne.u.bild);
    }
};

QTEST_MAIN(PauseTest)
#include "tst_pause.moc"

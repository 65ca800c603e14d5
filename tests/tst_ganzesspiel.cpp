// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kernumgebung.h"
#include "Testspieler.h"

#include <QTest>

// A whole game from "Start" to game over, driven the way the timers and a player would drive it.
class GanzesSpielTest : public QObject
{
    Q_OBJECT

private slots:
    void aWholeGameScoresHundredPerHitLessFivePerStep()
    {
        Kernumgebung u(true);
        u.start();
        Spielstand &s = u.spiel();

        const int tick = u.gestartet.first().second;
        const int schritt = u.gestartet.first().first;
        const int feuer = 1000;
        int naechsterSchritt = schritt;
        int naechstesFeuer = feuer;
        int treffer = 0;
        int schritte = 0;
        int wellen = 0;
        // Three simulated hours; a game that never ends leaves the loop here and fails the check
        // below.
        const int ende = 3 * 60 * 60 * 1000;

        for (int zeit = tick; zeit < ende && !s.SpielEnde; zeit += tick) {
            // The player presses one key every fifth tick.
            if ((zeit / tick) % 5 == 0) {
                if (const int taste = Testspieler::spielerTaste(s))
                    u.kern.Taste(taste);
            }
            // Measured around Tick() alone, because a formation step that begins a new wave puts
            // this count back to 0.
            const int vorher = s.zerstoerteGegner();
            u.kern.Tick();
            treffer += s.zerstoerteGegner() - vorher;
            QVERIFY(s.SpielerX >= 0 && s.SpielerX <= 360 && s.SpielerX % 30 == 0);

            if (!s.SpielEnde && zeit >= naechstesFeuer) {
                u.kern.Feindfeuer();
                // Added to the due time, not to zeit, so delays don't pile up: with a tick of 30,
                // fire at 1020 is followed by fire at 2010.
                naechstesFeuer += feuer;
            }
            // After game over a step costs nothing but would still be counted here, putting the
            // expected score off by 5.
            if (!s.SpielEnde && zeit >= naechsterSchritt) {
                const int wellenklaenge = int(u.klang.cues.count(3));
                u.kern.Formationsschritt();
                ++schritte;
                wellen += int(u.klang.cues.count(3)) - wellenklaenge;
                naechsterSchritt += schritt;
            }
        }

        QVERIFY2(s.SpielEnde, "the enemies never hit the cannon");
        QVERIFY(treffer > 0);
        QVERIFY(schritte > 0);
        QCOMPARE(s.Punkte, 100 * treffer - 5 * schritte);
        QCOMPARE(u.punkteAnzeige.last(), s.Punkte);
        QCOMPARE(int(u.logZeilen().count(QStringLiteral("WIN13"))), treffer);
        QCOMPARE(int(u.logZeilen().filter(QStringLiteral("Gegnerreihe:")).size()), schritte);
        QVERIFY(u.vorbei >= 1);
        // The same column draw and the same player give the same game on every run.
        QCOMPARE(treffer, 960);
        QCOMPARE(schritte, 364);
        QCOMPARE(wellen, 26);
        qInfo("%d hits, %d steps, %d new waves, score %d", treffer, schritte, wellen, s.Punkte);
    }
};

QTEST_MAIN(GanzesSpielTest)
#include "tst_ganzesspiel.moc"

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kernumgebung.h"
#include "Voreinstellungen.h"

#include <QTest>

class SpielstartTest : public QObject
{
    Q_OBJECT

private slots:
    void startSetsUpAFreshGame()
    {
        Kernumgebung u;
        // Checked before start(), so the value is there without any settings having been applied.
        QCOMPARE(u.spiel().FeindSchussTempo, 3);
        u.start();
        const Spielstand &s = u.spiel();
        QCOMPARE(s.Punkte, 0);
        QCOMPARE(s.SpielerX, 180);
        QCOMPARE(s.FMove, 0);
        QCOMPARE(s.Gegnerreihe, 1);
        QCOMPARE(s.ReiheY, 30);
        QCOMPARE(s.Richtung, 1);
        QVERIFY(!s.SpielEnde);
        QVERIFY(!s.WelleNeu);
        for (int i = 1; i <= Spalten; ++i) {
            // Columns count from 1 and are 30 apart: column 1 stands at 0, column 5 at 120.
            QCOMPARE(s.Gegner1[i], (i - 1) * 30);
            QCOMPARE(s.Gegner2[i], (i - 1) * 30);
            QCOMPARE(s.Gegner3[i], (i - 1) * 30);
        }
        for (const FeindSchussSlot &schuss : s.FeindSchuss) {
            QCOMPARE(schuss.X, -1);
            QCOMPARE(schuss.Y, -1);
        }
        // Exactly one cue, so a start that plays twice fails too.
        QCOMPARE(u.klang.cues, QList<int>{2});
        // "Start" itself leaves the score as it is shown.
        QVERIFY(u.punkteAnzeige.isEmpty());
    }

    void thePlayfieldShowsFrameFormationAndCannon()
    {
        Kernumgebung u;
        u.start();
        // The frame is one pixel wide on a field of 390 by 390: 0 and 389 are white, 1 and 388
        // already black.
        for (QPoint rand : {QPoint(0, 0), QPoint(389, 0), QPoint(0, 389), QPoint(389, 389), QPoint(200, 0)})
            QCOMPARE(u.pixel(rand.x(), rand.y()), Weiss);
        QCOMPARE(u.pixel(1, 1), Schwarz);
        QCOMPARE(u.pixel(388, 388), Schwarz);
        for (int i = 1; i <= Spalten; ++i) {
            // The picture sits 7 pixels inside its 30-pixel cell: column 5 is drawn at 127, and
            // the first row at 30 + 7 = 37.
            const int x = 7 + (i - 1) * 30;
            QVERIFY2(zeigt(u.bild, x, 37, u.kern.BildGegner1), qPrintable(QString::number(i)));
            QVERIFY(zeigt(u.bild, x, 67, u.kern.BildGegner2));
            QVERIFY(zeigt(u.bild, x, 97, u.kern.BildGegner3));
        }
        QVERIFY(zeigt(u.bild, 180, 360, u.kern.BildSpieler));
        // Between two enemies the field stays black.
        QCOMPARE(u.pixel(30, 45), Schwarz);
    }

    void theTimersAreAskedForTheSettingsIntervals_data()
    {
        zeilenDerVoreinstellungen();
    }

    void theTimersAreAskedForTheSettingsIntervals()
    {
        QFETCH(int, bewegung);
        QFETCH(int, schussTempo);
        QFETCH(int, feindSchussTempo);
        QFETCH(int, feuerRate);
        Kernumgebung u;
        // The order here differs from the columns fetched above: feindSchussTempo comes before
        // schussTempo. All are plain ints, so a swap would still compile.
        u.einstellungen = {bewegung, feindSchussTempo, schussTempo, feuerRate, 1.0};
        u.start();
        // The whole list is compared, so a second request to the timers would fail.
        QCOMPARE(u.gestartet, (QList<QPair<int, int>>{{bewegung, schussTempo}}));
        QCOMPARE(u.spiel().FeindSchussTempo, feindSchussTempo);
        QCOMPARE(u.spiel().FeuerRate, feuerRate);
    }

    void startDuringAGameBeginsANewOne()
    {
        Kernumgebung u;
        u.start();
        // A reference, so the checks after the second start() see the new values in the same
        // object.
        Spielstand &s = u.spiel();
        s.Punkte = 740;
        // The dot takes out column 5 of the middle row; the new game has to put it back at (5 - 1)
        // * 30 = 120.
        stelleFormationAuf(s, {"############", "####.#######", "############"});
        s.FMove = 2;
        s.Gegnerreihe = 4;
        s.SpielerX = 0;
        s.SpielEnde = true;
        s.FeindSchuss[3] = {90, 200};
        u.start();
        QCOMPARE(s.Punkte, 0);
        QCOMPARE(s.Gegner2[5], 120);
        QCOMPARE(s.FMove, 0);
        QCOMPARE(s.Gegnerreihe, 1);
        QCOMPARE(s.SpielerX, 180);
        QVERIFY(!s.SpielEnde);
        QCOMPARE(s.FeindSchuss[3].X, -1);
        QCOMPARE(u.klang.cues, (QList<int>{2, 2}));
        // The timers are asked for again even though the first game never ended them.
        QCOMPARE(u.gestartet.size(), 2);
    }

    // The shot is set before start() with values a reset would hardly produce, so a cleared or
    // moved shot shows up.
    void startLeavesThePlayersShotInFlight()
    {
        Kernumgebung u;
        Spielstand &s = u.spiel();
        s.SchussAktiv = 1;
        s.SchussX = 60;
        s.SchussY = 201;
        u.start();
        QCOMPARE(s.SchussAktiv, 1);
        QCOMPARE(s.SchussX, 60);
        QCOMPARE(s.SchussY, 201);
    }
};

QTEST_MAIN(SpielstartTest)
#include "tst_spielstart.moc"

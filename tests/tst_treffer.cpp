// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kernumgebung.h"

#include <QTest>

namespace {

// A started game with the cannon under column spalte and a shot just fired from there.
void feuereAus(Kernumgebung &u, int spalte)
{
    u.start();
    // Columns count from 1 and stand 30 pixels apart, so column 4 gives x 90 and column 7 gives
    // 180. The position is set before Fire because the shot leaves from it.
    u.spiel().SpielerX = (spalte - 1) * 30;
    u.kern.Fire();
}

} // namespace

// Each test advances its own Kernumgebung by calling Tick itself, so an expected position follows
// from the number of calls: the player's shot starts at y 345 and climbs 8 pixels per tick.
class TrefferTest : public QObject
{
    Q_OBJECT

private slots:
    void aShotHitsTheBottomEnemyAboveItInTheRightTick()
    {
        Kernumgebung u;
        feuereAus(u, 4);
        Spielstand &s = u.spiel();
        // 345 - 8n enters the bottom row's band (80, 110) at n = 30, y = 105.
        for (int tick = 1; tick < 30; ++tick)
            u.kern.Tick();
        // One tick before the hit: 345 - 29 * 8 = 113 is still below the band, so the enemy keeps
        // its x of 90.
        QCOMPARE(s.SchussY, 113);
        QCOMPARE(s.SchussAktiv, 1);
        QCOMPARE(s.Gegner3[4], 90);
        u.kern.Tick();
        QCOMPARE(s.Gegner3[4], Zerstoert);
        QCOMPARE(s.SchussAktiv, 0);
        QCOMPARE(s.Punkte, 100);
        QCOMPARE(u.punkteAnzeige, QList<int>{100});
        QCOMPARE(u.logZeilen(), QStringList{"WIN13"});
        QCOMPARE(s.zerstoerteGegner(), 1);
    }

    void theShotIsDrawnAboveTheCannonWhileItClimbs()
    {
        Kernumgebung u;
        feuereAus(u, 7);
        u.kern.Tick();
        QCOMPARE(u.spiel().SchussY, 337);
        // The 16 pixel wide picture is centred in the 30 pixel column, 7 pixels in: 180 + 7 = 187.
        QCOMPARE(u.bild.copy(187, 337, 16, 16), u.kern.BildSchuss);
    }

    void aDestroyedEnemyLetsTheShotClimbToTheNextRow()
    {
        Kernumgebung u;
        feuereAus(u, 4);
        Spielstand &s = u.spiel();
        stelleFormationAuf(s, {"############", "############", "###.########"});
        // Through the gap the shot crosses the bottom row's band at 105, 97, 89 and 81 without a
        // hit; only the 34th tick, at 73, reaches the middle row.
        for (int tick = 1; tick <= 33; ++tick)
            u.kern.Tick();
        QCOMPARE(s.SchussAktiv, 1);
        QCOMPARE(s.Gegner2[4], 90);
        u.kern.Tick();
        QCOMPARE(s.SchussY, 73);
        QCOMPARE(s.Gegner2[4], Zerstoert);
        QCOMPARE(s.Punkte, 100);
    }

    void theShotFollowsTheFormationsOffset()
    {
        Kernumgebung u;
        feuereAus(u, 4);
        Spielstand &s = u.spiel();
        // One step of offset shifts the formation 30 pixels while the stored x values stay: column
        // 3, stored at 60, stands at 90. Gegner3[4] still holding 90 below means it was not hit,
        // not that it is above the cannon.
        s.FMove = 1;
        for (int tick = 1; tick <= 30; ++tick)
            u.kern.Tick();
        // At offset 1 the enemy above x 90 is column 3's.
        QCOMPARE(s.Gegner3[3], Zerstoert);
        QCOMPARE(s.Gegner3[4], 90);
    }

    void aShotThatMissesEndsThirtyPixelsAboveTheFormation()
    {
        Kernumgebung u;
        feuereAus(u, 4);
        Spielstand &s = u.spiel();
        stelleFormationAuf(s, {"###.########", "###.########", "###.########"});
        for (int tick = 1; tick <= 44; ++tick)
            u.kern.Tick();
        // 345 - 44 * 8 = -7 is still in flight; the next step, to -15, ends the shot without
        // points or a log line.
        QCOMPARE(s.SchussY, -7);
        QCOMPARE(s.SchussAktiv, 1);
        u.kern.Tick();
        QCOMPARE(s.SchussAktiv, 0);
        QCOMPARE(s.Punkte, 0);
        QVERIFY(u.logZeilen().isEmpty());
    }

    void afterAHitTheNextShotCanBeFiredAtOnce()
    {
        Kernumgebung u;
        feuereAus(u, 4);
        for (int tick = 1; tick <= 30; ++tick)
            u.kern.Tick();
        QCOMPARE(u.spiel().SchussAktiv, 0);
        u.kern.Taste(VK_SPACE);
        QCOMPARE(u.spiel().SchussAktiv, 1);
        QCOMPARE(u.spiel().SchussY, 345);
    }

    void enemyShotsHitTheCannonOnlyInsideTheWindow_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("treffer");
        // The rows bracket both ends of the window, 361 to 377 inclusive. They rely on start()
        // leaving the cannon at x 180.
        QTest::newRow("y 360 above the window") << 360 << 180 << false;
        QTest::newRow("y 361 first hit") << 361 << 180 << true;
        QTest::newRow("y 377 last hit") << 377 << 180 << true;
        QTest::newRow("y 378 below the window") << 378 << 180 << false;
        QTest::newRow("next column") << 370 << 210 << false;
    }

    void enemyShotsHitTheCannonOnlyInsideTheWindow()
    {
        QFETCH(int, y);
        QFETCH(int, x);
        QFETCH(bool, treffer);
        Kernumgebung u;
        u.start();
        Spielstand &s = u.spiel();
        // The tick moves the shot first: it is tested at y after falling FeindSchussTempo pixels.
        s.FeindSchuss[6] = {x, y - s.FeindSchussTempo};
        u.kern.Tick();
        QCOMPARE(s.FeindSchuss[6].Y, y);
        QCOMPARE(s.SpielEnde, treffer);
        QCOMPARE(u.vorbei, treffer ? 1 : 0);
    }

    void enemyShotsFallAndAreFreedOncePastTheBottom()
    {
        Kernumgebung u;
        u.start();
        Spielstand &s = u.spiel();
        // Keeps the cannon out from under the three shots, so none of them can end the game.
        s.SpielerX = 0;
        s.FeindSchuss[1] = {90, 100};
        s.FeindSchuss[2] = {120, 390};
        s.FeindSchuss[3] = {150, 391};
        u.kern.Tick();
        QCOMPARE(s.FeindSchuss[1].Y, 103);
        QCOMPARE(u.bild.copy(97, 103, 16, 16), u.kern.BildFeindSchuss);
        // The bottom limit is tested on the y before the move: a shot at 390 still falls to 393,
        // while one at 391 is freed where it is. An X of -1 marks a freed slot.
        QCOMPARE(s.FeindSchuss[2].X, 120);
        QCOMPARE(s.FeindSchuss[2].Y, 393);
        QCOMPARE(s.FeindSchuss[3].X, -1);
        QCOMPARE(s.FeindSchuss[3].Y, 391);
        u.kern.Tick();
        QCOMPARE(s.FeindSchuss[2].X, -1);
        QCOMPARE(s.FeindSchuss[1].Y, 106);
    }
};

QTEST_MAIN(TrefferTest)
#include "tst_treffer.moc"

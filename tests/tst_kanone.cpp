// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kernumgebung.h"

#include <QTest>

// Sends key codes and ticks to the game core and compares the cannon's column, the shot, the
// picture and the sound cues with what is expected. Each test builds its own Kernumgebung and
// calls start() before anything else, which puts the cannon at x 180. A step is 30 wide and x
// stays within 0 to 360. Some tests write into the Spielstand directly to reach a state without
// playing up to it.
class KanoneTest : public QObject
{
    Q_OBJECT

private slots:
    void leftAndRightMoveOneColumnAndStopAtTheEdges_data()
    {
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("nach");
        QTest::newRow("right from the middle") << 180 << int(VK_RIGHT) << 210;
        QTest::newRow("left from the middle") << 180 << int(VK_LEFT) << 150;
        QTest::newRow("right onto the edge") << 330 << int(VK_RIGHT) << 360;
        QTest::newRow("right at the edge") << 360 << int(VK_RIGHT) << 360;
        QTest::newRow("left onto the edge") << 30 << int(VK_LEFT) << 0;
        QTest::newRow("left at the edge") << 0 << int(VK_LEFT) << 0;
        QTest::newRow("another key") << 180 << int(Qt::Key_A) << 180;
    }

    void leftAndRightMoveOneColumnAndStopAtTheEdges()
    {
        QFETCH(int, von);
        QFETCH(int, taste);
        QFETCH(int, nach);
        Kernumgebung u;
        u.start();
        u.spiel().SpielerX = von;
        u.kern.Taste(taste);
        QCOMPARE(u.spiel().SpielerX, nach);
        QCOMPARE(u.spiel().SchussAktiv, 0);
    }

    void sixPressesReachEitherEdge()
    {
        Kernumgebung u;
        u.start();
        for (int n = 0; n < 6; ++n)
            u.kern.Taste(VK_LEFT);
        QCOMPARE(u.spiel().SpielerX, 0);
        // start() puts the cannon back at 180, so five steps of 30 give 330 and the sixth lands on
        // 360.
        u.start();
        for (int n = 0; n < 5; ++n)
            u.kern.Taste(VK_RIGHT);
        QCOMPARE(u.spiel().SpielerX, 330);
        u.kern.Taste(VK_RIGHT);
        QCOMPARE(u.spiel().SpielerX, 360);
    }

    void movingDrawsTheCannonAndBlanksTheCellItLeft()
    {
        Kernumgebung u;
        u.start();
        u.kern.Taste(VK_RIGHT);
        QCOMPARE(u.bild.copy(210, 359, 30, 30), u.kern.BildSpieler);
        for (int y = 359; y < 389; ++y)
            for (int x = 180; x < 210; ++x)
                QCOMPARE(u.pixel(x, y), Schwarz);
        u.kern.Taste(VK_LEFT);
        // The expected row is 360 after a step left but 359 after a step right.
        QCOMPARE(u.bild.copy(180, 360, 30, 30), u.kern.BildSpieler);
        for (int y = 359; y < 389; ++y)
            QCOMPARE(u.pixel(225, y), Schwarz);
    }

    void oneShotAtATimeFromWhereTheCannonStood()
    {
        Kernumgebung u;
        u.start();
        Spielstand &s = u.spiel();
        u.kern.Taste(VK_SPACE);
        QCOMPARE(s.SchussAktiv, 1);
        QCOMPARE(s.SchussX, 180);
        QCOMPARE(s.SchussY, 345);
        QCOMPARE(u.klang.cues, (QList<int>{2, 1}));
        u.kern.Taste(VK_RIGHT);
        u.kern.Taste(VK_UP);
        u.kern.Taste(VK_SPACE);
        QCOMPARE(s.SchussX, 180);
        QCOMPARE(s.SpielerX, 210);
        QCOMPARE(u.klang.cues, (QList<int>{2, 1}));
        // One tick lifts the shot by 8, from 345 to 337; its x stays 180 although the cannon is
        // now at 210.
        u.kern.Tick();
        QCOMPARE(s.SchussX, 180);
        QCOMPARE(s.SchussY, 337);
        // Ends the shot by hand, so the next key fires from 210 and adds a single cue 1 to the
        // list.
        s.SchussAktiv = 0;
        u.kern.Taste(VK_UP);
        QCOMPARE(s.SchussX, 210);
        QCOMPARE(u.klang.cues, (QList<int>{2, 1, 1}));
    }

    void keysAreIgnoredAfterGameOverAndWorkAgainAfterStart()
    {
        Kernumgebung u;
        u.start();
        Spielstand &s = u.spiel();
        s.SpielEnde = true;
        // QImage shares its pixels until one side is painted on, so this copy keeps the old
        // picture.
        const QImage vorher = u.bild;
        for (int taste : {VK_LEFT, VK_RIGHT, VK_UP, VK_SPACE})
            u.kern.Taste(taste);
        QCOMPARE(s.SpielerX, 180);
        QCOMPARE(s.SchussAktiv, 0);
        QCOMPARE(u.bild, vorher);
        u.start();
        u.kern.Taste(VK_LEFT);
        u.kern.Taste(VK_SPACE);
        QCOMPARE(s.SpielerX, 150);
        QCOMPARE(s.SchussAktiv, 1);
    }
};

QTEST_MAIN(KanoneTest)
#include "tst_kanone.moc"

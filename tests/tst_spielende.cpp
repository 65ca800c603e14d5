// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kernumgebung.h"

#include <QTest>

// Ends the game by a direct call and by enemy shots within a tick, then compares the picture, end
// flag, score and sounds with what must remain.
class SpielendeTest : public QObject
{
    Q_OBJECT

private slots:
    void gameOverShowsTheBannerAndSaysTheGameIsOver()
    {
        Kernumgebung u;
        u.start();
        // A negative score must survive the game over, neither clamped to zero nor reset.
        u.spiel().Punkte = -35;
        u.kern.GameOver();
        QVERIFY(u.spiel().SpielEnde);
        QCOMPARE(u.bild.copy(84, 180, 223, 31), u.kern.BildGameOver);
        // The mask drops the alpha byte that QImage::pixel() returns.
        QCOMPARE(u.pixel(84, 180), u.kern.BildGameOver.pixel(0, 0) & 0xffffffu);
        QCOMPARE(u.vorbei, 1);
        QCOMPARE(u.spiel().Punkte, -35);
    }

    void twoHitsInOneTickEndTheGameTwiceWithTheSameResult()
    {
        Kernumgebung u;
        u.start();
        Spielstand &s = u.spiel();
        // Both shots hit in the same tick; the first hit must not keep the second from counting,
        // hence vorbei is 2.
        s.FeindSchuss[2] = {180, 367};
        s.FeindSchuss[9] = {180, 370};
        u.kern.Tick();
        QCOMPARE(u.vorbei, 2);
        const QImage einmal = u.bild;
        QVERIFY(s.SpielEnde);
        u.kern.GameOver();
        QCOMPARE(u.bild, einmal);
        QVERIFY(s.SpielEnde);
        // Three game overs in all still leave just one cue.
        QCOMPARE(u.klang.cues, QList<int>{2});
    }
};

QTEST_MAIN(SpielendeTest)
#include "tst_spielende.moc"

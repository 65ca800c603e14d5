#include "Spielumgebung.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

// A started game with the cannon under column spalte and a shot just fired from there.
void feuereAus(Spielumgebung &u, int spalte)
{
    Form1->Start1Click();
    u.spiel().SpielerX = (spalte - 1) * 30;
    Form1->Fire();
}

} // namespace

class TrefferTest : public QObject
{
    Q_OBJECT

private slots:
    void aShotHitsTheBottomEnemyAboveItInTheRightTick()
    {
        Spielumgebung u;
        feuereAus(u, 4);
        Spielstand &s = u.spiel();
        // 345 - 8n enters the bottom row's band (80, 110) at n = 30, y = 105.
        for (int tick = 1; tick < 30; ++tick)
            Form1->Timer2Timer();
        QCOMPARE(s.SchussY, 113);
        QCOMPARE(s.SchussAktiv, 1);
        QCOMPARE(s.Gegner3[4], 90);
        Form1->Timer2Timer();
        QCOMPARE(s.Gegner3[4], Zerstoert);
        QCOMPARE(s.SchussAktiv, 0);
        QCOMPARE(s.Punkte, 100);
        QCOMPARE(Form1->PunkteLabel->text(), QStringLiteral("Punkte: 100"));
        QCOMPARE(u.logZeilen(), QStringList{"WIN13"});
        QCOMPARE(s.zerstoerteGegner(), 1);
    }

    void theShotIsDrawnAboveTheCannonWhileItClimbs()
    {
        Spielumgebung u;
        feuereAus(u, 7);
        Form1->Timer2Timer();
        QCOMPARE(u.spiel().SchussY, 337);
        QCOMPARE(u.feld().copy(187, 337, 16, 16), Form1->BildSchuss);
    }

    void aDestroyedEnemyLetsTheShotClimbToTheNextRow()
    {
        Spielumgebung u;
        feuereAus(u, 4);
        Spielstand &s = u.spiel();
        s.Gegner3[4] = Zerstoert;
        for (int tick = 1; tick <= 33; ++tick)
            Form1->Timer2Timer();
        QCOMPARE(s.SchussAktiv, 1);
        QCOMPARE(s.Gegner2[4], 90);
        Form1->Timer2Timer();
        QCOMPARE(s.SchussY, 73);
        QCOMPARE(s.Gegner2[4], Zerstoert);
        QCOMPARE(s.Punkte, 100);
    }

    void theShotFollowsTheFormationsOffset()
    {
        Spielumgebung u;
        feuereAus(u, 4);
        Spielstand &s = u.spiel();
        s.FMove = 1;
        for (int tick = 1; tick <= 30; ++tick)
            Form1->Timer2Timer();
        // At offset 1 the enemy above x 90 is column 3's.
        QCOMPARE(s.Gegner3[3], Zerstoert);
        QCOMPARE(s.Gegner3[4], 90);
    }

    void aShotThatMissesEndsThirtyPixelsAboveTheFormation()
    {
        Spielumgebung u;
        feuereAus(u, 4);
        Spielstand &s = u.spiel();
        s.Gegner1[4] = s.Gegner2[4] = s.Gegner3[4] = Zerstoert;
        for (int tick = 1; tick <= 44; ++tick)
            Form1->Timer2Timer();
        QCOMPARE(s.SchussY, -7);
        QCOMPARE(s.SchussAktiv, 1);
        Form1->Timer2Timer();
        QCOMPARE(s.SchussAktiv, 0);
        QCOMPARE(s.Punkte, 0);
        QVERIFY(u.logZeilen().isEmpty());
    }

    void afterAHitTheNextShotCanBeFiredAtOnce()
    {
        Spielumgebung u;
        feuereAus(u, 4);
        for (int tick = 1; tick <= 30; ++tick)
            Form1->Timer2Timer();
        QCOMPARE(u.spiel().SchussAktiv, 0);
        Form1->Taste(VK_SPACE);
        QCOMPARE(u.spiel().SchussAktiv, 1);
        QCOMPARE(u.spiel().SchussY, 345);
    }

    void enemyShotsHitTheCannonOnlyInsideTheWindow_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("treffer");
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
        Spielumgebung u;
        Form1->Start1Click();
        Spielstand &s = u.spiel();
        // The tick moves the shot first: it is tested at y after falling FeindSchussTempo pixels.
        s.FeindSchuss[6] = {x, y - s.FeindSchussTempo};
        Form1->Timer2Timer();
        QCOMPARE(s.FeindSchuss[6].Y, y);
        QCOMPARE(s.SpielEnde, treffer);
        QCOMPARE(Form1->Timer2->isActive(), !treffer);
    }

    void enemyShotsFallAndAreFreedOncePastTheBottom()
    {
        Spielumgebung u;
        Form1->Start1Click();
        Spielstand &s = u.spiel();
        s.SpielerX = 0;
        s.FeindSchuss[1] = {90, 100};
        s.FeindSchuss[2] = {120, 390};
        s.FeindSchuss[3] = {150, 391};
        Form1->Timer2Timer();
        QCOMPARE(s.FeindSchuss[1].Y, 103);
        QCOMPARE(u.feld().copy(97, 103, 16, 16), Form1->BildFeindSchuss);
        QCOMPARE(s.FeindSchuss[2].X, 120);
        QCOMPARE(s.FeindSchuss[2].Y, 393);
        QCOMPARE(s.FeindSchuss[3].X, -1);
        QCOMPARE(s.FeindSchuss[3].Y, 391);
        Form1->Timer2Timer();
        QCOMPARE(s.FeindSchuss[2].X, -1);
        QCOMPARE(s.FeindSchuss[1].Y, 106);
    }
};

QTEST_MAIN(TrefferTest)
#include "tst_treffer.moc"

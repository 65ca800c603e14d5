#include "Spielumgebung.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

class SpielstartTest : public QObject
{
    Q_OBJECT

private slots:
    void startSetsUpAFreshGame()
    {
        Spielumgebung u;
        Form1->Start1Click();
        const Spielstand &s = u.spiel();
        QCOMPARE(s.Punkte, 0);
        QCOMPARE(s.SpielerX, 180);
        QCOMPARE(s.FMove, 0);
        QCOMPARE(s.Gegnerreihe, 1);
        QCOMPARE(s.ReiheY, 30);
        QCOMPARE(s.Richtung, 1);
        QVERIFY(!s.SpielEnde);
        QVERIFY(!s.WelleNeu);
        for (int i = 1; i <= 12; ++i) {
            QCOMPARE(s.Gegner1[i], (i - 1) * 30);
            QCOMPARE(s.Gegner2[i], (i - 1) * 30);
            QCOMPARE(s.Gegner3[i], (i - 1) * 30);
        }
        for (int k = 1; k <= 10; ++k) {
            QCOMPARE(s.FeindSchuss[k].X, -1);
            QCOMPARE(s.FeindSchuss[k].Y, -1);
        }
        QCOMPARE(u.klang.cues, QList<int>{2});
        QVERIFY(Form1->Image1->isVisible());
        QVERIFY(Form1->PunkteLabel->isVisible());
        QCOMPARE(Form1->PunkteLabel->text(), QStringLiteral("Punkte"));
    }

    void thePlayfieldShowsFrameFormationAndCannon()
    {
        Spielumgebung u;
        Form1->Start1Click();
        for (QPoint rand : {QPoint(0, 0), QPoint(389, 0), QPoint(0, 389), QPoint(389, 389), QPoint(200, 0)})
            QCOMPARE(u.pixel(rand.x(), rand.y()), Weiss);
        QCOMPARE(u.pixel(1, 1), Schwarz);
        QCOMPARE(u.pixel(388, 388), Schwarz);
        for (int i = 1; i <= 12; ++i) {
            const int x = 7 + (i - 1) * 30;
            QVERIFY2(zeigt(u.feld(), x, 37, Form1->BildGegner1), qPrintable(QString::number(i)));
            QVERIFY(zeigt(u.feld(), x, 67, Form1->BildGegner2));
            QVERIFY(zeigt(u.feld(), x, 97, Form1->BildGegner3));
        }
        QVERIFY(zeigt(u.feld(), 180, 360, Form1->BildSpieler));
        // Between two enemies the field stays black.
        QCOMPARE(u.pixel(30, 45), Schwarz);
    }

    void theWhiteFrameIsDrawnOnTheWindowAroundThePlayfield()
    {
        Spielumgebung u;
        QVERIFY(!Form1->rahmenSichtbar());
        Form1->Start1Click();
        QVERIFY(Form1->rahmenSichtbar());
        const QImage fenster = Form1->centralWidget()->grab().toImage();
        const qreal dpr = fenster.devicePixelRatio();
        const auto farbe = [&](int x, int y) { return fenster.pixel(int(x * dpr), int(y * dpr)) & 0xffffffu; };
        QCOMPARE(farbe(19, 83), Weiss);
        QCOMPARE(farbe(410, 474), Weiss);
        QCOMPARE(farbe(200, 83), Weiss);
        QCOMPARE(farbe(18, 83), Schwarz);
    }

    void timersAreArmedWithTheSettings_data()
    {
        QTest::addColumn<int>("bewegung");
        QTest::addColumn<int>("schussTempo");
        QTest::addColumn<int>("feindSchussTempo");
        QTest::addColumn<int>("feuerRate");
        QTest::newRow("defaults") << 2000 << 19 << 3 << 2;
        QTest::newRow("easy") << 2300 << 24 << 2 << 1;
        QTest::newRow("hard") << 1700 << 12 << 4 << 3;
    }

    void timersAreArmedWithTheSettings()
    {
        QFETCH(int, bewegung);
        QFETCH(int, schussTempo);
        QFETCH(int, feindSchussTempo);
        QFETCH(int, feuerRate);
        Spielumgebung u;
        Form4->Einstellungen.OptBewegung = bewegung;
        Form4->Einstellungen.OptSchussTempo = schussTempo;
        Form4->Einstellungen.OptFeindSchussTempo = feindSchussTempo;
        Form4->Einstellungen.OptFeuerRate = feuerRate;
        Form1->Start1Click();
        QVERIFY(Form1->Timer1->isActive());
        QVERIFY(Form1->Timer2->isActive());
        QVERIFY(Form1->Timer3->isActive());
        QCOMPARE(Form1->Timer1->interval(), bewegung);
        QCOMPARE(Form1->Timer2->interval(), schussTempo);
        QCOMPARE(Form1->Timer3->interval(), 1000);
        QCOMPARE(Form1->Timer2->timerType(), Qt::PreciseTimer);
        QCOMPARE(u.spiel().FeindSchussTempo, feindSchussTempo);
        QCOMPARE(u.spiel().FeuerRate, feuerRate);
    }

    void startDuringAGameBeginsANewOne()
    {
        Spielumgebung u;
        Form1->Start1Click();
        Spielstand &s = u.spiel();
        s.Punkte = 740;
        s.Gegner2[5] = Zerstoert;
        s.FMove = 2;
        s.Gegnerreihe = 4;
        s.SpielerX = 0;
        s.SpielEnde = true;
        s.FeindSchuss[3] = {90, 200};
        Form1->Start1Click();
        QCOMPARE(s.Punkte, 0);
        QCOMPARE(s.Gegner2[5], 120);
        QCOMPARE(s.FMove, 0);
        QCOMPARE(s.Gegnerreihe, 1);
        QCOMPARE(s.SpielerX, 180);
        QVERIFY(!s.SpielEnde);
        QCOMPARE(s.FeindSchuss[3].X, -1);
        QCOMPARE(u.klang.cues, (QList<int>{2, 2}));
    }

    void startLeavesThePlayersShotInFlight()
    {
        Spielumgebung u;
        Spielstand &s = u.spiel();
        s.SchussAktiv = 1;
        s.SchussX = 60;
        s.SchussY = 201;
        Form1->Start1Click();
        QCOMPARE(s.SchussAktiv, 1);
        QCOMPARE(s.SchussX, 60);
        QCOMPARE(s.SchussY, 201);
    }
};

QTEST_MAIN(SpielstartTest)
#include "tst_spielstart.moc"

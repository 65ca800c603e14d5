#include "Spielumgebung.h"

#include <QTest>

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
        Spielumgebung u;
        Form1->Start1Click();
        u.spiel().SpielerX = von;
        Form1->Taste(taste);
        QCOMPARE(u.spiel().SpielerX, nach);
        QCOMPARE(u.spiel().SchussAktiv, 0);
    }

    void sixPressesReachEitherEdge()
    {
        Spielumgebung u;
        Form1->Start1Click();
        for (int n = 0; n < 6; ++n)
            Form1->Taste(VK_LEFT);
        QCOMPARE(u.spiel().SpielerX, 0);
        Form1->Start1Click();
        for (int n = 0; n < 5; ++n)
            Form1->Taste(VK_RIGHT);
        QCOMPARE(u.spiel().SpielerX, 330);
        Form1->Taste(VK_RIGHT);
        QCOMPARE(u.spiel().SpielerX, 360);
    }

    void movingDrawsTheCannonAndBlanksTheCellItLeft()
    {
        Spielumgebung u;
        Form1->Start1Click();
        Form1->Taste(VK_RIGHT);
        QCOMPARE(u.feld().copy(210, 359, 30, 30), Form1->BildSpieler);
        for (int y = 359; y < 389; ++y)
            for (int x = 180; x < 210; ++x)
                QCOMPARE(u.pixel(x, y), Schwarz);
        Form1->Taste(VK_LEFT);
        QCOMPARE(u.feld().copy(180, 360, 30, 30), Form1->BildSpieler);
        for (int y = 359; y < 389; ++y)
            QCOMPARE(u.pixel(225, y), Schwarz);
    }

    void oneShotAtATimeFromWhereTheCannonStood()
    {
        Spielumgebung u;
        Form1->Start1Click();
        Spielstand &s = u.spiel();
        Form1->Taste(VK_SPACE);
        QCOMPARE(s.SchussAktiv, 1);
        QCOMPARE(s.SchussX, 180);
        QCOMPARE(s.SchussY, 345);
        QCOMPARE(u.klang.cues, (QList<int>{2, 1}));
        Form1->Taste(VK_RIGHT);
        Form1->Taste(VK_UP);
        Form1->Taste(VK_SPACE);
        QCOMPARE(s.SchussX, 180);
        QCOMPARE(s.SpielerX, 210);
        QCOMPARE(u.klang.cues, (QList<int>{2, 1}));
        Form1->Timer2Timer();
        QCOMPARE(s.SchussX, 180);
        QCOMPARE(s.SchussY, 337);
        s.SchussAktiv = 0;
        Form1->Taste(VK_UP);
        QCOMPARE(s.SchussX, 210);
        QCOMPARE(u.klang.cues, (QList<int>{2, 1, 1}));
    }

    void keysAreIgnoredAfterGameOverAndWorkAgainAfterStart()
    {
        Spielumgebung u;
        Form1->Start1Click();
        Spielstand &s = u.spiel();
        s.SpielEnde = true;
        const QImage vorher = u.feld();
        for (int taste : {VK_LEFT, VK_RIGHT, VK_UP, VK_SPACE})
            Form1->Taste(taste);
        QCOMPARE(s.SpielerX, 180);
        QCOMPARE(s.SchussAktiv, 0);
        QCOMPARE(u.feld(), vorher);
        Form1->Start1Click();
        Form1->Taste(VK_LEFT);
        Form1->Taste(VK_SPACE);
        QCOMPARE(s.SpielerX, 150);
        QCOMPARE(s.SchussAktiv, 1);
    }

    void keysReachTheGameWhateverPartOfTheWindowHasFocus_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::newRow("the window") << "window";
        QTest::newRow("the playfield") << "playfield";
        QTest::newRow("the banner") << "banner";
    }

    void keysReachTheGameWhateverPartOfTheWindowHasFocus()
    {
        QFETCH(QString, ziel);
        Spielumgebung u;
        Form1->Start1Click();
        QWidget *empfaenger = ziel == "window" ? static_cast<QWidget *>(Form1)
            : ziel == "playfield"              ? static_cast<QWidget *>(Form1->Image1)
                                               : static_cast<QWidget *>(Form1->Image2);
        QTest::keyClick(empfaenger, Qt::Key_Left);
        QTest::keyClick(empfaenger, Qt::Key_Left);
        QTest::keyClick(empfaenger, Qt::Key_Right);
        QCOMPARE(u.spiel().SpielerX, 150);
        QTest::keyClick(empfaenger, Qt::Key_Space);
        QCOMPARE(u.spiel().SchussAktiv, 1);
    }

    void autoRepeatMovesOneColumnPerRepeat()
    {
        Spielumgebung u;
        Form1->Start1Click();
        for (int n = 0; n < 3; ++n) {
            QKeyEvent wiederholt(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(Form1, &wiederholt);
        }
        QCOMPARE(u.spiel().SpielerX, 270);
    }

    void noPartOfTheMainWindowTakesFocusFromTheKeys()
    {
        Spielumgebung u;
        for (QWidget *kind : Form1->findChildren<QWidget *>())
            QVERIFY2(!(kind->focusPolicy() & Qt::TabFocus), qPrintable(kind->metaObject()->className()));
    }
};

QTEST_MAIN(KanoneTest)
#include "tst_kanone.moc"

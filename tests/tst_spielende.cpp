#include "Spielumgebung.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class SpielendeTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The high-score window writes beside the program; keep that out of the source tree.
        QVERIFY(m_ordner.isValid());
        QDir::setCurrent(m_ordner.path());
    }

    void gameOverShowsTheBannerStopsTheTimersAndOpensTheDialog()
    {
        Spielumgebung u;
        Form1->Start1Click();
        u.spiel().Punkte = -35;
        Form1->GameOver();
        QVERIFY(u.spiel().SpielEnde);
        QCOMPARE(u.feld().copy(84, 180, 223, 31), Form1->BildGameOver);
        QCOMPARE(u.pixel(84, 180), Form1->BildGameOver.pixel(0, 0) & 0xffffffu);
        for (QTimer *t : {Form1->Timer1, Form1->Timer2, Form1->Timer3})
            QVERIFY(!t->isActive());
        QVERIFY(Form5->isVisible());
        Form5->OnActivate();
        QCOMPARE(Form5->Label3->text(), QStringLiteral("-35"));
    }

    void twoHitsInOneTickEndTheGameOnce()
    {
        Spielumgebung u;
        Form1->Start1Click();
        Spielstand &s = u.spiel();
        s.FeindSchuss[2] = {180, 367};
        s.FeindSchuss[9] = {180, 370};
        Form1->Timer2Timer();
        const QImage einmal = u.feld();
        QVERIFY(s.SpielEnde);
        Form1->GameOver();
        QCOMPARE(u.feld(), einmal);
        QVERIFY(s.SpielEnde);
        QVERIFY(Form5->isVisible());
        QVERIFY(!Form1->Timer1->isActive());
        QCOMPARE(u.klang.cues, QList<int>{2});
    }

    void theDialogShowsTheScoreWhenItBecomesActive()
    {
        Spielumgebung u;
        Form1->Start1Click();
        u.spiel().Punkte = 1250;
        Form1->GameOver();
        QVERIFY(QTest::qWaitForWindowActive(Form5));
        QCOMPARE(Form5->Label3->text(), QStringLiteral("1250"));
        QCOMPARE(Form5->windowTitle(), QStringLiteral("GAME OVER"));
    }

    void theNameFieldTakesTwelveCharactersAndKeepsThemBetweenGames()
    {
        Spielumgebung u;
        QTest::keyClicks(Form5->NameEdit, QStringLiteral("Sternenjaegerin Ada"));
        QCOMPARE(Form5->NameEdit->text(), QStringLiteral("Sternenjaege"));
        Form1->Start1Click();
        Form1->GameOver();
        Form1->Start1Click();
        QCOMPARE(Form5->NameEdit->text(), QStringLiteral("Sternenjaege"));
    }

    void enterInTheNameFieldDoesNotPressHighscore()
    {
        Spielumgebung u;
        Form1->GameOver();
        QTest::keyClick(Form5->NameEdit, Qt::Key_Return);
        QTest::keyClick(Form5->NameEdit, Qt::Key_Enter);
        QVERIFY(!Form3->isVisible());
        QVERIFY(Form5->isVisible());
        QVERIFY(!Form5->Button1->isDefault());
        Form5->Button1Click();
        QVERIFY(Form3->isVisible());
    }

    void theNextGameOverStartsInTheNameFieldAfterHighscoreWasPressed()
    {
        Spielumgebung u;
        Form1->Start1Click();
        u.spiel().Punkte = 700;
        Form1->GameOver();
        QVERIFY(QTest::qWaitForWindowActive(Form5));
        QTest::keyClicks(Form5->NameEdit, QStringLiteral("Ada"));
        QCOMPARE(Form5->NameEdit->text(), QStringLiteral("Ada"));
        QTest::mouseClick(Form5->Button1, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(Form3));
        QVERIFY(!Form5->isVisible());
        QCOMPARE(Form5->focusWidget(), Form5->Button1);

        Form1->Start1Click();
        u.spiel().Punkte = 400;
        Form1->GameOver();
        QVERIFY(QTest::qWaitForWindowActive(Form5));
        QCOMPARE(QApplication::focusWidget(), Form5->NameEdit);
        QCOMPARE(Form5->NameEdit->selectedText(), QStringLiteral("Ada"));

        // The fire key, still held as the game ended, lands in the name field.
        QSignalSpy gedrueckt(Form5->Button1, &QPushButton::clicked);
        QTest::keyClick(Form5->windowHandle(), Qt::Key_Space);
        QCOMPARE(gedrueckt.count(), 0);
        QCOMPARE(Form5->NameEdit->text(), QStringLiteral(" "));
        QCOMPARE(u.spiel().Punkte, 400);
    }

    void aDialogStillOpenKeepsItsFocus()
    {
        Spielumgebung u;
        Form1->Start1Click();
        Form1->GameOver();
        QVERIFY(QTest::qWaitForWindowActive(Form5));
        QCOMPARE(QApplication::focusWidget(), Form5->NameEdit);
        QTest::keyClick(Form5->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form5->Button1);

        Form1->Start1Click();
        Form1->GameOver();
        QCOMPARE(QApplication::focusWidget(), Form5->Button1);
        QCOMPARE(Form5->focusWidget(), Form5->Button1);
    }

    void startAfterGameOverLeavesTheDialogOpen()
    {
        Spielumgebung u;
        Form1->Start1Click();
        Form1->GameOver();
        Form1->Start1Click();
        QVERIFY(Form5->isVisible());
        QVERIFY(!u.spiel().SpielEnde);
    }

private:
    QTemporaryDir m_ordner;
};

QTEST_MAIN(SpielendeTest)
#include "tst_spielende.moc"

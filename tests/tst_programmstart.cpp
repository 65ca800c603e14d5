// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spielumgebung.h"
#include "Unit3.h"
#include "Unit6.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QMenuBar>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Each test builds its own Spielumgebung before touching the global Form pointers, then drives the
// windows through the same click handlers the menu stands for and checks visibility, positions and
// timers.
class ProgrammstartTest : public QObject
{
    Q_OBJECT

private slots:
    void sixWindowsAreMadeInOrderAndOnlyTheMainWindowShows()
    {
        Spielumgebung umgebung;
        QStringList namen;
        for (QWidget *w : AlleFormulare())
            namen << w->objectName();
        // The exact order is compared, not just the set of names: Form3 and Form4 come before
        // Form2.
        QCOMPARE(namen, (QStringList{"Form1", "Form3", "Form4", "Form2", "Form5", "Form6"}));
        QVERIFY(Form1->isVisible());
        // The casts give the list a single element type, without which the compiler could not
        // deduce it from five different window classes.
        for (QWidget *w : {static_cast<QWidget *>(Form2), static_cast<QWidget *>(Form3),
                           static_cast<QWidget *>(Form4), static_cast<QWidget *>(Form5),
                           static_cast<QWidget *>(Form6)})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }

    void settingsStartAtTheirDefaults()
    {
        Spielumgebung umgebung;
        QCOMPARE(Form4->Einstellungen.OptBewegung, 2000);
        QCOMPARE(Form4->Einstellungen.OptFeindSchussTempo, 3);
        QCOMPARE(Form4->Einstellungen.OptSchussTempo, 19);
        QCOMPARE(Form4->Einstellungen.OptFeuerRate, 2);
        // The game state must hold the same tempo as the options window, before any options have
        // been changed.
        QCOMPARE(umgebung.spiel().FeindSchussTempo, 3);
    }

    void beforeTheFirstStartOnlyBannerAndMenuShow()
    {
        Spielumgebung umgebung;
        QVERIFY(Form1->Image2->isVisible());
        QVERIFY(!Form1->Image1->isVisible());
        QVERIFY(!Form1->PunkteLabel->isVisible());
        QStringList menue;
        for (QAction *a : Form1->menuBar()->actions())
            menue << a->text();
        QCOMPARE(menue, (QStringList{"Start", "Optionen", "Highscore", "Spiel beenden"}));
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Zyrabon"));
        for (QTimer *t : {Form1->Timer1, Form1->Timer2, Form1->Timer3})
            QVERIFY(!t->isActive());
    }

    void controlsSitAtTheirClientPositions_data()
    {
        // Controls are named by text because the data function runs before the test has built its
        // Spielumgebung, so there are no widgets to point to yet.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("soll");
        QTest::newRow("title banner") << "Form1.Image2" << QRect(24, 16, 377, 65);
        QTest::newRow("playfield") << "Form1.Image1" << QRect(20, 84, 390, 390);
        QTest::newRow("score table") << "Form3.Image1" << QRect(39, 94, 249, 299);
        QTest::newRow("name field") << "Form5.NameEdit" << QRect(88, 112, 121, 21);
        QTest::newRow("highscore button") << "Form5.Button1" << QRect(112, 152, 75, 25);
        QTest::newRow("hard preset") << "Form4.RadioButton3" << QRect(248, 16, 65, 17);
        // Below the table, which ends at y = 393, inside the window's designed 324 × 425.
        QTest::newRow("open a replay") << "Form3.OeffnenButton" << QRect(87, 398, 150, 23);
    }

    void controlsSitAtTheirClientPositions()
    {
        QFETCH(QString, control);
        QFETCH(QRect, soll);
        Spielumgebung umgebung;
        // A new row in the data table needs an entry here too. For an unknown name value() returns
        // a null pointer, and geometry() would be called on it.
        QMap<QString, QWidget *> controls;
        controls.insert("Form1.Image2", static_cast<QWidget *>(Form1->Image2));
        controls.insert("Form1.Image1", static_cast<QWidget *>(Form1->Image1));
        controls.insert("Form3.Image1", static_cast<QWidget *>(Form3->Image1));
        controls.insert("Form5.NameEdit", static_cast<QWidget *>(Form5->NameEdit));
        controls.insert("Form5.Button1", static_cast<QWidget *>(Form5->Button1));
        controls.insert("Form4.RadioButton3", static_cast<QWidget *>(Form4->RadioButton3));
        controls.insert("Form3.OeffnenButton", static_cast<QWidget *>(Form3->OeffnenButton));
        QCOMPARE(controls.value(control)->geometry(), soll);
    }

    void theScoreLabelStandsWhiteOnBlackBelowThePlayfield()
    {
        Spielumgebung umgebung;
        // The playfield starts at y = 84 and is 390 high, so it ends at 474 and the label begins
        // 14 pixels below it.
        QCOMPARE(Form1->PunkteLabel->pos(), QPoint(192, 488));
        QCOMPARE(Form1->PunkteLabel->text(), QStringLiteral("Punkte"));
        QCOMPARE(Form1->PunkteLabel->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(Form1->centralWidget()->palette().color(QPalette::Window), QColor(Qt::black));
        QVERIFY(Form1->centralWidget()->geometry().bottom() > Form1->PunkteLabel->geometry().bottom());
    }

    void closingASecondaryWindowOnlyHidesIt()
    {
        Spielumgebung umgebung;
        Form1->Menu1Click();
        QVERIFY(Form4->isVisible());
        // The window must survive being closed, since the same Form4 pointer is used again and the
        // menu has to bring it back.
        Form4->close();
        QVERIFY(!Form4->isVisible());
        Form1->Menu1Click();
        QVERIFY(Form4->isVisible());
    }

    void optionsAndHighscoreFreezeARunningGame_data()
    {
        QTest::addColumn<int>("menue");
        QTest::newRow("Optionen") << 1;
        QTest::newRow("Highscore") << 2;
    }

    void optionsAndHighscoreFreezeARunningGame()
    {
        QFETCH(int, menue);
        Spielumgebung umgebung;
        QTemporaryDir arbeitsordner;
        // Files written under a relative path during this test land in the temporary folder, which
        // is removed when the test ends.
        QDir::setCurrent(arbeitsordner.path());
        Form1->Start1Click();
        QWidget *fenster = menue == 1 ? static_cast<QWidget *>(Form4) : static_cast<QWidget *>(Form3);
        MeldeSpeicherfehler([](const QString &) {});
        menue == 1 ? Form1->Menu1Click() : Form1->Menu2Click();
        // Checked once while the window is open and again after it is hidden, because hiding it
        // must not set the game going again.
        for (QTimer *t : {Form1->Timer1, Form1->Timer2, Form1->Timer3})
            QVERIFY(!t->isActive());
        QVERIFY(fenster->isVisible());
        fenster->hide();
        for (QTimer *t : {Form1->Timer1, Form1->Timer2, Form1->Timer3})
            QVERIFY(!t->isActive());
    }

    void closingTheMainWindowEndsTheProgramWhileAnotherWindowIsOpen_data()
    {
        QTest::addColumn<bool>("ueberMenue");
        QTest::newRow("title-bar close") << false;
        QTest::newRow("Spiel beenden") << true;
    }

    void closingTheMainWindowEndsTheProgramWhileAnotherWindowIsOpen()
    {
        QFETCH(bool, ueberMenue);
        // The program's own start-up, not the test, decides how the program ends.
        Spielumgebung umgebung;
        // With a second window open, Qt's usual rule of quitting when the last window closes would
        // not end the program, so closing the main window has to do it explicitly.
        Form1->Menu1Click();
        QVERIFY(Form4->isVisible());
        // Queued with a delay of 0 so that it runs inside exec(), since a quit request made before
        // the event loop starts has no effect. close() returns a bool, hence the cast to void to
        // match the other branch.
        QTimer::singleShot(0, Form1, [ueberMenue] { ueberMenue ? Form1->Spielbeenden1Click() : void(Form1->close()); });
        // Returns only because the main window asked the application to quit.
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!Form1->isVisible());
    }

    void quittingStopsTheTimersAndClosesTheMainWindow()
    {
        Spielumgebung umgebung;
        Form1->Start1Click();
        // Opening the options already freezes the timers of the started game. Quitting from that
        // state must leave them inactive and must not resume the game on the way out.
        Form1->Menu1Click();
        Form1->Spielbeenden1Click();
        QVERIFY(!Form1->isVisible());
        for (QTimer *t : {Form1->Timer1, Form1->Timer2, Form1->Timer3})
            QVERIFY(!t->isActive());
    }
};

// Creates the QApplication that the widgets need before any test runs. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ProgrammstartTest)
#include "tst_programmstart.moc"

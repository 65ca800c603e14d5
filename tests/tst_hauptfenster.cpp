// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spielumgebung.h"
#include "Voreinstellungen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// What the main window adds to the game core: the playfield and score on screen, the frame, the
// timers, the keys and the game-over dialog.
class HauptfensterTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and each data row. The folder belongs to the
    // test object, so every call enters the same one.
    void init()
    {
        // The high-score window writes beside the program; keep that out of the source tree.
        QVERIFY(m_ordner.isValid());
        QDir::setCurrent(m_ordner.path());
    }

    // The windows are reached through Form1, Form3, Form4 and Form5 once a Spielumgebung exists.
    // The cannon's picture is looked for at (180, 360), the start position that the key tests
    // below count from.
    void startShowsThePlayfieldAndTheScoreLabel()
    {
        Spielumgebung u;
        Form1->Start1Click();
        QVERIFY(Form1->Image1->isVisible());
        QVERIFY(Form1->PunkteLabel->isVisible());
        QCOMPARE(Form1->PunkteLabel->text(), QStringLiteral("Punkte"));
        QVERIFY(zeigt(u.feld(), 180, 360, u.kern().BildSpieler));
    }

    // The frame must be absent before the start, so that Start1Click is shown to bring it up.
    // Single pixels of the grabbed central widget are then sampled.
    void theWhiteFrameIsDrawnOnTheWindowAroundThePlayfield()
    {
        Spielumgebung u;
        QVERIFY(!Form1->rahmenSichtbar());
        Form1->Start1Click();
        QVERIFY(Form1->rahmenSichtbar());
        const QImage fenster = Form1->centralWidget()->grab().toImage();
        const qreal dpr = fenster.devicePixelRatio();
        // x and y are layout pixels: with a device pixel ratio of 2, (19, 83) is read at (38, 166)
        // of the grabbed image. The mask drops the alpha byte, leaving red, green and blue to
        // compare.
        const auto farbe = [&](int x, int y) { return fenster.pixel(int(x * dpr), int(y * dpr)) & 0xffffffu; };
        // (19, 83) and (410, 474) are opposite corners of the frame, which spans 392 pixels each
        // way. (200, 83) lies on its top edge, and (18, 83), one pixel further left, must still be
        // black.
        QCOMPARE(farbe(19, 83), Weiss);
        QCOMPARE(farbe(410, 474), Weiss);
        QCOMPARE(farbe(200, 83), Weiss);
        QCOMPARE(farbe(18, 83), Schwarz);
    }

    void timersAreArmedWithTheOptionsWindowsSettings_data()
    {
        // The shared helper has to supply the four int columns that the test fetches by name.
        zeilenDerVoreinstellungen();
    }

    void timersAreArmedWithTheOptionsWindowsSettings()
    {
        QFETCH(int, bewegung);
        QFETCH(int, schussTempo);
        QFETCH(int, feindSchussTempo);
        QFETCH(int, feuerRate);
        Spielumgebung u;
        // The options are set before Start1Click, because the start carries them over: two become
        // timer intervals, the other two land in the Spielstand.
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
        // Timer3 is expected at 1000 ms in every row, whatever the options say.
        QCOMPARE(Form1->Timer3->interval(), 1000);
        QCOMPARE(u.spiel().FeindSchussTempo, feindSchussTempo);
        QCOMPARE(u.spiel().FeuerRate, feuerRate);
    }

    // Emits each timer's timeout signal by name instead of waiting for it. The connected slots run
    // at once, so the wiring is tested together with the handlers.
    void theTimersDriveTheCore()
    {
        Spielumgebung u;
        Form1->Start1Click();
        // The prepared draw of 4 decides where the next enemy shot appears, here at X 90. Timer3
        // has to fire first, since the shot must exist before Timer2 can move it.
        u.zufall.spalten = {4};
        QMetaObject::invokeMethod(Form1->Timer3, "timeout");
        QCOMPARE(u.spiel().FeindSchuss[1].X, 90);
        QMetaObject::invokeMethod(Form1->Timer2, "timeout");
        QCOMPARE(u.spiel().FeindSchuss[1].Y, 123);
        QMetaObject::invokeMethod(Form1->Timer1, "timeout");
        QCOMPARE(u.spiel().Punkte, -5);
        // Comparing the whole list fixes the order of the lines as well and rules out additional
        // ones.
        QCOMPARE(u.logZeilen(), (QStringList{"Gegnerzahl:0", "fmove:0", "Gegnerreihe:1"}));
    }

    // One step costs 5 points and one hit brings 100, so the label goes from -5 to 95.
    void theScoreLabelFollowsStepsAndHits()
    {
        Spielumgebung u;
        Form1->Start1Click();
        Form1->Timer1Timer();
        QCOMPARE(Form1->PunkteLabel->text(), QStringLiteral("Punkte: -5"));
        // The cannon is put under an enemy column by hand; 30 ticks are enough for its shot to
        // arrive there.
        u.spiel().SpielerX = 90;
        Form1->Fire();
        for (int tick = 1; tick <= 30; ++tick)
            Form1->Timer2Timer();
        QCOMPARE(Form1->PunkteLabel->text(), QStringLiteral("Punkte: 95"));
        // A label that kept its earlier width could cut off a longer score.
        QCOMPARE(Form1->PunkteLabel->width(), Form1->PunkteLabel->sizeHint().width());
    }

    // The rows name their target by a word, because they are built before the test creates the
    // widgets and no pointer exists yet.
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
        // The casts give both results of the conditional operator the one common type it needs.
        QWidget *empfaenger = ziel == "window" ? static_cast<QWidget *>(Form1)
            : ziel == "playfield"              ? static_cast<QWidget *>(Form1->Image1)
                                               : static_cast<QWidget *>(Form1->Image2);
        QTest::keyClick(empfaenger, Qt::Key_Left);
        QTest::keyClick(empfaenger, Qt::Key_Left);
        QTest::keyClick(empfaenger, Qt::Key_Right);
        // Each key moves the cannon by one column of 30: 180 - 30 - 30 + 30 = 150.
        QCOMPARE(u.spiel().SpielerX, 150);
        QTest::keyClick(empfaenger, Qt::Key_Space);
        QCOMPARE(u.spiel().SchussAktiv, 1);
    }

    void autoRepeatMovesOneColumnPerRepeat()
    {
        Spielumgebung u;
        Form1->Start1Click();
        for (int n = 0; n < 3; ++n) {
            // The last argument marks the event as an auto-repeat, which is why it is built by
            // hand. Three of them take the cannon from 180 to 270; if repeats were ignored it
            // would stay at 180.
            QKeyEvent wiederholt(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(Form1, &wiederholt);
        }
        QCOMPARE(u.spiel().SpielerX, 270);
    }

    void noPartOfTheMainWindowTakesFocusFromTheKeys()
    {
        Spielumgebung u;
        // The mask also catches StrongFocus and WheelFocus, as both contain the tab bit.
        for (QWidget *kind : Form1->findChildren<QWidget *>())
            QVERIFY2(!(kind->focusPolicy() & Qt::TabFocus), qPrintable(kind->metaObject()->className()));
    }

    void aHitOnTheCannonStopsTheTimersAndOpensTheDialog()
    {
        Spielumgebung u;
        Form1->Start1Click();
        Spielstand &s = u.spiel();
        s.Punkte = -35;
        // Two shots stand in the cannon's column, yet the cues must hold a single 2 at the end:
        // the game is over once, however many shots are there.
        s.FeindSchuss[2] = {180, 367};
        s.FeindSchuss[9] = {180, 370};
        Form1->Timer2Timer();
        QVERIFY(s.SpielEnde);
        for (QTimer *t : {Form1->Timer1, Form1->Timer2, Form1->Timer3})
            QVERIFY(!t->isActive());
        QVERIFY(Form5->isVisible());
        // Called directly, so that the score label can be read without waiting for the window
        // system to activate the dialog.
        Form5->OnActivate();
        QCOMPARE(Form5->Label3->text(), QStringLiteral("-35"));
        QCOMPARE(u.klang.cues, QList<int>{2});
    }

    // Here the activation comes from the window system. The label is filled on activation, so the
    // test must wait for Form5 to become active before reading it.
    void theDialogShowsTheScoreWhenItBecomesActive()
    {
        Spielumgebung u;
        Form1->Start1Click();
        u.spiel().Punkte = 1250;
        Form1->GameOver();
        QVERIFY(wirdAktiv(Form5));
        QCOMPARE(Form5->Label3->text(), QStringLiteral("1250"));
        QCOMPARE(Form5->windowTitle(), QStringLiteral("GAME OVER"));
    }

    void theNameFieldTakesTwelveCharactersAndKeepsThemBetweenGames()
    {
        Spielumgebung u;
        // Typing goes through the field's length limit: 19 characters are sent and the first
        // twelve stay.
        QTest::keyClicks(Form5->NameEdit, QStringLiteral("Sternenjaegerin Ada"));
        QCOMPARE(Form5->NameEdit->text(), QStringLiteral("Sternenjaege"));
        Form1->Start1Click();
        Form1->GameOver();
        Form1->Start1Click();
        QCOMPARE(Form5->NameEdit->text(), QStringLiteral("Sternenjaege"));
    }

    // A QDialog hands Return on to its default button. Were Button1 that button, finishing the
    // name with Return would open the high-score window.
    void enterInTheNameFieldDoesNotPressHighscore()
    {
        Spielumgebung u;
        Form1->GameOver();
        // Qt gives the main Return key and the keypad's Enter key different codes, so both are
        // tried.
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
        QVERIFY(wirdAktiv(Form5));
        QTest::keyClicks(Form5->NameEdit, QStringLiteral("Ada"));
        QCOMPARE(Form5->NameEdit->text(), QStringLiteral("Ada"));
        QTest::mouseClick(Form5->Button1, Qt::LeftButton);
        QVERIFY(wirdAktiv(Form3));
        QVERIFY(!Form5->isVisible());
        // The hidden dialog still remembers the button as its focus widget. Merely showing it
        // again would put the focus back there, so the game-over path has to move it to the name
        // field.
        QCOMPARE(Form5->focusWidget(), Form5->Button1);

        Form1->Start1Click();
        u.spiel().Punkte = 400;
        Form1->GameOver();
        QVERIFY(wirdAktiv(Form5));
        QCOMPARE(QApplication::focusWidget(), Form5->NameEdit);
        QCOMPARE(Form5->NameEdit->selectedText(), QStringLiteral("Ada"));

        // The fire key, still held as the game ended, lands in the name field.
        QSignalSpy gedrueckt(Form5->Button1, &QPushButton::clicked);
        // Sent to the window, the key goes to whichever widget has the focus. On the button a
        // space would click it; in the field it replaces the selected "Ada" with one space, and
        // the score of 400 stays unrecorded.
        QTest::keyClick(Form5->windowHandle(), Qt::Key_Space);
        QCOMPARE(gedrueckt.count(), 0);
        QCOMPARE(Form5->NameEdit->text(), QStringLiteral(" "));
        QCOMPARE(u.spiel().Punkte, 400);
    }

    // As a key held before a pause does not repeat after it: a fresh press types, a held one does not.
    void aKeyStillHeldFromTheGameTypesNothingIntoTheName()
    {
        Spielumgebung u;
        Form5->NameEdit->setText(QStringLiteral("Alice"));
        Form1->Start1Click();
        Form1->GameOver();
        QVERIFY(wirdAktiv(Form5));
        // Sends a key press flagged as an auto-repeat straight to the name field, with no fresh
        // press before it.
        const auto wiederholt = [](Qt::Key taste, const QString &text) {
            QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, text, true);
            QCoreApplication::sendEvent(Form5->NameEdit, &druck);
        };
        for (int i = 0; i < 3; ++i)
            wiederholt(Qt::Key_Space, QStringLiteral(" "));
        QCOMPARE(Form5->NameEdit->text(), QStringLiteral("Alice"));
        QCOMPARE(Form5->NameEdit->selectedText(), QStringLiteral("Alice"));
        // The fresh press replaces the selected "Alice" with "b". The repeat after it belongs to a
        // key pressed in the dialog, so it types the second "b".
        QTest::keyClick(Form5->NameEdit, Qt::Key_B, Qt::NoModifier);
        wiederholt(Qt::Key_B, QStringLiteral("b"));
        QCOMPARE(Form5->NameEdit->text(), QStringLiteral("bb"));
    }

    void aDialogStillOpenComesToTheFrontInTheNameFieldAtTheNextGameOver()
    {
        Spielumgebung u;
        Form1->Start1Click();
        Form1->GameOver();
        QVERIFY(wirdAktiv(Form5));
        QTest::keyClicks(Form5->NameEdit, QStringLiteral("Ada"));
        // Tab takes the focus away from the name field first; otherwise the check after the second
        // game over would pass even if nothing moved the focus back.
        QTest::keyClick(Form5->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form5->Button1);

        // The player goes back to the main window and plays on; the dialog stays open behind it.
        Form1->activateWindow();
        QVERIFY(wirdAktiv(Form1));
        Form1->Start1Click();
        u.spiel().Punkte = 300;
        Form1->GameOver();
        QVERIFY(wirdAktiv(Form5));
        QCOMPARE(QApplication::focusWidget(), Form5->NameEdit);
        QCOMPARE(Form5->NameEdit->selectedText(), QStringLiteral("Ada"));
        QCOMPARE(Form5->Label3->text(), QStringLiteral("300"));
    }

    // Recording depends on the table's window becoming active. With the table already open,
    // showing it is not enough: it must come to the front to be activated again.
    void theHighscoreButtonBringsAnOpenTableForwardAndRecordsAtOnce()
    {
        Spielumgebung u;
        // The table is open from the menu, behind the main window.
        Form1->Menu2Click();
        QVERIFY(wirdAktiv(Form3));
        Form1->activateWindow();
        QVERIFY(wirdAktiv(Form1));
        QVERIFY(Form3->isVisible());

        Form1->Start1Click();
        u.spiel().Punkte = 700;
        Form1->GameOver();
        QVERIFY(wirdAktiv(Form5));
        QTest::keyClicks(Form5->NameEdit, QStringLiteral("Ada"));
        QTest::mouseClick(Form5->Button1, Qt::LeftButton);
        QVERIFY(wirdAktiv(Form3));
        QCOMPARE(u.spiel().Punkte, 0);
        QVERIFY(!Form5->isVisible());
        QVERIFY(dateiBytes(QStringLiteral("Highscore.ini")).contains("Name=Ada\r\nScore=700\r\n"));
    }

    void theMenuDoesNotRaiseWindowsAlreadyOpen_data()
    {
        QTest::addColumn<bool>("optionen");
        QTest::newRow("Optionen") << true;
        QTest::newRow("Highscore") << false;
    }

    void theMenuDoesNotRaiseWindowsAlreadyOpen()
    {
        QFETCH(bool, optionen);
        Spielumgebung u;
        QWidget *fenster = optionen ? static_cast<QWidget *>(Form4) : static_cast<QWidget *>(Form3);
        optionen ? Form1->Menu1Click() : Form1->Menu2Click();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        Form1->activateWindow();
        QVERIFY(wirdAktiv(Form1));
        optionen ? Form1->Menu1Click() : Form1->Menu2Click();
        // Pending window events are handled first, so that a window raised by the second menu call
        // would show up in the check.
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), Form1);
    }

    void anAltTapLeavesTheKeysToARunningGame_data()
    {
        QTest::addColumn<bool>("spiel");
        QTest::newRow("during a game") << true;
        QTest::newRow("at the menu") << false;
    }

    void anAltTapLeavesTheKeysToARunningGame()
    {
        QFETCH(bool, spiel);
        Spielumgebung u;
        QVERIFY(wirdAktiv(Form1));
        if (spiel)
            Form1->Start1Click();
        QSignalSpy beenden(Form1->Spielbeenden1, &QAction::triggered);
        QWindow *fenster = Form1->windowHandle();
        // The keys go to the window rather than to a widget, so Qt routes them to whatever holds
        // the keyboard, the menu bar included.
        QTest::keyClick(fenster, Qt::Key_Alt, Qt::AltModifier);
        // Held by the menu, these would walk to "Spiel beenden" and choose it.
        QTest::keyClick(fenster, Qt::Key_Left);
        QTest::keyClick(fenster, Qt::Key_Space);
        // The row without a game is the counter-check: there the same keys do choose the menu
        // entry, once, which shows that the Alt tap takes effect at all.
        QCOMPARE(beenden.count(), spiel ? 0 : 1);
        if (!spiel)
            return;
        QCOMPARE(u.spiel().SpielerX, 150);
        QCOMPARE(u.spiel().SchussAktiv, 1);
        QVERIFY(Form1->menuBar()->activeAction() == nullptr);
    }

    // Escape only hides the dialog. It must neither open the table nor reset the score, so the 450
    // points can still be recorded later.
    void escapePutsTheDialogAwayAndTheScoreStaysToBeRecorded()
    {
        Spielumgebung u;
        Form1->Start1Click();
        u.spiel().Punkte = 450;
        Form1->GameOver();
        QVERIFY(wirdAktiv(Form5));
        QTest::keyClick(Form5->windowHandle(), Qt::Key_Escape);
        QVERIFY(!Form5->isVisible());
        QVERIFY(!Form3->isVisible());
        QCOMPARE(u.spiel().Punkte, 450);
    }

    // A new start clears SpielEnde and arms the timers again while the dialog of the last game
    // remains visible.
    void startAfterGameOverLeavesTheDialogOpen()
    {
        Spielumgebung u;
        Form1->Start1Click();
        Form1->GameOver();
        Form1->Start1Click();
        QVERIFY(Form5->isVisible());
        QVERIFY(!u.spiel().SpielEnde);
        QVERIFY(Form1->Timer2->isActive());
    }

private:
    // Created on construction and deleted together with the test object; init checks that the
    // creation worked.
    QTemporaryDir m_ordner;
};

// The macro builds the application object before the tests run; no widget can be created without
// one.
QTEST_MAIN(HauptfensterTest)
#include "tst_hauptfenster.moc"

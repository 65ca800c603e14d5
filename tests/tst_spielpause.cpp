// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A game that waits for its player: held by P, Pause, the pad's Start or by turning away, resumed only
// by the player; and M, which mutes the cues for this run and the next.

#include "Bildschirm.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <qpa/qwindowsysteminterface.h>

namespace {

// What the player could see change: the game state, the log and the kept playfield.
struct Stand
{
    // The game's numbers as text, so that one string comparison covers them.
    QString spiel;
    QStringList log;
    QImage feld;
    // The defaulted comparison goes through every member in turn, the picture's pixels included,
    // so a field added here is compared without further work.
    bool operator==(const Stand &) const = default;
};

// Only the values listed here go into the text. The column and row positions of the enemies are
// not among them, so a change there would have to show in the log or the picture.
Stand stand(Spielumgebung &u)
{
    const Spielstand &s = u.spiel();
    QStringList teile{QString::number(s.SpielerX), QString::number(s.SchussAktiv), QString::number(s.SchussY),
                      QString::number(s.FMove), QString::number(s.Gegnerreihe), QString::number(s.Punkte)};
    for (const FeindSchussSlot &schuss : s.FeindSchuss)
        teile.append(QStringLiteral("%1/%2").arg(schuss.X).arg(schuss.Y));
    // The spaces keep neighbours apart: without them 1 and 23 would read the same as 12 and 3.
    return {teile.join(u' '), u.logZeilen(), u.feld()};
}

// True only when all three timers are in the expected state. laufen(false) is therefore not the
// opposite of laufen(true): with one timer running and two stopped, both return false.
bool laufen(bool erwartet)
{
    for (Spieltakt *t : {Form1->Timer1, Form1->Timer2, Form1->Timer3}) {
        if (t->isActive() != erwartet)
            return false;
    }
    return true;
}

// A game under way: started, a shot in flight, a few ticks and enemy fire behind it.
void spieleAn(Spielumgebung &u)
{
    Form1->Start1Click();
    // The columns are set before Timer3Timer() runs, so the enemy fire does not vary from run to
    // run.
    u.zufall.spalten = {3, 7};
    Form1->Timer3Timer();
    Form1->Taste(VK_SPACE);
    // The ticks are called directly instead of waiting for the timers, so their number does not
    // depend on the clock.
    for (int i = 0; i < 5; ++i)
        Form1->Timer2Timer();
}

// Sends a press and a release to the window, the way a real key arrives, unlike Form1->Taste(),
// which calls the game directly. The key is an int because the data columns hold it as one.
void tippe(int taste, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QTest::keyClick(Form1->windowHandle(), Qt::Key(taste), mod);
}

} // namespace

// Each test builds its own Spielumgebung, and the helpers reach the game through Form1. The two
// directories last for the whole run, so what a test leaves in them would meet the next one unless
// init() removes it.
class SpielpauseTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_ordner;
    QTemporaryDir m_einstellungen;

private slots:
    // Runs once before the first test. The variable has to be set before any Spielumgebung exists;
    // otherwise the tests would read and write the settings of whoever runs them.
    void initTestCase()
    {
        QVERIFY(m_ordner.isValid());
        QVERIFY(m_einstellungen.isValid());
        // The player's settings of this run live here; the game reads the variable when it starts.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_einstellungen.path()));
    }

    // Runs before every test and every data row. Without the removal, a mute stored by one test
    // would silence the next. The result of remove() is ignored because there may be no file yet.
    void init()
    {
        QDir::setCurrent(m_ordner.path());
        QFile::remove(m_einstellungen.filePath(QStringLiteral("zyrabon/zyrabon.conf")));
    }

    // The last row mixes the keys, which shows that both switch the same pause and not one each.
    void aKeyHoldsTheGameAndTheSameKeyLetsItRunOn_data()
    {
        QTest::addColumn<int>("halten");
        QTest::addColumn<int>("weiter");
        QTest::newRow("P") << int(Qt::Key_P) << int(Qt::Key_P);
        QTest::newRow("Pause") << int(Qt::Key_Pause) << int(Qt::Key_Pause);
        QTest::newRow("P, then Pause") << int(Qt::Key_P) << int(Qt::Key_Pause);
    }

    void aKeyHoldsTheGameAndTheSameKeyLetsItRunOn()
    {
        QFETCH(int, halten);
        QFETCH(int, weiter);
        Spielumgebung u;
        spieleAn(u);
        // Read before the pause, because the interval may be shorter than a full step right after
        // resuming.
        const int schritt = Form1->Timer1->interval();
        tippe(halten);
        QVERIFY(Form1->pausiert());
        QVERIFY(laufen(false));
        QCOMPARE(Form1->Image1->overlay(), (QStringList{"PAUSE", "P: weiter"}));

        // Held, the game takes no keys: everything stands as it stood.
        const Stand vorher = stand(u);
        // Left, right, fire and one more key; the Stand compared below would show a moved cannon
        // or a new shot.
        for (int taste : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Space, Qt::Key_Up})
            tippe(taste);
        QVERIFY(stand(u) == vorher);

        tippe(weiter);
        QVERIFY(!Form1->pausiert());
        QVERIFY(laufen(true));
        QVERIFY(Form1->Image1->overlay().isEmpty());
        QVERIFY(stand(u) == vorher);
        // The first firing after the pause comes after what was left; no step is given or taken.
        QVERIFY(Form1->Timer1->interval() <= schritt);
        // The interval may be cut to the time left, which depends on the clock and so is only
        // bounded above, but the regular beat has to stay the full one.
        QCOMPARE(Form1->Timer1->takt(), schritt);
        tippe(Qt::Key_Left);
        // One step to the left from the starting place: 180 - 30 = 150. A key swallowed by the
        // pause and played back later would give a smaller number.
        QCOMPARE(u.spiel().SpielerX, 150);
    }

    // Each row lists the steps to take before the attempt to pause, separated by spaces and
    // carried out in order.
    void onlyARunningGameIsHeld_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::newRow("before the first Start") << "";
        QTest::newRow("after game over") << "Start GameOver";
        QTest::newRow("after Optionen") << "Start Optionen";
        QTest::newRow("after Highscore") << "Start Highscore";
    }

    void onlyARunningGameIsHeld()
    {
        QFETCH(QString, vorher);
        Spielumgebung u;
        // Splitting an empty text would otherwise give one empty word, which the last branch would
        // take for Highscore.
        for (const QString &schritt : vorher.split(u' ', Qt::SkipEmptyParts)) {
            if (schritt == u"Start")
                Form1->Start1Click();
            else if (schritt == u"GameOver")
                Form1->GameOver();
            else if (schritt == u"Optionen")
                Form1->Menu1Click();
            else
                Form1->Menu2Click();
        }
        // Called directly and not by key, so that the refusal has to come from pausiere() itself.
        Form1->pausiere();
        QVERIFY(!Form1->pausiert());
        QVERIFY(Form1->Image1->overlay().isEmpty());
        QVERIFY(laufen(false));
    }

    void breakingOffOrRestartingAHeldGameEndsThePause_data()
    {
        QTest::addColumn<QString>("aktion");
        QTest::newRow("Start") << "Start";
        QTest::newRow("Optionen") << "Optionen";
        QTest::newRow("Highscore") << "Highscore";
    }

    // The pause state, the overlay and the timers must all be cleared together. Only Start leaves
    // the timers running; the two menu entries end the game.
    void breakingOffOrRestartingAHeldGameEndsThePause()
    {
        QFETCH(QString, aktion);
        Spielumgebung u;
        spieleAn(u);
        Form1->pausiere();
        if (aktion == u"Start")
            Form1->Start1Click();
        else if (aktion == u"Optionen")
            Form1->Menu1Click();
        else
            Form1->Menu2Click();
        QVERIFY(!Form1->pausiert());
        QVERIFY(Form1->Image1->overlay().isEmpty());
        QVERIFY(laufen(aktion == u"Start"));
        // The time left over from the held game must not carry over into the new one: the interval
        // is back at the full beat, whichever way the pause ended.
        QCOMPARE(Form1->Timer2->interval(), Form1->Timer2->takt());
    }

    // Three ways of leaving are paired with four ways of coming back, so each way of resuming
    // appears once.
    void turningAwayHoldsTheGameUntilThePlayerLetsItRunOn_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QString>("zurueck");
        QTest::newRow("another program activated, then P") << "deactivate" << "P";
        QTest::newRow("minimised, then Pause") << "minimise" << "Pause";
        QTest::newRow("no longer exposed, then a click on the playfield") << "unexpose" << "click";
        QTest::newRow("another program activated, then the pad's Start") << "deactivate" << "pad";
    }

    void turningAwayHoldsTheGameUntilThePlayerLetsItRunOn()
    {
        QFETCH(QString, weg);
        QFETCH(QString, zurueck);
        Spielumgebung u;
        QWindow *fenster = Form1->windowHandle();
        // The window has to be active first, or taking the activation away below would change
        // nothing and the game would have no reason to pause.
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        spieleAn(u);
        const Stand vorher = stand(u);

        if (weg == u"deactivate") {
            // A null window means that no window of this program is active. Synchronous delivery
            // handles the event before the call returns, so the state can be checked on the next
            // line without waiting.
            QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(nullptr);
            QCOMPARE(QGuiApplication::applicationState(), Qt::ApplicationInactive);
        } else if (weg == u"minimise") {
            Form1->showMinimized();
            QCoreApplication::processEvents();
        } else {
            // Unmapped: what the window system reports for a window on another workspace or fully covered.
            Form1->hide();
            // The window system may report the change later, so this keeps polling while events
            // are processed.
            QTRY_VERIFY(!fenster->isExposed());
        }
        QVERIFY(Form1->pausiert());
        QVERIFY(laufen(false));

        // Coming back is not enough: the player may not be looking yet.
        Form1->showNormal();
        QCoreApplication::processEvents();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        // Showing the window does not guarantee that it becomes active, so the activation is
        // reported by hand. Only then does the check below prove that a return alone does not
        // resume the game.
        QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(fenster);
        QCOMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
        QVERIFY(Form1->pausiert());
        QVERIFY(stand(u) == vorher);

        if (zurueck == u"P")
            tippe(Qt::Key_P);
        else if (zurueck == u"Pause")
            tippe(Qt::Key_Pause);
        else if (zurueck == u"pad")
            emit u.programm.spielpad().pressed(Spielpad::Button::Start);
        else
            QTest::mouseClick(Form1->Image1, Qt::LeftButton, {}, QPoint(100, 100));
        QVERIFY(!Form1->pausiert());
        QVERIFY(laufen(true));
    }

    // The click that resumes a held game must not work as a switch: on a running game it neither
    // pauses nor changes the state.
    void aClickOnTheRunningPlayfieldDoesNothing()
    {
        Spielumgebung u;
        spieleAn(u);
        const Stand vorher = stand(u);
        QTest::mouseClick(Form1->Image1, Qt::LeftButton, {}, QPoint(100, 100));
        QVERIFY(!Form1->pausiert());
        QVERIFY(laufen(true));
        QVERIFY(stand(u) == vorher);
    }

    // Moving between windows of the same program keeps the application active, and that separates
    // this from turning away. Losing the focus of Form1 alone must therefore not pause the game.
    void theGamesOwnWindowsDoNotHoldIt()
    {
        Spielumgebung u;
        // The table and the dialog are still open from an earlier game.
        Form1->Start1Click();
        Form1->GameOver();
        QVERIFY(wirdAktiv(Form5));
        Form5->Button1Click();
        QVERIFY(wirdAktiv(Form3));
        // The second round ends with Form3 already open from the first, so the game over has to
        // bring Form5 to the front past it.
        Form1->Start1Click();
        Form1->GameOver();
        QVERIFY(wirdAktiv(Form5));
        QVERIFY(!Form1->pausiert());

        Form1->activateWindow();
        QVERIFY(wirdAktiv(Form1));
        Form1->Start1Click();
        // Focus goes from Form1 to Form5 and then from Form5 to Form3, with the game running
        // throughout. The casts give the list one common type.
        for (QWidget *eigenes : {static_cast<QWidget *>(Form5), static_cast<QWidget *>(Form3)}) {
            eigenes->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(eigenes));
            QCOMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
            QVERIFY(!Form1->pausiert());
            QVERIFY(laufen(true));
        }
    }

    // Two pictures are compared: u.feld() is the kept field, gezeigtesFeld() what is on the
    // screen. The overlay may change only the second.
    void theOverlayLeavesTheKeptPlayfieldAsItWas()
    {
        Spielumgebung u;
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        spieleAn(u);
        zeigeAn();
        const QImage vorher = u.feld();
        // The baseline: the two agree before the pause, so a difference during it can only come
        // from the overlay.
        QCOMPARE(gezeigtesFeld(), feldAlsBloecke());

        Form1->pausiere();
        zeigeAn();
        QCOMPARE(u.feld(), vorher);
        const QImage gehalten = gezeigtesFeld();
        QVERIFY(gehalten != feldAlsBloecke());
        // "PAUSE" in white over the dimmed field.
        QVERIFY(hatWeiss(gehalten, QRect(120, 150, 150, 90)));

        Form1->setzeFort();
        zeigeAn();
        QCOMPARE(u.feld(), vorher);
        QCOMPARE(gezeigtesFeld(), feldAlsBloecke());
        // The next tick is shown straight away again.
        Form1->Timer2Timer();
        // No zeigeAn() comes before this check, so the tick itself has to bring the screen up to
        // date.
        QCOMPARE(gezeigtesFeld(), feldAlsBloecke());
    }

    // The cannon starts at 180 and moves 30 a step: press and repeat give 240. The repeats during
    // and after the pause add nothing, and a new press with its repeat gives 300.
    void aKeyHeldFromBeforeThePauseRepeatsNoMore()
    {
        Spielumgebung u;
        spieleAn(u);
        const auto druecke = [](bool wiederholt) {
            // The last argument marks the event as an automatic repeat, which tippe() cannot do.
            // No release is sent, as with a key that stays down.
            QKeyEvent e(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), wiederholt);
            QApplication::sendEvent(Form1, &e);
        };
        druecke(false);
        druecke(true);
        QCOMPARE(u.spiel().SpielerX, 240);
        Form1->pausiere();
        druecke(true);
        Form1->setzeFort();
        druecke(true);
        druecke(true);
        QCOMPARE(u.spiel().SpielerX, 240);
        // Pressed anew, it moves and repeats again.
        druecke(false);
        druecke(true);
        QCOMPARE(u.spiel().SpielerX, 300);
    }

    // Each Spielumgebung lives in its own block, so one run has ended before the next reads the
    // settings.
    void mMutesTheCuesForThisRunAndTheNext()
    {
        const QString datei = m_einstellungen.filePath(QStringLiteral("zyrabon/zyrabon.conf"));
        {
            Spielumgebung u;
            QVERIFY(!u.programm.klang().muted());
            tippe(Qt::Key_M);
            QVERIFY(u.programm.klang().muted());
            Form1->Start1Click();
            Form1->Taste(VK_SPACE);
            QVERIFY(u.klang.cues.isEmpty());
            // Muting drops the cue but not the action: the shot is fired all the same.
            QVERIFY(u.spiel().SchussAktiv);
        }
        // The whole file is compared, so any further key written to it would fail the test as
        // well.
        QCOMPARE(dateiBytes(datei), QByteArray("[General]\nstumm=true\n"));
        {
            Spielumgebung u;
            QVERIFY(u.programm.klang().muted());
            Form1->Start1Click();
            QVERIFY(u.klang.cues.isEmpty());
            tippe(Qt::Key_M);
            Form1->Start1Click();
            // Only the second Start is heard. The cue of the muted one is dropped, not made up for
            // after unmuting.
            QCOMPARE(u.klang.cues, QList<int>{2});
        }
        // The switch is all the game keeps there.
        QCOMPARE(dateiBytes(datei), QByteArray("[General]\nstumm=false\n"));
        Spielumgebung u;
        QVERIFY(!u.programm.klang().muted());
    }

    // The switch gets a function that makes the output, and gemacht counts the calls. Muting has
    // to let the output go, so unmuting needs a new one: none while muted at first, one after the
    // first unmuting, two after the second.
    void aMutedSwitchHoldsNoOutput()
    {
        int gemacht = 0;
        // Declared before the switch and so destroyed after it, because each output keeps a
        // reference to this record.
        KlangProtokoll gespielt;
        Klangschalter schalter(
            [&]() -> std::unique_ptr<Klang> {
                ++gemacht;
                struct Ausgabe : Klang
                {
                    KlangProtokoll &ziel;
                    explicit Ausgabe(KlangProtokoll &z) : ziel(z) {}
                    void play(int cue) override { ziel.play(cue); }
                };
                return std::make_unique<Ausgabe>(gespielt);
            },
            true);
        schalter.play(1);
        QCOMPARE(gemacht, 0);
        schalter.setMuted(false);
        schalter.play(2);
        // Unmuting what is already unmuted must not make a second output.
        schalter.setMuted(false);
        QCOMPARE(gemacht, 1);
        schalter.setMuted(true);
        schalter.play(3);
        schalter.setMuted(false);
        schalter.play(1);
        QCOMPARE(gemacht, 2);
        // Cues 1 and 3 came while muted and are lost; the closing 1 is the one played after the
        // second unmuting.
        QCOMPARE(gespielt.cues, (QList<int>{2, 1}));
    }
};

// The class with Q_OBJECT stands in this .cpp, so its moc file has to be included here for the
// program to link.
QTEST_MAIN(SpielpauseTest)
#include "tst_spielpause.moc"

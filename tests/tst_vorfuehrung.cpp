// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Abspielung.h"
#include "Aufruf.h"
#include "Buehne.h"
#include "Demoaufnahme.h"
#include "Nachspiel.h"
#include "Spielumgebung.h"
#include "Unit3.h"
#include "Unit4.h"

#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <sys/stat.h>

#include <functional>

namespace {

// The picture and cues of a replay played headless up to a tick, as the rules alone play it.
struct Nachgespielt
{
    // A deep copy, so it outlives the surface and the core that drew it.
    QImage bild;
    QList<int> cues;
    int punkte = 0;
};

// Builds a second core with its own surface, sound log and column draw and steps the recording
// through it. Nothing of Form1 is touched, so the result is an independent expectation: n calls of
// VorfuehrtaktTimer on the window must give the same picture as nachgespielt with n ticks.
Nachgespielt nachgespielt(const Wiederholung &wiederholung, int ticks)
{
    // QImage's comparison is false as soon as size or format differ, so both have to match what
    // the window's playfield returns.
    QImage bild(390, 390, QImage::Format_RGB32);
    // A new QImage's pixels are uninitialised; without the fill, spots the core never paints would
    // differ from run to run.
    bild.fill(Qt::white);
    Zeichenflaeche feld(&bild);
    KlangProtokoll klang;
    // The same draw goes to the core and to the playback, so that both work on one source of
    // columns.
    LcgSpaltenzufall zufall;
    Spielkern kern(feld, klang, zufall);
    Abspielung abspielung(kern, zufall, wiederholung.aufzeichnung);
    // The playback is started once before the first tick; the loop after it only steps it.
    abspielung.starte();
    for (int i = 0; i < ticks; ++i)
        abspielung.bisZumTick();
    return {feld.image().copy(), klang.cues, kern.Spiel.Punkte};
}

// A short game of its own, not the built-in one: the cannon walks left and fires now and then.
Wiederholung kurzesSpiel()
{
    // The expected course: 12 keys and 6 formation steps in 600 ticks. Ticks 50, 150 and so on to
    // 550 press left; ticks 100, 200 and so on to 600 step the formation and then press space.
    Kernumgebung u(true);
    Aufzeichnung aufzeichnung;
    // Attached before start, so that the recording is in place when the game begins.
    u.kern.setAufzeichnung(&aufzeichnung);
    u.start();
    for (int tick = 1; tick <= 600; ++tick) {
        if (tick % 100 == 0)
            u.kern.Formationsschritt();
        if (tick % 50 == 0)
            u.kern.Taste(tick % 100 == 0 ? VK_SPACE : VK_LEFT);
        // The tick comes last in each pass, so the formation step and the key of a pass are in
        // effect before the tick they belong to.
        u.kern.Tick();
    }
    // Score and closing check value are read from the finished game itself, so the replay agrees
    // with its own recording. Table and name keep their defaults, since the demo test hands this
    // replay over directly and not as a file.
    Wiederholung spiel;
    spiel.punkte = u.spiel().Punkte;
    spiel.aufzeichnung = aufzeichnung;
    spiel.schlusswert = Pruefwert(u.spiel());
    return spiel;
}

// Everything of the main window a replay may change, photographed.
struct Fensterbild
{
    QImage feld;
    bool feldSichtbar;
    bool punkteSichtbar;
    bool rahmen;
    QString punkte;
    // Catches a score label that a replay moved or resized and that did not come back, even when
    // its text did.
    QRect punkteGeometrie;
    QStringList ueberlagerung;
    // A grab of the whole content, so it also holds the banner, the frame and the overlay as they
    // are painted.
    QImage fenster;
    // The colours the next drawing call of the game's core starts from.
    QColor stift;
    QColor pinsel;
    // Compares member by member, so a field added later takes part by itself, but only once
    // anblick fills it.
    bool operator==(const Fensterbild &) const = default;
};

// Fills the fields by position: the order here must be that of Fensterbild, and two of its
// neighbouring bools swapped would still compile. isHidden asks for the widget's own flag and not
// whether its window is on screen, so a minimised window can still compare equal to the earlier
// view.
Fensterbild anblick()
{
    return {Form1->Image1->image().copy(), !Form1->Image1->isHidden(), !Form1->PunkteLabel->isHidden(),
            Form1->rahmenSichtbar(), Form1->PunkteLabel->text(), Form1->PunkteLabel->geometry(),
            Form1->Image1->overlay(), Form1->buehne()->grab().toImage(),
            Form1->Image1->canvas().penColor(), Form1->Image1->canvas().brushColor()};
}

// What the game's own core holds: its state, its recording, its log and its column draw.
struct Spielspur
{
    std::uint32_t stand;
    QByteArray aufzeichnung;
    QStringList log;
    int gezogen;
    // Taken before and after a replay; equality shows that the replay ran on something other than
    // the game's own core.
    bool operator==(const Spielspur &) const = default;
};

Spielspur spur(Spielumgebung &u)
{
    return {Pruefwert(u.spiel()), Form1->aufzeichnung().text(), u.logZeilen(), u.zufall.gezogen};
}

// Plays the replay on to its end and lets its last picture go.
void spieleZuEnde()
{
    // Calls the handler directly instead of waiting for the timer, so the replay passes without
    // real time going by. The loop ends because the handler stops Vorfuehrtakt at the end of the
    // recording.
    while (Form1->Vorfuehrer->Vorfuehrtakt->isActive())
        Form1->Vorfuehrer->VorfuehrtaktTimer();
    // A QVERIFY in a helper returns from the helper only; the calling test goes on and has to
    // check the outcome itself.
    QVERIFY(Form1->Vorfuehrer->Schlussbild->isActive());
    Form1->Vorfuehrer->SchlussbildTimer();
}

// Waits for the check of a replay offered: true when it then plays. Its tick is the test's from then on.
bool wartePruefungAb()
{
    // The clock is stopped inside the signal, before the event loop can deliver a first tick.
    // Stopping it after the wait could let a few ticks through, and a test's count of 300 calls
    // would no longer mean tick 300.
    const QMetaObject::Connection haelt = QObject::connect(Form1->Vorfuehrer, &Vorfuehrung::begonnen,
                                                           [] { Form1->Vorfuehrer->Vorfuehrtakt->stop(); });
    // The wait turns the event loop, which the result of the check needs to arrive. If no check is
    // pending, the condition holds at once and the wait ends immediately.
    const bool geprueft =
        QTest::qWaitFor([] { return Form1->Vorfuehrer->zustand() != Vorfuehrung::Zustand::Pruefung; });
    // The connection has no context object that would end it, so it is cut by hand; left in place
    // it would stop the clock of later replays of this window too.
    QObject::disconnect(haelt);
    // A refused replay leaves the checking state as well, so only laeuft tells success from
    // refusal.
    return geprueft && Form1->Vorfuehrer->laeuft();
}

// Offers the replay in datei as a row of the table does and waits for its check: true when it plays.
bool zeigeUndPruefe(const QString &datei)
{
    Form1->Vorfuehrer->zeigeDatei(datei);
    return wartePruefungAb();
}

// The text of the message box that tu opens, which is then closed; empty when none opened.
QString meldungBei(const std::function<void()> &tu)
{
    // A modal box may keep tu from returning until it is closed, so the box is looked for from a
    // timer, which also fires in a nested event loop. Every 5 ms it takes the text of an active
    // message box and rejects it; modal windows of other types are left alone. With several boxes
    // the last text wins.
    QString meldung;
    QTimer suche;
    suche.setInterval(5);
    QObject::connect(&suche, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            meldung = box->text();
            box->reject();
        }
    });
    // Started before tu, because nothing after tu runs while a box holds it.
    suche.start();
    tu();
    return meldung;
}

// The main window in front, as a player who sits at it sees it.
bool vorn()
{
    Form1->activateWindow();
    return wirdAktiv(Form1);
}

} // namespace

// A replay the player picks, or the demo, played on the main window's playfield and over again.
class VorfuehrungTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_ordner.isValid());
        QDir::setCurrent(m_ordner.path());
        // Settings of this run's own: a key that slipped through to the game (M) would be kept there.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_ordner.filePath(QStringLiteral("config"))));
        // Recorded once for the whole run. The tests change copies of it or its text, never the
        // member, so their order does not matter.
        m_replay = nimmDemoAuf();
        // A file shown as a row of the table is refused when it names another table, so the replay
        // must carry the path the tests give to Spielumgebung.
        m_replay.tabelle = tabelle();
    }

    void aReplayPlaysItsFramesUnderTheMarkWithoutTouchingTheGame()
    {
        Spielumgebung u(tabelle());
        // A game was played and is over; its trace is left as it was.
        Form1->Start1Click();
        // Timers fire only in an event loop and none turns here, so the game gets exactly these 40
        // ticks.
        for (int i = 0; i < 40; ++i)
            Form1->Timer2Timer();
        Form1->GameOver();
        const Spielspur vorher = spur(u);
        // Forgets the cues of the finished game, so that the comparison below sees the replay's
        // alone.
        u.klang.cues.clear();

        QVERIFY(Form1->Vorfuehrer->spiele(m_replay, Vorfuehrung::Art::Wiederholung));
        // The speed comes from the recording's settings, so the replay runs at the pace it was
        // played at.
        QCOMPARE(Form1->Vorfuehrer->Vorfuehrtakt->interval(), m_replay.aufzeichnung.einstellungen().OptSchussTempo);
        for (int i = 0; i < 600; ++i)
            Form1->Vorfuehrer->VorfuehrtaktTimer();
        const Nachgespielt erwartet = nachgespielt(m_replay, 600);
        // Guards the test itself: with no points by tick 600 the comparison of the score would
        // show little.
        QVERIFY(erwartet.punkte > 0);
        QCOMPARE(u.feld(), erwartet.bild);
        // The mark carries the final score of the recording from the first tick on, while the
        // label below counts up and shows the score reached at tick 600.
        QCOMPARE(Form1->Image1->overlay(), QStringList{QStringLiteral("WIEDERHOLUNG · Zyrabon · %1").arg(m_replay.punkte)});
        // Laid over, not drawn in, and only in the top band where the game never draws an enemy: the
        // box shows its bitmap undimmed below it, and the mark in it.
        const QImage gezeigt = Form1->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The picture is cut at y = Raster: everything below must equal the bare canvas, and the
        // band above must differ, which shows that the mark was painted at all.
        QCOMPARE(gezeigt.copy(0, Raster, 390, 390 - Raster), erwartet.bild.copy(0, Raster, 390, 390 - Raster));
        QVERIFY(gezeigt.copy(0, 0, 390, Raster) != erwartet.bild.copy(0, 0, 390, Raster));
        QCOMPARE(Form1->PunkteLabel->text(), QStringLiteral("Punkte: %1").arg(erwartet.punkte));
        QCOMPARE(u.klang.cues, erwartet.cues);
        QCOMPARE(spur(u), vorher);
        // The game that was over before is still over; the replay's running game did not revive
        // it.
        QCOMPARE(u.spiel().SpielEnde, true);
    }

    void aMutedGamePlaysNoCueOfTheReplay()
    {
        Spielumgebung u(tabelle());
        u.programm.klang().setMuted(true);
        QVERIFY(Form1->Vorfuehrer->spiele(m_replay, Vorfuehrung::Art::Wiederholung));
        for (int i = 0; i < 600; ++i)
            Form1->Vorfuehrer->VorfuehrtaktTimer();
        // Shows that these 600 ticks do have cues, so the empty list that follows comes from the
        // muting and not from a silent stretch.
        QVERIFY(!nachgespielt(m_replay, 600).cues.isEmpty());
        QCOMPARE(u.klang.cues, QList<int>());
    }

    void theEndOfTheRecordingKeepsTheLastPictureAMomentThenTheWindowIsAsBefore()
    {
        Spielumgebung u(tabelle());
        const Fensterbild vorher = anblick();
        QVERIFY(Form1->Vorfuehrer->spiele(m_replay, Vorfuehrung::Art::Wiederholung));
        while (Form1->Vorfuehrer->Vorfuehrtakt->isActive())
            Form1->Vorfuehrer->VorfuehrtaktTimer();
        // With the clock stopped the replay still counts as running: it is over only when
        // Schlussbild has passed, and until then its last picture stays.
        QVERIFY(Form1->Vorfuehrer->laeuft());
        QCOMPARE(u.feld(), nachgespielt(m_replay, int(m_replay.aufzeichnung.ticks())).bild);
        QVERIFY(Form1->Vorfuehrer->Schlussbild->isActive());
        QCOMPARE(Form1->Vorfuehrer->Schlussbild->interval(), 3000);
        // Called by hand, which saves the test the three seconds of the timer.
        Form1->Vorfuehrer->SchlussbildTimer();
        QVERIFY(!Form1->Vorfuehrer->laeuft());
        QVERIFY(anblick() == vorher);
    }

    void anInputEndsTheReplayAtOnceAndDoesNothingElse_data()
    {
        QTest::addColumn<QString>("eingabe");
        // The sound's keys are the exception: they act and leave the replay playing (tst_lautstaerke).
        for (const char *eingabe : {"space", "f11", "click", "wheel", "pad a", "pad back"})
            QTest::newRow(eingabe) << QString::fromLatin1(eingabe);
    }
    void anInputEndsTheReplayAtOnceAndDoesNothingElse()
    {
        QFETCH(QString, eingabe);
        Spielumgebung u(tabelle());
        // After a game: the picture it ended with, the frame and its score stay as they were.
        Form1->Start1Click();
        Form1->Taste(VK_LEFT);
        Form1->GameOver();
        QVERIFY(vorn());
        const Fensterbild vorher = anblick();
        const Spielspur spurVorher = spur(u);
        QVERIFY(Form1->Vorfuehrer->spiele(m_replay, Vorfuehrung::Art::Wiederholung));
        for (int i = 0; i < 300; ++i)
            Form1->Vorfuehrer->VorfuehrtaktTimer();
        // Guards the comparison at the end: had the replay changed nothing visible, finding the
        // old view again would prove nothing.
        QVERIFY(!(anblick() == vorher));

        if (eingabe == u"space")
            QTest::keyClick(Form1, Qt::Key_Space);
        else if (eingabe == u"f11")
            QTest::keyClick(Form1, Qt::Key_F11);
        else if (eingabe == u"click")
            QTest::mouseClick(Form1->Image1, Qt::LeftButton, {}, QPoint(100, 100));
        else if (eingabe == u"wheel") {
            // An angle delta of 120 eighths of a degree is 15 degrees, one notch of a common
            // wheel. sendEvent delivers it before it returns, so the result can be checked
            // directly.
            QWheelEvent rad(QPointF(100, 100), Form1->Image1->mapToGlobal(QPointF(100, 100)), {}, QPoint(0, 120),
                            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(Form1->Image1, &rad);
        } else
            emit u.programm.spielpad().pressed(eingabe == u"pad a" ? Spielpad::Button::A : Spielpad::Button::Back);
        // The first check is that the replay ended; the following ones look for side effects, such
        // as full screen from F11, an opened menu, or a new game from space or a pad button.
        QVERIFY(!Form1->Vorfuehrer->laeuft());
        QVERIFY(!Form1->isFullScreen());
        QVERIFY(!u.programm.klang().muted());
        QVERIFY(!Form1->menuBar()->activeAction());
        QVERIFY(!Form1->Vorfuehrer->Vorfuehrtakt->isActive());
        QVERIFY(anblick() == vorher);
        QCOMPARE(spur(u), spurVorher);
        QVERIFY(!Form1->spielLaeuft());
    }

    void startDuringAReplayEndsItAndStartsAGame_data()
    {
        QTest::addColumn<bool>("amPad");
        QTest::newRow("menu") << false;
        QTest::newRow("pad") << true;
    }
    void startDuringAReplayEndsItAndStartsAGame()
    {
        QFETCH(bool, amPad);
        Spielumgebung u(tabelle());
        QVERIFY(Form1->Vorfuehrer->spiele(m_replay, Vorfuehrung::Art::Wiederholung));
        for (int i = 0; i < 300; ++i)
            Form1->Vorfuehrer->VorfuehrtaktTimer();
        if (amPad)
            emit u.programm.spielpad().pressed(Spielpad::Button::Start);
        else
            Form1->Start1->trigger();
        // Checked without turning the event loop: the one input must both end the replay and start
        // the game before its handler returns.
        QVERIFY(!Form1->Vorfuehrer->laeuft());
        QVERIFY(Form1->spielLaeuft());
        QVERIFY(Form1->Image1->overlay().isEmpty());
        QCOMPARE(u.spiel().Punkte, 0);
        // The cannon stands at its starting place, x 180 and y 360, wherever the replay had moved
        // it.
        QVERIFY(zeigt(u.feld(), 180, 360, u.kern().BildSpieler));
        // Nothing of the replay is left on the playfield: only the new game's frame, formation and cannon.
        QVERIFY(nurSchwarz(u.feld(), QRect(1, 120, 388, 230)));
        // And the game's timers, not the replay's, drive the picture.
        Form1->Timer2Timer();
        QCOMPARE(u.spiel().SpielerX, 180);
    }

    void noReplayStartsWhileAGameRuns()
    {
        Spielumgebung u(tabelle());
        Form1->Start1Click();
        // No event loop turns between this copy and the comparison, so the running game cannot
        // move on, and any difference would come from the refused replay.
        const QImage bild = u.feld().copy();
        QVERIFY(!Form1->Vorfuehrer->spiele(m_replay, Vorfuehrung::Art::Wiederholung));
        QVERIFY(!Form1->Vorfuehrer->laeuft());
        QCOMPARE(u.feld(), bild);
    }

    void aReplayFileOfThisTablePlays()
    {
        Spielumgebung u(tabelle());
        const QString datei = m_ordner.filePath(QStringLiteral("gut.zyrw"));
        QVERIFY(schreibeBytes(datei, m_replay.text()));
        QString meldung = QStringLiteral("-");
        bool gespielt = false;
        // The wait for the check lies inside meldungBei, since a refusal would show its box only
        // once the check is done.
        meldung = meldungBei([&] { gespielt = zeigeUndPruefe(datei); });
        QVERIFY(gespielt);
        QCOMPARE(meldung, QString());
        QVERIFY(Form1->Vorfuehrer->laeuft());
        Form1->Vorfuehrer->VorfuehrtaktTimer();
        // wartePruefungAb stopped the real clock, so the one call above is exactly the first tick.
        QCOMPARE(u.feld(), nachgespielt(m_replay, 1).bild);
    }

    void aForeignOrDamagedReplayFileIsRefusedWithAMessage_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("meldung");
        const QString beschaedigt = QStringLiteral("Diese Wiederholung ist beschädigt.");
        QTest::newRow("another table") << "fremd" << QStringLiteral("Diese Wiederholung gehört zu einer anderen Tabelle.");
        QTest::newRow("an event changed") << "veraendert" << beschaedigt;
        QTest::newRow("not a replay") << "unsinn" << beschaedigt;
        QTest::newRow("cut short") << "gekuerzt" << beschaedigt;
        QTest::newRow("a newer version") << "neuer" << QStringLiteral("Diese Wiederholung stammt aus einer neueren Version des Spiels.");
        QTest::newRow("a FIFO") << "fifo" << beschaedigt;
        QTest::newRow("missing") << "fehlt" << beschaedigt;
    }
    void aForeignOrDamagedReplayFileIsRefusedWithAMessage()
    {
        QFETCH(QString, art);
        QFETCH(QString, meldung);
        Spielumgebung u(tabelle());
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("w.zyrw"));
        QByteArray text = m_replay.text();
        if (art == u"fremd") {
            Wiederholung fremd = m_replay;
            // Same file name in another folder: it is the whole path that makes it another table.
            fremd.tabelle = ordner.filePath(QStringLiteral("Highscore.ini"));
            text = fremd.text();
        } else if (art == u"veraendert") {
            // The guard makes sure the recording still has this event; without it the case would
            // test an unchanged file. The replacement has the same 7 bytes in length, line break
            // included, so the file stays readable and only the replayed course no longer fits its
            // check values.
            const qsizetype stelle = text.indexOf("\nT4 K32");
            QVERIFY(stelle > 0);
            text.replace(stelle, 7, "\nT4 K37");
        } else if (art == u"unsinn") {
            text = "Zyrabon-Wiederholung 1\nkaputt\n";
        } else if (art == u"gekuerzt") {
            text.chop(text.size() / 2);
        } else if (art == u"neuer") {
            text.replace("Zyrabon-Wiederholung 1", "Zyrabon-Wiederholung 9");
        }
        // Opening a FIFO for reading normally blocks until a writer comes, and none does here. The
        // case therefore also shows that the game does not hang on such a file. For the missing
        // file nothing is created.
        if (art == u"fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(datei).constData(), 0600), 0);
        else if (art != u"fehlt")
            QVERIFY(schreibeBytes(datei, text));
        const Fensterbild vorher = anblick();
        const Spielspur spurVorher = spur(u);
        // Starts as true, so the test fails if the result is never assigned.
        bool gespielt = true;
        QCOMPARE(meldungBei([&] { gespielt = zeigeUndPruefe(datei); }), meldung);
        QVERIFY(!gespielt);
        QVERIFY(!Form1->Vorfuehrer->laeuft());
        QVERIFY(anblick() == vorher);
        QCOMPARE(spur(u), spurVorher);
    }

    void theMarkNamesTheRecordedPlayerAndScoreOnOneShortLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("marke");
        QTest::newRow("a name") << QStringLiteral("Anna") << QStringLiteral("WIEDERHOLUNG · Anna · 590");
        // Without a name the score is dropped as well, although the replay has 590 points.
        QTest::newRow("none") << QString() << QStringLiteral("WIEDERHOLUNG");
        // The name has 23 characters; the mark keeps the first 12, up to the a of the second word,
        // and adds an ellipsis.
        QTest::newRow("longer than the dialog takes") << QStringLiteral("Annabella Maria Schmidt")
                                                      << QStringLiteral("WIEDERHOLUNG · Annabella Ma… · 590");
        // Control characters are written out as visible escapes: the line break becomes the four
        // characters \x0A, so the mark stays one line.
        QTest::newRow("a line break and ESC") << QStringLiteral("A\nB\x1b") << QStringLiteral("WIEDERHOLUNG · A\\x0AB\\x1B · 590");
    }
    void theMarkNamesTheRecordedPlayerAndScoreOnOneShortLine()
    {
        QFETCH(QString, name);
        QFETCH(QString, marke);
        Spielumgebung u(tabelle());
        Wiederholung w = m_replay;
        w.name = name;
        // A fixed score keeps the expected marks independent of what the recorded demo happens to
        // reach.
        w.punkte = 590;
        QVERIFY(Form1->Vorfuehrer->spiele(w, Vorfuehrung::Art::Wiederholung));
        QCOMPARE(Form1->Image1->overlay(), QStringList{marke});
        QCOMPARE(Form1->Image1->overlayStyle(), Bildfeld::OverlayStyle::Mark);
    }

    // As a friend's replay arrives: recorded at another table on another machine.
    void aForeignReplayGivenOnTheCommandLinePlaysAndEndsOnInputAsARowsDoes_data()
    {
        QTest::addColumn<bool>("ausDemDialog");
        QTest::newRow("the command line") << false;
        QTest::newRow("the table's file dialog") << true;
    }
    void aForeignReplayGivenOnTheCommandLinePlaysAndEndsOnInputAsARowsDoes()
    {
        QFETCH(bool, ausDemDialog);
        Spielumgebung u(tabelle());
        QTemporaryDir ordner;
        Wiederholung fremd = m_replay;
        fremd.tabelle = QStringLiteral("/home/anna/.local/share/zyrabon/Highscore.ini");
        fremd.name = QStringLiteral("Anna");
        const QString datei = ordner.filePath(QStringLiteral("anna.wiederholung"));
        QVERIFY(schreibeBytes(datei, fremd.text()));
        QVERIFY(vorn());
        const Fensterbild vorher = anblick();
        const Spielspur spurVorher = spur(u);
        bool gespielt = false;
        const QString meldung = meldungBei([&] {
            // Both ways in are given the same file and must end in the same state; only the entry
            // differs, and everything after it is shared.
            if (ausDemDialog) {
                Form3->oeffne(datei);
            } else {
                const QByteArray name = QFile::encodeName(datei);
                // Laid out as main receives it: three arguments counted, then the closing null
                // pointer, which is not counted. The pointers reach into name, which has to stay
                // alive while they are read.
                const char *argv[] = {"zyrabon", "--from-menu", name.constData(), nullptr};
                const Aufruf aufruf = liesAufruf(3, argv);
                QCOMPARE(aufruf.art, Aufruf::Art::Spiel);
                OeffneWiederholung(aufruf.datei);
            }
            gespielt = wartePruefungAb();
        });
        QCOMPARE(meldung, QString());
        QVERIFY(gespielt);
        QCOMPARE(Form1->Image1->overlay(), QStringList{QStringLiteral("WIEDERHOLUNG · Anna · %1").arg(fremd.punkte)});
        for (int i = 0; i < 300; ++i)
            Form1->Vorfuehrer->VorfuehrtaktTimer();
        QCOMPARE(u.feld(), nachgespielt(fremd, 300).bild);
        QTest::keyClick(Form1, Qt::Key_Space);
        QVERIFY(!Form1->Vorfuehrer->laeuft());
        QVERIFY(!Form1->Vorfuehrer->Vorfuehrtakt->isActive());
        QVERIFY(anblick() == vorher);
        QCOMPARE(spur(u), spurVorher);
        QVERIFY(!Form1->spielLaeuft());
    }

    void aReplayFromAnywhereThatFailsIsRefusedAndTheStartPictureStays_data()
    {
        // There is no row for another table here: by this way in a foreign table is no reason to
        // refuse, unlike for a row of the table.
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("meldung");
        const QString beschaedigt = QStringLiteral("Diese Wiederholung ist beschädigt.");
        QTest::newRow("an event changed") << "veraendert" << beschaedigt;
        QTest::newRow("not a replay") << "unsinn" << beschaedigt;
        QTest::newRow("missing") << "fehlt" << beschaedigt;
        QTest::newRow("a newer version") << "neuer" << QStringLiteral("Diese Wiederholung stammt aus einer neueren Version des Spiels.");
        // The file is intact in this case; the running game alone is the reason for the refusal.
        QTest::newRow("while a game runs") << "spiel" << QStringLiteral("Eine Wiederholung kann erst laufen, wenn das Spiel vorbei ist.");
    }
    void aReplayFromAnywhereThatFailsIsRefusedAndTheStartPictureStays()
    {
        QFETCH(QString, art);
        QFETCH(QString, meldung);
        Spielumgebung u(tabelle());
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("w.wiederholung"));
        Wiederholung fremd = m_replay;
        fremd.tabelle = QStringLiteral("/anderswo/Highscore.ini");
        QByteArray text = fremd.text();
        if (art == u"veraendert")
            text.replace(text.indexOf("\nT4 K32"), 7, "\nT4 K37");
        else if (art == u"unsinn")
            text = "Zyrabon-Wiederholung 1\nkaputt\n";
        else if (art == u"neuer")
            text.replace("Zyrabon-Wiederholung 1", "Zyrabon-Wiederholung 9");
        else if (art == u"spiel")
            Form1->Start1Click();
        if (art != u"fehlt")
            QVERIFY(schreibeBytes(datei, text));
        const Fensterbild vorher = anblick();
        const Spielspur spurVorher = spur(u);
        // Opening and waiting share one lambda, so a message is caught whether it comes at once,
        // as for a running game it may, or only after the check.
        QCOMPARE(meldungBei([&] {
                     OeffneWiederholung(QFile::encodeName(datei));
                     wartePruefungAb();
                 }),
                 meldung);
        QVERIFY(!Form1->Vorfuehrer->laeuft());
        // Waiting turned the event loop and the game's timers with it, so a comparison with the
        // earlier view would fail for the game's own progress.
        if (art == u"spiel") {
            // The game went on meanwhile: only that nothing else played is the point.
            QVERIFY(Form1->spielLaeuft());
            QVERIFY(Form1->Image1->overlay().isEmpty());
            return;
        }
        QVERIFY(anblick() == vorher);
        QCOMPARE(spur(u), spurVorher);
        // The start picture: the banner, no playfield, no score.
        QVERIFY(!Form1->Image2->isHidden());
        QVERIFY(Form1->Image1->isHidden());
    }

    void theDemoComesAfterAMinuteIdleOnlyWhenTheWindowIsActiveAndShown_data()
    {
        QTest::addColumn<QString>("zustand");
        QTest::addColumn<bool>("kommt");
        QTest::newRow("active and shown") << "vorn" << true;
        QTest::newRow("another window active") << "anderes" << false;
        QTest::newRow("hidden") << "versteckt" << false;
        QTest::newRow("minimised") << "minimiert" << false;
        QTest::newRow("a game was played") << "gespielt" << false;
        QTest::newRow("a game runs") << "laeuft" << false;
    }
    void theDemoComesAfterAMinuteIdleOnlyWhenTheWindowIsActiveAndShown()
    {
        QFETCH(QString, zustand);
        QFETCH(bool, kommt);
        Spielumgebung u(tabelle());
        QVERIFY(vorn());
        QVERIFY(Form1->Vorfuehrer->Leerlauf->isActive());
        QCOMPARE(Form1->Vorfuehrer->Leerlauf->interval(), 60'000);
        QVERIFY(Form1->Vorfuehrer->Leerlauf->isSingleShot());
        // Each branch breaks one condition for the demo and leaves the others as they are as far
        // as possible.
        if (zustand == u"anderes") {
            Form1->Menu1Click();
            QVERIFY(wirdAktiv(Form4));
        } else if (zustand == u"versteckt") {
            Form1->hide();
        } else if (zustand == u"minimiert") {
            Form1->showMinimized();
            QTRY_VERIFY(Form1->isMinimized());
        } else if (zustand == u"gespielt") {
            Form1->Start1Click();
            Form1->GameOver();
            // Brought to the front again, so that the game played before is the only reason left
            // for no demo.
            QVERIFY(vorn());
            QVERIFY(!Form1->Vorfuehrer->Leerlauf->isActive());
        } else if (zustand == u"laeuft") {
            Form1->Start1Click();
            QVERIFY(!Form1->Vorfuehrer->Leerlauf->isActive());
        }
        const QImage bild = u.feld().copy();
        // Called directly even where the idle timer stands still: the handler has to check the
        // conditions itself and not rely on the timer having been stopped.
        Form1->Vorfuehrer->LeerlaufTimer();
        QCOMPARE(Form1->Vorfuehrer->laeuft(), kommt);
        if (kommt) {
            QCOMPARE(Form1->Image1->overlay(), QStringList{QStringLiteral("DEMO")});
        } else {
            QVERIFY(Form1->Image1->overlay().isEmpty());
            // The event loop has not turned since the copy, so even the running game must show the
            // same picture.
            QCOMPARE(u.feld(), bild);
        }
    }

    void theDemoPlaysTheTablesBestReplayOrElseTheBuiltInOneSilently_data()
    {
        QTest::addColumn<QString>("beste");
        QTest::addColumn<bool>("eigenes");
        QTest::newRow("the table's best") << "gut" << true;
        QTest::newRow("a damaged best: the built-in one") << "beschaedigt" << false;
        QTest::newRow("none: the built-in one") << "keine" << false;
    }
    void theDemoPlaysTheTablesBestReplayOrElseTheBuiltInOneSilently()
    {
        QFETCH(QString, beste);
        QFETCH(bool, eigenes);
        Spielumgebung u(tabelle());
        std::optional<Wiederholung> gegeben;
        if (beste == u"gut") {
            gegeben = kurzesSpiel();
        } else if (beste == u"beschaedigt") {
            // The built-in game with its first key another: its check values no longer hold.
            QByteArray text = m_replay.text();
            text.replace("\nT4 K32", "\nT4 K37");
            // The altered text still parses, which the next line confirms; the damage shows only
            // when the replay is played through and compared with its check values.
            gegeben = liesWiederholung(text).wiederholung;
            QVERIFY(gegeben);
        }
        // Counts how often the table is asked: once for a demo, also when its replay then turns
        // out to be damaged.
        int gefragt = 0;
        Form1->Vorfuehrer->setBesteWiederholung([&] {
            ++gefragt;
            return gegeben;
        });
        // The sound is on, so the empty list of cues at the end is due to the demo being silent
        // and not to muting.
        QVERIFY(!u.programm.klang().muted());
        QVERIFY(vorn());
        // The built-in demo needs no wait and can begin within LeerlaufTimer, before
        // wartePruefungAb has made its own connection, so the clock must be caught here already.
        const QMetaObject::Connection haelt = QObject::connect(Form1->Vorfuehrer, &Vorfuehrung::begonnen,
                                                               [] { Form1->Vorfuehrer->Vorfuehrtakt->stop(); });
        Form1->Vorfuehrer->LeerlaufTimer();
        QObject::disconnect(haelt);
        // The table's own replay is checked off the window's thread first.
        QVERIFY(wartePruefungAb());
        QCOMPARE(gefragt, 1);
        for (int i = 0; i < 400; ++i)
            Form1->Vorfuehrer->VorfuehrtaktTimer();
        const QImage eingebautes = nachgespielt(eingebauteDemo(), 400).bild;
        if (eigenes) {
            const QImage bild = nachgespielt(*gegeben, 400).bild;
            // The two games must differ at tick 400, or the next comparison could not tell which
            // one was played.
            QVERIFY(bild != eingebautes);
            QCOMPARE(u.feld(), bild);
        } else {
            QCOMPARE(u.feld(), eingebautes);
        }
        QCOMPARE(u.klang.cues, QList<int>());
    }

    void anyInputEndsTheDemoAndTheStartPictureIsBackExactly_data()
    {
        QTest::addColumn<QString>("eingabe");
        for (const char *eingabe : {"key", "click", "pad", "key in another window", "minimised"})
            QTest::newRow(eingabe) << QString::fromLatin1(eingabe);
    }
    // Also leaving the window to the taskbar: nobody is looking any more.
    void anyInputEndsTheDemoAndTheStartPictureIsBackExactly()
    {
        QFETCH(QString, eingabe);
        Spielumgebung u(tabelle());
        // The second window is opened first and the main window then brought back to the front,
        // since the demo comes only while the main window is active.
        if (eingabe == u"key in another window")
            Form1->Menu1Click();
        QVERIFY(vorn());
        const Fensterbild vorher = anblick();
        // Makes sure the test begins at the start picture, with playfield, score and frame all
        // hidden.
        QVERIFY(!vorher.feldSichtbar && !vorher.punkteSichtbar && !vorher.rahmen);
        Form1->Vorfuehrer->LeerlaufTimer();
        QVERIFY(Form1->Vorfuehrer->laeuft());
        for (int i = 0; i < 100; ++i)
            Form1->Vorfuehrer->VorfuehrtaktTimer();
        // The click lands on the content at its left edge, and one key goes to Form4: input has to
        // end the demo wherever in the program it arrives.
        if (eingabe == u"key")
            QTest::keyClick(Form1, Qt::Key_Space);
        else if (eingabe == u"click")
            QTest::mouseClick(Form1->buehne(), Qt::LeftButton, {}, QPoint(5, 300));
        else if (eingabe == u"pad")
            emit u.programm.spielpad().pressed(Spielpad::Button::B);
        else if (eingabe == u"key in another window")
            QTest::keyClick(Form4, Qt::Key_Tab);
        else
            Form1->showMinimized();
        QVERIFY(!Form1->Vorfuehrer->laeuft());
        QVERIFY(anblick() == vorher);
        // The checks that follow are for real input only; nothing is claimed here about the idle
        // timer of a minimised window.
        if (eingabe == u"minimised")
            return;
        QVERIFY(!Form1->spielLaeuft());
        // The next demo waits a minute again.
        QVERIFY(Form1->Vorfuehrer->Leerlauf->isActive());
    }

    void afterThreeDemosWithoutInputNoneComesUntilTheNextInput()
    {
        Spielumgebung u(tabelle());
        QVERIFY(vorn());
        for (int demo = 1; demo <= 3; ++demo) {
            Form1->Vorfuehrer->LeerlaufTimer();
            QVERIFY(Form1->Vorfuehrer->laeuft());
            spieleZuEnde();
            QVERIFY(!Form1->Vorfuehrer->laeuft());
            // After the first and second demo the idle timer is armed again; after the third it
            // stays off.
            QCOMPARE(Form1->Vorfuehrer->Leerlauf->isActive(), demo < 3);
        }
        // The handler refuses too, so the limit does not hang on the timer alone.
        Form1->Vorfuehrer->LeerlaufTimer();
        QVERIFY(!Form1->Vorfuehrer->laeuft());
        // One input is enough to arm the timer, and the call that follows shows that the count of
        // demos no longer blocks.
        QTest::keyClick(Form1, Qt::Key_Shift);
        QVERIFY(Form1->Vorfuehrer->Leerlauf->isActive());
        Form1->Vorfuehrer->LeerlaufTimer();
        QVERIFY(Form1->Vorfuehrer->laeuft());
    }

    void demoFalseInTheSettingsFileSwitchesTheDemoOff()
    {
        QTemporaryDir einstellungen;
        QVERIFY(einstellungen.isValid());
        const QByteArray vorher = qgetenv("XDG_CONFIG_HOME");
        // Set before Spielumgebung is built, so that the game finds this settings file. The inner
        // block ends that game before the variable gets its old value back.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(einstellungen.path()));
        QVERIFY(QDir(einstellungen.path()).mkdir(QStringLiteral("zyrabon")));
        QVERIFY(schreibeBytes(einstellungen.filePath(QStringLiteral("zyrabon/zyrabon.conf")), "[General]\ndemo=false\n"));
        {
            Spielumgebung u(tabelle());
            QVERIFY(vorn());
            // An input arms the idle timer when the demo is allowed; here it must stay off even
            // then.
            QTest::keyClick(Form1, Qt::Key_Shift);
            QVERIFY(!Form1->Vorfuehrer->Leerlauf->isActive());
            Form1->Vorfuehrer->LeerlaufTimer();
            QVERIFY(!Form1->Vorfuehrer->laeuft());
        }
        qputenv("XDG_CONFIG_HOME", vorher);
    }

    void theBuiltInDemoIsWhatTheRecorderMakesAndPassesItsCheck()
    {
        const Wiederholung demo = eingebauteDemo();
        // Compares the complete text, so a change in the rules or the recorder that alters the
        // recorded game fails here until the built-in demo matches again.
        QCOMPARE(demo.text(), nimmDemoAuf().text());
        // Equal texts alone do not show that the replay holds; this plays it against its own check
        // values.
        QVERIFY(pruefe(demo).stimmt());
        // Half a minute at least, and a game worth watching.
        QVERIFY(demo.aufzeichnung.ticks() * demo.aufzeichnung.einstellungen().OptSchussTempo >= 30'000);
        QVERIFY(demo.punkte > 0);
    }

private:
    // The one place that forms the path: the replay and the game must be given the same string to
    // count as the same table.
    QString tabelle() const { return m_ordner.filePath(QStringLiteral("Highscore.ini")); }

    // Holds the table, the settings and the replay files of the run; the folder is removed when
    // the test object is destroyed.
    QTemporaryDir m_ordner;
    Wiederholung m_replay;
};

QTEST_MAIN(VorfuehrungTest)
#include "tst_vorfuehrung.moc"

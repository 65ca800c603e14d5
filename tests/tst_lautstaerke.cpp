// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound's level as the player sets it: the keys "Leiser" and "Lauter" and M, the mark that shows
// the sound a second over the playfield, and the level kept in the settings file.

#include "Einstellungsdatei.h"
#include "Fenster.h"
#include "Nachspiel.h"
#include "Spielumgebung.h"
#include "Tastenbelegung.h"
#include "Unit6.h"

#include <QDir>
#include <QFile>
#include <QKeyCombination>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Presses a key with its modifiers (Qt's combined number) on the main window.
void tippe(int kombination)
{
    // A bare Qt::Key is a valid combined number without modifiers, so the rows can mix plain keys
    // with the results of mit(). QTest wants the two halves apart, hence the split.
    const QKeyCombination k = QKeyCombination::fromCombined(kombination);
    QTest::keyClick(Form1, k.key(), k.keyboardModifiers());
}

// The way back from tippe's split: packs modifiers and key into the one int that fits a QList<int>
// column.
int mit(Qt::KeyboardModifiers umschalter, Qt::Key taste)
{
    return QKeyCombination(umschalter, taste).toCombined();
}

// Grabs the widget as it paints itself, so the mark and any words over the picture are in it,
// while u.feld() gives the kept picture without them. The fixed format matters because two QImages
// of different formats never compare equal.
QImage gezeigt()
{
    return Form1->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels where two pictures of the same size differ.
QRegion unterschied(const QImage &a, const QImage &b)
{
    // The region merges the single pixels, so a caller can ask for the bounding box or walk its
    // rectangles.
    QRegion anders;
    // The bounds come from a alone, so b must be at least as large.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                anders += QRect(x, y, 1, 1);
    return anders;
}

} // namespace

// Each test sets up its own Spielumgebung over a settings folder that init() makes afresh, sends
// keys to the main window, and then compares the level, the output, the mark and the bytes of the
// settings file.
class LautstaerkeTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Einstellungsordner> m_ordner;

    // Valid once init() has set m_ordner; the path changes with each test and each data row.
    QString einstellungspfad() const { return m_ordner->datei(); }

    // Must run before the Spielumgebung is built, since the tests expect the level to be read at
    // the start. It returns void because QVERIFY leaves a function with a plain return.
    void schreibeEinstellungen(const QByteArray &inhalt) const
    {
        // The file's folder may not exist yet, and a file cannot be written into a missing one;
        // mkpath also succeeds when it is already there.
        QVERIFY(QDir().mkpath(QFileInfo(einstellungspfad()).path()));
        QVERIFY(schreibeBytes(einstellungspfad(), inhalt));
    }

private slots:
    // Qt Test calls this before every test function and every data row, so a level written by one
    // row cannot become the start level of the next.
    void init()
    {
        m_ordner = std::make_unique<Einstellungsordner>();
        QVERIFY(m_ordner->bereit);
    }

    // Each row gives the file before, the keys pressed in turn, and the state, mark and file
    // expected after. The file is compared byte for byte, so the order of its lines counts too.
    void theKeysStepTheLevelAndMMutesWithoutLosingIt_data()
    {
        QTest::addColumn<QByteArray>("vorher"); // the settings file; none for null
        QTest::addColumn<QList<int>>("tasten");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<bool>("stumm");
        QTest::addColumn<QString>("marke");
        QTest::addColumn<QByteArray>("nachher"); // none for null
        const int minus = Qt::Key_Minus;
        const int plus = Qt::Key_Plus;
        // Without a file the level starts at full, 10, so one step down gives 9. The file and its
        // group come into being with this first change.
        QTest::newRow("minus, a level quieter") << QByteArray() << QList<int>{minus} << 9 << false << "Lautstärke 9/10"
                                                << QByteArray("[General]\nlautstaerke=9\n");
        // The keypad modifier must not hide the binding: 10 goes to 9, 8 and back to 9.
        QTest::newRow("the number pad's minus and plus")
            << QByteArray() << QList<int>{mit(Qt::KeypadModifier, Qt::Key_Minus), mit(Qt::KeypadModifier, Qt::Key_Minus), mit(Qt::KeypadModifier, Qt::Key_Plus)}
            << 9 << false << "Lautstärke 9/10" << QByteArray("[General]\nlautstaerke=9\n");
        // Both keys step up: 5 to 6 with plus, 6 to 7 with equals.
        QTest::newRow("plus with Shift, and equals without it as on a US keyboard")
            << QByteArray("[General]\nlautstaerke=5\n") << QList<int>{mit(Qt::ShiftModifier, Qt::Key_Plus), int(Qt::Key_Equal)}
            << 7 << false << "Lautstärke 7/10" << QByteArray("[General]\nlautstaerke=7\n");
        // Three steps from 2 give 1, 0 and 0 again. Silence by steps is not muting, so stumm stays
        // false and the mark shows a level.
        QTest::newRow("down to silence and no further") << QByteArray("[General]\nlautstaerke=2\n") << QList<int>{minus, minus, minus}
                                                        << 0 << false << "Lautstärke 0/10"
                                                        << QByteArray("[General]\nlautstaerke=0\n");
        // The null byte array at the end means that no file may appear, yet the mark is still
        // expected to answer the key.
        QTest::newRow("louder at full changes nothing and writes nothing")
            << QByteArray() << QList<int>{plus} << 10 << false << "Lautstärke 10/10" << QByteArray();
        // The level under the mute stays 4 in the program and in the file; the new stumm entry
        // follows the existing line.
        QTest::newRow("M mutes and keeps the level") << QByteArray("[General]\nlautstaerke=4\n") << QList<int>{int(Qt::Key_M)}
                                                     << 4 << true << "Ton aus"
                                                     << QByteArray("[General]\nlautstaerke=4\nstumm=true\n");
        // The file begins with stumm ahead of lautstaerke, and the rewritten value must keep that
        // place instead of moving to the end.
        QTest::newRow("M brings the sound back at its level")
            << QByteArray("[General]\nstumm=true\nlautstaerke=4\n") << QList<int>{int(Qt::Key_M)} << 4 << false
            << "Lautstärke 4/10" << QByteArray("[General]\nstumm=false\nlautstaerke=4\n");
        // At level 0 there is nothing to hear, so M raises 0 to 1 instead of muting. No stumm
        // entry is written, since the sound was not muted before or after.
        QTest::newRow("M at level 0 brings the sound back at the quietest level")
            << QByteArray("[General]\nlautstaerke=0\n") << QList<int>{int(Qt::Key_M)} << 1 << false << "Lautstärke 1/10"
            << QByteArray("[General]\nlautstaerke=1\n");
        // The step counts from the level kept under the mute, 6 to 5, and clears the mute with the
        // same key press.
        QTest::newRow("a step turns a muted sound on") << QByteArray("[General]\nstumm=true\nlautstaerke=6\n")
                                                       << QList<int>{minus} << 5 << false << "Lautstärke 5/10"
                                                       << QByteArray("[General]\nstumm=false\nlautstaerke=5\n");
        // With Leiser bound to Q alone, minus does nothing and Q takes 10 to 9. The player's
        // binding must survive the write, with the new group placed after it.
        QTest::newRow("quieter bound to Q by the player, minus to nothing")
            << QByteArray("[Steuerung]\nLeiser=Q\n") << QList<int>{minus, int(Qt::Key_Q)} << 9 << false << "Lautstärke 9/10"
            << QByteArray("[Steuerung]\nLeiser=Q\n[General]\nlautstaerke=9\n");
    }

    void theKeysStepTheLevelAndMMutesWithoutLosingIt()
    {
        QFETCH(QByteArray, vorher);
        QFETCH(QList<int>, tasten);
        QFETCH(int, stufe);
        QFETCH(bool, stumm);
        QFETCH(QString, marke);
        QFETCH(QByteArray, nachher);
        // Null stands for no file at all, which is a different start from a file that is empty.
        if (!vorher.isNull())
            schreibeEinstellungen(vorher);
        {
            // The inner block ends this environment before the file is checked and before a second
            // one is built on the same folder.
            Spielumgebung u;
            // No timer of the game's own before the player sets the sound.
            QVERIFY(!Form1->Tonanzeige->isActive());
            // as_const keeps the range loop from detaching the shared list.
            for (const int taste : std::as_const(tasten))
                tippe(taste);
            QCOMPARE(u.programm.ton().stufe(), stufe);
            QCOMPARE(u.programm.ton().stumm(), stumm);
            QCOMPARE(u.programm.klang().muted(), stumm);
            // The volume is the kept level even while muted: in the row where M mutes at 4 it is
            // still 4, and muted() alone carries the silence.
            QCOMPARE(u.programm.klang().volume(), stufe);
            // The output the cues go to plays at that level.
            QCOMPARE(u.klang.stufe, stufe);
            QCOMPARE(Form1->Image1->note(), marke);
            QVERIFY(Form1->Tonanzeige->isActive());
        }
        // Existence is checked apart from the bytes because a null and an empty QByteArray compare
        // equal, so the next line could not tell a missing file from an empty one.
        QCOMPARE(QFile::exists(einstellungspfad()), !nachher.isNull());
        QCOMPARE(dateiBytes(einstellungspfad()), nachher);
        // The next start reads it back.
        Spielumgebung wieder;
        QCOMPARE(wieder.programm.klang().muted(), stumm);
        QCOMPARE(wieder.programm.klang().volume(), stufe);
        // Muted, no output is made to play at it.
        QCOMPARE(wieder.klang.stufe, stumm ? KlangStufen : stufe);
        // Reading a level at the start is no change by the player, so no mark may show, not even
        // for a muted sound.
        QVERIFY(Form1->Image1->note().isEmpty());
    }

    // Rebinds a key through the table as a player would, then shows by the level that the old key
    // is dead and the new one acts.
    void theControlsWindowBindsQuieterAndLouderAsEveryAction()
    {
        Spielumgebung u;
        Fenster::show(Form6);
        // The action's enum value doubles as its row in the table, so the order of the enum and
        // the order of the rows must agree.
        const int leiser = static_cast<int>(Tastenbelegung::Aktion::Leiser);
        const int lauter = static_cast<int>(Tastenbelegung::Aktion::Lauter);
        QCOMPARE(Form6->Tabelle->item(leiser, 0)->text(), QStringLiteral("Leiser"));
        QCOMPARE(Form6->Tabelle->item(lauter, 0)->text(), QStringLiteral("Lauter"));
        // Every row in view at the window's designed size, the last one too.
        for (int zeile = 0; zeile < Tastenbelegung::Anzahl; ++zeile)
            QVERIFY(Form6->Tabelle->viewport()->rect().contains(Form6->Tabelle->visualItemRect(Form6->Tabelle->item(zeile, 0))));
        // Louder's second key, equals, becomes Page Up.
        Form6->Tabelle->setCurrentCell(lauter, 2);
        // Return on a cell makes the window wait for a key, and the next key press becomes the
        // binding and ends the wait.
        QTest::keyClick(Form6->Tabelle, Qt::Key_Return);
        QVERIFY(Form6->wartet());
        QTest::keyClick(Form6->Tabelle, Qt::Key_PageUp);
        QVERIFY(!Form6->wartet());
        // The newlines on both sides demand the whole line, so the first key, plus, is shown to be
        // still bound.
        QVERIFY2(dateiBytes(einstellungspfad()).contains("\nLauter=+, PgUp\n"), dateiBytes(einstellungspfad()).constData());
        Form6->hide();
        tippe(Qt::Key_Minus);
        // Equals has lost its binding: minus takes 10 to 9, equals leaves 9, and Page Up below
        // brings it back to 10.
        tippe(Qt::Key_Equal);
        QCOMPARE(u.programm.ton().stufe(), 9);
        tippe(Qt::Key_PageUp);
        QCOMPARE(u.programm.ton().stufe(), 10);
    }

    // Text that is no whole decimal number from 0 to 10 counts as full. Out of range values are
    // not moved to the nearer end: -1 gives 10, not 0.
    void aLevelTheGameCannotReadIsFull_data()
    {
        QTest::addColumn<QByteArray>("wert");
        QTest::addColumn<int>("stufe");
        QTest::newRow("a level") << QByteArray("3") << 3;
        QTest::newRow("silent") << QByteArray("0") << 0;
        QTest::newRow("full") << QByteArray("10") << 10;
        QTest::newRow("blanks around it") << QByteArray(" 7 ") << 7;
        QTest::newRow("a word") << QByteArray("laut") << 10;
        QTest::newRow("empty") << QByteArray("") << 10;
        QTest::newRow("above full") << QByteArray("11") << 10;
        QTest::newRow("below silent") << QByteArray("-1") << 10;
        QTest::newRow("a fraction") << QByteArray("5.5") << 10;
        QTest::newRow("hexadecimal") << QByteArray("0x5") << 10;
        QTest::newRow("a huge number") << QByteArray("99999999999999999999") << 10;
    }

    void aLevelTheGameCannotReadIsFull()
    {
        QFETCH(QByteArray, wert);
        QFETCH(int, stufe);
        schreibeEinstellungen("[General]\nlautstaerke=" + wert + "\n");
        {
            Spielumgebung u;
            QCOMPARE(u.programm.klang().volume(), stufe);
            QCOMPARE(u.klang.stufe, stufe);
            QVERIFY(!u.programm.klang().muted());
            // The key is pressed inside the block, so the environment is gone before the file is
            // read below.
            tippe(Qt::Key_Minus);
        }
        // A step down from there writes a level the game reads, over what it could not.
        const int danach = qMax(stufe - 1, 0);
        // From 0 the step changes nothing, so the file must still hold the text it was given;
        // otherwise it holds the new number.
        QCOMPARE(Einstellungsdatei(einstellungspfad()).readString(QStringLiteral("General"), QStringLiteral("lautstaerke")).trimmed(),
                 stufe == 0 ? QString::fromLatin1(wert).trimmed() : QString::number(danach));
        Spielumgebung wieder;
        QCOMPARE(wieder.programm.klang().volume(), danach);
    }

    // Compares two pictures throughout: bild, the kept one, which the mark must not touch, and
    // vorher, the painted one, which must come back exactly once the mark is gone.
    void theMarkIsLaidOverThePlayfieldForASecondAndNeverIntoIt()
    {
        Spielumgebung u;
        Form1->Start1Click();
        // Twenty ticks by direct call give the playfield some content without waiting for the
        // timer.
        for (int i = 0; i < 20; ++i)
            Form1->Timer2Timer();
        // copy() makes a picture of its own, so later drawing cannot change what is compared.
        const QImage bild = u.feld().copy();
        const QImage vorher = gezeigt();
        tippe(Qt::Key_Minus);
        QCOMPARE(Form1->Image1->note(), QStringLiteral("Lautstärke 9/10"));
        // The kept picture is untouched; what the player sees has the mark in its top left corner.
        QCOMPARE(u.feld(), bild);
        // No tick runs between the two grabs, so what differs is the mark alone.
        const QRegion marke = unterschied(vorher, gezeigt());
        QVERIFY(!marke.isEmpty());
        QVERIFY2(QRect(0, 0, 195, Raster).contains(marke.boundingRect()), qPrintable(QStringLiteral("%1,%2 %3×%4")
            .arg(marke.boundingRect().x()).arg(marke.boundingRect().y()).arg(marke.boundingRect().width()).arg(marke.boundingRect().height())));
        QVERIFY(Form1->Tonanzeige->isActive());
        QVERIFY(Form1->Tonanzeige->isSingleShot());
        QCOMPARE(Form1->Tonanzeige->interval(), 1000);
        // M over it: the mark tells the new state and its second starts again.
        Form1->Tonanzeige->stop();
        tippe(Qt::Key_M);
        QCOMPARE(Form1->Image1->note(), QStringLiteral("Ton aus"));
        QVERIFY(Form1->Tonanzeige->isActive());
        QVERIFY(Form1->spielLaeuft());
        // A second on, the picture is as it was without the mark.
        Form1->TonanzeigeTimer();
        QVERIFY(Form1->Image1->note().isEmpty());
        QVERIFY(!Form1->Tonanzeige->isActive());
        QCOMPARE(gezeigt(), vorher);
        QCOMPARE(u.feld(), bild);
    }

    // The sound's keys are no input for what plays: a replay or the demo plays on under its mark, a
    // held game stays held, a running one runs.
    void theSoundsKeysActAndLeaveWhatPlaysAsItWas_data()
    {
        QTest::addColumn<QString>("lage");
        QTest::addColumn<int>("taste");
        // Five situations times two keys give ten rows; the text before the comma is what the test
        // matches to set up the situation.
        for (const char *lage : {"a game", "a held game", "a replay", "a replay of a long name", "the demo"}) {
            QTest::addRow("%s, minus", lage) << QString::fromLatin1(lage) << int(Qt::Key_Minus);
            QTest::addRow("%s, M", lage) << QString::fromLatin1(lage) << int(Qt::Key_M);
        }
    }

    void theSoundsKeysActAndLeaveWhatPlaysAsItWas()
    {
        QFETCH(QString, lage);
        QFETCH(int, taste);
        Spielumgebung u;
        // The prefix covers both replay rows, and the ending tells the long name from the short
        // one.
        if (lage.startsWith(u"a replay")) {
            Wiederholung w = eingebauteDemo();
            w.name = lage.endsWith(u"name") ? QStringLiteral("WWWWWWWWWWWW") : QStringLiteral("Anna");
            w.punkte = 99990;
            QVERIFY(Form1->Vorfuehrer->spiele(w, Vorfuehrung::Art::Wiederholung));
        } else if (lage == u"the demo") {
            QVERIFY(Form1->Vorfuehrer->spiele(eingebauteDemo(), Vorfuehrung::Art::Demo));
        } else {
            Form1->Start1Click();
            if (lage == u"a held game")
                Form1->pausiere();
        }
        // Fifty steps for whatever plays. The state is asked anew each time, and a held game gets
        // no tick at all, so its picture stays as it was when held.
        for (int i = 0; i < 50; ++i) {
            if (Form1->Vorfuehrer->laeuft())
                Form1->Vorfuehrer->VorfuehrtaktTimer();
            else if (!Form1->pausiert())
                Form1->Timer2Timer();
        }
        // Taken after the last step and before the key, so every later difference comes from the
        // key.
        const QStringList ueberlagerung = Form1->Image1->overlay();
        const QImage bild = u.feld().copy();
        const QImage vorher = gezeigt();
        // What stands over the picture: where the mark or the held game's words are seen.
        const QRegion ueber = unterschied(bild, vorher);

        tippe(taste);
        // M leaves the level at 10 and mutes; minus takes it to 9 and leaves the sound on.
        QCOMPARE(u.programm.ton().stufe(), taste == Qt::Key_M ? 10 : 9);
        QCOMPARE(u.programm.klang().muted(), taste == Qt::Key_M);
        QVERIFY(!Form1->Image1->note().isEmpty());
        QCOMPARE(Form1->Image1->overlay(), ueberlagerung);
        QCOMPARE(u.feld(), bild);
        const QImage danach = gezeigt();
        QVERIFY(danach != vorher);
        // For this style alone the two texts must keep apart; with another style the overlay's
        // words are compared as text above but not pixel by pixel.
        if (Form1->Image1->overlayStyle() == Bildfeld::OverlayStyle::Mark) {
            // Away from the mark, never over it.
            QVERIFY(!ueber.isEmpty());
            // Each rectangle where the overlay showed must look the same after the key, which
            // fails as soon as the sound's mark covers one pixel of it.
            for (const QRect &r : ueber)
                QCOMPARE(danach.copy(r), vorher.copy(r));
        }
        const bool vorfuehrung = lage.startsWith(u"a replay") || lage == u"the demo";
        QCOMPARE(Form1->Vorfuehrer->laeuft(), vorfuehrung);
        // A held game still counts as running; pausiert() below is what tells it apart.
        QCOMPARE(Form1->spielLaeuft(), !vorfuehrung);
        QCOMPARE(Form1->pausiert(), lage == u"a held game");
        if (vorfuehrung) {
            // One more step proves that the replay or demo can go on after the key, not merely
            // that it was still marked as running.
            Form1->Vorfuehrer->VorfuehrtaktTimer();
            QVERIFY(Form1->Vorfuehrer->laeuft());
        }
    }
};

// Supplies main() with a QApplication; the .moc include below it is needed because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(LautstaerkeTest)
#include "tst_lautstaerke.moc"

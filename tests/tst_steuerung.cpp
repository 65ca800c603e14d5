// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's keys and pad buttons: bound, swapped, refused and reset, kept in the settings file,
// and the game played with them, also after the program starts again.

#include "Anzeigename.h"
#include "Einstellungsdatei.h"
#include "Fenster.h"
#include "Spielumgebung.h"
#include "Tastenbelegung.h"
#include "Unit6.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
using Aktion = Tastenbelegung::Aktion;

// Every action's keys in the file's words, "|" between actions.
QString tastenAller(const Tastenbelegung &belegung)
{
    // An action without a key still adds an empty string, so a field's place in the result tells
    // its action: in "P, Pause||-" the middle one, Stumm, has no key.
    QStringList aktionen;
    for (const Aktion aktion : Tastenbelegung::Aktionen) {
        QStringList namen;
        // The order within an action is kept, so "P, Pause" and "Pause, P" count as different
        // bindings.
        for (const int taste : belegung.tasten(aktion))
            namen.append(Tastenbelegung::tastenname(taste));
        aktionen.append(namen.join(u", "));
    }
    return aktionen.join(u'|');
}

// The defaults as tastenAller writes them, in the order of Aktionen: Links, Rechts, Feuer, Feuer2,
// Pause, Stumm, Leiser, Lauter, Vollbild. A changed default, or an action added or moved, has to
// be followed here and in the expected strings of the rows below.
const QString Standard = QStringLiteral("Left|Right|Space|Up|P, Pause|M|-|+, =|F11");

const QLocale Deutsch(QLocale::German, QLocale::Germany);
const QLocale Englisch(QLocale::English, QLocale::UnitedStates);

// The windows made from now on speak sprache, and Qt's names with them, until the guard goes.
[[nodiscard]] auto sprich(const QLocale &sprache)
{
    // The default locale belongs to the whole process, so the caller keeps the guard in a variable
    // until its windows are gone; a dropped result would set the system's locale back at once. The
    // guard restores the system's locale, not one that was set before.
    QLocale::setDefault(sprache);
    return qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
}

// Every key Qt knows by name, and the letters of Latin, Cyrillic and Greek layouts, that the game binds.
QList<int> bindbareTasten()
{
    QList<int> tasten;
    // The enum lists names, not distinct values: Key_Any and Key_Space are the same number, so a
    // key may stand in the list twice. That only repeats a check.
    const QMetaEnum namen = QMetaEnum::fromType<Qt::Key>();
    for (int i = 0; i < namen.keyCount(); ++i)
        tasten.append(namen.value(i));
    // Qt uses the Unicode value of a character as its key code, so letters without a Qt::Key name
    // are reached by plain numbers. Some of this range has names too and is added a second time.
    for (int c = 0xa0; c <= 0xff; ++c)
        tasten.append(c);
    for (int c = 0x391; c <= 0x3a9; ++c)
        tasten.append(c);
    for (int c = 0x401; c <= 0x42f; ++c)
        tasten.append(c);
    // Each key is tried on a fresh Tastenbelegung, so none is judged by what an earlier one
    // displaced. Stumm's first place holds M by default and has a key to give back: even Space,
    // the only key of Feuer, can be taken there by a swap.
    tasten.removeIf([](int taste) {
        Tastenbelegung belegung;
        return belegung.bindeTaste(Aktion::Stumm, 0, taste) != Tastenbelegung::Bindung::Gebunden;
    });
    return tasten;
}

// Chooses the cell of the controls window and presses its key there.
void belegeImFenster(Aktion aktion, int platz, Qt::Key taste)
{
    // The row is the action's number; columns 1 and 2 are its two key places and column 3 its pad
    // button. Place 0 is therefore column 1.
    Form6->Tabelle->setCurrentCell(static_cast<int>(aktion), 1 + platz);
    QTest::keyClick(Form6->Tabelle, Qt::Key_Return);
    // A failed QVERIFY leaves only this helper, not the test that called it; the test runs on and
    // is still reported as failed.
    QVERIFY(Form6->wartet());
    QTest::keyClick(Form6->Tabelle, taste);
    // The wait ends after a refused key as well, so this alone doesn't show that the key was
    // bound. The callers look at the bindings, the cells or the file afterwards.
    QVERIFY(!Form6->wartet());
}
} // namespace

// Tests go from the inside out: Tastenbelegung by itself, then through the settings file, then by
// keys and pad signals in the window Form6, and at last in the running game. Form1, Form4 and
// Form6 are used only while a Spielumgebung is alive in the test, and that is made after init has
// set up the settings folder.
class SteuerungTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Einstellungsordner> m_ordner;

    // Valid only after init, which fills m_ordner.
    QString einstellungspfad() const { return m_ordner->datei(); }

    // The raw bytes let a test check the exact lines on disk, apart from how Einstellungsdatei
    // would read them.
    QByteArray einstellungen() const { return dateiBytes(einstellungspfad()); }

    void schreibeEinstellungen(const QByteArray &inhalt) const
    {
        // The folder of the file may not exist yet; mkpath makes it with its parents and also
        // succeeds when it is already there.
        QVERIFY(QDir().mkpath(QFileInfo(einstellungspfad()).path()));
        QVERIFY(schreibeBytes(einstellungspfad(), inhalt));
    }

    // A started game with the cannon where the player left it and no shot in flight.
    static void starte(Spielumgebung &u)
    {
        Form1->Start1Click();
        // The tests that move the cannon count from 180 in steps of 30, so a different start would
        // upset their numbers and not only this check.
        QCOMPARE(u.spiel().SpielerX, 180);
        QCOMPARE(u.spiel().SchussAktiv, 0);
    }

    // A, D and Control move and fire; the arrows and Space do nothing any more.
    static void spieleMitAdStrg(Spielumgebung &u)
    {
        starte(u);
        QTest::keyClick(Form1, Qt::Key_Left);
        QTest::keyClick(Form1, Qt::Key_Right);
        QTest::keyClick(Form1, Qt::Key_Space);
        QCOMPARE(u.spiel().SpielerX, 180);
        QCOMPARE(u.spiel().SchussAktiv, 0);
        // Two steps left and one right: 180 - 30 - 30 + 30 = 150. If D did nothing the cannon
        // would stand at 120, and if A did nothing it would be right of 180.
        QTest::keyClick(Form1, Qt::Key_A);
        QTest::keyClick(Form1, Qt::Key_A);
        QTest::keyClick(Form1, Qt::Key_D);
        QCOMPARE(u.spiel().SpielerX, 150);
        QTest::keyClick(Form1, Qt::Key_Control);
        QCOMPARE(u.spiel().SchussAktiv, 1);
        // One tick of the timer is called by hand, so the test doesn't wait for real time. The
        // shot flies upwards, which makes SchussY smaller.
        const int hoehe = u.spiel().SchussY;
        Form1->Timer2Timer();
        QVERIFY(u.spiel().SchussY < hoehe);
    }

private slots:
    // Qt Test calls init before each test function and again before each data row. Every row so
    // gets a new settings folder, and nothing one row saved reaches the next. If the check fails,
    // the row's test isn't run.
    void init()
    {
        m_ordner = std::make_unique<Einstellungsordner>();
        QVERIFY(m_ordner->bereit);
    }

    void aKeyIsBoundSwappedOrRefusedAsTheRowSays_data()
    {
        QTest::addColumn<int>("aktion");
        QTest::addColumn<int>("platz");
        QTest::addColumn<int>("taste");
        QTest::addColumn<bool>("angenommen");
        QTest::addColumn<QString>("danach");
        // danach is copied into a QString within the call. That is why the rows may pass
        // Standard.toLatin1().constData(): the temporary bytes live only until the end of that
        // statement, and a kept pointer would dangle.
        const auto zeile = [](const char *name, Aktion a, int platz, int taste, bool angenommen, const char *danach) {
            QTest::newRow(name) << static_cast<int>(a) << platz << taste << angenommen << QString::fromLatin1(danach);
        };
        zeile("a free key replaces the first key", Aktion::Links, 0, Qt::Key_A, true, "A|Right|Space|Up|P, Pause|M|-|+, =|F11");
        zeile("a free key as second key", Aktion::Links, 1, Qt::Key_A, true, "Left, A|Right|Space|Up|P, Pause|M|-|+, =|F11");
        zeile("a modifier key", Aktion::Feuer, 0, Qt::Key_Control, true, "Left|Right|Control|Up|P, Pause|M|-|+, =|F11");
        // Rechts has no other key, so it gets the Left that Links gives up.
        zeile("another action's key swaps", Aktion::Links, 0, Qt::Key_Right, true, "Right|Left|Space|Up|P, Pause|M|-|+, =|F11");
        // The displaced key goes to the place the new one came from: Pause was the second key of
        // its action, so Space becomes the second there and P stays first.
        zeile("a key of two swaps in its place", Aktion::Feuer, 0, Qt::Key_Pause, true,
              "Left|Right|Pause|Up|P, Space|M|-|+, =|F11");
        // Within one action the two places change over, so the key never stands in both.
        zeile("the own second key changes places", Aktion::Pause, 0, Qt::Key_Pause, true,
              "Left|Right|Space|Up|Pause, P|M|-|+, =|F11");
        // Feuer2's second place is empty and has nothing to give in return. Stumm may end up
        // without a key, so the taking is allowed and its field becomes empty.
        zeile("taken into an empty place leaves the other without", Aktion::Feuer2, 1, Qt::Key_M, true,
              "Left|Right|Space|Up, M|P, Pause||-|+, =|F11");
        // The same taking into an empty place, but from Links, which has just this one key and
        // must keep one. The refusal leaves all bindings as they were, so the expected text is
        // Standard.
        zeile("left keeps its last key", Aktion::Feuer2, 1, Qt::Key_Left, false, Standard.toLatin1().constData());
        zeile("fire keeps its last key", Aktion::Feuer2, 1, Qt::Key_Space, false, Standard.toLatin1().constData());
        // The counterpart of the row before: in place 0 there is Up to give back, so Feuer doesn't
        // go without and its only key may be taken.
        zeile("fire's last key swaps for another", Aktion::Feuer2, 0, Qt::Key_Space, true,
              "Left|Right|Up|Space|P, Pause|M|-|+, =|F11");
        zeile("a volume key taken leaves its action without", Aktion::Feuer2, 1, Qt::Key_Minus, true,
              "Left|Right|Space|Up, -|P, Pause|M||+, =|F11");
        zeile("quieter and louder swap", Aktion::Leiser, 0, Qt::Key_Plus, true, "Left|Right|Space|Up|P, Pause|M|+|-, =|F11");
        // Lauter loses its second key but still has +, and Leiser's empty place gives nothing
        // back.
        zeile("equals moves from louder to quieter", Aktion::Leiser, 1, Qt::Key_Equal, true,
              "Left|Right|Space|Up|P, Pause|M|-, =|+|F11");
        zeile("quieter cannot take fire's last key", Aktion::Leiser, 1, Qt::Key_Space, false, Standard.toLatin1().constData());
        zeile("Escape is refused", Aktion::Links, 0, Qt::Key_Escape, false, Standard.toLatin1().constData());
        // The modifier bits are part of the number here. Control by itself can be bound, as a row
        // above shows, but not together with another key.
        zeile("a combination is refused", Aktion::Links, 0, int(Qt::ControlModifier) | Qt::Key_A, false,
              Standard.toLatin1().constData());
        // An action has the places 0 and 1 only; 2 is the first beyond them.
        zeile("a third place is refused", Aktion::Pause, 2, Qt::Key_A, false, Standard.toLatin1().constData());
    }

    void aKeyIsBoundSwappedOrRefusedAsTheRowSays()
    {
        QFETCH(int, aktion);
        QFETCH(int, platz);
        QFETCH(int, taste);
        QFETCH(bool, angenommen);
        QFETCH(QString, danach);
        Tastenbelegung belegung;
        QCOMPARE(tastenAller(belegung), Standard);
        // Only bound or not bound is compared, so a row doesn't say which kind of refusal it
        // expects. The comparison after it shows that a refused key changed nothing.
        QCOMPARE(belegung.bindeTaste(static_cast<Aktion>(aktion), platz, taste) == Tastenbelegung::Bindung::Gebunden,
                 angenommen);
        QCOMPARE(tastenAller(belegung), danach);
    }

    void aPadButtonTakenFromAnotherActionSwaps()
    {
        Tastenbelegung belegung;
        // Start belongs to Pause by default, so Feuer takes it and Pause gets Feuer's former a, as
        // with keys.
        QVERIFY(belegung.bindeKnopf(Aktion::Feuer, QStringLiteral("start")));
        QCOMPARE(belegung.padknopf(Aktion::Feuer), QStringLiteral("start"));
        QCOMPARE(belegung.padknopf(Aktion::Pause), QStringLiteral("a"));
        QVERIFY(!belegung.bindeKnopf(Aktion::Feuer, QStringLiteral("guide")));
        // The search from button to action has to agree with padknopf after the swap, and the
        // refused guide in between must not have disturbed it.
        QCOMPARE(belegung.aktionDesKnopfs(QStringLiteral("a")), std::optional(Aktion::Pause));
    }

    void resetBringsBackEveryDefault()
    {
        Tastenbelegung belegung;
        // Three kinds of change are made so that the reset has each to undo: a key replaced, a
        // second key added to an action that had one, and a button given to an action that has
        // none by default.
        QCOMPARE(belegung.bindeTaste(Aktion::Links, 0, Qt::Key_A), Tastenbelegung::Bindung::Gebunden);
        QCOMPARE(belegung.bindeTaste(Aktion::Vollbild, 1, Qt::Key_F), Tastenbelegung::Bindung::Gebunden);
        QVERIFY(belegung.bindeKnopf(Aktion::Stumm, QStringLiteral("y")));
        belegung.setzeZurueck();
        QCOMPARE(tastenAller(belegung), Standard);
        QCOMPARE(belegung.padknopf(Aktion::Stumm), QString());
        QCOMPARE(belegung.padknopf(Aktion::Links), QStringLiteral("dpleft"));
    }

    void bindingsAreSavedAsReadableLinesAndReadBackUnchanged()
    {
        Tastenbelegung belegung;
        QCOMPARE(belegung.bindeTaste(Aktion::Links, 0, Qt::Key_A), Tastenbelegung::Bindung::Gebunden);
        QCOMPARE(belegung.bindeTaste(Aktion::Feuer, 1, Qt::Key_Control), Tastenbelegung::Bindung::Gebunden);
        QVERIFY(belegung.bindeKnopf(Aktion::Feuer2, QStringLiteral("b")));
        {
            // The writer is saved and gone before the bytes are read, so the checks below see the
            // finished file.
            Einstellungsdatei datei(einstellungspfad());
            belegung.schreibe(datei);
            datei.save();
        }
        const QByteArray inhalt = einstellungen();
        QVERIFY2(inhalt.contains("[Steuerung]\n"), inhalt.constData());
        // The line breaks on both sides make each match a whole line. Without the first, "Links="
        // would also be found inside "PadLinks="; without the last, a longer value would pass.
        // Actions without a button are written too, with nothing after the equals sign.
        for (const char *zeile : {"\nLinks=A\n", "\nRechts=Right\n", "\nFeuer=Space, Control\n", "\nPause=P, Pause\n",
                                  "\nVollbild=F11\n", "\nLeiser=-\n", "\nLauter=+, =\n", "\nPadLinks=dpleft\n",
                                  "\nPadFeuer2=b\n", "\nPadStumm=\n", "\nPadLauter=\n"})
            QVERIFY2(inhalt.contains(zeile), zeile);
        // This object starts with the defaults, so a line that lies missed would show: Links would
        // be Left and not A.
        Tastenbelegung gelesen;
        gelesen.lies(Einstellungsdatei(einstellungspfad()));
        QCOMPARE(tastenAller(gelesen), tastenAller(belegung));
        for (const Aktion aktion : Tastenbelegung::Aktionen)
            QCOMPARE(gelesen.padknopf(aktion), belegung.padknopf(aktion));
    }

    void unreadableValuesFallBackToTheActionsDefault_data()
    {
        QTest::addColumn<QByteArray>("abschnitt");
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<QString>("feuerknopf");
        QTest::newRow("no such key") << QByteArray("Links=Unsinn\n") << Standard << "a";
        // Each line is judged by itself: the unreadable Links falls back to Left while Rechts=D is
        // still taken.
        QTest::newRow("a combination") << QByteArray("Links=Ctrl+A\nRechts=D\n") << "Left|D|Space|Up|P, Pause|M|-|+, =|F11" << "a";
        // Too many keys spoil the whole value; it isn't cut down to the first two, which would
        // give "A, B".
        QTest::newRow("three keys") << QByteArray("Pause=A, B, C\n") << Standard << "a";
        QTest::newRow("Escape") << QByteArray("Vollbild=Escape\n") << Standard << "a";
        QTest::newRow("the short modifier name") << QByteArray("Feuer=Ctrl\n") << "Left|Right|Control|Up|P, Pause|M|-|+, =|F11"
                                                 << "a";
        // Lines that claim the same key are settled in favour of the earlier action: Links has A,
        // and Rechts goes back to its default Right.
        QTest::newRow("a key twice goes to the first") << QByteArray("Links=A\nRechts=A\n")
                                                       << "A|Right|Space|Up|P, Pause|M|-|+, =|F11" << "a";
        // Rechts has no line of its own and needs its default, Right, which Links has claimed.
        // Rechts gets it back, and Links, now without a key, returns to Left.
        QTest::newRow("right left without its key gets it back") << QByteArray("Links=Right\n") << Standard << "a";
        // Links needs Left back from Feuer, and Feuer then needs Space back from Feuer2. Feuer2
        // isn't one of the actions that must have a key, so it stays empty and doesn't return to
        // Up.
        QTest::newRow("fire left without any key") << QByteArray("Feuer=Left\nFeuer2=Space\n")
                                                   << "Left|Right|Space||P, Pause|M|-|+, =|F11" << "a";
        // Leiser has no line, and its default is already taken by a line that can be read. Since
        // it may go without a key, the player's wish for Feuer2 wins.
        QTest::newRow("a volume key another action names") << QByteArray("Feuer2=-\n")
                                                           << "Left|Right|Space|-|P, Pause|M||+, =|F11" << "a";
        // One unreadable name discards the whole value, also the + before it. The default "+, ="
        // comes back, not "+" alone.
        QTest::newRow("louder unreadable") << QByteArray("Lauter=+, Unsinn\n") << Standard << "a";
        QTest::newRow("an unknown pad button") << QByteArray("PadFeuer=zz\n") << Standard << "a";
        QTest::newRow("a pad button") << QByteArray("PadFeuer=y\n") << Standard << "y";
    }

    void unreadableValuesFallBackToTheActionsDefault()
    {
        QFETCH(QByteArray, abschnitt);
        QFETCH(QString, tasten);
        QFETCH(QString, feuerknopf);
        schreibeEinstellungen("[General]\nstumm=false\n\n[Steuerung]\n" + abschnitt);
        Tastenbelegung belegung;
        // No row has a line for Stumm, yet each expects M there. So lies has to start from the
        // defaults and must not leave an earlier binding, here X, in place.
        QCOMPARE(belegung.bindeTaste(Aktion::Stumm, 0, Qt::Key_X), Tastenbelegung::Bindung::Gebunden);
        belegung.lies(Einstellungsdatei(einstellungspfad()));
        QCOMPARE(tastenAller(belegung), tasten);
        QCOMPARE(belegung.padknopf(Aktion::Feuer), feuerknopf);
    }

    // What the window saved reads back exactly, also where the defaults would take a key back.
    void bindingsReadBackExactlyAsSaved_data()
    {
        QTest::addColumn<QList<int>>("bindungen"); // action, place, key, ... in turn
        QTest::addColumn<QString>("tasten");
        const auto a = [](Aktion aktion) { return static_cast<int>(aktion); };
        // In the file both lines stand, Links=Right and Rechts=Left. That differs from Links=Right
        // alone, where the missing line of Rechts makes both return to their defaults.
        QTest::newRow("left and right swapped") << QList<int>{a(Aktion::Links), 0, Qt::Key_Right}
                                                << "Right|Left|Space|Up|P, Pause|M|-|+, =|F11";
        QTest::newRow("fire on P") << QList<int>{a(Aktion::Feuer), 0, Qt::Key_P} << "Left|Right|P|Up|Space, Pause|M|-|+, =|F11";
        QTest::newRow("second fire on F11") << QList<int>{a(Aktion::Feuer2), 0, Qt::Key_F11}
                                            << "Left|Right|Space|F11|P, Pause|M|-|+, =|Up";
        // Stumm has to come back with no key at all; a reader that gave each empty action its
        // default would put M there again.
        QTest::newRow("sound without a key") << QList<int>{a(Aktion::Feuer2), 1, Qt::Key_M}
                                             << "Left|Right|Space|Up, M|P, Pause||-|+, =|F11";
        // Four bindings in a row, one for each of four actions. 0x417 is a Cyrillic capital letter
        // given by its code, since Qt::Key has no name for it.
        QTest::newRow("keys of other layouts") << QList<int>{a(Aktion::Links), 1, Qt::Key_Odiaeresis, a(Aktion::Rechts), 1, 0x417,
                                                             a(Aktion::Feuer), 1, Qt::Key_AltGr, a(Aktion::Pause), 0, Qt::Key_ssharp}
                                               << QStringLiteral("Left, \u00d6|Right, \u0417|Space, AltGr|Up|\u00df, Pause|M|-|+, =|F11");
    }

    void bindingsReadBackExactlyAsSaved()
    {
        QFETCH(QList<int>, bindungen);
        QFETCH(QString, tasten);
        Tastenbelegung belegung;
        // Three numbers make one binding: action, place, key. The condition needs i + 2 inside the
        // list, so an incomplete group at the end would be left out and not read past the end.
        for (qsizetype i = 0; i + 2 < bindungen.size(); i += 3)
            QCOMPARE(belegung.bindeTaste(static_cast<Aktion>(bindungen[i]), bindungen[i + 1], bindungen[i + 2]),
                     Tastenbelegung::Bindung::Gebunden);
        QVERIFY(belegung.bindeKnopf(Aktion::Feuer, QStringLiteral("start")));
        QCOMPARE(tastenAller(belegung), tasten);
        {
            Einstellungsdatei datei(einstellungspfad());
            // A setting of another section goes into the same file, to show below that the key
            // names with their special letters don't keep the rest from being read.
            datei.writeString(QStringLiteral("General"), QStringLiteral("stumm"), QStringLiteral("true"));
            belegung.schreibe(datei);
            datei.save();
        }
        // Every setting of the file is still read: the names are in UTF-8 as the file is.
        QVERIFY(einstellungen().isValidUtf8());
        const Einstellungsdatei datei(einstellungspfad());
        QCOMPARE(datei.readString(QStringLiteral("General"), QStringLiteral("stumm")), QStringLiteral("true"));
        Tastenbelegung gelesen;
        gelesen.lies(datei);
        QCOMPARE(tastenAller(gelesen), tastenAller(belegung));
        for (const Aktion aktion : Tastenbelegung::Aktionen)
            QCOMPARE(gelesen.padknopf(aktion), belegung.padknopf(aktion));
    }

    void everyKeyIsNamedByANameThatReadsBackToIt()
    {
        const QList<int> tasten = bindbareTasten();
        // Without a lower bound the loop would pass on an empty list, for instance if bindeTaste
        // refused everything.
        QVERIFY(tasten.size() > 400);
        for (const int taste : tasten) {
            const QString name = Tastenbelegung::tastenname(taste);
            // In the file a comma separates two keys and blanks may follow it. A name with a
            // comma, or with blanks at its ends, would not come back as it was written.
            QVERIFY2(!name.isEmpty() && !name.contains(u',') && name.trimmed() == name, qPrintable(name));
            QVERIFY2(Tastenbelegung::tasteAusName(name) == taste, qPrintable(name + QStringLiteral(" for 0x%1").arg(taste, 0, 16)));
        }
    }

    void handWrittenValuesAreReadWhateverTheirCaseOrQuotes_data()
    {
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<QString>("feuer");
        QTest::addColumn<QString>("feuerknopf");
        QTest::newRow("small letters") << QByteArray("Feuer=space\n") << "Space" << "a";
        QTest::newRow("the short modifier name in small") << QByteArray("Feuer=ctrl\n") << "Control" << "a";
        QTest::newRow("in capitals") << QByteArray("Feuer=CONTROL\n") << "Control" << "a";
        QTest::newRow("a letter in quotes") << QByteArray("Feuer=\"D\"\n") << "D" << "a";
        QTest::newRow("a small letter in single quotes") << QByteArray("Feuer='d'\n") << "D" << "a";
        // The quotes go round the whole value, and the comma inside still separates two keys.
        QTest::newRow("two keys quoted as one") << QByteArray("Feuer=\"Space, ctrl\"\n") << "Space, Control" << "a";
        // The name is one of the game's own spelling, and its case doesn't matter either: altgr is
        // read and named AltGr again.
        QTest::newRow("a key Qt has no portable name for") << QByteArray("Feuer=altgr\n") << "AltGr" << "a";
        QTest::newRow("a pad button in capitals and quotes") << QByteArray("PadFeuer=\"Y\"\n") << "Space" << "y";
    }

    void handWrittenValuesAreReadWhateverTheirCaseOrQuotes()
    {
        QFETCH(QByteArray, zeile);
        QFETCH(QString, feuer);
        QFETCH(QString, feuerknopf);
        schreibeEinstellungen("[Steuerung]\n" + zeile);
        Tastenbelegung belegung;
        belegung.lies(Einstellungsdatei(einstellungspfad()));
        QStringList namen;
        // Comparing the names, not the codes, also shows that the value is brought to its proper
        // spelling: space is read and "Space" comes out.
        for (const int taste : belegung.tasten(Aktion::Feuer))
            namen.append(Tastenbelegung::tastenname(taste));
        QCOMPARE(namen.join(u", "), feuer);
        QCOMPARE(belegung.padknopf(Aktion::Feuer), feuerknopf);
    }

    void aBindingTheGameCannotMakeIsRefusedAndSaidInTheWindow_data()
    {
        QTest::addColumn<QLocale>("sprache");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("meldung");
        // The test aims at Feuer2's empty second place. Space would have to leave Feuer with
        // nothing in return, which is refused as in the rows for bindeTaste.
        QTest::newRow("fire's last key") << Deutsch << int(Qt::Key_Space)
                                         << QStringLiteral("Leertaste bleibt, wo sie ist: Links, Rechts und Feuer brauchen je eine Taste");
        QTest::newRow("fire's last key in English") << Englisch << int(Qt::Key_Space)
                                                    << QStringLiteral("Space stays where it is: left, right and fire each need a key");
        QTest::newRow("a key the game cannot tell") << Deutsch << int(Qt::Key_unknown) << QStringLiteral("Diese Taste lässt sich nicht belegen");
    }

    void aBindingTheGameCannotMakeIsRefusedAndSaidInTheWindow()
    {
        QFETCH(QLocale, sprache);
        QFETCH(int, taste);
        QFETCH(QString, meldung);
        // The guard comes before the Spielumgebung: the windows are then made in the chosen
        // language, and as locals go in reverse order, the locale is reset only after they are
        // gone.
        const auto zurueck = sprich(sprache);
        Spielumgebung u;
        Fenster::show(Form6);
        Form6->Tabelle->setCurrentCell(static_cast<int>(Aktion::Feuer2), 2);
        QTest::keyClick(Form6->Tabelle, Qt::Key_Return);
        QVERIFY(Form6->wartet());
        // The event is made by hand so that a key without a known code can be sent as well.
        // sendEvent delivers it before it returns and doesn't take ownership, so it may lie on the
        // stack and the result can be checked at once.
        QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier);
        QCoreApplication::sendEvent(Form6->Tabelle, &druck);
        QVERIFY(!Form6->wartet());
        QCOMPARE(Form6->Hinweis->text(), meldung);
        QCOMPARE(tastenAller(Form1->Belegung), Standard);
        // The cell shows its former content again, here nothing, and no sign of the wait is left
        // in it.
        QCOMPARE(Form6->Tabelle->item(static_cast<int>(Aktion::Feuer2), 2)->text(), QString());
    }

    // The controls window names keys as the desktop does in the player's language and pad buttons by
    // what is printed on the pad; the settings file keeps the names that read back on any layout.
    void keysAndButtonsShowInThePlayersLanguageAndAreKeptByPortableNames_data()
    {
        QTest::addColumn<QLocale>("sprache");
        QTest::addColumn<QStringList>("zellen"); // each action's row: key 1, key 2, pad button, "|" between
        // Strg, Umschalt, Schulter links and Back are no defaults; the test binds them before it
        // reads the table.
        QTest::newRow("German") << Deutsch
                                << QStringList{u"Links||Steuerkreuz links"_qs, u"Rechts||Steuerkreuz rechts"_qs,
                                               u"Leertaste|Strg|A"_qs, u"Hoch|Umschalt|Schulter rechts"_qs,
                                               u"P|Pause|Start"_qs, u"M||Schulter links"_qs, u"-||"_qs, u"+|=|"_qs, u"F11||Back"_qs};
        QTest::newRow("English") << Englisch
                                 << QStringList{u"Left||D-pad left"_qs, u"Right||D-pad right"_qs, u"Space|Ctrl|A"_qs,
                                                u"Up|Shift|Right shoulder"_qs, u"P|Pause|Start"_qs,
                                                u"M||Left shoulder"_qs, u"-||"_qs, u"+|=|"_qs, u"F11||Back"_qs};
    }

    void keysAndButtonsShowInThePlayersLanguageAndAreKeptByPortableNames()
    {
        QFETCH(QLocale, sprache);
        QFETCH(QStringList, zellen);
        const auto zurueck = sprich(sprache);
        Spielumgebung u;
        Fenster::show(Form6);
        // A pad cell waits only while its window is the active one, so without this the buttons
        // below might bind nothing.
        QVERIFY(wirdAktiv(Form6));
        belegeImFenster(Aktion::Feuer, 1, Qt::Key_Control);
        belegeImFenster(Aktion::Feuer2, 1, Qt::Key_Shift);
        for (const auto &[aktion, knopf] : {std::pair(Aktion::Stumm, Spielpad::Button::LeftShoulder),
                                           std::pair(Aktion::Vollbild, Spielpad::Button::Back)}) {
            Form6->Tabelle->setCurrentCell(static_cast<int>(aktion), 3);
            QTest::keyClick(Form6->Tabelle, Qt::Key_Return);
            // The signal is emitted in place of a real pad. The window must have handled it by the
            // time emit returns, as the next check shows.
            emit u.programm.spielpad().pressed(knopf);
            QVERIFY(!Form6->wartet());
        }
        QStringList gezeigt;
        // Column 0 is left out; the remaining three are joined even when empty, so "-||" is an
        // action with one key and no button.
        for (int zeile = 0; zeile < Form6->Tabelle->rowCount(); ++zeile) {
            QStringList zeilenzellen;
            for (int spalte = 1; spalte < Form6->Tabelle->columnCount(); ++spalte)
                zeilenzellen.append(Form6->Tabelle->item(zeile, spalte)->text());
            gezeigt.append(zeilenzellen.join(u'|'));
        }
        QCOMPARE(gezeigt, zellen);
        // The test never saves. The window has to write each change by itself, and in both
        // languages the same names: the cell says Strg or Ctrl, the file Control.
        const QByteArray inhalt = einstellungen();
        for (const char *zeile : {"\nLinks=Left\n", "\nFeuer=Space, Control\n", "\nFeuer2=Up, Shift\n", "\nPadLinks=dpleft\n",
                                  "\nPadFeuer2=rightshoulder\n", "\nPadStumm=leftshoulder\n", "\nPadVollbild=back\n"})
            QVERIFY2(inhalt.contains(zeile), inhalt.constData());
    }

    // What the desktop shows for a key: Qt's name in the player's language, a modifier by its name in
    // shortcuts, a character as itself, and a key Qt names by no text (AltGr, a dead key) by its own name.
    void aKeyIsNamedAsTheDesktopNamesIt_data()
    {
        QTest::addColumn<QLocale>("sprache");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("name");
        QTest::newRow("an arrow") << Deutsch << int(Qt::Key_Down) << u"Herunter"_qs;
        QTest::newRow("Control") << Deutsch << int(Qt::Key_Control) << u"Strg"_qs;
        QTest::newRow("Alt") << Deutsch << int(Qt::Key_Alt) << u"Alt"_qs;
        QTest::newRow("Meta") << Deutsch << int(Qt::Key_Meta) << u"Meta"_qs;
        QTest::newRow("Backspace") << Deutsch << int(Qt::Key_Backspace) << u"R\u00fccktaste"_qs;
        QTest::newRow("Control in English") << Englisch << int(Qt::Key_Control) << u"Ctrl"_qs;
        QTest::newRow("Shift in English") << Englisch << int(Qt::Key_Shift) << u"Shift"_qs;
        QTest::newRow("an umlaut") << Deutsch << int(Qt::Key_Odiaeresis) << u"\u00d6"_qs;
        QTest::newRow("a Cyrillic letter") << Deutsch << 0x417 << u"\u0417"_qs;
        QTest::newRow("AltGr") << Deutsch << int(Qt::Key_AltGr) << u"AltGr"_qs;
        QTest::newRow("a dead key") << Deutsch << int(Qt::Key_Dead_Grave) << u"Dead_Grave"_qs;
        QTest::newRow("the left Windows key") << Englisch << int(Qt::Key_Super_L) << u"Super_L"_qs;
    }

    void aKeyIsNamedAsTheDesktopNamesIt()
    {
        QFETCH(QLocale, sprache);
        QFETCH(int, taste);
        QFETCH(QString, name);
        const auto zurueck = sprich(sprache);
        // Made after the locale is set, since the names expected in the rows are those of that
        // language.
        const Uebersetzungen uebersetzungen;
        QCOMPARE(Anzeigename::taste(taste), name);
    }

    // Every key the game binds has a name a player can read: printable characters, none of them half a pair.
    void everyKeyTheGameBindsHasAReadableName()
    {
        const Uebersetzungen uebersetzungen;
        const QList<int> tasten = bindbareTasten();
        QVERIFY(tasten.size() > 400);
        for (const int taste : tasten) {
            const QString name = Anzeigename::taste(taste);
            // The test for an empty name is needed because all_of is true for no characters. A
            // QChar is one UTF-16 unit, so a character beyond 16 bits would show up as surrogates
            // and fail.
            const bool lesbar = !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
                return c.isPrint() && !c.isSurrogate();
            });
            QVERIFY2(lesbar, qPrintable(QStringLiteral("0x%1: ").arg(taste, 0, 16) + name));
        }
    }

    void aClickOnAnotherCellEndsTheWait()
    {
        Spielumgebung u;
        Fenster::show(Form6);
        Form6->Tabelle->setCurrentCell(static_cast<int>(Aktion::Links), 1);
        QTest::keyClick(Form6->Tabelle, Qt::Key_Return);
        QVERIFY(Form6->wartet());
        // visualItemRect counts from the viewport, not from the table with its headers. The click
        // therefore goes to the viewport, or it would hit another cell.
        const QRect zelle = Form6->Tabelle->visualItemRect(Form6->Tabelle->item(static_cast<int>(Aktion::Vollbild), 1));
        QTest::mouseClick(Form6->Tabelle->viewport(), Qt::LeftButton, {}, zelle.center());
        QCOMPARE(Form6->Tabelle->currentRow(), static_cast<int>(Aktion::Vollbild));
        QVERIFY(!Form6->wartet());
        // Return now starts a wait of the clicked cell, and binds nothing.
        QTest::keyClick(Form6->Tabelle, Qt::Key_Return);
        // Had the old wait gone on, Return would have been taken as the key for it and the
        // bindings would differ.
        QCOMPARE(tastenAller(Form1->Belegung), Standard);
    }

    void aWaitingCellTakesOnlyItsOwnKindOfInputWhileItsWindowIsActive()
    {
        Spielumgebung u;
        Fenster::show(Form6);
        QVERIFY(wirdAktiv(Form6));
        Spielpad &pad = u.programm.spielpad();
        // A key cell: a pad button binds nothing there, b cancels.
        Form6->Tabelle->setCurrentCell(static_cast<int>(Aktion::Feuer), 1);
        QTest::keyClick(Form6->Tabelle, Qt::Key_Return);
        // The wrong kind of input neither binds nor ends the wait; only b does the latter in a key
        // cell.
        emit pad.pressed(Spielpad::Button::Y);
        QVERIFY(Form6->wartet());
        QCOMPARE(Form1->Belegung.padknopf(Aktion::Feuer), QStringLiteral("a"));
        emit pad.pressed(Spielpad::Button::B);
        QVERIFY(!Form6->wartet());
        QCOMPARE(Form1->Belegung.padknopf(Aktion::Feuer), QStringLiteral("a"));
        QCOMPARE(tastenAller(Form1->Belegung), Standard);
        // A pad cell waits no more once another window is the active one: Start there starts a game.
        Form6->Tabelle->setCurrentCell(static_cast<int>(Aktion::Feuer), 3);
        QTest::keyClick(Form6->Tabelle, Qt::Key_Return);
        QVERIFY(Form6->wartet());
        Fenster::bringToFront(Form1);
        QVERIFY(wirdAktiv(Form1));
        QVERIFY(!Form6->wartet());
        // The same button would have been bound to Feuer had the cell still been waiting. Now it
        // acts as the main window's own Start, and both bindings stay as they were.
        emit pad.pressed(Spielpad::Button::Start);
        QVERIFY(Form1->spielLaeuft());
        QCOMPARE(Form1->Belegung.padknopf(Aktion::Feuer), QStringLiteral("a"));
        QCOMPARE(Form1->Belegung.padknopf(Aktion::Pause), QStringLiteral("start"));
    }

    void altAndMetaActWhenBound_data()
    {
        QTest::addColumn<int>("taste");
        QTest::newRow("Alt") << int(Qt::Key_Alt);
        QTest::newRow("Meta") << int(Qt::Key_Meta);
    }

    void altAndMetaActWhenBound()
    {
        QFETCH(int, taste);
        Spielumgebung u;
        QVERIFY(wirdAktiv(Form1));
        QCOMPARE(Form1->Belegung.bindeTaste(Aktion::Feuer, 1, taste), Tastenbelegung::Bindung::Gebunden);
        starte(u);
        // Counts whether the menu's quit entry was set off, which could happen if Alt opened the
        // menu bar and the next keys chose in it.
        QSignalSpy beenden(Form1->Spielbeenden1, &QAction::triggered);
        const Qt::KeyboardModifier umschalter = taste == Qt::Key_Alt ? Qt::AltModifier : Qt::MetaModifier;
        // The key goes to the native window, not the widget, so it takes the way of a real press
        // through Qt's shortcut and menu handling. A real press of a modifier also carries its own
        // flag, hence umschalter.
        QTest::keyClick(Form1->windowHandle(), Qt::Key(taste), umschalter);
        QCOMPARE(u.spiel().SchussAktiv, 1);
        // Still the game's: the menu bar takes none of the keys that follow.
        QTest::keyClick(Form1->windowHandle(), Qt::Key_Left);
        QTest::keyClick(Form1->windowHandle(), Qt::Key_Space);
        QCOMPARE(u.spiel().SpielerX, 150);
        QCOMPARE(beenden.count(), 0);
        QVERIFY(Form1->menuBar()->activeAction() == nullptr);
    }

    void theGameIsPlayedWithBoundKeysAlsoAfterARestart()
    {
        {
            // The inner block ends the first program before the second starts. The Forms are
            // reached by global names, so two environments must not overlap.
            Spielumgebung u;
            Form4->Steuerung1->trigger();
            QVERIFY(Form6->isVisible());
            belegeImFenster(Aktion::Links, 0, Qt::Key_A);
            belegeImFenster(Aktion::Rechts, 0, Qt::Key_D);
            belegeImFenster(Aktion::Feuer, 0, Qt::Key_Control);
            Form6->hide();
            spieleMitAdStrg(u);
        }
        const QByteArray inhalt = einstellungen();
        for (const char *zeile : {"\nLinks=A\n", "\nRechts=D\n", "\nFeuer=Control\n"})
            QVERIFY2(inhalt.contains(zeile), inhalt.constData());
        // init doesn't run in between, so this environment finds the settings folder of the first
        // one, and the keys can only come from the file.
        Spielumgebung wieder;
        spieleMitAdStrg(wieder);
    }

    void theWindowCancelsOnEscapeAndResetsToTheDefaults()
    {
        Spielumgebung u;
        Fenster::show(Form6);
        Form6->Tabelle->setCurrentCell(static_cast<int>(Aktion::Links), 1);
        // Space starts a wait just as Return does, and isn't itself taken as the new key.
        QTest::keyClick(Form6->Tabelle, Qt::Key_Space);
        QVERIFY(Form6->wartet());
        QTest::keyClick(Form6->Tabelle, Qt::Key_Escape);
        QVERIFY(!Form6->wartet());
        // While a cell waits, Escape ends only the wait; the window stays open.
        QVERIFY(Form6->isVisible());
        QCOMPARE(tastenAller(Form1->Belegung), Standard);
        belegeImFenster(Aktion::Links, 0, Qt::Key_Right);
        // Links is here the German name of the left arrow, in the row of the action Rechts: the
        // swap gave it the key that the other action had.
        QCOMPARE(Form6->Tabelle->item(static_cast<int>(Aktion::Rechts), 1)->text(), u"Links"_qs);
        Form6->Standard->click();
        QCOMPARE(tastenAller(Form1->Belegung), Standard);
        QCOMPARE(Form6->Tabelle->item(static_cast<int>(Aktion::Links), 1)->text(), u"Links"_qs);
        QVERIFY(einstellungen().contains("\nLinks=Left\n"));
        // Escape with no cell waiting closes the window.
        QTest::keyClick(Form6->Tabelle, Qt::Key_Escape);
        QVERIFY(!Form6->isVisible());
    }

    void aPadButtonChosenInTheWindowPlaysTheGame()
    {
        Spielumgebung u;
        Fenster::show(Form6);
        QVERIFY(wirdAktiv(Form6));
        Form6->Tabelle->setCurrentCell(static_cast<int>(Aktion::Feuer), 3);
        QTest::keyClick(Form6->Tabelle, Qt::Key_Return);
        QVERIFY(Form6->wartet());
        // In a pad cell b is bound like any other button, though in a key cell it cancels.
        emit u.programm.spielpad().pressed(Spielpad::Button::B);
        QVERIFY(!Form6->wartet());
        QCOMPARE(Form1->Belegung.padknopf(Aktion::Feuer), QStringLiteral("b"));
        QVERIFY(einstellungen().contains("\nPadFeuer=b\n"));
        Form6->hide();
        starte(u);
        // The former button must do nothing any more before the new one is tried; otherwise a shot
        // fired by A would pass for one fired by B.
        emit u.programm.spielpad().pressed(Spielpad::Button::A);
        QCOMPARE(u.spiel().SchussAktiv, 0);
        emit u.programm.spielpad().pressed(Spielpad::Button::B);
        QCOMPARE(u.spiel().SchussAktiv, 1);
    }
};

// Makes the main function, which runs the private slots as tests; a slot ending in _data only
// supplies the rows for the one of the same name.
QTEST_MAIN(SteuerungTest)
#include "tst_steuerung.moc"

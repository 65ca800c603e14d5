// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Highscoretabelle.h"
#include "Padsteuerung.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <SDL.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

// Buttons and axes of SDL's virtual controller, as its built-in mapping names them.
enum : int {
    KnopfA = 0,
    KnopfB = 1,
    KnopfY = 3,
    KnopfZurueck = 4,
    KnopfStart = 6,
    KnopfSchulterLinks = 9,
    KnopfSchulterRechts = 10,
    KnopfHoch = 11,
    KnopfRunter = 12,
    KnopfLinks = 13,
    KnopfRechts = 14,
    AchseLinksX = 0,
    AchseLinksY = 1,
};

// A controller plugged in for the test: SDL's virtual joystick, its buttons and stick set by the test.
class VirtuellesPad
{
public:
    explicit VirtuellesPad(bool gesteckt = true)
    {
        if (gesteckt)
            stecken();
    }
    ~VirtuellesPad() { abziehen(); }

    void stecken()
    {
        m_index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
        if (m_index >= 0)
            m_joystick = SDL_JoystickOpen(m_index);
    }

    bool bereit() const { return m_joystick != nullptr; }
    void knopf(int knopf, bool gedrueckt) { SDL_JoystickSetVirtualButton(m_joystick, knopf, gedrueckt); }
    void stick(int wert, int achse = AchseLinksX) { SDL_JoystickSetVirtualAxis(m_joystick, achse, Sint16(wert)); }
    void abziehen()
    {
        if (!m_joystick)
            return;
        SDL_JoystickClose(m_joystick);
        SDL_JoystickDetachVirtual(m_index);
        m_joystick = nullptr;
    }

private:
    int m_index = -1;
    SDL_Joystick *m_joystick = nullptr;
};

// A private folder of input devices, as the pad looks for them in /dev/input.
class Geraeteordner
{
public:
    QString pfad() const { return m_ordner.path(); }

    // An input device node (evdev's major number 13); where the test may not make device nodes, a
    // readable file of the same name, which is all the pad looks at.
    bool anlegen(const QString &name)
    {
        const QByteArray knoten = QFile::encodeName(m_ordner.filePath(name));
        if (::mknod(knoten.constData(), S_IFCHR | 0644, makedev(13, 64)) == 0)
            return true;
        QFile datei(QString::fromLocal8Bit(knoten));
        return errno == EPERM && datei.open(QIODevice::WriteOnly);
    }

private:
    QTemporaryDir m_ordner;
};

// A program's pad with a controller plugged in and playing, pressed by the test step by step.
class Padbedienung
{
public:
    explicit Padbedienung(Spielumgebung &u)
        : m_pad(u.programm.spielpad())
    {
        if (!m_geraete.anlegen(QStringLiteral("event0")))
            return;
        m_pad.deviceFolder = m_geraete.pfad();
        if (m_pad.start())
            m_pad.poll();
    }

    bool bereit() const { return m_controller.bereit() && m_pad.connected(); }
    // The controller unplugged, and the pad told so.
    void abziehen()
    {
        m_controller.abziehen();
        m_pad.poll();
    }

    // Steps, separated by spaces, each pressed and let go: S Start, Z Back/Select, A, B and Y the face
    // buttons, [ and ] the shoulders, < > ^ v the D-pad; x< x> y^ yv push the left stick past half
    // way and let it back; w waits until the game's window now on screen is the active one, m until
    // the main window is; t is a Tab on the keyboard.
    void druecke(const QString &schritte)
    {
        for (const QString &schritt : schritte.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (schritt == u"t") {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                continue;
            }
            if (schritt == u"w" || schritt == u"m") {
                QVERIFY(wirdAktiv(schritt == u"w" ? offenesFenster() : Form1));
                continue;
            }
            if (schritt.size() == 2) {
                const int achse = schritt.at(0) == u'x' ? AchseLinksX : AchseLinksY;
                const int wert = schritt.at(1) == u'<' || schritt.at(1) == u'^' ? -20000 : 20000;
                m_controller.stick(wert, achse);
                m_pad.poll();
                m_controller.stick(0, achse);
                m_pad.poll();
                continue;
            }
            const int knopf = knopfZu(schritt.at(0));
            m_controller.knopf(knopf, true);
            m_pad.poll();
            m_controller.knopf(knopf, false);
            m_pad.poll();
            QCoreApplication::processEvents();
        }
    }

private:
    static int knopfZu(QChar c)
    {
        switch (c.unicode()) {
        case 'S':
            return KnopfStart;
        case 'Z':
            return KnopfZurueck;
        case 'A':
            return KnopfA;
        case 'B':
            return KnopfB;
        case 'Y':
            return KnopfY;
        case '[':
            return KnopfSchulterLinks;
        case ']':
            return KnopfSchulterRechts;
        case '<':
            return KnopfLinks;
        case '>':
            return KnopfRechts;
        case '^':
            return KnopfHoch;
        default:
            return KnopfRunter;
        }
    }

    // The window the last step brought up: the table, the options or the game-over dialog.
    static QWidget *offenesFenster()
    {
        for (QWidget *fenster : {static_cast<QWidget *>(Form3), static_cast<QWidget *>(Form4), static_cast<QWidget *>(Form5)}) {
            if (fenster->isVisible())
                return fenster;
        }
        return Form1;
    }

    Spielpad &m_pad;
    Geraeteordner m_geraete;
    VirtuellesPad m_controller;
};

// A translation of the name picker's characters alone, the test's choice.
class Alphabet : public QTranslator
{
public:
    explicit Alphabet(QString zeichen)
        : m_zeichen(std::move(zeichen))
    {
    }
    bool isEmpty() const override { return false; }
    QString translate(const char *kontext, const char *, const char *, int) const override
    {
        return qstrcmp(kontext, "Padsteuerung") == 0 ? m_zeichen : QString();
    }

private:
    QString m_zeichen;
};

// The gamepad drives the cannon through the main window's keys, with the game's rules unchanged.
class SpielpadTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The high-score window writes beside the program; keep that out of the source tree.
        QVERIFY(m_ordner.isValid());
        QDir::setCurrent(m_ordner.path());
    }

    void thePadPressesTheGamesKeys_data()
    {
        QTest::addColumn<QString>("schritte");
        QTest::addColumn<int>("spielerX");
        QTest::addColumn<int>("schuesse");
        QTest::addColumn<bool>("wiederholt");

        // Steps, separated by spaces: L/l and R/r press and release the D-pad's left and right,
        // S-20000 sets the left stick, A/a and B/b press and release the south button and the right
        // shoulder, P/p press and release Start, W is one repeat of the held direction, E lets the flying shot end, G ends the game,
        // 2 plugs in a second controller and Z presses its D-pad left, X unplugs the one playing.
        QTest::newRow("D-pad left moves one column") << "L l" << 150 << 0 << false;
        QTest::newRow("D-pad right moves one column") << "R r" << 210 << 0 << false;
        QTest::newRow("stick past half way moves one column") << "S-20000 S0" << 150 << 0 << false;
        QTest::newRow("stick past half way right") << "S20000 S0" << 210 << 0 << false;
        QTest::newRow("stick short of half way does nothing") << "S-16000 S16000" << 180 << 0 << false;
        QTest::newRow("stick held further moves once") << "S-20000 S-32768 S-20000" << 150 << 0 << true;
        QTest::newRow("held direction repeats at the rate") << "R W W" << 270 << 0 << true;
        QTest::newRow("held direction stops at the left edge") << "L W W W W W W W W" << 0 << 0 << true;
        QTest::newRow("held direction stops at the right edge") << "R W W W W W W W W" << 360 << 0 << true;
        QTest::newRow("release stops the repeat") << "L W l" << 120 << 0 << false;
        QTest::newRow("face button fires once per press") << "A a" << 180 << 1 << false;
        QTest::newRow("right shoulder fires") << "B b" << 180 << 1 << false;
        QTest::newRow("no second shot while one flies") << "A a A a B b" << 180 << 1 << false;
        QTest::newRow("the next press fires once the shot ended") << "A a E A a" << 180 << 2 << false;
        QTest::newRow("a held button does not repeat") << "A E" << 180 << 1 << false;
        QTest::newRow("releasing the button does not fire") << "A E a B E b" << 180 << 2 << false;
        QTest::newRow("nothing moves after game over") << "G L W l R r A a S-20000 W" << 180 << 0 << true;
        QTest::newRow("unplugging mid-hold stops the repeat") << "L W X" << 120 << 0 << false;
        QTest::newRow("the first controller plays, not the second") << "2 Z" << 180 << 0 << false;
        QTest::newRow("the second plays once the first is unplugged") << "2 X Z" << 150 << 0 << true;
        QTest::newRow("Start holds the game: the pad moves and fires no more") << "P p L l A a" << 180 << 0 << false;
        QTest::newRow("Start again lets the game run on") << "P p P p L l A a" << 150 << 1 << false;
        QTest::newRow("a held direction stops repeating at the pause") << "L W P" << 120 << 0 << false;
        QTest::newRow("held through the pause, it waits to be pushed anew") << "L P p P p" << 150 << 0 << false;
    }

    void thePadPressesTheGamesKeys()
    {
        QFETCH(QString, schritte);
        QFETCH(int, spielerX);
        QFETCH(int, schuesse);
        QFETCH(bool, wiederholt);

        Spielumgebung u;
        Spielpad &pad = u.programm.spielpad();
        Geraeteordner geraete;
        QVERIFY(geraete.anlegen(QStringLiteral("event0")));
        pad.deviceFolder = geraete.pfad();
        QVERIFY(pad.start());
        QVERIFY(pad.sdlStarted());
        QVERIFY(!pad.connected());
        VirtuellesPad erstes;
        QVERIFY(erstes.bereit());
        pad.poll();
        QVERIFY(pad.connected());
        VirtuellesPad zweites(false);
        Form1->Start1Click();
        QCOMPARE(u.spiel().SpielerX, 180);

        const int takt = 1000 / QGuiApplication::styleHints()->keyboardAutoRepeatRate();
        QChar vorher;
        for (const QString &schritt : schritte.split(QLatin1Char(' '))) {
            const QChar c = schritt.at(0);
            const bool wiederholtSchon = vorher == QLatin1Char('W');
            vorher = c;
            if (c == QLatin1Char('W')) {
                // The first repeat comes after the delay, every later one at the desktop's rate.
                QVERIFY(pad.repeatTimer.isActive());
                QCOMPARE(pad.repeatTimer.interval(), wiederholtSchon ? takt : Spielpad::RepeatDelayMs);
                pad.repeat();
                QCOMPARE(pad.repeatTimer.interval(), takt);
                continue;
            }
            if (c == QLatin1Char('E')) {
                for (int i = 0; i < 100 && u.spiel().SchussAktiv; ++i)
                    Form1->Timer2Timer();
                QCOMPARE(u.spiel().SchussAktiv, 0);
                continue;
            }
            if (c == QLatin1Char('G'))
                Form1->GameOver();
            else if (c == QLatin1Char('2'))
                zweites.stecken();
            else if (c == QLatin1Char('Z'))
                zweites.knopf(KnopfLinks, true);
            else if (c == QLatin1Char('X'))
                erstes.abziehen();
            else if (c == QLatin1Char('S'))
                erstes.stick(schritt.mid(1).toInt());
            else
                erstes.knopf(knopfZu(c.toUpper()), c.isUpper());
            pad.poll();
        }

        QCOMPARE(u.spiel().SpielerX, spielerX);
        QCOMPARE(u.klang.cues.count(1), schuesse);
        QCOMPARE(pad.repeatTimer.isActive(), wiederholt);
    }

    // Where no game runs, the pad works the windows: Back/Select takes the main window's menu bar, the
    // arrows walk it and a chooses; b closes the window it opened; Start starts a game.
    void thePadWorksTheMenuAndTheWindowsItOpens_data()
    {
        QTest::addColumn<QString>("schritte");
        QTest::addColumn<QString>("offen");
        QTest::addColumn<bool>("spiel");
        QTest::addColumn<int>("voreinstellung");

        // Steps as in druecke(); w waits for the window just opened to be the active one.
        QTest::newRow("Start starts a game") << "S" << QString() << true << -1;
        QTest::newRow("Back and a choose Start") << "Z A" << QString() << true << -1;
        QTest::newRow("Back, right and a open the options") << "Z > A w" << "Form4" << false << -1;
        QTest::newRow("the stick walks the menu bar too") << "Z x> A w" << "Form4" << false << -1;
        QTest::newRow("Back, two rights and a open the table") << "Z > > A w" << "Form3" << false << -1;
        QTest::newRow("b closes the options window") << "Z > A w B" << QString() << false << -1;
        QTest::newRow("b closes the table") << "Z > > A w B" << QString() << false << -1;
        QTest::newRow("a picks the preset under the focus") << "Z > A w A B" << QString() << false << 0;
        QTest::newRow("right and a pick the next preset") << "Z > A w > A" << "Form4" << false << 1;
        QTest::newRow("Back from the options window takes the main window's menu")
            << "Z > A w Z m A" << "Form4" << true << -1;
        QTest::newRow("Back from the table too") << "Z > > A w Z m A" << "Form3" << true << -1;
        QTest::newRow("the hard preset, then the window closed") << "Z > A w > > A B" << QString() << false << 2;
    }

    void thePadWorksTheMenuAndTheWindowsItOpens()
    {
        QFETCH(QString, schritte);
        QFETCH(QString, offen);
        QFETCH(bool, spiel);
        QFETCH(int, voreinstellung);

        Spielumgebung u;
        QVERIFY(wirdAktiv(Form1));
        Padbedienung pad(u);
        QVERIFY(pad.bereit());
        pad.druecke(schritte);

        QCOMPARE(Form1->spielLaeuft(), spiel);
        QCOMPARE(Form3->isVisible(), offen == u"Form3");
        QCOMPARE(Form4->isVisible(), offen == u"Form4");
        QRadioButton *knoepfe[] = {Form4->RadioButton1, Form4->RadioButton2, Form4->RadioButton3};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(knoepfe[i]->isChecked(), i == voreinstellung);
        if (voreinstellung >= 0) {
            for (QComboBox *box : {Form4->ComboBox1, Form4->ComboBox2, Form4->ComboBox3, Form4->ComboBox4})
                QCOMPARE(box->currentIndex(), voreinstellung);
        }
    }

    // In the options window the pad reaches every control: an arrow a control has no use for moves
    // the focus on or back; on a list box up and down step through it, a opens it and picks in it.
    void thePadReachesAndSetsTheOptionsListBoxes_data()
    {
        QTest::addColumn<QString>("schritte");
        QTest::addColumn<QList<int>>("auswahl");
        QTest::addColumn<bool>("listeOffen");

        QTest::newRow("down leaves the presets for the first box") << "v v" << QList<int>{0, -1, -1, -1} << false;
        QTest::newRow("down steps on through the box") << "v v v" << QList<int>{1, -1, -1, -1} << false;
        QTest::newRow("up steps back") << "v v v ^" << QList<int>{0, -1, -1, -1} << false;
        QTest::newRow("from the last preset too") << "> > v v" << QList<int>{0, -1, -1, -1} << false;
        QTest::newRow("a opens the box's list") << "v A" << QList<int>{-1, -1, -1, -1} << true;
        QTest::newRow("a opens the box's list, down and a pick in it") << "v A v A" << QList<int>{1, -1, -1, -1} << false;
        QTest::newRow("further down in the list") << "v A v v A" << QList<int>{2, -1, -1, -1} << false;
        QTest::newRow("right moves to the next box") << "v > v" << QList<int>{-1, 0, -1, -1} << false;
        QTest::newRow("right three times reaches the last box") << "v > > > v v" << QList<int>{-1, -1, -1, 1} << false;
        QTest::newRow("left moves back a box") << "v > > < v" << QList<int>{-1, 0, -1, -1} << false;
    }

    void thePadReachesAndSetsTheOptionsListBoxes()
    {
        QFETCH(QString, schritte);
        QFETCH(QList<int>, auswahl);
        QFETCH(bool, listeOffen);

        Spielumgebung u;
        QVERIFY(wirdAktiv(Form1));
        Padbedienung pad(u);
        QVERIFY(pad.bereit());
        pad.druecke(QStringLiteral("Z > A w"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Form4->RadioButton1));
        pad.druecke(schritte);

        QList<int> ist;
        for (QComboBox *box : {Form4->ComboBox1, Form4->ComboBox2, Form4->ComboBox3, Form4->ComboBox4})
            ist.append(box->currentIndex());
        QCOMPARE(ist, auswahl);
        QCOMPARE(QApplication::activePopupWidget() != nullptr, listeOffen);
        QVERIFY(Form4->isVisible());
    }

    // From the menu to the table and back, nothing but the pad: Start, a game to its end, a name
    // picked letter by letter, recorded with a, the table closed with b.
    void aWholeGameIsPlayedFromThePadAlone()
    {
        QVERIFY(schreibeDatei(tabelle(kZehn)));
        Spielumgebung u;
        QVERIFY(wirdAktiv(Form1));
        Padbedienung pad(u);
        QVERIFY(pad.bereit());

        pad.druecke(QStringLiteral("S < A"));
        QVERIFY(Form1->spielLaeuft());
        QCOMPARE(u.spiel().SpielerX, 150);
        QCOMPARE(u.spiel().SchussAktiv, 1);
        u.spiel().Punkte = 650;
        Form1->GameOver();
        QVERIFY(!Form1->spielLaeuft());
        pad.druecke(QStringLiteral("w"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Form5->NameEdit));

        pad.druecke(QStringLiteral("^ > ^ > ^ ^"));
        QCOMPARE(Form5->NameEdit->text(), QStringLiteral("ABC"));
        pad.druecke(QStringLiteral("A w"));
        QVERIFY(Form3->isVisible());
        QVERIFY(!Form5->isVisible());
        Plaetze erwartet = kZehn;
        erwartet.insert(4, {QStringLiteral("ABC"), 650});
        QCOMPARE(imFenster(), erwartet);
        QCOMPARE(ausDatei(), erwartet);
        QVERIFY(!Form1->spielLaeuft());

        pad.druecke(QStringLiteral("B"));
        QVERIFY(!Form3->isVisible());
        QVERIFY(!Form1->spielLaeuft());
    }

    // In the game-over dialog's name field the pad picks the name: up and down walk the character
    // at the cursor, left and right move it, a shoulder or y deletes, a and Start record.
    void thePadPicksTheNameLetterByLetter_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("schritte");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("eingetragen");

        // Steps as in Padbedienung::druecke; the dialog comes up with the name from before selected.
        QTest::newRow("up in an empty field picks A") << "" << "^" << "A" << false;
        QTest::newRow("down in an empty field picks the last sign") << "" << "v" << "?" << false;
        QTest::newRow("up past the last sign wraps to A") << "" << "v ^" << "A" << false;
        QTest::newRow("down from A wraps to the last sign") << "A" << "v" << "?" << false;
        QTest::newRow("after Z the digits") << "Z" << "^" << "0" << false;
        QTest::newRow("after 9 a blank, then the umlauts") << "9" << "^ ^ ^ ^" << "\u00dc" << false;
        QTest::newRow("the umlauts, then the signs") << "\u00dc" << "^ ^ ^ ^" << "?" << false;
        QTest::newRow("the stick picks too") << "" << "y^ y^ yv yv yv" << "!" << false;
        QTest::newRow("the name from before starts at its first character") << "ABC" << "^" << "BBC" << false;
        QTest::newRow("right walks on and adds a character at the end") << "AB" << "> > ^" << "ABB" << false;
        QTest::newRow("right in an empty field adds A") << "" << ">" << "A" << false;
        QTest::newRow("left stops at the start") << "AB" << "> < < ^" << "BB" << false;
        QTest::newRow("twelve characters at most") << "ABCDEFGHIJKL" << "> > > > > > > > > > > > > ^" << "ABCDEFGHIJKM" << false;
        QTest::newRow("y deletes at the start") << "ABC" << "Y" << "BC" << false;
        QTest::newRow("the left shoulder deletes under the cursor") << "ABC" << "> [" << "AC" << false;
        QTest::newRow("past the end the right shoulder deletes the last") << "AB" << "> > ] ] ]" << "" << false;
        QTest::newRow("deleting in an empty field does nothing") << "" << "Y [ ]" << "" << false;
        QTest::newRow("a letter typed in small is walked on from its capital") << "x" << "^" << "Y" << false;
        QTest::newRow("a records the name") << "AB" << "^ A" << "BB" << true;
        QTest::newRow("Start records the name and starts no game") << "AB" << "S" << "AB" << true;
        QTest::newRow("Start records a name just picked") << "" << "^ S" << "A" << true;
        QTest::newRow("Start with the button focused records and starts no game") << "AB" << "t S" << "AB" << true;
        QTest::newRow("b puts the dialog away, the name stays") << "AB" << "B" << "AB" << false;
    }

    void thePadPicksTheNameLetterByLetter()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, schritte);
        QFETCH(QString, name);
        QFETCH(bool, eingetragen);

        Spielumgebung u;
        QVERIFY(wirdAktiv(Form1));
        Padbedienung pad(u);
        QVERIFY(pad.bereit());
        QSignalSpy eintragen(Form5, &TForm5::eintragenGewaehlt);
        Form5->NameEdit->setText(vorher);
        Form1->Start1Click();
        Form1->GameOver();
        pad.druecke(QStringLiteral("w"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Form5->NameEdit));

        pad.druecke(schritte);
        QCOMPARE(Form5->NameEdit->text(), name);
        QVERIFY(eintragen.count() <= 1);
        QCOMPARE(eintragen.count() == 1, eingetragen);
        QVERIFY(!Form1->spielLaeuft());
        QCOMPARE(Form5->isVisible(), schritte != u"B" && !eingetragen);
    }

    // The characters the pad picks a name from are the translation's, as far as the table's
    // Windows-1252 can store them, each once and none a control character; German's where none is left.
    void thePickerOffersTheTranslationsCharactersThatTheTableCanStore_data()
    {
        QTest::addColumn<QString>("uebersetzung"); // empty: none
        QTest::addColumn<QString>("zeichen");
        const QString deutsch = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 \u00c4\u00d6\u00dc-.!?");
        QTest::newRow("untranslated") << QString() << deutsch;
        QTest::newRow("French, all in Windows-1252") << u"A\u00c0\u00c2\u00c6BC\u00c7E\u00c9\u00c8\u00ca\u00cbI\u00ce\u00cfO\u00d4\u0152U\u00d9\u00db\u00dcY\u0178Z0 -"_qs
                                                      << u"A\u00c0\u00c2\u00c6BC\u00c7E\u00c9\u00c8\u00ca\u00cbI\u00ce\u00cfO\u00d4\u0152U\u00d9\u00db\u00dcY\u0178Z0 -"_qs;
        QTest::newRow("Polish, some letters not") << u"A\u0104BC\u0106DE\u0118L\u0141N\u0143O\u00d3S\u015aZ\u0179\u017b"_qs
                                                  << u"ABCDELNO\u00d3SZ"_qs;
        QTest::newRow("Czech, some letters not") << u"A\u00c1C\u010cE\u00c9\u011aS\u0160Z\u017dU\u00da\u016e"_qs
                                                 << u"A\u00c1CE\u00c9S\u0160Z\u017dU\u00da"_qs;
        QTest::newRow("Cyrillic, none") << u"\u0410\u0411\u0412\u0413\u0414"_qs << deutsch;
        QTest::newRow("a character twice") << u"ABBA"_qs << u"AB"_qs;
        QTest::newRow("control characters and the bytes Windows-1252 leaves unassigned")
            << u"A\tB\nC\u0001D\u0081E\u009dF\u007f"_qs << u"ABCDEF"_qs;
        QTest::newRow("the soft hyphen, which shows nothing") << u"A\u00adB"_qs << u"AB"_qs;
        QTest::newRow("beyond the BMP") << u"A\U0001F600B\U00010400"_qs << u"AB"_qs;
        QTest::newRow("Windows-1252's own signs") << u"\u20ac\u201e\u2026!"_qs << u"\u20ac\u201e\u2026!"_qs;
        QTest::newRow("only controls") << u"\t\r\n"_qs << deutsch;
    }

    void thePickerOffersTheTranslationsCharactersThatTheTableCanStore()
    {
        QFETCH(QString, uebersetzung);
        QFETCH(QString, zeichen);
        Alphabet alphabet(uebersetzung);
        if (!uebersetzung.isEmpty())
            QCoreApplication::installTranslator(&alphabet);
        QCOMPARE(Namenszeichen(), zeichen);

        // The pad walks them: up in an empty field picks the first, down the last, up past the last the first.
        Spielumgebung u;
        QVERIFY(wirdAktiv(Form1));
        Padbedienung pad(u);
        QVERIFY(pad.bereit());
        Form5->NameEdit->clear();
        Form1->Start1Click();
        Form1->GameOver();
        pad.druecke(QStringLiteral("w ^"));
        QCOMPARE(Form5->NameEdit->text(), zeichen.front());
        Form5->NameEdit->clear();
        pad.druecke(QStringLiteral("v"));
        QCOMPARE(Form5->NameEdit->text(), zeichen.back());
        pad.druecke(QStringLiteral("^"));
        QCOMPARE(Form5->NameEdit->text(), zeichen.front());
    }

    // While a pad is plugged in, the game-over dialog says in one line how the pad picks the name,
    // below the button, inside the dialog's designed client area, in the game's language.
    void theDialogTellsHowThePadPicksTheNameWhileOneIsPluggedIn_data()
    {
        QTest::addColumn<QLocale>("sprache");
        QTest::addColumn<QString>("hinweis");

        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                                << QStringLiteral("Pad: hoch/runter w\u00e4hlt, Y l\u00f6scht, A tr\u00e4gt ein");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                                 << QStringLiteral("Pad: up/down letter, Y deletes, A records");
    }

    void theDialogTellsHowThePadPicksTheNameWhileOneIsPluggedIn()
    {
        QFETCH(QLocale, sprache);
        QFETCH(QString, hinweis);

        QLocale::setDefault(sprache);
        Spielumgebung u;
        QLocale::setDefault(QLocale::system());
        Form1->Start1Click();
        Form1->GameOver();
        QVERIFY(Form5->isVisible());
        QVERIFY(!Form5->PadHinweis->isVisible());

        Padbedienung pad(u);
        QVERIFY(pad.bereit());
        QVERIFY(Form5->PadHinweis->isVisible());
        QCOMPARE(Form5->PadHinweis->text(), hinweis);
        const QRect platz = Form5->PadHinweis->geometry();
        QVERIFY(platz.top() > Form5->Button1->geometry().bottom());
        QVERIFY2(QRect(0, 0, 298, 210).contains(platz), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(platz.x()).arg(platz.y()).arg(platz.width()).arg(platz.height())));
        QCOMPARE(Form5->size(), QSize(298, 210));
        QCOMPARE(Form5->Button1->geometry(), QRect(112, 152, 75, 25));
        for (QWidget *anderes : Form5->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (anderes != Form5->PadHinweis && anderes->isVisible())
                QVERIFY2(!anderes->geometry().intersects(platz), qPrintable(anderes->objectName()));
        }

        pad.abziehen();
        QVERIFY(!Form5->PadHinweis->isVisible());
    }

    // SDL is loaded and started only once a device that could be a controller is readable; then a
    // controller plugged in plays.
    void sdlStartsOnceADeviceIsReadable_data()
    {
        QTest::addColumn<QString>("knoten");
        QTest::addColumn<bool>("startet");

        QTest::newRow("no device") << QString() << false;
        QTest::newRow("a mouse") << "mouse0" << false;
        QTest::newRow("an event device") << "event7" << true;
        QTest::newRow("a joystick device") << "js0" << true;
    }

    void sdlStartsOnceADeviceIsReadable()
    {
        QFETCH(QString, knoten);
        QFETCH(bool, startet);

        Spielumgebung u;
        Spielpad &pad = u.programm.spielpad();
        Geraeteordner geraete;
        pad.deviceFolder = geraete.pfad();
        QVERIFY(pad.start());
        QVERIFY(!pad.sdlStarted());
        QCOMPARE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
        QCOMPARE(pad.pollTimer.interval(), Spielpad::IdlePollMs);
        QVERIFY(pad.pollTimer.isActive());

        if (!knoten.isEmpty())
            QVERIFY(geraete.anlegen(knoten));
        pad.poll();
        QCOMPARE(pad.sdlStarted(), startet);
        QCOMPARE(SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0, startet);
        QVERIFY(pad.pollTimer.isActive());
        if (!startet)
            return;
        VirtuellesPad erstes;
        QVERIFY(erstes.bereit());
        pad.poll();
        QVERIFY(pad.connected());
        Form1->Start1Click();
        erstes.knopf(KnopfRechts, true);
        pad.poll();
        QCOMPARE(u.spiel().SpielerX, 210);
    }

    // A device plugged in after start is noticed from its folder, long before the slow poll is due,
    // and the pad then polls often while the system sets the device up.
    void aDevicePluggedInLaterIsNoticedAtOnce()
    {
        Spielumgebung u;
        Spielpad &pad = u.programm.spielpad();
        Geraeteordner geraete;
        pad.deviceFolder = geraete.pfad();
        QVERIFY(pad.start());
        QVERIFY(!pad.sdlStarted());
        QCOMPARE(pad.pollTimer.interval(), Spielpad::IdlePollMs);
        QVERIFY(geraete.anlegen(QStringLiteral("event3")));
        QTRY_VERIFY_WITH_TIMEOUT(pad.sdlStarted(), Spielpad::IdlePollMs / 2);
        QCOMPARE(pad.pollTimer.interval(), Spielpad::SettlingPollMs);
        for (int i = 0; i < Spielpad::SettlingPolls; ++i)
            pad.poll();
        QCOMPARE(pad.pollTimer.interval(), Spielpad::IdlePollMs);
        VirtuellesPad erstes;
        QVERIFY(erstes.bereit());
        pad.poll();
        QVERIFY(pad.connected());
        QCOMPARE(pad.pollTimer.interval(), Spielpad::PlayingPollMs);
    }

    // SDL that cannot be loaded leaves the game as it is without a pad: the keyboard plays, the pad
    // stops watching and presses nothing, and the log reads as without a pad.
    void withoutSdlTheKeyboardPlaysAsBefore_data()
    {
        QTest::addColumn<QByteArray>("bibliothek");

        QTest::newRow("SDL's library missing") << QByteArray("libSDL2-2.0.so.999");
        QTest::newRow("a library without SDL's functions") << QByteArray("libc.so.6");
    }

    void withoutSdlTheKeyboardPlaysAsBefore()
    {
        QFETCH(QByteArray, bibliothek);

        QStringList ohnePad;
        {
            Spielumgebung u;
            spieleMitTasten();
            ohnePad = u.logZeilen();
        }
        QVERIFY(!ohnePad.isEmpty());

        Spielumgebung u;
        Spielpad &pad = u.programm.spielpad();
        QSignalSpy tasten(&pad, &Spielpad::pressed);
        Geraeteordner geraete;
        QVERIFY(geraete.anlegen(QStringLiteral("event0")));
        pad.deviceFolder = geraete.pfad();
        pad.sdlLibrary = bibliothek;
        QVERIFY(!pad.start());
        QVERIFY(!pad.start());
        QVERIFY(!pad.pollTimer.isActive());
        pad.poll();
        QVERIFY(!pad.sdlStarted());
        QCOMPARE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);

        spieleMitTasten();
        QCOMPARE(u.spiel().SpielerX, 150);
        QCOMPARE(u.klang.cues.count(1), 1);
        QCOMPARE(u.logZeilen(), ohnePad);
        QCOMPARE(tasten.count(), 0);
        QVERIFY(!pad.connected());
    }

private:
    // A new game, one step left and a shot by keyboard, and two steps of the formation, which log.
    static void spieleMitTasten()
    {
        Form1->Start1Click();
        QVERIFY(Form1->Tastendruck(Qt::Key_Left));
        QVERIFY(Form1->Tastendruck(Qt::Key_Space));
        Form1->Timer1Timer();
        Form1->Timer1Timer();
    }

    static int knopfZu(QChar c)
    {
        switch (c.unicode()) {
        case 'L':
            return KnopfLinks;
        case 'R':
            return KnopfRechts;
        case 'A':
            return KnopfA;
        case 'P':
            return KnopfStart;
        default:
            return KnopfSchulterRechts;
        }
    }

    QTemporaryDir m_ordner;
};

QTEST_MAIN(SpielpadTest)
#include "tst_spielpad.moc"

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spielumgebung.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Counts from 1 to 4 as the boxes are named and does not check n. The array is filled at each
// call, so it holds the pointers Form4 has at that moment.
QComboBox *box(int n)
{
    QComboBox *boxen[] = {Form4->ComboBox1, Form4->ComboBox2, Form4->ComboBox3, Form4->ComboBox4};
    return boxen[n - 1];
}

// Counts from 1 to 3: Easy, Medium, Hard. The item a preset selects in every box is therefore its
// number less one.
QRadioButton *preset(int n)
{
    QRadioButton *knoepfe[] = {Form4->RadioButton1, Form4->RadioButton2, Form4->RadioButton3};
    return knoepfe[n - 1];
}

// The four settings in the order of the boxes: formation step, enemy shot speed, tick, fire frequency.
QList<int> werte()
{
    // The second and third entries are easy to swap: box 2 sets OptFeindSchussTempo and box 3 sets
    // OptSchussTempo, which becomes the interval of the main window's Timer2.
    const Spieleinstellungen &e = Form4->Einstellungen;
    return {e.OptBewegung, e.OptFeindSchussTempo, e.OptSchussTempo, e.OptFeuerRate};
}

// The items chosen in boxes 1 to 4, with -1 for a box that has none.
QList<int> indizes()
{
    return {box(1)->currentIndex(), box(2)->currentIndex(), box(3)->currentIndex(), box(4)->currentIndex()};
}

// Runs the player's steps: "Easy", "Medium" or "Hard" picks a preset, "2=1" picks item 1 in box 2.
void fuehreAus(const QStringList &schritte)
{
    // Steps run in the given order, and later ones overrule earlier ones: "Hard", "1=0" sets all
    // four boxes and then moves the first back to slow. Presets go through their click handlers,
    // without a mouse event. In "2=1" section 0 is the box and section 1 the item.
    for (const QString &schritt : schritte) {
        if (schritt == QLatin1String("Easy"))
            Form4->RadioButton1Click();
        else if (schritt == QLatin1String("Medium"))
            Form4->RadioButton2Click();
        else if (schritt == QLatin1String("Hard"))
            Form4->RadioButton3Click();
        else
            box(schritt.section('=', 0, 0).toInt())->setCurrentIndex(schritt.section('=', 1, 1).toInt());
    }
}

} // namespace

// Every test builds its own Spielumgebung and so begins with nothing selected. Choices go in
// through the presets or the boxes, and come out in Form4->Einstellungen, in the multiplier's
// label and, after a start, in the game's timers and state.
class OptionenTest : public QObject
{
    Q_OBJECT

private slots:
    // The expected figures use a decimal comma, as in "1,025", so the locale is fixed once before
    // all tests, whatever the machine is set to.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void theWindowIsBlackWithItsTitlePlaceAndTwoMenuItems()
    {
        Spielumgebung u;
        QCOMPARE(Form4->windowTitle(), QStringLiteral("Optionen"));
        QCOMPARE(Form4->pos(), QPoint(212, 284));
        QCOMPARE(Form4->centralWidget()->palette().color(QPalette::Window), QColor(Qt::black));
        // A plain child widget paints its palette's Window colour only with this flag set; the
        // right palette alone would not make the window black.
        QVERIFY(Form4->centralWidget()->autoFillBackground());
        QStringList menue;
        for (QAction *a : Form4->menuBar()->actions())
            menue << a->text();
        // Compares the whole list, so an extra or reordered menu entry fails too.
        QCOMPARE(menue, (QStringList{QStringLiteral("Optionen schließen"), QStringLiteral("Steuerung")}));
    }

    // nummer picks the control from the list in the test: 1 to 3 are the presets, 4 to 7 the
    // labels before the boxes, 8 the multiplier's label.
    void presetsAndLabelsSitInPlaceUnclippedInWhite_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QPoint>("ort");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("frei");
        QTest::addColumn<QString>("text");
        // breite: the width a preset has at least; frei: where the next control (or the window) begins.
        QTest::newRow("Easy") << 1 << QPoint(112, 16) << 49 << 176 << "Easy";
        QTest::newRow("Medium") << 2 << QPoint(176, 16) << 57 << 248 << "Medium";
        QTest::newRow("Hard") << 3 << QPoint(248, 16) << 65 << 406 << "Hard";
        // breite is checked for presets alone, so the labels carry 0. Their frei of 208 is where
        // the boxes begin.
        QTest::newRow("formation step") << 4 << QPoint(40, 40) << 0 << 208 << "Feindbewegung";
        QTest::newRow("enemy shot speed") << 5 << QPoint(40, 72) << 0 << 208 << "Feindschussgeschwindigkeit";
        QTest::newRow("shot speed") << 6 << QPoint(40, 104) << 0 << 208 << "Schussgeschwindigkeit";
        QTest::newRow("fire frequency") << 7 << QPoint(40, 136) << 0 << 208 << "Häufigkeit des Feindbeschusses";
        QTest::newRow("multiplier") << 8 << QPoint(96, 168) << 0 << 406 << "Punktemultiplikator:";
    }

    void presetsAndLabelsSitInPlaceUnclippedInWhite()
    {
        QFETCH(int, nummer);
        QFETCH(QPoint, ort);
        QFETCH(int, breite);
        QFETCH(int, frei);
        QFETCH(QString, text);
        Spielumgebung u;
        // The presets and the labels before the boxes take their final size and face when the window
        // is shown; the multiplier's label then shows the figure.
        if (nummer <= 7) {
            // Row 8 skips this, because showing the window would put the figure behind the text it
            // expects.
            Form1->Menu1Click();
            QVERIFY(Form4->isVisible());
        }
        // The order follows the rows from top to bottom, not the labels' numbers: row 4 is Label4,
        // row 5 Label1, row 6 Label3, row 7 Label2.
        const QList<QWidget *> controls = {Form4->RadioButton1, Form4->RadioButton2, Form4->RadioButton3,
                                           Form4->Label4,       Form4->Label1,       Form4->Label3,
                                           Form4->Label2,       Form4->PunkteMultiLabel};
        QWidget *w = controls[nummer - 1];
        QCOMPARE(w->pos(), ort);
        // QRect::right() is the last column inside, x + width - 1. Easy at 112 with a width of 49
        // ends at 160, and it could grow to 64, ending at 175, before touching Medium at 176.
        QVERIFY2(w->geometry().right() < frei, qPrintable(QString::number(w->geometry().right())));
        if (auto *knopf = qobject_cast<QRadioButton *>(w)) {
            QCOMPARE(knopf->text(), text);
            QCOMPARE(knopf->height(), 17);
            QVERIFY(knopf->width() >= breite);
            // The size hint covers circle, gap and text, so a preset at least that wide is not
            // clipped whatever font the machine has.
            QVERIFY(knopf->width() >= knopf->sizeHint().width());
            // No preset is checked at the start, although the starting settings equal those of
            // Medium.
            QVERIFY(!knopf->isChecked());
            // The dot of a checked preset must stand out from its circle.
            QVERIFY(knopf->palette().color(QPalette::Text) != knopf->palette().color(QPalette::Base));
        } else {
            auto *label = qobject_cast<QLabel *>(w);
            QCOMPARE(label->text(), text);
            // Measured in the label's present font, which may have been narrowed when the window
            // was shown.
            QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
        }
        QCOMPARE(w->palette().color(QPalette::WindowText), QColor(Qt::white));
    }

    // A label too wide for its place before the boxes is narrowed when the window is shown, before its
    // first picture; a hidden window measures its labels in no narrower face.
    void aLabelTooWideForItsPlaceIsNarrowedOnlyWhenTheWindowShows_data()
    {
        // Here nummer is the label's own number, Label1 to Label4, not a row in the window.
        QTest::addColumn<int>("nummer");
        QTest::newRow("formation step") << 4;
        QTest::newRow("enemy shot speed") << 1;
        QTest::newRow("shot speed") << 3;
        QTest::newRow("fire frequency") << 2;
    }

    void aLabelTooWideForItsPlaceIsNarrowedOnlyWhenTheWindowShows()
    {
        QFETCH(int, nummer);
        Spielumgebung u;
        const QLabel *labels[] = {Form4->Label1, Form4->Label2, Form4->Label3, Form4->Label4};
        const QLabel *label = labels[nummer - 1];
        // The boxes begin at 208; a label ends 3 pixels before them at the latest, as every control keeps from its neighbours.
        const int ende = 208 - 3;
        const QFont fensterschrift = Form4->centralWidget()->font();
        // Checked before the window is shown: at this point no label may have a face of its own.
        QCOMPARE(label->font().stretch(), fensterschrift.stretch());
        // Whether a label is too wide depends on the fonts of the machine, so the test measures it
        // first and then expects the result for that case.
        const bool zuBreit = label->geometry().right() >= ende;
        Form1->Menu1Click();
        QVERIFY(Form4->isVisible());
        QVERIFY2(label->geometry().right() < ende, qPrintable(QString::number(label->geometry().right())));
        // Narrowing must make the text itself fit; a label merely cut to the allowed width would
        // fail here.
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
        if (zuBreit) {
            // A stretch of 0 means that none is set and 100 is the normal width, so a narrowed
            // face lies from 1 to 99.
            QVERIFY(label->font().stretch() > 0);
            QVERIFY(label->font().stretch() < 100);
        } else {
            QCOMPARE(label->font().stretch(), fensterschrift.stretch());
        }
        // Shown again, it stays as it is.
        const QFont schrift = label->font();
        Form4->Optionenschlieen1->trigger();
        Form1->Menu1Click();
        QCOMPARE(label->font(), schrift);
    }

    // The boxes stand 32 pixels apart, at 40, 72, 104 and 136, in line with their labels. Item 0
    // is the mildest choice and item 2 the hardest.
    void theBoxesOfferThreeItemsAndStartUnselected_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<int>("y");
        QTest::addColumn<QStringList>("eintraege");
        const QStringList tempo = {"Langsam", "Mittel", "Schnell"};
        QTest::newRow("formation step") << 1 << 40 << tempo;
        QTest::newRow("enemy shot speed") << 2 << 72 << tempo;
        QTest::newRow("shot speed") << 3 << 104 << tempo;
        QTest::newRow("fire frequency") << 4 << 136 << QStringList{"Niedrig", "Mittel", "Hoch"};
    }

    void theBoxesOfferThreeItemsAndStartUnselected()
    {
        QFETCH(int, nummer);
        QFETCH(int, y);
        QFETCH(QStringList, eintraege);
        Spielumgebung u;
        QComboBox *b = box(nummer);
        QCOMPARE(b->pos(), QPoint(208, y));
        QCOMPARE(b->width(), 145);
        // Being editable lets the box show "Auswahl" while its index is -1: the word is edit text
        // and not one of the items.
        QVERIFY(b->isEditable());
        QStringList items;
        for (int i = 0; i < b->count(); ++i)
            items << b->itemText(i);
        QCOMPARE(items, eintraege);
        QCOMPARE(b->currentIndex(), -1);
        QCOMPARE(b->currentText(), QStringLiteral("Auswahl"));
        QCOMPARE(b->palette().color(QPalette::Text), QColor(Qt::white));
        QCOMPARE(b->palette().color(QPalette::Base), QColor(Qt::black));
        // The drop-down list is a widget of its own, so its colours are checked apart from those
        // of the box.
        QCOMPARE(b->view()->palette().color(QPalette::Text), QColor(Qt::white));
        QCOMPARE(b->view()->palette().color(QPalette::Base), QColor(Qt::black));
        // On the black window the box needs a visible frame to be seen as a box.
        const QImage bild = b->grab().toImage();
        const qreal dpr = bild.devicePixelRatio();
        // The mask drops the alpha byte, so the message of a failure shows the plain colour in
        // hexadecimal.
        const QRgb rand = bild.pixel(0, int(b->height() / 2 * dpr)) & 0xffffffu;
        QVERIFY2(qGray(rand) >= 48, qPrintable(QString::number(rand, 16)));
    }

    // The multipliers fit 1 plus 0.025 for each step of the four indices, with an unselected box
    // counting as -1. Nothing selected gives 1 - 4 × 0.025 = 0.9, Hard gives 1 + 8 × 0.025 = 1.2,
    // and Hard with box 1 slow gives 1 + 6 × 0.025 = 1.15.
    void settingsAndMultiplierFollowPresetsAndSelections_data()
    {
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QList<int>>("soll");
        QTest::addColumn<double>("multiplikator");
        QTest::addColumn<QString>("anzeige");
        // In the rows where the multiplier lies below 1, here 0.9 and further down 0.975, the
        // label is expected to show 1,1 and not the value itself.
        QTest::newRow("fresh start") << QStringList{} << QList<int>{2000, 3, 19, 2} << 0.9 << "1,1";
        QTest::newRow("Easy") << QStringList{"Easy"} << QList<int>{2300, 2, 24, 1} << 1.0 << "1";
        QTest::newRow("Medium") << QStringList{"Medium"} << QList<int>{2000, 3, 19, 2} << 1.1 << "1,1";
        QTest::newRow("Hard") << QStringList{"Hard"} << QList<int>{1700, 4, 12, 3} << 1.2 << "1,2";
        QTest::newRow("Easy, then Hard") << QStringList{"Easy", "Hard"} << QList<int>{1700, 4, 12, 3} << 1.2
                                         << "1,2";
        // Box 3 at item 2 and three unselected boxes add up to -1, hence 0.975. The three
        // untouched settings keep their starting values.
        QTest::newRow("only box 3 fast") << QStringList{"3=2"} << QList<int>{2000, 3, 12, 2} << 0.975 << "1,1";
        QTest::newRow("boxes 1 and 2 fast") << QStringList{"1=2", "2=2"} << QList<int>{1700, 4, 19, 2} << 1.05
                                            << "1,05";
        // One index of 1 and three of 0 give 1.025, the row that needs three decimals in the
        // label.
        QTest::newRow("all by hand, box 2 medium")
            << QStringList{"1=0", "2=1", "3=0", "4=0"} << QList<int>{2300, 3, 24, 1} << 1.025 << "1,025";
        QTest::newRow("Hard, then box 1 slow") << QStringList{"Hard", "1=0"} << QList<int>{2300, 4, 12, 3} << 1.15
                                               << "1,15";
        QTest::newRow("Easy, then box 4 high") << QStringList{"Easy", "4=2"} << QList<int>{2300, 2, 24, 3} << 1.05
                                               << "1,05";
    }

    // Drives the steps with the window hidden, so it covers the settings and the label without any
    // showing of the window.
    void settingsAndMultiplierFollowPresetsAndSelections()
    {
        QFETCH(QStringList, schritte);
        QFETCH(QList<int>, soll);
        QFETCH(double, multiplikator);
        QFETCH(QString, anzeige);
        Spielumgebung u;
        fuehreAus(schritte);
        // Called by hand, because the timer that refreshes the label does not run while the window
        // is hidden.
        Form4->Timer1Timer();
        QCOMPARE(werte(), soll);
        // QCOMPARE allows doubles a small relative error, so a sum of fortieths need not match
        // 1.15 to the last bit.
        QCOMPARE(Form4->Einstellungen.OptMultiplikator, multiplikator);
        const QString text = QStringLiteral("Punktemultiplikator: ") + anzeige;
        QCOMPARE(Form4->PunkteMultiLabel->text(), text);
        // The label must have grown with its figure; a width fitted to the bare text would clip
        // "1,025".
        QVERIFY(Form4->PunkteMultiLabel->width() >= Form4->PunkteMultiLabel->fontMetrics().horizontalAdvance(text));
    }

    // The multiplier is shown but not applied: with 1.2 in force, one hit must still bring 100
    // points and not 120.
    void aHitScoresTheSameWhateverTheMultiplierShows()
    {
        Spielumgebung u;
        Form4->RadioButton3Click();
        Form4->Timer1Timer();
        QCOMPARE(Form4->Einstellungen.OptMultiplikator, 1.2);
        Form1->Start1Click();
        // Puts the player in a fixed spot so that the shot meets enemy 4 of the third row array,
        // which the check below names.
        u.spiel().SpielerX = 90;
        Form1->Fire();
        // Thirty ticks by direct call are enough for the shot to reach its target; no event loop
        // or real time is involved.
        for (int tick = 1; tick <= 30; ++tick)
            Form1->Timer2Timer();
        QCOMPARE(u.spiel().Gegner3[4], Zerstoert);
        QCOMPARE(u.spiel().Punkte, 100);
    }

    // The window is opened twice, each time after a preset chosen while it was hidden, so a label
    // refreshed by the timer alone would still show the old figure.
    void theMultiplierIsShownRightAtOnceAndRefreshedOnlyWhileTheWindowIsShown()
    {
        Spielumgebung u;
        QVERIFY(!Form4->isVisible());
        QVERIFY(!Form4->Timer1->isActive());
        Form4->RadioButton3Click();
        Form1->Menu1Click();
        QVERIFY(Form4->isVisible());
        // Read straight after the show, before a tick of 200 ms could have passed.
        QCOMPARE(Form4->PunkteMultiLabel->text(), QStringLiteral("Punktemultiplikator: 1,2"));
        QVERIFY(Form4->Timer1->isActive());
        QCOMPARE(Form4->Timer1->interval(), 200);
        Form4->Optionenschlieen1->trigger();
        QVERIFY(!Form4->Timer1->isActive());
        // Chosen while hidden and with the timer stopped; the next show has to bring the figure up
        // to date, from 1,2 to 1.
        Form4->RadioButton1Click();
        Form1->Menu1Click();
        QCOMPARE(Form4->PunkteMultiLabel->text(), QStringLiteral("Punktemultiplikator: 1"));
        QVERIFY(Form4->Timer1->isActive());
    }

    void aPresetSelectsItsItemInAllFourBoxesWithoutASelectionSignal_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::newRow("Easy") << 1;
        QTest::newRow("Medium") << 2;
        QTest::newRow("Hard") << 3;
    }

    // A preset must move the boxes silently. If a box reported the change, its own selection
    // handling would run on top of the preset's.
    void aPresetSelectsItsItemInAllFourBoxesWithoutASelectionSignal()
    {
        QFETCH(int, nummer);
        Spielumgebung u;
        Form1->Menu1Click();
        QList<QSignalSpy *> spione;
        for (int n = 1; n <= 4; ++n) {
            // The spies are attached before the click, because a spy counts only what is sent
            // after it was made. Index and edit text are watched apart, since the boxes are
            // editable.
            spione << new QSignalSpy(box(n), &QComboBox::currentIndexChanged);
            spione << new QSignalSpy(box(n), &QComboBox::editTextChanged);
        }
        // A real mouse click, so the button's checked state and the handler are both exercised.
        QTest::mouseClick(preset(nummer), Qt::LeftButton);
        QVERIFY(preset(nummer)->isChecked());
        const int i = nummer - 1;
        QCOMPARE(indizes(), (QList<int>{i, i, i, i}));
        for (QSignalSpy *spion : spione)
            QCOMPARE(spion->count(), 0);
        // The list holds plain pointers and does not delete what they point to.
        qDeleteAll(spione);
    }

    // Each row takes one preset's four values and replaces the one that the box controls. Hard is
    // 1700, 4, 12, 3; with box 1 slow it becomes 2300, 4, 12, 3.
    void aBoxChangedAfterAPresetKeepsTheOtherValuesAndTheCheckedPreset_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<int>("boxNr");
        QTest::addColumn<int>("item");
        QTest::addColumn<QList<int>>("soll");
        QTest::newRow("Hard, box 1 slow") << 3 << 1 << 0 << QList<int>{2300, 4, 12, 3};
        QTest::newRow("Easy, box 2 fast") << 1 << 2 << 2 << QList<int>{2300, 4, 24, 1};
        QTest::newRow("Medium, box 3 slow") << 2 << 3 << 0 << QList<int>{2000, 3, 24, 2};
        QTest::newRow("Medium, box 4 high") << 2 << 4 << 2 << QList<int>{2000, 3, 19, 3};
    }

    void aBoxChangedAfterAPresetKeepsTheOtherValuesAndTheCheckedPreset()
    {
        QFETCH(int, nummer);
        QFETCH(int, boxNr);
        QFETCH(int, item);
        QFETCH(QList<int>, soll);
        Spielumgebung u;
        Form1->Menu1Click();
        preset(nummer)->click();
        box(boxNr)->setCurrentIndex(item);
        QCOMPARE(werte(), soll);
        // Starts from the preset's item in all four boxes and changes one: Hard with box 1 slow
        // gives 0, 2, 2, 2.
        QList<int> sollIndizes(4, nummer - 1);
        sollIndizes[boxNr - 1] = item;
        QCOMPARE(indizes(), sollIndizes);
        // The preset stays checked although the values no longer match it, so a checked preset
        // tells what was last clicked and not what is in force.
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(preset(n)->isChecked(), n == nummer);
    }

    // Typing only edits the box's text; Qt changes the item index only when Return confirms the exact
    // name of an item, and only then does the setting follow.
    void typingIntoABoxChangesASettingOnlyWhenAnItemIsConfirmed_data()
    {
        // vorher is the item chosen before typing, -1 for none; bestaetigt tells whether Return
        // follows the text.
        QTest::addColumn<int>("boxNr");
        QTest::addColumn<int>("vorher");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("bestaetigt");
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("soll");
        QTest::newRow("unknown word, unselected box")
            << 1 << -1 << "Blitz" << false << -1 << QList<int>{2000, 3, 19, 2};
        QTest::newRow("unknown word confirmed, unselected box")
            << 1 << -1 << "Blitz" << true << -1 << QList<int>{2000, 3, 19, 2};
        // The beginning of an item's name is not enough, even when confirmed: box 2 stays
        // unselected and its setting stays 3.
        QTest::newRow("part of an item confirmed") << 2 << -1 << "Schn" << true << -1 << QList<int>{2000, 3, 19, 2};
        QTest::newRow("item name not confirmed") << 1 << -1 << "Schnell" << false << -1 << QList<int>{2000, 3, 19, 2};
        QTest::newRow("item name confirmed") << 1 << -1 << "Schnell" << true << 2 << QList<int>{1700, 3, 19, 2};
        // The earlier choice survives a confirmed unknown word: box 3 keeps item 0 and the tick
        // stays 24.
        QTest::newRow("unknown word over a chosen item")
            << 3 << 0 << "Blitz" << true << 0 << QList<int>{2000, 3, 24, 2};
        QTest::newRow("other item's name confirmed over a chosen item")
            << 4 << 0 << "Hoch" << true << 2 << QList<int>{2000, 3, 19, 3};
    }

    void typingIntoABoxChangesASettingOnlyWhenAnItemIsConfirmed()
    {
        QFETCH(int, boxNr);
        QFETCH(int, vorher);
        QFETCH(QString, eingabe);
        QFETCH(bool, bestaetigt);
        QFETCH(int, index);
        QFETCH(QList<int>, soll);
        Spielumgebung u;
        Form1->Menu1Click();
        QComboBox *b = box(boxNr);
        // An index of -1 means that the box is left as it started, showing "Auswahl".
        if (vorher >= 0)
            b->setCurrentIndex(vorher);
        // Selected text is replaced by the first key typed; without this the input would be added
        // to "Auswahl" or to the item's name.
        b->lineEdit()->selectAll();
        QTest::keyClicks(b, eingabe);
        // Also shows that nothing completes the word while typing: "Schn" must stay "Schn", where
        // an editable box by Qt's default would fill it up to "Schnell".
        QCOMPARE(b->currentText(), eingabe);
        if (bestaetigt)
            QTest::keyClick(b, Qt::Key_Return);
        QCOMPARE(b->currentIndex(), index);
        QCOMPARE(werte(), soll);
    }

    // Text set by program changes neither index nor setting, even when it is the exact name of an
    // item: box 4 reads "Niedrig" and still counts as item 2.
    void settingEditTextThatIsNoItemKeepsIndexAndValue()
    {
        Spielumgebung u;
        Form4->RadioButton3Click();
        Form4->ComboBox1->setEditText(QStringLiteral("sehr schnell"));
        Form4->ComboBox4->setEditText(QStringLiteral("Niedrig"));
        // The refresh must work from the indices and not from the texts, so the figure stays 1,2.
        Form4->Timer1Timer();
        QCOMPARE(indizes(), (QList<int>{2, 2, 2, 2}));
        QCOMPARE(werte(), (QList<int>{1700, 4, 12, 3}));
        QCOMPARE(Form4->PunkteMultiLabel->text(), QStringLiteral("Punktemultiplikator: 1,2"));
    }

    void startTakesOverTheChosenPreset_data()
    {
        // The columns are not in the order of werte(): the tick comes before the enemy's shot
        // speed.
        QTest::addColumn<int>("nummer");
        QTest::addColumn<int>("bewegung");
        QTest::addColumn<int>("schussTempo");
        QTest::addColumn<int>("feindSchussTempo");
        QTest::addColumn<int>("feuerRate");
        QTest::newRow("Easy") << 1 << 2300 << 24 << 2 << 1;
        QTest::newRow("Medium") << 2 << 2000 << 19 << 3 << 2;
        QTest::newRow("Hard") << 3 << 1700 << 12 << 4 << 3;
    }

    // The options window only holds the choices; the start copies them, two into timer intervals
    // and two into the game's state.
    void startTakesOverTheChosenPreset()
    {
        QFETCH(int, nummer);
        QFETCH(int, bewegung);
        QFETCH(int, schussTempo);
        QFETCH(int, feindSchussTempo);
        QFETCH(int, feuerRate);
        Spielumgebung u;
        Form1->Menu1Click();
        preset(nummer)->click();
        Form4->Optionenschlieen1->trigger();
        Form1->Start1Click();
        QCOMPARE(Form1->Timer1->interval(), bewegung);
        QCOMPARE(Form1->Timer2->interval(), schussTempo);
        QCOMPARE(u.spiel().FeindSchussTempo, feindSchussTempo);
        QCOMPARE(u.spiel().FeuerRate, feuerRate);
    }

    // Two starts with the choices made in between: the first game keeps 2000, 19, 3 and 2, and the
    // second takes the new values.
    void aRunningGameKeepsItsSettingsUntilTheNextStart()
    {
        Spielumgebung u;
        Form1->Start1Click();
        Form1->Menu1Click();
        Form4->RadioButton3->click();
        // Changed after the preset, so the second start must combine both: Hard's values for the
        // first three settings and a fire frequency of 1 instead of 3.
        Form4->ComboBox4->setCurrentIndex(0);
        Form4->Optionenschlieen1->trigger();
        QCOMPARE(Form1->Timer1->interval(), 2000);
        QCOMPARE(Form1->Timer2->interval(), 19);
        QCOMPARE(u.spiel().FeindSchussTempo, 3);
        QCOMPARE(u.spiel().FeuerRate, 2);
        Form1->Start1Click();
        QCOMPARE(Form1->Timer1->interval(), 1700);
        QCOMPARE(Form1->Timer2->interval(), 12);
        QCOMPARE(u.spiel().FeindSchussTempo, 4);
        QCOMPARE(u.spiel().FeuerRate, 1);
    }

    // Hiding the options must not take the main window with it, which the last check covers.
    void theOptionsMenuShowsTheWindowAndItsMenuItemHidesIt()
    {
        Spielumgebung u;
        QVERIFY(!Form4->isVisible());
        Form1->Menu1Click();
        QVERIFY(Form4->isVisible());
        Form4->Optionenschlieen1->trigger();
        QVERIFY(!Form4->isVisible());
        QVERIFY(Form1->isVisible());
    }

    void closingAndReopeningKeepsTheChoices()
    {
        Spielumgebung u;
        // Kept to show that a reopened window is the same object; a window made anew would have
        // lost its choices.
        TForm4 *fenster = Form4;
        Form1->Menu1Click();
        Form4->RadioButton3->click();
        Form4->ComboBox2->setCurrentIndex(0);
        // Closes by the window's own close instead of the menu item. It must merely hide the
        // window, as the widgets are used again below.
        QVERIFY(Form4->close());
        QVERIFY(!Form4->isVisible());
        Form1->Menu1Click();
        QCOMPARE(Form4, fenster);
        QVERIFY(Form4->isVisible());
        QVERIFY(Form4->RadioButton3->isChecked());
        // Hard selects item 2 everywhere, then box 2 goes to item 0, so its setting below is 2
        // instead of 4.
        QCOMPARE(indizes(), (QList<int>{2, 0, 2, 2}));
        QCOMPARE(werte(), (QList<int>{1700, 2, 12, 3}));
    }
};

// Supplies main() with a QApplication, which the widgets need before the first of them is created.
QTEST_MAIN(OptionenTest)
#include "tst_optionen.moc"

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit4.h"

#include "Fenster.h"
#include "Zeichenflaeche.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

TForm4 *Form4 = nullptr;

namespace {

// The value each box's items stand for, item 0 to 2.
constexpr int BewegungWerte[] = {2300, 2000, 1700};
constexpr int FeindSchussTempoWerte[] = {2, 3, 4};
constexpr int SchussTempoWerte[] = {24, 19, 12};
constexpr int FeuerRateWerte[] = {1, 2, 3};

// The left edge of the selection boxes.
constexpr int BoxX = 208;

QComboBox *auswahl(QWidget *eltern, const QStringList &eintraege, int x, int y)
{
    auto *box = new QComboBox(eltern);
    box->setEditable(true);
    // Typing never adds items: only the three fixed choices mean anything.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(eintraege);
    box->setCurrentIndex(-1);
    //: What a selection box shows until one of its items is chosen.
    box->setEditText(QCoreApplication::translate("TForm4", "Auswahl"));
    QPalette pal = box->palette();
    for (auto rolle : {QPalette::Base, QPalette::Button, QPalette::Window})
        pal.setColor(rolle, Qt::black);
    for (auto rolle : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        pal.setColor(rolle, Qt::white);
    box->view()->setPalette(pal);
    // The frame of a box and of its list is drawn a shade darker than Window: grey keeps it visible on black.
    pal.setColor(QPalette::Window, Qt::gray);
    box->setPalette(pal);
    box->setGeometry(x, y, 145, box->sizeHint().height());
    return box;
}

QRadioButton *voreinstellung(QWidget *eltern, const QString &text, int x, int breite)
{
    auto *knopf = new QRadioButton(text, eltern);
    Fenster::setWhiteText(knopf);
    // The dot of the checked preset is drawn in the text colour inside the white circle.
    QPalette pal = knopf->palette();
    pal.setColor(QPalette::Text, Qt::black);
    knopf->setPalette(pal);
    // A text wider than this is given room when the window is shown (Fenster::fitTexts).
    knopf->setGeometry(x, 16, breite, 17);
    return knopf;
}

} // namespace

TForm4::TForm4(QWidget *eltern)
    : Formular<QMainWindow>(eltern)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(tr("Optionen"));
    setFont(Zeichenflaeche::defaultFont());
    auto *flaeche = new QWidget(this);
    Fenster::setBlackBackground(flaeche);
    setCentralWidget(flaeche);

    Optionenschlieen1 = menuBar()->addAction(tr("Optionen schließen"));
    connect(Optionenschlieen1, &QAction::triggered, this, &TForm4::Optionenschlieen1Click);
    //: Opens the window where the player binds the keys and pad buttons.
    Steuerung1 = menuBar()->addAction(tr("Steuerung"));
    connect(Steuerung1, &QAction::triggered, this, &TForm4::steuerungGewaehlt);

    RadioButton1 = voreinstellung(flaeche, tr("Easy"), 112, 49);
    RadioButton2 = voreinstellung(flaeche, tr("Medium"), 176, 57);
    RadioButton3 = voreinstellung(flaeche, tr("Hard"), 248, 65);
    // Labels are made before their boxes so the focus chain runs top to bottom.
    Label4 = Fenster::whiteLabel(flaeche, tr("Feindbewegung"), 40, 40);
    const QStringList tempo = {tr("Langsam"), tr("Mittel"), tr("Schnell")};
    ComboBox1 = auswahl(flaeche, tempo, BoxX, 40);
    Label1 = Fenster::whiteLabel(flaeche, tr("Feindschussgeschwindigkeit"), 40, 72);
    ComboBox2 = auswahl(flaeche, tempo, BoxX, 72);
    Label3 = Fenster::whiteLabel(flaeche, tr("Schussgeschwindigkeit"), 40, 104);
    ComboBox3 = auswahl(flaeche, tempo, BoxX, 104);
    Label2 = Fenster::whiteLabel(flaeche, tr("Häufigkeit des Feindbeschusses"), 40, 136);
    ComboBox4 = auswahl(flaeche, {tr("Niedrig"), tr("Mittel"), tr("Hoch")}, BoxX, 136);
    PunkteMultiLabel = Fenster::whiteLabel(flaeche, tr("Punktemultiplikator:"), 96, 168);
    // A box is named after the label beside it, and so are its text field and its list. On Linux Qt
    // names a box by its text ("Auswahl") and says which label it has through the label's buddy.
    for (const auto &[label, box] : {std::pair{Label4, ComboBox1}, std::pair{Label1, ComboBox2},
                                     std::pair{Label3, ComboBox3}, std::pair{Label2, ComboBox4}}) {
        label->setBuddy(box);
        for (QWidget *teil : {static_cast<QWidget *>(box), static_cast<QWidget *>(box->lineEdit()),
                              static_cast<QWidget *>(box->view())})
            teil->setAccessibleName(label->text());
    }

    const std::pair<QComboBox *, void (TForm4::*)()> boxen[] = {
        {ComboBox1, &TForm4::ComboBox1Change},
        {ComboBox2, &TForm4::ComboBox2Change},
        {ComboBox3, &TForm4::ComboBox3Change},
        {ComboBox4, &TForm4::ComboBox4Change},
    };
    for (const auto &[box, handler] : boxen) {
        connect(box, &QComboBox::currentIndexChanged, this, handler);
        connect(box, &QComboBox::editTextChanged, this, handler);
    }
    connect(RadioButton1, &QRadioButton::clicked, this, &TForm4::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TForm4::RadioButton2Click);
    connect(RadioButton3, &QRadioButton::clicked, this, &TForm4::RadioButton3Click);

    // Runs only while the window is shown: nothing reads the label while it is hidden.
    Timer1 = new QTimer(this);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &TForm4::Timer1Timer);

    Fenster::place(this, 212, 284, 406, 215);
    OnCreate();
}

void TForm4::OnCreate()
{
    Einstellungen.OptBewegung = 2000;
    Einstellungen.OptFeindSchussTempo = 3;
    Einstellungen.OptSchussTempo = 19;
    Einstellungen.OptFeuerRate = 2;
}

namespace {

// A box's current item as an index into its values; -1 while none of the three items is chosen.
int gewaehlt(const QComboBox *box)
{
    const int index = box->currentIndex();
    return index >= 0 && index <= 2 ? index : -1;
}

} // namespace

void TForm4::ComboBox1Change()
{
    if (const int i = gewaehlt(ComboBox1); i >= 0)
        Einstellungen.OptBewegung = BewegungWerte[i];
}

void TForm4::ComboBox2Change()
{
    if (const int i = gewaehlt(ComboBox2); i >= 0)
        Einstellungen.OptFeindSchussTempo = FeindSchussTempoWerte[i];
}

void TForm4::ComboBox3Change()
{
    if (const int i = gewaehlt(ComboBox3); i >= 0)
        Einstellungen.OptSchussTempo = SchussTempoWerte[i];
}

void TForm4::ComboBox4Change()
{
    if (const int i = gewaehlt(ComboBox4); i >= 0)
        Einstellungen.OptFeuerRate = FeuerRateWerte[i];
}

void TForm4::waehleVoreinstellung(int index)
{
    for (QComboBox *box : {ComboBox1, ComboBox2, ComboBox3, ComboBox4}) {
        const QSignalBlocker still(box);
        box->setCurrentIndex(index);
    }
    Einstellungen.OptBewegung = BewegungWerte[index];
    Einstellungen.OptFeindSchussTempo = FeindSchussTempoWerte[index];
    Einstellungen.OptSchussTempo = SchussTempoWerte[index];
    Einstellungen.OptFeuerRate = FeuerRateWerte[index];
}

void TForm4::RadioButton1Click()
{
    waehleVoreinstellung(0);
}

void TForm4::RadioButton2Click()
{
    waehleVoreinstellung(1);
}

void TForm4::RadioButton3Click()
{
    waehleVoreinstellung(2);
}

void TForm4::Timer1Timer()
{
    const int s = ComboBox1->currentIndex() + ComboBox2->currentIndex() + ComboBox3->currentIndex()
        + ComboBox4->currentIndex();
    Einstellungen.OptMultiplikator = s * 0.025 + 1.0;
    if (s < 0)
        //: Shown while a box has nothing chosen; the figure is always this one.
        PunkteMultiLabel->setText(tr("Punktemultiplikator: 1,1"));
    else
        PunkteMultiLabel->setText(
            tr("Punktemultiplikator: %1").arg(QLocale().toString(Einstellungen.OptMultiplikator, 'g', 15)));
    PunkteMultiLabel->adjustSize();
}

void TForm4::showEvent(QShowEvent *e)
{
    // The label shows what was chosen while the window was hidden from its first picture on.
    Timer1Timer();
    Timer1->start();
    Formular<QMainWindow>::showEvent(e);
}

void TForm4::hideEvent(QHideEvent *e)
{
    Timer1->stop();
    Formular<QMainWindow>::hideEvent(e);
}

void TForm4::Optionenschlieen1Click()
{
    hide();
}

void TForm4::keyPressEvent(QKeyEvent *e)
{
    if (!Fenster::closeOnEscape(this, e))
        Formular<QMainWindow>::keyPressEvent(e);
}

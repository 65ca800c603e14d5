// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit5.h"

#include "Bildfeld.h"
#include "Bildliste.h"
#include "Fenster.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>

TForm5 *Form5 = nullptr;

namespace {
// The dialog's designed client area.
constexpr int Breite = 298;
constexpr int Hoehe = 210;
} // namespace

TForm5::TForm5(QWidget *eltern)
    : Formular<QWidget>(eltern, Qt::Window)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(tr("GAME OVER"));
    setFont(Zeichenflaeche::defaultFont());
    Fenster::setBlackBackground(this);

    Image1 = new Bildfeld(this, 225, 33, Qt::black);
    Image1->move(32, 8);
    Image1->setPicture(loadPicture(QStringLiteral(":/images/gameover.png")));
    Image1->setAccessibleName(windowTitle());
    Label2 = Fenster::whiteLabel(this, tr("Ihre Punktzahl beträgt:"), 32, 56);
    Label3 = Fenster::whiteLabel(this, QStringLiteral("Label3"), 176, 56);
    Label4 = Fenster::whiteLabel(this, tr("Wenn sie sich in die Highscore eintragen wollen"), 32, 80);
    Label5 = Fenster::whiteLabel(this, tr("bitte hier ihren Namen eingeben"), 72, 96);

    NameEdit = new QLineEdit(this);
    NameEdit->setMaxLength(12);
    NameEdit->setGeometry(88, 112, 121, 21);
    NameEdit->installEventFilter(this);
    // The field is named after the line above it.
    Label5->setBuddy(NameEdit);
    NameEdit->setAccessibleName(Label5->text());
    //: The button that records the name and the score in the high-score table.
    Button1 = new QPushButton(tr("Highscore"), this);
    Button1->setGeometry(112, 152, 75, 25);
    // Enter in the name field must not record a score behind the player's back.
    Button1->setAutoDefault(false);
    Button1->setDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
    setTabOrder(NameEdit, Button1);
    //: How the gamepad picks the name: up/down the letter, a shoulder or Y deletes, A records.
    PadHinweis = Fenster::whiteLabel(this, tr("Pad: hoch/runter wählt, Y löscht, A trägt ein"), 0, 186);
    // Centred in the whole row, so that a longer text has the row's room.
    PadHinweis->setGeometry(0, 186, Breite, PadHinweis->height());
    PadHinweis->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    PadHinweis->hide();

    Fenster::place(this, 275, 304, Breite, Hoehe);
}

void TForm5::OnActivate()
{
    Label3->setText(QString::number(m_punkte()));
    Label3->adjustSize();
    // What a screen reader says of the dialog as it comes up: the score. Qt sends each change.
    //: What a screen reader says of the game-over dialog as it comes up; %1 the score.
    const QString beschreibung = tr("Ihre Punktzahl beträgt: %1").arg(Label3->text());
    if (accessibleDescription() != beschreibung)
        setAccessibleDescription(beschreibung);
}

void TForm5::holeNachVorn()
{
    Fenster::bringToFront(this);
    // A player still firing as the game ends types a blank into the name instead of pressing "Highscore".
    NameEdit->setFocus();
    NameEdit->selectAll();
    // The key still held from the game, repeating, would type over the name selected.
    m_wiederholungGesperrt = true;
}

bool TForm5::eventFilter(QObject *objekt, QEvent *e)
{
    if (objekt == NameEdit && e->type() == QEvent::KeyPress) {
        if (!static_cast<QKeyEvent *>(e)->isAutoRepeat())
            m_wiederholungGesperrt = false;
        else if (m_wiederholungGesperrt)
            return true;
    }
    return Formular<QWidget>::eventFilter(objekt, e);
}

void TForm5::keyPressEvent(QKeyEvent *e)
{
    // Escape puts the dialog away; the score stays to be recorded.
    if (!Fenster::closeOnEscape(this, e))
        Formular<QWidget>::keyPressEvent(e);
}

void TForm5::Button1Click()
{
    emit eintragenGewaehlt();
}

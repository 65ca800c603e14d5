// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Formular.h"

#include <QWidget>

#include <functional>

class Bildfeld;
class QLabel;
class QLineEdit;
class QPushButton;

// The game-over dialog: shows the final score and takes the name the high-score table records.
class TForm5 : public Formular<QWidget>
{
    Q_OBJECT
public:
    explicit TForm5(QWidget *eltern = nullptr);

    // Where the final score shown comes from; set before the first activation.
    void verbinde(std::function<int()> punkte) { m_punkte = std::move(punkte); }

    Bildfeld *Image1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLineEdit *NameEdit;
    QPushButton *Button1;
    // One line below the button on how the gamepad picks the name; shown while a pad is plugged in.
    QLabel *PadHinweis;

    void OnActivate() override;
    void Button1Click();

    // At the end of a game: the dialog comes up in front of the other windows, active, in the name
    // field with the name there selected, also when it was still open from an earlier game.
    void holeNachVorn();

signals:
    // The player asked for the name to be recorded.
    void eintragenGewaehlt();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    // The name field's keys: one still repeating from the game types nothing.
    bool eventFilter(QObject *objekt, QEvent *e) override;

private:
    std::function<int()> m_punkte;
    // Set when the dialog comes up at the end of a game: a key held down since then repeats into the
    // name no more, until a key is pressed anew.
    bool m_wiederholungGesperrt = false;
};

extern TForm5 *Form5;

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Formular.h"
#include "Spieleinstellungen.h"

#include <QMainWindow>

class QAction;
class QComboBox;
class QLabel;
class QRadioButton;
class QTimer;

// The options window: three presets, four selection boxes and the displayed score multiplier.
class TForm4 : public Formular<QMainWindow>
{
    Q_OBJECT
public:
    explicit TForm4(QWidget *eltern = nullptr);

    // Every field starts at 0, which lies outside the 1..3 of OptFeuerRate, so the values must be
    // filled in before a game uses them.
    Spieleinstellungen Einstellungen;

    QRadioButton *RadioButton1;
    QRadioButton *RadioButton2;
    QRadioButton *RadioButton3;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QComboBox *ComboBox1;
    QComboBox *ComboBox2;
    QComboBox *ComboBox3;
    QComboBox *ComboBox4;
    QLabel *PunkteMultiLabel;
    QTimer *Timer1;
    QAction *Optionenschlieen1;
    QAction *Steuerung1;

    // Plain methods, not declared as slots: Qt cannot connect them by name, so each needs an
    // explicit connect.
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox4Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void Timer1Timer();
    void Optionenschlieen1Click();

signals:
    // "Steuerung" was chosen: the controls window is to be shown.
    void steuerungGewaehlt();

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    // Escape closes the window as its title bar's close button does.
    void keyPressEvent(QKeyEvent *e) override;

private:
    void OnCreate();
    void waehleVoreinstellung(int index);
};

extern TForm4 *Form4;

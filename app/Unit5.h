#pragma once

#include "Formular.h"

#include <QWidget>

class Bildfeld;
class QLabel;
class QLineEdit;
class QPushButton;

// The game-over dialog: shows the final score and takes the name the high-score table records.
class TForm5 : public Formular<QWidget>
{
    Q_OBJECT
public:
    explicit TForm5(QWidget *parent = nullptr);

    Bildfeld *Image1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLineEdit *NameEdit;
    QPushButton *Button1;

    void OnActivate() override;
    void Button1Click();

protected:
    void showEvent(QShowEvent *e) override;
};

extern TForm5 *Form5;

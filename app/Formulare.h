#pragma once

#include <QList>

class Klang;
class QWidget;
class Spaltenzufall;

// Makes the embedded pictures and sounds available; the windows do it themselves, the sound before them.
void LadeRessourcen();

// Makes the five windows in their fixed order (Form1, Form3, Form4, Form2, Form5), binds each to its
// instance name and wires the log; only Form1 is shown. klang and zufall must outlive the windows.
void ErzeugeFormulare(Klang &klang, Spaltenzufall &zufall);

// The windows in the order they were made.
QList<QWidget *> AlleFormulare();

// Destroys the windows again and clears the instance names.
void FreigebenFormulare();

#include "Formulare.h"

#include "Protokoll.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"

namespace {
QList<QWidget *> erzeugt;

template<typename T>
T *merke(T *formular)
{
    erzeugt.append(formular);
    return formular;
}
} // namespace

void LadeRessourcen()
{
    Q_INIT_RESOURCE(zyrabon);
}

void ErzeugeFormulare(Klang &klang, Spaltenzufall &zufall)
{
    // Form1 loads the sprites; Form4 sets the game settings before any game can start.
    Form1 = merke(new TForm1(klang, zufall));
    Form3 = merke(new TForm3);
    Form4 = merke(new TForm4);
    Form2 = merke(new TForm2);
    Form5 = merke(new TForm5);
    Form1->setProtokoll(&Form2->protokoll());
    Form1->show();
}

QList<QWidget *> AlleFormulare()
{
    return erzeugt;
}

void FreigebenFormulare()
{
    while (!erzeugt.isEmpty())
        delete erzeugt.takeLast();
    Form5 = nullptr;
    Form2 = nullptr;
    Form4 = nullptr;
    Form3 = nullptr;
    Form1 = nullptr;
}

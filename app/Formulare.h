#pragma once

#include "Klang.h"
#include "Spaltenzufall.h"
#include "Spielpad.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

// Makes the five windows in their fixed order (Form1, Form3, Form4, Form2, Form5), binds each to its
// instance name and wires them to each other and to the log; only Form1 is shown. klang and zufall
// must outlive the windows.
void ErzeugeFormulare(Klang &klang, Spaltenzufall &zufall);

// Where the high-score window's refused saves are told from now on; a message box at first.
void MeldeSpeicherfehler(const std::function<void(const QString &)> &melde);

// The windows in the order they were made.
QList<QWidget *> AlleFormulare();

// Destroys the windows again and clears the instance names.
void FreigebenFormulare();

// The program from start-up to its end, once the application object exists: the application's name,
// the main window as the one that ends it, the sound, the column draw and the five windows, freed
// again at the end. Without a klang the cues play on the sound output; without a zufall the columns
// are drawn as in every run. A klang or zufall given must outlive the program. The gamepad presses the
// main window's keys; it starts once the main window is first on screen.
class Programm
{
public:
    explicit Programm(Klang *klang = nullptr, Spaltenzufall *zufall = nullptr);
    ~Programm();
    Programm(const Programm &) = delete;
    Programm &operator=(const Programm &) = delete;

    // The gamepad that presses the main window's keys.
    Spielpad &spielpad() { return m_pad; }

private:
    std::unique_ptr<PulseKlang> m_ausgabe;
    LcgSpaltenzufall m_zufall;
    Spielpad m_pad;
};

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the game: the program's own start-up, ending when the main window is first exposed.
// Compared with minimal_window by bench/startup.sh, which passes the launch stamp:
//
//   build/bench/startup_probe "${EPOCHREALTIME/./}"
//
// Prints the milliseconds from launch to main(), to each start-up step and to the first expose.

#include "Bildfeld.h"
#include "Formulare.h"
#include "Startzeit.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    Startzeit::setzeStart(argc, argv);
    Startzeit::marke("main_ms");
    Bildfeld::prepareApplication();
    QApplication app(argc, argv);
    Startzeit::ErstesExpose beobachter([] { return Form1 ? Form1->windowHandle() : nullptr; });
    app.installEventFilter(&beobachter);
    Startzeit::marke("app_ms");

    const Programm programm;
    Startzeit::marke("formulare_ms");
    return QApplication::exec();
}

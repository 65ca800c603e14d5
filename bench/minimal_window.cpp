// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the game's start-up: a Qt Widgets program that shows one empty window and ends
// when it is first exposed, timed the same way as startup_probe (see bench/startup.sh):
//
//   build/bench/minimal_window "${EPOCHREALTIME/./}"
//
// Without a launch stamp the window stays open until the program is killed: the yardstick for the
// game's memory and wake-ups (bench/speicher.sh, bench/weckungen.sh).

#include "Startzeit.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    Startzeit::setzeStart(argc, argv);
    Startzeit::marke("main_ms");
    QApplication app(argc, argv);
    QWidget fenster;
    Startzeit::ErstesExpose beobachter([&fenster] { return fenster.windowHandle(); });
    if (argc > 1)
        app.installEventFilter(&beobachter);
    Startzeit::marke("app_ms");
    fenster.show();
    return QApplication::exec();
}

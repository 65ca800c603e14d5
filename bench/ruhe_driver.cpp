// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Holds the game still for bench/pause_ruhe.sh and bench/weckungen.sh, the real event loop and sound
// running:
//
//   DISPLAY=:96 QT_QPA_PLATFORM=xcb build/bench/ruhe_driver menu|pause|gameover
//
// "menu" stays at the main menu with no game; "pause" starts a game and holds it half a second later;
// "gameover" starts a game and loses it half a second later, leaving the game-over dialog open.

#include "Bildfeld.h"
#include "Formulare.h"
#include "Unit1.h"

#include <QApplication>
#include <QTimer>

#include <cstring>

int main(int argc, char *argv[])
{
    Bildfeld::prepareApplication();
    QApplication app(argc, argv);
    if (argc != 2
        || (std::strcmp(argv[1], "menu") != 0 && std::strcmp(argv[1], "pause") != 0
            && std::strcmp(argv[1], "gameover") != 0))
        return 2;
    const Programm programm;
    if (std::strcmp(argv[1], "pause") == 0) {
        Form1->Start1Click();
        QTimer::singleShot(500, Form1, &TForm1::pausiere);
    } else if (std::strcmp(argv[1], "gameover") == 0) {
        Form1->Start1Click();
        QTimer::singleShot(500, Form1, &TForm1::GameOver);
    }
    return QApplication::exec();
}

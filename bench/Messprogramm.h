// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The whole program as the benchmarks run it: on the offscreen platform with the game's own event loop
// settings, in a fresh working folder of its own (where Highscore.ini lands), with the cues silent.

#include "Bildfeld.h"
#include "Formulare.h"
#include "Testhilfen.h"

#include <QApplication>

class Messprogramm
{
public:
    Messprogramm(int &argc, char **argv)
        : m_app(vorbereitet(argc), argv)
    {
    }

    // Whether the working folder was made and is the current one.
    bool bereit() const { return m_ordner.bereit; }

private:
    // Chooses the platform and the event loop before the application object reads them.
    static int &vorbereitet(int &argc)
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        Bildfeld::prepareApplication();
        return argc;
    }

    QApplication m_app;
    Arbeitsordner m_ordner;
    StummerKlang m_klang;
    Programm m_programm{&m_klang};
};

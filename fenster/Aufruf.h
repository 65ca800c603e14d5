// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// What the game's command line asks for, read from argv's bytes before any application object
// exists (a command line with --verify is Pruefaufruf's and never read here).
struct Aufruf
{
    // Spiel: the game, with a replay to play at once when datei is set. Hilfe, Version: that text on
    // stdout, exit status 0. Falsch: an option the game does not know, or more than one file.
    enum class Art { Spiel, Hilfe, Version, Falsch };
    Art art = Art::Spiel;
    bool ausDemMenue = false;
    QByteArray datei; // the replay's name exactly as the command line's bytes hold it; empty for none
    QByteArray falsch; // for Falsch: the first argument the game does not take
    QByteArray plattform; // the value of Qt's -platform, if given: it wins over QT_QPA_PLATFORM
};

// "--from-menu", "--help" (also "-h", "-?"), "--version", at most one FILE, and "--" after which
// every argument is a FILE; Qt's own options (-platform xcb, -style, -session ...) are left to the
// application object. The first help or version asked for wins over anything after it.
Aufruf liesAufruf(int argc, const char *const *argv);

// What the program says for an Aufruf that is not Spiel, in the language of the texts loaded now,
// ending with a line break: the help, "zyrabon <version>", or one line naming what is wrong.
QString aufrufText(const Aufruf &aufruf);

// The whole help, in the language of the texts loaded now.
QString hilfetext();

// Whether the environment names a display the game can show its windows on: DISPLAY or
// WAYLAND_DISPLAY set, or the platform (plattform, else QT_QPA_PLATFORM) one that needs no display
// server (offscreen, minimal, the frame buffer ones).
bool anzeigeBenannt(const QByteArray &plattform = {});
// One line for a start with no display, ending with a line break.
QString keineAnzeigeText();

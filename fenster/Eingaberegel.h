// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEvent>

// What an input event that reaches the application does besides going to its widget: the one place
// that says which input ends a replay or the demo, and what Alt and Meta do during a game.
namespace Eingaberegel {

enum class Folge {
    Weiter,           // the event goes on to its widget
    Beendet,          // it ends the replay or demo, and does nothing else
    BeendetUndWeiter, // it ends the replay or demo, and goes on (the menu bar chooses its item, another window takes it)
    Verschluckt,      // it does nothing at all: Alt or Meta in a game, which the menu bar must not take
    Spieltaste,       // Alt or Meta bound to an action of the running game: it acts, and goes nowhere else
    Menueleiste,      // F10: the window's menu bar takes the keys, as after a tap of Alt
};

// Where the event lands and what runs.
struct Lage
{
    bool vorfuehrung = false;    // a replay or the demo is shown or checked
    bool demo = false;           // ... and it is the demo
    bool spielLaeuft = false;    // a game runs, also held
    bool imHauptfenster = false; // the event's widget is in the main window
    bool aufMenueleiste = false; // ... on its menu bar
    bool mitMenueleiste = false; // the event's window has a menu bar on screen
    bool gebunden = false;       // the key is bound to one of the player's actions
    bool tonTaste = false;       // ... to one that sets the sound (M, "Leiser", "Lauter")
};

// Any key, click or wheel turn in the main window ends a replay, anywhere the demo, except the keys
// that set the sound, which act in the main window and leave whatever plays playing; Alt and Meta
// never reach the main window's menu bar while a game runs; F10, unless bound, takes a window's menu
// bar when no game runs.
Folge entscheide(QEvent::Type art, int taste, const Lage &lage);

} // namespace Eingaberegel

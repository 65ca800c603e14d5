// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A game played through the main window's handlers in game time: the real timers run, but no event
// loop ever lets them fire; the scripted player is at the keys every fifth tick.

#include "Testspieler.h"
#include "Unit1.h"

#include <algorithm>
#include <functional>

// Starts a game by starte and plays it until the enemies hit the cannon or ende ms of game time have
// passed, the player's keys given to druecke; vorEreignis runs before each tick, step and fire with
// the game time it comes at.
inline void spieleMitTestspieler(int ende, const std::function<void(int zeit)> &vorEreignis,
                                 const std::function<void()> &starte, const std::function<void(int taste)> &druecke)
{
    starte();
    const Spielstand &s = Form1->kern().Spiel;
    const int tick = Form1->Timer2->interval();
    const int schritt = Form1->Timer1->interval();
    const int feuer = Form1->Timer3->interval();
    int naechsterTick = tick;
    int naechsterSchritt = schritt;
    int naechstesFeuer = feuer;
    for (int zeit = 0; zeit < ende && !s.SpielEnde;) {
        zeit = std::min({naechsterTick, naechsterSchritt, naechstesFeuer});
        if (vorEreignis)
            vorEreignis(zeit);
        if (zeit == naechsterTick) {
            if ((zeit / tick) % 5 == 0) {
                if (const int taste = Testspieler::spielerTaste(s))
                    druecke(taste);
            }
            Form1->Timer2Timer();
            naechsterTick += tick;
        } else if (zeit == naechsterSchritt) {
            Form1->Timer1Timer();
            naechsterSchritt += schritt;
        } else {
            Form1->Timer3Timer();
            naechstesFeuer += feuer;
        }
    }
}

// The same through the menu's "Start" and the main window's key handler.
inline void spieleMitTestspieler(int ende, const std::function<void(int zeit)> &vorEreignis = {})
{
    spieleMitTestspieler(ende, vorEreignis, [] { Form1->Start1Click(); }, [](int taste) { Form1->Taste(taste); });
}

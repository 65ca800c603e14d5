// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game settings: chosen in the options window, taken over by the next "Start".
struct Spieleinstellungen
{
    int OptBewegung = 0;         // formation-step interval in ms
    int OptFeindSchussTempo = 0; // pixels an enemy shot falls per tick
    int OptSchussTempo = 0;      // animation tick interval in ms
    int OptFeuerRate = 0;        // enemy fire frequency 1..3
    double OptMultiplikator = 0; // shown only, never applied to the score
};

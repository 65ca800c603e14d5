// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Tabelle.h"

// The grid the game works on: a column's width and a row's height in pixels.
inline constexpr int Raster = 30;
// Columns of the formation, and enemies in each of its three rows.
inline constexpr int Spalten = 12;
inline constexpr int Reihen = 3;
// Enemy shots that can be in flight at once.
inline constexpr int Schussplaetze = 10;

// Marks an enemy that has been shot; every liveness test asks for a value of 0 or more.
inline constexpr int Zerstoert = -2000000000;

// One row of the formation: a column's base x while its enemy lives, Zerstoert once hit.
using Gegnerreihe12 = Tabelle<int, Spalten>;

// An enemy shot slot; in use while X is 0 or more, -1 marks it free.
struct FeindSchussSlot
{
    int X = 0;
    int Y = 0;
};

// Everything that makes up a game in progress. Plain values, so a test can set up any position directly.
struct Spielstand
{
    int SpielerX = 0;     // the cannon's left edge, a multiple of 30 within 0..360
    int SchussX = 0;      // x of the player's shot (the cannon's x when fired)
    int SchussY = 0;      // top edge of the player's shot
    int SchussAktiv = 0;  // 1 while the player's shot is in flight
    Gegnerreihe12 Gegner1; // top row
    Gegnerreihe12 Gegner2;
    Gegnerreihe12 Gegner3; // bottom row
    int FMove = 0;        // sideways offset of the formation, in columns
    int Gegnerreihe = 0;  // descent counter: 1 at the start of a wave, +1 at each edge
    int ReiheY = 0;       // y of the formation's top line
    int Richtung = 0;     // -1 after the right-moving branch ran, +1 after the left-moving one
    int RandErreicht = 0; // 1 while an edge correction waits to be consumed
    int Punkte = 0;       // the score; may be negative
    Tabelle<FeindSchussSlot, Schussplaetze> FeindSchuss;
    int FeindSchussTempo = 0; // pixels an enemy shot falls per tick
    int FeuerRate = 0;        // enemy fire frequency 1..3
    bool SpielEnde = false;   // true once the cannon has been hit
    bool WelleNeu = false;    // true when the formation has come down to its limit

    Gegnerreihe12 &gegner(int reihe) { return reihe == 1 ? Gegner1 : reihe == 2 ? Gegner2 : Gegner3; }
    const Gegnerreihe12 &gegner(int reihe) const
    {
        return reihe == 1 ? Gegner1 : reihe == 2 ? Gegner2 : Gegner3;
    }
    // Destroyed enemies over all three rows, 0..36.
    int zerstoerteGegner() const
    {
        int anzahl = 0;
        for (int r = 1; r <= Reihen; ++r)
            for (int x : gegner(r))
                anzahl += x < 0 ? 1 : 0;
        return anzahl;
    }
};

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A scripted player for whole games driven through the handlers: it dodges, aims and fires.

#include "Spielstand.h"
#include "Spielkern.h"

#include <QtGlobal>

namespace Testspieler {

// True when an enemy shot in column x is close enough to reach the cannon soon.
inline bool bedroht(const Spielstand &s, int x)
{
    for (const FeindSchussSlot &schuss : s.FeindSchuss) {
        if (schuss.X == x && schuss.Y > 240 && schuss.Y < 378)
            return true;
    }
    return false;
}

// The x of the nearest column that still has a live enemy on screen.
inline int naechstesZiel(const Spielstand &s)
{
    int bestes = s.SpielerX;
    int abstand = 1000;
    for (int r = 1; r <= Reihen; ++r) {
        for (int gegner : s.gegner(r)) {
            const int x = gegner + s.FMove * Raster;
            if (gegner >= 0 && x >= 0 && x <= 360 && qAbs(x - s.SpielerX) < abstand) {
                abstand = qAbs(x - s.SpielerX);
                bestes = x;
            }
        }
    }
    return bestes;
}

// One key, or none: away from a shot about to land, else towards the nearest enemy, then fire.
inline int spielerTaste(const Spielstand &s)
{
    const int ziel = naechstesZiel(s);
    if (bedroht(s, s.SpielerX))
        return s.SpielerX < 360 && !bedroht(s, s.SpielerX + 30) ? VK_RIGHT : VK_LEFT;
    if (ziel > s.SpielerX && !bedroht(s, s.SpielerX + 30))
        return VK_RIGHT;
    if (ziel < s.SpielerX && !bedroht(s, s.SpielerX - 30))
        return VK_LEFT;
    return ziel == s.SpielerX ? VK_SPACE : 0;
}

} // namespace Testspieler

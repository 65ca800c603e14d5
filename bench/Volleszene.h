// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The busiest scene a tick draws, shared by the benchmarks that time one.

#include "Spielstand.h"
#include "Testhilfen.h"

// s with a full formation mid-field, ten enemy shots falling clear of the cannon and the player's shot
// climbing below the formation.
inline Spielstand volleSzene(Spielstand s)
{
    stelleFormationAuf(s, {"############", "############", "############"});
    s.FMove = 0;
    s.Gegnerreihe = 3;
    s.ReiheY = 90;
    s.SpielerX = 0;
    s.SchussAktiv = 1;
    s.SchussX = 330;
    s.SchussY = 301;
    s.SpielEnde = false;
    for (int k = 1; k <= Schussplaetze; ++k)
        s.FeindSchuss[k] = {k * Raster, 150 + 10 * k};
    return s;
}

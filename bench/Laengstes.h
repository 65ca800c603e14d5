// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The longest replay the reader takes, Aufzeichnung::MaxTicks ticks (more than 13 hours at the 12 ms
// tick) recorded by the core: the formation's steps at their rate and the scripted player's keys,
// without enemy fire so that the game lasts. Made once per program, in a few seconds.

#include "Aufnahme.h"

inline const Wiederholung &laengste()
{
    static const Wiederholung w = [] {
        Kernumgebung u(true);
        Aufzeichnung aufzeichnung;
        u.kern.setAufzeichnung(&aufzeichnung);
        u.einstellungen = Schwer;
        u.start();
        const std::int64_t schritt = Schwer.OptBewegung / Schwer.OptSchussTempo;
        for (std::int64_t i = 1; i <= Aufzeichnung::MaxTicks; ++i) {
            if (i % schritt == 0)
                u.kern.Formationsschritt();
            if (i % 3 == 0)
                if (const int taste = Testspieler::spielerTaste(u.spiel()))
                    u.kern.Taste(taste);
            u.kern.Tick();
        }
        Wiederholung wiederholung;
        wiederholung.name = QStringLiteral("Dauer");
        wiederholung.punkte = u.spiel().Punkte;
        wiederholung.aufzeichnung = aufzeichnung;
        wiederholung.schlusswert = Pruefwert(u.spiel());
        return wiederholung;
    }();
    return w;
}

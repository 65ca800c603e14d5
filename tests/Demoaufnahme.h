// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The demo built into the program, recorded: the scripted player plays the first 45 seconds of a
// game at the options window's defaults, driven as the window's timers would drive it.

#include "Aufzeichnung.h"
#include "Kernumgebung.h"
#include "Testspieler.h"

#include <QTimeZone>

inline Wiederholung nimmDemoAuf()
{
    constexpr int Dauer = 45'000;
    Kernumgebung u(true);
    Aufzeichnung aufzeichnung;
    u.kern.setAufzeichnung(&aufzeichnung);
    u.start();
    const Spieleinstellungen &e = u.einstellungen;
    const Spielstand &s = u.spiel();
    int naechsterSchritt = e.OptBewegung;
    int naechstesFeuer = 1000;
    for (int zeit = e.OptSchussTempo; zeit <= Dauer && !s.SpielEnde; zeit += e.OptSchussTempo) {
        if (naechsterSchritt <= zeit) {
            u.kern.Formationsschritt();
            naechsterSchritt += e.OptBewegung;
        }
        if (naechstesFeuer <= zeit && !s.SpielEnde) {
            u.kern.Feindfeuer();
            naechstesFeuer += 1000;
        }
        // The player presses about every 95 ms, as a quick hand would.
        if ((zeit / e.OptSchussTempo) % 5 == 0 && !s.SpielEnde) {
            if (const int taste = Testspieler::spielerTaste(s))
                u.kern.Taste(taste);
        }
        if (!s.SpielEnde)
            u.kern.Tick();
    }
    Wiederholung demo;
    demo.name = QStringLiteral("Zyrabon");
    demo.punkte = s.Punkte;
    demo.datum = QDateTime(QDate(2027, 1, 2), QTime(12, 0), QTimeZone::utc());
    demo.aufzeichnung = aufzeichnung;
    demo.schlusswert = Pruefwert(s);
    return demo;
}

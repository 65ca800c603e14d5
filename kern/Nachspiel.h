// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Abspielung.h"
#include "Aufzeichnung.h"
#include "Klang.h"
#include "Spaltenzufall.h"
#include "Spielkern.h"

#include <QColor>
#include <QImage>

class Zeichenflaeche;

// A replay played again on the playfield the game draws on, by a core of its own: its own column
// draw, no log, no recording; its cues go to klang, or nowhere without one. The game's core, its
// state and its column draw stay untouched, and once the playback is gone the playfield holds the
// picture, pen and brush it had before.
class Nachspiel
{
public:
    // feld and klang must outlive the playback.
    Nachspiel(const Wiederholung &wiederholung, Zeichenflaeche &feld, Klang *klang);
    ~Nachspiel();
    Nachspiel(const Nachspiel &) = delete;
    Nachspiel &operator=(const Nachspiel &) = delete;

    Spielkern &kern() { return m_kern; }
    // The tick interval the game was played at.
    int tickMs() const { return m_wiederholung.aufzeichnung.einstellungen().OptSchussTempo; }

    // Starts the recorded game; then each bisZumTick plays up to and including the next tick, false
    // once the recording is over.
    void starte() { m_abspielung.starte(); }
    bool bisZumTick() { return m_abspielung.bisZumTick(); }
    bool amEnde() const { return m_abspielung.amEnde(); }

private:
    const Wiederholung m_wiederholung;
    Zeichenflaeche &m_feld;
    const QImage m_vorher;
    const QColor m_stift;
    const QColor m_pinsel;
    StummerKlang m_stille;
    LcgSpaltenzufall m_zufall;
    Spielkern m_kern;
    Abspielung m_abspielung;
};

// The short game built into the program that the demo shows when the table has no replay of its own
// (":/demo/demo.zyrw", made by the program tests/demoaufnahme); its table is empty.
Wiederholung eingebauteDemo();

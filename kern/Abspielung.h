// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Aufzeichnung.h"

#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>

class LcgSpaltenzufall;
class Spielkern;

// Plays a recording back on a core: the recorded start state and seed, "Start" with the recorded
// settings, then every event in its order, comparing each check value as its tick passes.
class Abspielung
{
public:
    // kern must draw its columns from zufall; kern, zufall and aufzeichnung must outlive the playback.
    Abspielung(Spielkern &kern, LcgSpaltenzufall &zufall, const Aufzeichnung &aufzeichnung);

    // Starts the recorded game on the core.
    void starte();
    // Plays the events up to and including the next tick, or only the next hoechstens events where no
    // tick comes sooner (hoechstens at least 1; the keys after a game's last tick are any number); false
    // when no event was left.
    bool bisZumTick(std::size_t hoechstens = std::numeric_limits<std::size_t>::max());
    // Plays what is left, to the recording's end, a difference or not.
    void bisZumEnde();
    bool amEnde() const { return m_naechstes >= m_aufzeichnung.ereignisse().size(); }

    // The tick after which the state first differed from the recording, if it did.
    std::optional<std::int64_t> abweichung() const { return m_abweichung; }
    std::int64_t ticks() const { return m_ticks; }

private:
    void spieleTick();

    Spielkern &m_kern;
    LcgSpaltenzufall &m_zufall;
    const Aufzeichnung &m_aufzeichnung;
    std::size_t m_naechstes = 0;
    std::uint32_t m_imLauf = 0; // ticks of the current run already played
    std::int64_t m_ticks = 0;
    std::optional<std::int64_t> m_abweichung;
};

// What playing a replay through headless found.
struct Pruefergebnis
{
    int nachgespielt = 0;                   // the score the playback reached at its end (or where it was cancelled)
    std::int64_t ticks = 0;                 // the ticks played: all the recording's, unless cancelled
    std::optional<std::int64_t> abweichung; // the first tick whose check value differs
    bool schlussStimmt = false;             // the state after the last event has the final check value
    bool punkteStimmen = false;             // the replayed score is the recorded one
    bool abgebrochen = false;               // the check was cancelled before the recording's end

    bool stimmt() const { return !abgebrochen && !abweichung && schlussStimmt && punkteStimmen; }
};

// Plays the replay on a core of its own with no window, no sound and no timers, as fast as the rules
// run, to the recording's end whatever differs on the way. When abbrechen is given it is looked at
// every Aufzeichnung::Pruefabstand ticks (and as often among events without a tick); once it holds
// true the check ends, cancelled. Touches nothing another thread uses: any thread may run it.
Pruefergebnis pruefe(const Wiederholung &wiederholung, const std::atomic<bool> *abbrechen = nullptr);

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Spieleinstellungen.h"
#include "Spielstand.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// A hash of everything a game's state holds, the score included: the recording's check value.
std::uint32_t Pruefwert(const Spielstand &s);

// One game as the rules saw it: its settings, the state and the column draw's seed it started from,
// and every event that reached the rules, in order. Ticks are counted in runs; after every
// Pruefabstand-th tick the state's check value is kept. Recording allocates only while its buffers
// grow past what a long game needs, never per tick.
class Aufzeichnung
{
public:
    // Ticks between two check values.
    static constexpr int Pruefabstand = 250;
    // The most ticks one recording holds: more than ten hours at the fastest tick.
    static constexpr std::int64_t MaxTicks = 4'000'000;
    // Formation steps between two ticks: the step's timer (1.7 s and more) is far slower than any tick.
    static constexpr int MaxSchritteJeLuecke = 1;
    // Enemy fire between two ticks: its second is longer than any tick.
    static constexpr int MaxFeuerJeLuecke = 1;
    // Keys between two ticks: more than auto-repeat and a hand on every bound key deliver in one.
    static constexpr int MaxTastenJeLuecke = 48;

    enum class Art : std::uint8_t { Ticks, Schritt, Feuer, Taste };
    // Four bytes each: a check of a long file holds millions of them.
    struct Ereignis
    {
        Art art : 8;
        std::uint32_t wert : 24; // ticks in the run (at most MaxTicks), or the key code (at most 0xffff)
    };

    // A new recording of a game about to start from vorStart with these settings and draw seed.
    void beginne(const Spieleinstellungen &einstellungen, const Spielstand &vorStart, std::uint32_t zufall);
    // A recording of a game whose column draw cannot be recorded: nothing is kept until the next beginne.
    void verwirf();

    void schritt() { merke(Art::Schritt, 0); }
    void feuer() { merke(Art::Feuer, 0); }
    void taste(int key) { merke(Art::Taste, std::uint32_t(key)); }
    // After a tick: counts it and, every Pruefabstand ticks, keeps the check value of nachher.
    void tick(const Spielstand &nachher);

    // True from beginne on, as long as the game stays within what a replay holds: MaxTicks, keys
    // from 0 to 0xffff, and between two ticks (or before the first) at most MaxSchritteJeLuecke steps,
    // MaxFeuerJeLuecke enemy fire and MaxTastenJeLuecke keys; after the last tick any number of keys.
    bool gueltig() const { return m_zustand == Zustand::Laeuft; }

    const Spieleinstellungen &einstellungen() const { return m_einstellungen; }
    const Spielstand &startstand() const { return m_start; }
    std::uint32_t zufall() const { return m_zufall; }
    const std::vector<Ereignis> &ereignisse() const { return m_ereignisse; }
    const std::vector<std::uint32_t> &pruefwerte() const { return m_pruefwerte; }
    std::int64_t ticks() const { return m_ticks; }

    // The events as text: runs of ticks "T<n>", "S" a formation step, "F" enemy fire, "K<code>" a key,
    // and "=<8 hex digits>" the check value after every Pruefabstand-th tick; lines of at most 100 bytes.
    QByteArray text() const;
    // Reads what text() wrote; nothing for anything else (a check value out of its place, a run
    // across one, an unknown word, more than MaxTicks, more events between two ticks than gueltig() allows).
    static std::optional<Aufzeichnung> ausText(QByteArrayView text, const Spieleinstellungen &einstellungen,
                                               const Spielstand &vorStart, std::uint32_t zufall);

private:
    // The events since the last tick, each kind against its bound; the reader and the recorder share it.
    struct Luecke
    {
        int schritte = 0;
        int feuer = 0;
        int tasten = 0;
        // One more event in the gap: false once it is a step or fire too many for any gap.
        bool nimm(Art art);
        // A tick ends the gap: false when it held more keys than a gap between two ticks may. The
        // next gap starts empty.
        bool schliesse();
    };
    // Nothing recorded (never begun, or a column draw without a seed), recording, or a game that went
    // past what a replay holds.
    enum class Zustand : std::uint8_t { Ohne, Laeuft, Ueberschritten };

    void merke(Art art, std::uint32_t wert);

    Spieleinstellungen m_einstellungen;
    Spielstand m_start;
    std::uint32_t m_zufall = 0;
    std::vector<Ereignis> m_ereignisse;
    std::vector<std::uint32_t> m_pruefwerte;
    std::int64_t m_ticks = 0;
    Luecke m_luecke;
    Zustand m_zustand = Zustand::Ohne;
};

static_assert(sizeof(Aufzeichnung::Ereignis) == 4);
static_assert(Aufzeichnung::MaxTicks < 1 << 24, "a run of ticks fits an event's 24 bits");

// A replay as the game keeps it: who made which score when, into which table, and its recording.
// The file is text: a first line "Zyrabon-Wiederholung <version>", then "Key: value" lines (name,
// score, date, table, settings, seed, start state, ticks and the final check value), a blank line
// and the recording's events.
struct Wiederholung
{
    static constexpr int Version = 1;
    // Larger files are not replays.
    static constexpr qsizetype MaxGroesse = 16 * 1024 * 1024;
    // The header's first bytes that hold it whole: its longest lines, a name and a path escaped,
    // stay far below this.
    static constexpr qsizetype MaxKopf = 64 * 1024;

    QString name;
    int punkte = 0;
    QDateTime datum;
    QString tabelle; // the table's absolute path
    Aufzeichnung aufzeichnung;
    // The check value of the state after the last event.
    std::uint32_t schlusswert = 0;

    // The whole file.
    QByteArray text() const;

};

// Why bytes are not a replay the game can play.
enum class Wiederholungsfehler { KeineWiederholung, NeuereVersion, Beschaedigt, ZuGross };

struct GeleseneWiederholung
{
    std::optional<Wiederholung> wiederholung;
    Wiederholungsfehler fehler = Wiederholungsfehler::KeineWiederholung;
};

// Reads a file's bytes: the replay, or why it is none. A start state or settings the game cannot
// reach count as damage.
GeleseneWiederholung liesWiederholung(QByteArrayView bytes);
// Only the header, up to the events: enough for the table to find a replay by its entry. The
// recording then holds the start but no events.
GeleseneWiederholung liesWiederholungskopf(QByteArrayView bytes);

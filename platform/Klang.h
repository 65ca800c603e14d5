// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The loudest of the sound's levels, the cues as recorded; level 0 is silent.
inline constexpr int KlangStufen = 10;

// The game's three sound cues: 1 the player's shot, 2 game start, 3 new wave.
class Klang
{
public:
    virtual ~Klang() = default;
    // Starts cue 1–3 at once without waiting for it; a cue still playing is cut off.
    virtual void play(int cue) = 0;
    // The level, 0 to KlangStufen, of the cues started from now on, their amplitude in proportion;
    // never waits. A sound that cannot be set ignores it.
    virtual void setVolume(int) {}
};

// Plays nothing: for a game that is checked or shown in silence, or timed rather than listened to.
class StummerKlang : public Klang
{
public:
    void play(int) override {}
};

// Every cue is played as mono 16-bit samples at this rate.
inline constexpr int KlangRate = 44100;

// Resource path of cue 1–3: a 16-bit mono PCM wave file.
QString cueResourcePath(int cue);

// Cue 1–3 as it is played: its resource's samples at KlangRate, resampled as they are read, so no
// copy of them is kept; a resource stored uncompressed is read where it lies in the program.
class Cue
{
public:
    // Empty if the resource is missing or not 16-bit mono PCM.
    explicit Cue(int cue);
    // Number of samples at KlangRate.
    size_t length() const { return m_laenge; }
    // Writes samples from..from + n - 1 (at KlangRate) into out; returns how many there were.
    size_t read(size_t from, int16_t *out, size_t n) const;

private:
    QByteArray m_datei;
    const char *m_proben = nullptr;
    size_t m_anzahl = 0;
    uint32_t m_rate = 0;
    size_t m_laenge = 0;
};

// All of cue 1–3 at KlangRate; empty if the resource is unusable.
std::vector<int16_t> decodeCue(int cue);

// Plays the cues through one long-lived PulseAudio stream.
// Runs silent while no sound server is reachable, and connects again whenever one appears.
// The client library is loaded, by the given soname, only when a connection is first tried; where
// it cannot be loaded the game plays on silently.
class PulseKlang : public Klang
{
public:
    explicit PulseKlang(std::string library = "libpulse.so.0");
    ~PulseKlang() override;
    PulseKlang(const PulseKlang &) = delete;
    PulseKlang &operator=(const PulseKlang &) = delete;

    // Hands the cue to the sound thread and returns; never waits for the server.
    void play(int cue) override;
    // Taken by the sound thread at the next cue's start; a level outside 0 to KlangStufen is clamped.
    void setVolume(int level) override;
    // True while a stream to a sound server is ready to play.
    bool hasOutput() const;

private:
    struct Zustand;
    std::unique_ptr<Zustand> d;
};

// Plays the cues through an output it makes while the sound is on, at the level set. Muted, it plays
// nothing and holds no output at all, so no connection or stream to a sound server is open.
class Klangschalter : public Klang
{
public:
    using Output = std::function<std::unique_ptr<Klang>()>;

    // makeOutput is called whenever the sound is turned on, and at once unless muted.
    Klangschalter(Output makeOutput, bool muted, int volume = KlangStufen);

    void play(int cue) override;
    // Muting closes the output; turning the sound on again makes a new one.
    void setMuted(bool muted);
    bool muted() const { return !m_ausgabe; }
    // The level of the output, and of every output made later.
    void setVolume(int level) override;
    int volume() const { return m_stufe; }

private:
    Output m_machen;
    std::unique_ptr<Klang> m_ausgabe;
    int m_stufe = KlangStufen;
};

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Records a PulseAudio source (the test server's null-sink monitor) and finds the cues in it.
// The test server's sink has the cues' own format, so a cue comes back sample for sample.

#include "Einsatzsuche.h"
#include "Klang.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class Mitschnitt
{
public:
    using Uhr = std::chrono::steady_clock;

    // Starts recording `quelle` and returns once the recording runs (or has failed).
    explicit Mitschnitt(const std::string &quelle = "zyrabon.monitor")
    {
        m_schleife = pa_threaded_mainloop_new();
        pa_threaded_mainloop_lock(m_schleife);
        pa_threaded_mainloop_start(m_schleife);
        m_kontext = pa_context_new(pa_threaded_mainloop_get_api(m_schleife), "Mitschnitt");
        pa_context_set_state_callback(m_kontext, &Mitschnitt::signalisiere, this);
        pa_context_connect(m_kontext, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
        while (pa_context_get_state(m_kontext) != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(pa_context_get_state(m_kontext)))
            pa_threaded_mainloop_wait(m_schleife);
        if (pa_context_get_state(m_kontext) == PA_CONTEXT_READY) {
            const pa_sample_spec format{PA_SAMPLE_S16LE, uint32_t(KlangRate), 1};
            m_strom = pa_stream_new(m_kontext, "Mitschnitt", &format, nullptr);
            pa_stream_set_state_callback(m_strom, &Mitschnitt::stromGeaendert, this);
            pa_stream_set_read_callback(m_strom, &Mitschnitt::lies, this);
            pa_buffer_attr puffer{uint32_t(-1), uint32_t(-1), uint32_t(-1), uint32_t(-1),
                                  uint32_t(pa_usec_to_bytes(5 * PA_USEC_PER_MSEC, &format))};
            pa_stream_connect_record(m_strom, quelle.c_str(), &puffer, PA_STREAM_ADJUST_LATENCY);
            while (pa_stream_get_state(m_strom) == PA_STREAM_CREATING)
                pa_threaded_mainloop_wait(m_schleife);
            // An idle null sink may have mixed up to two seconds ahead; the recording counts once
            // samples come in small steps.
            while (pa_stream_get_state(m_strom) == PA_STREAM_READY && m_proben.size() < size_t(KlangRate / 10))
                pa_threaded_mainloop_wait(m_schleife);
            m_laeuft = pa_stream_get_state(m_strom) == PA_STREAM_READY;
        }
        pa_threaded_mainloop_unlock(m_schleife);
    }

    ~Mitschnitt()
    {
        pa_threaded_mainloop_lock(m_schleife);
        if (m_strom) {
            pa_stream_disconnect(m_strom);
            pa_stream_unref(m_strom);
        }
        pa_context_disconnect(m_kontext);
        pa_context_unref(m_kontext);
        pa_threaded_mainloop_unlock(m_schleife);
        pa_threaded_mainloop_stop(m_schleife);
        pa_threaded_mainloop_free(m_schleife);
    }

    Mitschnitt(const Mitschnitt &) = delete;
    Mitschnitt &operator=(const Mitschnitt &) = delete;

    bool laeuft() const { return m_laeuft; }

    std::vector<int16_t> proben() const
    {
        std::lock_guard sperre(m_mutex);
        return m_proben;
    }

    // When sample n had reached us: the arrival of the fragment that holds it. The server mixes a
    // little ahead, so this is the latest the sample can have reached it, never earlier.
    Uhr::time_point zeitVon(size_t n) const
    {
        std::lock_guard sperre(m_mutex);
        for (const auto &[ende, zeit] : m_ankuenfte)
            if (n < ende)
                return zeit;
        return Uhr::time_point::max();
    }

private:
    static void signalisiere(pa_context *, void *selbst)
    {
        pa_threaded_mainloop_signal(static_cast<Mitschnitt *>(selbst)->m_schleife, 0);
    }
    static void stromGeaendert(pa_stream *, void *selbst)
    {
        pa_threaded_mainloop_signal(static_cast<Mitschnitt *>(selbst)->m_schleife, 0);
    }
    static void lies(pa_stream *s, size_t, void *selbst)
    {
        auto *m = static_cast<Mitschnitt *>(selbst);
        const auto jetzt = Uhr::now();
        const void *daten = nullptr;
        size_t bytes = 0;
        while (pa_stream_readable_size(s) > 0 && pa_stream_peek(s, &daten, &bytes) == 0 && bytes > 0) {
            std::lock_guard sperre(m->m_mutex);
            const size_t anzahl = bytes / sizeof(int16_t);
            if (daten) {
                const auto *p = static_cast<const int16_t *>(daten);
                m->m_proben.insert(m->m_proben.end(), p, p + anzahl);
            } else {
                m->m_proben.resize(m->m_proben.size() + anzahl, 0); // a hole in the recording
            }
            m->m_ankuenfte.emplace_back(m->m_proben.size(), jetzt);
            pa_stream_drop(s);
        }
        pa_threaded_mainloop_signal(m->m_schleife, 0);
    }

    pa_threaded_mainloop *m_schleife = nullptr;
    pa_context *m_kontext = nullptr;
    pa_stream *m_strom = nullptr;
    bool m_laeuft = false;
    mutable std::mutex m_mutex;
    std::vector<int16_t> m_proben;
    std::vector<std::pair<size_t, Uhr::time_point>> m_ankuenfte;
};

// A cue as played, and where and when the recording has it.
struct GespielterCue
{
    int cue = 0;
    Mitschnitt::Uhr::time_point aufruf;
    std::optional<size_t> einsatz;
    double verzugMs = 0; // from the call to the cue's first sample arriving in the recording
};

// Finds the cues, played at the level, in order in the recording: each must follow the previous one.
inline void ordneZu(std::vector<GespielterCue> &gespielt, const Mitschnitt &mitschnitt, const std::vector<int16_t> &aufnahme,
                    const std::vector<std::vector<int16_t>> &cues, int stufe = KlangStufen)
{
    size_t ab = 0;
    for (GespielterCue &g : gespielt) {
        g.einsatz = findeEinsatz(aufnahme, cues[size_t(g.cue - 1)], ab, stufe);
        if (!g.einsatz)
            return;
        ab = *g.einsatz + 1;
        g.verzugMs = std::chrono::duration<double, std::milli>(mitschnitt.zeitVon(*g.einsatz) - g.aufruf).count();
    }
}

// How late a cue's first sample may come after its call. The median holds the goal; a single cue
// on a loaded machine may come later, but never as late as a cue left waiting for another to end.
struct Einsatzschranke
{
    double medianMs = 30;
    double hoechstensMs = 250;
};

// Checks a recording against the cues played into it at the level (above 0): each cue heard in
// order, its onset within the bounds, every sample of it until the next cue cuts it off, and silence
// everywhere else. Returns the first fault found, or an empty text.
inline std::string pruefeAufnahme(std::vector<GespielterCue> &gespielt, const Mitschnitt &mitschnitt,
                                  const std::vector<std::vector<int16_t>> &cues, Einsatzschranke schranke = {},
                                  int stufe = KlangStufen)
{
    const std::vector<int16_t> aufnahme = mitschnitt.proben();
    ordneZu(gespielt, mitschnitt, aufnahme, cues, stufe);
    const auto still = [&](size_t von, size_t bis) {
        return std::all_of(aufnahme.begin() + long(von), aufnahme.begin() + long(bis), [](int16_t p) { return p == 0; });
    };
    size_t bisher = 0;
    for (size_t i = 0; i < gespielt.size(); ++i) {
        const GespielterCue &g = gespielt[i];
        const std::string name = "cue " + std::to_string(i + 1) + " (" + std::to_string(g.cue) + ")";
        if (!g.einsatz)
            return name + " was not heard";
        if (g.verzugMs > schranke.hoechstensMs)
            return name + " started " + std::to_string(g.verzugMs) + " ms after its call";
        if (!still(bisher, *g.einsatz))
            return "sound before " + name;
        const std::vector<int16_t> &cue = cues[size_t(g.cue - 1)];
        const size_t naechster = i + 1 < gespielt.size() && gespielt[i + 1].einsatz ? *gespielt[i + 1].einsatz : aufnahme.size();
        const size_t laenge = std::min(cue.size(), naechster - *g.einsatz);
        if (i + 1 == gespielt.size() && laenge < cue.size())
            return name + " was cut short by the end of the recording";
        if (!std::equal(cue.begin(), cue.begin() + long(laenge), aufnahme.begin() + long(*g.einsatz),
                        [stufe](int16_t probe, int16_t gehoert) { return klingtWie(gehoert, probe, stufe); }))
            return name + " does not sound as recorded from its onset on";
        bisher = *g.einsatz + laenge;
    }
    if (!still(bisher, aufnahme.size()))
        return "sound after the last cue";
    std::vector<double> verzug;
    for (const GespielterCue &g : gespielt)
        verzug.push_back(g.verzugMs);
    std::sort(verzug.begin(), verzug.end());
    if (!verzug.empty() && verzug[verzug.size() / 2] > schranke.medianMs)
        return "the median onset is " + std::to_string(verzug[verzug.size() / 2]) + " ms";
    return {};
}

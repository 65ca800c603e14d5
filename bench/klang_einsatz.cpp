// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Onset of the sound cues on a real PulseAudio server: the time from play() to the cue's first
// samples arriving in a recording of the sink's monitor, for PulseKlang and, in the same run, for a
// plain client that keeps one stream open (pa_simple, 20 ms target latency) and writes the same
// samples, silence in between. Random cues with random gaps of 20 ms to 1 s.
//
//   tests/tonserver.sh start /tmp/ton && PULSE_SERVER=unix:/tmp/ton/native build/bench/klang_einsatz [cues, default 300] [level]
//
// PulseKlang plays at the level given, 1 to 10 (default 10, full); the plain client always at full.
// Prints p50, p99 and worst for both and their ratios, how long play() took, and every cue lost.

#include "Klang.h"
#include "Mitschnitt.h"

#include <QCoreApplication>

#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <thread>

namespace {

using Uhr = Mitschnitt::Uhr;

// The floor: a plain blocking client that writes 5 ms pieces without end, a cue's samples once asked for.
class EinfacherSpieler
{
public:
    explicit EinfacherSpieler(const std::vector<std::vector<int16_t>> &cues)
        : m_cues(cues)
    {
        const pa_sample_spec format{PA_SAMPLE_S16LE, uint32_t(KlangRate), 1};
        const pa_buffer_attr puffer{uint32_t(-1), uint32_t(pa_usec_to_bytes(20 * PA_USEC_PER_MSEC, &format)),
                                    uint32_t(-1), uint32_t(-1), uint32_t(-1)};
        m_simple = pa_simple_new(nullptr, "Boden", PA_STREAM_PLAYBACK, nullptr, "Boden", &format, nullptr, &puffer, nullptr);
        if (m_simple)
            m_faden = std::thread([this] { laufe(); });
    }
    ~EinfacherSpieler()
    {
        m_ende = true;
        if (m_faden.joinable())
            m_faden.join();
        if (m_simple)
            pa_simple_free(m_simple);
    }
    bool laeuft() const { return m_simple != nullptr; }
    void play(int cue) { m_wunsch = cue; }

private:
    void laufe()
    {
        std::vector<int16_t> stueck(KlangRate / 200);
        const std::vector<int16_t> *cue = nullptr;
        size_t pos = 0;
        while (!m_ende) {
            if (const int neu = m_wunsch.exchange(0)) {
                cue = &m_cues[size_t(neu - 1)];
                pos = 0;
            }
            std::fill(stueck.begin(), stueck.end(), 0);
            if (cue) {
                const size_t n = std::min(stueck.size(), cue->size() - pos);
                std::copy_n(cue->begin() + long(pos), n, stueck.begin());
                pos += n;
                if (pos == cue->size())
                    cue = nullptr;
            }
            pa_simple_write(m_simple, stueck.data(), stueck.size() * sizeof(int16_t), nullptr);
        }
    }

    const std::vector<std::vector<int16_t>> &m_cues;
    pa_simple *m_simple = nullptr;
    std::thread m_faden;
    std::atomic<int> m_wunsch{0};
    std::atomic<bool> m_ende{false};
};

struct Ergebnis
{
    std::vector<double> verzug;
    int verloren = 0;
    std::vector<double> aufrufUs;
};

Ergebnis miss(const std::vector<std::vector<int16_t>> &cues, int anzahl, const std::function<void(int)> &spiele,
              int stufe = KlangStufen)
{
    Mitschnitt mitschnitt;
    std::mt19937 zufall(4711);
    std::uniform_int_distribution<int> welcher(1, 3);
    std::uniform_int_distribution<int> pause(20, 1000);
    std::vector<GespielterCue> gespielt;
    Ergebnis e;
    auto naechster = Uhr::now() + std::chrono::milliseconds(200);
    for (int i = 0; i < anzahl; ++i) {
        std::this_thread::sleep_until(naechster);
        GespielterCue g;
        g.cue = welcher(zufall);
        g.aufruf = Uhr::now();
        spiele(g.cue);
        e.aufrufUs.push_back(std::chrono::duration<double, std::micro>(Uhr::now() - g.aufruf).count());
        gespielt.push_back(g);
        naechster += std::chrono::milliseconds(pause(zufall));
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ordneZu(gespielt, mitschnitt, mitschnitt.proben(), cues, stufe);
    for (const GespielterCue &g : gespielt) {
        if (g.einsatz)
            e.verzug.push_back(g.verzugMs);
        else
            ++e.verloren;
    }
    std::sort(e.verzug.begin(), e.verzug.end());
    std::sort(e.aufrufUs.begin(), e.aufrufUs.end());
    return e;
}

double quantil(const std::vector<double> &v, double q)
{
    return v.empty() ? 0 : v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

void zeige(const char *name, const Ergebnis &e)
{
    std::printf("%-10s onset p50 %6.2f ms  p99 %6.2f ms  worst %6.2f ms  lost %d;  play() p50 %.1f us  p99 %.1f us  worst %.1f us\n",
                name, quantil(e.verzug, 0.5), quantil(e.verzug, 0.99), e.verzug.empty() ? 0 : e.verzug.back(), e.verloren,
                quantil(e.aufrufUs, 0.5), quantil(e.aufrufUs, 0.99), e.aufrufUs.back());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int anzahl = argc > 1 ? std::atoi(argv[1]) : 300;
    const int stufe = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, KlangStufen) : KlangStufen;
    const std::vector<std::vector<int16_t>> cues{decodeCue(1), decodeCue(2), decodeCue(3)};

    Ergebnis klang;
    {
        PulseKlang spieler;
        for (int i = 0; i < 500 && !spieler.hasOutput(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!spieler.hasOutput()) {
            std::puts("no sound server");
            return 1;
        }
        spieler.setVolume(stufe);
        klang = miss(cues, anzahl, [&](int cue) { spieler.play(cue); }, stufe);
    }
    Ergebnis boden;
    {
        EinfacherSpieler spieler(cues);
        if (!spieler.laeuft()) {
            std::puts("no sound server");
            return 1;
        }
        boden = miss(cues, anzahl, [&](int cue) { spieler.play(cue); });
    }
    std::printf("PulseKlang at level %d of %d\n", stufe, KlangStufen);
    zeige("PulseKlang", klang);
    zeige("floor", boden);
    std::printf("ratio to floor: p50 %.2f  p99 %.2f  worst %.2f;  p99 %.2f ms against the 30 ms bound: %.2f\n",
                quantil(klang.verzug, 0.5) / quantil(boden.verzug, 0.5), quantil(klang.verzug, 0.99) / quantil(boden.verzug, 0.99),
                klang.verzug.empty() ? 0 : klang.verzug.back() / boden.verzug.back(), quantil(klang.verzug, 0.99),
                quantil(klang.verzug, 0.99) / 30);
    return klang.verloren + boden.verloren == 0 ? 0 : 1;
}

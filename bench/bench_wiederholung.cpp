// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What replays cost:
//   Verify          a recorded ten-minute game at the fastest settings (12 ms tick) checked with pruefe(),
//                   headless; the counter realtime_x is how many times faster than it was played;
//   VerifyLongest   the longest replay the reader takes, Aufzeichnung::MaxTicks ticks (more than 13 hours
//                   at the 12 ms tick) recorded by the core: the formation's steps at their rate and the
//                   scripted player's keys, without enemy fire so that the game lasts; checked with pruefe();
//   Tick/recording  a tick on a full scene over the core alone, without (0) and with (1) the game
//                   recording it, for recording's cost per tick.

#include "Abspielung.h"
#include "Aufnahme.h"
#include "Laengstes.h"
#include "Volleszene.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// The first of the scripted player's games at the fastest settings that lasts the whole ten minutes:
// without the random keys it dodges every shot, most times.
const Wiederholung &zehnMinuten()
{
    static const Wiederholung w = [] {
        for (unsigned saat = 1;; ++saat) {
            GespielteRunde runde = spiele(saat, Schwer, 600, false);
            if (runde.wiederholung.aufzeichnung.ticks() == 600'000 / Schwer.OptSchussTempo - 1)
                return runde.wiederholung;
        }
    }();
    return w;
}

void Verify(benchmark::State &state)
{
    const Wiederholung &w = zehnMinuten();
    for (auto _ : state) {
        const Pruefergebnis ergebnis = pruefe(w);
        if (!ergebnis.stimmt())
            state.SkipWithError("the replay does not agree");
        benchmark::DoNotOptimize(ergebnis);
    }
    const double spielzeit = double(w.aufzeichnung.ticks()) * Schwer.OptSchussTempo / 1000.0;
    state.counters["ticks"] = double(w.aufzeichnung.ticks());
    state.counters["realtime_x"] = benchmark::Counter(spielzeit, benchmark::Counter::kIsIterationInvariantRate);
}

void VerifyLongest(benchmark::State &state)
{
    const Wiederholung &w = laengste();
    if (!w.aufzeichnung.gueltig() || w.aufzeichnung.ticks() != Aufzeichnung::MaxTicks) {
        state.SkipWithError("the long game was not recorded whole");
        return;
    }
    for (auto _ : state) {
        const Pruefergebnis ergebnis = pruefe(w);
        if (!ergebnis.stimmt())
            state.SkipWithError("the replay does not agree");
        benchmark::DoNotOptimize(ergebnis);
    }
    state.counters["ticks"] = double(w.aufzeichnung.ticks());
    state.counters["events"] = double(w.aufzeichnung.ereignisse().size());
    state.counters["file_bytes"] = double(w.text().size());
}

void Tick(benchmark::State &state)
{
    Kernumgebung u(true);
    Aufzeichnung aufzeichnung;
    if (state.range(0) != 0)
        u.kern.setAufzeichnung(&aufzeichnung);
    u.einstellungen = Schwer;
    u.start();
    const Spielstand szene = volleSzene(u.spiel());
    for (auto _ : state) {
        u.spiel() = szene;
        u.kern.Tick();
    }
    if (state.range(0) != 0 && aufzeichnung.ticks() != std::int64_t(state.iterations()))
        state.SkipWithError("the ticks were not recorded");
}

} // namespace

BENCHMARK(Verify)->Unit(benchmark::kMillisecond);
BENCHMARK(VerifyLongest)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Tick)->ArgName("recording")->Arg(0)->Arg(1);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

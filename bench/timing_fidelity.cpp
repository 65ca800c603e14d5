// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How closely the real animation tick keeps its interval: plays the game on the offscreen platform
// with silent sound and the real column draw, records every Timer2 timeout and compares it with the
// nominal schedule. A game that ends is started again at once; intervals are only taken within one game.
//
//   build/bench/timing_fidelity [seconds per interval, default 10] [repeats, default 1]
//
// For each interval (12 ms, the "Hard" tick, and 19 ms, the default) and repeat it prints the tick
// count, mean and median interval, lateness against the ideal schedule (start + n × interval) and
// against the previous tick + interval (median, p99, max), the early ticks and the intervals counted
// in 0.5 ms buckets; with more than one repeat, the medians over the repeats follow.
// Goals: mean interval within 1 % of nominal, p99 lateness ≤ 2 ms, no early tick.

#include "Messprogramm.h"
#include "Unit1.h"
#include "Unit4.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

// One game: the moment its timers were started and the time of each tick after that, in ns.
struct Lauf
{
    qint64 start = 0;
    std::vector<qint64> ticks;
};

double ms(double ns)
{
    return ns / 1e6;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Nearest rank.
double perzentil(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t rang = size_t(std::ceil(p / 100.0 * double(v.size())));
    return v[std::max<size_t>(rang, 1) - 1];
}

struct Ergebnis
{
    int intervall = 0;
    size_t ticks = 0;
    size_t spiele = 0;
    double mittel = 0, medianIntervall = 0;
    double idealMedian = 0, idealP99 = 0, idealMax = 0;
    double vorigerMedian = 0, vorigerP99 = 0, vorigerMax = 0;
    size_t zuKurz = 0, vorIdeal = 0, frueh = 0, verpasst = 0;
    std::map<int, size_t> eimer; // interval in 0.5 ms steps -> count
};

Ergebnis auswerten(int intervall, const std::vector<Lauf> &laeufe)
{
    const double nominal = intervall * 1e6;
    std::vector<double> abstaende, gegenIdeal, gegenVorigen;
    Ergebnis e;
    e.intervall = intervall;
    for (const Lauf &lauf : laeufe) {
        if (lauf.ticks.empty())
            continue;
        ++e.spiele;
        qint64 vorher = lauf.start;
        for (size_t n = 0; n < lauf.ticks.size(); ++n) {
            const qint64 t = lauf.ticks[n];
            const double abstand = double(t - vorher);
            const double ideal = double(lauf.start) + double(n + 1) * nominal;
            abstaende.push_back(abstand);
            gegenIdeal.push_back(double(t) - ideal);
            gegenVorigen.push_back(abstand - nominal);
            const bool kurz = abstand < nominal - 0.5e6;
            const bool vorZeit = double(t) < ideal;
            e.zuKurz += kurz ? 1 : 0;
            e.vorIdeal += vorZeit ? 1 : 0;
            e.frueh += kurz || vorZeit ? 1 : 0;
            // Qt gives up a tick that is a whole interval late and counts the schedule from there.
            e.verpasst += abstand > 2 * nominal ? 1 : 0;
            ++e.eimer[int(std::floor(abstand / 0.5e6))];
            vorher = t;
        }
    }
    e.ticks = abstaende.size();
    double summe = 0;
    for (double a : abstaende)
        summe += a;
    e.mittel = abstaende.empty() ? 0 : ms(summe / double(abstaende.size()));
    e.medianIntervall = ms(median(abstaende));
    e.idealMedian = ms(median(gegenIdeal));
    e.idealP99 = ms(perzentil(gegenIdeal, 99));
    e.idealMax = ms(perzentil(gegenIdeal, 100));
    e.vorigerMedian = ms(median(gegenVorigen));
    e.vorigerP99 = ms(perzentil(gegenVorigen, 99));
    e.vorigerMax = ms(perzentil(gegenVorigen, 100));
    return e;
}

void drucke(const Ergebnis &e)
{
    std::printf("%2d ms: %zu ticks in %zu games; interval mean %.3f ms (%+.2f %%), median %.3f ms\n", e.intervall,
                e.ticks, e.spiele, e.mittel, (e.mittel / e.intervall - 1) * 100, e.medianIntervall);
    std::printf("       lateness vs ideal schedule: median %.3f, p99 %.3f, max %.3f ms\n", e.idealMedian, e.idealP99,
                e.idealMax);
    std::printf("       lateness vs previous tick:  median %.3f, p99 %.3f, max %.3f ms\n", e.vorigerMedian,
                e.vorigerP99, e.vorigerMax);
    std::printf("       early: %zu (%zu shorter than nominal - 0.5 ms, %zu before their ideal time); "
                "%zu intervals longer than twice nominal\n",
                e.frueh, e.zuKurz, e.vorIdeal, e.verpasst);
    std::printf("       intervals per 0.5 ms:");
    size_t weiter = 0;
    for (const auto &[eimer, anzahl] : e.eimer) {
        if (eimer * 0.5 >= e.intervall + 5)
            weiter += anzahl;
        else
            std::printf(" [%.1f,%.1f) %zu", eimer * 0.5, eimer * 0.5 + 0.5, anzahl);
    }
    if (weiter)
        std::printf(" [>=%d) %zu", e.intervall + 5, weiter);
    std::printf("\n");
}

// Plays for the given time at the given tick and returns every game's ticks.
std::vector<Lauf> spiele(int intervall, int sekunden, const QElapsedTimer &uhr)
{
    std::vector<Lauf> laeufe;
    Form4->Einstellungen.OptSchussTempo = intervall;
    const auto starte = [&] {
        laeufe.push_back({uhr.nsecsElapsed(), {}});
        Form1->Start1Click();
    };
    // Connected after the game's own handler, so the tick's work is done when this runs.
    const QMetaObject::Connection verbindung = QObject::connect(Form1->Timer2, &QTimer::timeout, Form1, [&] {
        laeufe.back().ticks.push_back(uhr.nsecsElapsed());
        if (Form1->kern().Spiel.SpielEnde)
            starte();
    });
    QEventLoop schleife;
    QTimer::singleShot(sekunden * 1000, Qt::PreciseTimer, &schleife, &QEventLoop::quit);
    starte();
    schleife.exec();
    QObject::disconnect(verbindung);
    for (QTimer *t : {Form1->Timer1, Form1->Timer2, Form1->Timer3})
        t->stop();
    return laeufe;
}

} // namespace

int main(int argc, char **argv)
{
    const Messprogramm programm(argc, argv);
    const int sekunden = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const int wiederholungen = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;

    QElapsedTimer uhr;
    uhr.start();

    for (const int intervall : {12, 19}) {
        std::vector<Ergebnis> ergebnisse;
        for (int w = 0; w < wiederholungen; ++w) {
            ergebnisse.push_back(auswerten(intervall, spiele(intervall, sekunden, uhr)));
            drucke(ergebnisse.back());
            std::fflush(stdout);
        }
        if (wiederholungen == 1)
            continue;
        const auto med = [&](double Ergebnis::*feld) {
            std::vector<double> v;
            for (const Ergebnis &e : ergebnisse)
                v.push_back(e.*feld);
            return median(v);
        };
        size_t frueh = 0, vorIdeal = 0;
        for (const Ergebnis &e : ergebnisse) {
            frueh += e.frueh;
            vorIdeal += e.vorIdeal;
        }
        const double mittel = med(&Ergebnis::mittel);
        std::printf("%2d ms, median of %d runs: mean interval %.3f ms (%+.2f %%, goal ±1 %%), "
                    "p99 lateness vs ideal %.3f ms (%.2f × goal 2 ms), vs previous %.3f ms (%.2f × goal), "
                    "early ticks in all runs %zu, of them before their ideal time %zu\n\n",
                    intervall, wiederholungen, mittel, (mittel / intervall - 1) * 100, med(&Ergebnis::idealP99),
                    med(&Ergebnis::idealP99) / 2, med(&Ergebnis::vorigerP99), med(&Ergebnis::vorigerP99) / 2, frueh,
                    vorIdeal);
        std::fflush(stdout);
    }
    return 0;
}

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The high-score window opened on a 200 MB Highscore.ini: 5 million lines of other sections around
// the ten places, in a folder on disk (so the save's fsync counts). Each run is one OnActivate: read,
// sort, save and draw, once without a new score (one save) and once recording one (two saves).
// Peak memory is the process's high-water mark above its resident size before the first run, as a
// share of the file's size.

#include "Formulare.h"
#include "Messprogramm.h"
#include "Unit1.h"
#include "Unit3.h"
#include "Unit5.h"

#include <QFile>
#include <QLineEdit>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr qint64 kGroesse = 200'000'000;

double residentBytes()
{
    long seiten = 0;
    long resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &seiten, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

double groessterResident()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return double(nutzung.ru_maxrss) * 1024.0;
}

double grundlast = 0;

void schreibeGrosseDatei()
{
    QFile datei(Form3->pfad());
    datei.open(QIODevice::WriteOnly);
    QByteArray stueck;
    for (int n = 0; datei.size() < kGroesse; ++n) {
        stueck += "[Anderes" + QByteArray::number(n) + "]\r\n";
        for (int k = 0; k < 20; ++k)
            stueck += "Schl\xFCssel" + QByteArray::number(k) + " = Wert " + QByteArray::number(n * 20 + k) + "\r\n";
        if (n == 1000) {
            for (int k = 1; k <= 10; ++k)
                stueck += "[Platz" + QByteArray::number(k) + "]\r\nName=Spieler " + QByteArray::number(k)
                    + "\r\nScore=" + QByteArray::number(10000 - k * 100) + "\r\n";
        }
        if (stueck.size() > 1 << 20) {
            datei.write(stueck);
            stueck.clear();
        }
    }
    datei.write(stueck);
}

void OpenWindow(benchmark::State &state)
{
    const bool mitNeuenPunkten = state.range(0) != 0;
    for (auto _ : state) {
        Form5->NameEdit->setText(QStringLiteral("Neu"));
        Form1->kern().Spiel.Punkte = mitNeuenPunkten ? 50 : 0;
        Form3->OnActivate();
    }
    const double groesse = double(QFile(Form3->pfad()).size());
    state.counters["file_MB"] = groesse / 1e6;
    state.counters["peak_over_file"] = (groessterResident() - grundlast) / groesse;
}

} // namespace

BENCHMARK(OpenWindow)->ArgName("new_score")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    const Messprogramm programm(argc, argv);
    MeldeSpeicherfehler([](const QString &meldung) { std::fprintf(stderr, "%s\n", qPrintable(meldung)); });
    schreibeGrosseDatei();
    grundlast = residentBytes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window while the longest replay the reader takes (Laengstes.h) is checked before it plays
// as the demo: how long the check takes, and the longest the window's event loop went without turning
// meanwhile (a 1 ms timer's longest gap). The check runs on a thread of its own; the figure says how
// much of it the window still feels. Offscreen, no sound:
//
//   QT_QPA_PLATFORM=offscreen build/bench/pruefstau [rounds, default 5]
//
// Prints each round and the medians.

#include "Laengstes.h"
#include "Spielumgebung.h"
#include "Vorfuehrung.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int runden = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const Wiederholung &lang = laengste();
    Spielumgebung u;
    Form1->show();
    if (!wirdAktiv(Form1)) {
        std::fprintf(stderr, "the main window did not become active\n");
        return 1;
    }
    Form1->Vorfuehrer->setBesteWiederholung([&lang] { return std::optional(lang); });
    std::vector<double> dauern, stillstaende;
    for (int runde = 1; runde <= runden; ++runde) {
        QElapsedTimer uhr, seitTakt;
        double laengster = 0;
        QTimer takt;
        takt.setTimerType(Qt::PreciseTimer);
        takt.setInterval(1);
        QObject::connect(&takt, &QTimer::timeout, [&] {
            laengster = std::max(laengster, seitTakt.nsecsElapsed() / 1e6);
            seitTakt.restart();
        });
        uhr.start();
        seitTakt.start();
        takt.start();
        Form1->Vorfuehrer->LeerlaufTimer();
        while (Form1->Vorfuehrer->zustand() == Vorfuehrung::Zustand::Pruefung)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double dauer = uhr.nsecsElapsed() / 1e6;
        takt.stop();
        if (!Form1->Vorfuehrer->laeuft()) {
            std::fprintf(stderr, "the long replay did not play\n");
            return 1;
        }
        Form1->Vorfuehrer->beende();
        Form1->Vorfuehrer->eingabeKam();
        std::printf("round %d: check %.0f ms, longest stall %.2f ms\n", runde, dauer, laengster);
        dauern.push_back(dauer);
        stillstaende.push_back(laengster);
    }
    std::printf("median: check %.0f ms, longest stall %.2f ms\n", median(dauern), median(stillstaende));
    return 0;
}

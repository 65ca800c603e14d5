// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of the game's handlers, each measured beside a baseline in the same run:
//   tick            Timer2Timer on a full formation, ten enemy shots and the player's shot in flight,
//                   with taking the region it changed for the repaint, against the bare raster work of
//                   that scene (fill 390 x 390, 48 sprites with QPainter);
//   formation step  Timer1Timer, a share of its 2000 ms interval;
//   enemy fire      Timer3Timer at the highest rate, a share of its 1000 ms interval;
//   high-score save RichtigSpeichern on a full table, against writing the same bytes with write();
//   gamepad poll    Spielpad::poll with no controller attached, before and after SDL is loaded, a share
//                   of its 500 ms interval.

#include "Bildfeld.h"
#include "Messprogramm.h"
#include "Unit1.h"
#include "Unit3.h"
#include "Volleszene.h"

#include <QFile>
#include <QPainter>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A started game whose timers are held, so only the benchmark calls the handlers.
struct LaufendesSpiel
{
    LaufendesSpiel()
    {
        Form1->Start1Click();
        for (QTimer *t : {Form1->Timer1, Form1->Timer2, Form1->Timer3})
            t->stop();
    }
};

void Tick(benchmark::State &state)
{
    const LaufendesSpiel spiel;
    const Spielstand szene = volleSzene(Form1->kern().Spiel);
    for (auto _ : state) {
        Form1->kern().Spiel = szene;
        Form1->Timer2Timer();
        benchmark::DoNotOptimize(Form1->Image1->canvas().takeChangedRegion());
    }
}

void BareRaster(benchmark::State &state)
{
    QImage feld(390, 390, QImage::Format_RGB32);
    const QImage sprite16 = Form1->kern().BildGegner1;
    const QImage sprite30 = Form1->kern().BildSpieler;
    for (auto _ : state) {
        QPainter p(&feld);
        p.fillRect(feld.rect(), Qt::black);
        p.drawImage(0, 359, sprite30);
        for (int n = 0; n < 47; ++n)
            p.drawImage(7 + (n % 12) * 30, 97 + (n / 12) * 30, sprite16);
        p.end();
        benchmark::DoNotOptimize(feld.constBits());
    }
}

void FormationStep(benchmark::State &state)
{
    const LaufendesSpiel spiel;
    const Spielstand szene = volleSzene(Form1->kern().Spiel);
    for (auto _ : state) {
        Form1->kern().Spiel = szene;
        Form1->Timer1Timer();
    }
}

void EnemyFire(benchmark::State &state)
{
    const LaufendesSpiel spiel;
    Spielstand szene = volleSzene(Form1->kern().Spiel);
    // 33 destroyed and the highest frequency: fifteen attempts, the most a second ever makes.
    stelleFormationAuf(szene, {"............", "............", ".........###"});
    szene.FeuerRate = 3;
    for (FeindSchussSlot &schuss : szene.FeindSchuss)
        schuss = {-1, -1};
    for (auto _ : state) {
        Form1->kern().Spiel = szene;
        Form1->Timer3Timer();
    }
}

void HighscoreSave(benchmark::State &state)
{
    for (int k = 1; k <= 11; ++k) {
        Form3->PlatzScore[k] = 10000 - k * 100;
        Form3->PlatzName[k] = QStringLiteral("Spieler %1").arg(k);
    }
    for (auto _ : state)
        Form3->RichtigSpeichern();
}

// The same bytes with write(); with fsync, as the save makes them durable before it replaces the file.
void PlainWrite(benchmark::State &state)
{
    const bool durable = state.range(0) != 0;
    QFile gespeichert(Form3->pfad());
    gespeichert.open(QIODevice::ReadOnly);
    const QByteArray bytes = gespeichert.readAll();
    for (auto _ : state) {
        const int fd = ::open("plain.ini", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, bytes.constData(), size_t(bytes.size())));
        if (durable)
            ::fsync(fd);
        ::close(fd);
    }
}

// What the gamepad costs while no controller is attached. sdl:0, while no input device could be one:
// a look through a folder like a desktop's /dev/input, 30 event nodes none of which the player may
// read (dangling links here, as root may read every node). sdl:1, once one could: SDL looks for a
// controller plugged in.
void PadPollIdle(benchmark::State &state)
{
    const bool mitSdl = state.range(0) != 0;
    QTemporaryDir geraete;
    for (int i = 0; i < 30; ++i) {
        const QByteArray name = QFile::encodeName(geraete.filePath(QStringLiteral("event%1").arg(i)));
        if (::symlink("nirgends", name.constData()) != 0) {
            state.SkipWithError("no device folder");
            return;
        }
    }
    if (mitSdl) {
        QFile lesbar(geraete.filePath(QStringLiteral("js0")));
        lesbar.open(QIODevice::WriteOnly);
    }
    Spielpad pad;
    pad.deviceFolder = geraete.path();
    if (!pad.start() || pad.sdlStarted() != mitSdl) {
        state.SkipWithError(mitSdl ? "SDL's controller support did not start"
                                   : "SDL started without a device");
        return;
    }
    pad.pollTimer.stop();
    for (auto _ : state)
        pad.poll();
}

} // namespace

BENCHMARK(BareRaster);
BENCHMARK(Tick);
BENCHMARK(FormationStep);
BENCHMARK(EnemyFire);
BENCHMARK(HighscoreSave);
BENCHMARK(PlainWrite)->ArgName("fsync")->Arg(0)->Arg(1);
BENCHMARK(PadPollIdle)->ArgName("sdl")->Arg(0)->Arg(1);

int main(int argc, char **argv)
{
    const Messprogramm programm(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the game playing for bench/cpu_share.sh: the real event loop and sound, the "Hard" preset
// (12 ms tick), a new game as soon as one ends, and the cannon firing and stepping now and then.
//
//   DISPLAY=:96 QT_QPA_PLATFORM=xcb build/bench/play_driver [seconds, default: until killed] [canvas.png]
//
// With a file name it does not end after the seconds but holds the game still, writes the playfield's
// canvas there and prints the playfield's place on the screen ("feld X Y"), for a screenshot to compare.
// With ZY_VOLLBILD set in the environment the game plays full screen.

#include "Formulare.h"
#include "Unit1.h"
#include "Unit4.h"

#include "Bildfeld.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    Bildfeld::prepareApplication();
    QApplication app(argc, argv);
    const Programm programm;

    Form4->RadioButton3Click();
    // After the game's own tick handler: a lost game is followed by the next at once.
    QObject::connect(Form1->Timer2, &QTimer::timeout, Form1, [] {
        if (Form1->kern().Spiel.SpielEnde)
            Form1->Start1Click();
    });

    // A shot every 250 ms and a step every second, back and forth across the middle.
    int zug = 0;
    QTimer spieler;
    spieler.setInterval(250);
    QObject::connect(&spieler, &QTimer::timeout, Form1, [&zug] {
        ++zug;
        if (zug % 4 == 0)
            Form1->Taste(zug % 16 < 8 ? VK_LEFT : VK_RIGHT);
        Form1->Taste(VK_SPACE);
    });
    spieler.start();

    if (argc > 2) {
        const QString datei = QString::fromLocal8Bit(argv[2]);
        QTimer::singleShot(std::atoi(argv[1]) * 1000, Form1, [&spieler, datei] {
            spieler.stop();
            for (QTimer *t : {Form1->Timer1, Form1->Timer2, Form1->Timer3})
                t->stop();
            QCoreApplication::processEvents();
            Form1->Image1->image().save(datei);
            const QPoint ecke = Form1->Image1->mapToGlobal(QPoint(0, 0));
            std::printf("feld %d %d\n", ecke.x(), ecke.y());
            std::fflush(stdout);
        });
    } else if (argc > 1) {
        QTimer::singleShot(std::atoi(argv[1]) * 1000, &app, &QCoreApplication::quit);
    }
    if (qEnvironmentVariableIsSet("ZY_VOLLBILD"))
        Form1->setVollbild(true);
    Form1->Start1Click();
    return QApplication::exec();
}

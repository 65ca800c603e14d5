// Keeps the game playing for bench/cpu_share.sh: the real event loop and sound, the "Hard" preset
// (12 ms tick), a new game as soon as one ends, and the cannon firing and stepping now and then.
//
//   DISPLAY=:96 QT_QPA_PLATFORM=xcb build/bench/play_driver [seconds, default: until killed]

#include "Formulare.h"
#include "Unit1.h"
#include "Unit4.h"

#include <QApplication>
#include <QTimer>

#include <cstdlib>

int main(int argc, char *argv[])
{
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

    if (argc > 1)
        QTimer::singleShot(std::atoi(argv[1]) * 1000, &app, &QCoreApplication::quit);
    Form1->Start1Click();
    return QApplication::exec();
}

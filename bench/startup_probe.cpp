// Start-up of the game: does what app/main.cpp does and ends when the main window is first exposed.
// Compared with minimal_window by bench/startup.sh, which passes the launch stamp:
//
//   build/bench/startup_probe "${EPOCHREALTIME/./}"
//
// Prints the milliseconds from launch to main(), to each start-up step and to the first expose.

#include "ErstesBild.h"
#include "Formulare.h"
#include "Klang.h"
#include "Spaltenzufall.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    Startzeit::setzeStart(argc, argv);
    Startzeit::marke("main_ms");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zyrabon"));
    QApplication::setQuitOnLastWindowClosed(false);
    Startzeit::ErstesExpose beobachter([] { return Form1 ? Form1->windowHandle() : nullptr; });
    app.installEventFilter(&beobachter);
    Startzeit::marke("app_ms");

    LadeRessourcen();
    PulseKlang klang;
    Startzeit::marke("klang_ms");
    LcgSpaltenzufall zufall;
    ErzeugeFormulare(klang, zufall);
    Startzeit::marke("formulare_ms");
    const int ergebnis = QApplication::exec();
    FreigebenFormulare();
    return ergebnis;
}

#include "Formulare.h"
#include "Klang.h"
#include "Spaltenzufall.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zyrabon"));
    // The main window ends the program itself, whatever other window is still open.
    QApplication::setQuitOnLastWindowClosed(false);

    LadeRessourcen();
    PulseKlang klang;
    LcgSpaltenzufall zufall;
    ErzeugeFormulare(klang, zufall);
    const int ergebnis = QApplication::exec();
    FreigebenFormulare();
    return ergebnis;
}

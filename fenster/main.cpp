/*
 * Starts the game: reads the command line, builds the Programm with the high-score path it selects
 * and hands control to the Qt event loop.
 */
#include "Bildfeld.h"
#include "Formulare.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    Bildfeld::prepareApplication();
    QApplication app(argc, argv);
    QCommandLineParser optionen;
    optionen.addHelpOption();
    const QCommandLineOption ausDemMenue(QStringLiteral("from-menu"),
                                         QStringLiteral("Started through the desktop menu: keep the high-score "
                                                        "table in the player's data folder, not in the working folder."));
    optionen.addOption(ausDemMenue);
    // On --help or an unknown option process() ends the program here, before a Programm exists.
    optionen.process(app);
    const Programm programm(nullptr, nullptr, Highscorepfad(optionen.isSet(ausDemMenue)));
    return QApplication::exec();
}

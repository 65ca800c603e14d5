#include "Bildfeld.h"
#include "Formulare.h"
#include "Pruefaufruf.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>
#include <QTranslator>

#include <cstring>

namespace {

// Whether the command line asks only for a replay's check or for the help: then no window, sound or
// connection to the display is made.
bool ohneFenster(int argc, char *argv[])
{
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        for (const char *wort : {"--verify", "--help", "-h", "-?"}) {
            const std::size_t laenge = std::strlen(wort);
            if (std::strncmp(argv[i], wort, laenge) == 0 && (argv[i][laenge] == '\0' || argv[i][laenge] == '='))
                return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QCommandLineParser optionen;
    const QCommandLineOption hilfe = optionen.addHelpOption();
    const QCommandLineOption ausDemMenue(QStringLiteral("from-menu"),
                                         QStringLiteral("Started through the desktop menu: keep the high-score "
                                                        "table in the player's data folder, not in the working folder."));
    const QCommandLineOption pruefen(QStringLiteral("verify"),
                                     QStringLiteral("Play the replay in FILE headless and check it against its "
                                                    "recording: exit status 0 when it agrees, 1 when it does not, "
                                                    "2 when FILE is no replay the game can play."),
                                     QStringLiteral("FILE"));
    optionen.addOption(ausDemMenue);
    optionen.addOption(pruefen);

    if (ohneFenster(argc, argv)) {
        QCoreApplication app(argc, argv);
        QTextStream aus(stdout);
        QTextStream fehler(stderr);
        if (!optionen.parse(QCoreApplication::arguments())) {
            fehler << optionen.errorText() << '\n';
            return 2;
        }
        if (optionen.isSet(hilfe))
            optionen.showHelp();
        QTranslator uebersetzung;
        SprichSprache(uebersetzung);
        return pruefeDatei(optionen.value(pruefen), aus, fehler);
    }

    Bildfeld::prepareApplication();
    QApplication app(argc, argv);
    optionen.process(app);
    const Programm programm(nullptr, nullptr, Highscorepfad(optionen.isSet(ausDemMenue)));
    return QApplication::exec();
}

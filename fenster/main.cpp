#include "Bildfeld.h"
#include "Formulare.h"
#include "Pruefaufruf.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>
#include <QTranslator>

#include <cstring>

namespace {

// Whether the command line asks for the help: then no window, sound or connection to the display is made.
bool nurHilfe(int argc, char *argv[])
{
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        for (const char *wort : {"--help", "-h", "-?"}) {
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
    // The check reads its command line before an application object decodes it: the file's name is
    // taken as the bytes it is. It makes no window, sound or connection to the display.
    const Pruefaufruf pruefung = leseAufruf(argc, argv);
    if (pruefung.art != Pruefaufruf::Art::Keiner) {
        QCoreApplication app(argc, argv);
        QTranslator uebersetzung;
        SprichSprache(uebersetzung);
        QTextStream aus(stdout);
        QTextStream fehler(stderr);
        if (pruefung.art == Pruefaufruf::Art::Falsch) {
            fehler << aufrufHinweis() << '\n';
            return 2;
        }
        return pruefeDatei(pruefung.datei, aus, fehler);
    }

    QCommandLineParser optionen;
    const QCommandLineOption hilfe = optionen.addHelpOption();
    const QCommandLineOption ausDemMenue(QStringLiteral("from-menu"),
                                         QStringLiteral("Started through the desktop menu: keep the high-score "
                                                        "table in the player's data folder, not in the working folder."));
    // Listed for the help; a command line with --verify never reaches this parser.
    const QCommandLineOption pruefen(QStringLiteral("verify"),
                                     QStringLiteral("Play the replay in FILE headless and check it against its "
                                                    "recording: exit status 0 when it agrees, 1 when it does not, "
                                                    "2 when FILE is no replay the game can play. Alone on the "
                                                    "command line, one FILE per call."),
                                     QStringLiteral("FILE"));
    optionen.addOption(ausDemMenue);
    optionen.addOption(pruefen);

    if (nurHilfe(argc, argv)) {
        QCoreApplication app(argc, argv);
        if (!optionen.parse(QCoreApplication::arguments())) {
            QTextStream(stderr) << optionen.errorText() << '\n';
            return 2;
        }
        optionen.showHelp();
    }

    Bildfeld::prepareApplication();
    QApplication app(argc, argv);
    optionen.process(app);
    const Programm programm(nullptr, nullptr, Highscorepfad(optionen.isSet(ausDemMenue)));
    return QApplication::exec();
}

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Anwendungsdienst.h"
#include "Aufruf.h"
#include "Bildfeld.h"
#include "Formulare.h"
#include "Pruefaufruf.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // The command line is read before an application object decodes it, and before anything needs a
    // display: a file's name is taken as the bytes it is. The check, the help, the version and every
    // refusal make no window, sound or connection to the display.
    const Pruefaufruf pruefung = leseAufruf(argc, argv);
    const Aufruf aufruf = pruefung.art == Pruefaufruf::Art::Keiner ? liesAufruf(argc, argv) : Aufruf{};
    if (pruefung.art != Pruefaufruf::Art::Keiner || aufruf.art != Aufruf::Art::Spiel || !anzeigeBenannt(aufruf.plattform)) {
        QCoreApplication app(argc, argv);
        const Uebersetzungen uebersetzungen;
        QTextStream aus(stdout);
        QTextStream fehler(stderr);
        if (pruefung.art == Pruefaufruf::Art::Falsch) {
            fehler << aufrufHinweis() << '\n';
            return 2;
        }
        if (pruefung.art == Pruefaufruf::Art::Datei)
            return pruefeDatei(pruefung.datei, aus, fehler);
        switch (aufruf.art) {
        case Aufruf::Art::Hilfe:
        case Aufruf::Art::Version:
            aus << aufrufText(aufruf);
            return 0;
        case Aufruf::Art::Falsch:
            fehler << aufrufText(aufruf);
            return 2;
        case Aufruf::Art::Spiel:
            break;
        }
        fehler << keineAnzeigeText();
        return 2;
    }

    Bildfeld::prepareApplication();
    QApplication app(argc, argv);
    // A game already running for this player takes the replay, and this start ends without a window.
    Anwendungsdienst dienst;
    if (dienst.starte(aufruf.datei) == Anwendungsdienst::Start::Uebergeben)
        return 0;
    const Programm programm(nullptr, nullptr, Highscorepfad(aufruf.ausDemMenue));
    NimmUebergaben(dienst);
    if (!aufruf.datei.isEmpty())
        OeffneWiederholung(aufruf.datei);
    return QApplication::exec();
}

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One game recording its score through the high-score window: eintragen NAME PUNKTE in the folder of
// the file, or eintragen NAME PUNKTE --from-menu for the table in the player's data folder. Prints "bereit" once its windows stand and then waits for a line on standard input, so
// that a test can let several games record at the same moment. Prints what the window would show
// and exits with 1 if it showed an error.

#include "Spielumgebung.h"

#include <QApplication>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 3 && !(argc == 4 && std::strcmp(argv[3], "--from-menu") == 0))
        return 2;
    Spielumgebung umgebung(Highscorepfad(argc == 4));
    QStringList meldungen;
    MeldeSpeicherfehler([&meldungen](const QString &meldung) { meldungen.append(meldung); });
    Form5->NameEdit->setText(QString::fromLocal8Bit(argv[1]));
    Form1->kern().Spiel.Punkte = std::atoi(argv[2]);

    std::puts("bereit");
    std::fflush(stdout);
    char los[8];
    if (!std::fgets(los, sizeof los, stdin))
        return 2;
    Form3->OnActivate();

    for (const QString &meldung : meldungen)
        std::puts(qPrintable(meldung));
    return meldungen.isEmpty() ? 0 : 1;
}

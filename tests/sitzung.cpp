// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One game in whatever language the environment picks, played the same way every time: "Hard" chosen
// in the options, the test player at the keys through the main window's handlers in game time, a
// pause on the way, and the score recorded under a name in Highscore.ini in the working folder once
// the enemies hit the cannon (or after ten minutes of play). Prints the main window's "Optionen"
// item, to show which language the session spoke, then the log line by line.

#include "Formulare.h"
#include "Protokoll.h"
#include "Testhilfen.h"
#include "Handlerspiel.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    StummerKlang klang;
    const Programm programm(&klang);
    QStringList meldungen;
    MeldeSpeicherfehler([&meldungen](const QString &meldung) { meldungen.append(meldung); });

    Form4->RadioButton3Click();
    bool gehalten = false;
    spieleMitTestspieler(10 * 60 * 1000, [&](int zeit) {
        if (zeit >= 60 * 1000 && !gehalten) {
            gehalten = true;
            Form1->Tastendruck(Qt::Key_P);
            if (!Form1->pausiert())
                meldungen.append(QStringLiteral("P did not hold the game"));
            Form1->Tastendruck(Qt::Key_P);
        }
    });
    const Spielstand &s = Form1->kern().Spiel;
    if (!s.SpielEnde)
        Form1->GameOver();
    Form5->NameEdit->setText(QStringLiteral("Spielerin"));
    Form3->OnActivate();

    std::puts(qPrintable(Form1->Menu1->text()));
    for (const QString &zeile : Form2->protokoll().lines())
        std::puts(qPrintable(zeile));
    for (const QString &meldung : meldungen)
        std::fprintf(stderr, "%s\n", qPrintable(meldung));
    return meldungen.isEmpty() ? 0 : 1;
}

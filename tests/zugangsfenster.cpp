// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's windows open in a known state for a screen reader's look from outside (zugang.py): a
// game held at 590 points, the table of ten with a replay for Bert's row, the options, the controls
// and the game-over dialog. It prints "bereit" once all are up, then takes one command a line:
//   punkte N   the score label shows N                               → "ok"
//   tabelle    the table comes to the front, its list has the focus  → "ok"
//   runter     a key down for the widget with the focus              → "ok"
//   ende       the program ends

#include "Fenster.h"
#include "Highscoretabelle.h"
#include "Kernumgebung.h"
#include "Unit6.h"
#include "Wiederholungsablage.h"

#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    // The player's folders of its own: the replay it keeps goes nowhere else.
    QTemporaryDir ordner;
    if (!ordner.isValid())
        return 1;
    qputenv("XDG_DATA_HOME", QFile::encodeName(ordner.filePath(QStringLiteral("daten"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner.filePath(QStringLiteral("einstellungen"))));
    QApplication app(argc, argv);
    const QString datei = ordner.filePath(kDatei);
    if (!schreibeDatei(tabelle(kZehn), datei)
        || !Wiederholungsablage().speichere(begonneneWiederholung(
            datei, QStringLiteral("Bert"), 900, QDateTime(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc()))))
        return 1;
    Spielumgebung umgebung(datei);
    Form1->Start1Click();
    if (!QTest::qWaitFor([] { return QApplication::activeWindow() == Form1; }))
        return 1;
    Form1->pausiere();
    // The table first, while the game has no score to record there.
    for (QWidget *fenster : {static_cast<QWidget *>(Form3), static_cast<QWidget *>(Form4), static_cast<QWidget *>(Form6)}) {
        Fenster::show(fenster);
        if (!QTest::qWaitFor([fenster] { return QApplication::activeWindow() == fenster; }))
            return 1;
    }
    Form1->kern().Spiel.Punkte = 590;
    Form1->zeigePunkte(590);
    // Last: the table's activation puts the dialog away.
    Form5->holeNachVorn();
    if (!QTest::qWaitFor([] { return QApplication::activeWindow() == Form5; }))
        return 1;
    std::cout << "bereit" << std::endl;

    QSocketNotifier eingabe(0, QSocketNotifier::Read);
    QObject::connect(&eingabe, &QSocketNotifier::activated, &app, [&] {
        std::string zeile;
        if (!std::getline(std::cin, zeile) || zeile == "ende") {
            eingabe.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        if (zeile.rfind("punkte ", 0) == 0) {
            Form1->zeigePunkte(std::stoi(zeile.substr(7)));
        } else if (zeile == "tabelle") {
            // Nothing to record: the table comes up as it is.
            Form1->kern().Spiel.Punkte = 0;
            Fenster::bringToFront(Form3);
            if (!QTest::qWaitFor([] { return QApplication::activeWindow() == Form3; }))
                return;
            Form3->Image1->setFocus();
        } else if (zeile == "runter") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        }
        std::cout << "ok" << std::endl;
    });
    return QApplication::exec();
}

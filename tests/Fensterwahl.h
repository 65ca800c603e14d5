// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's windows, opened the way the game opens them, with the designed places of their frames,
// and where a frame must stand on a screen that may be too small for that place.

#include "Spielumgebung.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QTest>

enum class Fenstername { Form1, Form2, Form3, Form4, Form5 };

// Shows the window the way the game does and returns it.
inline QWidget *zeige(Fenstername name)
{
    switch (name) {
    case Fenstername::Form1:
        return Form1;
    case Fenstername::Form2:
        Form2->show();
        return Form2;
    case Fenstername::Form3:
        Form1->Menu2Click();
        return Form3;
    case Fenstername::Form4:
        Form1->Menu1Click();
        return Form4;
    case Fenstername::Form5:
        Form1->Start1Click();
        Form1->GameOver();
        return Form5;
    }
    return nullptr;
}

// The columns fenster and ort, one row for each window with the designed place of its frame.
inline void designtePlaetze()
{
    QTest::addColumn<Fenstername>("fenster");
    QTest::addColumn<QPoint>("ort");
    QTest::newRow("main window") << Fenstername::Form1 << QPoint(180, 116);
    QTest::newRow("options") << Fenstername::Form4 << QPoint(212, 284);
    QTest::newRow("high scores") << Fenstername::Form3 << QPoint(268, 208);
    QTest::newRow("game over") << Fenstername::Form5 << QPoint(275, 304);
    QTest::newRow("log") << Fenstername::Form2 << QPoint(892, 529);
}

// What is wrong with a frame at rahmen whose designed place is ort, on a screen whose free area is
// flaeche; empty when nothing. Where a frame of that size fits at ort it stands there; else it lies
// wholly on the area, and on each axis it is either at ort or moved only as far as the edge it ran
// over (the area's start when it is longer than the area). A place may be up to spiel pixels off.
inline QString platzFehler(const QRect &rahmen, const QPoint &ort, const QRect &flaeche, int spiel)
{
    const auto achse = [spiel](const char *name, int lage, int laenge, int soll, int anfang, int platz) -> QString {
        int erwartet = soll;
        if (laenge > platz || soll < anfang)
            erwartet = anfang;
        else if (soll + laenge > anfang + platz)
            erwartet = anfang + platz - laenge;
        if (laenge <= platz && (lage < anfang || lage + laenge > anfang + platz))
            return QStringLiteral("%1 %2 to %3 runs off %4 to %5")
                .arg(name).arg(lage).arg(lage + laenge).arg(anfang).arg(anfang + platz);
        if (qAbs(lage - erwartet) > spiel)
            return QStringLiteral("%1 is %2, not %3").arg(name).arg(lage).arg(erwartet);
        return {};
    };
    return achse("x", rahmen.x(), rahmen.width(), ort.x(), flaeche.x(), flaeche.width())
        + achse("y", rahmen.y(), rahmen.height(), ort.y(), flaeche.y(), flaeche.height());
}

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A whole program's windows for one test, made by the program's own start-up, with sound, log and the
// column draw under the test's eyes.

#include "Bildfeld.h"
#include "Formulare.h"
#include "Protokoll.h"
#include "Testhilfen.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"

#include <QApplication>
#include <QColor>
#include <QtCore/qtestsupport_core.h>
#include <QImage>
#include <QStringList>

struct Spielumgebung
{
    // The high-score table in tabelle; by default Highscore.ini in the working folder.
    explicit Spielumgebung(const QString &tabelle = {})
        : programm(&klang, &zufall, tabelle)
    {
    }

    KlangProtokoll klang;
    VorgegebeneSpalten zufall;
    Programm programm;

    Spielstand &spiel() { return Form1->kern().Spiel; }
    Spielkern &kern() { return Form1->kern(); }
    const QImage &feld() { return Form1->Image1->image(); }
    QStringList logZeilen() { return Form2->protokoll().lines(); }
    QRgb pixel(int x, int y) { return feld().pixel(x, y) & 0xffffffu; }
};

// Waits until window is the active window itself. The offscreen platform activates asynchronously
// and QTest's wait for activation only waits for exposure there; and a window whose transient child
// is active counts as active too.
inline bool wirdAktiv(QWidget *fenster)
{
    return QTest::qWaitFor([fenster] { return QApplication::activeWindow() == fenster; });
}

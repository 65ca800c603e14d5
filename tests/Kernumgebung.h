// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A game core over a plain 390 × 390 image, with no window: sound, log, column draw and what the core
// signals under the test's eyes.

#include "Aufzeichnung.h"
#include "Protokoll.h"
#include "Spielkern.h"
#include "Testhilfen.h"
#include "Zeichenflaeche.h"

#include <QImage>
#include <QPair>

struct Kernumgebung
{
    QImage bild = weissesFeld();
    Zeichenflaeche feld{&bild};
    KlangProtokoll klang;
    VorgegebeneSpalten zufall;
    LcgSpaltenzufall echterZufall;
    Protokollliste log;
    Spielkern kern;
    // The settings "Start" takes over; they start at the options window's defaults.
    Spieleinstellungen einstellungen{2000, 3, 19, 2, 1.0};
    // What the core signalled: timer intervals of each start, every score shown, every end of a game.
    QList<QPair<int, int>> gestartet;
    QList<int> punkteAnzeige;
    int vorbei = 0;

    // With mitEchtemZufall the enemies draw their columns as in the real game.
    explicit Kernumgebung(bool mitEchtemZufall = false)
        : kern(feld, klang, mitEchtemZufall ? static_cast<Spaltenzufall &>(echterZufall) : zufall)
    {
        kern.setProtokoll(&log);
        QObject::connect(&kern, &Spielkern::gestartet, [this](int bewegung, int tick) { gestartet.append({bewegung, tick}); });
        QObject::connect(&kern, &Spielkern::punkteGeaendert, [this](int punkte) { punkteAnzeige.append(punkte); });
        QObject::connect(&kern, &Spielkern::vorbei, [this] { ++vorbei; });
    }

    void start() { kern.Start(einstellungen); }
    Spielstand &spiel() { return kern.Spiel; }
    QStringList logZeilen() const { return log.lines(); }
    QRgb pixel(int x, int y) const { return bild.pixel(x, y) & 0xffffffu; }

private:
    // A fresh playfield is white, as the picture box's canvas starts.
    static QImage weissesFeld()
    {
        QImage bild(390, 390, QImage::Format_RGB32);
        bild.fill(Qt::white);
        return bild;
    }
};

// The replay of a game just started, kept for the entry name and punkte of tabelle at datum: a replay
// whose header reads, for tests of where replays are kept rather than what they play.
inline Wiederholung begonneneWiederholung(const QString &tabelle, const QString &name, int punkte, const QDateTime &datum)
{
    Kernumgebung u(true);
    Aufzeichnung aufzeichnung;
    u.kern.setAufzeichnung(&aufzeichnung);
    u.start();
    Wiederholung w;
    w.name = name;
    w.punkte = punkte;
    w.datum = datum;
    w.tabelle = tabelle;
    w.aufzeichnung = aufzeichnung;
    w.schlusswert = Pruefwert(u.spiel());
    return w;
}

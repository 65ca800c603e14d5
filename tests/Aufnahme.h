// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whole games recorded on a core without a window, as the replay tests, the fuzzer's seeds and the
// benchmarks need them.

#include "Aufzeichnung.h"
#include "Kernumgebung.h"
#include "Testspieler.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <QTimeZone>

#include <random>

// A recorded game with what it showed and played.
struct GespielteRunde
{
    Wiederholung wiederholung;
    QStringList log;
    QList<int> cues;
    QList<int> punkteAnzeige;
    QImage bild;
};

inline const Spieleinstellungen Leicht{2300, 2, 24, 1, 1.0};
inline const Spieleinstellungen Mittel{2000, 3, 19, 2, 1.025};
inline const Spieleinstellungen Schwer{1700, 4, 12, 3, 1.5};

// A game driven as the window's timers and a player would drive it: a step every bewegung ms, a tick
// every tick ms, enemy fire every second, and now and then a key, either the scripted player's or a
// random one (the scripted player's alone without zufallstasten), for at most sekunden of play. Keys
// before "Start" fire a shot that flies on into the game.
inline GespielteRunde spiele(unsigned saat, const Spieleinstellungen &einstellungen, int sekunden,
                             bool zufallstasten = true)
{
    Kernumgebung u(true);
    Aufzeichnung aufzeichnung;
    u.kern.setAufzeichnung(&aufzeichnung);
    u.einstellungen = einstellungen;
    std::mt19937 zufall(saat);
    // The column draw has run before: an earlier game of the same run drew from it.
    for (unsigned i = 0; i < saat % 7; ++i)
        u.echterZufall.column();
    if (saat % 2 == 1)
        u.kern.Taste(VK_SPACE);
    // The shot's cue before "Start" belongs to no game.
    u.klang.cues.clear();
    u.start();
    Spielstand &s = u.spiel();
    const int tick = einstellungen.OptSchussTempo;
    int naechsterSchritt = einstellungen.OptBewegung;
    int naechstesFeuer = 1000;
    for (int zeit = tick; zeit < sekunden * 1000 && !s.SpielEnde; zeit += tick) {
        while (naechsterSchritt <= zeit && !s.SpielEnde) {
            u.kern.Formationsschritt();
            naechsterSchritt += einstellungen.OptBewegung;
        }
        if (naechstesFeuer <= zeit && !s.SpielEnde) {
            u.kern.Feindfeuer();
            naechstesFeuer += 1000;
        }
        const unsigned wurf = zufall() % 12;
        if (wurf == 0 && zufallstasten) {
            static constexpr int tasten[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_SPACE};
            u.kern.Taste(tasten[zufall() % 4]);
        } else if (wurf < 4) {
            if (const int taste = Testspieler::spielerTaste(s))
                u.kern.Taste(taste);
        }
        if (!s.SpielEnde)
            u.kern.Tick();
    }
    GespielteRunde runde;
    runde.wiederholung.name = QStringLiteral("Jörg %1").arg(saat);
    runde.wiederholung.punkte = s.Punkte;
    runde.wiederholung.datum = QDateTime(QDate(2027, 1, 2), QTime(16, 30), QTimeZone::utc());
    runde.wiederholung.tabelle = QStringLiteral("/home/spieler/.local/share/zyrabon/Highscore.ini");
    runde.wiederholung.aufzeichnung = aufzeichnung;
    runde.wiederholung.schlusswert = Pruefwert(s);
    runde.log = u.logZeilen();
    runde.cues = u.klang.cues;
    runde.punkteAnzeige = u.punkteAnzeige;
    runde.bild = u.feld.image().copy();
    return runde;
}

// The replay's bytes datei with the first hex digit after wort, searched from ab on, made another:
// a check value changed ("=" for one of the events', "Schluss: " for the final one).
inline QByteArray anderePruefziffer(QByteArray datei, QByteArrayView wort, qsizetype ab = 0)
{
    const qsizetype stelle = datei.indexOf(wort, ab) + wort.size();
    datei[stelle] = datei[stelle] == '0' ? '1' : '0';
    return datei;
}

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bildliste.h"
#include "Spieleinstellungen.h"
#include "Spielstand.h"

#include <QImage>
#include <QObject>

class Aufzeichnung;
class Klang;
class Protokoll;
class Spaltenzufall;
class Zeichenflaeche;

// Key codes the cannon answers to.
enum Tastencode : int {
    VK_SPACE = 32,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
};

// The rules of the game over a playfield image: start, waves, the formation, the cannon, the shots
// and the end of a game. It needs no window; what a window must show or time, it signals.
class Spielkern : public QObject
{
    Q_OBJECT
public:
    // Draws on spielfeld (390 × 390); spielfeld, klang and zufall must outlive the core.
    Spielkern(Zeichenflaeche &spielfeld, Klang &klang, Spaltenzufall &zufall, QObject *eltern = nullptr);

    // Where the trace lines go; without one they are dropped.
    void setProtokoll(Protokoll *protokoll) { m_protokoll = protokoll; }
    // Where every game from its "Start" on is recorded, event by event; without one nothing is.
    // A game whose column draw has no seed to record is not recorded.
    void setAufzeichnung(Aufzeichnung *aufzeichnung) { m_aufzeichnung = aufzeichnung; }

    Spielstand Spiel;

    Bildliste ImageList1;
    Bildliste Gegnerlist;
    Bildliste ImageList2;
    QImage BildSpieler;
    QImage BildGegner1;
    QImage BildGegner2;
    QImage BildGegner3;
    QImage BildSchuss;
    QImage BildFeindSchuss;
    QImage BildGameOver;

    // A new game with these settings, replacing a running one.
    void Start(const Spieleinstellungen &opt);
    // One step of the formation.
    void Formationsschritt();
    // One animation tick: shots move, the scene is redrawn, hits are tested.
    void Tick();
    // One second's enemy fire.
    void Feindfeuer();
    // One key press (or auto-repeat) with its key code.
    void Taste(int Key);

    void Fire();
    void Respring();
    void GameOver();
    void GameOverWin();
    void GegnerSchuss();
    // Draws every live enemy at the formation's current place, without clearing first.
    void FormationZeichnen();

signals:
    // The game runs: the formation steps every bewegungMs, the tick comes every tickMs, enemy fire every second.
    void gestartet(int bewegungMs, int tickMs);
    // The score changed in a way the player is shown.
    void punkteGeaendert(int punkte);
    // The cannon was hit; the game's timed action stops.
    void vorbei();

private:
    void OnCreate();
    void setzeFormation();
    // The end of either movement branch: the new top line, the redraw, the drop after an edge.
    void zeichneSchrittUndSenke();
    void protokolliere(const QString &zeile);
    int breite() const;
    int hoehe() const;

    Zeichenflaeche &m_spielfeld;
    Klang &m_klang;
    Spaltenzufall &m_zufall;
    Protokoll *m_protokoll = nullptr;
    Aufzeichnung *m_aufzeichnung = nullptr;
};

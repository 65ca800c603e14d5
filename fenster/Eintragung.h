// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Aufzeichnung.h"
#include "IniDatei.h"
#include "Tabelle.h"
#include "Wiederholungsablage.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The recording of a finished game's score into a high-score table, no widgets: while it lives the
// table file is locked and read once, so that another game recording at the same moment waits and
// then reads this one's result. trageEin takes its steps in order: a missing table made, place 11
// recorded and saved with the game's replay beside, the places read, sorted, saved, and the replays
// folder tidied. A step throws IniSchreibfehler when the table cannot be saved, and none after it
// runs; schritt() tells how far it came.
class Eintragung
{
public:
    using Punkte = Tabelle<int, 11>;
    using Namen = Tabelle<QString, 11>;

    // Where the finished game's entry comes from: the player's name, the score, and how to clear the
    // score once it is recorded; and the replay of the game that made a score (its recording, score
    // and check value), none when no recording holds that game.
    struct Quelle
    {
        std::function<QString()> name;
        std::function<int()> punkte;
        std::function<void()> punkteLoeschen;
        std::function<std::optional<Wiederholung>(int punkte)> wiederholung;
    };

    // The last step done.
    enum class Schritt { Keiner, Aufgenommen, Gelesen, Sortiert, Gespeichert };

    // Locks and reads the table at pfad. The replays go to ablage.
    Eintragung(const QString &pfad, const Wiederholungsablage &ablage);

    // Every step, in order, the places sorted and saved left in punkte and namen. A table not there
    // yet is saved empty first, rather than drop the first score.
    void trageEin(const Quelle &quelle, Punkte &punkte, Namen &namen);
    Schritt schritt() const { return m_schritt; }

    // Records a score above zero as place 11 and saves it, with its replay; clears the score.
    void nimmAuf(const Quelle &quelle);
    // Places 1 to 11 as the file holds them.
    void liesPlaetze(Punkte &punkte, Namen &namen) const;
    // Places 2 to 11 sorted in by score, an equal score below the older.
    static void sortiere(Punkte &punkte, Namen &namen);
    // Writes places 1 to 11, saves, and removes the replays of the entries that left the table.
    void speichere(const Punkte &punkte, const Namen &namen);

    // The ten shown places.
    static std::vector<Wiederholungsablage::Eintrag> gezeigte(const Punkte &punkte, const Namen &namen);
    // The ten shown places of the table at pfad as its file holds them now, read without waiting for its lock.
    static std::vector<Wiederholungsablage::Eintrag> plaetzeIn(const QString &pfad);

private:
    IniDatei m_ini;
    const Wiederholungsablage &m_ablage;
    // The table's path as its replays name it.
    QString m_tabelle;
    Schritt m_schritt = Schritt::Keiner;
};

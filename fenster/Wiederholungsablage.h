// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Aufzeichnung.h"

#include <QString>

#include <optional>
#include <vector>

// The replays of the high-score tables' entries, one file each in the player's data folder
// ($XDG_DATA_HOME/zyrabon/replays), saved by the player's files' rules (Spielerdatei). A player without
// a data folder keeps none. Only regular files of the game's own naming count and are ever removed;
// anything else in the folder is left alone. A replay's header is only ever compared as text: no path
// read from one is opened. Nothing here shows a dialog: a replay that cannot be kept is simply not.
class Wiederholungsablage
{
public:
    // The most replays the folder holds.
    static constexpr int MaxAnzahl = 100;

    // A place of a table as its file holds it.
    struct Eintrag
    {
        QString name;
        int punkte = 0;
    };
    // Where the replays are kept; empty when the player has no data folder.
    static QString ordner();

    // The replay in datei, read by the table file's rules (a regular file of at most
    // Wiederholung::MaxGroesse, never waited on); damaged when it cannot be read.
    static GeleseneWiederholung lies(const QString &datei);
    // The same for a name given as the file system's bytes, valid UTF-8 or not.
    static GeleseneWiederholung lies(const QByteArray &datei);

    // Saves the replay as a new file, the folder made when first needed, and removes the new files
    // that a save killed half way left of any replay; false if it cannot be kept.
    bool speichere(const Wiederholung &wiederholung) const;

    // For each of the table's entries, the file of its replay, or empty: of several replays of the
    // same name and score, the oldest belongs to the first such entry, as the older score ranks above.
    std::vector<QString> finde(const QString &tabelle, const std::vector<Eintrag> &eintraege) const;

    // Removes the table's replays whose entry is no longer among eintraege, the places it holds now (the
    // only table whose places are known: the one just saved); then, while more than MaxAnzahl remain,
    // the oldest of other tables by the date in their file names, then the oldest of this one's.
    void raeumeAuf(const QString &tabelle, const std::vector<Eintrag> &eintraege) const;

private:
    struct Abgelegt
    {
        QString datei;
        Wiederholung kopf; // the header alone
    };
    // The game's replays in the folder whose header reads, newest first by their file names.
    std::vector<Abgelegt> bestand() const;
    // For each entry the index in liste of its replay in tabelle, each replay given to one entry; -1 for none.
    static std::vector<int> zuordnung(const std::vector<Abgelegt> &liste, const QString &tabelle,
                                      const std::vector<Eintrag> &eintraege);
};

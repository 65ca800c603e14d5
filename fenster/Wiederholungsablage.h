#pragma once

#include "Aufzeichnung.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The replays of the high-score tables' entries, one file each in the player's data folder
// ($XDG_DATA_HOME/zyrabon/replays), saved by the table file's rules. A player without a data folder
// keeps none. Only regular files of the game's own naming count and are ever removed; anything else
// in the folder is left alone. Nothing here shows a dialog: a replay that cannot be kept is simply not.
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
    // The places a table holds now, read without waiting for its lock; none for a table that is gone.
    using Tabellenleser = std::function<std::vector<Eintrag>(const QString &tabelle)>;

    explicit Wiederholungsablage(Tabellenleser leser);

    // Where the replays are kept; empty when the player has no data folder.
    static QString ordner();

    // The replay in datei, read by the table file's rules (a regular file of at most
    // Wiederholung::MaxGroesse, never waited on); damaged when it cannot be read.
    static GeleseneWiederholung lies(const QString &datei);

    // Saves the replay as a new file, the folder made when first needed; false if it cannot be kept.
    bool speichere(const Wiederholung &wiederholung) const;

    // For each of the table's entries, the file of its replay, or empty: of several replays of the
    // same name and score, the oldest belongs to the first such entry, as the older score ranks above.
    std::vector<QString> finde(const QString &tabelle, const std::vector<Eintrag> &eintraege) const;

    // Removes the table's replays whose entry is no longer among eintraege, the places it holds now;
    // then, while more than MaxAnzahl remain, first those whose entry has left its own table, then the oldest.
    void raeumeAuf(const QString &tabelle, const std::vector<Eintrag> &eintraege) const;

private:
    struct Abgelegt
    {
        QString datei;
        Wiederholung kopf; // the header alone
    };
    // The game's replays in the folder whose header reads, newest first.
    std::vector<Abgelegt> bestand() const;
    // For each entry the index in liste of its replay in tabelle, each replay given to one entry; -1 for none.
    static std::vector<int> zuordnung(const std::vector<Abgelegt> &liste, const QString &tabelle,
                                      const std::vector<Eintrag> &eintraege);

    Tabellenleser m_leser;
};

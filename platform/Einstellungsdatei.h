#pragma once

#include "IniDatei.h"

#include <QList>
#include <QString>

// The player's settings file: an INI file read and saved by IniDatei's rules, with LF line breaks.
// The names and values the game keeps there are ASCII. A file that is not UTF-8 text (any control
// character but a tab or a line break makes it none), or that has a line which is neither blank, a
// comment (";" or "#"), a "[section]" nor "key=value", reads as empty, and the next save replaces
// it with a file of only what the game writes.
class Einstellungsdatei
{
public:
    // Reads the file at path once; with an empty path the settings live in memory only.
    explicit Einstellungsdatei(const QString &path);

    // The value of key in section; fallback if absent.
    QString readString(const QString &section, const QString &key, const QString &fallback = {}) const;
    // Sets key=value in memory, where it holds for this run whatever becomes of the save.
    void writeString(const QString &section, const QString &key, const QString &value);
    // Writes the values set since the last save into the file as it is now, making its folder if
    // needed; does nothing when there is no path or the file cannot be replaced.
    void save();

private:
    struct Wert
    {
        QString abschnitt;
        QString schluessel;
        QString wert;
    };

    QString m_pfad;
    IniInhalt m_inhalt;
    // Set since the last save: another game may have saved the file in between.
    QList<Wert> m_offen;
};

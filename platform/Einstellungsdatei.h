// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "IniDatei.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The player's settings file: an INI file read and saved by Spielerdatei's rules, UTF-8 with LF line
// breaks, so that any name a value holds is kept. A file that is UTF-8 text (any control character
// but a tab or a line break makes it none) and whose every line is blank, a comment (";" or "#"), a
// "[section]" or "key=value" is read as it is; one that would be such but for bytes that are not
// UTF-8 (Windows-1252 text, as 0xD6 for Ö) is read as Windows-1252 and saved in UTF-8. Anything else reads as empty, and the next save replaces it with a file of only what the
// game writes.
class Einstellungsdatei
{
public:
    // Reads the file at path once; with an empty path the settings live in memory only.
    explicit Einstellungsdatei(const QString &path);
    // Settings read from bytes as if they were the file's, kept in memory only.
    static Einstellungsdatei fromBytes(QByteArray bytes);

    // The value of key in section; fallback if absent.
    QString readString(const QString &section, const QString &key, const QString &fallback = {}) const;
    // Sets key=value in memory, where it holds for this run whatever becomes of the save; only a value
    // that differs from what this game holds is saved, over what another game may have saved since.
    // Control characters in the value become blanks, so its line stays one clean line.
    void writeString(const QString &section, const QString &key, const QString &value);
    // Writes the values set since the last save into the file as it is now, making its folder if
    // needed; does nothing when there is no path or the file cannot be replaced.
    void save();

    // Whether bytes are a file this class reads as it is: UTF-8 text, every line clean (see the class).
    static bool isCleanUtf8(QByteArrayView bytes);
    // The settings as this game holds them, in the file's encoding: what a save with nothing set since writes.
    QByteArray bytes() const;

private:
    struct Wert
    {
        QString abschnitt;
        QString schluessel;
        QString wert;
    };

    Einstellungsdatei() = default;

    QString m_pfad;
    IniInhalt m_inhalt;
    // Set since the last save, one per key: another game may have saved the file in between.
    QList<Wert> m_offen;
};

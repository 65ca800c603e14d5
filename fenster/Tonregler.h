// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class Einstellungsdatei;

// The player's sound: on or muted, and its level from 0 (silent) to KlangStufen (full), as M and the
// keys "Leiser" and "Lauter" change them. Kept in the settings file's [General] as stumm=true|false and
// lautstaerke=0..10; a value the game cannot read counts as the default, on at full level.
class Tonregler
{
public:
    // On, at full level, until read.
    Tonregler();

    bool stumm() const { return m_stumm; }
    int stufe() const { return m_stufe; }

    // M: a sound that is heard is muted, its level kept; a silent one (muted, or at level 0) is heard
    // again, one at level 0 at level 1, the quietest heard, so that M never answers with silence.
    void schalteStumm();
    // One level down or up, and the sound on: a player who sets the level wants to hear it. The level
    // stays where it is at 0 and at full.
    void leiser();
    void lauter();

    // Reads both values as the last save left them.
    void lies(const Einstellungsdatei &datei);
    // Sets the values that changed since they were read or last written (saving is the caller's);
    // false when none did.
    bool schreibe(Einstellungsdatei &datei);

    static const QString Abschnitt;
    static const QString StummSchluessel;
    static const QString StufenSchluessel;

private:
    bool m_stumm = false;
    int m_stufe;
    // What the settings file holds, as far as this game knows.
    bool m_gespeichertStumm = false;
    int m_gespeichertStufe;
};

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Tonregler.h"

#include "Einstellungsdatei.h"
#include "Klang.h"

// Keeps mute and level as two separate values, each with a copy of what was last read or written.
// The key methods change only the live pair; schreibe compares it with the copies to find what to
// write.
const QString Tonregler::Abschnitt = QStringLiteral("General");
const QString Tonregler::StummSchluessel = QStringLiteral("stumm");
const QString Tonregler::StufenSchluessel = QStringLiteral("lautstaerke");

Tonregler::Tonregler()
    : m_stufe(KlangStufen)
    , m_gespeichertStufe(KlangStufen)
{
}

void Tonregler::schalteStumm()
{
    if (!m_stumm && m_stufe > 0) {
        m_stumm = true;
        return;
    }
    m_stumm = false;
    // Level 0 becomes 1; a muted 6 comes back as 6.
    m_stufe = qMax(m_stufe, 1);
}

void Tonregler::leiser()
{
    m_stumm = false;
    // Steps from the kept level even when muted: muted at 5 becomes heard at 4.
    m_stufe = qMax(m_stufe - 1, 0);
}

void Tonregler::lauter()
{
    m_stumm = false;
    m_stufe = qMin(m_stufe + 1, KlangStufen);
}

void Tonregler::lies(const Einstellungsdatei &datei)
{
    m_stumm = datei.readString(Abschnitt, StummSchluessel).compare(u"true", Qt::CaseInsensitive) == 0;
    bool zahl = false;
    const int stufe = datei.readString(Abschnitt, StufenSchluessel).toInt(&zahl);
    // Without zahl, unreadable text would count as level 0, since toInt then returns 0.
    m_stufe = zahl && stufe >= 0 && stufe <= KlangStufen ? stufe : KlangStufen;
    m_gespeichertStumm = m_stumm;
    // Copied after the fallback, so an unreadable level stays in the file until the player changes
    // it.
    m_gespeichertStufe = m_stufe;
}

bool Tonregler::schreibe(Einstellungsdatei &datei)
{
    // Only what changed: a value the player never set stays out of the file, and another game's save
    // of it is kept.
    const bool geaendert = m_stumm != m_gespeichertStumm || m_stufe != m_gespeichertStufe;
    if (m_stumm != m_gespeichertStumm)
        datei.writeString(Abschnitt, StummSchluessel, m_stumm ? QStringLiteral("true") : QStringLiteral("false"));
    if (m_stufe != m_gespeichertStufe)
        datei.writeString(Abschnitt, StufenSchluessel, QString::number(m_stufe));
    m_gespeichertStumm = m_stumm;
    // A second call with nothing changed in between writes nothing and returns false.
    m_gespeichertStufe = m_stufe;
    return geaendert;
}

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Eintragung.h"

#include "Dateilesen.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

// Records a finished game's score in an INI table of eleven sections, where place 11 is only the
// landing slot for the newest score. trageEin drives the steps: the score goes to place 11 on
// disk, all places are read back into the caller's arrays, sorted there and written out again. The
// replay is stored under the name and table path that its row is later matched by.
QString platz(int k)
{
    return QStringLiteral("Platz") + QString::number(k);
}

const QString kName = QStringLiteral("Name");
const QString kScore = QStringLiteral("Score");

} // namespace

Eintragung::Eintragung(const QString &pfad, const Wiederholungsablage &ablage)
    : m_ini(pfad)
    , m_ablage(ablage)
    , m_tabelle(QFileInfo(pfad).absoluteFilePath())
{
}

void Eintragung::trageEin(const Quelle &quelle, Punkte &punkte, Namen &namen)
{
    if (m_ini.missing())
        m_ini.save();
    nimmAuf(quelle);
    // Set only after the step returns, so a step that throws leaves the previous value standing.
    m_schritt = Schritt::Aufgenommen;
    liesPlaetze(punkte, namen);
    m_schritt = Schritt::Gelesen;
    sortiere(punkte, namen);
    m_schritt = Schritt::Sortiert;
    speichere(punkte, namen);
    m_schritt = Schritt::Gespeichert;
}

void Eintragung::nimmAuf(const Quelle &quelle)
{
    const QString name = quelle.name();
    const int punkte = quelle.punkte();
    if (punkte > 0) {
        // Fetched before punkteLoeschen changes the game state that the replay's check value is
        // taken from.
        std::optional<Wiederholung> wiederholung = quelle.wiederholung ? quelle.wiederholung(punkte) : std::nullopt;
        m_ini.eraseSection(platz(11));
        m_ini.writeString(platz(11), kName, name);
        m_ini.writeInteger(platz(11), kScore, punkte);
        // If this save throws, no replay is stored and the score is not cleared.
        m_ini.save();
        if (wiederholung) {
            // The name as the table keeps it, so that its row finds the replay.
            wiederholung->name = m_ini.readString(platz(11), kName);
            wiederholung->datum = QDateTime::currentDateTimeUtc();
            wiederholung->tabelle = m_tabelle;
            m_ablage.speichere(*wiederholung);
        }
    }
    quelle.punkteLoeschen();
}

void Eintragung::liesPlaetze(Punkte &punkte, Namen &namen) const
{
    for (int k = 1; k <= 11; ++k) {
        punkte[k] = m_ini.readInteger(platz(k), kScore, 0);
        namen[k] = m_ini.readString(platz(k), kName, QString());
    }
}

void Eintragung::sortiere(Punkte &punkte, Namen &namen)
{
    for (int i = 2; i <= 11; ++i) {
        const int score = punkte[i];
        const QString name = namen[i];
        int j = i;
        // Strictly less keeps an equal score below the older one. With 900, 700, 700 and a new 700
        // in place 11 nothing moves past them; a new 800 climbs to place 2.
        while (j > 1 && punkte[j - 1] < score) {
            punkte[j] = punkte[j - 1];
            namen[j] = namen[j - 1];
            --j;
        }
        punkte[j] = score;
        namen[j] = name;
    }
}

void Eintragung::speichere(const Punkte &punkte, const Namen &namen)
{
    // Place 11 is written too, so the dropped entry stays in the file until nimmAuf next erases
    // it.
    for (int k = 1; k <= 11; ++k) {
        m_ini.eraseSection(platz(k));
        m_ini.writeString(platz(k), kName, namen[k]);
        m_ini.writeInteger(platz(k), kScore, punkte[k]);
    }
    m_ini.save();
    // Place 11 has fallen off: its replay goes.
    m_ablage.raeumeAuf(m_tabelle, gezeigte(punkte, namen));
}

std::vector<Wiederholungsablage::Eintrag> Eintragung::gezeigte(const Punkte &punkte, const Namen &namen)
{
    std::vector<Wiederholungsablage::Eintrag> plaetze;
    for (int k = 1; k <= 10; ++k)
        plaetze.push_back({namen[k], punkte[k]});
    return plaetze;
}

std::vector<Wiederholungsablage::Eintrag> Eintragung::plaetzeIn(const QString &pfad)
{
    const IniInhalt ini(readRegularFile(pfad, IniInhalt::kMaxFileSize).bytes);
    std::vector<Wiederholungsablage::Eintrag> plaetze;
    // Same order as gezeigte: index 0 holds place 1.
    for (int k = 1; k <= 10; ++k)
        plaetze.push_back({ini.readString(platz(k), kName), ini.readInteger(platz(k), kScore)});
    return plaetze;
}

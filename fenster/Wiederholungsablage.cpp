// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Wiederholungsablage.h"

#include "Dateilesen.h"
#include "Spielerdatei.h"
#include "Spielerordner.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The game's own replay files: the date they were saved (UTC) and six letters or digits.
const QRegularExpression &eigenerName()
{
    static const QRegularExpression muster(QStringLiteral("^\\d{8}-\\d{6}-[A-Za-z0-9]{6}\\.wiederholung$"));
    return muster;
}

QString neuerName(const QDateTime &datum)
{
    static const char kZeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString zufall;
    for (int i = 0; i < 6; ++i)
        zufall += QLatin1Char(kZeichen[QRandomGenerator::global()->bounded(int(sizeof kZeichen - 1))]);
    return datum.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss-")) + zufall + QStringLiteral(".wiederholung");
}

bool regulaereDatei(const QString &pfad)
{
    struct stat st;
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// Only a regular file is removed, never what took its place.
void entferne(const QString &pfad)
{
    if (regulaereDatei(pfad))
        ::unlink(QFile::encodeName(pfad).constData());
}

} // namespace

QString Wiederholungsablage::ordner()
{
    return Spielerordner::filePath(Spielerordner::Folder::Data, QStringLiteral("zyrabon/replays"));
}

namespace {

GeleseneWiederholung ausInhalt(const Dateiinhalt &inhalt)
{
    switch (inhalt.status) {
    case Dateiinhalt::Status::Read:
        return liesWiederholung(inhalt.bytes);
    case Dateiinhalt::Status::TooLarge:
        return {std::nullopt, Wiederholungsfehler::ZuGross};
    default:
        return {std::nullopt, Wiederholungsfehler::Beschaedigt};
    }
}

} // namespace

GeleseneWiederholung Wiederholungsablage::lies(const QString &datei)
{
    return ausInhalt(readRegularFile(datei, Wiederholung::MaxGroesse));
}

GeleseneWiederholung Wiederholungsablage::lies(const QByteArray &datei)
{
    return ausInhalt(readRegularFile(datei, Wiederholung::MaxGroesse));
}

bool Wiederholungsablage::speichere(const Wiederholung &wiederholung) const
{
    const QString hier = ordner();
    const QByteArray text = wiederholung.text();
    if (hier.isEmpty() || text.size() > Wiederholung::MaxGroesse || !QDir().mkpath(hier))
        return false;
    try {
        // Under the folder's lock a name that is free stays free until the save: no game's replay is replaced.
        for (int versuch = 0; versuch < 10; ++versuch) {
            // Every replay's leftover new file is this save's to remove, not only this name's.
            Spielerdatei datei(hier + u'/' + neuerName(wiederholung.datum), Wiederholung::MaxGroesse,
                               [](QByteArrayView name) { return eigenerName().match(QString::fromUtf8(name)).hasMatch(); });
            if (!datei.missing())
                continue;
            datei.save(text);
            return true;
        }
    } catch (const IniSchreibfehler &) {
    }
    return false;
}

std::vector<Wiederholungsablage::Abgelegt> Wiederholungsablage::bestand() const
{
    std::vector<Abgelegt> liste;
    const QString hier = ordner();
    if (hier.isEmpty())
        return liste;
    // Files only: FIFOs, devices and links are never the game's, so never opened.
    const QDir verzeichnis(hier);
    for (const QString &name : verzeichnis.entryList({QStringLiteral("*.wiederholung")}, QDir::Files | QDir::NoSymLinks)) {
        const QString datei = verzeichnis.filePath(name);
        if (!eigenerName().match(name).hasMatch())
            continue;
        // The header alone (and nothing but a regular file is read): a folder of long games is looked through without reading their events.
        const Dateiinhalt inhalt = readRegularFile(datei, Wiederholung::MaxGroesse, Wiederholung::MaxKopf);
        if (inhalt.status != Dateiinhalt::Status::Read)
            continue;
        GeleseneWiederholung gelesen = liesWiederholungskopf(inhalt.bytes);
        if (gelesen.wiederholung)
            liste.push_back({datei, std::move(*gelesen.wiederholung)});
    }
    // The names begin with the date they were saved: they sort by age.
    std::sort(liste.begin(), liste.end(), [](const Abgelegt &a, const Abgelegt &b) { return a.datei > b.datei; });
    return liste;
}

std::vector<int> Wiederholungsablage::zuordnung(const std::vector<Abgelegt> &liste, const QString &tabelle,
                                                 const std::vector<Eintrag> &eintraege)
{
    std::vector<int> gefunden(eintraege.size(), -1);
    std::vector<bool> vergeben(liste.size(), false);
    // Oldest first: of equal scores the older ranks above.
    for (std::size_t e = 0; e < eintraege.size(); ++e) {
        for (std::size_t i = liste.size(); i-- > 0;) {
            const Wiederholung &kopf = liste[i].kopf;
            if (!vergeben[i] && kopf.tabelle == tabelle && kopf.name == eintraege[e].name
                && kopf.punkte == eintraege[e].punkte) {
                vergeben[i] = true;
                gefunden[e] = int(i);
                break;
            }
        }
    }
    return gefunden;
}

std::vector<QString> Wiederholungsablage::finde(const QString &tabelle, const std::vector<Eintrag> &eintraege) const
{
    const std::vector<Abgelegt> liste = bestand();
    std::vector<QString> dateien;
    for (const int i : zuordnung(liste, tabelle, eintraege))
        dateien.push_back(i < 0 ? QString() : liste[std::size_t(i)].datei);
    return dateien;
}

void Wiederholungsablage::raeumeAuf(const QString &tabelle, const std::vector<Eintrag> &eintraege) const
{
    const std::vector<Abgelegt> liste = bestand();
    std::vector<bool> imEintrag(liste.size(), false);
    for (const int i : zuordnung(liste, tabelle, eintraege)) {
        if (i >= 0)
            imEintrag[std::size_t(i)] = true;
    }
    std::vector<bool> entfernt(liste.size(), false);
    std::size_t uebrig = liste.size();
    const auto entferneBei = [&](std::size_t i) {
        entferne(liste[i].datei);
        entfernt[i] = true;
        --uebrig;
    };
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (liste[i].kopf.tabelle == tabelle && !imEintrag[i])
            entferneBei(i);
    }
    // Oldest first: other tables' replays, whose places this game does not know, then this table's.
    for (const bool andere : {true, false}) {
        for (std::size_t i = liste.size(); i-- > 0 && uebrig > std::size_t(MaxAnzahl);) {
            if (!entfernt[i] && (liste[i].kopf.tabelle != tabelle) == andere)
                entferneBei(i);
        }
    }
}

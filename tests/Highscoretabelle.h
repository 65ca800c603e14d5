// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The high-score file and table as the tests write, read and compare them.

#include "IniDatei.h"
#include "Spielumgebung.h"

#include <QByteArray>
#include <QFile>
#include <QLabel>
#include <QList>
#include <QString>

inline const QString kDatei = QStringLiteral("Highscore.ini");
inline const QString kMeldung = QStringLiteral("In ./Highscore.ini kann nicht geschrieben werden");

struct Eintrag
{
    QString name;
    int score = 0;
    bool operator==(const Eintrag &) const = default;
};

using Plaetze = QList<Eintrag>;

// Ten places, two of them tied.
inline const Plaetze kZehn = {
    {QStringLiteral("Anna"), 1000}, {QStringLiteral("Bert"), 900}, {QStringLiteral("Cleo"), 800},
    {QStringLiteral("Dirk"), 700}, {QStringLiteral("Emil"), 600}, {QStringLiteral("Fritz"), 600},
    {QStringLiteral("Gina"), 400}, {QStringLiteral("Hugo"), 300}, {QStringLiteral("Ines"), 200},
    {QStringLiteral("Jan"), 100},
};

// The high-score file's bytes, empty when it cannot be read.
inline QByteArray liesDatei()
{
    return dateiBytes(kDatei);
}

// Whether bytes were written whole to pfad, the high-score file unless given.
inline bool schreibeDatei(const QByteArray &bytes, const QString &pfad = kDatei)
{
    return schreibeBytes(pfad, bytes);
}

// Section Platz<k> holding e, as the game writes it.
inline QByteArray platzAbschnitt(int k, const Eintrag &e)
{
    return "[Platz" + QByteArray::number(k) + "]\r\nName=" + e.name.toLatin1() + "\r\nScore="
        + QByteArray::number(e.score) + "\r\n";
}

// Places erster to letzter of plaetze (1-based), as the game writes them.
inline QByteArray plaetzeVonBis(const Plaetze &plaetze, int erster, int letzter)
{
    QByteArray bytes;
    for (int k = erster; k <= letzter; ++k)
        bytes += platzAbschnitt(k, plaetze[k - 1]);
    return bytes;
}

// The file as the game writes it: places 1 to 11 in order; places not given are empty.
inline QByteArray tabelle(Plaetze plaetze)
{
    plaetze.resize(11);
    return plaetzeVonBis(plaetze, 1, 11);
}

// Places 1 to 11 as another reader of the file sees them.
inline Plaetze ausDatei()
{
    const IniDatei ini(kDatei);
    Plaetze plaetze;
    for (int k = 1; k <= 11; ++k) {
        const QString platz = QStringLiteral("Platz") + QString::number(k);
        plaetze.append({ini.readString(platz, QStringLiteral("Name")), ini.readInteger(platz, QStringLiteral("Score"))});
    }
    return plaetze;
}

// Places 1 to 11 as the window holds them after sorting.
inline Plaetze imFenster()
{
    Plaetze plaetze;
    for (int k = 1; k <= 11; ++k)
        plaetze.append({Form3->PlatzName[k], Form3->PlatzScore[k]});
    return plaetze;
}

// The first place's name as the table shows it on screen next to a column header showing the same
// word: the table's text, drawn in the labels' font, must look exactly like a label's.
struct TextNebenUeberschrift
{
    QImage tafel;
    QImage ueberschrift;
};

inline TextNebenUeberschrift nameNebenUeberschrift(QLabel *ueberschrift)
{
    if (!schreibeDatei(tabelle({{ueberschrift->text(), 500}})))
        return {};
    Form3->OnActivate();
    const QRect zelle(QPoint(60, 0), ueberschrift->size());
    return {Form3->Image1->grab(zelle).toImage().convertToFormat(QImage::Format_RGB32),
            ueberschrift->grab().toImage().convertToFormat(QImage::Format_RGB32)};
}

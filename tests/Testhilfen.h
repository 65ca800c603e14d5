// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Stand-ins for the game's seams, a working folder of its own, file bytes and checks on pictures,
// shared by the game's tests.

#include "Klang.h"
#include "Spaltenzufall.h"
#include "Spielstand.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QMap>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>

// Remembers the cues and the level instead of playing them.
class KlangProtokoll : public Klang
{
public:
    void play(int cue) override { cues.append(cue); }
    void setVolume(int level) override { stufe = level; }
    QList<int> cues;
    int stufe = KlangStufen;
};

// Hands out the columns a test lines up, then column 1 over and over.
class VorgegebeneSpalten : public Spaltenzufall
{
public:
    int column() override
    {
        ++gezogen;
        return spalten.isEmpty() ? 1 : spalten.takeFirst();
    }
    QList<int> spalten;
    int gezogen = 0;
};

// Sets the three rows of the formation from a drawing, top row first: '#' a live enemy in its home
// column, '.' a destroyed one, for example "###.########".
inline void stelleFormationAuf(Spielstand &s, const QStringList &reihen)
{
    for (int r = 1; r <= Reihen; ++r)
        for (int i = 1; i <= Spalten; ++i)
            s.gegner(r)[i] = reihen.at(r - 1).at(i - 1) == QLatin1Char('#') ? (i - 1) * Raster : Zerstoert;
}

// True when the rectangle of the playfield image at (x, y) holds exactly the sprite.
inline bool zeigt(const QImage &feld, int x, int y, const QImage &sprite)
{
    return feld.copy(x, y, sprite.width(), sprite.height()) == sprite.convertToFormat(feld.format());
}

inline constexpr QRgb Schwarz = 0x000000;
inline constexpr QRgb Weiss = 0xffffff;

// A fresh folder as the working directory while it lives; the one before is current again afterwards,
// even when a check fails half-way.
struct Arbeitsordner
{
    const QString vorher = QDir::currentPath();
    QTemporaryDir ordner;
    // Whether the folder was made and is the working directory now.
    const bool bereit = ordner.isValid() && QDir::setCurrent(ordner.path());
    ~Arbeitsordner() { QDir::setCurrent(vorher); }
    QString path() const { return ordner.path(); }
};

// A fresh folder as the working directory and as the player's config folder ($XDG_CONFIG_HOME, which
// the game reads when it starts), for a test's own settings file.
struct Einstellungsordner
{
    QTemporaryDir ordner;
    const bool bereit = ordner.isValid() && QDir::setCurrent(ordner.path())
                        && qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner.filePath(QStringLiteral("konfig"))));
    // Where the game keeps its settings there.
    QString datei() const { return ordner.filePath(QStringLiteral("konfig/zyrabon/zyrabon.conf")); }
};

// The bytes of the file at pfad, empty when it cannot be read.
inline QByteArray dateiBytes(const QString &pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return datei.readAll();
}

// Whether bytes were written whole to pfad.
inline bool schreibeBytes(const QString &pfad, const QByteArray &bytes)
{
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(bytes) == bytes.size();
}

// Every entry below ordner with its bytes and permissions, to show that a refused save changed nothing.
inline QMap<QString, QString> ordnerBestand(const QString &ordner)
{
    QMap<QString, QString> bestand;
    QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString inhalt = QStringLiteral("<dir>");
        if (!info.isDir()) {
            QFile datei(info.filePath());
            inhalt = datei.open(QIODevice::ReadOnly) ? QString::fromLatin1(datei.readAll().toHex())
                                                     : QStringLiteral("<unreadable>");
        }
        bestand.insert(QDir(ordner).relativeFilePath(info.filePath()),
                       inhalt + u' ' + QString::number(int(info.permissions()), 8));
    }
    return bestand;
}

// True when every pixel of bild inside r is black.
inline bool nurSchwarz(const QImage &bild, const QRect &r)
{
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if ((bild.pixel(x, y) & 0xffffffu) != Schwarz)
                return false;
        }
    }
    return true;
}

inline bool nurSchwarz(const QImage &bild)
{
    return nurSchwarz(bild, bild.rect());
}

// White text is smoothed onto the black: its strokes are light grey to white.
inline bool hell(QRgb farbe)
{
    return qGray(farbe) > 128;
}

// True when some pixel of bild inside r is light, i.e. white text stands there.
inline bool hatWeiss(const QImage &bild, const QRect &r)
{
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (hell(bild.pixel(x, y)))
                return true;
        }
    }
    return false;
}

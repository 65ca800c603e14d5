#pragma once

// Stand-ins for the game's seams and checks on the playfield, shared by the game's tests.

#include "Klang.h"
#include "Spaltenzufall.h"
#include "Spielstand.h"

#include <QImage>
#include <QList>
#include <QStringList>

// Plays nothing: for runs that time or soak the game rather than listen to it.
class StummerKlang : public Klang
{
public:
    void play(int) override {}
};

// Remembers the cues instead of playing them.
class KlangProtokoll : public Klang
{
public:
    void play(int cue) override { cues.append(cue); }
    QList<int> cues;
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

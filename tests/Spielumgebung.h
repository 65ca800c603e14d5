#pragma once

// A whole program's windows for one test, with sound, log and the column draw under the test's eyes.

#include "Bildfeld.h"
#include "Formulare.h"
#include "Klang.h"
#include "Protokoll.h"
#include "Spaltenzufall.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QStringList>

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

struct Spielumgebung
{
    KlangProtokoll klang;
    VorgegebeneSpalten zufall;
    LcgSpaltenzufall echterZufall;

    // With mitEchtemZufall the enemies draw their columns as in the real game.
    explicit Spielumgebung(bool mitEchtemZufall = false)
    {
        ErzeugeFormulare(klang, mitEchtemZufall ? static_cast<Spaltenzufall &>(echterZufall) : zufall);
    }
    ~Spielumgebung() { FreigebenFormulare(); }
    Spielumgebung(const Spielumgebung &) = delete;
    Spielumgebung &operator=(const Spielumgebung &) = delete;

    Spielstand &spiel() { return Form1->Spiel; }
    const QImage &feld() { return Form1->Image1->image(); }
    QStringList logZeilen() { return Form2->protokoll().lines(); }
    QRgb pixel(int x, int y) { return feld().pixel(x, y) & 0xffffffu; }
};

// True when the rectangle of the playfield image at (x, y) holds exactly the sprite.
inline bool zeigt(const QImage &feld, int x, int y, const QImage &sprite)
{
    return feld.copy(x, y, sprite.width(), sprite.height()) == sprite.convertToFormat(feld.format());
}

inline constexpr QRgb Schwarz = 0x000000;
inline constexpr QRgb Weiss = 0xffffff;

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spielkern.h"

#include "Aufzeichnung.h"
#include "Klang.h"
#include "Protokoll.h"
#include "Spaltenzufall.h"
#include "Zeichenflaeche.h"

namespace {

// A live enemy's x may not pass this on its way right: the last column of the 390-pixel playfield.
// The left edge is 0.
constexpr int RechterRand = 360;
// A 16-pixel sprite sits this far in from its 30-pixel cell's corner.
constexpr int Zellenrand = 7;
// The lowest the descent counter goes while both top rows keep an enemy; one less for each cleared one.
constexpr int Abstiegsgrenze = 12;

// A destroyed enemy is known by its negative x. Formationsschritt compares the count with Spalten
// to see whether a row is cleared.
int zerstoert(const Gegnerreihe12 &reihe)
{
    int anzahl = 0;
    for (int x : reihe)
        anzahl += x < 0 ? 1 : 0;
    return anzahl;
}

} // namespace

Spielkern::Spielkern(Zeichenflaeche &spielfeld, Klang &klang, Spaltenzufall &zufall, QObject *eltern)
    : QObject(eltern)
    , m_spielfeld(spielfeld)
    , m_klang(klang)
    , m_zufall(zufall)
{
    ImageList1 = Bildliste(loadPicture(QStringLiteral(":/images/spieler.png")), {30, 30});
    Gegnerlist = Bildliste(loadPicture(QStringLiteral(":/images/gegner.png")), {16, 16});
    ImageList2 = Bildliste(loadPicture(QStringLiteral(":/images/gameover.png")), {223, 31});
    // Must come after the three lists are loaded, since it cuts the sprites from them.
    OnCreate();
}

void Spielkern::OnCreate()
{
    BildSpieler = ImageList1.makeSprite(0);
    BildGegner1 = Gegnerlist.makeSprite(0);
    BildGegner2 = Gegnerlist.makeSprite(1);
    BildGegner3 = Gegnerlist.makeSprite(2);
    BildSchuss = Gegnerlist.makeSprite(3);
    BildFeindSchuss = Gegnerlist.makeSprite(4);
    BildGameOver = ImageList2.makeSprite(0);
    // Holds only until Start takes the value from the settings.
    Spiel.FeindSchussTempo = 3;
}

int Spielkern::breite() const
{
    return m_spielfeld.image().width();
}

int Spielkern::hoehe() const
{
    return m_spielfeld.image().height();
}

void Spielkern::protokolliere(const QString &zeile)
{
    if (m_protokoll)
        m_protokoll->write(zeile);
}

// Brings back all enemies, destroyed ones too. The stored x is the place without the sideways
// shift; FMove * Raster is added when drawing and testing, so a step changes one number and not
// the whole formation.
void Spielkern::setzeFormation()
{
    for (int i = 1; i <= Spalten; ++i) {
        Spiel.Gegner1[i] = (i - 1) * Raster;
        Spiel.Gegner2[i] = (i - 1) * Raster;
        Spiel.Gegner3[i] = (i - 1) * Raster;
    }
    Spiel.ReiheY = Raster;
}

void Spielkern::FormationZeichnen()
{
    const QImage *bilder[] = {&BildGegner1, &BildGegner2, &BildGegner3};
    for (int i = 1; i <= Spalten; ++i) {
        for (int r = 1; r <= Reihen; ++r) {
            const int x = Spiel.gegner(r)[i];
            if (x >= 0)
                m_spielfeld.draw(x + Spiel.FMove * Raster + Zellenrand, Spiel.ReiheY + Zellenrand + (r - 1) * Raster,
                                 *bilder[r - 1]);
        }
    }
}

// Clears the whole field and redraws only player and formation. Shots are wiped as well, so Tick
// has to draw them after this call.
void Spielkern::Respring()
{
    const int W = breite();
    const int H = hoehe();
    m_spielfeld.setPenColor(Qt::black);
    m_spielfeld.rectangle(0, 0, W, H);
    m_spielfeld.draw(Spiel.SpielerX, H - 31, BildSpieler);
    FormationZeichnen();
}

void Spielkern::Start(const Spieleinstellungen &opt)
{
    const int W = breite();
    const int H = hoehe();

    // Comes before the first change to Spiel: the recording needs the state as it was, with the
    // fields Start does not set. Without a state of the column draw the game could not be
    // repeated, so nothing is recorded.
    if (m_aufzeichnung) {
        if (const auto zustand = m_zufall.state())
            m_aufzeichnung->beginne(opt, Spiel, *zustand);
        else
            m_aufzeichnung->verwirf();
    }
    Spiel.Punkte = 0;
    m_klang.play(2);
    Spiel.FeindSchussTempo = opt.OptFeindSchussTempo;
    Spiel.FeuerRate = opt.OptFeuerRate;
    emit gestartet(opt.OptBewegung, opt.OptSchussTempo);

    m_spielfeld.setPenColor(Qt::white);
    m_spielfeld.setBrushColor(Qt::black);
    m_spielfeld.rectangle(0, 0, W, H);
    Spiel.SpielerX = W / 2 - 15;

    setzeFormation();
    FormationZeichnen();
    m_spielfeld.draw(W / 2 - 15, H - 30, BildSpieler);

    Spiel.FMove = 0;
    Spiel.Gegnerreihe = 1;
    Spiel.Richtung = 1;
    Spiel.SpielEnde = false;
    Spiel.WelleNeu = false;
    for (FeindSchussSlot &schuss : Spiel.FeindSchuss)
        schuss = {-1, -1};
}

// Begins the next wave at the top while score, player and shots carry on. Formationsschritt calls
// it both when the last enemy is gone and when the formation has come down to its limit.
void Spielkern::GameOverWin()
{
    m_klang.play(3);
    setzeFormation();
    FormationZeichnen();
    Spiel.FMove = 0;
    Spiel.Gegnerreihe = 1;
    Spiel.Richtung = 1;
    Spiel.WelleNeu = false;
}

void Spielkern::zeichneSchrittUndSenke()
{
    Spielstand &s = Spiel;
    // ReiheY is taken from the counter before the counter rises, so an edge reached in this step
    // lowers the formation only at the next call.
    s.ReiheY = s.Gegnerreihe * Raster;
    Respring();
    FormationZeichnen();
    if (s.RandErreicht == 1) {
        s.Gegnerreihe += 1;
        s.RandErreicht = 0;
    }
}

void Spielkern::Formationsschritt()
{
    Spielstand &s = Spiel;
    if (m_aufzeichnung)
        m_aufzeichnung->schritt();
    if (s.zerstoerteGegner() == Reihen * Spalten)
        GameOverWin();

    // The formation may come down two rows further once a top row is cleared. Tested with >=, so a
    // row cleared after the counter has passed the lowered limit still brings the next wave.
    const int grenze = Abstiegsgrenze - (zerstoert(s.Gegner1) == Spalten ? 1 : 0) - (zerstoert(s.Gegner2) == Spalten ? 1 : 0);
    if (s.Gegnerreihe >= grenze)
        s.WelleNeu = true;
    if (s.WelleNeu)
        GameOverWin();

    // The counter's parity gives the direction: right in odd rows, left in even ones. On the first
    // step after a turn the correction and the step cancel out, so from FMove 0 it goes to -1 and
    // back to 0, and the formation stays in its column.
    if (s.Gegnerreihe % 2 == 1 && !s.SpielEnde) {
        if (s.Richtung > 0)
            s.FMove -= 1;
        s.Richtung = -1;
        s.FMove += 1;
        protokolliere(QStringLiteral("fmove:") + QString::number(s.FMove));
        const auto rechtsDraussen = [&s](int x) { return x + s.FMove * Raster > RechterRand; };
        for (int i = 1; i <= Spalten; ++i) {
            if (rechtsDraussen(s.Gegner1[i]) || rechtsDraussen(s.Gegner2[i]) || rechtsDraussen(s.Gegner3[i])) {
                s.RandErreicht = 1;
                // The test reads FMove afresh for each column, so once the step is taken back the
                // remaining columns are measured at the corrected place and it is not undone
                // twice.
                s.FMove -= 1;
            }
        }
        zeichneSchrittUndSenke();
    }

    // Not an else: if the right edge has just raised the counter from 1 to 2, this block runs in
    // the same call, leaves FMove as it is and draws the formation one row lower.
    if (s.Gegnerreihe % 2 == 0 && !s.SpielEnde) {
        if (s.Richtung < 0)
            s.FMove += 1;
        s.Richtung = 1;
        s.FMove -= 1;
        protokolliere(QStringLiteral("fmove:") + QString::number(s.FMove));
        // Without x >= 0 a destroyed enemy's negative x would count as past the left edge whenever
        // FMove is 0 or less.
        const auto linksDraussen = [&s](int x) { return x >= 0 && x + s.FMove * Raster < 0; };
        for (int i = 1; i <= Spalten; ++i) {
            if (linksDraussen(s.Gegner1[i]) || linksDraussen(s.Gegner2[i]) || linksDraussen(s.Gegner3[i])) {
                s.RandErreicht = 1;
                s.FMove += 1;
            }
        }
        zeichneSchrittUndSenke();
    }

    protokolliere(QStringLiteral("Gegnerreihe:") + QString::number(s.Gegnerreihe));
    if (!s.SpielEnde) {
        s.Punkte -= 5;
        emit punkteGeaendert(s.Punkte);
    }
}

void Spielkern::Tick()
{
    Spielstand &s = Spiel;
    const int H = hoehe();

    // The shot is a row above the formation's top row and has nothing left to hit; ending it lets
    // Fire shoot again.
    if ((s.Gegnerreihe - 1) * Raster >= s.SchussY)
        s.SchussAktiv = 0;
    for (FeindSchussSlot &schuss : s.FeindSchuss) {
        if (schuss.X >= 0 && H < schuss.Y)
            schuss.X = -1;
    }
    for (FeindSchussSlot &schuss : s.FeindSchuss) {
        if (schuss.X >= 0)
            schuss.Y += s.FeindSchussTempo;
    }

    // Before the shots are drawn, because it clears the field.
    Respring();
    if (s.SchussAktiv == 1) {
        s.SchussY -= 8;
        m_spielfeld.draw(s.SchussX + Zellenrand, s.SchussY, BildSchuss);
    }
    for (const FeindSchussSlot &schuss : s.FeindSchuss) {
        if (schuss.X >= 0)
            m_spielfeld.draw(schuss.X + Zellenrand, schuss.Y, BildFeindSchuss);
    }

    if (s.SchussAktiv == 1) {
        // Bounds are exclusive; the shot's y is always odd and the bounds even, so it is in one band at most.
        int reihe = 0;
        // With ReiheY 60, row 1 covers 50 to 80 and row 2 covers 80 to 110, so a shot at 75 tests
        // row 1 and one at 95 row 2. The bands are 30 pixels high and the shot moves 8 per tick,
        // so its own movement cannot carry it over one.
        if (s.ReiheY - 10 < s.SchussY && s.SchussY < s.ReiheY + 20)
            reihe = 1;
        else if (s.ReiheY + 20 < s.SchussY && s.SchussY < s.ReiheY + 50)
            reihe = 2;
        else if (s.ReiheY + 50 < s.SchussY && s.SchussY < s.ReiheY + 80)
            reihe = 3;
        if (reihe != 0) {
            for (int &gegner : s.gegner(reihe)) {
                // Exact equality is enough because enemies and player move in steps of Raster; on
                // the 390-pixel field the player starts at 390 / 2 - 15 = 180, a multiple of 30.
                if (gegner + s.FMove * Raster == s.SchussX) {
                    gegner = Zerstoert;
                    s.SchussAktiv = 0;
                    s.Punkte += 100;
                    emit punkteGeaendert(s.Punkte);
                    protokolliere(QStringLiteral("WIN") + QString::number(13));
                    break;
                }
            }
        }
    }

    for (const FeindSchussSlot &schuss : s.FeindSchuss) {
        if (H - 30 < schuss.Y && schuss.Y < H - 12 && schuss.X == s.SpielerX)
            GameOver();
    }
    // Last, so that the check value covers the whole tick, including a hit and the end of the
    // game.
    if (m_aufzeichnung)
        m_aufzeichnung->tick(s);
}

void Spielkern::GegnerSchuss()
{
    Spielstand &s = Spiel;
    // Drawn before looking whether the column still has an enemy. An empty column uses up a draw
    // without a shot, and a replay must do the same to stay in step with the seed.
    const int c = m_zufall.column();
    const int reihe = s.Gegner3[c] >= 0 ? 3 : s.Gegner2[c] >= 0 ? 2 : s.Gegner1[c] >= 0 ? 1 : 0;
    if (reihe == 0)
        return;
    // Takes the first free slot; when none is free, the shot is dropped.
    for (FeindSchussSlot &schuss : s.FeindSchuss) {
        if (schuss.X < 0) {
            // Starts one row below the firing enemy: with Gegnerreihe 2, an enemy in row 3 stands
            // at 4 * Raster and its shot at 5 * Raster.
            schuss = {(c - 1) * Raster + s.FMove * Raster, (s.Gegnerreihe + reihe) * Raster};
            return;
        }
    }
}

void Spielkern::Feindfeuer()
{
    if (m_aufzeichnung)
        m_aufzeichnung->feuer();
    GegnerSchuss();
    const int D = Spiel.zerstoerteGegner();
    protokolliere(QStringLiteral("Gegnerzahl:") + QString::number(D));

    const int R = Spiel.FeuerRate;
    // The further attempts grow with the losses D and the rate R. D = 26 with R = 1 gives 1 + 1 +
    // 1 = 3, four with the one above; D = 33 with R = 3 gives 14, fifteen in total. Fewer shots
    // may appear, as an attempt can meet an empty column or full slots.
    int weitere = 0;
    weitere += D > 32 ? 2 : 0;
    weitere += D > 25 ? 1 : 0;
    weitere += D > 25 && R > 2 ? 1 : 0;
    weitere += D > 15 ? 1 : 0;
    weitere += D > 10 && R > 2 ? 1 : 0;
    weitere += D > 5 ? 1 : 0;
    if (R > 1) {
        weitere += 1;
        weitere += D > 32 ? 2 : 0;
        weitere += D > 25 ? 2 : 0;
        weitere += D > 15 ? 1 : 0;
        weitere += D > 10 ? 1 : 0;
    }
    for (int n = 0; n < weitere; ++n)
        GegnerSchuss();
}

void Spielkern::Taste(int Key)
{
    // Recorded before it is looked at, so keys without effect and keys after the end of the game
    // are in the recording too.
    if (m_aufzeichnung)
        m_aufzeichnung->taste(Key);
    Spielstand &s = Spiel;
    const int W = breite();
    const int H = hoehe();

    if (Key == VK_RIGHT && !s.SpielEnde) {
        // Stops at the last full cell; the rectangle below then blanks the cell to the left, which
        // the player has just left or which was empty anyway.
        s.SpielerX = qMin(s.SpielerX + Raster, W - Raster);
        m_spielfeld.draw(s.SpielerX, H - 31, BildSpieler);
        m_spielfeld.setPenColor(Qt::black);
        m_spielfeld.rectangle(s.SpielerX - Raster, H - 31, s.SpielerX, H - 1);
    }
    if (Key == VK_LEFT && !s.SpielEnde) {
        s.SpielerX = qMax(s.SpielerX - Raster, 0);
        m_spielfeld.draw(s.SpielerX, H - 30, BildSpieler);
        m_spielfeld.setPenColor(Qt::black);
        m_spielfeld.rectangle(s.SpielerX + Raster, H - 31, s.SpielerX + 2 * Raster, H - 1);
    }
    if ((Key == VK_UP || Key == VK_SPACE) && !s.SpielEnde)
        Fire();
}

void Spielkern::Fire()
{
    Spielstand &s = Spiel;
    // One shot at a time: it must hit or pass the formation before the next.
    if (s.SchussAktiv != 0)
        return;
    s.SchussX = s.SpielerX;
    // Tick's row test relies on an odd y, which the 8-pixel step preserves. An even start could
    // put the shot exactly on a bound, where no row is tested.
    s.SchussY = hoehe() - 45;
    m_spielfeld.rectangle(s.SpielerX + 10, s.SchussY - 4, s.SpielerX + 20, s.SchussY + 4);
    m_klang.play(1);
    s.SchussAktiv = 1;
}

// Only sets the flag, draws the picture over the finished frame and signals; stopping the timers
// is left to whoever receives vorbei. The offsets are half of the 223 by 31 picture, which centres
// it.
void Spielkern::GameOver()
{
    Spiel.SpielEnde = true;
    m_spielfeld.draw(breite() / 2 - 111, hoehe() / 2 - 15, BildGameOver);
    emit vorbei();
}

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kernumgebung.h"

#include <QTest>

namespace {

// Destroys d enemies, top row first, so that every column keeps its bottom enemy as long as possible.
void zerstoere(Spielstand &s, int d)
{
    // Rows and columns count from 1: n = 12 is row 2, column 1. The formations here have three
    // rows of twelve, so d stays at 36 or below.
    for (int n = 0; n < d; ++n)
        s.gegner(1 + n / 12)[1 + n % 12] = Zerstoert;
}

} // namespace

// Most tests build a fresh Kernumgebung, set the Spielstand by hand and call the core directly;
// u.zufall supplies the drawn columns and counts the draws. The last two test the real column
// generator on its own.
class FeindfeuerTest : public QObject
{
    Q_OBJECT

private slots:
    void attemptsPerSecondGrowWithLossesAndFrequency_data()
    {
        QTest::addColumn<int>("zerstoert");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("versuche");
        // Rows: destroyed enemies, then attempts at frequency 1, 2 and 3.
        const int tabelle[][4] = {
            {0, 1, 2, 2},   {5, 1, 2, 2},   {6, 2, 3, 3},    {10, 2, 3, 3},   {11, 2, 4, 5},   {15, 2, 4, 5},
            {16, 3, 6, 7},  {25, 3, 6, 7},  {26, 4, 9, 11},  {32, 4, 9, 11},  {33, 6, 13, 15}, {36, 6, 13, 15},
        };
        // The rate doubles as the index into the row: D=11 at rate 2 reads zeile[2], 4 attempts.
        // The rows hold both ends of each band of losses (0 to 5, 6 to 10 and so on), so a shifted
        // threshold fails.
        for (const auto &zeile : tabelle)
            for (int rate = 1; rate <= 3; ++rate)
                QTest::addRow("D=%d R=%d", zeile[0], rate) << zeile[0] << rate << zeile[rate];
    }

    void attemptsPerSecondGrowWithLossesAndFrequency()
    {
        QFETCH(int, zerstoert);
        QFETCH(int, rate);
        QFETCH(int, versuche);
        Kernumgebung u;
        u.start();
        zerstoere(u.spiel(), zerstoert);
        u.spiel().FeuerRate = rate;
        u.kern.Feindfeuer();
        // Attempts are counted as column draws, not as shots: with all 36 enemies destroyed the
        // draws still take place.
        QCOMPARE(u.zufall.gezogen, versuche);
        QCOMPARE(u.logZeilen(), QStringList{QString("Gegnerzahl:%1").arg(zerstoert)});
    }

    void theLowestLiveEnemyOfTheDrawnColumnFires_data()
    {
        // The first string is the top row, and the dot at index 4 clears column 5, the one drawn
        // below. Each row higher takes 30 from y.
        QTest::addColumn<QStringList>("formation");
        QTest::addColumn<int>("y");
        QTest::newRow("bottom row alive") << QStringList{"############", "############", "############"} << 120;
        QTest::newRow("bottom enemy gone") << QStringList{"############", "############", "####.#######"} << 90;
        QTest::newRow("only the top enemy left") << QStringList{"############", "####.#######", "####.#######"} << 60;
    }

    void theLowestLiveEnemyOfTheDrawnColumnFires()
    {
        QFETCH(QStringList, formation);
        QFETCH(int, y);
        Kernumgebung u;
        u.start();
        Spielstand &s = u.spiel();
        stelleFormationAuf(s, formation);
        s.FMove = 2;
        s.Gegnerreihe = 1;
        u.zufall.spalten = {5};
        u.kern.GegnerSchuss();
        // Column 5 at offset 2 stands at x 180; the shot starts 7 pixels below the shooter's sprite.
        QCOMPARE(s.FeindSchuss[1].X, 180);
        QCOMPARE(s.FeindSchuss[1].Y, y);
        // One call fires one shot at most; an X of -1 marks a free slot.
        QCOMPARE(s.FeindSchuss[2].X, -1);
    }

    void anEmptyColumnNeverFires()
    {
        Kernumgebung u;
        u.start();
        Spielstand &s = u.spiel();
        stelleFormationAuf(s, {"#######.####", "#######.####", "#######.####"});
        u.zufall.spalten = {8, 8, 8};
        for (int n = 0; n < 3; ++n)
            u.kern.GegnerSchuss();
        // Shows that each call did draw, and did not draw again after hitting the empty column.
        QCOMPARE(u.zufall.gezogen, 3);
        for (const FeindSchussSlot &schuss : s.FeindSchuss)
            QCOMPARE(schuss.X, -1);
    }

    void aShotTakesTheFirstFreeSlotAndIsDroppedWhenAllTenAreInUse()
    {
        Kernumgebung u;
        u.start();
        Spielstand &s = u.spiel();
        // X = 0 is a shot at the left edge and occupies its slot; only a negative X is free. That
        // leaves slot 3 as the first gap.
        s.FeindSchuss[1] = {0, 200};
        s.FeindSchuss[2] = {30, 200};
        s.FeindSchuss[4] = {90, 200};
        u.zufall.spalten = {3};
        u.kern.GegnerSchuss();
        QCOMPARE(s.FeindSchuss[3].X, 60);
        QCOMPARE(s.FeindSchuss[3].Y, 120);
        for (FeindSchussSlot &schuss : s.FeindSchuss)
            if (schuss.X < 0)
                schuss = {300, 250};
        const auto vorher = s.FeindSchuss;
        u.zufall.spalten = {6};
        u.kern.GegnerSchuss();
        // The count runs on over both calls: the column is drawn even when no slot is free, so a
        // dropped shot still advances the sequence.
        QCOMPARE(u.zufall.gezogen, 2);
        for (int k = 1; k <= Schussplaetze; ++k) {
            QCOMPARE(s.FeindSchuss[k].X, vorher[k].X);
            QCOMPARE(s.FeindSchuss[k].Y, vorher[k].Y);
        }
    }

    void theColumnDrawRepeatsTheSameSequenceOnEveryRun()
    {
        // seed := seed * 134775813 + 1 (mod 2^32), column := (seed * 12) >> 32, plus 1; worked out separately.
        const QList<int> erwartet = {1, 1, 11, 3, 4, 9, 4, 2, 5, 6};
        // The sequence starts from seed 0: the first step gives seed 1, and 12 >> 32 is 0, so
        // column 1.
        LcgSpaltenzufall zufall;
        QList<int> gezogen;
        for (int n = 0; n < erwartet.size(); ++n)
            gezogen << zufall.column();
        QCOMPARE(gezogen, erwartet);
        // The columns show only the top of the seed; this compares all 32 bits.
        QCOMPARE(zufall.seed(), 1828254910u);
    }

    void everyDrawGivesAColumnFromOneToTwelve()
    {
        LcgSpaltenzufall zufall;
        // Thirteen entries let the column be the index; entry 0 stays unused.
        QList<int> haeufigkeit(13, 0);
        for (int n = 0; n < 12000; ++n) {
            const int c = zufall.column();
            QVERIFY(c >= 1 && c <= 12);
            ++haeufigkeit[c];
        }
        // An even spread gives 12000 / 12 = 1000 per column. The fixed starting seed makes the
        // counts the same on every run.
        for (int c = 1; c <= 12; ++c)
            QVERIFY2(haeufigkeit[c] > 800 && haeufigkeit[c] < 1200, qPrintable(QString::number(c)));
    }
};

QTEST_MAIN(FeindfeuerTest)
#include "tst_feindfeuer.moc"

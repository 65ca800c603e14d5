// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kernumgebung.h"

#include <QTest>

namespace {

bool schwarzerBereich(const QImage &feld, QRect r)
{
    // right() and bottom() of a QRect still belong to it, hence <=. The mask drops the alpha byte,
    // so only the colour counts.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((feld.pixel(x, y) & 0xffffffu) != Schwarz)
                return false;
    return true;
}

} // namespace

class SzeneTest : public QObject
{
    Q_OBJECT

private slots:
    void respringDrawsLiveEnemiesAtTheirColumns_data()
    {
        QTest::addColumn<int>("fmove");
        QTest::addColumn<int>("reiheY");
        QTest::newRow("home position") << 0 << 30;
        QTest::newRow("two columns right, lower") << 2 << 120;
        QTest::newRow("one column left") << -1 << 60;
    }

    void respringDrawsLiveEnemiesAtTheirColumns()
    {
        QFETCH(int, fmove);
        QFETCH(int, reiheY);
        Kernumgebung u;
        u.start();
        Spielstand &s = u.spiel();
        s.FMove = fmove;
        s.ReiheY = reiheY;
        s.SpielerX = 90;
        // A dot is a dead enemy: row 1 column 1 and row 3 column 7 must stay black.
        stelleFormationAuf(s, {".###########", "############", "######.#####"});
        u.kern.Respring();

        const QImage *bilder[] = {&u.kern.BildGegner1, &u.kern.BildGegner2, &u.kern.BildGegner3};
        for (int r = 1; r <= Reihen; ++r) {
            for (int i = 1; i <= Spalten; ++i) {
                // Columns count from 1 and are 30 apart. With fmove 2, column 1 is at 0 + 60 + 7 =
                // 67 and column 12 at 397; with fmove -1, column 1 is at -23.
                const int x = (i - 1) * 30 + fmove * 30 + 7;
                const int y = reiheY + 7 + (r - 1) * 30;
                // The field is 390 wide and a picture 16, so 374 is the last x where one fits;
                // columns beyond either edge are not checked.
                if (x < 0 || x > 390 - 16)
                    continue;
                const bool lebt = s.gegner(r)[i] >= 0;
                // The rows count from 1 but bilder from 0, hence r - 1.
                if (lebt)
                    QVERIFY2(zeigt(u.bild, x, y, *bilder[r - 1]), qPrintable(QString("row %1 col %2").arg(r).arg(i)));
                else
                    QVERIFY(schwarzerBereich(u.bild, QRect(x, y, 16, 16)));
            }
        }
        QVERIFY(zeigt(u.bild, 90, 359, u.kern.BildSpieler));
        // The frame of the start is painted over: the whole border is black now.
        QCOMPARE(u.pixel(0, 0), Schwarz);
        QCOMPARE(u.pixel(389, 200), Schwarz);
    }
};

QTEST_MAIN(SzeneTest)
#include "tst_szene.moc"

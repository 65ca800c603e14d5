#include "Spielumgebung.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// A whole game from "Start" to game over, driven the way the timers and a player would drive it.
class GanzesSpielTest : public QObject
{
    Q_OBJECT

private slots:
    void aWholeGameScoresHundredPerHitLessFivePerStep()
    {
        QTemporaryDir ordner;
        QDir::setCurrent(ordner.path());
        Spielumgebung u(true);
        Form1->Start1Click();
        Spielstand &s = u.spiel();

        const int tick = Form1->Timer2->interval();
        const int schritt = Form1->Timer1->interval();
        const int feuer = Form1->Timer3->interval();
        int naechsterSchritt = schritt;
        int naechstesFeuer = feuer;
        int treffer = 0;
        int schritte = 0;
        int wellen = 0;
        const int ende = 3 * 60 * 60 * 1000;

        for (int zeit = tick; zeit < ende && !s.SpielEnde; zeit += tick) {
            // The player: every fifth tick one key: away from a shot about to land, else towards the
            // nearest enemy, then fire.
            if ((zeit / tick) % 5 == 0) {
                const int ziel = naechstesZiel(s);
                if (bedroht(s, s.SpielerX))
                    Form1->Taste(s.SpielerX < 360 && !bedroht(s, s.SpielerX + 30) ? VK_RIGHT : VK_LEFT);
                else if (ziel > s.SpielerX && !bedroht(s, s.SpielerX + 30))
                    Form1->Taste(VK_RIGHT);
                else if (ziel < s.SpielerX && !bedroht(s, s.SpielerX - 30))
                    Form1->Taste(VK_LEFT);
                else if (ziel == s.SpielerX)
                    Form1->Taste(VK_SPACE);
            }
            const int vorher = s.zerstoerteGegner();
            Form1->Timer2Timer();
            treffer += s.zerstoerteGegner() - vorher;
            QVERIFY(s.SpielerX >= 0 && s.SpielerX <= 360 && s.SpielerX % 30 == 0);

            if (!s.SpielEnde && zeit >= naechstesFeuer) {
                Form1->Timer3Timer();
                naechstesFeuer += feuer;
            }
            if (!s.SpielEnde && zeit >= naechsterSchritt) {
                const int wellenklaenge = int(u.klang.cues.count(3));
                Form1->Timer1Timer();
                ++schritte;
                wellen += int(u.klang.cues.count(3)) - wellenklaenge;
                naechsterSchritt += schritt;
            }
        }

        QVERIFY2(s.SpielEnde, "the enemies never hit the cannon");
        QVERIFY(treffer > 0);
        QVERIFY(schritte > 0);
        QCOMPARE(s.Punkte, 100 * treffer - 5 * schritte);
        QCOMPARE(int(u.logZeilen().count(QStringLiteral("WIN13"))), treffer);
        QCOMPARE(int(u.logZeilen().filter(QStringLiteral("Gegnerreihe:")).size()), schritte);
        QVERIFY(Form5->isVisible());
        QVERIFY(!Form1->Timer2->isActive());
        qInfo("%d hits, %d steps, %d new waves, score %d", treffer, schritte, wellen, s.Punkte);
    }

private:
    // True when an enemy shot in column x is close enough to reach the cannon soon.
    static bool bedroht(const Spielstand &s, int x)
    {
        for (int k = 1; k <= 10; ++k)
            if (s.FeindSchuss[k].X == x && s.FeindSchuss[k].Y > 240 && s.FeindSchuss[k].Y < 378)
                return true;
        return false;
    }

    // The x of the column to shoot at: the nearest one that still has a live enemy on screen.
    static int naechstesZiel(const Spielstand &s)
    {
        int bestes = s.SpielerX;
        int abstand = 1000;
        for (int r = 1; r <= 3; ++r)
            for (int i = 1; i <= 12; ++i) {
                const int x = s.gegner(r)[i] + s.FMove * 30;
                if (s.gegner(r)[i] >= 0 && x >= 0 && x <= 360 && qAbs(x - s.SpielerX) < abstand) {
                    abstand = qAbs(x - s.SpielerX);
                    bestes = x;
                }
            }
        return bestes;
    }
};

QTEST_MAIN(GanzesSpielTest)
#include "tst_ganzesspiel.moc"

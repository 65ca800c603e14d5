#include "Spielumgebung.h"
#include "Testspieler.h"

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
            // The player presses one key every fifth tick.
            if ((zeit / tick) % 5 == 0) {
                if (const int taste = Testspieler::spielerTaste(s))
                    Form1->Taste(taste);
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

};

QTEST_MAIN(GanzesSpielTest)
#include "tst_ganzesspiel.moc"

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kernumgebung.h"

#include <QTest>

namespace {

// One step as the test expects it: "FMove,Gegnerreihe,ReiheY,Richtung" and the log lines it writes.
struct Schritt
{
    QString zustand;
    // In the order written and for this step alone; an extra or missing line fails the comparison.
    QStringList log;
};

} // namespace

// Lets the list travel through a QVariant as a test column. The macro has to stand outside any
// namespace and before the first addColumn() or QFETCH that uses the type.
Q_DECLARE_METATYPE(QList<Schritt>)

class FormationTest : public QObject
{
    Q_OBJECT

private slots:
    // Richtung -1 moves right and 1 moves left. With a full wave FMove stays between 0 and 1. At
    // the right, the step that tries 2 goes back to 1, raises Gegnerreihe and sets ReiheY to 60 at
    // once. At the left, the step that tries -1 goes back to 0 and raises Gegnerreihe to 3, but
    // ReiheY stays at 60 until the next step makes it 90 and turns Richtung.
    void stepsFromAFreshWave_data()
    {
        QTest::addColumn<QStringList>("formation");
        QTest::addColumn<QList<Schritt>>("schritte");
        const QStringList voll{"############", "############", "############"};
        QTest::newRow("right edge drops in the same step, left edge pauses then drops")
            << voll
            << QList<Schritt>{
                   {"0,1,30,-1", {"fmove:0", "Gegnerreihe:1"}},
                   {"1,1,30,-1", {"fmove:1", "Gegnerreihe:1"}},
                   {"1,2,60,1", {"fmove:2", "fmove:1", "Gegnerreihe:2"}},
                   {"0,2,60,1", {"fmove:0", "Gegnerreihe:2"}},
                   {"0,3,60,1", {"fmove:-1", "Gegnerreihe:3"}},
                   {"0,3,90,-1", {"fmove:0", "Gegnerreihe:3"}},
                   {"1,3,90,-1", {"fmove:1", "Gegnerreihe:3"}},
                   {"1,4,120,1", {"fmove:2", "fmove:1", "Gegnerreihe:4"}},
               };
        // Two empty columns at the right move the turning point from 1 to 3, so the attempt that
        // turns the wave logs fmove:4.
        QTest::newRow("cleared columns 11 and 12 let it range two columns further right")
            << QStringList{"##########..", "##########..", "##########.."}
            << QList<Schritt>{
                   {"0,1,30,-1", {"fmove:0", "Gegnerreihe:1"}},
                   {"1,1,30,-1", {"fmove:1", "Gegnerreihe:1"}},
                   {"2,1,30,-1", {"fmove:2", "Gegnerreihe:1"}},
                   {"3,1,30,-1", {"fmove:3", "Gegnerreihe:1"}},
                   {"3,2,60,1", {"fmove:4", "fmove:3", "Gegnerreihe:2"}},
               };
        // The empty first column moves the left turning point from 0 to -1, while the right one
        // stays at 1. The attempt logged there is fmove:-2.
        QTest::newRow("a cleared first column lets it range one column further left")
            << QStringList{".###########", ".###########", ".###########"}
            << QList<Schritt>{
                   {"0,1,30,-1", {"fmove:0", "Gegnerreihe:1"}},
                   {"1,1,30,-1", {"fmove:1", "Gegnerreihe:1"}},
                   {"1,2,60,1", {"fmove:2", "fmove:1", "Gegnerreihe:2"}},
                   {"0,2,60,1", {"fmove:0", "Gegnerreihe:2"}},
                   {"-1,2,60,1", {"fmove:-1", "Gegnerreihe:2"}},
                   {"-1,3,60,1", {"fmove:-2", "Gegnerreihe:3"}},
                   {"-1,3,90,-1", {"fmove:-1", "Gegnerreihe:3"}},
               };
    }

    void stepsFromAFreshWave()
    {
        QFETCH(QStringList, formation);
        QFETCH(QList<Schritt>, schritte);
        Kernumgebung u;
        u.start();
        Spielstand &s = u.spiel();
        stelleFormationAuf(s, formation);
        for (int n = 0; n < schritte.size(); ++n) {
            // The log keeps growing over the steps, so its length is noted first and just the
            // lines added by this step are compared.
            const qsizetype vorher = u.logZeilen().size();
            u.kern.Formationsschritt();
            const QString zustand = QString("%1,%2,%3,%4").arg(s.FMove).arg(s.Gegnerreihe).arg(s.ReiheY).arg(s.Richtung);
            QVERIFY2(zustand == schritte[n].zustand,
                     qPrintable(QString("step %1: %2, expected %3").arg(n + 1).arg(zustand, schritte[n].zustand)));
            QCOMPARE(u.logZeilen().mid(vorher), schritte[n].log);
            // A step costs 5 points and the score may go below zero: after the third step it is
            // -15.
            QCOMPARE(s.Punkte, -5 * (n + 1));
        }
        // The score display is told once per step, and the sole cue stays the one already there
        // after start(). Cue 3, which goes with a new wave, must not appear.
        QCOMPARE(u.punkteAnzeige.size(), schritte.size());
        QCOMPARE(u.punkteAnzeige.last(), -5 * int(schritte.size()));
        QVERIFY(u.klang.cues == QList<int>{2});
    }

    // The first step leaves FMove at 0 and the second takes it to 1, so two steps are needed
    // before the wave stands one column over.
    void theFormationIsRedrawnWhereItStands()
    {
        Kernumgebung u;
        u.start();
        u.kern.Formationsschritt();
        u.kern.Formationsschritt();
        // FMove 1: the first enemy of row 1 now stands one column to the right.
        QCOMPARE(u.bild.copy(37, 37, 16, 16), u.kern.BildGegner1);
        QCOMPARE(u.pixel(0, 0), Schwarz);
        // This spot is 30 pixels left of the enemy checked above, at the same height. An enemy
        // left over from an earlier drawing would show here.
        QCOMPARE(u.pixel(7, 37), Schwarz);
    }

    // The limit on Gegnerreihe is 12 for a full wave, and 11 or 10 when one or both of the upper
    // two rows are empty. The rows try the value just below a limit and the limit itself.
    void descentLimitBringsANewWave_data()
    {
        QTest::addColumn<QStringList>("formation");
        QTest::addColumn<int>("gegnerreihe");
        QTest::addColumn<bool>("neueWelle");
        const QStringList voll{"############", "############", "############"};
        const QStringList ohneOben{"............", "############", "############"};
        const QStringList ohneMitte{"############", "............", "############"};
        const QStringList ohneBeide{"............", "............", "############"};
        QTest::newRow("limit 12 not yet met") << voll << 11 << false;
        QTest::newRow("limit 12 met") << voll << 12 << true;
        QTest::newRow("top row cleared: limit 11 not yet met") << ohneOben << 10 << false;
        QTest::newRow("top row cleared: limit 11 met") << ohneOben << 11 << true;
        QTest::newRow("second row cleared: limit 11 met") << ohneMitte << 11 << true;
        QTest::newRow("both top rows cleared: limit 10 not yet met") << ohneBeide << 9 << false;
        QTest::newRow("both top rows cleared: limit 10 met") << ohneBeide << 10 << true;
        // Row 1 cleared, a left-edge step took the counter to 11, then row 2 was cleared: the limit
        // dropped to 10 below the counter. The wave still ends instead of sinking out of reach.
        QTest::newRow("limit lowered below the counter") << ohneBeide << 11 << true;
    }

    void descentLimitBringsANewWave()
    {
        QFETCH(QStringList, formation);
        QFETCH(int, gegnerreihe);
        QFETCH(bool, neueWelle);
        Kernumgebung u;
        u.start();
        Spielstand &s = u.spiel();
        stelleFormationAuf(s, formation);
        s.Gegnerreihe = gegnerreihe;
        // Gives the direction that goes with the counter once a drop is complete, as in the step
        // tables above: 11 is odd and gets -1, 12 is even and gets 1.
        s.Richtung = gegnerreihe % 2 == 1 ? -1 : 1;
        s.Punkte = 200;
        u.kern.Formationsschritt();
        QCOMPARE(u.klang.cues.contains(3), neueWelle);
        if (neueWelle) {
            QCOMPARE(s.Gegnerreihe, 1);
            QCOMPARE(s.ReiheY, 30);
            QCOMPARE(s.FMove, 0);
            QCOMPARE(s.zerstoerteGegner(), 0);
            QVERIFY(!s.WelleNeu);
            // The step may log other lines before it starts the new wave, so just the last two are
            // compared.
            QCOMPARE(u.logZeilen().mid(u.logZeilen().size() - 2), (QStringList{"fmove:0", "Gegnerreihe:1"}));
        } else {
            QVERIFY(s.Gegnerreihe >= gegnerreihe);
        }
        // The step costs its 5 points whether or not it brings a new wave, and the new wave does
        // not reset the score: 200 becomes 195.
        QCOMPARE(s.Punkte, 195);
    }

    void aFreshWaveComesDownToRowTwelveAndStartsOver()
    {
        Kernumgebung u;
        u.start();
        int schritte = 0;
        // The cap of 200 ends the loop if cue 3 does not come; the check after it then fails
        // instead of the test hanging.
        while (!u.klang.cues.contains(3) && schritte < 200) {
            u.kern.Formationsschritt();
            ++schritte;
        }
        QVERIFY(u.klang.cues.contains(3));
        const QStringList log = u.logZeilen();
        QCOMPARE(log.last(), QStringLiteral("Gegnerreihe:1"));
        // The last such entry is the new wave's 1, so the one before it shows how far the old wave
        // came: row 12.
        QCOMPARE(log.filter("Gegnerreihe:").at(log.filter("Gegnerreihe:").size() - 2), QStringLiteral("Gegnerreihe:12"));
        QCOMPARE(u.spiel().Punkte, -5 * schritte);
    }

    void aClearedWaveStartsANewOneAtTheNextStep()
    {
        Kernumgebung u;
        u.start();
        Spielstand &s = u.spiel();
        stelleFormationAuf(s, {"............", "............", "............"});
        // Values away from a fresh wave's, so that the checks for FMove 0 and Gegnerreihe 1 prove
        // a reset.
        s.FMove = 2;
        s.Gegnerreihe = 5;
        s.Punkte = 3600;
        // Clearing the wave does not start the next one by itself; cue 3 is added by the step
        // below.
        QVERIFY(u.klang.cues == QList<int>{2});
        u.kern.Formationsschritt();
        QCOMPARE(u.klang.cues, (QList<int>{2, 3}));
        QCOMPARE(s.zerstoerteGegner(), 0);
        QCOMPARE(s.Gegnerreihe, 1);
        QCOMPARE(s.FMove, 0);
        QCOMPARE(s.Punkte, 3595);
        // This is the whole log since the environment was created, so start() itself writes
        // nothing to it.
        QCOMPARE(u.logZeilen(), (QStringList{"fmove:0", "Gegnerreihe:1"}));
    }

    // With SpielEnde set, a step leaves score and position alone and does not report to the score
    // display. It still writes its Gegnerreihe line, but no fmove line.
    void afterGameOverTheStepNeitherMovesNorCosts()
    {
        Kernumgebung u;
        u.start();
        Spielstand &s = u.spiel();
        s.SpielEnde = true;
        s.Punkte = 40;
        u.kern.Formationsschritt();
        QCOMPARE(s.Punkte, 40);
        QVERIFY(u.punkteAnzeige.isEmpty());
        QCOMPARE(s.FMove, 0);
        QCOMPARE(u.logZeilen(), QStringList{"Gegnerreihe:1"});
    }
};

QTEST_MAIN(FormationTest)
#include "tst_formation.moc"

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Highscoretabelle.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <array>

// Two games on one machine, started from the same folder, record their scores at the same moment.
class ZweiSpielerTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row is one full run of the test: the flag picks the folder layout and the start
    // argument, the number how many rounds are played.
    void twoGamesRecordingAtOnceKeepBothScores_data()
    {
        QTest::addColumn<bool>("ausDemMenue");
        QTest::addColumn<int>("runden");
        QTest::newRow("started in the table's folder") << false << 100;
        QTest::newRow("started from the menu, the table in the data folder") << true << 30;
    }

    // Each round starts two processes, waits until both report ready, releases them one right
    // after the other, and reads the table back once both have ended. The table carries over from
    // round to round, so a score lost in one round also shows in the next.
    void twoGamesRecordingAtOnceKeepBothScores()
    {
        QFETCH(bool, ausDemMenue);
        QFETCH(int, runden);
        // In memory where there is a tmpfs: the saves' fsync would otherwise take most of the time.
        const QString vorlage = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/zweispieler-XXXXXX")
                                                                         : QDir::tempPath() + QStringLiteral("/zweispieler-XXXXXX");
        QTemporaryDir daten(vorlage);
        QTemporaryDir zuhause(vorlage);
        QVERIFY(daten.isValid() && zuhause.isValid());
        const QDir ordner = ausDemMenue ? QDir(daten.filePath(QStringLiteral("zyrabon"))) : QDir(daten.path());
        // In the menu row this folder does not exist yet: QTemporaryDir has made only its parent.
        QVERIFY(ordner.mkpath(QStringLiteral(".")));
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("XDG_DATA_HOME"), daten.path());
        // Four megabytes of another section make each game's read, sort and save last long enough
        // for the two to overlap without the lock.
        QByteArray anderes = "[Anderes]\r\n";
        while (anderes.size() < 4'000'000)
            anderes += "Schluessel" + QByteArray::number(anderes.size()) + "=Wert\r\n";
        QVERIFY(schreibeDatei(anderes + tabelle(kZehn), ordner.filePath(kDatei)));
        const QString programm = QCoreApplication::applicationDirPath() + QStringLiteral("/eintragen");

        // Round 1 brings 10002 and 10003, round 2 10004 and 10005: the lower new score is still
        // one above the best earlier one.
        for (int runde = 1; runde <= runden; ++runde) {
            // Each round's two scores top every earlier one, so both belong on places 1 and 2.
            const std::array<Eintrag, 2> neu = {Eintrag{QStringLiteral("A%1").arg(runde), 10000 + 2 * runde},
                                                Eintrag{QStringLiteral("B%1").arg(runde), 10001 + 2 * runde}};
            // Fresh processes each round; when a check fails and returns early, their destructors
            // kill a game still running.
            std::array<QProcess, 2> spiele;
            for (std::size_t i = 0; i < spiele.size(); ++i) {
                // From the menu the games start in an empty folder, so the table can only be
                // reached through XDG_DATA_HOME.
                spiele[i].setWorkingDirectory(ausDemMenue ? zuhause.path() : ordner.path());
                spiele[i].setProcessEnvironment(umgebung);
                // Errors go to the test's own output, which leaves standard output to the
                // handshake alone.
                spiele[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
                QStringList argumente{neu[i].name, QString::number(neu[i].score)};
                if (ausDemMenue)
                    argumente.append(QStringLiteral("--from-menu"));
                spiele[i].start(programm, argumente);
            }
            // Neither game gets its go until both are ready, or the first could be done before the
            // second has started.
            for (QProcess &spiel : spiele) {
                while (!spiel.canReadLine())
                    QVERIFY2(spiel.waitForReadyRead(60000), qPrintable(spiel.errorString()));
                QCOMPARE(spiel.readLine(), QByteArray("bereit\n"));
            }
            for (QProcess &spiel : spiele) {
                spiel.write("los\n");
                QVERIFY(spiel.waitForBytesWritten(60000));
            }
            for (QProcess &spiel : spiele) {
                QVERIFY(spiel.waitForFinished(60000));
                QCOMPARE(spiel.readAll(), QByteArray());
                QCOMPARE(spiel.exitStatus(), QProcess::NormalExit);
                QCOMPARE(spiel.exitCode(), 0);
            }

            const IniDatei ini(ordner.filePath(kDatei));
            const auto platz = [&ini](int k) {
                const QString abschnitt = QStringLiteral("Platz%1").arg(k);
                return Eintrag{ini.readString(abschnitt, QStringLiteral("Name")), ini.readInteger(abschnitt, QStringLiteral("Score"))};
            };
            // The order follows the scores, not who saved last: B is always one point ahead of A.
            QCOMPARE(platz(1), neu[1]);
            QCOMPARE(platz(2), neu[0]);
            // Place 3 is the previous round's B, 10003 in round 2; in round 1 it is the starting
            // table's best.
            QCOMPARE(platz(3).score, runde == 1 ? kZehn[0].score : 10001 + 2 * (runde - 1));
            // Nothing may stay behind beside the table, hidden files included.
            QCOMPARE(ordner.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{kDatei});
            // Binding only for the menu row; in the other row the second operand makes it pass.
            QVERIFY(QDir(zuhause.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) || !ausDemMenue);
        }
    }
};

QTEST_GUILESS_MAIN(ZweiSpielerTest)
#include "tst_zweispieler.moc"

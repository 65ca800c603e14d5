// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's sounds as a player hears them on a PulseAudio server (tests/tonserver.sh, started by
// CTest): "Start", shots, a new wave, all recorded from the sink's monitor.

#include "Formulare.h"
#include "Klang.h"
#include "Mitschnitt.h"
#include "Spaltenzufall.h"
#include "Spielstand.h"
#include "Testhilfen.h"
#include "Unit1.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

namespace {

// Plays through the real sound layer and notes each cue the game plays and when.
class MitgehoerterKlang : public Klang
{
public:
    void play(int cue) override
    {
        GespielterCue g;
        g.cue = cue;
        g.aufruf = Mitschnitt::Uhr::now();
        echt.play(cue);
        gespielt.push_back(g);
    }
    PulseKlang echt;
    std::vector<GespielterCue> gespielt;
};

void warte(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The lines pactl prints about what the test server has, e.g. "clients" or "sink-inputs", but for
// pactl's own connection.
QStringList aufDemServer(const QString &was)
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"), was});
    if (!pactl.waitForFinished(10000))
        return {QStringLiteral("pactl hangs")};
    QStringList zeilen = QString::fromUtf8(pactl.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    zeilen.removeIf([](const QString &zeile) { return zeile.endsWith(QStringLiteral("\tpactl")); });
    return zeilen;
}

} // namespace

class SpielKlangTest : public QObject
{
    Q_OBJECT

private slots:
    void startShotsAndANewWaveAreAllHeard_data()
    {
        QTest::addColumn<int>("abstandMs");
        QTest::newRow("a shot every 400 ms") << 400;
        QTest::newRow("a shot every 90 ms") << 90;
    }

    void startShotsAndANewWaveAreAllHeard()
    {
        QFETCH(int, abstandMs);
        MitgehoerterKlang klang;
        LcgSpaltenzufall zufall;
        ErzeugeFormulare(klang, zufall);
        QTRY_VERIFY_WITH_TIMEOUT(klang.echt.hasOutput(), 5000);
        Mitschnitt mitschnitt;

        Form1->Start1Click();
        warte(600);
        const int schuesse = 10;
        for (int i = 0; i < schuesse; ++i) {
            Form1->Taste(VK_SPACE);
            QVERIFY(Form1->kern().Spiel.SchussAktiv);
            // The shot flies until it hits or leaves the field; only then can the next be fired.
            while (Form1->kern().Spiel.SchussAktiv && !Form1->kern().Spiel.SpielEnde)
                Form1->Timer2Timer();
            warte(abstandMs);
        }
        Form1->GameOverWin();
        warte(1500);
        FreigebenFormulare();

        QCOMPARE(int(klang.gespielt.size()), schuesse + 2);
        QCOMPARE(klang.gespielt.front().cue, 2);
        QCOMPARE(klang.gespielt.back().cue, 3);
        const std::string fehler = pruefeAufnahme(klang.gespielt, mitschnitt, {decodeCue(1), decodeCue(2), decodeCue(3)});
        QVERIFY2(fehler.empty(), fehler.c_str());
    }

    void aMutedGameHoldsNoConnectionToTheServer()
    {
        QTemporaryDir einstellungen;
        QVERIFY(einstellungen.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(einstellungen.path()));
        QVERIFY(QDir(einstellungen.path()).mkdir(QStringLiteral("zyrabon")));
        QVERIFY(schreibeBytes(einstellungen.filePath(QStringLiteral("zyrabon/zyrabon.conf")), "[General]\nstumm=true\n"));
        const QStringList vorher = aufDemServer(QStringLiteral("clients"));

        Programm programm;
        QVERIFY(programm.klang().muted());
        Form1->Start1Click();
        Form1->Taste(VK_SPACE);
        warte(500);
        QCOMPARE(aufDemServer(QStringLiteral("clients")), vorher);
        QCOMPARE(aufDemServer(QStringLiteral("sink-inputs")), QStringList());

        // M turns the sound on: the game connects and its stream comes up.
        QTest::keyClick(Form1, Qt::Key_M);
        QVERIFY(!programm.klang().muted());
        QTRY_COMPARE_WITH_TIMEOUT(aufDemServer(QStringLiteral("sink-inputs")).size(), 1, 10000);
        QTest::keyClick(Form1, Qt::Key_M);
        QTRY_COMPARE_WITH_TIMEOUT(aufDemServer(QStringLiteral("clients")), vorher, 10000);
    }
};

QTEST_MAIN(SpielKlangTest)
#include "tst_spielklang.moc"

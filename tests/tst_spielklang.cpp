// The game's sounds as a player hears them on a PulseAudio server (tests/tonserver.sh, started by
// CTest): "Start", shots, a new wave, all recorded from the sink's monitor.

#include "Formulare.h"
#include "Klang.h"
#include "Mitschnitt.h"
#include "Spaltenzufall.h"
#include "Spielstand.h"
#include "Unit1.h"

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
};

QTEST_MAIN(SpielKlangTest)
#include "tst_spielklang.moc"

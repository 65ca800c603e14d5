#include "Abspielung.h"
#include "Aufzeichnung.h"
#include "Kernumgebung.h"
#include "Testspieler.h"

#include <QTest>
#include <QTimeZone>

#include <random>

namespace {

// A game driven as the window's timers and a player would drive it: a step every bewegung ms, a tick
// every tick ms, enemy fire every second, and now and then a key, either the scripted player's or a
// random one. Keys before "Start" fire a shot that flies on into the game.
struct GespielteRunde
{
    Wiederholung wiederholung;
    QStringList log;
    QList<int> cues;
    QList<int> punkteAnzeige;
    QImage bild;
};

GespielteRunde spiele(unsigned saat, const Spieleinstellungen &einstellungen, int minuten)
{
    Kernumgebung u(true);
    Aufzeichnung aufzeichnung;
    u.kern.setAufzeichnung(&aufzeichnung);
    u.einstellungen = einstellungen;
    std::mt19937 zufall(saat);
    // The column draw has run before: an earlier game of the same run drew from it.
    for (unsigned i = 0; i < saat % 7; ++i)
        u.echterZufall.column();
    if (saat % 2 == 1)
        u.kern.Taste(VK_SPACE);
    // The shot's cue before "Start" belongs to no game.
    u.klang.cues.clear();
    u.start();
    Spielstand &s = u.spiel();
    const int tick = einstellungen.OptSchussTempo;
    int naechsterSchritt = einstellungen.OptBewegung;
    int naechstesFeuer = 1000;
    for (int zeit = tick; zeit < minuten * 60'000 && !s.SpielEnde; zeit += tick) {
        while (naechsterSchritt <= zeit && !s.SpielEnde) {
            u.kern.Formationsschritt();
            naechsterSchritt += einstellungen.OptBewegung;
        }
        if (naechstesFeuer <= zeit && !s.SpielEnde) {
            u.kern.Feindfeuer();
            naechstesFeuer += 1000;
        }
        const unsigned wurf = zufall() % 12;
        if (wurf == 0) {
            static constexpr int tasten[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_SPACE};
            u.kern.Taste(tasten[zufall() % 4]);
        } else if (wurf < 4) {
            if (const int taste = Testspieler::spielerTaste(s))
                u.kern.Taste(taste);
        }
        if (!s.SpielEnde)
            u.kern.Tick();
    }
    GespielteRunde runde;
    runde.wiederholung.name = QStringLiteral("Jörg %1").arg(saat);
    runde.wiederholung.punkte = s.Punkte;
    runde.wiederholung.datum = QDateTime(QDate(2027, 1, 2), QTime(16, 30), QTimeZone::utc());
    runde.wiederholung.tabelle = QStringLiteral("/home/spieler/.local/share/zyrabon/Highscore.ini");
    runde.wiederholung.aufzeichnung = aufzeichnung;
    runde.wiederholung.schlusswert = Pruefwert(s);
    runde.log = u.logZeilen();
    runde.cues = u.klang.cues;
    runde.punkteAnzeige = u.punkteAnzeige;
    runde.bild = u.feld.image().copy();
    return runde;
}

const Spieleinstellungen Leicht{2300, 2, 24, 1, 1.0};
const Spieleinstellungen Mittel{2000, 3, 19, 2, 1.025};
const Spieleinstellungen Schwer{1700, 4, 12, 3, 1.5};

// The replay of a short game read back from its file's bytes.
Wiederholung gelesen(const QByteArray &text)
{
    auto gelesen = liesWiederholung(text);
    if (!gelesen.wiederholung)
        qFatal("not read back: error %d", int(gelesen.fehler));
    return *gelesen.wiederholung;
}

} // namespace

class WiederholungTest : public QObject
{
    Q_OBJECT

private slots:
    void aRecordedGamePlaysBackToTheSameTraceScorePictureAndSounds_data()
    {
        QTest::addColumn<unsigned>("saat");
        QTest::addColumn<Spieleinstellungen>("einstellungen");
        QTest::newRow("seed 1, easy") << 1u << Leicht;
        QTest::newRow("seed 2, medium") << 2u << Mittel;
        QTest::newRow("seed 3, hard") << 3u << Schwer;
        QTest::newRow("seed 4, hard") << 4u << Schwer;
        QTest::newRow("seed 5, medium") << 5u << Mittel;
    }
    void aRecordedGamePlaysBackToTheSameTraceScorePictureAndSounds()
    {
        QFETCH(unsigned, saat);
        QFETCH(Spieleinstellungen, einstellungen);
        const GespielteRunde runde = spiele(saat, einstellungen, 10);
        QVERIFY(runde.wiederholung.aufzeichnung.gueltig());
        QVERIFY(runde.wiederholung.aufzeichnung.ticks() > Aufzeichnung::Pruefabstand);

        const QByteArray datei = runde.wiederholung.text();
        const Wiederholung w = gelesen(datei);
        QCOMPARE(w.text(), datei);
        QCOMPARE(w.name, runde.wiederholung.name);
        QCOMPARE(w.tabelle, runde.wiederholung.tabelle);
        QCOMPARE(w.datum, runde.wiederholung.datum);

        Kernumgebung u(true);
        Abspielung abspielung(u.kern, u.echterZufall, w.aufzeichnung);
        abspielung.starte();
        abspielung.bisZumEnde();
        QVERIFY(!abspielung.abweichung());
        QCOMPARE(abspielung.ticks(), runde.wiederholung.aufzeichnung.ticks());
        QCOMPARE(u.logZeilen(), runde.log);
        QCOMPARE(u.klang.cues, runde.cues);
        QCOMPARE(u.punkteAnzeige, runde.punkteAnzeige);
        QCOMPARE(u.spiel().Punkte, runde.wiederholung.punkte);
        QCOMPARE(Pruefwert(u.spiel()), runde.wiederholung.schlusswert);
        QCOMPARE(u.feld.image(), runde.bild);

        const Pruefergebnis ergebnis = pruefe(w);
        QVERIFY(ergebnis.stimmt());
        QCOMPARE(ergebnis.nachgespielt, runde.wiederholung.punkte);
    }

    void aChangedEventOrCheckValueFailsAtTheNextCheck_data()
    {
        QTest::addColumn<int>("art"); // 0 a key turned into the other direction, 1 a check value changed
        QTest::addColumn<int>("welches");
        QTest::newRow("first key") << 0 << 0;
        QTest::newRow("a middle key") << 0 << 40;
        QTest::newRow("first check value") << 1 << 0;
        QTest::newRow("fifth check value") << 1 << 4;
    }
    void aChangedEventOrCheckValueFailsAtTheNextCheck()
    {
        QFETCH(int, art);
        QFETCH(int, welches);
        const GespielteRunde runde = spiele(2, Mittel, 10);
        QByteArray datei = runde.wiederholung.text();
        const qsizetype ereignisse = datei.indexOf("\n\n") + 2;
        // Ticks before the changed word: the check after them is the first that can differ.
        std::int64_t ticksDavor = 0;
        qsizetype stelle = -1;
        int gefunden = 0;
        QByteArray neu;
        for (qsizetype i = ereignisse; i < datei.size(); ++i) {
            if (i > ereignisse && datei[i - 1] != ' ' && datei[i - 1] != '\n')
                continue;
            qsizetype ende = i;
            while (ende < datei.size() && datei[ende] != ' ' && datei[ende] != '\n')
                ++ende;
            if (datei[i] == 'T')
                ticksDavor += datei.mid(i + 1, ende - i - 1).toInt();
            // A step left turned into a step right, where the cannon is free to go either way.
            if (art == 0 && datei.mid(i, 4) == "K37 ") {
                if (gefunden++ == welches) {
                    stelle = i;
                    neu = "K39";
                    break;
                }
            }
            if (art == 1 && datei[i] == '=') {
                if (gefunden++ == welches) {
                    stelle = i + 1;
                    neu = datei[i + 1] == '0' ? "1" : "0";
                    break;
                }
            }
        }
        QVERIFY2(stelle > 0, "the game has no such word");
        datei.replace(stelle, neu.size(), neu);

        const auto gelesen = liesWiederholung(datei);
        QVERIFY(gelesen.wiederholung);
        const Pruefergebnis ergebnis = pruefe(*gelesen.wiederholung);
        QVERIFY(!ergebnis.stimmt());
        QVERIFY(ergebnis.abweichung);
        const std::int64_t erwartet = art == 1 ? ticksDavor
                                                : (ticksDavor / Aufzeichnung::Pruefabstand + 1) * Aufzeichnung::Pruefabstand;
        QCOMPARE(*ergebnis.abweichung, erwartet);
    }

    void aRecordingNeedsNoAllocationPerTick()
    {
        Kernumgebung u(true);
        Aufzeichnung aufzeichnung;
        u.kern.setAufzeichnung(&aufzeichnung);
        u.start();
        const auto *vorher = aufzeichnung.ereignisse().data();
        // Ten minutes at the fastest tick, with a key every few ticks.
        for (int i = 0; i < 50'000; ++i) {
            if (i % 7 == 0)
                u.kern.Taste(i % 14 == 0 ? VK_LEFT : VK_RIGHT);
            u.kern.Tick();
        }
        QCOMPARE(aufzeichnung.ereignisse().data(), vorher);
        QCOMPARE(aufzeichnung.ticks(), 50'000);
        QCOMPARE(aufzeichnung.pruefwerte().size(), std::size_t(50'000 / Aufzeichnung::Pruefabstand));
    }

    void aGameWhoseColumnDrawHasNoSeedIsNotRecorded()
    {
        Kernumgebung u(false);
        Aufzeichnung aufzeichnung;
        u.kern.setAufzeichnung(&aufzeichnung);
        u.start();
        u.kern.Tick();
        QVERIFY(!aufzeichnung.gueltig());
        QVERIFY(aufzeichnung.ereignisse().empty());
    }

    void bytesThatAreNoPlayableReplayAreRefusedWithTheirReason_data()
    {
        QTest::addColumn<QByteArray>("von");
        QTest::addColumn<QByteArray>("zu");
        QTest::addColumn<int>("fehler");
        const int keine = int(Wiederholungsfehler::KeineWiederholung);
        const int neuer = int(Wiederholungsfehler::NeuereVersion);
        const int kaputt = int(Wiederholungsfehler::Beschaedigt);
        QTest::newRow("another file's first line") << QByteArray("Zyrabon-Wiederholung 1") << QByteArray("[Platz1]") << keine;
        QTest::newRow("version 0") << QByteArray("Wiederholung 1\n") << QByteArray("Wiederholung 0\n") << keine;
        QTest::newRow("a newer version") << QByteArray("Wiederholung 1\n") << QByteArray("Wiederholung 2\n") << neuer;
        QTest::newRow("a key left out") << QByteArray("Zufall: ") << QByteArray("Zuf: ") << kaputt;
        QTest::newRow("a key twice") << QByteArray("Punkte: ") << QByteArray("Name: x\nPunkte: ") << kaputt;
        QTest::newRow("a cannon off the field") << QByteArray("Stand: ") << QByteArray("Stand: 99") << kaputt;
        QTest::newRow("a state too short") << QByteArray("Stand: ") << QByteArray("Stand: 1 2 3\nX: ") << kaputt;
        QTest::newRow("a tick too fast") << QByteArray(" 19 ") << QByteArray(" 0 ") << kaputt;
        QTest::newRow("fire rate 4") << QByteArray(" 19 2 ") << QByteArray(" 19 4 ") << kaputt;
        QTest::newRow("the tick count") << QByteArray("Ticks: ") << QByteArray("Ticks: 1") << kaputt;
        QTest::newRow("a check value left out") << QByteArray(" =") << QByteArray(" S T1 =") << kaputt;
        QTest::newRow("a run past a check") << QByteArray("\n\nT") << QByteArray("\n\nT250 T") << kaputt;
        QTest::newRow("an unknown event") << QByteArray(" S ") << QByteArray(" X ") << kaputt;
        QTest::newRow("a name with a broken escape") << QByteArray("Name: ") << QByteArray("Name: %4") << kaputt;
        QTest::newRow("the events cut off") << QByteArray("\n\n") << QByteArray("\n") << kaputt;
    }
    void bytesThatAreNoPlayableReplayAreRefusedWithTheirReason()
    {
        QFETCH(QByteArray, von);
        QFETCH(QByteArray, zu);
        QFETCH(int, fehler);
        QByteArray datei = spiele(5, Mittel, 1).wiederholung.text();
        QVERIFY(liesWiederholung(datei).wiederholung);
        const qsizetype stelle = datei.indexOf(von);
        QVERIFY2(stelle >= 0, von.constData());
        datei.replace(stelle, von.size(), zu);
        const auto gelesen = liesWiederholung(datei);
        QVERIFY(!gelesen.wiederholung);
        QCOMPARE(int(gelesen.fehler), fehler);
    }

    void aFileTooLargeIsRefusedBeforeItIsRead()
    {
        QByteArray datei = spiele(5, Mittel, 1).wiederholung.text();
        datei += QByteArray(Wiederholung::MaxGroesse, ' ');
        QCOMPARE(int(liesWiederholung(datei).fehler), int(Wiederholungsfehler::ZuGross));
    }

    void namesAndPathsWithLineBreaksReadBackExactly()
    {
        Wiederholung w = spiele(1, Leicht, 1).wiederholung;
        w.name = QStringLiteral("a\nb%c\x7f");
        w.tabelle = QStringLiteral("/tmp/x\r\ny/Highscore.ini");
        const auto gelesen = liesWiederholungskopf(w.text());
        QVERIFY(gelesen.wiederholung);
        QCOMPARE(gelesen.wiederholung->name, w.name);
        QCOMPARE(gelesen.wiederholung->tabelle, w.tabelle);
        QCOMPARE(w.text().count('\n'), Wiederholung(w).text().count('\n'));
    }
};

QTEST_GUILESS_MAIN(WiederholungTest)
#include "tst_wiederholung.moc"

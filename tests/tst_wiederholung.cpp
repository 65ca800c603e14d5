// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Abspielung.h"
#include "Aufnahme.h"

#include <QTest>

#include <thread>

namespace {

// The replay of a short game read back from its file's bytes.
Wiederholung gelesen(const QByteArray &text)
{
    auto gelesen = liesWiederholung(text);
    // QVERIFY returns without a value, which this function cannot do, so a text the reader refuses
    // ends the whole test program with the error number.
    if (!gelesen.wiederholung)
        qFatal("not read back: error %d", int(gelesen.fehler));
    return *gelesen.wiederholung;
}

// n keys as the file holds them.
QByteArray tasten(int n)
{
    // Left and right alternate: n = 3 gives "K37 K39 K37". No space stands at either end, so
    // callers add their own when joining further events.
    QByteArrayList woerter;
    for (int i = 0; i < n; ++i)
        woerter.append(i % 2 == 0 ? "K37" : "K39");
    return woerter.join(' ');
}

// A short game's replay with these events (words as the file holds them, fewer than Pruefabstand
// ticks) in place of its own, the tick count in its header made to fit.
QByteArray mitEreignissen(const QByteArray &ereignisse)
{
    const QByteArray datei = spiele(5, Mittel, 60).wiederholung.text();
    QByteArray kopf = datei.first(datei.indexOf("\n\n") + 2);
    int ticks = 0;
    // Adds up the runs of ticks: "T1 K37 T3 F T1" gives 1 + 3 + 1 = 5. With a wrong sum the reader
    // would refuse the file for its tick count, and a case about something else would prove
    // nothing.
    for (const QByteArray &wort : ereignisse.split(' '))
        if (wort.startsWith('T'))
            ticks += wort.mid(1).toInt();
    // The line break in the search ties the match to the start of a line; + 1 steps over it, so
    // the replacement runs from there up to the line's own break.
    const qsizetype zeile = kopf.indexOf("\nTicks: ") + 1;
    kopf.replace(zeile, kopf.indexOf('\n', zeile) - zeile, "Ticks: " + QByteArray::number(ticks));
    return kopf + ereignisse + '\n';
}

} // namespace

// Plays games with spiele(), turns their replays into text and back, and plays them again through
// Abspielung on a new Kernumgebung or through pruefe(). A slot with a partner ending in _data runs
// once per row of it. A failed check leaves only the current run of the slot, so the other rows
// still follow.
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
        const GespielteRunde runde = spiele(saat, einstellungen, 600);
        QVERIFY(runde.wiederholung.aufzeichnung.gueltig());
        // Guards the test itself: a game longer than one interval holds at least one check value,
        // without which the playback below could report no deviation.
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
        // Log, sounds, score display and picture were taken from the live game, so they also catch
        // differences that the check values might let through.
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
        // Counted from 0 among the matching words: 40 picks the 41st key word, 4 the fifth check
        // value. A game too short to hold that many stops at the QVERIFY2 below.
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
        const GespielteRunde runde = spiele(2, Mittel, 600);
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
                // The count before the increment is compared, so welches = 0 takes the first
                // match. The blank in "K37 " keeps a longer number such as K370 from matching.
                if (gefunden++ == welches) {
                    stelle = i;
                    neu = "K39";
                    break;
                }
            }
            if (art == 1 && datei[i] == '=') {
                if (gefunden++ == welches) {
                    // Points behind the equals sign. A leading 0 becomes 1 and anything else
                    // becomes 0, so the value surely changes while its length stays.
                    stelle = i + 1;
                    neu = datei[i + 1] == '0' ? "1" : "0";
                    break;
                }
            }
        }
        QVERIFY2(stelle > 0, "the game has no such word");
        // As many bytes go as come, so the tick count and the places of the checks stay as they
        // were. The reader still takes the file; the change shows only when it is played.
        datei.replace(stelle, neu.size(), neu);

        const auto gelesen = liesWiederholung(datei);
        QVERIFY(gelesen.wiederholung);
        const Pruefergebnis ergebnis = pruefe(*gelesen.wiederholung);
        QVERIFY(!ergebnis.stimmt());
        QVERIFY(!ergebnis.abgebrochen);
        QVERIFY(ergebnis.abweichung);
        // A check value stands directly after its tick, so a changed one fails at ticksDavor
        // itself. A changed key fails at the next multiple of the interval above ticksDavor. Were
        // the interval 100, a key after 130 ticks would give (130 / 100 + 1) * 100 = 200; one
        // after exactly 100 ticks also gives 200, as the check at 100 is already past.
        const std::int64_t erwartet = art == 1 ? ticksDavor
                                                : (ticksDavor / Aufzeichnung::Pruefabstand + 1) * Aufzeichnung::Pruefabstand;
        QCOMPARE(*ergebnis.abweichung, erwartet);

        // The check plays on to the recording's end: the score it tells is the one the replay reaches.
        Kernumgebung u(true);
        Abspielung abspielung(u.kern, u.echterZufall, gelesen.wiederholung->aufzeichnung);
        abspielung.starte();
        while (abspielung.bisZumTick()) {
        }
        QCOMPARE(ergebnis.ticks, runde.wiederholung.aufzeichnung.ticks());
        QCOMPARE(ergebnis.nachgespielt, u.spiel().Punkte);
        // With just a check value changed the events are still those of the game, so its score
        // must come out too.
        if (art == 1)
            QCOMPARE(ergebnis.nachgespielt, runde.wiederholung.punkte);
    }

    void aCheckLooksAtItsCancelFlag_data()
    {
        QTest::addColumn<bool>("abbrechen");
        QTest::newRow("cancelled") << true;
        QTest::newRow("not cancelled") << false;
    }
    void aCheckLooksAtItsCancelFlag()
    {
        QFETCH(bool, abbrechen);
        const Wiederholung w = spiele(3, Schwer, 60).wiederholung;
        // Set before the check begins and not changed afterwards, so 0 ticks in the cancelled row
        // means that the flag is looked at before the first tick.
        const std::atomic<bool> flagge(abbrechen);
        const Pruefergebnis ergebnis = pruefe(w, &flagge);
        QCOMPARE(ergebnis.abgebrochen, abbrechen);
        QCOMPARE(ergebnis.stimmt(), !abbrechen);
        QCOMPARE(ergebnis.ticks, abbrechen ? 0 : w.aufzeichnung.ticks());
    }

    void keysAfterTheLastTickArePlayedInSlicesWhenAsked()
    {
        const auto gelesen = liesWiederholung(mitEreignissen("T1 " + tasten(600)));
        QVERIFY(gelesen.wiederholung);
        Kernumgebung u(true);
        Abspielung abspielung(u.kern, u.echterZufall, gelesen.wiederholung->aufzeichnung);
        abspielung.starte();
        QVERIFY(abspielung.bisZumTick(250));
        QCOMPARE(abspielung.ticks(), 1);
        // 600 keys in slices of 250: three calls, the recording's end after the third.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!abspielung.amEnde());
            QVERIFY(abspielung.bisZumTick(250));
        }
        QVERIFY(abspielung.amEnde());
        QVERIFY(!abspielung.bisZumTick(250));
    }

    void checksOnWorkerThreadsSideBySideAgreeWithOneOnThisThread()
    {
        const Wiederholung w = spiele(4, Schwer, 120).wiederholung;
        const Pruefergebnis hier = pruefe(w);
        QVERIFY(hier.stimmt());
        // Gets its full size before a thread starts, so that the references the threads write
        // through stay valid. Each thread writes its own element and reads the shared w.
        std::vector<Pruefergebnis> ergebnisse(4);
        std::vector<std::thread> faeden;
        for (Pruefergebnis &ergebnis : ergebnisse)
            faeden.emplace_back([&w, &ergebnis] { ergebnis = pruefe(w); });
        // Joining comes before the results are read and before the next QVERIFY: a failed one
        // returns from the slot, and destroying a thread not yet joined ends the program.
        for (std::thread &faden : faeden)
            faden.join();
        for (const Pruefergebnis &ergebnis : ergebnisse) {
            QVERIFY(ergebnis.stimmt());
            QCOMPARE(ergebnis.ticks, hier.ticks);
            QCOMPARE(ergebnis.nachgespielt, hier.nachgespielt);
        }
    }

    void aRecordingNeedsNoAllocationPerTick()
    {
        Kernumgebung u(true);
        Aufzeichnung aufzeichnung;
        u.kern.setAufzeichnung(&aufzeichnung);
        u.start();
        // Taken once the recording has begun. Had the buffer to grow in the loop, the events would
        // move to new memory and this address would no longer match.
        const auto *vorher = aufzeichnung.ereignisse().data();
        // Ten minutes at the fastest tick, with a key every few ticks.
        for (int i = 0; i < 50'000; ++i) {
            // Keys fall on multiples of 7, left at the even and right at the odd ones: 0 left, 7
            // right, 14 left.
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
        // With false the columns come from a draw without a seed, which a replay could not repeat.
        // The core still takes the recorder; it just stays invalid and empty.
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
        // No blank follows the 99, so it joins the first number of the state: a 5 would become
        // 995. The tick count row works alike, 840 becoming 1840.
        QTest::newRow("a cannon off the field") << QByteArray("Stand: ") << QByteArray("Stand: 99") << kaputt;
        QTest::newRow("a state too short") << QByteArray("Stand: ") << QByteArray("Stand: 1 2 3\nX: ") << kaputt;
        QTest::newRow("a tick too fast") << QByteArray(" 19 ") << QByteArray(" 0 ") << kaputt;
        QTest::newRow("fire rate 4") << QByteArray(" 19 2 ") << QByteArray(" 19 4 ") << kaputt;
        QTest::newRow("the tick count") << QByteArray("Ticks: ") << QByteArray("Ticks: 1") << kaputt;
        // Slips a step and a tick in before the check value, so that a tick comes where the value
        // is due.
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
        QByteArray datei = spiele(5, Mittel, 60).wiederholung.text();
        // The unchanged file must be readable, or the refusal below could have another cause than
        // the change.
        QVERIFY(liesWiederholung(datei).wiederholung);
        const qsizetype stelle = datei.indexOf(von);
        QVERIFY2(stelle >= 0, von.constData());
        datei.replace(stelle, von.size(), zu);
        const auto gelesen = liesWiederholung(datei);
        QVERIFY(!gelesen.wiederholung);
        QCOMPARE(int(gelesen.fehler), fehler);
    }

    void eventsBetweenTwoTicksAreBoundedAlikeByTheReaderAndTheRecorder_data()
    {
        QTest::addColumn<QByteArray>("ereignisse");
        QTest::addColumn<bool>("angenommen");
        // The limits these rows feel out: at most one step, one fire and 48 keys between two
        // ticks, and no more before the first tick. After the last tick even 5000 keys are taken,
        // but a second fire is still refused.
        QTest::newRow("two steps between two ticks") << QByteArray("T1 S S T1") << false;
        QTest::newRow("two fires between two ticks") << QByteArray("T1 F F T1") << false;
        QTest::newRow("two steps before the first tick") << QByteArray("S S T1") << false;
        QTest::newRow("two fires after the last tick") << QByteArray("T1 K37 F F") << false;
        QTest::newRow("49 keys between two ticks") << "T2 " + tasten(49) + " T1" << false;
        QTest::newRow("49 keys before the first tick") << tasten(49) + " T1" << false;
        QTest::newRow("a key code past 0xffff") << QByteArray("T1 K70000 T1") << false;
        QTest::newRow("48 keys between two ticks") << "T2 " + tasten(48) + " T1" << true;
        QTest::newRow("a step, a fire and keys in one gap") << QByteArray("S K32 F T1 K37 S F K39 T3 F T1 S") << true;
        QTest::newRow("many keys after the last tick") << "T1 S " + tasten(5000) << true;
        QTest::newRow("a step, a fire and many keys after the last tick") << "T1 " + tasten(100) + " S F" << true;
    }
    void eventsBetweenTwoTicksAreBoundedAlikeByTheReaderAndTheRecorder()
    {
        QFETCH(QByteArray, ereignisse);
        QFETCH(bool, angenommen);
        const QByteArray datei = mitEreignissen(ereignisse);
        const GeleseneWiederholung gelesen = liesWiederholung(datei);
        QCOMPARE(gelesen.wiederholung.has_value(), angenommen);
        if (!angenommen)
            QCOMPARE(int(gelesen.fehler), int(Wiederholungsfehler::Beschaedigt));

        // The same events as the core hands them to the recorder.
        Wiederholung w = gelesen.wiederholung ? *gelesen.wiederholung : liesWiederholungskopf(datei).wiederholung.value();
        Aufzeichnung aufzeichnung;
        // The recorder starts from values in the header. When the reader refuses the file for its
        // events, the header reader above still delivers them, as only the events break a rule.
        aufzeichnung.beginne(w.aufzeichnung.einstellungen(), w.aufzeichnung.startstand(), w.aufzeichnung.zufall());
        for (const QByteArray &wort : ereignisse.split(' ')) {
            if (wort == "S")
                aufzeichnung.schritt();
            else if (wort == "F")
                aufzeichnung.feuer();
            else if (wort.startsWith('K'))
                aufzeichnung.taste(wort.mid(1).toInt());
            else
                for (int i = wort.mid(1).toInt(); i > 0; --i)
                    aufzeichnung.tick(w.aufzeichnung.startstand());
        }
        // The recorder must turn invalid for just those events that the reader refuses; otherwise
        // a game could write a replay that cannot be read.
        QCOMPARE(aufzeichnung.gueltig(), angenommen);
        if (angenommen) {
            QCOMPARE(aufzeichnung.text(), gelesen.wiederholung->aufzeichnung.text());
            w.aufzeichnung = aufzeichnung;
            QVERIFY(liesWiederholung(w.text()).wiederholung);
        }
    }

    void aFileTooLargeIsRefusedBeforeItIsRead()
    {
        QByteArray datei = spiele(5, Mittel, 60).wiederholung.text();
        // The padding alone is as large as the limit, so the file exceeds it whatever the game's
        // length. The error must name the size, not the content.
        datei += QByteArray(Wiederholung::MaxGroesse, ' ');
        QCOMPARE(int(liesWiederholung(datei).fehler), int(Wiederholungsfehler::ZuGross));
    }

    void theHeaderOfALongGameReadsFromTheFileSFirstBytesAlone()
    {
        Wiederholung w = spiele(1, Schwer, 600, false).wiederholung;
        // The longest a header gets: a table's longest name and a long path, every byte escaped.
        w.name = QString(2047, QChar(0x1f));
        w.tabelle = u'/' + QString(4000, u'%');
        const QByteArray datei = w.text();
        // Without this the cut below would drop nothing, and the test would say nothing about a
        // partial file.
        QVERIFY(datei.size() > Wiederholung::MaxKopf);
        const auto kopf = liesWiederholungskopf(datei.first(Wiederholung::MaxKopf));
        QVERIFY(kopf.wiederholung);
        QCOMPARE(kopf.wiederholung->name, w.name);
        QCOMPARE(kopf.wiederholung->tabelle, w.tabelle);
        QCOMPARE(kopf.wiederholung->punkte, w.punkte);
    }

    void namesAndPathsWithLineBreaksReadBackExactly()
    {
        Wiederholung w = spiele(1, Leicht, 60).wiederholung;
        // Holds a line break, which would end the header line if written as it is, a percent sign,
        // which begins an escape in the file, and a control character.
        w.name = QStringLiteral("a\nb%c\x7f");
        w.tabelle = QStringLiteral("/tmp/x\r\ny/Highscore.ini");
        const auto gelesen = liesWiederholungskopf(w.text());
        QVERIFY(gelesen.wiederholung);
        QCOMPARE(gelesen.wiederholung->name, w.name);
        QCOMPARE(gelesen.wiederholung->tabelle, w.tabelle);
        QCOMPARE(w.text().count('\n'), Wiederholung(w).text().count('\n'));
    }
};

// Runs without a window system, as these tests compare pictures in memory and open no window. The
// .moc include below is needed because the class with Q_OBJECT is defined in a .cpp.
QTEST_GUILESS_MAIN(WiederholungTest)
#include "tst_wiederholung.moc"

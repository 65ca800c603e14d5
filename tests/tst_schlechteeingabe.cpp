// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Highscoretabelle.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

// How a failed comparison shows an entry; next to Eintrag, where QTest looks for it.
static char *toString(const Eintrag &e)
{
    // Names can be 2047 characters long, so only the first 20 are shown; the full length beside
    // them still reveals a name cut at the wrong place.
    return QTest::toString(QStringLiteral("%1 (%2 characters): %3").arg(e.name.left(20)).arg(e.name.size()).arg(e.score));
}

namespace {

const Eintrag kNeu{QStringLiteral("Neu"), 300};

// The table after recording: the new score takes place 11, then all eleven are sorted, a new score
// below every equal one.
Plaetze eingetragen(Plaetze gelesen, const Eintrag &neu)
{
    // Brings the list to exactly eleven places, adding empty entries where the file had fewer.
    gelesen.resize(11);
    // A score of 0 means that there is nothing to record, and whatever was read at place 11 stays
    // there.
    if (neu.score > 0)
        gelesen[10] = neu;
    // The new entry comes last before sorting, and a stable sort keeps equal scores in their
    // order: 500, 300 and a new 300 end with the new one third.
    std::stable_sort(gelesen.begin(), gelesen.end(), [](const Eintrag &a, const Eintrag &b) { return a.score > b.score; });
    return gelesen;
}

// Fixed-seed random bytes; every byte value occurs, NUL, lone CR and 0xFF among them.
QByteArray zufallsBytes(quint32 saat, qsizetype anzahl)
{
    // The same seed and count give the same bytes again, so a row can call this once for the file
    // and once more for the expectation.
    QRandomGenerator zufall(saat);
    QByteArray bytes(anzahl, Qt::Uninitialized);
    for (char &b : bytes)
        b = char(zufall.bounded(256));
    return bytes;
}

// Other sections of a few kilobytes to megabytes, with LF and CR LF line breaks, comments and blank lines.
QByteArray andereAbschnitte(int erster, qsizetype bytes)
{
    QByteArray text;
    // erster keeps the section names of several blocks apart. The size is checked only between
    // sections, so the text runs slightly over bytes instead of ending within a section.
    for (int n = erster; text.size() < bytes; ++n) {
        text += "[Anderes" + QByteArray::number(n) + "]\r\n";
        for (int k = 0; k < 20; ++k)
            text += "Schl\xFCssel" + QByteArray::number(k) + " = Wert " + QByteArray::number(n * 20 + k)
                + (k % 5 == 0 ? "\n" : "\r\n");
        text += "; Ende\r\n\r\n";
    }
    return text;
}

QStringList eintraegeImOrdner()
{
    // Hidden and system entries are included, so a temporary file left behind by a save would be
    // seen. The folder listed is the current one.
    return QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Without the right to write, the folder can still be entered and read, but no file in it can be
// created, renamed or removed.
const auto kNurLesenUndBetreten = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

enum class Sperre { OrdnerStattDatei, SchreibgeschuetzterOrdner };

} // namespace

Q_DECLARE_METATYPE(Eintrag)
Q_DECLARE_METATYPE(Sperre)

class SchlechteEingabeTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Arbeitsordner> m_ordner;
    // Taken before a test may withdraw the right to write, and used both to lift that lock within
    // the test and to clean up.
    QFileDevice::Permissions m_ordnerRechte;
    std::unique_ptr<Spielumgebung> m_umgebung;
    QStringList m_meldungen;

    void neuePunkte(const Eintrag &e)
    {
        // Name and score are placed where the game leaves them at its end; the following
        // Form3->OnActivate picks them up and records them.
        Form5->NameEdit->setText(e.name);
        Form1->kern().Spiel.Punkte = e.score;
    }

private slots:
    void init()
    {
        // The folder comes before the game's environment, so that the forms are created with the
        // empty folder in place; cleanup takes them down in the opposite order.
        m_ordner = std::make_unique<Arbeitsordner>();
        QVERIFY(m_ordner->bereit);
        m_ordnerRechte = QFile::permissions(m_ordner->path());
        m_umgebung = std::make_unique<Spielumgebung>();
        m_meldungen.clear();
        // Collects the messages about failed saves, so that the tests can count them and compare
        // their text.
        MeldeSpeicherfehler([this](const QString &meldung) { m_meldungen.append(meldung); });
    }

    void cleanup()
    {
        m_umgebung.reset();
        // Runs after a failed test too. A folder left read-only could not be emptied when m_ordner
        // removes it.
        QFile::setPermissions(m_ordner->path(), m_ordnerRechte);
        m_ordner.reset();
    }

    void aDamagedOrHugeTableIsReadAndSavedWithoutLosingOtherLines_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<Plaetze>("gelesen");
        // The lines outside the sections Platz1 to Platz11, in their order: what the save keeps before
        // the places. A last line without its break (or cut after its CR) gets a whole CR LF.
        QTest::addColumn<QByteArray>("bleibt");

        const QByteArray anderes[] = {andereAbschnitte(0, 2'000'000), andereAbschnitte(100'000, 1'500'000),
                                      andereAbschnitte(200'000, 1'700'000)};
        // The places are split into three groups between the other sections, so the reader has to
        // pass megabytes to find them and the save has to bring them together.
        const QByteArray gross = anderes[0] + plaetzeVonBis(kZehn, 1, 3) + anderes[1] + plaetzeVonBis(kZehn, 4, 7)
            + anderes[2] + plaetzeVonBis(kZehn, 8, 10);
        QTest::newRow("five megabytes of other sections around the places")
            << gross << kZehn << anderes[0] + anderes[1] + anderes[2];

        const Plaetze zwei = kZehn.first(2);
        // QByteArrayLiteral keeps the bytes behind the NUL, where a conversion from a plain C
        // string would stop.
        const QByteArray vorne = zufallsBytes(1, 40'000) + QByteArrayLiteral("\nNUL \0 CR \r 0xFF \xFF\xFE" " end\r\r\n");
        // Starts with a header of its own; without it the random bytes would belong to the second
        // place and be dropped with it.
        const QByteArray hinten = "[Rauschen]\r\n" + zufallsBytes(2, 40'000);
        QTest::newRow("random bytes with NUL, lone CR and 0xFF around two places")
            << vorne + plaetzeVonBis(zwei, 1, 2) + hinten << zwei << vorne + hinten + "\r\n";
        QTest::newRow("random bytes only") << zufallsBytes(3, 80'000) << Plaetze{} << zufallsBytes(3, 80'000) + "\r\n";
        QTest::newRow("no line break after the last place") << tabelle(kZehn).chopped(2) << kZehn << QByteArray();
        QTest::newRow("no line break after another section")
            << plaetzeVonBis(kZehn, 1, 3) + "[Fremd]\r\nX=1" << kZehn.first(3) << QByteArray("[Fremd]\r\nX=1\r\n");
        // The lone CR is completed to one CR LF and not kept in front of another.
        QTest::newRow("a lone CR at the end of another section")
            << plaetzeVonBis(kZehn, 1, 3) + "[Fremd]\r\nX=1\r" << kZehn.first(3) << QByteArray("[Fremd]\r\nX=1\r\n");

        // Letter case and blanks just inside the brackets do not matter, so [PLATZ1] and [ platz2
        // ] are further copies, which the save drops. [Platz12] and [Platz 1] are no places and
        // are kept, and a line Platz1=... within a section is no header.
        QTest::newRow("duplicate sections, the first copy counts")
            << QByteArray("[Platz1]\r\nName=Anna\r\nScore=1000\r\n[Platz2]\r\nName=Bert\r\nScore=900\r\n"
                          "[PLATZ1]\r\nName=Zweite\r\nScore=5000\r\n[Fremd]\r\nPlatz1=kein Abschnitt\r\n"
                          "[ platz2 ]\r\nName=Dritte\r\nScore=7000\r\n[Platz12]\r\nName=Zwoelf\r\nScore=9000\r\n"
                          "[Platz 1]\r\nName=Leer\r\nScore=8000\r\n[Platz1]\r\nName=Vierte\r\nScore=6000\r\n")
            << kZehn.first(2)
            << QByteArray("[Fremd]\r\nPlatz1=kein Abschnitt\r\n[Platz12]\r\nName=Zwoelf\r\nScore=9000\r\n"
                          "[Platz 1]\r\nName=Leer\r\nScore=8000\r\n");

        QTest::newRow("a 10 000-character name is cut to 2047")
            << "[Platz1]\r\nName=" + QByteArray(10'000, 'x') + "\r\nScore=500\r\n"
            << Plaetze{{QString(2047, u'x'), 500}} << QByteArray();
        QTest::newRow("a 10 000-digit score reads 0")
            << "[Platz1]\r\nName=Lang\r\nScore=" + QByteArray(10'000, '7') + "\r\n"
            << Plaetze{{QStringLiteral("Lang"), 0}} << QByteArray();
        // 2046 zeros and the 5 make up exactly 2047 characters, so the nines behind them are cut
        // off and the score reads 5. Cutting one character earlier would give 0, one later 59.
        QTest::newRow("a long score is cut to 2047 characters before it is read")
            << "[Platz1]\r\nName=Null\r\nScore=" + QByteArray(2046, '0') + '5' + QByteArray(7953, '9') + "\r\n"
            << Plaetze{{QStringLiteral("Null"), 5}} << QByteArray();
        // Each byte becomes one Latin-1 character, so writing the name back gives the same bytes.
        // The literal is split before d because d is a hexadecimal digit and would be drawn into
        // the escape.
        QTest::newRow("a name saved as UTF-8 keeps its bytes")
            << QByteArray("[Platz1]\r\nName=\xC3\x81" "d\xC3\xA1m\r\nScore=500\r\n")
            << Plaetze{{QString::fromLatin1("\xC3\x81" "d\xC3\xA1m"), 500}} << QByteArray();
        // Line feeds are replaced so that the random bytes stay one line; lone CRs may remain in
        // it.
        const QByteArray langeZeile = "[Fremd]\r\nLang=" + zufallsBytes(4, 10'000).replace('\n', ' ') + "\r\n";
        QTest::newRow("a 10 000-character line in another section")
            << langeZeile + plaetzeVonBis(kZehn, 1, 2) << kZehn.first(2) << langeZeile;
    }

    void aDamagedOrHugeTableIsReadAndSavedWithoutLosingOtherLines()
    {
        QFETCH(QByteArray, datei);
        QFETCH(Plaetze, gelesen);
        QFETCH(QByteArray, bleibt);
        QVERIFY(schreibeDatei(datei));
        neuePunkte(kNeu);

        Form3->OnActivate();

        QCOMPARE(m_meldungen, QStringList());
        // A score that has been recorded is set back to 0; after a refused save it is kept, as the
        // last test checks.
        QCOMPARE(Form1->kern().Spiel.Punkte, 0);
        const Plaetze erwartet = eingetragen(gelesen, kNeu);
        QCOMPARE(imFenster(), erwartet);
        const QByteArray nachher = liesDatei();
        // Compares every byte: first the foreign lines in their old order, then the eleven places
        // in one block.
        QCOMPARE(nachher, bleibt + tabelle(erwartet));
        QCOMPARE(ausDatei(), erwartet);
        QCOMPARE(eintraegeImOrdner(), QStringList{kDatei});
    }

    void randomTokensNeverBreakTheFileOrTheRecording()
    {
        // Headers the reader takes for a place, and headers it does not, as a damaged file spells them.
        const QList<QByteArray> platzKoepfe = {
            "[Platz1]", "[pLaTz7]", "[ platz11 ]", "\t[Platz3]\t", "[Platz10] Rest", "[PLATZ2", "  [Platz5]\r",
        };
        const QList<QByteArray> andereKoepfe = {
            "[Platz12]", "[Platz 1]", "[Platz0]", "[Fremd]", "[]", "[Platz1x]", "[", "[Platz-1]",
        };
        // How other lines start: neither a blank nor a bracket, so none of them is a header.
        const QList<QByteArray> anfaenge = {
            "Platz", "pLaTz", "1", "11", "12", "]", "=", "Name", "Score", ";", "\r", QByteArray(1, '\0'), "\xFF", "-",
            "$", "0x", "\x80", "99999999999",
        };
        const QList<QByteArray> bausteine = anfaenge + QList<QByteArray>{"[", " ", "\t", "[Platz1]", "Name=", "Score="};
        // The name may be anything without a line break, and the one capture takes the score.
        // Joined eleven times below, this makes capture k the score of place k.
        QString platz = QStringLiteral(R"(\[Platz%1\]\r\nName=[^\r\n]*\r\nScore=(-?\d+)\r\n)");
        QString muster;
        for (int k = 1; k <= 11; ++k)
            muster += platz.arg(k);
        const QRegularExpression plaetze(QRegularExpression::anchoredPattern(muster));

        for (quint32 saat = 1; saat <= 200; ++saat) {
            QRandomGenerator zufall(saat);
            QByteArray datei;
            // The lines outside the places, each with its break; a last line without one gets CR LF.
            QByteArray bleibt;
            // Tells whether the current line belongs to a place. Only headers change it, so lines
            // before the first header count as foreign and must be kept.
            bool imPlatz = false;
            for (int zeile = 1; zeile <= 80; ++zeile) {
                QByteArray text;
                // Of eight equally likely values one gives a header of a place, one another
                // header, and six an ordinary line.
                const int art = zufall.bounded(8);
                if (art == 0) {
                    text = platzKoepfe[zufall.bounded(int(platzKoepfe.size()))];
                    imPlatz = true;
                } else if (art == 1) {
                    text = andereKoepfe[zufall.bounded(int(andereKoepfe.size()))];
                    imPlatz = false;
                } else {
                    text = anfaenge[zufall.bounded(int(anfaenge.size()))];
                    for (int n = zufall.bounded(12); n > 0; --n) {
                        // One value more than there are pieces: the highest stands for a single
                        // random byte. A line feed becomes a blank there, since it would split the
                        // line and upset the record in bleibt.
                        const int wahl = zufall.bounded(int(bausteine.size()) + 1);
                        const char b = char(zufall.bounded(256));
                        text += wahl < bausteine.size() ? bausteine[wahl] : QByteArray(1, b == '\n' ? ' ' : b);
                    }
                }
                // Only the last line, number 80, can draw a 2 and so end without a line break.
                const int bruch = zufall.bounded(zeile == 80 ? 3 : 2);
                const QByteArray umbruch = bruch == 0 ? "\r\n" : bruch == 1 ? "\n" : "";
                datei += text + umbruch;
                // For a last line without a break, a CR at its end counts as half of one: "X\r" is
                // expected as "X\r\n", and "X" likewise.
                if (!imPlatz)
                    bleibt += umbruch.isEmpty() ? (text.endsWith('\r') ? text.chopped(1) : text) + "\r\n" : text + umbruch;
            }
                const QByteArray nr = QByteArray::number(saat);
            QVERIFY2(schreibeDatei(datei), nr);
            neuePunkte(kNeu);

            Form3->OnActivate();

            QVERIFY2(m_meldungen.isEmpty(), nr);
            QCOMPARE(Form1->kern().Spiel.Punkte, 0);
            const Plaetze fenster = imFenster();
            // The new score replaces place 11 before the sorting, so it is found even when the
            // file filled all the places with higher scores.
            QVERIFY2(fenster.contains(kNeu), nr);
            QVERIFY2(std::is_sorted(fenster.begin(), fenster.end(),
                                    [](const Eintrag &a, const Eintrag &b) { return a.score > b.score; }),
                     nr);
            const QByteArray nachher = liesDatei();
            QVERIFY2(nachher.startsWith(bleibt), nr);
            // The search starts behind the kept lines and the pattern is anchored, so nothing but
            // the eleven places may follow them.
            const QRegularExpressionMatch treffer = plaetze.match(QString::fromLatin1(nachher.sliced(bleibt.size())));
            QVERIFY2(treffer.hasMatch(), nr);
            for (int k = 1; k <= 11; ++k)
                QCOMPARE(treffer.captured(k).toInt(), fenster[k - 1].score);
            QCOMPARE(eintraegeImOrdner(), QStringList{kDatei});
        }
    }

    void aRefusedSaveChangesNothingAndLosesNoScore_data()
    {
        QTest::addColumn<Sperre>("sperre");
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<Plaetze>("gelesen");
        QTest::addColumn<int>("punkte");
        QTest::addColumn<QByteArray>("bleibt");

        // Three places in reverse order: with no new score, the table still has to be saved
        // because sorting changes it.
        Plaetze ungeordnet = kZehn.first(3);
        std::reverse(ungeordnet.begin(), ungeordnet.end());

        QTest::newRow("a folder in place of the table")
            << Sperre::OrdnerStattDatei << QByteArray() << Plaetze{} << 300 << QByteArray();
        QTest::newRow("a read-only folder without a table")
            << Sperre::SchreibgeschuetzterOrdner << QByteArray() << Plaetze{} << 300 << QByteArray();
        QTest::newRow("a read-only folder with a table")
            << Sperre::SchreibgeschuetzterOrdner << tabelle(kZehn) << kZehn << 300 << QByteArray();
        QTest::newRow("a read-only folder with an unsorted table and no new score")
            << Sperre::SchreibgeschuetzterOrdner << plaetzeVonBis(ungeordnet, 1, 3) << ungeordnet << 0 << QByteArray();
        QTest::newRow("a read-only folder with random bytes")
            << Sperre::SchreibgeschuetzterOrdner << zufallsBytes(5, 50'000) << Plaetze{} << 300
            << zufallsBytes(5, 50'000) + "\r\n";
    }

    void aRefusedSaveChangesNothingAndLosesNoScore()
    {
        QFETCH(Sperre, sperre);
        QFETCH(QByteArray, datei);
        QFETCH(Plaetze, gelesen);
        QFETCH(int, punkte);
        QFETCH(QByteArray, bleibt);
        // A null array stands for no file at all, which is different from an empty file.
        if (!datei.isNull())
            QVERIFY(schreibeDatei(datei));
        if (sperre == Sperre::OrdnerStattDatei) {
            QVERIFY(QDir().mkdir(kDatei));
            // With a file inside, the folder cannot simply be removed to make way for the table,
            // and the comparison below shows whether the note is still there.
            QVERIFY(schreibeDatei("nicht anfassen\n", kDatei + QStringLiteral("/Notiz.txt")));
        } else {
            QVERIFY(QFile::setPermissions(m_ordner->path(), kNurLesenUndBetreten));
        }
        // Taken once the obstacle is in place, so that it describes exactly what the refused save
        // has to leave alone.
        const auto vorher = ordnerBestand(m_ordner->path());
        const Eintrag neu{QStringLiteral("Neu"), punkte};
        neuePunkte(neu);

        Form3->OnActivate();

        QCOMPARE(m_meldungen, QStringList{kMeldung});
        // The score must survive the refusal, as the second activation below records it from here.
        QCOMPARE(Form1->kern().Spiel.Punkte, punkte);
        QCOMPARE(ordnerBestand(m_ordner->path()), vorher);
        QVERIFY(nurSchwarz(Form3->Image1->image()));

        // Once the player has made room, the kept score is recorded and nothing else is lost.
        if (sperre == Sperre::OrdnerStattDatei)
            QVERIFY(QDir(kDatei).removeRecursively());
        else
            QVERIFY(QFile::setPermissions(m_ordner->path(), m_ordnerRechte));
        Form3->OnActivate();

        // Still the one message from the first attempt: the successful save adds none.
        QCOMPARE(m_meldungen.size(), 1);
        QCOMPARE(Form1->kern().Spiel.Punkte, 0);
        // The same result as if the first attempt had succeeded, so the refusal has neither lost
        // nor doubled an entry.
        const Plaetze erwartet = eingetragen(gelesen, neu);
        QCOMPARE(ausDatei(), erwartet);
        QCOMPARE(liesDatei(), bleibt + tabelle(erwartet));
        QCOMPARE(eintraegeImOrdner(), QStringList{kDatei});
    }
};

QTEST_MAIN(SchlechteEingabeTest)
#include "tst_schlechteeingabe.moc"

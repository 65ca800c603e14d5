// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Highscoretabelle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Corners inclusive.
QRect kasten(int x1, int y1, int x2, int y2)
{
    // QRect built from two points includes both of them: kasten(0, 0, 55, 14) is 56 pixels wide
    // and 15 high.
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

// The kind of what stands at pfad, without following a link, and a device's number.
QString dateiArt(const char *pfad)
{
    // lstat looks at the entry without opening it, so a FIFO cannot block the test and a link is
    // reported as a link. The type bits are written in octal: the device made below with
    // makedev(1, 3) gives "20000 259", as 1 * 256 + 3 = 259.
    struct stat st;
    if (::lstat(pfad, &st) != 0)
        return QStringLiteral("none");
    return QString::number(st.st_mode & S_IFMT, 8) + u' ' + QString::number(st.st_rdev);
}

// Returns a reference to the window's own image, not a snapshot. A test that compares the table
// before and after a redraw must take a copy().
const QImage &tafel()
{
    return Form3->Image1->image();
}

// The cells of place k in the table image: number, name and score.
QRect nummernZelle(int k)
{
    // Rows are 30 pixels apart and the checked text band is 15 high, so place 5 covers y 120 to
    // 134. The name and score cells use the same rows; the columns start at x 0, 60 and 160 with a
    // gap of 4 between them.
    return kasten(0, (k - 1) * 30, 55, (k - 1) * 30 + 14);
}
QRect namensZelle(int k)
{
    return kasten(60, (k - 1) * 30, 155, (k - 1) * 30 + 14);
}
QRect punkteZelle(int k)
{
    return kasten(160, (k - 1) * 30, 248, (k - 1) * 30 + 14);
}

} // namespace

// Tests the high-score window against a real file. A test writes the file, sets a name and score
// with neuePunkte, activates Form3 and then compares file, window, running score and reported
// errors. Each test gets its own folder and windows. Places count from 1, while the Plaetze lists
// count from 0, so place 10 is index 9.
class HighscorefensterTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Arbeitsordner> m_ordner;
    // Declared after the folder and therefore destroyed before it, the same order that cleanup
    // follows.
    std::unique_ptr<Spielumgebung> m_umgebung;
    QStringList m_meldungen;

    // Only prepares a score: the name goes into the game-over dialog's field and the points into
    // the running game. Nothing is recorded until Form3 is activated or NeuePunkteUebernehmen is
    // called.
    void neuePunkte(const QString &name, int punkte)
    {
        Form5->NameEdit->setText(name);
        Form1->kern().Spiel.Punkte = punkte;
    }

private slots:
    void init()
    {
        // The folder comes first, since the windows built after it work with files in it.
        m_ordner = std::make_unique<Arbeitsordner>();
        QVERIFY(m_ordner->bereit);
        m_umgebung = std::make_unique<Spielumgebung>();
        m_meldungen.clear();
        // Collects the save errors in m_meldungen, where a test can compare their text and number.
        MeldeSpeicherfehler([this](const QString &meldung) { m_meldungen.append(meldung); });
    }

    void cleanup()
    {
        // The windows go first, while the folder they work in still exists.
        m_umgebung.reset();
        m_ordner.reset();
    }

    void aNewScoreTakesPlaceTenAndTheOldPlaceTenMovesToEleven()
    {
        Plaetze zehn;
        // Places 1 to 8 get 1900 down to 1200, well above the new score, so only the last places
        // can change.
        for (int k = 1; k <= 8; ++k)
            zehn.append({QStringLiteral("S%1").arg(k), 2000 - k * 100});
        zehn.append({QStringLiteral("Neun"), 600});
        zehn.append({QStringLiteral("Zehn"), 400});
        QVERIFY(schreibeDatei(tabelle(zehn)));
        // 500 lies between place 9 with 600 and place 10 with 400. The new entry takes place 10,
        // and the old one is kept as place 11 instead of being dropped.
        neuePunkte(QStringLiteral("Neu"), 500);

        Form3->OnActivate();

        const Plaetze datei = ausDatei();
        QCOMPARE(datei[8], (Eintrag{QStringLiteral("Neun"), 600}));
        QCOMPARE(datei[9], (Eintrag{QStringLiteral("Neu"), 500}));
        QCOMPARE(datei[10], (Eintrag{QStringLiteral("Zehn"), 400}));
        QCOMPARE(datei.first(8), zehn.first(8));
        QCOMPARE(imFenster(), datei);
        QCOMPARE(Form1->kern().Spiel.Punkte, 0);
        QVERIFY(m_meldungen.isEmpty());
    }

    // A tie goes to the older entry: 800 equals place 3 and lands on 4, while 801 beats it and
    // takes 3. For 600 both tied places stay ahead, which gives 7. From 100 downwards the new
    // entry ends on place 11.
    void aNewScoreRanksBelowEveryEqualScore_data()
    {
        QTest::addColumn<int>("punkte");
        QTest::addColumn<int>("platz");
        QTest::newRow("equal to place 3") << 800 << 4;
        QTest::newRow("above place 1") << 1500 << 1;
        QTest::newRow("equal to place 1") << 1000 << 2;
        QTest::newRow("one above place 3") << 801 << 3;
        QTest::newRow("equal to the tied places 5 and 6") << 600 << 7;
        QTest::newRow("equal to place 10") << 100 << 11;
        QTest::newRow("below place 10") << 1 << 11;
    }

    void aNewScoreRanksBelowEveryEqualScore()
    {
        QFETCH(int, punkte);
        QFETCH(int, platz);
        QVERIFY(schreibeDatei(tabelle(kZehn)));
        neuePunkte(QStringLiteral("Neu"), punkte);

        Form3->OnActivate();

        Plaetze erwartet = kZehn;
        // insert expects an index, so place 4 goes in at 3. With the ten known places this makes
        // eleven entries, the full length of the list read from the file.
        erwartet.insert(platz - 1, {QStringLiteral("Neu"), punkte});
        QCOMPARE(ausDatei(), erwartet);
        QCOMPARE(imFenster(), erwartet);
        QCOMPARE(liesDatei(), tabelle(erwartet));
    }

    void recordingReplacesTheWholeSectionOfPlaceEleven()
    {
        QVERIFY(schreibeDatei("[Platz11]\r\nScore=5\r\nName=Alt\r\nDatum=gestern\r\n[Fremd]\r\nX=1\r\n"));
        neuePunkte(QStringLiteral("Neu"), 70);

        // Called directly to see the first stage alone: the new entry is written as place 11,
        // before an activation sorts it into the table.
        Form3->NeuePunkteUebernehmen();

        // The old section disappears with all its keys, Datum included, and the new one stands at
        // the end of the file, behind the foreign section.
        QCOMPARE(liesDatei(), QByteArray("[Fremd]\r\nX=1\r\n[Platz11]\r\nName=Neu\r\nScore=70\r\n"));
        QCOMPARE(Form1->kern().Spiel.Punkte, 0);
    }

    void aScoreOfZeroOrLessRecordsNothingButIsReset_data()
    {
        QTest::addColumn<int>("punkte");
        QTest::newRow("zero") << 0;
        QTest::newRow("minus one") << -1;
        QTest::newRow("negative") << -250;
    }

    void aScoreOfZeroOrLessRecordsNothingButIsReset()
    {
        QFETCH(int, punkte);
        QVERIFY(schreibeDatei(tabelle(kZehn)));
        neuePunkte(QStringLiteral("Neu"), punkte);

        // The score must be back at 0 even though nothing was recorded; a negative one would
        // otherwise stay in the game.
        Form3->OnActivate();

        QCOMPARE(Form1->kern().Spiel.Punkte, 0);
        QCOMPARE(liesDatei(), tabelle(kZehn));
        QCOMPARE(imFenster(), ausDatei());
        QVERIFY(m_meldungen.isEmpty());
    }

    void twoActivationsInARowRecordTheScoreOnce()
    {
        QVERIFY(schreibeDatei(tabelle(kZehn)));
        neuePunkte(QStringLiteral("Neu"), 650);

        Form3->OnActivate();
        // The first activation set the score back to 0, so the second finds nothing to record.
        // Without that reset the entry would stand in the table twice.
        Form3->OnActivate();

        Plaetze erwartet = kZehn;
        // 650 is below place 4 and above the 600 of place 5, hence index 4.
        erwartet.insert(4, {QStringLiteral("Neu"), 650});
        QCOMPARE(ausDatei(), erwartet);
        QCOMPARE(Form1->kern().Spiel.Punkte, 0);
    }

    void anEmptyNameIsRecordedAndShownEmpty()
    {
        QVERIFY(schreibeDatei(tabelle(kZehn)));
        neuePunkte(QString(), 850);

        Form3->OnActivate();

        QVERIFY(liesDatei().contains("[Platz3]\r\nName=\r\nScore=850\r\n"));
        QCOMPARE(ausDatei()[2], (Eintrag{QString(), 850}));
        QVERIFY(hatWeiss(tafel(), nummernZelle(3)));
        // An empty name must leave its cell black, with no substitute text. The white pixels in
        // the cells above and below show that names are drawn at all.
        QVERIFY(nurSchwarz(tafel(), namensZelle(3)));
        QVERIFY(hatWeiss(tafel(), punkteZelle(3)));
        QVERIFY(hatWeiss(tafel(), namensZelle(2)));
        QVERIFY(hatWeiss(tafel(), namensZelle(4)));
    }

    void aSaveWritesEachPlaceOnceInPlaceOrder()
    {
        // A hand-edited file: places out of order, one twice (the first counts), one missing, one
        // without its score, one with a key the game does not know.
        QVERIFY(schreibeDatei("[Platz5]\r\nName=Emil\r\nScore=600\r\n"
                              "[Platz2]\r\nScore=900\r\nName=Bert\r\nDatum=gestern\r\n"
                              "[Platz3]\r\nName=Cleo\r\nScore=800\r\n"
                              "[Platz1]\r\nName=Anna\r\nScore=1000\r\n"
                              "[platz3]\r\nName=Doppelt\r\nScore=5000\r\n"
                              "[Platz4]\r\nName=Dirk\r\n"
                              "[Platz6]\r\nName=Fritz\r\nScore=650\r\n"));

        Form3->OnActivate();

        // "Doppelt" would lead with 5000 if the second section of place 3 counted; its lower-case
        // header shows that section names match in either case. Dirk has no score and sorts as 0.
        // The unknown key Datum is gone after the save.
        const Plaetze erwartet = {
            {QStringLiteral("Anna"), 1000}, {QStringLiteral("Bert"), 900}, {QStringLiteral("Cleo"), 800},
            {QStringLiteral("Fritz"), 650}, {QStringLiteral("Emil"), 600}, {QStringLiteral("Dirk"), 0},
        };
        QCOMPARE(liesDatei(), tabelle(erwartet));
    }

    void anotherSectionSurvivesASaveByteForByte()
    {
        // Line ends without \r, trailing blanks and a comment line: details that would be lost if
        // the section were parsed and written anew.
        const QByteArray fremd = "[Optionen]\nTon = aus  \n; vom Spieler selbst\n\n";
        Plaetze vier = kZehn.first(4);
        QVERIFY(schreibeDatei(tabelle(vier).replace("[Platz5]", fremd + "[Platz5]")));
        neuePunkte(QStringLiteral("Neu"), 750);

        Form3->OnActivate();

        const QByteArray nachher = liesDatei();
        QCOMPARE(nachher.count(fremd), 1);
        QCOMPARE(nachher.count("[Optionen]"), 1);
        // 750 falls below the 800 of place 3 and above place 4, so it goes in at index 3.
        vier.insert(3, {QStringLiteral("Neu"), 750});
        QCOMPARE(ausDatei().first(5), vier);
    }

    void aReadOnlyFileKeepsTheScoreTheFileAndTheTable()
    {
        QVERIFY(schreibeDatei(tabelle(kZehn)));
        // Draws the table once while the file can still be saved. The refused save later must
        // leave exactly this picture, and the white pixels prove that it is not an empty one.
        Form3->OnActivate();
        const QImage vorher = tafel().copy();
        QVERIFY(hatWeiss(vorher, nummernZelle(1)));
        const auto nurLesen = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        QVERIFY(QFile::setPermissions(kDatei, nurLesen));
        const QFileDevice::Permissions rechte = QFile::permissions(kDatei);
        const QByteArray bytes = liesDatei();
        neuePunkte(QStringLiteral("Neu"), 950);

        Form3->OnActivate();

        QCOMPARE(m_meldungen, QStringList{kMeldung});
        QCOMPARE(liesDatei(), bytes);
        QCOMPARE(QFile::permissions(kDatei), rechte);
        QCOMPARE(Form1->kern().Spiel.Punkte, 950);
        QCOMPARE(tafel(), vorher);
        // Hidden files are listed too, so a temporary file left behind by the failed save would be
        // noticed.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{kDatei});

        // Once the file may be written again the kept score is recorded.
        QVERIFY(QFile::setPermissions(kDatei, nurLesen | QFileDevice::WriteOwner));
        // The kept score makes a second attempt possible: 950 now takes place 2. The message count
        // stays at 1, as this save succeeds.
        Form3->OnActivate();
        QCOMPARE(ausDatei()[1], (Eintrag{QStringLiteral("Neu"), 950}));
        QCOMPARE(Form1->kern().Spiel.Punkte, 0);
        QCOMPARE(m_meldungen.size(), 1);
    }

    void aRefusedSaveOfTheSortedPlacesDrawsNoTable()
    {
        // Out of order, so the sorted places must be written back.
        const QByteArray bytes = "[Platz1]\r\nName=Klein\r\nScore=10\r\n[Platz2]\r\nName=Gross\r\nScore=90\r\n";
        QVERIFY(schreibeDatei(bytes));
        QVERIFY(QFile::setPermissions(kDatei, QFileDevice::ReadOwner));

        Form3->OnActivate();

        QCOMPARE(m_meldungen, QStringList{kMeldung});
        QCOMPARE(liesDatei(), bytes);
        // No white pixel anywhere: places that could not be saved are not shown either.
        QVERIFY(!hatWeiss(tafel(), tafel().rect()));
    }

    void aMissingFileIsCreatedWithTheFirstScore()
    {
        QVERIFY(!QFile::exists(kDatei));
        neuePunkte(QStringLiteral("Erste"), 300);

        Form3->OnActivate();

        QVERIFY(QFileInfo(kDatei).isFile());
        // The first save writes the complete table at once, with the new entry on place 1 and the
        // remaining places empty.
        QCOMPARE(liesDatei(), tabelle({{QStringLiteral("Erste"), 300}}));
        QCOMPARE(Form1->kern().Spiel.Punkte, 0);
        QVERIFY(m_meldungen.isEmpty());
        QVERIFY(hatWeiss(tafel(), namensZelle(1)));
        QVERIFY(hatWeiss(tafel(), punkteZelle(1)));
    }

    void aPathThatIsNoRegularFileShowsTheErrorAndStaysAsItIs_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("a folder of that name") << u"ordner"_qs;
        QTest::newRow("a link into a missing folder") << u"link ins Leere"_qs;
        QTest::newRow("a FIFO") << u"fifo"_qs;
        QTest::newRow("a link to a character device") << u"geraet"_qs;
    }

    void aPathThatIsNoRegularFileShowsTheErrorAndStaysAsItIs()
    {
        QFETCH(QString, art);
        if (art == u"ordner") {
            QVERIFY(QDir().mkdir(kDatei));
        } else if (art == u"link ins Leere") {
            // The link itself exists but its target folder does not. A save through it must not
            // create that folder, which the check for "fehlt" at the end confirms.
            QVERIFY(QFile::link(QStringLiteral("fehlt/Highscore.ini"), kDatei));
        } else if (art == u"fifo") {
            // Opening a FIFO normally waits for the other end, so a window that opened the path
            // without looking at its type first could hang here.
            QCOMPARE(::mkfifo("Highscore.ini", 0666), 0);
        } else {
            // Only root may create device nodes; for other users this row is skipped.
            if (geteuid() != 0)
                QSKIP("mknod needs root");
            QVERIFY(QDir().mkdir(QStringLiteral("privat")));
            QCOMPARE(::mknod("privat/null", S_IFCHR | 0666, makedev(1, 3)), 0);
            QVERIFY(QFile::link(QStringLiteral("privat/null"), kDatei));
        }
        // Both entries are noted before the save. As root a save could replace the link or the
        // node with a regular file, and that would change the type or device number compared
        // afterwards.
        const QStringList vorher = {dateiArt("Highscore.ini"), dateiArt("privat/null")};
        neuePunkte(QStringLiteral("Neu"), 300);

        Form3->OnActivate();

        QCOMPARE(m_meldungen, QStringList{kMeldung});
        QCOMPARE(Form1->kern().Spiel.Punkte, 300);
        QCOMPARE((QStringList{dateiArt("Highscore.ini"), dateiArt("privat/null")}), vorher);
        QVERIFY(!QDir().exists(QStringLiteral("fehlt")));
        QVERIFY(!hatWeiss(tafel(), tafel().rect()));
    }

    void startedFromTheMenuTheTableLivesInThePlayersDataFolder_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("no folder yet") << u"neu"_qs;
        QTest::newRow("a FIFO in its place") << u"fifo"_qs;
    }

    void startedFromTheMenuTheTableLivesInThePlayersDataFolder()
    {
        QFETCH(QString, art);
        QTemporaryDir daten;
        const QByteArray vorher = qgetenv("XDG_DATA_HOME");
        // The variable points into the temporary folder only while the path is worked out. If it
        // was not set before, it is empty afterwards, which the XDG rules treat like an unset one.
        qputenv("XDG_DATA_HOME", QFile::encodeName(daten.path()));
        const QString pfad = Highscorepfad(true);
        qputenv("XDG_DATA_HOME", vorher);
        QCOMPARE(pfad, daten.path() + QStringLiteral("/zyrabon/Highscore.ini"));
        QCOMPARE(Highscorepfad(false), QStringLiteral("./Highscore.ini"));
        if (art == u"fifo") {
            QVERIFY(QDir(daten.path()).mkdir(QStringLiteral("zyrabon")));
            QCOMPARE(::mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
        }

        // The old windows must be gone before the new ones are built. make_unique alone would
        // create the second set while the first still existed.
        m_umgebung.reset();
        m_umgebung = std::make_unique<Spielumgebung>(pfad);
        MeldeSpeicherfehler([this](const QString &meldung) { m_meldungen.append(meldung); });
        neuePunkte(QStringLiteral("Menue"), 800);
        Form3->OnActivate();

        // The working folder, the player's home when started from the menu, stays as it was.
        QVERIFY(QDir(m_ordner->path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        if (art == u"fifo") {
            QCOMPARE(m_meldungen, QStringList{QStringLiteral("In %1 kann nicht geschrieben werden").arg(pfad)});
            QCOMPARE(dateiArt(QFile::encodeName(pfad).constData()).left(2), QStringLiteral("10"));
            // Nothing could be written, so the score stays in the game, as with a read-only file.
            QCOMPARE(Form1->kern().Spiel.Punkte, 800);
            return;
        }
        QVERIFY(m_meldungen.isEmpty());
        QCOMPARE(dateiBytes(pfad), tabelle({{QStringLiteral("Menue"), 800}}));
        // The game has created the folder itself in this row, and nothing but the table may lie in
        // it.
        QCOMPARE(QDir(daten.filePath(QStringLiteral("zyrabon"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{kDatei});
    }

    void theTableIsWhiteTextOnBlackInItsRows()
    {
        QVERIFY(schreibeDatei(tabelle(kZehn)));

        Form3->OnActivate();

        const QImage &bild = tafel();
        QCOMPARE(bild.size(), QSize(249, 299));
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                // White on black, smoothed: every pixel a grey from black to white.
                const QRgb farbe = bild.pixel(x, y);
                // Equal red, green and blue values also rule out the coloured edges of subpixel
                // smoothing.
                QVERIFY2(qRed(farbe) == qGreen(farbe) && qGreen(farbe) == qBlue(farbe),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
        for (int k = 1; k <= 10; ++k) {
            const QByteArray platz = QByteArray::number(k);
            const int y = (k - 1) * 30;
            QVERIFY2(hatWeiss(bild, nummernZelle(k)), platz);
            QVERIFY2(hatWeiss(bild, namensZelle(k)), platz);
            QVERIFY2(hatWeiss(bild, punkteZelle(k)), platz);
            // Below a row's text, up to the next row, the table is black.
            QVERIFY2(nurSchwarz(bild, kasten(0, y + 18, 248, qMin(y + 29, 298))), platz);
            // Place 10 is left out of this check because its number has two digits and needs more
            // room.
            if (k < 10)
                QVERIFY2(nurSchwarz(bild, kasten(40, y, 58, y + 14)), platz);
        }
        // Every column starts at its own x: nothing left of the name and score columns' first pixel.
        QVERIFY(nurSchwarz(bild, kasten(20, 0, 59, 14)));
        QVERIFY(nurSchwarz(bild, kasten(120, 0, 159, 14)));
        // White within the first three pixels of each column shows that its text starts at the
        // left edge, at x 0, 60 and 160.
        QVERIFY(hatWeiss(bild, kasten(0, 0, 2, 14)));
        QVERIFY(hatWeiss(bild, kasten(60, 0, 62, 14)));
        QVERIFY(hatWeiss(bild, kasten(160, 0, 162, 14)));
    }

    void theTableTextLooksLikeTheColumnHeaders()
    {
        const auto [tafel, ueberschrift] = nameNebenUeberschrift(Form3->Label3);
        // Two null images would compare equal, so the comparison says something only if the
        // heading was really captured.
        QVERIFY(!ueberschrift.isNull());
        QCOMPARE(tafel, ueberschrift);
        // Smoothed: the strokes fade from white to black over greys.
        QVERIFY(ueberschrift.pixelColor(0, 0) == Qt::black);
        bool grau = false;
        for (int y = 0; y < tafel.height(); ++y)
            for (int x = 0; x < tafel.width(); ++x)
                grau = grau || (qGray(tafel.pixel(x, y)) > 40 && qGray(tafel.pixel(x, y)) < 215);
        QVERIFY(grau);
    }

    void eachCellShowsTheTextOfItsOwnPlace()
    {
        QVERIFY(schreibeDatei(tabelle(kZehn)));
        Form3->OnActivate();
        const QImage erste = tafel().copy();
        Plaetze anders = kZehn;
        // 950 still ranks below place 1 with 1000, so the order stays the same and only the score
        // cell of place 2 and the name cell of place 7 may differ.
        anders[1].score = 950;
        anders[6].name = QStringLiteral("Gunda");
        QVERIFY(schreibeDatei(tabelle(anders)));

        Form3->OnActivate();

        // Only the two cells whose text changed look different.
        const QImage &zweite = tafel();
        const auto gleich = [&](const QRect &zelle) { return erste.copy(zelle) == zweite.copy(zelle); };
        for (int k = 1; k <= 10; ++k) {
            const QByteArray platz = QByteArray::number(k);
            QVERIFY2(gleich(nummernZelle(k)), platz);
            QVERIFY2(gleich(namensZelle(k)) == (k != 7), platz);
            QVERIFY2(gleich(punkteZelle(k)) == (k != 2), platz);
        }
    }

    void aWideNameStaysInItsColumn()
    {
        Plaetze plaetze = kZehn;
        // Twelve wide letters, as many as the name field accepts, to force the text beyond its
        // column.
        plaetze[4].name = QStringLiteral("WWWWWWWWWWWW");
        QVERIFY(schreibeDatei(tabelle(plaetze)));
        Form3->OnActivate();
        const QImage &bild = tafel();
        int weissImNamen = 0;
        for (int y = 120; y <= 134; ++y) {
            for (int x = 60; x < 156; ++x)
                weissImNamen += hell(bild.pixel(x, y));
            for (int x = 156; x < 160; ++x)
                QCOMPARE(bild.pixel(x, y) & 0xffffffu, 0u);
        }
        // Guards against an empty cell, which would pass the gap check too: more than 100 of the
        // cell's 1440 pixels must be bright.
        QVERIFY(weissImNamen > 100);
        // Places 5 and 6 both hold 600: their score cells look alike whatever the names.
        QCOMPARE(bild.copy(punkteZelle(5)), bild.copy(punkteZelle(6)));
    }

    void theGameOverButtonShowsTheHighscoreWindow()
    {
        QVERIFY(schreibeDatei(tabelle(kZehn)));
        neuePunkte(QStringLiteral("Neu"), 550);
        Form5->show();
        QVERIFY(wirdAktiv(Form5));
        QVERIFY(!Form3->isVisible());

        Form5->Button1Click();

        QVERIFY(Form3->isVisible());
        QVERIFY(wirdAktiv(Form3));
        QVERIFY(!Form5->isVisible());
        // 550 is below the tied 600 of places 5 and 6, so the entry stands on place 7, index 6.
        // The button only shows the window; its activation does the recording.
        QCOMPARE(ausDatei()[6], (Eintrag{QStringLiteral("Neu"), 550}));
        QCOMPARE(Form1->kern().Spiel.Punkte, 0);
    }

    void theMenuStopsTheGameAndRecordsItsRunningScore_data()
    {
        QTest::addColumn<int>("punkte");
        QTest::addColumn<bool>("eingetragen");
        QTest::newRow("a running score") << 340 << true;
        QTest::newRow("no score yet") << 0 << false;
    }

    void theMenuStopsTheGameAndRecordsItsRunningScore()
    {
        QFETCH(int, punkte);
        QFETCH(bool, eingetragen);
        QVERIFY(schreibeDatei(tabelle(kZehn)));
        Form1->Start1Click();
        QVERIFY(Form1->Timer1->isActive());
        neuePunkte(QStringLiteral("Läufer"), punkte);

        Form1->Menu2Click();

        QVERIFY(!Form1->Timer1->isActive());
        QVERIFY(!Form1->Timer2->isActive());
        QVERIFY(!Form1->Timer3->isActive());
        QVERIFY(Form3->isVisible());
        // The menu call has shown the window, but the file is still unchanged. The score is
        // recorded when the window becomes active, which the next line waits for.
        QCOMPARE(liesDatei(), tabelle(kZehn));
        QVERIFY(wirdAktiv(Form3));
        Plaetze erwartet = kZehn;
        if (eingetragen)
            erwartet.insert(7, {QStringLiteral("Läufer"), punkte});
        // Without a new entry the list has only ten places. It is filled up with an empty one,
        // because the file is read back as eleven.
        erwartet.resize(11);
        QCOMPARE(ausDatei(), erwartet);
        QCOMPARE(Form1->kern().Spiel.Punkte, 0);
    }

    void aNameIsStoredInWindows1252_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("o umlaut") << QStringLiteral("Jörg") << QByteArray("J\xF6rg");
        QTest::newRow("capital A umlaut") << QStringLiteral("Ärger") << QByteArray("\xC4rger");
        // The literal is split because e is also a hex digit: written in one piece, \xDFe would be
        // read as a single escape.
        QTest::newRow("sharp s") << QStringLiteral("Straße") << QByteArray("Stra\xDF" "e");
        // Here Windows-1252 and Latin-1 part ways: Latin-1 has no euro sign, so this row would
        // fail with that encoding while the umlauts would still pass.
        QTest::newRow("euro sign") << QStringLiteral("5€") << QByteArray("5\x80");
    }

    void aNameIsStoredInWindows1252()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        neuePunkte(name, 100);

        Form3->OnActivate();

        QVERIFY(liesDatei().startsWith("[Platz1]\r\nName=" + bytes + "\r\nScore=100\r\n"));
        QCOMPARE(ausDatei()[0], (Eintrag{name, 100}));
        // The window must turn the bytes back into the same characters. PlatzName counts from 1
        // like the places, unlike the list from ausDatei.
        QCOMPARE(Form3->PlatzName[1], name);
    }
};

QTEST_MAIN(HighscorefensterTest)
#include "tst_highscorefenster.moc"

#include "Highscoretabelle.h"

#include <QCryptographicHash>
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
#include <optional>

// How a failed comparison shows an entry; next to Eintrag, where QTest looks for it.
static char *toString(const Eintrag &e)
{
    return QTest::toString(QStringLiteral("%1 (%2 characters): %3").arg(e.name.left(20)).arg(e.name.size()).arg(e.score));
}

namespace {

const Eintrag kNeu{QStringLiteral("Neu"), 300};

// The table after recording: the new score takes place 11, then all eleven are sorted, a new score
// below every equal one.
Plaetze eingetragen(Plaetze gelesen, const Eintrag &neu)
{
    gelesen.resize(11);
    if (neu.score > 0)
        gelesen[10] = neu;
    std::stable_sort(gelesen.begin(), gelesen.end(), [](const Eintrag &a, const Eintrag &b) { return a.score > b.score; });
    return gelesen;
}

QByteArrayView ohneRaender(QByteArrayView text)
{
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
    return text;
}

// For a header line (without its line break): k for a header of section Platz<k>, k from 1 to 11,
// else 0; nothing for any other line.
std::optional<int> abschnitt(QByteArrayView zeile)
{
    const QByteArrayView inhalt = ohneRaender(zeile);
    if (inhalt.isEmpty() || inhalt.front() != '[')
        return std::nullopt;
    QByteArrayView name = inhalt.sliced(1);
    if (const qsizetype zu = name.indexOf(']'); zu >= 0)
        name = name.first(zu);
    name = ohneRaender(name);
    for (int k = 1; k <= 11; ++k) {
        if (QByteArray("platz" + QByteArray::number(k)).compare(name, Qt::CaseInsensitive) == 0)
            return k;
    }
    return 0;
}

// The file's lines outside the sections Platz1 to Platz11, each with its own line break, in their
// order: what a save must keep. A last line without a break gets "\r\n", as the places follow it.
QByteArray ausserhalbDerPlaetze(const QByteArray &bytes)
{
    QByteArray bleibt;
    bool imPlatz = false;
    qsizetype anfang = 0;
    while (anfang < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', anfang);
        const qsizetype ende = lf < 0 ? bytes.size() : lf + 1;
        QByteArrayView zeile = QByteArrayView(bytes).sliced(anfang, ende - anfang);
        QByteArrayView text = zeile;
        if (lf >= 0)
            text.chop(1);
        if (text.endsWith('\r'))
            text.chop(1);
        if (const auto k = abschnitt(text))
            imPlatz = *k > 0;
        // A last line without its break (or cut after its CR) gets a whole CR LF once places follow it.
        if (!imPlatz)
            bleibt += lf < 0 ? text.toByteArray() + "\r\n" : zeile.toByteArray();
        anfang = ende;
    }
    return bleibt;
}

// How many headers of section Platz<k> the file has.
int platzKoepfe(const QByteArray &bytes, int k)
{
    int anzahl = 0;
    for (QByteArray zeile : bytes.split('\n')) {
        if (zeile.endsWith('\r'))
            zeile.chop(1);
        anzahl += abschnitt(zeile) == k ? 1 : 0;
    }
    return anzahl;
}

// Fixed-seed random bytes; every byte value occurs, NUL, lone CR and 0xFF among them.
QByteArray zufallsBytes(quint32 saat, qsizetype anzahl)
{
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
    for (int n = erster; text.size() < bytes; ++n) {
        text += "[Anderes" + QByteArray::number(n) + "]\r\n";
        for (int k = 0; k < 20; ++k)
            text += "Schl\xFCssel" + QByteArray::number(k) + " = Wert " + QByteArray::number(n * 20 + k)
                + (k % 5 == 0 ? "\n" : "\r\n");
        text += "; Ende\r\n\r\n";
    }
    return text;
}

// Every entry below dir with a hash of its bytes and its permissions.
QMap<QString, QString> bestand(const QString &dir)
{
    QMap<QString, QString> bild;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString inhalt = QStringLiteral("<dir>");
        if (!info.isDir()) {
            QFile datei(info.filePath());
            inhalt = datei.open(QIODevice::ReadOnly)
                ? QString::fromLatin1(QCryptographicHash::hash(datei.readAll(), QCryptographicHash::Sha256).toHex())
                : QStringLiteral("<unreadable>");
        }
        bild.insert(QDir(dir).relativeFilePath(info.filePath()), inhalt + u' ' + QString::number(int(info.permissions()), 16));
    }
    return bild;
}

QStringList eintraegeImOrdner()
{
    return QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool nurSchwarz(const QImage &bild)
{
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if ((bild.pixel(x, y) & 0xffffffu) != Schwarz)
                return false;
        }
    }
    return true;
}

const auto kNurLesenUndBetreten = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

enum class Sperre { OrdnerStattDatei, SchreibgeschuetzterOrdner };

} // namespace

Q_DECLARE_METATYPE(Eintrag)
Q_DECLARE_METATYPE(Sperre)

class SchlechteEingabeTest : public QObject
{
    Q_OBJECT

    QString m_vorher;
    std::unique_ptr<QTemporaryDir> m_ordner;
    QFileDevice::Permissions m_ordnerRechte;
    std::unique_ptr<Spielumgebung> m_umgebung;
    QStringList m_meldungen;

    void neuePunkte(const Eintrag &e)
    {
        Form5->NameEdit->setText(e.name);
        Form1->kern().Spiel.Punkte = e.score;
    }

private slots:
    void init()
    {
        m_vorher = QDir::currentPath();
        m_ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(m_ordner->isValid());
        m_ordnerRechte = QFile::permissions(m_ordner->path());
        QVERIFY(QDir::setCurrent(m_ordner->path()));
        m_umgebung = std::make_unique<Spielumgebung>();
        m_meldungen.clear();
        MeldeSpeicherfehler([this](const QString &meldung) { m_meldungen.append(meldung); });
    }

    void cleanup()
    {
        m_umgebung.reset();
        QFile::setPermissions(m_ordner->path(), m_ordnerRechte);
        QDir::setCurrent(m_vorher);
        m_ordner.reset();
    }

    void aDamagedOrHugeTableIsReadAndSavedWithoutLosingOtherLines_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<Plaetze>("gelesen");

        const QByteArray gross = andereAbschnitte(0, 2'000'000) + plaetzeVonBis(kZehn, 1, 3)
            + andereAbschnitte(100'000, 1'500'000) + plaetzeVonBis(kZehn, 4, 7)
            + andereAbschnitte(200'000, 1'700'000) + plaetzeVonBis(kZehn, 8, 10);
        QTest::newRow("five megabytes of other sections around the places") << gross << kZehn;

        const Plaetze zwei = kZehn.first(2);
        QTest::newRow("random bytes with NUL, lone CR and 0xFF around two places")
            << zufallsBytes(1, 40'000) + QByteArrayLiteral("\nNUL \0 CR \r 0xFF \xFF\xFE" " end\r\r\n") + plaetzeVonBis(zwei, 1, 2)
                   + "[Rauschen]\r\n" + zufallsBytes(2, 40'000)
            << zwei;
        QTest::newRow("random bytes only") << zufallsBytes(3, 80'000) << Plaetze{};
        QTest::newRow("no line break after the last place") << tabelle(kZehn).chopped(2) << kZehn;
        QTest::newRow("no line break after another section")
            << plaetzeVonBis(kZehn, 1, 3) + "[Fremd]\r\nX=1" << kZehn.first(3);
        QTest::newRow("a lone CR at the end of another section")
            << plaetzeVonBis(kZehn, 1, 3) + "[Fremd]\r\nX=1\r" << kZehn.first(3);

        QTest::newRow("duplicate sections, the first copy counts")
            << QByteArray("[Platz1]\r\nName=Anna\r\nScore=1000\r\n[Platz2]\r\nName=Bert\r\nScore=900\r\n"
                          "[PLATZ1]\r\nName=Zweite\r\nScore=5000\r\n[Fremd]\r\nPlatz1=kein Abschnitt\r\n"
                          "[ platz2 ]\r\nName=Dritte\r\nScore=7000\r\n[Platz12]\r\nName=Zwoelf\r\nScore=9000\r\n"
                          "[Platz 1]\r\nName=Leer\r\nScore=8000\r\n[Platz1]\r\nName=Vierte\r\nScore=6000\r\n")
            << kZehn.first(2);

        QTest::newRow("a 10 000-character name is cut to 2047")
            << "[Platz1]\r\nName=" + QByteArray(10'000, 'x') + "\r\nScore=500\r\n"
            << Plaetze{{QString(2047, u'x'), 500}};
        QTest::newRow("a 10 000-digit score reads 0")
            << "[Platz1]\r\nName=Lang\r\nScore=" + QByteArray(10'000, '7') + "\r\n"
            << Plaetze{{QStringLiteral("Lang"), 0}};
        QTest::newRow("a long score is cut to 2047 characters before it is read")
            << "[Platz1]\r\nName=Null\r\nScore=" + QByteArray(2046, '0') + '5' + QByteArray(7953, '9') + "\r\n"
            << Plaetze{{QStringLiteral("Null"), 5}};
        QTest::newRow("a name saved as UTF-8 keeps its bytes")
            << QByteArray("[Platz1]\r\nName=\xC3\x81" "d\xC3\xA1m\r\nScore=500\r\n")
            << Plaetze{{QString::fromLatin1("\xC3\x81" "d\xC3\xA1m"), 500}};
        QTest::newRow("a 10 000-character line in another section")
            << "[Fremd]\r\nLang=" + zufallsBytes(4, 10'000).replace('\n', ' ') + "\r\n" + plaetzeVonBis(kZehn, 1, 2)
            << kZehn.first(2);
    }

    void aDamagedOrHugeTableIsReadAndSavedWithoutLosingOtherLines()
    {
        QFETCH(QByteArray, datei);
        QFETCH(Plaetze, gelesen);
        QVERIFY(schreibeDatei(datei));
        neuePunkte(kNeu);

        Form3->OnActivate();

        QCOMPARE(m_meldungen, QStringList());
        QCOMPARE(Form1->kern().Spiel.Punkte, 0);
        const Plaetze erwartet = eingetragen(gelesen, kNeu);
        QCOMPARE(imFenster(), erwartet);
        const QByteArray nachher = liesDatei();
        QCOMPARE(nachher, ausserhalbDerPlaetze(datei) + tabelle(erwartet));
        for (int k = 1; k <= 11; ++k)
            QCOMPARE(platzKoepfe(nachher, k), 1);
        QCOMPARE(ausDatei(), erwartet);
        QCOMPARE(eintraegeImOrdner(), QStringList{kDatei});
    }

    void randomTokensNeverBreakTheFileOrTheRecording()
    {
        const QList<QByteArray> bausteine = {
            "[", "]", "Platz", "pLaTz", "1", "2", "3", "7", "10", "11", "12", "=", "Name", "Score", " ", "\t",
            ";", "\r\n", "\n", "\r", QByteArray(1, '\0'), "\xFF", "-", "$", "0x", "\x80", "99999999999",
        };
        QString platz = QStringLiteral(R"(\[Platz%1\]\r\nName=[^\r\n]*\r\nScore=(-?\d+)\r\n)");
        QString muster;
        for (int k = 1; k <= 11; ++k)
            muster += platz.arg(k);
        const QRegularExpression plaetze(QRegularExpression::anchoredPattern(muster));

        for (quint32 saat = 1; saat <= 200; ++saat) {
            QRandomGenerator zufall(saat);
            QByteArray datei;
            for (int n = 0; n < 600; ++n) {
                const int wahl = zufall.bounded(int(bausteine.size()) + 1);
                datei += wahl < bausteine.size() ? bausteine[wahl] : QByteArray(1, char(zufall.bounded(256)));
            }
            const QByteArray nr = QByteArray::number(saat);
            QVERIFY2(schreibeDatei(datei), nr);
            neuePunkte(kNeu);

            Form3->OnActivate();

            QVERIFY2(m_meldungen.isEmpty(), nr);
            QCOMPARE(Form1->kern().Spiel.Punkte, 0);
            const Plaetze fenster = imFenster();
            QVERIFY2(fenster.contains(kNeu), nr);
            QVERIFY2(std::is_sorted(fenster.begin(), fenster.end(),
                                    [](const Eintrag &a, const Eintrag &b) { return a.score > b.score; }),
                     nr);
            const QByteArray nachher = liesDatei();
            const QByteArray bleibt = ausserhalbDerPlaetze(datei);
            QVERIFY2(nachher.startsWith(bleibt), nr);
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

        Plaetze ungeordnet = kZehn.first(3);
        std::reverse(ungeordnet.begin(), ungeordnet.end());

        QTest::newRow("a folder in place of the table") << Sperre::OrdnerStattDatei << QByteArray() << Plaetze{} << 300;
        QTest::newRow("a read-only folder without a table")
            << Sperre::SchreibgeschuetzterOrdner << QByteArray() << Plaetze{} << 300;
        QTest::newRow("a read-only folder with a table") << Sperre::SchreibgeschuetzterOrdner << tabelle(kZehn) << kZehn << 300;
        QTest::newRow("a read-only folder with an unsorted table and no new score")
            << Sperre::SchreibgeschuetzterOrdner << plaetzeVonBis(ungeordnet, 1, 3) << ungeordnet << 0;
        QTest::newRow("a read-only folder with random bytes")
            << Sperre::SchreibgeschuetzterOrdner << zufallsBytes(5, 50'000) << Plaetze{} << 300;
    }

    void aRefusedSaveChangesNothingAndLosesNoScore()
    {
        QFETCH(Sperre, sperre);
        QFETCH(QByteArray, datei);
        QFETCH(Plaetze, gelesen);
        QFETCH(int, punkte);
        if (!datei.isNull())
            QVERIFY(schreibeDatei(datei));
        if (sperre == Sperre::OrdnerStattDatei) {
            QVERIFY(QDir().mkdir(kDatei));
            QVERIFY(schreibeDatei("nicht anfassen\n", kDatei + QStringLiteral("/Notiz.txt")));
        } else {
            QVERIFY(QFile::setPermissions(m_ordner->path(), kNurLesenUndBetreten));
        }
        const auto vorher = bestand(m_ordner->path());
        const Eintrag neu{QStringLiteral("Neu"), punkte};
        neuePunkte(neu);

        Form3->OnActivate();

        QCOMPARE(m_meldungen, QStringList{kMeldung});
        QCOMPARE(Form1->kern().Spiel.Punkte, punkte);
        QCOMPARE(bestand(m_ordner->path()), vorher);
        QVERIFY(nurSchwarz(Form3->Image1->image()));

        // Once the player has made room, the kept score is recorded and nothing else is lost.
        if (sperre == Sperre::OrdnerStattDatei)
            QVERIFY(QDir(kDatei).removeRecursively());
        else
            QVERIFY(QFile::setPermissions(m_ordner->path(), m_ordnerRechte));
        Form3->OnActivate();

        QCOMPARE(m_meldungen.size(), 1);
        QCOMPARE(Form1->kern().Spiel.Punkte, 0);
        const Plaetze erwartet = eingetragen(gelesen, neu);
        QCOMPARE(ausDatei(), erwartet);
        QCOMPARE(liesDatei(), ausserhalbDerPlaetze(datei) + tabelle(erwartet));
        QCOMPARE(eintraegeImOrdner(), QStringList{kDatei});
    }
};

QTEST_MAIN(SchlechteEingabeTest)
#include "tst_schlechteeingabe.moc"

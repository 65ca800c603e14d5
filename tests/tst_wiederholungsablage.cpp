// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Abspielung.h"
#include "Highscoretabelle.h"
#include "Kernumgebung.h"
#include "Handlerspiel.h"
#include "Wiederholungsablage.h"

#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QToolTip>

#include <limits>
#include <memory>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

const QString kName = QStringLiteral("Spielerin");
const QString kHinweis = QStringLiteral("Klicken: das Spiel ansehen");

// The program as a player starts it, the columns drawn as in every run, so its games are recorded.
struct Spiel
{
    // Declared before programm, which is handed its address: members are made in this order and
    // destroyed in reverse, so klang outlives the program.
    KlangProtokoll klang;
    Programm programm{&klang};
};

// Plays a whole game through the main window's handlers until the enemies hit the cannon; its score.
int spieleBisZumEnde()
{
    // The largest int sets no practical limit, so the game ends by itself and not because the test
    // player stops.
    spieleMitTestspieler(std::numeric_limits<int>::max());
    return Form1->kern().Spiel.Punkte;
}

// The replay folder below the data folder daten.
QString replayOrdner(const QString &daten)
{
    return daten + QStringLiteral("/zyrabon/replays");
}

// The replay files the game wrote in ordner.
QStringList replays(const QString &ordner)
{
    // QDir::Files without QDir::System leaves out FIFOs and device nodes, and NoSymLinks leaves
    // out links, so what the tests plant under a replay's name is not counted. A folder that does
    // not exist gives an empty list.
    return QDir(ordner).entryList({QStringLiteral("*.wiederholung")}, QDir::Files | QDir::NoSymLinks, QDir::Name);
}

// The kind of what stands at pfad, without following a link.
mode_t art(const QString &pfad)
{
    struct stat st;
    // lstat looks at a link itself, and the mask drops the permission bits, leaving just the type.
    // 0 means that nothing could be looked at.
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

// A time in minutes from the start of 2026, UTC: tag(1) is 00:01 on 1 January, tag(-20) is 23:40
// on 31 December 2025.
QDateTime tag(int minuten)
{
    return QDateTime(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc()).addSecs(60 * minuten);
}

// Makes what a case puts at pfad: a FIFO, a device node, or a link to one of them beside it.
// False when this system does not let the test make it.
bool macheArt(const QString &was, const QString &pfad)
{
    const QByteArray p = QFile::encodeName(pfad);
    if (was == u"fifo")
        return ::mkfifo(p.constData(), 0666) == 0;
    if (was == u"geraet")
        return ::mknod(p.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    const QString ziel = pfad + QStringLiteral(".ziel");
    // "link-fifo" without its first five characters is "fifo", so the target is made first, beside
    // pfad with .ziel added, and the link is set only if that worked. A word other than fifo and
    // geraet must have those five characters, or sliced() is out of range.
    return macheArt(was.sliced(5), ziel) && QFile::link(ziel, pfad);
}

} // namespace

// Each test gets its own table folder and data folder from init(). Apart from the test of leftover
// files, the tests build a Spiel, let Form3->OnActivate() bring table and replay folder up to
// date, and compare the folder with what Wiederholungsablage finds. Messages about failed saves
// and refused replays are collected in m_meldungen, and those tests expect none.
class WiederholungsablageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Arbeitsordner> m_ordner;
    std::unique_ptr<QTemporaryDir> m_daten;
    QByteArray m_datenVorher;
    QByteArray m_heimVorher;
    QStringList m_meldungen;

    // Spelled out here and not asked of Wiederholungsablage, so that a replay saved in another
    // folder fails the tests.
    QString ordner() const { return replayOrdner(m_daten->path()); }
    QString absoluteTabelle() const { return m_ordner->path() + u'/' + kDatei; }

    // The replays, looked at and saved as the table window does; the tables' places matter only to its cleanup.
    static Wiederholungsablage ablage()
    {
        return Wiederholungsablage();
    }

    void fangeMeldungen()
    {
        m_meldungen.clear();
        MeldeSpeicherfehler([this](const QString &meldung) { m_meldungen.append(meldung); });
        MeldeAbgelehnteWiederholung([this](const QString &meldung) { m_meldungen.append(meldung); });
    }

    // Plays a game to its end and records it under kName; its score.
    int spieleUndTrageEin()
    {
        const int punkte = spieleBisZumEnde();
        // The name has to be in the edit before OnActivate(), which enters it with the score just
        // reached.
        Form5->NameEdit->setText(kName);
        Form3->OnActivate();
        return punkte;
    }

private slots:
    void init()
    {
        m_ordner = std::make_unique<Arbeitsordner>();
        QVERIFY(m_ordner->bereit);
        m_daten = std::make_unique<QTemporaryDir>();
        QVERIFY(m_daten->isValid());
        m_datenVorher = qgetenv("XDG_DATA_HOME");
        m_heimVorher = qgetenv("HOME");
        // Set before a test makes its Spiel, so that its replays go into the temporary folder and
        // not among those of the person running the tests. The old values are kept above for
        // cleanup().
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_daten->path()));
    }

    void cleanup()
    {
        // cleanup() runs after each row, failed ones too, so a row that unset XDG_DATA_HOME or set
        // a relative HOME does not pass that on to the next.
        qputenv("XDG_DATA_HOME", m_datenVorher);
        qputenv("HOME", m_heimVorher);
        QToolTip::hideText();
        m_daten.reset();
        m_ordner.reset();
    }

    void aRecordedGameKeepsOneReplayThatPlaysBackAndTheTableIsTheSameWithoutIt_data()
    {
        QTest::addColumn<QString>("daten");
        QTest::addColumn<bool>("behalten");
        QTest::newRow("a data folder") << u"ordner"_qs << true;
        QTest::newRow("the data folder is a regular file") << u"datei"_qs << false;
        QTest::newRow("no data folder at all") << u"keiner"_qs << false;
    }

    void aRecordedGameKeepsOneReplayThatPlaysBackAndTheTableIsTheSameWithoutIt()
    {
        QFETCH(QString, daten);
        QFETCH(bool, behalten);
        if (daten == u"datei") {
            const QString datei = m_daten->filePath(QStringLiteral("datei"));
            QVERIFY(schreibeBytes(datei, "kein Ordner"));
            qputenv("XDG_DATA_HOME", QFile::encodeName(datei));
        } else if (daten == u"keiner") {
            qunsetenv("XDG_DATA_HOME");
            // With XDG_DATA_HOME gone the data folder is derived from HOME, and a relative one
            // gives no absolute path.
            qputenv("HOME", "relativ");
        }
        Spiel spiel;
        fangeMeldungen();

        const int punkte = spieleUndTrageEin();

        QVERIFY(punkte > 0);
        QVERIFY(m_meldungen.isEmpty());
        QCOMPARE(liesDatei(), tabelle({{kName, punkte}}));
        if (!behalten) {
            // Without a place for it the replay is left out silently: the table above has its
            // usual content and no message came. The folder is then either unknown or not there.
            QVERIFY(Wiederholungsablage::ordner().isEmpty() || !QFileInfo(Wiederholungsablage::ordner()).isDir());
            return;
        }
        const QStringList dateien = replays(ordner());
        QCOMPARE(dateien.size(), 1);
        const GeleseneWiederholung gelesen = liesWiederholung(dateiBytes(ordner() + u'/' + dateien[0]));
        QVERIFY(gelesen.wiederholung);
        const Wiederholung &w = *gelesen.wiederholung;
        QCOMPARE(w.name, kName);
        QCOMPARE(w.punkte, punkte);
        QCOMPARE(w.tabelle, absoluteTabelle());
        QVERIFY(qAbs(w.datum.secsTo(QDateTime::currentDateTimeUtc())) < 600);
        const Pruefergebnis ergebnis = pruefe(w);
        QVERIFY(ergebnis.stimmt());
        QVERIFY(ergebnis.punkteStimmen);

        // Its row, place 1, plays it in the main window.
        Form3->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form3));
        QTest::mouseClick(Form3->Image1, Qt::LeftButton, {}, QPoint(120, 10));
        // Checked off the window's thread first, then played.
        QTRY_VERIFY(Form1->Vorfuehrer->laeuft());
        QVERIFY(m_meldungen.isEmpty());
        QVERIFY(!Form3->isVisible());
    }

    void aRowWithAReplaySaysSoAndAClickOnItOffersItsFile_data()
    {
        QTest::addColumn<int>("platz");
        QTest::addColumn<bool>("mitWiederholung");
        QTest::newRow("place 2, its replay kept") << 2 << true;
        QTest::newRow("place 10, its replay kept") << 10 << true;
        QTest::newRow("place 3, a replay of the same entry in another table") << 3 << false;
        QTest::newRow("place 1, no replay") << 1 << false;
    }

    void aRowWithAReplaySaysSoAndAClickOnItOffersItsFile()
    {
        QFETCH(int, platz);
        QFETCH(bool, mitWiederholung);
        Spiel spiel;
        fangeMeldungen();
        QVERIFY(schreibeDatei(tabelle(kZehn)));
        const Wiederholungsablage a = ablage();
        QVERIFY(a.speichere(begonneneWiederholung(absoluteTabelle(), QStringLiteral("Bert"), 900, tag(1))));
        QVERIFY(a.speichere(begonneneWiederholung(absoluteTabelle(), QStringLiteral("Jan"), 100, tag(2))));
        // Cleo with 800 is also place 3 of this table; just the table's path differs, so a search
        // by name and score alone would find this replay.
        QVERIFY(a.speichere(begonneneWiederholung(QStringLiteral("/anderswo/Highscore.ini"), QStringLiteral("Cleo"), 800, tag(3))));
        Form3->OnActivate();
        QVERIFY(m_meldungen.isEmpty());
        // finde() answers with one path per entry asked for, in the same order, and an empty one
        // where there is no replay. Places count from 1, kZehn from 0.
        const std::vector<QString> dateien = a.finde(absoluteTabelle(), {{kZehn[platz - 1].name, kZehn[platz - 1].score}});
        QCOMPARE(!dateien[0].isEmpty(), mitWiederholung);
        // Rows are 30 high: place 2 gives y = 40, place 10 gives 280, each 10 below the top of its
        // row.
        const QPoint mitte(120, (platz - 1) * 30 + 10);
        Form3->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form3));
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());

        QHelpEvent hilfe(QEvent::ToolTip, mitte, Form3->Image1->mapToGlobal(mitte));
        QApplication::sendEvent(Form3->Image1, &hilfe);

        QCOMPARE(QToolTip::isVisible(), mitWiederholung);
        if (mitWiederholung)
            QCOMPARE(QToolTip::text(), kHinweis);

        QSignalSpy gewaehlt(Form3, &TForm3::wiederholungGewaehlt);
        // The right button comes first and must choose nothing, so the spy then counts the left
        // click alone.
        QTest::mouseClick(Form3->Image1, Qt::RightButton, {}, mitte);
        QVERIFY(gewaehlt.isEmpty());
        QTest::mouseClick(Form3->Image1, Qt::LeftButton, {}, mitte);
        if (mitWiederholung) {
            QCOMPARE(gewaehlt.size(), 1);
            QCOMPARE(gewaehlt[0][0].toString(), dateien[0]);
        } else {
            QVERIFY(gewaehlt.isEmpty());
        }
    }

    void anEntryThatLeavesTheTableLosesItsReplayAtTheNextSave()
    {
        Spiel spiel;
        fangeMeldungen();
        QVERIFY(schreibeDatei(tabelle(kZehn)));
        const QString anderswo = m_ordner->path() + QStringLiteral("/anderswo.ini");
        QVERIFY(schreibeDatei(tabelle({{QStringLiteral("Jan"), 100}}), anderswo));
        const Wiederholungsablage a = ablage();
        QVERIFY(a.speichere(begonneneWiederholung(absoluteTabelle(), QStringLiteral("Anna"), 1000, tag(1))));
        QVERIFY(a.speichere(begonneneWiederholung(absoluteTabelle(), QStringLiteral("Jan"), 100, tag(2))));
        // The same name and score as Jan's entry above, but of a table that still holds it, so
        // this replay must stay.
        QVERIFY(a.speichere(begonneneWiederholung(anderswo, QStringLiteral("Jan"), 100, tag(3))));
        // Two replays of Anna's entry: one of them belongs to no place of the table.
        QVERIFY(a.speichere(begonneneWiederholung(absoluteTabelle(), QStringLiteral("Anna"), 1000, tag(0))));
        Form5->NameEdit->setText(QStringLiteral("Neu"));
        // Sets the score by hand in place of a played game. 500 pushes Jan with 100 from the tenth
        // place to the eleventh.
        Form1->kern().Spiel.Punkte = 500;

        Form3->OnActivate();

        QVERIFY(m_meldungen.isEmpty());
        // Index 10 is the eleventh entry: the file still holds Jan, but past the tenth place an
        // entry has no claim to a replay.
        QCOMPARE(ausDatei()[10], (Eintrag{QStringLiteral("Jan"), 100}));
        const std::vector<QString> hier = a.finde(absoluteTabelle(), {{QStringLiteral("Anna"), 1000}, {QStringLiteral("Jan"), 100}});
        QVERIFY(!hier[0].isEmpty());
        QVERIFY(hier[1].isEmpty());
        // Of two replays of one name and score the older is the entry's, as the older score ranks above.
        QCOMPARE(liesWiederholungskopf(dateiBytes(hier[0])).wiederholung->datum, tag(0));
        QVERIFY(!a.finde(anderswo, {{QStringLiteral("Jan"), 100}})[0].isEmpty());
        // Four were saved; Jan's of this table and Anna's newer one are gone.
        QCOMPARE(replays(ordner()).size(), 2);
    }

    void theFolderKeepsAHundredReplaysDroppingFirstThoseOfOtherTablesOldestByTheirFileNames()
    {
        Spiel spiel;
        fangeMeldungen();
        QVERIFY(schreibeDatei(tabelle({{QStringLiteral("Neu"), 1}})));
        const Wiederholungsablage a = ablage();
        // Ten other tables' ten entries, a minute apart, the first the oldest; their files are never made.
        const auto andere = [this](int t) { return m_ordner->path() + QStringLiteral("/t%1.ini").arg(t); };
        // Entry k of table t gets minute 10 * t + k and score 100 - k: S3-4 has minute 34 and 96
        // points. So S0-0 is the oldest of these hundred and S9-9 the newest.
        for (int t = 0; t < 10; ++t) {
            for (int k = 0; k < 10; ++k)
                QVERIFY(a.speichere(begonneneWiederholung(andere(t), QStringLiteral("S%1-%2").arg(t).arg(k), 100 - k, tag(10 * t + k))));
        }
        // This table's entry, the oldest of all, and a replay of an entry that has left this table.
        QVERIFY(a.speichere(begonneneWiederholung(absoluteTabelle(), QStringLiteral("Neu"), 1, tag(-20))));
        QVERIFY(a.speichere(begonneneWiederholung(absoluteTabelle(), QStringLiteral("Weg"), 7, tag(500))));
        // Its header says it is the oldest, its file name the newest: the name counts.
        const QString umbenannt = QStringLiteral("20991231-235959-ZZZZZZ.wiederholung");
        // Written directly because speichere() chooses the file name itself, and here name and
        // header have to disagree.
        QVERIFY(schreibeBytes(ordner() + u'/' + umbenannt,
                              begonneneWiederholung(andere(0), QStringLiteral("Umbenannt"), 5, tag(-100)).text()));
        // Read before the foreign files are added. The first name is that of Neu's replay, dated
        // before the hundred others; the link and the copy below are made from it.
        const QStringList vorher = replays(ordner());
        // Files that are not the game's replays: neither removed nor counted.
        const QStringList fremde = {QStringLiteral("notizen.txt"), QStringLiteral("20250101-000000-AAAAAA.wiederholung"),
                                    QStringLiteral("20250101-000000-BBBBBB.wiederholung"),
                                    QStringLiteral("20250101-000000-CCCCCC.wiederholung"), QStringLiteral("alt.wiederholung")};
        QVERIFY(schreibeBytes(ordner() + u'/' + fremde[0], "Notiz"));
        QVERIFY(schreibeBytes(ordner() + u'/' + fremde[1], "kein Kopf"));
        QVERIFY(QDir(ordner()).mkdir(fremde[2]));
        QVERIFY(QFile::link(ordner() + u'/' + vorher.first(), ordner() + u'/' + fremde[3]));
        QVERIFY(QFile::copy(ordner() + u'/' + vorher.first(), ordner() + u'/' + fremde[4]));
        // The hundred, Neu, Weg and the renamed one: speichere() alone does not thin out the
        // folder, OnActivate() does.
        QCOMPARE(vorher.size(), 103);

        Form3->OnActivate();

        // This table's entry that left it goes, then the two oldest by name of the other tables'.
        QVERIFY(a.finde(absoluteTabelle(), {{QStringLiteral("Weg"), 7}})[0].isEmpty());
        // Older by name than the two that go, and yet kept: its entry still has a place in the
        // table being saved.
        QVERIFY(!a.finde(absoluteTabelle(), {{QStringLiteral("Neu"), 1}})[0].isEmpty());
        const std::vector<QString> erste = a.finde(andere(0), {{QStringLiteral("S0-0"), 100}, {QStringLiteral("S0-1"), 99},
                                                               {QStringLiteral("S0-2"), 98}, {QStringLiteral("Umbenannt"), 5}});
        QVERIFY(erste[0].isEmpty());
        QVERIFY(erste[1].isEmpty());
        QVERIFY(!erste[2].isEmpty());
        QCOMPARE(QFileInfo(erste[3]).fileName(), umbenannt);
        // 103 less Weg, S0-0 and S0-1 makes 100. The two extra are foreign files that replays()
        // lists as well, the one without a header and alt.wiederholung; the folder and the link
        // are not listed.
        QCOMPARE(replays(ordner()).size(), 100 + 2);

        // One more of another table: the next oldest goes, never this table's live entry.
        QVERIFY(a.speichere(begonneneWiederholung(andere(9), QStringLiteral("X"), 1, tag(3000))));
        Form3->OnActivate();

        QVERIFY(a.finde(andere(0), {{QStringLiteral("S0-2"), 98}})[0].isEmpty());
        QVERIFY(!a.finde(andere(9), {{QStringLiteral("X"), 1}})[0].isEmpty());
        QVERIFY(!a.finde(absoluteTabelle(), {{QStringLiteral("Neu"), 1}})[0].isEmpty());
        QCOMPARE(replays(ordner()).size(), 100 + 2);
        // exists() follows a link, so the link itself is asked for too.
        for (const QString &fremd : fremde)
            QVERIFY2(QFileInfo::exists(ordner() + u'/' + fremd) || QFileInfo(ordner() + u'/' + fremd).isSymLink(), qPrintable(fremd));
        QVERIFY(m_meldungen.isEmpty());
    }

    void noPathNamedInsideAReplayIsOpened_data()
    {
        QTest::addColumn<QString>("was");
        QTest::newRow("a FIFO") << u"fifo"_qs;
        QTest::newRow("a device node") << u"geraet"_qs;
        QTest::newRow("a large file") << u"gross"_qs;
    }

    void noPathNamedInsideAReplayIsOpened()
    {
        QFETCH(QString, was);
        const QString genannt = m_daten->filePath(QStringLiteral("genannt"));
        if (was == u"gross") {
            // Sparse: a table whose places a reader would have to go through 64 MiB to find.
            QFile datei(genannt);
            QVERIFY(datei.open(QIODevice::WriteOnly));
            QVERIFY(datei.resize(qint64(64) << 20));
            QVERIFY(datei.seek(datei.size()));
            QVERIFY(datei.write("\n[Platz1]\r\nName=Anna\r\nScore=1000\r\n") > 0);
        } else if (!macheArt(was, genannt)) {
            QSKIP(qPrintable(QStringLiteral("this system does not let the test make %1: %2").arg(was, QString::fromLocal8Bit(strerror(errno)))));
        }
        // Every opening of what the replay names is told here.
        const int beobachter = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(beobachter >= 0);
        // The descriptor does not block: with nothing waiting read() fails and the answer is
        // false. A successful read also takes the events it returns out of the queue, so a later
        // call asks about what came since.
        const auto geoeffnet = [beobachter] {
            alignas(inotify_event) char puffer[4096];
            return ::read(beobachter, puffer, sizeof puffer) > 0;
        };
        // Added only once the file stands, so that the test's own writing is not counted.
        QVERIFY(::inotify_add_watch(beobachter, QFile::encodeName(genannt).constData(), IN_OPEN | IN_ACCESS) >= 0);
        Spiel spiel;
        fangeMeldungen();
        QVERIFY(schreibeDatei(tabelle(kZehn)));
        const Wiederholungsablage a = ablage();
        QVERIFY(a.speichere(begonneneWiederholung(genannt, QStringLiteral("Anna"), 1000, tag(1))));
        Form5->NameEdit->setText(QStringLiteral("Neu"));
        Form1->kern().Spiel.Punkte = 500;

        Form3->OnActivate();
        Form3->besteWiederholung();

        QVERIFY(m_meldungen.isEmpty());
        QCOMPARE(ausDatei()[0], kZehn[0]);
        QVERIFY(!geoeffnet());
        // What the game left alone: the replay naming it is another table's, and is kept.
        QCOMPARE(replays(ordner()).size(), 1);
        // The watch does see an opening, so its silence above means one.
        const int fd = ::open(QFile::encodeName(genannt).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        // O_NONBLOCK above keeps the opening of a FIFO without a writer from waiting. A node that
        // this system does not let the test open is passed over.
        if (fd >= 0) {
            ::close(fd);
            QVERIFY(geoeffnet());
        }
        ::close(beobachter);
    }

    void aSaveRemovesTheLeftoverNewFilesOfAnyReplayAndNothingElse()
    {
        QVERIFY(QDir().mkpath(ordner()));
        const QString eigene = QStringLiteral("20260101-000000-AbCdEf.wiederholung");
        QVERIFY(schreibeBytes(ordner() + u'/' + eigene, begonneneWiederholung(absoluteTabelle(), kName, 10, tag(1)).text()));
        // What a save killed half way leaves: the new file of a replay, kept or never finished.
        const QStringList reste = {eigene + QStringLiteral(".neu.AbC123"),
                                   QStringLiteral("20250505-121212-XyZ789.wiederholung.neu.000000")};
        // Each misses the pattern of a leftover at one point: no replay name of the game in front,
        // five characters at the end in place of six, or a sign there that is neither letter nor
        // digit. The content is the same as in reste, so the names decide.
        const QStringList fremde = {QStringLiteral("notizen.txt.neu.AbC123"), QStringLiteral("Highscore.ini.neu.AbC123"),
                                    eigene + QStringLiteral(".neu.AbC12"), eigene + QStringLiteral(".neu.AbC12-"),
                                    QStringLiteral("alt.wiederholung.neu.AbC123")};
        for (const QString &name : reste + fremde)
            QVERIFY(schreibeBytes(ordner() + u'/' + name, "halb"));
        // The name fits the pattern, but this is no regular file and so must stay.
        const QString fifo = eigene + QStringLiteral(".neu.FiFo00");
        QCOMPARE(::mkfifo(QFile::encodeName(ordner() + u'/' + fifo).constData(), 0644), 0);

        // The cleaning belongs to speichere() itself; no table window takes part here.
        QVERIFY(ablage().speichere(begonneneWiederholung(absoluteTabelle(), kName, 20, tag(2))));

        for (const QString &rest : reste)
            QVERIFY2(!QFileInfo::exists(ordner() + u'/' + rest), qPrintable(rest));
        for (const QString &fremd : fremde)
            QVERIFY2(QFileInfo::exists(ordner() + u'/' + fremd), qPrintable(fremd));
        QCOMPARE(art(ordner() + u'/' + fifo), mode_t(S_IFIFO));
        QCOMPARE(replays(ordner()).size(), 2);
        QVERIFY(QFileInfo::exists(ordner() + u'/' + eigene));
    }

    void whatStandsInTheReplaysPlaceIsNeverReplacedNorWaitedOnAndTheTableStillSaves_data()
    {
        QTest::addColumn<QString>("was");
        QTest::addColumn<bool>("alsOrdner");
        QTest::addColumn<bool>("behalten");
        // A link to a real folder is followed and used; the other things put in the folder's place
        // cost the replay, but not the table.
        QTest::newRow("a link to a folder as the folder") << u"ordnerlink"_qs << true << true;
        QTest::newRow("a FIFO as the folder") << u"fifo"_qs << true << false;
        QTest::newRow("a device node as the folder") << u"geraet"_qs << true << false;
        QTest::newRow("a link to a FIFO as the folder") << u"link-fifo"_qs << true << false;
        QTest::newRow("a read-only folder") << u"nurlesen"_qs << true << false;
        QTest::newRow("a FIFO named as a replay") << u"fifo"_qs << false << true;
        QTest::newRow("a link to a device named as a replay") << u"link-geraet"_qs << false << true;
    }

    void whatStandsInTheReplaysPlaceIsNeverReplacedNorWaitedOnAndTheTableStillSaves()
    {
        QFETCH(QString, was);
        QFETCH(bool, alsOrdner);
        QFETCH(bool, behalten);
        // Makes just the parent, so that the place of the replay folder is still free for what the
        // row puts there.
        QVERIFY(QDir().mkpath(m_daten->filePath(QStringLiteral("zyrabon"))));
        const QString pfad = alsOrdner ? ordner() : ordner() + QStringLiteral("/20260101-000000-FFFFFF.wiederholung");
        QString replaysIn = ordner();
        if (!alsOrdner)
            QVERIFY(QDir().mkpath(ordner()));
        if (was == u"ordnerlink") {
            replaysIn = m_daten->filePath(QStringLiteral("woanders"));
            QVERIFY(QDir().mkpath(replaysIn));
            QVERIFY(QFile::link(replaysIn, pfad));
        } else if (was == u"nurlesen") {
            QVERIFY(QDir().mkpath(pfad));
            QVERIFY(QFile::setPermissions(pfad, QFile::ReadOwner | QFile::ExeOwner));
        } else if (!macheArt(was, pfad)) {
            QSKIP(qPrintable(QStringLiteral("this system does not let the test make %1: %2").arg(was, QString::fromLocal8Bit(strerror(errno)))));
        }
        // Taken before the game and compared after it: a save that put a new folder or file in
        // this place would change the kind.
        const mode_t vorher = art(pfad);
        Spiel spiel;
        fangeMeldungen();

        const int punkte = spieleUndTrageEin();

        QVERIFY(m_meldungen.isEmpty());
        QCOMPARE(liesDatei(), tabelle({{kName, punkte}}));
        QCOMPARE(art(pfad), vorher);
        // A planted FIFO or link does not show up in replays(), so the 1 is the game's own replay.
        QCOMPARE(replays(replaysIn).size(), behalten ? 1 : 0);
        if (behalten)
            QVERIFY(!ablage().finde(absoluteTabelle(), {{kName, punkte}})[0].isEmpty());
        // Gives back the write permission that the read-only row took away, before cleanup()
        // removes the data folder.
        QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

// These tests show windows and hints and send clicks, so they need a full QApplication, which
// QTEST_MAIN creates when the widgets module is in use.
QTEST_MAIN(WiederholungsablageTest)
#include "tst_wiederholungsablage.moc"

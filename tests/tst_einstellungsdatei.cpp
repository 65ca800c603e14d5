// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's settings file under the high-score file's rules, whatever stands at its path, and the
// player's folders, also when there is no home to keep them in.

#include "Einstellungsdatei.h"
#include "Spielumgebung.h"
#include "Tastenbelegung.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// In a row of the environment: the variable is not set at all.
const QString kUngesetzt = QStringLiteral("<unset>");

// Sets a variable of the environment, or removes it for kUngesetzt, while it lives; as it was afterwards.
class Variable
{
public:
    // The old value is saved in the initialisers, before the body changes anything. std::optional
    // keeps "not set" apart from "set but empty", which qgetenv() alone would not.
    Variable(const char *name, const QString &wert)
        : m_name(name)
        , m_alt(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt)
    {
        if (wert == kUngesetzt)
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(wert));
    }
    // Puts back exactly what was found, so objects for the same variable can be nested as long as
    // the inner one goes first.
    ~Variable()
    {
        if (m_alt)
            qputenv(m_name, *m_alt);
        else
            qunsetenv(m_name);
    }
    // A copy would restore the variable a second time, at a moment of its own.
    Variable(const Variable &) = delete;
    Variable &operator=(const Variable &) = delete;

private:
    // Not owned: the text has to outlive the object, as the string literals passed here do.
    const char *m_name;
    std::optional<QByteArray> m_alt;
};

// Every entry below ordner as lstat() sees it: kind, mode, size, a device's numbers, a link's target.
// Opens nothing, so a FIFO among them cannot hold the test up.
QStringList eintraege(const QString &ordner)
{
    QStringList liste;
    // Without QDir::System the iterator leaves out FIFOs, devices and broken links. Links to
    // folders are listed but not entered, as FollowSymlinks is not given.
    QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        struct stat st;
        // An entry that is gone by the time it is looked at is left out.
        if (::lstat(QFile::encodeName(pfad).constData(), &st) != 0)
            continue;
        // The mode is in octal with the kind of file in front: a regular file of 21 bytes with
        // mode 0640 reads "name 100640 21".
        QString eintrag = QDir(ordner).relativeFilePath(pfad) + u' ' + QString::number(st.st_mode, 8);
        // Sizes are compared for regular files alone, since a folder's size depends on the file
        // system.
        if (S_ISREG(st.st_mode))
            eintrag += u' ' + QString::number(st.st_size);
        if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
            eintrag += QStringLiteral(" %1:%2").arg(major(st.st_rdev)).arg(minor(st.st_rdev));
        if (S_ISLNK(st.st_mode))
            eintrag += QStringLiteral(" -> ") + QFileInfo(pfad).symLinkTarget();
        liste.append(eintrag);
    }
    // The iterator gives no fixed order, and the lists are compared entry by entry.
    liste.sort();
    return liste;
}

QByteArray zufallsbytes(int anzahl)
{
    // With a fixed seed the C++ standard fixes the sequence, so each run gets the same bytes and a
    // failure can be repeated.
    std::mt19937 zufall(20240611);
    QByteArray bytes(anzahl, Qt::Uninitialized);
    for (char &b : bytes)
        b = char(zufall() & 0xFF);
    return bytes;
}

} // namespace

// Each case, and each row of a case, runs in a fresh temporary tree with its own environment. The
// members are pointers because Qt Test uses one object for all cases: init() fills them before a
// row and cleanup() empties them after it.
class EinstellungsdateiTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_wurzel;
    std::unique_ptr<Arbeitsordner> m_arbeit;
    std::unique_ptr<Variable> m_heim;
    std::unique_ptr<Variable> m_konfig;
    std::unique_ptr<Variable> m_daten;
    // Where the settings must end up under init()'s environment. Its folder does not exist yet, so
    // a case either makes it or leaves that to the save.
    QString m_datei;

    QString wurzel(const QString &name = {}) const
    {
        return name.isEmpty() ? m_wurzel->path() : m_wurzel->filePath(name);
    }

    // "@" in a row stands for the test's private folder.
    QString eingesetzt(QString wert) const
    {
        // Works on its own copy and replaces each "@", so "@/heim" becomes the heim folder in the
        // temporary tree. kUngesetzt has no "@" and passes through unchanged.
        return wert.replace(u'@', wurzel());
    }

private slots:
    // Each case has a private home, config and data folder, and works in a folder of its own.
    void init()
    {
        m_wurzel = std::make_unique<QTemporaryDir>();
        QVERIFY(m_wurzel->isValid());
        // Of the three folders just the home is made, because a home that does not exist does not
        // count as one; konfig and daten are merely named.
        QVERIFY(QDir(wurzel()).mkdir(QStringLiteral("heim")));
        m_heim = std::make_unique<Variable>("HOME", wurzel(QStringLiteral("heim")));
        m_konfig = std::make_unique<Variable>("XDG_CONFIG_HOME", wurzel(QStringLiteral("konfig")));
        m_daten = std::make_unique<Variable>("XDG_DATA_HOME", wurzel(QStringLiteral("daten")));
        m_datei = wurzel(QStringLiteral("konfig/zyrabon/zyrabon.conf"));
        m_arbeit = std::make_unique<Arbeitsordner>();
        QVERIFY(m_arbeit->bereit);
    }

    void cleanup()
    {
        // Undoes init() backwards: the variables get their old values back before the folders they
        // named are removed.
        m_arbeit.reset();
        m_daten.reset();
        m_konfig.reset();
        m_heim.reset();
        m_wurzel.reset();
    }

    void thePlayersFoldersComeFromAnAbsoluteVariableOrAnExistingHome_data()
    {
        QTest::addColumn<QString>("heim");
        QTest::addColumn<QString>("konfig");
        QTest::addColumn<QString>("daten");
        QTest::addColumn<QString>("einstellungen");
        QTest::addColumn<QString>("tabelle");

        // The expected paths carry "@" as well and go through eingesetzt() before they are
        // compared.
        const QString imHeim = QStringLiteral("@/heim/.config/zyrabon/zyrabon.conf");
        const QString tabelleImHeim = QStringLiteral("@/heim/.local/share/zyrabon/Highscore.ini");
        const QString ausXdg = QStringLiteral("@/konfig/zyrabon/zyrabon.conf");
        const QString tabelleAusXdg = QStringLiteral("@/daten/zyrabon/Highscore.ini");
        const QString hier = QStringLiteral("./Highscore.ini");
        QTest::newRow("absolute variables") << u"@/heim"_qs << u"@/konfig"_qs << u"@/daten"_qs << ausXdg << tabelleAusXdg;
        // A relative folder would depend on where the game was started, so such a value counts as
        // if it were not set.
        QTest::newRow("relative variables are ignored") << u"@/heim"_qs << u"konfig"_qs << u"daten"_qs << imHeim << tabelleImHeim;
        QTest::newRow("variables unset") << u"@/heim"_qs << kUngesetzt << kUngesetzt << imHeim << tabelleImHeim;
        QTest::newRow("variables empty") << u"@/heim"_qs << QString() << QString() << imHeim << tabelleImHeim;
        // The slash at the end must not be doubled in the result; the checks for "//" at the end
        // of the case look for that too.
        QTest::newRow("a home and a variable ending in a slash") << u"@/heim/"_qs << u"@/konfig/"_qs << kUngesetzt
                                                                 << ausXdg << tabelleImHeim;
        // Paths alone are worked out in this case and nothing is saved, so naming the root folder
        // has no effect on the system.
        QTest::newRow("variables naming the root folder") << u"@/heim"_qs << u"/"_qs << u"/"_qs
                                                          << u"/zyrabon/zyrabon.conf"_qs << u"/zyrabon/Highscore.ini"_qs;
        // Without a home the settings path is empty, meaning no settings file, while the table
        // falls back to the working folder.
        QTest::newRow("no home: HOME unset") << kUngesetzt << kUngesetzt << kUngesetzt << QString() << hier;
        QTest::newRow("no home: HOME empty") << QString() << kUngesetzt << kUngesetzt << QString() << hier;
        QTest::newRow("no home: a missing folder") << u"@/fehlt"_qs << kUngesetzt << kUngesetzt << QString() << hier;
        QTest::newRow("no home: a relative path") << u"heim"_qs << kUngesetzt << kUngesetzt << QString() << hier;
        QTest::newRow("no home: a file") << u"@/datei"_qs << kUngesetzt << kUngesetzt << QString() << hier;
        // A home is not needed when both variables are absolute: each path hangs on its own
        // variable first.
        QTest::newRow("no home, absolute variables") << kUngesetzt << u"@/konfig"_qs << u"@/daten"_qs << ausXdg << tabelleAusXdg;
    }

    void thePlayersFoldersComeFromAnAbsoluteVariableOrAnExistingHome()
    {
        QFETCH(QString, heim);
        QFETCH(QString, konfig);
        QFETCH(QString, daten);
        QFETCH(QString, einstellungen);
        QFETCH(QString, tabelle);
        // For the row whose HOME names an existing file, which must not pass for a folder.
        QVERIFY(schreibeBytes(wurzel(QStringLiteral("datei")), "kein Ordner"));
        // These three lie over the values set by init() and are undone at the end of the row,
        // before cleanup() restores the tester's own.
        const Variable h("HOME", eingesetzt(heim));
        const Variable k("XDG_CONFIG_HOME", eingesetzt(konfig));
        const Variable d("XDG_DATA_HOME", eingesetzt(daten));

        QCOMPARE(Einstellungspfad(), eingesetzt(einstellungen));
        QCOMPARE(Highscorepfad(true), eingesetzt(tabelle));
        // With false the answer is the standard path in every row, whatever the environment says.
        QCOMPARE(Highscorepfad(false), TForm3::StandardPfad);
        QVERIFY(!Einstellungspfad().contains(u"//"));
        QVERIFY(!Highscorepfad(true).contains(u"//"));
    }

    void withoutAHomeNothingIsMadeOrKeptAndTheTableStaysInTheWorkingFolder_data()
    {
        QTest::addColumn<QString>("heim");
        QTest::newRow("HOME unset") << kUngesetzt;
        QTest::newRow("HOME empty") << QString();
        QTest::newRow("HOME a missing folder") << u"@/fehlt/spieler"_qs;
        QTest::newRow("HOME a relative path") << u"heim"_qs;
    }

    void withoutAHomeNothingIsMadeOrKeptAndTheTableStaysInTheWorkingFolder()
    {
        QFETCH(QString, heim);
        const Variable h("HOME", eingesetzt(heim));
        // Both XDG variables have to go as well, since init() set them to absolute folders that
        // would serve without a home.
        const Variable k("XDG_CONFIG_HOME", kUngesetzt);
        const Variable d("XDG_DATA_HOME", kUngesetzt);
        const QString tabelle = Highscorepfad(true);
        QCOMPARE(tabelle, TForm3::StandardPfad);
        // A table that cannot be saved where it is, to hear where the game keeps it.
        QVERIFY(QDir().mkdir(QStringLiteral("Highscore.ini")));
        // Taken after the folder was made, so that it counts as part of the state that has to
        // stay.
        const QStringList vorher = eintraege(wurzel());
        const QStringList arbeitVorher = eintraege(m_arbeit->path());
        {
            // The block ends the first game before the second starts, so anything written on the
            // way out would be there to be found.
            Spielumgebung u(tabelle);
            QStringList meldungen;
            MeldeSpeicherfehler([&meldungen](const QString &meldung) { meldungen.append(meldung); });
            Form1->Tastendruck(Qt::Key_M);
            QVERIFY(u.programm.klang().muted());
            Form5->NameEdit->setText(QStringLiteral("Ohne Heim"));
            Form1->kern().Spiel.Punkte = 700;
            Form3->OnActivate();
            // Exactly one message, and it is about the table: the mute choice, which has no file
            // to go to, is given up silently.
            QCOMPARE(meldungen, QStringList{QStringLiteral("In ./Highscore.ini kann nicht geschrieben werden")});
        }
        // The choice was this run's alone.
        Spielumgebung u;
        // A second game reads everything afresh, so a choice that had been kept anywhere would
        // show here.
        QVERIFY(!u.programm.klang().muted());
        QCOMPARE(eintraege(wurzel()), vorher);
        QCOMPARE(eintraege(m_arbeit->path()), arbeitVorher);
    }

    void whatIsNoRegularFileStaysAsItIsAndMHoldsForThisRunOnly_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("a link to a device node") << u"link to device"_qs;
        QTest::newRow("a device node") << u"device"_qs;
        QTest::newRow("a folder") << u"folder"_qs;
        QTest::newRow("a FIFO") << u"fifo"_qs;
        QTest::newRow("a link to a FIFO") << u"link to fifo"_qs;
        QTest::newRow("a link to a folder") << u"link to folder"_qs;
    }

    void whatIsNoRegularFileStaysAsItIsAndMHoldsForThisRunOnly()
    {
        QFETCH(QString, art);
        QVERIFY(QDir().mkpath(QFileInfo(m_datei).path()));
        QVERIFY(QDir().mkpath(wurzel(QStringLiteral("anderswo"))));
        // The row's text steers the set-up: its beginning tells whether there is a link, its
        // ending what kind of thing stands at the target.
        const bool verlinkt = art.startsWith(u"link to ");
        // For a link the thing is made in another folder and the settings path just points to it;
        // otherwise it stands at the settings path itself.
        const QString ziel = verlinkt ? wurzel(QStringLiteral("anderswo/ziel")) : m_datei;
        const QByteArray zielname = QFile::encodeName(ziel);
        if (art.endsWith(u"device")) {
            // A device of its own, numbered like /dev/null, that no save may replace.
            if (::mknod(zielname.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP(qPrintable(QStringLiteral("mknod of a character device is not permitted here (%1); "
                                                "it needs CAP_MKNOD, as root in CI has it")
                                     .arg(QString::fromLocal8Bit(std::strerror(errno)))));
        } else if (art.endsWith(u"fifo")) {
            // Nobody writes to this FIFO, so a game that opened it for reading in the ordinary way
            // would hang here.
            QCOMPARE(::mkfifo(zielname.constData(), 0644), 0);
        } else {
            QVERIFY(QDir().mkdir(ziel));
        }
        if (verlinkt)
            QCOMPARE(::symlink(zielname.constData(), QFile::encodeName(m_datei).constData()), 0);
        // Taken once everything is in place, so each later difference comes from the game.
        const QStringList vorher = eintraege(wurzel());
        {
            Spielumgebung u;
            QVERIFY(!u.programm.klang().muted());
            const QStringList log = u.logZeilen();
            // Three presses: muted, sounding, muted. The choice has to keep working in memory
            // although none of them can be saved, and the log must not gain a line from it.
            Form1->Tastendruck(Qt::Key_M);
            QVERIFY(u.programm.klang().muted());
            Form1->Tastendruck(Qt::Key_M);
            QVERIFY(!u.programm.klang().muted());
            Form1->Tastendruck(Qt::Key_M);
            QVERIFY(u.programm.klang().muted());
            QCOMPARE(u.logZeilen(), log);
            Form1->Start1Click();
            // The mute must hold in the game itself and not just in the flag: its start asks for
            // no sound.
            QVERIFY(u.klang.cues.isEmpty());
            QCOMPARE(eintraege(wurzel()), vorher);
        }
        Spielumgebung u;
        QVERIFY(!u.programm.klang().muted());
        QCOMPARE(eintraege(wurzel()), vorher);
    }

    void aRegularFileIsReadAndSavedWithItsModeAndLink_data()
    {
        // vorher is the file as found, stumm what the game must read from it, and nachher the file
        // after a single press of M, which turns that value round.
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<bool>("verlinkt");
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("stumm");
        QTest::addColumn<QByteArray>("nachher");

        // What a save leaves when nothing of the old file is kept: a game that sounded and was
        // muted once.
        const QByteArray sauber = "[General]\nstumm=true\n";
        QTest::newRow("an earlier game's file, muted") << QByteArray("[General]\nstumm=true\n") << false << 0644 << true
                                                       << QByteArray("[General]\nstumm=false\n");
        QTest::newRow("an earlier game's file, sounding, mode 0600") << QByteArray("[General]\nstumm=false\n") << false
                                                                     << 0600 << false << sauber;
        QTest::newRow("a link to a regular file, mode 0640") << QByteArray("[General]\nstumm=false\n") << true << 0640
                                                             << false << sauber;
        // The value is read without regard to case, and the rewritten line keeps the file's line
        // ending.
        QTest::newRow("CR LF lines keep theirs") << QByteArray("[General]\r\nstumm=TRUE\r\n") << false << 0644 << true
                                                 << QByteArray("[General]\r\nstumm=false\r\n");
        // Just the line with the key changes, and it loses its blanks; comments, empty lines and
        // the other section stay byte for byte and in order.
        QTest::newRow("other lines and sections are kept")
            << QByteArray("# von Hand\n\n[Steuerung]\nFeuer=Space\n\n[General]\n; M schaltet um\n  stumm = false \n")
            << false << 0644 << false
            << QByteArray("# von Hand\n\n[Steuerung]\nFeuer=Space\n\n[General]\n; M schaltet um\nstumm=true\n");
        QTest::newRow("a comment in UTF-8") << QByteArray("; f\xC3\xBCr alle Kl\xC3\xA4nge\n[General]\nstumm=false\n")
                                            << false << 0644 << false
                                            << QByteArray("; f\xC3\xBCr alle Kl\xC3\xA4nge\n[General]\nstumm=true\n");
        // A section that is missing is added at the end of the file, with its key.
        QTest::newRow("no such key yet") << QByteArray("[Steuerung]\nFeuer=Space\n") << false << 0644 << false
                                         << QByteArray("[Steuerung]\nFeuer=Space\n[General]\nstumm=true\n");
        QTest::newRow("an empty file") << QByteArray() << false << 0644 << false << sauber;
        // What the game cannot read counts for nothing, and the save leaves only what the game writes.
        QTest::newRow("2 000 random bytes, linked, mode 0640") << zufallsbytes(2000) << true << 0640 << false << sauber;
        // One such line makes the whole file count as unreadable. Its stumm=true is ignored, the
        // game starts sounding, and M therefore writes true into a file with nothing else in it.
        QTest::newRow("a line neither blank, comment, section nor key")
            << QByteArray("[General]\nstumm=true\nkaputt\n") << false << 0644 << false << sauber;
        QTest::newRow("a key without a name") << QByteArray("[General]\n=1\nstumm=true\n") << false << 0644 << false << sauber;
        QTest::newRow("a header with more after it") << QByteArray("[General] x\nstumm=true\n") << false << 0644 << false
                                                     << sauber;
        QTest::newRow("a header not closed") << QByteArray("[General\nstumm=true\n") << false << 0644 << false << sauber;
        // Clean lines in Windows-1252: the file is read as such, and saved in UTF-8.
        QTest::newRow("a Windows-1252 file") << QByteArray("; f\xFCr alle\n[General]\nstumm=true\n")
                                                                << false << 0644 << true
                                                                << QByteArray("; f\xC3\xBCr alle\n[General]\nstumm=false\n");
        // The byte-order mark says UTF-8, so a wrong byte is an error here; without the mark, as
        // in the row before, the file is taken for Windows-1252.
        QTest::newRow("a byte that is no UTF-8 after a byte-order mark")
            << QByteArray("\xEF\xBB\xBF; f\xFCr alle\n[General]\nstumm=true\n") << false << 0644 << false << sauber;
        // Reading as Windows-1252 would explain the byte, but the line it gives is still neither a
        // section nor a key, so the file counts as unreadable.
        QTest::newRow("a byte that is no UTF-8 on a line that is none")
            << QByteArray("[General]\nstumm=true\nf\xFCr\n") << false << 0644 << false << sauber;
        // The length is given because a construction from the text alone would stop at the NUL: 10
        // bytes for the first line, 11 for the second and the NUL make 22.
        QTest::newRow("a NUL byte") << QByteArray("[General]\nstumm=true\n\0", 22) << false << 0644 << false << sauber;
        // A CR without LF ends no line, so the header has more text after it.
        QTest::newRow("a CR alone") << QByteArray("[General]\rstumm=true\n") << false << 0644 << false << sauber;
    }

    void aRegularFileIsReadAndSavedWithItsModeAndLink()
    {
        QFETCH(QByteArray, vorher);
        QFETCH(bool, verlinkt);
        QFETCH(int, modus);
        QFETCH(bool, stumm);
        QFETCH(QByteArray, nachher);
        const QString ordner = QFileInfo(m_datei).path();
        QVERIFY(QDir().mkpath(ordner));
        QVERIFY(QDir().mkpath(wurzel(QStringLiteral("anderswo"))));
        const QString ziel = verlinkt ? wurzel(QStringLiteral("anderswo/einstellungen")) : m_datei;
        QVERIFY(schreibeBytes(ziel, vorher));
        // Set outright, because the mode of a newly made file depends on the tester's umask.
        QCOMPARE(::chmod(QFile::encodeName(ziel).constData(), mode_t(modus)), 0);
        if (verlinkt)
            QCOMPARE(::symlink(QFile::encodeName(ziel).constData(), QFile::encodeName(m_datei).constData()), 0);
        {
            Spielumgebung u;
            // The value read is checked before M is pressed; otherwise a wrong reading could not
            // be told from a wrong toggle.
            QCOMPARE(u.programm.klang().muted(), stumm);
            Form1->Tastendruck(Qt::Key_M);
            QCOMPARE(u.programm.klang().muted(), !stumm);
        }
        // Read at the target: had the save replaced the link with a file, the target would still
        // hold the old bytes.
        QCOMPARE(dateiBytes(ziel), nachher);
        // The mode kept, the link kept, and no new file of the save left beside either.
        const QString regulaer = QStringLiteral("%1 %2").arg(0100000 | modus, 0, 8).arg(nachher.size());
        if (verlinkt) {
            // A link shows up on Linux as 120777. The list must hold this one entry, so a
            // temporary file left by the save would fail it.
            QCOMPARE(eintraege(ordner), QStringList{QStringLiteral("zyrabon.conf 120777 -> ") + ziel});
            QCOMPARE(eintraege(wurzel(QStringLiteral("anderswo"))), QStringList{QStringLiteral("einstellungen ") + regulaer});
        } else {
            QCOMPARE(eintraege(ordner), QStringList{QStringLiteral("zyrabon.conf ") + regulaer});
        }
        Spielumgebung u;
        // The next start has to find the value the toggle left.
        QCOMPARE(u.programm.klang().muted(), !stumm);
    }

    void aSaveKeepsWhatAnotherGameSavedSinceThisOneRead()
    {
        const QString pfad = Einstellungspfad();
        QCOMPARE(pfad, m_datei);
        // Both objects are made before there is a file, so neither knows what the other is about
        // to save.
        Einstellungsdatei eine(pfad);
        Einstellungsdatei andere(pfad);
        eine.writeString(QStringLiteral("General"), QStringLiteral("stumm"), QStringLiteral("true"));
        andere.writeString(QStringLiteral("Steuerung"), QStringLiteral("Feuer"), QStringLiteral("Space"));
        eine.save();
        // The second save must add to the file it finds. Written from its own memory alone, it
        // would drop the first one's stumm.
        andere.save();
        QCOMPARE(dateiBytes(pfad), QByteArray("[General]\nstumm=true\n[Steuerung]\nFeuer=Space\n"));
        // After its save the object also knows what the other one had written.
        QCOMPARE(andere.readString(QStringLiteral("General"), QStringLiteral("stumm")), QStringLiteral("true"));
        QCOMPARE(Einstellungsdatei(pfad).readString(QStringLiteral("Steuerung"), QStringLiteral("Feuer")),
                 QStringLiteral("Space"));
    }

    void twoGamesKeepEachOthersSavesAndEachSavesOnlyWhatItChanged()
    {
        const QString pfad = Einstellungspfad();
        QVERIFY(QDir().mkpath(QFileInfo(pfad).path()));
        QVERIFY(schreibeBytes(pfad, "[General]\nstumm=false\n[Steuerung]\nLinks=Left\nRechts=Right\nFeuer=Space\n"));
        const QString allgemein = QStringLiteral("General");
        const QString steuerung = QStringLiteral("Steuerung");
        // Every binding written at each save, as the controls window's save does.
        const auto belegung = [&](Einstellungsdatei &datei, const QString &links, const QString &rechts, const QString &feuer) {
            // All three are handed over at every call, changed or not, so the file object has to
            // find out by itself which of them differ from what it last knew.
            datei.writeString(steuerung, QStringLiteral("Links"), links);
            datei.writeString(steuerung, QStringLiteral("Rechts"), rechts);
            datei.writeString(steuerung, QStringLiteral("Feuer"), feuer);
            datei.save();
        };
        Einstellungsdatei a(pfad);
        a.writeString(allgemein, QStringLiteral("stumm"), QStringLiteral("true"));
        a.save();
        // Made after the first save of a, so b starts out with stumm=true.
        Einstellungsdatei b(pfad);
        QCOMPARE(b.readString(allgemein, QStringLiteral("stumm")), QStringLiteral("true"));
        b.writeString(allgemein, QStringLiteral("stumm"), QStringLiteral("false"));
        b.save();
        // Of the three just Rechts is new to b, from Right to D.
        belegung(b, QStringLiteral("Left"), QStringLiteral("D"), QStringLiteral("Space"));

        // Game A binds one key, its others as it read them.
        belegung(a, QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Return"));

        // The object a still handed over Right, the value it had read, so that is no change of its
        // own and D stays. Its one change is Return, and the stumm=false saved by b stays too.
        QCOMPARE(dateiBytes(pfad), QByteArray("[General]\nstumm=false\n[Steuerung]\nLinks=Left\nRechts=D\nFeuer=Return\n"));
        // Its own earlier true is replaced as well: a save brings the object up to date with the
        // file.
        QCOMPARE(a.readString(allgemein, QStringLiteral("stumm")), QStringLiteral("false"));
        QCOMPARE(a.readString(steuerung, QStringLiteral("Rechts")), QStringLiteral("D"));

        // A third save, by the second game: one change of its own, its first binding and mute as they were.
        belegung(b, QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("Space"));

        // The same the other way round: b hands over Space as it knew it, so Return stays, and
        // just Links changes to A.
        QCOMPARE(dateiBytes(pfad), QByteArray("[General]\nstumm=false\n[Steuerung]\nLinks=A\nRechts=D\nFeuer=Return\n"));
        // A value set twice before a save is saved once, as last set.
        a.writeString(steuerung, QStringLiteral("Feuer"), QStringLiteral("X"));
        // Both spellings mean the same key, so the later value wins, and the file keeps the
        // spelling it already had.
        a.writeString(steuerung, QStringLiteral("feuer"), QStringLiteral("Y"));
        a.save();
        QCOMPARE(dateiBytes(pfad), QByteArray("[General]\nstumm=false\n[Steuerung]\nLinks=A\nRechts=D\nFeuer=Y\n"));
    }

    void anyKeyNameIsSavedInUtf8AndReadsBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Ö") << QStringLiteral("Ö") << QByteArray("\xC3\x96");
        QTest::newRow("ß") << QStringLiteral("ß") << QByteArray("\xC3\x9F");
        QTest::newRow("À") << QStringLiteral("À") << QByteArray("\xC3\x80");
        QTest::newRow("Cyrillic З") << QStringLiteral("З") << QByteArray("\xD0\x97");
        QTest::newRow("AltGr") << QStringLiteral("AltGr") << QByteArray("AltGr");
        QTest::newRow("the euro sign") << QStringLiteral("€") << QByteArray("\xE2\x82\xAC");
        // Two UTF-16 units in the QString, which must become one sequence of four bytes and not
        // two of three.
        QTest::newRow("beyond the BMP") << QStringLiteral("\U0001F47E") << QByteArray("\xF0\x9F\x91\xBE");
        // The literal is split because a B straight after \x1B would be read as a further hex
        // digit.
        QTest::newRow("a control character becomes a blank") << QStringLiteral("A\x1B" "B") << QByteArray("A B");
    }

    void anyKeyNameIsSavedInUtf8AndReadsBack()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString pfad = Einstellungspfad();
        {
            Einstellungsdatei datei(pfad);
            datei.writeString(QStringLiteral("Steuerung"), QStringLiteral("Feuer"), name);
            datei.writeString(QStringLiteral("General"), QStringLiteral("stumm"), QStringLiteral("true"));
            // The folder does not exist before this, so the save has to make it.
            datei.save();
        }
        QCOMPARE(dateiBytes(pfad), "[Steuerung]\nFeuer=" + bytes + "\n[General]\nstumm=true\n");
        const Einstellungsdatei wieder(pfad);
        // Compared with the expected bytes and not with name, because a control character comes
        // back as a blank.
        QCOMPARE(wieder.readString(QStringLiteral("Steuerung"), QStringLiteral("Feuer")), QString::fromUtf8(bytes));
        // The key after the name has to survive too: a name written in broken bytes would make the
        // whole file count for nothing.
        QCOMPARE(wieder.readString(QStringLiteral("General"), QStringLiteral("stumm")), QStringLiteral("true"));
        // Names match without regard to ASCII case, never by folding the bytes of a longer character.
        QCOMPARE(wieder.readString(QStringLiteral("steuerung"), QStringLiteral("FEUER")), QString::fromUtf8(bytes));
    }

    void aBindingToAKeyBeyondAsciiKeepsTheWholeFile_data()
    {
        QTest::addColumn<int>("taste");
        QTest::newRow("Ö") << int(Qt::Key_Odiaeresis);
        QTest::newRow("Ä") << int(Qt::Key_Adiaeresis);
        QTest::newRow("Ü") << int(Qt::Key_Udiaeresis);
        QTest::newRow("ß") << int(Qt::Key_ssharp);
        QTest::newRow("À") << int(Qt::Key_Agrave);
        // Given as its code point, which Qt uses as the key code for such letters.
        QTest::newRow("Cyrillic З") << 0x0417;
    }

    void aBindingToAKeyBeyondAsciiKeepsTheWholeFile()
    {
        QFETCH(int, taste);
        const QString pfad = Einstellungspfad();
        {
            Einstellungsdatei datei(pfad);
            datei.writeString(QStringLiteral("General"), QStringLiteral("stumm"), QStringLiteral("true"));
            Tastenbelegung belegung;
            // Place 1 is the second key of the action; place 0 keeps its default, so Space comes
            // first when the list is read back.
            QCOMPARE(belegung.bindeTaste(Tastenbelegung::Aktion::Feuer, 1, taste), Tastenbelegung::Bindung::Gebunden);
            // Puts the bindings into the file object; they reach the disk with save().
            belegung.schreibe(datei);
            datei.save();
        }
        // A single byte that is no UTF-8 would already change how the next start reads the file.
        QVERIFY(Einstellungsdatei::isCleanUtf8(dateiBytes(pfad)));
        // The next start reads it all back: the binding, and every other setting with it.
        const Einstellungsdatei wieder(pfad);
        Tastenbelegung gelesen;
        gelesen.lies(wieder);
        QCOMPARE(gelesen.tasten(Tastenbelegung::Aktion::Feuer), (QList<int>{Qt::Key_Space, taste}));
        QCOMPARE(wieder.readString(QStringLiteral("General"), QStringLiteral("stumm")), QStringLiteral("true"));
    }

    void namesBeyondAsciiMatchOnlyThemselves()
    {
        // Ê is C3 8A and Ú C3 9A in UTF-8: as Windows-1252 they would be Ã Š and Ã š, one name in two cases.
        const Einstellungsdatei datei = Einstellungsdatei::fromBytes("[\xC3\x96]\nx=1\n[\xC3\xB6]\nx=2\n[\xC3\x8A]\nx=3\n");
        // Ö and ö are two sections here, 1 and 2: case is ignored for ASCII letters and not beyond
        // them.
        QCOMPARE(datei.readString(QStringLiteral("Ö"), QStringLiteral("x")), QStringLiteral("1"));
        QCOMPARE(datei.readString(QStringLiteral("ö"), QStringLiteral("x")), QStringLiteral("2"));
        QCOMPARE(datei.readString(QStringLiteral("Ê"), QStringLiteral("x")), QStringLiteral("3"));
        // Not in the file, so the given default has to come back. A 3 would mean that the bytes
        // had been folded and Ú taken for Ê.
        QCOMPARE(datei.readString(QStringLiteral("Ú"), QStringLiteral("x"), QStringLiteral("fehlt")), QStringLiteral("fehlt"));
    }
};

// The cases build the game's windows and need a full application for it.
QTEST_MAIN(EinstellungsdateiTest)
#include "tst_einstellungsdatei.moc"

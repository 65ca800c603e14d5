// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// zyrabon --verify FILE, run as the player runs it: the built program over replays recorded here,
// changed, cut and replaced by files of other kinds, with no display and a platform that does not exist.

#include "Abspielung.h"
#include "Aufnahme.h"
#include "Programmlauf.h"
#include "Testhilfen.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>


// Plays and records one game, derives a folder of test files from its bytes, and runs the built
// program over them. initTestCase fills the folder and the three result members first; the data
// functions read them to form the expected scores, ticks and messages, so nothing there may be
// computed before the set-up has run. Each run goes through pruefe, which gives the program a home
// of its own and reports a changed home as exit code 100. pruefeLauf then compares exit code,
// stdout and stderr with the row.
class PruefenTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Recorded once in initTestCase and left unchanged afterwards: the altered replays are edited
    // copies of its text, and its score goes into the expected output lines.
    GespielteRunde m_runde;
    // The tick after which the first check value differs once the first left key is made a right one,
    // and the score that replay reaches at its end.
    std::int64_t m_ersteTasteAbweichung = 0;
    int m_ersteTasteErreicht = 0;

    QString pfad(const QString &name) const { return m_ordner.filePath(name); }
    // A path in the folder as the file system's bytes, for names that are no valid UTF-8.
    QByteArray bytepfad(const QByteArray &name) const { return QFile::encodeName(m_ordner.path()) + '/' + name; }

    // Writes the good replay's bytes with von replaced by zu, under name.
    void schreibeGeaendert(const QString &name, const QByteArray &von, const QByteArray &zu, qsizetype ab = 0)
    {
        QByteArray datei = m_runde.wiederholung.text();
        const qsizetype stelle = datei.indexOf(von, ab);
        // A pattern that does not occur in the recording fails here. Without this check an
        // unaltered copy would be written, and its row would test the good replay again.
        QVERIFY2(stelle >= 0, von.constData());
        // zu may differ in length from von: for the two-line name the one space in "Jörg 2" gives
        // way to the three bytes %0A.
        datei.replace(stelle, von.size(), zu);
        QVERIFY(schreibeBytes(pfad(name), datei));
    }

    // The program with these arguments, passed as the exact bytes, in a home, working folder and XDG
    // folders of its own, which it must leave as they were; sprache is LANGUAGE.
    Lauf pruefe(const QList<QByteArray> &argumente, const QString &sprache)
    {
        const QString heim = pfad(QStringLiteral("heim"));
        // The settings and data folders exist before the snapshot, so a file the program puts into
        // them shows as a difference. mkpath also succeeds when the folders are there from an
        // earlier row.
        QDir().mkpath(heim + QStringLiteral("/config/zyrabon"));
        QDir().mkpath(heim + QStringLiteral("/data/zyrabon/replays"));
        schreibeBytes(heim + QStringLiteral("/Highscore.ini"), "[Platz1]\r\nName=A\r\nScore=100\r\n");
        // Taken after the set-up's own writes and before the start, so that only the program's run
        // lies between the two snapshots.
        const auto vorher = ordnerBestand(heim);

        // Starts from the caller's environment, so that whatever the program needs to start stays
        // in place; only the variables below are replaced or removed.
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("HOME"), heim);
        umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), heim + QStringLiteral("/config"));
        umgebung.insert(QStringLiteral("XDG_DATA_HOME"), heim + QStringLiteral("/data"));
        umgebung.insert(QStringLiteral("LANGUAGE"), sprache);
        // An empty LC_ALL counts as unset, so an inherited value no longer outranks the other
        // locale variables when a row asks for a language. With no sprache, LC_ALL stays as
        // inherited.
        if (!sprache.isEmpty())
            umgebung.insert(QStringLiteral("LC_ALL"), QString());
        // The check makes no connection to a display: a platform that does not exist would end it.
        umgebung.remove(QStringLiteral("DISPLAY"));
        umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("keine"));

        Lauf lauf = lasseLaufen(QByteArrayLiteral(ZY_PROGRAMM), argumente, umgebung.toStringList(), heim, m_ordner.path());
        // A run that did not end is returned at once, without comparing the home; pruefeLauf looks
        // at beendet before anything else.
        if (!lauf.beendet)
            return lauf;
        // 100 overwrites the program's own exit code. It works as a marker because the rows expect
        // only 0, 1 or 2, so a run that altered its home cannot pass as any of them.
        if (ordnerBestand(heim) != vorher)
            lauf.code = 100;
        return lauf;
    }

    // Runs the program over argumente, then checks that it ended with code, and that its stdout and
    // stderr match the patterns ausgabe and meldung whole.
    void pruefeLauf(const QList<QByteArray> &argumente, const QString &sprache, int code, const QString &ausgabe,
                    const QString &meldung)
    {
        const Lauf lauf = pruefe(argumente, sprache);
        QVERIFY2(lauf.beendet, "the check did not end");
        // Stands before the comparison of the exit code, which would otherwise report a puzzling
        // 100 instead of the reason.
        QVERIFY2(lauf.code != 100, "the check changed the home, settings or data folder");
        QCOMPARE(lauf.code, code);
        // The pattern must cover the text from its first character to its last line break. An
        // empty pattern therefore demands that the stream stayed silent, which is what rows with
        // QString() rely on.
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(ausgabe)).match(lauf.aus).hasMatch(),
                 qPrintable(lauf.aus));
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(meldung)).match(lauf.fehler).hasMatch(),
                 qPrintable(lauf.fehler));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_ordner.isValid());
        m_runde = spiele(2, Mittel, 120);
        const Aufzeichnung &a = m_runde.wiederholung.aufzeichnung;
        // One row changes the third check value and expects the difference after tick 3 *
        // Pruefabstand, so the game has to last well beyond that tick.
        QVERIFY(a.ticks() > 4 * Aufzeichnung::Pruefabstand);
        const QByteArray gut = m_runde.wiederholung.text();
        QVERIFY(schreibeBytes(pfad(QStringLiteral("gut")), gut));

        // The first left key in the events, made a right one: the cannon could go either way there.
        std::int64_t ticksDavor = 0;
        // Adds up the ticks played before the first left key; the events are in playing order, so
        // the loop can stop at that key.
        for (const Aufzeichnung::Ereignis &e : a.ereignisse()) {
            if (e.art == Aufzeichnung::Art::Taste && e.wert == VK_LEFT)
                break;
            if (e.art == Aufzeichnung::Art::Ticks)
                ticksDavor += e.wert;
        }
        // The next multiple of the interval after the key, strictly greater than ticksDavor. If
        // the interval were 100, a key after 250 ticks would give 300, and one after exactly 300
        // ticks would give 400, because the value for tick 300 is already settled when the key
        // comes.
        m_ersteTasteAbweichung = (ticksDavor / Aufzeichnung::Pruefabstand + 1) * Aufzeichnung::Pruefabstand;
        QVERIFY(m_ersteTasteAbweichung < a.ticks());
        // The events begin after the blank line that ends the header. Searching from here keeps a
        // matching text in the header, such as in the name, from being taken for an event.
        const qsizetype ereignisse = gut.indexOf("\n\n") + 2;
        // Tells whether position i bounds a token: a blank, a line break or the end of the data.
        const auto trennt = [&gut](qsizetype i) { return i >= gut.size() || gut[i] == ' ' || gut[i] == '\n'; };
        qsizetype taste = gut.indexOf("K37", ereignisse);
        // Skips matches inside a longer token, such as K370, where the character after the three
        // is no separator. If no match is left, indexOf gives -1, the loop ends, and the check
        // below fails.
        while (taste > 0 && !(trennt(taste - 1) && trennt(taste + 3)))
            taste = gut.indexOf("K37", taste + 1);
        QVERIFY(taste > 0);
        QByteArray rechts = gut;
        // Turns key code 37, left, into 39, right. The length stays the same and the check values
        // stay those of the original game, so playing it must run into a difference.
        rechts[taste + 2] = '9';
        QVERIFY(schreibeBytes(pfad(QStringLiteral("taste")), rechts));
        // Where that replay ends, played on a core of the test's own to its last event.
        const auto geaendert = liesWiederholung(rechts);
        QVERIFY(geaendert.wiederholung);
        Kernumgebung u(true);
        Abspielung abspielung(u.kern, u.echterZufall, geaendert.wiederholung->aufzeichnung);
        abspielung.starte();
        // Plays past the first difference to the end, since the program prints the score of the
        // whole replay and not the one at the mismatch.
        while (abspielung.bisZumTick()) {
        }
        m_ersteTasteErreicht = u.spiel().Punkte;
        // With equal scores the row could not tell whether the program prints the replayed score
        // or just repeats the recorded one.
        QVERIFY(m_ersteTasteErreicht != m_runde.wiederholung.punkte);
        // The inner search finds the first '=' among the events and the outer one the second; the
        // position just behind it makes the third check value the next one to be found.
        const qsizetype zweiter = gut.indexOf('=', gut.indexOf('=', ereignisse) + 1) + 1;
        QVERIFY(schreibeBytes(pfad(QStringLiteral("pruefwert")), anderePruefziffer(gut, "=", zweiter)));
        // The line break belongs to the pattern, so it matches the whole number and not merely its
        // first digits.
        const QByteArray punkte = "Punkte: " + QByteArray::number(m_runde.wiederholung.punkte) + '\n';
        schreibeGeaendert(QStringLiteral("punkte"), punkte,
                          "Punkte: " + QByteArray::number(m_runde.wiederholung.punkte + 100) + '\n');
        QVERIFY(schreibeBytes(pfad(QStringLiteral("schluss")), anderePruefziffer(gut, "Schluss: ")));
        schreibeGeaendert(QStringLiteral("zweizeilig"), "Name: Jörg 2\n", "Name: Jörg%0A2\n");
        // CR and ESC are written as percent escapes, NEL and the line separator as their raw UTF-8
        // bytes, so both ways into the name are covered. The [2K after ESC is ordinary text and
        // stays as it is in the expected output.
        schreibeGeaendert(QStringLiteral("steuerzeichen"), "Name: Jörg 2\n", "Name: A%0DB%1B[2K\xc2\x85\xe2\x80\xa8\n");
        // %25 stands for the percent sign itself, so the name reads "%2 %1". Those are also
        // QString::arg's place markers: a program that put the name in before the scores would
        // fill the numbers into the name.
        schreibeGeaendert(QStringLiteral("prozent"), "Name: Jörg 2\n", "Name: %252 %251\n");
        // A name that is no UTF-8: the file system holds it, and so must the check find it.
        {
            const QByteArray name = bytepfad("gut\xff");
            // Opened through the system call because QFile takes its path as a QString, and a lone
            // 0xFF byte has no place in valid UTF-8 to be converted from.
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, gut.constData(), std::size_t(gut.size())), ssize_t(gut.size()));
            ::close(fd);
        }
        schreibeGeaendert(QStringLiteral("neuer"), "Zyrabon-Wiederholung 1\n", "Zyrabon-Wiederholung 2\n");

        // Ends just before the line "Stand: ", so the rest of the header is missing, and the
        // events with it.
        QVERIFY(schreibeBytes(pfad(QStringLiteral("kopf_abgeschnitten")), gut.first(gut.indexOf("Stand: "))));
        // Halfway through the events, with the header whole: events starting at byte 200 of 1000
        // would be cut at byte 600.
        QVERIFY(schreibeBytes(pfad(QStringLiteral("ereignisse_abgeschnitten")), gut.first((ereignisse + gut.size()) / 2)));
        QVERIFY(schreibeBytes(pfad(QStringLiteral("Highscore.ini")),
                              "[Platz1]\r\nName=Jörg\r\nScore=1200\r\n[Platz2]\r\nName=\r\nScore=0\r\n"));
        QVERIFY(schreibeBytes(pfad(QStringLiteral("leer")), {}));
        QByteArray zufall(4096, '\0');
        // A fixed seed, and an engine whose sequence the C++ standard lays down, give the same
        // bytes in every run, so a failure can be repeated.
        std::mt19937 wurf(7);
        for (char &b : zufall)
            b = char(wurf());
        QVERIFY(schreibeBytes(pfad(QStringLiteral("zufall")), zufall));
        // Sparse: one byte over what a replay may be, without writing 16 MiB.
        QFile gross(pfad(QStringLiteral("gross")));
        // The content starts as a good replay, so its size is what sets this file apart from the
        // good one.
        QVERIFY(gross.open(QIODevice::WriteOnly) && gross.write(gut) == gut.size());
        QVERIFY(gross.resize(Wiederholung::MaxGroesse + 1));
        gross.close();

        QVERIFY(QDir().mkdir(pfad(QStringLiteral("ordner"))));
        // Opening a FIFO for reading normally blocks until someone opens it for writing. A program
        // that did so would not end, and pruefeLauf would report that.
        QCOMPARE(::mkfifo(QFile::encodeName(pfad(QStringLiteral("fifo"))).constData(), 0644), 0);
        // The null device, as the system has it.
        const bool geraet = ::mknod(QFile::encodeName(pfad(QStringLiteral("geraet"))).constData(),
                                    S_IFCHR | 0666, makedev(1, 3)) == 0;
        if (!geraet)
            qWarning("no device node could be made here; the row for it checks a missing file");
        QVERIFY(QFile::link(pfad(QStringLiteral("gut")), pfad(QStringLiteral("verweis"))));
        // The target must never be created: the row for a missing file uses the same name.
        QVERIFY(QFile::link(pfad(QStringLiteral("nirgends")), pfad(QStringLiteral("toter_verweis"))));
        QVERIFY(QFile::link(pfad(QStringLiteral("schleife")), pfad(QStringLiteral("schleife"))));
    }

    void eachFileGivesItsExitStatusAndTellsWhy_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("sprache");
        // In these rows 0 means that the replay agrees with its record, 1 that it plays but
        // differs from it, and 2 that the file cannot be played as a replay.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("ausgabe"); // a pattern for the whole of stdout
        QTest::addColumn<QString>("meldung"); // a pattern for the whole of stderr

        const QString punkte = QString::number(m_runde.wiederholung.punkte);
        const QString zeile = QStringLiteral("Jörg 2: aufgezeichnet %1, nachgespielt %1\n").arg(punkte);
        const auto genannteZeile = [&punkte](const QString &name) {
            // arg works on the literal alone, and the name is put in front of the result. A name
            // that holds %1 or %2 thus stays untouched in the expectation too.
            return name + QStringLiteral(": aufgezeichnet %1, nachgespielt %1\n").arg(punkte);
        };
        const auto datei = [this](const char *name) { return pfad(QLatin1String(name)); };
        const auto genannt = [this](const char *name, const char *text) {
            // The path is escaped because it may hold characters with a meaning in a pattern, such
            // as the dot in Highscore.ini. The text behind it holds none.
            return QRegularExpression::escape(pfad(QLatin1String(name))) + QString::fromUtf8(text) + u'\n';
        };
        const QString tick = QStringLiteral("Der Prüfwert nach Tick %1 stimmt nicht: ab dort spielt die "
                                            "Wiederholung anders als aufgezeichnet\n");

        QTest::newRow("a good replay") << datei("gut") << QString() << 0 << QRegularExpression::escape(zeile) << QString();
        QTest::newRow("a good replay, in English")
            << datei("gut") << QStringLiteral("en") << 0
            << QRegularExpression::escape(QStringLiteral("Jörg 2: recorded %1, replayed %1\n").arg(punkte)) << QString();
        QTest::newRow("a link to a good replay") << datei("verweis") << QString() << 0 << QRegularExpression::escape(zeile)
                                                 << QString();
        QTest::newRow("a name with a line break, on one line")
            << datei("zweizeilig") << QString() << 0 << QRegularExpression::escape(genannteZeile(u"Jörg\\x0A2"_qs))
            << QString();
        QTest::newRow("a name with CR, ESC, NEL and a line separator, escaped")
            << datei("steuerzeichen") << QString() << 0
            << QRegularExpression::escape(genannteZeile(u"A\\x0DB\\x1B[2K\\x85\\u2028"_qs)) << QString();
        QTest::newRow("a name holding %2 %1, as it is") << datei("prozent") << QString() << 0
                                                         << QRegularExpression::escape(genannteZeile(u"%2 %1"_qs)) << QString();
        QTest::newRow("a left key made a right one: the first difference and the score reached")
            << datei("taste") << QString() << 1
            << QStringLiteral("Jörg 2: aufgezeichnet %1, nachgespielt %2\n").arg(punkte).arg(m_ersteTasteErreicht)
            << tick.arg(m_ersteTasteAbweichung);
        // The moves are untouched, so the score is the recorded one and stdout equals that of the
        // good replay; only stderr and the exit code tell of the difference.
        QTest::newRow("the third check value changed: the replay plays on to its own score")
            << datei("pruefwert") << QString() << 1 << QRegularExpression::escape(zeile) << tick.arg(3 * Aufzeichnung::Pruefabstand);
        // The check values still agree, so the message about the score is expected alone, without
        // one naming a tick.
        QTest::newRow("the recorded score changed")
            << datei("punkte") << QString() << 1
            << QStringLiteral("Jörg 2: aufgezeichnet %1, nachgespielt %2\n").arg(m_runde.wiederholung.punkte + 100).arg(punkte)
            << QStringLiteral("Die nachgespielten Punkte stimmen nicht mit den aufgezeichneten überein\n");
        QTest::newRow("the final check value changed")
            << datei("schluss") << QString() << 1 << QRegularExpression::escape(zeile)
            << QStringLiteral("Der Stand am Ende stimmt nicht mit dem aufgezeichneten überein\n");
        QTest::newRow("cut in its header") << datei("kopf_abgeschnitten") << QString() << 2 << QString()
                                           << genannt("kopf_abgeschnitten", " ist beschädigt");
        QTest::newRow("cut in its events") << datei("ereignisse_abgeschnitten") << QString() << 2 << QString()
                                           << genannt("ereignisse_abgeschnitten", " ist beschädigt");
        QTest::newRow("a newer version's") << datei("neuer") << QString() << 2 << QString()
                                           << genannt("neuer", " ist mit einer neueren Version des Spiels aufgezeichnet");
        QTest::newRow("a newer version's, in English")
            << datei("neuer") << QStringLiteral("en") << 2 << QString()
            << genannt("neuer", " was recorded by a newer version of the game");
        QTest::newRow("a high-score table") << datei("Highscore.ini") << QString() << 2 << QString()
                                            << genannt("Highscore.ini", " ist keine Wiederholung");
        QTest::newRow("an empty file") << datei("leer") << QString() << 2 << QString() << genannt("leer", " ist keine Wiederholung");
        QTest::newRow("random bytes") << datei("zufall") << QString() << 2 << QString()
                                      << genannt("zufall", " ist keine Wiederholung");
        QTest::newRow("over 16 MiB") << datei("gross") << QString() << 2 << QString()
                                     << genannt("gross", " ist zu groß für eine Wiederholung");
        QTest::newRow("a folder") << datei("ordner") << QString() << 2 << QString()
                                  << genannt("ordner", " ist keine gewöhnliche Datei");
        QTest::newRow("a FIFO no one writes to") << datei("fifo") << QString() << 2 << QString()
                                                 << genannt("fifo", " ist keine gewöhnliche Datei");
        // Where the node could not be made the row is left out.
        if (QFileInfo::exists(datei("geraet")))
            QTest::newRow("a device node") << datei("geraet") << QString() << 2 << QString()
                                           << genannt("geraet", " ist keine gewöhnliche Datei");
        QTest::newRow("no such file") << datei("nirgends") << QString() << 2 << QString()
                                      << genannt("nirgends", " gibt es nicht");
        QTest::newRow("a link to no file") << datei("toter_verweis") << QString() << 2 << QString()
                                           << genannt("toter_verweis", " gibt es nicht");
        // Following such a link fails with an error other than "not found", hence a message
        // different from the one for a link to no file.
        QTest::newRow("a link to itself") << datei("schleife") << QString() << 2 << QString()
                                          << genannt("schleife", " kann nicht gelesen werden");
        // gut is a file, so the path cannot be followed through it; the expected answer is the
        // same as for a missing file.
        QTest::newRow("a file in place of a folder") << datei("gut/x") << QString() << 2 << QString()
                                                     << genannt("gut/x", " gibt es nicht");
    }
    void eachFileGivesItsExitStatusAndTellsWhy()
    {
        QFETCH(QString, datei);
        QFETCH(QString, sprache);
        QFETCH(int, code);
        QFETCH(QString, ausgabe);
        QFETCH(QString, meldung);
        pruefeLauf({QByteArrayLiteral("--verify"), QFile::encodeName(datei)}, sprache, code, ausgabe, meldung);
    }

    void theCommandLineNamesExactlyOneFileByItsBytes_data()
    {
        // Byte arrays and not strings, since a name with the byte 0xFF would not survive the way
        // through QString.
        QTest::addColumn<QList<QByteArray>>("argumente");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("ausgabe"); // a pattern for the whole of stdout
        QTest::addColumn<QString>("meldung"); // a pattern for the whole of stderr

        const QString zeile = QRegularExpression::escape(
            QStringLiteral("Jörg 2: aufgezeichnet %1, nachgespielt %1\n").arg(m_runde.wiederholung.punkte));
        // The whole of stderr when the arguments are anything but one --verify with one file. The
        // exit code is 2, as for a file that cannot be played.
        const QString aufruf = QRegularExpression::escape(
            QStringLiteral("Aufruf: zyrabon --verify DATEI oder zyrabon --verify=DATEI, genau eine Wiederholung je Aufruf\n"));
        const QByteArray v = "--verify";
        const QByteArray gut = bytepfad("gut");
        const QByteArray ff = bytepfad("gut\xff");
        const QString ordner = QRegularExpression::escape(m_ordner.path());

        QTest::newRow("a file named with byte 0xFF") << QList<QByteArray>{v, ff} << 0 << zeile << QString();
        QTest::newRow("--verify=FILE") << QList<QByteArray>{v + '=' + gut} << 0 << zeile << QString();
        QTest::newRow("--verify=FILE named with byte 0xFF") << QList<QByteArray>{v + '=' + ff} << 0 << zeile << QString();
        // The file is missing on purpose, so that its name appears in the message: the bytes 0xFF,
        // ESC and CR must arrive there as readable escapes and not reach the terminal raw.
        QTest::newRow("a missing file whose name holds 0xFF, ESC and CR, escaped")
            << QList<QByteArray>{v, bytepfad("nirgends\xff\x1b[2K\r")} << 2 << QString()
            << ordner + QRegularExpression::escape(u"/nirgends\\xFF\\x1B[2K\\x0D gibt es nicht\n"_qs);
        QTest::newRow("two files") << QList<QByteArray>{v, gut, gut} << 2 << QString() << aufruf;
        QTest::newRow("two --verify") << QList<QByteArray>{v, gut, v, gut} << 2 << QString() << aufruf;
        QTest::newRow("--verify=FILE and --verify") << QList<QByteArray>{v + '=' + gut, v} << 2 << QString() << aufruf;
        QTest::newRow("--verify=FILE and another file") << QList<QByteArray>{v + '=' + gut, gut} << 2 << QString() << aufruf;
        QTest::newRow("--verify=") << QList<QByteArray>{v + '='} << 2 << QString() << aufruf;
        QTest::newRow("--verify alone") << QList<QByteArray>{v} << 2 << QString() << aufruf;
        // An empty argument is not the same as none: the program receives two arguments here and
        // one in the row above.
        QTest::newRow("--verify with an empty name") << QList<QByteArray>{v, QByteArray()} << 2 << QString() << aufruf;
        QTest::newRow("another option before it") << QList<QByteArray>{"--from-menu", v, gut} << 2 << QString() << aufruf;
        // --help gives way to the usage message as soon as it stands beside --verify; alone it
        // shows the help, as the last test checks.
        QTest::newRow("the help after it") << QList<QByteArray>{v, gut, "--help"} << 2 << QString() << aufruf;
    }
    void theCommandLineNamesExactlyOneFileByItsBytes()
    {
        QFETCH(QList<QByteArray>, argumente);
        QFETCH(int, code);
        QFETCH(QString, ausgabe);
        QFETCH(QString, meldung);
        pruefeLauf(argumente, QString(), code, ausgabe, meldung);
    }

    void theHelpIsShownWithoutADisplay()
    {
        // Runs under the same conditions as the checks, with a platform that does not exist. The
        // comparison with 0 below also covers an unchanged home, which would otherwise give 100.
        const Lauf lauf = pruefe({QByteArrayLiteral("--help")}, QString());
        QVERIFY(lauf.beendet);
        QCOMPARE(lauf.code, 0);
        // The blanks on both sides tie the match to the entry in the list of options, while the
        // rest of the help text is free to change.
        QVERIFY2(lauf.aus.contains(u"  --verify DATEI  "_qs), qPrintable(lauf.aus));
    }
};

// The test needs no display either: this main function creates only a QCoreApplication.
QTEST_GUILESS_MAIN(PruefenTest)
#include "tst_pruefen.moc"

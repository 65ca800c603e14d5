// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's command line, run as a player runs it: the built program without a display, with
// options it knows and ones it does not; and what it reads from argv.

#include "Aufruf.h"
#include "Programmlauf.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

// Runs the built program as a child process without a display and compares its exit status, stdout
// and stderr with what a row expects. A second way in needs no child: the last case hands
// liesAufruf() an argv built by hand and looks at the fields it returns. Qt Test calls a slot once
// for each row of the slot with the same name and _data after it. starte() makes the child's
// environment and gives back a Lauf, which pruefeEineZeile() judges when the start should be
// refused. The children share one temporary folder, checked before the first case.
class AufrufTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_ordner;

    // The program over argumente with no display in its environment; sprache is LANGUAGE, and
    // plattform QT_QPA_PLATFORM (none when empty).
    Lauf starte(const QList<QByteArray> &argumente, const QString &sprache = {}, const QString &plattform = {})
    {
        // The child starts from the tester's own environment, so search paths and the like stay;
        // what decides display and language is replaced below.
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.remove(QStringLiteral("DISPLAY"));
        umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // Taken out even when a row names a platform: an inherited value such as offscreen would
        // let Qt start without a display.
        umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (!plattform.isEmpty())
            umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), plattform);
        // Set even when sprache is empty, so that the tester's own LANGUAGE cannot choose the
        // language of rows that expect German.
        umgebung.insert(QStringLiteral("LANGUAGE"), sprache);
        if (!sprache.isEmpty())
            umgebung.insert(QStringLiteral("LC_ALL"), QString());
        // ZY_PROGRAMM has to be a string literal from the build, since QByteArrayLiteral takes
        // nothing else.
        return lasseLaufen(QByteArrayLiteral(ZY_PROGRAMM), argumente, umgebung.toStringList(), m_ordner.path(),
                           m_ordner.path());
    }

    // Checks that the run ended by itself with status 2, nothing on stdout and one line on stderr
    // that starts with "zyrabon: " and holds enthaelt.
    static void pruefeEineZeile(const Lauf &lauf, const QString &enthaelt)
    {
        // The signal comes first, so that a crash is reported by its number and not as a wrong
        // exit code. A failed check returns from this helper alone, not from the calling slot; the
        // callers therefore have it as their last statement.
        QVERIFY2(lauf.signal == 0, qPrintable(QStringLiteral("ended by signal %1").arg(lauf.signal)));
        QVERIFY(lauf.beendet);
        QCOMPARE(lauf.code, 2);
        QCOMPARE(lauf.aus, QString());
        // The count and the ending together mean exactly one whole line: "zyrabon: a\nb" has one
        // line break too, but fails because it does not end with it.
        QVERIFY2(lauf.fehler.startsWith(u"zyrabon: "_qs) && lauf.fehler.count(u'\n') == 1 && lauf.fehler.endsWith(u'\n'),
                 qPrintable(lauf.fehler));
        QVERIFY2(lauf.fehler.contains(enthaelt), qPrintable(lauf.fehler));
    }

private slots:
    // When this fails, Qt Test runs none of the cases.
    void initTestCase() { QVERIFY(m_ordner.isValid()); }

    void versionPrintsTheProjectsVersionWithoutADisplay()
    {
        const Lauf lauf = starte({QByteArrayLiteral("--version")});
        QVERIFY(lauf.beendet);
        QCOMPARE(lauf.code, 0);
        // ZY_VERSION is joined to its neighbours at compile time; with "1.2" the whole of stdout
        // would have to be "zyrabon 1.2" and a line break.
        QCOMPARE(lauf.aus, QStringLiteral("zyrabon " ZY_VERSION "\n"));
        QCOMPARE(lauf.fehler, QString());
    }

    void theHelpSpeaksThePlayersLanguage_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("anfang");
        QTest::addColumn<QString>("zeile");
        // An empty LANGUAGE stands for no wish, and the answer is then German.
        QTest::newRow("German") << QString() << QStringLiteral("Aufruf: zyrabon [--from-menu] [DATEI]\n")
                                << QStringLiteral("  --version       die Version zeigen\n");
        QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("Usage: zyrabon [--from-menu] [FILE]\n")
                                 << QStringLiteral("  --version       show the version\n");
    }
    void theHelpSpeaksThePlayersLanguage()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, anfang);
        QFETCH(QString, zeile);
        // Both spellings share a row, so a failure with --help ends the row before -h is tried.
        for (const char *hilfe : {"--help", "-h"}) {
            const Lauf lauf = starte({QByteArray(hilfe)}, sprache);
            QVERIFY(lauf.beendet);
            QCOMPARE(lauf.code, 0);
            // Just the first line and one option's line are fixed here; the rest of the help can
            // change without touching the rows.
            QVERIFY2(lauf.aus.startsWith(anfang), qPrintable(lauf.aus));
            QVERIFY2(lauf.aus.contains(zeile), qPrintable(lauf.aus));
            QCOMPARE(lauf.fehler, QString());
        }
    }

    void anOptionTheGameDoesNotKnowEndsWithOneLineAndStatus2_data()
    {
        QTest::addColumn<QList<QByteArray>>("argumente");
        QTest::addColumn<QString>("enthaelt");
        QTest::newRow("--bogus") << QList<QByteArray>{"--bogus"} << QStringLiteral("unbekannte Option --bogus");
        QTest::newRow("-x before a file") << QList<QByteArray>{"-x", "w.wiederholung"} << QStringLiteral("Option -x");
        QTest::newRow("--version=2") << QList<QByteArray>{"--version=2"} << QStringLiteral("Option --version=2");
        // As the last argument -platform has no value and counts as unknown; followed by "xcb" it
        // is accepted, as a row further down shows.
        QTest::newRow("Qt's -platform without its value") << QList<QByteArray>{"-platform"} << QStringLiteral("Option -platform");
        QTest::newRow("a Qt option that takes no value, given one") << QList<QByteArray>{"-reverse=1"}
                                                                      << QStringLiteral("Option -reverse=1");
        // Control bytes are expected as a backslash, x and two capital hex digits: the line break
        // as \x0A, ESC as \x1B, with "[2Kb" unchanged. Printed raw, the line break would also fail
        // the one-line check.
        QTest::newRow("an option with a line break and ESC, on one line")
            << QList<QByteArray>{"--a\n\x1b[2Kb"} << QStringLiteral("Option --a\\x0A\\x1B[2Kb");
        QTest::newRow("two files") << QList<QByteArray>{"a.wiederholung", "b.wiederholung"}
                                   << QStringLiteral("höchstens eine Wiederholung");
        // An empty name gets the same answer as two files, instead of counting as no file.
        QTest::newRow("an empty file name") << QList<QByteArray>{QByteArray()} << QStringLiteral("höchstens eine Wiederholung");
    }
    void anOptionTheGameDoesNotKnowEndsWithOneLineAndStatus2()
    {
        QFETCH(QList<QByteArray>, argumente);
        QFETCH(QString, enthaelt);
        pruefeEineZeile(starte(argumente), enthaelt);
    }

    void anUnknownOptionIsToldInEnglishToo()
    {
        pruefeEineZeile(starte({"--bogus"}, QStringLiteral("en")), QStringLiteral("unknown option --bogus"));
    }

    void aStartWithoutADisplayEndsWithOneLineAndStatus2NotASignal_data()
    {
        QTest::addColumn<QList<QByteArray>>("argumente");
        QTest::addColumn<QString>("plattform");
        QTest::newRow("nothing set") << QList<QByteArray>{} << QString();
        QTest::newRow("from the menu, with a file") << QList<QByteArray>{"--from-menu", "w.wiederholung"} << QString();
        QTest::newRow("X11 asked for") << QList<QByteArray>{} << QStringLiteral("xcb");
        QTest::newRow("Wayland, then X11") << QList<QByteArray>{} << QStringLiteral("wayland;xcb");
        // The command line must win over the variable: offscreen needs no display, so if it won,
        // the program would start instead of ending with status 2.
        QTest::newRow("X11 asked for on the command line") << QList<QByteArray>{"-platform", "xcb"} << QStringLiteral("offscreen");
    }
    void aStartWithoutADisplayEndsWithOneLineAndStatus2NotASignal()
    {
        QFETCH(QList<QByteArray>, argumente);
        QFETCH(QString, plattform);
        pruefeEineZeile(starte(argumente, {}, plattform), QStringLiteral("keine Anzeige"));
    }

    void theCommandLineIsReadFromItsBytes_data()
    {
        QTest::addColumn<QList<QByteArray>>("argumente");
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("ausDemMenue");
        QTest::addColumn<QByteArray>("datei");
        const int spiel = int(Aufruf::Art::Spiel);
        QTest::newRow("nothing") << QList<QByteArray>{} << spiel << false << QByteArray();
        QTest::newRow("a file") << QList<QByteArray>{"w.wiederholung"} << spiel << false << QByteArray("w.wiederholung");
        // The byte 0xFF occurs nowhere in UTF-8, so a name decoded to text and back would not
        // survive; the field is compared as bytes.
        QTest::newRow("from the menu with a file named with 0xFF")
            << QList<QByteArray>{"--from-menu", "/tmp/w\xff"} << spiel << true << QByteArray("/tmp/w\xff");
        QTest::newRow("a file after --") << QList<QByteArray>{"--", "-w"} << spiel << false << QByteArray("-w");
        QTest::newRow("- is a file's name") << QList<QByteArray>{"-"} << spiel << false << QByteArray("-");
        QTest::newRow("the help after a file") << QList<QByteArray>{"w", "--help"} << int(Aufruf::Art::Hilfe) << false
                                               << QByteArray();
        QTest::newRow("--help after --") << QList<QByteArray>{"--", "--help"} << spiel << false << QByteArray("--help");
        // The first deciding argument counts: --version before --bogus gives Version, and the next
        // row, with the two swapped, gives Falsch.
        QTest::newRow("the version") << QList<QByteArray>{"--version", "--bogus"} << int(Aufruf::Art::Version) << false
                                     << QByteArray();
        QTest::newRow("an unknown option first") << QList<QByteArray>{"--bogus", "--version"} << int(Aufruf::Art::Falsch)
                                                 << false << QByteArray();
        // -platform and -session take the argument after them. Were "xcb" or "1234_5" read as file
        // names, "w" would be one file too many.
        QTest::newRow("Qt's own options are the application's")
            << QList<QByteArray>{"-platform", "xcb", "--style=Fusion", "-session", "1234_5", "-reverse", "w"} << spiel << false
            << QByteArray("w");
    }
    void theCommandLineIsReadFromItsBytes()
    {
        QFETCH(QList<QByteArray>, argumente);
        QFETCH(int, art);
        QFETCH(bool, ausDemMenue);
        QFETCH(QByteArray, datei);
        QList<QByteArray> texte{"zyrabon"};
        texte += argumente;
        // The pointers lead into the byte arrays of texte, which has to stay unchanged until
        // liesAufruf() has returned.
        std::vector<const char *> argv;
        for (const QByteArray &t : texte)
            argv.push_back(t.constData());
        // Ends the array as main()'s argv ends, and is not counted: for the row "a file" argc is 2
        // and the array holds three pointers.
        argv.push_back(nullptr);
        const Aufruf aufruf = liesAufruf(int(texte.size()), argv.data());
        QCOMPARE(int(aufruf.art), art);
        QCOMPARE(aufruf.ausDemMenue, ausDemMenue);
        QCOMPARE(aufruf.datei, datei);
    }
};

// Without a GUI application the test itself needs no display either.
QTEST_GUILESS_MAIN(AufrufTest)
#include "tst_aufruf.moc"

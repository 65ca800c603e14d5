// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dateilesen.h"
#include "IniDatei.h"
#include "Testhilfen.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <cstring>
#include <optional>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// What a look at the file without the folder's lock finds: its bytes, or nothing where there is no
// regular file of at most grenze bytes to read.
std::optional<QByteArray> ohneSperreGelesen(const QString &pfad, qsizetype grenze = IniDatei::kMaxFileSize)
{
    // The limit goes to the reader itself, so a file that is too large comes back as a status
    // other than Read.
    Dateiinhalt inhalt = readRegularFile(pfad, grenze);
    if (inhalt.status != Dateiinhalt::Status::Read)
        return std::nullopt;
    // The bytes are a member of a local object, so without std::move they would be copied into the
    // optional.
    return std::move(inhalt.bytes);
}

const QString kDatei = QStringLiteral("Highscore.ini");

// A fresh folder of its own, with the path of the high-score file in it.
struct Testdatei : QTemporaryDir
{
    // The base class is built first, so the folder already exists when filePath() joins the file
    // name to it.
    const QString pfad = filePath(kDatei);
    // Whether the folder was made and bytes were written whole to the file.
    bool schreibe(const QByteArray &bytes) const { return isValid() && schreibeBytes(pfad, bytes); }
};

// Turns the outcome of a save into text that can be compared: an empty string means that save()
// returned normally, anything else is the exception's message. Exceptions of another type pass
// through and fail the test.
QString saveError(IniDatei &ini)
{
    try {
        ini.save();
    } catch (const IniSchreibfehler &fehler) {
        return QString::fromUtf8(fehler.what());
    }
    return {};
}

// Lets a test run as if the disk filled up after a few kilobytes, and undoes it afterwards. SIGXFSZ
// keeps its default action, which ends the process, so only a save that ignores it survives.
struct Dateigroessengrenze
{
    // The limits as they were before, kept for the destructor.
    rlimit alt{};

    // Lowers the soft limit alone. The hard limit stays as it was, so the destructor may raise the
    // soft one again without special rights. The limit holds for the whole process, so the object
    // should live no longer than the save under test.
    explicit Dateigroessengrenze(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &alt);
        rlimit neu = alt;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Dateigroessengrenze() { setrlimit(RLIMIT_FSIZE, &alt); }
};

// A user id and group id that own nothing on this machine.
constexpr uid_t kFremderNutzer = 65534;
constexpr gid_t kFremdeGruppe = 65534;

// Root may read and write anything, so a run as root plays a player without those rights by taking
// on a spare user id for effect; the real id stays root, to switch back.
struct AlsSpielerOhneSonderrechte
{
    // Remembered at construction, because geteuid() no longer returns 0 once the constructor has
    // run, and the destructor must still know whether there is anything to undo.
    const bool root = geteuid() == 0;
    AlsSpielerOhneSonderrechte()
    {
        // The group has to change first: once the effective user is no longer root, setegid() to a
        // foreign group would be refused. A failure ends the program, since the test would
        // otherwise run with rights it is meant not to have.
        if (root && (setegid(kFremdeGruppe) != 0 || seteuid(kFremderNutzer) != 0))
            qFatal("cannot take on user %d", int(kFremderNutzer));
    }
    ~AlsSpielerOhneSonderrechte()
    {
        // The reverse order of the constructor: the user id comes back first, and with it the
        // right to set the group id. Going on without root would spoil the tests that follow, so a
        // failure is fatal here too.
        if (root && (seteuid(0) != 0 || setegid(0) != 0))
            qFatal("cannot return to root");
    }
};

// Gives pfad to the spare user when running as root, so that its mode bits are what counts.
bool demSpielerGeben(const QString &pfad)
{
    // lchown() changes a symbolic link itself and not what it points to, so a link and its target
    // each need a call. Without root nothing is changed and the result is true, because the files
    // already belong to the user running the test.
    return geteuid() != 0 || ::lchown(QFile::encodeName(pfad).constData(), kFremderNutzer, kFremdeGruppe) == 0;
}

// The kinds of thing that can stand at the high-score file's path; each one is a row of
// readsAndSavesOnlyARegularFile() and a branch of the switch that builds it.
enum class Art {
    Datei, LinkAufDatei, LinkInsLeere, Fifo, LinkAufGeraet, Socket, Ordner, UnlesbareDatei, UnlesbarerOrdner, Riesig
};

// What lstat() tells of pfad: its kind and, for a device, its number.
QString artVon(const QString &pfad)
{
    struct stat st;
    // lstat() does not follow a link, so a link that was replaced by a regular file shows up as a
    // change. Any failure, not just a missing entry, gives "none".
    if (::lstat(QFile::encodeName(pfad).constData(), &st) != 0)
        return u"none"_qs;
    const QString rdev = S_ISCHR(st.st_mode) ? u' ' + QString::number(st.st_rdev) : QString();
    // S_IFMT keeps the file type and drops the permission bits, so a changed mode does not alter
    // the text. A regular file gives "100000" on Linux, a character device has its number added
    // after a blank.
    return QString::number(st.st_mode & S_IFMT, 8) + rdev;
}

} // namespace

// QFETCH and addColumn() carry values in Qt's meta-type system, which has to know these two enums.
Q_DECLARE_METATYPE(Art)
Q_DECLARE_METATYPE(IniInhalt::LineBreak)

class TestIniDatei : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a test once for each row added by the slot of the same name with _data at its
    // end. QFETCH then takes the current row's value by column name, and the type must be the one
    // given to addColumn().
    void parsesScore_data();
    void parsesScore();
    void readsDefaultsWhenThereIsNothingToRead_data();
    void readsDefaultsWhenThereIsNothingToRead();
    void readIntegerFallsBackOnlyForAMissingKey();
    void readsAndExtendsALastLineWithoutItsBreak_data();
    void readsAndExtendsALastLineWithoutItsBreak();
    void readsCrLfFileWithWindows1252Names();
    void decodesWindows1252Byte_data();
    void decodesWindows1252Byte();
    void readingThenWritingKeepsEveryByte_data();
    void readingThenWritingKeepsEveryByte();
    void skipsAndKeepsAByteOrderMark_data();
    void skipsAndKeepsAByteOrderMark();
    void matchesNamesCaseInsensitivelyAndIgnoresBlanks();
    void findsASectionByWhatItsHeaderNames_data();
    void findsASectionByWhatItsHeaderNames();
    void cutsValuesTo2047CharactersBeforeParsing();
    void roundTripsName_data();
    void roundTripsName();
    void writesScoreAsSignedDecimal_data();
    void writesScoreAsSignedDecimal();
    void writeStringEditsOnlyItsLine_data();
    void writeStringEditsOnlyItsLine();
    void controlCharactersCannotBreakTheFile_data();
    void controlCharactersCannotBreakTheFile();
    void untouchedLinesSurviveByteForByte();
    void eraseSectionRemovesAllItsLinesAndEveryCopy();
    void saveWritesTheBytesOfTheContents_data();
    void saveWritesTheBytesOfTheContents();
    void saveRefusesFileWithoutOwnerWriteBit_data();
    void saveRefusesFileWithoutOwnerWriteBit();
    void saveFailsWhenPathCannotHoldAFile_data();
    void saveFailsWhenPathCannotHoldAFile();
    void saveRefusesAFolderWithoutOwnerWriteBit_data();
    void saveRefusesAFolderWithoutOwnerWriteBit();
    void saveFailsWhenDiskIsFullAndKeepsOldFile_data();
    void saveFailsWhenDiskIsFullAndKeepsOldFile();
    void saveKeepsPermissionsAndLeavesNoTemporaryFile_data();
    void saveKeepsPermissionsAndLeavesNoTemporaryFile();
    void saveCreatesMissingFile();
    void readsAndSavesOnlyARegularFile_data();
    void readsAndSavesOnlyARegularFile();
    void saveKeepsOwnerAndGroupOrRefuses_data();
    void saveKeepsOwnerAndGroupOrRefuses();
    void saveRemovesOnlyItsOwnLeftoverFiles();
    void savesInAFolderWhoseNameIsNotUtf8();
    void savesGivenBytesVerbatimAndReadsNoMoreThanAsked();
};

// The rows fix the grammar of a number: leading blanks, one optional sign, then decimal digits or
// a hexadecimal prefix with digits, and nothing after them. Text that does not fit gives 0 and not
// an error, so the caller cannot tell it from a real 0.
void TestIniDatei::parsesScore_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-20" << -20;
    QTest::newRow("plus sign") << "+7" << 7;
    QTest::newRow("sign alone") << "-" << 0;
    QTest::newRow("two signs") << "+-5" << 0;
    QTest::newRow("blank after sign") << "- 5" << 0;
    QTest::newRow("leading blanks") << "  42" << 42;
    QTest::newRow("leading tab") << "\t42" << 42;
    // Blanks are skipped in front but not behind. A value read from a file is trimmed before it
    // gets here, which is why "Score = 42 " still reads as 42 in a later test.
    QTest::newRow("trailing blank") << "42 " << 0;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("int max") << "2147483647" << INT_MAX;
    QTest::newRow("int min") << "-2147483648" << INT_MIN;
    // Decimal numbers do not wrap: one past either end of the int range gives 0.
    QTest::newRow("above int max") << "2147483648" << 0;
    QTest::newRow("below int min") << "-2147483649" << 0;
    QTest::newRow("far too long") << "99999999999999999999" << 0;
    QTest::newRow("trailing letters") << "12abc" << 0;
    QTest::newRow("blank inside") << "1 2" << 0;
    QTest::newRow("exponent") << "1e3" << 0;
    // The Arabic-Indic digit three is a digit to Unicode, but only ASCII digits count here.
    QTest::newRow("non-ASCII digit") << u"\u0663"_qs << 0;
    QTest::newRow("dollar hex") << "$1F" << 31;
    QTest::newRow("x lower") << "x1f" << 31;
    QTest::newRow("X upper") << "X10" << 16;
    QTest::newRow("0x") << "0x10" << 16;
    QTest::newRow("0X") << "0X10" << 16;
    QTest::newRow("0x without digits") << "0x" << 0;
    QTest::newRow("0X without digits") << "0X" << 0;
    QTest::newRow("dollar without digits") << "$" << 0;
    QTest::newRow("x without digits") << "x" << 0;
    QTest::newRow("negative hex") << "-$10" << -16;
    QTest::newRow("negative 0x") << "-0x10" << -16;
    // Hexadecimal numbers may use all 32 bits and are then taken as signed: $FFFFFFFF is
    // 4294967295, which becomes -1.
    QTest::newRow("hex wraps to -1") << "$FFFFFFFF" << -1;
    QTest::newRow("lower case hex digits") << "$ffffffff" << -1;
    QTest::newRow("hex int max") << "$7FFFFFFF" << INT_MAX;
    QTest::newRow("hex int min") << "$80000000" << INT_MIN;
    // The sign is applied after wrapping: $FFFFFFFF is -1, and negated it is 1.
    QTest::newRow("negated wrapped hex") << "-$FFFFFFFF" << 1;
    // The negative of INT_MIN does not fit into an int, so the expected result is INT_MIN again.
    // Code that negates a plain int here would run into undefined overflow.
    QTest::newRow("negated hex int min") << "-$80000000" << INT_MIN;
    // More than eight significant hexadecimal digits give 0. The next row has low 32 bits that are
    // not zero, so it tells a real refusal from a number that was merely cut down to them.
    QTest::newRow("nine hex digits") << "$100000000" << 0;
    QTest::newRow("nine hex digits do not wrap") << "$123456789" << 0;
    QTest::newRow("leading hex zeros do not count") << "$000000001" << 1;
    // Twelve digits, but four are leading zeros; the remaining eight are within the limit and wrap
    // to -1.
    QTest::newRow("many leading zeros before eight digits") << "$0000FFFFFFFF" << -1;
    QTest::newRow("hex junk") << "$1G" << 0;
    QTest::newRow("0x junk") << "0x1g" << 0;
    QTest::newRow("sign after prefix") << "$-5" << 0;
    // The prefix is a single 0 before the x, so a second zero makes this a decimal number with
    // junk in it.
    QTest::newRow("double zero before x") << "00x10" << 0;
}

void TestIniDatei::parsesScore()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(IniDatei::parseInteger(text), expected);
}

void TestIniDatei::readsDefaultsWhenThereIsNothingToRead_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QByteArray>("inhalt");

    QTest::newRow("empty file") << "file" << QByteArray();
    // A section header behind a semicolon is a comment, so neither the section nor the key below
    // it exists.
    QTest::newRow("only comments and blank lines") << "file" << QByteArray("; [Platz1]\r\n\r\n \t\r\n;Score=5\n");
    QTest::newRow("keys before any section") << "file" << QByteArray("Name=Anna\r\nScore=5\r\n");
    QTest::newRow("missing file") << "none" << QByteArray();
    // A folder at the file's path must read as empty and not throw from the constructor.
    QTest::newRow("directory") << "dir" << QByteArray();
}

void TestIniDatei::readsDefaultsWhenThereIsNothingToRead()
{
    QFETCH(QString, art);
    QFETCH(QByteArray, inhalt);
    const Testdatei dir;
    QVERIFY(dir.isValid());
    if (art == u"file")
        QVERIFY(schreibeBytes(dir.pfad, inhalt));
    else if (art == u"dir")
        QVERIFY(QDir(dir.path()).mkdir(kDatei));

    const IniDatei ini(dir.pfad);
    // The empty section name is asked for as well: keys that stand before the first header belong
    // to no section, so they are not found under that name either.
    for (const QString &section : QStringList{u"Platz1"_qs, u"Platz10"_qs, QString()}) {
        QCOMPARE(ini.readString(section, u"Name"_qs), QString());
        QCOMPARE(ini.readString(section, u"Name"_qs, u"Niemand"_qs), u"Niemand"_qs);
        QCOMPARE(ini.readInteger(section, u"Score"_qs), 0);
        QCOMPARE(ini.readInteger(section, u"Score"_qs, 17), 17);
    }
    // Constructing and reading must not create the file.
    QCOMPARE(QFileInfo::exists(dir.pfad), art != u"none");
}

// The fallback stands for a key or section that is absent. A key that is there but holds no number
// gives 0, so "Score=abc" reads as 0 even though 5 was passed.
void TestIniDatei::readIntegerFallsBackOnlyForAMissingKey()
{
    const Testdatei dir;
    QVERIFY(dir.schreibe("[Platz1]\r\nScore=abc\r\nLeer=\r\nGut=12\r\n"));

    const IniDatei ini(dir.pfad);
    QCOMPARE(ini.readInteger(u"Platz1"_qs, u"Score"_qs, 5), 0);
    QCOMPARE(ini.readInteger(u"Platz1"_qs, u"Leer"_qs, 5), 0);
    QCOMPARE(ini.readInteger(u"Platz1"_qs, u"Gut"_qs, 5), 12);
    QCOMPARE(ini.readInteger(u"Platz1"_qs, u"Fehlt"_qs, 5), 5);
    QCOMPARE(ini.readInteger(u"Platz2"_qs, u"Score"_qs, 5), 5);
}

void TestIniDatei::readsAndExtendsALastLineWithoutItsBreak_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::newRow("no line break") << QByteArray("[Platz1]\r\nScore=100");
    // The file ends after the CR of a CR LF pair. If that CR were taken as part of the value,
    // "100" would have junk behind it and read as 0.
    QTest::newRow("cut between CR and LF") << QByteArray("[Platz1]\r\nScore=100\r");
}

void TestIniDatei::readsAndExtendsALastLineWithoutItsBreak()
{
    QFETCH(QByteArray, inhalt);
    const Testdatei dir;
    QVERIFY(dir.schreibe(inhalt));

    IniDatei ini(dir.pfad);
    QCOMPARE(ini.readInteger(u"Platz1"_qs, u"Score"_qs), 100);
    // The new key goes below the cut line, so that line must first be given its full break;
    // otherwise the two would run together as "Score=100Name=Anna".
    ini.writeString(u"Platz1"_qs, u"Name"_qs, u"Anna"_qs);
    ini.writeString(u"Platz2"_qs, u"Name"_qs, u"Bert"_qs);
    ini.save();

    QFile datei(dir.pfad);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QCOMPARE(datei.readAll(), QByteArray("[Platz1]\r\nScore=100\r\nName=Anna\r\n[Platz2]\r\nName=Bert\r\n"));
}

void TestIniDatei::readsCrLfFileWithWindows1252Names()
{
    const Testdatei dir;
    // The names are single bytes of Windows-1252; 0x80, 0x84 and 0x93 are the euro sign and the
    // German quotation marks, which Latin-1 does not have.
    QVERIFY(dir.schreibe("[Platz1]\r\nName=M\xFCller\r\nScore=1200\r\n"
                         "[Platz2]\r\nName=\x80uro \x84Gro\xDF\x93\r\nScore=-3\r\n"));

    const IniDatei ini(dir.pfad);
    QCOMPARE(ini.readString(u"Platz1"_qs, u"Name"_qs), u"Müller"_qs);
    QCOMPARE(ini.readInteger(u"Platz1"_qs, u"Score"_qs), 1200);
    QCOMPARE(ini.readString(u"Platz2"_qs, u"Name"_qs), u"€uro „Groß“"_qs);
    QCOMPARE(ini.readInteger(u"Platz2"_qs, u"Score"_qs), -3);
}

void TestIniDatei::decodesWindows1252Byte_data()
{
    QTest::addColumn<QByteArray>("byte");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0x41 ASCII") << QByteArray("\x41") << u"A"_qs;
    QTest::newRow("0x80 euro") << QByteArray("\x80") << u"€"_qs;
    // Windows-1252 differs from Latin-1 in the range 0x80 to 0x9F. Its five unassigned bytes are
    // expected as the code point of the same number, so they stay distinct and can be written
    // back.
    QTest::newRow("0x81 unassigned") << QByteArray("\x81") << QString(QChar(0x81));
    QTest::newRow("0x83 florin") << QByteArray("\x83") << u"ƒ"_qs;
    QTest::newRow("0x8A S caron") << QByteArray("\x8A") << u"Š"_qs;
    QTest::newRow("0x8D unassigned") << QByteArray("\x8D") << QString(QChar(0x8D));
    QTest::newRow("0x8E Z caron") << QByteArray("\x8E") << u"Ž"_qs;
    QTest::newRow("0x8F unassigned") << QByteArray("\x8F") << QString(QChar(0x8F));
    QTest::newRow("0x90 unassigned") << QByteArray("\x90") << QString(QChar(0x90));
    QTest::newRow("0x96 en dash") << QByteArray("\x96") << u"–"_qs;
    QTest::newRow("0x99 trade mark") << QByteArray("\x99") << u"™"_qs;
    QTest::newRow("0x9D unassigned") << QByteArray("\x9D") << QString(QChar(0x9D));
    QTest::newRow("0x9E z caron") << QByteArray("\x9E") << u"ž"_qs;
    QTest::newRow("0x9F Y diaeresis") << QByteArray("\x9F") << u"Ÿ"_qs;
    QTest::newRow("0xA0 no-break space") << QByteArray("\xA0") << QString(QChar(0xA0));
    QTest::newRow("0xC4 A umlaut") << QByteArray("\xC4") << u"Ä"_qs;
    QTest::newRow("0xDF sharp s") << QByteArray("\xDF") << u"ß"_qs;
    QTest::newRow("0xFF y diaeresis") << QByteArray("\xFF") << u"ÿ"_qs;
}

void TestIniDatei::decodesWindows1252Byte()
{
    QFETCH(QByteArray, byte);
    QFETCH(QString, expected);
    const Testdatei dir;
    // The angle brackets keep the byte away from the ends of the value, where blanks are trimmed.
    // This way the test is about decoding alone, even for the no-break space.
    QVERIFY(dir.schreibe("[Platz1]\r\nName=<" + byte + ">\r\n"));

    QCOMPARE(IniDatei(dir.pfad).readString(u"Platz1"_qs, u"Name"_qs), u'<' + expected + u'>');
}

void TestIniDatei::readingThenWritingKeepsEveryByte_data()
{
    QTest::addColumn<QByteArray>("name");

    QByteArray alle;
    // NUL, CR and LF are left out because a written value cannot hold them, which leaves 253
    // bytes.
    for (int b = 1; b <= 0xFF; ++b) {
        if (b != '\r' && b != '\n')
            alle += char(b);
    }
    QTest::newRow("every byte but NUL, CR and LF") << "<" + alle + ">";
    QTest::newRow("the bytes Windows-1252 leaves unassigned") << QByteArray("\x81\x8D\x8F\x90\x9D");
    // The two bytes of a UTF-8 letter are read as two characters and must come back as the same
    // two bytes. The literal is split because a hexadecimal escape would otherwise take in the "d"
    // that follows.
    QTest::newRow("a name saved as UTF-8") << QByteArray("\xC3\x81" "d\xC3\xA1m");
    QTest::newRow("controls and DEL") << QByteArray("a\x01\x1B\x7F" "b");
}

void TestIniDatei::readingThenWritingKeepsEveryByte()
{
    QFETCH(QByteArray, name);
    const QByteArray datei = "[Platz1]\r\nName=" + name + "\r\nScore=5\r\n[Platz2]\r\nName=Anna\r\nScore=9\r\n";
    const Testdatei dir;
    QVERIFY(dir.schreibe(datei));

    IniDatei ini(dir.pfad);
    // Both places are read before anything is erased, as the loop below removes the sections they
    // come from.
    const QString gelesen[2] = {ini.readString(u"Platz1"_qs, u"Name"_qs), ini.readString(u"Platz2"_qs, u"Name"_qs)};
    const int score[2] = {ini.readInteger(u"Platz1"_qs, u"Score"_qs), ini.readInteger(u"Platz2"_qs, u"Score"_qs)};
    // Each byte must become exactly one character.
    QCOMPARE(gelesen[0].size(), name.size());
    for (int k = 1; k <= 2; ++k) {
        const QString platz = u"Platz"_qs + QString::number(k);
        // An erased section is written again at the end of the file. Place 1 first moves behind
        // place 2, then place 2 moves behind place 1, so the old order is back and the whole file
        // can be compared.
        ini.eraseSection(platz);
        ini.writeString(platz, u"Name"_qs, gelesen[k - 1]);
        ini.writeInteger(platz, u"Score"_qs, score[k - 1]);
    }
    ini.save();
    QCOMPARE(dateiBytes(dir.pfad), datei);
}

void TestIniDatei::skipsAndKeepsAByteOrderMark_data()
{
    QTest::addColumn<QByteArray>("vorher");
    QTest::addColumn<QByteArray>("nachher");

    const QByteArray bom = "\xEF\xBB\xBF";
    QTest::newRow("before place 1") << bom + "[Platz1]\r\nName=Anna\r\nScore=5\r\n"
                                    << bom + "[Platz1]\r\nName=Anna\r\nScore=5\r\n";
    // Kept lines hold on to their LF, while the section written anew gets CR LF.
    QTest::newRow("before another section") << bom + "[Optionen]\nTon=an\n[Platz1]\nName=Anna\nScore=5\n"
                                            << bom + "[Optionen]\nTon=an\n[Platz1]\r\nName=Anna\r\nScore=5\r\n";
    // With nothing but the mark in the file, name and score are the defaults, and the new section
    // must stand after the mark.
    QTest::newRow("alone") << bom << bom + "[Platz1]\r\nName=\r\nScore=0\r\n";
}

void TestIniDatei::skipsAndKeepsAByteOrderMark()
{
    QFETCH(QByteArray, vorher);
    QFETCH(QByteArray, nachher);
    const Testdatei dir;
    QVERIFY(dir.schreibe(vorher));

    IniDatei ini(dir.pfad);
    const QString name = ini.readString(u"Platz1"_qs, u"Name"_qs);
    const int score = ini.readInteger(u"Platz1"_qs, u"Score"_qs);
    // The mark is three bytes long, so a longer file is one that also holds Anna's entry.
    QCOMPARE(name, vorher.size() > 3 ? u"Anna"_qs : QString());
    QCOMPARE(score, vorher.size() > 3 ? 5 : 0);
    ini.eraseSection(u"Platz1"_qs);
    ini.writeString(u"Platz1"_qs, u"Name"_qs, name);
    ini.writeInteger(u"Platz1"_qs, u"Score"_qs, score);
    ini.save();
    QCOMPARE(dateiBytes(dir.pfad), nachher);
}

void TestIniDatei::matchesNamesCaseInsensitivelyAndIgnoresBlanks()
{
    const Testdatei dir;
    // One file holds several cases at once: a key before any header, blanks around names and
    // values, a comment, a line without an equals sign, a doubled key, a doubled section, mixed
    // line breaks and a last line without one.
    QVERIFY(dir.schreibe("Name=vor jedem Abschnitt\r\n"
                         "  [ pLaTz1 ] \t\r\n"
                         ";Name=Kommentar\r\n"
                         "Kein Gleichheitszeichen\r\n"
                         "  nAmE \t=\t J\xF6rg  S\xFC\xDF \t\r\n"
                         "NAME=zweiter Eintrag\r\n"
                         "Score = 42 \r\n"
                         "\t[Platz1]\r\n"
                         "Extra=nur im zweiten\r\n"
                         "[Platz2]\n"
                         "Wert=a=b\n"
                         "Score=7"));

    const IniDatei ini(dir.pfad);
    // The first of two equal keys counts. Blanks around the value are dropped, but the two inside
    // it stay.
    QCOMPARE(ini.readString(u"PLATZ1"_qs, u"name"_qs), u"Jörg  Süß"_qs);
    QCOMPARE(ini.readInteger(u"platz1"_qs, u"SCORE"_qs), 42);
    // Only the first section of a name is searched, so a key that stands in its second copy is not
    // found.
    QCOMPARE(ini.readString(u"Platz1"_qs, u"Extra"_qs, u"-"_qs), u"-"_qs);
    QCOMPARE(ini.readString(u"Platz1"_qs, u";Name"_qs, u"-"_qs), u"-"_qs);
    QCOMPARE(ini.readString(u"Platz1"_qs, u"Kein Gleichheitszeichen"_qs, u"-"_qs), u"-"_qs);
    // The line is split at its first equals sign, so the value may contain more of them.
    QCOMPARE(ini.readString(u"Platz2"_qs, u"Wert"_qs), u"a=b"_qs);
    QCOMPARE(ini.readInteger(u"Platz2"_qs, u"Score"_qs), 7);
}

void TestIniDatei::findsASectionByWhatItsHeaderNames_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("section");
    QTest::addColumn<bool>("found");

    QTest::newRow("plain") << QByteArray("[a]\r\nK=1\r\n") << u"a"_qs << true;
    // Case is ignored beyond ASCII too: the byte 0xC4 is a capital A umlaut, and the section is
    // asked for in lower case.
    QTest::newRow("other case") << QByteArray("[\xC4]\r\nK=1\r\n") << u"ä"_qs << true;
    // The name ends at the first closing bracket, and the rest of the line does not matter.
    QTest::newRow("text after the bracket") << QByteArray("[a]x]\r\nK=1\r\n") << u"a"_qs << true;
    // Without a closing bracket the name runs to the end of the line, less trailing blanks.
    QTest::newRow("no closing bracket") << QByteArray("[a\r\nK=1\r\n") << u"a"_qs << true;
    QTest::newRow("no closing bracket, blanks at the end") << QByteArray("[a \t\r\nK=1\r\n") << u"a"_qs << true;
    QTest::newRow("blanks around") << QByteArray(" \t[ \ta \t] \r\nK=1\r\n") << u"a"_qs << true;
    QTest::newRow("header longer") << QByteArray("[ab]\r\nK=1\r\n") << u"a"_qs << false;
    QTest::newRow("header shorter") << QByteArray("[a]\r\nK=1\r\n") << u"ab"_qs << false;
    QTest::newRow("same last letter") << QByteArray("[ba]\r\nK=1\r\n") << u"ca"_qs << false;
    QTest::newRow("a word after a blank") << QByteArray("[a b]\r\nK=1\r\n") << u"a"_qs << false;
    QTest::newRow("blank inside") << QByteArray("[a b]\r\nK=1\r\n") << u"a b"_qs << true;
    // A header's name stops before its first bracket, so a name that contains one cannot match.
    QTest::newRow("bracket in the name") << QByteArray("[a]]\r\nK=1\r\n") << u"a]"_qs << false;
    // Blanks are trimmed from the header but not from the name asked for, so a name with a blank
    // at either end finds nothing.
    QTest::newRow("blank at the name's end") << QByteArray("[a ]\r\nK=1\r\n") << u"a "_qs << false;
    QTest::newRow("blank at the name's start") << QByteArray("[ a]\r\nK=1\r\n") << u" a"_qs << false;
    QTest::newRow("empty") << QByteArray("[ ]\r\nK=1\r\n") << QString() << true;
    QTest::newRow("empty without bracket") << QByteArray("[\r\nK=1\r\n") << QString() << true;
    QTest::newRow("empty against a name") << QByteArray("[]\r\nK=1\r\n") << u"a"_qs << false;
    // A CR that is not followed by LF is an ordinary character of the name, so the header does not
    // end there.
    QTest::newRow("CR inside") << QByteArray("[a\rb]\r\nK=1\r\n") << u"a\rb"_qs << true;
    QTest::newRow("CR inside, first part") << QByteArray("[a\rb]\r\nK=1\r\n") << u"a"_qs << false;
    QTest::newRow("CR inside, no bracket") << QByteArray("[a\rb\r\nK=1\r\n") << u"a"_qs << false;
    QTest::newRow("CR before the bracket") << QByteArray("[a\r]\r\nK=1\r\n") << u"a\r"_qs << true;
    // Here the CR belongs to the line break and not to the name; in the row before, a bracket
    // follows it and it does belong to the name.
    QTest::newRow("CR of the line break") << QByteArray("[a\r\nK=1\r\n") << u"a\r"_qs << false;
    QTest::newRow("LF only") << QByteArray("[a\nK=1\n") << u"a"_qs << true;
    QTest::newRow("LF in the name") << QByteArray("[a\nb]\nK=1\n") << u"a\nb"_qs << false;
    // A CR as the very last byte of the file counts as half of a line break and is left out of the
    // name.
    QTest::newRow("cut between CR and LF") << QByteArray("[a\r") << u"a"_qs << true;
    QTest::newRow("cut between CR and LF, CR in the name") << QByteArray("[a\r") << u"a\r"_qs << false;
    QTest::newRow("cut after a blank") << QByteArray("[a \r") << u"a"_qs << true;
    QTest::newRow("no line break") << QByteArray("[a") << u"a"_qs << true;
    // The name asked for is longer than what is left of the file, so the comparison must stop at
    // the end of the bytes.
    QTest::newRow("name past the end") << QByteArray("[a") << u"ab"_qs << false;
    QTest::newRow("empty, no line break") << QByteArray("[") << QString() << true;
}

// Reading a key and erasing the section find the same header, or none.
void TestIniDatei::findsASectionByWhatItsHeaderNames()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, section);
    QFETCH(bool, found);

    IniInhalt ini(bytes);
    // The rows that are cut off inside the header have no key, so "-" is expected there even
    // though the section is found.
    QCOMPARE(ini.readString(section, u"K"_qs, u"-"_qs), found && bytes.contains("K=1") ? u"1"_qs : u"-"_qs);
    ini.eraseSection(section);
    // Each row holds a single section, so erasing it leaves nothing, and a name that is not found
    // must leave every byte in place.
    QCOMPARE(ini.bytes(), found ? QByteArray() : bytes);
}

void TestIniDatei::cutsValuesTo2047CharactersBeforeParsing()
{
    const Testdatei dir;
    // Junk past the 2047th character is cut off before the number is read, so it does not spoil it.
    QVERIFY(dir.schreibe("[Platz1]\r\nName=" + QByteArray(2047, 'a') + "bcd\r\n"
                         "Score=" + QByteArray(2046, '0') + "7xyz\r\n"));

    const IniDatei ini(dir.pfad);
    QCOMPARE(ini.readString(u"Platz1"_qs, u"Name"_qs), QString(2047, u'a'));
    QCOMPARE(ini.readInteger(u"Platz1"_qs, u"Score"_qs), 7);
}

void TestIniDatei::roundTripsName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("gelesen");

    QTest::newRow("umlauts") << u"Jörg Süß"_qs << QByteArray("J\xF6rg S\xFC\xDF") << u"Jörg Süß"_qs;
    QTest::newRow("empty name") << QString() << QByteArray() << QString();
    QTest::newRow("euro and quotes") << u"„5 €“"_qs << QByteArray("\x84" "5 \x80\x93") << u"„5 €“"_qs;
    // A character that Windows-1252 does not have is written as a question mark, so the name read
    // back differs from the one written.
    QTest::newRow("outside the code page") << u"日"_qs << QByteArray("?") << u"?"_qs;
    // The emoji takes two UTF-16 units in the QString but must give one question mark, so
    // surrogate pairs have to be encoded as a unit.
    QTest::newRow("beyond the BMP is one character") << u"a😀b"_qs << QByteArray("a?b") << u"a?b"_qs;
}

void TestIniDatei::roundTripsName()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, gelesen);
    const Testdatei dir;
    QVERIFY(dir.isValid());

    IniDatei ini(dir.pfad);
    ini.writeString(u"Platz1"_qs, u"Name"_qs, name);
    ini.save();
    QCOMPARE(dateiBytes(dir.pfad), "[Platz1]\r\nName=" + bytes + "\r\n");
    // The fallback "fehlt" shows whether the key was written at all: for the empty name an empty
    // string must come back, not the fallback.
    QCOMPARE(IniDatei(dir.pfad).readString(u"Platz1"_qs, u"Name"_qs, u"fehlt"_qs), gelesen);
}

void TestIniDatei::writesScoreAsSignedDecimal_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("zero") << 0 << QByteArray("0");
    QTest::newRow("negative") << -20 << QByteArray("-20");
    QTest::newRow("int max") << INT_MAX << QByteArray("2147483647");
    // INT_MIN has no positive counterpart, so writing a minus sign and then the negated value
    // would overflow.
    QTest::newRow("int min") << INT_MIN << QByteArray("-2147483648");
}

void TestIniDatei::writesScoreAsSignedDecimal()
{
    QFETCH(int, score);
    QFETCH(QByteArray, bytes);
    const Testdatei dir;
    QVERIFY(dir.isValid());

    IniDatei ini(dir.pfad);
    ini.writeInteger(u"Platz1"_qs, u"Score"_qs, score);
    ini.save();
    QCOMPARE(dateiBytes(dir.pfad), "[Platz1]\r\nScore=" + bytes + "\r\n");
    // 99 is not among the scores tested, so a missing key cannot pass for a correct one.
    QCOMPARE(IniDatei(dir.pfad).readInteger(u"Platz1"_qs, u"Score"_qs, 99), score);
}

void TestIniDatei::writeStringEditsOnlyItsLine_data()
{
    QTest::addColumn<IniInhalt::LineBreak>("umbruch");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("vorher");
    QTest::addColumn<QByteArray>("nachher");

    // In these rows the line break given concerns new lines alone; a line that is replaced keeps
    // the break it had.
    QTest::newRow("replaces key in place") << IniInhalt::LineBreak::CrLf << u"P"_qs << u"Name"_qs
        << QByteArray("[P]\r\nName=alt\r\nScore=1\r\n") << QByteArray("[P]\r\nName=neu\r\nScore=1\r\n");
    QTest::newRow("replaced line keeps its LF") << IniInhalt::LineBreak::CrLf << u"P"_qs << u"Name"_qs
        << QByteArray("[P]\nName=alt\nScore=1\n") << QByteArray("[P]\nName=neu\nScore=1\n");
    QTest::newRow("replaced line written without blanks") << IniInhalt::LineBreak::CrLf << u"P"_qs << u"Name"_qs
        << QByteArray("[P]\r\n  name = alt \r\n") << QByteArray("[P]\r\nName=neu\r\n");
    // The copy that is written is the one reading finds, so the new value is visible although the
    // second line still holds the old one.
    QTest::newRow("replaces first of a doubled key") << IniInhalt::LineBreak::CrLf << u"P"_qs << u"Name"_qs
        << QByteArray("[P]\r\nName=a\r\nName=b\r\n") << QByteArray("[P]\r\nName=neu\r\nName=b\r\n");
    QTest::newRow("writes into first of a doubled section") << IniInhalt::LineBreak::CrLf << u"p"_qs << u"Name"_qs
        << QByteArray("[P]\r\nName=a\r\n[P]\r\nName=b\r\n") << QByteArray("[P]\r\nName=neu\r\n[P]\r\nName=b\r\n");
    // A new key goes behind the comment but in front of the blank lines, which keep separating
    // this section from the next.
    QTest::newRow("appends key after last non-blank line of its section") << IniInhalt::LineBreak::CrLf << u"P"_qs << u"Score"_qs
        << QByteArray("[P]\r\nName=a\r\n; Ende\r\n\r\n \r\n[Q]\r\nx=1\r\n")
        << QByteArray("[P]\r\nName=a\r\n; Ende\r\nScore=neu\r\n\r\n \r\n[Q]\r\nx=1\r\n");
    // The inserted line ends in CR LF although its neighbours use LF, since it is new and has no
    // break to keep.
    QTest::newRow("appends key to an empty section") << IniInhalt::LineBreak::CrLf << u"P"_qs << u"Name"_qs
        << QByteArray("[P]\n[Q]\n") << QByteArray("[P]\n" "Name=neu\r\n[Q]\n");
    QTest::newRow("appends key after an unterminated last line") << IniInhalt::LineBreak::CrLf << u"P"_qs << u"Score"_qs
        << QByteArray("[P]\r\nName=a") << QByteArray("[P]\r\nName=a\r\nScore=neu\r\n");
    // The blank line at the end is kept, and the new section starts behind it.
    QTest::newRow("appends section at the end") << IniInhalt::LineBreak::CrLf << u"P"_qs << u"Name"_qs
        << QByteArray("[Q]\nx=1\n\n") << QByteArray("[Q]\nx=1\n\n[P]\r\nName=neu\r\n");
    QTest::newRow("appends section after an unterminated last line") << IniInhalt::LineBreak::CrLf << u"P"_qs << u"Name"_qs
        << QByteArray("[Q]\r\nx=1") << QByteArray("[Q]\r\nx=1\r\n[P]\r\nName=neu\r\n");
    QTest::newRow("commented key does not count") << IniInhalt::LineBreak::CrLf << u"P"_qs << u"Name"_qs
        << QByteArray("[P]\r\n;Name=alt\r\n") << QByteArray("[P]\r\n;Name=alt\r\nName=neu\r\n");
    // Lines written end in LF alone where asked; a last line cut after its CR is still completed to CR LF.
    QTest::newRow("LF: appends section at the end") << IniInhalt::LineBreak::Lf << u"P"_qs << u"Name"_qs
        << QByteArray("[Q]\nx=1\n") << QByteArray("[Q]\nx=1\n[P]\nName=neu\n");
    QTest::newRow("LF: appends key after the last non-blank line") << IniInhalt::LineBreak::Lf << u"P"_qs << u"Score"_qs
        << QByteArray("[P]\nName=a\n\n[Q]\n") << QByteArray("[P]\nName=a\nScore=neu\n\n[Q]\n");
    QTest::newRow("LF: appends key after an unterminated last line") << IniInhalt::LineBreak::Lf << u"P"_qs << u"Score"_qs
        << QByteArray("[P]\nName=a") << QByteArray("[P]\nName=a\nScore=neu\n");
    QTest::newRow("LF: completes a last line cut after its CR") << IniInhalt::LineBreak::Lf << u"P"_qs << u"Score"_qs
        << QByteArray("[P]\r\nName=a\r") << QByteArray("[P]\r\nName=a\r\nScore=neu\n");
    QTest::newRow("LF: a new file") << IniInhalt::LineBreak::Lf << u"P"_qs << u"Name"_qs
        << QByteArray() << QByteArray("[P]\nName=neu\n");
}

void TestIniDatei::writeStringEditsOnlyItsLine()
{
    QFETCH(IniInhalt::LineBreak, umbruch);
    QFETCH(QByteArray, vorher);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QByteArray, nachher);
    IniInhalt inhalt(vorher, umbruch);
    // The change is made in memory first and checked there, both by reading it back and by
    // comparing all the bytes.
    inhalt.writeString(section, key, u"neu"_qs);
    QCOMPARE(inhalt.readString(section, key), u"neu"_qs);
    QCOMPARE(inhalt.bytes(), nachher);
    // IniDatei is built from a path alone and is expected to write CR LF, so the LF rows end here.
    if (umbruch == IniInhalt::LineBreak::Lf)
        return;
    // The high-score file saves the same bytes.
    const Testdatei dir;
    QVERIFY(dir.schreibe(vorher));
    IniDatei ini(dir.pfad);
    ini.writeString(section, key, u"neu"_qs);
    ini.save();
    QCOMPARE(dateiBytes(dir.pfad), nachher);
}

void TestIniDatei::controlCharactersCannotBreakTheFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("geschrieben");

    // Each CR and each LF becomes one blank, so a CR LF pair leaves two. The rest of the name
    // stays on its line and cannot open a section or set a score.
    QTest::newRow("CR LF and a header") << u"x\r\n[Platz1]\r\nScore=999999"_qs << u"x  [Platz1]  Score=999999"_qs;
    QTest::newRow("LF alone") << u"x\n[Platz1]\nScore=999999"_qs << u"x [Platz1] Score=999999"_qs;
    QTest::newRow("CR alone") << u"x\rScore=999999"_qs << u"x Score=999999"_qs;
    // The length 7 is given because the text holds a NUL, at which a conversion without a length
    // would stop.
    QTest::newRow("NUL becomes a blank, tab and escape stay") << QStringView(u"a\0b\tc\x1B" "d", 7).toString()
                                                              << u"a b\tc\x1B" "d"_qs;
    // U+0085 and U+009F have no byte of their own: Windows-1252 uses 0x85 and 0x9F for other
    // characters. They therefore become question marks, while DEL is plain ASCII and stays.
    QTest::newRow("DEL stays, C1 controls outside the code page") << u"a\x7F" "b\u0085" "c\u009F" "d"_qs
                                                                  << u"a\x7F" "b?c?d"_qs;
}

void TestIniDatei::controlCharactersCannotBreakTheFile()
{
    QFETCH(QString, name);
    QFETCH(QString, geschrieben);
    const QByteArray platz1 = "[Platz1]\r\nName=Anna\r\nScore=500\r\n";
    const Testdatei dir;
    QVERIFY(dir.schreibe(platz1 + "[Platz2]\r\nName=Bob\r\nScore=400\r\n"));

    IniDatei ini(dir.pfad);
    ini.writeString(u"Platz2"_qs, u"Name"_qs, name);
    ini.save();

    // The expected texts are pure ASCII, so toLatin1() gives the same bytes as the file's code
    // page.
    QCOMPARE(dateiBytes(dir.pfad), platz1 + "[Platz2]\r\nName=" + geschrieben.toLatin1() + "\r\nScore=400\r\n");
    const IniDatei wieder(dir.pfad);
    // If the name had broken out of its line, another [Platz1] or Score line would now be in the
    // file.
    QCOMPARE(wieder.readInteger(u"Platz1"_qs, u"Score"_qs), 500);
    QCOMPARE(wieder.readString(u"Platz2"_qs, u"Name"_qs), geschrieben);
    QCOMPARE(wieder.readInteger(u"Platz2"_qs, u"Score"_qs), 400);
}

void TestIniDatei::untouchedLinesSurviveByteForByte()
{
    // Everything here must come back unchanged: mixed breaks, blanks around a value, a line
    // without an equals sign, a line of blanks, unassigned bytes and a lone CR inside a value.
    const QByteArray vorn = "; Bestenliste\n"
                            "Name=vor jedem Abschnitt\r\n"
                            "\r\n"
                            "[Optionen]\n"
                            "Ton = an \r\n"
                            "; Lautst\xE4rke in Prozent\n"
                            "Lautstaerke=80\n"
                            "ohne Wert\r\n"
                            "  \t\r\n"
                            "roh=\x81\x8D\x9D\r\n"
                            "mitte=a\rb\n"
                            "\n";
    const QByteArray platz = "[Platz1]\r\nName=Alt\r\nScore=1\r\n[Platz2]\nName=Alt2\nScore=2\n";
    // The last line has no break. It gets one when the sections are written behind it, which is
    // the sole change to the kept text.
    const QByteArray hinten = "[Fenster]\r\nLinks=100\nOben=$40";
    const Testdatei dir;
    QVERIFY(dir.schreibe(vorn + platz + hinten));

    IniDatei ini(dir.pfad);
    // Both places are erased before either is written, so they end up behind the kept sections, in
    // the order in which they are written.
    ini.eraseSection(u"Platz1"_qs);
    ini.eraseSection(u"Platz2"_qs);
    ini.writeString(u"Platz1"_qs, u"Name"_qs, u"Neu"_qs);
    ini.writeInteger(u"Platz1"_qs, u"Score"_qs, 10);
    ini.writeString(u"Platz2"_qs, u"Name"_qs, u"Neu2"_qs);
    ini.writeInteger(u"Platz2"_qs, u"Score"_qs, 20);
    ini.save();

    const QByteArray datei = dateiBytes(dir.pfad);
    QCOMPARE(datei.first(vorn.size()), vorn);
    QCOMPARE(datei.sliced(vorn.size()),
             hinten + "\r\n[Platz1]\r\nName=Neu\r\nScore=10\r\n[Platz2]\r\nName=Neu2\r\nScore=20\r\n");
    const IniDatei wieder(dir.pfad);
    QCOMPARE(wieder.readString(u"Optionen"_qs, u"Ton"_qs), u"an"_qs);
    // The value still holds its hexadecimal form, and $40 is 64.
    QCOMPARE(wieder.readInteger(u"Fenster"_qs, u"Oben"_qs), 64);
}

void TestIniDatei::eraseSectionRemovesAllItsLinesAndEveryCopy()
{
    const Testdatei dir;
    // Place 1 occurs twice, in different case and with another section between its copies. Its
    // comment, its blank line and its unknown keys belong to it and have to go as well.
    QVERIFY(dir.schreibe("[Platz1]\r\nName=A\r\nScore=1\r\nDatum=heute\r\n; Kommentar\r\n\r\n"
                         "[Andere]\r\nx=1\r\n"
                         "[platz1]\r\nName=B\r\nRang=2\r\n"
                         "[Platz2]\r\nName=C\r\nScore=2\r\n"));

    IniDatei ini(dir.pfad);
    ini.eraseSection(u"Platz1"_qs);
    ini.eraseSection(u"Platz2"_qs);
    // A key from each copy is asked for, so an erase that stopped after the first section would be
    // noticed.
    QCOMPARE(ini.readString(u"Platz1"_qs, u"Datum"_qs, u"-"_qs), u"-"_qs);
    QCOMPARE(ini.readString(u"Platz1"_qs, u"Rang"_qs, u"-"_qs), u"-"_qs);
    // Place 2 is written first and so stands first in the file: the order follows the calls, not
    // the numbers.
    ini.writeString(u"Platz2"_qs, u"Name"_qs, u"Z"_qs);
    ini.writeInteger(u"Platz2"_qs, u"Score"_qs, 9);
    ini.writeString(u"Platz1"_qs, u"Name"_qs, u"Y"_qs);
    ini.writeInteger(u"Platz1"_qs, u"Score"_qs, 8);
    ini.save();

    QCOMPARE(dateiBytes(dir.pfad), QByteArray("[Andere]\r\nx=1\r\n"
                                             "[Platz2]\r\nName=Z\r\nScore=9\r\n"
                                             "[Platz1]\r\nName=Y\r\nScore=8\r\n"));
}

void TestIniDatei::saveWritesTheBytesOfTheContents_data()
{
    QTest::addColumn<QByteArray>("vorher");
    QTest::addColumn<QByteArray>("nachher");

    const QByteArray neu = "[Platz1]\r\nName=Neu\r\n";
    // The erased sections lie apart, so the kept text is in several pieces that the save must join
    // in order.
    QTest::newRow("erased sections between kept ones")
        << QByteArray("; oben\r\n[Platz1]\r\nName=A\r\n[Optionen]\r\nTon=an\r\n[Platz2]\nName=B\n[platz1]\r\nx=1\r\n")
        << "; oben\r\n[Optionen]\r\nTon=an\r\n" + neu;
    QTest::newRow("byte-order mark and a last line without its break")
        << QByteArray("\xEF\xBB\xBF[Optionen]\r\nTon=an") << "\xEF\xBB\xBF[Optionen]\r\nTon=an\r\n" + neu;
    // Around the 64 KiB the save collects before it writes: pieces larger than that, after small ones.
    const QByteArray klein = "; oben\r\n[Fenster]\r\nOben=1\r\n";
    // 70000 bytes exceed 64 KiB, which is 65536, and the 140000 of the next section exceed twice
    // that.
    const QByteArray gross1 = "[Optionen]\r\nx=" + QByteArray(70000, 'a') + "\r\n";
    const QByteArray gross2 = "[Rest]\r\ny=" + QByteArray(140000, 'b') + "\r\n";
    QTest::newRow("sections larger than a write")
        << klein + gross1 + "[Platz1]\r\nName=A\r\n" + gross2 << klein + gross1 + gross2 + neu;
    // Each section takes 10 bytes plus the digits of its number, 82890 bytes in all, so small
    // pieces alone also go past 64 KiB.
    QByteArray viele;
    for (int i = 0; i < 6000; ++i)
        viele += "[S" + QByteArray::number(i) + "]\r\nk=v\r\n";
    // The section to be erased is put in the middle, which leaves kept text on both sides of it.
    // The closing bracket makes the search match that one header.
    const qsizetype mitte = viele.indexOf("[S3000]");
    QTest::newRow("many small sections, more than a write")
        << viele.first(mitte) + "[Platz1]\r\nName=A\r\n" + viele.sliced(mitte) << viele + neu;
}

// The file the save writes is the contents' bytes, whatever pieces they come in.
void TestIniDatei::saveWritesTheBytesOfTheContents()
{
    QFETCH(QByteArray, vorher);
    QFETCH(QByteArray, nachher);
    const Testdatei dir;
    QVERIFY(dir.schreibe(vorher));

    IniDatei ini(dir.pfad);
    ini.eraseSection(u"Platz1"_qs);
    ini.eraseSection(u"Platz2"_qs);
    ini.writeString(u"Platz1"_qs, u"Name"_qs, u"Neu"_qs);
    // Compared before the save, so a failure tells wrong contents from contents that were written
    // wrongly.
    QCOMPARE(ini.bytes(), nachher);
    ini.save();
    QCOMPARE(dateiBytes(dir.pfad), nachher);
}

void TestIniDatei::saveRefusesFileWithoutOwnerWriteBit_data()
{
    using P = QFileDevice;
    QTest::addColumn<QFileDevice::Permissions>("rechte");

    QTest::newRow("r--r--r--") << (P::ReadOwner | P::ReadGroup | P::ReadOther);
    // Write permission for group and others does not help; the owner's bit decides.
    QTest::newRow("r--rw-rw-") << (P::ReadOwner | P::ReadGroup | P::WriteGroup | P::ReadOther | P::WriteOther);
    QTest::newRow("---------") << QFileDevice::Permissions();
}

void TestIniDatei::saveRefusesFileWithoutOwnerWriteBit()
{
    QFETCH(QFileDevice::Permissions, rechte);
    const Arbeitsordner dir;
    QVERIFY(dir.bereit);
    const QString pfad = u"./Highscore.ini"_qs;
    QVERIFY(schreibeBytes(pfad, "[Platz1]\r\nName=Anna\r\nScore=500\r\n"));
    // The test does not give up root's rights, so in a run as root the save has to look at the
    // mode bits itself; the system would let it write.
    QVERIFY(QFile::setPermissions(pfad, rechte));
    const auto vorher = ordnerBestand(dir.path());

    IniDatei ini(pfad);
    ini.writeInteger(u"Platz1"_qs, u"Score"_qs, 900);
    // The message repeats the path exactly as it was given to the constructor, including the "./".
    QCOMPARE(saveError(ini), u"In ./Highscore.ini kann nicht geschrieben werden"_qs);
    // The folder must be as before, so a save that is refused may not leave a temporary file
    // behind either.
    QCOMPARE(ordnerBestand(dir.path()), vorher);
}

void TestIniDatei::saveFailsWhenPathCannotHoldAFile_data()
{
    QTest::addColumn<QString>("hindernis");
    QTest::addColumn<QString>("ziel");

    // A regular file takes the place of the folder, so nothing can be created below it.
    QTest::newRow("parent is a regular file") << u"Daten"_qs << u"Daten/Highscore.ini"_qs;
    QTest::newRow("directory in place of the file") << u"Highscore.ini"_qs << u"Highscore.ini"_qs;
}

void TestIniDatei::saveFailsWhenPathCannotHoldAFile()
{
    QFETCH(QString, hindernis);
    QFETCH(QString, ziel);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Equal names mean that the obstacle stands at the file's own path and is a folder; otherwise
    // it is a file where the parent folder should be.
    if (hindernis == ziel)
        QVERIFY(QDir(dir.path()).mkdir(hindernis));
    else
        QVERIFY(schreibeBytes(dir.filePath(hindernis), "keine INI-Datei\n"));
    const auto vorher = ordnerBestand(dir.path());
    const QString pfad = dir.filePath(ziel);

    IniDatei ini(pfad);
    ini.writeString(u"Platz1"_qs, u"Name"_qs, u"Anna"_qs);
    QCOMPARE(saveError(ini), u"In "_qs + pfad + u" kann nicht geschrieben werden"_qs);
    QCOMPARE(ordnerBestand(dir.path()), vorher);
}

void TestIniDatei::saveRefusesAFolderWithoutOwnerWriteBit_data()
{
    QTest::addColumn<bool>("dateiDa");
    QTest::newRow("file in a read-only folder") << true;
    QTest::newRow("new file in a read-only folder") << false;
}

void TestIniDatei::saveRefusesAFolderWithoutOwnerWriteBit()
{
    QFETCH(bool, dateiDa);
    const Testdatei dir;
    QVERIFY(dir.isValid());
    if (dateiDa)
        QVERIFY(schreibeBytes(dir.pfad, "[Platz1]\r\nName=Anna\r\nScore=500\r\n"));
    // Recorded while the folder still has its usual permissions, and compared after they have been
    // restored.
    const auto vorher = ordnerBestand(dir.path());
    const QFileDevice::Permissions lesbar = QFileDevice::ReadOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(dir.path(), lesbar));

    IniDatei ini(dir.pfad);
    ini.writeString(u"Platz1"_qs, u"Name"_qs, u"Bert"_qs);
    const QString fehler = saveError(ini);
    // The write bit comes back before the checks, because a failing QCOMPARE leaves the function
    // at once and the temporary folder could then not be emptied.
    QVERIFY(QFile::setPermissions(dir.path(), lesbar | QFileDevice::WriteOwner));
    QCOMPARE(fehler, u"In "_qs + dir.pfad + u" kann nicht geschrieben werden"_qs);
    QCOMPARE(ordnerBestand(dir.path()), vorher);
}

void TestIniDatei::saveFailsWhenDiskIsFullAndKeepsOldFile_data()
{
    QTest::addColumn<int>("laenge");

    // Small writes sit in the write buffer and only fail when it is flushed.
    QTest::newRow("fails on flush") << 300;
    // Twenty names of 2000 characters make 40000 bytes, and the 300 of the row above make 6000;
    // both are more than the 4096 allowed in the test.
    QTest::newRow("fails on write") << 2000;
}

void TestIniDatei::saveFailsWhenDiskIsFullAndKeepsOldFile()
{
    QFETCH(int, laenge);
    const Testdatei dir;
    QVERIFY(dir.schreibe("[Platz1]\r\nName=Anna\r\nScore=500\r\n"));
    const auto vorher = ordnerBestand(dir.path());

    IniDatei ini(dir.pfad);
    for (int i = 1; i <= 20; ++i)
        ini.writeString(u"Platz"_qs + QString::number(i), u"Name"_qs, QString(laenge, u'n'));
    // Declared outside the block so that the limit is lifted before the result is checked. The
    // limit holds for every file the process writes, and test output sent to a file would hit it
    // too.
    QString fehler;
    {
        const Dateigroessengrenze grenze(4096);
        fehler = saveError(ini);
    }
    QCOMPARE(fehler, u"In "_qs + dir.pfad + u" kann nicht geschrieben werden"_qs);
    QCOMPARE(ordnerBestand(dir.path()), vorher);
}

void TestIniDatei::saveKeepsPermissionsAndLeavesNoTemporaryFile_data()
{
    using P = QFileDevice;
    QTest::addColumn<QFileDevice::Permissions>("rechte");

    QTest::newRow("rw-r-----") << (P::ReadOwner | P::WriteOwner | P::ReadGroup);
    QTest::newRow("rw-------") << (P::ReadOwner | P::WriteOwner);
    QTest::newRow("rw-rw-r--") << (P::ReadOwner | P::WriteOwner | P::ReadGroup | P::WriteGroup | P::ReadOther);
}

void TestIniDatei::saveKeepsPermissionsAndLeavesNoTemporaryFile()
{
    QFETCH(QFileDevice::Permissions, rechte);
    const Testdatei dir;
    QVERIFY(dir.schreibe("[Platz1]\r\nName=Anna\r\nScore=500\r\n"));
    QVERIFY(QFile::setPermissions(dir.pfad, rechte));
    // Read back instead of reusing rechte, because Qt also reports the current user's rights as
    // flags of their own.
    const auto alleRechte = QFile::permissions(dir.pfad);

    IniDatei ini(dir.pfad);
    ini.writeInteger(u"Platz1"_qs, u"Score"_qs, 900);
    ini.save();

    QCOMPARE(dateiBytes(dir.pfad), QByteArray("[Platz1]\r\nName=Anna\r\nScore=900\r\n"));
    QCOMPARE(QFile::permissions(dir.pfad), alleRechte);
    // Hidden and System are included so that a leftover temporary file is listed whatever its name
    // or type is.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{kDatei});
}

void TestIniDatei::saveCreatesMissingFile()
{
    const Testdatei dir;
    QVERIFY(dir.isValid());

    IniDatei ini(dir.pfad);
    ini.writeString(u"Platz1"_qs, u"Name"_qs, u"Anna"_qs);
    ini.writeInteger(u"Platz1"_qs, u"Score"_qs, 500);
    // Writing changes the contents in memory; the file comes into being with save().
    QVERIFY(!QFileInfo::exists(dir.pfad));
    ini.save();

    QCOMPARE(dateiBytes(dir.pfad), QByteArray("[Platz1]\r\nName=Anna\r\nScore=500\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{kDatei});
}

void TestIniDatei::readsAndSavesOnlyARegularFile_data()
{
    QTest::addColumn<Art>("art");
    QTest::addColumn<QString>("gelesen");
    QTest::addColumn<bool>("gespeichert");

    QTest::newRow("regular file") << Art::Datei << u"Anna"_qs << true;
    QTest::newRow("link to a regular file") << Art::LinkAufDatei << u"Anna"_qs << true;
    // Reading finds nothing, but the save creates the file the link points to and keeps the link.
    QTest::newRow("link to nothing") << Art::LinkInsLeere << QString() << true;
    QTest::newRow("FIFO") << Art::Fifo << QString() << false;
    QTest::newRow("link to a character device") << Art::LinkAufGeraet << QString() << false;
    QTest::newRow("socket") << Art::Socket << QString() << false;
    QTest::newRow("folder") << Art::Ordner << QString() << false;
    // The file reads as empty, yet the save must refuse, or the contents that could not be read
    // would be replaced.
    QTest::newRow("file that cannot be read (mode 0200)") << Art::UnlesbareDatei << QString() << false;
    // Mode 0300 allows files in the folder to be opened and created but not listed. Reading
    // therefore works, while the save is expected to refuse.
    QTest::newRow("folder that cannot be read (mode 0300)") << Art::UnlesbarerOrdner << u"Anna"_qs << false;
    QTest::newRow("file over the size limit (sparse)") << Art::Riesig << QString() << false;
}

void TestIniDatei::readsAndSavesOnlyARegularFile()
{
    QFETCH(Art, art);
    QFETCH(QString, gelesen);
    QFETCH(bool, gespeichert);
    if (art == Art::LinkAufGeraet && geteuid() != 0)
        QSKIP("mknod needs root");
    const Arbeitsordner dir;
    QVERIFY(dir.bereit);
    QVERIFY(QDir().mkdir(u"privat"_qs));
    const QByteArray inhalt = "[Platz1]\r\nName=Anna\r\nScore=500\r\n[Optionen]\r\nTon=an\r\n";
    // The path the save writes through to, where it differs from Highscore.ini itself.
    QString ziel = kDatei;
    switch (art) {
    case Art::Datei:
    case Art::UnlesbareDatei:
    case Art::UnlesbarerOrdner:
        QVERIFY(schreibeBytes(kDatei, inhalt));
        break;
    case Art::LinkAufDatei:
        ziel = u"privat/Liste.ini"_qs;
        QVERIFY(schreibeBytes(ziel, inhalt));
        // The target of a relative link is resolved from the folder the link is in, here the
        // working folder.
        QVERIFY(QFile::link(u"privat/Liste.ini"_qs, kDatei));
        break;
    case Art::LinkInsLeere:
        ziel = u"privat/Neu.ini"_qs;
        QVERIFY(QFile::link(u"privat/Neu.ini"_qs, kDatei));
        break;
    case Art::Fifo:
        QCOMPARE(::mkfifo("Highscore.ini", 0666), 0);
        break;
    case Art::LinkAufGeraet:
        QCOMPARE(::mknod("privat/null", S_IFCHR | 0666, makedev(1, 3)), 0);
        QVERIFY(QFile::link(u"privat/null"_qs, kDatei));
        break;
    case Art::Socket: {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un adresse = {};
        adresse.sun_family = AF_UNIX;
        // The address has room for a short path only, so the name relative to the working folder
        // is used instead of the full path.
        std::strcpy(adresse.sun_path, "Highscore.ini");
        // bind() creates the entry in the folder, and it stays there after the descriptor is
        // closed.
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse), 0);
        ::close(fd);
        break;
    }
    case Art::Ordner:
        QVERIFY(QDir().mkdir(kDatei));
        break;
    case Art::Riesig:
        QVERIFY(schreibeBytes(kDatei, inhalt));
        // Growing the file adds a hole and writes no data, so one byte over the limit costs hardly
        // any disk space.
        QVERIFY(QFile::resize(kDatei, IniDatei::kMaxFileSize + 1));
        break;
    }
    if (art == Art::UnlesbareDatei) {
        QVERIFY(demSpielerGeben(kDatei));
        // Mode 0200 is write-only. It takes effect because the file now belongs to the user the
        // test acts as.
        QVERIFY(QFile::setPermissions(kDatei, QFileDevice::WriteOwner));
    }
    // Folders, link and target are all handed over, so that a refusal comes from the kind of file
    // or its mode and not from its owner. A target that does not exist yet is skipped.
    for (const QString &pfad : {u"."_qs, u"privat"_qs, kDatei, ziel}) {
        if (artVon(pfad) != u"none")
            QVERIFY(demSpielerGeben(pfad));
    }
    const auto ordnerRechte = QFile::permissions(dir.path());
    // Set last, as the preparations above need the usual permissions; the old ones are kept to be
    // restored.
    if (art == Art::UnlesbarerOrdner)
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString artVorher = artVon(kDatei);
    const QString zielVorher = artVon(ziel);

    QString name;
    QString fehler;
    std::optional<QByteArray> ohneSperre;
    {
        // Special rights are given up for this block alone, since restoring the folder and the
        // checks below need them again in a run as root.
        const AlsSpielerOhneSonderrechte spieler;
        ohneSperre = ohneSperreGelesen(u"./Highscore.ini"_qs);
        IniDatei ini(u"./Highscore.ini"_qs);
        name = ini.readString(u"Platz1"_qs, u"Name"_qs);
        ini.writeInteger(u"Platz1"_qs, u"Score"_qs, 900);
        fehler = saveError(ini);
    }
    // Restored before the first check, so that the folder can be listed and removed even if a
    // check fails.
    QVERIFY(QFile::setPermissions(dir.path(), ordnerRechte));

    QCOMPARE(name, gelesen);
    // A look without the lock reads what the file holds, and nothing where the file reads as empty.
    QCOMPARE(ohneSperre, gelesen.isEmpty() ? std::nullopt : std::optional<QByteArray>(inhalt));
    // A link must still be a link: the save goes to its target and does not put a regular file in
    // its place.
    QCOMPARE(artVon(kDatei), artVorher);
    if (!gespeichert) {
        QCOMPARE(fehler, u"In ./Highscore.ini kann nicht geschrieben werden"_qs);
        QCOMPARE(artVon(ziel), zielVorher);
        // The enlarged file is compared by size, as zeros now follow its text. Contents are read
        // for regular files only; opening a FIFO for reading would wait for a writer.
        if (art == Art::Riesig)
            QCOMPARE(QFileInfo(ziel).size(), IniDatei::kMaxFileSize + 1);
        else if (QFileInfo(ziel).isFile())
            QCOMPARE(dateiBytes(ziel), inhalt);
        return;
    }
    QCOMPARE(fehler, QString());
    QCOMPARE(artVon(ziel), QString::number(S_IFREG, 8));
    // Where nothing could be read, the file holds just the new score. Otherwise the old text stays
    // and 500, which occurs once, becomes 900.
    QCOMPARE(dateiBytes(ziel), gelesen.isEmpty() ? QByteArray("[Platz1]\r\nScore=900\r\n")
                                                : QByteArray(inhalt).replace("500", "900"));
}

void TestIniDatei::saveKeepsOwnerAndGroupOrRefuses_data()
{
    QTest::addColumn<bool>("alsRoot");
    QTest::addColumn<bool>("gespeichert");

    QTest::newRow("root saves another user's file") << true << true;
    // Without root a process cannot give a file to another owner, so a replacement would change
    // hands; the save has to refuse instead.
    QTest::newRow("a user saves another user's file in a shared folder") << false << false;
}

void TestIniDatei::saveKeepsOwnerAndGroupOrRefuses()
{
    QFETCH(bool, alsRoot);
    QFETCH(bool, gespeichert);
    if (geteuid() != 0)
        QSKIP("giving a file to another user needs root");
    constexpr uid_t besitzer = 12345;
    constexpr gid_t gruppe = 23456;
    const Testdatei dir;
    QVERIFY(dir.isValid());
    // These are Qt's read, write and execute flags for owner, user, group and others, so any user
    // may create and rename files in the folder.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
    const QByteArray inhalt = "[Platz1]\r\nName=Anna\r\nScore=500\r\n";
    QVERIFY(dir.schreibe(inhalt));
    const QByteArray name = QFile::encodeName(dir.pfad);
    QCOMPARE(::chown(name.constData(), besitzer, gruppe), 0);
    // Anyone may write to the file itself, so neither its mode nor the folder's stands in the way
    // of the second row's save.
    QCOMPARE(::chmod(name.constData(), 0666), 0);

    QString fehler;
    {
        // The optional lets the guard exist in one row only, while its destructor still runs at
        // the end of the block and brings root back before the checks.
        std::optional<AlsSpielerOhneSonderrechte> spieler;
        if (!alsRoot)
            spieler.emplace();
        IniDatei ini(dir.pfad);
        ini.writeInteger(u"Platz1"_qs, u"Score"_qs, 900);
        fehler = saveError(ini);
    }

    struct stat st;
    QCOMPARE(::stat(name.constData(), &st), 0);
    QCOMPARE(st.st_uid, besitzer);
    QCOMPARE(st.st_gid, gruppe);
    // The mask drops the file type, which st_mode also holds, and keeps the special bits along
    // with the permissions.
    QCOMPARE(st.st_mode & 07777, mode_t(0666));
    QCOMPARE(fehler.isEmpty(), gespeichert);
    QCOMPARE(dateiBytes(dir.pfad), gespeichert ? QByteArray(inhalt).replace("500", "900") : inhalt);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{kDatei});
}

void TestIniDatei::saveRemovesOnlyItsOwnLeftoverFiles()
{
    const Testdatei dir;
    QVERIFY(dir.schreibe("[Platz1]\r\nName=Anna\r\nScore=500\r\n"));
    const QDir ordner(dir.path());
    // A leftover is recognised by the file's name, ".neu." and exactly six letters or digits.
    const QStringList eigene = {u"Highscore.ini.neu.AbC123"_qs, u"Highscore.ini.neu.zzzzzz"_qs};
    // Near misses that must stay: five characters, seven characters, a hyphen among the six,
    // another ending, and another file's leftover.
    const QStringList fremde = {u"Highscore.ini.neu.AbC12"_qs, u"Highscore.ini.neu.AbC1234"_qs,
                                u"Highscore.ini.neu.AbC-12"_qs, u"Highscore.ini.backup"_qs, u"Liste.ini.neu.AbC123"_qs};
    for (const QString &name : eigene + fremde)
        QVERIFY(schreibeBytes(ordner.filePath(name), "halb geschrieben"));
    // The name fits the pattern, but it is a folder and has to stay.
    QVERIFY(ordner.mkdir(u"Highscore.ini.neu.Ordnr1"_qs));

    IniDatei ini(dir.pfad);
    ini.writeInteger(u"Platz1"_qs, u"Score"_qs, 900);
    ini.save();

    QStringList bleibt = fremde + QStringList{kDatei, u"Highscore.ini.neu.Ordnr1"_qs};
    // entryList() sorts by name by default, while this list was put together unsorted.
    bleibt.sort();
    QCOMPARE(ordner.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), bleibt);
    QCOMPARE(dateiBytes(dir.pfad), QByteArray("[Platz1]\r\nName=Anna\r\nScore=900\r\n"));
}

void TestIniDatei::savesInAFolderWhoseNameIsNotUtf8()
{
    const Arbeitsordner dir;
    QVERIFY(dir.bereit);
    // The bytes 0xFF and 0xFE do not occur in valid UTF-8, so a QString path may not lead back to
    // this folder. The system calls take the raw bytes, and from then on the file is reached by
    // its relative path.
    QCOMPARE(::mkdir("Spiel\xFF\xFE", 0755), 0);
    QCOMPARE(::chdir("Spiel\xFF\xFE"), 0);

    {
        // The block ends the first object's life before a second one opens the same file.
        IniDatei ini(u"./Highscore.ini"_qs);
        QVERIFY(ini.missing());
        ini.writeString(u"Platz1"_qs, u"Name"_qs, u"Anna"_qs);
        ini.save();
    }
    IniDatei wieder(u"./Highscore.ini"_qs);
    QCOMPARE(wieder.readString(u"Platz1"_qs, u"Name"_qs), u"Anna"_qs);
    wieder.writeInteger(u"Platz1"_qs, u"Score"_qs, 7);
    wieder.save();
    QCOMPARE(dateiBytes(kDatei), QByteArray("[Platz1]\r\nName=Anna\r\nScore=7\r\n"));
}

void TestIniDatei::savesGivenBytesVerbatimAndReadsNoMoreThanAsked()
{
    const Arbeitsordner dir;
    QVERIFY(dir.bereit);
    // Not INI text: header-like lines, a lone CR, a NUL and no final line break.
    const QByteArray bytes("Zyrabon\n[Platz1]\nName=x\r\n\n[Platz1]\rT250 =0000abcd\0K32", 53);
    {
        // The limit is exactly the length of the contents, so a check that also refused equality
        // would fail here.
        Spielerdatei datei(kDatei, bytes.size());
        QVERIFY(datei.missing());
        datei.save(bytes);
    }
    QCOMPARE(dateiBytes(kDatei), bytes);
    QCOMPARE(ohneSperreGelesen(kDatei, bytes.size()), std::optional<QByteArray>(bytes));
    // One byte over the limit gives nothing at all, not a shortened text.
    QCOMPARE(ohneSperreGelesen(kDatei, bytes.size() - 1), std::nullopt);
    // Its first bytes alone, as many as asked, or all it has; never more than the limit allows.
    for (const qsizetype anfang : {qsizetype(0), qsizetype(8), bytes.size() - 1, bytes.size(), bytes.size() + 100}) {
        const Dateiinhalt inhalt = readRegularFile(kDatei, bytes.size(), anfang);
        QCOMPARE(inhalt.status, Dateiinhalt::Status::Read);
        // Asking for 8 gives "Zyrabon" and its LF, asking for 0 gives nothing, and asking for 153
        // gives the 53 bytes there are.
        QCOMPARE(inhalt.bytes, bytes.first(qMin(anfang, bytes.size())));
    }
    // The whole file's size is held against the limit, even though the 8 bytes asked for would
    // fit.
    QCOMPARE(readRegularFile(kDatei, bytes.size() - 1, 8).status, Dateiinhalt::Status::TooLarge);
}

// Supplies main() with an application object that needs no display.
QTEST_GUILESS_MAIN(TestIniDatei)
#include "tst_inidatei.moc"

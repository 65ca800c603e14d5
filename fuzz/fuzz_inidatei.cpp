// libFuzzer target: arbitrary bytes as Highscore.ini. Reading must never crash; recording place 11
// and saving must keep every other place as it read and give back the score it wrote. Reading the
// saved file and writing its places back unchanged must give the same bytes, and so must a table
// whose name holds the input's bytes.

#include "IniDatei.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QString platz(int k)
{
    return QStringLiteral("Platz") + QString::number(k);
}

// Places 1 to 11 as the game reads them.
struct Plaetze
{
    QString namen[12];
    int scores[12] = {};

    explicit Plaetze(const IniDatei &ini)
    {
        for (int k = 1; k <= 11; ++k) {
            namen[k] = ini.readString(platz(k), QStringLiteral("Name"));
            scores[k] = ini.readInteger(platz(k), QStringLiteral("Score"));
        }
    }
};

// Reads all eleven places of pfad and writes them back as the game's save does; the bytes saved.
QByteArray rundreise(const QString &pfad)
{
    IniDatei ini(pfad);
    const auto [namen, scores] = Plaetze(ini);
    for (int k = 1; k <= 11; ++k) {
        ini.eraseSection(platz(k));
        ini.writeString(platz(k), QStringLiteral("Name"), namen[k]);
        ini.writeInteger(platz(k), QStringLiteral("Score"), scores[k]);
    }
    ini.save();
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        std::abort();
    return datei.readAll();
}

void pruefe(bool bedingung)
{
    if (!bedingung)
        std::abort();
}

void schreibe(const QString &pfad, const QByteArray &bytes)
{
    QFile datei(pfad);
    pruefe(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    pruefe(datei.write(bytes) == bytes.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    static QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Highscore.ini"));
    const QByteArray bytes(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    schreibe(pfad, bytes);

    IniDatei::parseInteger(QString::fromLatin1(bytes));

    IniDatei ini(pfad);
    const auto [namen, scores] = Plaetze(ini);
    for (int k = 1; k <= 11; ++k)
        pruefe(namen[k].size() <= 2047);

    const int neu = scores[1] ^ int(groesse);
    ini.eraseSection(platz(11));
    ini.writeString(platz(11), QStringLiteral("Name"), namen[1]);
    ini.writeInteger(platz(11), QStringLiteral("Score"), neu);
    try {
        ini.save();
    } catch (const IniSchreibfehler &) {
        std::abort();
    }

    const IniDatei wieder(pfad);
    for (int k = 1; k <= 10; ++k) {
        pruefe(wieder.readString(platz(k), QStringLiteral("Name")) == namen[k]);
        pruefe(wieder.readInteger(platz(k), QStringLiteral("Score")) == scores[k]);
    }
    pruefe(wieder.readInteger(platz(11), QStringLiteral("Score")) == neu);

    // A NUL, CR or LF at a value's end was saved as a blank, which reading drops; from the next
    // save on the bytes stay.
    rundreise(pfad);
    const QByteArray gesetzt = rundreise(pfad);
    pruefe(rundreise(pfad) == gesetzt);

    // A name of the input's bytes, as far as a line holds them: without CR, LF and NUL, without
    // blanks at its ends, which reading trims, and within the 2047 characters that are read.
    QByteArray name = bytes.left(2047);
    for (char &b : name) {
        if (b == '\r' || b == '\n' || b == '\0')
            b = 'x';
    }
    while (!name.isEmpty() && (name.front() == ' ' || name.front() == '\t'))
        name.remove(0, 1);
    while (!name.isEmpty() && (name.back() == ' ' || name.back() == '\t'))
        name.chop(1);
    QByteArray tabelle;
    for (int k = 1; k <= 11; ++k)
        tabelle += "[Platz" + QByteArray::number(k) + "]\r\nName=" + (k == 1 ? name : QByteArray()) + "\r\nScore=0\r\n";
    schreibe(pfad, tabelle);
    pruefe(rundreise(pfad) == tabelle);
    return 0;
}

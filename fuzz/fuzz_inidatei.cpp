// libFuzzer target: arbitrary bytes as Highscore.ini. Reading must never crash; recording place 11
// and saving must keep every other place as it read and give back the score it wrote.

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

void pruefe(bool bedingung)
{
    if (!bedingung)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    static QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Highscore.ini"));
    const QByteArray bytes(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    {
        QFile datei(pfad);
        pruefe(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(bytes);
    }

    IniDatei::parseInteger(QString::fromLatin1(bytes));

    IniDatei ini(pfad);
    QString namen[12];
    int scores[12] = {};
    for (int k = 1; k <= 11; ++k) {
        namen[k] = ini.readString(platz(k), QStringLiteral("Name"));
        scores[k] = ini.readInteger(platz(k), QStringLiteral("Score"));
        pruefe(namen[k].size() <= 2047);
    }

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
    return 0;
}

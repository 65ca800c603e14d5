// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: arbitrary bytes as the contents of Highscore.ini. Reading must never crash;
// recording place 11 must keep every other place as it read and give back the score it wrote.
// Reading the written bytes and writing their places back unchanged must give the same bytes, and so
// must a table whose name holds the input's bytes. All in memory: the file the game saves is these
// bytes, written by the same code, and the unit tests hold it to that.

#include "Fuzzhilfen.h"
#include "IniDatei.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// The sections of places 1 to 11, made once: the runs are to spend their time in the file's code.
const QString &platz(int k)
{
    static const auto namen = [] {
        std::array<QString, 12> namen;
        for (int i = 1; i <= 11; ++i)
            namen[i] = QStringLiteral("Platz") + QString::number(i);
        return namen;
    }();
    return namen[k];
}

// A table of places 1 to 11, all with score 0 and all without a name but place 1, whose name goes
// between these two parts.
const QByteArray &tabellenanfang()
{
    static const QByteArray anfang = QByteArrayLiteral("[Platz1]\r\nName=");
    return anfang;
}

const QByteArray &tabellenrest()
{
    static const auto rest = [] {
        QByteArray rest = QByteArrayLiteral("\r\nScore=0\r\n");
        for (int k = 2; k <= 11; ++k)
            rest += "[Platz" + QByteArray::number(k) + "]\r\nName=\r\nScore=0\r\n";
        return rest;
    }();
    return rest;
}

// Places 1 to 11 as the game reads them.
struct Plaetze
{
    QString namen[12];
    int scores[12] = {};

    explicit Plaetze(const IniInhalt &ini)
    {
        for (int k = 1; k <= 11; ++k) {
            namen[k] = ini.readString(platz(k), QStringLiteral("Name"));
            scores[k] = ini.readInteger(platz(k), QStringLiteral("Score"));
        }
    }
};

// Writes the places back into ini as the game's save does; the bytes written.
QByteArray zurueck(IniInhalt &ini, const Plaetze &plaetze)
{
    for (int k = 1; k <= 11; ++k) {
        ini.eraseSection(platz(k));
        ini.writeString(platz(k), QStringLiteral("Name"), plaetze.namen[k]);
        ini.writeInteger(platz(k), QStringLiteral("Score"), plaetze.scores[k]);
    }
    return ini.bytes();
}

// Reads all eleven places of bytes and writes them back as the game's save does; the bytes written.
QByteArray rundreise(const QByteArray &bytes)
{
    IniInhalt ini(bytes);
    return zurueck(ini, Plaetze(ini));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const QByteArray bytes(reinterpret_cast<const char *>(daten), qsizetype(groesse));

    IniInhalt::parseInteger(QString::fromLatin1(bytes));

    IniInhalt ini(bytes);
    const auto [namen, scores] = Plaetze(ini);
    for (int k = 1; k <= 11; ++k)
        verlange(namen[k].size() <= 2047);

    const int neu = scores[1] ^ int(groesse);
    ini.eraseSection(platz(11));
    ini.writeString(platz(11), QStringLiteral("Name"), namen[1]);
    ini.writeInteger(platz(11), QStringLiteral("Score"), neu);
    const QByteArray gespeichert = ini.bytes();

    IniInhalt wieder(gespeichert);
    const Plaetze gelesen(wieder);
    for (int k = 1; k <= 10; ++k) {
        verlange(gelesen.namen[k] == namen[k]);
        verlange(gelesen.scores[k] == scores[k]);
    }
    verlange(gelesen.scores[11] == neu);

    // A NUL, CR or LF at a value's end was written as a blank, which reading drops; from the next
    // round on the bytes stay.
    const QByteArray gesetzt = rundreise(zurueck(wieder, gelesen));
    verlange(rundreise(gesetzt) == gesetzt);

    // A name of the input's bytes, as far as a line holds them: within the 2047 characters that are
    // read, without blanks at its ends, which reading trims, and with CR, LF and NUL made letters.
    QByteArrayView name = QByteArrayView(bytes).first(qMin(bytes.size(), qsizetype(2047)));
    while (!name.isEmpty() && (name.front() == ' ' || name.front() == '\t'))
        name = name.sliced(1);
    while (!name.isEmpty() && (name.back() == ' ' || name.back() == '\t'))
        name.chop(1);
    QByteArray tabelle;
    tabelle.reserve(tabellenanfang().size() + name.size() + tabellenrest().size());
    tabelle += tabellenanfang();
    tabelle += name;
    std::replace_if(tabelle.end() - name.size(), tabelle.end(),
                    [](char b) { return b == '\r' || b == '\n' || b == '\0'; }, 'x');
    tabelle += tabellenrest();
    verlange(rundreise(tabelle) == tabelle);
    return 0;
}

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: arbitrary bytes as the player's settings file. Reading must never crash; after
// the game's own writes (the bindings, mute and the sound's level, the demo switch, and a value of the
// input's bytes) the file's bytes are UTF-8 made of clean lines, and read again they give the same
// bindings, sound and demo switch. All in memory: the file the game saves is these bytes, written by the same code.

#include "Einstellungsdatei.h"
#include "Fuzzhilfen.h"
#include "Tastenbelegung.h"
#include "Tonregler.h"

#include <cstdint>

namespace {

const QString kAllgemein = QStringLiteral("General");
const QString kDemo = QStringLiteral("demo");

bool gleicheBelegung(const Tastenbelegung &a, const Tastenbelegung &b)
{
    for (const Tastenbelegung::Aktion aktion : Tastenbelegung::Aktionen) {
        if (a.tasten(aktion) != b.tasten(aktion) || a.padknopf(aktion) != b.padknopf(aktion))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const QByteArray bytes(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    Einstellungsdatei datei = Einstellungsdatei::fromBytes(bytes);
    Tastenbelegung belegung;
    belegung.lies(datei);

    // What M, a volume key and the demo switch write, and a value of any characters.
    Tonregler ton;
    ton.lies(datei);
    ton.schalteStumm();
    if (groesse % 3 == 1)
        ton.leiser();
    else if (groesse % 3 == 2)
        ton.lauter();
    ton.schreibe(datei);
    const QString demo = groesse % 2 ? QStringLiteral("false") : QStringLiteral("true");
    datei.writeString(kAllgemein, kDemo, demo);
    const QString wert = QString::fromUtf8(QByteArrayView(bytes).first(qMin(bytes.size(), qsizetype(64))));
    datei.writeString(QStringLiteral("Fuzz"), QStringLiteral("Wert"), wert);
    belegung.schreibe(datei);

    const QByteArray geschrieben = datei.bytes();
    verlange(Einstellungsdatei::isCleanUtf8(geschrieben));

    const Einstellungsdatei wieder = Einstellungsdatei::fromBytes(geschrieben);
    Tastenbelegung gelesen;
    gelesen.lies(wieder);
    verlange(gleicheBelegung(gelesen, belegung));
    Tonregler tonGelesen;
    tonGelesen.lies(wieder);
    verlange(tonGelesen.stumm() == ton.stumm() && tonGelesen.stufe() == ton.stufe());
    verlange(wieder.readString(kAllgemein, kDemo) == demo);
    verlange(wieder.bytes() == geschrieben);
    return 0;
}

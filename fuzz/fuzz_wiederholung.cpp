// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: arbitrary bytes as a replay file. Reading must never crash; bytes the reader takes
// its header reader takes too, the playback plays exactly the recorded ticks (on past a check value
// that differs, to the recording's end), and the replay written again reads back to the same bytes.
// The check reads no file: the file the game keeps is these bytes.

#include "Abspielung.h"
#include "Aufzeichnung.h"
#include "Fuzzhilfen.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    const GeleseneWiederholung kopf = liesWiederholungskopf(bytes);
    const GeleseneWiederholung gelesen = liesWiederholung(bytes);
    if (!gelesen.wiederholung)
        return 0;
    verlange(kopf.wiederholung.has_value());
    const Wiederholung &w = *gelesen.wiederholung;

    const QByteArray text = w.text();
    const GeleseneWiederholung wieder = liesWiederholung(text);
    verlange(wieder.wiederholung && wieder.wiederholung->text() == text);

    const Pruefergebnis ergebnis = pruefe(w);
    verlange(!ergebnis.abgebrochen && ergebnis.ticks == w.aufzeichnung.ticks());
    verlange(!ergebnis.abweichung || (*ergebnis.abweichung > 0 && *ergebnis.abweichung <= ergebnis.ticks));
    return 0;
}

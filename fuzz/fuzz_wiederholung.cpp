// libFuzzer target: arbitrary bytes as a replay file. Reading must never crash; bytes the reader takes
// its header reader takes too, they play back headless within their own length (all of the
// recording's ticks, or up to the first check value that differs), and the replay written again reads
// back to the same bytes. The check reads no file: the file the game keeps is these bytes.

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
    verlange(ergebnis.abweichung ? ergebnis.ticks == *ergebnis.abweichung : ergebnis.ticks == w.aufzeichnung.ticks());
    verlange(ergebnis.ticks <= w.aufzeichnung.ticks());
    return 0;
}

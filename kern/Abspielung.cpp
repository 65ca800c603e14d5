// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Abspielung.h"

#include "Klang.h"
#include "Spaltenzufall.h"
#include "Spielkern.h"
#include "Zeichenflaeche.h"

#include <QImage>

// Replays a recorded game on a core and checks it against the recording. starte() must come first,
// as it loads the recorded state and seed; bisZumTick() then walks the event list, and its ticks
// go through spieleTick(), which compares check values. pruefe() drives this on a core of its own
// and sums up the outcome.
Abspielung::Abspielung(Spielkern &kern, LcgSpaltenzufall &zufall, const Aufzeichnung &aufzeichnung)
    : m_kern(kern)
    , m_zufall(zufall)
    , m_aufzeichnung(aufzeichnung)
{
}

void Abspielung::starte()
{
    m_naechstes = 0;
    m_imLauf = 0;
    m_ticks = 0;
    m_abweichung.reset();
    // State and seed are set before Start, so whatever Start reads or draws already comes from the
    // recording.
    m_kern.Spiel = m_aufzeichnung.startstand();
    m_zufall.setSeed(m_aufzeichnung.zufall());
    m_kern.Start(m_aufzeichnung.einstellungen());
}

void Abspielung::spieleTick()
{
    m_kern.Tick();
    ++m_ticks;
    // Once a difference is noted no later value is compared, so m_abweichung keeps the first one.
    if (m_ticks % Aufzeichnung::Pruefabstand != 0 || m_abweichung)
        return;
    const auto &werte = m_aufzeichnung.pruefwerte();
    // The first value belongs to tick Pruefabstand, not to tick 0: tick 2 * Pruefabstand gives k =
    // 1. A value absent from the recording counts as a difference.
    const auto k = std::size_t(m_ticks / Aufzeichnung::Pruefabstand - 1);
    if (k >= werte.size() || werte[k] != Pruefwert(m_kern.Spiel))
        m_abweichung = m_ticks;
}

bool Abspielung::bisZumTick(std::size_t hoechstens)
{
    const auto &ereignisse = m_aufzeichnung.ereignisse();
    if (amEnde())
        return false;
    for (std::size_t gespielt = 0; !amEnde() && gespielt < hoechstens; ++gespielt) {
        const Aufzeichnung::Ereignis &e = ereignisse[m_naechstes];
        switch (e.art) {
        case Aufzeichnung::Art::Ticks:
            spieleTick();
            // One event stands for a run of ticks: with wert 3, two calls leave m_naechstes in
            // place and the third moves it on.
            if (++m_imLauf == e.wert) {
                m_imLauf = 0;
                ++m_naechstes;
            }
            return true;
        case Aufzeichnung::Art::Schritt:
            m_kern.Formationsschritt();
            break;
        case Aufzeichnung::Art::Feuer:
            m_kern.Feindfeuer();
            break;
        case Aufzeichnung::Art::Taste:
            m_kern.Taste(int(e.wert));
            break;
        }
        ++m_naechstes;
    }
    return true;
}

void Abspielung::bisZumEnde()
{
    while (bisZumTick()) {
    }
}

Pruefergebnis pruefe(const Wiederholung &wiederholung, const std::atomic<bool> *abbrechen)
{
    QImage bild(390, 390, QImage::Format_RGB32);
    // Only the rules are checked: nothing is drawn, which is most of what a tick costs.
    Zeichenflaeche feld(&bild, {}, Zeichenflaeche::Drawing::Off);
    StummerKlang klang;
    LcgSpaltenzufall zufall;
    Spielkern kern(feld, klang, zufall);
    Abspielung abspielung(kern, zufall, wiederholung.aufzeichnung);
    Pruefergebnis ergebnis;
    // Without a flag the check cannot be cancelled.
    const auto abgebrochen = [abbrechen] { return abbrechen && abbrechen->load(std::memory_order_relaxed); };
    abspielung.starte();
    for (bool nachsehen = true;;) {
        if (nachsehen && abgebrochen()) {
            ergebnis.abgebrochen = true;
            break;
        }
        const std::int64_t vorher = abspielung.ticks();
        if (!abspielung.bisZumTick(Aufzeichnung::Pruefabstand))
            break;
        // A call plays at most one tick, so no multiple of Pruefabstand is skipped.
        nachsehen = abspielung.ticks() == vorher || abspielung.ticks() % Aufzeichnung::Pruefabstand == 0;
    }
    ergebnis.nachgespielt = kern.Spiel.Punkte;
    ergebnis.ticks = abspielung.ticks();
    ergebnis.abweichung = abspielung.abweichung();
    // A cancelled check leaves both results false, even if the values happen to agree.
    ergebnis.schlussStimmt = !ergebnis.abgebrochen && Pruefwert(kern.Spiel) == wiederholung.schlusswert;
    ergebnis.punkteStimmen = !ergebnis.abgebrochen && kern.Spiel.Punkte == wiederholung.punkte;
    return ergebnis;
}

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Vorfuehrung.h"

#include "Bildfeld.h"
#include "Nachspiel.h"
#include "Pruefaufruf.h"
#include "Unit1.h"
#include "Wiederholungsablage.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

// Runs replays and the idle demo on the main window's playfield, with timers driving playback and
// a worker thread checking each replay first. A file goes through biete to pruefeUndSpiele; the
// worker's result comes back to the window's thread in pruefungFertig, which hands a replay that
// holds to spiele. From there VorfuehrtaktTimer advances the game until its end, and
// SchlussbildTimer calls beende, which restores the saved view. m_zustand ties these steps
// together, and beende has to run before anything new starts, because it joins the worker and
// gives the window back.
Vorfuehrung::Vorfuehrung(TForm1 &fenster, Klang &klang)
    : QObject(&fenster)
    , m_fenster(fenster)
    , m_klang(klang)
{
    Leerlauf = new QTimer(this);
    Leerlauf->setSingleShot(true);
    Leerlauf->setInterval(60'000);
    Vorfuehrtakt = new QTimer(this);
    Vorfuehrtakt->setTimerType(Qt::PreciseTimer);
    Schlussbild = new QTimer(this);
    Schlussbild->setSingleShot(true);
    Schlussbild->setInterval(3000);
    connect(Leerlauf, &QTimer::timeout, this, &Vorfuehrung::LeerlaufTimer);
    connect(Vorfuehrtakt, &QTimer::timeout, this, &Vorfuehrung::VorfuehrtaktTimer);
    connect(Schlussbild, &QTimer::timeout, this, &Vorfuehrung::SchlussbildTimer);
}

// A std::thread destroyed while still joinable terminates the program, and the worker uses members
// of this object, so it is joined first.
Vorfuehrung::~Vorfuehrung()
{
    beendePruefung();
}

bool Vorfuehrung::spiele(const Wiederholung &wiederholung, Art art)
{
    if (m_fenster.spielLaeuft())
        return false;
    // Must come before the view is saved: otherwise m_vorher would hold the running replay's view,
    // and beende would later restore that instead of the window's own.
    beende();
    m_vorher = m_fenster.anblick();
    m_art = art;
    // The next minute of idleness counts from the demo's end.
    if (art == Art::Demo)
        Leerlauf->stop();
    Bildfeld &feld = *m_fenster.Image1;
    {
        const Bildfeld::Batch bild(feld);
        m_nachspiel = std::make_unique<Nachspiel>(wiederholung, feld.canvas(), art == Art::Demo ? nullptr : &m_klang);
        connect(&m_nachspiel->kern(), &Spielkern::punkteGeaendert, &m_fenster, &TForm1::zeigePunkte);
        m_nachspiel->starte();
    }
    m_zustand = Zustand::Spiel;
    m_fenster.zeigeAnblick({true, true, feld.geometry(), m_fenster.PunkteLabel->text(), m_fenster.PunkteLabel->geometry()});
    // Set after zeigeAnblick, which is handed the label's text from before the replay.
    m_fenster.zeigePunkte(m_nachspiel->kern().Spiel.Punkte);
    //: Over the playfield while the game shows itself, idle.
    const QString demo = tr("DEMO");
    //: Over the playfield while a recorded game plays again.
    QString nachgespielt = tr("WIEDERHOLUNG");
    if (!wiederholung.name.isEmpty()) {
        // A name as long as the game-over dialog takes; one from elsewhere may be any length.
        constexpr qsizetype NameLaenge = 12;
        // A name of 15 characters becomes its first 12 plus the ellipsis; one of exactly 12 stays
        // whole.
        const QString name = wiederholung.name.size() > NameLaenge ? wiederholung.name.left(NameLaenge) + u'…'
                                                                   : wiederholung.name;
        //: Over the playfield while a recorded game plays again: the player's name and the recorded score.
        nachgespielt = tr("WIEDERHOLUNG · %1 · %2").arg(sichtbar(name), QString::number(wiederholung.punkte));
    }
    m_fenster.zeigeMarke(art == Art::Demo ? demo : nachgespielt);
    Vorfuehrtakt->start(m_nachspiel->tickMs());
    emit begonnen(art);
    return true;
}

// A check cancelled before it played has no m_nachspiel, so it ends at the early return and
// beendet is not emitted.
void Vorfuehrung::beende()
{
    beendePruefung();
    if (!m_nachspiel)
        return;
    Vorfuehrtakt->stop();
    Schlussbild->stop();
    {
        const Bildfeld::Batch bild(*m_fenster.Image1);
        m_nachspiel.reset();
    }
    m_zustand = Zustand::Ruhe;
    m_fenster.zeigeMarke({});
    m_fenster.zeigeAnblick(m_vorher);
    emit beendet();
}

void Vorfuehrung::pruefeUndSpiele(Wiederholung wiederholung, Art art)
{
    beende();
    m_art = art;
    m_zustand = Zustand::Pruefung;
    m_geprueft = std::move(wiederholung);
    // Cleared only after beende has joined the previous worker, which might otherwise miss its
    // stop signal. That join also matters below: assigning to a joinable std::thread terminates
    // the program.
    m_abbrechen = false;
    // The check plays the whole game through: a long one takes seconds, which the window does not wait for.
    const int nummer = ++m_pruefnummer;
    // The worker gets its own copy, since m_geprueft belongs to the window's thread. The queued
    // call brings the result back there, so the state needs no lock.
    m_pruefer = std::thread([this, nummer, w = *m_geprueft] {
        const Pruefergebnis ergebnis = pruefe(w, &m_abbrechen);
        QMetaObject::invokeMethod(this, [this, nummer, ergebnis] { pruefungFertig(nummer, ergebnis); }, Qt::QueuedConnection);
    });
}

void Vorfuehrung::beendePruefung()
{
    // Set before the join, which would otherwise block the window until the whole game had been
    // checked.
    m_abbrechen = true;
    if (m_pruefer.joinable())
        m_pruefer.join();
    m_geprueft.reset();
    if (m_zustand == Zustand::Pruefung)
        m_zustand = Zustand::Ruhe;
}

// Example: check 1 has queued its result when check 2 replaces it. The state is Pruefung again,
// but 1 differs from m_pruefnummer 2, so the old result is not applied to the new replay.
void Vorfuehrung::pruefungFertig(int nummer, const Pruefergebnis &ergebnis)
{
    // A check ended or replaced since: its result is no one's.
    if (nummer != m_pruefnummer || m_zustand != Zustand::Pruefung || !m_geprueft || ergebnis.abgebrochen)
        return;
    if (m_pruefer.joinable())
        m_pruefer.join();
    Wiederholung wiederholung = *std::move(m_geprueft);
    // Moving out of an optional leaves it engaged, so it is emptied explicitly.
    m_geprueft.reset();
    m_zustand = Zustand::Ruhe;
    if (ergebnis.stimmt()) {
        spiele(wiederholung, m_art);
    } else if (m_art == Art::Demo) {
        spiele(eingebauteDemo(), Art::Demo);
    } else {
        emit abgelehnt(tr("Diese Wiederholung ist beschädigt."));
    }
}

bool Vorfuehrung::zeigeDatei(const QString &datei)
{
    if (m_fenster.spielLaeuft())
        return false;
    return biete(Wiederholungsablage::lies(datei), true);
}

bool Vorfuehrung::oeffneDatei(const QByteArray &datei)
{
    if (m_fenster.spielLaeuft()) {
        emit abgelehnt(tr("Eine Wiederholung kann erst laufen, wenn das Spiel vorbei ist."));
        return false;
    }
    return biete(Wiederholungsablage::lies(datei), false);
}

bool Vorfuehrung::biete(const GeleseneWiederholung &gelesen, bool nurDieseTabelle)
{
    const auto melde = [this](const QString &meldung) {
        emit abgelehnt(meldung);
        return false;
    };
    if (!gelesen.wiederholung) {
        if (gelesen.fehler == Wiederholungsfehler::NeuereVersion)
            return melde(tr("Diese Wiederholung stammt aus einer neueren Version des Spiels."));
        return melde(tr("Diese Wiederholung ist beschädigt."));
    }
    if (nurDieseTabelle && gelesen.wiederholung->tabelle != m_tabelle)
        return melde(tr("Diese Wiederholung gehört zu einer anderen Tabelle."));
    pruefeUndSpiele(*gelesen.wiederholung, Art::Wiederholung);
    // True means only that the check has begun; a replay that fails it is reported later through
    // abgelehnt.
    return true;
}

void Vorfuehrung::setTabelle(const QString &pfad)
{
    m_tabelle = pfad;
}

// Switching the demo on starts no timer here; the next input or the window coming to the front
// does.
void Vorfuehrung::setDemo(bool an)
{
    m_demoAn = an;
    if (!an)
        Leerlauf->stop();
}

void Vorfuehrung::spielBegonnen()
{
    beende();
    m_gespielt = true;
    Leerlauf->stop();
}

void Vorfuehrung::starteLeerlauf()
{
    // Starting a running QTimer restarts it: input after 40 seconds puts the demo 60 seconds from
    // then.
    if (m_demoAn && !m_gespielt && m_demosOhneEingabe < MaxDemos)
        Leerlauf->start();
}

void Vorfuehrung::eingabeKam()
{
    m_demosOhneEingabe = 0;
    starteLeerlauf();
}

void Vorfuehrung::fensterVorn()
{
    starteLeerlauf();
}

void Vorfuehrung::spielerWeg()
{
    if (m_art == Art::Demo && aktiv())
        beende();
}

void Vorfuehrung::LeerlaufTimer()
{
    // Only a player who may be looking sees it: the window in front and on screen, before any game.
    if (!m_demoAn || m_gespielt || m_demosOhneEingabe >= MaxDemos || aktiv() || m_fenster.spielLaeuft()
        || !m_fenster.isVisible() || m_fenster.isMinimized() || QApplication::activeWindow() != &m_fenster)
        return;
    // m_beste may be unset, and calling an empty std::function throws.
    if (std::optional<Wiederholung> beste = m_beste ? m_beste() : std::nullopt)
        pruefeUndSpiele(*std::move(beste), Art::Demo);
    else
        spiele(eingebauteDemo(), Art::Demo);
}

void Vorfuehrung::VorfuehrtaktTimer()
{
    if (!m_nachspiel)
        return;
    const Bildfeld::Batch bild(*m_fenster.Image1);
    if (!m_nachspiel->bisZumTick() || m_nachspiel->amEnde()) {
        // The last picture stays a moment before the window is as it was.
        Vorfuehrtakt->stop();
        m_zustand = Zustand::Schlussbild;
        Schlussbild->start();
    }
}

void Vorfuehrung::SchlussbildTimer()
{
    // Read before beende, which sets the state to Ruhe and would make laeuft false.
    const bool demo = laeuft() && m_art == Art::Demo;
    beende();
    if (demo) {
        // After the third demo the count is 3, so starteLeerlauf does nothing until eingabeKam
        // sets it back to 0.
        ++m_demosOhneEingabe;
        starteLeerlauf();
    }
}

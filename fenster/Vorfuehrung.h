// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Abspielung.h"
#include "Aufzeichnung.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

class Klang;
class Nachspiel;
class QTimer;
class TForm1;

// What the main window shows of a game around the kept picture: kept before a replay, shown again after it.
struct Anblick
{
    bool feldSichtbar = false;
    bool punkteSichtbar = false;
    QRect rahmen;
    QString punkteText;
    QRect punkteGeometrie;
};

// What the main window's playfield shows while no game runs: a replay the player chose, or the demo
// after a minute without input. It owns its timers, the view of the window it found and gives back,
// and its state. A replay is checked on a thread of its own before it plays, so the window never
// waits for a long one; the window only wires it.
class Vorfuehrung : public QObject
{
    Q_OBJECT
public:
    enum class Art { Wiederholung, Demo };
    // Ruhe: nothing shown. Pruefung: a replay being checked, to play once it holds. Spiel: a replay
    // playing. Schlussbild: its last picture, a moment before the window is as it was.
    enum class Zustand { Ruhe, Pruefung, Spiel, Schlussbild };

    // fenster and klang must outlive this.
    Vorfuehrung(TForm1 &fenster, Klang &klang);
    ~Vorfuehrung() override;

    Zustand zustand() const { return m_zustand; }
    // What is shown or checked; Wiederholung in Ruhe.
    Art art() const { return m_art; }
    // True while a replay or the demo is on the playfield (playing or its last picture).
    bool laeuft() const { return m_zustand == Zustand::Spiel || m_zustand == Zustand::Schlussbild; }
    // True while anything is shown or checked, which input ends.
    bool aktiv() const { return m_zustand != Zustand::Ruhe; }

    // Plays the replay at once, without a check, under the mark "WIEDERHOLUNG" (with the game's sound,
    // muted or not) or "DEMO" (silent); no score, log line or recording comes of it. False, and
    // nothing happens, while a game runs.
    bool spiele(const Wiederholung &wiederholung, Art art);
    // Reads the replay in datei, as a click on a row of the table asks: one of another table, a newer
    // version's or a damaged one is refused (abgelehnt) and nothing else happens; else it is checked
    // off the window's thread and played once it holds. False when it is refused or a game runs.
    bool zeigeDatei(const QString &datei);
    // Reads the replay in datei (the file system's bytes) as a file the player opens from anywhere:
    // one of any table and any machine, checked and played as zeigeDatei's; a newer version's or a
    // damaged one is refused (abgelehnt), and so is any while a game runs. False when it is refused.
    bool oeffneDatei(const QByteArray &datei);
    // Ends what is shown or checked now, the window as before; nothing in Ruhe.
    void beende();

    // The table whose replays may be watched; a replay's "Tabelle" line is compared with it as text.
    void setTabelle(const QString &pfad);
    // The best replay of the current table, which the demo shows; without one, or when it gives none
    // or one that does not play back true, the demo built into the program.
    void setBesteWiederholung(std::function<std::optional<Wiederholung>()> beste) { m_beste = std::move(beste); }
    // Whether the demo comes after a minute without input (on unless the settings file says "demo=false").
    void setDemo(bool an);
    // "Start" was chosen: what is shown ends, and no demo comes in this run any more.
    void spielBegonnen();
    // A key, click, wheel turn or pad button came: the minute of idleness before a demo starts anew.
    void eingabeKam();
    // The main window came to the front: a minute from now the demo may come.
    void fensterVorn();
    // The player turned away (another program, the window minimised): a demo ends.
    void spielerWeg();

    QTimer *Leerlauf;     // a minute without input: time for a demo
    QTimer *Vorfuehrtakt; // the replay's tick
    QTimer *Schlussbild;  // the replay's last picture stays this long
    // The demo, when the window is active and on screen and no game has been played yet, at most
    // three times without input in between.
    void LeerlaufTimer();
    void VorfuehrtaktTimer();
    void SchlussbildTimer();

signals:
    // A replay offered cannot be played; meldung says why.
    void abgelehnt(const QString &meldung);
    // A replay or the demo has begun to play.
    void begonnen(Vorfuehrung::Art art);
    // The replay or demo has left the playfield.
    void beendet();

private:
    // Checks off the window's thread, then plays; a demo that fails gives way to the built-in one.
    void pruefeUndSpiele(Wiederholung wiederholung, Art art);
    // A replay read from a file, refused with the reason or checked and played; with nurDieseTabelle
    // only one of the current table's.
    bool biete(const GeleseneWiederholung &gelesen, bool nurDieseTabelle);
    // The result of the check numbered nummer, as it came back from its thread.
    void pruefungFertig(int nummer, const Pruefergebnis &ergebnis);
    void beendePruefung();
    void starteLeerlauf();

    TForm1 &m_fenster;
    Klang &m_klang;
    Zustand m_zustand = Zustand::Ruhe;
    Art m_art = Art::Wiederholung;
    std::unique_ptr<Nachspiel> m_nachspiel;
    // The window's view before the replay, shown again after it.
    Anblick m_vorher;
    // The replay being checked, and the thread that checks it.
    std::optional<Wiederholung> m_geprueft;
    std::thread m_pruefer;
    std::atomic<bool> m_abbrechen = false;
    // Counts the checks begun: a result that comes back late from one replaced since is dropped.
    int m_pruefnummer = 0;
    QString m_tabelle;
    std::function<std::optional<Wiederholung>()> m_beste;
    bool m_demoAn = true;
    bool m_gespielt = false; // "Start" was chosen once: no more demos
    int m_demosOhneEingabe = 0;
    // Demos one after another with no input between them; then none until the next input.
    static constexpr int MaxDemos = 3;
};

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bildschirmwache.h"
#include "Einstellungsdatei.h"
#include "Klang.h"
#include "Padsteuerung.h"
#include "Spaltenzufall.h"
#include "Spielpad.h"
#include "Tonregler.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <memory>

class Anwendungsdienst;
class QWidget;

// Makes the six windows in their fixed order (Form1, Form3, Form4, Form2, Form5, Form6), binds each to its
// instance name and wires them to each other and to the log; only Form1 is shown. klang and zufall
// must outlive the windows. The high-score table is kept in the file tabelle, by default
// Highscore.ini in the working folder.
void ErzeugeFormulare(Klang &klang, Spaltenzufall &zufall, const QString &tabelle = {});

// Where the high-score table is kept: Highscore.ini in the working folder, or, for a game started
// through its desktop menu entry, in the player's data folder ($XDG_DATA_HOME/zyrabon), which is
// made when the table is first saved; in the working folder too when the player has no data folder.
QString Highscorepfad(bool ausDemMenue);

// Where the player's settings are kept, $XDG_CONFIG_HOME/zyrabon/zyrabon.conf; empty when the player
// has no config folder, and then nothing is kept for the next run.
QString Einstellungspfad();

// Where the high-score window's refused saves are told from now on; a message box at first.
void MeldeSpeicherfehler(const std::function<void(const QString &)> &melde);
// Where the main window's refused replays are told from now on; a message box over the active window at first.
void MeldeAbgelehnteWiederholung(const std::function<void(const QString &)> &melde);

// The language the game speaks to a player whose desktop lists sprachen (most wanted first, as
// QLocale::uiLanguages() lists them): the first of them that is German or that the game has a
// translation for (of the region, else of the language as a whole, else of another region of the
// language); failing that English where the list names any language, German where it names none
// (only C, or nothing). Named as its compiled translation is, ":/i18n/zyrabon_<name>.qm" ("en",
// "pt_BR"); "de" for German, the language of the texts in the code, which needs no translation.
QString Sprache(const QStringList &sprachen);

// The translations the windows' texts are looked up in for as long as it lives, installed for the
// application: the game's own and Qt's (key names, the buttons of message boxes) for the language
// Sprache picks from the default locale's languages; for German only Qt's.
class Uebersetzungen
{
public:
    Uebersetzungen();
    Uebersetzungen(const Uebersetzungen &) = delete;
    Uebersetzungen &operator=(const Uebersetzungen &) = delete;

    // The language they are for, as Sprache names it.
    const QString &sprache() const { return m_sprache; }

private:
    QString m_sprache;
    QTranslator m_qt;
    // Installed after Qt's, so looked up first.
    QTranslator m_spiel;
};

// Plays the replay in datei (the file system's bytes) as a file opened from anywhere
// (Vorfuehrung::oeffneDatei), the main window brought to the front.
void OeffneWiederholung(const QByteArray &datei);

// A running game's answers to a second start (Anwendungsdienst): to the front, and a replay handed over
// played by OeffneWiederholung.
void NimmUebergaben(Anwendungsdienst &dienst);

// The windows in the order they were made.
QList<QWidget *> AlleFormulare();

// Destroys the windows again and clears the instance names.
void FreigebenFormulare();

// The program from start-up to its end, once the application object exists: the application's name,
// the main window as the one that ends it, the sound, the column draw and the six windows, freed
// again at the end. Without a klang the cues play on the sound output; without a zufall the columns
// are drawn as in every run. A klang or zufall given must outlive the program. The gamepad plays the
// game and, where no game runs, works the windows (see Padsteuerung); it starts once the main window
// is first on screen. The player's keys and pad buttons are read from the settings file at start and
// saved there whenever the controls window changes one. M mutes the cues and turns
// them on again, "Leiser" and "Lauter" step their level (Tonregler), and the playfield shows the sound
// a second; the choice is kept in the player's settings file for the next run where that file
// can be saved, and for this run alone where not. The windows speak the language Sprache picks
// for the default locale (the system's, unless the program set another). The screen stays on while
// a game runs and is not held, or a replay or the demo plays in a window that is not minimised.
class Programm
{
public:
    explicit Programm(Klang *klang = nullptr, Spaltenzufall *zufall = nullptr, const QString &tabelle = {});
    ~Programm();
    Programm(const Programm &) = delete;
    Programm &operator=(const Programm &) = delete;

    // The gamepad that plays and works the windows.
    Spielpad &spielpad() { return m_pad; }
    // The cues as the game plays them, muted or not.
    Klangschalter &klang() { return m_klang; }
    // The player's sound as M and the volume keys left it.
    const Tonregler &ton() const { return m_ton; }
    // What keeps the screen on.
    Bildschirmwache &bildschirmwache() { return m_wache; }

private:
    // M or a volume key: the sound changed by schritt, kept and shown.
    void stelleTon(void (Tonregler::*schritt)());
    // Holds the screen on or lets it go, as the main window's state now asks.
    void folgeWache();

    // Made first and gone last: every text of the windows is looked up in them.
    Uebersetzungen m_uebersetzungen;
    // Read before the sound, which starts muted or not and at the level it says.
    Einstellungsdatei m_einstellungen;
    Tonregler m_ton;
    Klangschalter m_klang;
    LcgSpaltenzufall m_zufall;
    Spielpad m_pad;
    Padsteuerung m_padsteuerung;
    Bildschirmwache m_wache;
};

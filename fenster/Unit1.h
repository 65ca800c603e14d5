// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Aufzeichnung.h"
#include "Formular.h"
#include "Spielkern.h"
#include "Spieltakt.h"
#include "Tastenbelegung.h"
#include "Vorfuehrung.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Bildfeld;
class Buehne;
class Klang;
class Protokoll;
class QAction;
class QLabel;
class QTimer;
class Spaltenzufall;

// The main window: title banner, playfield, score and the menu; its timers and keys drive the game core.
class TForm1 : public Formular<QMainWindow>
{
    Q_OBJECT
    // m_flaeche, Image1 and m_kern are made in this order: the window's surface, the playfield on it, and
    // the core that draws on the playfield.
    class Rahmenflaeche *m_flaeche;

public:
    // klang and zufall must outlive the window.
    TForm1(Klang &klang, Spaltenzufall &zufall, QWidget *eltern = nullptr);
    ~TForm1() override;

    // Where the trace lines go; without one they are dropped.
    void setProtokoll(Protokoll *protokoll) { m_kern->setProtokoll(protokoll); }
    // The settings "Start" takes over; they must be set before the first "Start" and outlive the window.
    void setEinstellungen(const Spieleinstellungen *einstellungen) { m_einstellungen = einstellungen; }

    Spielkern &kern() { return *m_kern; }
    // The game now running, or the last one, as recorded from its "Start".
    const Aufzeichnung &aufzeichnung() const { return m_aufzeichnung; }

    Bildfeld *Image1;      // the playfield
    Bildfeld *Image2;      // title banner
    QLabel *PunkteLabel;
    QAction *Start1;
    QAction *Menu1;
    QAction *Menu2;
    QAction *Spielbeenden1;
    Spieltakt *Timer1;     // formation step
    Spieltakt *Timer2;     // animation tick
    Spieltakt *Timer3;     // enemy fire

private:
    Spielkern *m_kern;
    Aufzeichnung m_aufzeichnung;

public:
    void Start1Click();
    void Menu1Click();
    void Menu2Click();
    void Spielbeenden1Click();
    // The timers and keys show what they drew as soon as they return.
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    // One key press (or auto-repeat) with its key code.
    void Taste(int Key);
    // A key pressed, as Qt names it: its action in Belegung, or Escape leaving full screen; false when
    // the game has no use for it.
    bool Tastendruck(int qtTaste);
    // What a key or pad button bound to the action does; false when it does nothing now.
    bool fuehreAus(Tastenbelegung::Aktion aktion);

    // The player's keys and pad buttons.
    Tastenbelegung Belegung;

    // Holds a running game: the timers stand still, the game keys do nothing and "PAUSE" stands over
    // the playfield. Anything else is left alone.
    void pausiere();
    // Lets a held game run on exactly where it stood.
    void setzeFort();
    bool pausiert() const { return m_pausiert; }
    // True from "Start" until the game ends or is broken off, also while it is held.
    bool spielLaeuft() const;

    void Fire() { m_kern->Fire(); }
    void Respring() { m_kern->Respring(); }
    void GameOver() { m_kern->GameOver(); }
    void GameOverWin() { m_kern->GameOverWin(); }
    void GegnerSchuss() { m_kern->GegnerSchuss(); }

    // True once "Start" has drawn the white frame around the playfield on the window itself.
    bool rahmenSichtbar() const;

    // F11: the window full screen, its content (banner, framed playfield, score) scaled by the largest
    // whole number that fits, sharp and centred on black, or at the window's own scale where that is
    // larger and fits; or back in its window as designed.
    void setVollbild(bool vollbild);
    // The client area: the content as designed in a window, its scaled picture full screen.
    Buehne *buehne() const { return m_buehne; }

    // What the playfield shows when no game runs: a replay the player chose, or the demo.
    Vorfuehrung *Vorfuehrer;

    // What the window shows around the kept picture now, and shows it as given.
    Anblick anblick() const;
    void zeigeAnblick(const Anblick &anblick);
    // The score as the label shows it.
    void zeigePunkte(int punkte);
    // The small mark laid over the playfield's corner ("WIEDERHOLUNG", "DEMO"); none for empty.
    void zeigeMarke(const QString &marke);
    // The sound as it is now, shown a second in the playfield's other top corner: "Ton aus", or its level.
    void zeigeTon(bool stumm, int stufe);
    // Runs a second from the last change of the sound; then the sound's mark goes.
    QTimer *Tonanzeige;
    void TonanzeigeTimer();

    // The client area's designed size.
    static constexpr int Breite = 435;
    static constexpr int Hoehe = 550;

signals:
    // "Optionen" was chosen: the options window is to be shown.
    void optionenGewaehlt();
    // "Highscore" was chosen: the high-score window is to be shown.
    void highscoreGewaehlt();
    // The game has ended: the game-over dialog is to be shown.
    void spielVorbei();
    // The game is held: whatever repeats a held key has to stop.
    void angehalten();
    // M was pressed: the sound is to be muted, or turned on again.
    void stummschaltenGewaehlt();
    // "Leiser" or "Lauter" was pressed: the sound is to be a level quieter or louder.
    void leiserGewaehlt();
    void lauterGewaehlt();
    // The window went full screen or came back: what belongs in front of it is to be brought there.
    void vollbildGewechselt();
    // A game began, was held, ran on or ended, or the window was minimised or came back.
    void zustandGeaendert();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *objekt, QEvent *e) override;

private:
    void starteTimer(int bewegungMs, int tickMs);
    void beendeSpiel();
    void stoppeTimer();
    void beendePause();
    // Shows the content scaled or as designed, as the window's state now asks.
    void folgeVollbild();
    // The playfield's description says what stands over it now: the pause, the mark of a replay or
    // the demo, the end of the game; nothing when nothing does.
    void folgeBeschreibung();
    // The window's description is the score the label shows, while it shows one.
    void sagePunkte();
    // Remembers where the window stands while it is a window, to return there from full screen.
    void merkePlatz();
    // A key pressed on the window: true when the game took it (an action, or a repeat held back).
    bool nimmTaste(QKeyEvent *e);
    // Whether the key press is one of the sound's: M, "Leiser" or "Lauter".
    bool stelltTon(QKeyEvent *e) const;

    const Spieleinstellungen *m_einstellungen = nullptr;
    Buehne *m_buehne = nullptr;
    QPoint m_fensterplatz; // the client area's top-left corner
    bool m_platzBekannt = false;
    bool m_pausiert = false;
    // Set by a pause: a key still held from before repeats no more until it is pressed anew.
    bool m_wiederholungGesperrt = false;
    bool m_fensterBeobachtet = false;
};

extern TForm1 *Form1;

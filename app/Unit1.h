#pragma once

#include "Formular.h"
#include "Spielkern.h"

#include <QMainWindow>

class Bildfeld;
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

    // Where the trace lines go; without one they are dropped.
    void setProtokoll(Protokoll *protokoll) { m_kern->setProtokoll(protokoll); }
    // The settings "Start" takes over; they must be set before the first "Start" and outlive the window.
    void setEinstellungen(const Spieleinstellungen *einstellungen) { m_einstellungen = einstellungen; }

    Spielkern &kern() { return *m_kern; }

    Bildfeld *Image1;      // the playfield
    Bildfeld *Image2;      // title banner
    QLabel *PunkteLabel;
    QAction *Start1;
    QAction *Menu1;
    QAction *Menu2;
    QAction *Spielbeenden1;
    QTimer *Timer1;        // formation step
    QTimer *Timer2;        // animation tick
    QTimer *Timer3;        // enemy fire

private:
    Spielkern *m_kern;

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
    // A key pressed on the keyboard or the gamepad, as Qt names it; false when the game has no use for it.
    bool Tastendruck(int qtTaste);

    void Fire() { m_kern->Fire(); }
    void Respring() { m_kern->Respring(); }
    void GameOver() { m_kern->GameOver(); }
    void GameOverWin() { m_kern->GameOverWin(); }
    void GegnerSchuss() { m_kern->GegnerSchuss(); }

    // True once "Start" has drawn the white frame around the playfield on the window itself.
    bool rahmenSichtbar() const;

signals:
    // "Optionen" was chosen: the options window is to be shown.
    void optionenGewaehlt();
    // "Highscore" was chosen: the high-score window is to be shown.
    void highscoreGewaehlt();
    // The game has ended: the game-over dialog is to be shown.
    void spielVorbei();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void starteTimer(int bewegungMs, int tickMs);
    void zeigePunkte(int punkte);
    void beendeSpiel();
    void stoppeTimer();

    const Spieleinstellungen *m_einstellungen = nullptr;
};

extern TForm1 *Form1;

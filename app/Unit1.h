#pragma once

#include "Bildliste.h"
#include "Formular.h"
#include "Spielstand.h"

#include <QImage>
#include <QMainWindow>

class Bildfeld;
class Klang;
class Protokoll;
class QAction;
class QLabel;
class QTimer;
class Spaltenzufall;
class Zeichenflaeche;

// Key codes the cannon answers to.
enum Tastencode : int {
    VK_SPACE = 32,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
};

// The main window: title banner, playfield, score and the menu; it runs the game.
class TForm1 : public Formular<QMainWindow>
{
    Q_OBJECT
public:
    // klang and zufall must outlive the window.
    TForm1(Klang &klang, Spaltenzufall &zufall, QWidget *parent = nullptr);

    // Where the trace lines go; without one they are dropped.
    void setProtokoll(Protokoll *protokoll) { m_protokoll = protokoll; }

    Spielstand Spiel;

    Bildfeld *Image2;      // title banner
    Bildfeld *Image1;      // the playfield
    QLabel *PunkteLabel;
    QAction *Start1;
    QAction *Menu1;
    QAction *Menu2;
    QAction *Spielbeenden1;
    QTimer *Timer1;        // formation step
    QTimer *Timer2;        // animation tick
    QTimer *Timer3;        // enemy fire
    Bildliste ImageList1;
    Bildliste Gegnerlist;
    Bildliste ImageList2;

    QImage BildSpieler;
    QImage BildGegner1;
    QImage BildGegner2;
    QImage BildGegner3;
    QImage BildSchuss;
    QImage BildFeindSchuss;
    QImage BildGameOver;

    void Start1Click();
    void Menu1Click();
    void Menu2Click();
    void Spielbeenden1Click();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    // One key press (or auto-repeat) with its key code.
    void Taste(int Key);

    void Fire();
    void Respring();
    void GameOver();
    void GameOverWin();
    void GegnerSchuss();
    // Draws every live enemy at the formation's current place, without clearing first.
    void FormationZeichnen();

    // True once "Start" has drawn the white frame around the playfield on the window itself.
    bool rahmenSichtbar() const;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void OnCreate();
    void setzeFormation();
    // The end of either movement branch: the new top line, the redraw, the drop after an edge.
    void zeichneSchrittUndSenke();
    void zeigePunkte();
    void protokolliere(const QString &zeile);
    void stoppeTimer();
    Zeichenflaeche &Spielfeld();

    Klang &m_klang;
    Spaltenzufall &m_zufall;
    Protokoll *m_protokoll = nullptr;
    class Rahmenflaeche *m_flaeche;
};

extern TForm1 *Form1;

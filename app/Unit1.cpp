/*
 * Passes menu clicks, timer ticks and key presses to the game core, which draws on the playfield,
 * and answers the core's signals by starting the timers, updating the score label and ending the
 * game. The timers stay idle until the core reports a start; menu choices, the game's end and
 * closing the window stop them. Other windows are requested only through signals, and the settings
 * must be set before the first "Start".
 */
#include "Unit1.h"

#include "Bildfeld.h"
#include "Fenster.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

TForm1 *Form1 = nullptr;

// The main window's own surface; it carries the white frame that "Start" draws around the playfield.
class Rahmenflaeche : public QWidget
{
public:
    using QWidget::QWidget;
    QRect rahmen; // empty until drawn

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (rahmen.isEmpty())
            return;
        QPainter p(this);
        p.setPen(Qt::white);
        // With a one-pixel pen drawRect covers one pixel more than the given width and height, so
        // a 392-pixel frame is drawn as 391 to stay inside rahmen.
        p.drawRect(rahmen.adjusted(0, 0, -1, -1));
    }
};

namespace {

QTimer *spielTimer(QObject *eltern, int intervall)
{
    auto *timer = new QTimer(eltern);
    // The animation tick runs every 12 to 24 ms; a coarse timer would let it drift by several percent.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(intervall);
    return timer;
}

} // namespace

TForm1::TForm1(Klang &klang, Spaltenzufall &zufall, QWidget *eltern)
    : Formular<QMainWindow>(eltern)
    , m_flaeche(new Rahmenflaeche(this))
    , Image1(new Bildfeld(m_flaeche, 390, 390))
    , m_kern(new Spielkern(Image1->canvas(), klang, zufall, this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zyrabon"));
    setFont(Zeichenflaeche::defaultFont());
    setFocusPolicy(Qt::StrongFocus);

    Fenster::setBlackBackground(m_flaeche);
    // Clicks on the surface must not take the focus from the window, whose keyPressEvent steers
    // the game.
    m_flaeche->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(m_flaeche);

    Image2 = new Bildfeld(m_flaeche, 377, 65, Qt::black);
    Image2->move(24, 16);
    Image2->setPicture(QImage(QStringLiteral(":/images/titel.png")));

    Image1->move(20, 84);
    Image1->hide();

    PunkteLabel = new QLabel(QStringLiteral("Punkte"), m_flaeche);
    PunkteLabel->setAlignment(Qt::AlignCenter);
    Fenster::setWhiteText(PunkteLabel);
    PunkteLabel->move(192, 488);
    PunkteLabel->adjustSize();
    PunkteLabel->hide();

    Start1 = menuBar()->addAction(QStringLiteral("Start"));
    Menu1 = menuBar()->addAction(QStringLiteral("Optionen"));
    Menu2 = menuBar()->addAction(QStringLiteral("Highscore"));
    Spielbeenden1 = menuBar()->addAction(QStringLiteral("Spiel beenden"));
    connect(Start1, &QAction::triggered, this, &TForm1::Start1Click);
    connect(Menu1, &QAction::triggered, this, &TForm1::Menu1Click);
    connect(Menu2, &QAction::triggered, this, &TForm1::Menu2Click);
    connect(Spielbeenden1, &QAction::triggered, this, &TForm1::Spielbeenden1Click);

    // Timer1 and Timer2 get new intervals at each game start; Timer3 keeps its 1000 ms.
    Timer1 = spielTimer(this, 2000);
    Timer2 = spielTimer(this, 12);
    Timer3 = spielTimer(this, 1000);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(Timer3, &QTimer::timeout, this, &TForm1::Timer3Timer);

    connect(m_kern, &Spielkern::gestartet, this, &TForm1::starteTimer);
    connect(m_kern, &Spielkern::punkteGeaendert, this, &TForm1::zeigePunkte);
    connect(m_kern, &Spielkern::vorbei, this, &TForm1::beendeSpiel);

    Fenster::place(this, 180, 116, 435, 550);
}

bool TForm1::rahmenSichtbar() const
{
    return !m_flaeche->rahmen.isEmpty();
}

void TForm1::zeigePunkte(int punkte)
{
    PunkteLabel->setText(QStringLiteral("Punkte: ") + QString::number(punkte));
    // No layout manages the label, so it must be resized by hand or a longer score would be cut
    // off.
    PunkteLabel->adjustSize();
}

void TForm1::starteTimer(int bewegungMs, int tickMs)
{
    Timer1->setInterval(bewegungMs);
    Timer2->setInterval(tickMs);
    // start() restarts a timer that is already running, so a new game begins with full intervals.
    Timer1->start();
    Timer2->start();
    Timer3->start();
}

void TForm1::stoppeTimer()
{
    Timer1->stop();
    Timer2->stop();
    Timer3->stop();
}

void TForm1::beendeSpiel()
{
    // Stopped before the signal, so no tick runs on while its receivers show the dialog.
    stoppeTimer();
    emit spielVorbei();
}

void TForm1::Start1Click()
{
    m_kern->Start(*m_einstellungen);
    Image1->show();
    const QRect feld = Image1->geometry();
    // One pixel larger on each side, since the playfield, a child widget, would cover anything
    // beneath it: 390 x 390 at (20, 84) gives 392 x 392 at (19, 83).
    m_flaeche->rahmen = feld.adjusted(-1, -1, 1, 1);
    m_flaeche->update();
    PunkteLabel->show();
}

void TForm1::Menu1Click()
{
    // Here only starteTimer starts them again, so closing the options does not resume the game.
    stoppeTimer();
    emit optionenGewaehlt();
}

void TForm1::Menu2Click()
{
    stoppeTimer();
    emit highscoreGewaehlt();
}

void TForm1::Spielbeenden1Click()
{
    stoppeTimer();
    close();
}

void TForm1::closeEvent(QCloseEvent *e)
{
    // The main window ends the program, also while one of the other windows is open.
    stoppeTimer();
    e->accept();
    // Needed because Programm switches off Qt's quitting on the last closed window.
    QCoreApplication::quit();
}

void TForm1::Timer1Timer()
{
    // Named so that it lives until the handler returns; a temporary would be gone before the core
    // draws.
    const Bildfeld::Batch bild(*Image1);
    m_kern->Formationsschritt();
}

void TForm1::Timer2Timer()
{
    const Bildfeld::Batch bild(*Image1);
    m_kern->Tick();
}

void TForm1::Timer3Timer()
{
    const Bildfeld::Batch bild(*Image1);
    m_kern->Feindfeuer();
}

void TForm1::Taste(int Key)
{
    const Bildfeld::Batch bild(*Image1);
    m_kern->Taste(Key);
}

bool TForm1::Tastendruck(int qtTaste)
{
    switch (qtTaste) {
    case Qt::Key_Left:
        Taste(VK_LEFT);
        return true;
    case Qt::Key_Right:
        Taste(VK_RIGHT);
        return true;
    case Qt::Key_Up:
        Taste(VK_UP);
        return true;
    case Qt::Key_Space:
        Taste(VK_SPACE);
        return true;
    default:
        return false;
    }
}

void TForm1::keyPressEvent(QKeyEvent *e)
{
    // Keys the game has no use for go on to Qt's default handling.
    if (Tastendruck(e->key()))
        e->accept();
    else
        QMainWindow::keyPressEvent(e);
}

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit1.h"

#include "Bildfeld.h"
#include "Bildliste.h"
#include "Buehne.h"
#include "Eingaberegel.h"
#include "Fenster.h"
#include "Klang.h"
#include "Tastatur.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

TForm1 *Form1 = nullptr;

// The main window's own surface; it carries the white frame that "Start" draws around the playfield.
class Rahmenflaeche : public QWidget
{
public:
    using QWidget::QWidget;
    QRect feld; // the playfield the frame stands around; empty until drawn

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (feld.isEmpty())
            return;
        QPainter p(this);
        // Drawn in device pixels: at a screen scale such as 1.25 the playfield's edge falls inside a
        // device pixel, which the playfield then paints over; the frame takes the whole pixels just
        // outside it, as many as one window pixel is wide.
        const QTransform geraet = p.deviceTransform();
        const QRectF aussen = geraet.mapRect(QRectF(feld));
        const int dicke = qMax(1, qRound(geraet.m11()));
        const int links = int(std::floor(aussen.left())) - dicke;
        const int oben = int(std::floor(aussen.top())) - dicke;
        const int rechts = int(std::ceil(aussen.right()));
        const int unten = int(std::ceil(aussen.bottom()));
        p.setWorldTransform(geraet.inverted());
        const QRect ring(QPoint(links, oben), QPoint(rechts + dicke - 1, unten + dicke - 1));
        p.fillRect(QRect(ring.topLeft(), QSize(ring.width(), dicke)), Qt::white);
        p.fillRect(QRect(QPoint(links, unten), QSize(ring.width(), dicke)), Qt::white);
        p.fillRect(QRect(ring.topLeft(), QSize(dicke, ring.height())), Qt::white);
        p.fillRect(QRect(QPoint(rechts, oben), QSize(dicke, ring.height())), Qt::white);
    }
};

TForm1::TForm1(Klang &klang, Spaltenzufall &zufall, QWidget *eltern)
    : Formular<QMainWindow>(eltern)
    , m_flaeche(new Rahmenflaeche(this))
    , Image1(new Bildfeld(m_flaeche, 390, 390))
    , m_kern(new Spielkern(Image1->canvas(), klang, zufall, this))
{
    setObjectName(QStringLiteral("Form1"));
    m_kern->setAufzeichnung(&m_aufzeichnung);
    setWindowTitle(QStringLiteral("Zyrabon"));
    setFont(Zeichenflaeche::defaultFont());
    setFocusPolicy(Qt::StrongFocus);

    Fenster::setBlackBackground(m_flaeche);
    m_flaeche->setFocusPolicy(Qt::NoFocus);
    m_flaeche->resize(Breite, Hoehe);
    m_buehne = new Buehne(m_flaeche, this);
    m_buehne->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(m_buehne);

    Image2 = new Bildfeld(m_flaeche, 377, 65, Qt::black);
    Image2->move(24, 16);
    Image2->setPicture(loadPicture(QStringLiteral(":/images/titel.png")));
    // The banner shows the game's name, which no language changes.
    Image2->setAccessibleName(QStringLiteral("Zyrabon"));

    Image1->move(20, 84);
    Image1->hide();
    //: The playfield as a screen reader names it.
    Image1->setAccessibleName(tr("Spielfeld"));

    PunkteLabel = new QLabel(tr("Punkte"), m_flaeche);
    PunkteLabel->setAlignment(Qt::AlignCenter);
    Fenster::setWhiteText(PunkteLabel);
    PunkteLabel->move(192, 488);
    PunkteLabel->adjustSize();
    PunkteLabel->hide();

    Start1 = menuBar()->addAction(tr("Start"));
    Menu1 = menuBar()->addAction(tr("Optionen"));
    Menu2 = menuBar()->addAction(tr("Highscore"));
    Spielbeenden1 = menuBar()->addAction(tr("Spiel beenden"));
    connect(Start1, &QAction::triggered, this, &TForm1::Start1Click);
    connect(Menu1, &QAction::triggered, this, &TForm1::Menu1Click);
    connect(Menu2, &QAction::triggered, this, &TForm1::Menu2Click);
    connect(Spielbeenden1, &QAction::triggered, this, &TForm1::Spielbeenden1Click);

    Timer1 = new Spieltakt(2000, this);
    Timer2 = new Spieltakt(12, this);
    Timer3 = new Spieltakt(1000, this);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(Timer3, &QTimer::timeout, this, &TForm1::Timer3Timer);
    Tonanzeige = new QTimer(this);
    Tonanzeige->setSingleShot(true);
    Tonanzeige->setInterval(1000);
    connect(Tonanzeige, &QTimer::timeout, this, &TForm1::TonanzeigeTimer);

    Vorfuehrer = new Vorfuehrung(*this, klang);

    connect(m_kern, &Spielkern::gestartet, this, &TForm1::starteTimer);
    connect(m_kern, &Spielkern::punkteGeaendert, this, &TForm1::zeigePunkte);
    connect(m_kern, &Spielkern::vorbei, this, &TForm1::beendeSpiel);

    // A player who turns to another program comes back to the game where it was; a demo, which is for
    // a player who may be looking, ends.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState zustand) {
        if (zustand != Qt::ApplicationActive) {
            pausiere();
            Vorfuehrer->spielerWeg();
        }
    });
    // A click on the held playfield lets the game run on.
    Image1->installEventFilter(this);
    m_buehne->installEventFilter(this);
    // Before every widget: what input does besides reaching its widget (Eingaberegel).
    qApp->installEventFilter(this);

    Fenster::place(this, 180, 116, Breite, Hoehe);
}

TForm1::~TForm1()
{
    // A replay still on the playfield gives back its picture while the playfield is still there.
    delete Vorfuehrer;
}

bool TForm1::rahmenSichtbar() const
{
    return !m_flaeche->feld.isEmpty();
}

void TForm1::zeigePunkte(int punkte)
{
    const QRect vorher = PunkteLabel->geometry();
    PunkteLabel->setText(tr("Punkte: %1").arg(punkte));
    PunkteLabel->adjustSize();
    m_buehne->contentChanged(vorher | PunkteLabel->geometry());
    sagePunkte();
}

void TForm1::sagePunkte()
{
    // A screen reader speaks a change of the focused window's description (Qt sends it): the
    // window, which has the focus while a game runs, is described by the score it shows. The
    // label's own change of name is read only when asked.
    const QString punkte = PunkteLabel->isHidden() ? QString() : PunkteLabel->text();
    if (accessibleDescription() != punkte)
        setAccessibleDescription(punkte);
}

void TForm1::starteTimer(int bewegungMs, int tickMs)
{
    beendePause();
    Timer1->starte(bewegungMs);
    Timer2->starte(tickMs);
    Timer3->starte(Timer3->takt());
    emit zustandGeaendert();
}

void TForm1::stoppeTimer()
{
    beendePause();
    for (Spieltakt *t : {Timer1, Timer2, Timer3})
        t->stoppe();
    emit zustandGeaendert();
}

bool TForm1::spielLaeuft() const
{
    return m_pausiert || Timer1->isActive() || Timer2->isActive() || Timer3->isActive();
}

void TForm1::pausiere()
{
    if (m_pausiert || !spielLaeuft())
        return;
    for (Spieltakt *t : {Timer1, Timer2, Timer3})
        t->halte();
    m_pausiert = true;
    m_wiederholungGesperrt = true;
    Image1->setOverlay({tr("PAUSE"),
                        //: Under "PAUSE": the key that lets the game run on.
                        tr("P: weiter")});
    m_buehne->contentChanged(Image1->geometry());
    folgeBeschreibung();
    emit angehalten();
    emit zustandGeaendert();
}

void TForm1::setzeFort()
{
    if (!m_pausiert)
        return;
    beendePause();
    for (Spieltakt *t : {Timer1, Timer2, Timer3})
        t->weiter();
    emit zustandGeaendert();
}

void TForm1::beendePause()
{
    if (!m_pausiert)
        return;
    m_pausiert = false;
    Image1->setOverlay({});
    m_buehne->contentChanged(Image1->geometry());
    folgeBeschreibung();
}

void TForm1::folgeBeschreibung()
{
    // The words laid over the picture first; else the end of the game the core drew into it.
    QString was;
    if (!Image1->overlay().isEmpty())
        was = Image1->overlay().first();
    else if (m_kern->Spiel.SpielEnde && !Image1->isHidden())
        was = QCoreApplication::translate("TForm5", "GAME OVER");
    // Qt tells assistive technology of every change: only a real one is sent.
    if (Image1->accessibleDescription() != was)
        Image1->setAccessibleDescription(was);
}

void TForm1::setVollbild(bool vollbild)
{
    if (vollbild == isFullScreen())
        return;
    // A window of fixed size may not be made full screen (Wayland refuses it): the size is set free
    // first, and fixed again once the window is back.
    if (vollbild)
        Fenster::fixClientSize(this, false);
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void TForm1::folgeVollbild()
{
    const bool vollbild = isFullScreen();
    if (vollbild == m_buehne->scaled())
        return;
    if (vollbild) {
        Fenster::fixClientSize(this, false);
        m_buehne->setScaled(true);
        Image1->setShowElsewhere([this](const QRegion &geaendert) {
            if (!Image1->overlaid())
                m_buehne->showPixels(Image1->image(), Image1->pos(), geaendert);
            else
                m_buehne->contentChanged(geaendert.boundingRect().translated(Image1->pos()));
        });
    } else {
        Image1->setShowElsewhere({});
        m_buehne->setScaled(false);
        // Back where it stood: the window's own request for its fixed size would otherwise leave it
        // wherever the full screen had it.
        Fenster::fixClientSize(this, true, Breite, Hoehe);
        // Placed by its client area: the frame's extents come back from the window manager only after
        // the window has left full screen, and a place given for the frame before then lands too high.
        if (m_platzBekannt)
            setGeometry(QRect(m_fensterplatz, size()));
    }
    emit vollbildGewechselt();
}

void TForm1::beendeSpiel()
{
    stoppeTimer();
    folgeBeschreibung();
    emit spielVorbei();
}

Anblick TForm1::anblick() const
{
    return {!Image1->isHidden(), !PunkteLabel->isHidden(), m_flaeche->feld, PunkteLabel->text(), PunkteLabel->geometry()};
}

void TForm1::zeigeAnblick(const Anblick &anblick)
{
    // Only the frame is new on the window's own surface. Qt's X11 store copies every repainted
    // rectangle into a buffer that keeps the size of the largest: the whole surface would cost 1 MB.
    const auto ring = [](const QRect &feld) {
        return feld.isEmpty() ? QRegion() : QRegion(feld.adjusted(-2, -2, 2, 2)) - feld;
    };
    m_flaeche->update(ring(m_flaeche->feld) + ring(anblick.rahmen));
    m_flaeche->feld = anblick.rahmen;
    Image1->setVisible(anblick.feldSichtbar);
    PunkteLabel->setText(anblick.punkteText);
    PunkteLabel->setGeometry(anblick.punkteGeometrie);
    PunkteLabel->setVisible(anblick.punkteSichtbar);
    m_buehne->contentChanged(m_flaeche->rect());
    folgeBeschreibung();
    sagePunkte();
}

void TForm1::zeigeMarke(const QString &marke)
{
    if (marke.isEmpty())
        Image1->setOverlay({});
    else
        Image1->setOverlay({marke}, Bildfeld::OverlayStyle::Mark);
    m_buehne->contentChanged(Image1->geometry());
    folgeBeschreibung();
}

void TForm1::zeigeTon(bool stumm, int stufe)
{
    //: Over the playfield a moment after M turned the sound off.
    const QString aus = tr("Ton aus");
    //: Over the playfield a moment after the sound was set: %1 its level of %2.
    Image1->setNote(stumm ? aus : tr("Lautstärke %1/%2").arg(stufe).arg(KlangStufen));
    m_buehne->contentChanged(Image1->geometry());
    Tonanzeige->start();
}

void TForm1::TonanzeigeTimer()
{
    Tonanzeige->stop();
    Image1->setNote({});
    m_buehne->contentChanged(Image1->geometry());
}

void TForm1::Start1Click()
{
    Vorfuehrer->spielBegonnen();
    m_kern->Start(*m_einstellungen);
    zeigeAnblick({true, true, Image1->geometry(), PunkteLabel->text(), PunkteLabel->geometry()});
}

void TForm1::Menu1Click()
{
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
    QCoreApplication::quit();
}

void TForm1::Timer1Timer()
{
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
    // Escape is nobody's to bind: it always leaves full screen.
    if (qtTaste == Qt::Key_Escape) {
        if (!isFullScreen())
            return false;
        setVollbild(false);
        return true;
    }
    const auto aktion = Belegung.aktionDerTaste(qtTaste);
    return aktion && fuehreAus(*aktion);
}

bool TForm1::fuehreAus(Tastenbelegung::Aktion aktion)
{
    using Aktion = Tastenbelegung::Aktion;
    switch (aktion) {
    case Aktion::Pause:
        if (m_pausiert)
            setzeFort();
        else
            pausiere();
        return true;
    case Aktion::Stumm:
        emit stummschaltenGewaehlt();
        return true;
    case Aktion::Leiser:
        emit leiserGewaehlt();
        return true;
    case Aktion::Lauter:
        emit lauterGewaehlt();
        return true;
    case Aktion::Vollbild:
        setVollbild(!isFullScreen());
        return true;
    default:
        break;
    }
    // A held game takes no keys: it is to go on exactly as it would have without the pause.
    if (m_pausiert)
        return true;
    switch (aktion) {
    case Aktion::Links:
        Taste(VK_LEFT);
        break;
    case Aktion::Rechts:
        Taste(VK_RIGHT);
        break;
    case Aktion::Feuer:
        Taste(VK_SPACE);
        break;
    case Aktion::Feuer2:
        Taste(VK_UP);
        break;
    default:
        break;
    }
    return true;
}

bool TForm1::nimmTaste(QKeyEvent *e)
{
    if (!e->isAutoRepeat())
        m_wiederholungGesperrt = false;
    if (e->isAutoRepeat() && m_wiederholungGesperrt)
        return true;
    return std::ranges::any_of(keysOf(e), [this](int taste) { return Tastendruck(taste); });
}

bool TForm1::stelltTon(QKeyEvent *e) const
{
    // The action the key press takes, as nimmTaste finds it: M on a layout without Latin letters too.
    for (const int taste : keysOf(e))
        if (const auto aktion = Belegung.aktionDerTaste(taste))
            return Tastenbelegung::stelltTon(*aktion);
    return false;
}

void TForm1::keyPressEvent(QKeyEvent *e)
{
    if (nimmTaste(e))
        e->accept();
    else
        QMainWindow::keyPressEvent(e);
}

void TForm1::changeEvent(QEvent *e)
{
    // Back in front: a minute from now the demo may come.
    if (e->type() == QEvent::ActivationChange && QApplication::activeWindow() == this)
        Vorfuehrer->fensterVorn();
    if (e->type() == QEvent::WindowStateChange) {
        if (isMinimized()) {
            pausiere();
            Vorfuehrer->spielerWeg();
        }
        // F11 or the window manager's own command: either way the picture follows the window.
        folgeVollbild();
        emit zustandGeaendert();
    }
    Formular<QMainWindow>::changeEvent(e);
}

void TForm1::moveEvent(QMoveEvent *e)
{
    merkePlatz();
    Formular<QMainWindow>::moveEvent(e);
}

void TForm1::resizeEvent(QResizeEvent *e)
{
    merkePlatz();
    Formular<QMainWindow>::resizeEvent(e);
}

void TForm1::merkePlatz()
{
    // Only the window at its designed size counts: on the way to full screen the window manager may
    // resize it before the window learns of its new state.
    if (!isFullScreen() && !m_buehne->scaled() && m_buehne->size() == QSize(Breite, Hoehe)) {
        m_fensterplatz = geometry().topLeft();
        m_platzBekannt = true;
    }
}

void TForm1::showEvent(QShowEvent *e)
{
    // The window's surface exists once it is shown: from then on it tells when it is no longer seen.
    if (!m_fensterBeobachtet && windowHandle()) {
        windowHandle()->installEventFilter(this);
        m_fensterBeobachtet = true;
    }
    Formular<QMainWindow>::showEvent(e);
}

bool TForm1::eventFilter(QObject *objekt, QEvent *e)
{
    switch (e->type()) {
    case QEvent::Expose:
        // Covered on Wayland, on another workspace, unmapped: nothing of the game is seen any more.
        if (objekt == windowHandle() && !windowHandle()->isExposed())
            pausiere();
        break;
    case QEvent::Wheel:
    case QEvent::MouseButtonPress:
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        if (!objekt->isWidgetType())
            break;
        auto *ziel = static_cast<QWidget *>(objekt);
        const bool taste = e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress
                           || e->type() == QEvent::KeyRelease;
        const int key = taste ? static_cast<QKeyEvent *>(e)->key() : 0;
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress || e->type() == QEvent::Wheel)
            Vorfuehrer->eingabeKam();
        Eingaberegel::Lage lage;
        lage.vorfuehrung = Vorfuehrer->aktiv();
        lage.demo = Vorfuehrer->art() == Vorfuehrung::Art::Demo;
        lage.spielLaeuft = spielLaeuft();
        lage.imHauptfenster = ziel->window() == this;
        lage.aufMenueleiste = ziel == menuBar() || menuBar()->isAncestorOf(ziel);
        lage.gebunden = taste && Belegung.aktionDerTaste(key).has_value();
        const auto *hauptfenster = qobject_cast<const QMainWindow *>(ziel->window());
        lage.mitMenueleiste = hauptfenster && hauptfenster->menuWidget() && hauptfenster->menuWidget()->isVisible();
        if (e->type() == QEvent::KeyPress)
            lage.tonTaste = stelltTon(static_cast<QKeyEvent *>(e));
        switch (Eingaberegel::entscheide(e->type(), key, lage)) {
        case Eingaberegel::Folge::Beendet:
            Vorfuehrer->beende();
            return true;
        case Eingaberegel::Folge::BeendetUndWeiter:
            Vorfuehrer->beende();
            break;
        case Eingaberegel::Folge::Verschluckt:
            return true;
        case Eingaberegel::Folge::Spieltaste:
            nimmTaste(static_cast<QKeyEvent *>(e));
            return true;
        case Eingaberegel::Folge::Menueleiste:
            Fenster::takeMenuBar(ziel->window());
            return true;
        case Eingaberegel::Folge::Weiter:
            break;
        }
        // A click on the held playfield lets the game run on.
        if (e->type() == QEvent::MouseButtonPress
            && (objekt == Image1
                || (objekt == m_buehne && m_buehne->scaled()
                    && Image1->geometry().contains(
                        m_buehne->contentPoint(static_cast<QMouseEvent *>(e)->position().toPoint())))))
            setzeFort();
        break;
    }
    default:
        break;
    }
    return Formular<QMainWindow>::eventFilter(objekt, e);
}

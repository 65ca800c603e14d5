#include "Unit1.h"

#include "Bildfeld.h"
#include "Fenster.h"
#include "Formulare.h"
#include "Klang.h"
#include "Protokoll.h"
#include "Spaltenzufall.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"

#include <QApplication>
#include <QCloseEvent>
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

TForm1::TForm1(Klang &klang, Spaltenzufall &zufall, QWidget *parent)
    : Formular<QMainWindow>(parent)
    , m_klang(klang)
    , m_zufall(zufall)
{
    LadeRessourcen();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zyrabon"));
    setWindowIcon(QIcon(QStringLiteral(":/images/icon-256.png")));
    setFont(Fenster::standardSchrift());
    setFocusPolicy(Qt::StrongFocus);

    m_flaeche = new Rahmenflaeche(this);
    Fenster::schwarzerHintergrund(m_flaeche);
    m_flaeche->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(m_flaeche);

    Image2 = new Bildfeld(m_flaeche, 377, 65, Qt::black);
    Image2->move(24, 16);
    Image2->setPicture(QImage(QStringLiteral(":/images/titel.png")));

    Image1 = new Bildfeld(m_flaeche, 390, 390);
    Image1->move(20, 84);
    Image1->hide();

    PunkteLabel = new QLabel(QStringLiteral("Punkte"), m_flaeche);
    PunkteLabel->setAlignment(Qt::AlignCenter);
    Fenster::weisseSchrift(PunkteLabel);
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

    Timer1 = spielTimer(this, 2000);
    Timer2 = spielTimer(this, 12);
    Timer3 = spielTimer(this, 1000);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(Timer3, &QTimer::timeout, this, &TForm1::Timer3Timer);

    ImageList1 = Bildliste(QImage(QStringLiteral(":/images/spieler.png")), {30, 30});
    Gegnerlist = Bildliste(QImage(QStringLiteral(":/images/gegner.png")), {16, 16});
    ImageList2 = Bildliste(QImage(QStringLiteral(":/images/gameover.png")), {223, 31});

    Fenster::platziere(this, 180, 116, 435, 550);
    OnCreate();
}

void TForm1::OnCreate()
{
    BildSpieler = ImageList1.makeSprite(0);
    BildGegner1 = Gegnerlist.makeSprite(0);
    BildGegner2 = Gegnerlist.makeSprite(1);
    BildGegner3 = Gegnerlist.makeSprite(2);
    BildSchuss = Gegnerlist.makeSprite(3);
    BildFeindSchuss = Gegnerlist.makeSprite(4);
    BildGameOver = ImageList2.makeSprite(0);
    Spiel.FeindSchussTempo = 3;
}

Zeichenflaeche &TForm1::Spielfeld()
{
    return Image1->canvas();
}

bool TForm1::rahmenSichtbar() const
{
    return !m_flaeche->rahmen.isEmpty();
}

void TForm1::protokolliere(const QString &zeile)
{
    if (m_protokoll)
        m_protokoll->write(zeile);
}

void TForm1::zeigePunkte()
{
    PunkteLabel->setText(QStringLiteral("Punkte: ") + QString::number(Spiel.Punkte));
    PunkteLabel->adjustSize();
}

void TForm1::stoppeTimer()
{
    Timer1->stop();
    Timer2->stop();
    Timer3->stop();
}

void TForm1::Menu1Click()
{
    stoppeTimer();
    Fenster::zeige(Form4);
}

void TForm1::Menu2Click()
{
    stoppeTimer();
    Fenster::zeige(Form3);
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

void TForm1::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Left:
        Taste(VK_LEFT);
        break;
    case Qt::Key_Right:
        Taste(VK_RIGHT);
        break;
    case Qt::Key_Up:
        Taste(VK_UP);
        break;
    case Qt::Key_Space:
        Taste(VK_SPACE);
        break;
    default:
        QMainWindow::keyPressEvent(e);
        return;
    }
    e->accept();
}

void TForm1::setzeFormation()
{
    for (int i = 1; i <= 12; ++i) {
        Spiel.Gegner1[i] = (i - 1) * 30;
        Spiel.Gegner2[i] = (i - 1) * 30;
        Spiel.Gegner3[i] = (i - 1) * 30;
    }
    Spiel.ReiheY = 30;
}

void TForm1::FormationZeichnen()
{
    const QImage *bilder[] = {&BildGegner1, &BildGegner2, &BildGegner3};
    for (int i = 1; i <= 12; ++i) {
        for (int r = 1; r <= 3; ++r) {
            const int x = Spiel.gegner(r)[i];
            if (x >= 0)
                Spielfeld().draw(x + Spiel.FMove * 30 + 7, Spiel.ReiheY + 7 + (r - 1) * 30, *bilder[r - 1]);
        }
    }
}

void TForm1::Respring()
{
    const int W = Image1->image().width();
    const int H = Image1->image().height();
    Spielfeld().setPenColor(Qt::black);
    Spielfeld().rectangle(0, 0, W, H);
    Spielfeld().draw(Spiel.SpielerX, H - 31, BildSpieler);
    FormationZeichnen();
}

void TForm1::Start1Click()
{
    const int W = Image1->image().width();
    const int H = Image1->image().height();
    const Spieleinstellungen &opt = Form4->Einstellungen;

    Spiel.Punkte = 0;
    m_klang.play(2);
    Timer1->setInterval(opt.OptBewegung);
    Timer2->setInterval(opt.OptSchussTempo);
    Spiel.FeindSchussTempo = opt.OptFeindSchussTempo;
    Spiel.FeuerRate = opt.OptFeuerRate;
    Timer1->start();
    Timer2->start();
    Timer3->start();

    Spielfeld().setPenColor(Qt::white);
    Spielfeld().setBrushColor(Qt::black);
    Spielfeld().rectangle(0, 0, W, H);
    Image1->show();
    Spiel.SpielerX = W / 2 - 15;
    m_flaeche->rahmen = QRect(QPoint(Image1->x() - 1, Image1->y() - 1), QPoint(Image1->x() + W, Image1->y() + H));
    m_flaeche->update();

    setzeFormation();
    FormationZeichnen();
    Spielfeld().draw(W / 2 - 15, H - 30, BildSpieler);

    Spiel.FMove = 0;
    Spiel.Gegnerreihe = 1;
    Spiel.Richtung = 1;
    Spiel.SpielEnde = false;
    Spiel.WelleNeu = false;
    for (int k = 1; k <= 10; ++k)
        Spiel.FeindSchuss[k] = {-1, -1};
    PunkteLabel->show();
}

void TForm1::GameOverWin()
{
    m_klang.play(3);
    setzeFormation();
    FormationZeichnen();
    Spiel.FMove = 0;
    Spiel.Gegnerreihe = 1;
    Spiel.Richtung = 1;
    Spiel.WelleNeu = false;
}

namespace {

int zerstoert(const Gegnerreihe12 &reihe)
{
    int anzahl = 0;
    for (int i = 1; i <= 12; ++i)
        anzahl += reihe[i] < 0 ? 1 : 0;
    return anzahl;
}

} // namespace

void TForm1::zeichneSchrittUndSenke()
{
    Spielstand &s = Spiel;
    s.ReiheY = s.Gegnerreihe * 30;
    Respring();
    FormationZeichnen();
    if (s.RandErreicht == 1) {
        s.Gegnerreihe += 1;
        s.RandErreicht = 0;
    }
}

void TForm1::Timer1Timer()
{
    Spielstand &s = Spiel;
    if (s.zerstoerteGegner() == 36)
        GameOverWin();

    // The formation may come down two rows further once a top row is cleared. Tested with >=, so a
    // row cleared after the counter has passed the lowered limit still brings the next wave.
    const int grenze = 12 - (zerstoert(s.Gegner1) == 12 ? 1 : 0) - (zerstoert(s.Gegner2) == 12 ? 1 : 0);
    if (s.Gegnerreihe >= grenze)
        s.WelleNeu = true;
    if (s.WelleNeu)
        GameOverWin();

    if (s.Gegnerreihe % 2 == 1 && !s.SpielEnde) {
        if (s.Richtung > 0)
            s.FMove -= 1;
        s.Richtung = -1;
        s.FMove += 1;
        protokolliere(QStringLiteral("fmove:") + QString::number(s.FMove));
        for (int i = 1; i <= 12; ++i) {
            if (s.Gegner1[i] + s.FMove * 30 > 360 || s.Gegner2[i] + s.FMove * 30 > 360
                || s.Gegner3[i] + s.FMove * 30 > 360) {
                s.RandErreicht = 1;
                s.FMove -= 1;
            }
        }
        zeichneSchrittUndSenke();
    }

    if (s.Gegnerreihe % 2 == 0 && !s.SpielEnde) {
        if (s.Richtung < 0)
            s.FMove += 1;
        s.Richtung = 1;
        s.FMove -= 1;
        protokolliere(QStringLiteral("fmove:") + QString::number(s.FMove));
        const auto linksDraussen = [&s](int x) { return x >= 0 && x + s.FMove * 30 < 0; };
        for (int i = 1; i <= 12; ++i) {
            if (linksDraussen(s.Gegner1[i]) || linksDraussen(s.Gegner2[i]) || linksDraussen(s.Gegner3[i])) {
                s.RandErreicht = 1;
                s.FMove += 1;
            }
        }
        zeichneSchrittUndSenke();
    }

    protokolliere(QStringLiteral("Gegnerreihe:") + QString::number(s.Gegnerreihe));
    if (!s.SpielEnde) {
        s.Punkte -= 5;
        zeigePunkte();
    }
}

void TForm1::Timer2Timer()
{
    Spielstand &s = Spiel;
    const int H = Image1->image().height();

    if ((s.Gegnerreihe - 1) * 30 >= s.SchussY)
        s.SchussAktiv = 0;
    for (int k = 1; k <= 10; ++k) {
        if (s.FeindSchuss[k].X >= 0 && H < s.FeindSchuss[k].Y)
            s.FeindSchuss[k].X = -1;
    }
    for (int k = 1; k <= 10; ++k) {
        if (s.FeindSchuss[k].X >= 0)
            s.FeindSchuss[k].Y += s.FeindSchussTempo;
    }

    Respring();
    if (s.SchussAktiv == 1) {
        s.SchussY -= 8;
        Spielfeld().draw(s.SchussX + 7, s.SchussY, BildSchuss);
    }
    for (int k = 1; k <= 10; ++k) {
        if (s.FeindSchuss[k].X >= 0)
            Spielfeld().draw(s.FeindSchuss[k].X + 7, s.FeindSchuss[k].Y, BildFeindSchuss);
    }

    if (s.SchussAktiv == 1) {
        // Bounds are exclusive; the shot's y is always odd and the bounds even, so it is in one band at most.
        int reihe = 0;
        if (s.ReiheY - 10 < s.SchussY && s.SchussY < s.ReiheY + 20)
            reihe = 1;
        else if (s.ReiheY + 20 < s.SchussY && s.SchussY < s.ReiheY + 50)
            reihe = 2;
        else if (s.ReiheY + 50 < s.SchussY && s.SchussY < s.ReiheY + 80)
            reihe = 3;
        if (reihe != 0) {
            Gegnerreihe12 &gegner = s.gegner(reihe);
            for (int i = 1; i <= 12; ++i) {
                if (gegner[i] + s.FMove * 30 == s.SchussX) {
                    gegner[i] = Zerstoert;
                    s.SchussAktiv = 0;
                    s.Punkte += 100;
                    zeigePunkte();
                    protokolliere(QStringLiteral("WIN") + QString::number(13));
                    break;
                }
            }
        }
    }

    for (int k = 1; k <= 10; ++k) {
        const FeindSchussSlot &schuss = s.FeindSchuss[k];
        if (H - 30 < schuss.Y && schuss.Y < H - 12 && schuss.X == s.SpielerX)
            GameOver();
    }
}

void TForm1::GegnerSchuss()
{
    Spielstand &s = Spiel;
    const int c = m_zufall.column();
    const int reihe = s.Gegner3[c] >= 0 ? 3 : s.Gegner2[c] >= 0 ? 2 : s.Gegner1[c] >= 0 ? 1 : 0;
    if (reihe == 0)
        return;
    for (int k = 1; k <= 10; ++k) {
        if (s.FeindSchuss[k].X < 0) {
            s.FeindSchuss[k] = {(c - 1) * 30 + s.FMove * 30, (s.Gegnerreihe + reihe) * 30};
            return;
        }
    }
}

void TForm1::Timer3Timer()
{
    GegnerSchuss();
    const int D = Spiel.zerstoerteGegner();
    protokolliere(QStringLiteral("Gegnerzahl:") + QString::number(D));

    const int R = Spiel.FeuerRate;
    int weitere = 0;
    weitere += D > 32 ? 2 : 0;
    weitere += D > 25 ? 1 : 0;
    weitere += D > 25 && R > 2 ? 1 : 0;
    weitere += D > 15 ? 1 : 0;
    weitere += D > 10 && R > 2 ? 1 : 0;
    weitere += D > 5 ? 1 : 0;
    if (R > 1) {
        weitere += 1;
        weitere += D > 32 ? 2 : 0;
        weitere += D > 25 ? 2 : 0;
        weitere += D > 15 ? 1 : 0;
        weitere += D > 10 ? 1 : 0;
    }
    for (int n = 0; n < weitere; ++n)
        GegnerSchuss();
}

void TForm1::Taste(int Key)
{
    Spielstand &s = Spiel;
    const int W = Image1->image().width();
    const int H = Image1->image().height();

    if (Key == VK_RIGHT && !s.SpielEnde) {
        s.SpielerX = qMin(s.SpielerX + 30, W - 30);
        Spielfeld().draw(s.SpielerX, H - 31, BildSpieler);
        Spielfeld().setPenColor(Qt::black);
        Spielfeld().rectangle(s.SpielerX - 30, H - 31, s.SpielerX, H - 1);
    }
    if (Key == VK_LEFT && !s.SpielEnde) {
        s.SpielerX = qMax(s.SpielerX - 30, 0);
        Spielfeld().draw(s.SpielerX, H - 30, BildSpieler);
        Spielfeld().setPenColor(Qt::black);
        Spielfeld().rectangle(s.SpielerX + 30, H - 31, s.SpielerX + 60, H - 1);
    }
    if ((Key == VK_UP || Key == VK_SPACE) && !s.SpielEnde)
        Fire();
}

void TForm1::Fire()
{
    Spielstand &s = Spiel;
    if (s.SchussAktiv != 0)
        return;
    const int H = Image1->image().height();
    s.SchussX = s.SpielerX;
    s.SchussY = H - 45;
    Spielfeld().rectangle(s.SpielerX + 10, s.SchussY - 4, s.SpielerX + 20, s.SchussY + 4);
    m_klang.play(1);
    s.SchussAktiv = 1;
}

void TForm1::GameOver()
{
    const int W = Image1->image().width();
    const int H = Image1->image().height();
    Spiel.SpielEnde = true;
    Spielfeld().draw(W / 2 - 111, H / 2 - 15, BildGameOver);
    stoppeTimer();
    Fenster::zeige(Form5);
}

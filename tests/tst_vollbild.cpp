// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window full screen and the frame around the playfield, on one screen set-up per run: the
// screen's size in device pixels comes from the offscreen platform's configuration, its scale from
// QT_SCREEN_SCALE_FACTORS, and ZY_MASS, when given, names the scale the content must take full screen
// there: a whole number, or the window's own scale where no whole number as large fits.

#include "Bildschirm.h"
#include "Buehne.h"

#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>

#include <qpa/qwindowsysteminterface.h>

#include <cmath>

namespace {

// The window's pixels as the screen has them, one per device pixel.
QImage gezeigt()
{
    zeigeAn();
    const QImage *speicher = fensterspeicher();
    if (!speicher)
        return {};
    QImage bild = speicher->convertToFormat(QImage::Format_RGB32);
    bild.setDevicePixelRatio(1);
    return bild;
}

// True when every pixel of bild in r is white.
bool ganzWeiss(const QImage &bild, const QRect &r)
{
    if (!bild.rect().contains(r))
        return false;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((bild.pixel(x, y) & 0xffffffu) != Weiss)
                return false;
    return true;
}

// The sides of the frame that are missing: a side is there when, within two device pixels outside
// the playfield's edge, a white line runs along all of it.
QStringList fehlendeSeiten(const QImage &bild, const QRectF &feld)
{
    const int links = int(std::floor(feld.left()));
    const int oben = int(std::floor(feld.top()));
    const int rechts = int(std::ceil(feld.right()));
    const int unten = int(std::ceil(feld.bottom()));
    const auto senkrecht = [&](int x) { return ganzWeiss(bild, QRect(QPoint(x, oben + 1), QPoint(x, unten - 2))); };
    const auto waagerecht = [&](int y) { return ganzWeiss(bild, QRect(QPoint(links + 1, y), QPoint(rechts - 2, y))); };
    QStringList fehlt;
    if (!senkrecht(links - 1) && !senkrecht(links - 2))
        fehlt.append(QStringLiteral("left"));
    if (!senkrecht(rechts) && !senkrecht(rechts + 1))
        fehlt.append(QStringLiteral("right"));
    if (!waagerecht(oben - 1) && !waagerecht(oben - 2))
        fehlt.append(QStringLiteral("top"));
    if (!waagerecht(unten) && !waagerecht(unten + 1))
        fehlt.append(QStringLiteral("bottom"));
    return fehlt;
}

// The playfield's place in the window, in device pixels as the window's scale puts it.
QRectF feldImFenster()
{
    const qreal verhaeltnis = Form1->devicePixelRatioF();
    const QRectF logisch(Form1->Image1->mapTo(Form1, QPoint(0, 0)), Form1->Image1->size());
    return QRectF(logisch.topLeft() * verhaeltnis, logisch.size() * verhaeltnis);
}

// bild scaled by k, every pixel a k × k block.
QImage bloecke(const QImage &bild, int k)
{
    return bild.convertToFormat(QImage::Format_RGB32).scaled(bild.size() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The content as designed, drawn at one window pixel per pixel.
QImage inhalt()
{
    QWidget *inhalt = Form1->buehne()->content();
    QImage bild(inhalt->size(), QImage::Format_RGB32);
    bild.fill(Qt::black);
    inhalt->render(&bild);
    return bild;
}

bool ganzzahlig(qreal mass)
{
    return mass == std::floor(mass);
}

// Where the content's corner falls inside a device pixel in the window at a scale that is not whole
// (below the menu bar at 1.25 half-way down one), as full screen keeps it.
QPointF versatz(qreal mass)
{
    if (ganzzahlig(mass))
        return {};
    const QPointF ecke = QPointF(Form1->buehne()->mapTo(Form1, QPoint(0, 0))) * mass;
    return ecke - QPointF(std::floor(ecke.x()), std::floor(ecke.y()));
}

// The content drawn as the window draws it at a scale, one image pixel per device pixel.
QImage inhaltBei(qreal mass)
{
    QWidget *inhalt = Form1->buehne()->content();
    const QSizeF groesse = QSizeF(inhalt->size()) * mass + QSizeF(versatz(mass).x(), versatz(mass).y());
    QImage bild(int(std::ceil(groesse.width())), int(std::ceil(groesse.height())), QImage::Format_RGB32);
    bild.fill(Qt::black);
    bild.setDevicePixelRatio(mass);
    {
        QPainter p(&bild);
        p.translate(versatz(mass) / mass);
        inhalt->render(&p);
    }
    bild.setDevicePixelRatio(1);
    return bild;
}

// The content as full screen shows it at a scale: at a whole number every pixel a block, else as
// the window draws it.
QImage soll(qreal mass)
{
    return ganzzahlig(mass) ? bloecke(inhalt(), int(mass)) : inhaltBei(mass);
}

// The device pixels of the content's picture that lie wholly in the playfield, at a scale.
QRect feldImBild(qreal mass)
{
    const QRectF feld(QPointF(Form1->Image1->pos()) * mass + versatz(mass), QSizeF(Form1->Image1->size()) * mass);
    const QPoint oben(int(std::ceil(feld.left())), int(std::ceil(feld.top())));
    const QPoint unten(int(std::floor(feld.right())), int(std::floor(feld.bottom())));
    return QRect(oben, unten - QPoint(1, 1));
}

// A playfield's canvas as full screen shows it at a scale: in blocks, or as the window draws it,
// every pixel to the nearest device pixels, never smoothed.
QImage feldAus(const QImage &canvas, qreal mass)
{
    if (ganzzahlig(mass))
        return bloecke(canvas, int(mass));
    // The canvas's corner where the window puts it, relative to the first device pixel it covers whole.
    const QPointF ecke = QPointF(Form1->Image1->pos()) * mass + versatz(mass) - QPointF(feldImBild(mass).topLeft());
    QImage bild((QSizeF(canvas.size()) * mass).toSize(), QImage::Format_RGB32);
    bild.setDevicePixelRatio(mass);
    QPainter p(&bild);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.translate(ecke / mass);
    p.drawImage(QPoint(0, 0), canvas);
    p.end();
    bild.setDevicePixelRatio(1);
    return bild.copy(QRect(QPoint(0, 0), feldImBild(mass).size()));
}

QImage feldSoll(qreal mass)
{
    return feldAus(Form1->Image1->image(), mass);
}

// A game under way with shots in flight.
void spieleAn(Spielumgebung &u)
{
    Form1->Start1Click();
    for (Spieltakt *t : {Form1->Timer1, Form1->Timer2, Form1->Timer3})
        t->stop();
    u.zufall.spalten = {2, 6, 9};
    Form1->Timer3Timer();
    Form1->Taste(VK_LEFT);
    Form1->Taste(VK_SPACE);
    for (int i = 0; i < 4; ++i)
        Form1->Timer2Timer();
}

bool gehtVollbild()
{
    Form1->setVollbild(true);
    return QTest::qWaitFor([] { return Form1->buehne()->scaled() && Form1->buehne()->size() != QSize(435, 550); });
}

} // namespace

class VollbildTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_ordner;

private slots:
    void initTestCase()
    {
        QVERIFY(m_ordner.isValid());
        QDir::setCurrent(m_ordner.path());
        qInfo("screen %dx%d at ratio %g", QGuiApplication::primaryScreen()->geometry().width(),
              QGuiApplication::primaryScreen()->geometry().height(), qApp->devicePixelRatio());
    }

    void theFrameIsClosedOnAllFourSides()
    {
        Spielumgebung u;
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        Form1->Start1Click();
        QCOMPARE(fehlendeSeiten(gezeigt(), feldImFenster()), QStringList());
        QCOMPARE(fehlendeSeiten(Form1->grab().toImage().convertToFormat(QImage::Format_RGB32), feldImFenster()),
                 QStringList());
        // The first tick paints the playfield's own white border black; the frame stays.
        Form1->Timer2Timer();
        const QImage bild = gezeigt();
        QCOMPARE(fehlendeSeiten(bild, feldImFenster()), QStringList());
        // What was found is the frame: just inside the right edge the playfield is black now.
        const int innen = int(std::floor(feldImFenster().right())) - 2;
        QVERIFY(nurSchwarz(bild, QRect(innen, int(feldImFenster().top()) + 4, 1, int(feldImFenster().height()) - 8)));
    }

    void theFactorIsTheLargestWholeNumberThatFits_data()
    {
        QTest::addColumn<QSize>("flaeche");
        QTest::addColumn<int>("faktor");
        QTest::newRow("exactly the designed size") << QSize(435, 550) << 1;
        QTest::newRow("one pixel short in height") << QSize(2000, 549) << 1;
        QTest::newRow("smaller than designed") << QSize(300, 200) << 1;
        QTest::newRow("twice, to the pixel") << QSize(870, 1100) << 2;
        QTest::newRow("the width decides") << QSize(1304, 5000) << 2;
        QTest::newRow("2560 x 1440 less a menu bar") << QSize(2560, 1416) << 2;
        QTest::newRow("3840 x 2160 less a menu bar") << QSize(3840, 2112) << 3;
    }

    void theFactorIsTheLargestWholeNumberThatFits()
    {
        QFETCH(QSize, flaeche);
        QFETCH(int, faktor);
        QCOMPARE(Buehne::factorFor(flaeche, QSize(435, 550)), faktor);
    }

    void fullScreenIsNeverSmallerThanTheWindowWhereTheWindowsScaleFits_data()
    {
        QTest::addColumn<QSize>("flaeche");
        QTest::addColumn<qreal>("fenstermass");
        QTest::addColumn<qreal>("mass");
        QTest::newRow("1366 x 768 less a menu bar at 1.25") << QSize(1366, 738) << 1.25 << 1.25;
        QTest::newRow("1366 x 768 less a menu bar at 1") << QSize(1366, 744) << 1.0 << 1.0;
        QTest::newRow("1920 x 1080 less a menu bar at 1.5") << QSize(1920, 1044) << 1.5 << 1.5;
        QTest::newRow("1920 x 1080 at 1") << QSize(1920, 1056) << 1.0 << 1.0;
        QTest::newRow("2560 x 1440 at 1.5: two is larger") << QSize(2560, 1404) << 1.5 << 2.0;
        QTest::newRow("2560 x 1440 at 1") << QSize(2560, 1416) << 1.0 << 2.0;
        QTest::newRow("3840 x 2160 at 2: three is larger") << QSize(3840, 2112) << 2.0 << 3.0;
        QTest::newRow("the window's scale does not fit either") << QSize(1920, 1032) << 2.0 << 1.0;
        QTest::newRow("to the pixel at 1.25") << QSize(544, 688) << 1.25 << 1.25;
        QTest::newRow("a pixel short at 1.25") << QSize(544, 687) << 1.25 << 1.0;
    }

    void fullScreenIsNeverSmallerThanTheWindowWhereTheWindowsScaleFits()
    {
        QFETCH(QSize, flaeche);
        QFETCH(qreal, fenstermass);
        QFETCH(qreal, mass);
        QCOMPARE(Buehne::scaleFor(flaeche, QSize(435, 550), fenstermass), mass);
    }

    void fullScreenShowsTheContentScaledSharpAndCentred()
    {
        Spielumgebung u;
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        spieleAn(u);
        QVERIFY(gehtVollbild());
        QVERIFY(Form1->isFullScreen());
        const qreal mass = Form1->buehne()->scale();
        if (qEnvironmentVariableIsSet("ZY_MASS"))
            QCOMPARE(mass, qEnvironmentVariable("ZY_MASS").toDouble());
        const qreal verhaeltnis = Form1->devicePixelRatioF();
        const QSizeF flaeche = QSizeF(Form1->buehne()->size()) * verhaeltnis;
        const int k = int(std::floor(mass));
        QVERIFY(435 * mass <= flaeche.width() + 1 && 550 * mass <= flaeche.height() + 1);
        // The largest whole number that fits, where the window's scale is no larger: one more would not fit.
        if (ganzzahlig(mass))
            QVERIFY(435 * (k + 1) > flaeche.width() + 1 || 550 * (k + 1) > flaeche.height() + 1);
        // Never smaller than the window where the window's scale fits.
        if (435 * verhaeltnis <= flaeche.width() && 550 * verhaeltnis <= flaeche.height())
            QVERIFY(mass >= verhaeltnis);

        const QImage bild = gezeigt();
        const QRect bereich = Form1->buehne()->pictureArea();
        QCOMPARE(bereich.size(), (QSizeF(435, 550) * mass).toSize());
        const QRect buehne(QPointF(QPointF(Form1->buehne()->mapTo(Form1, QPoint(0, 0))) * verhaeltnis).toPoint(),
                           flaeche.toSize());
        QVERIFY(qAbs((bereich.left() - buehne.left()) - (buehne.right() - bereich.right())) <= 2);
        QVERIFY(qAbs((bereich.top() - buehne.top()) - (buehne.bottom() - bereich.bottom())) <= 2);
        QCOMPARE(bild.copy(bereich), soll(mass));
        // The playfield in it is the canvas itself, every pixel a sharp block.
        const QRect feld = feldImBild(mass).translated(bereich.topLeft());
        QCOMPARE(bild.copy(feld), feldSoll(mass));
        // Black around it.
        QVERIFY(nurSchwarz(bild, QRect(buehne.left() + 1, bereich.top(), bereich.left() - buehne.left() - 1, 100)));
        QVERIFY(nurSchwarz(bild, QRect(bereich.right() + 1, bereich.top(), buehne.right() - bereich.right() - 1, 100)));
    }

    void atTheWindowsScaleFullScreenShowsTheContentAsTheWindowDid()
    {
        Spielumgebung u;
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        spieleAn(u);
        const qreal verhaeltnis = Form1->devicePixelRatioF();
        // The content's device pixels in the window, from the first it covers whole.
        const QPointF ecke = QPointF(Form1->buehne()->mapTo(Form1, QPoint(0, 0))) * verhaeltnis;
        const QPoint erstes(int(std::ceil(ecke.x())), int(std::ceil(ecke.y())));
        const QSize ganz = (QSizeF(435, 550) * verhaeltnis).toSize() - QSize(1, 1);
        const QImage fenster = gezeigt().copy(QRect(erstes, ganz));
        QVERIFY(gehtVollbild());
        if (ganzzahlig(Form1->buehne()->scale()))
            QSKIP("a whole number fits here that is at least the window's scale");
        QCOMPARE(Form1->buehne()->scale(), verhaeltnis);
        // The picture's first pixel is the window's first, which the content may share with what is above it.
        const QRect bereich = Form1->buehne()->pictureArea();
        const QPoint imBild = bereich.topLeft() + erstes - QPoint(int(std::floor(ecke.x())), int(std::floor(ecke.y())));
        QCOMPARE(gezeigt().copy(QRect(imBild, ganz)), fenster);
        // And as the game goes on, the changed pixels keep it so.
        Form1->Timer1Timer();
        Form1->Timer3Timer();
        for (int tick = 0; tick < 10; ++tick)
            Form1->Timer2Timer();
        const QRect feld = feldImBild(verhaeltnis);
        QImage gezeigtesFeld = fensterspeicher()->copy(feld.translated(bereich.topLeft())).convertToFormat(QImage::Format_RGB32);
        gezeigtesFeld.setDevicePixelRatio(1);
        QCOMPARE(gezeigtesFeld, feldSoll(verhaeltnis));
    }

    void fullScreenSendsOnlyWhatChangedScaled()
    {
        Spielumgebung u;
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        spieleAn(u);
        QVERIFY(gehtVollbild());
        gezeigt();
        const qreal mass = Form1->buehne()->scale();
        const QRect bereich = Form1->buehne()->pictureArea();
        const QRect feldrechteck = feldImBild(mass).translated(bereich.topLeft());
        // The store's image is looked up anew each time: on a scaled screen each paint may hand out another.
        QVERIFY(fensterspeicher());
        // A pixel no tick changes, near the playfield's top-left corner, marked on the screen only:
        // sending more than what changed would paint it back.
        const int schritt = int(std::ceil(mass));
        const QPoint imFeld(schritt, schritt);
        const QPoint ecke = feldrechteck.topLeft() + imFeld;
        const QRgb feldfarbe = feldSoll(mass).pixel(imFeld);
        fensterspeicher()->setPixel(ecke, qRgb(255, 0, 255));
        Form1->Timer1Timer();
        Form1->Timer3Timer();
        for (int tick = 0; tick < 20; ++tick) {
            if (tick % 5 == 0)
                Form1->Taste(tick % 10 ? VK_SPACE : VK_RIGHT);
            Form1->Timer2Timer();
            // Shown before the handler returned, with no turn of the event loop.
            QImage feld = fensterspeicher()->copy(feldrechteck).convertToFormat(QImage::Format_RGB32);
            feld.setDevicePixelRatio(1);
            feld.setPixel(imFeld, feldfarbe);
            QVERIFY2(feld == feldSoll(mass), qPrintable(QStringLiteral("tick %1").arg(tick)));
        }
        QCOMPARE(QColor(fensterspeicher()->pixel(ecke)), QColor(qRgb(255, 0, 255)));
        fensterspeicher()->setPixel(ecke, feldfarbe);
        // The score below the playfield follows.
        QCOMPARE(gezeigt().copy(bereich), soll(mass));
    }

    void fullScreenShowsTheSoundsMarkAndTakesItAwayAsTheWindowDoes()
    {
        Spielumgebung u;
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        spieleAn(u);
        QVERIFY(gehtVollbild());
        const qreal mass = Form1->buehne()->scale();
        const QRect bereich = Form1->buehne()->pictureArea();
        const QImage ohne = gezeigt().copy(bereich);
        // Shown as a volume key shows it, without a key that would keep its level in the settings.
        Form1->zeigeTon(false, 4);
        const QImage mit = gezeigt().copy(bereich);
        QVERIFY(mit != ohne);
        QCOMPARE(mit, soll(mass));
        // A tick under it shows its frame with the mark still over it.
        Form1->Timer2Timer();
        QCOMPARE(gezeigt().copy(bereich), soll(mass));
        Form1->TonanzeigeTimer();
        QCOMPARE(gezeigt().copy(bereich), soll(mass));
        QVERIFY(Form1->Image1->note().isEmpty());
    }

    void fullScreenKeepsThePauseAndAClickOnThePlayfieldResumes()
    {
        Spielumgebung u;
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        spieleAn(u);
        for (Spieltakt *t : {Form1->Timer1, Form1->Timer2, Form1->Timer3})
            t->start();
        QVERIFY(gehtVollbild());
        const QImage vorher = u.feld();
        Form1->pausiere();
        const qreal mass = Form1->buehne()->scale();
        const QRect bereich = Form1->buehne()->pictureArea();
        const QRect feld = feldImBild(mass).translated(bereich.topLeft());
        QVERIFY(gezeigt().copy(feld) != feldAus(vorher, mass));
        QCOMPARE(gezeigt().copy(bereich), soll(mass));
        // A click on the picture's playfield, in window pixels.
        const qreal verhaeltnis = Form1->devicePixelRatioF();
        const QPoint mitte = (QPointF(feld.center()) / verhaeltnis).toPoint() - Form1->buehne()->mapTo(Form1, QPoint(0, 0));
        QTest::mouseClick(Form1->buehne(), Qt::LeftButton, {}, mitte);
        QVERIFY(!Form1->pausiert());
        QCOMPARE(u.feld(), vorher);
        // The game runs again: what is shown is the canvas as the timers leave it.
        const QImage danach = gezeigt().copy(feld);
        QCOMPARE(danach, feldAus(u.feld(), mass));
    }

    void leavingFullScreenBringsTheWindowBackAsItWas_data()
    {
        QTest::addColumn<int>("taste");
        QTest::newRow("F11") << int(Qt::Key_F11);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    void leavingFullScreenBringsTheWindowBackAsItWas()
    {
        QFETCH(int, taste);
        Spielumgebung u;
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        spieleAn(u);
        const QImage fenster = gezeigt();
        const QRect vorher = Form1->frameGeometry();
        QVERIFY(Form1->buehne()->pictureArea().isEmpty());
        QTest::keyClick(Form1->windowHandle(), Qt::Key_F11);
        QTRY_VERIFY(Form1->buehne()->scaled());
        QTest::keyClick(Form1->windowHandle(), Qt::Key(taste));
        QTRY_VERIFY(!Form1->isFullScreen());
        QVERIFY(!Form1->buehne()->scaled());
        // Where the frame stands is the window manager's to show (tst_fensterplatz); here its size.
        QCOMPARE(Form1->buehne()->size(), QSize(435, 550));
        QCOMPARE(Form1->frameGeometry().size(), vorher.size());
        QCOMPARE(gezeigt(), fenster);
        // Escape outside full screen is nobody's key.
        QVERIFY(!Form1->Tastendruck(Qt::Key_Escape));
    }

    void theWindowManagersOwnFullScreenScalesTheContentToo()
    {
        Spielumgebung u;
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        spieleAn(u);
        QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
            Form1->windowHandle(), Qt::WindowFullScreen);
        QVERIFY(Form1->buehne()->scaled());
        QCOMPARE(gezeigt().copy(Form1->buehne()->pictureArea()), soll(Form1->buehne()->scale()));
        QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
            Form1->windowHandle(), Qt::WindowNoState);
        QVERIFY(!Form1->buehne()->scaled());
        QVERIFY(Form1->Image1->isVisible());
    }
};

QTEST_MAIN(VollbildTest)
#include "tst_vollbild.moc"

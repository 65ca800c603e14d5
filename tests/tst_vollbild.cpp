// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window full screen and the frame around the playfield, on one screen set-up per run: the
// screen's size in device pixels comes from the offscreen platform's configuration, its scale from
// QT_SCREEN_SCALE_FACTORS, and ZY_FAKTOR, when given, names the whole-number factor the content must
// take full screen there.

#include "Bildschirm.h"
#include "Buehne.h"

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

    void fullScreenShowsTheContentScaledSharpAndCentred()
    {
        Spielumgebung u;
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        spieleAn(u);
        QVERIFY(gehtVollbild());
        QVERIFY(Form1->isFullScreen());
        const int k = Form1->buehne()->factor();
        if (qEnvironmentVariableIsSet("ZY_FAKTOR"))
            QCOMPARE(k, qEnvironmentVariableIntValue("ZY_FAKTOR"));
        // The largest that fits: one more would not.
        const qreal verhaeltnis = Form1->devicePixelRatioF();
        const QSizeF flaeche = QSizeF(Form1->buehne()->size()) * verhaeltnis;
        QVERIFY(435 * k <= flaeche.width() && 550 * k <= flaeche.height());
        QVERIFY(435 * (k + 1) > flaeche.width() + 1 || 550 * (k + 1) > flaeche.height() + 1);

        const QImage bild = gezeigt();
        const QRect bereich = Form1->buehne()->pictureArea();
        QCOMPARE(bereich.size(), QSize(435, 550) * k);
        const QRect buehne(QPointF(QPointF(Form1->buehne()->mapTo(Form1, QPoint(0, 0))) * verhaeltnis).toPoint(),
                           flaeche.toSize());
        QVERIFY(qAbs((bereich.left() - buehne.left()) - (buehne.right() - bereich.right())) <= 2);
        QVERIFY(qAbs((bereich.top() - buehne.top()) - (buehne.bottom() - bereich.bottom())) <= 2);
        QCOMPARE(bild.copy(bereich), bloecke(inhalt(), k));
        // The playfield in it is the canvas itself, every pixel a sharp k × k block.
        const QRect feld(bereich.topLeft() + Form1->Image1->pos() * k, QSize(390, 390) * k);
        QCOMPARE(bild.copy(feld), bloecke(Form1->Image1->image(), k));
        // Black around it.
        QVERIFY(nurSchwarz(bild, QRect(buehne.left() + 1, bereich.top(), bereich.left() - buehne.left() - 1, 100)));
        QVERIFY(nurSchwarz(bild, QRect(bereich.right() + 1, bereich.top(), buehne.right() - bereich.right() - 1, 100)));
    }

    void fullScreenSendsOnlyWhatChangedScaled()
    {
        Spielumgebung u;
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        spieleAn(u);
        QVERIFY(gehtVollbild());
        gezeigt();
        const int k = Form1->buehne()->factor();
        const QRect bereich = Form1->buehne()->pictureArea();
        // The store's image is looked up anew each time: on a scaled screen each paint may hand out another.
        QVERIFY(fensterspeicher());
        // A pixel no tick changes, marked on the screen only: sending more than what changed would paint it back.
        const QPoint ecke = bereich.topLeft() + (Form1->Image1->pos() + QPoint(1, 1)) * k;
        const QRgb feldfarbe = Form1->Image1->image().pixel(1, 1);
        fensterspeicher()->setPixel(ecke, qRgb(255, 0, 255));
        Form1->Timer1Timer();
        Form1->Timer3Timer();
        for (int tick = 0; tick < 20; ++tick) {
            if (tick % 5 == 0)
                Form1->Taste(tick % 10 ? VK_SPACE : VK_RIGHT);
            Form1->Timer2Timer();
            // Shown before the handler returned, with no turn of the event loop.
            QImage feld = fensterspeicher()->copy(QRect(bereich.topLeft() + Form1->Image1->pos() * k, QSize(390, 390) * k))
                              .convertToFormat(QImage::Format_RGB32);
            feld.setDevicePixelRatio(1);
            feld.setPixel(QPoint(k, k), feldfarbe);
            QVERIFY2(feld == bloecke(Form1->Image1->image(), k), qPrintable(QStringLiteral("tick %1").arg(tick)));
        }
        QCOMPARE(QColor(fensterspeicher()->pixel(ecke)), QColor(qRgb(255, 0, 255)));
        fensterspeicher()->setPixel(ecke, feldfarbe);
        // The score below the playfield follows.
        QCOMPARE(gezeigt().copy(bereich), bloecke(inhalt(), k));
    }

    void fullScreenShowsTheSoundsMarkAndTakesItAwayAsTheWindowDoes()
    {
        Spielumgebung u;
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        spieleAn(u);
        QVERIFY(gehtVollbild());
        const int k = Form1->buehne()->factor();
        const QRect bereich = Form1->buehne()->pictureArea();
        const QImage ohne = gezeigt().copy(bereich);
        // Shown as a volume key shows it, without a key that would keep its level in the settings.
        Form1->zeigeTon(false, 4);
        const QImage mit = gezeigt().copy(bereich);
        QVERIFY(mit != ohne);
        QCOMPARE(mit, bloecke(inhalt(), k));
        // A tick under it shows its frame with the mark still over it.
        Form1->Timer2Timer();
        QCOMPARE(gezeigt().copy(bereich), bloecke(inhalt(), k));
        Form1->TonanzeigeTimer();
        QCOMPARE(gezeigt().copy(bereich), bloecke(inhalt(), k));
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
        const int k = Form1->buehne()->factor();
        const QRect bereich = Form1->buehne()->pictureArea();
        const QRect feld(bereich.topLeft() + Form1->Image1->pos() * k, QSize(390, 390) * k);
        QVERIFY(gezeigt().copy(feld) != bloecke(vorher, k));
        QCOMPARE(gezeigt().copy(bereich), bloecke(inhalt(), k));
        // A click on the picture's playfield, in window pixels.
        const qreal verhaeltnis = Form1->devicePixelRatioF();
        const QPoint mitte = (QPointF(feld.center()) / verhaeltnis).toPoint() - Form1->buehne()->mapTo(Form1, QPoint(0, 0));
        QTest::mouseClick(Form1->buehne(), Qt::LeftButton, {}, mitte);
        QVERIFY(!Form1->pausiert());
        QCOMPARE(u.feld(), vorher);
        // The game runs again: what is shown is the canvas as the timers leave it.
        const QImage danach = gezeigt().copy(feld);
        QCOMPARE(danach, bloecke(u.feld(), k));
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
        const int k = Form1->buehne()->factor();
        QCOMPARE(gezeigt().copy(Form1->buehne()->pictureArea()), bloecke(inhalt(), k));
        QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
            Form1->windowHandle(), Qt::WindowNoState);
        QVERIFY(!Form1->buehne()->scaled());
        QVERIFY(Form1->Image1->isVisible());
    }
};

QTEST_MAIN(VollbildTest)
#include "tst_vollbild.moc"

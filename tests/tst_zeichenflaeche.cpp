// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bildschirm.h"
#include "Zeichenflaeche.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

QRgb farbe(const QImage &bild, int x, int y)
{
    // The mask drops the top byte, which pixel() fills with opaque alpha, so the result can be
    // compared with literals such as QRgb(0x0000ff).
    return bild.pixel(x, y) & 0xffffffu;
}

// An image of breite × hoehe in blue, a colour none of these drawings uses, so every pixel drawn shows.
QImage blauesBild(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    return bild;
}

// The bounding rectangle of a sprite's pixels that are not black, placed at (x, y).
QRect sichtbarBei(const QImage &sprite, int x, int y)
{
    // Uniting with a null rectangle gives the other one, so the first visible pixel sets r and
    // later ones widen it. An all-black sprite gives a null rectangle, which becomes an empty
    // region.
    QRect r;
    for (int sy = 0; sy < sprite.height(); ++sy)
        for (int sx = 0; sx < sprite.width(); ++sx)
            if ((sprite.pixel(sx, sy) & 0xffffffu) != 0)
                r |= QRect(x + sx, y + sy, 1, 1);
    return r;
}

// Every pixel in which the two images differ lies inside the region.
bool deckt(const QRegion &region, const QImage &vorher, const QImage &nachher)
{
    // The test goes one way: a region larger than the change passes too, so a caller that wants
    // exactness compares the region itself. Both images must have the same size, since the bounds
    // come from vorher alone.
    for (int y = 0; y < vorher.height(); ++y)
        for (int x = 0; x < vorher.width(); ++x)
            if (vorher.pixel(x, y) != nachher.pixel(x, y) && !region.contains(QPoint(x, y)))
                return false;
    return true;
}

// Draws a random mix of what a scene draws on a surface: full fills in the background colour (now and
// then in another), sprites at a few recurring places, rectangles and text across them, and takes.
// The same plan from the same seed, also when the image is looked at after every step.
struct Zufallsszene
{
    explicit Zufallsszene(quint32 saat)
        : zufall(saat)
    {
        // The sprites use up numbers from the same generator as the steps, so one seed fixes both.
        // The twenty positions may repeat, which leaves at most twenty coloured pixels on black.
        for (QImage &sprite : sprites) {
            sprite = QImage(8, 8, QImage::Format_RGB32);
            sprite.fill(Qt::black);
            for (int i = 0; i < 20; ++i)
                sprite.setPixel(int(zufall.bounded(8)), int(zufall.bounded(8)), 0xff000000u | zufall.bounded(0x1000000u));
        }
    }

    // One step on f; with soll, the same step drawn plainly on it (no text then). True when it was a take.
    bool schritt(Zeichenflaeche &f, QImage *soll)
    {
        // With soll the draw ends at 8, and text, which is 9, can't come up. The differing bound
        // also means that a scene stepped with soll follows another plan than one of the same seed
        // stepped without it.
        const int art = int(zufall.bounded(soll ? 9 : 10));
        if (art <= 2) {
            // One fill in eight, on average, is dark grey. Pen and brush get the same colour, so
            // the rectangle has no visible border and soll can follow with a plain fill. 64 × 48
            // is the size of the images the test passes.
            const QColor grund = zufall.bounded(8) == 0 ? QColor(Qt::darkGray) : QColor(Qt::black);
            f.setPenColor(grund);
            f.setBrushColor(grund);
            f.rectangle(0, 0, 64, 48);
            if (soll)
                soll->fill(grund);
        } else if (art <= 5) {
            const QImage &sprite = sprites[zufall.bounded(2)];
            // x is one of -4, 9, 22, 35, 48 and y one of -2, 11, 24, 37. At 13 apart the 8 × 8
            // sprites never overlap in part: a later one lands exactly on an earlier one or clear
            // of it. The negative places have it cut at the left or top edge.
            const QPoint ort(int(zufall.bounded(5)) * 13 - 4, int(zufall.bounded(4)) * 13 - 2);
            f.draw(ort.x(), ort.y(), sprite);
            if (soll) {
                QPainter p(soll);
                p.setCompositionMode(QPainter::CompositionMode_Source);
                p.drawImage(ort, sprite);
            }
        } else if (art <= 7) {
            const int x = int(zufall.bounded(60));
            const int y = int(zufall.bounded(44));
            const QRect aussen(x, y, 2 + int(zufall.bounded(20)), 2 + int(zufall.bounded(20)));
            const QColor stift = QColor::fromRgb(zufall.bounded(0x1000000u));
            const QColor pinsel = QColor::fromRgb(zufall.bounded(0x1000000u));
            f.setPenColor(stift);
            f.setBrushColor(pinsel);
            // QRect::right() is the last column inside, while rectangle() takes the first one
            // outside: x = 5 with width 2 has right() 6 and passes 7.
            f.rectangle(aussen.left(), aussen.top(), aussen.right() + 1, aussen.bottom() + 1);
            if (soll) {
                QPainter p(soll);
                p.fillRect(aussen, stift);
                p.fillRect(aussen.adjusted(1, 1, -1, -1), pinsel);
            }
        } else if (art == 8) {
            // Nothing is drawn here; the caller does the take itself because it needs the region
            // to compare.
            return true;
        } else {
            f.setBrushColor(Qt::black);
            f.setFontColor(Qt::white);
            f.textOut(int(zufall.bounded(50)), int(zufall.bounded(40)), QString::number(zufall.bounded(100)));
        }
        return false;
    }

    QRandomGenerator zufall;
    QImage sprites[2];
};

using Folge = std::function<void()>;
using Bereich = std::function<QRegion()>;

} // namespace

Q_DECLARE_METATYPE(Folge)
Q_DECLARE_METATYPE(Bereich)

class ZeichenflaecheTest : public QObject
{
    Q_OBJECT

private slots:
    void aRectangleLeavesOutItsFarCornerAndFillsInsideThePen()
    {
        QImage bild = blauesBild(20, 20);
        int meldungen = 0;
        Zeichenflaeche f(&bild, [&] { ++meldungen; });
        f.setPenColor(Qt::white);
        f.setBrushColor(Qt::black);
        // Covers columns 2 to 9 and rows 3 to 7 with a pen one pixel wide, which leaves columns 3
        // to 8 and rows 4 to 6 for the brush.
        f.rectangle(2, 3, 10, 8);
        QCOMPARE(farbe(bild, 2, 3), QRgb(0xffffff));
        QCOMPARE(farbe(bild, 9, 7), QRgb(0xffffff));
        QCOMPARE(farbe(bild, 5, 3), QRgb(0xffffff));
        QCOMPARE(farbe(bild, 3, 4), QRgb(0x000000));
        QCOMPARE(farbe(bild, 8, 6), QRgb(0x000000));
        QCOMPARE(farbe(bild, 10, 8), QRgb(0x0000ff));
        QCOMPARE(farbe(bild, 10, 5), QRgb(0x0000ff));
        QCOMPARE(farbe(bild, 5, 8), QRgb(0x0000ff));
        QCOMPARE(meldungen, 1);
    }

    void rectanglesAreClippedToTheImageAndEmptyOnesDrawNothing()
    {
        QImage bild = blauesBild(10, 10);
        Zeichenflaeche f(&bild);
        f.setPenColor(Qt::black);
        f.setBrushColor(Qt::black);
        f.rectangle(-30, 5, 5, 40);
        QCOMPARE(farbe(bild, 0, 9), QRgb(0x000000));
        QCOMPARE(farbe(bild, 4, 5), QRgb(0x000000));
        QCOMPARE(farbe(bild, 5, 5), QRgb(0x0000ff));
        const QImage vorher = bild;
        f.rectangle(3, 3, 3, 9);
        QCOMPARE(bild, vorher);
    }

    // A game played only for its rules draws nothing and reports nothing.
    void aSurfaceThatDoesNotDrawLeavesItsImageAsItIs()
    {
        QImage bild = blauesBild(20, 20);
        const QImage vorher = bild;
        int meldungen = 0;
        Zeichenflaeche f(&bild, [&] { ++meldungen; }, Zeichenflaeche::Drawing::Off);
        f.setPenColor(Qt::white);
        f.setBrushColor(Qt::black);
        f.rectangle(0, 0, 20, 20);
        f.draw(2, 2, blauesBild(4, 4).convertToFormat(QImage::Format_RGB32));
        f.textOut(0, 0, QStringLiteral("Zyrabon"));
        QCOMPARE(f.image(), vorher);
        QCOMPARE(meldungen, 0);
    }

    void aSpriteCoversItsWholeRectangleAndIsClippedAtTheEdges()
    {
        QImage bild = blauesBild(10, 10);
        QImage sprite(4, 4, QImage::Format_RGB32);
        sprite.fill(Qt::black);
        sprite.setPixel(3, 3, qRgb(255, 255, 255));
        Zeichenflaeche f(&bild);
        f.draw(1, 1, sprite);
        QCOMPARE(farbe(bild, 1, 1), QRgb(0x000000));
        QCOMPARE(farbe(bild, 4, 4), QRgb(0xffffff));
        QCOMPARE(farbe(bild, 5, 5), QRgb(0x0000ff));
        // Columns 8 and 9 and rows 0 and 1 remain; the white corner would be at (11, 1), outside.
        f.draw(8, -2, sprite);
        QCOMPARE(farbe(bild, 9, 1), QRgb(0x000000));
        QCOMPARE(farbe(bild, 8, 0), QRgb(0x000000));
        QCOMPARE(farbe(bild, 7, 0), QRgb(0x0000ff));
        QCOMPARE(farbe(bild, 9, 2), QRgb(0x0000ff));
        // Just the sprite's pixel (3, 3) falls into the image, at (0, 0).
        f.draw(-3, -3, sprite);
        QCOMPARE(farbe(bild, 0, 0), QRgb(0xffffff));
    }

    void textStandsInTheFontColourOnTheBrushColour()
    {
        QImage bild = blauesBild(80, 30);
        Zeichenflaeche f(&bild);
        f.setBrushColor(Qt::black);
        f.setFontColor(Qt::white);
        f.textOut(2, 2, QStringLiteral("88"));
        int hell = 0;
        int schwarz = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 80; ++x) {
                // Smoothed white on black gives greys; nothing of the blue beneath shows through.
                const QRgb p = farbe(bild, x, y);
                const bool grau = qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
                // The comparisons add 1 or 0. Darker greys from smoothed edges and untouched blue
                // count in neither sum.
                hell += grau && qGray(p) > 128;
                schwarz += p == 0x000000;
                QVERIFY(grau || p == 0x0000ff);
            }
        // The glyphs depend on the font found, so the bounds are loose: some strokes must be
        // bright, and the box must hold more background than bright strokes.
        QVERIFY(hell > 10);
        QVERIFY(schwarz > hell);
        QCOMPARE(farbe(bild, 1, 1), QRgb(0x0000ff));
        QCOMPARE(farbe(bild, 2, 2), QRgb(0x000000));
    }

    void onAnImageOfRatioTwoShapesCoverBlocksAndTextIsFiner()
    {
        QImage sprite(4, 4, QImage::Format_RGB32);
        sprite.fill(Qt::red);
        sprite.setPixel(1, 2, qRgb(0, 255, 0));
        // The drawing coordinates are the same for each ratio; just the pixel count grows, from 40
        // × 20 at ratio 1 to 80 × 40 at ratio 2.
        const auto zeichne = [&](qreal verhaeltnis, bool mitText) {
            QImage bild(qRound(40 * verhaeltnis), qRound(20 * verhaeltnis), QImage::Format_RGB32);
            bild.setDevicePixelRatio(verhaeltnis);
            bild.fill(Qt::blue);
            Zeichenflaeche f(&bild);
            f.setPenColor(Qt::white);
            f.setBrushColor(Qt::black);
            f.rectangle(2, 3, 10, 8);
            f.draw(13, 1, sprite);
            f.setFontColor(Qt::white);
            if (mitText)
                f.textOut(20, 2, QStringLiteral("88"));
            return bild;
        };
        // scaled() repeats pixels by default, without smoothing, so each becomes a 2 × 2 block.
        // The ratio is set because QCOMPARE also compares that of two images.
        const auto verdoppelt = [](const QImage &bild) {
            QImage gross = bild.scaled(bild.size() * 2);
            gross.setDevicePixelRatio(2);
            return gross;
        };
        QCOMPARE(zeichne(2, false), verdoppelt(zeichne(1, false)));
        const QImage fein = zeichne(2, true);
        // The text is drawn at the finer grid: some 2 x 2 block of it is not of one colour.
        bool feiner = false;
        // Column 40 is logical column 20, where the text starts. Steps of 2 keep the reads on
        // whole blocks and, with even sides, inside the image.
        for (int y = 0; y < fein.height(); y += 2)
            for (int x = 40; x < fein.width(); x += 2)
                feiner = feiner || fein.pixel(x, y) != fein.pixel(x + 1, y) || fein.pixel(x, y) != fein.pixel(x, y + 1)
                    || fein.pixel(x, y) != fein.pixel(x + 1, y + 1);
        QVERIFY(feiner);
        // The left half holds both shapes, which end before logical column 17, and must be the
        // same blocks with text drawn beside them.
        QCOMPARE(fein.copy(0, 0, 40, 40), verdoppelt(zeichne(1, true)).copy(0, 0, 40, 40));
    }

    void randomScenesShowWhatWasDrawnAndReportEveryChangedPixel_data()
    {
        QTest::addColumn<quint32>("saat");
        for (quint32 saat : {1u, 2u, 3u, 17u, 4711u})
            QTest::addRow("seed %u", saat) << saat;
    }

    void randomScenesShowWhatWasDrawnAndReportEveryChangedPixel()
    {
        QFETCH(quint32, saat);
        // Against the same steps drawn plainly.
        {
            QImage bild = blauesBild(64, 48);
            QImage soll = bild;
            Zeichenflaeche f(&bild);
            // What was reported up to here is discarded, so that the first take in the loop covers
            // exactly the time since gezeigt was copied.
            f.takeChangedRegion();
            QImage gezeigt = bild.copy();
            Zufallsszene szene(saat);
            for (int n = 0; n < 600; ++n) {
                if (szene.schritt(f, &soll)) {
                    const QRegion geaendert = f.takeChangedRegion();
                    QVERIFY2(deckt(geaendert, gezeigt, bild), qPrintable(QStringLiteral("step %1").arg(n)));
                    gezeigt = bild.copy();
                }
                // Checking at steps 0, 7, 14 and so on lets several steps pile up between reads
                // through image(). The last check is at 595, so the comparison after the loop
                // covers the final four.
                if (n % 7 == 0)
                    QVERIFY2(f.image() == soll, qPrintable(QStringLiteral("step %1").arg(n)));
            }
            QCOMPARE(f.image(), soll);
        }
        // With text, against the same steps on a surface looked at after every step: when the image
        // is read changes nothing of what it shows or what a take reports as changed.
        QImage bild = blauesBild(64, 48);
        QImage angesehen = bild;
        Zeichenflaeche f(&bild);
        Zeichenflaeche g(&angesehen);
        Zufallsszene szeneF(saat);
        Zufallsszene szeneG(saat);
        f.takeChangedRegion();
        g.takeChangedRegion();
        QImage gezeigt = bild.copy();
        for (int n = 0; n < 600; ++n) {
            const bool nehmen = szeneF.schritt(f, nullptr);
            szeneG.schritt(g, nullptr);
            // The result is dropped on purpose; the read itself is what sets g apart from f.
            g.image();
            if (nehmen) {
                const QRegion geaendert = f.takeChangedRegion();
                QVERIFY2(deckt(geaendert, gezeigt, bild), qPrintable(QStringLiteral("step %1").arg(n)));
                // One gezeigt serves both surfaces because the check below has held the two images
                // equal at each take.
                QVERIFY2(deckt(g.takeChangedRegion(), gezeigt, angesehen), qPrintable(QStringLiteral("step %1").arg(n)));
                QVERIFY2(bild == angesehen, qPrintable(QStringLiteral("step %1").arg(n)));
                gezeigt = bild.copy();
            }
        }
        QCOMPARE(f.image(), g.image());
    }

    void eachDrawingSequenceReportsOnlyThePixelsItChanged_data()
    {
        // On a started game after one tick: a black field, the cannon at (180, 359), the formation
        // from (7, 37) and, mitSchuss, the player's shot at (157, 242).
        QTest::addColumn<bool>("mitSchuss");
        QTest::addColumn<Folge>("folge");
        QTest::addColumn<Bereich>("erwartet");
        // The functions find Form1 when they are called, not when the rows are built; the game
        // they act on is started later, in the test's body.
        const auto feld = [] { return &Form1->Image1->canvas(); };
        const auto nichts = [] { return QRegion(); };
        QTest::newRow("fill over the same colour") << false << Folge([feld] {
            feld()->setPenColor(Qt::black);
            feld()->setBrushColor(Qt::black);
            feld()->rectangle(0, 130, 390, 350);
        }) << Bereich(nichts);
        QTest::newRow("sprite over itself") << false << Folge([feld] { feld()->draw(37, 67, Form1->kern().BildGegner2); })
                                            << Bereich(nichts);
        // The cannon goes from x = 180 to 210, so both places change. Its black pixels lie on a
        // black field and change nothing, which is why the expected rectangles are trimmed to the
        // visible pixels.
        QTest::newRow("sprite moved by one column") << false << Folge([] { Form1->kern().Taste(VK_RIGHT); }) << Bereich([] {
            return QRegion(sichtbarBei(Form1->kern().BildSpieler, 180, 359)) + sichtbarBei(Form1->kern().BildSpieler, 210, 359);
        });
        QTest::newRow("a shot moved by 8 pixels") << true << Folge([] { Form1->kern().Tick(); }) << Bereich([] {
            return QRegion(sichtbarBei(Form1->kern().BildSchuss, 157, 242)) + sichtbarBei(Form1->kern().BildSchuss, 157, 234);
        });
        QTest::newRow("a full Respring on an unchanged scene") << false << Folge([] { Form1->kern().Respring(); }) << Bereich(nichts);
        QTest::newRow("the game-over banner") << false << Folge([] { Form1->kern().GameOver(); })
                                              << Bereich([] { return QRegion(sichtbarBei(Form1->kern().BildGameOver, 84, 180)); });
    }

    void eachDrawingSequenceReportsOnlyThePixelsItChanged()
    {
        QFETCH(bool, mitSchuss);
        QFETCH(Folge, folge);
        QFETCH(Bereich, erwartet);
        QTemporaryDir ordner;
        QDir::setCurrent(ordner.path());
        Spielumgebung u;
        Form1->Start1Click();
        Spielstand &s = u.spiel();
        // The shot is put into the state directly. With mitSchuss, the tick below moves it from y
        // = 250 to 242 and draws it at x = 157.
        s.SchussAktiv = mitSchuss ? 1 : 0;
        s.SchussX = 150;
        s.SchussY = 250;
        Form1->Timer2Timer();
        Zeichenflaeche &feld = Form1->Image1->canvas();
        // The take clears what the start and the tick reported, and the copy follows at once, so
        // both refer to the same moment.
        feld.takeChangedRegion();
        const QImage vorher = u.feld().copy();
        folge();
        const QRegion geaendert = feld.takeChangedRegion();
        // Equality rules out pixels too many as well as too few by the expected rectangles; deckt
        // then checks against the real image, which doesn't rest on them.
        QCOMPARE(geaendert, erwartet());
        QVERIFY(deckt(geaendert, vorher, u.feld()));
        QCOMPARE(feld.takeChangedRegion(), QRegion());
    }

    void theShownPlayfieldEqualsTheCanvasAfterEveryTick()
    {
        QTemporaryDir ordner;
        QDir::setCurrent(ordner.path());
        Spielumgebung u;
        QCOMPARE(ersterFalscherTick(), QString());

        // A pixel that no tick changes, marked on the screen only: a tick that sent more than what
        // changed would paint it back.
        QImage *speicher = fensterspeicher();
        QVERIFY(speicher);
        const QPoint ecke = gezeigterBereich().topLeft() + QPoint(1, 1);
        const QRgb feldfarbe = Form1->Image1->image().pixel(1, 1);
        const QRgb markiert = qRgb(255, 0, 255);
        // The mark is written into the window's memory, past the widget, so the canvas knows
        // nothing of it and sending that pixel again would remove it.
        speicher->setPixel(ecke, markiert);
        Form1->Timer1Timer();
        Form1->Timer3Timer();
        for (int tick = 0; tick < 20; ++tick) {
            if (tick % 5 == 0)
                Form1->Taste(VK_SPACE);
            Form1->Timer2Timer();
        }
        // This must hold first: had the game changed the pixel, painting over the mark would be
        // right.
        QCOMPARE(Form1->Image1->image().pixel(1, 1), feldfarbe);
        QCOMPARE(QColor(speicher->pixel(ecke)), QColor(markiert));
        // The true colour goes back before the whole field is compared, or the mark would count as
        // a difference.
        speicher->setPixel(ecke, feldfarbe);
        QCOMPARE(gezeigtesFeld(), feldAlsBloecke());
    }
};

QTEST_MAIN(ZeichenflaecheTest)
#include "tst_zeichenflaeche.moc"

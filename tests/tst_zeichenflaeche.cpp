#include "Zeichenflaeche.h"

#include <QTest>

namespace {

QRgb farbe(const QImage &bild, int x, int y)
{
    return bild.pixel(x, y) & 0xffffffu;
}

} // namespace

class ZeichenflaecheTest : public QObject
{
    Q_OBJECT

private slots:
    void aRectangleLeavesOutItsFarCornerAndFillsInsideThePen()
    {
        QImage bild(20, 20, QImage::Format_RGB32);
        bild.fill(Qt::blue);
        int meldungen = 0;
        Zeichenflaeche f(&bild, [&] { ++meldungen; });
        f.setPenColor(Qt::white);
        f.setBrushColor(Qt::black);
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
        QImage bild(10, 10, QImage::Format_RGB32);
        bild.fill(Qt::blue);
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

    void aSpriteCoversItsWholeRectangleAndIsClippedAtTheEdges()
    {
        QImage bild(10, 10, QImage::Format_RGB32);
        bild.fill(Qt::blue);
        QImage sprite(4, 4, QImage::Format_RGB32);
        sprite.fill(Qt::black);
        sprite.setPixel(3, 3, qRgb(255, 255, 255));
        Zeichenflaeche f(&bild);
        f.draw(1, 1, sprite);
        QCOMPARE(farbe(bild, 1, 1), QRgb(0x000000));
        QCOMPARE(farbe(bild, 4, 4), QRgb(0xffffff));
        QCOMPARE(farbe(bild, 5, 5), QRgb(0x0000ff));
        f.draw(8, -2, sprite);
        QCOMPARE(farbe(bild, 9, 1), QRgb(0x000000));
        QCOMPARE(farbe(bild, 8, 0), QRgb(0x000000));
        QCOMPARE(farbe(bild, 7, 0), QRgb(0x0000ff));
        QCOMPARE(farbe(bild, 9, 2), QRgb(0x0000ff));
        f.draw(-3, -3, sprite);
        QCOMPARE(farbe(bild, 0, 0), QRgb(0xffffff));
    }

    void textStandsInTheFontColourOnTheBrushColour()
    {
        QImage bild(80, 30, QImage::Format_RGB32);
        bild.fill(Qt::blue);
        Zeichenflaeche f(&bild);
        f.setBrushColor(Qt::black);
        f.setFontColor(Qt::white);
        f.textOut(2, 2, QStringLiteral("88"));
        int weiss = 0;
        int schwarz = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 80; ++x) {
                const QRgb p = farbe(bild, x, y);
                weiss += p == 0xffffff;
                schwarz += p == 0x000000;
                QVERIFY(p == 0xffffff || p == 0x000000 || p == 0x0000ff);
            }
        QVERIFY(weiss > 10);
        QVERIFY(schwarz > weiss);
        QCOMPARE(farbe(bild, 1, 1), QRgb(0x0000ff));
        QCOMPARE(farbe(bild, 2, 2), QRgb(0x000000));
    }
};

QTEST_MAIN(ZeichenflaecheTest)
#include "tst_zeichenflaeche.moc"

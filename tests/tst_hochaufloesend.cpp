// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bildschirm.h"
#include "Highscoretabelle.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Where the picture box's image shows unsmoothed at ratio 2, every pixel of an image kept in window
// pixels is a 2 x 2 block of its own colour, and an image kept in device pixels shows pixel for
// pixel; returns the first image pixel that does not, or (-1, -1).
QPoint ersterUnscharferPunkt(Bildfeld *feld)
{
    const QImage bild = feld->image();
    const int block = bild.devicePixelRatio() == 2 ? 1 : 2;
    // RGB32 reports every pixel as fully opaque, so the comparison below also needs the source
    // image's pixels to be opaque.
    const QImage gezeigt = feld->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The result (-2, -2) reports a grab of an unexpected size, which stays distinct from a
    // differing pixel's position and from success.
    if (gezeigt.size() != bild.size() * block && gezeigt.size() != feld->size() * 2)
        return {-2, -2};
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb soll = bild.pixel(x, y);
            // With block 2, image pixel (3, 5) covers the grabbed pixels 6 to 7 across and 10 to
            // 11 down.
            for (int dy = 0; dy < block; ++dy)
                for (int dx = 0; dx < block; ++dx)
                    if (gezeigt.pixel(block * x + dx, block * y + dy) != soll)
                        return {x, y};
        }
    return {-1, -1};
}

} // namespace

class HochaufloesendTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so files opened by a relative path land in
    // the temporary folder.
    void initTestCase()
    {
        QVERIFY(m_ordner.isValid());
        QDir::setCurrent(m_ordner.path());
    }

    void windowsKeepTheirLayoutAtRatioTwo()
    {
        Spielumgebung u;
        QCOMPARE(Form1->devicePixelRatio(), 2.0);
        // Geometry is given in logical pixels, so the scale factor must leave these numbers as
        // they are.
        QCOMPARE(Form1->Image1->geometry(), QRect(20, 84, 390, 390));
        QCOMPARE(Form1->Image2->geometry(), QRect(24, 16, 377, 65));
        QCOMPARE(Form1->PunkteLabel->pos(), QPoint(192, 488));
        QCOMPARE(Form3->Image1->geometry(), QRect(39, 94, 249, 299));
        QCOMPARE(Form1->Image1->image().size(), QSize(390, 390));
    }

    void thePlayfieldShowsEveryGamePixelAsASharpBlock()
    {
        Spielumgebung u;
        Form1->Start1Click();
        Spielstand &s = u.spiel();
        s.FeindSchuss[1] = {90, 200};
        s.SchussAktiv = 1;
        s.SchussX = 150;
        s.SchussY = 250;
        // Calling the tick directly keeps the check independent of real time.
        Form1->Timer2Timer();
        QCOMPARE(ersterUnscharferPunkt(Form1->Image1), QPoint(-1, -1));
    }

    void theShownPlayfieldEqualsTheCanvasAfterEveryTick()
    {
        Spielumgebung u;
        Malzaehler maler;
        maler.beobachte(Form1->Image1);
        QCOMPARE(ersterFalscherTick(&maler), QString());
        QCOMPARE(gezeigtesFeld().size(), QSize(780, 780));
        QVERIFY(maler.anzahl >= 30);
        // The bound is a quarter of the field's 390 * 390 = 152100 pixels, which is 38025; the
        // message prints the value reached.
        QVERIFY2(maler.groesste < 390 * 390 / 4, qPrintable(QString::number(maler.groesste)));
    }

    void bannersAndTheScoreTableAreSharpToo()
    {
        Spielumgebung u;
        QCOMPARE(ersterUnscharferPunkt(Form1->Image2), QPoint(-1, -1));
        QCOMPARE(ersterUnscharferPunkt(Form3->Image2), QPoint(-1, -1));
        QCOMPARE(ersterUnscharferPunkt(Form5->Image1), QPoint(-1, -1));
        // QFAIL returns from the lambda alone, so the test is marked as failed but still runs on.
        MeldeSpeicherfehler([](const QString &meldung) { QFAIL(qPrintable(meldung)); });
        Form3->OnActivate();
        QCOMPARE(Form3->Image1->image().devicePixelRatio(), 2.0);
        QCOMPARE(ersterUnscharferPunkt(Form3->Image1), QPoint(-1, -1));
    }

    void theTableTextIsAsFineAsTheColumnHeaders()
    {
        Spielumgebung u;
        MeldeSpeicherfehler([](const QString &meldung) { QFAIL(qPrintable(meldung)); });
        const auto [tafel, ueberschrift] = nameNebenUeberschrift(Form3->Label3);
        // The heading is compared in device pixels, twice the label's logical size in each
        // direction.
        QCOMPARE(ueberschrift.size(), Form3->Label3->size() * 2);
        QCOMPARE(tafel, ueberschrift);
    }

private:
    QTemporaryDir m_ordner;
};

int main(int argc, char *argv[])
{
    // A high-density screen: every logical pixel is two device pixels wide and high.
    qputenv("QT_SCALE_FACTOR", "2");
    // Qt reads QT_SCALE_FACTOR while the application object is built, so the variable has to be
    // set before this.
    QApplication app(argc, argv);
    HochaufloesendTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hochaufloesend.moc"

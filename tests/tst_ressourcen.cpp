// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spielumgebung.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

namespace {

// The fields stay 0 for a chunk that is not found, so an incomplete file fails the comparisons in
// the test instead of passing with leftover values.
struct Wavkopf
{
    quint16 format = 0;
    quint16 kanaele = 0;
    quint32 rate = 0;
    quint16 bits = 0;
    quint32 datenbytes = 0;
};

// Walks the RIFF chunks of a wave file and picks out its format and the size of its samples.
Wavkopf leseWav(const QByteArray &d)
{
    Wavkopf kopf;
    // The four bytes between RIFF and WAVE hold a size, which is not checked. Anything else
    // returns the zeroed header.
    if (d.size() < 12 || !d.startsWith("RIFF") || d.mid(8, 4) != "WAVE")
        return kopf;
    qsizetype pos = 12;
    // A chunk header takes eight bytes, four for the name and four for the length; fewer than that
    // at the end are ignored.
    while (pos + 8 <= d.size()) {
        const QByteArray id = d.mid(pos, 4);
        const quint32 laenge = qFromLittleEndian<quint32>(d.constData() + pos + 4);
        const char *inhalt = d.constData() + pos + 8;
        if (id == "fmt " && laenge >= 16) {
            kopf.format = qFromLittleEndian<quint16>(inhalt);
            kopf.kanaele = qFromLittleEndian<quint16>(inhalt + 2);
            kopf.rate = qFromLittleEndian<quint32>(inhalt + 4);
            kopf.bits = qFromLittleEndian<quint16>(inhalt + 14);
        } else if (id == "data") {
            // Only the declared length is taken; the samples themselves are not read.
            kopf.datenbytes = laenge;
        }
        // Chunks start at even offsets, so an odd length is followed by a filler byte: a length of
        // 5 moves on by 8 + 5 + 1 = 14 bytes, a length of 4 by 12.
        pos += 8 + laenge + (laenge & 1);
    }
    return kopf;
}

} // namespace

// Checks the sounds and images the game carries. One Spielumgebung serves the whole run, because
// the tests only read from the core that they reach through Form1.
class RessourcenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_umgebung = std::make_unique<Spielumgebung>(); }
    void cleanupTestCase() { m_umgebung.reset(); }

    void soundsAreSixteenBitMonoPcmOfTheirLength_data()
    {
        QTest::addColumn<int>("cue");
        QTest::addColumn<int>("rate");
        QTest::addColumn<double>("sekunden");
        QTest::newRow("shot") << 1 << 44100 << 0.55;
        QTest::newRow("game start") << 2 << 22050 << 1.88;
        QTest::newRow("new wave") << 3 << 22050 << 1.23;
    }

    void soundsAreSixteenBitMonoPcmOfTheirLength()
    {
        QFETCH(int, cue);
        QFETCH(int, rate);
        QFETCH(double, sekunden);
        QFile datei(cueResourcePath(cue));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const Wavkopf kopf = leseWav(datei.readAll());
        QCOMPARE(kopf.format, quint16(1));
        QCOMPARE(kopf.kanaele, quint16(1));
        QCOMPARE(kopf.bits, quint16(16));
        QCOMPARE(int(kopf.rate), rate);
        // Two bytes a sample on one channel, as the comparisons above have established: 48510
        // bytes at 44100 Hz are 24255 samples, or 0.55 seconds. The rate is compared first, so it
        // is not 0 here.
        const double laenge = kopf.datenbytes / 2.0 / kopf.rate;
        // The expected lengths are given to hundredths of a second: for 1.88 a length of 1.884
        // passes and 1.886 does not.
        QVERIFY2(qAbs(laenge - sekunden) < 0.005, qPrintable(QString::number(laenge)));
    }

    void spritesHaveTheirListSizes()
    {
        QCOMPARE(Form1->kern().BildSpieler.size(), QSize(30, 30));
        QCOMPARE(Form1->kern().ImageList1.count(), 2);
        QCOMPARE(Form1->kern().Gegnerlist.count(), 5);
        for (const QImage *bild : {&Form1->kern().BildGegner1, &Form1->kern().BildGegner2, &Form1->kern().BildGegner3,
                                   &Form1->kern().BildSchuss, &Form1->kern().BildFeindSchuss})
            QCOMPARE(bild->size(), QSize(16, 16));
        QCOMPARE(Form1->kern().BildGameOver.size(), QSize(223, 31));
        QCOMPARE(QImage(":/images/titel.png").size(), QSize(373, 46));
        QCOMPARE(QImage(":/images/highscore.png").size(), QSize(213, 32));
        // The three comparisons cover each pair, so one picture used for two enemies is noticed.
        QVERIFY(Form1->kern().BildGegner1 != Form1->kern().BildGegner2);
        QVERIFY(Form1->kern().BildGegner2 != Form1->kern().BildGegner3);
        QVERIFY(Form1->kern().BildGegner1 != Form1->kern().BildGegner3);
    }

    void shotSpritesAreAColouredBarInAWhiteOutline_data()
    {
        QTest::addColumn<int>("bild");
        QTest::addColumn<QRgb>("balken");
        QTest::newRow("player's shot yellow") << 3 << QRgb(0xffff00);
        QTest::newRow("enemy shot red") << 4 << QRgb(0xff0000);
    }

    void shotSpritesAreAColouredBarInAWhiteOutline()
    {
        QFETCH(int, bild);
        QFETCH(QRgb, balken);
        // 3 and 4 only tell the two rows apart; they are no index into a list.
        const QImage sprite = bild == 3 ? Form1->kern().BildSchuss : Form1->kern().BildFeindSchuss;
        // Covers x from 6 to 9 and y from 2 to 13. The outline below is one pixel wider on each
        // side, from 5 to 10 and from 1 to 14.
        const QRect innen(6, 2, 4, 12);
        const QRect aussen = innen.adjusted(-1, -1, 1, 1);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // The inner rectangle has to be asked first, since the outer one contains it: (6,
                // 2) is bar, (5, 1) outline and (4, 1) background.
                const QRgb soll = innen.contains(x, y) ? balken : aussen.contains(x, y) ? Weiss : Schwarz;
                QVERIFY2((sprite.pixel(x, y) & 0xffffffu) == soll, qPrintable(QString("(%1, %2)").arg(x).arg(y)));
            }
        }
    }

    void enemiesAreWhiteFiguresOnBlack()
    {
        for (const QImage *bild : {&Form1->kern().BildGegner1, &Form1->kern().BildGegner2, &Form1->kern().BildGegner3}) {
            int weiss = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    const QRgb p = bild->pixel(x, y) & 0xffffffu;
                    QVERIFY(p == Weiss || p == Schwarz);
                    weiss += p == Weiss;
                }
            // Out of 256 pixels; the bounds rule out an empty picture and one that is almost
            // filled.
            QVERIFY(weiss > 20 && weiss < 200);
        }
    }

    void makingASpritePaintsMaskedOutPixelsWhite()
    {
        QImage blatt(4, 2, QImage::Format_ARGB32);
        blatt.fill(Qt::transparent);
        blatt.setPixel(0, 0, qRgba(255, 0, 0, 255));
        // Column 3 lies in the second 2 by 2 tile, so this pixel is (1, 1) of the second sprite.
        blatt.setPixel(3, 1, qRgba(0, 0, 255, 255));
        const Bildliste liste(blatt, {2, 2});
        QCOMPARE(liste.count(), 2);
        const QImage erstes = liste.makeSprite(0);
        const QImage zweites = liste.makeSprite(1);
        QCOMPARE(erstes.pixel(0, 0) & 0xffffffu, QRgb(0xff0000));
        // Was fully transparent in the sheet; the sprite has white in its place and, as checked
        // below, no alpha channel.
        QCOMPARE(erstes.pixel(1, 1) & 0xffffffu, Weiss);
        QCOMPARE(zweites.pixel(1, 1) & 0xffffffu, QRgb(0x0000ff));
        QCOMPARE(zweites.pixel(0, 0) & 0xffffffu, Weiss);
        QVERIFY(!erstes.hasAlphaChannel());
    }

private:
    std::unique_ptr<Spielumgebung> m_umgebung;
};

QTEST_MAIN(RessourcenTest)
#include "tst_ressourcen.moc"

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs as a native client of a desktop's Wayland compositor nested in a virtual X server (see
// mit_kompositor.sh) and photographs that X server after each step: what the compositor shows of the
// main window's client area must be what the game drew there, through start, play, full screen and
// back, a pause, the game's end and minimising. A mismatch leaves the photograph, the picture as drawn
// and their difference in ZY_BILDER.

#include "Bildschirm.h"
#include "Buehne.h"
#include "Fenster.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QtEndian>
#include <QtMath>

#include <cstring>
#include <optional>

namespace {

// How long the compositor may take to show a frame the game has sent.
constexpr int Geduld = 5000;

// A timer that runs, so the game counts as under way (a pause holds it, a minimised window pauses),
// but never fires within a test: the test drives every tick itself, and each photograph is still.
constexpr int Stillstand = 24 * 3600 * 1000;

// The pixels of an XWD file (a window's dump as the X server gives it) of a true-colour visual.
QImage ausXwd(const QByteArray &daten, QString *fehler)
{
    enum Feld { Kopfgroesse, Version, Format, Tiefe, Breite, Hoehe, Versatz, Byteordnung, Einheit, Bitordnung,
                Auffuellung, BitsJePunkt, BytesJeZeile, Sichtart, RotMaske, GruenMaske, BlauMaske, BitsJeFarbe,
                Farbtabelle, Farben, AnzahlFelder = 25 };
    const auto feld = [&](int n) { return qFromBigEndian<quint32>(daten.constData() + 4 * n); };
    if (daten.size() < 4 * AnzahlFelder || feld(Version) != 7) {
        *fehler = QStringLiteral("no XWD file of version 7 (%1 bytes)").arg(daten.size());
        return {};
    }
    const quint32 breite = feld(Breite);
    const quint32 hoehe = feld(Hoehe);
    const quint32 bits = feld(BitsJePunkt);
    const quint32 zeile = feld(BytesJeZeile);
    const qint64 anfang = qint64(feld(Kopfgroesse)) + qint64(feld(Farben)) * 12;
    // ZPixmap (2) of a TrueColor (4) or DirectColor (5) visual, one to four whole bytes a pixel.
    if (feld(Format) != 2 || (feld(Sichtart) != 4 && feld(Sichtart) != 5) || bits % 8 != 0 || bits == 0
        || bits > 32 || breite == 0 || zeile < breite * (bits / 8)
        || anfang + qint64(zeile) * hoehe > daten.size()) {
        *fehler = QStringLiteral("XWD of format %1, visual class %2, %3 bits a pixel, %4 bytes a line: not read")
                      .arg(feld(Format)).arg(feld(Sichtart)).arg(bits).arg(zeile);
        return {};
    }
    const bool msbZuerst = feld(Byteordnung) == 1;
    // Each mask's lowest bit and width, to bring its part of a pixel to eight bits.
    const auto anteil = [](quint32 maske, quint32 wert) {
        if (maske == 0)
            return 0u;
        const int unten = qCountTrailingZeroBits(maske);
        const quint32 hoechster = maske >> unten;
        return ((wert & maske) >> unten) * 255u / hoechster;
    };
    const quint32 rot = feld(RotMaske), gruen = feld(GruenMaske), blau = feld(BlauMaske);
    const int jePunkt = int(bits / 8);
    QImage bild(int(breite), int(hoehe), QImage::Format_RGB32);
    for (int y = 0; y < int(hoehe); ++y) {
        const auto *quelle = reinterpret_cast<const uchar *>(daten.constData() + anfang + qint64(y) * zeile);
        auto *ziel = reinterpret_cast<QRgb *>(bild.scanLine(y));
        for (int x = 0; x < int(breite); ++x) {
            quint32 wert = 0;
            for (int b = 0; b < jePunkt; ++b) {
                const quint32 byte = quelle[x * jePunkt + b];
                wert |= msbZuerst ? byte << (8 * (jePunkt - 1 - b)) : byte << (8 * b);
            }
            ziel[x] = qRgb(int(anteil(rot, wert)), int(anteil(gruen, wert)), int(anteil(blau, wert)));
        }
    }
    return bild;
}

// What the X server shows now: its root window, the compositor's window on it.
QImage fotografiere(QString *fehler)
{
    QProcess xwd;
    xwd.start(QStringLiteral("xwd"), {QStringLiteral("-root"), QStringLiteral("-silent"), QStringLiteral("-display"),
                                      qEnvironmentVariable("ZY_XANZEIGE")});
    if (!xwd.waitForFinished(10000) || xwd.exitStatus() != QProcess::NormalExit || xwd.exitCode() != 0) {
        *fehler = QStringLiteral("xwd failed: %1 %2").arg(xwd.errorString(), QString::fromLocal8Bit(xwd.readAllStandardError()));
        return {};
    }
    return ausXwd(xwd.readAllStandardOutput(), fehler);
}

// The first place, row by row, where muster stands pixel for pixel in bild (both RGB32).
std::optional<QPoint> fundort(const QImage &bild, const QImage &muster)
{
    if (muster.isNull() || muster.width() > bild.width() || muster.height() > bild.height())
        return std::nullopt;
    const QRgb ecke = muster.pixel(0, 0);
    // The first pixel of another colour than the corner's: on a plain background it rules out most
    // places at once.
    QPoint anders(0, 0);
    for (int y = 0; y < muster.height() && anders.isNull(); ++y) {
        for (int x = 0; x < muster.width(); ++x) {
            if (muster.pixel(x, y) != ecke) {
                anders = QPoint(x, y);
                break;
            }
        }
    }
    const QRgb andereFarbe = muster.pixel(anders);
    const size_t zeile = size_t(muster.width()) * 4;
    for (int y = 0; y <= bild.height() - muster.height(); ++y) {
        const auto *oben = reinterpret_cast<const QRgb *>(bild.constScanLine(y));
        const auto *dort = reinterpret_cast<const QRgb *>(bild.constScanLine(y + anders.y())) + anders.x();
        for (int x = 0; x <= bild.width() - muster.width(); ++x) {
            if (oben[x] != ecke || dort[x] != andereFarbe)
                continue;
            bool gleich = true;
            for (int my = 0; my < muster.height() && gleich; ++my)
                gleich = std::memcmp(bild.constScanLine(y + my) + x * 4, muster.constScanLine(my), zeile) == 0;
            if (gleich)
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

QImage alsRgb(const QImage &bild)
{
    QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    rgb.setDevicePixelRatio(1);
    return rgb;
}

// A widget's own picture as it paints it at verhaeltnis device pixels a window pixel, children
// included, on black.
QImage bildVon(QWidget *widget, qreal verhaeltnis)
{
    const QSizeF groesse = QSizeF(widget->size()) * verhaeltnis;
    QImage bild(qCeil(groesse.width()), qCeil(groesse.height()), QImage::Format_RGB32);
    bild.setDevicePixelRatio(verhaeltnis);
    bild.fill(Qt::black);
    widget->render(&bild);
    return alsRgb(bild);
}

// The device pixels of its window that a widget covers whole.
QRect geraetepunkte(const QWidget *widget)
{
    const qreal verhaeltnis = widget->devicePixelRatioF();
    const QPoint ecke = widget->mapTo(widget->window(), QPoint(0, 0));
    const QPoint oben(qCeil(ecke.x() * verhaeltnis), qCeil(ecke.y() * verhaeltnis));
    const QPoint unten(qFloor((ecke.x() + widget->width()) * verhaeltnis), qFloor((ecke.y() + widget->height()) * verhaeltnis));
    return {oben, unten - QPoint(1, 1)};
}

// A widget's part of its window's picture, as the window paints it: at a fractional scale where the
// widget stands in the window decides how its pixels fall on the device's, so it is not painted alone.
QImage imFenster(QWidget *widget)
{
    return bildVon(widget->window(), widget->devicePixelRatioF()).copy(geraetepunkte(widget));
}

// The main window's picture as the game designs it, in device pixels: in a window as its widgets
// paint it; full screen the content's designed picture, each of its pixels a block of the stage's
// whole-number factor, or drawn as the window draws it at the window's own scale, centred on black,
// at every scale of the screen.
QImage gezeichnetesFenster()
{
    QImage fenster = bildVon(Form1, Form1->devicePixelRatioF());
    Buehne *buehne = Form1->buehne();
    if (buehne->scaled()) {
        const qreal mass = buehne->scale();
        QPainter p(&fenster);
        if (mass == qFloor(mass)) {
            const QImage inhalt = bildVon(buehne->content(), 1);
            const int k = int(mass);
            p.drawImage(buehne->pictureArea().topLeft(), inhalt.scaled(inhalt.size() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        } else {
            // As the window draws it, the content's corner where the window has it inside a device pixel.
            const QPointF ecke = QPointF(buehne->mapTo(Form1, QPoint(0, 0))) * mass;
            const QPointF versatz = ecke - QPointF(qFloor(ecke.x()), qFloor(ecke.y()));
            QImage inhalt(buehne->pictureArea().size(), QImage::Format_RGB32);
            inhalt.fill(Qt::black);
            inhalt.setDevicePixelRatio(mass);
            {
                QPainter q(&inhalt);
                q.translate(versatz / mass);
                buehne->content()->render(&q);
            }
            p.drawImage(buehne->pictureArea().topLeft(), alsRgb(inhalt));
        }
    }
    return fenster;
}

// Where a widget of the content stands in the main window's picture.
QRect imBild(const QWidget *teil)
{
    Buehne *buehne = Form1->buehne();
    if (!buehne->scaled())
        return geraetepunkte(teil);
    // The device pixels the part covers whole.
    const qreal mass = buehne->scale();
    const QPoint ecke = teil->mapTo(buehne->content(), QPoint(0, 0));
    const QPoint oben(qCeil(ecke.x() * mass), qCeil(ecke.y() * mass));
    const QPoint unten(qFloor((ecke.x() + teil->width()) * mass), qFloor((ecke.y() + teil->height()) * mass));
    return QRect(oben, unten - QPoint(1, 1)).translated(buehne->pictureArea().topLeft());
}

QString farbe(QRgb rgb)
{
    return QStringLiteral("#%1").arg(rgb & 0xffffffu, 6, 16, QLatin1Char('0'));
}

QString ordnerDerBilder;

// A folder for the pictures of one step of the current test, made anew.
QString bilderordner(const QString &schritt)
{
    const auto dateiname = [](QString name) {
        for (QChar &c : name) {
            if (!c.isLetterOrNumber() && c != u'-')
                c = u'_';
        }
        return name;
    };
    QString name = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        name += u'-' + dateiname(QString::fromLatin1(QTest::currentDataTag()));
    const QString ordner = ordnerDerBilder + u'/' + name + u'/' + dateiname(schritt);
    QDir(ordner).removeRecursively();
    QDir().mkpath(ordner);
    return ordner;
}

// What one photograph showed of the client area against what the game drew there.
struct Befund
{
    QImage foto;
    QImage gezeichnet;
    QImage gezeigt;         // the photograph's part where the client area was found, or null
    QString anker;          // what the client area was found by
    qint64 abweichend = -1; // differing pixels; -1 when the window was not found
    QRect wo;               // around them, in the client area's pixels
    QString erstes;         // the first of them

    bool gleich() const { return abweichend == 0; }

    QString beschreibung() const
    {
        if (foto.isNull())
            return QStringLiteral("no photograph: ") + erstes;
        if (gezeigt.isNull())
            return QStringLiteral("neither the banner nor the menu bar of the main window is in the photograph");
        return QStringLiteral("%1 of %2 pixels of the client area (found by %3) differ, within x %4..%5, y %6..%7; first %8")
            .arg(abweichend).arg(qint64(gezeichnet.width()) * gezeichnet.height()).arg(anker)
            .arg(wo.left()).arg(wo.right()).arg(wo.top()).arg(wo.bottom()).arg(erstes);
    }

    // Saves the pictures and says where they are.
    QString sichere(const QString &schritt) const
    {
        const QString ordner = bilderordner(schritt);
        foto.save(ordner + QStringLiteral("/foto.png"));
        gezeichnet.save(ordner + QStringLiteral("/gezeichnet.png"));
        if (!gezeigt.isNull()) {
            gezeigt.save(ordner + QStringLiteral("/gezeigt.png"));
            // The pixels that differ in red over the drawn picture, dimmed.
            QImage unterschied(gezeichnet.size(), QImage::Format_RGB32);
            for (int y = 0; y < gezeichnet.height(); ++y) {
                for (int x = 0; x < gezeichnet.width(); ++x) {
                    const QRgb soll = gezeichnet.pixel(x, y);
                    const bool anders = ((soll ^ gezeigt.pixel(x, y)) & 0xffffffu) != 0;
                    unterschied.setPixel(x, y, anders ? qRgb(255, 0, 0) : qRgb(qGray(soll) / 3, qGray(soll) / 3, qGray(soll) / 3));
                }
            }
            unterschied.save(ordner + QStringLiteral("/unterschied.png"));
        }
        return ordner;
    }
};

// One photograph compared with the client area as drawn. The window is found by the banner at its
// place in it, or, where the banner is not shown as drawn, by the menu bar above the client area.
Befund vergleiche()
{
    Befund befund;
    QString fehler;
    befund.foto = fotografiere(&fehler);
    const QImage fenster = gezeichnetesFenster();
    const QRect client = geraetepunkte(Form1->buehne());
    befund.gezeichnet = fenster.copy(client);
    if (befund.foto.isNull()) {
        befund.erstes = fehler;
        return befund;
    }
    // The window's top-left device pixel in the photograph.
    std::optional<QPoint> ursprung;
    const QRect banner = imBild(Form1->Image2);
    const QRect leiste = geraetepunkte(Form1->menuBar());
    if (const auto fund = fundort(befund.foto, fenster.copy(banner))) {
        ursprung = *fund - banner.topLeft();
        befund.anker = QStringLiteral("the banner");
    } else if (Form1->menuBar()->isVisible()) {
        if (const auto fund = fundort(befund.foto, fenster.copy(leiste))) {
            ursprung = *fund - leiste.topLeft();
            befund.anker = QStringLiteral("the menu bar");
        }
    }
    if (!ursprung)
        return befund;
    const QRect flaeche(*ursprung + client.topLeft(), befund.gezeichnet.size());
    befund.gezeigt = befund.foto.copy(flaeche);
    befund.abweichend = 0;
    for (int y = 0; y < flaeche.height(); ++y) {
        for (int x = 0; x < flaeche.width(); ++x) {
            const QRgb soll = befund.gezeichnet.pixel(x, y);
            const bool drin = befund.foto.rect().contains(flaeche.topLeft() + QPoint(x, y));
            const QRgb ist = befund.gezeigt.pixel(x, y);
            if (drin && ((soll ^ ist) & 0xffffffu) == 0)
                continue;
            if (befund.abweichend++ == 0)
                befund.erstes = QStringLiteral("at (%1, %2): shown %3, drawn %4")
                                    .arg(x).arg(y).arg(drin ? farbe(ist) : QStringLiteral("off the screen"), farbe(soll));
            befund.wo |= QRect(x, y, 1, 1);
        }
    }
    return befund;
}

// Waits, taking photographs, until the compositor shows the client area as drawn; on giving up saves
// the last one's pictures and says what differed. Empty when it was shown.
QString zeigtGezeichnetes(const QString &schritt)
{
    QElapsedTimer uhr;
    uhr.start();
    Befund befund;
    do {
        QTest::qWait(20);
        befund = vergleiche();
        if (befund.gleich())
            return {};
    } while (uhr.elapsed() < Geduld);
    return QStringLiteral("%1: %2; pictures in %3").arg(schritt, befund.beschreibung(), befund.sichere(schritt));
}

// Fails the test with what a check of the screen found, unless it found nothing amiss.
#define PRUEFE(befund)                                                                                                 \
    do {                                                                                                               \
        const QString fehler = (befund);                                                                               \
        if (!fehler.isEmpty())                                                                                         \
            QFAIL(qPrintable(fehler));                                                                                 \
    } while (false)

// Waits until the game-over dialog's banner, as the dialog draws it, stands in a photograph: nothing
// covers the dialog there. On giving up saves the last photograph and says so. Empty when it stood there.
QString zeigtDialog(const QString &schritt)
{
    const QImage banner = imFenster(Form5->Image1);
    QImage foto;
    QString fehler;
    QElapsedTimer uhr;
    uhr.start();
    do {
        QTest::qWait(20);
        foto = fotografiere(&fehler);
        if (fundort(foto, banner))
            return {};
    } while (uhr.elapsed() < Geduld);
    const QString ordner = bilderordner(schritt);
    foto.save(ordner + QStringLiteral("/foto.png"));
    banner.save(ordner + QStringLiteral("/banner.png"));
    return QStringLiteral("%1: the dialog's banner is nowhere in the photograph %2; pictures in %3").arg(schritt, fehler, ordner);
}

int gespielteTicks = 0;

// Starts a game whose timers stand: the test drives the ticks. False when the window is never shown.
bool starteStehend(Spielumgebung &u)
{
    if (!QTest::qWaitForWindowExposed(Form1))
        return false;
    // The enemies shoot at the edge, away from the cannon in the middle.
    u.zufall.spalten = {12, 12, 12, 12};
    Form1->Start1Click();
    for (Spieltakt *t : {Form1->Timer1, Form1->Timer2, Form1->Timer3})
        t->starte(Stillstand);
    gespielteTicks = 0;
    return true;
}

// Plays the next n ticks of the game's stretch of play.
void spiele(int n)
{
    for (int i = 0; i < n; ++i)
        spieleTick(++gespielteTicks);
}

// Starts a game whose timers stand, plays twenty ticks and waits until the window shows them. Each
// test photographs the window so before its first key, as a player sees a window before pressing keys
// on it: F11 within milliseconds of the window's first frames can leave it at its designed size on
// Weston, a race that is no part of what these tests look at.
QString spieleImFenster(Spielumgebung &u)
{
    if (!starteStehend(u))
        return QStringLiteral("the main window is never shown");
    spiele(20);
    return zeigtGezeichnetes(QStringLiteral("in the window"));
}

// The main window's state, for a message.
QString fensterzustand()
{
    const auto groesse = [](const QSize &s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); };
    return QStringLiteral("full screen %1, scaled %2, window %3, client area %4, screen %5")
        .arg(Form1->isFullScreen()).arg(Form1->buehne()->scaled())
        .arg(groesse(Form1->size()), groesse(Form1->buehne()->size()), groesse(Form1->screen()->size()));
}

// Presses taste on the main window and waits until it is full screen (vollbild) or back in its window
// at its designed size, its client area following.
QString wechsle(Qt::Key taste, bool vollbild)
{
    QTest::keyClick(Form1->windowHandle(), taste);
    const auto angekommen = [vollbild] {
        if (Form1->isFullScreen() != vollbild || Form1->buehne()->scaled() != vollbild)
            return false;
        return vollbild ? Form1->size() == Form1->screen()->size()
                        : Form1->buehne()->size() == QSize(TForm1::Breite, TForm1::Hoehe);
    };
    if (QTest::qWaitFor(angekommen, Geduld))
        return {};
    return QStringLiteral("not %1 after %2: %3")
        .arg(vollbild ? QStringLiteral("full screen") : QStringLiteral("back in the window"),
             QKeySequence(taste).toString(), fensterzustand());
}

} // namespace

class KompositorTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_ordner;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        QVERIFY2(qEnvironmentVariableIsSet("ZY_XANZEIGE"), "ZY_XANZEIGE names the X server the compositor shows on");
        ordnerDerBilder = qEnvironmentVariable("ZY_BILDER", QDir::tempPath() + QStringLiteral("/zyrabon-kompositor"));
        QDir(ordnerDerBilder).removeRecursively();
        qInfo("pictures of a mismatch go to %s", qPrintable(ordnerDerBilder));
        QVERIFY(m_ordner.isValid());
        QDir::setCurrent(m_ordner.path());
    }

    void init()
    {
        // The compositor draws the pointer where it last was, at the screen's corner: over the game's
        // windows it shows nothing, so that a photograph holds only what the game drew.
        QApplication::setOverrideCursor(Qt::BlankCursor);
    }

    void cleanup() { QApplication::restoreOverrideCursor(); }

    void theStartedGameIsShownAsDrawn()
    {
        Spielumgebung u;
        QVERIFY(starteStehend(u));
        PRUEFE(zeigtGezeichnetes(QStringLiteral("start")));
    }

    void theStartScenesWhiteBorderIsGoneFromTheScreenAfterTheFirstTick()
    {
        Spielumgebung u;
        QVERIFY(starteStehend(u));
        PRUEFE(zeigtGezeichnetes(QStringLiteral("start")));
        // The start scene frames the playfield's own pixels in white; the first tick paints them black.
        const auto weisserRand = [&] {
            const QImage &bild = u.feld();
            return (bild.pixel(0, bild.height() / 2) & 0xffffffu) == Weiss
                && (bild.pixel(bild.width() - 1, bild.height() / 2) & 0xffffffu) == Weiss;
        };
        QVERIFY(weisserRand());
        Form1->Timer2Timer();
        QVERIFY(!weisserRand());
        PRUEFE(zeigtGezeichnetes(QStringLiteral("first tick")));
    }

    void playingShowsEveryChangedPixel()
    {
        Spielumgebung u;
        QVERIFY(starteStehend(u));
        spiele(60);
        PRUEFE(zeigtGezeichnetes(QStringLiteral("sixty ticks")));
    }

    void aGameRunOnItsOwnTimersShowsWhatItDrew()
    {
        Spielumgebung u;
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        u.zufall.spalten = {12, 12, 12, 12, 12, 12, 12, 12};
        Form1->Start1Click();
        // Three seconds of play at the game's own pace, with the compositor's frames as a player has them.
        QTest::qWait(3000);
        QVERIFY(!u.spiel().SpielEnde);
        for (Spieltakt *t : {Form1->Timer1, Form1->Timer2, Form1->Timer3})
            t->stoppe();
        PRUEFE(zeigtGezeichnetes(QStringLiteral("after three seconds")));
    }

    void fullScreenShowsTheContentScaledAndCentredOnBlack()
    {
        Spielumgebung u;
        PRUEFE(spieleImFenster(u));
        PRUEFE(wechsle(Qt::Key_F11, true));
        PRUEFE(zeigtGezeichnetes(QStringLiteral("full screen")));
        spiele(20);
        PRUEFE(zeigtGezeichnetes(QStringLiteral("full screen, played on")));
    }

    void leavingFullScreenShowsTheWholeWindowAgain_data()
    {
        QTest::addColumn<Qt::Key>("zurueck");
        QTest::newRow("F11") << Qt::Key_F11;
        QTest::newRow("Escape") << Qt::Key_Escape;
    }

    void leavingFullScreenShowsTheWholeWindowAgain()
    {
        QFETCH(Qt::Key, zurueck);
        Spielumgebung u;
        PRUEFE(spieleImFenster(u));
        PRUEFE(wechsle(Qt::Key_F11, true));
        spiele(20);
        PRUEFE(zeigtGezeichnetes(QStringLiteral("full screen")));
        PRUEFE(wechsle(zurueck, false));
        PRUEFE(zeigtGezeichnetes(QStringLiteral("back in the window")));
        spiele(20);
        PRUEFE(zeigtGezeichnetes(QStringLiteral("back in the window, played on")));
    }

    void aPauseHeldAcrossFullScreenLeavesNoOverlayOnceTheGameRunsOn()
    {
        Spielumgebung u;
        PRUEFE(spieleImFenster(u));
        QTest::keyClick(Form1->windowHandle(), Qt::Key_P);
        QVERIFY(Form1->pausiert());
        PRUEFE(zeigtGezeichnetes(QStringLiteral("held")));
        PRUEFE(wechsle(Qt::Key_F11, true));
        QVERIFY(Form1->pausiert());
        PRUEFE(zeigtGezeichnetes(QStringLiteral("held, full screen")));
        QTest::keyClick(Form1->windowHandle(), Qt::Key_P);
        QVERIFY(!Form1->pausiert());
        PRUEFE(zeigtGezeichnetes(QStringLiteral("running on, full screen")));
        spiele(20);
        PRUEFE(zeigtGezeichnetes(QStringLiteral("running on, full screen, played on")));
    }

    void aGameThatEndsBringsTheDialogInFrontWithTheNameFieldFocused_data()
    {
        QTest::addColumn<bool>("vollbild");
        QTest::addColumn<bool>("schonOffen");
        QTest::addColumn<bool>("getroffen");
        QTest::newRow("in a window") << false << false << false;
        QTest::newRow("full screen") << true << false << false;
        QTest::newRow("full screen, the cannon hit in a tick") << true << false << true;
        QTest::newRow("full screen, the dialog still open from the game before") << true << true << false;
    }

    void aGameThatEndsBringsTheDialogInFrontWithTheNameFieldFocused()
    {
        QFETCH(bool, vollbild);
        QFETCH(bool, schonOffen);
        QFETCH(bool, getroffen);
        Spielumgebung u;
        if (schonOffen) {
            QVERIFY(starteStehend(u));
            Form1->GameOver();
            PRUEFE(zeigtDialog(QStringLiteral("the game before")));
            // The player goes back to the main window and starts the next game from its menu; the
            // compositor may lay the open dialog over it, so only the end is looked at.
            QVERIFY(starteStehend(u));
            spiele(20);
            QVERIFY(Form5->isVisible());
            // F11 is a key of the main window: the player turns back to it first.
            Fenster::bringToFront(Form1);
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(Form1), Geduld);
        } else {
            PRUEFE(spieleImFenster(u));
        }
        if (vollbild) {
            PRUEFE(wechsle(Qt::Key_F11, true));
            if (!schonOffen)
                PRUEFE(zeigtGezeichnetes(QStringLiteral("full screen")));
        }
        if (getroffen) {
            // An enemy shot from the column above the cannon ends the game in the tick that it hits.
            u.zufall.spalten = {u.spiel().SpielerX / Raster + 1 - u.spiel().FMove};
            Form1->Timer3Timer();
            for (int tick = 0; tick < 1000 && !u.spiel().SpielEnde; ++tick)
                Form1->Timer2Timer();
            QVERIFY(u.spiel().SpielEnde);
        } else {
            Form1->GameOver();
        }
        QTRY_VERIFY(Form5->isVisible());
        PRUEFE(zeigtDialog(QStringLiteral("dialog")));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(Form5->NameEdit), Geduld);
        QTRY_VERIFY_WITH_TIMEOUT(Form5->isActiveWindow(), Geduld);
    }

    void aMinimisedWindowComesBackWhole()
    {
        Spielumgebung u;
        PRUEFE(spieleImFenster(u));
        Form1->showMinimized();
        QTRY_VERIFY(Form1->pausiert());
        // Whether the compositor took the window off the screen.
        const auto gezeigt = [] { return !vergleiche().gezeigt.isNull(); };
        if (!QTest::qWaitFor([&] { return !gezeigt(); }, Geduld))
            QSKIP("the compositor leaves a window on screen that asks to be minimised");
        // A Wayland client cannot take its window out of the minimised state; it can only ask to be
        // shown and activated, as the game does to bring a window to the front.
        Fenster::bringToFront(Form1);
        if (!QTest::qWaitFor(gezeigt, Geduld))
            QSKIP("the compositor does not restore a minimised window that asks to be shown and activated, "
                  "and a client has no other way back");
        PRUEFE(zeigtGezeichnetes(QStringLiteral("restored")));
        QTest::keyClick(Form1->windowHandle(), Qt::Key_P);
        QVERIFY(!Form1->pausiert());
        spiele(20);
        PRUEFE(zeigtGezeichnetes(QStringLiteral("restored, played on")));
    }
};

QTEST_MAIN(KompositorTest)
#include "tst_kompositor.moc"

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs on an X server under a window manager (see mit_fenstermanager.sh): what a player's desktop makes
// of the windows' places and icons, and of a game the player turns away from.

#include "Buehne.h"
#include "Fensterwahl.h"

#include <QScreen>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// What the program writes, empty when it fails.
QByteArray ausgabe(const QString &programm, const QStringList &argumente)
{
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

// The whole numbers in a text, in order.
QList<int> zahlen(const QByteArray &text)
{
    QList<int> liste;
    static const QRegularExpression zahl(QStringLiteral("-?\\d+"));
    for (const auto &m : zahl.globalMatch(QString::fromLatin1(text)))
        liste.append(m.captured().toInt());
    return liste;
}

// The window's frame as the window manager has put it, in the screen's pixels: the client's place and
// size on the screen, grown by the frame's widths the window manager announces. Null while it
// announces none.
QRect rahmen(QWidget *fenster)
{
    const QString id = QString::number(fenster->winId());
    const QByteArray info = ausgabe(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    static const QRegularExpression ort(QStringLiteral("Absolute upper-left X:\\s*(-?\\d+)\\s*"
                                                       "Absolute upper-left Y:\\s*(-?\\d+).*"
                                                       "Width:\\s*(\\d+)\\s*Height:\\s*(\\d+)"),
                                        QRegularExpression::DotMatchesEverythingOption);
    const auto m = ort.match(QString::fromLatin1(info));
    const QByteArray rand =
        ausgabe(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
    const QList<int> r = zahlen(rand.mid(rand.indexOf('=') + 1));
    if (!m.hasMatch() || !rand.contains('=') || r.size() != 4)
        return {};
    return QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt())
        .adjusted(-r[0], -r[2], r[1], r[3]);
}

// The windows the window manager manages, bottom first.
QList<WId> stapel()
{
    const QByteArray text = ausgabe(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QList<WId> liste;
    static const QRegularExpression fenster(QStringLiteral("0x[0-9a-f]+"));
    for (const auto &m : fenster.globalMatch(QString::fromLatin1(text)))
        liste.append(m.captured().toULongLong(nullptr, 16));
    return liste;
}

// Where the window manager lets windows stand, in the screen's pixels: its work area.
QRect freieFlaeche()
{
    const QByteArray text = ausgabe(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
    const QList<int> z = zahlen(text.mid(text.indexOf('=') + 1));
    if (!text.contains('=') || z.size() < 4)
        return {};
    return {z[0], z[1], z[2], z[3]};
}

// How many of the screen's pixels a window's place may land off where it was asked for: none at a
// whole-number scale; at a fractional one a window pixel may fall between two of the screen's.
int spielraum(QWidget *fenster)
{
    const qreal skala = fenster->devicePixelRatio();
    return skala == std::floor(skala) ? 0 : int(std::ceil(skala));
}

// Whether the frame r has the size of soll and stands where soll does, up to spiel pixels off.
bool stehtBei(const QRect &r, const QRect &soll, int spiel)
{
    return r.size() == soll.size() && qAbs(r.x() - soll.x()) <= spiel && qAbs(r.y() - soll.y()) <= spiel;
}

// A rectangle as a failure message shows it.
QString zeigeRechteck(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The window's icon as the window manager reads it: width, height and the ARGB pixels of each picture.
QList<quint32> symbol(QWidget *fenster)
{
    // Read whole and written as plain numbers, not drawn as a picture.
    const QStringList argumente = {QStringLiteral("-id"), QString::number(fenster->winId()),
                                   QStringLiteral("-len"), QStringLiteral("1000000"),
                                   QStringLiteral("-f"), QStringLiteral("_NET_WM_ICON"), QStringLiteral("32c"),
                                   QStringLiteral(" = $0+\n"), QStringLiteral("_NET_WM_ICON")};
    const QByteArray text = ausgabe(QStringLiteral("xprop"), argumente);
    QList<quint32> werte;
    if (!text.contains('='))
        return werte;
    for (const QByteArray &wert : text.mid(text.indexOf('=') + 1).split(','))
        werte.append(wert.trimmed().toUInt());
    return werte;
}

// The game's icon in the same form; the colour of a fully transparent pixel is not kept.
QList<quint32> spielsymbol()
{
    const QImage bild = QImage(QStringLiteral(":/images/icon-256.png"))
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                            .convertToFormat(QImage::Format_ARGB32);
    QList<quint32> werte{quint32(bild.width()), quint32(bild.height())};
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            werte.append(bild.pixel(x, y));
    return werte;
}

} // namespace

class FensterplatzTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(m_ordner.isValid());
        QDir::setCurrent(m_ordner.path());
    }

    void theFrameStandsAtTheDesignedPlaceOrIsMovedJustOntoTheScreen_data() { designtePlaetze(); }

    void theFrameStandsAtTheDesignedPlaceOrIsMovedJustOntoTheScreen()
    {
        QFETCH(Fenstername, fenster);
        QFETCH(QPoint, ort);
        Spielumgebung u;
        QWidget *w = zeige(fenster);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QRect flaeche = freieFlaeche();
        QVERIFY(!flaeche.isEmpty());
        // The designed place in the screen's pixels.
        const QPoint soll = (QPointF(ort) * w->devicePixelRatio()).toPoint();
        QRect r;
        QString fehler = QStringLiteral("no frame");
        QTRY_VERIFY2(!(r = rahmen(w)).isNull() && (fehler = platzFehler(r, soll, flaeche, spielraum(w))).isEmpty(),
                     qPrintable(fehler));
    }

    void aWindowThePlayerMovedStaysWhereTheyPutIt()
    {
        Spielumgebung u;
        // A plain window of the game: the window manager keeps dialogs on its screen itself.
        QWidget *w = zeige(Fenstername::Form2);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_VERIFY(!rahmen(w).isNull());
        // Dragged half off the screen's bottom right corner, then closed and opened again.
        const QRect flaeche = freieFlaeche();
        const QPoint abgelegt = flaeche.bottomRight() - QPoint(w->width(), w->height()) * w->devicePixelRatio() / 2;
        const QRect gesetzt = w->geometry();
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                    {QStringLiteral("windowmove"), QString::number(w->winId()),
                                     QString::number(abgelegt.x()), QString::number(abgelegt.y())}),
                 0);
        QRect vorher;
        QTRY_VERIFY(!flaeche.contains(vorher = rahmen(w)) && !vorher.isNull());
        // The game has heard of the move.
        QTRY_VERIFY(w->geometry() != gesetzt);
        w->close();
        QTRY_VERIFY(!w->isVisible());
        zeige(Fenstername::Form2);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_VERIFY(!rahmen(w).isNull());
        QVERIFY2(stehtBei(rahmen(w), vorher, spielraum(w)),
                 qPrintable(zeigeRechteck(rahmen(w)) + QStringLiteral(" for ") + zeigeRechteck(vorher)));
    }

    // The window manager keeps them above the main window because each says so before it is mapped:
    // a click on the main window, or a replay that raises it, buries none of them.
    void theOtherWindowsStandAboveTheMainWindow_data()
    {
        QTest::addColumn<Fenstername>("fenster");
        QTest::newRow("options") << Fenstername::Form4;
        QTest::newRow("high scores") << Fenstername::Form3;
        QTest::newRow("game over") << Fenstername::Form5;
    }

    void theOtherWindowsStandAboveTheMainWindow()
    {
        QFETCH(Fenstername, fenster);
        Spielumgebung u;
        QWidget *w = zeige(fenster);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QString antwort = QString::fromLatin1(
            ausgabe(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w->winId()), QStringLiteral("WM_TRANSIENT_FOR")}));
        QVERIFY2(antwort.contains(QStringLiteral("0x%1").arg(Form1->winId(), 0, 16)), qPrintable(antwort));
        // The main window brought to the front the way a replay does, and the way a click asks.
        Form1->raise();
        Form1->activateWindow();
        ausgabe(QStringLiteral("xdotool"), {QStringLiteral("windowraise"), QString::number(Form1->winId())});
        QTest::qWait(200);
        QTRY_VERIFY2(stapel().indexOf(w->winId()) > stapel().indexOf(Form1->winId()), "buried under the main window");
    }

    void everyWindowCarriesTheGamesIcon()
    {
        Spielumgebung u;
        for (auto name : {Fenstername::Form1, Fenstername::Form4, Fenstername::Form3, Fenstername::Form5,
                          Fenstername::Form2})
            QVERIFY(QTest::qWaitForWindowExposed(zeige(name)));
        const QList<quint32> soll = spielsymbol();
        QCOMPARE(soll.size(), 2 + 256 * 256);
        for (QWidget *w : AlleFormulare())
            QVERIFY2(symbol(w) == soll, qPrintable(w->objectName()));
    }

    void aGameMinimisedByTheWindowManagerIsHeld()
    {
        Spielumgebung u;
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Form1->Start1Click();
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                    {QStringLiteral("windowminimize"), QString::number(Form1->winId())}),
                 0);
        QTRY_VERIFY(Form1->isMinimized());
        QTRY_VERIFY(Form1->pausiert());
        QVERIFY(!Form1->Timer2->isActive());

        // Restored, it waits for the player.
        Form1->showNormal();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QVERIFY(Form1->pausiert());
        QTest::keyClick(Form1->windowHandle(), Qt::Key_P);
        QVERIFY(!Form1->pausiert());
        QVERIFY(Form1->Timer2->isActive());
    }

    void aGameIsHeldWhenAnotherProgramTakesTheFocus()
    {
        Spielumgebung u;
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Form1->Start1Click();
        QProcess anderes;
        anderes.start(QStringLiteral("xmessage"), {QStringLiteral("-geometry"), QStringLiteral("+600+400"),
                                                   QStringLiteral("ein anderes Programm")});
        QVERIFY(anderes.waitForStarted());
        QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationInactive);
        QVERIFY(Form1->pausiert());
        anderes.kill();
        anderes.waitForFinished();
    }

    void f11FillsTheScreenSharpAndCentred()
    {
        Spielumgebung u;
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QTRY_COMPARE(rahmen(Form1).topLeft(), QPoint(180, 116));
        Form1->Start1Click();
        for (int i = 0; i < 30; ++i)
            Form1->Timer2Timer();
        Form1->Timer3Timer();
        Form1->Timer2Timer();

        QTest::keyClick(Form1->windowHandle(), Qt::Key_F11);
        QScreen *bildschirm = QGuiApplication::primaryScreen();
        // The client area is what covers the screen; the frame extents the window manager reports for
        // it may arrive later.
        QTRY_COMPARE_WITH_TIMEOUT(Form1->geometry(), bildschirm->geometry(), 15000);
        QTRY_VERIFY(Form1->buehne()->scaled());
        QCOMPARE(Form1->buehne()->scale(), 2.0);
        const int k = 2;
        for (Spieltakt *t : {Form1->Timer1, Form1->Timer2, Form1->Timer3})
            t->stop();
        Form1->Timer2Timer();
        // What the X server shows, with the window manager's say in it.
        QImage schirm;
        const QRect bild = Form1->buehne()->pictureArea();
        const QRect feld(bild.topLeft() + Form1->Image1->pos() * k, QSize(390, 390) * k);
        const QImage soll = Form1->Image1->image().scaled(QSize(390, 390) * k, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QTRY_VERIFY((schirm = bildschirm->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32)).copy(feld) == soll);
        // Centred below the menu bar, black around it.
        const QRect buehne(Form1->buehne()->mapTo(Form1, QPoint(0, 0)), Form1->buehne()->size());
        QVERIFY(qAbs((bild.left() - buehne.left()) - (buehne.right() - bild.right())) <= 1);
        QVERIFY(qAbs((bild.top() - buehne.top()) - (buehne.bottom() - bild.bottom())) <= 1);
        QVERIFY(nurSchwarz(schirm, QRect(buehne.left(), buehne.top(), bild.left() - buehne.left(), buehne.height())));
    }

    void f11BringsTheWindowBackWhereTheGamePutIt()
    {
        Spielumgebung u;
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QRect platz;
        QTRY_VERIFY(freieFlaeche().contains(platz = rahmen(Form1)) && !platz.isNull());
        // The game has heard where its window stands: the key comes straight in, not behind the news.
        QTRY_VERIFY(Form1->screen()->availableGeometry().contains(Form1->frameGeometry()));
        Form1->Start1Click();
        QTest::keyClick(Form1->windowHandle(), Qt::Key_F11);
        QTRY_COMPARE_WITH_TIMEOUT(Form1->geometry(), Form1->screen()->geometry(), 15000);
        QTRY_VERIFY(Form1->buehne()->scaled());

        QTest::keyClick(Form1->windowHandle(), Qt::Key_F11);
        QTRY_VERIFY(!Form1->isFullScreen());
        QTRY_VERIFY2(stehtBei(rahmen(Form1), platz, spielraum(Form1)),
                     qPrintable(zeigeRechteck(rahmen(Form1)) + QStringLiteral(" for ") + zeigeRechteck(platz)));
        QCOMPARE(Form1->buehne()->size(), QSize(435, 550));
        QVERIFY(Form1->Image1->isVisible());
    }

    void theGameOverDialogStaysInFrontOfTheFullScreenWindowInItsNameField_data()
    {
        QTest::addColumn<bool>("vorherVollbild");
        QTest::newRow("a game that ends full screen") << true;
        QTest::newRow("F11 while the dialog is open") << false;
    }

    void theGameOverDialogStaysInFrontOfTheFullScreenWindowInItsNameField()
    {
        QFETCH(bool, vorherVollbild);
        Spielumgebung u;
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Form1->Start1Click();
        const auto vollbild = [] {
            QTest::keyClick(Form1->windowHandle(), Qt::Key_F11);
            return QTest::qWaitFor([] { return Form1->geometry() == Form1->screen()->geometry(); }, 15000);
        };
        if (vorherVollbild)
            QVERIFY(vollbild());
        Form1->GameOver();
        QVERIFY(wirdAktiv(Form5));
        if (!vorherVollbild) {
            // The player clicks the main window's banner and presses F11 there.
            const QPoint klick = Form1->Image2->mapToGlobal(Form1->Image2->rect().center()) * Form1->devicePixelRatio();
            ausgabe(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(klick.x()),
                                                QString::number(klick.y()), QStringLiteral("click"), QStringLiteral("1")});
            QVERIFY(wirdAktiv(Form1));
            QVERIFY(vollbild());
        }
        // On the screen as the window manager stacks the windows: the dialog's banner where it stands.
        const QImage banner = Form5->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect wo(Form5->Image1->mapToGlobal(QPoint(0, 0)) * Form5->devicePixelRatio(), banner.size());
        QTRY_COMPARE(QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32).copy(wo),
                     banner);
        QVERIFY(wirdAktiv(Form5));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Form5->NameEdit));
    }

private:
    QTemporaryDir m_ordner;
};

QTEST_MAIN(FensterplatzTest)
#include "tst_fensterplatz.moc"

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Focus a player sees: the menu bar item walked by keyboard or pad is drawn highlighted, and every
// focused control of a window carries a frame that stands out from the window's background.

#include "Spielpad.h"
#include "Spielumgebung.h"
#include "Unit6.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <cmath>

namespace {

// Relative luminance and contrast ratio as the web's accessibility rules define them.
qreal leuchtdichte(QRgb farbe)
{
    // A channel is scaled from 0–255 to 0–1 and its sRGB curve undone before weighting, because
    // the weights hold for linear light. They add up to 1, so white gives 1 and black gives 0.
    const auto linear = [](int wert) {
        const qreal c = wert / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(farbe)) + 0.7152 * linear(qGreen(farbe)) + 0.0722 * linear(qBlue(farbe));
}

// The lighter colour goes on top, so the order of the arguments does not matter. The result runs
// from 1 for equal colours to 21 for black and white: (1 + 0.05) / (0 + 0.05).
qreal kontrast(QRgb a, QRgb b)
{
    const qreal la = leuchtdichte(a);
    const qreal lb = leuchtdichte(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The window drawn at a device pixel ratio, one image pixel per device pixel.
QImage gezeichnet(QWidget *fenster, qreal verhaeltnis)
{
    // The size is rounded to whole device pixels: a width of 401 at 1.25 is 501.25 and becomes
    // 501.
    QImage bild((QSizeF(fenster->size()) * verhaeltnis).toSize(), QImage::Format_RGB32);
    // Set before render(), so that the painter scales the window's logical coordinates up to the
    // image's pixels. The fill gives defined values to pixels that the window leaves unpainted,
    // since a new QImage starts uninitialised.
    bild.setDevicePixelRatio(verhaeltnis);
    bild.fill(Qt::magenta);
    fenster->render(&bild);
    bild.setDevicePixelRatio(1);
    return bild;
}

// The widest run of pixels from `von` towards `bis` (exclusive) that focus changed by at least 3 : 1,
// into a colour of at least 3 : 1 against the window's background.
int rahmenbreite(const QImage &mit, const QImage &ohne, QPoint von, QPoint bis, QRgb grund)
{
    // The sign of the distance on both axes, so (10,50) to (60,50) steps by (1,0). Both points
    // must share a row or a column; on another slant the walk could miss `bis` and stop only at
    // the image's edge.
    const QPoint schritt((bis.x() > von.x()) - (bis.x() < von.x()), (bis.y() > von.y()) - (bis.y() < von.y()));
    int laenge = 0;
    int breiteste = 0;
    // The bounds are tested on `mit` alone, so `ohne` must have the same size. If `von` equals
    // `bis`, the result is 0.
    for (QPoint p = von; p != bis && mit.rect().contains(p); p += schritt) {
        const QRgb jetzt = mit.pixel(p);
        // A border drawn with and without focus has a contrast of 1 against its other picture and
        // does not count; nor does a change into a colour close to the background.
        const bool rahmen = kontrast(jetzt, ohne.pixel(p)) >= 3.0 && kontrast(jetzt, grund) >= 3.0;
        // A gap starts the count again: two lines of one pixel with a gap between them give 1, not
        // 2.
        laenge = rahmen ? laenge + 1 : 0;
        breiteste = qMax(breiteste, laenge);
    }
    return breiteste;
}

// The control of that name and the rectangle of it that shows the focus (a table's current cell).
struct Steuerelement
{
    // Stays null when the name is unknown or the control does not exist; callers check it before
    // use.
    QWidget *widget = nullptr;
    QRect flaeche; // in the window's pixels
};

// Maps a test row's name to a live control. The rectangle is worked out from the geometry at the
// time of the call, so a result taken before the window is laid out can be out of date.
Steuerelement suche(const QString &name)
{
    if (name == u"table cell") {
        QTableWidget *tabelle = Form6->Tabelle;
        // visualRect() answers in the viewport's coordinates, hence the mapping from the viewport
        // and not from the table, whose headers and frame would shift it.
        const QRect zelle = tabelle->visualRect(tabelle->currentIndex());
        return {tabelle, QRect(tabelle->viewport()->mapTo(Form6, zelle.topLeft()), zelle.size())};
    }
    QWidget *w = nullptr;
    if (name == u"name field")
        w = Form5->NameEdit;
    else if (name == u"dialog button")
        w = Form5->Button1;
    else if (name == u"combo box")
        w = Form4->ComboBox1;
    else if (name == u"radio button")
        w = Form4->RadioButton2;
    else if (name == u"table button")
        w = Form3->OeffnenButton;
    else if (name == u"controls button")
        w = Form6->Belegen;
    if (!w)
        return {};
    return {w, QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size())};
}

// Presses the way into the menu bar: F10, a tap of Alt, or the pad's Back.
void oeffneLeiste(Spielumgebung &u, QWidget *fenster, const QString &weg)
{
    // The key goes to the native window and not to a widget, so it takes Qt's normal route through
    // shortcuts and focus. windowHandle() is null until that window exists, so callers wait for
    // the window to be active first.
    if (weg == u"F10")
        QTest::keyClick(fenster->windowHandle(), Qt::Key_F10);
    else if (weg == u"Alt")
        QTest::keyClick(fenster->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    else
        emit u.programm.spielpad().pressed(Spielpad::Button::Back);
}

} // namespace

// The slots ending in _data supply the rows for the slot of the same name. A test creates its
// Spielumgebung before it touches a form, and changes made to the forms belong to that one row.
class FokusTest : public QObject
{
    Q_OBJECT

private slots:
    void aMenuBarItemWalkedByKeyOrPadIsDrawnHighlighted_data()
    {
        QTest::addColumn<bool>("optionen");
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QString>("zweites");
        QTest::newRow("main window, F10") << false << "F10" << "Optionen";
        QTest::newRow("main window, Alt tap") << false << "Alt" << "Optionen";
        QTest::newRow("main window, pad Back") << false << "Back" << "Optionen";
        QTest::newRow("options window, F10") << true << "F10" << "Steuerung";
        QTest::newRow("options window, Alt tap") << true << "Alt" << "Steuerung";
    }

    // Compares three pictures of the menu bar: before it is entered, with the first item active,
    // and after one step to the right. In both later pictures the active item must differ from the
    // first picture and the other item must match it.
    void aMenuBarItemWalkedByKeyOrPadIsDrawnHighlighted()
    {
        QFETCH(bool, optionen);
        QFETCH(QString, weg);
        QFETCH(QString, zweites);
        Spielumgebung u;
        QMainWindow *fenster = Form1;
        if (optionen) {
            Form1->Menu1Click();
            fenster = Form4;
        }
        QVERIFY(wirdAktiv(fenster));
        QMenuBar *leiste = fenster->menuBar();
        const QList<QAction *> punkte = leiste->actions();
        const QRect erster = leiste->actionGeometry(punkte.at(0));
        const QRect zweiter = leiste->actionGeometry(punkte.at(1));
        const QImage vorher = leiste->grab().toImage();

        oeffneLeiste(u, fenster, weg);
        QCOMPARE(QApplication::focusWidget(), leiste);
        QCOMPARE(leiste->activeAction(), punkte.at(0));
        const QImage offen = leiste->grab().toImage();
        const qreal r = offen.devicePixelRatio();
        // actionGeometry() is in logical units but QImage::copy() counts image pixels, so position
        // and size are scaled: at ratio 2, an item at x 60 and 80 wide is cut from x 120, 160
        // wide.
        const auto teil = [r](const QImage &bild, const QRect &punkt) {
            return bild.copy(QRectF(QRectF(punkt).topLeft() * r, QSizeF(punkt.size()) * r).toRect());
        };
        QVERIFY(teil(offen, erster) != teil(vorher, erster));
        QCOMPARE(teil(offen, zweiter), teil(vorher, zweiter));

        // The walk goes on with the device that opened the bar, so the pad row covers the pad's
        // own way of moving.
        if (weg == u"Back")
            emit u.programm.spielpad().pressed(Spielpad::Button::Right);
        else
            QTest::keyClick(fenster->windowHandle(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), leiste);
        // Checked first because the next line dereferences the action.
        QVERIFY(leiste->activeAction());
        QCOMPARE(leiste->activeAction()->text(), zweites);
        const QImage weiter = leiste->grab().toImage();
        QVERIFY(teil(weiter, zweiter) != teil(vorher, zweiter));
        QCOMPARE(teil(weiter, erster), teil(vorher, erster));
    }

    void f10LeavesTheMenuBarToARunningGameOrAPlayersBinding_data()
    {
        QTest::addColumn<bool>("spiel");
        QTest::newRow("during a game") << true;
        QTest::newRow("bound to full screen, at the menu") << false;
    }

    // F10 must not enter the menu bar in either case: a running game comes first, and so does a
    // binding the player has made.
    void f10LeavesTheMenuBarToARunningGameOrAPlayersBinding()
    {
        QFETCH(bool, spiel);
        Spielumgebung u;
        QVERIFY(wirdAktiv(Form1));
        if (spiel)
            Form1->Start1Click();
        else
            QCOMPARE(Form1->Belegung.bindeTaste(Tastenbelegung::Aktion::Vollbild, 1, Qt::Key_F10),
                     Tastenbelegung::Bindung::Gebunden);
        QTest::keyClick(Form1->windowHandle(), Qt::Key_F10);
        QVERIFY(!Form1->menuBar()->activeAction());
        QVERIFY(QApplication::focusWidget() != Form1->menuBar());
        if (!spiel) {
            // The window state can change after the key event returns, so it is polled. Full
            // screen is then left again before the environment is torn down.
            QTRY_VERIFY(Form1->isFullScreen());
            Form1->setVollbild(false);
        }
    }

    void aFocusedControlShowsAFrameAtLeastTwoDevicePixelsWide_data()
    {
        QTest::addColumn<QString>("steuerelement");
        QTest::addColumn<qreal>("verhaeltnis");
        // Seven controls at three ratios make 21 rows, with tags such as "combo box at 1.25".
        for (const char *name : {"name field", "dialog button", "combo box", "radio button", "table button",
                                 "table cell", "controls button"})
            for (qreal r : {1.0, 1.25, 2.0})
                QTest::addRow("%s at %g", name, r) << QString::fromLatin1(name) << r;
    }

    // Draws the window with and without focus, then walks inwards from the four sides of the
    // control and measures the frame on the way.
    void aFocusedControlShowsAFrameAtLeastTwoDevicePixelsWide()
    {
        QFETCH(QString, steuerelement);
        QFETCH(qreal, verhaeltnis);
        Spielumgebung u;
        QVERIFY(wirdAktiv(Form1));
        QVERIFY(suche(steuerelement).widget);
        QWidget *fenster = suche(steuerelement).widget->window();
        fenster->show();
        fenster->activateWindow();
        QVERIFY(wirdAktiv(fenster));
        // Looked at once the window is laid out.
        const Steuerelement s = suche(steuerelement);
        // The background the frame stands on: the window's own, or its client area's.
        auto *hauptfenster = qobject_cast<QMainWindow *>(fenster);
        const QRgb grund = (hauptfenster ? hauptfenster->centralWidget() : fenster)->palette().color(QPalette::Window).rgb();

        // Qt treats the Tab reason as a keyboard focus change, which a style may require before it
        // draws a focus frame.
        s.widget->setFocus(Qt::TabFocusReason);
        // A compound control may pass the focus to a child, which counts as well; no focus widget
        // at all fails here.
        QVERIFY(QApplication::focusWidget() == s.widget || s.widget->isAncestorOf(QApplication::focusWidget()));
        const QImage mit = gezeichnet(fenster, verhaeltnis);
        // Cleared on the widget that really holds the focus, which may be a child of s.widget.
        // Nothing else is changed between the pictures.
        QApplication::focusWidget()->clearFocus();
        const QImage ohne = gezeichnet(fenster, verhaeltnis);

        // Looked for from a little outside the control to its middle.
        const int aussen = int(std::ceil(4 * verhaeltnis));
        // Scaled, rounded outwards, widened and clipped to the image. At 1.25, a control at
        // (10,20) of 100 x 30 covers (12.5,25) to (137.5,62.5), is aligned to (12,25) with 126 x
        // 38, and widened by 5 to (7,20) with 136 x 48.
        const QRect g = QRectF(QPointF(s.flaeche.topLeft()) * verhaeltnis, QSizeF(s.flaeche.size()) * verhaeltnis)
                            .toAlignedRect()
                            .adjusted(-aussen, -aussen, aussen, aussen)
                        & mit.rect();
        // The four walks run along the row and the column through this point, which gives
        // rahmenbreite() the straight lines it needs.
        const QPoint mitte = g.center();
        const int links = rahmenbreite(mit, ohne, QPoint(g.left(), mitte.y()), mitte, grund);
        const int rechts = rahmenbreite(mit, ohne, QPoint(g.right(), mitte.y()), mitte, grund);
        const int oben = rahmenbreite(mit, ohne, QPoint(mitte.x(), g.top()), mitte, grund);
        const int unten = rahmenbreite(mit, ohne, QPoint(mitte.x(), g.bottom()), mitte, grund);
        const QString breiten = QStringLiteral("left %1, right %2, top %3, bottom %4 device pixels")
                                    .arg(links).arg(rechts).arg(oben).arg(unten);
        // The smallest of the four widths decides, so 3, 3, 1 and 3 fails although three sides are
        // wide enough.
        QVERIFY2(qMin(qMin(links, rechts), qMin(oben, unten)) >= 2, qPrintable(breiten));
        qInfo("%s", qPrintable(breiten));
    }
};

QTEST_MAIN(FokusTest)
#include "tst_fokus.moc"

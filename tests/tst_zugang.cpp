// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology is told, as Qt hands it on: the table as a list that keys and the pad walk,
// the playfield's description, and the events a change of score sends. zugang.py looks at the same
// from outside, over AT-SPI.

#include "Fenster.h"
#include "Highscoretabelle.h"
#include "Kernumgebung.h"
#include "Padsteuerung.h"
#include "Wiederholungsablage.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <memory>

namespace {

// The events Qt sends, as the object each is about and its kind.
QList<std::pair<QObject *, QAccessible::Event>> gesendet;

// Qt takes a plain function here, so the record is at namespace scope. An event is valid during
// the call alone, hence its object and kind are copied out.
void nimmEreignis(QAccessibleEvent *ereignis)
{
    gesendet.append({ereignis->object(), ereignis->type()});
}

qsizetype anzahl(QObject *objekt, QAccessible::Event art)
{
    return std::count(gesendet.cbegin(), gesendet.cend(), std::pair{objekt, art});
}

} // namespace

// Each test gets a new folder, data directory and Spielumgebung from init() and loses them in
// cleanup(), which is why they are held by pointers. Tests of the table start with zeigeTabelle(),
// those of the game with Form1 directly; what was sent is counted in gesendet.
class ZugangTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Arbeitsordner> m_ordner;
    std::unique_ptr<QTemporaryDir> m_daten;
    QByteArray m_datenVorher;
    std::unique_ptr<Spielumgebung> m_umgebung;
    // What finde() returned for Bert, compared with what wiederholungGewaehlt carries when his row
    // is played.
    QString m_bertsWiederholung;

    // The table of kZehn, Bert's row (2) with a replay, shown and active.
    void zeigeTabelle()
    {
        // Table file and replay are written before Form3 is shown, since its rows and their
        // actions are to reflect both. A QVERIFY that fails in here returns from this helper, not
        // from the test that called it; the test is marked failed but runs on.
        const QString datei = m_ordner->path() + u'/' + kDatei;
        QVERIFY(schreibeDatei(tabelle(kZehn)));
        const Wiederholungsablage ablage;
        // Name and score have to match Bert's entry in kZehn, because the replay is looked up by
        // file, name and score.
        QVERIFY(ablage.speichere(begonneneWiederholung(datei, QStringLiteral("Bert"), 900,
                                                       QDateTime(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc()))));
        m_bertsWiederholung = ablage.finde(datei, {{QStringLiteral("Bert"), 900}})[0];
        QVERIFY(!m_bertsWiederholung.isEmpty());
        Fenster::show(Form3);
        QVERIFY(wirdAktiv(Form3));
        QCOMPARE(Form3->Image1->rows().size(), 10);
    }

private slots:
    void initTestCase()
    {
        // As a screen reader would make it: Qt then sends its events, here to the test.
        QAccessible::installUpdateHandler(nimmEreignis);
        QPlatformAccessibility *zugang = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(zugang);
        // Qt discards updates while accessibility is inactive, before it reaches the handler;
        // without this line the counts in the tests would stay at 0.
        zugang->setActive(true);
    }

    void init()
    {
        m_ordner = std::make_unique<Arbeitsordner>();
        QVERIFY(m_ordner->bereit);
        m_daten = std::make_unique<QTemporaryDir>();
        m_datenVorher = qgetenv("XDG_DATA_HOME");
        // The variable is changed before Spielumgebung is made, so that the user's own data
        // directory is out of its sight. encodeName gives the bytes that the file system uses for
        // the path.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_daten->path()));
        m_umgebung = std::make_unique<Spielumgebung>();
        // Last, so that events from building the windows aren't counted.
        gesendet.clear();
    }

    void cleanup()
    {
        m_umgebung.reset();
        // If the variable was not set before, this leaves it empty, which the XDG rules treat as
        // not set.
        qputenv("XDG_DATA_HOME", m_datenVorher);
        m_daten.reset();
        m_ordner.reset();
    }

    void theTableIsAListWhoseItemsReadPlaceNameAndScore()
    {
        zeigeTabelle();
        QAccessibleInterface *liste = QAccessible::queryAccessibleInterface(Form3->Image1);
        QVERIFY(liste);
        QCOMPARE(liste->role(), QAccessible::List);
        QCOMPARE(liste->text(QAccessible::Name), QStringLiteral("Die zehn Besten"));
        QCOMPARE(liste->childCount(), 10);
        for (int i = 0; i < 10; ++i) {
            QAccessibleInterface *zeile = liste->child(i);
            QCOMPARE(zeile->role(), QAccessible::ListItem);
            // Row index 1 has to read "2. Bert, 900 Punkte": the place is counted from 1.
            QCOMPARE(zeile->text(QAccessible::Name),
                     QStringLiteral("%1. %2, %3 Punkte").arg(i + 1).arg(kZehn[i].name).arg(kZehn[i].score));
            QCOMPARE(zeile->parent(), liste);
            QCOMPARE(liste->indexOfChild(zeile), i);
            // rect() and childAt() both use screen coordinates, so the middle of a row must lead
            // back to it.
            QCOMPARE(liste->childAt(zeile->rect().center().x(), zeile->rect().center().y()), zeile);
            // Bert's row, index 1, has the one replay and so is the only one to offer an action.
            QCOMPARE(zeile->actionInterface()->actionNames().isEmpty(), i != 1);
        }
        // The window is a dialog named for what it shows, whatever its title bar says.
        QAccessibleInterface *fenster = QAccessible::queryAccessibleInterface(Form3);
        QCOMPARE(fenster->role(), QAccessible::Dialog);
        QCOMPARE(fenster->text(QAccessible::Name), QStringLiteral("Highscore"));
    }

    void theKeysWalkTheRowsAndLeaveTheEndsToTheWindow_data()
    {
        // Each case starts with the first table row current. End, then Down stays at 9 and leaves
        // the Down unaccepted, so the window can use it.
        QTest::addColumn<QList<int>>("tasten");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<bool>("genommen"); // the last key
        QTest::newRow("down") << QList<int>{Qt::Key_Down} << 1 << true;
        QTest::newRow("down, down, up") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << 1 << true;
        QTest::newRow("end") << QList<int>{Qt::Key_End} << 9 << true;
        QTest::newRow("end, home") << QList<int>{Qt::Key_End, Qt::Key_Home} << 0 << true;
        QTest::newRow("up on the first row") << QList<int>{Qt::Key_Up} << 0 << false;
        QTest::newRow("down on the last row") << QList<int>{Qt::Key_End, Qt::Key_Down} << 9 << false;
        QTest::newRow("left") << QList<int>{Qt::Key_Left} << 0 << false;
    }

    void theKeysWalkTheRowsAndLeaveTheEndsToTheWindow()
    {
        QFETCH(QList<int>, tasten);
        QFETCH(int, zeile);
        QFETCH(bool, genommen);
        zeigeTabelle();
        QVERIFY(Form3->Image1->hasFocus());
        bool angenommen = false;
        for (const int taste : tasten) {
            // QApplication passes a key press that a widget ignores on to its parents, so the flag
            // read afterwards is false just when none of them took it.
            QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier);
            QApplication::sendEvent(Form3->Image1, &druck);
            angenommen = druck.isAccepted();
        }
        QCOMPARE(Form3->Image1->currentRow(), zeile);
        QCOMPARE(angenommen, genommen);
        // The focused row is the list's focused, selected item.
        QAccessibleInterface *liste = QAccessible::queryAccessibleInterface(Form3->Image1);
        QCOMPARE(liste->focusChild(), liste->child(zeile));
        QVERIFY(liste->child(zeile)->state().focused);
        QVERIFY(liste->child(zeile)->state().selected);
        // A different row, 1 if the current one is 0 and 0 otherwise, mustn't claim the focus as
        // well.
        QVERIFY(!liste->child(zeile == 0 ? 1 : 0)->state().focused);
    }

    void enterOrSpaceOnARowWithAReplayPlaysItAsAClickDoes_data()
    {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("taste");
        QTest::addColumn<bool>("gespielt");
        QTest::newRow("Bert, Enter") << 1 << int(Qt::Key_Return) << true;
        QTest::newRow("Bert, Enter of the number pad") << 1 << int(Qt::Key_Enter) << true;
        QTest::newRow("Bert, Space") << 1 << int(Qt::Key_Space) << true;
        QTest::newRow("Anna, no replay, Enter") << 0 << int(Qt::Key_Return) << false;
        QTest::newRow("Jan, no replay, Space") << 9 << int(Qt::Key_Space) << false;
    }

    void enterOrSpaceOnARowWithAReplayPlaysItAsAClickDoes()
    {
        QFETCH(int, zeile);
        QFETCH(int, taste);
        QFETCH(bool, gespielt);
        zeigeTabelle();
        Form3->Image1->setCurrentRow(zeile);
        QSignalSpy gewaehlt(Form3, &TForm3::wiederholungGewaehlt);
        // The number pad's Enter is a key code of its own and comes with KeypadModifier from a
        // real keyboard, so it is sent that way.
        QTest::keyClick(Form3->Image1, Qt::Key(taste), taste == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(gewaehlt.size(), gespielt ? 1 : 0);
        if (gespielt)
            QCOMPARE(gewaehlt[0][0].toString(), m_bertsWiederholung);
        // A screen reader's press does the same.
        QAccessible::queryAccessibleInterface(Form3->Image1)->child(zeile)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        // The spy keeps the key's signal, so the press brings the total to 2; a row without a
        // replay stays at 0 both times.
        QCOMPARE(gewaehlt.size(), gespielt ? 2 : 0);
    }

    void thePadWalksTheTableAndItsAPlaysTheRowsReplay()
    {
        zeigeTabelle();
        Padsteuerung pad;
        QSignalSpy gewaehlt(Form3, &TForm3::wiederholungGewaehlt);
        // Down the rows, and past the last on to the button below, as Tab would.
        for (int i = 0; i < 10; ++i)
            pad.gedrueckt(Spielpad::Button::Down);
        // From row 0 nine presses reach row 9; the tenth moves the focus and leaves the current
        // row alone.
        QCOMPARE(Form3->Image1->currentRow(), 9);
        QVERIFY(Form3->OeffnenButton->hasFocus());
        Form3->Image1->setFocus();
        // 9 - 8 = 1, Bert's row. Walking over rows, even on to his, must not play anything.
        for (int i = 0; i < 8; ++i)
            pad.gedrueckt(Spielpad::Button::Up);
        QCOMPARE(Form3->Image1->currentRow(), 1);
        QVERIFY(gewaehlt.isEmpty());
        pad.gedrueckt(Spielpad::Button::A);
        QCOMPARE(gewaehlt.size(), 1);
        QCOMPARE(gewaehlt[0][0].toString(), m_bertsWiederholung);
    }

    void theFocusedRowsTextIsShownInvertedAndTheTableAsDrawnWithoutTheFocus()
    {
        zeigeTabelle();
        // The focus has to be elsewhere first, as the undisturbed image is the measure for all
        // that follows.
        Form3->OeffnenButton->setFocus();
        QVERIFY(!Form3->Image1->hasFocus());
        const QImage tafel = Form3->Image1->image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(Form3->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32), tafel);
        Form3->Image1->setFocus();
        Form3->Image1->setCurrentRow(2);
        const QImage mit = Form3->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(mit.size(), tafel.size());
        // The band around place 3's line of text, inverted; everything else as drawn.
        const qreal skala = tafel.devicePixelRatio();
        const QRect zeile = Form3->Image1->rowRect(2);
        const int schrifthoehe = QFontMetrics(Zeichenflaeche::defaultFont()).height();
        // The band runs from 3 above the row's top to 3 below the height of its text, in logical
        // pixels.
        const QRectF band(0, zeile.top() - 3, zeile.width(), schrifthoehe + 6);
        int invertiert = 0, weiss = 0;
        for (int y = 0; y < tafel.height(); ++y) {
            for (int x = 0; x < tafel.width(); ++x) {
                const QRgb vorher = tafel.pixel(x, y) & 0xffffffu;
                const QRgb jetzt = mit.pixel(x, y) & 0xffffffu;
                // The middle of the device pixel in logical coordinates: at skala 2, column 0
                // gives 0.25 and column 1 gives 0.75.
                const QPointF mitte((x + 0.5) / skala, (y + 0.5) / skala);
                // The band is narrowed by 1 here and widened by 1 below, so the pixels along its
                // edge, where rounding decides, are checked by neither branch.
                if (band.adjusted(1, 1, -1, -1).contains(mitte)) {
                    // XOR with 24 ones turns black into white and white into black, and leaves the
                    // masked top byte at 0.
                    QCOMPARE(jetzt, vorher ^ 0xffffffu);
                    ++invertiert;
                    weiss += jetzt == 0xffffffu;
                } else if (!band.adjusted(-1, -1, 1, 1).contains(mitte)) {
                    QCOMPARE(jetzt, vorher);
                }
            }
        }
        // Mostly the table's black, now white around black text.
        QVERIFY(weiss > invertiert * 3 / 4);
        // Losing the focus must bring back the drawn picture, and image() must not have changed:
        // the inversion is shown, not stored.
        Form3->OeffnenButton->setFocus();
        QCOMPARE(Form3->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32), tafel);
        QCOMPARE(Form3->Image1->image().convertToFormat(QImage::Format_RGB32), tafel);
    }

    void thePlayfieldsDescriptionSaysWhatStandsOverItAndEachChangeIsSentOnce()
    {
        Bildfeld *feld = Form1->Image1;
        QCOMPARE(feld->accessibleDescription(), QString());
        Form1->Start1Click();
        QCOMPARE(feld->accessibleDescription(), QString());
        Form1->pausiere();
        QCOMPARE(feld->accessibleDescription(), QStringLiteral("PAUSE"));
        Form1->setzeFort();
        QCOMPARE(feld->accessibleDescription(), QString());
        Form1->GameOver();
        QCOMPARE(feld->accessibleDescription(), QStringLiteral("GAME OVER"));
        // A mark goes before GAME OVER without replacing it: once it is set to nothing, GAME OVER
        // is back.
        Form1->zeigeMarke(QStringLiteral("WIEDERHOLUNG"));
        QCOMPARE(feld->accessibleDescription(), QStringLiteral("WIEDERHOLUNG"));
        Form1->zeigeMarke(QStringLiteral("DEMO"));
        QCOMPARE(feld->accessibleDescription(), QStringLiteral("DEMO"));
        Form1->zeigeMarke({});
        QCOMPARE(feld->accessibleDescription(), QStringLiteral("GAME OVER"));
        Form1->Start1Click();
        QCOMPARE(feld->accessibleDescription(), QString());
        // PAUSE, empty, GAME OVER, WIEDERHOLUNG, DEMO, GAME OVER and empty make 7. The first start
        // changed nothing and is not among them.
        QCOMPARE(anzahl(feld, QAccessible::DescriptionChanged), 7);
        QCOMPARE(QAccessible::queryAccessibleInterface(feld)->role(), QAccessible::Graphic);
        QCOMPARE(QAccessible::queryAccessibleInterface(feld)->text(QAccessible::Name), QStringLiteral("Spielfeld"));
    }

    void aNewScoreIsSentOnceAndTheSameScoreNotAgain()
    {
        Form1->Start1Click();
        Form1->zeigePunkte(30);
        Form1->zeigePunkte(30);
        Form1->zeigePunkte(60);
        // Of the three calls the second repeats 30, so two events remain.
        QCOMPARE(anzahl(Form1->PunkteLabel, QAccessible::NameChanged), 2);
        // What a screen reader speaks: the focused window's description, which the score is; it
        // changed as the game started, then for 30 and 60.
        QCOMPARE(Form1->accessibleDescription(), QStringLiteral("Punkte: 60"));
        QCOMPARE(anzahl(Form1, QAccessible::DescriptionChanged), 3);
        // The game-over dialog says the score as it comes up.
        Form1->kern().Spiel.Punkte = 60;
        Form5->holeNachVorn();
        QVERIFY(wirdAktiv(Form5));
        QCOMPARE(Form5->accessibleDescription(), QStringLiteral("Ihre Punktzahl beträgt: 60"));
        QCOMPARE(anzahl(Form5, QAccessible::DescriptionChanged), 1);
        QCOMPARE(QAccessible::queryAccessibleInterface(Form5)->role(), QAccessible::Dialog);
        QCOMPARE(QAccessible::queryAccessibleInterface(Form5->NameEdit)->text(QAccessible::Name),
                 Form5->Label5->text());
    }
};

QTEST_MAIN(ZugangTest)
#include "tst_zugang.moc"

// Runs as a native client of a Wayland compositor (see mit_wayland.sh): the game starts, plays and
// shows what it draws the way it does on an X server.

#include "Bildschirm.h"
#include "Buehne.h"

#include <QScreen>
#include <QLoggingCategory>
#include <QMutex>

namespace {

QStringList warnungen;
QMutex warnungenSperre;
QtMessageHandler vorheriger = nullptr;

// Notes what Qt's Wayland platform complains of, and passes everything on.
void merke(QtMsgType art, const QMessageLogContext &kontext, const QString &text)
{
    const QString kategorie = QString::fromLatin1(kontext.category ? kontext.category : "");
    // The sanitizer run leaves out the GL driver on purpose, and Qt says so.
    const bool ohneGlGewollt = qEnvironmentVariable("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION") == QLatin1String("none")
        && (text.startsWith(QStringLiteral("Failed to load client buffer integration"))
            || text.startsWith(QStringLiteral("Available client buffer integrations")));
    if (art >= QtWarningMsg && !ohneGlGewollt && (kategorie.startsWith(QStringLiteral("qt.qpa")) || text.contains(QStringLiteral("ayland")))) {
        const QMutexLocker sperre(&warnungenSperre);
        warnungen.append(kategorie + QStringLiteral(": ") + text);
    }
    vorheriger(art, kontext, text);
}

} // namespace

class WaylandTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_ordner;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        QVERIFY(m_ordner.isValid());
        QDir::setCurrent(m_ordner.path());
        vorheriger = qInstallMessageHandler(merke);
    }

    void theGameStartsPlaysAndShowsEveryChangedPixel()
    {
        Spielumgebung u;
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        Form1->Start1Click();
        zeigeAn();
        const QImage amAnfang = u.feld();

        // A few seconds of real play: the timers, the compositor's frames and the screen as a player has them.
        // The enemies shoot at the edges, the cannon stays in the middle and fires: the game runs on.
        u.zufall.spalten = {12, 12, 12, 12, 12, 12, 12, 12};
        for (int i = 0; i < 6; ++i) {
            Form1->Taste(VK_SPACE);
            QTest::qWait(500);
        }
        QVERIFY(!u.spiel().SpielEnde);
        QVERIFY(!Form1->pausiert());
        QVERIFY(!u.logZeilen().filter(QStringLiteral("Gegnerreihe:")).isEmpty());
        QVERIFY(u.feld() != amAnfang);
        QVERIFY(Form1->Timer2->isActive());
        // A Wayland store takes a paint with the compositor's next frame: by then the window's buffer
        // holds every pixel the tick changed.
        for (QTimer *t : {Form1->Timer1, Form1->Timer2, Form1->Timer3})
            t->stop();
        Form1->Timer2Timer();
        QTRY_COMPARE(gezeigtesFeld(), feldAlsBloecke());

        // The dialog and the table come forward; the compositor places them.
        Form1->GameOver();
        QVERIFY(QTest::qWaitForWindowExposed(Form5));
        Form5->Button1Click();
        QVERIFY(QTest::qWaitForWindowExposed(Form3));
    }

    void aMinimisedGameIsHeld()
    {
        Spielumgebung u;
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        Form1->Start1Click();
        Form1->showMinimized();
        QTRY_VERIFY(Form1->pausiert());
        QVERIFY(!Form1->Timer2->isActive());
    }

    void aWindowOfFixedSizeGoesFullScreenAndBack()
    {
        Spielumgebung u;
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        const QSize fenster = Form1->size();
        Form1->Start1Click();
        QTest::keyClick(Form1->windowHandle(), Qt::Key_F11);
        QTRY_COMPARE(Form1->size(), Form1->screen()->size());
        QVERIFY(Form1->buehne()->scaled());
        Form1->Timer2Timer();
        QTest::keyClick(Form1->windowHandle(), Qt::Key_F11);
        QTRY_COMPARE(Form1->size(), fenster);
        QVERIFY(!Form1->buehne()->scaled());
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(vorheriger);
        QCOMPARE(warnungen, QStringList());
    }
};

QTEST_MAIN(WaylandTest)
#include "tst_wayland.moc"

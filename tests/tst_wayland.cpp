// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs as a native client of a Wayland compositor (see mit_wayland.sh): the game starts, plays and
// shows what it draws the way it does on an X server.

#include "Bildschirm.h"
#include "Buehne.h"
#include "Tastatur.h"

#include <QFile>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <qpa/qwindowsysteminterface.h>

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
        // M saves the choice: it stays in folders of this program's own, not the ones the other tests share.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_ordner.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_ordner.filePath(QStringLiteral("data"))));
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

    void aLetterOfALayoutWithoutLatinLettersActsAsTheUsLetterOfItsKey_data()
    {
        // What the key types on the player's layout, and its XKB keycode: on Wayland a key event's
        // native scan code is its keycode, and 33 and 58 carry P and M on the US layout. The headless
        // compositor has no keyboard of its own, so Qt, as with a Cyrillic layout alone, adds no Latin key.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("taste");
        QTest::addColumn<quint32>("keycode");
        QTest::addColumn<int>("lateinisch"); // the US letter of the key, or 0 for none
        QTest::addColumn<bool>("haelt");
        QTest::addColumn<int>("stummgeschaltet");
        QTest::newRow("З on the key of P holds the game")
            << QStringLiteral("з") << int(QChar(u'З').unicode()) << 33u << int(Qt::Key_P) << true << 0;
        QTest::newRow("Ь on the key of M mutes")
            << QStringLiteral("ь") << int(QChar(u'Ь').unicode()) << 58u << int(Qt::Key_M) << false << 1;
        // The French layout has a comma where the US one has M: a key that is no letter is only itself.
        QTest::newRow("a comma on the key of M is only a comma")
            << QStringLiteral(",") << int(Qt::Key_Comma) << 58u << 0 << false << 0;
    }

    void aLetterOfALayoutWithoutLatinLettersActsAsTheUsLetterOfItsKey()
    {
        QFETCH(QString, text);
        QFETCH(int, taste);
        QFETCH(quint32, keycode);
        QFETCH(int, lateinisch);
        QFETCH(bool, haelt);
        QFETCH(int, stummgeschaltet);
        Spielumgebung u;
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        Form1->Start1Click();
        QSignalSpy stumm(Form1, &TForm1::stummschaltenGewaehlt);

        QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, keycode, 0, 0, text);
        const QList<int> tasten = keysOf(&druck);
        QCOMPARE(tasten.first(), taste);
        QCOMPARE(tasten.contains(lateinisch), lateinisch != 0);
        for (const int t : {int(Qt::Key_P), int(Qt::Key_M)})
            QCOMPARE(tasten.contains(t), t == lateinisch);

        // The press as the platform delivers it to the main window.
        for (const QEvent::Type art : {QEvent::KeyPress, QEvent::KeyRelease})
            QWindowSystemInterface::handleExtendedKeyEvent(Form1->windowHandle(), art, taste, Qt::NoModifier, keycode, 0, 0, text);
        QWindowSystemInterface::flushWindowSystemEvents();
        QCOMPARE(Form1->pausiert(), haelt);
        QCOMPARE(Form1->Timer2->isActive(), !haelt);
        QCOMPARE(stumm.size(), stummgeschaltet);
    }

    // The compositor knows the game by its menu entry's name, as a desktop's dash or task bar matches it.
    void theCompositorGetsTheMenuEntrysNameAsTheAppId()
    {
        QProcess spiel;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // Every request the game's Wayland connection sends, on its stderr.
        umgebung.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
        spiel.setProcessEnvironment(umgebung);
        spiel.setWorkingDirectory(m_ordner.path());
        spiel.start(QStringLiteral(ZY_PROGRAMM), QStringList());
        QVERIFY(spiel.waitForStarted());
        const QRegularExpression appId(QStringLiteral("xdg_toplevel@\\d+\\.set_app_id\\(\"([^\"]*)\"\\)"));
        QByteArray protokoll;
        QRegularExpressionMatch treffer;
        const bool gesetzt = QTest::qWaitFor([&] {
            protokoll += spiel.readAllStandardError();
            treffer = appId.match(QString::fromUtf8(protokoll));
            return treffer.hasMatch() || spiel.state() == QProcess::NotRunning;
        }, 30'000);
        spiel.kill();
        spiel.waitForFinished();
        QVERIFY2(gesetzt && treffer.hasMatch(), protokoll.right(2000).constData());
        QCOMPARE(treffer.captured(1), QStringLiteral("org.zyrabon.Zyrabon"));
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(vorheriger);
        QCOMPARE(warnungen, QStringList());
    }
};

QTEST_MAIN(WaylandTest)
#include "tst_wayland.moc"

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs on an X server under a window manager (see mit_fenstermanager.sh): what the main window's
// store, which the X server is shown from, holds once the window manager has taken the window off
// the screen and put it back, as it does on a switch of workspaces.

#include "Bildschirm.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

// A timer that runs, so the game counts as under way and a pause holds it, but never fires within
// the test: each look at the store sees a still picture.
constexpr int Stillstand = 24 * 3600 * 1000;

// Runs xdotool with the arguments; true when it succeeded.
bool xdotool(const QStringList &argumente)
{
    return QProcess::execute(QStringLiteral("xdotool"), argumente) == 0;
}

// Shows workspace nummer (from 0) of the window manager's; true when it took the request.
bool zeigeArbeitsflaeche(int nummer)
{
    return xdotool({QStringLiteral("set_desktop"), QString::number(nummer)});
}

// The playfield as the box paints it now, the words laid over it included.
QImage feldWieGemalt()
{
    return Form1->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class FensterbildTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_ordner;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // Two workspaces, whatever the window manager's settings give.
        QVERIFY(xdotool({QStringLiteral("set_num_desktops"), QStringLiteral("2")}));
        QVERIFY(m_ordner.isValid());
        QDir::setCurrent(m_ordner.path());
    }

    void aGameHeldOnAnotherWorkspaceShowsThePauseWordsWhenTheWindowComesBack()
    {
        Spielumgebung u;
        QWindow *fenster = Form1->windowHandle();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        Form1->Start1Click();
        for (Spieltakt *t : {Form1->Timer1, Form1->Timer2, Form1->Timer3})
            t->starte(Stillstand);
        Form1->Timer2Timer();
        QTRY_COMPARE(gezeigtesFeld(), feldAlsBloecke());

        // Off the screen the game holds itself; the words are laid over a window that shows nothing.
        QVERIFY(zeigeArbeitsflaeche(1));
        QTRY_VERIFY(!fenster->isExposed());
        QVERIFY(Form1->pausiert());
        const QImage gehalten = feldWieGemalt();
        QVERIFY(gehalten != feldAlsBloecke());

        QVERIFY(zeigeArbeitsflaeche(0));
        QTRY_VERIFY(fenster->isExposed());
        QVERIFY(Form1->pausiert());
        QTRY_COMPARE(gezeigtesFeld(), gehalten);
    }
};

QTEST_MAIN(FensterbildTest)
#include "tst_fensterbild.moc"

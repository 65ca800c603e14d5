// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows' places on the screens players have, each an offscreen screen of that size in device
// pixels at the scale QT_SCREEN_SCALE_FACTORS gives: every window lies wholly on the screen's free
// area, frame included, at its designed place wherever that fits.

#include "Fensterwahl.h"

#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

class BildschirmplatzTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_ordner;

private slots:
    void initTestCase()
    {
        QVERIFY(m_ordner.isValid());
        QDir::setCurrent(m_ordner.path());
    }

    void everyWindowLiesOnTheScreenAtItsDesignedPlaceWhereThatFits_data() { designtePlaetze(); }

    void everyWindowLiesOnTheScreenAtItsDesignedPlaceWhereThatFits()
    {
        QFETCH(Fenstername, fenster);
        QFETCH(QPoint, ort);
        Spielumgebung u;
        QWidget *w = zeige(fenster);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The platform draws a frame around every window, known from the start.
        QVERIFY(w->frameGeometry() != w->geometry());
        QCOMPARE(platzFehler(w->frameGeometry(), ort, w->screen()->availableGeometry(), 0), QString());
    }
};

QTEST_MAIN(BildschirmplatzTest)
#include "tst_bildschirmplatz.moc"

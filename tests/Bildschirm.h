// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the player sees of the playfield: the window's backing store, as the last repaints left it.

#include "Spielumgebung.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QBackingStore>
#include <QTest>
#include <QTimer>
#include <QWidget>

// Lets queued work run: changes drawn outside the timers and keys are taken, repainted and flushed.
inline void zeigeAn()
{
    for (int n = 0; n < 3; ++n)
        QCoreApplication::processEvents();
}

// The main window's backing store, or null when the platform keeps it elsewhere than in an image.
inline QImage *fensterspeicher()
{
    QPaintDevice *speicher = Form1->backingStore()->paintDevice();
    return speicher->devType() == QInternal::Image ? static_cast<QImage *>(speicher) : nullptr;
}

// Where the playfield lies in the backing store, in device pixels.
inline QRect gezeigterBereich()
{
    const qreal verhaeltnis = Form1->devicePixelRatio();
    return {Form1->Image1->mapTo(Form1, QPoint(0, 0)) * verhaeltnis, Form1->Image1->size() * verhaeltnis};
}

// The playfield's pixels in the window's backing store, one per device pixel.
inline QImage gezeigtesFeld()
{
    const QImage *speicher = fensterspeicher();
    if (!speicher)
        return {};
    QImage bild = speicher->copy(gezeigterBereich()).convertToFormat(QImage::Format_RGB32);
    bild.setDevicePixelRatio(1);
    return bild;
}

// The playfield's canvas as it should look on a screen of the window's ratio: every pixel a solid block.
inline QImage feldAlsBloecke()
{
    const qreal verhaeltnis = Form1->devicePixelRatio();
    const QImage &bild = Form1->Image1->image();
    return bild.scaled(bild.size() * verhaeltnis).convertToFormat(QImage::Format_RGB32);
}

// Counts the area of every paint the playfield gets.
class Malzaehler : public QObject
{
public:
    void beobachte(QWidget *feld) { feld->installEventFilter(this); }
    qint64 groesste = 0;
    int anzahl = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            qint64 flaeche = 0;
            for (const QRect &r : static_cast<QPaintEvent *>(e)->region())
                flaeche += qint64(r.width()) * r.height();
            groesste = qMax(groesste, flaeche);
            ++anzahl;
        }
        return false;
    }
};

// Tick number tick (from 1) of a stretch of play: every 20th with a formation step, every 15th from
// the first with enemy fire, the cannon moving left and right in turn, every 5th with a shot.
inline void spieleTick(int tick)
{
    if (tick % 20 == 0)
        Form1->Timer1Timer();
    if (tick % 15 == 1)
        Form1->Timer3Timer();
    if (tick % 7 == 3)
        Form1->Taste(tick % 14 < 7 ? VK_LEFT : VK_RIGHT);
    if (tick % 5 == 0)
        Form1->Taste(VK_SPACE);
    Form1->Timer2Timer();
}

// Plays sixty ticks on the shown main window, with formation steps, cannon moves, shots and enemy
// fire. The timers and keys must show what they drew before they return: after each tick, with no
// turn of the event loop, the playfield on screen must equal its canvas. "Start" shows its field on
// the next turn of the loop. Returns where they first differ ("start", "tick N"), or an empty string.
// maler, if given, counts the repaints after the first tick, which paints over the start's white border.
inline QString ersterFalscherTick(Malzaehler *maler = nullptr)
{
    Form1->show();
    if (!QTest::qWaitForWindowExposed(Form1))
        return QStringLiteral("never exposed");
    Form1->Start1Click();
    for (QTimer *t : {Form1->Timer1, Form1->Timer2, Form1->Timer3})
        t->stop();
    zeigeAn();
    if (gezeigtesFeld() != feldAlsBloecke())
        return QStringLiteral("start");
    for (int tick = 1; tick <= 60; ++tick) {
        spieleTick(tick);
        if (gezeigtesFeld() != feldAlsBloecke())
            return QStringLiteral("tick %1").arg(tick);
        if (tick == 1 && maler) {
            maler->groesste = 0;
            maler->anzahl = 0;
        }
    }
    return {};
}

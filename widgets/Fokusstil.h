// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QProxyStyle>

// The application's style, with focus a player sees at a glance: the focused control gets a frame
// just outside it, on the window's background, and an item view's current cell one inside it, at
// least two device pixels wide and light on a dark window (dark on a light one); the menu bar item
// walked by keyboard or pad is drawn highlighted. Everything else is the base style's own drawing.
class Fokusstil : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    // Puts the application's style behind this one, and from then on the frame follows the focus;
    // once in the chain of proxies, it is not added again. Call it once the application exists.
    static void install();

    // The frame's colour on a background: light on the game's black windows, dark on a light one,
    // whichever stands out more.
    static QColor frameColor(const QColor &background);
    // The frame's width in window pixels; at least two device pixels at every scale.
    static constexpr int FrameWidth = 2;

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fokusstil.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusFrame>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

#include <cmath>

namespace {

// Relative luminance as the web's contrast rules define it.
qreal leuchtdichte(const QColor &farbe)
{
    const auto linear = [](qreal c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(farbe.redF()) + 0.7152 * linear(farbe.greenF()) + 0.0722 * linear(farbe.blueF());
}

qreal kontrast(const QColor &a, const QColor &b)
{
    const qreal la = leuchtdichte(a);
    const qreal lb = leuchtdichte(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The colour around widget: that of the nearest widget beneath it that paints its background.
QColor hintergrund(const QWidget *widget, const QStyleOption *option)
{
    for (const QWidget *w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    return option->palette.color(QPalette::Window);
}

// The frame along the inside of r, FrameWidth window pixels wide, never smoothed: at a scale of 1.25
// its two window pixels still cover at least two whole device pixels.
void zeichneRahmen(QPainter *p, const QRect &r, const QWidget *widget, const QStyleOption *option)
{
    const int d = Fokusstil::FrameWidth;
    if (r.width() < 2 * d || r.height() < 2 * d)
        return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    const QColor farbe = Fokusstil::frameColor(hintergrund(widget, option));
    p->fillRect(QRect(r.left(), r.top(), r.width(), d), farbe);
    p->fillRect(QRect(r.left(), r.bottom() - d + 1, r.width(), d), farbe);
    p->fillRect(QRect(r.left(), r.top() + d, d, r.height() - 2 * d), farbe);
    p->fillRect(QRect(r.right() - d + 1, r.top() + d, d, r.height() - 2 * d), farbe);
    p->restore();
}

// The control whose frame shows the focus of fokus, or none: a combo box for its text field; not a
// window, a menu bar (its item is highlighted) or an item view (its current cell is framed).
QWidget *gerahmt(QWidget *fokus)
{
    if (!fokus || fokus->isWindow())
        return nullptr;
    if (QWidget *eltern = fokus->parentWidget(); qobject_cast<QComboBox *>(eltern) || qobject_cast<QAbstractSpinBox *>(eltern))
        return eltern;
    if (qobject_cast<QMenuBar *>(fokus) || qobject_cast<QAbstractItemView *>(fokus) || fokus->focusPolicy() == Qt::NoFocus)
        return nullptr;
    return fokus;
}

} // namespace

QColor Fokusstil::frameColor(const QColor &background)
{
    const QColor hell(255, 214, 0);
    const QColor dunkel(Qt::black);
    return kontrast(hell, background) >= kontrast(dunkel, background) ? hell : dunkel;
}

void Fokusstil::install()
{
    for (QStyle *stil = QApplication::style(); stil;) {
        if (qobject_cast<Fokusstil *>(stil))
            return;
        auto *proxy = qobject_cast<QProxyStyle *>(stil);
        stil = proxy ? proxy->baseStyle() : nullptr;
    }
    // The proxy takes the application's style as its base, whichever it is, and owns it from now on.
    QApplication::setStyle(new Fokusstil(QApplication::style()));
    // One frame, handed from control to control; it lives among the control's siblings, and goes
    // with its window.
    static QPointer<QFocusFrame> rahmen;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *, QWidget *jetzt) {
        QWidget *ziel = gerahmt(jetzt);
        if (!ziel) {
            if (rahmen)
                rahmen->setWidget(nullptr);
            return;
        }
        if (!rahmen)
            rahmen = new QFocusFrame(ziel);
        rahmen->setWidget(ziel);
    });
}

int Fokusstil::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
        return FrameWidth;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void Fokusstil::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The current cell of a view, drawn whenever the view has the focus, not only after a key moved
    // it there: a window comes up with its focus placed, and a pad player must see where. Anything
    // else has the frame around it.
    if (qobject_cast<const QAbstractItemView *>(widget))
        zeichneRahmen(painter, option->rect, widget, option);
}

void Fokusstil::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    switch (element) {
    case CE_FocusFrame:
        // Just outside the control, on the window's background.
        zeichneRahmen(painter, option->rect, widget, option);
        return;
    case CE_MenuBarItem:
        // The item a key or the pad walks to: the base style draws it highlighted only while its menu
        // is open, and these items open none.
        if (const auto *punkt = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
            punkt && (punkt->state & State_Selected) && widget && widget->hasFocus()) {
            QStyleOptionMenuItem gewaehlt(*punkt);
            gewaehlt.state |= State_Sunken;
            QProxyStyle::drawControl(element, &gewaehlt, painter, widget);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

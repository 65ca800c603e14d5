// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Zeichenflaeche.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <functional>

class QPainter;

// A picture box with a retained canvas: shows its image unscaled at the top-left corner; on a
// high-density screen every image pixel becomes a solid block, never smoothed. After drawing, only
// the pixels that changed are repainted.
class Bildfeld : public QWidget
{
    Q_OBJECT
public:
    // How finely the canvas is kept: one pixel per window pixel, or one per device pixel of the screen
    // (for canvases that carry text, so it is as fine as the labels' text beside them).
    enum class Resolution { WindowPixels, DevicePixels };

    // While a batch is open, drawing is not shown; when the last open batch closes, what changed is
    // repainted at once, without waiting for a turn of the event loop.
    class Batch
    {
    public:
        explicit Batch(Bildfeld &box);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        Bildfeld &m_feld;
    };

    // Call before the application object exists: picks the plain event loop and sends pixels to an X
    // server over its socket, unless the user chose otherwise in the environment.
    static void prepareApplication();

    // A box of width × height whose canvas has the same size, filled with background.
    Bildfeld(QWidget *parent, int width, int height, const QColor &background = Qt::white,
             Resolution resolution = Resolution::WindowPixels);

    // Replaces the canvas by a picture (which may be smaller than the box).
    void setPicture(const QImage &picture);

    // How text laid over the picture stands: Held, large in the middle of the dimmed picture, for a
    // scene that stands still; Mark, one small line in the top right corner of a picture that moves on.
    enum class OverlayStyle { Held, Mark };
    // Text shown over the picture without touching the canvas: held, the first line large, the others
    // below it; as a mark, the lines in one. An empty list takes it away, and the picture is exactly as before.
    void setOverlay(const QStringList &lines, OverlayStyle style = OverlayStyle::Held);
    const QStringList &overlay() const { return m_ueberlagerung; }
    OverlayStyle overlayStyle() const { return m_ueberlagerungsart; }
    // A line shown a moment in the top left corner, as small as a mark and over anything else laid
    // over the picture; in the bottom left one while a mark is shown. Never touching the canvas;
    // empty takes it away.
    void setNote(const QString &text);
    const QString &note() const { return m_notiz; }
    // Whether anything is laid over the picture: an overlay or a note.
    bool overlaid() const { return !m_ueberlagerung.isEmpty() || !m_notiz.isEmpty(); }

    // The picture within area (window pixels) shown inverted while the box has the keyboard focus, so
    // a player sees what the keys act on: white text on black turns black on white. Never drawn into
    // the canvas. Empty for none.
    void setFocusMark(const QRect &area);
    const QRect &focusMark() const { return m_fokusmarke; }

    // While set, the changed region (in window pixels) is handed to showElsewhere instead of being
    // shown by the box itself: for a box whose picture the player sees somewhere else.
    void setShowElsewhere(std::function<void(const QRegion &changed)> showElsewhere)
    {
        m_umleitung = std::move(showElsewhere);
    }

    // The canvas as kept; a canvas in device pixels holds devicePixelRatio() pixels per window pixel.
    // It is made, filled with the background, when first needed: a box never drawn on or shown holds none.
    QImage &image();
    // Draws in window pixels; a canvas in device pixels first takes on the screen's current ratio.
    Zeichenflaeche &canvas();

protected:
    void paintEvent(QPaintEvent *) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    void zeichneUeberlagerung(QPainter &p) const;
    void zeichneFokusmarke(QPainter &p) const;
    bool fokusmarkeSichtbar() const { return hasFocus() && !m_fokusmarke.isEmpty(); }
    // The overlay's lines as a mark shows them, in one.
    QString markentext() const;
    // Where a mark's line stands: in the top right corner, or in the top left one.
    QRect markenkasten(const QString &text, bool rechts) const;
    QRect notizkasten() const;
    void zeichneMarke(QPainter &p, const QRect &kasten, const QString &text) const;
    void macheBild();
    void neuesBild();
    void geaendert();
    void zeigeAenderungen();
    bool zeigeDirekt(const QRegion &geaendert);

    QImage m_bild;
    QSize m_bildgroesse;
    QColor m_grund;
    bool m_bildGemacht = false;
    QStringList m_ueberlagerung;
    OverlayStyle m_ueberlagerungsart = OverlayStyle::Held;
    QRect m_fokusmarke;
    QString m_notiz;
    std::function<void(const QRegion &)> m_umleitung;
    Resolution m_aufloesung;
    bool m_zeigenGeplant = false;
    int m_offeneStapel = 0;
    Zeichenflaeche m_flaeche;
};

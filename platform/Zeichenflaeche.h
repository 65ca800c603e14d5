// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <QRegion>
#include <QString>
#include <functional>
#include <optional>

// Paints on a retained image the way the game's scenes are drawn: a pen outlines, a brush fills,
// a rectangle leaves out its far corner, a sprite covers its whole rectangle, text stands on the brush colour.
// It also keeps account, by content, of which pixels the drawing changed: a fill or a sprite copy that
// writes the bytes already there changes nothing.
class Zeichenflaeche
{
public:
    // Whether the drawing calls draw: Off keeps the image as it is, for a game played only for its
    // rules (a replay's check), whose pictures nobody looks at.
    enum class Drawing { On, Off };

    // Draws into *image (Format_RGB32, outliving the surface) in window pixels, however many device
    // pixels the image holds for each; changed (optional) runs after every call that changed a pixel.
    // A full fill may leave *image behind until image() or takeChangedRegion() is called: read it through them.
    explicit Zeichenflaeche(QImage *image, std::function<void()> changed = {}, Drawing drawing = Drawing::On);

    // The default sans-serif face at 8 point: the surface's text font and the one every window is laid out for.
    static QFont defaultFont();

    void setPenColor(const QColor &color) { m_stift = color; }
    void setBrushColor(const QColor &color) { m_pinsel = color; }
    void setFontColor(const QColor &color) { m_schriftfarbe = color; }
    QColor penColor() const { return m_stift; }
    QColor brushColor() const { return m_pinsel; }

    // Rectangle from (x1, y1) to (x2, y2) with (x2, y2) left out: a one-pixel pen outline, brush inside.
    void rectangle(int x1, int y1, int x2, int y2);
    // Copies the sprite with its top-left corner at (x, y), every pixel of it, clipped to the image.
    void draw(int x, int y, const QImage &sprite);
    // Writes text with its top-left corner at (x, y) in the font colour on a box of the brush colour,
    // in the windows' label font and smoothed as their labels are;
    // with a maxWidth of 0 or more, nothing is drawn right of x + maxWidth.
    void textOut(int x, int y, const QString &text, int maxWidth = -1);

    const QFont &font() const { return m_schrift; }
    // The image as drawn so far.
    QImage &image();

    // The region (in window pixels) whose pixels the drawing calls since the previous call changed;
    // all of the image at the first call and after imageReplaced(); empty when nothing changed.
    QRegion takeChangedRegion();
    // To be called after *bild was replaced or written to other than through this surface: the next
    // takeChangedRegion() reports all of it.
    void imageReplaced();

private:
    void fuelle(QRect r, QRgb farbe);
    void fuelleGeprueft(const QRect &r, QRgb farbe);
    // Makes the fills still owed that meet bereich (image pixels), or all of them.
    void begleiche(const QRect &bereich);
    void begleicheAlle();
    void zeichneVerglichen(const QRect &fensterbereich, const std::function<void()> &malen);
    // Records changed image pixels; the drawing call then reports a change.
    void vermerke(const QRect &geaendert);
    // Records image pixels that may no longer have the colour of the last full fill.
    void merkeGezeichnet(const QRect &bereich);
    void melde();

    QImage *m_bild;
    std::function<void()> m_geaendert;
    bool m_zeichnet = true;
    // Rectangles (in image pixels) holding the pixels changed since the last take; nothing else changed.
    QList<QRect> m_offen;
    // While true, the next take reports all of the image.
    bool m_allesNeu = true;
    // Rectangles a full fill in m_ausstehendFarbe still owes: they count as that colour but hold what
    // was drawn there until a drawing call, a take or a look at the image needs them filled. A sprite
    // drawn again at its place meanwhile writes only the pixels that differ from what it covers.
    QList<QRect> m_ausstehend;
    QRgb m_ausstehendFarbe = 0;
    // The colour the whole image was last filled with, while known, and the rectangles drawn into
    // since: outside them every pixel still has that colour.
    std::optional<QRgb> m_grund;
    QList<QRect> m_seitGrund;
    bool m_veraendert = false;
    QColor m_stift = Qt::black;
    QColor m_pinsel = Qt::white;
    QColor m_schriftfarbe = Qt::black;
    QFont m_schrift;
};

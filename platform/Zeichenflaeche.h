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
    // Draws into *image (Format_RGB32, outliving the surface) in window pixels, however many device
    // pixels the image holds for each; changed (optional) runs after every call that changed a pixel.
    explicit Zeichenflaeche(QImage *image, std::function<void()> changed = {});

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
    QImage &image() { return *m_bild; }

    // The region (in window pixels) whose pixels differ from the image as it stood at the previous call;
    // all of the image at the first call and after imageReplaced(); empty when nothing changed.
    QRegion takeChangedRegion();
    // To be called after *bild was replaced or written to other than through this surface: the next
    // takeChangedRegion() reports all of it.
    void imageReplaced();

private:
    void fuelle(QRect r, QRgb farbe);
    void fuelleGeprueft(const QRect &r, QRgb farbe);
    void zeichneVerglichen(const QRect &fensterbereich, const std::function<void()> &malen);
    // Records changed image pixels; the drawing call then reports a change.
    void vermerke(const QRect &geaendert);
    // Records image pixels that may no longer have the colour of the last full fill.
    void merkeGezeichnet(const QRect &bereich);
    void melde();

    QImage *m_bild;
    std::function<void()> m_geaendert;
    // The image as it stood at the last takeChangedRegion(); null until then.
    QImage m_stand;
    // Rectangles (in image pixels) whose pixels may differ from m_stand; everything outside them is equal.
    QList<QRect> m_offen;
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

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <functional>

// Paints on a retained image the way the game's scenes are drawn: a pen outlines, a brush fills,
// a rectangle leaves out its far corner, a sprite covers its whole rectangle, text stands on the brush colour.
class Zeichenflaeche
{
public:
    // Draws into *image (Format_RGB32, outliving the surface) in window pixels, however many device
    // pixels the image holds for each; changed (optional) runs after every change.
    explicit Zeichenflaeche(QImage *image, std::function<void()> changed = {});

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

private:
    void melde();

    QImage *m_bild;
    std::function<void()> m_geaendert;
    QColor m_stift = Qt::black;
    QColor m_pinsel = Qt::white;
    QColor m_schriftfarbe = Qt::black;
    QFont m_schrift;
};

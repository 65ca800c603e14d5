#pragma once

#include "Zeichenflaeche.h"

#include <QImage>
#include <QWidget>

// A picture box with a retained canvas: shows its image unscaled at the top-left corner; on a
// high-density screen every image pixel becomes a solid block, never smoothed.
class Bildfeld : public QWidget
{
    Q_OBJECT
public:
    // A box of width × height whose canvas has the same size, filled with background.
    Bildfeld(QWidget *parent, int width, int height, const QColor &background = Qt::white);

    // Replaces the canvas by a picture (which may be smaller than the box).
    void setPicture(const QImage &picture);

    QImage &image() { return m_bild; }
    Zeichenflaeche &canvas() { return m_flaeche; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void geaendert();

    QImage m_bild;
    bool m_neuZuZeichnen = false;
    Zeichenflaeche m_flaeche;
};

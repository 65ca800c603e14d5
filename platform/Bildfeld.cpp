#include "Bildfeld.h"

#include <QPainter>

Bildfeld::Bildfeld(QWidget *parent, int width, int height, const QColor &background)
    : QWidget(parent)
    , m_bild(width, height, QImage::Format_RGB32)
    , m_flaeche(&m_bild, [this] { geaendert(); })
{
    m_bild.fill(background);
    resize(width, height);
    setFocusPolicy(Qt::NoFocus);
    // A canvas as large as the box covers it whole: the window beneath need not repaint every frame.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void Bildfeld::setPicture(const QImage &picture)
{
    m_bild = picture.convertToFormat(QImage::Format_RGB32);
    setAttribute(Qt::WA_OpaquePaintEvent, m_bild.width() >= width() && m_bild.height() >= height());
    update();
}

void Bildfeld::geaendert()
{
    // A tick draws some fifty times; one repaint request per frame is enough.
    if (m_neuZuZeichnen)
        return;
    m_neuZuZeichnen = true;
    update();
}

void Bildfeld::paintEvent(QPaintEvent *)
{
    m_neuZuZeichnen = false;
    QPainter p(this);
    // Nearest-neighbour scaling keeps pixel art sharp at any device pixel ratio.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(QPoint(0, 0), m_bild.size()), m_bild);
}

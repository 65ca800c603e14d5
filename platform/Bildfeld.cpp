#include "Bildfeld.h"

#include <QPainter>

Bildfeld::Bildfeld(QWidget *parent, int width, int height, const QColor &background, Resolution resolution)
    : QWidget(parent)
    , m_bild(width, height, QImage::Format_RGB32)
    , m_aufloesung(resolution)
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
    const QSizeF groesse = m_bild.deviceIndependentSize();
    setAttribute(Qt::WA_OpaquePaintEvent, groesse.width() >= width() && groesse.height() >= height());
    update();
}

Zeichenflaeche &Bildfeld::canvas()
{
    if (m_aufloesung == Resolution::WindowPixels)
        return m_flaeche;
    const qreal verhaeltnis = devicePixelRatioF();
    if (m_bild.devicePixelRatio() != verhaeltnis) {
        const QSizeF groesse = m_bild.deviceIndependentSize() * verhaeltnis;
        m_bild = m_bild.scaled(qRound(groesse.width()), qRound(groesse.height()));
        m_bild.setDevicePixelRatio(verhaeltnis);
    }
    return m_flaeche;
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
    p.drawImage(QPoint(0, 0), m_bild);
}

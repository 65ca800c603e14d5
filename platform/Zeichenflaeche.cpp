#include "Zeichenflaeche.h"

#include "Fenster.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

Zeichenflaeche::Zeichenflaeche(QImage *image, std::function<void()> changed)
    : m_bild(image), m_geaendert(std::move(changed)), m_schrift(Fenster::standardSchrift())
{
}

namespace {

// Fills a rectangle of the image (in window pixels) with one colour, clipped to the image. An image
// kept in window pixels is filled without a painter: the game clears and paints its playfield every
// few milliseconds.
void fuelle(QImage &bild, QRect r, QRgb farbe)
{
    if (bild.devicePixelRatio() != 1.0) {
        QPainter(&bild).fillRect(r, QColor::fromRgb(farbe));
        return;
    }
    if (r.contains(bild.rect())) {
        bild.fill(farbe); // Qt's vectorised fill
        return;
    }
    r &= bild.rect();
    if (r.isEmpty())
        return;
    uchar *bits = bild.bits();
    const qsizetype zeilenlaenge = bild.bytesPerLine();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(bits + y * zeilenlaenge);
        std::fill(zeile + r.left(), zeile + r.right() + 1, farbe);
    }
}

} // namespace

void Zeichenflaeche::rectangle(int x1, int y1, int x2, int y2)
{
    const QRect aussen(QPoint(qMin(x1, x2), qMin(y1, y2)), QPoint(qMax(x1, x2) - 1, qMax(y1, y2) - 1));
    if (aussen.isEmpty())
        return;
    fuelle(*m_bild, aussen, m_stift.rgb());
    const QRect innen = aussen.adjusted(1, 1, -1, -1);
    if (!innen.isEmpty() && m_pinsel.rgb() != m_stift.rgb())
        fuelle(*m_bild, innen, m_pinsel.rgb());
    melde();
}

void Zeichenflaeche::draw(int x, int y, const QImage &sprite)
{
    if (sprite.format() != QImage::Format_RGB32) {
        draw(x, y, sprite.convertToFormat(QImage::Format_RGB32));
        return;
    }
    if (m_bild->devicePixelRatio() != 1.0) {
        // Every sprite pixel becomes a solid block of device pixels.
        QPainter p(m_bild);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QRect(x, y, sprite.width(), sprite.height()), sprite);
        p.end();
        melde();
        return;
    }
    // Opaque copy, row by row, of the part of the sprite that lies on the image.
    const QRect ziel = QRect(x, y, sprite.width(), sprite.height()) & m_bild->rect();
    if (ziel.isEmpty())
        return;
    uchar *bits = m_bild->bits();
    const qsizetype zeilenlaenge = m_bild->bytesPerLine();
    for (int zy = ziel.top(); zy <= ziel.bottom(); ++zy) {
        const auto *quelle = reinterpret_cast<const QRgb *>(sprite.constScanLine(zy - y)) + (ziel.left() - x);
        auto *zeile = reinterpret_cast<QRgb *>(bits + zy * zeilenlaenge) + ziel.left();
        std::copy(quelle, quelle + ziel.width(), zeile);
    }
    melde();
}

void Zeichenflaeche::textOut(int x, int y, const QString &text, int maxWidth)
{
    QPainter p(m_bild);
    p.setFont(m_schrift);
    const QFontMetrics fm(m_schrift);
    const int textbreite = fm.horizontalAdvance(text);
    const QRect kasten(x, y, maxWidth >= 0 ? qMin(maxWidth, textbreite) : textbreite, fm.height());
    p.setClipRect(kasten);
    p.fillRect(kasten, m_pinsel);
    p.setPen(m_schriftfarbe);
    // Laid out as a label lays out its one line, centred in a box of the font's height: on a
    // high-density screen the baseline then falls on the same device pixel as a label's.
    p.drawText(QRect(x, y, textbreite, fm.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    p.end();
    melde();
}

void Zeichenflaeche::melde()
{
    if (m_geaendert)
        m_geaendert();
}

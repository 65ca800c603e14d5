#include "Bildliste.h"

#include <QPainter>

QImage loadPicture(const QString &resource)
{
    // Named, the format is read by Qt's own PNG reader; unnamed, Qt loads every image format plugin
    // to ask each whether it can read the file.
    return QImage(resource, "PNG");
}

Bildliste::Bildliste(const QImage &sheet, QSize imageSize)
    : m_blatt(sheet.convertToFormat(QImage::Format_ARGB32))
    , m_groesse(imageSize)
    , m_anzahl(imageSize.width() > 0 && sheet.height() >= imageSize.height() ? sheet.width() / imageSize.width() : 0)
{
}

QImage Bildliste::image(int i) const
{
    if (i < 0 || i >= m_anzahl)
        return {};
    return m_blatt.copy(i * m_groesse.width(), 0, m_groesse.width(), m_groesse.height());
}

QImage Bildliste::makeSprite(int i) const
{
    QImage sprite(m_groesse, QImage::Format_RGB32);
    sprite.fill(Qt::white);
    QPainter p(&sprite);
    p.drawImage(0, 0, image(i));
    return sprite;
}

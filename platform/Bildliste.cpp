// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bildliste.h"

#include <QImageReader>
#include <QPainter>

namespace {

// Qt's own PNG reader, and no other: asked to detect the format, or to look further than the one
// named, Qt loads every image format plugin to ask each whether it can read the file.
void nurPng(QImageReader &leser)
{
    leser.setFormat("PNG");
    leser.setAutoDetectImageFormat(false);
}

} // namespace

QImage loadPicture(const QString &resource)
{
    QImageReader leser(resource);
    nurPng(leser);
    return leser.read();
}

QSize pictureSize(const QString &resource)
{
    QImageReader leser(resource);
    nurPng(leser);
    return leser.size();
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

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// A PNG picture from the program's resources, and its size without decoding it.
QImage loadPicture(const QString &resource);
QSize pictureSize(const QString &resource);

// A row of equal images cut from one sprite sheet, as the game's image lists hold them.
class Bildliste
{
public:
    Bildliste() = default;
    // Cuts the sheet into images of imageSize from left to right; a remainder narrower than one image is dropped.
    Bildliste(const QImage &sheet, QSize imageSize);

    QSize size() const { return m_groesse; }
    int count() const { return m_anzahl; }
    // Image i as it stands on the sheet, mask (alpha) included.
    QImage image(int i) const;

    // The sprite for image i: a bitmap of the list's size filled white, the image drawn over it through
    // its mask, so masked-out pixels come out white; opaque, ready to be copied whole.
    QImage makeSprite(int i) const;

private:
    QImage m_blatt;
    QSize m_groesse;
    int m_anzahl = 0;
};

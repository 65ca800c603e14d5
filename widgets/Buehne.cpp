// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Buehne.h"

#include "Fenster.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <cstring>

Buehne::Buehne(QWidget *content, QWidget *parent)
    : QWidget(parent)
    , m_inhalt(content)
    , m_entwurf(content->size())
{
    content->setParent(this);
    content->move(0, 0);
    // The content's colours are the window's, around the picture too.
    setPalette(content->palette());
    // The content covers all of it in a window; scaled, it paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    // Its pixels go straight to the window's store, which must hold the whole picture for that.
    Fenster::keepPictureWhole(window());
}

int Buehne::factorFor(const QSize &area, const QSize &designed)
{
    if (designed.isEmpty())
        return 1;
    return qMax(1, qMin(area.width() / designed.width(), area.height() / designed.height()));
}

QRect Buehne::geraeteflaeche() const
{
    const qreal verhaeltnis = devicePixelRatioF();
    const QPoint ecke = mapTo(window(), QPoint(0, 0));
    const int links = int(std::ceil(ecke.x() * verhaeltnis));
    const int oben = int(std::ceil(ecke.y() * verhaeltnis));
    const int rechts = int(std::floor((ecke.x() + width()) * verhaeltnis));
    const int unten = int(std::floor((ecke.y() + height()) * verhaeltnis));
    return QRect(links, oben, rechts - links, unten - oben);
}

QRect Buehne::pictureArea() const
{
    return m_skaliert ? QRect(m_ursprung, m_entwurf * m_faktor) : QRect();
}

QPoint Buehne::contentPoint(const QPoint &point) const
{
    if (!m_skaliert)
        return point;
    const qreal verhaeltnis = devicePixelRatioF();
    const QPoint imFenster = mapTo(window(), point);
    return QPoint(int(std::floor((imFenster.x() * verhaeltnis - m_ursprung.x()) / m_faktor)),
                  int(std::floor((imFenster.y() * verhaeltnis - m_ursprung.y()) / m_faktor)));
}

void Buehne::setScaled(bool scaled)
{
    if (scaled == m_skaliert)
        return;
    m_skaliert = scaled;
    if (scaled) {
        m_bild = QImage(m_entwurf, QImage::Format_RGB32);
        m_bild.fill(Qt::black);
        m_inhalt->render(&m_bild);
        m_inhalt->hide();
        richteEin();
    } else {
        m_bild = QImage();
        m_inhalt->show();
    }
    update();
}

void Buehne::resizeEvent(QResizeEvent *e)
{
    richteEin();
    QWidget::resizeEvent(e);
}

void Buehne::richteEin()
{
    const QRect flaeche = geraeteflaeche();
    m_faktor = factorFor(flaeche.size(), m_entwurf);
    const QSize bild = m_entwurf * m_faktor;
    m_ursprung = flaeche.topLeft() + QPoint((flaeche.width() - bild.width()) / 2, (flaeche.height() - bild.height()) / 2);
}

void Buehne::contentChanged(const QRect &area)
{
    if (!m_skaliert)
        return;
    const QRect bereich = area & m_bild.rect();
    if (bereich.isEmpty())
        return;
    m_inhalt->render(&m_bild, bereich.topLeft(), QRegion(bereich));
    zeige(bereich);
}

void Buehne::showPixels(const QImage &picture, const QPoint &at, const QRegion &changed)
{
    if (!m_skaliert)
        return;
    const QRegion imBild = changed.translated(at) & m_bild.rect() & QRect(at, picture.size());
    for (const QRect &r : imBild) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(m_bild.scanLine(y) + r.left() * 4, picture.constScanLine(y - at.y()) + (r.left() - at.x()) * 4,
                        size_t(r.width()) * 4);
    }
    zeige(imBild);
}

void Buehne::zeige(const QRegion &bereich)
{
    // Each content pixel is a k × k block of device pixels at the picture's place in the window.
    QRegion imFenster;
    for (const QRect &r : bereich)
        imFenster += QRect(m_ursprung + r.topLeft() * m_faktor, r.size() * m_faktor);
    const bool geschrieben = isVisible()
        && Fenster::writeToScreen(window(), imFenster, [this](QImage &ziel, const QRect &r) {
               schreibeSkaliert(ziel, r, QPoint(0, 0));
           });
    if (geschrieben)
        return;
    const qreal verhaeltnis = devicePixelRatioF();
    const QPoint ecke = mapTo(window(), QPoint(0, 0));
    for (const QRect &r : imFenster) {
        const QPoint oben(int(std::floor(r.left() / verhaeltnis)), int(std::floor(r.top() / verhaeltnis)));
        const QPoint unten(int(std::ceil((r.right() + 1) / verhaeltnis)), int(std::ceil((r.bottom() + 1) / verhaeltnis)));
        update(QRect(oben - ecke, unten - ecke));
    }
}

void Buehne::schreibeSkaliert(QImage &ziel, const QRect &r, const QPoint &ursprung) const
{
    const QRect teil = r & pictureArea();
    for (int y = teil.top(); y <= teil.bottom(); ++y) {
        const auto *quelle = reinterpret_cast<const QRgb *>(m_bild.constScanLine((y - m_ursprung.y()) / m_faktor));
        auto *zeile = reinterpret_cast<QRgb *>(ziel.scanLine(y - ursprung.y()));
        for (int x = teil.left(); x <= teil.right(); ++x)
            zeile[x - ursprung.x()] = quelle[(x - m_ursprung.x()) / m_faktor];
    }
}

void Buehne::paintEvent(QPaintEvent *e)
{
    if (!m_skaliert)
        return;
    QPainter p(this);
    // Painted in the device pixels of whatever is painted on (the window's backing store, a grab), so
    // the blocks fall on whole pixels at every screen scale.
    const QTransform geraet = p.deviceTransform();
    p.setWorldTransform(geraet.inverted());
    const QRect bereich = geraet.mapRect(QRectF(e->rect())).toAlignedRect();
    p.fillRect(bereich, palette().color(QPalette::Window));
    // A grab may put this widget elsewhere than the window does; the picture keeps its place on it.
    const QPoint versatz = (geraet.map(QPointF(0, 0)) - QPointF(mapTo(window(), QPoint(0, 0))) * devicePixelRatioF()).toPoint();
    const QRect teil = bereich & pictureArea().translated(versatz);
    if (teil.isEmpty())
        return;
    QImage stueck(teil.size(), QImage::Format_RGB32);
    schreibeSkaliert(stueck, teil.translated(-versatz), teil.topLeft() - versatz);
    p.drawImage(teil.topLeft(), stueck);
}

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

// The largest whole factor at which the design fits both ways, but at least 1, even if the area is
// too small. A 400 × 300 design in 1920 × 1080 gives min(4, 3) = 3. An empty design is caught
// first, as it would divide by zero.
int Buehne::factorFor(const QSize &area, const QSize &designed)
{
    if (designed.isEmpty())
        return 1;
    return qMax(1, qMin(area.width() / designed.width(), area.height() / designed.height()));
}

qreal Buehne::scaleFor(const QSize &area, const QSize &designed, qreal windowScale)
{
    const int faktor = factorFor(area, designed);
    if (faktor >= windowScale)
        return faktor;
    const QSize amFenster = (QSizeF(designed) * windowScale).toSize();
    return area.width() >= amFenster.width() && area.height() >= amFenster.height() ? windowScale : faktor;
}

// The device pixels that lie wholly inside this widget: near edges round up, far edges down. At
// ratio 1.5, a left edge at 1 and a width of 101 give columns 2 up to, but not including, 153.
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
    return m_skaliert ? QRect(m_ursprung, m_bild.size() * m_faktor) : QRect();
}

QPoint Buehne::contentPoint(const QPoint &point) const
{
    if (!m_skaliert)
        return point;
    const qreal verhaeltnis = devicePixelRatioF();
    const QPoint imFenster = mapTo(window(), point);
    return QPoint(int(std::floor((imFenster.x() * verhaeltnis - m_ursprung.x() - m_versatz.x()) / scale())),
                  int(std::floor((imFenster.y() * verhaeltnis - m_ursprung.y() - m_versatz.y()) / scale())));
}

void Buehne::setScaled(bool scaled)
{
    if (scaled == m_skaliert)
        return;
    m_skaliert = scaled;
    if (scaled) {
        m_bild = QImage();
        richteEin();
        m_inhalt->hide();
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
    const qreal fenstermass = devicePixelRatioF();
    const qreal mass = scaleFor(flaeche.size(), m_entwurf, fenstermass);
    const bool ganz = mass == std::floor(mass);
    m_faktor = ganz ? int(mass) : 1;
    // At the window's scale the content is drawn as the window draws it, also where its corner falls
    // inside a device pixel there (below a menu bar 18 pixels high at 1.25): at the same place in the
    // pixel, so every device pixel comes out as in the window.
    const qreal bildmass = ganz ? 1 : mass;
    const QPointF ecke = QPointF(mapTo(window(), QPoint(0, 0))) * fenstermass;
    const QPointF versatz = ganz ? QPointF() : ecke - QPointF(std::floor(ecke.x()), std::floor(ecke.y()));
    if (m_skaliert && (m_bild.isNull() || bildmass != m_bildmass || versatz != m_versatz)) {
        m_bildmass = bildmass;
        m_versatz = versatz;
        const QSizeF groesse = QSizeF(m_entwurf) * m_bildmass + QSizeF(versatz.x(), versatz.y());
        m_bild = QImage(int(std::ceil(groesse.width())), int(std::ceil(groesse.height())), QImage::Format_RGB32);
        m_bild.fill(palette().color(QPalette::Window));
        zeichneNeu(QRect(QPoint(0, 0), m_entwurf));
        update();
    }
    const QSize bild = m_bild.size() * m_faktor;
    m_ursprung = flaeche.topLeft() + QPoint((flaeche.width() - bild.width()) / 2, (flaeche.height() - bild.height()) / 2);
}

void Buehne::zeichneNeu(const QRegion &bereich)
{
    if (m_bildmass == 1 && m_versatz.isNull()) {
        m_inhalt->render(&m_bild, bereich.boundingRect().topLeft(), bereich);
        return;
    }
    // At a scale such as 1.25 a device pixel at the edge of a content pixel is shared with its
    // neighbour: the neighbours are drawn too, so that every shared pixel is drawn whole.
    QRegion breiter;
    for (const QRect &r : bereich)
        breiter += r.adjusted(-1, -1, 1, 1);
    breiter &= QRect(QPoint(0, 0), m_entwurf);
    m_bild.setDevicePixelRatio(m_bildmass);
    {
        QPainter p(&m_bild);
        p.translate(m_versatz / m_bildmass);
        m_inhalt->render(&p, breiter.boundingRect().topLeft(), breiter);
    }
    m_bild.setDevicePixelRatio(1);
}

void Buehne::contentChanged(const QRect &area)
{
    if (!m_skaliert)
        return;
    const QRect bereich = area & QRect(QPoint(0, 0), m_entwurf);
    if (bereich.isEmpty())
        return;
    zeichneNeu(bereich);
    zeige(bereich);
}

void Buehne::showPixels(const QImage &picture, const QPoint &at, const QRegion &changed)
{
    if (!m_skaliert)
        return;
    const QRegion imBild = changed.translated(at) & QRect(QPoint(0, 0), m_entwurf) & QRect(at, picture.size());
    if (m_bildmass != 1 || picture.devicePixelRatio() != 1) {
        // Drawn as the window draws it, from the content itself.
        zeichneNeu(imBild);
        zeige(imBild);
        return;
    }
    for (const QRect &r : imBild) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(m_bild.scanLine(y) + r.left() * 4, picture.constScanLine(y - at.y()) + (r.left() - at.x()) * 4,
                        size_t(r.width()) * 4);
    }
    zeige(imBild);
}

void Buehne::zeige(const QRegion &bereich)
{
    // Each pixel of the picture is a k × k block of device pixels at the picture's place in the window;
    // at the window's scale a content pixel covers the device pixels it touches.
    QRegion imFenster;
    for (const QRect &r : bereich) {
        const QRect imBild
            = QRectF(QPointF(r.topLeft()) * m_bildmass + m_versatz, QSizeF(r.size()) * m_bildmass).toAlignedRect()
              & m_bild.rect();
        imFenster += QRect(m_ursprung + imBild.topLeft() * m_faktor, imBild.size() * m_faktor);
    }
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

// r is in the window's device pixels, and ursprung is the window position that falls on pixel (0,
// 0) of ziel. Cutting to the picture keeps the differences from zero up, so the whole-number
// division picks a valid source pixel: with factor 3, offsets 0 to 2 read pixel 0.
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
    // Cancels the painter's own transform, so the coordinates below are device pixels.
    p.setWorldTransform(geraet.inverted());
    const QRect bereich = geraet.mapRect(QRectF(e->rect())).toAlignedRect();
    // The widget is marked opaque, so Qt does not clear it: the margins around the picture must be
    // filled here.
    p.fillRect(bereich, palette().color(QPalette::Window));
    // A grab may put this widget elsewhere than the window does; the picture keeps its place on it.
    const QPoint versatz = (geraet.map(QPointF(0, 0)) - QPointF(mapTo(window(), QPoint(0, 0))) * devicePixelRatioF()).toPoint();
    const QRect teil = bereich & pictureArea().translated(versatz);
    if (teil.isEmpty())
        return;
    QImage stueck(teil.size(), QImage::Format_RGB32);
    // Goes back to window coordinates for the lookup, with the piece's own corner as origin, so
    // the piece starts at its pixel (0, 0).
    schreibeSkaliert(stueck, teil.translated(-versatz), teil.topLeft() - versatz);
    p.drawImage(teil.topLeft(), stueck);
}

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bildfeld.h"

#include "Fenster.h"

#include <QPaintEvent>
#include <QPainter>

#include <cstring>

Bildfeld::Bildfeld(QWidget *parent, int width, int height, const QColor &background, Resolution resolution)
    : QWidget(parent)
    , m_bildgroesse(width, height)
    , m_grund(background)
    , m_aufloesung(resolution)
    , m_flaeche(&m_bild, [this] { geaendert(); })
{
    resize(width, height);
    setFocusPolicy(Qt::NoFocus);
    // A canvas as large as the box covers it whole: the window beneath need not repaint every frame.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    // Its pixels go straight to the window's store, which must hold the whole picture for that.
    Fenster::keepPictureWhole(window());
}

void Bildfeld::setPicture(const QImage &picture)
{
    m_bildGemacht = true;
    m_bild = picture.convertToFormat(QImage::Format_RGB32);
    const QSizeF groesse = m_bild.deviceIndependentSize();
    setAttribute(Qt::WA_OpaquePaintEvent, groesse.width() >= width() && groesse.height() >= height());
    neuesBild();
}

QImage &Bildfeld::image()
{
    macheBild();
    return m_flaeche.image();
}

void Bildfeld::macheBild()
{
    if (m_bildGemacht)
        return;
    m_bildGemacht = true;
    m_bild = QImage(m_bildgroesse, QImage::Format_RGB32);
    m_bild.fill(m_grund);
    m_flaeche.takeChangedRegion(); // the first paint shows the whole box anyway
}

void Bildfeld::setOverlay(const QStringList &lines, OverlayStyle style)
{
    if (lines == m_ueberlagerung && style == m_ueberlagerungsart)
        return;
    m_ueberlagerung = lines;
    m_ueberlagerungsart = style;
    // Laid over or taken away, the words change much of the window: the next frame shows all of it.
    Fenster::repaintWhole(window());
}

void Bildfeld::setFocusMark(const QRect &area)
{
    if (area == m_fokusmarke)
        return;
    if (fokusmarkeSichtbar())
        update(m_fokusmarke);
    m_fokusmarke = area;
    if (fokusmarkeSichtbar())
        update(m_fokusmarke);
}

void Bildfeld::focusInEvent(QFocusEvent *e)
{
    update(m_fokusmarke);
    QWidget::focusInEvent(e);
}

void Bildfeld::focusOutEvent(QFocusEvent *e)
{
    update(m_fokusmarke);
    QWidget::focusOutEvent(e);
}

void Bildfeld::zeichneFokusmarke(QPainter &p) const
{
    // Inverted rather than framed: a frame would cut into text that runs to the box's edge, and an
    // inverted band stays whole where the box's edge clips it.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.fillRect(m_fokusmarke, Qt::white);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

namespace {
// A mark's face: small, and bold to be read at a glance.
QFont markenschrift()
{
    QFont schrift = Zeichenflaeche::defaultFont();
    schrift.setPointSizeF(schrift.pointSizeF() * 1.5);
    schrift.setBold(true);
    return schrift;
}
} // namespace

void Bildfeld::setNote(const QString &text)
{
    if (text == m_notiz)
        return;
    m_notiz = text;
    Fenster::repaintWhole(window());
}

QString Bildfeld::markentext() const
{
    return m_ueberlagerung.join(QStringLiteral("  "));
}

QRect Bildfeld::markenkasten(const QString &text, bool rechts) const
{
    const QFontMetrics mass(markenschrift());
    const int rand = mass.height() / 4;
    const int breite = mass.horizontalAdvance(text) + 2 * rand;
    return QRect(rechts ? width() - breite - rand : rand, rand, breite, mass.height());
}

QRect Bildfeld::notizkasten() const
{
    // Above the playfield's top row, where a game draws nothing; a mark holds that band in a scene
    // that is only watched, and there the note goes to the bottom instead.
    QRect kasten = markenkasten(m_notiz, false);
    if (m_ueberlagerungsart == OverlayStyle::Mark && !m_ueberlagerung.isEmpty())
        kasten.moveBottom(height() - 1 - kasten.top());
    return kasten;
}

void Bildfeld::zeichneMarke(QPainter &p, const QRect &kasten, const QString &text) const
{
    // On black of its own, so it reads over any scene.
    p.fillRect(kasten, Qt::black);
    p.setFont(markenschrift());
    p.setPen(Qt::white);
    p.drawText(kasten, Qt::AlignCenter, text);
}

void Bildfeld::zeichneUeberlagerung(QPainter &p) const
{
    if (m_ueberlagerungsart == OverlayStyle::Mark) {
        // Small and in a corner, so the scene that moves on stays in view.
        zeichneMarke(p, markenkasten(markentext(), true), markentext());
        return;
    }
    // Dimmed, so the frozen scene stays readable behind the words.
    p.fillRect(rect(), QColor(0, 0, 0, 150));
    QFont gross = Zeichenflaeche::defaultFont();
    gross.setPointSizeF(gross.pointSizeF() * 3);
    gross.setBold(true);
    QFont klein = Zeichenflaeche::defaultFont();
    klein.setPointSizeF(klein.pointSizeF() * 1.5);
    const QFontMetrics grossMass(gross);
    const QFontMetrics kleinMass(klein);
    const int hoehe = grossMass.height() + int(m_ueberlagerung.size() - 1) * kleinMass.height();
    int y = (height() - hoehe) / 2;
    // The words stand on black of their own: a shot frozen behind them must not cut through a letter.
    int breite = grossMass.horizontalAdvance(m_ueberlagerung.first());
    for (qsizetype i = 1; i < m_ueberlagerung.size(); ++i)
        breite = qMax(breite, kleinMass.horizontalAdvance(m_ueberlagerung[i]));
    const int rand = kleinMass.height() / 2;
    p.fillRect(QRect((width() - breite) / 2 - rand, y - rand, breite + 2 * rand, hoehe + 2 * rand), Qt::black);
    p.setPen(Qt::white);
    for (qsizetype i = 0; i < m_ueberlagerung.size(); ++i) {
        p.setFont(i == 0 ? gross : klein);
        const int zeilenhoehe = i == 0 ? grossMass.height() : kleinMass.height();
        p.drawText(QRect(0, y, width(), zeilenhoehe), Qt::AlignCenter, m_ueberlagerung[i]);
        y += zeilenhoehe;
    }
}

Zeichenflaeche &Bildfeld::canvas()
{
    macheBild();
    if (m_aufloesung == Resolution::WindowPixels)
        return m_flaeche;
    const qreal verhaeltnis = devicePixelRatioF();
    if (m_bild.devicePixelRatio() != verhaeltnis) {
        const QSizeF groesse = m_bild.deviceIndependentSize() * verhaeltnis;
        m_bild = m_flaeche.image().scaled(qRound(groesse.width()), qRound(groesse.height()));
        m_bild.setDevicePixelRatio(verhaeltnis);
        neuesBild();
    }
    return m_flaeche;
}

void Bildfeld::neuesBild()
{
    // A smaller picture leaves part of the box to the window beneath: all of it is repainted.
    m_flaeche.imageReplaced();
    m_flaeche.takeChangedRegion();
    update();
}

Bildfeld::Batch::Batch(Bildfeld &box)
    : m_feld(box)
{
    ++m_feld.m_offeneStapel;
}

Bildfeld::Batch::~Batch()
{
    if (--m_feld.m_offeneStapel > 0)
        return;
    const QRegion geaendert = m_feld.m_flaeche.takeChangedRegion();
    if (geaendert.isEmpty())
        return;
    if (m_feld.m_umleitung)
        m_feld.m_umleitung(geaendert);
    else if (!m_feld.zeigeDirekt(geaendert))
        Fenster::showNow(&m_feld, geaendert);
}

bool Bildfeld::zeigeDirekt(const QRegion &geaendert)
{
    // A repaint through the widget tree costs more than the copy itself: the few changed rectangles
    // go straight into the window's backing store and from there to the screen; what another widget
    // covers is left out. Anything unusual (hidden, another scale, text or a focus mark laid over the
    // picture) takes the ordinary repaint.
    QWidget *fenster = window();
    if (!isVisible() || !updatesEnabled() || !Fenster::pictureWhole(fenster) || overlaid()
        || fokusmarkeSichtbar() || m_bild.devicePixelRatio() != 1 || fenster->devicePixelRatioF() != 1)
        return false;
    const QPoint versatz = mapTo(fenster, QPoint(0, 0));
    const QRegion imFenster = (geaendert & visibleRegion()).translated(versatz);
    return Fenster::writeToScreen(fenster, imFenster, [&](QImage &ziel, const QRect &r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(ziel.scanLine(y) + r.left() * 4,
                        m_bild.constScanLine(y - versatz.y()) + (r.left() - versatz.x()) * 4, size_t(r.width()) * 4);
    });
}

void Bildfeld::prepareApplication()
{
    // A frame changes a few hundred pixels: shared memory costs the X server a completion event and
    // the game a wake-up per frame for what one short request carries, and GLib's loop polls more
    // than the plain one for the same timers.
    for (const char *variable : {"QT_XCB_NO_MITSHM", "QT_NO_GLIB"}) {
        if (!qEnvironmentVariableIsSet(variable))
            qputenv(variable, "1");
    }
}

void Bildfeld::geaendert()
{
    // A tick draws some fifty times; the changes are taken once, after the handler that drew them:
    // at the end of its batch, or else on the next turn of the event loop.
    if (m_offeneStapel > 0 || m_zeigenGeplant)
        return;
    m_zeigenGeplant = true;
    QMetaObject::invokeMethod(this, &Bildfeld::zeigeAenderungen, Qt::QueuedConnection);
}

void Bildfeld::zeigeAenderungen()
{
    m_zeigenGeplant = false;
    const QRegion geaendert = m_flaeche.takeChangedRegion();
    if (geaendert.isEmpty())
        return;
    if (m_umleitung)
        m_umleitung(geaendert);
    else if (!zeigeDirekt(geaendert))
        update(geaendert);
}

void Bildfeld::paintEvent(QPaintEvent *e)
{
    // A paint that comes before the changes were taken (an expose, a grab) shows them already; taking
    // them here keeps the screen's copy in step, also when this paint goes somewhere else.
    macheBild();
    const QRegion offen = m_flaeche.takeChangedRegion();
    if (!offen.isEmpty())
        update(offen);
    QPainter p(this);
    // Nearest-neighbour scaling keeps pixel art sharp at any device pixel ratio.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect &r : e->region()) {
        p.setClipRect(r);
        p.drawImage(QPoint(0, 0), m_bild);
    }
    if (!m_ueberlagerung.isEmpty()) {
        p.setClipRegion(e->region());
        zeichneUeberlagerung(p);
    }
    if (!m_notiz.isEmpty()) {
        p.setClipRegion(e->region());
        zeichneMarke(p, notizkasten(), m_notiz);
    }
    if (fokusmarkeSichtbar()) {
        p.setClipRegion(e->region());
        zeichneFokusmarke(p);
    }
}

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Zeichenflaeche.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <utility>

Zeichenflaeche::Zeichenflaeche(QImage *image, std::function<void()> changed, Drawing drawing)
    : m_bild(image), m_geaendert(std::move(changed)), m_zeichnet(drawing == Drawing::On), m_schrift(defaultFont())
{
}

QFont Zeichenflaeche::defaultFont()
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(8);
    return f;
}

namespace {

// A surface whose changes nobody takes (a hidden box, a benchmark) merges its open rectangles
// into one beyond this many, and forgets what it drew since its last full fill.
constexpr qsizetype HoechstensRechtecke = 256;

// Rows of an image by address, found once per call: QImage::scanLine() checks for sharing on every row.
template<typename Pixel, typename Bild>
struct Zeilen
{
    explicit Zeilen(Bild &bild)
        : anfang(bild.bits()), laenge(bild.bytesPerLine())
    {
    }
    Pixel *operator[](int y) const { return reinterpret_cast<Pixel *>(anfang + y * laenge); }
    decltype(std::declval<Bild &>().bits()) anfang;
    qsizetype laenge;
};
using Lesezeilen = Zeilen<const QRgb, const QImage>;
using Schreibzeilen = Zeilen<QRgb, QImage>;

// True when the n pixels at a and b are the same; without an early way out, so the loop stays short
// for the 16 and 30 pixels of a sprite row.
bool gleich(const QRgb *a, const QRgb *b, int n)
{
    QRgb unterschiede = 0;
    for (int i = 0; i < n; ++i)
        unterschiede |= a[i] ^ b[i];
    return unterschiede == 0;
}

// The bounding rectangle of the pixels of bereich in b that differ from a, where a holds bereich's
// top-left pixel at ursprung; empty when they are all the same.
QRect unterschied(const QImage &a, QPoint ursprung, const QImage &b, const QRect &bereich)
{
    const Lesezeilen za(a);
    const Lesezeilen zb(b);
    const int n = bereich.width();
    int links = n;
    int rechts = 0;
    int oben = -1;
    int unten = -1;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        const QRgb *pa = za[y - bereich.top() + ursprung.y()] + ursprung.x();
        const QRgb *pb = zb[y] + bereich.left();
        if (gleich(pa, pb, n))
            continue;
        int i = 0;
        int j = n;
        while (pa[i] == pb[i])
            ++i;
        while (pa[j - 1] == pb[j - 1])
            --j;
        links = std::min(links, i);
        rechts = std::max(rechts, j);
        if (oben < 0)
            oben = y;
        unten = y;
    }
    return oben < 0 ? QRect() : QRect(bereich.left() + links, oben, rechts - links, unten - oben + 1);
}

// Copies the pixels of bereich from quelle (its top-left pixel at ursprung) into ziel.
void kopiere(const QImage &quelle, QPoint ursprung, QImage &ziel, const QRect &bereich)
{
    const Lesezeilen von(quelle);
    const Schreibzeilen nach(ziel);
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        const QRgb *p = von[y - bereich.top() + ursprung.y()] + ursprung.x();
        std::copy(p, p + bereich.width(), nach[y] + bereich.left());
    }
}

// True when the n pixels at z all have the colour farbe.
bool alle(const QRgb *z, int n, QRgb farbe)
{
    QRgb unterschiede = 0;
    for (int i = 0; i < n; ++i)
        unterschiede |= z[i] ^ farbe;
    return unterschiede == 0;
}

// The window pixels that cover a rectangle of device pixels.
QRect inFensterpunkten(const QRect &r, qreal verhaeltnis)
{
    if (verhaeltnis == 1.0)
        return r;
    return QRectF(r.x() / verhaeltnis, r.y() / verhaeltnis, r.width() / verhaeltnis, r.height() / verhaeltnis)
        .toAlignedRect();
}

} // namespace

void Zeichenflaeche::vermerke(const QRect &geaendert)
{
    m_veraendert = true;
    m_offen.append(geaendert);
    if (m_offen.size() > HoechstensRechtecke) {
        QRect alle;
        for (const QRect &r : std::as_const(m_offen))
            alle |= r;
        m_offen = {alle};
    }
}

void Zeichenflaeche::merkeGezeichnet(const QRect &bereich)
{
    if (!m_grund)
        return;
    if (m_seitGrund.size() >= HoechstensRechtecke) {
        m_grund.reset();
        m_seitGrund.clear();
        return;
    }
    m_seitGrund.append(bereich);
}

// Fills r (in image pixels, on the image) with one colour, only the rows that are not all of it yet.
void Zeichenflaeche::fuelleGeprueft(const QRect &r, QRgb farbe)
{
    const Schreibzeilen zeilen(*m_bild);
    const int n = r.width();
    int links = n;
    int rechts = -1;
    int oben = -1;
    int unten = -1;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb *z = zeilen[y] + r.left();
        if (alle(z, n, farbe))
            continue;
        int erste = 0;
        while (z[erste] == farbe)
            ++erste;
        int letzte = n - 1;
        while (z[letzte] == farbe)
            --letzte;
        std::fill(z + erste, z + letzte + 1, farbe);
        links = std::min(links, erste);
        rechts = std::max(rechts, letzte);
        if (oben < 0)
            oben = y;
        unten = y;
    }
    if (oben >= 0)
        vermerke(QRect(r.left() + links, oben, rechts - links + 1, unten - oben + 1));
}

void Zeichenflaeche::begleiche(const QRect &bereich)
{
    for (qsizetype i = 0; i < m_ausstehend.size();) {
        if (!m_ausstehend[i].intersects(bereich)) {
            ++i;
            continue;
        }
        const QRect r = m_ausstehend.takeAt(i);
        fuelleGeprueft(r, m_ausstehendFarbe);
    }
}

void Zeichenflaeche::begleicheAlle()
{
    for (const QRect &r : std::as_const(m_ausstehend))
        fuelleGeprueft(r, m_ausstehendFarbe);
    m_ausstehend.clear();
}

// Fills a rectangle of the image (in window pixels) with one colour, clipped to the image. The
// game clears its playfield every few milliseconds and then draws most of the same sprites at the
// same places again: while the last full fill's colour is known, a full fill in that colour only
// owes the rectangles drawn since, and a sprite drawn again over one of them writes nothing new.
void Zeichenflaeche::fuelle(QRect r, QRgb farbe)
{
    if (m_bild->devicePixelRatio() != 1.0) {
        zeichneVerglichen(r, [&] { QPainter(m_bild).fillRect(r, QColor::fromRgb(farbe)); });
        return;
    }
    r &= m_bild->rect();
    if (r.isEmpty())
        return;
    if (r == m_bild->rect()) {
        if (m_grund == farbe) {
            m_ausstehend.append(m_seitGrund);
            m_ausstehendFarbe = farbe;
            if (m_ausstehend.size() > HoechstensRechtecke)
                begleicheAlle();
        } else {
            // Every pixel gets the new colour, those still owed included.
            m_ausstehend.clear();
            fuelleGeprueft(r, farbe);
        }
        m_grund = farbe;
        m_seitGrund.clear();
        return;
    }
    begleiche(r);
    fuelleGeprueft(r, farbe);
    merkeGezeichnet(r);
}

// Draws with a painter and finds what changed by comparing the affected rectangle before and after.
void Zeichenflaeche::zeichneVerglichen(const QRect &fensterbereich, const std::function<void()> &malen)
{
    const qreal verhaeltnis = m_bild->devicePixelRatio();
    const QRect bereich = QRectF(QPointF(fensterbereich.topLeft()) * verhaeltnis,
                                 QSizeF(fensterbereich.size()) * verhaeltnis).toAlignedRect()
        & m_bild->rect();
    if (bereich.isEmpty())
        return;
    begleiche(bereich);
    const QImage vorher = m_bild->copy(bereich);
    malen();
    const QRect neu = unterschied(vorher, QPoint(0, 0), *m_bild, bereich);
    if (!neu.isEmpty())
        vermerke(neu);
    merkeGezeichnet(bereich);
}

void Zeichenflaeche::rectangle(int x1, int y1, int x2, int y2)
{
    if (!m_zeichnet)
        return;
    const QRect aussen(QPoint(qMin(x1, x2), qMin(y1, y2)), QPoint(qMax(x1, x2) - 1, qMax(y1, y2) - 1));
    if (aussen.isEmpty())
        return;
    m_veraendert = false;
    fuelle(aussen, m_stift.rgb());
    const QRect innen = aussen.adjusted(1, 1, -1, -1);
    if (!innen.isEmpty() && m_pinsel.rgb() != m_stift.rgb())
        fuelle(innen, m_pinsel.rgb());
    melde();
}

void Zeichenflaeche::draw(int x, int y, const QImage &sprite)
{
    if (!m_zeichnet)
        return;
    if (sprite.format() != QImage::Format_RGB32) {
        draw(x, y, sprite.convertToFormat(QImage::Format_RGB32));
        return;
    }
    m_veraendert = false;
    if (m_bild->devicePixelRatio() != 1.0) {
        // Every sprite pixel becomes a solid block of device pixels.
        const QRect ziel(x, y, sprite.width(), sprite.height());
        zeichneVerglichen(ziel, [&] {
            QPainter p(m_bild);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(ziel, sprite);
        });
        melde();
        return;
    }
    // Opaque copy of the part of the sprite that lies on the image; only the rows that differ from
    // what is there are written.
    const QRect ziel = QRect(x, y, sprite.width(), sprite.height()) & m_bild->rect();
    if (ziel.isEmpty())
        return;
    // The sprite covers all of its rectangle: a fill owed there exactly need not be made first.
    m_ausstehend.removeAll(ziel);
    begleiche(ziel);
    const QPoint ursprung = ziel.topLeft() - QPoint(x, y);
    const QRect neu = unterschied(sprite, ursprung, *m_bild, ziel);
    if (!neu.isEmpty()) {
        kopiere(sprite, neu.topLeft() - QPoint(x, y), *m_bild, neu);
        vermerke(neu);
    }
    merkeGezeichnet(ziel);
    melde();
}

void Zeichenflaeche::textOut(int x, int y, const QString &text, int maxWidth)
{
    if (!m_zeichnet)
        return;
    const QFontMetrics fm(m_schrift);
    const int textbreite = fm.horizontalAdvance(text);
    const QRect kasten(x, y, maxWidth >= 0 ? qMin(maxWidth, textbreite) : textbreite, fm.height());
    m_veraendert = false;
    zeichneVerglichen(kasten, [&] {
        QPainter p(m_bild);
        p.setFont(m_schrift);
        p.setClipRect(kasten);
        p.fillRect(kasten, m_pinsel);
        p.setPen(m_schriftfarbe);
        // Laid out as a label lays out its one line, centred in a box of the font's height: on a
        // high-density screen the baseline then falls on the same device pixel as a label's.
        p.drawText(QRect(x, y, textbreite, fm.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    });
    melde();
}

QImage &Zeichenflaeche::image()
{
    begleicheAlle();
    return *m_bild;
}

QRegion Zeichenflaeche::takeChangedRegion()
{
    begleicheAlle();
    QRegion geaendert;
    if (m_allesNeu) {
        geaendert = m_bild->rect();
        m_allesNeu = false;
    } else {
        for (const QRect &r : std::as_const(m_offen))
            geaendert += r;
    }
    m_offen.clear();
    const qreal verhaeltnis = m_bild->devicePixelRatio();
    if (verhaeltnis == 1.0)
        return geaendert;
    QRegion inFenster;
    for (const QRect &r : geaendert)
        inFenster += inFensterpunkten(r, verhaeltnis);
    return inFenster;
}

void Zeichenflaeche::imageReplaced()
{
    m_allesNeu = true;
    m_offen.clear();
    m_ausstehend.clear();
    m_grund.reset();
    m_seitGrund.clear();
}

void Zeichenflaeche::melde()
{
    if (m_veraendert && m_geaendert)
        m_geaendert();
    m_veraendert = false;
}

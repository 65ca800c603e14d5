// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

// A window's client area around a content of fixed designed size. In a window the content stands in
// it as designed. Scaled (full screen), the content is hidden and its picture shown instead, centred
// on the content's background colour: at the largest whole-number factor that fits in device pixels,
// every pixel a sharp k × k block; or, where that would be smaller than the window shows it, at the
// window's own scale, drawn as the window draws it. What changes is sent to the screen scaled, the
// rest stays as it was.
class Buehne : public QWidget
{
    Q_OBJECT
public:
    // Takes content as its child at its top-left corner; content's size is the designed size.
    explicit Buehne(QWidget *content, QWidget *parent = nullptr);

    QWidget *content() const { return m_inhalt; }

    // The largest whole-number factor, at least 1, at which designed fits into area (device pixels).
    static int factorFor(const QSize &area, const QSize &designed);
    // Device pixels per designed pixel that full screen shows designed at in area: factorFor, or
    // windowScale where that is larger and designed fits at it.
    static qreal scaleFor(const QSize &area, const QSize &designed, qreal windowScale);

    // Shows the content's picture scaled (true) or the content itself as designed (false).
    void setScaled(bool scaled);
    bool scaled() const { return m_skaliert; }
    // Device pixels per content pixel the picture is shown at (a whole number, or the window's
    // scale); 1 while not scaled.
    qreal scale() const { return m_skaliert ? m_faktor * m_bildmass : 1; }
    // The scaled picture's place in the window's device pixels; empty while not scaled. At the
    // window's scale the content's corner may fall inside its first pixel, as it does in the window.
    QRect pictureArea() const;
    // The content's point under a point of this widget (in window pixels).
    QPoint contentPoint(const QPoint &point) const;

    // Part of the content (in its own pixels) was drawn anew: while scaled, its picture is taken again
    // and shown.
    void contentChanged(const QRect &area);
    // Pixels of picture, whose top-left corner stands at `at` in the content, have changed (changed is
    // in picture pixels): while scaled they are shown at once, straight into the window's backing store.
    void showPixels(const QImage &picture, const QPoint &at, const QRegion &changed);

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    // Where this widget lies in the window, in device pixels, counting only pixels it covers whole.
    QRect geraeteflaeche() const;
    void richteEin();
    // Draws a part of the content (in its own pixels) into the picture anew.
    void zeichneNeu(const QRegion &bereich);
    // Shows a part of the picture (in content pixels), scaled.
    void zeige(const QRegion &bereich);
    // The scaled picture's pixels inside r (window device pixels) into ziel, whose pixel (0, 0) lies at ursprung.
    void schreibeSkaliert(QImage &ziel, const QRect &r, const QPoint &ursprung) const;

    QWidget *m_inhalt;
    QSize m_entwurf;
    QImage m_bild; // the content's picture at m_bildmass device pixels per content pixel, while scaled
    bool m_skaliert = false;
    qreal m_bildmass = 1; // 1, or the window's scale where the picture is drawn as the window draws it
    int m_faktor = 1;     // the whole-number factor each pixel of the picture is shown at
    QPointF m_versatz;    // where the content's corner falls inside the picture's first device pixel
    QPoint m_ursprung; // the picture's top-left corner in window device pixels
};

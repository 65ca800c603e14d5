// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fenster.h"

#include "Bildliste.h"

#include <QApplication>
#include <QBackingStore>
#include <QIcon>
#include <QIconEngine>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPalette>
#include <QRegion>
#include <QWidget>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// The most bytes of the store's pixels sent to the screen in one rectangle.
constexpr qint64 StreifenBytes = 64 * 1024;

// An icon drawn from its picture file each time it is asked for: Qt's own keeps every size it has
// decoded for as long as the icon lives, though a window's icon is only read when the window is made.
class Dateisymbol : public QIconEngine
{
public:
    explicit Dateisymbol(const QString &datei)
        : m_datei(datei)
        , m_groesse(pictureSize(datei))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        painter->drawImage(rect, loadPicture(m_datei));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        QImage bild = loadPicture(m_datei);
        if (!bild.isNull() && bild.size() != size)
            bild = bild.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(std::move(bild));
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return m_groesse.scaled(size.boundedTo(m_groesse), Qt::KeepAspectRatio);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {m_groesse}; }
    bool isNull() override { return m_groesse.isEmpty(); }
    QIconEngine *clone() const override { return new Dateisymbol(*this); }
    QString key() const override { return QStringLiteral("Dateisymbol"); }

private:
    QString m_datei;
    QSize m_groesse;
};

// A standard icon of a style, asked for the first time it is drawn or measured. The style reads
// its icons from picture files, and reading the first one makes Qt load every image format plugin
// it has; the menu bar's extension button shows only when the bar is too narrow for its items.
class StilsymbolBeiBedarf : public QIconEngine
{
public:
    StilsymbolBeiBedarf(QStyle *stil, QStyle::StandardPixmap art, const QWidget *widget)
        : m_stil(stil)
        , m_art(art)
        , m_widget(widget)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        symbol().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return symbol().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return symbol().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return symbol().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return symbol().availableSizes(mode, state);
    }
    // A button asks this to know whether to leave room for an icon: the style has one.
    bool isNull() override { return false; }
    QIconEngine *clone() const override { return new StilsymbolBeiBedarf(*this); }
    QString key() const override { return QStringLiteral("StilsymbolBeiBedarf"); }

private:
    const QIcon &symbol()
    {
        if (!m_geholt && m_stil) {
            m_symbol = m_stil->standardIcon(m_art, nullptr, m_widget);
            m_geholt = true;
        }
        return m_symbol;
    }

    QPointer<QStyle> m_stil;
    QStyle::StandardPixmap m_art;
    QPointer<const QWidget> m_widget;
    QIcon m_symbol;
    bool m_geholt = false;
};

class SymbolBeiBedarfStil : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap art, const QStyleOption *option, const QWidget *widget) const override
    {
        // An option lives only for this call, so an icon asked with one is fetched at once.
        if (art == SP_ToolBarHorizontalExtensionButton && !option)
            return QIcon(new StilsymbolBeiBedarf(baseStyle(), art, widget));
        return QProxyStyle::standardIcon(art, option, widget);
    }
};

// Whether pixels written into a window's store between its paints reach the screen. An X11 or an
// offscreen store is one image that each flush sends from. A Wayland store hands the compositor a
// buffer per frame and takes another while that one is held, so pixels written besides Qt's own
// paints are shown late, in part or not at all: there every change is painted the ordinary way.
bool direktBeschreibbar()
{
    static const bool beschreibbar = [] {
        const QString plattform = QGuiApplication::platformName();
        return plattform == QLatin1String("xcb") || plattform == QLatin1String("offscreen");
    }();
    return beschreibbar;
}

// The smallest rectangle of window pixels that holds every device pixel of r.
QRect imFensterpunkten(const QRect &r, qreal verhaeltnis)
{
    return QRect(QPoint(int(std::floor(r.left() / verhaeltnis)), int(std::floor(r.top() / verhaeltnis))),
                 QPoint(int(std::ceil((r.right() + 1) / verhaeltnis)) - 1, int(std::ceil((r.bottom() + 1) / verhaeltnis)) - 1));
}

// Whether a window's buffer still holds its whole picture, so that changed pixels may be written
// into it alone. A platform may hand out a new buffer, without the old one's pixels, whenever the
// window's geometry in it changes: another size, scale or state, a frame of its own drawn around it
// (Wayland's decorations come and go with full screen), being shown or exposed again. Then the whole
// window is painted the ordinary way, once the change has settled, and the geometry it was painted
// in is noted; until then, and whenever the geometry differs from the noted one, a write paints the
// whole window instead.
class Bildstand : public QObject
{
public:
    static Bildstand &von(QWidget *fenster)
    {
        // Every frame asks for the playfield's window: the last one found is remembered.
        static QPointer<Bildstand> zuletzt;
        if (zuletzt && zuletzt->m_fenster == fenster)
            return *zuletzt;
        // Found by its name: a class without a meta-object of its own cannot be told apart by its type.
        QObject *stand = fenster->findChild<QObject *>(Name, Qt::FindDirectChildrenOnly);
        zuletzt = stand ? static_cast<Bildstand *>(stand) : new Bildstand(fenster);
        return *zuletzt;
    }

    bool ganz() const { return m_ganz && m_geometrie == geometrie(); }

    void verliere()
    {
        m_ganz = false;
        if (m_geplant)
            return;
        m_geplant = true;
        QMetaObject::invokeMethod(this, [this] {
            m_geplant = false;
            if (!m_ganz)
                maleGanz();
        }, Qt::QueuedConnection);
    }

    void maleGanz()
    {
        QWindow *ausgabe = m_fenster->windowHandle();
        if (!m_fenster->isVisible() || !ausgabe || !ausgabe->isExposed())
            return; // the next exposure tries again
        // Every widget by itself: a window's own update leaves out children that paint opaquely.
        m_fenster->update();
        for (QWidget *teil : m_fenster->findChildren<QWidget *>()) {
            if (teil->isVisible())
                teil->update();
        }
        if (direktBeschreibbar())
            m_fenster->repaint();
        m_geometrie = geometrie();
        m_ganz = true;
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::Show:
            beobachteAusgabe();
            verliere();
            break;
        case QEvent::Resize:
        case QEvent::WindowStateChange:
        case QEvent::Expose:
        case QEvent::ScreenChangeInternal:
        case QEvent::PlatformSurface:
            verliere();
            break;
        default:
            break;
        }
        return QObject::eventFilter(objekt, e);
    }

private:
    struct Geometrie
    {
        QSize groesse;
        QMargins rand;
        qreal verhaeltnis = 0;
        bool operator==(const Geometrie &) const = default;
    };

    static inline const QString Name = QStringLiteral("zyrabon-bildstand");

    explicit Bildstand(QWidget *fenster)
        : QObject(fenster)
        , m_fenster(fenster)
    {
        setObjectName(Name);
        fenster->installEventFilter(this);
        beobachteAusgabe();
    }

    // The window's surface exists once the window is first shown.
    void beobachteAusgabe()
    {
        QWindow *ausgabe = m_fenster->windowHandle();
        if (!ausgabe || ausgabe == m_ausgabe)
            return;
        m_ausgabe = ausgabe;
        ausgabe->installEventFilter(this);
    }

    Geometrie geometrie() const
    {
        QWindow *ausgabe = m_fenster->windowHandle();
        return {m_fenster->size(), ausgabe ? ausgabe->frameMargins() : QMargins(), m_fenster->devicePixelRatioF()};
    }

    QWidget *m_fenster;
    QPointer<QWindow> m_ausgabe;
    Geometrie m_geometrie;
    bool m_ganz = false;
    bool m_geplant = false;
};

// Makes a window the transient child of another each time it is shown, before the window system
// maps it: window managers and compositors then keep it above its owner, also above an owner full
// screen. Only the platform windows are joined; the widgets stay windows of their own.
class Ueberordnung : public QObject
{
public:
    Ueberordnung(QWidget *fenster, QWidget *besitzer)
        : QObject(fenster)
        , m_besitzer(besitzer)
    {
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *e) override
    {
        if (e->type() == QEvent::Show && m_besitzer) {
            QWindow *ausgabe = static_cast<QWidget *>(objekt)->windowHandle();
            QWindow *oben = m_besitzer->windowHandle();
            if (ausgabe && oben && ausgabe->transientParent() != oben)
                ausgabe->setTransientParent(oben);
        }
        return QObject::eventFilter(objekt, e);
    }

private:
    QPointer<QWidget> m_besitzer;
};

// Where a frame of r's size lies wholly in area, moved from r's place as little as it takes; on an
// axis where the frame is longer than the area, at the area's start.
QPoint aufFlaeche(const QRect &r, const QRect &area)
{
    const auto achse = [](int ort, int laenge, int anfang, int platz) {
        return laenge > platz ? anfang : std::clamp(ort, anfang, anfang + platz - laenge);
    };
    return {achse(r.x(), r.width(), area.x(), area.width()), achse(r.y(), r.height(), area.y(), area.height())};
}

// Keeps a window the game places on its screen's available area until the window manager has put
// its frame around it; from then on the window is the window manager's and the player's. The
// frame's size is known only once the window is decorated: the window is placed by its client
// area's size, and looked at again when it is shown and on each move or resize until its frame is
// known on screen.
class Platzwache : public QObject
{
public:
    Platzwache(QWidget *fenster, QPoint ort)
        : QObject(fenster)
        , m_fenster(fenster)
        , m_ort(ort)
    {
        fenster->installEventFilter(this);
    }

    void pruefe()
    {
        const QPoint ecke = m_fenster->pos();
        // Elsewhere than the game put it (a frame placed at a fractional scale may land a pixel off),
        // the window was moved by another: it stays there.
        if (qAbs(ecke.x() - m_ort.x()) > 1 || qAbs(ecke.y() - m_ort.y()) > 1) {
            fertig();
            return;
        }
        const QRect rahmen = m_fenster->frameGeometry();
        const bool rahmenBekannt = rahmen != m_fenster->geometry();
        const QPoint ziel = aufFlaeche(QRect(m_ort, rahmen.size()), m_fenster->screen()->availableGeometry());
        if (ziel != m_ort) {
            m_ort = ziel;
            // On screen the window is moved by its frame, as it was placed before it was made: moved
            // by its client area, it would be placed by that from then on, and the window manager
            // would leave a resize grip under it after full screen. Until it is on screen, it is
            // shown at its widget's place, which a place given to its surface would not change.
            QWindow *ausgabe = m_fenster->windowHandle();
            if (ausgabe && ausgabe->isVisible())
                ausgabe->setFramePosition(ziel);
            else
                m_fenster->move(ziel);
        }
        if (rahmenBekannt && m_fenster->isVisible())
            fertig();
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *e) override
    {
        if (objekt == m_fenster && !m_fertig
            && (e->type() == QEvent::Show || e->type() == QEvent::Move || e->type() == QEvent::Resize))
            pruefe();
        return false;
    }

private:
    void fertig()
    {
        m_fertig = true;
        deleteLater();
    }

    QWidget *m_fenster;
    QPoint m_ort;
    bool m_fertig = false;
};

} // namespace

namespace Fenster {

void deferExtensionIcon()
{
    if (dynamic_cast<SymbolBeiBedarfStil *>(QApplication::style()))
        return;
    // The proxy takes the application's style as its base, whichever it is, and owns it from now on.
    QApplication::setStyle(new SymbolBeiBedarfStil(QApplication::style()));
}

void takeMenuBar(QWidget *window)
{
    // The menu bar's own way in: it watches the window for Alt pressed and let go alone.
    QKeyEvent vorab(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(window, &vorab);
    QKeyEvent drueck(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(window, &drueck);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(window, &los);
}

void setApplicationIcon(const QString &resource)
{
    QApplication::setWindowIcon(QIcon(new Dateisymbol(resource)));
}

void show(QWidget *window)
{
    if (!window->isVisible())
        bringToFront(window);
}

void keepAbove(QWidget *window, QWidget *owner)
{
    // X11 window managers keep a window above another only when it says so itself (WM_TRANSIENT_FOR),
    // which Qt's X11 platform writes for dialogs alone: the window is a dialog, never modal.
    window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    new Ueberordnung(window, owner);
}

bool closeOnEscape(QWidget *window, const QKeyEvent *e)
{
    if (e->key() != Qt::Key_Escape || e->modifiers() != Qt::NoModifier)
        return false;
    window->close();
    return true;
}

void bringToFront(QWidget *window)
{
    // A Wayland compositor that prevents focus stealing gives the focus to a window it maps, not to
    // one already on screen that asks for it: such a window is shown anew.
    static const bool nurNeueFenster = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (nurNeueFenster && window->isVisible() && QApplication::activeWindow() != window)
        window->hide();
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

bool writeToScreen(QWidget *window, const QRegion &area, const std::function<void(QImage &store, const QRect &r)> &fill)
{
    QWindow *ausgabe = window->windowHandle();
    QBackingStore *speicher = window->backingStore();
    if (!ausgabe || !ausgabe->isExposed() || !speicher)
        return false;
    if (!pictureWhole(window))
        return false;
    if (!direktBeschreibbar())
        return false;
    if (area.isEmpty())
        return true;
    const qreal verhaeltnis = window->devicePixelRatioF();
    // Without shared memory Qt's X11 store copies every rectangle it sends, other than the whole
    // window, into a staging buffer that keeps the size of the largest one for the window's life: a
    // large rectangle goes in bands, and the small ones together. Each band is a paint of its own: a
    // Wayland store sends a buffer once per paint and would drop a second flush of the same one.
    const int jePunkt = 4; // the store's bytes per device pixel
    QList<QRegion> stuecke;
    QRegion klein;
    for (const QRect &r : area) {
        if (qint64(r.width()) * r.height() * jePunkt <= StreifenBytes) {
            klein += r;
            continue;
        }
        const int zeilen = qMax(1, int(StreifenBytes / (qint64(r.width()) * jePunkt)));
        for (int y = r.top(); y <= r.bottom(); y += zeilen)
            stuecke.append(QRect(r.left(), y, r.width(), qMin(zeilen, r.bottom() + 1 - y)));
    }
    if (!klein.isEmpty())
        stuecke.append(klein);
    for (const QRegion &stueck : std::as_const(stuecke)) {
        // The store takes its regions in window pixels: the smallest one that holds every device pixel written.
        QRegion imFenster;
        for (const QRect &r : stueck)
            imFenster += imFensterpunkten(r, verhaeltnis);
        // The store may hand out another buffer for each paint: it is looked at once the paint has begun.
        speicher->beginPaint(imFenster);
        QPaintDevice *ziel = speicher->paintDevice();
        auto *zielbild = ziel->devType() == QInternal::Image ? static_cast<QImage *>(ziel) : nullptr;
        // Opaque 0xffRRGGBB pixels are the same bytes in a premultiplied store.
        const bool schreibbar = zielbild
            && (zielbild->format() == QImage::Format_RGB32 || zielbild->format() == QImage::Format_ARGB32_Premultiplied);
        if (schreibbar) {
            for (const QRect &r : stueck & zielbild->rect())
                fill(*zielbild, r);
        }
        speicher->endPaint();
        if (!schreibbar)
            return false;
        speicher->flush(imFenster, ausgabe);
    }
    return true;
}

void showNow(QWidget *widget, const QRegion &region)
{
    // Painted at once where the store keeps one image; a Wayland store takes a paint only with the
    // compositor's next frame, or its buffer may still be held and the paint lost.
    if (direktBeschreibbar())
        widget->repaint(region);
    else
        widget->update(region);
}

void repaintWhole(QWidget *window)
{
    Bildstand::von(window).verliere();
}

void keepPictureWhole(QWidget *window)
{
    Bildstand::von(window);
}

bool pictureWhole(QWidget *window)
{
    Bildstand &stand = Bildstand::von(window);
    if (stand.ganz())
        return true;
    // The store may not hold what was last shown: the whole window is painted from what its widgets
    // keep, the changed pixels with it.
    stand.maleGanz();
    return false;
}

void fixClientSize(QWidget *window, bool fixed, int width, int height)
{
    auto *hauptfenster = qobject_cast<QMainWindow *>(window);
    if (!hauptfenster)
        return;
    if (fixed) {
        hauptfenster->centralWidget()->setFixedSize(width, height);
        hauptfenster->layout()->setSizeConstraint(QLayout::SetFixedSize);
        return;
    }
    hauptfenster->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    hauptfenster->centralWidget()->setMinimumSize(0, 0);
    hauptfenster->centralWidget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    hauptfenster->setMinimumSize(0, 0);
    hauptfenster->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void place(QWidget *window, int left, int top, int width, int height)
{
    window->move(left, top);
    if (auto *hauptfenster = qobject_cast<QMainWindow *>(window)) {
        // The menu bar sits above the client area, so only the central part gets the fixed size.
        fixClientSize(hauptfenster, true, width, height);
        // The window takes its full size, menu bar included, before it is first shown: resized
        // between being made and being mapped, it would be placed by its client area instead of
        // its frame, a title bar too high and a border too far left.
        hauptfenster->layout()->activate();
    } else {
        window->setFixedSize(width, height);
    }
    // On a screen too small for the designed place the window is moved onto it, the frame too once known.
    (new Platzwache(window, QPoint(left, top)))->pruefe();
}

QLabel *whiteLabel(QWidget *parent, const QString &text, int x, int y)
{
    auto *label = new QLabel(text, parent);
    setWhiteText(label);
    label->move(x, y);
    label->adjustSize();
    return label;
}

void setBlackBackground(QWidget *widget)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, Qt::black);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void setWhiteText(QWidget *widget)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Text, Qt::white);
    pal.setColor(QPalette::ButtonText, Qt::white);
    widget->setPalette(pal);
}

} // namespace Fenster

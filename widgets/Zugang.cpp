// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Zugang.h"

#include "Tafel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// One row of a Tafel, for as long as the Tafel's interface lives.
class Zeile : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    Zeile(Tafel *tafel, int zeile)
        : m_tafel(tafel)
        , m_zeile(zeile)
    {
    }

    // The QPointer turns null when the Tafel is destroyed, and the index is checked against the
    // current row count. With 3 rows, index 2 is valid and index 3 is not. The methods that read
    // rows() ask this first.
    bool isValid() const override { return m_tafel && m_zeile < m_tafel->rows().size(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_tafel ? m_tafel->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_tafel.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return m_tafel->rows()[m_zeile].name;
        if (t == QAccessible::Description)
            return m_tafel->rows()[m_zeile].description;
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = m_tafel->rowRect(m_zeile);
        // rowRect() gives the row in the Tafel's own coordinates, while assistive technology
        // expects screen coordinates. Only the corner has to be mapped, as the size stays the
        // same.
        return QRect(m_tafel->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.focusable = true;
        s.selectable = true;
        // The current row counts as selected even while the keyboard focus is elsewhere; focused
        // needs both.
        const bool aktuell = m_tafel->currentRow() == m_zeile;
        s.selected = aktuell;
        s.focused = aktuell && m_tafel->hasFocus();
        s.invisible = !m_tafel->isVisible();
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // With two base classes the action part lies at another address than the object's start,
        // so the cast must come before the pointer becomes void.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        // A row that cannot be activated, or is no longer valid, offers no action at all.
        return isValid() && m_tafel->rows()[m_zeile].activatable ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && isValid())
            m_tafel->activate(m_zeile);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<Tafel> m_tafel;
    int m_zeile;
};

// A Tafel as a list of its rows.
class Liste : public QAccessibleWidget
{
public:
    explicit Liste(Tafel *tafel)
        : QAccessibleWidget(tafel, QAccessible::List)
    {
    }
    ~Liste() override
    {
        // The rows were registered by hand in child(), so they have to be taken out of Qt's
        // registry and deleted by id here.
        for (const QAccessible::Id id : std::as_const(m_zeilen))
            QAccessible::deleteAccessibleInterface(id);
    }

    Tafel *tafel() const { return static_cast<Tafel *>(widget()); }

    int childCount() const override { return int(tafel()->rows().size()); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // A row asked for again gets the same interface and id. The key is a position, not a
        // particular entry: after row 0 is removed, the interface for 0 speaks for what was row 1.
        if (const auto gefunden = m_zeilen.constFind(index); gefunden != m_zeilen.cend())
            return QAccessible::accessibleInterface(*gefunden);
        auto *zeile = new Zeile(tafel(), index);
        m_zeilen.insert(index, QAccessible::registerAccessibleInterface(zeile));
        return zeile;
    }

    int indexOfChild(const QAccessibleInterface *kind) const override
    {
        for (auto it = m_zeilen.cbegin(); it != m_zeilen.cend(); ++it) {
            // Entries stay in the hash when the Tafel shrinks. With 3 rows left, the interface
            // made for index 4 is still found but reported as -1.
            if (QAccessible::accessibleInterface(it.value()) == kind)
                return it.key() < childCount() ? it.key() : -1;
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint innen = tafel()->mapFromGlobal(QPoint(x, y));
        // rowAt() looks at the height alone, so without the rectangle check a point beside the
        // list would hit a row.
        const int zeile = tafel()->rect().contains(innen) ? tafel()->rowAt(innen.y()) : -1;
        return zeile >= 0 ? child(zeile) : nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        return tafel()->hasFocus() && tafel()->currentRow() >= 0 ? child(tafel()->currentRow()) : nullptr;
    }

private:
    mutable QHash<int, QAccessible::Id> m_zeilen;
};

// A window of the game's own: a dialog while the window system is told it is one (which may be said
// after the window was made), else a frame.
class Fensterzugang : public QAccessibleWidget
{
public:
    explicit Fensterzugang(QWidget *fenster)
        : QAccessibleWidget(fenster, QAccessible::Window)
    {
    }
    QAccessible::Role role() const override
    {
        return widget()->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window;
    }
};

QAccessibleInterface *fabrik(const QString &klasse, QObject *objekt)
{
    // Given nullptr, Qt asks again with the name of each base class; only the call with the
    // object's own class name is answered. The widget check is what permits the static_cast below.
    if (!objekt || !objekt->isWidgetType() || klasse != QLatin1String(objekt->metaObject()->className()))
        return nullptr;
    auto *widget = static_cast<QWidget *>(objekt);
    if (auto *tafel = qobject_cast<Tafel *>(widget))
        return new Liste(tafel);
    if (qobject_cast<Bildfeld *>(widget))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    // Qt knows its own windows (main windows, dialogs, message boxes); a window of the game's own made
    // straight on QWidget it would call a mere client area.
    if (widget->isWindow() && objekt->metaObject()->superClass() == &QWidget::staticMetaObject)
        return new Fensterzugang(widget);
    return nullptr;
}

// The interface of tafel's row, if assistive technology has asked for the list.
QAccessibleInterface *zeile(Tafel *tafel, int row)
{
    // This makes the Liste through fabrik if the Tafel has none yet; child() then makes the row's
    // interface on first need, or gives nullptr for a row outside the current count.
    QAccessibleInterface *liste = QAccessible::queryAccessibleInterface(tafel);
    return liste ? liste->child(row) : nullptr;
}

void melde(Tafel *tafel, int row, QAccessible::Event art)
{
    // While nobody listens, no interfaces are made for the sake of an event.
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface *z = zeile(tafel, row)) {
        // The event is built from the interface because a row has no QObject of its own.
        QAccessibleEvent ereignis(z, art);
        QAccessible::updateAccessibility(&ereignis);
    }
}

} // namespace

namespace Zugang {

void install()
{
    // The static's initialiser runs once, so repeated calls do not install the factory again.
    static const bool eingerichtet = [] {
        QAccessible::installFactory(fabrik);
        return true;
    }();
    Q_UNUSED(eingerichtet);
}

void rowAdded(Tafel *tafel, int row)
{
    // The row must already be counted in rows(): a fourth row is announced as row 3 once there are
    // 4, otherwise child() finds nothing and no event goes out.
    melde(tafel, row, QAccessible::ObjectCreated);
}

void rowRemoved(Tafel *tafel, int row)
{
    // The row must still be counted: if the last of 4 rows is already gone, row 3 is out of range
    // and nothing is sent.
    melde(tafel, row, QAccessible::ObjectDestroyed);
}

void rowNameChanged(Tafel *tafel, int row)
{
    melde(tafel, row, QAccessible::NameChanged);
}

void rowFocused(Tafel *tafel, int row)
{
    // state() reads the Tafel live, so the row shows as focused only once it is the current row
    // and the Tafel has the keyboard focus.
    melde(tafel, row, QAccessible::Focus);
}

} // namespace Zugang

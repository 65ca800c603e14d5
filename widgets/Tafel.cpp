// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Tafel.h"

#include "Zugang.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

// Lays a list of rows over a picture and keeps one of them current. Keys, clicks and new rows all
// change the current row through setCurrentRow, which checks the index, hands the new mark to
// setFocusMark and, if the row changed while the box has the focus, reports it to Zugang. Row n
// starts at n times the row height, which must not be 0 because rowAt divides by it.
Tafel::Tafel(QWidget *parent, int width, int height, int rowHeight, const QColor &background, Resolution resolution)
    : Bildfeld(parent, width, height, background, resolution)
    , m_zeilenhoehe(rowHeight)
    , m_markeHoehe(rowHeight)
{
    // Takes the focus as a list does, also while it has no rows yet.
    setFocusPolicy(Qt::StrongFocus);
}

void Tafel::setMarkBand(int top, int height)
{
    m_markeOben = top;
    m_markeHoehe = height;
    setFocusMark(markierung());
}

QRect Tafel::markierung() const
{
    const QRect zeile = rowRect(m_aktuell);
    return zeile.isEmpty() ? QRect() : QRect(0, zeile.top() + m_markeOben, width(), m_markeHoehe) & rect();
}

void Tafel::setRows(const QList<Row> &rows)
{
    // Rows that go are said to go while they are still there.
    for (int i = int(m_zeilen.size()) - 1; i >= rows.size(); --i)
        Zugang::rowRemoved(this, i);
    // The new rows are in place before Zugang hears of additions and new names; the old ones are
    // kept only to compare names.
    const QList<Row> vorher = std::exchange(m_zeilen, rows);
    for (int i = 0; i < rows.size(); ++i) {
        if (i >= vorher.size())
            Zugang::rowAdded(this, i);
        else if (vorher[i].name != rows[i].name)
            Zugang::rowNameChanged(this, i);
    }
    // With row 5 current and 3 rows left, row 2 becomes current; from -1, the first rows make row
    // 0 current.
    setCurrentRow(rows.isEmpty() ? -1 : qBound(0, m_aktuell, int(rows.size()) - 1));
}

void Tafel::setCurrentRow(int row)
{
    if (row < -1 || row >= m_zeilen.size())
        return;
    const bool neu = row != m_aktuell;
    m_aktuell = row;
    // Set even for the same row, since setRows may have changed whether it exists.
    setFocusMark(markierung());
    if (neu)
        meldeFokus();
}

int Tafel::rowAt(int y) const
{
    // Division rounds towards zero, so without this check y = -5 would count as row 0.
    if (y < 0 || y >= height())
        return -1;
    const int zeile = y / m_zeilenhoehe;
    return zeile < m_zeilen.size() ? zeile : -1;
}

QRect Tafel::rowRect(int row) const
{
    if (row < 0 || row >= m_zeilen.size())
        return {};
    return QRect(0, row * m_zeilenhoehe, width(), m_zeilenhoehe) & rect();
}

bool Tafel::activate(int row)
{
    if (row < 0 || row >= m_zeilen.size() || !m_zeilen[row].activatable)
        return false;
    emit rowActivated(row);
    return true;
}

void Tafel::keyPressEvent(QKeyEvent *e)
{
    // An arrow past the first or last row is left to the window: the pad's arrows then move the focus on.
    const int letzte = int(m_zeilen.size()) - 1;
    // Negative means no move; End without rows gives -1 and is ignored too.
    int ziel = -2;
    switch (e->key()) {
    case Qt::Key_Up:
        ziel = m_aktuell > 0 ? m_aktuell - 1 : -2;
        break;
    case Qt::Key_Down:
        ziel = m_aktuell < letzte ? m_aktuell + 1 : -2;
        break;
    case Qt::Key_Home:
        ziel = letzte >= 0 ? 0 : -2;
        break;
    case Qt::Key_End:
        ziel = letzte;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Enter on the number pad arrives with KeypadModifier.
        if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
            if (activate(m_aktuell))
                return;
        }
        break;
    default:
        break;
    }
    if (ziel >= 0 && e->modifiers() == Qt::NoModifier) {
        setCurrentRow(ziel);
        return;
    }
    e->ignore();
}

void Tafel::mousePressEvent(QMouseEvent *e)
{
    if (const int zeile = rowAt(int(e->position().y())); zeile >= 0 && e->button() == Qt::LeftButton)
        setCurrentRow(zeile);
    Bildfeld::mousePressEvent(e);
}

void Tafel::focusInEvent(QFocusEvent *e)
{
    Bildfeld::focusInEvent(e);
    meldeFokus();
}

void Tafel::meldeFokus()
{
    // A row changed without the focus is reported later, by focusInEvent.
    if (hasFocus() && m_aktuell >= 0)
        Zugang::rowFocused(this, m_aktuell);
}

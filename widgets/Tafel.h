// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bildfeld.h"

#include <QList>
#include <QString>

// A picture box whose picture its owner draws as rows of one height from the top: the keys walk the
// rows (up, down, Home, End), the current row is framed while the box has the focus, Enter or Space
// activates it, and assistive technology reads the rows as a list of items by their names (Zugang).
class Tafel : public Bildfeld
{
    Q_OBJECT
public:
    struct Row
    {
        QString name;        // what a screen reader reads for the row
        QString description; // what it reads after, on request; may be empty
        bool activatable = false;
    };

    Tafel(QWidget *parent, int width, int height, int rowHeight,
          const QColor &background = Qt::white, Resolution resolution = Resolution::WindowPixels);

    // The rows as drawn now; the current row stays where it was, within them.
    void setRows(const QList<Row> &rows);
    const QList<Row> &rows() const { return m_zeilen; }

    // The current row, -1 while there are none.
    int currentRow() const { return m_aktuell; }
    void setCurrentRow(int row);
    // The row under y (window pixels), -1 for none.
    int rowAt(int y) const;
    QRect rowRect(int row) const;
    // The band of each row that the focus mark covers, from top (relative to the row's top, may be
    // negative) for height: the row's text, which need not fill the row. The whole row unless set.
    void setMarkBand(int top, int height);

    // Sends rowActivated for an activatable row; false, and nothing is sent, for any other.
    bool activate(int row);

signals:
    void rowActivated(int row);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;

private:
    // The focus mark's place on the current row; empty for none.
    QRect markierung() const;
    // Tells assistive technology which row has the focus now.
    void meldeFokus();

    int m_zeilenhoehe;
    int m_markeOben = 0;
    int m_markeHoehe;
    QList<Row> m_zeilen;
    int m_aktuell = -1;
};

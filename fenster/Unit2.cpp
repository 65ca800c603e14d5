// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit2.h"

#include "Fenster.h"
#include "Protokoll.h"
#include "Zeichenflaeche.h"

#include <QListView>
#include <QStyledItemDelegate>

// Builds a plain window around one list view, whose rows come from a Protokollliste that the
// window owns and lends out through protokoll().
TForm2 *Form2 = nullptr;

namespace {

// Every log line takes 13 pixels, so the view never has to measure a row.
class Zeilenhoehe : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 13};
    }
};

} // namespace

TForm2::TForm2(QWidget *eltern)
    : Formular<QWidget>(eltern, Qt::Window)
    , m_zeilen(new Protokollliste(this))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    setFont(Zeichenflaeche::defaultFont());
    ListBox1 = new QListView(this);
    // Lets the view take one row's size for all, which holds only while the delegate gives each
    // row the same height.
    ListBox1->setUniformItemSizes(true);
    // The view does not take ownership of a delegate; as its child, this one is deleted with it.
    ListBox1->setItemDelegate(new Zeilenhoehe(ListBox1));
    ListBox1->setModel(m_zeilen);
    ListBox1->setGeometry(56, 24, 321, 281);
    Fenster::place(this, 892, 529, 484, 346);
}

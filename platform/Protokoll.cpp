// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Protokoll.h"

// Keeps the trace lines in a string list and serves them to Qt views as rows, oldest first.
void Protokollliste::write(const QString &line)
{
    const int nummer = int(m_zeilen.size());
    beginInsertRows({}, nummer, nummer);
    m_zeilen.append(line);
    endInsertRows();
}

int Protokollliste::rowCount(const QModelIndex &parent) const
{
    // A line has no children, so only the invalid root parent has rows.
    return parent.isValid() ? 0 : int(m_zeilen.size());
}

QVariant Protokollliste::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_zeilen.size())
        return {};
    return m_zeilen.at(index.row());
}

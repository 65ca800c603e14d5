// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

// Where the game writes its trace lines.
class Protokoll
{
public:
    virtual ~Protokoll() = default;
    // Appends one line at the end of the log.
    virtual void write(const QString &line) = 0;
};

// The log as a list model: appending is amortised constant time and a hidden view costs nothing,
// so a long session's hundreds of thousands of lines stay cheap.
class Protokollliste : public QAbstractListModel, public Protokoll
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void write(const QString &line) override;
    const QStringList &lines() const { return m_zeilen; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QStringList m_zeilen;
};

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTest>

// Columns bewegung, schussTempo, feindSchussTempo and feuerRate with a row for each preset of the
// options window.
inline void zeilenDerVoreinstellungen()
{
    QTest::addColumn<int>("bewegung");
    QTest::addColumn<int>("schussTempo");
    QTest::addColumn<int>("feindSchussTempo");
    QTest::addColumn<int>("feuerRate");
    QTest::newRow("defaults") << 2000 << 19 << 3 << 2;
    QTest::newRow("easy") << 2300 << 24 << 2 << 1;
    QTest::newRow("hard") << 1700 << 12 << 4 << 3;
}

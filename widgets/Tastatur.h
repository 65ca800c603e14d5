// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

class QKeyEvent;

// The keys a key press stands for, best first and without modifiers: the key as the active layout
// reads it, then, where that is no Latin letter, the Latin letter of the same key.
QList<int> keysOf(QKeyEvent *event);

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Formular.h"

#include <QPointer>

namespace Fenster {

namespace {
// Becomes null when its window is destroyed, so a later window at the same address still takes
// over.
QPointer<QWidget> zuletztAktiv;
}

bool takesOverActivation(QWidget *window)
{
    if (zuletztAktiv == window)
        return false;
    zuletztAktiv = window;
    return true;
}

void forgetActivation(QWidget *window)
{
    // Hiding a window after another took over must keep that other one recorded.
    if (zuletztAktiv == window)
        zuletztAktiv = nullptr;
}

} // namespace Fenster

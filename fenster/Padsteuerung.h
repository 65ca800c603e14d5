// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Spielpad.h"

#include <QObject>
#include <QString>

// The button as SDL names it ("dpleft", "a"), as the settings file keeps pad buttons.
QString knopfname(Spielpad::Button knopf);

// Where what is pressed on the gamepad goes: in a running game to the action the player bound it to; anywhere else to the focused window, as the keyboard's arrows, Space, Escape and Enter
// would, with Back/Select for the main window's menu bar and Start for a new game.
class Padsteuerung : public QObject
{
public:
    explicit Padsteuerung(QObject *eltern = nullptr)
        : QObject(eltern)
    {
    }

    void gedrueckt(Spielpad::Button knopf);
};

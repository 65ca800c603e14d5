// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Spielpad.h"

#include <QObject>
#include <QString>

// The characters the pad picks a name from in the game-over dialog, in the order up walks them: the
// translation's alphabet, each character once, without those Windows-1252 (the high-score file's)
// cannot store and without control characters; German's when none is left.
QString Namenszeichen();
// The same for an alphabet zeichen.
QString Namenszeichen(const QString &zeichen);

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

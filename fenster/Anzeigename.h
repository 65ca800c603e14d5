// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

// What a player reads for a key or a pad button, in the language the game speaks; the settings file
// keeps other names, which read back on any layout (Tastenbelegung).
class Anzeigename
{
    Q_DECLARE_TR_FUNCTIONS(Anzeigename)

public:
    // The key as the desktop names it, in Qt's own translation ("Links", "Leertaste", "Strg"); a key
    // Qt has no readable name for by Qt's own name of it ("AltGr", "Dead_Grave"), else by its code.
    static QString taste(int taste);
    // The pad button (SDL's name, "dpleft") by what is printed on the pad ("Steuerkreuz links", "A");
    // empty for none, and a name the game does not know as it is.
    static QString knopf(const QString &knopf);
};

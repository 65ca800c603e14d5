// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Formular.h"

#include <QWidget>

class QListView;
class Protokollliste;

// The diagnostic log window: never shown by the game, it collects the trace lines for the whole run.
class TForm2 : public Formular<QWidget>
{
    Q_OBJECT
public:
    explicit TForm2(QWidget *eltern = nullptr);

    QListView *ListBox1;
    // The lines of ListBox1; the game writes to it.
    Protokollliste &protokoll() { return *m_zeilen; }

private:
    Protokollliste *m_zeilen;
};

extern TForm2 *Form2;

// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Textsitz.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace Fenster {

// True when window takes over as the active window from another of the game's windows (or from
// none); false when the activation only returns to it, e.g. after its own message box closed.
bool takesOverActivation(QWidget *window);
// A hidden window no longer counts as the last active one.
void forgetActivation(QWidget *window);

} // namespace Fenster

// A top-level window of the game: its OnActivate runs whenever it becomes the active window in
// place of another of the game's windows, whichever way that happened; its texts are fitted inside
// their controls whenever it is shown (Fenster::fitTexts).
template<typename Base>
class Formular : public Base
{
public:
    using Base::Base;
    virtual void OnActivate() {}

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::Hide)
            Fenster::forgetActivation(this);
        // Before the window's own showEvent and its first picture.
        if (e->type() == QEvent::Show)
            Fenster::fitTexts(this);
        // A window whose transient child became active is told so too; only the active one itself counts.
        if (e->type() == QEvent::WindowActivate && QApplication::activeWindow() == this
            && Fenster::takesOverActivation(this)) {
            const bool erledigt = Base::event(e);
            OnActivate();
            return erledigt;
        }
        return Base::event(e);
    }
};

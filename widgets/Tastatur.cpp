// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Tastatur.h"

#include <QGuiApplication>
#include <QKeyCombination>
#include <QKeyEvent>
#include <QtGui/private/qkeymapper_p.h>

#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <memory>

namespace {

bool istLateinischerBuchstabe(int taste)
{
    return taste >= Qt::Key_A && taste <= Qt::Key_Z;
}

// The letter the key with this XKB keycode carries on the US layout, or 0. On X11 and Wayland a key
// event's native scan code is its XKB keycode.
int lateinischerBuchstabeAmOrt(quint32 keycode)
{
    struct Freigabe
    {
        void operator()(xkb_keymap *k) const { xkb_keymap_unref(k); }
    };
    // Made on the first press that needs it, from the system's keyboard data.
    static const std::unique_ptr<xkb_keymap, Freigabe> us = [] {
        xkb_context *kontext = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        if (!kontext)
            return std::unique_ptr<xkb_keymap, Freigabe>();
        const xkb_rule_names namen{nullptr, nullptr, "us", nullptr, nullptr};
        std::unique_ptr<xkb_keymap, Freigabe> belegung(
            xkb_keymap_new_from_names(kontext, &namen, XKB_KEYMAP_COMPILE_NO_FLAGS));
        xkb_context_unref(kontext);
        return belegung;
    }();
    const xkb_keysym_t *symbole = nullptr;
    if (!us || xkb_keymap_key_get_syms_by_level(us.get(), keycode, 0, 0, &symbole) != 1)
        return 0;
    const int buchstabe = QChar::toUpper(char32_t(xkb_keysym_to_utf32(symbole[0])));
    return istLateinischerBuchstabe(buchstabe) ? buchstabe : 0;
}

} // namespace

QList<int> keysOf(QKeyEvent *event)
{
    // Qt's own shortcut matching reads the key this way; on X11 it adds the key's symbol in the first
    // Latin layout, so P stays P with a Cyrillic or Greek layout active.
    QList<int> tasten{event->key()};
    for (const int kombination : QKeyMapper::possibleKeys(event)) {
        const int taste = QKeyCombination::fromCombined(kombination).key();
        if (taste != Qt::Key_unknown && !tasten.contains(taste))
            tasten.append(taste);
    }
    // A letter of a layout without Latin letters among the player's: the US layout tells the letter of
    // the same key. A key that is no letter keeps its meaning alone (a comma on the place of US M).
    const QString plattform = QGuiApplication::platformName();
    if (QChar::isLetter(char32_t(event->key())) && std::ranges::none_of(tasten, istLateinischerBuchstabe)
        && event->nativeScanCode() != 0
        && (plattform == QLatin1String("xcb") || plattform == QLatin1String("wayland"))) {
        if (const int buchstabe = lateinischerBuchstabeAmOrt(event->nativeScanCode()))
            tasten.append(buchstabe);
    }
    return tasten;
}

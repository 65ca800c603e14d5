// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Anzeigename.h"

#include <QKeySequence>
#include <QMetaEnum>

#include <algorithm>

namespace {
// The other buttons' names, by SDL's.
struct Knopfname
{
    const char *sdl;
    const char *name;
};
const Knopfname Knopfnamen[] = {
    //: A pad button, as printed on it.
    {"start", QT_TRANSLATE_NOOP("Anzeigename", "Start")},
    //: A pad button, as printed on it (also called Select or View).
    {"back", QT_TRANSLATE_NOOP("Anzeigename", "Back")},
    //: The top button of a pad's left side.
    {"leftshoulder", QT_TRANSLATE_NOOP("Anzeigename", "Schulter links")},
    //: The top button of a pad's right side.
    {"rightshoulder", QT_TRANSLATE_NOOP("Anzeigename", "Schulter rechts")},
    //: The pad's cross-shaped directional button, pressed left.
    {"dpleft", QT_TRANSLATE_NOOP("Anzeigename", "Steuerkreuz links")},
    //: The pad's cross-shaped directional button, pressed right.
    {"dpright", QT_TRANSLATE_NOOP("Anzeigename", "Steuerkreuz rechts")},
    //: The pad's cross-shaped directional button, pressed up.
    {"dpup", QT_TRANSLATE_NOOP("Anzeigename", "Steuerkreuz hoch")},
    //: The pad's cross-shaped directional button, pressed down.
    {"dpdown", QT_TRANSLATE_NOOP("Anzeigename", "Steuerkreuz runter")},
};
} // namespace

QString Anzeigename::taste(int taste)
{
    // A modifier alone by the name a shortcut gives it ("Strg", where Qt's name of the key is "Steuerung").
    Qt::KeyboardModifier umschalter = Qt::NoModifier;
    switch (taste) {
    case Qt::Key_Control:
        umschalter = Qt::ControlModifier;
        break;
    case Qt::Key_Shift:
        umschalter = Qt::ShiftModifier;
        break;
    case Qt::Key_Alt:
        umschalter = Qt::AltModifier;
        break;
    case Qt::Key_Meta:
        umschalter = Qt::MetaModifier;
        break;
    default:
        break;
    }
    if (umschalter != Qt::NoModifier) {
        QString name = QKeySequence(umschalter).toString(QKeySequence::NativeText);
        if (name.endsWith(u'+'))
            name.chop(1);
        return name;
    }
    // Qt names only the keys of its own list and the characters; any other key (AltGr, a dead key)
    // comes out as a code no font shows, and a character that prints as nothing (the soft hyphen) as
    // nothing: those by Qt's own name of the key, else by their code.
    const QString name = QKeySequence(taste).toString(QKeySequence::NativeText);
    const bool lesbar = !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) { return c.isPrint() && !c.isSurrogate(); });
    if (lesbar)
        return name;
    if (const char *eigener = QMetaEnum::fromType<Qt::Key>().valueToKey(taste))
        return QString::fromLatin1(eigener + 4);
    return QStringLiteral("U+%1").arg(taste, 4, 16, QLatin1Char('0')).toUpper();
}

QString Anzeigename::knopf(const QString &knopf)
{
    // The face buttons' letters are the same on every pad and in every language.
    if (knopf == u"a" || knopf == u"b" || knopf == u"y")
        return knopf.toUpper();
    for (const auto &[sdl, name] : Knopfnamen) {
        if (knopf == QLatin1String(sdl))
            return tr(name);
    }
    return knopf;
}

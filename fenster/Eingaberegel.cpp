// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Eingaberegel.h"

namespace Eingaberegel {

Folge entscheide(QEvent::Type art, int taste, const Lage &lage)
{
    const bool eingabe = art == QEvent::KeyPress || art == QEvent::MouseButtonPress || art == QEvent::Wheel;
    // A player who turns the sound up or down during a replay wants to hear it, not to end it.
    if (art == QEvent::KeyPress && lage.tonTaste && lage.imHauptfenster && !lage.aufMenueleiste)
        return Folge::Weiter;
    if (eingabe && lage.vorfuehrung && (lage.imHauptfenster || lage.demo))
        return lage.aufMenueleiste || !lage.imHauptfenster ? Folge::BeendetUndWeiter : Folge::Beendet;
    const bool tasteArt = art == QEvent::KeyPress || art == QEvent::KeyRelease || art == QEvent::ShortcutOverride;
    // A tap of Alt would hand the next arrow keys and Space to the menu bar, where they choose
    // "Spiel beenden"; bound, the key is the player's and acts as any other.
    if (tasteArt && (taste == Qt::Key_Alt || taste == Qt::Key_Meta) && lage.spielLaeuft && lage.imHauptfenster)
        return art == QEvent::KeyPress && lage.gebunden ? Folge::Spieltaste : Folge::Verschluckt;
    // The desktop's other key for the menu bar; a player who bound it keeps it.
    if (art == QEvent::KeyPress && taste == Qt::Key_F10 && lage.mitMenueleiste && !lage.gebunden && !lage.spielLaeuft)
        return Folge::Menueleiste;
    return Folge::Weiter;
}

} // namespace Eingaberegel

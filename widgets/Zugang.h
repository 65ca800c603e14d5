// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Tafel;

// What assistive technology (a screen reader, through AT-SPI) is told about the game's own widgets,
// beyond what Qt says of its own: a window made straight on QWidget is a dialog when the window
// system is told it is one, else a frame; a picture box is an image; a Tafel is a list whose items
// are its rows.
namespace Zugang {

// Teaches Qt the above; once is enough, later calls do nothing. Before the first window is made.
void install();

// A Tafel's rows as they come and go, are renamed, or take the focus.
void rowAdded(Tafel *tafel, int row);
void rowRemoved(Tafel *tafel, int row);
void rowNameChanged(Tafel *tafel, int row);
void rowFocused(Tafel *tafel, int row);

} // namespace Zugang

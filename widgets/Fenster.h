// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QImage;
class QKeyEvent;
class QLabel;
class QRect;
class QRegion;
class QString;
class QWidget;

// Window conventions shared by all the game's windows.
namespace Fenster {

// Shows a hidden window and makes it the active one; a window already on screen is left exactly as it is.
void show(QWidget *window);
// Shows the window, restored if it was minimised, in front of the others and active, wherever it was.
void bringToFront(QWidget *window);

// Escape without modifiers closes window as its title bar's close button does; true when e was that.
bool closeOnEscape(QWidget *window, const QKeyEvent *e);

// Whenever window is shown, the window system keeps it above owner (both top-level windows), also
// while owner is full screen and on X11; window becomes a dialog that is never modal, and each stays
// a window of its own for Qt. Call it before window is first shown.
void keepAbove(QWidget *window, QWidget *owner);

// The menu bar of window takes the keys on its first item, as after a tap of Alt, and is drawn so;
// a menu bar that holds them already gives them back.
void takeMenuBar(QWidget *window);

// Places a top-level window with its frame at (left, top), moved just onto its screen's available area where that runs off it, and gives it a fixed client area of width × height.
void place(QWidget *window, int left, int top, int width, int height);

// A label sized to its text with its top-left corner at (x, y), white on the window's black.
QLabel *whiteLabel(QWidget *parent, const QString &text, int x, int y);

// Writes straight into the backing store of window (a top-level window) and sends what was written to
// the screen, a large rectangle in bands of at most 64 KB, without a repaint: area is in the store's
// device pixels, and fill writes each rectangle of it into the store's image. Where the store may no
// longer hold the window's whole picture (see repaintWhole), the whole window is repainted instead.
// False, with nothing written, while the window is not on screen or its store is no image of 32-bit
// opaque pixels; the caller then repaints the ordinary way.
bool writeToScreen(QWidget *window, const QRegion &area, const std::function<void(QImage &store, const QRect &r)> &fill);

// Paints region of widget the ordinary way: at once where the platform shows a paint at once, else
// with the next frame the compositor asks for.
void showNow(QWidget *widget, const QRegion &region);

// From now on window (a top-level window) is painted whole, the ordinary way, after every change
// that may cost its store the picture it showed: call it before the window is first shown.
void keepPictureWhole(QWidget *window);

// True while window's store still holds the whole picture it was last painted with; false where its
// size, scale or frame changed since, and the whole window is then painted anew the ordinary way.
// Asked by every frame that shows a change, also where the change is painted the ordinary way.
bool pictureWhole(QWidget *window);

// The window's whole picture is to be painted anew, as the first frame after its size, scale, state,
// frame or what lies over its content changed: soon, the ordinary way, and by the next writeToScreen
// at the latest. A window kept whole (keepPictureWhole) notices most such changes itself.
void repaintWhole(QWidget *window);

// Gives a main window's client area, fixed by place(), free to take any size (fixed false), or
// fixes it again at width × height.
void fixClientSize(QWidget *window, bool fixed, int width = 0, int height = 0);

// Gives every window of the application, and every message box, the PNG picture in resource as its
// icon, at the picture's own size. It is decoded whenever a window takes it on and not kept in memory
// between.
void setApplicationIcon(const QString &resource);

// Puts the application's style behind one that hands out the icon of a menu bar's extension button
// only when that button is first drawn or measured; every drawing is still the style's own. Call it
// once the application exists, before the first menu bar is made; calling it again does nothing.
void deferExtensionIcon();

// White-on-black look of the game's windows and their plain labels.
void setBlackBackground(QWidget *widget);
void setWhiteText(QWidget *widget);

} // namespace Fenster

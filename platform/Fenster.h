#pragma once

class QLabel;
class QString;
class QWidget;

// Window conventions shared by all the game's windows.
namespace Fenster {

// Shows a hidden window and makes it the active one; a window already on screen is left exactly as it is.
void show(QWidget *window);
// Shows the window, restored if it was minimised, in front of the others and active, wherever it was.
void bringToFront(QWidget *window);

// Places a top-level window with its frame at (left, top) and gives it a fixed client area of width × height.
void place(QWidget *window, int left, int top, int width, int height);

// A label sized to its text with its top-left corner at (x, y), white on the window's black.
QLabel *whiteLabel(QWidget *parent, const QString &text, int x, int y);

// White-on-black look of the game's windows and their plain labels.
void setBlackBackground(QWidget *widget);
void setWhiteText(QWidget *widget);

} // namespace Fenster

#pragma once

class QLabel;
class QString;
class QWidget;

// Window conventions shared by all the game's windows.
namespace Fenster {

// Shows a hidden window and makes it the active one; a window already on screen is left exactly as it is.
void zeige(QWidget *fenster);

// Places a top-level window with its frame at (links, oben) and gives it a fixed client area of breite × hoehe.
void platziere(QWidget *fenster, int links, int oben, int breite, int hoehe);

// A label sized to its text with its top-left corner at (x, y), white on the window's black.
QLabel *weissesLabel(QWidget *eltern, const QString &text, int x, int y);

// White-on-black look of the game's windows and their plain labels.
void schwarzerHintergrund(QWidget *w);
void weisseSchrift(QWidget *w);

} // namespace Fenster

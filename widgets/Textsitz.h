// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace Fenster {

// Fits the text of every label, button, radio button and check box of window inside its control, and
// every table's columns to their cells and headers. A control whose text fits keeps its designed
// place, size and face. One whose text does not grows to the right, then downward, as far as it needs
// and as the window's client area leaves free 3 pixels from another control and the edge; where
// that is not enough its face narrows, at the same point size; a label still too long wraps downward.
// A table's columns share its width by what their texts need, in a narrower face where they need more;
// a menu bar whose items need more than its width narrows its face too.
// Called each time the window is shown (narrower faces load only then); while it is shown, a text
// changed is fitted again before the window's next picture.
void fitTexts(QWidget *window);

} // namespace Fenster

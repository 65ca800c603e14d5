#include "Tastatur.h"

#include <QKeyCombination>
#include <QKeyEvent>
#include <QtGui/private/qkeymapper_p.h>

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
    return tasten;
}

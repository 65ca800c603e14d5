/*
 * Remembers the last window to claim activation; repeat claims return false until it is forgotten.
 */
#include "Formular.h"

#include <QPointer>

namespace Fenster {

namespace {
// Becomes null when that window is destroyed.
QPointer<QWidget> zuletztAktiv;
}

bool uebernimmtAktivierung(QWidget *fenster)
{
    if (zuletztAktiv == fenster)
        return false;
    zuletztAktiv = fenster;
    return true;
}

void vergissAktivierung(QWidget *fenster)
{
    if (zuletztAktiv == fenster)
        zuletztAktiv = nullptr;
}

} // namespace Fenster

/*
 * Remembers the last active window to tell switches from returns.
 */
#include "Formular.h"

#include <QPointer>

namespace Fenster {

namespace {
// Becomes null once that window is destroyed.
QPointer<QWidget> zuletztAktiv;
}

bool takesOverActivation(QWidget *window)
{
    if (zuletztAktiv == window)
        return false;
    zuletztAktiv = window;
    return true;
}

void forgetActivation(QWidget *window)
{
    // Hiding another window keeps the record.
    if (zuletztAktiv == window)
        zuletztAktiv = nullptr;
}

} // namespace Fenster

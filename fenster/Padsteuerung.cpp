#include "Padsteuerung.h"

#include "Unit1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenuBar>

namespace {
using Knopf = Spielpad::Button;

// Where a key typed now would go: the open popup, the focused widget, or else the active window.
QWidget *tastenziel()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget *fokus = QApplication::focusWidget())
        return fokus;
    return QApplication::activeWindow();
}

void tippe(QWidget *ziel, int taste, Qt::KeyboardModifiers umschalter = Qt::NoModifier)
{
    if (!ziel)
        return;
    QKeyEvent drueck(QEvent::KeyPress, taste, umschalter);
    QCoreApplication::sendEvent(ziel, &drueck);
    QKeyEvent los(QEvent::KeyRelease, taste, umschalter);
    QCoreApplication::sendEvent(ziel, &los);
}

// The key that presses or picks what ziel is: Enter in a list (a combo box's open popup), F4 on a
// combo box, whose Space would type into its text, Space on buttons and everything else.
int aktivierTaste(QWidget *ziel)
{
    if (qobject_cast<QAbstractItemView *>(ziel) || (ziel && qobject_cast<QAbstractItemView *>(ziel->parentWidget())))
        return Qt::Key_Return;
    if (qobject_cast<QComboBox *>(ziel) || (ziel && qobject_cast<QComboBox *>(ziel->parentWidget())))
        return Qt::Key_F4;
    return Qt::Key_Space;
}

// A tap of Alt on the main window: its menu bar takes the keys, on its first item.
void oeffneMenueleiste()
{
    QKeyEvent vorab(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(Form1, &vorab);
    tippe(Form1, Qt::Key_Alt, Qt::AltModifier);
}
} // namespace

void Padsteuerung::gedrueckt(Spielpad::Button knopf)
{
    if (Form1->spielLaeuft()) {
        // The game's own keys, as ever: sideways, fire, pause.
        switch (knopf) {
        case Knopf::Left:
            Form1->Tastendruck(Qt::Key_Left);
            break;
        case Knopf::Right:
            Form1->Tastendruck(Qt::Key_Right);
            break;
        case Knopf::A:
        case Knopf::RightShoulder:
            Form1->Tastendruck(Qt::Key_Space);
            break;
        case Knopf::Start:
            Form1->Tastendruck(Qt::Key_Pause);
            break;
        default:
            break;
        }
        return;
    }
    QWidget *ziel = tastenziel();
    switch (knopf) {
    case Knopf::Left:
        tippe(ziel, Qt::Key_Left);
        break;
    case Knopf::Right:
        tippe(ziel, Qt::Key_Right);
        break;
    case Knopf::Up:
        tippe(ziel, Qt::Key_Up);
        break;
    case Knopf::Down:
        tippe(ziel, Qt::Key_Down);
        break;
    case Knopf::A:
        tippe(ziel, aktivierTaste(ziel));
        break;
    case Knopf::B:
        tippe(ziel, Qt::Key_Escape);
        break;
    case Knopf::Back:
        oeffneMenueleiste();
        break;
    case Knopf::Start:
        Form1->Start1Click();
        break;
    default:
        break;
    }
}

#include "Fenster.h"

#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPalette>
#include <QWidget>

namespace Fenster {

void show(QWidget *window)
{
    if (!window->isVisible())
        bringToFront(window);
}

void bringToFront(QWidget *window)
{
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void place(QWidget *window, int left, int top, int width, int height)
{
    window->move(left, top);
    if (auto *hauptfenster = qobject_cast<QMainWindow *>(window)) {
        // The menu bar sits above the client area, so only the central part gets the fixed size.
        hauptfenster->centralWidget()->setFixedSize(width, height);
        hauptfenster->layout()->setSizeConstraint(QLayout::SetFixedSize);
        // The window takes its full size, menu bar included, before it is first shown: resized
        // between being made and being mapped, it would be placed by its client area instead of
        // its frame, a title bar too high and a border too far left.
        hauptfenster->layout()->activate();
    } else {
        window->setFixedSize(width, height);
    }
}

QLabel *whiteLabel(QWidget *parent, const QString &text, int x, int y)
{
    auto *label = new QLabel(text, parent);
    setWhiteText(label);
    label->move(x, y);
    label->adjustSize();
    return label;
}

void setBlackBackground(QWidget *widget)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, Qt::black);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void setWhiteText(QWidget *widget)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Text, Qt::white);
    pal.setColor(QPalette::ButtonText, Qt::white);
    widget->setPalette(pal);
}

} // namespace Fenster

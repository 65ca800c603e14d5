#include "Fenster.h"

#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPalette>
#include <QWidget>

namespace Fenster {

void zeige(QWidget *fenster)
{
    if (fenster->isVisible())
        return;
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

void platziere(QWidget *fenster, int links, int oben, int breite, int hoehe)
{
    fenster->move(links, oben);
    if (auto *hauptfenster = qobject_cast<QMainWindow *>(fenster)) {
        // The menu bar sits above the client area, so only the central part gets the fixed size.
        hauptfenster->centralWidget()->setFixedSize(breite, hoehe);
        hauptfenster->layout()->setSizeConstraint(QLayout::SetFixedSize);
        // The window takes its full size, menu bar included, before it is first shown: resized
        // between being made and being mapped, it would be placed by its client area instead of
        // its frame, a title bar too high and a border too far left.
        hauptfenster->layout()->activate();
    } else {
        fenster->setFixedSize(breite, hoehe);
    }
}

QLabel *weissesLabel(QWidget *eltern, const QString &text, int x, int y)
{
    auto *label = new QLabel(text, eltern);
    weisseSchrift(label);
    label->move(x, y);
    label->adjustSize();
    return label;
}

void schwarzerHintergrund(QWidget *w)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::black);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void weisseSchrift(QWidget *w)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Text, Qt::white);
    pal.setColor(QPalette::ButtonText, Qt::white);
    w->setPalette(pal);
}

} // namespace Fenster

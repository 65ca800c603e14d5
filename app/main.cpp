/*
 * Prepares Qt before the application object exists, then runs the event loop.
 */
#include "Bildfeld.h"
#include "Formulare.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    Bildfeld::prepareApplication();
    QApplication app(argc, argv);
    const Programm programm;
    return QApplication::exec();
}

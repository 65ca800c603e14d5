#include "Formulare.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const Programm programm;
    return QApplication::exec();
}

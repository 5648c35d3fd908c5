#include "app/program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app::Program program;
    program.start();
    return QApplication::exec();
}

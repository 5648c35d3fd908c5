#include "app/early_start.h"
#include "app/program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    app::startEarlyWork();
    // The branches browser (Qt WebEngine, loaded on demand) needs shared GL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    app::Program program;
    program.start();
    return QApplication::exec();
}

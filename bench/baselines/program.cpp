// The program as main() starts it, ending at its first idle pass; links what
// the program links.
#include "idle_exit.h"

#include "app/early_start.h"
#include "app/program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const auto spawned = bench::spawnTime(argc, argv);
    app::startEarlyWork();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    app::Program program;
    program.start();
    bench::exitWhenIdle(spawned);
    return QApplication::exec();
}

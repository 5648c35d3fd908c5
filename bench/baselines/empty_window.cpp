// Baseline: an empty Qt main window, shown; links Qt Widgets only.
#include "idle_exit.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    const auto spawned = bench::spawnTime(argc, argv);
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    bench::exitWhenIdle(spawned);
    return QApplication::exec();
}

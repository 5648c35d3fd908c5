// Baseline: a Qt main window showing one line of text, which sets up and
// shapes a font as any real window does; links Qt Widgets only.
#include "idle_exit.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    const auto spawned = bench::spawnTime(argc, argv);
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Расчет массы металлопроката"), &window));
    window.show();
    bench::exitWhenIdle(spawned);
    return QApplication::exec();
}

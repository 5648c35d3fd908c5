#include "app/program.h"

#include "ui/dispatch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMainWindow>

class TForm5 : public QMainWindow {};

namespace app {

Program::Program() = default;
Program::~Program() = default;

void Program::start()
{
    ui::setApplicationTitle(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    m_form5 = std::make_unique<TForm5>();
    m_form5->show();
}

}  // namespace app

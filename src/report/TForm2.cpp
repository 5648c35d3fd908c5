#include "report/TForm2.h"

TForm2::TForm2(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form2"));
    Memo1 = new ui::TMemo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    setCentralWidget(Memo1);
}

void TForm2::showPreview()
{
    show();
    raise();
    activateWindow();
}

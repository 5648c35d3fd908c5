#pragma once
// The print preview: the report text in an editable memo, printing, copy, cut.
#include "ui/controls.h"

#include <QMainWindow>

class TForm2 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    ui::TMemo* Memo1 = nullptr;

    // Shows the window without waiting and brings it to the front.
    void showPreview();
};

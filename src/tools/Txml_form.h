#pragma once
// The branch-offices browser window.
#include <QDialog>

class Txml_form : public QDialog {
    Q_OBJECT
public:
    explicit Txml_form(QWidget* parent = nullptr);
};

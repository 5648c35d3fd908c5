#pragma once
// Page 1: I-beams of the additional series (Д).
#include "calculators/page_pattern.h"

namespace calc {

class Page1 : public ui::TabcPage {
    Q_OBJECT
public:
    Page1(Shell& shell, QWidget* parent);

    void abcPage1MouseMove();
    void RadioGroup2Click();
    void Button3Click();
    void Button4Click();

    ui::TRadioGroup* RadioGroup2;
    ui::TLabel* Label6;
    ui::TComboBox* ComboBox2;
    ui::TLabel* Label8;
    ui::TEdit* Edit3;
    ui::TLabel* Label9;
    ui::TGroupBox* GroupBox2;
    ui::TLabel* Label10;
    ui::TEdit* Edit4;
    ui::TLabel* Label11;
    ui::TButton* Button3;
    ui::TButton* Button4;

    static const Factor kTable[10];

private:
    Shell& m_shell;
};

}  // namespace calc

#pragma once
// Page 11 (reinforcing bar) and page 6 (steel balls).
#include "calculators/products/channels.h"

namespace calc {

// Reinforcing bar: mass from length, length from mass.
class Page11 : public OneListPage {
public:
    Page11(Shell& shell, QWidget* parent);
    void abcPage11MouseMove() { hover(); }
    void RadioGroup11Click() { switchMode(); }
    void Button22Click() { clear(); }
    void Button21Click() { compute(); }

    // Diameter, kg per metre, stored metres per kg.
    static const Factor kTable[20];
};

// Steel balls: mass from a count, count from mass; results with four
// significant digits.
class Page6 : public ui::TabcPage {
    Q_OBJECT
public:
    Page6(Shell& shell, QWidget* parent);

    void abcPage6MouseMove();
    QString hoverText() const override;
    void RadioGroup7Click();
    void Button13Click();
    void Button12Click();

    ui::TRadioGroup* RadioGroup7;
    ui::TLabel* Label27;
    ui::TComboBox* ComboBox6;
    ui::TLabel* Label28;
    ui::TEdit* Edit11;
    ui::TLabel* Label29;
    ui::TGroupBox* GroupBox6;
    ui::TLabel* Label30;
    ui::TEdit* Edit12;
    ui::TLabel* Label31;
    ui::TButton* Button12;
    ui::TButton* Button13;

    // Diameter, kg per ball, stored balls per kg.
    static const Factor kTable[13];

private:
    Shell& m_shell;
};

} // namespace calc

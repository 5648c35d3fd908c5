#pragma once
// Page 42: square steel profile pipes; the inverse mode takes the mass in
// tonnes, and the units live in the captions of the input and result.
#include "calculators/pipes/pipe_pattern.h"

namespace calc {

class Page42 : public ui::TabcPage {
    Q_OBJECT
public:
    Page42(Shell& shell, QWidget* parent);

    void abcPage42MouseMove();
    QString hoverText() const override;
    void RadioGroup42Click();
    void Button82Click();
    void ComboBox55Change();
    void ComboBox56Change();
    void Button83Click();

    ui::TRadioGroup* RadioGroup42;
    ui::TLabel* Label248;
    ui::TComboBox* ComboBox55;
    ui::TLabel* Label249;
    ui::TComboBox* ComboBox56;
    ui::TLabel* Label250;
    ui::TEdit* Edit83;
    ui::TGroupBox* GroupBox41;
    ui::TLabel* Label252;
    ui::TEdit* Edit84;
    ui::TButton* Button82;
    ui::TButton* Button83;

    // Side, walls with kg per metre and stored metres per tonne.
    static const PipeSize kTable[20];

private:
    Shell& m_shell;
};

} // namespace calc

#pragma once
// Page 62: tubing pipes and their couplings. Laid out like a calculator page,
// it computes nothing: its buttons have no action and its result group is empty.
#include "calculators/page_pattern.h"

namespace calc {

class Page62 : public ui::TabcPage {
    Q_OBJECT
public:
    Page62(Shell& shell, QWidget* parent);

    void abcPage62MouseMove();
    QString hoverText() const override;
    void RadioGroup61Click();

    ui::TRadioGroup* RadioGroup61;
    ui::TComboBox* ComboBox81;
    ui::TComboBox* ComboBox82;
    ui::TLabel* Label384;
    ui::TEdit* Edit131;
    ui::TButton* Button122;
    ui::TButton* Button123;

private:
    Shell& m_shell;
};

} // namespace calc

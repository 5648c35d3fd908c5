#pragma once
// Page 35: seamless steel pipes. An outer diameter picks the note shown under
// "Примечание:" and the walls offered in the wall list; the compute takes the
// factor of the chosen diameter and wall from the mass table.
#include "calculators/page_pattern.h"

namespace calc {

class Page35 : public ui::TabcPage {
    Q_OBJECT
public:
    Page35(Shell& shell, QWidget* parent);

    void abcPage35MouseMove();
    QString hoverText() const override;
    void ComboBox44Change();
    void Button70Click();
    void RadioGroup34Click();
    void Button69Click();

    ui::TRadioGroup* RadioGroup34;
    ui::TLabel* Label194;
    ui::TComboBox* ComboBox44;
    ui::TLabel* Label195;
    ui::TLabel* Label196;
    ui::TComboBox* ComboBox45;
    ui::TLabel* Label197;
    ui::TLabel* Label232;
    ui::TLabel* Label233;
    ui::TLabel* Label234;
    ui::TLabel* Label198;
    ui::TEdit* Edit68;
    ui::TLabel* Label199;
    ui::TGroupBox* GroupBox35;
    ui::TLabel* Label200;
    ui::TEdit* Edit69;
    ui::TLabel* Label201;
    ui::TButton* Button69;
    ui::TButton* Button70;

private:
    // The compute for one mode: 0 mass from length, 1 length from mass.
    void computeFor(int mode);

    Shell& m_shell;
};

}  // namespace calc

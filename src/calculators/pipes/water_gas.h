#pragma once
// Page 34: water-gas pipes. A bore list with the bore's outer diameter, a wall
// list rebuilt per bore, and a box that keeps the inputs through a mode switch.
#include "calculators/pipes/pipe_pattern.h"

namespace calc {

class Page34 : public ui::TabcPage {
    Q_OBJECT
public:
    Page34(Shell& shell, QWidget* parent);

    void abcPage34MouseMove();
    QString hoverText() const override;
    void ComboBox43Change();
    void ComboBox42Change();
    void RadioGroup33Click();
    void Button68Click();
    void Button67Click();

    ui::TRadioGroup* RadioGroup33;
    ui::TCheckBox* CheckBox1;
    ui::TLabel* Label186;
    ui::TComboBox* ComboBox43;
    ui::TLabel* Label187;
    ui::TLabel* Label188;
    ui::TComboBox* ComboBox42;
    ui::TLabel* Label189;
    ui::TLabel* Label226;
    ui::TLabel* Label228;
    ui::TLabel* Label227;
    ui::TLabel* Label190;
    ui::TEdit* Edit66;
    ui::TLabel* Label191;
    ui::TGroupBox* GroupBox34;
    ui::TLabel* Label192;
    ui::TEdit* Edit67;
    ui::TLabel* Label193;
    ui::TButton* Button67;
    ui::TButton* Button68;

    // Bore, outer diameter, walls with kg per metre and stored metres per kg.
    static const PipeSize kTable[15];

private:
    // The bore list and wall list at their first items, input "1", no outer diameter.
    void resetInputs();
    Shell& m_shell;
};

} // namespace calc

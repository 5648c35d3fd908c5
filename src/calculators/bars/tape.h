#pragma once
// Page 39: hot-rolled steel tape. A width list, a thickness list rebuilt for
// each width, and a designation example that blocks the compute until a clear.
#include "calculators/page_pattern.h"

#include <span>

namespace calc {

// A width of tape and its cells: thickness, kg per metre, stored metres per kg.
struct TapeWidth {
    const char* label;
    std::span<const Factor> cells;
};

class Page39 : public ui::TabcPage {
    Q_OBJECT
public:
    Page39(Shell& shell, QWidget* parent);

    void abcPage39MouseMove();
    QString hoverText() const override;
    void RadioGroup39Click();
    void ComboBox52Change();
    void Label244Click();
    void Edit77Enter();
    void Button78Click();
    void Button5Click();

    ui::TLabel* Label235;
    ui::TLabel* Label236;
    ui::TRadioGroup* RadioGroup39;
    ui::TComboBox* ComboBox52;
    ui::TComboBox* ComboBox53;
    ui::TLabel* Label244;
    ui::TLabel* Label242;
    ui::TEdit* Edit77;
    ui::TLabel* Label241;
    ui::TEdit* Edit76;
    ui::TLabel* Label245;
    ui::TButton* Button5;
    ui::TButton* Button78;

    // The thicknesses of tape, in order; each width offers one run of them.
    static const char* const kThicknessSeries[13];
    static const TapeWidth kWidths[30];

private:
    Shell& m_shell;
};

} // namespace calc

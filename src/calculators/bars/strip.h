#pragma once
// Page 8: steel strip. A width list, a thickness list rebuilt for each width,
// and a table of factors by width and thickness.
#include "calculators/page_pattern.h"

namespace calc {

// A width of the width list and how many thicknesses of the series it has.
struct StripWidth {
    const char* label;
    int thicknesses;
};

class Page8 : public ui::TabcPage {
    Q_OBJECT
public:
    Page8(Shell& shell, QWidget* parent);

    void abcPage8MouseMove();
    QString hoverText() const override;
    void RadioGroup9Click();
    void ComboBox8Click();
    void ComboBox8Change();
    void ComboBox9Change();
    void Button16Click();
    void Button17Click();

    ui::TRadioGroup* RadioGroup9;
    ui::TLabel* Label37;
    ui::TComboBox* ComboBox8;
    ui::TLabel* Label38;
    ui::TComboBox* ComboBox9;
    ui::TLabel* Label39;
    ui::TEdit* Edit15;
    ui::TLabel* Label40;
    ui::TGroupBox* GroupBox8;
    ui::TLabel* Label41;
    ui::TEdit* Edit16;
    ui::TLabel* Label42;
    ui::TButton* Button16;
    ui::TButton* Button17;

    // The widths at list positions 1..37 and the series of thicknesses (mm).
    static constexpr StripWidth kWidths[37] = {
        {"12", 5},   {"14", 5},   {"16", 9},   {"18", 9},   {"20", 11},  {"22", 12},  {"25", 13},  {"28", 14},
        {"30", 14},  {"32", 15},  {"36", 15},  {"40", 18},  {"45", 19},  {"50", 20},  {"55", 20},  {"60", 21},
        {"63", 22},  {"65", 22},  {"70", 21},  {"75", 21},  {"80", 24},  {"85", 24},  {"90", 24},  {"95", 24},
        {"100", 24}, {"105", 24}, {"110", 24}, {"120", 24}, {"125", 24}, {"130", 24}, {"140", 24}, {"150", 24},
        {"160", 24}, {"170", 24}, {"180", 24}, {"190", 24}, {"200", 24},
    };
    static constexpr const char* kThicknesses[24] = {
        "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "14", "16", "18",
        "20", "22", "25", "28", "30", "32", "36", "40", "45", "50", "56", "60",
    };

    // The cell of width position w (1..37) and thickness position t
    // (1..n(w)): kg per metre and stored metres per kg; nullptr outside.
    static const Factor* cell(int w, int t);

private:
    Shell& m_shell;
};

}  // namespace calc

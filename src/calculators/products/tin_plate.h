#pragma once
// Page 27: tin plate in sheets. A sheet size, a thickness and a count of
// sheets give the total area and the total mass.
#include "calculators/page_pattern.h"

namespace calc {

// One sheet size: its area in square metres and the mass of one sheet, kg,
// for each thickness of kTinThicknesses.
struct TinSheet {
    const char* label;
    Real area;
    Real mass[7];
};

extern const char* const kTinThicknesses[7];
extern const TinSheet kTinSheets[21];

class Page27 : public ui::TabcPage {
    Q_OBJECT
public:
    Page27(Shell& shell, QWidget* parent);

    void abcPage27MouseMove();
    QString hoverText() const override;
    void ComboBox32Change();
    void ComboBox33Change();
    void Button52Click();
    void Button53Click();
    void Button51Click();

    ui::TLabel* Label136;
    ui::TComboBox* ComboBox32;
    ui::TLabel* Label138;
    ui::TComboBox* ComboBox33;
    ui::TLabel* Label137;
    ui::TLabel* Label141;
    ui::TEdit* Edit49;
    ui::TLabel* Label143;
    ui::TGroupBox* GroupBox26;
    ui::TLabel* Label144;
    ui::TEdit* Edit51;
    ui::TLabel* Label142;
    ui::TButton* Button53;
    ui::TGroupBox* GroupBox25;
    ui::TLabel* Label139;
    ui::TEdit* Edit50;
    ui::TLabel* Label140;
    ui::TButton* Button51;
    ui::TButton* Button52;
    ui::TLabel* Label255;

private:
    // The chosen sheet size, or nullptr.
    const TinSheet* chosenSheet() const;

    Shell& m_shell;
};

}  // namespace calc

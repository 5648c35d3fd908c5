#pragma once
// Formula pages: non-ferrous bars, sheet and wire. The size is the number shown
// in the size list (an item picked or a text typed), the density an alloy's,
// chosen by the position of the selected grade or fixed; mode 0 multiplies the
// mass of one unit by the length or area, mode 1 divides the mass by it.
#include "calculators/page_pattern.h"
#include "ui/form.h"

#include <optional>
#include <span>
#include <vector>

namespace calc {

// A grade list item and its density, g/cm³.
struct AlloyGrade {
    const char* label;
    Real density;
};

// The items shown with the locale's decimal mark, blanks kept.
QStringList localItems(std::span<const char* const> items);

// A control of a formula page: form name and caption or initial text. A role
// without a name is a control the page does not have.
struct FormulaControl {
    const char* name = nullptr;
    const char* text = "";
};

// The controls of a formula page by role; all pages share one layout.
struct FormulaForm {
    const char* page;
    FormulaControl modeGroup;
    const char* modes[2];
    FormulaControl gradeCaption = {}, gradeList = {};
    FormulaControl sizeCaption, sizeList, sizeUnit = {};
    FormulaControl inputCaption, input, inputUnit = {};
    FormulaControl resultGroup, resultCaption, result, resultUnit;
    FormulaControl sectionCaption = {}, section = {}, sectionUnit = {};
    FormulaControl compute, clear;
};

// The quantity a page measures besides the mass: its caption and unit, which
// the mode switch puts on the input in mode 0 and on the result in mode 1.
struct FormulaQuantity {
    const char* caption;
    const char* unit;
};

// A caption the mode switch sets, by the label's form name.
struct FormulaCaption {
    const char* label;
    const char* mode0;
    const char* mode1;
};

// Mass of one unit of length or area from the size and the density.
using UnitMass = Real (*)(Real size, Real density);
Real squareBarMass(Real side, Real density);       // a × a × ρ
Real roundBarMass(Real diameter, Real density);    // d × d × 3.14 / 4 × ρ
Real wireSection(Real diameter);                   // (d / 2)² × 3.14
Real wireMass(Real diameter, Real density);        // (d / 2)² × 3.14 × ρ
Real sheetMass(Real thickness, Real density);      // t × ρ

struct FormulaData {
    FormulaForm form;
    std::span<const char* const> sizes;  // the size items as written
    std::span<const AlloyGrade> grades;       // empty: the density is fixed
    Real density;                        // the fixed density
    UnitMass unitMass;
    Real scale;                          // 1000 turns mm², m and g/cm³ into kg; 1 on wire pages
    const char* product;
    FormulaQuantity measure;
    std::span<const FormulaCaption> captions = {};  // set in place of the measure's captions
    bool clearBeforeCaptions = false;           // the mode switch clears first
    bool clearKeepsGrade = false;
};

// The controls of a formula page, laid out, with `extra` controls after them.
std::vector<ui::ControlDef> formulaControls(const FormulaData& data, std::span<const ui::ControlDef> extra = {});

class FormulaPage : public ui::TabcPage {
    Q_OBJECT
public:
    FormulaPage(Shell& shell, QWidget* parent, const FormulaData& data, std::span<const ui::ControlDef> extra = {});

    QString hoverText() const override;

    ui::TRadioGroup* modeGroup;
    ui::TComboBox* gradeList = nullptr;
    ui::TComboBox* sizeList;
    ui::TLabel* inputCaption;
    ui::TEdit* input;
    ui::TLabel* inputUnit = nullptr;
    ui::TLabel* resultCaption;
    ui::TEdit* result;
    ui::TLabel* resultUnit;
    ui::TEdit* section = nullptr;
    ui::TButton* computeButton;
    ui::TButton* clearButton;

protected:
    // Binds the page's form-named handlers.
    void bind(ui::Handler hover, ui::Handler modeSwitch, ui::Handler compute, ui::Handler clear);

    int mode() const { return modeGroup->itemIndex(); }

    // Hover: panel 0 := the hover text.
    void hover();
    void setCaptions();
    void switchMode();
    void clear();
    // Result := mass or length; with no grade chosen, result := empty.
    void compute();

    // The density of the chosen grade, the fixed one, or none.
    std::optional<Real> density() const;
    Real parseSize() const;
    // Mode 0: mass of the input length; mode 1: length of the input mass.
    Real massOrLength(Real density) const;
    Real lengthOf(Real density) const;

private:
    Shell& m_shell;
    const FormulaData& m_data;
};

// A result as the page writes it: `precision` significant digits, from the
// value as a double holds it when `throughDouble`.
QString resultText(Real value, int precision = 15, bool throughDouble = false);

}  // namespace calc

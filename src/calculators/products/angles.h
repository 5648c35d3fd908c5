#pragma once
// Angle pages 18, 22 and 23: a flange-width list, a thickness list rebuilt for
// the chosen width, and a factor per (width, thickness) cell.
#include "calculators/page_pattern.h"

#include <span>

namespace calc {

// One flange width and its thicknesses, each with kg per metre and stored
// metres per kg.
struct AngleWidth {
    const char* label;
    std::span<const Factor> thicknesses;
};

extern const AngleWidth kEqualAngles[17];
extern const AngleWidth kUnequalAngles[23];
extern const AngleWidth kBentAngles[9];

// The form names of an angle page's controls, by role.
struct AngleNames {
    const char* page;
    const char* modeGroup;
    const char* widthCaption;
    const char* widthList;
    const char* thicknessCaption;
    const char* thicknessList;
    const char* inputCaption;
    const char* input;
    const char* inputUnit;
    const char* resultGroup;
    const char* resultCaption;
    const char* result;
    const char* resultUnit;
    const char* compute;
    const char* clear;
};

// What the three pages share: layout, hover, mode switch, clear, the chosen
// cell and the rebuild of the thickness list. The width handler and the
// compute are each page's own.
class AnglePage : public ui::TabcPage {
    Q_OBJECT
public:
    AnglePage(Shell& shell, QWidget* parent, const AngleNames& names, std::span<const AngleWidth> widths,
              const char* product, bool thicknessFirstInTabOrder);

    QString hoverText() const override;

    ui::TRadioGroup* modeGroup;
    ui::TComboBox* widthList;
    ui::TComboBox* thicknessList;
    ui::TLabel* inputCaption;
    ui::TEdit* input;
    ui::TLabel* inputUnit;
    ui::TLabel* resultCaption;
    ui::TEdit* result;
    ui::TLabel* resultUnit;
    ui::TButton* computeButton;
    ui::TButton* clearButton;

protected:
    void hover();
    void switchMode();
    void clear();
    // The chosen width's row, or nullptr for the placeholder or no selection.
    const AngleWidth* chosenWidth() const;
    // The chosen (width, thickness) cell, or nullptr.
    const Factor* chosenCell() const;
    // result := input × the cell's factor for the mode.
    void writeProduct(const Factor& cell);
    // The thickness items become "Нет выбора" and the chosen width's
    // thicknesses (none without a width); the shown text stays.
    void rebuildThicknesses();

private:
    Shell& m_shell;
    std::span<const AngleWidth> m_widths;
    const char* m_product;
};

// Page 18: equal angles. A width change (pick or edit) rebuilds the
// thicknesses; any missing choice gives "Нет выбора".
class Page18 : public AnglePage {
    Q_OBJECT
public:
    Page18(Shell& shell, QWidget* parent);
    void abcPage18MouseMove() { hover(); }
    void RadioGroup18Click() { switchMode(); }
    void Button36Click() { clear(); }
    void ComboBox19Change();
    void Button35Click();
};

// Unequal (22) and bent (23) angles: a missing thickness gives "Не выбрано".
class TwoListAnglePage : public AnglePage {
    Q_OBJECT
public:
    using AnglePage::AnglePage;

protected:
    void compute();
};

// Page 22: unequal angles. Only a pick of a width rebuilds the thicknesses.
class Page22 : public TwoListAnglePage {
    Q_OBJECT
public:
    Page22(Shell& shell, QWidget* parent);
    void abcPage22MouseMove() { hover(); }
    void RadioGroup22Click() { switchMode(); }
    void Button44Click() { clear(); }
    void ComboBox26Click();
    void Button43Click() { compute(); }
};

// Page 23: bent equal angles. A width change first selects the thickness
// placeholder, then rebuilds.
class Page23 : public TwoListAnglePage {
    Q_OBJECT
public:
    Page23(Shell& shell, QWidget* parent);
    void abcPage23MouseMove() { hover(); }
    void RadioGroup23Click() { switchMode(); }
    void Button46Click() { clear(); }
    void ComboBox28Change();
    void Button45Click() { compute(); }
};

}  // namespace calc

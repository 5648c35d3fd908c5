#pragma once
// Channel pages 13, 15, 16 and 17: one-list pages whose mode switch clears
// first and whose clear writes the placeholder item's text.
#include "calculators/page_pattern.h"
#include "ui/form.h"

#include <span>
#include <vector>

namespace calc {

// Channel numbers with kg per metre and stored metres per kg. Page 15 shares
// page 13's rows; its items carry the suffix "П".
extern const Factor kSlopedFlanges[22];
extern const Factor kMotorVehicle[4];
extern const Factor kRailwayCar[10];

// The form names of a one-list page's controls, in the order of its layout.
struct OneListNames {
    const char* page;
    const char* modeGroup;
    const char* sizeCaption;
    const char* sizeList;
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

// A one-list page computing mass from length and length from mass: the mode
// switch runs the clear first and sets the captions after; the clear writes
// "Не выбрано" to the list, "1" to the input and empties the result.
class OneListPage : public ui::TabcPage {
    Q_OBJECT
public:
    OneListPage(Shell& shell, QWidget* parent, const OneListNames& names, std::span<const ui::ControlDef> controls,
        std::span<const Factor> table, const char* product);

    ui::TRadioGroup* modeGroup;
    ui::TComboBox* sizeList;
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
    void compute();

private:
    Shell& m_shell;
    std::span<const Factor> m_table;
    const char* m_product;
};

class Page13 : public OneListPage {
public:
    Page13(Shell& shell, QWidget* parent);
    void abcPage13MouseMove() { hover(); }
    void RadioGroup14Click() { switchMode(); }
    void Button28Click() { clear(); }
    void Button27Click() { compute(); }
};

class Page15 : public OneListPage {
public:
    Page15(Shell& shell, QWidget* parent);
    void abcPage15MouseMove() { hover(); }
    void RadioGroup15Click() { switchMode(); }
    void Button30Click() { clear(); }
    void Button29Click() { compute(); }
};

class Page16 : public OneListPage {
public:
    Page16(Shell& shell, QWidget* parent);
    void abcPage16MouseMove() { hover(); }
    void RadioGroup16Click() { switchMode(); }
    void Button32Click() { clear(); }
    void Button31Click() { compute(); }
};

class Page17 : public OneListPage {
public:
    Page17(Shell& shell, QWidget* parent);
    void abcPage17MouseMove() { hover(); }
    void RadioGroup17Click() { switchMode(); }
    void Button34Click() { clear(); }
    void Button33Click() { compute(); }
};

} // namespace calc

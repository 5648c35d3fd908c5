#pragma once
// Pages 40, 47 and 48: brass, constantan and alloy wire. Mass of a thousand
// metres by formula from the diameter shown in the list and the density.
#include "calculators/nonferrous/formula_page.h"

namespace calc {

// Page 40: brass wire in four grades.
class Page40 : public FormulaPage {
public:
    Page40(Shell& shell, QWidget* parent);
    void abcPage40MouseMove() { hover(); }
    void RadioGroup40Click() { switchMode(); }
    void Button80Click() { compute(); }
    void Button79Click() { clear(); }

    static const AlloyGrade kGrades[4];
};

// Page 47: constantan wire, density 8.9.
class Page47 : public FormulaPage {
public:
    Page47(Shell& shell, QWidget* parent);
    void abcPage47MouseMove() { hover(); }
    void RadioGroup46Click() { switchMode(); }
    void Button92Click() { compute(); }
    void Button91Click() { clear(); }
};

// Page 48: wire of three alloys.
class Page48 : public FormulaPage {
public:
    Page48(Shell& shell, QWidget* parent);
    void abcPage48MouseMove() { hover(); }
    void RadioGroup47Click() { switchMode(); }
    void Button94Click() { compute(); }
    void Button93Click() { clear(); }

    static const AlloyGrade kGrades[3];
};

}  // namespace calc

#pragma once
// Pages 43, 45 and 46: drawn brass square, copper round and brass round bars.
// Mass of one metre by formula from the size shown in the list and the density.
#include "calculators/nonferrous/formula_page.h"

namespace calc {

// Page 43: brass square bar.
class Page43 : public FormulaPage {
public:
    Page43(Shell& shell, QWidget* parent);
    void abcPage43MouseMove() { hover(); }
    void RadioGroup43Click() { switchMode(); }
    void Button84Click() { compute(); }
    void Button85Click() { clear(); }

    // Brass grades of pages 43 and 46.
    static const AlloyGrade kBrass[11];
};

// Page 45: copper round bar, density 8.9.
class Page45 : public FormulaPage {
public:
    Page45(Shell& shell, QWidget* parent);
    void abcPage45MouseMove() { hover(); }
    void RadioGroup44Click() { switchMode(); }
    void Button88Click() { compute(); }
    void Button87Click() { clear(); }
};

// Page 46: brass round bar.
class Page46 : public FormulaPage {
public:
    Page46(Shell& shell, QWidget* parent);
    void abcPage46MouseMove() { hover(); }
    void RadioGroup45Click() { switchMode(); }
    void Button90Click() { compute(); }
    void Button89Click() { clear(); }
};

}  // namespace calc

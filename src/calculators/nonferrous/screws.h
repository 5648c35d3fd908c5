#pragma once
// Page 58: self-tapping screws with a semicircular head, by length and
// diameter; counts in thousands.
#include "calculators/nonferrous/two_list_page.h"

namespace calc {

class Page58 : public TwoListPage {
public:
    Page58(Shell& shell, QWidget* parent);
    void abcPage58MouseMove() { hover(); }
    void RadioGroup58Click() { switchMode(); }
    void Button118Click() { clear(); }
    void Button117Click() { compute(); }
    void ComboBox78Change() { firstListChange(); }

    // Lengths with their diameters: kg per 1000 screws, stored thousands per kg.
    static const SizeRun kTable[15];
};

} // namespace calc

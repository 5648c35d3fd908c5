#pragma once
// Page 63: bus bolts of accuracy class C, by length; counts in thousands.
#include "calculators/one_list_page.h"

namespace calc {

class Page63 : public OneListPage {
public:
    Page63(Shell& shell, QWidget* parent);
    void abcPage63MouseMove() { hover(); }
    void RadioGroup62Click() { switchMode(); }
    void Button125Click() { clear(); }
    void Button124Click() { compute(); }

    // Length, kg per 1000 bolts, stored thousands of bolts per kg.
    static const Factor kTable[14];
};

} // namespace calc

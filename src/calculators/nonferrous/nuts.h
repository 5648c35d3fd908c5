#pragma once
// Pages 49 and 50: steel and brass nuts with coarse thread, by thread
// diameter; counts in pieces against kilograms per 1000 nuts.
#include "calculators/one_list_page.h"

namespace calc {

// Thread diameter, kg per 1000 nuts, stored thousands of nuts per kg.
extern const Factor kSteelNuts[14];
extern const Factor kBrassNuts[14];

class Page49 : public OneListPage {
public:
    Page49(Shell& shell, QWidget* parent);
    void abcPage49MouseMove() { hover(); }
    void RadioGroup48Click() { switchMode(); }
    void Button96Click() { clear(); }
    void Button95Click() { compute(); }
};

class Page50 : public OneListPage {
public:
    Page50(Shell& shell, QWidget* parent);
    void abcPage50MouseMove() { hover(); }
    void RadioGroup50Click() { switchMode(); }
    void Button100Click() { clear(); }
    void Button99Click() { compute(); }
};

} // namespace calc

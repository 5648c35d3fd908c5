#pragma once
// Page 59: double-lay wire rope, by diameter; lengths in kilometres.
#include "calculators/one_list_page.h"

namespace calc {

class Page59 : public OneListPage {
public:
    Page59(Shell& shell, QWidget* parent);
    void abcPage59MouseMove() { hover(); }
    void RadioGroup59Click() { switchMode(); }
    void Button120Click() { clear(); }
    void Button119Click() { compute(); }

    // Diameter, kg per kilometre, stored kilometres per kg.
    static const Factor kTable[34];
};

} // namespace calc

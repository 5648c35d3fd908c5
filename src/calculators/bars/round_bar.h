#pragma once
// Page 24: round steel bar, 100 diameters.
#include "calculators/one_list_page.h"

namespace calc {

class Page24 : public OneListPage {
    Q_OBJECT
public:
    Page24(Shell& shell, QWidget* parent);
    void abcPage24MouseMove() { hover(); }
    void RadioGroup24Click() { switchMode(); }
    void Button48Click() { clear(); }
    void Button47Click() { compute(); }

    // Diameter, kg per metre, stored metres per kg.
    static const Factor kTable[100];
};

} // namespace calc

#pragma once
// Page 1: I-beams of the additional series (Д).
#include "calculators/one_list_page.h"

namespace calc {

class Page1 : public OneListPage {
    Q_OBJECT
public:
    Page1(Shell& shell, QWidget* parent);

    // Page 1's hover also enables the report menu items.
    void abcPage1MouseMove();
    void RadioGroup2Click() { switchMode(); }
    void Button3Click() { clear(); }
    void Button4Click() { compute(); }

    static const Factor kTable[10];
};

}  // namespace calc

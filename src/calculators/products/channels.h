#pragma once
// Channel pages 13, 15, 16 and 17: one-list pages whose mode switch clears
// first and whose clear writes the placeholder item's text.
#include "calculators/one_list_page.h"

namespace calc {

// Channel numbers with kg per metre and stored metres per kg. Page 15 shares
// page 13's rows; its items carry the suffix "П".
extern const Factor kSlopedFlanges[22];
extern const Factor kMotorVehicle[4];
extern const Factor kRailwayCar[10];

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

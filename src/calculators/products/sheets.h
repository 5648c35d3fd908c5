#pragma once
// Sheet pages 41, 57, 9 and 29: mass from area and area from mass for a
// thickness chosen from one list.
#include "calculators/one_list_page.h"

namespace calc {

// Thickness, kg per square metre, stored square metres per kg. The hot- and
// cold-rolled pages share one table.
extern const Factor kSteelSheet[35];
extern const Factor kRhombicSheet[8];
extern const Factor kLentilSheet[8];

// Page 41: hot-rolled steel sheet.
class Page41 : public OneListPage {
    Q_OBJECT
public:
    Page41(Shell& shell, QWidget* parent);
    void abcPage41MouseMove() { hover(); }
    void RadioGroup56Click() { switchMode(); }
    void Button111Click() { clear(); }
    void Button77Click() { compute(); }
};

// Page 57: cold-rolled steel sheet; its hover leaves the report button alone.
class Page57 : public OneListPage {
    Q_OBJECT
public:
    Page57(Shell& shell, QWidget* parent);
    void abcPage57MouseMove() { hover(); }
    void RadioGroup57Click() { switchMode(); }
    void Button113Click() { clear(); }
    void Button112Click() { compute(); }
};

// Page 9: rhombic chequered sheet.
class Page9 : public OneListPage {
    Q_OBJECT
public:
    Page9(Shell& shell, QWidget* parent);
    void abcPage9MouseMove() { hover(); }
    void RadioGroup10Click() { switchMode(); }
    void Button20Click() { clear(); }
    void Button19Click() { compute(); }
};

// Page 29: lentil chequered sheet.
class Page29 : public OneListPage {
    Q_OBJECT
public:
    Page29(Shell& shell, QWidget* parent);
    void abcPage29MouseMove() { hover(); }
    void RadioGroup28Click() { switchMode(); }
    void Button58Click() { clear(); }
    void Button18Click() { compute(); }
};

}  // namespace calc

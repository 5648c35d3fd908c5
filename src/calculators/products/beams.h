#pragma once
// Pages 4, 5 and 2: hot-rolled, parallel-flange and special I-beams. One page
// kind, configured by the page's controls, table and product name.
#include "calculators/one_list_page.h"

namespace calc {

// Page 4: hot-rolled I-beams.
class Page4 : public OneListPage {
    Q_OBJECT
public:
    Page4(Shell& shell, QWidget* parent);
    void abcPage4MouseMove() { hover(); }
    void RadioGroup5Click() { switchMode(); }
    void Button8Click() { clear(); }
    void Button9Click() { compute(); }
    static const Factor kTable[23];
};

// Page 5: hot-rolled I-beams with parallel flange faces.
class Page5 : public OneListPage {
    Q_OBJECT
public:
    Page5(Shell& shell, QWidget* parent);
    void abcPage5MouseMove() { hover(); }
    void RadioGroup6Click() { switchMode(); }
    void Button11Click() { clear(); }
    void Button10Click() { compute(); }
    static const Factor kTable[35];
};

// Page 2: special I-beams.
class Page2 : public OneListPage {
    Q_OBJECT
public:
    Page2(Shell& shell, QWidget* parent);
    void abcPage2MouseMove() { hover(); }
    void RadioGroup1Click() { switchMode(); }
    void Button1Click() { clear(); }
    void Button2Click() { compute(); }
    static const Factor kTable[12];
};

}  // namespace calc

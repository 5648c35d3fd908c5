#pragma once
// Rail pages 32 and 33: mass from length and length from mass for a rail type;
// choosing a type resets the input and empties the result.
#include "calculators/one_list_page.h"

namespace calc {

// Type, kg per metre, stored metres per kg.
extern const Factor kRailwayRails[10];
extern const Factor kCraneRails[5];

class RailPage : public OneListPage {
    Q_OBJECT
public:
    using OneListPage::OneListPage;

protected:
    // A new type: input "1", result empty; the list is not touched.
    void typeChanged();
};

// Page 32: railway rails.
class Page32 : public RailPage {
    Q_OBJECT
public:
    Page32(Shell& shell, QWidget* parent);
    void abcPage32MouseMove() { hover(); }
    void ComboBox40Change() { typeChanged(); }
    void RadioGroup31Click() { switchMode(); }
    void Button64Click() { clear(); }
    void Button63Click() { compute(); }
};

// Page 33: crane rails.
class Page33 : public RailPage {
    Q_OBJECT
public:
    Page33(Shell& shell, QWidget* parent);
    void abcPage33MouseMove() { hover(); }
    void ComboBox41Change() { typeChanged(); }
    void RadioGroup32Click() { switchMode(); }
    void Button66Click() { clear(); }
    void Button65Click() { compute(); }
};

}  // namespace calc

#pragma once
// Page 28: building nails, by diameter and length; counts in pieces.
#include "calculators/nonferrous/two_list_page.h"

namespace calc {

class Page28 : public TwoListPage {
public:
    Page28(Shell& shell, QWidget* parent);
    void abcPage28MouseMove() { hover(); }
    void RadioGroup27Click() { switchMode(); }
    void Button57Click() { clear(); }
    void Button56Click() { compute(); }
    void ComboBox35Change() { firstListChange(); }
    void ComboBox36Change();

    // Diameters with their lengths: kg per nail, stored nails per kg.
    static const SizeRun kTable[12];
};

} // namespace calc

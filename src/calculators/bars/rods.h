#pragma once
// Pages 30 and 31: square and round rod. Twin pages: a pick or an edit of the
// size resets the input and the result; the clear selects the placeholder.
#include "calculators/one_list_page.h"

namespace calc {

// The form names of a rod page: the roles of a one-list page and the size unit.
struct RodNames {
    OneListNames roles;
    const char* sizeUnit;
};

class RodPage : public OneListPage {
    Q_OBJECT
public:
    RodPage(Shell& shell, QWidget* parent, const RodNames& names, const char* sizeCaption,
        std::span<const Factor> table, const char* product);

protected:
    // The size list's change: input "1", result empty.
    void sizeChanged();
};

// Page 30: square rod, by the side of the square.
class Page30 : public RodPage {
    Q_OBJECT
public:
    Page30(Shell& shell, QWidget* parent);
    void abcPage30MouseMove() { hover(); }
    void RadioGroup29Click() { switchMode(); }
    void ComboBox38Change() { sizeChanged(); }
    void Button60Click() { clear(); }
    void Button59Click() { compute(); }

    // Side, kg per metre, stored metres per kg.
    static const Factor kTable[65];
};

// Page 31: round rod, by the diameter.
class Page31 : public RodPage {
    Q_OBJECT
public:
    Page31(Shell& shell, QWidget* parent);
    void abcPage31MouseMove() { hover(); }
    void RadioGroup30Click() { switchMode(); }
    void ComboBox39Change() { sizeChanged(); }
    void Button62Click() { clear(); }
    void Button61Click() { compute(); }

    // Diameter, kg per metre, stored metres per kg.
    static const Factor kTable[99];
};

} // namespace calc

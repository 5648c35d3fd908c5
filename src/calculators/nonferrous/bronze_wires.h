#pragma once
// Pages 52 to 56: bronze and copper-nickel wire. Like the other wire pages, and
// each compute also writes the wire's cross-section.
#include "calculators/nonferrous/formula_page.h"

namespace calc {

// What sets one page of the family apart besides its controls and data.
struct BronzeWire {
    FormulaData data;
    bool resultFirst = false;  // the mass or length is read and computed before the section
    // Mode 0 results: significant digits, and whether they pass through a double.
    int sectionDigits = 15;
    int massDigits = 15;
    bool throughDouble = false;
};

class BronzeWirePage : public FormulaPage {
public:
    BronzeWirePage(Shell& shell, QWidget* parent, const BronzeWire& wire);

protected:
    // Every input read and computed first, then the section and the mass or
    // length written; with no grade chosen only the section, the result emptied.
    void compute();

private:
    const BronzeWire& m_wire;
};

// Page 52: tin-zinc bronze wire.
class Page52 : public BronzeWirePage {
public:
    Page52(Shell& shell, QWidget* parent);
    void abcPage52MouseMove() { hover(); }
    void RadioGroup51Click() { switchMode(); }
    void Button101Click() { compute(); }
    void Button102Click() { clear(); }
};

// Page 53: silicon-manganese bronze wire.
class Page53 : public BronzeWirePage {
public:
    Page53(Shell& shell, QWidget* parent);
    void abcPage53MouseMove() { hover(); }
    void RadioGroup52Click() { switchMode(); }
    void Button103Click() { compute(); }
    void Button104Click() { clear(); }
};

// Page 54: beryllium bronze wire.
class Page54 : public BronzeWirePage {
public:
    Page54(Shell& shell, QWidget* parent);
    void abcPage54MouseMove() { hover(); }
    void RadioGroup53Click() { switchMode(); }
    void Button105Click() { compute(); }
    void Button106Click() { clear(); }
};

// Page 55: thermo-electrode wire of copper or copel; the status names the grade shown.
class Page55 : public BronzeWirePage {
public:
    Page55(Shell& shell, QWidget* parent);
    void abcPage55MouseMove() { hover(); }
    // The product followed by the grade list's shown text.
    QString hoverText() const override { return BronzeWirePage::hoverText() + gradeList->text(); }
    void RadioGroup54Click() { switchMode(); }
    void Button107Click() { compute(); }
    void Button108Click() { clear(); }

    static const AlloyGrade kGrades[2];
};

// Page 56: nickel-silver wire; mode 0 writes 3 digits of section and 4 of mass.
class Page56 : public BronzeWirePage {
public:
    Page56(Shell& shell, QWidget* parent);
    void abcPage56MouseMove() { hover(); }
    void RadioGroup55Click() { switchMode(); }
    void Button109Click() { compute(); }
    void Button110Click() { clear(); }
};

}  // namespace calc

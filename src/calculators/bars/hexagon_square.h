#pragma once
// Page 7 (hexagon bar) and the square-bar pages 25 (ordinary) and 26
// (calibrated), whose note names the accuracy class of the chosen side.
#include "calculators/one_list_page.h"

#include <span>

namespace calc {

// Hexagon bar: mass from length, length from mass.
class Page7 : public OneListPage {
public:
    Page7(Shell& shell, QWidget* parent);
    void abcPage7MouseMove() { hover(); }
    void RadioGroup8Click() { switchMode(); }
    void Button14Click() { clear(); }
    void Button15Click() { compute(); }

    // Size across flats, kg per metre, stored metres per kg.
    static const Factor kTable[41];
};

// A square page's form: control names, note labels and tab order. Both square
// pages share one layout.
struct SquareForm {
    OneListNames names;
    const char* noteCaption;
    const char* noteText;
    int tabs[6];  // mode group, list, input, result group, compute, clear
};

// A one-list page with a note that names the accuracy class of the chosen
// side: higher at the given list positions, ordinary elsewhere.
class SquarePage : public OneListPage {
public:
    SquarePage(Shell& shell, QWidget* parent, const SquareForm& form, std::span<const Factor> table,
               const char* product, std::span<const int> higherAccuracy, bool clearResetsNote);

    ui::TLabel* note;

protected:
    // The list's pick: the note names the class of the chosen position.
    void showAccuracyClass();
    // The clear, with the note reset where the page resets it.
    void clearSquare();

private:
    std::span<const int> m_higherAccuracy;
    bool m_clearResetsNote;
};

// Ordinary square bar.
class Page25 : public SquarePage {
public:
    Page25(Shell& shell, QWidget* parent);
    void abcPage25MouseMove() { hover(); }
    void RadioGroup25Click() { switchMode(); }
    void ComboBox31Click() { showAccuracyClass(); }
    void ComboBox31Change() { result->setText(QString()); }
    void Button50Click() { clearSquare(); }
    void Button49Click() { compute(); }

    // Side (starred: higher accuracy), kg per metre, stored metres per kg.
    static const Factor kTable[63];
    static const int kHigherAccuracy[7];
};

// Calibrated square bar.
class Page26 : public SquarePage {
public:
    Page26(Shell& shell, QWidget* parent);
    void abcPage26MouseMove() { hover(); }
    void RadioGroup26Click() { switchMode(); }
    void ComboBox34Click() { showAccuracyClass(); }
    void Button55Click() { clearSquare(); }
    void Button54Click() { compute(); }

    // Side (starred: higher accuracy), kg per metre, stored metres per kg.
    static const Factor kTable[64];
    static const int kHigherAccuracy[8];
};

}  // namespace calc

#pragma once
// Page 44: copper sheets and strips. Mass from thickness and area (density
// 8.9), or area from mass; an "=" button fills the area from a length and a width.
#include "calculators/nonferrous/formula_page.h"

#include <QFrame>

namespace calc {

class Page44 : public FormulaPage {
public:
    Page44(Shell& shell, QWidget* parent);
    void abcPage44MouseMove() { hover(); }
    void RadioGroup41Click();
    void Button86Click();
    void Button81Click();
    void SpeedButton1Click();

    QFrame* Bevel1;
    ui::TEdit* Edit82;  // length, m
    ui::TEdit* Edit87;  // width, m
    ui::TButton* SpeedButton1;
};

}  // namespace calc

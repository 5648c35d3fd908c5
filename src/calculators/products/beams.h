#pragma once
// Pages 4, 5 and 2: hot-rolled, parallel-flange and special I-beams. One page
// kind, configured by the page's controls, table and product name.
#include "calculators/page_pattern.h"
#include "ui/form.h"

namespace calc {

// What sets one I-beam page apart from its twins.
struct BeamPageDef {
    const char* pageName;
    const char* product;  // the status line after "Текущий расчет: "
    std::span<const ui::ControlDef> controls;
    std::span<const Factor> table;
    // Form names of the controls by their role.
    const char* modeGroup;
    const char* sizeList;
    const char* inputCaption;
    const char* input;
    const char* inputUnit;
    const char* resultCaption;
    const char* result;
    const char* resultUnit;
    const char* clearButton;
    const char* computeButton;
};

// The shared body of the three pages; the named handlers below call it.
class BeamPage : public ui::TabcPage {
    Q_OBJECT
public:
    ui::TRadioGroup* modeGroup;
    ui::TComboBox* sizeList;
    ui::TLabel* inputCaption;
    ui::TEdit* input;
    ui::TLabel* inputUnit;
    ui::TLabel* resultCaption;
    ui::TEdit* result;
    ui::TLabel* resultUnit;
    ui::TButton* clearButton;
    ui::TButton* computeButton;

protected:
    BeamPage(Shell& shell, QWidget* parent, const BeamPageDef& def);

    void hover();
    void switchMode();
    void clear();
    void compute();

private:
    Shell& m_shell;
    const BeamPageDef& m_def;
};

// Page 4: hot-rolled I-beams.
class Page4 : public BeamPage {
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
class Page5 : public BeamPage {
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
class Page2 : public BeamPage {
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

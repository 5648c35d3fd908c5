#pragma once
// A page with two size lists, the second rebuilt for each first size: mode
// group, the two lists, a count or mass input, one result, compute and clear.
// The nail and screw pages differ only in data.
#include "calculators/page_pattern.h"
#include "ui/form.h"

#include <span>

namespace calc {

// One item of the first list and the cells of the sizes it offers in the
// second list, in list order.
struct SizeRun {
    const char* label;
    std::span<const Factor> cells;
};

// The form names of the page's controls, by role.
struct TwoListNames {
    const char* page;
    const char* modeGroup;
    const char* firstCaption;
    const char* firstList;
    const char* secondCaption;
    const char* secondList;
    const char* inputCaption;
    const char* input;
    const char* inputUnit;
    const char* resultGroup;
    const char* resultCaption;
    const char* result;
    const char* resultUnit;
    const char* compute;
    const char* clear;
};

// The form's texts that differ between the pages.
struct TwoListTexts {
    const char* firstCaption;
    const char* secondCaption;
    const char* inputUnit;
    const char* resultUnit;
};

struct TwoListBehaviour {
    const ModeTexts* modeTexts; // captions of the two modes
    bool hoverEnablesReport; // the hover enables the hidden report button
};

class TwoListPage : public ui::TabcPage {
    Q_OBJECT
public:
    TwoListPage(Shell& shell, QWidget* parent, const TwoListNames& names, const TwoListTexts& texts,
        std::span<const SizeRun> runs, const char* product, TwoListBehaviour behaviour);

    ui::TRadioGroup* modeGroup;
    ui::TComboBox* firstList;
    ui::TComboBox* secondList;
    ui::TLabel* inputCaption;
    ui::TEdit* input;
    ui::TLabel* inputUnit;
    ui::TLabel* resultCaption;
    ui::TEdit* result;
    ui::TLabel* resultUnit;
    ui::TButton* computeButton;
    ui::TButton* clearButton;

protected:
    // Binds the page's handlers: hover, mode switch, clear, compute, change of the first list.
    template <class Page>
    void bind(Page* page, void (Page::*hoverHandler)(), void (Page::*modeHandler)(), void (Page::*clearHandler)(),
        void (Page::*computeHandler)(), void (Page::*firstChangeHandler)())
    {
        OnMouseMove = [page, hoverHandler] { (page->*hoverHandler)(); };
        modeGroup->OnClick = [page, modeHandler] { (page->*modeHandler)(); };
        clearButton->OnClick = [page, clearHandler] { (page->*clearHandler)(); };
        computeButton->OnClick = [page, computeHandler] { (page->*computeHandler)(); };
        firstList->OnChange = [page, firstChangeHandler] { (page->*firstChangeHandler)(); };
    }

    void hover();
    // Clears first, then sets the captions of the new mode.
    void switchMode();
    void clear();
    void compute();
    // Clears, then lists the second sizes of the chosen first size.
    void firstListChange();

private:
    Shell& m_shell;
    std::span<const SizeRun> m_runs;
    const char* m_product;
    TwoListBehaviour m_behaviour;
};

} // namespace calc

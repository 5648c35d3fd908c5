#pragma once
// A one-list page with a second size list that is rebuilt for each first size:
// the first list's change clears the page and lists the sizes of the chosen
// first size. The nail and screw pages differ only in data.
#include "calculators/one_list_page.h"

namespace calc {

// One item of the first list and the cells of the sizes it offers in the
// second list, in list order.
struct SizeRun {
    const char* label;
    std::span<const Factor> cells;
};

// The form names of the page's controls, by role: those of a one-list page
// (its size list is the first list) and the second list with its caption.
struct TwoListNames {
    OneListNames one;
    const char* secondCaption;
    const char* secondList;
};

// The form's texts that differ between the pages.
struct TwoListTexts {
    const char* firstCaption;
    const char* secondCaption;
    const char* inputUnit;
    const char* resultUnit;
};

class TwoListPage : public OneListPage {
    Q_OBJECT
public:
    TwoListPage(Shell& shell, QWidget* parent, const TwoListNames& names, const TwoListTexts& texts,
        std::span<const SizeRun> runs, const char* product, const ModeTexts& modeTexts, bool hoverEnablesReport);

    ui::TComboBox* secondList;

protected:
    // Binds the one-list handlers and the change of the first list.
    template <class Page>
    void bind(Page* page, void (Page::*hoverHandler)(), void (Page::*modeHandler)(), void (Page::*clearHandler)(),
        void (Page::*computeHandler)(), void (Page::*firstChangeHandler)())
    {
        OneListPage::bind(page, hoverHandler, modeHandler, clearHandler, computeHandler);
        sizeList->OnChange = [page, firstChangeHandler] { (page->*firstChangeHandler)(); };
    }

    // Both lists back to "Не выбрано", the input "1", the result empty.
    void clear();
    void compute();
    // Clears, then lists the second sizes of the chosen first size.
    void firstListChange();

private:
    std::span<const SizeRun> m_runs;
};

} // namespace calc

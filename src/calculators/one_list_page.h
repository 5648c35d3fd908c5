#pragma once
// A one-list page: mode group, size list, length or mass input, one result,
// compute and clear buttons, one factor table. Pages of this kind differ only
// in data: control names and layout, table, product, the text the clear writes
// into the list and whether the mode switch clears before or after the captions.
#include "calculators/page_pattern.h"
#include "ui/form.h"

#include <span>

namespace calc {

// The form names of the page's controls, by role.
struct OneListNames {
    const char* page;
    const char* modeGroup;
    const char* sizeCaption;
    const char* sizeList;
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

struct OneListBehaviour {
    const char* clearText;     // the list's text after a clear
    bool clearBeforeCaptions;  // the mode switch clears first, then sets the captions
    const char* noChoiceText = kNoChoice;  // the result when no size is chosen
    const ModeTexts* modeTexts = &kLengthMassTexts;  // captions of the two modes
    bool hoverEnablesReport = true;  // the hover enables the hidden report button
    int firstRowAt = 1;              // position of row 0: 1 behind a placeholder item, 0 without
    bool perThousandPieces = false;  // factors per 1000 pieces against a count in pieces
    bool clearSelectsPlaceholder = false;  // the clear selects item 0 instead of writing clearText
    const char* placeholderResult = nullptr;  // the result for the placeholder item, when not noChoiceText
};

class OneListPage : public ui::TabcPage {
    Q_OBJECT
public:
    OneListPage(Shell& shell, QWidget* parent, const OneListNames& names, std::span<const ui::ControlDef> controls,
                std::span<const Factor> table, const char* product, OneListBehaviour behaviour);

    QString hoverText() const override;

    ui::TRadioGroup* modeGroup;
    ui::TComboBox* sizeList;
    ui::TLabel* inputCaption;
    ui::TEdit* input;
    ui::TLabel* inputUnit;
    ui::TLabel* resultCaption;
    ui::TEdit* result;
    ui::TLabel* resultUnit;
    ui::TButton* computeButton;
    ui::TButton* clearButton;

protected:
    // Binds the page's handlers: hover, mode switch, clear, compute.
    template <class Page>
    void bind(Page* page, void (Page::*hoverHandler)(), void (Page::*modeHandler)(), void (Page::*clearHandler)(),
              void (Page::*computeHandler)())
    {
        OnMouseMove = [page, hoverHandler] { (page->*hoverHandler)(); };
        modeGroup->OnClick = [page, modeHandler] { (page->*modeHandler)(); };
        clearButton->OnClick = [page, clearHandler] { (page->*clearHandler)(); };
        computeButton->OnClick = [page, computeHandler] { (page->*computeHandler)(); };
    }

    Shell& shell() { return m_shell; }
    void hover();
    void switchMode();
    void clear();
    void compute();

private:
    void setCaptions();

    Shell& m_shell;
    std::span<const Factor> m_table;
    const char* m_product;
    OneListBehaviour m_behaviour;
};

}  // namespace calc

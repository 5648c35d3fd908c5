#pragma once
// Pages 36 and 37: spiral-seam and straight-seam electric-welded pipes. One
// page kind: a diameter list, a wall list rebuilt per diameter, the warning
// for the diameter placeholder; page 36 adds a box that keeps the input when
// another wall is picked.
#include "calculators/pipes/pipe_pattern.h"
#include "ui/form.h"

namespace calc {

// The form names of a welded-pipe page's controls, by role.
struct WeldedNames {
    const char* page;
    const char* modeGroup;
    const char* sizeList;
    const char* wallList;
    const char* inputCaption;
    const char* input;
    const char* inputUnit;
    const char* resultCaption;
    const char* result;
    const char* resultUnit;
    const char* compute;
    const char* clear;
    const char* keepBox; // nullptr: the page has none
};

class WeldedPipePage : public ui::TabcPage {
    Q_OBJECT
public:
    WeldedPipePage(Shell& shell, QWidget* parent, const WeldedNames& names, std::span<const ui::ControlDef> controls,
        std::span<const PipeSize> table, const char* product);

    QString hoverText() const override;

    ui::TRadioGroup* modeGroup;
    ui::TComboBox* sizeList;
    ui::TComboBox* wallList;
    ui::TLabel* inputCaption;
    ui::TEdit* input;
    ui::TLabel* inputUnit;
    ui::TLabel* resultCaption;
    ui::TEdit* result;
    ui::TLabel* resultUnit;
    ui::TButton* computeButton;
    ui::TButton* clearButton;
    ui::TCheckBox* keepBox = nullptr;

protected:
    // Binds the page's handlers: hover, mode switch, clear, compute, size and wall changes.
    template <class Page>
    void bind(Page* page, void (Page::*hoverHandler)(), void (Page::*modeHandler)(), void (Page::*clearHandler)(),
        void (Page::*computeHandler)(), void (Page::*sizeHandler)(), void (Page::*wallHandler)())
    {
        OnMouseMove = [page, hoverHandler] { (page->*hoverHandler)(); };
        modeGroup->OnClick = [page, modeHandler] { (page->*modeHandler)(); };
        clearButton->OnClick = [page, clearHandler] { (page->*clearHandler)(); };
        computeButton->OnClick = [page, computeHandler] { (page->*computeHandler)(); };
        sizeList->OnChange = [page, sizeHandler] { (page->*sizeHandler)(); };
        wallList->OnChange = [page, wallHandler] { (page->*wallHandler)(); };
    }

    void hover();
    void switchMode();
    void clear();
    void compute();
    void sizeChanged();
    void wallChanged();

private:
    Shell& m_shell;
    std::span<const PipeSize> m_table;
    const char* m_product;
};

// Page 36: spiral-seam electric-welded pipes.
class Page36 : public WeldedPipePage {
    Q_OBJECT
public:
    Page36(Shell& shell, QWidget* parent);
    void abcPage36MouseMove() { hover(); }
    void RadioGroup35Click() { switchMode(); }
    void Button72Click() { clear(); }
    void Button71Click() { compute(); }
    void ComboBox46Change() { sizeChanged(); }
    void ComboBox47Change() { wallChanged(); }

    // Outer diameter with its walls, kg per metre and stored metres per kg.
    static const PipeSize kTable[21];
};

// Page 37: straight-seam electric-welded pipes.
class Page37 : public WeldedPipePage {
    Q_OBJECT
public:
    Page37(Shell& shell, QWidget* parent);
    void abcPage37MouseMove() { hover(); }
    void RadioGroup36Click() { switchMode(); }
    void Button73Click() { clear(); }
    void Button74Click() { compute(); }
    void ComboBox48Change() { sizeChanged(); }
    void ComboBox49Change() { wallChanged(); }

    static const PipeSize kTable[23];
};

} // namespace calc

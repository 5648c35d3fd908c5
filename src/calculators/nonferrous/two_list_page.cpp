/*
 * Builds the two-list layout the pages share from names, texts and runs, and leaves hover, mode
 * switch and most of the clear to OneListPage. The first list holds a placeholder followed by one
 * item per run. The second list starts empty and is filled by firstListChange from the chosen
 * run's cells. Compute follows the same path: the chosen run, then the chosen cell, then the input
 * against the cell's factor for the mode. Changing the first list clicks the clear button before
 * rebuilding, so the input, the result and the second list are reset before the new sizes appear.
 */
#include "calculators/nonferrous/two_list_page.h"

namespace calc {

namespace {

using ui::Kind;

// Item 0 is the placeholder, so run i sits at item i + 1. With no runs, the list holds only the
// placeholder.
QStringList firstItems(std::span<const SizeRun> runs)
{
    QStringList items { QString::fromUtf8(kNotChosen) };
    for (const SizeRun& run : runs)
        items << QString::fromUtf8(run.label);
    return items;
}

// The layout the pages share.
std::vector<ui::ControlDef> controls(const TwoListNames& names, const TwoListTexts& t, std::span<const SizeRun> runs)
{
    const OneListNames& n = names.one;
    // The second list gets no items here and stays empty until a first size is chosen. Controls
    // whose parent is the result group take their bounds and tab order inside that group.
    return {
        { .kind = Kind::RadioGroup,
            .name = n.modeGroup,
            .text = "Расчитать",
            .bounds = { 16, 16, 321, 105 },
            .tab = 0,
            .items = { "Массу по количеству", "Количество по массе" },
            .itemIndex = 0 },
        { .kind = Kind::Label, .name = n.sizeCaption, .text = t.firstCaption, .bounds = { 16, 128, 80, 14 } },
        { .kind = Kind::ComboBox,
            .name = n.sizeList,
            .text = "Не выбрано",
            .bounds = { 16, 144, 97, 22 },
            .tab = 1,
            .items = firstItems(runs) },
        { .kind = Kind::Label, .name = names.secondCaption, .text = t.secondCaption, .bounds = { 128, 128, 80, 14 } },
        { .kind = Kind::ComboBox,
            .name = names.secondList,
            .text = "Не выбрано",
            .bounds = { 128, 144, 97, 22 },
            .tab = 2 },
        { .kind = Kind::Label, .name = n.inputCaption, .text = "Количество:", .bounds = { 16, 176, 70, 14 } },
        { .kind = Kind::Edit, .name = n.input, .text = "1", .bounds = { 16, 192, 97, 22 }, .tab = 3 },
        { .kind = Kind::Label, .name = n.inputUnit, .text = t.inputUnit, .bounds = { 120, 196, 90, 14 } },
        { .kind = Kind::GroupBox,
            .name = n.resultGroup,
            .text = "Итоги расчета:",
            .bounds = { 16, 224, 321, 89 },
            .tab = 4 },
        { .kind = Kind::Label,
            .name = n.resultCaption,
            .text = "Масса ",
            .bounds = { 24, 24, 70, 14 },
            .parent = n.resultGroup },
        { .kind = Kind::Edit,
            .name = n.result,
            .text = "",
            .bounds = { 24, 44, 121, 22 },
            .tab = 0,
            .parent = n.resultGroup },
        { .kind = Kind::Label,
            .name = n.resultUnit,
            .text = t.resultUnit,
            .bounds = { 160, 48, 90, 14 },
            .parent = n.resultGroup },
        { .kind = Kind::Button, .name = n.compute, .text = "&Расчет", .bounds = { 152, 328, 75, 25 }, .tab = 5 },
        { .kind = Kind::Button, .name = n.clear, .text = "&Очистить", .bounds = { 248, 328, 75, 25 }, .tab = 6 },
    };
}

} // namespace

// The clear leaves "Не выбрано" in the first list; the mode switch clears first.
TwoListPage::TwoListPage(Shell& shell, QWidget* parent, const TwoListNames& names, const TwoListTexts& texts,
    std::span<const SizeRun> runs, const char* product, const ModeTexts& modeTexts, bool hoverEnablesReport)
    : OneListPage(shell, parent, names.one, controls(names, texts, runs), {}, product,
        { .clearText = kNotChosen,
            .clearBeforeCaptions = true,
            .modeTexts = &modeTexts,
            .hoverEnablesReport = hoverEnablesReport })
    , secondList(ui::control<ui::TComboBox>(this, names.secondList))
    , m_runs(runs)
{
    // The result is output only, so it is made read-only once the base constructor has found it.
    result->setReadOnly(true);
    // The compute also reads the second list.
    const char* const reads[] = {names.secondList};
    // This adds to the base registration, which already covers the mode group, the first list and
    // the input.
    const char* const results[] = {names.one.result};
    emptyResultsOnChange(this, {reads, results});
}

// Runs the base clear, which writes kNotChosen into the first list because clearSelectsPlaceholder
// keeps its default, then does the same for the second list.
void TwoListPage::clear()
{
    OneListPage::clear();
    secondList->setText(QString::fromUtf8(kNotChosen));
}

void TwoListPage::firstListChange()
{
    // Clicking the button, instead of calling clear directly, runs the handler the page bound to
    // it. The page's own clear therefore resets both lists, the input and the result.
    clearButton->click();
    // The pick holds through the clear; a typed text or the placeholder keeps the second list as it is.
    if (const SizeRun* run = chosenRow(sizeList, m_runs))
        rebuildDependent(secondList, sizeItems(nullptr, run->cells));
}

// Unlike the per-thousand path of OneListPage::compute, nothing here scales by 1000. The cell's
// factor for the mode and the input text go straight to productText.
void TwoListPage::compute()
{
    const SizeRun* run = chosenRow(sizeList, m_runs);
    if (!run) {
        // No first size: no result stands beside the lists.
        result->setText(QString());
        return;
    }
    // The second lookup searches the chosen run's cells, so it matches rows of the first size now
    // selected.
    const Factor* cell = chosenRow(secondList, run->cells);
    if (!cell) {
        // A first size without a second size shows the no-choice text, unlike the empty result
        // when the first size is missing.
        result->setText(QString::fromUtf8(kNoChoice));
        return;
    }
    result->setText(productText(input, factorFor(modeGroup->itemIndex(), *cell)));
}

} // namespace calc

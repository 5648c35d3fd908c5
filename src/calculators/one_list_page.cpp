/*
 * Implements the handlers that one-list pages share. The constructor builds the controls from
 * their definitions, then finds each one by name and keeps the pointers that every later handler
 * uses. The mode switch reaches the clear by clicking the clear button, so a derived page's bound
 * clear runs in place of this one. Compute either hands the work to computeByTable or, for
 * per-thousand tables, scales the product itself.
 */
#include "calculators/one_list_page.h"

namespace calc {

OneListPage::OneListPage(Shell& shell, QWidget* parent, const OneListNames& names,
                         std::span<const ui::ControlDef> controls, std::span<const Factor> table, const char* product,
                         OneListBehaviour behaviour)
    : ui::TabcPage(parent), m_shell(shell), m_table(table), m_product(product), m_behaviour(behaviour)
{
    setObjectName(QString::fromUtf8(names.page));
    // The controls must exist before the name lookups below, so building comes first.
    ui::buildControls(this, controls);
    modeGroup = ui::control<ui::TRadioGroup>(this, names.modeGroup);
    sizeList = ui::control<ui::TComboBox>(this, names.sizeList);
    inputCaption = ui::control<ui::TLabel>(this, names.inputCaption);
    input = ui::control<ui::TEdit>(this, names.input);
    inputUnit = ui::control<ui::TLabel>(this, names.inputUnit);
    resultCaption = ui::control<ui::TLabel>(this, names.resultCaption);
    result = ui::control<ui::TEdit>(this, names.result);
    resultUnit = ui::control<ui::TLabel>(this, names.resultUnit);
    computeButton = ui::control<ui::TButton>(this, names.compute);
    clearButton = ui::control<ui::TButton>(this, names.clear);

    // The compute reads the mode, the list and the input, and writes the result.
    const char* const reads[] = {names.modeGroup, names.sizeList, names.input};
    const char* const results[] = {names.result};
    emptyResultsOnChange(this, {reads, results});
}

void OneListPage::hover() { announce(m_shell, *this, m_behaviour.hoverEnablesReport); }

QString OneListPage::hoverText() const { return currentCalculation(QString::fromUtf8(m_product)); }

void OneListPage::setCaptions()
{
    setModeCaptions(modeGroup->itemIndex(), *m_behaviour.modeTexts, inputCaption, inputUnit, resultCaption,
                    resultUnit);
}

void OneListPage::switchMode()
{
    if (m_behaviour.clearBeforeCaptions) {
        clearButton->click();
        setCaptions();
    } else {
        setCaptions();
        clearButton->click();
    }
}

void OneListPage::clear()
{
    // With clearSelectsPlaceholder set, the list goes back to item 0. Otherwise it only shows
    // clearText as its text.
    if (m_behaviour.clearSelectsPlaceholder)
        sizeList->setItemIndex(0);
    else
        sizeList->setText(QString::fromUtf8(m_behaviour.clearText));
    result->setText(QString());
    input->setText(QStringLiteral("1"));
}

void OneListPage::compute()
{
    const int mode = modeGroup->itemIndex();
    const QString noChoice = QString::fromUtf8(m_behaviour.noChoiceText);
    // Tables of plain per-unit factors go to computeByTable, which gets the placeholder result and
    // the no-choice text as separate arguments.
    if (!m_behaviour.perThousandPieces) {
        const QString placeholder
            = m_behaviour.placeholderResult ? QString::fromUtf8(m_behaviour.placeholderResult) : noChoice;
        computeByTable(mode, sizeList, m_table, input, result, placeholder, noChoice, m_behaviour.firstRowAt);
        return;
    }
    // A count in pieces against kilograms per 1000 pieces, and back.
    const Factor* row = chosenRow(sizeList, m_table, m_behaviour.firstRowAt);
    if (!row) {
        result->setText(noChoice);
        return;
    }
    const Real product = ui::mul(ui::parseNumber(input->text()), factorFor(mode, *row));
    // Example: an input of 500 and a factor of 2 give 1000. Mode 0 divides that by 1000 to get 1,
    // and mode 1 multiplies it by 1000 to get 1000000.
    result->setText(ui::formatNumber(mode == 0 ? ui::div(product, 1000.0L) : ui::mul(product, 1000.0L)));
}

}  // namespace calc

#include "calculators/one_list_page.h"

namespace calc {

OneListPage::OneListPage(Shell& shell, QWidget* parent, const OneListNames& names,
                         std::span<const ui::ControlDef> controls, std::span<const Factor> table, const char* product,
                         OneListBehaviour behaviour)
    : ui::TabcPage(parent), m_shell(shell), m_table(table), m_product(product), m_behaviour(behaviour)
{
    setObjectName(QString::fromUtf8(names.page));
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
}

void OneListPage::hover()
{
    announce(m_shell, QString::fromUtf8(m_product), m_behaviour.enablesReportButton);
}

void OneListPage::setCaptions()
{
    const char* quantity = m_behaviour.quantityCaption;
    const char* unit = m_behaviour.quantityUnit;
    setModeCaptions(modeGroup->itemIndex(), {{inputCaption, quantity, "Масса:"},
                                             {inputUnit, unit, "килограмм (ов)"},
                                             {resultCaption, "Масса:", quantity},
                                             {resultUnit, "килограмм (ов)", unit}});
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
    if (m_behaviour.clearSelectsPlaceholder)
        sizeList->setItemIndex(0);
    else
        sizeList->setText(QString::fromUtf8(m_behaviour.clearText));
    result->setText(QString());
    input->setText(QStringLiteral("1"));
}

void OneListPage::compute()
{
    const int position = sizeList->itemIndex();
    if (m_behaviour.emptyWithoutChoice && (position < 0 || position > int(m_table.size()))) {
        result->setText(QString());
        return;
    }
    computeByTable(modeGroup->itemIndex(), sizeList, m_table, input, result,
                   QString::fromUtf8(m_behaviour.noChoiceText));
}

}  // namespace calc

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

void OneListPage::hover() { announce(m_shell, QString::fromUtf8(m_product)); }

void OneListPage::setCaptions()
{
    setModeCaptions(modeGroup->itemIndex(), {{inputCaption, "Длина:", "Масса:"},
                                             {inputUnit, "метр (ов)", "килограмм (ов)"},
                                             {resultCaption, "Масса:", "Длина:"},
                                             {resultUnit, "килограмм (ов)", "метр (ов)"}});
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
    sizeList->setText(QString::fromUtf8(m_behaviour.clearText));
    result->setText(QString());
    input->setText(QStringLiteral("1"));
}

void OneListPage::compute()
{
    computeByTable(modeGroup->itemIndex(), sizeList, m_table, input, result,
                   QString::fromUtf8(m_behaviour.noChoiceText));
}

}  // namespace calc

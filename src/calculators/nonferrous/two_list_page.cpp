#include "calculators/nonferrous/two_list_page.h"

namespace calc {

namespace {

using ui::Kind;

QStringList firstItems(std::span<const SizeRun> runs)
{
    QStringList items { QString::fromUtf8(kNotChosen) };
    for (const SizeRun& run : runs)
        items << QString::fromUtf8(run.label);
    return items;
}

// The layout the pages share.
std::vector<ui::ControlDef> controls(const TwoListNames& n, const TwoListTexts& t, std::span<const SizeRun> runs)
{
    return {
        { .kind = Kind::RadioGroup,
            .name = n.modeGroup,
            .text = "Расчитать",
            .bounds = { 16, 16, 321, 105 },
            .tab = 0,
            .items = { "Массу по количеству", "Количество по массе" },
            .itemIndex = 0 },
        { .kind = Kind::Label, .name = n.firstCaption, .text = t.firstCaption, .bounds = { 16, 128, 80, 14 } },
        { .kind = Kind::ComboBox,
            .name = n.firstList,
            .text = "Не выбрано",
            .bounds = { 16, 144, 97, 22 },
            .tab = 1,
            .items = firstItems(runs) },
        { .kind = Kind::Label, .name = n.secondCaption, .text = t.secondCaption, .bounds = { 128, 128, 80, 14 } },
        { .kind = Kind::ComboBox,
            .name = n.secondList,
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

TwoListPage::TwoListPage(Shell& shell, QWidget* parent, const TwoListNames& names, const TwoListTexts& texts,
    std::span<const SizeRun> runs, const char* product, TwoListBehaviour behaviour)
    : ui::TabcPage(parent)
    , m_shell(shell)
    , m_runs(runs)
    , m_product(product)
    , m_behaviour(behaviour)
{
    setObjectName(QString::fromUtf8(names.page));
    ui::buildControls(this, controls(names, texts, runs));
    modeGroup = ui::control<ui::TRadioGroup>(this, names.modeGroup);
    firstList = ui::control<ui::TComboBox>(this, names.firstList);
    secondList = ui::control<ui::TComboBox>(this, names.secondList);
    inputCaption = ui::control<ui::TLabel>(this, names.inputCaption);
    input = ui::control<ui::TEdit>(this, names.input);
    inputUnit = ui::control<ui::TLabel>(this, names.inputUnit);
    resultCaption = ui::control<ui::TLabel>(this, names.resultCaption);
    result = ui::control<ui::TEdit>(this, names.result);
    resultUnit = ui::control<ui::TLabel>(this, names.resultUnit);
    computeButton = ui::control<ui::TButton>(this, names.compute);
    clearButton = ui::control<ui::TButton>(this, names.clear);
    result->setReadOnly(true);
}

void TwoListPage::hover()
{
    announce(m_shell, QString::fromUtf8(m_product), m_behaviour.hoverEnablesReport);
}

void TwoListPage::switchMode()
{
    clearButton->click();
    setModeCaptions(modeGroup->itemIndex(), *m_behaviour.modeTexts, inputCaption, inputUnit, resultCaption, resultUnit);
}

void TwoListPage::clear()
{
    firstList->setText(QString::fromUtf8(kNotChosen));
    secondList->setText(QString::fromUtf8(kNotChosen));
    input->setText(QStringLiteral("1"));
    result->setText(QString());
}

void TwoListPage::firstListChange()
{
    clearButton->click();
    // The pick holds through the clear; a typed text or the placeholder keeps the second list as it is.
    if (const SizeRun* run = chosenRow(firstList, m_runs))
        rebuildDependent(secondList, sizeItems(nullptr, run->cells));
}

void TwoListPage::compute()
{
    const SizeRun* run = chosenRow(firstList, m_runs);
    if (!run) {
        // No first size: no result stands beside the lists.
        result->setText(QString());
        return;
    }
    const Factor* cell = chosenRow(secondList, run->cells);
    if (!cell) {
        result->setText(QString::fromUtf8(kNoChoice));
        return;
    }
    result->setText(productText(input, factorFor(modeGroup->itemIndex(), *cell)));
}

} // namespace calc

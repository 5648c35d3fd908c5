/*
 * Two pages built two ways: page 11 hands its table and controls to OneListPage and only binds
 * handlers, while page 6 builds its own controls, looks each up by name and wires its own
 * callbacks. Page 6's mode switch swaps four captions, then clears through its clear button. Its
 * compute maps the list index to a table row, rejects the placeholder and out-of-range indexes,
 * and writes the product for the chosen mode.
 */
#include "calculators/products/rebar_balls.h"

#include "calculators/page_list.h"

namespace calc {

// The third value is 1 over the kg per metre: diameter 6 gives 1 / 0.222 ≈ 4.504505, stored as
// 4.5045.
const Factor Page11::kTable[20] = {
    {"6", 0.222L, 4.5045L},
    {"8", 0.395L, 2.53165L},
    {"10", 0.617L, 1.62075L},
    {"12", 0.888L, 1.12613L},
    {"14", 1.21L, 0.82645L},
    {"16", 1.58L, 0.63291L},
    {"18", 2L, 0.5L},
    {"20", 2.47L, 0.40486L},
    {"22", 2.98L, 0.33557L},
    {"25", 3.85L, 0.25974L},
    {"28", 4.83L, 0.20704L},
    {"32", 6.31L, 0.15848L},
    {"36", 7.99L, 0.12516L},
    {"40", 9.87L, 0.10132L},
    {"45", 12.48L, 0.08013L},
    {"50", 15.41L, 0.06489L},
    {"55", 18.65L, 0.05362L},
    {"60", 22.19L, 0.04507L},
    {"70", 30.21L, 0.0331L},
    {"80", 39.46L, 0.02534L},
};

// Same rule per ball: diameter 15 gives 1 / 0.014 ≈ 71.428571, stored as 71.42857.
const Factor Page6::kTable[13] = {
    {"15", 0.014L, 71.42857L},
    {"20", 0.033L, 30.30303L},
    {"25", 0.064L, 15.625L},
    {"31,5", 0.128L, 7.8125L},
    {"41,5", 0.294L, 3.40136L},
    {"52", 0.58L, 1.72414L},
    {"62", 0.98L, 1.02041L},
    {"73", 1.6L, 0.625L},
    {"83", 2.35L, 0.42553L},
    {"94", 3.41L, 0.29326L},
    {"104", 4.62L, 0.21645L},
    {"114", 6.09L, 0.1642L},
    {"125", 8.03L, 0.12453L},
};

namespace {

using ui::Kind;

// The last two names are compute then clear, matching Button21Click computing and Button22Click
// clearing.
const OneListNames kNames11 = {"abcPage11", "RadioGroup11", "Label52", "ComboBox11", "Label55", "Edit20", "Label56",
                               "GroupBox10", "Label53", "Edit19", "Label54", "Button21", "Button22"};

// Labels are as wide as their longest caption.
const ui::ControlDef kControls11[] = {
    {.kind = Kind::RadioGroup, .name = "RadioGroup11", .text = "Расчитать", .bounds = {16, 16, 321, 105}, .tab = 0,
     .items = {"Массу по длине", "Длину по массе"}, .itemIndex = 0},
    {.kind = Kind::Label, .name = "Label52", .text = "Номинальный диаметр в мм.:", .bounds = {16, 128, 140, 14}},
    {.kind = Kind::ComboBox, .name = "ComboBox11", .text = "Не выбрано", .bounds = {24, 152, 121, 22}, .tab = 1,
     .items = sizeItems(kNotChosen, Page11::kTable)},
    {.kind = Kind::Label, .name = "Label55", .text = "Длина:", .bounds = {192, 128, 35, 14}},
    {.kind = Kind::Edit, .name = "Edit20", .text = "1", .bounds = {184, 152, 57, 22}, .tab = 5},
    {.kind = Kind::Label, .name = "Label56", .text = "метр (ов)", .bounds = {248, 160, 79, 14}},
    {.kind = Kind::GroupBox, .name = "GroupBox10", .text = "Итоги расчета:", .bounds = {16, 200, 321, 105}, .tab = 2},
    {.kind = Kind::Label, .name = "Label53", .text = "Масса:", .bounds = {24, 32, 35, 14}, .parent = "GroupBox10"},
    {.kind = Kind::Edit, .name = "Edit19", .text = "", .bounds = {24, 56, 121, 22}, .tab = 0, .parent = "GroupBox10"},
    {.kind = Kind::Label, .name = "Label54", .text = "килограммы", .bounds = {160, 64, 79, 14},
     .parent = "GroupBox10"},
    {.kind = Kind::Button, .name = "Button21", .text = "&Расчет", .bounds = {152, 328, 75, 25}, .tab = 3},
    {.kind = Kind::Button, .name = "Button22", .text = "&Очистить", .bounds = {248, 328, 75, 25}, .tab = 4},
};

// Names here must match the lookups in the Page6 constructor and the kReads and kResults lists;
// tab order runs mode, list, input, result group, compute, clear.
const ui::ControlDef kControls6[] = {
    {.kind = Kind::RadioGroup, .name = "RadioGroup7", .text = "Рассчитать", .bounds = {24, 16, 305, 105}, .tab = 0,
     .items = {"Массу по количеству", "Количество по массе"}, .itemIndex = 0},
    {.kind = Kind::Label, .name = "Label27", .text = "Номинальный диаметр, мм.:", .bounds = {32, 128, 135, 14}},
    {.kind = Kind::ComboBox, .name = "ComboBox6", .text = "Не выбрано", .bounds = {40, 152, 121, 22}, .tab = 1,
     .items = sizeItems(kNotChosen, Page6::kTable)},
    {.kind = Kind::Label, .name = "Label28", .text = "Количество:", .bounds = {192, 128, 60, 14}},
    {.kind = Kind::Edit, .name = "Edit11", .text = "1", .bounds = {192, 152, 65, 22}, .tab = 2},
    {.kind = Kind::Label, .name = "Label29", .text = "шт.", .bounds = {264, 160, 79, 14}},
    {.kind = Kind::GroupBox, .name = "GroupBox6", .text = "Итоги расчета:", .bounds = {16, 200, 321, 105}, .tab = 3},
    {.kind = Kind::Label, .name = "Label30", .text = "Масса:", .bounds = {24, 32, 60, 14}, .parent = "GroupBox6"},
    {.kind = Kind::Edit, .name = "Edit12", .text = "", .bounds = {24, 56, 121, 22}, .tab = 0, .parent = "GroupBox6"},
    {.kind = Kind::Label, .name = "Label31", .text = "килограмм (ов)", .bounds = {160, 64, 79, 14},
     .parent = "GroupBox6"},
    {.kind = Kind::Button, .name = "Button12", .text = "&Расчет", .bounds = {160, 328, 75, 25}, .tab = 4},
    {.kind = Kind::Button, .name = "Button13", .text = "&Очистить", .bounds = {248, 328, 75, 25}, .tab = 5},
};

// What the compute reads and the fields it writes.
const char* const kReads[] = {"RadioGroup7", "ComboBox6", "Edit11"};
const char* const kResults[] = {"Edit12"};

}  // namespace

// With {kNotChosen, true} clear writes kNotChosen and the mode switch clears before changing
// captions, the reverse of page 6's order.
Page11::Page11(Shell& shell, QWidget* parent)
    : OneListPage(shell, parent, kNames11, kControls11, kTable, "Арматура", {kNotChosen, true})
{
    bind(this, &Page11::abcPage11MouseMove, &Page11::RadioGroup11Click, &Page11::Button22Click,
         &Page11::Button21Click);
}

Page6::Page6(Shell& shell, QWidget* parent) : ui::TabcPage(parent), m_shell(shell)
{
    setObjectName(QStringLiteral("abcPage6"));
    // The controls must exist before the lookups below, which find each one by its object name.
    ui::buildControls(this, kControls6);
    RadioGroup7 = ui::control<ui::TRadioGroup>(this, "RadioGroup7");
    Label27 = ui::control<ui::TLabel>(this, "Label27");
    ComboBox6 = ui::control<ui::TComboBox>(this, "ComboBox6");
    Label28 = ui::control<ui::TLabel>(this, "Label28");
    Edit11 = ui::control<ui::TEdit>(this, "Edit11");
    Label29 = ui::control<ui::TLabel>(this, "Label29");
    GroupBox6 = ui::control<ui::TGroupBox>(this, "GroupBox6");
    Label30 = ui::control<ui::TLabel>(this, "Label30");
    Edit12 = ui::control<ui::TEdit>(this, "Edit12");
    Label31 = ui::control<ui::TLabel>(this, "Label31");
    Button12 = ui::control<ui::TButton>(this, "Button12");
    Button13 = ui::control<ui::TButton>(this, "Button13");

    // Button12 computes and Button13 clears.
    OnMouseMove = [this] { abcPage6MouseMove(); };
    RadioGroup7->OnClick = [this] { RadioGroup7Click(); };
    Button13->OnClick = [this] { Button13Click(); };
    Button12->OnClick = [this] { Button12Click(); };
    // Runs after the lookups, once the named controls exist; kReads and kResults must stay in step
    // with what Button12Click reads and writes.
    emptyResultsOnChange(this, {kReads, kResults});
}

void Page6::abcPage6MouseMove() { announce(m_shell, *this); }

// Supplies the page's own word for the current-calculation text.
QString Page6::hoverText() const { return currentCalculation(QStringLiteral("Шары")); }

void Page6::RadioGroup7Click()
{
    // Each row gives a label its caption for item 0 and item 1: item 0 reads a count and writes
    // kilograms, item 1 the reverse.
    setModeCaptions(RadioGroup7->itemIndex(), {{Label28, "Количество:", "Масса:"},
                                               {Label29, "шт.", "килограмм (ов)"},
                                               {Label30, "Масса:", "Количество:"},
                                               {Label31, "килограмм (ов)", "шт."}});
    // Clearing comes after the captions change, so the input returns to "1" and the old result, in
    // the other unit, is dropped.
    Button13->click();
}

void Page6::Button13Click()
{
    ComboBox6->setText(QString::fromUtf8(kNoChoice));
    Edit12->setText(QString());
    Edit11->setText(QStringLiteral("1"));
}

// Four significant digits; the placeholder and no selection both write
// "Нет выбора" (a "0" would report a mass for no ball at all).
void Page6::Button12Click()
{
    // Item 0 is the placeholder, so index 1 maps to row 0 ("15"); index 0 or below gives a
    // negative row, and index 14 would give row 13, one past the last row; the check below turns
    // all of these into kNoChoice.
    const int row = ComboBox6->itemIndex() - 1;
    if (row < 0 || row >= int(std::size(kTable))) {
        Edit12->setText(QString::fromUtf8(kNoChoice));
        return;
    }
    // The mode index and the row give the factor; productText takes the input edit, that factor
    // and the digit count 4.
    Edit12->setText(productText(Edit11, factorFor(RadioGroup7->itemIndex(), kTable[row]), 4));
}

// The factories return each new page as a TabcPage pointer built on the given parent.
ui::TabcPage* makePage11(Shell& shell, QWidget* parent) { return new Page11(shell, parent); }
ui::TabcPage* makePage6(Shell& shell, QWidget* parent) { return new Page6(shell, parent); }

}  // namespace calc

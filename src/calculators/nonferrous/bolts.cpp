/*
 * Builds page 63, which reckons bus-bolt mass from a count in thousands, or a count from a mass. A
 * fixed table gives one row per bolt length. A control list lays out the form, and a name list
 * tells OneListPage which control plays which part. The constructor passes the table, the product
 * title and the option flags to OneListPage, which carries out hover, mode switch, clear and
 * compute. The page only makes the result edit read-only and binds its handlers.
 */
#include "calculators/nonferrous/bolts.h"

#include "calculators/nonferrous/count_texts.h"
#include "calculators/page_list.h"

namespace calc {

// The third column is close to the reciprocal of the second, cut to three decimals: 1 / 30.5 ≈
// 0.0328 is kept as 0.032, and 1 / 32.94 ≈ 0.0304 is kept as 0.03.
const Factor Page63::kTable[14] = {
    { "50", 30.5L, 0.032L },
    { "55", 32.94L, 0.03L },
    { "60", 35.39L, 0.028L },
    { "65", 37.83L, 0.026L },
    { "70", 40.27L, 0.024L },
    { "75", 42.71L, 0.023L },
    { "80", 45.16L, 0.022L },
    { "90", 50.04L, 0.019L },
    { "100", 54.92L, 0.018L },
    { "110", 59.81L, 0.016L },
    { "120", 64.69L, 0.015L },
    { "130", 69.58L, 0.014L },
    { "140", 74.45L, 0.013L },
    { "150", 79.35L, 0.012L },
};

namespace {

using ui::Kind;

// Controls that name GroupBox63 as parent sit inside it, with bounds relative to the box, so
// Edit134's tab 0 counts within the box. The length list takes its items from sizeItems over
// kTable.
const ui::ControlDef kControls[] = {
    { .kind = Kind::RadioGroup,
        .name = "RadioGroup62",
        .text = "Расчитать",
        .bounds = { 16, 16, 321, 105 },
        .tab = 0,
        .items = { "Массу по количеству", "Количество по массе" },
        .itemIndex = 0 },
    { .kind = Kind::Label, .name = "Label393", .text = "Длина, мм", .bounds = { 16, 128, 60, 14 } },
    { .kind = Kind::ComboBox,
        .name = "ComboBox85",
        .text = "Не выбрано",
        .bounds = { 16, 152, 113, 22 },
        .tab = 1,
        .items = sizeItems(kNotChosen, Page63::kTable) },
    { .kind = Kind::Label, .name = "Label394", .text = "Количество:", .bounds = { 168, 128, 70, 14 } },
    { .kind = Kind::Edit, .name = "Edit133", .text = "1", .bounds = { 168, 152, 73, 22 }, .tab = 2 },
    { .kind = Kind::Label, .name = "Label395", .text = "тыс.штук", .bounds = { 248, 156, 85, 14 } },
    { .kind = Kind::GroupBox,
        .name = "GroupBox63",
        .text = "Итоги расчета:",
        .bounds = { 16, 200, 321, 105 },
        .tab = 3 },
    { .kind = Kind::Label, .name = "Label396", .text = "Масса ", .bounds = { 24, 32, 70, 14 }, .parent = "GroupBox63" },
    { .kind = Kind::Edit,
        .name = "Edit134",
        .text = "",
        .bounds = { 24, 56, 121, 22 },
        .tab = 0,
        .parent = "GroupBox63" },
    { .kind = Kind::Label,
        .name = "Label397",
        .text = "килограммы",
        .bounds = { 160, 60, 85, 14 },
        .parent = "GroupBox63" },
    { .kind = Kind::Button, .name = "Button124", .text = "&Расчет", .bounds = { 152, 328, 75, 25 }, .tab = 4 },
    { .kind = Kind::Button, .name = "Button125", .text = "&Очистить", .bounds = { 248, 328, 75, 25 }, .tab = 5 },
};

// The names fill the OneListNames fields by position, so their order must follow that struct. Each
// control name repeats one from kControls.
const OneListNames kNames = { "abcPage63", "RadioGroup62", "Label393", "ComboBox85", "Label394", "Edit133", "Label395",
    "GroupBox63", "Label396", "Edit134", "Label397", "Button124", "Button125" };

} // namespace

// OneListPage gets the shared texts: kNotChosen as the clear text, the thousands mode texts,
// captions reset after clearing, and no report enabled on hover.
Page63::Page63(Shell& shell, QWidget* parent)
    : OneListPage(shell, parent, kNames, kControls, kTable, "Болты шинные класса точности С - ГОСТ 7787-81",
        { .clearText = kNotChosen,
            .clearBeforeCaptions = true,
            .modeTexts = &kThousandsTexts,
            .hoverEnablesReport = false })
{
    // The mass field only shows results, so the user cannot type into it.
    result->setReadOnly(true);
    // Hands the page's four handlers to the base's binding.
    bind(this, &Page63::abcPage63MouseMove, &Page63::RadioGroup62Click, &Page63::Button125Click,
        &Page63::Button124Click);
}

// Factory for the page list. It returns a new page on each call.
ui::TabcPage* makePage63(Shell& shell, QWidget* parent)
{
    return new Page63(shell, parent);
}

} // namespace calc

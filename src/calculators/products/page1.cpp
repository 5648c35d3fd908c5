/*
 * Page 1 hands a fixed control list, its names and a ten-row table to OneListPage, and its
 * handlers call the inherited mode switch, clear and compute. Only the hover handler adds anything
 * of its own, the report-menu switch.
 */
#include "calculators/products/page1.h"

#include "calculators/page_list.h"
#include "ui/form.h"

namespace calc {

// Mark, kg per metre, stored metres per kg.
const Factor Page1::kTable[10] = {
    {"24ДБ1", 27.8L, 0.03597L}, {"27ДБ1", 31.9L, 0.03135L}, {"35ДБ1", 49.1L, 0.02037L},
    {"36ДБ1", 33.6L, 0.02976L}, {"40ДБ1", 39.7L, 0.02519L}, {"45ДБ1", 52.6L, 0.01901L},
    {"45ДБ2", 65L, 0.01538L},   {"30ДШ1", 72.7L, 0.01376L}, {"40ДШ1", 124L, 0.00806L},
    {"50ДШ1", 155L, 0.00645L},
};

namespace {

using ui::Kind;

// Tab order here puts the list first (0), then the mode group, input, result group, clear (4) and
// compute (5), unlike the order oneListControls builds.
const ui::ControlDef kControls[] = {
    {.kind = Kind::RadioGroup, .name = "RadioGroup2", .text = "Расчитать", .bounds = {16, 16, 321, 105}, .tab = 1,
     .items = {"Массу по длине", "Длину по массе"}, .itemIndex = 0},
    {.kind = Kind::Label, .name = "Label6", .text = "Марка:", .bounds = {24, 144, 34, 14}},
    {.kind = Kind::ComboBox, .name = "ComboBox2", .text = "Не выбрано", .bounds = {24, 160, 105, 22}, .tab = 0,
     .items = sizeItems(kNotChosen, Page1::kTable)},
    {.kind = Kind::Label, .name = "Label8", .text = "Длина:", .bounds = {160, 144, 35, 14}},
    {.kind = Kind::Edit, .name = "Edit3", .text = "1", .bounds = {160, 160, 65, 22}, .tab = 2},
    {.kind = Kind::Label, .name = "Label9", .text = "метр (ов)", .bounds = {240, 168, 50, 14}},
    {.kind = Kind::GroupBox, .name = "GroupBox2", .text = "Итоги расчета:", .bounds = {16, 208, 321, 105}, .tab = 3},
    {.kind = Kind::Label, .name = "Label10", .text = "Масса:", .bounds = {16, 32, 35, 14}, .parent = "GroupBox2"},
    {.kind = Kind::Edit, .name = "Edit4", .text = "", .bounds = {16, 64, 121, 22}, .tab = 0, .parent = "GroupBox2"},
    {.kind = Kind::Label, .name = "Label11", .text = "килограмм (ов)", .bounds = {152, 72, 79, 14},
     .parent = "GroupBox2"},
    {.kind = Kind::Button, .name = "Button3", .text = "&Очистить", .bounds = {248, 336, 75, 25}, .tab = 4},
    {.kind = Kind::Button, .name = "Button4", .text = "&Расчитать", .bounds = {160, 336, 75, 25}, .tab = 5},
};

}  // namespace

// Entries follow the OneListNames order used by oneListControls, ending with compute then clear,
// so Button4 computes and Button3 clears; each must match a name in kControls.
const OneListNames kNames1 = {"abcPage1", "RadioGroup2", "Label6", "ComboBox2", "Label8", "Edit3", "Label9",
                              "GroupBox2", "Label10", "Edit4", "Label11", "Button4", "Button3"};

// The behaviour's first two fields are clearText and clearBeforeCaptions: clear writes kNoChoice,
// and with false the mode switch changes captions before clearing.
Page1::Page1(Shell& shell, QWidget* parent)
    : OneListPage(shell, parent, kNames1, kControls, kTable, "Двутавры дополнительной серии (Д)", {kNoChoice, false})
{
    // bind takes hover, mode, clear and compute handlers in that order; swapping the last two
    // would make each button run the other's action.
    bind(this, &Page1::abcPage1MouseMove, &Page1::RadioGroup2Click, &Page1::Button3Click, &Page1::Button4Click);
}

void Page1::abcPage1MouseMove()
{
    hover();
    shell().setReportMenuEnabled(true);
}

ui::TabcPage* makePage1(Shell& shell, QWidget* parent) { return new Page1(shell, parent); }

}  // namespace calc

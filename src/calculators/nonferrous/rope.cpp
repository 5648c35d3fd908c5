/*
 * Sets up the double-lay wire rope page from data alone: a 34-row diameter table, a control
 * layout, the control names by role and the captions of both modes, all passed to OneListPage,
 * whose hover, mode, clear and compute handlers do the work. The diameter list is filled straight
 * from the table's labels, so the page sets firstRowAt to 0 and item 0 stands for row 0. Each row
 * holds kg per kilometre and its reciprocal: for "4,5", 1 / 73.9 is about 0.01353, kept as 0.0135
 * km per kg. The page also passes false for hoverEnablesReport.
 */
#include "calculators/nonferrous/rope.h"

#include "calculators/page_list.h"

namespace calc {

// Every item is a diameter; the list has no placeholder item.
const Factor Page59::kTable[34] = {
    { "4,5", 73.9L, 0.0135L },
    { "4,8", 84.4L, 0.0118L },
    { "5,1", 95.5L, 0.0104L },
    { "5,6", 116.5L, 0.0085L },
    { "6,2", 141.6L, 0.007L },
    { "6,9", 176.6L, 0.0056L },
    { "7,6", 211L, 0.0047L },
    { "8,3", 256L, 0.0039L },
    { "9,1", 305L, 0.0032L },
    { "9,6", 358.6L, 0.0027L },
    { "11,0", 461.6L, 0.0021L },
    { "12,0", 527L, 0.00189L },
    { "13,0", 596.6L, 0.0016L },
    { "14,0", 728L, 0.0013L },
    { "15,0", 844L, 0.0011L },
    { "16,5", 1025L, 0.00097L },
    { "18,0", 1220L, 0.00081L },
    { "19,5", 1405L, 0.00071L },
    { "21,0", 1635L, 0.00061L },
    { "22,5", 1850L, 0.00054L },
    { "24,0", 2110L, 0.00047L },
    { "25,5", 2390L, 0.00041L },
    { "27,0", 2685L, 0.00037L },
    { "28,0", 2910L, 0.00034L },
    { "30,5", 3490L, 0.00028L },
    { "32,0", 3845L, 0.00026L },
    { "33,5", 4220L, 0.00023L },
    { "37,0", 5015L, 0.00019L },
    { "39,5", 5740L, 0.00017L },
    { "42,0", 6535L, 0.00015L },
    { "44,5", 7385L, 0.00013L },
    { "47,5", 8430L, 0.00011L },
    { "51,0", 9545L, 0.0001L },
    { "56,0", 11650L, 0.00008L },
};

namespace {

using ui::Kind;

// The size list's items come from the table's labels in table order, so reordering kTable reorders
// the list. The three controls whose parent is GroupBox59 take their bounds and tab order inside
// that group, which is why their tab order starts again at 0.
const ui::ControlDef kControls[] = {
    { .kind = Kind::RadioGroup,
        .name = "RadioGroup59",
        .text = "Расчитать",
        .bounds = { 16, 16, 321, 105 },
        .tab = 0,
        .items = { "Массу по длине", "Длину по массе" },
        .itemIndex = 0 },
    { .kind = Kind::Label, .name = "Label369", .text = "Диаметр, мм.:", .bounds = { 16, 128, 80, 14 } },
    { .kind = Kind::ComboBox,
        .name = "ComboBox79",
        .text = "Не выбрано",
        .bounds = { 16, 152, 113, 22 },
        .tab = 1,
        .items = sizeItems(nullptr, Page59::kTable) },
    { .kind = Kind::Label, .name = "Label370", .text = "Длина:", .bounds = { 168, 128, 45, 14 } },
    { .kind = Kind::Edit, .name = "Edit123", .text = "1", .bounds = { 168, 152, 73, 22 }, .tab = 2 },
    { .kind = Kind::Label, .name = "Label371", .text = "километр (ов)", .bounds = { 248, 156, 85, 14 } },
    { .kind = Kind::GroupBox,
        .name = "GroupBox59",
        .text = "Итоги расчета:",
        .bounds = { 16, 200, 321, 105 },
        .tab = 3 },
    { .kind = Kind::Label, .name = "Label372", .text = "Масса:", .bounds = { 24, 32, 45, 14 }, .parent = "GroupBox59" },
    { .kind = Kind::Edit,
        .name = "Edit124",
        .text = "",
        .bounds = { 24, 56, 121, 22 },
        .tab = 0,
        .parent = "GroupBox59" },
    { .kind = Kind::Label,
        .name = "Label373",
        .text = "килограмм (ов)",
        .bounds = { 160, 60, 85, 14 },
        .parent = "GroupBox59" },
    { .kind = Kind::Button, .name = "Button119", .text = "&Расчитать", .bounds = { 152, 328, 75, 25 }, .tab = 4 },
    { .kind = Kind::Button, .name = "Button120", .text = "&Очистить", .bounds = { 248, 328, 75, 25 }, .tab = 5 },
};

// The names follow the field order of OneListNames, from page through clear, so Button119 is the
// compute button and Button120 the clear button.
const OneListNames kNames = { "abcPage59", "RadioGroup59", "Label369", "ComboBox79", "Label370", "Edit123", "Label371",
    "GroupBox59", "Label372", "Edit124", "Label373", "Button119", "Button120" };

// Four pairs, each indexed by mode: input caption, input unit, result caption, result unit. Mode 0
// asks for a length in kilometres and shows kilograms, and mode 1 does the reverse.
const ModeTexts kTexts = { { "Длина:", "Масса:" }, { "километр (ов)", "килограмм (ов)" }, { "Масса:", "Длина:" },
    { "килограмм (ов)", "километр (ов)" } };

} // namespace

// The mode switch sets the captions first, then clears.
Page59::Page59(Shell& shell, QWidget* parent)
    : OneListPage(shell, parent, kNames, kControls, kTable, "Канат двойной свивки 6х19 (1+7+7/7+14)+1 о.с.",
        { .clearText = kNoChoice,
            .clearBeforeCaptions = false,
            .modeTexts = &kTexts,
            .hoverEnablesReport = false,
            .firstRowAt = 0 })
{
    // Wires the page's four handlers to the hover, the mode group, the clear button and the
    // compute button, in that order.
    bind(this, &Page59::abcPage59MouseMove, &Page59::RadioGroup59Click, &Page59::Button120Click,
        &Page59::Button119Click);
}

// Returns a new page on each call, built on the given shell and parent.
ui::TabcPage* makePage59(Shell& shell, QWidget* parent)
{
    return new Page59(shell, parent);
}

} // namespace calc

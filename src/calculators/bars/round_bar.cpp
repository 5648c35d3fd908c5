/*
 * Sets up the round-bar page as a plain one-list page. A static table of diameters with their
 * factors, a fixed list of control definitions and a behaviour record are all handed to
 * OneListPage by the constructor. Unlike the rod pages, the controls are spelled out literally
 * rather than built from role names. The mode captions come from a ModeTexts record, and the size
 * list gets no change handler of its own here.
 */
#include "calculators/bars/round_bar.h"

#include "calculators/page_list.h"

namespace calc {

// Diameter rows in mm with kg per metre and metres per kg; the figures are stored, not recomputed.
// This table is separate from Page31's round-rod table and some rows differ. For example, 8 mm is
// 0.395 kg per metre here and 0.394 there, so a correction in one table does not reach the other.
const Factor Page24::kTable[100] = {
    { "5 ", 0.154L, 6.49351L },
    { "5,5", 0.186L, 5.37634L },
    { "6", 0.222L, 4.5045L },
    { "6,3", 0.245L, 4.08163L },
    { "6,5", 0.26L, 3.84615L },
    { "7", 0.302L, 3.31126L },
    { "8", 0.395L, 2.53165L },
    { "9", 0.499L, 2.00401L },
    { "10", 0.616L, 1.62338L },
    { "11", 0.746L, 1.34048L },
    { "12", 0.888L, 1.12613L },
    { "13", 1.04L, 0.96154L },
    { "14", 1.21L, 0.82645L },
    { "15", 1.39L, 0.71942L },
    { "16", 1.58L, 0.63291L },
    { "17", 1.78L, 0.5618L },
    { "18", 2L, 0.5L },
    { "19", 2.23L, 0.44843L },
    { "20", 2.47L, 0.40486L },
    { "21", 2.72L, 0.36765L },
    { "22", 2.98L, 0.33557L },
    { "23", 3.26L, 0.30675L },
    { "24", 3.55L, 0.28169L },
    { "25", 3.85L, 0.25974L },
    { "26", 4.17L, 0.23981L },
    { "27", 4.5L, 0.22222L },
    { "28", 4.83L, 0.20704L },
    { "29", 5.18L, 0.19305L },
    { "30", 5.55L, 0.18018L },
    { "31", 5.92L, 0.16892L },
    { "32", 6.31L, 0.15848L },
    { "33", 6.71L, 0.14903L },
    { "34", 7.13L, 0.14025L },
    { "35", 7.55L, 0.13245L },
    { "36", 7.99L, 0.12516L },
    { "37", 8.44L, 0.11848L },
    { "38", 8.9L, 0.11236L },
    { "39", 9.38L, 0.10661L },
    { "40", 9.86L, 0.10142L },
    { "41", 10.36L, 0.09653L },
    { "42", 10.88L, 0.09191L },
    { "43", 11.4L, 0.08772L },
    { "44", 11.94L, 0.08375L },
    { "45", 12.48L, 0.08013L },
    { "46", 13.05L, 0.07663L },
    { "47", 13.61L, 0.07348L },
    { "48", 14.2L, 0.07042L },
    { "50", 15.42L, 0.06485L },
    { "52", 16.67L, 0.05999L },
    { "53", 17.32L, 0.05774L },
    { "54", 17.65L, 0.05666L },
    { "55", 18.65L, 0.05362L },
    { "56", 19.33L, 0.05173L },
    { "58", 20.74L, 0.04822L },
    { "60", 22.19L, 0.04507L },
    { "62", 23.7L, 0.04219L },
    { "63", 24.47L, 0.04087L },
    { "65", 26.05L, 0.03839L },
    { "67", 27.68L, 0.03613L },
    { "68", 28.51L, 0.03508L },
    { "70", 30.21L, 0.0331L },
    { "72", 31.96L, 0.03129L },
    { "75", 34.68L, 0.02884L },
    { "78", 37.51L, 0.02666L },
    { "80", 39.46L, 0.02534L },
    { "82", 41.46L, 0.02412L },
    { "85", 44.54L, 0.02245L },
    { "87", 46.64L, 0.02144L },
    { "90", 49.94L, 0.02002L },
    { "92", 52.16L, 0.01917L },
    { "95", 55.64L, 0.01797L },
    { "97", 57.98L, 0.01725L },
    { "100", 61.65L, 0.01622L },
    { "105", 67.97L, 0.01471L },
    { "110", 74.6L, 0.0134L },
    { "115", 81.54L, 0.01226L },
    { "120", 88.78L, 0.01126L },
    { "125", 96.33L, 0.01038L },
    { "130", 104.2L, 0.0096L },
    { "135", 112.36L, 0.0089L },
    { "140", 120.84L, 0.00828L },
    { "145", 129.6L, 0.00772L },
    { "150", 138.72L, 0.00721L },
    { "155", 148.05L, 0.00675L },
    { "160", 157.83L, 0.00634L },
    { "165", 167.77L, 0.00596L },
    { "170", 178.18L, 0.00561L },
    { "175", 188.72L, 0.0053L },
    { "180", 199.76L, 0.00501L },
    { "185", 210.91L, 0.00474L },
    { "190", 222.57L, 0.00449L },
    { "195", 234.32L, 0.00427L },
    { "200", 246.62L, 0.00405L },
    { "210", 271.89L, 0.00368L },
    { "220", 298.4L, 0.00335L },
    { "230", 326.15L, 0.00307L },
    { "240", 355.13L, 0.00282L },
    { "250", 385.34L, 0.0026L },
    { "260", 416.57L, 0.0024L },
    { "270", 449.22L, 0.00223L },
};

namespace {

using ui::Kind;

// These role names must equal the .name fields in kControls24 below, since the roles pick out the
// controls those definitions create. Renaming one side alone leaves a role without its control.
const OneListNames kNames24 = { "abcPage24", "RadioGroup24", "Label124", "ComboBox30", "Label129", "Edit45", "Label126",
    "GroupBox23", "Label127", "Edit46", "Label128", "Button47", "Button48" };

// Here the size list holds tab 0 and the mode group tab 1, the reverse of the rod pages. The
// list's items are built from Page24::kTable during start-up; the table is defined above in this
// file, so it is initialised first. Children of GroupBox23 use bounds relative to the group.
const ui::ControlDef kControls24[] = {
    { .kind = Kind::ComboBox,
        .name = "ComboBox30",
        .text = "Не выбрано",
        .bounds = { 56, 160, 89, 22 },
        .tab = 0,
        .items = sizeItems(kNotChosen, Page24::kTable) },
    { .kind = Kind::RadioGroup,
        .name = "RadioGroup24",
        .text = "Расчитать",
        .bounds = { 16, 16, 329, 105 },
        .tab = 1,
        .items = { "Массу по длине", "Длину по массе" },
        .itemIndex = 0 },
    { .kind = Kind::Label, .name = "Label124", .text = "Диаметр D, мм", .bounds = { 64, 136, 78, 14 } },
    { .kind = Kind::Label, .name = "Label129", .text = "Длина:", .bounds = { 192, 136, 35, 14 } },
    { .kind = Kind::Edit, .name = "Edit45", .text = "1", .bounds = { 176, 160, 65, 22 }, .tab = 2 },
    { .kind = Kind::Label, .name = "Label126", .text = "п. м. круга", .bounds = { 256, 168, 53, 14 } },
    { .kind = Kind::GroupBox,
        .name = "GroupBox23",
        .text = "Итоги расчета:",
        .bounds = { 16, 208, 329, 113 },
        .tab = 3 },
    { .kind = Kind::Label, .name = "Label127", .text = "Масса:", .bounds = { 24, 32, 35, 14 }, .parent = "GroupBox23" },
    { .kind = Kind::Edit,
        .name = "Edit46",
        .text = "",
        .bounds = { 24, 56, 121, 22 },
        .tab = 0,
        .parent = "GroupBox23" },
    { .kind = Kind::Label,
        .name = "Label128",
        .text = "килограммы",
        .bounds = { 160, 64, 63, 14 },
        .parent = "GroupBox23" },
    { .kind = Kind::Button, .name = "Button47", .text = "&Расчет", .bounds = { 176, 336, 75, 25 }, .tab = 4 },
    { .kind = Kind::Button, .name = "Button48", .text = "&Очистить", .bounds = { 264, 336, 75, 25 }, .tab = 5 },
};

// Lengths in running metres of round bar.
constexpr ModeTexts kRoundBarTexts = { { "Длина:", "Масса:" }, { "п. м. круга", "килограмм (ов)" },
    { "Масса:", "Длина:" }, { "килограмм (ов)", "п. м. круга" } };

// The clear sets the list's text only; the placeholder item computes
// "Не выбрано", no diameter at all empties the result.
constexpr OneListBehaviour kBehaviour24 { .clearText = kNotChosen,
    .clearBeforeCaptions = true,
    .noChoiceText = "",
    .modeTexts = &kRoundBarTexts,
    .placeholderResult = kNotChosen };

} // namespace

// The controls, the table, the product name and kBehaviour24 are all static, as is the
// kRoundBarTexts it points at, so every pointer the behaviour holds outlives the page.
Page24::Page24(Shell& shell, QWidget* parent)
    : OneListPage(shell, parent, kNames24, kControls24, kTable, "Круг", kBehaviour24)
{
    // bind takes the mouse-move, mode, clear and compute handlers in that order, so Button48
    // clears and Button47 computes.
    bind(this, &Page24::abcPage24MouseMove, &Page24::RadioGroup24Click, &Page24::Button48Click, &Page24::Button47Click);
}

// Factory returning a newly built page for the given shell and parent.
ui::TabcPage* makePage24(Shell& shell, QWidget* parent)
{
    return new Page24(shell, parent);
}

} // namespace calc

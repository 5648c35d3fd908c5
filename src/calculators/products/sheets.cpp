/*
 * Four sheet pages differ only in table, places, names, unit-label name and whether hovering
 * enables the report; the texts, mode captions and behaviour are shared. sheetControls passes the
 * sheet texts and a list made from the page's table to oneListControls, and each constructor gives
 * the same table to OneListPage. Pages 41, 57 and 9 then make the result read-only before binding
 * their handlers.
 */
#include "calculators/products/sheets.h"

#include "calculators/page_list.h"
#include "calculators/products/one_list_layout.h"

namespace calc {

// Thickness, kg per square metre, stored square metres per kg (1 / mass
// rounded to five places).
const Factor kSteelSheet[35] = {
    {"0,5", 3.925L, 0.25478L},
    {"0,55", 4.32L, 0.23148L},
    {"0,6", 4.71L, 0.21231L},
    {"0,7", 5.5L, 0.18182L},
    {"0,8", 6.28L, 0.15924L},
    {"0,9", 7.06L, 0.14164L},
    {"1,0", 7.85L, 0.12739L},
    {"1,2", 9.42L, 0.10616L},
    {"1,4", 10.99L, 0.09099L},
    {"1,5", 11.77L, 0.08496L},
    {"1,7", 13.34L, 0.07496L},
    {"1,8", 14.13L, 0.07077L},
    {"1,9", 14.91L, 0.06707L},
    {"2,0", 15.7L, 0.06369L},
    {"2,5", 19.62L, 0.05097L},
    {"3,0", 23.5L, 0.04255L},
    {"3,5", 27.47L, 0.0364L},
    {"4,0", 31.4L, 0.03185L},
    {"5,0", 39.25L, 0.02548L},
    {"6,0", 47.1L, 0.02123L},
    {"7,0", 54.95L, 0.0182L},
    {"8,0", 62.8L, 0.01592L},
    {"9,0", 70.65L, 0.01415L},
    {"10,0", 78.5L, 0.01274L},
    {"12,0", 94.2L, 0.01062L},
    {"14,0", 109.9L, 0.0091L},
    {"16,0", 125.6L, 0.00796L},
    {"18,0", 141.3L, 0.00708L},
    {"20,0", 157L, 0.00637L},
    {"22,0", 172.7L, 0.00579L},
    {"25,0", 196.25L, 0.0051L},
    {"30,0", 235.5L, 0.00425L},
    {"40,0", 314L, 0.00318L},
    {"50,0", 392.5L, 0.00255L},
    {"60,0", 471L, 0.00212L},
};

// Rhombic rows follow the same inverse rule: 2,5 mm gives 1 / 21 ≈ 0.047619, stored as 0.04762.
const Factor kRhombicSheet[8] = {
    {"2,5", 21L, 0.04762L},
    {"3,0", 25.1L, 0.03984L},
    {"4,0", 33.5L, 0.02985L},
    {"5,0", 41.8L, 0.02392L},
    {"6,0", 50L, 0.02L},
    {"8,0", 66L, 0.01515L},
    {"10,0", 83L, 0.01205L},
    {"12,0", 99.3L, 0.01007L},
};

// Lentil rows likewise: 2,5 mm gives 1 / 20.1 ≈ 0.049751, stored as 0.04975.
const Factor kLentilSheet[8] = {
    {"2,5", 20.1L, 0.04975L},
    {"3,0", 24.5L, 0.04082L},
    {"4,0", 32.2L, 0.03106L},
    {"5,0", 40.5L, 0.02469L},
    {"6,0", 48.5L, 0.02062L},
    {"8,0", 64.9L, 0.01541L},
    {"10,0", 80.9L, 0.01236L},
    {"12,0", 96.8L, 0.01033L},
};

namespace {

// sizeUnit is set, so each sheet page gets a unit label after the list, named by the sizeUnitName
// its constructor passes.
const OneListTexts kSheetTexts = {"Массу по площади", "Площадь по массе", "Толщина листа:", "мм.", "Площадь:",
                                  "кв.метр (ов)"};

// Rows are input caption, input unit, result caption, result unit, each as a mode 0 and a mode 1
// text: mode 0 reads area and writes mass, mode 1 the reverse.
constexpr ModeTexts kAreaMassTexts = {{"Площадь:", "Масса:"},
                                     {"кв.метр (ов)", "килограмм (ов)"},
                                     {"Масса:", "Площадь:"},
                                     {"килограмм (ов)", "кв.метр (ов)"}};

// Clear selects the placeholder item, the switch clears first; the placeholder
// gives "Не выбрано" and no selection an empty result.
constexpr OneListBehaviour sheetBehaviour(bool hoverEnablesReport)
{
    // Only hoverEnablesReport varies between pages; page 57 passes false, the other three true.
    // modeTexts points at a namespace-scope constant, so the record stays valid after the call and
    // can be constexpr.
    return {.clearText = kNotChosen,
            .clearBeforeCaptions = true,
            .noChoiceText = "",
            .modeTexts = &kAreaMassTexts,
            .hoverEnablesReport = hoverEnablesReport,
            .clearSelectsPlaceholder = true,
            .placeholderResult = kNotChosen};
}

// Pages 41 and 57 share their places.
const OneListPlaces kRolledPlaces = {
    .mode = {24, 16, 321, 105},
    .sizeCaption = {40, 136},
    .sizeList = {32, 160, 97, 22},
    .sizeUnit = {136, 168},
    .inputCaption = {184, 136},
    .input = {184, 160, 73, 22},
    .inputUnit = {272, 168},
    .group = {24, 208, 321, 105},
    .resultCaption = {16, 32},
    .result = {16, 64, 121, 22},
    .resultUnit = {152, 72},
    .compute = {176, 328, 75, 25},
    .clear = {264, 328, 75, 25},
};

const OneListPlaces kRhombicPlaces = {
    .mode = {16, 16, 321, 105},
    .sizeCaption = {32, 136},
    .sizeList = {24, 160, 105, 22},
    .sizeUnit = {136, 168},
    .inputCaption = {176, 136},
    .input = {176, 160, 73, 22},
    .inputUnit = {264, 168},
    .group = {16, 208, 321, 105},
    .resultCaption = {16, 32},
    .result = {16, 64, 121, 22},
    .resultUnit = {152, 72},
    .compute = {160, 336, 75, 25},
    .clear = {248, 336, 75, 25},
};

const OneListPlaces kLentilPlaces = {
    .mode = {24, 16, 321, 105},
    .sizeCaption = {56, 144},
    .sizeList = {48, 160, 105, 22},
    .sizeUnit = {160, 168},
    .inputCaption = {208, 144},
    .input = {200, 160, 73, 22},
    .inputUnit = {280, 168},
    .group = {24, 208, 321, 105},
    .resultCaption = {48, 56},
    .result = {96, 48, 121, 22},
    .resultUnit = {224, 56},
    .compute = {160, 336, 75, 25},
    .clear = {248, 336, 75, 25},
};

// Each record ends with compute then clear: page 41 computes with Button77 and clears with
// Button111, matching the handlers it binds.
const OneListNames kNames41 = {"abcPage41", "RadioGroup56", "Label347", "ComboBox76", "Label348", "Edit117",
                               "Label349", "GroupBox56", "Label350", "Edit118", "Label351", "Button77", "Button111"};
const OneListNames kNames57 = {"abcPage57", "RadioGroup57", "Label358", "ComboBox77", "Label360", "Edit119",
                               "Label361", "GroupBox57", "Label362", "Edit120", "Label363", "Button112", "Button113"};
const OneListNames kNames9 = {"abcPage9", "RadioGroup10", "Label43", "ComboBox10", "Label45", "Edit17",
                              "Label46", "GroupBox9", "Label47", "Edit18", "Label48", "Button19", "Button20"};
// Page 29's compute button Button18 is numbered below its clear button Button58; the position in
// the record, not the number, decides their roles.
const OneListNames kNames29 = {"abcPage29", "RadioGroup28", "Label158", "ComboBox37", "Label160", "Edit56",
                               "Label161", "GroupBox29", "Label162", "Edit57", "Label163", "Button18", "Button58"};

// The list is built from `table` here while the compute uses the table given to OneListPage, so
// both must be the same table or list items and rows disagree.
std::vector<ui::ControlDef> sheetControls(const OneListNames& names, const char* unitLabel,
                                          const OneListPlaces& places, std::span<const Factor> table)
{
    return oneListControls(names, unitLabel, places, kSheetTexts, sizeItems(kNotChosen, table));
}

}  // namespace

// Pages 41 and 57 share kSteelSheet and kRolledPlaces but each needs its own names and unit-label
// name.
Page41::Page41(Shell& shell, QWidget* parent)
    : OneListPage(shell, parent, kNames41, sheetControls(kNames41, "Label352", kRolledPlaces, kSteelSheet),
                  kSteelSheet, "Лист стальной горячекатаный (ГОСТ 19903-90)", sheetBehaviour(true))
{
    // Done in the body, after the base constructor has built the controls and set result.
    result->setReadOnly(true);
    bind(this, &Page41::abcPage41MouseMove, &Page41::RadioGroup56Click, &Page41::Button111Click,
         &Page41::Button77Click);
}

Page57::Page57(Shell& shell, QWidget* parent)
    : OneListPage(shell, parent, kNames57, sheetControls(kNames57, "Label359", kRolledPlaces, kSteelSheet),
                  kSteelSheet, "Лист стальной холоднокатаный (ГОСТ 19904-90)", sheetBehaviour(false))
{
    result->setReadOnly(true);
    bind(this, &Page57::abcPage57MouseMove, &Page57::RadioGroup57Click, &Page57::Button113Click,
         &Page57::Button112Click);
}

Page9::Page9(Shell& shell, QWidget* parent)
    : OneListPage(shell, parent, kNames9, sheetControls(kNames9, "Label44", kRhombicPlaces, kRhombicSheet),
                  kRhombicSheet, "Лист ромбочное рифление", sheetBehaviour(true))
{
    result->setReadOnly(true);
    bind(this, &Page9::abcPage9MouseMove, &Page9::RadioGroup10Click, &Page9::Button20Click, &Page9::Button19Click);
}

Page29::Page29(Shell& shell, QWidget* parent)
    : OneListPage(shell, parent, kNames29, sheetControls(kNames29, "Label159", kLentilPlaces, kLentilSheet),
                  kLentilSheet, "Лист чечевичное рифление", sheetBehaviour(true))
{
    // Unlike pages 41, 57 and 9, this constructor does not call setReadOnly on the result.
    bind(this, &Page29::abcPage29MouseMove, &Page29::RadioGroup28Click, &Page29::Button58Click,
         &Page29::Button18Click);
}

// Each factory returns a new sheet page built on the given parent.
ui::TabcPage* makePage41(Shell& shell, QWidget* parent) { return new Page41(shell, parent); }
ui::TabcPage* makePage57(Shell& shell, QWidget* parent) { return new Page57(shell, parent); }
ui::TabcPage* makePage9(Shell& shell, QWidget* parent) { return new Page9(shell, parent); }
ui::TabcPage* makePage29(Shell& shell, QWidget* parent) { return new Page29(shell, parent); }

}  // namespace calc

/*
 * Builds the square-rod and round-rod pages. They share one layout and one clear behaviour and
 * differ only in control names, size caption, product name and factor table. Each page gives its
 * names and table to RodPage, which turns the names into control definitions through rodControls
 * and passes them, with kRodBehaviour, to OneListPage. The pages then wire their common handlers
 * through bind and add a change handler on the size list. A new size therefore resets the input to
 * 1 and empties the result before the next compute.
 */
#include "calculators/bars/rods.h"

#include "calculators/page_list.h"

#include <vector>

namespace calc {

// Each row holds a side in mm, its kg per metre and its metres per kg, stored as literals rather
// than computed at run time. The figures follow side²·0.00785 rounded to hundredths or
// thousandths, with the reciprocal rounded to five decimals. For example, side 20 gives
// 400·0.00785 = 3.14 and 1/3.14 = 0.318471 → 0.31847. A new row must carry both figures.
const Factor Page30::kTable[65] = {
    { "6", 0.283L, 3.53357L },
    { "7", 0.385L, 2.5974L },
    { "8", 0.502L, 1.99203L },
    { "9", 0.636L, 1.57233L },
    { "10", 0.785L, 1.27389L },
    { "11", 0.95L, 1.05263L },
    { "12", 1.13L, 0.88496L },
    { "13", 1.33L, 0.75188L },
    { "14", 1.54L, 0.64935L },
    { "15", 1.77L, 0.56497L },
    { "16", 2.01L, 0.49751L },
    { "17", 2.27L, 0.44053L },
    { "18", 2.54L, 0.3937L },
    { "19", 2.83L, 0.35336L },
    { "20", 3.14L, 0.31847L },
    { "21", 3.46L, 0.28902L },
    { "22", 3.8L, 0.26316L },
    { "23", 4.15L, 0.24096L },
    { "24", 4.52L, 0.22124L },
    { "25", 4.91L, 0.20367L },
    { "26", 5.31L, 0.18832L },
    { "27", 5.72L, 0.17483L },
    { "28", 6.15L, 0.1626L },
    { "29", 6.6L, 0.15152L },
    { "30", 7.07L, 0.14144L },
    { "32", 8.04L, 0.12438L },
    { "34", 9.07L, 0.11025L },
    { "35", 9.62L, 0.10395L },
    { "36", 10.17L, 0.09833L },
    { "38", 11.34L, 0.08818L },
    { "40", 12.56L, 0.07962L },
    { "42", 13.85L, 0.0722L },
    { "45", 15.9L, 0.06289L },
    { "46", 16.61L, 0.0602L },
    { "48", 18.09L, 0.05528L },
    { "50", 19.63L, 0.05094L },
    { "52", 21.23L, 0.0471L },
    { "55", 23.75L, 0.04211L },
    { "58", 26.41L, 0.03786L },
    { "60", 28.26L, 0.03539L },
    { "63", 31.16L, 0.03209L },
    { "65", 33.17L, 0.03015L },
    { "70", 38.47L, 0.02599L },
    { "75", 44.16L, 0.02264L },
    { "80", 50.24L, 0.0199L },
    { "85", 56.72L, 0.01763L },
    { "90", 63.59L, 0.01573L },
    { "93", 67.89L, 0.01473L },
    { "95", 70.85L, 0.01411L },
    { "100", 78.5L, 0.01274L },
    { "105", 86.55L, 0.01155L },
    { "110", 94.99L, 0.01053L },
    { "115", 103.82L, 0.00963L },
    { "120", 113.04L, 0.00885L },
    { "125", 122.66L, 0.00815L },
    { "130", 132.67L, 0.00754L },
    { "135", 143.07L, 0.00699L },
    { "140", 153.86L, 0.0065L },
    { "145", 165.05L, 0.00606L },
    { "150", 176.63L, 0.00566L },
    { "160", 200.96L, 0.00498L },
    { "170", 226.87L, 0.00441L },
    { "180", 254.34L, 0.00393L },
    { "190", 283.39L, 0.00353L },
    { "200", 314L, 0.00318L },
};

// Round-rod rows follow the same pattern with the diameter as key. For example, d = 10 gives
// 0.785·100·0.00785 = 0.616225, stored as 0.616, and 1/0.616 = 1.623377 → 1.62338.
const Factor Page31::kTable[99] = {
    { "5", 0.154L, 6.49351L },
    { "5,5", 0.186L, 5.37634L },
    { "6", 0.222L, 4.5045L },
    { "6,3", 0.245L, 4.08163L },
    { "6,5", 0.26L, 3.84615L },
    { "7", 0.302L, 3.31126L },
    { "8", 0.394L, 2.53807L },
    { "9", 0.499L, 2.00401L },
    { "10", 0.616L, 1.62338L },
    { "11", 0.746L, 1.34048L },
    { "12", 0.887L, 1.1274L },
    { "13", 1.04L, 0.96154L },
    { "14", 1.21L, 0.82645L },
    { "15", 1.39L, 0.71942L },
    { "16", 1.58L, 0.63291L },
    { "17", 1.78L, 0.5618L },
    { "18", 2L, 0.5L },
    { "19", 2.22L, 0.45045L },
    { "20", 2.46L, 0.4065L },
    { "21", 2.72L, 0.36765L },
    { "22", 2.98L, 0.33557L },
    { "23", 3.26L, 0.30675L },
    { "24", 3.55L, 0.28169L },
    { "25", 3.85L, 0.25974L },
    { "26", 4.17L, 0.23981L },
    { "27", 4.49L, 0.22272L },
    { "28", 4.83L, 0.20704L },
    { "29", 5.18L, 0.19305L },
    { "30", 5.55L, 0.18018L },
    { "31", 5.92L, 0.16892L },
    { "32", 6.31L, 0.15848L },
    { "33", 6.71L, 0.14903L },
    { "34", 7.12L, 0.14045L },
    { "35", 7.55L, 0.13245L },
    { "36", 7.99L, 0.12516L },
    { "37", 8.44L, 0.11848L },
    { "38", 8.9L, 0.11236L },
    { "39", 9.37L, 0.10672L },
    { "40", 9.86L, 0.10142L },
    { "41", 10.36L, 0.09653L },
    { "42", 10.87L, 0.092L },
    { "43", 11.39L, 0.0878L },
    { "44", 11.93L, 0.08382L },
    { "45", 12.48L, 0.08013L },
    { "46", 13.04L, 0.07669L },
    { "47", 13.61L, 0.07348L },
    { "48", 14.2L, 0.07042L },
    { "50", 15.41L, 0.06489L },
    { "52", 16.66L, 0.06002L },
    { "53", 17.31L, 0.05777L },
    { "54", 17.97L, 0.05565L },
    { "55", 18.64L, 0.05365L },
    { "56", 19.32L, 0.05176L },
    { "58", 20.73L, 0.04824L },
    { "60", 22.18L, 0.04509L },
    { "62", 23.69L, 0.04221L },
    { "63", 24.46L, 0.04088L },
    { "65", 26.04L, 0.0384L },
    { "67", 27.66L, 0.03615L },
    { "68", 28.49L, 0.0351L },
    { "70", 30.2L, 0.03311L },
    { "72", 31.95L, 0.0313L },
    { "75", 34.66L, 0.02885L },
    { "78", 37.49L, 0.02667L },
    { "80", 39.44L, 0.02535L },
    { "82", 41.43L, 0.02414L },
    { "87", 46.64L, 0.02144L },
    { "90", 49.91L, 0.02004L },
    { "92", 52.16L, 0.01917L },
    { "95", 55.61L, 0.01798L },
    { "97", 57.98L, 0.01725L },
    { "100", 61.62L, 0.01623L },
    { "105", 67.94L, 0.01472L },
    { "110", 74.56L, 0.01341L },
    { "115", 81.5L, 0.01227L },
    { "120", 88.74L, 0.01127L },
    { "125", 96.29L, 0.01039L },
    { "130", 104.14L, 0.0096L },
    { "135", 112.31L, 0.0089L },
    { "140", 120.78L, 0.00828L },
    { "145", 129.56L, 0.00772L },
    { "150", 138.65L, 0.00721L },
    { "155", 148.05L, 0.00675L },
    { "160", 157.75L, 0.00634L },
    { "165", 167.77L, 0.00596L },
    { "170", 178.09L, 0.00562L },
    { "175", 188.72L, 0.0053L },
    { "180", 199.66L, 0.00501L },
    { "185", 210.9L, 0.00474L },
    { "190", 222.46L, 0.0045L },
    { "195", 234.32L, 0.00427L },
    { "200", 246.49L, 0.00406L },
    { "210", 271.76L, 0.00368L },
    { "220", 298.25L, 0.00335L },
    { "230", 325.98L, 0.00307L },
    { "240", 354.95L, 0.00282L },
    { "250", 385.14L, 0.0026L },
    { "260", 416.57L, 0.0024L },
    { "270", 449.23L, 0.00223L },
};

namespace {

using ui::Kind;

// Each name becomes the object name of one control built by rodControls, and the same roles tell
// OneListPage which control plays which part, so controls and roles come from one source. Here
// Button59 is the compute and Button60 the clear, matching the handlers Page30 binds.
const RodNames kNames30 = { { "abcPage30", "RadioGroup29", "Label164", "ComboBox38", "Label166", "Edit58", "Label167",
                                "GroupBox30", "Label168", "Edit59", "Label169", "Button59", "Button60" },
    "Label165" };
// Page 31's set has the same shape; Button61 computes and Button62 clears, as Page31 binds them.
const RodNames kNames31 = { { "abcPage31", "RadioGroup30", "Label170", "ComboBox39", "Label172", "Edit60", "Label173",
                                "GroupBox31", "Label174", "Edit61", "Label175", "Button61", "Button62" },
    "Label171" };

// Result-group children carry .parent, so their bounds are relative to the group and their tab
// order restarts at 0 inside it. The size list's items come from the given table through sizeItems
// with the placeholder text, so both pages get their own list from one function.
std::vector<ui::ControlDef> rodControls(const RodNames& names, const char* sizeCaption, std::span<const Factor> table)
{
    const OneListNames& n = names.roles;
    // The captions and units below are the mass-by-length texts, matching itemIndex 0 of the mode
    // group.
    return {
        { .kind = Kind::RadioGroup,
            .name = n.modeGroup,
            .text = "Расчитать",
            .bounds = { 16, 16, 321, 105 },
            .tab = 0,
            .items = { "Массу по длине", "Длину по массе" },
            .itemIndex = 0 },
        { .kind = Kind::Label, .name = n.sizeCaption, .text = sizeCaption, .bounds = { 16, 128, 96, 14 } },
        { .kind = Kind::ComboBox,
            .name = n.sizeList,
            .text = "Не выбрано",
            .bounds = { 16, 152, 105, 22 },
            .tab = 1,
            .items = sizeItems(kNotChosen, table) },
        { .kind = Kind::Label, .name = names.sizeUnit, .text = "мм.", .bounds = { 128, 160, 19, 14 } },
        { .kind = Kind::Label, .name = n.inputCaption, .text = "Длина:", .bounds = { 192, 128, 35, 14 } },
        { .kind = Kind::Edit, .name = n.input, .text = "1", .bounds = { 184, 152, 57, 22 }, .tab = 2 },
        { .kind = Kind::Label, .name = n.inputUnit, .text = "метр (ов)", .bounds = { 248, 160, 79, 14 } },
        { .kind = Kind::GroupBox,
            .name = n.resultGroup,
            .text = "Итоги расчета:",
            .bounds = { 16, 200, 321, 105 },
            .tab = 3 },
        { .kind = Kind::Label,
            .name = n.resultCaption,
            .text = "Масса:",
            .bounds = { 24, 32, 35, 14 },
            .parent = n.resultGroup },
        { .kind = Kind::Edit,
            .name = n.result,
            .text = "",
            .bounds = { 24, 56, 121, 22 },
            .tab = 0,
            .parent = n.resultGroup },
        { .kind = Kind::Label,
            .name = n.resultUnit,
            .text = "килограммы",
            .bounds = { 160, 64, 79, 14 },
            .parent = n.resultGroup },
        { .kind = Kind::Button, .name = n.compute, .text = "&Расчитать", .bounds = { 152, 328, 75, 25 }, .tab = 4 },
        { .kind = Kind::Button, .name = n.clear, .text = "&Очистить", .bounds = { 248, 328, 75, 25 }, .tab = 5 },
    };
}

// The clear selects the placeholder item, which computes "Не выбрано"; no
// size at all empties the result.
constexpr OneListBehaviour kRodBehaviour { .clearText = kNotChosen,
    .clearBeforeCaptions = true,
    .noChoiceText = "",
    .clearSelectsPlaceholder = true,
    .placeholderResult = kNotChosen };

} // namespace

// The control list is built anew for each construction from the names. The table spans point into
// static arrays, so they stay valid for the page's whole life.
RodPage::RodPage(Shell& shell, QWidget* parent, const RodNames& names, const char* sizeCaption,
    std::span<const Factor> table, const char* product)
    : OneListPage(shell, parent, names.roles, rodControls(names, sizeCaption, table), table, product, kRodBehaviour)
{
}

void RodPage::sizeChanged()
{
    // The length returns to 1, the same start value rodControls gives the input, so a fresh size
    // is not computed against a length typed for another size.
    input->setText(QStringLiteral("1"));
    result->setText(QString());
}

// The 65-element kTable converts to the span parameter, so its size travels with it and needs no
// separate count.
Page30::Page30(Shell& shell, QWidget* parent)
    : RodPage(shell, parent, kNames30, "Сторона квадрата:", kTable, "Пруток квадратный")
{
    // bind takes the mouse-move, mode, clear and compute handlers in that order, which here means
    // Button60 then Button59.
    bind(this, &Page30::abcPage30MouseMove, &Page30::RadioGroup29Click, &Page30::Button60Click, &Page30::Button59Click);
    // The size list's change is not among bind's handlers, so it is set directly; without it a new
    // size would keep the old input and result.
    sizeList->OnChange = [this] { ComboBox38Change(); };
}

Page31::Page31(Shell& shell, QWidget* parent)
    : RodPage(shell, parent, kNames31, "Диаметр круга:", kTable, "Пруток круглый")
{
    bind(this, &Page31::abcPage31MouseMove, &Page31::RadioGroup30Click, &Page31::Button62Click, &Page31::Button61Click);
    // Same wiring as Page30, on ComboBox39.
    sizeList->OnChange = [this] { ComboBox39Change(); };
}

// Factory functions returning a newly built page for the given shell and parent.
ui::TabcPage* makePage30(Shell& shell, QWidget* parent)
{
    return new Page30(shell, parent);
}
ui::TabcPage* makePage31(Shell& shell, QWidget* parent)
{
    return new Page31(shell, parent);
}

} // namespace calc

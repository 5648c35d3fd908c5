/*
 * Holds the weight tables for equal, unequal and bent equal steel angles, and the pages that turn
 * a length into a mass or a mass into a length with them. Each AngleWidth pairs a width label with
 * its Factor rows, and each row holds a thickness, kg per metre and metres per kg. A page's width
 * list holds a placeholder and then one item per width, and its thickness list is rebuilt from the
 * chosen width's rows. AnglePage lays out the controls from a name set, fetches them back by name
 * and does the shared lookups. The subclasses bind the events and differ in how they handle a
 * width change and a missing choice.
 */
#include "calculators/products/angles.h"

#include "calculators/page_list.h"
#include "ui/form.h"

namespace calc {

namespace {

// Equal angles: thickness, kg per metre, metres per kg (the reciprocal rounded to five places).
const Factor kEqual20[] = {
    {"3", 0.89L, 1.1236L},
    {"4", 1.15L, 0.86957L},
};
// The third figure is the reciprocal of the second, rounded to five places: 1 / 1.12 = 0.892857…,
// which is stored as 0.89286.
const Factor kEqual25[] = {
    {"3", 1.12L, 0.89286L},
    {"4", 1.46L, 0.68493L},
    {"5", 1.78L, 0.5618L},
};
// A width with a single row gives a thickness list of the placeholder plus one item, so only index
// 1 finds a cell.
const Factor kEqual28[] = {
    {"3", 1.27L, 0.7874L},
};
const Factor kEqual30[] = {
    {"3", 1.36L, 0.73529L},
    {"4", 1.78L, 0.5618L},
    {"5", 2.18L, 0.45872L},
};
const Factor kEqual32[] = {
    {"3", 1.46L, 0.68493L},
    {"4", 1.91L, 0.52356L},
};
const Factor kEqual35[] = {
    {"3", 1.6L, 0.625L},
    {"4", 2.1L, 0.47619L},
    {"5", 2.58L, 0.3876L},
};
const Factor kEqual40[] = {
    {"3", 1.85L, 0.54054L},
    {"4", 2.42L, 0.41322L},
    {"5", 2.98L, 0.33557L},
    {"6", 3.52L, 0.28409L},
};
const Factor kEqual45[] = {
    {"3", 2.08L, 0.48077L},
    {"4", 2.73L, 0.3663L},
    {"5", 3.37L, 0.29674L},
    {"6", 3.99L, 0.25063L},
};
const Factor kEqual50[] = {
    {"3", 2.32L, 0.43103L},
    {"4", 3.05L, 0.32787L},
    {"5", 3.77L, 0.26525L},
    {"6", 4.47L, 0.22371L},
    {"7", 5.15L, 0.19417L},
    {"8", 5.82L, 0.17182L},
};
const Factor kEqual56[] = {
    {"4", 3.44L, 0.2907L},
    {"5", 4.25L, 0.23529L},
};
const Factor kEqual60[] = {
    {"4", 3.71L, 0.26954L},
    {"5", 4.58L, 0.21834L},
    {"6", 5.43L, 0.18416L},
    {"8", 7.1L, 0.14085L},
    {"10", 8.7L, 0.11494L},
};
const Factor kEqual63[] = {
    {"4", 3.9L, 0.25641L},
    {"5", 4.81L, 0.2079L},
    {"6", 5.72L, 0.17483L},
};
// Thickness labels are display text only; chosenCell finds the row by list index and never parses
// the label, so "4,5" here and "5.5" in the unequal tables work alike.
const Factor kEqual70[] = {
    {"4,5", 4.87L, 0.20534L},
    {"5", 5.38L, 0.18587L},
    {"6", 6.39L, 0.15649L},
    {"7", 7.39L, 0.13532L},
    {"8", 8.37L, 0.11947L},
    {"10", 10.29L, 0.09718L},
};
const Factor kEqual75[] = {
    {"5", 5.8L, 0.17241L},
    {"6", 6.89L, 0.14514L},
    {"7", 7.96L, 0.12563L},
    {"8", 9.02L, 0.11086L},
    {"9", 10.07L, 0.0993L},
};
const Factor kEqual80[] = {
    {"5,5", 6.78L, 0.14749L},
    {"6", 7.36L, 0.13587L},
    {"7", 8.51L, 0.11751L},
    {"8", 9.65L, 0.10363L},
    {"10", 11.88L, 0.08418L},
    {"12", 14.05L, 0.07117L},
};
const Factor kEqual90[] = {
    {"6", 8.33L, 0.12005L},
    {"7", 9.64L, 0.10373L},
    {"8", 10.93L, 0.09149L},
    {"9", 12.2L, 0.08197L},
    {"10", 13.48L, 0.07418L},
    {"12", 15.96L, 0.06266L},
};
const Factor kEqual100[] = {
    {"6,5", 10.06L, 0.0994L},
    {"7", 10.79L, 0.09268L},
    {"8", 12.25L, 0.08163L},
    {"10", 15.1L, 0.06623L},
    {"12", 17.9L, 0.05587L},
    {"14", 20.63L, 0.04847L},
    {"15", 21.97L, 0.04552L},
    {"16", 23.3L, 0.04292L},
};

}  // namespace

// The declared count must match the initializers. Each inner array becomes a span whose size is
// deduced from the array. Width list index w selects kEqualAngles[w - 1], so index 3 gives "28".
const AngleWidth kEqualAngles[17] = {
    {"20", kEqual20},
    {"25", kEqual25},
    {"28", kEqual28},
    {"30", kEqual30},
    {"32", kEqual32},
    {"35", kEqual35},
    {"40", kEqual40},
    {"45", kEqual45},
    {"50", kEqual50},
    {"56", kEqual56},
    {"60", kEqual60},
    {"63", kEqual63},
    {"70", kEqual70},
    {"75", kEqual75},
    {"80", kEqual80},
    {"90", kEqual90},
    {"100", kEqual100},
};

namespace {

// Unequal angles: thickness, kg per metre, stored metres per kg.
const Factor kUnequal25_16[] = {
    {"3", 0.91L, 1.0989L},
};
// Rows go by list position, not by thickness value, so thicknesses must stay in the order the list
// should show them.
const Factor kUnequal30_20[] = {
    {"3", 1.12L, 0.89286L},
    {"4", 1.46L, 0.68493L},
};
const Factor kUnequal32_20[] = {
    {"3", 1.17L, 0.8547L},
    {"4", 1.52L, 0.65789L},
};
const Factor kUnequal40_25[] = {
    {"3", 1.48L, 0.67568L},
    {"4", 1.94L, 0.51546L},
    {"5", 2.37L, 0.42194L},
};
const Factor kUnequal40_30[] = {
    {"4", 2.26L, 0.44248L},
    {"5", 2.46L, 0.4065L},
};
const Factor kUnequal45_28[] = {
    {"3", 1.68L, 0.59524L},
    {"4", 2.2L, 0.45455L},
};
const Factor kUnequal50_32[] = {
    {"3", 1.9L, 0.52632L},
    {"4", 2.4L, 0.41667L},
};
const Factor kUnequal56_36[] = {
    {"4", 2.81L, 0.35587L},
    {"5", 3.46L, 0.28902L},
};
const Factor kUnequal63_40[] = {
    {"4", 3.17L, 0.31546L},
    {"5", 3.91L, 0.25575L},
    {"6", 4.63L, 0.21598L},
    {"8", 6.03L, 0.16584L},
};
const Factor kUnequal65_50[] = {
    {"5", 4.36L, 0.22936L},
    {"6", 5.18L, 0.19305L},
    {"7", 5.98L, 0.16722L},
    {"8", 6.77L, 0.14771L},
};
const Factor kUnequal70_45[] = {
    {"5", 4.39L, 0.22779L},
};
const Factor kUnequal75_50[] = {
    {"5", 4.79L, 0.20877L},
    {"6", 5.69L, 0.17575L},
    {"7", 6.57L, 0.15221L},
    {"8", 7.43L, 0.13459L},
};
const Factor kUnequal80_50[] = {
    {"5", 4.99L, 0.2004L},
    {"6", 5.92L, 0.16892L},
};
const Factor kUnequal80_60[] = {
    {"6", 6.39L, 0.15649L},
    {"7", 7.39L, 0.13532L},
    {"8", 8.37L, 0.11947L},
};
const Factor kUnequal90_56[] = {
    {"5.5", 6.17L, 0.16207L},
    {"6", 6.7L, 0.14925L},
    {"8", 8.77L, 0.11403L},
};
const Factor kUnequal100_63[] = {
    {"6", 7.53L, 0.1328L},
    {"7", 8.7L, 0.11494L},
    {"8", 9.87L, 0.10132L},
    {"10", 12.14L, 0.08237L},
};
const Factor kUnequal100_65[] = {
    {"7", 8.81L, 0.11351L},
    {"8", 9.99L, 0.1001L},
    {"10", 12.3L, 0.0813L},
};
const Factor kUnequal110_70[] = {
    {"6.5", 8.98L, 0.11136L},
    {"8", 10.93L, 0.09149L},
};
const Factor kUnequal125_80[] = {
    {"7", 11.04L, 0.09058L},
    {"8", 12.53L, 0.07981L},
    {"10", 15.47L, 0.06464L},
    {"12", 18.34L, 0.05453L},
};
const Factor kUnequal140_90[] = {
    {"8", 14.13L, 0.07077L},
    {"10", 17.46L, 0.05727L},
};
const Factor kUnequal160_100[] = {
    {"9", 17.96L, 0.05568L},
    {"10", 19.85L, 0.05038L},
    {"12", 23.58L, 0.04241L},
    {"14", 27.26L, 0.03668L},
};
const Factor kUnequal180_110[] = {
    {"10", 22.2L, 0.04505L},
    {"12", 26.4L, 0.03788L},
};
const Factor kUnequal200_125[] = {
    {"11", 27.37L, 0.03654L},
    {"12", 29.74L, 0.03362L},
    {"14", 34.43L, 0.02904L},
    {"16", 39.07L, 0.0256L},
};

}  // namespace

// The 23 unequal widths are labelled long leg/short leg. Label order is list order, since
// chosenWidth maps item k to entry k - 1.
const AngleWidth kUnequalAngles[23] = {
    {"25/16", kUnequal25_16},
    {"30/20", kUnequal30_20},
    {"32/20", kUnequal32_20},
    {"40/25", kUnequal40_25},
    {"40/30", kUnequal40_30},
    {"45/28", kUnequal45_28},
    {"50/32", kUnequal50_32},
    {"56/36", kUnequal56_36},
    {"63/40", kUnequal63_40},
    {"65/50", kUnequal65_50},
    {"70/45", kUnequal70_45},
    {"75/50", kUnequal75_50},
    {"80/50", kUnequal80_50},
    {"80/60", kUnequal80_60},
    {"90/56", kUnequal90_56},
    {"100/63", kUnequal100_63},
    {"100/65", kUnequal100_65},
    {"110/70", kUnequal110_70},
    {"125/80", kUnequal125_80},
    {"140/90", kUnequal140_90},
    {"160/100", kUnequal160_100},
    {"180/110", kUnequal180_110},
    {"200/125", kUnequal200_125},
};

namespace {

// Bent equal angles: thickness, kg per metre, stored metres per kg.
const Factor kBent36[] = {
    {"3", 1.57L, 0.63694L},
};
const Factor kBent40[] = {
    {"2.5", 1.48L, 0.67568L},
    {"3", 1.76L, 0.56818L},
};
const Factor kBent50[] = {
    {"3", 2.23L, 0.44843L},
    {"4", 2.9L, 0.34483L},
};
const Factor kBent60[] = {
    {"3", 2.7L, 0.37037L},
    {"4", 3.53L, 0.28329L},
};
const Factor kBent70[] = {
    {"4", 4.16L, 0.24038L},
};
const Factor kBent80[] = {
    {"3", 3.64L, 0.27473L},
    {"4", 4.79L, 0.20877L},
    {"5", 5.93L, 0.16863L},
    {"6", 7.01L, 0.14265L},
    {"7", 8.11L, 0.1233L},
};
const Factor kBent100[] = {
    {"4", 6.04L, 0.16556L},
    {"5", 7.5L, 0.13333L},
    {"6", 8.87L, 0.11274L},
    {"7", 10.31L, 0.09699L},
};
const Factor kBent120[] = {
    {"5", 9.07L, 0.11025L},
    {"6", 10.82L, 0.09242L},
};
const Factor kBent160[] = {
    {"4", 9.76L, 0.10246L},
};

}  // namespace

// The same index rule as the other two tables applies, with 9 entries, so width list indexes 1 to
// 9 are valid here.
const AngleWidth kBentAngles[9] = {
    {"36", kBent36},
    {"40", kBent40},
    {"50", kBent50},
    {"60", kBent60},
    {"70", kBent70},
    {"80", kBent80},
    {"100", kBent100},
    {"120", kBent120},
    {"160", kBent160},
};

namespace {

using ui::Kind;

// The shared layout of the angle pages; page 18 puts the thickness list
// before the width list in the tab order.
std::vector<ui::ControlDef> angleControls(const AngleNames& n, std::span<const AngleWidth> widths,
                                          bool thicknessFirstInTabOrder)
{
    // The placeholder comes first, so list item 0 never maps to a table entry and item k is
    // widths[k - 1].
    QStringList widthItems{QString::fromUtf8(kNotChosen)};
    for (const AngleWidth& w : widths)
        widthItems << QString::fromUtf8(w.label);
    // The thickness list starts with only the placeholder and gets its rows when a width is
    // chosen. The input starts at "1". The result edit sits inside the result group box, so its
    // bounds and tab 0 are relative to that box. Only the width and thickness tab positions swap
    // between pages.
    return {
        {.kind = Kind::RadioGroup, .name = n.modeGroup, .text = "Расчитать", .bounds = {16, 16, 321, 105}, .tab = 0,
         .items = {"Массу по длине", "Длину по массе"}, .itemIndex = 0},
        {.kind = Kind::Label, .name = n.widthCaption, .text = "Ширина полки, мм.", .bounds = {32, 128, 0, 14}},
        {.kind = Kind::ComboBox, .name = n.widthList, .text = kNotChosen, .bounds = {24, 144, 113, 22},
         .tab = thicknessFirstInTabOrder ? 2 : 1, .items = widthItems},
        {.kind = Kind::Label, .name = n.thicknessCaption, .text = "Толщина полки, мм.", .bounds = {208, 128, 0, 14}},
        {.kind = Kind::ComboBox, .name = n.thicknessList, .text = kNotChosen, .bounds = {208, 144, 105, 22},
         .tab = thicknessFirstInTabOrder ? 1 : 2, .items = {QString::fromUtf8(kNotChosen)}},
        {.kind = Kind::Label, .name = n.inputCaption, .text = "Длина:", .bounds = {88, 192, 0, 14}},
        {.kind = Kind::Edit, .name = n.input, .text = "1", .bounds = {136, 184, 73, 22}, .tab = 3},
        {.kind = Kind::Label, .name = n.inputUnit, .text = "метр (ов)", .bounds = {224, 192, 0, 14}},
        {.kind = Kind::GroupBox, .name = n.resultGroup, .text = "Итоги расчета:", .bounds = {32, 224, 321, 97},
         .tab = 4},
        {.kind = Kind::Label, .name = n.resultCaption, .text = "Масса:", .bounds = {24, 32, 0, 14},
         .parent = n.resultGroup},
        {.kind = Kind::Edit, .name = n.result, .text = "", .bounds = {24, 56, 121, 22}, .tab = 0,
         .parent = n.resultGroup},
        {.kind = Kind::Label, .name = n.resultUnit, .text = "килограммы", .bounds = {160, 64, 0, 14},
         .parent = n.resultGroup},
        {.kind = Kind::Button, .name = n.compute, .text = "&Расчет", .bounds = {152, 336, 75, 25}, .tab = 5},
        {.kind = Kind::Button, .name = n.clear, .text = "&Очистить", .bounds = {248, 336, 75, 25}, .tab = 6},
    };
}

// The names are positional, so each set must follow the member order of AngleNames. Page 18's
// width list is "ComboBox19", which its ComboBox19Change handler relies on.
const AngleNames kNames18 = {"abcPage18", "RadioGroup18", "Label88", "ComboBox19", "Label87", "ComboBox18",
                             "Label89", "Edit33", "Label90", "GroupBox17", "Label91", "Edit34", "Label92",
                             "Button35", "Button36"};
const AngleNames kNames22 = {"abcPage22", "RadioGroup22", "Label111", "ComboBox26", "Label112", "ComboBox27",
                             "Label113", "Edit41", "Label114", "GroupBox21", "Label115", "Edit42", "Label116",
                             "Button43", "Button44"};
const AngleNames kNames23 = {"abcPage23", "RadioGroup23", "Label117", "ComboBox28", "Label118", "ComboBox29",
                             "Label119", "Edit43", "Label120", "GroupBox22", "Label121", "Edit44", "Label122",
                             "Button45", "Button46"};

}  // namespace

// The page gets its object name before the controls are built and looked up by their form names.
// The typed members are set here, so subclasses can bind handlers to them only after this
// constructor returns.
AnglePage::AnglePage(Shell& shell, QWidget* parent, const AngleNames& names, std::span<const AngleWidth> widths,
                     const char* product, bool thicknessFirstInTabOrder)
    : ui::TabcPage(parent), m_shell(shell), m_widths(widths), m_product(product)
{
    setObjectName(QString::fromUtf8(names.page));
    ui::buildControls(this, angleControls(names, widths, thicknessFirstInTabOrder));
    modeGroup = ui::control<ui::TRadioGroup>(this, names.modeGroup);
    widthList = ui::control<ui::TComboBox>(this, names.widthList);
    thicknessList = ui::control<ui::TComboBox>(this, names.thicknessList);
    inputCaption = ui::control<ui::TLabel>(this, names.inputCaption);
    input = ui::control<ui::TEdit>(this, names.input);
    inputUnit = ui::control<ui::TLabel>(this, names.inputUnit);
    resultCaption = ui::control<ui::TLabel>(this, names.resultCaption);
    result = ui::control<ui::TEdit>(this, names.result);
    resultUnit = ui::control<ui::TLabel>(this, names.resultUnit);
    computeButton = ui::control<ui::TButton>(this, names.compute);
    clearButton = ui::control<ui::TButton>(this, names.clear);

    // The compute reads the mode, both lists and the input, and writes the result.
    const char* const reads[] = {names.modeGroup, names.widthList, names.thicknessList, names.input};
    const char* const results[] = {names.result};
    emptyResultsOnChange(this, {reads, results});
}

// The text announced to the shell comes from hoverText below.
void AnglePage::hover() { announce(m_shell, *this); }

// The hover text is built from the product name given at construction.
QString AnglePage::hoverText() const { return currentCalculation(QString::fromUtf8(m_product)); }

void AnglePage::switchMode()
{
    // Clicking goes through whatever handler the subclass bound to the clear button. So a mode
    // switch resets both lists, the input and the result before the captions are swapped.
    clearButton->click();
    // The mode index picks which captions and units from kLengthMassTexts go to the input and
    // result labels.
    setModeCaptions(modeGroup->itemIndex(), kLengthMassTexts, inputCaption, inputUnit, resultCaption, resultUnit);
}

void AnglePage::clear()
{
    // Setting the text, not the index, returns the lists to their placeholder.
    widthList->setText(QString::fromUtf8(kNotChosen));
    thicknessList->setText(QString::fromUtf8(kNotChosen));
    input->setText(QStringLiteral("1"));
    result->setText(QString());
}

const AngleWidth* AnglePage::chosenWidth() const
{
    // Index 0 is the placeholder and a negative index means typed text that matched no item; both
    // give null. For example, w = 1 gives m_widths[0], and w = size + 1 is out of range and gives
    // null.
    const int w = widthList->itemIndex();
    return w >= 1 && w <= int(m_widths.size()) ? &m_widths[w - 1] : nullptr;
}

const Factor* AnglePage::chosenCell() const
{
    const AngleWidth* width = chosenWidth();
    const int t = thicknessList->itemIndex();
    // A cell needs both a valid width and a thickness index within that width's rows. On the "28"
    // equal width, which has one row, t = 1 gives row 0, while t = 2 or the placeholder t = 0
    // gives null.
    return width && t >= 1 && t <= int(width->thicknesses.size()) ? &width->thicknesses[t - 1] : nullptr;
}

void AnglePage::writeProduct(const Factor& cell)
{
    // The mode index chooses, through factorFor, which factor of the cell is used; productText
    // combines it with the input edit.
    result->setText(productText(input, factorFor(modeGroup->itemIndex(), cell)));
}

void AnglePage::rebuildThicknesses()
{
    const AngleWidth* width = chosenWidth();
    // With no width chosen, an empty item list is passed, so the thickness list gets no table
    // rows.
    rebuildDependent(thicknessList, width ? sizeItems(nullptr, width->thicknesses) : QStringList());
}

// ---- page 18 ----

Page18::Page18(Shell& shell, QWidget* parent)
    : AnglePage(shell, parent, kNames18, kEqualAngles, "Уголок равнополочный", true)
{
    // Page 18 reacts to width list changes, while page 22 reacts to width list clicks.
    OnMouseMove = [this] { abcPage18MouseMove(); };
    modeGroup->OnClick = [this] { RadioGroup18Click(); };
    widthList->OnChange = [this] { ComboBox19Change(); };
    computeButton->OnClick = [this] { Button35Click(); };
    clearButton->OnClick = [this] { Button36Click(); };
}

void Page18::ComboBox19Change()
{
    // Any width change blanks the thickness with kNoChoice and drops the old result before the
    // thickness items are looked at.
    thicknessList->setText(QString::fromUtf8(kNoChoice));
    result->setText(QString());
    // A typed width that selects no item keeps the thickness items.
    if (widthList->itemIndex() >= 0)
        rebuildThicknesses();
}

// A missing choice gives "Нет выбора", but a typed width with no thickness
// placeholder chosen gives no result at all.
void Page18::Button35Click()
{
    // Traced cases: width "40" with thickness "5" writes the product. A typed width (index -1)
    // with a typed thickness (index -1) clears the result. A width placeholder (index 0), or a
    // typed width with the thickness placeholder (index 0), shows kNoChoice.
    if (const Factor* cell = chosenCell())
        writeProduct(*cell);
    else if (widthList->itemIndex() < 0 && thicknessList->itemIndex() != 0)
        result->setText(QString());
    else
        result->setText(QString::fromUtf8(kNoChoice));
}

// ---- pages 22 and 23 ----

// The thickness placeholder gives "Не выбрано"; any other missing choice no
// result at all.
void TwoListAnglePage::compute()
{
    // Traced cases: a chosen width with the thickness placeholder (index 0) shows kNotChosen. The
    // width placeholder, or a chosen width with a typed thickness (index -1), clears the result.
    if (const Factor* cell = chosenCell())
        writeProduct(*cell);
    else if (chosenWidth() && thicknessList->itemIndex() == 0)
        result->setText(QString::fromUtf8(kNotChosen));
    else
        result->setText(QString());
}

// Page 22 is built with the thickness list second in the tab order, and so is page 23.
Page22::Page22(Shell& shell, QWidget* parent)
    : TwoListAnglePage(shell, parent, kNames22, kUnequalAngles, "Уголок неравнополочный", false)
{
    OnMouseMove = [this] { abcPage22MouseMove(); };
    modeGroup->OnClick = [this] { RadioGroup22Click(); };
    // This is bound to a click, so the thickness items are rebuilt each time the width list is
    // clicked, even when the width stays the same.
    widthList->OnClick = [this] { ComboBox26Click(); };
    computeButton->OnClick = [this] { Button43Click(); };
    clearButton->OnClick = [this] { Button44Click(); };
}

// The result of the earlier width goes with it; the thickness keeps its text.
void Page22::ComboBox26Click()
{
    // The thickness text is left as it was, so it may show a thickness from the earlier width
    // until another is picked.
    result->setText(QString());
    // A placeholder or typed width leaves the old thickness items in place.
    if (chosenWidth())
        rebuildThicknesses();
}

Page23::Page23(Shell& shell, QWidget* parent)
    : TwoListAnglePage(shell, parent, kNames23, kBentAngles, "Уголок гнутый равнополочный", false)
{
    OnMouseMove = [this] { abcPage23MouseMove(); };
    modeGroup->OnClick = [this] { RadioGroup23Click(); };
    widthList->OnChange = [this] { ComboBox28Change(); };
    computeButton->OnClick = [this] { Button45Click(); };
    clearButton->OnClick = [this] { Button46Click(); };
}

void Page23::ComboBox28Change()
{
    // Unlike page 22, the thickness goes back to the placeholder item before any rebuild, so
    // compute shows kNotChosen until a thickness is picked.
    thicknessList->setItemIndex(0);
    result->setText(QString());
    if (chosenWidth())
        rebuildThicknesses();
}

// Each maker builds its page under the given parent and hands it back as the base page type.
ui::TabcPage* makePage18(Shell& shell, QWidget* parent) { return new Page18(shell, parent); }
ui::TabcPage* makePage22(Shell& shell, QWidget* parent) { return new Page22(shell, parent); }
ui::TabcPage* makePage23(Shell& shell, QWidget* parent) { return new Page23(shell, parent); }

}  // namespace calc

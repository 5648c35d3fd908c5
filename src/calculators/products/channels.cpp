/*
 * Builds the channel pages 13, 15, 16 and 17 on OneListPage from three size tables and one shared
 * layout. channelControls fills a fixed set of controls from a page's names record and item list.
 * Each constructor passes that names record, the layout, a table, a product name and the channel
 * behaviour to the base. Page 15 uses page 13's table, with a suffix added to each size item, so
 * both pages compute from the same rows. The make functions return a new page to their caller.
 */
#include "calculators/products/channels.h"

#include "calculators/page_list.h"

namespace calc {

// Number, kg per metre, stored metres per kg.
const Factor kSlopedFlanges[22] = {
    {"5", 4.84L, 0.20661L},
    {"6,5", 5.9L, 0.16949L},
    {"8", 7.05L, 0.14184L},
    {"10", 8.59L, 0.11641L},
    {"12", 10.4L, 0.09615L},
    {"14", 12.3L, 0.0813L},
    {"14а", 13.3L, 0.07519L},
    {"16", 14.2L, 0.07042L},
    {"16а", 15.3L, 0.06536L},
    {"18", 16.3L, 0.06135L},
    {"18а", 17.4L, 0.05747L},
    {"20", 18.4L, 0.05435L},
    {"20а", 19.8L, 0.05051L},
    {"22", 21L, 0.04762L},
    {"22а", 22.6L, 0.04425L},
    {"24", 24L, 0.04167L},
    {"24а", 25.8L, 0.03876L},
    {"27", 27.7L, 0.0361L},
    {"30", 31.8L, 0.03145L},
    {"33", 36.5L, 0.0274L},
    {"36", 41.9L, 0.02387L},
    {"40", 48.3L, 0.0207L},
};

const Factor kMotorVehicle[4] = {
    {"18С", 20.2L, 0.0495L},
    {"18Са", 23L, 0.04348L},
    {"20С", 28.8L, 0.03472L},
    {"30С", 39.1L, 0.02558L},
};

// Rows are ordered by mark, not by mass (18В has 34.04 kg per metre against 20В's 22.63), and the
// list shows them in this order.
const Factor kRailwayCar[10] = {
    {"8В", 9.26L, 0.10799L},
    {"14В", 16.72L, 0.05981L},
    {"18В", 34.04L, 0.02938L},
    {"20В", 22.63L, 0.04419L},
    {"20В-1", 32.83L, 0.03046L},
    {"20В-2", 36.58L, 0.02734L},
    {"26В", 50.6L, 0.01976L},
    {"30В", 43.88L, 0.02279L},
    {"30В-1", 49.88L, 0.02005L},
    {"30В-2", 55.88L, 0.0179L},
};

namespace {

using ui::Kind;

// Page 15 lists page 13's numbers with the suffix "П".
QStringList suffixed(const QStringList& items, const char* suffix)
{
    // Works on a copy, so the list passed in is left as it was.
    QStringList out = items;
    // The loop starts at 1, so the first item, the placeholder that sizeItems puts first, keeps
    // its text, while "6,5" becomes "6,5П". The rows behind the items are still page 13's.
    for (int i = 1; i < out.size(); ++i)
        out[i] += QString::fromUtf8(suffix);
    return out;
}

// The shared layout of the channel pages; labels are as wide as their
// longest caption.
std::vector<ui::ControlDef> channelControls(const OneListNames& n, const QStringList& items)
{
    // Only the control names and list items differ between pages. Positions, captions and tab
    // order (compute 4, clear 5) are the same for all. The starting captions match mode 0: length
    // in, mass out.
    return {
        {.kind = Kind::RadioGroup, .name = n.modeGroup, .text = "Расчитать", .bounds = {16, 16, 321, 105}, .tab = 0,
         .items = {"Массу по длине", "Длину по массе"}, .itemIndex = 0},
        {.kind = Kind::Label, .name = n.sizeCaption, .text = "Номер швеллера:", .bounds = {24, 128, 84, 14}},
        {.kind = Kind::ComboBox, .name = n.sizeList, .text = "Не выбрано", .bounds = {16, 152, 113, 22}, .tab = 1,
         .items = items},
        {.kind = Kind::Label, .name = n.inputCaption, .text = "Длина:", .bounds = {192, 128, 35, 14}},
        {.kind = Kind::Edit, .name = n.input, .text = "1", .bounds = {184, 152, 57, 22}, .tab = 2},
        {.kind = Kind::Label, .name = n.inputUnit, .text = "метр (ов)", .bounds = {248, 160, 79, 14}},
        {.kind = Kind::GroupBox, .name = n.resultGroup, .text = "Итоги расчета:", .bounds = {16, 200, 321, 105},
         .tab = 3},
        {.kind = Kind::Label, .name = n.resultCaption, .text = "Масса:", .bounds = {24, 32, 35, 14},
         .parent = n.resultGroup},
        {.kind = Kind::Edit, .name = n.result, .text = "", .bounds = {24, 56, 121, 22}, .tab = 0,
         .parent = n.resultGroup},
        {.kind = Kind::Label, .name = n.resultUnit, .text = "килограммы", .bounds = {160, 64, 79, 14},
         .parent = n.resultGroup},
        {.kind = Kind::Button, .name = n.compute, .text = "&Расчет", .bounds = {152, 328, 75, 25}, .tab = 4},
        {.kind = Kind::Button, .name = n.clear, .text = "&Очистить", .bounds = {248, 328, 75, 25}, .tab = 5},
    };
}

// Compute is Button27 and clear Button28. Pages 15 to 17 follow the same pattern, with the
// odd-numbered button computing and the even-numbered one clearing.
const OneListNames kNames13 = {"abcPage13", "RadioGroup14", "Label67", "ComboBox14", "Label68", "Edit25", "Label69",
    "GroupBox13", "Label70", "Edit26", "Label71", "Button27", "Button28"};
const OneListNames kNames15 = {"abcPage15", "RadioGroup15", "Label72", "ComboBox15", "Label73", "Edit27", "Label74",
    "GroupBox14", "Label75", "Edit28", "Label76", "Button29", "Button30"};
const OneListNames kNames16 = {"abcPage16", "RadioGroup16", "Label77", "ComboBox16", "Label78", "Edit29", "Label79",
    "GroupBox15", "Label80", "Edit30", "Label81", "Button31", "Button32"};
const OneListNames kNames17 = {"abcPage17", "RadioGroup17", "Label82", "ComboBox17", "Label83", "Edit31", "Label84",
    "GroupBox16", "Label85", "Edit32", "Label86", "Button33", "Button34"};

// Channel pages clear the list to "Не выбрано" and clear before the captions.
constexpr OneListBehaviour kChannelBehaviour{kNotChosen, true};

}  // namespace

// kNames13 goes both to channelControls and to the base, so the controls are created under exactly
// the names the base is given. The items and the rows come from the same array.
Page13::Page13(Shell& shell, QWidget* parent)
    : OneListPage(shell, parent, kNames13, channelControls(kNames13, sizeItems(kNotChosen, kSlopedFlanges)),
        kSlopedFlanges, "Швеллер с уклоном внутренних граней полок", kChannelBehaviour)
{
    // The handlers go in the order hover, mode switch, clear, compute, as in every bind call here.
    bind(this, &Page13::abcPage13MouseMove, &Page13::RadioGroup14Click, &Page13::Button28Click, &Page13::Button27Click);
}

// Items read 5П, 6,5П and so on. Their rows are kSlopedFlanges' own, so 5П computes with 4.84 kg
// per metre, as 5 does on page 13.
Page15::Page15(Shell& shell, QWidget* parent)
    : OneListPage(shell, parent, kNames15,
        channelControls(kNames15, suffixed(sizeItems(kNotChosen, kSlopedFlanges), "П")), kSlopedFlanges,
        "Швеллер с паралельными гранями полок", kChannelBehaviour)
{
    bind(this, &Page15::abcPage15MouseMove, &Page15::RadioGroup15Click, &Page15::Button30Click, &Page15::Button29Click);
}

// The motor-vehicle table serves both the items and the computation.
Page16::Page16(Shell& shell, QWidget* parent)
    : OneListPage(shell, parent, kNames16, channelControls(kNames16, sizeItems(kNotChosen, kMotorVehicle)),
        kMotorVehicle, "Швеллер специальные для автомобилестроения", kChannelBehaviour)
{
    bind(this, &Page16::abcPage16MouseMove, &Page16::RadioGroup16Click, &Page16::Button32Click, &Page16::Button31Click);
}

// The railway-car table serves both the items and the computation.
Page17::Page17(Shell& shell, QWidget* parent)
    : OneListPage(shell, parent, kNames17, channelControls(kNames17, sizeItems(kNotChosen, kRailwayCar)), kRailwayCar,
        "Швеллер специальные для вогоностроения", kChannelBehaviour)
{
    bind(this, &Page17::abcPage17MouseMove, &Page17::RadioGroup17Click, &Page17::Button34Click, &Page17::Button33Click);
}

// Each factory passes shell and parent straight to the constructor and keeps no pointer to the
// page.
ui::TabcPage* makePage13(Shell& shell, QWidget* parent)
{
    return new Page13(shell, parent);
}
ui::TabcPage* makePage15(Shell& shell, QWidget* parent)
{
    return new Page15(shell, parent);
}
ui::TabcPage* makePage16(Shell& shell, QWidget* parent)
{
    return new Page16(shell, parent);
}
ui::TabcPage* makePage17(Shell& shell, QWidget* parent)
{
    return new Page17(shell, parent);
}

}  // namespace calc

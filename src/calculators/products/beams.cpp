/*
 * Builds the I-beam pages 4, 5 and 2 on OneListPage. Each page has a size table, a control layout,
 * a names record that gives each control its role, a product name and the shared beam behaviour.
 * Each constructor passes these to OneListPage and then binds the page's four handlers, so the
 * hover, mode, clear and compute logic all sits in the base. Each page's list items are built from
 * the same table that its constructor passes on. The make functions return a new page to their
 * caller.
 */
#include "calculators/products/beams.h"

#include "calculators/page_list.h"

namespace calc {

// Beam number or mark, kg per metre, stored metres per kg.
const Factor Page4::kTable[23] = {
    {"10", 9.46L, 0.10571L},
    {"12", 11.5L, 0.08696L},
    {"14", 13.7L, 0.07299L},
    {"16", 15.9L, 0.06289L},
    {"18", 18.4L, 0.05435L},
    {"18а", 19.9L, 0.05025L},
    {"20", 21L, 0.04762L},
    {"20а", 22.7L, 0.04405L},
    {"22", 24L, 0.04167L},
    {"22а", 25.8L, 0.03876L},
    {"24", 27.3L, 0.03663L},
    {"24а", 29.4L, 0.03401L},
    {"27", 31.5L, 0.03175L},
    {"27а", 33.9L, 0.0295L},
    {"30", 36.5L, 0.0274L},
    {"30а", 39.2L, 0.02551L},
    {"33", 42.2L, 0.0237L},
    {"36", 48.6L, 0.02058L},
    {"40", 57L, 0.01754L},
    {"45", 66.5L, 0.01504L},
    {"50", 78.5L, 0.01274L},
    {"55", 92.6L, 0.0108L},
    {"60", 108L, 0.00926L},
};

// The third column is stored, not derived at run time, so a changed kg per metre needs its
// reciprocal updated by hand, rounded to five places: 1 / 9.46 = 0.105708 gives page 4's 0.10571,
// and 1 / 8.1 = 0.123457 gives 0.12346 here. The list shows the rows in table order, after the
// placeholder.
const Factor Page5::kTable[35] = {
    {"10Б1", 8.1L, 0.12346L},
    {"12Б1", 8.7L, 0.11494L},
    {"12Б2", 10.4L, 0.09615L},
    {"14Б1", 10.5L, 0.09524L},
    {"14Б2", 12.9L, 0.07752L},
    {"16Б1", 12.7L, 0.07874L},
    {"16Б2", 15.8L, 0.06329L},
    {"18Б1", 15.4L, 0.06494L},
    {"18Б2", 18.8L, 0.05319L},
    {"20Б1", 22.4L, 0.04464L},
    {"23Б1", 25.8L, 0.03876L},
    {"26Б1", 28L, 0.03571L},
    {"26Б2", 31.2L, 0.03205L},
    {"30Б1", 32.9L, 0.0304L},
    {"30Б2", 36.6L, 0.02732L},
    {"35Б1", 38.9L, 0.02571L},
    {"35Б2", 43.3L, 0.02309L},
    {"40Б1", 48.1L, 0.02079L},
    {"40Б2", 54.7L, 0.01828L},
    {"45Б1", 59.8L, 0.01672L},
    {"45Б2", 67.5L, 0.01481L},
    {"50Б1", 73L, 0.0137L},
    {"50Б2", 80.7L, 0.01239L},
    {"55Б1", 89L, 0.01124L},
    {"55Б2", 97.9L, 0.01021L},
    {"60Б1", 106.2L, 0.00942L},
    {"60Б2", 115.6L, 0.00865L},
    {"70Б1", 129.3L, 0.00773L},
    {"70Б2", 144.2L, 0.00693L},
    {"80Б1", 159.5L, 0.00627L},
    {"80Б2", 177.9L, 0.00562L},
    {"100Б1", 230.6L, 0.00434L},
    {"100Б2", 258.2L, 0.00387L},
    {"100Б3", 285.7L, 0.0035L},
    {"100Б41", 314.5L, 0.00318L},
};

// The rows run С marks first and М marks after, not by size, and the list shows them in this
// order; 1 / 16.9 = 0.059172 gives the stored 0.05917.
const Factor Page2::kTable[12] = {
    {"14С", 16.9L, 0.05917L},
    {"20С", 27.9L, 0.03584L},
    {"20Са", 31.1L, 0.03215L},
    {"22С", 33.1L, 0.03021L},
    {"27С", 42.8L, 0.02336L},
    {"27Са", 47L, 0.02128L},
    {"36С", 71.3L, 0.01403L},
    {"18М", 25.8L, 0.03876L},
    {"24М", 38.3L, 0.02611L},
    {"30М", 50.2L, 0.01992L},
    {"36М", 57.9L, 0.01727L},
    {"45М", 77.6L, 0.01289L},
};

namespace {

using ui::Kind;

// Item 0 computes mass from length and item 1 length from mass. Each layout starts with itemIndex
// 0, and its captions (Длина: in, Масса: out) match that mode.
const QStringList kModes = {"Массу по длине", "Длину по массе"};

// Labels the form sizes to their text get room for the widest caption they show.
const ui::ControlDef kPage4Controls[] = {
    {.kind = Kind::RadioGroup, .name = "RadioGroup5", .text = "Рассчитать", .bounds = {24, 16, 305, 105}, .tab = 0,
     .items = kModes, .itemIndex = 0},
    {.kind = Kind::Label, .name = "Label17", .text = "Номер балки:", .bounds = {16, 128, 70, 14}},
    {.kind = Kind::ComboBox, .name = "ComboBox4", .text = "Нет выбора", .bounds = {16, 152, 113, 22}, .tab = 1,
     .items = sizeItems(kNotChosen, Page4::kTable)},
    {.kind = Kind::Label, .name = "Label18", .text = "Длина:", .bounds = {160, 128, 40, 14}},
    {.kind = Kind::Edit, .name = "Edit7", .text = "1", .bounds = {160, 152, 97, 22}, .tab = 2},
    {.kind = Kind::Label, .name = "Label19", .text = "метр (ов)", .bounds = {264, 160, 85, 14}},
    {.kind = Kind::GroupBox, .name = "GroupBox4", .text = "Итоги расчета:", .bounds = {16, 200, 321, 105}, .tab = 3},
    {.kind = Kind::Label, .name = "Label20", .text = "Масса:", .bounds = {24, 32, 40, 14}, .parent = "GroupBox4"},
    {.kind = Kind::Edit, .name = "Edit8", .text = "", .bounds = {24, 56, 121, 22}, .tab = 0, .parent = "GroupBox4"},
    {.kind = Kind::Label, .name = "Label21", .text = "килограмм (ов)", .bounds = {160, 64, 85, 14},
     .parent = "GroupBox4"},
    {.kind = Kind::Button, .name = "Button8", .text = "&Очистить", .bounds = {248, 328, 75, 25}, .tab = 4},
    {.kind = Kind::Button, .name = "Button9", .text = "&Расчет", .bounds = {160, 328, 75, 25}, .tab = 5},
};

// This is page 4's layout with the compute button ahead of clear in tab order (tab 4 against 5)
// and moved to x 152.
const ui::ControlDef kPage5Controls[] = {
    {.kind = Kind::RadioGroup, .name = "RadioGroup6", .text = "Рассчитать", .bounds = {24, 16, 305, 105}, .tab = 0,
     .items = kModes, .itemIndex = 0},
    {.kind = Kind::Label, .name = "Label22", .text = "Номер балки:", .bounds = {16, 128, 70, 14}},
    {.kind = Kind::ComboBox, .name = "ComboBox5", .text = "Нет выбора", .bounds = {16, 152, 113, 22}, .tab = 1,
     .items = sizeItems(kNotChosen, Page5::kTable)},
    {.kind = Kind::Label, .name = "Label23", .text = "Длина:", .bounds = {160, 128, 40, 14}},
    {.kind = Kind::Edit, .name = "Edit9", .text = "1", .bounds = {160, 152, 97, 22}, .tab = 2},
    {.kind = Kind::Label, .name = "Label24", .text = "метр (ов)", .bounds = {264, 160, 85, 14}},
    {.kind = Kind::GroupBox, .name = "GroupBox5", .text = "Итоги расчета:", .bounds = {16, 200, 321, 105}, .tab = 3},
    {.kind = Kind::Label, .name = "Label25", .text = "Масса:", .bounds = {24, 32, 40, 14}, .parent = "GroupBox5"},
    {.kind = Kind::Edit, .name = "Edit10", .text = "", .bounds = {24, 56, 121, 22}, .tab = 0, .parent = "GroupBox5"},
    {.kind = Kind::Label, .name = "Label26", .text = "килограмм (ов)", .bounds = {160, 64, 85, 14},
     .parent = "GroupBox5"},
    {.kind = Kind::Button, .name = "Button11", .text = "&Очистить", .bounds = {248, 328, 75, 25}, .tab = 5},
    {.kind = Kind::Button, .name = "Button10", .text = "&Расчет", .bounds = {152, 328, 75, 25}, .tab = 4},
};

// The list takes tab 0 and the mode group tab 5, so the list comes first in tab order. The list's
// initial text is Не выбрано, while kBeamBehaviour clears it to kNoChoice.
const ui::ControlDef kPage2Controls[] = {
    {.kind = Kind::RadioGroup, .name = "RadioGroup1", .text = "Рассчитать", .bounds = {24, 16, 305, 105}, .tab = 5,
     .items = kModes, .itemIndex = 0},
    {.kind = Kind::Label, .name = "Label1", .text = "Номер балки:", .bounds = {24, 144, 70, 14}},
    {.kind = Kind::ComboBox, .name = "ComboBox1", .text = "Не выбрано", .bounds = {24, 168, 97, 22}, .tab = 0,
     .items = sizeItems(kNotChosen, Page2::kTable)},
    {.kind = Kind::Label, .name = "Label2", .text = "Длина:", .bounds = {152, 144, 40, 14}},
    {.kind = Kind::Edit, .name = "Edit1", .text = "1", .bounds = {152, 168, 65, 22}, .tab = 1},
    {.kind = Kind::Label, .name = "Label3", .text = "метр (ов)", .bounds = {224, 176, 85, 14}},
    {.kind = Kind::GroupBox, .name = "GroupBox1", .text = "Итоги расчета:", .bounds = {24, 208, 313, 105}, .tab = 2},
    {.kind = Kind::Label, .name = "Label4", .text = "Масса:", .bounds = {16, 32, 40, 14}, .parent = "GroupBox1"},
    {.kind = Kind::Edit, .name = "Edit2", .text = "", .bounds = {16, 56, 121, 22}, .tab = 0, .parent = "GroupBox1"},
    {.kind = Kind::Label, .name = "Label5", .text = "килограмм (ов)", .bounds = {152, 64, 85, 14},
     .parent = "GroupBox1"},
    {.kind = Kind::Button, .name = "Button1", .text = "&Очистить", .bounds = {240, 336, 75, 25}, .tab = 3},
    {.kind = Kind::Button, .name = "Button2", .text = "&Расчет", .bounds = {152, 336, 75, 25}, .tab = 4},
};

// The names are positional, one per role, and each must be a name the matching controls table
// defines. The second-to-last entry, Button9, is the button captioned Расчет, and the last,
// Button8, is the one captioned Очистить.
const OneListNames kNames4 = {"abcPage4", "RadioGroup5", "Label17", "ComboBox4", "Label18", "Edit7", "Label19",
                              "GroupBox4", "Label20", "Edit8", "Label21", "Button9", "Button8"};
// Here compute is Button10 and clear is Button11, the reverse of page 4's numbering.
const OneListNames kNames5 = {"abcPage5", "RadioGroup6", "Label22", "ComboBox5", "Label23", "Edit9", "Label24",
                              "GroupBox5", "Label25", "Edit10", "Label26", "Button10", "Button11"};
// Compute is Button2 and clear is Button1.
const OneListNames kNames2 = {"abcPage2", "RadioGroup1", "Label1", "ComboBox1", "Label2", "Edit1", "Label3",
                              "GroupBox1", "Label4", "Edit2", "Label5", "Button2", "Button1"};

// Beam pages clear the list to "Нет выбора", after setting the captions.
constexpr OneListBehaviour kBeamBehaviour{kNoChoice, false};

}  // namespace

// Inside the class scope, kTable is Page4::kTable, the same array that kPage4Controls used for the
// list items, so the items and the rows the base computes from come from one source.
Page4::Page4(Shell& shell, QWidget* parent)
    : OneListPage(shell, parent, kNames4, kPage4Controls, kTable, "Двутавры стальные горячекатанные", kBeamBehaviour)
{
    // Every bind call in this file passes the handlers in the order hover, mode switch, clear,
    // compute; here Button8Click is the clear and Button9Click the compute.
    bind(this, &Page4::abcPage4MouseMove, &Page4::RadioGroup5Click, &Page4::Button8Click, &Page4::Button9Click);
}

// Page5::kTable feeds both kPage5Controls' items and the base, as on page 4.
Page5::Page5(Shell& shell, QWidget* parent)
    : OneListPage(shell, parent, kNames5, kPage5Controls, kTable,
                  "Двутавры стальные горячекатанные с паралельными гранями полок", kBeamBehaviour)
{
    // Button11Click is the clear and Button10Click the compute, in that order.
    bind(this, &Page5::abcPage5MouseMove, &Page5::RadioGroup6Click, &Page5::Button11Click, &Page5::Button10Click);
}

// The special-beam table is passed with the same behaviour as the other two beam pages.
Page2::Page2(Shell& shell, QWidget* parent)
    : OneListPage(shell, parent, kNames2, kPage2Controls, kTable, "Балки двутавровые стальные специальные",
                  kBeamBehaviour)
{
    // Button1Click is the clear and Button2Click the compute.
    bind(this, &Page2::abcPage2MouseMove, &Page2::RadioGroup1Click, &Page2::Button1Click, &Page2::Button2Click);
}

// Each factory passes shell and parent straight to the constructor and keeps no pointer to the new
// page.
ui::TabcPage* makePage2(Shell& shell, QWidget* parent) { return new Page2(shell, parent); }
ui::TabcPage* makePage4(Shell& shell, QWidget* parent) { return new Page4(shell, parent); }
ui::TabcPage* makePage5(Shell& shell, QWidget* parent) { return new Page5(shell, parent); }

}  // namespace calc

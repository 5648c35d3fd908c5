/*
 * Defines the data of three formula pages, for drawn brass square bar, copper round bar and brass
 * round bar, and builds them. Each page is a FormulaPage driven by one constant FormulaData that
 * holds control names and texts, size items, grades or a fixed density, the unit-mass formula and
 * the scale. FormulaPage keeps a reference to that data, so these tables sit at namespace scope
 * and last as long as the pages. Each constructor passes its data to the base, then bind routes
 * the mouse, mode, compute and clear events through the page's form-named methods.
 */
#include "calculators/nonferrous/formula_bars.h"

#include "calculators/page_list.h"

namespace calc {

// Order matters. formulaControls lists these labels in this order, and density() takes the entry
// at the selected item's position, so position 0, Л 63, gives 8.4.
const AlloyGrade Page43::kBrass[11] = {
    {"Л 63", 8.4L},
    {"Л 63 антимагнитная", 8.4L},
    {"ЛС59-1", 8.45L},
    {"ЛС 59-1 антимагнитная", 8.45L},
    {"ЛС 63-3", 8.5L},
    {"ЛС 63-3 антимагнитная", 8.5L},
    {"ЛО62-1", 8.45L},
    {"ЛЖС 58-1-1", 8.45L},
    {"ЛМц58-2", 8.5L},
    {"ЛЖМц 59-1-1", 8.5L},
    {"ЛАЖ 60-1-1", 8.2L},
};

namespace {

// Sides and diameters, mm, as the lists show them.
const char* const kSquareSides[] = {
    "5,0", "5,5", "6,0", "6,5", "7,0", "7,5", "8,0", "8,5", "9,0", "9,5", "10,0", "11,0", "12,0", "13,0", "14,0",
    "15,0", "16,0", "17,0", "18,0", "19,0", "20,0", "21,0", "22,0", "23,0", "24,0", "25,0", "27,0", "28,0", "30,0",
    "32,0", "35,0", "36,0", "38,0", "40,0", "41,0", "45,0", "46,0", "50,0"};
// Shown through localItems, which turns every ',' into the locale's decimal mark, so "3,5" reads
// as 3.5 under a dot locale.
const char* const kCopperDiameters[] = {
    "3,0", "3,5", "4,0", "4,5", "5,0", "5,5", "6,0", "7,0", "8,0", " 9,0", "10,0", "11,0", "12,0", "13,0", "14,0",
    "15,0", "16,0", "17,0", "18,0", "19,0", "20,0", "21,0", "22,0", "24,0", "25,0", "27,0", "28,0", "30,0", "32,0",
    "33,0", "35,0", "36,0", "38,0", "40,0", "41,0", "45,0", "46,0", "50,0"};
// Brass round bars offer fewer diameters than the copper list. The value used is the size list's
// text, so a typed diameter works as well as a picked one.
const char* const kBrassDiameters[] = {
    "5,0", "5,5", "6,0", "7,0", "8,0", "9,0", "10,0", "11,0", "12,0", "13,0", "14,0", "17,0", "19,0", "22,0",
    "24,0", "27,0", "30,0", "32,0", "36,0", "41,0", "46,0", "50,0"};

// Shared by pages 43 and 46. Page 45 sets its captions from its own table instead.
constexpr FormulaQuantity kMetres = {"Длина:", "метр (ов)"};
// Size in mm² times g/cm³ gives grams per metre: a 10 mm side at 8.4 gives 840 g. massOrLength
// divides by this to get kg, and lengthOf multiplies the input mass by it before dividing.
constexpr Real kMmToKg = 1000;

const FormulaData kPage43 = {
    .form = {.page = "abcPage43",
             .modeGroup = {"RadioGroup43", "Рассчитать"},
             .modes = {"Массу по длине", "Длина по массе"},
             .gradeCaption = {"Label256", "Марка латуни:"},
             .gradeList = {"ComboBox58", "Выбор марки латуни"},
             .sizeCaption = {"Label257", "Размер:"},
             .sizeList = {"ComboBox59", "Выбор"},
             .sizeUnit = {"Label258", "мм."},
             .inputCaption = {"Label259", "Длина:"},
             .input = {"Edit85", "1"},
             .inputUnit = {"Label260", "метр (ов)"},
             .resultGroup = {"GroupBox42", "Итоги расчета:"},
             .resultCaption = {"Label261", "Масса:"},
             .result = {"Edit86", ""},
             .resultUnit = {"Label262", "килограммы"},
             .compute = {"Button84", "Расчет"},
             .clear = {"Button85", "Очистить"}},
    .sizes = kSquareSides,
    .grades = Page43::kBrass,
    .density = 0,
    .unitMass = squareBarMass,
    .scale = kMmToKg,
    .product = "Квадрат латунный тянутый",
    .measure = kMetres,
};

// Page 45 clears first, then sets its three captions; its input caption holds the unit.
const FormulaCaption kPage45Captions[] = {
    {"Label275", "Длина, п.метр (ов)", "Масса, кг"},
    {"Label274", "килограмм (ов)", "п. м. круга"},
    {"Label273", "Масса:", "Длина:"},
};

// With no grade list, density() returns the fixed 8.9. The unnamed gradeCaption, gradeList,
// sizeUnit and inputUnit controls are left out by formulaControls. Diameter 10, length 1: 10 × 10
// × 3.14 / 4 × 8.9 = 698.65, divided by 1000 gives 0.69865 kg.
const FormulaData kPage45 = {
    .form = {.page = "abcPage45",
             .modeGroup = {"RadioGroup44", "Расчитать"},
             .modes = {"Массу по длине", "Длину по массе"},
             .sizeCaption = {"Label272", "Диаметр D, мм"},
             .sizeList = {"ComboBox61", "Выбор"},
             .inputCaption = {"Label275", "Длина, п.метр (ов)"},
             .input = {"Edit89", "1"},
             .resultGroup = {"GroupBox44", "Итоги расчета:"},
             .resultCaption = {"Label273", "Масса:"},
             .result = {"Edit88", ""},
             .resultUnit = {"Label274", "килограмм (ов)"},
             .compute = {"Button88", "Расчет"},
             .clear = {"Button87", "Очистить"}},
    .sizes = kCopperDiameters,
    .grades = {},
    .density = 8.9L,
    .unitMass = roundBarMass,
    .scale = kMmToKg,
    .product = "Круг медный",
    .measure = kMetres,
    .captions = kPage45Captions,
    .clearBeforeCaptions = true,
};

// Laid out like page 43, but with the round formula. A 20 mm bar at 8.5 gives 20 × 20 × 3.14 / 4 ×
// 8.5 = 2669, which is 2.669 kg per metre.
const FormulaData kPage46 = {
    .form = {.page = "abcPage46",
             .modeGroup = {"RadioGroup45", "Рассчитать"},
             .modes = {"Массу по длине", "Длина по массе"},
             .gradeCaption = {"Label282", "Марка латуни:"},
             .gradeList = {"ComboBox63", "Выбор марки латуни"},
             .sizeCaption = {"Label278", "Размер:"},
             .sizeList = {"ComboBox62", "Выбор"},
             .sizeUnit = {"Label279", "мм."},
             .inputCaption = {"Label280", "Длина:"},
             .input = {"Edit91", "1"},
             .inputUnit = {"Label281", "метр (ов)"},
             .resultGroup = {"GroupBox45", "Итоги расчета:"},
             .resultCaption = {"Label276", "Масса:"},
             .result = {"Edit90", ""},
             .resultUnit = {"Label277", "килограмм (ов)"},
             .compute = {"Button90", "Расчет"},
             .clear = {"Button89", "Очистить"}},
    .sizes = kBrassDiameters,
    .grades = Page43::kBrass,
    .density = 0,
    .unitMass = roundBarMass,
    .scale = kMmToKg,
    .product = "Круг латунный",
    .measure = kMetres,
};

}  // namespace

// The base constructor builds the controls and looks them up. bind must follow it, since bind
// writes into modeGroup, computeButton and clearButton.
Page43::Page43(Shell& shell, QWidget* parent) : FormulaPage(shell, parent, kPage43)
{
    bind([this] { abcPage43MouseMove(); }, [this] { RadioGroup43Click(); }, [this] { Button84Click(); },
         [this] { Button85Click(); });
}

// The constructor and its bind call follow the same order as page 43.
Page45::Page45(Shell& shell, QWidget* parent) : FormulaPage(shell, parent, kPage45)
{
    bind([this] { abcPage45MouseMove(); }, [this] { RadioGroup44Click(); }, [this] { Button88Click(); },
         [this] { Button87Click(); });
}

// The constructor and its bind call follow the same order as page 43.
Page46::Page46(Shell& shell, QWidget* parent) : FormulaPage(shell, parent, kPage46)
{
    bind([this] { abcPage46MouseMove(); }, [this] { RadioGroup45Click(); }, [this] { Button90Click(); },
         [this] { Button89Click(); });
}

// Each factory returns a new page built on parent.
ui::TabcPage* makePage43(Shell& shell, QWidget* parent) { return new Page43(shell, parent); }
ui::TabcPage* makePage45(Shell& shell, QWidget* parent) { return new Page45(shell, parent); }
ui::TabcPage* makePage46(Shell& shell, QWidget* parent) { return new Page46(shell, parent); }

}  // namespace calc

/*
 * Holds the data for three wire pages built on FormulaPage: a brass page and an alloy page with
 * grade lists, and a constantan page with a fixed density of 8.9 and no grade list. Each
 * FormulaData names every control with its starting text and points to a diameter list and a grade
 * table. It also picks wireMass, scale 1, a product title and a length in thousands of metres. The
 * constructors add only the handler bindings, and the factories only create the pages.
 */
#include "calculators/nonferrous/wires.h"

#include "calculators/page_list.h"

namespace calc {

// Grade name and density for the brass grades, in the order the grade list shows them. kPage40
// uses this as its grades.
const AlloyGrade Page40::kGrades[4] = {
    {"латунь марки ЛС59", 8.5L},
    {"латунь марки Л80", 8.66L},
    {"латунь марки Л68", 8.6L},
    {"латунь марки Л63", 8.43L},
};

// The three alloys with their densities, used by kPage48 as its grade list.
const AlloyGrade Page48::kGrades[3] = {
    {"Хромель Т", 8.72L},
    {"Алюмель", 8.67L},
    {"Копель", 8.9L},
};

namespace {

// Diameters, mm, as written; the lists show them with the locale's decimal
// mark ("1.25" included). "6,50" stands twice on page 40.
const char* const kBrassDiameters[] = {
    "0,10", "0,11", "0,12", "0,14", "0,15", "0,16", "0,17", "0,18", "0,20", "0,22", "0,24", "0,25", "0,28", "0,30",
    "0,32", "0,35", "0,36", "0,40", "0,45", "0,50", "0,56", "0,60", "0,63", "0,70", "0,75", "0,80", "0,90", "1,00",
    "1,10", "1,20", "1.25", "1,30", "1,40", "1,50", "1,60", "1,70", "1,80", "1,90", "2,00", "2,15", "2,20", "2,30",
    "2,40", "2,50", "2,60", "2,80", "3,00", "3,10", "3,20", "3,40", "3,50", "3,60", "3,70", "3,80", "4,00", "4,20",
    "4,50", "4,70", "4,80", "5,00", "5,20", "5,30", "6,50", "5,60", "6,00", "6,30", "6,50", "7,00", "7,50", "8,00",
    "8,50", "9,00", "9,50", "10,0", "11,0", "12,0"};
// The constantan sizes go to three decimal places at the thin end, from "0,020" up to "5,00".
const char* const kConstantanDiameters[] = {
    "0,020", "0,025", "0,030", "0,040 ", "0,050 ", "0,060 ", "0,070 ", "0,080 ", "0,090", "0,10 ", "0,12 ",
    "0,14 ", "0,15 ", "0,16 ", "0,18 ", "0,20 ", "0,22 ", "0,25 ", "0,28 ", "0,30 ", "0,33 ", "0,35 ", "0,38 ",
    "0,40 ", "0,45", "0,50", "0,55", "0,60", "0,65", "0,70", "0,75", "0,80", "0,85", "0,90", "1,00", "1,10",
    "1,20", "1,30", "1,40", "1,50", "1,60", "1,70", "1,80", "1,90", "2,00", "2,25", "2,50", "2,75", "3,00", "3,50",
    "4,00", "4,50", "5,00"};
// Eight sizes serve all three alloys of page 48.
const char* const kAlloyDiameters[] = {"0,2", "0,3", "0,5 ", "0,7", "1,2", "1,5", "3,2", "5,0"};

// mm², thousands of metres and g/cm³ give kilograms.
constexpr FormulaQuantity kThousandMetres = {"Длина:", "тыс.метр (ов)"};

// Density stays 0 here and the grades come from Page40::kGrades, the same pattern kPage48 uses.
// The units combine without a conversion factor: 1 mm² over 1000 m is 1000 cm³, which at 8.5 g/cm³
// weighs 8.5 kg.
const FormulaData kPage40 = {
    .form = {.page = "abcPage40",
             .modeGroup = {"RadioGroup40", "Рассчитать"},
             .modes = {"Массу по длине", "Длина по массе"},
             .gradeCaption = {"Label49", "Марка латуни:"},
             .gradeList = {"ComboBox54", "Выбор марки латуни"},
             .sizeCaption = {"Label239", "Размер проволоки"},
             .sizeList = {"ComboBox57", "Выбор"},
             .sizeUnit = {"Label240", "мм."},
             .inputCaption = {"Label246", "Длина:"},
             .input = {"Edit78", "1"},
             .inputUnit = {"Label247", "тыс.метр (ов)"},
             .resultGroup = {"GroupBox40", "Итоги расчета:"},
             .resultCaption = {"Label251", "Масса:"},
             .result = {"Edit79", ""},
             .resultUnit = {"Label253", "килограмм (ов)"},
             .compute = {"Button80", "Расчет"},
             .clear = {"Button79", "Очистить"}},
    .sizes = kBrassDiameters,
    .grades = Page40::kGrades,
    .density = 0,
    .unitMass = wireMass,
    .scale = 1,
    .product = "Проволока латунная",
    .measure = kThousandMetres,
};

// No grade caption or grade list is given, so those fields keep their defaults. The density is set
// directly to 8.9.
const FormulaData kPage47 = {
    .form = {.page = "abcPage47",
             .modeGroup = {"RadioGroup46", "Рассчитать"},
             .modes = {"Массу по длине", "Длина по массе"},
             .sizeCaption = {"Label283", "Диаметр проволоки:"},
             .sizeList = {"ComboBox64", "Ваш выбор"},
             .sizeUnit = {"Label284", "мм."},
             .inputCaption = {"Label285", "Длина:"},
             .input = {"Edit92", "1"},
             .inputUnit = {"Label286", "тыс.метр (ов)"},
             .resultGroup = {"GroupBox46", "Итоги расчета:"},
             .resultCaption = {"Label287", "Масса:"},
             .result = {"Edit93", ""},
             .resultUnit = {"Label288", "килограмм (ов)"},
             .compute = {"Button92", "Расчет"},
             .clear = {"Button91", "Очистить"}},
    .sizes = kConstantanDiameters,
    .grades = {},
    .density = 8.9L,
    .unitMass = wireMass,
    .scale = 1,
    .product = "Проволока константановая",
    .measure = kThousandMetres,
};

// Uses the same layout as kPage40 under other names, with Page48's three grades and the alloy
// diameters.
const FormulaData kPage48 = {
    .form = {.page = "abcPage48",
             .modeGroup = {"RadioGroup47", "Рассчитать"},
             .modes = {"Массу по длине", "Длина по массе"},
             .gradeCaption = {"Label289", "Марка сплава:"},
             .gradeList = {"ComboBox65", "Ваш выбор сплава"},
             .sizeCaption = {"Label290", "Диаметр проволоки:"},
             .sizeList = {"ComboBox66", "Выбор"},
             .sizeUnit = {"Label295", "мм."},
             .inputCaption = {"Label291", "Длина:"},
             .input = {"Edit95", "1"},
             .inputUnit = {"Label294", "тыс.метр (ов)"},
             .resultGroup = {"GroupBox47", "Итоги расчета:"},
             .resultCaption = {"Label292", "Масса:"},
             .result = {"Edit94", ""},
             .resultUnit = {"Label293", "килограмм (ов)"},
             .compute = {"Button94", "Расчет"},
             .clear = {"Button93", "Очистить"}},
    .sizes = kAlloyDiameters,
    .grades = Page48::kGrades,
    .density = 0,
    .unitMass = wireMass,
    .scale = 1,
    .product = "Проволока из сплавов (в ассортименте)",
    .measure = kThousandMetres,
};

}  // namespace

// The third lambda runs compute and the fourth clear, matching Button80 and Button79 as this
// page's compute and clear buttons.
Page40::Page40(Shell& shell, QWidget* parent) : FormulaPage(shell, parent, kPage40)
{
    bind([this] { abcPage40MouseMove(); }, [this] { RadioGroup40Click(); }, [this] { Button80Click(); },
         [this] { Button79Click(); });
}

// Binds in the same order as Page40: hover, mode group, then Button92 to compute and Button91 to
// clear.
Page47::Page47(Shell& shell, QWidget* parent) : FormulaPage(shell, parent, kPage47)
{
    bind([this] { abcPage47MouseMove(); }, [this] { RadioGroup46Click(); }, [this] { Button92Click(); },
         [this] { Button91Click(); });
}

// Binds in the same order: hover, mode group, then Button94 to compute and Button93 to clear.
Page48::Page48(Shell& shell, QWidget* parent) : FormulaPage(shell, parent, kPage48)
{
    bind([this] { abcPage48MouseMove(); }, [this] { RadioGroup47Click(); }, [this] { Button94Click(); },
         [this] { Button93Click(); });
}

// Each factory returns a new page built on the given shell and parent.
ui::TabcPage* makePage40(Shell& shell, QWidget* parent) { return new Page40(shell, parent); }
ui::TabcPage* makePage47(Shell& shell, QWidget* parent) { return new Page47(shell, parent); }
ui::TabcPage* makePage48(Shell& shell, QWidget* parent) { return new Page48(shell, parent); }

}  // namespace calc

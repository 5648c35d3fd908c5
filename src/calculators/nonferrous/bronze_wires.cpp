/*
 * Describes five wire pages that share one form layout and one compute. Each page's data is built
 * at compile time from its control names, its diameter list, its density and its product title,
 * through bronzeForm and bronzeData. BronzeWirePage keeps a reference to that static data, and its
 * compute writes both the cross-section and the mass or length. The subclasses only bind their
 * handlers. Page 55 adds a grade list and takes its density from it. Page 56 narrows its mode 0
 * digits.
 */
#include "calculators/nonferrous/bronze_wires.h"

#include "calculators/page_list.h"

namespace calc {

// Page 55 sets its own density to 0 and lists these grades, each pairing its list text with a
// density.
const AlloyGrade Page55::kGrades[2] = {
    {"Медь марки М1Е", 8.88L},
    {"Копель марки МНМц43-0,5", 8.94L},
};

namespace {

// Diameters, mm, as written; the lists show them with the locale's decimal
// mark ("0.90" included).
const char* const kTinZinc[] = {
    "0,10", "0,12", "0,16", "0,18", "0,20", "0,22", "0,24", "0,26", "0,28", "0,30", "0,32", "0,35", "0,40", "0,45",
    "0,50", "0,55", "0,60", "0,65", "0,70", "0,75", "0,80", "0,90", "1,00", "1,10", "1,20", "1,30", "1,40", "1,50",
    "1,60", "1,80", "2,00", "2,20", "2,50", "2,80", "3,00", "3,20", "3,50", "4,00", "4,20", "4,50", "5,00", "5,10",
    "5,20", "5,50", "6,00", "6,50", "7,00", "7,50", "8,00", "8,50", "9,00", "9,50", "10,00", "11,00", "12,00"};
// From 1,0 up the sizes carry one decimal, and they are shown that way.
const char* const kSiliconManganese[] = {
    "0,10", "0,12", "0,15", "0,18", "0,20", "0,25", "0,30", "0,35", "0,40", "0,45", "0,50", "0,55", "0,60", "0,65",
    "0,70", "0,75", "0,80", "0,85", "0,90", "0,95", "1,0", "1,1", "1,2", "1,3", "1,4", "1,5", "1,6", "1,7", "1,8",
    "2,0", "2,2", "2,3", "2,4", "2,5", "2,6", "2,8", "3,0", "3,2", "3,5", "3,8", "4,0", "4,2", "4,5", "4,8", "5,0",
    "5,5", "6,0", "6,5", "7,0", "7,5", "8,0", "8,5", "9,0", "9,5", "10,0"};
const char* const kBeryllium[] = {
    "0,06", "0,08", "0,10", "0,12", "0,14", "0,15", "0,16", "0,20", "0,22", "0,25", "0,30", "0,35", "0,40", "0,45",
    "0,50", "0,55", "0,60", "0,63", "0,65", "0,70", "0,80", "0,90", "1,00", "1,10", "1,20", "1,30", "1,40", "1,50",
    "1,60", "1,70", "1,80", "2,00", "2,20", "2,30", "2,40", "2,50", "2,60", "2,70", "2,80", "3,00", "3,20", "3,50",
    "3,60", "3,80", "4,00", "4,20", "4,25", "4,50", "5,00", "5,50", "5,60", "6,00", "6,30", "6,50", "7,00", "7,50",
    "8,00", "9,00", "10,00", "11,00", "12,00"};
// Thermo-electrode wire offers only four diameters.
const char* const kThermoElectrode[] = {"0,2", "0,3", "0,4", "0,5"};
const char* const kNickelSilver[] = {
    "0,10", "0,15", "0,20", "0,25", "0,30", "0,40", "0,50", "0,60", "0,70", "0,80", "0.90", "1,00", "1,10", "1,20",
    "1,30", "1,40", "1,50", "1,60", "1,80", "2,00", "2,20", "2,50", "2,80", "3,00", "3,50", "4,00", "4,50", "5,00"};

// The form names of one page; every page of the family shows the same texts.
struct Names {
    // Every field is an object name except unitText, which is the size unit's shown text.
    const char* page;
    const char* sizeCaption;
    const char* sizeList;
    const char* sizeUnit;
    const char* unitText;  // "мм." or "мм"
    const char* inputCaption;
    const char* input;
    const char* inputUnit;
    const char* modeGroup;
    const char* group;
    const char* resultCaption;
    const char* result;
    const char* resultUnit;
    const char* sectionCaption;
    const char* section;
    const char* sectionUnit;
    const char* compute;
    const char* clear;
};

// Pairs each object name with the caption shared by the family. Only the size unit's text differs
// between pages, taken from unitText.
constexpr FormulaForm bronzeForm(const Names& n)
{
    return {.page = n.page,
            .modeGroup = {n.modeGroup, "Рассчитать"},
            .modes = {"Массу по длине", "Длина по массе"},
            .sizeCaption = {n.sizeCaption, "Диаметр проволоки:"},
            .sizeList = {n.sizeList, "Выбор"},
            .sizeUnit = {n.sizeUnit, n.unitText},
            .inputCaption = {n.inputCaption, "Длина:"},
            .input = {n.input, "1"},
            .inputUnit = {n.inputUnit, "тыс.метр (ов)"},
            .resultGroup = {n.group, "Итоги расчета:"},
            .resultCaption = {n.resultCaption, "Масса:"},
            .result = {n.result, ""},
            .resultUnit = {n.resultUnit, "килограмм (ов)"},
            .sectionCaption = {n.sectionCaption, "Плащадь сечения:"},
            .section = {n.section, ""},
            .sectionUnit = {n.sectionUnit, "мм2"},
            .compute = {n.compute, "Расчет"},
            .clear = {n.clear, "Очистить"}};
}

// Fixes what the family has in common: wireMass per unit, a scale of 1, the length measure in
// thousands of metres, and a grade kept across clears. Grades stay empty unless a page adds them
// afterwards. sizes must point at static arrays, because the span does not copy them.
constexpr FormulaData bronzeData(const Names& n, std::span<const char* const> sizes, Real density,
                                 const char* product)
{
    return {.form = bronzeForm(n),
            .sizes = sizes,
            .grades = {},
            .density = density,
            .unitMass = wireMass,
            .scale = 1,
            .product = product,
            .measure = {"Длина:", "тыс.метр (ов)"},
            .clearKeepsGrade = true};
}

// Tin-zinc bronze: the kTinZinc diameters at density 8.71, with "мм." as the size unit.
const BronzeWire kPage52 = {
    .data = bronzeData({"abcPage52", "Label311", "ComboBox70", "Label7", "мм.", "Label312", "Edit102", "Label313",
                        "RadioGroup51", "GroupBox51", "Label314", "Edit103", "Label315", "Label316", "Edit104",
                        "Label317", "Button101", "Button102"},
                       kTinZinc, 8.71L, "Проволока из оловянно - цинковой бронзы (БрОЦ4-3)")};

const BronzeWire kPage53 = {
    .data = bronzeData({"abcPage53", "Label318", "ComboBox71", "Label355", "мм", "Label319", "Edit105", "Label320",
                        "RadioGroup52", "GroupBox52", "Label321", "Edit106", "Label322", "Label323", "Edit107",
                        "Label324", "Button103", "Button104"},
                       kSiliconManganese, 8.47L, "Проволока из кремнемарганцевой бронзы (БрКМц3-1)")};

const BronzeWire kPage54 = {
    .data = bronzeData({"abcPage54", "Label325", "ComboBox72", "Label354", "мм", "Label326", "Edit108", "Label327",
                        "RadioGroup53", "GroupBox53", "Label328", "Edit109", "Label329", "Label330", "Edit110",
                        "Label331", "Button105", "Button106"},
                       kBeryllium, 8.2L, "Проволока из берилливой бронзы (БрБ2)")};

// Page 55 adds its grade list, which no clear touches.
constexpr FormulaData thermoElectrodeData()
{
    // Density 0 here, because the grade list supplies the density on this page.
    FormulaData data = bronzeData({"abcPage55", "Label332", "ComboBox73", "Label356", "мм", "Label333", "Edit111",
                                   "Label334", "RadioGroup54", "GroupBox54", "Label335", "Edit112", "Label336",
                                   "Label337", "Edit113", "Label338", "Button107", "Button108"},
                                  kThermoElectrode, 0, "Термоэлектродная проволока  ");
    // Adds the grade caption and list controls to the shared form, then attaches kGrades.
    data.form.gradeCaption = {"Label339", "Марка материала:"};
    data.form.gradeList = {"ComboBox74", "Выбор марки материала"};
    data.grades = Page55::kGrades;
    return data;
}

// On this page the mass or length is computed before the section.
const BronzeWire kPage55 = {.data = thermoElectrodeData(), .resultFirst = true};

// Page 56 alone narrows mode 0 output, to 3 digits of section and 4 of mass, both passed through a
// double. Mode 1 keeps the 15-digit default.
const BronzeWire kPage56 = {
    .data = bronzeData({"abcPage56", "Label340", "ComboBox75", "Label357", "мм.", "Label341", "Edit114", "Label342",
                        "RadioGroup55", "GroupBox55", "Label343", "Edit115", "Label344", "Label345", "Edit116",
                        "Label346", "Button109", "Button110"},
                       kNickelSilver, 8.7L, "Проволока нейзильберовая (МНЦ 15-20)"),
    .sectionDigits = 3,
    .massDigits = 4,
    .throughDouble = true};

}  // namespace

// m_wire refers to one of the namespace-level BronzeWire objects above, so the reference outlives
// the page.
BronzeWirePage::BronzeWirePage(Shell& shell, QWidget* parent, const BronzeWire& wire)
    : FormulaPage(shell, parent, wire.data), m_wire(wire)
{
}

// Mode 1 ignores the page's digit settings. It always formats to 15 digits and never through a
// double. For example, page 56 writes 3 and 4 digits in mode 0 but 15 for both in mode 1.
void BronzeWirePage::compute()
{
    const bool mode0 = mode() == 0;
    const int sectionDigits = mode0 ? m_wire.sectionDigits : 15;
    const int massDigits = mode0 ? m_wire.massDigits : 15;
    const bool throughDouble = mode0 && m_wire.throughDouble;
    const std::optional<Real> rho = density();
    QString area;
    QString mass;
    // Both branches produce the same two texts and differ only in which one is computed first.
    // With no density, the mass text stays empty.
    if (rho && m_wire.resultFirst) {
        mass = resultText(massOrLength(*rho), massDigits, throughDouble);
        area = resultText(wireSection(parseSize()), sectionDigits, throughDouble);
    } else {
        area = resultText(wireSection(parseSize()), sectionDigits, throughDouble);
        if (rho)
            mass = resultText(massOrLength(*rho), massDigits, throughDouble);
    }
    // The writes come after all reads, so an empty mass string also clears any earlier result.
    section->setText(area);
    result->setText(mass);
}

// Binds hover, mode click, compute and clear through lambdas that call this page's handlers.
Page52::Page52(Shell& shell, QWidget* parent) : BronzeWirePage(shell, parent, kPage52)
{
    bind([this] { abcPage52MouseMove(); }, [this] { RadioGroup51Click(); }, [this] { Button101Click(); },
         [this] { Button102Click(); });
}

Page53::Page53(Shell& shell, QWidget* parent) : BronzeWirePage(shell, parent, kPage53)
{
    bind([this] { abcPage53MouseMove(); }, [this] { RadioGroup52Click(); }, [this] { Button103Click(); },
         [this] { Button104Click(); });
}

Page54::Page54(Shell& shell, QWidget* parent) : BronzeWirePage(shell, parent, kPage54)
{
    bind([this] { abcPage54MouseMove(); }, [this] { RadioGroup53Click(); }, [this] { Button105Click(); },
         [this] { Button106Click(); });
}

Page55::Page55(Shell& shell, QWidget* parent) : BronzeWirePage(shell, parent, kPage55)
{
    bind([this] { abcPage55MouseMove(); }, [this] { RadioGroup54Click(); }, [this] { Button107Click(); },
         [this] { Button108Click(); });
}

Page56::Page56(Shell& shell, QWidget* parent) : BronzeWirePage(shell, parent, kPage56)
{
    bind([this] { abcPage56MouseMove(); }, [this] { RadioGroup55Click(); }, [this] { Button109Click(); },
         [this] { Button110Click(); });
}

// Factories for the page list, one per page. Each call returns a new page.
ui::TabcPage* makePage52(Shell& shell, QWidget* parent) { return new Page52(shell, parent); }
ui::TabcPage* makePage53(Shell& shell, QWidget* parent) { return new Page53(shell, parent); }
ui::TabcPage* makePage54(Shell& shell, QWidget* parent) { return new Page54(shell, parent); }
ui::TabcPage* makePage55(Shell& shell, QWidget* parent) { return new Page55(shell, parent); }
ui::TabcPage* makePage56(Shell& shell, QWidget* parent) { return new Page56(shell, parent); }

}  // namespace calc

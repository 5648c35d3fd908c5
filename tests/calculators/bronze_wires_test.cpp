// Bronze and copper-nickel wire, pages 52 to 56: mass or length with the
// cross-section, page 55's grade, page 56's short results, and a failing
// input that leaves every field as it was.
#include "calculators/formula_page_checks.h"
#include "calculators/nonferrous/bronze_wires.h"

using namespace testing_support;

namespace {

// The controls in FormulaControls order: page, mode, grade list (none here), diameter list, input,
// result, compute, clear, section.
const FormulaControls k52
    = { 52, "RadioGroup51", nullptr, "ComboBox70", "Edit102", "Edit103", "Button101", "Button102", "Edit104" };
const FormulaControls k53
    = { 53, "RadioGroup52", nullptr, "ComboBox71", "Edit105", "Edit106", "Button103", "Button104", "Edit107" };
const FormulaControls k54
    = { 54, "RadioGroup53", nullptr, "ComboBox72", "Edit108", "Edit109", "Button105", "Button106", "Edit110" };
// Only page 55 has a grade list.
const FormulaControls k55
    = { 55, "RadioGroup54", "ComboBox74", "ComboBox73", "Edit111", "Edit112", "Button107", "Button108", "Edit113" };
const FormulaControls k56
    = { 56, "RadioGroup55", nullptr, "ComboBox75", "Edit114", "Edit115", "Button109", "Button110", "Edit116" };

// The form names by role, as laid out on every page of the family.
struct Names {
    FormulaControls c;
    const char* sizeCaption;
    const char* sizeUnit;
    // The diameter unit text: "мм." on pages 52 and 56, "мм" on the rest.
    const char* unit;
    const char* inputCaption;
    const char* inputUnit;
    const char* group;
    const char* resultCaption;
    const char* resultUnit;
    const char* sectionCaption;
    const char* sectionUnit;
    // The number of entries in the diameter list.
    int items;
    const char* status;
};

const Names kPages[] = {
    { k52, "Label311", "Label7", "мм.", "Label312", "Label313", "GroupBox51", "Label314", "Label315", "Label316",
        "Label317", 55, "Текущий расчет: Проволока из оловянно - цинковой бронзы (БрОЦ4-3)" },
    { k53, "Label318", "Label355", "мм", "Label319", "Label320", "GroupBox52", "Label321", "Label322", "Label323",
        "Label324", 55, "Текущий расчет: Проволока из кремнемарганцевой бронзы (БрКМц3-1)" },
    { k54, "Label325", "Label354", "мм", "Label326", "Label327", "GroupBox53", "Label328", "Label329", "Label330",
        "Label331", 61, "Текущий расчет: Проволока из берилливой бронзы (БрБ2)" },
    { k55, "Label332", "Label356", "мм", "Label333", "Label334", "GroupBox54", "Label335", "Label336", "Label337",
        "Label338", 4, "Текущий расчет: Термоэлектродная проволока  Выбор марки материала" },
    { k56, "Label340", "Label357", "мм.", "Label341", "Label342", "GroupBox55", "Label343", "Label344", "Label345",
        "Label346", 28, "Текущий расчет: Проволока нейзильберовая (МНЦ 15-20)" },
};

TEST(BronzeWirePages, StartWithTheFormsTextsAndAnnounceTheProduct)
{
    for (const Names& n : kPages) {
        SCOPED_TRACE(n.c.page);
        // Each page gets a fresh fixture, so the hover status and report-button checks see only
        // that page.
        PageFixture f(n.c.page);
        const std::pair<const char*, const char*> texts[] = {
            { n.c.mode, "Рассчитать" },
            { n.sizeCaption, "Диаметр проволоки:" },
            { n.c.size, "Выбор" },
            { n.sizeUnit, n.unit },
            { n.inputCaption, "Длина:" },
            { n.c.input, "1" },
            { n.inputUnit, "тыс.метр (ов)" },
            { n.group, "Итоги расчета:" },
            { n.resultCaption, "Масса:" },
            { n.c.result, "" },
            { n.resultUnit, "килограмм (ов)" },
            { n.sectionCaption, "Плащадь сечения:" },
            { n.c.section, "" },
            { n.sectionUnit, "мм2" },
            { n.c.compute, "Расчет" },
            { n.c.clear, "Очистить" },
        };
        for (const auto& [name, text] : texts)
            EXPECT_EQ(f.text(name), u(text)) << name;
        EXPECT_EQ(f.get<ui::TRadioGroup>(n.c.mode)->items(), QStringList({ "Массу по длине", "Длина по массе" }));
        // The section edit must sit inside the results group box, next to the mass or length.
        EXPECT_EQ(f.get<QWidget>(n.c.section)->parentWidget(), f.get<QWidget>(n.group));
        EXPECT_EQ(f.get<ui::TComboBox>(n.c.size)->items().size(), n.items);
        f.hover();
        EXPECT_EQ(f.shell.status, u(n.status));
        EXPECT_TRUE(f.shell.reportButtonEnabled);
    }
    PageFixture f55(55);
    EXPECT_EQ(f55.text("Label339"), u("Марка материала:"));
    EXPECT_EQ(f55.text("ComboBox74"), u("Выбор марки материала"));
    EXPECT_EQ(f55.get<ui::TComboBox>("ComboBox74")->items(),
        QStringList({ "Медь марки М1Е", "Копель марки МНМц43-0,5" })); // a grade's comma is kept
    PageFixture f56(56);
    EXPECT_EQ(f56.get<ui::TComboBox>("ComboBox75")->items()[10], "0,90"); // written with a point
}

TEST(BronzeWirePages, MassOrLengthWithTheCrossSection)
{
    // Each row holds mode, grade position, diameter, input, expected result and expected section.
    // The section is 0,785 × d², so d 1 gives 0,785 and d 0,5 gives 0,19625. The mass is the
    // section times the page's density in kilograms per thousand metres, 8,71 on page 52. A
    // negative diameter squares to a positive value. 1E160 squares to 1E320, which is beyond the
    // double range but is still written.
    expectResults(k52,
        {
            { 0, -1, "1,00", "1", "6,83735", "0,785" },
            { 1, -1, "1,00", "6,83735", "1", "0,785" },
            { 0, -1, "-1,00", "1", "6,83735", "0,785" },
            { 0, -1, "1E160", "1", "6,83735E320", "7,85E319" },
        });
    expectResults(k53, { { 0, -1, "1,0", "1", "6,64895", "0,785" } });
    expectResults(k54, { { 0, -1, "1,00", "1", "6,437", "0,785" }, { 0, -1, "0,5", "2", "3,2185", "0,19625" } });
    // Page 55's density depends on the grade. Grade 0 gives 0,278832 / 0,0314 = 8,88 and grade 1
    // gives 1,754475 / 0,19625 = 8,94.
    expectResults(k55,
        {
            { 0, 0, "0,2", "1", "0,278832", "0,0314" },
            { 0, 1, "0,5", "1", "1,754475", "0,19625" },
            { 1, 0, "0,2", "0,278832", "1", "0,0314" },
        });
}

// Page 56 writes 3 digits of section and 4 of mass in mode 0, 15 in mode 1.
TEST(BronzeWirePages, NickelSilverShortResultsInModeZero)
{
    // The density here is 8,7. Diameter 0,15 gives a section of 0,0176625, written as 0,0177. The
    // mass is 0,0176625 × 8,7 = 0,1537. In mode 1 the length for mass 1 is 1 / 0,15366 = 6,5077…,
    // written with 15 digits alongside the full section.
    expectResults(k56,
        {
            { 0, -1, "0,15", "1", "0,1537", "0,0177" },
            { 1, -1, "0,15", "1", "6,50771571043919", "0,0176625" },
            { 0, -1, "5,00", "100", "1,707E4", "19,6" },
            { 0, -1, "0,90", "1", "5,532", "0,636" },
            { 0, -1, "0,012", "1", "0,0009834", "0,000113" },
            { 0, -1, "0,002", "1", "2,732E-5", "3,14E-6" },
            { 0, -1, "40", "1", "1,093E4", "1,26E3" },
            { 1, -1, "1E160", "1", "1,46423603484882E-321", "7,85E319" },
            // A section of 0,3125 and a mass of 1,5625, both exact as doubles: ties
            // go away from zero (half to even would give 0,312 and 1,562).
            { 0, -1, "0,630943081406335965378", "0,574712643678160919533", "1,563", "0,313" },
        });
}

TEST(BronzeWirePages, NickelSilverBeyondTheDoubleRangeOverflows)
{
    PageFixture f(56);
    // Diameter 2 gives a section of 0,785 × 4 = 3,14, which is checked before the overflow cases.
    runCase(f, k56, { 0, -1, "2,00", "1", "" });
    ASSERT_EQ(f.text("Edit116"), u("3,14"));
    // Page 52 wrote results for 1E160, but page 56 overflows on it.
    typeInto(f.get<ui::TComboBox>("ComboBox75"), "1E160");
    EXPECT_EQ(f.text("Edit116"), QString()); // the typed diameter empties both results
    EXPECT_EQ(f.text("Edit115"), QString());
    f.get<ui::TEdit>("Edit116")->setText(u("3,14"));
    f.get<ui::TEdit>("Edit115")->setText(u("27,32"));
    f.click("Button109");
    EXPECT_EQ(fakes().errorTexts(), QStringList { u("Floating point overflow") });
    EXPECT_EQ(f.text("Edit116"), u("3,14"));
    EXPECT_EQ(f.text("Edit115"), u("27,32"));
    // The mass alone beyond the range: still nothing written.
    fakes().boxes.clear();
    typeInto(f.get<ui::TComboBox>("ComboBox75"), "1");
    // The section of 0,785 fits, but 1E308 × 0,785 × 8,7 is about 6,8E308, past the largest
    // double.
    f.type("Edit114", "1E308");
    // Putting 3,14 back shows that the valid section is not written when the mass overflows.
    f.get<ui::TEdit>("Edit116")->setText(u("3,14"));
    f.click("Button109");
    EXPECT_EQ(fakes().errorTexts(), QStringList { u("Floating point overflow") });
    EXPECT_EQ(f.text("Edit116"), u("3,14"));
}

// A failing input or an arithmetic error writes nothing, the section included.
TEST(BronzeWirePages, AFailureLeavesEveryFieldAsItWas)
{
    const char* const abc = "'abc' is not a valid floating point value";
    const char* const choose = "'Выбор' is not a valid floating point value";
    // Each row holds mode, grade position, diameter, input and expected error. A null diameter
    // leaves the list at its placeholder text.
    expectFailures(k52, { { 0, -1, "2,00", "abc", abc } });
    expectFailures(k53, { { 1, -1, "2,0", "abc", abc } });
    // The diameter is read first, so its error is raised instead of the one for "abc".
    expectFailures(k54, { { 0, -1, nullptr, "abc", choose } }); // the diameter first
    expectFailures(k56,
        {
            { 1, -1, "0", "1", "Floating point division by zero" },
            { 1, -1, "0", "0", "Invalid floating point operation" },
        });
    expectFailures(k55,
        {
            { 0, 0, "0,3", "", "'' is not a valid floating point value" },
            { 1, 1, nullptr, "x", "'x' is not a valid floating point value" }, // with a grade, the mass first
            { 1, -1, nullptr, "x", choose }, // without, only the diameter
            { 1, 1, "0", "2", "Floating point division by zero" },
        });
}

// Without a grade page 55 writes the section and empties the mass or length.
TEST(BronzeWirePages, ThermoElectrodeWithoutAGrade)
{
    PageFixture f(55);
    runCase(f, k55, { 0, 0, "0,2", "1", "" });
    ASSERT_EQ(f.text("Edit112"), u("0,278832"));
    // The typed text matches no item, so no grade is chosen, yet the status later repeats that
    // text.
    typeInto(f.get<ui::TComboBox>("ComboBox74"), u("Медь"));
    chooseSize(f, "ComboBox73", u("0,5"));
    f.type("Edit111", "abc"); // not read without a grade
    f.click("Button107");
    // The section is written from the diameter alone, the mass or length is emptied, and no error
    // is raised.
    EXPECT_EQ(f.text("Edit113"), u("0,19625"));
    EXPECT_EQ(f.text("Edit112"), QString());
    EXPECT_TRUE(fakes().errorTexts().isEmpty());
    f.hover();
    EXPECT_EQ(f.shell.status, u("Текущий расчет: Термоэлектродная проволока  Медь"));
}

TEST(BronzeWirePages, ModeSwitchClearsButKeepsTheGrade)
{
    PageFixture f(55);
    const char* labels[] = { "Label333", "Label334", "Label335", "Label336" };
    const char* mode1[] = { "Масса:", "килограмм (ов)", "Длина:", "тыс.метр (ов)" };
    const char* mode0[] = { "Длина:", "тыс.метр (ов)", "Масса:", "килограмм (ов)" };
    for (int mode : { 1, 0 }) {
        SCOPED_TRACE(mode);
        f.pick("ComboBox74", 1);
        chooseSize(f, "ComboBox73", u("0,4"));
        f.type("Edit111", "3");
        f.click("Button107");
        // The switch clears the diameter, input and both results, but keeps the grade selection
        // and the section caption.
        f.chooseMode("RadioGroup54", mode);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(f.text(labels[k]), u(mode == 1 ? mode1[k] : mode0[k])) << labels[k];
        EXPECT_EQ(f.text("Label337"), u("Плащадь сечения:"));
        EXPECT_EQ(f.text("ComboBox73"), u("Выбор"));
        EXPECT_EQ(f.text("Edit111"), "1");
        EXPECT_EQ(f.text("Edit112"), QString());
        EXPECT_EQ(f.text("Edit113"), QString());
        EXPECT_EQ(f.text("ComboBox74"), u("Копель марки МНМц43-0,5"));
        EXPECT_EQ(f.get<ui::TComboBox>("ComboBox74")->itemIndex(), 1);
    }
    f.hover();
    EXPECT_EQ(f.shell.status, u("Текущий расчет: Термоэлектродная проволока  Копель марки МНМц43-0,5"));
    // The grade kept, a diameter chosen: the compute works at once.
    chooseSize(f, "ComboBox73", u("0,5"));
    f.click("Button107");
    EXPECT_EQ(f.text("Edit112"), u("1,754475"));
}

TEST(BronzeWirePages, ItemsFollowThePointLocale)
{
    // Inside this scope the diameter items, inputs and results all use a decimal point instead of
    // a comma.
    LocaleScope point(pointLocale());
    expectResults(k56, { { 0, -1, "0.90", "1", "5.532", "0.636" }, { 0, -1, "0.15", "1", "0.1537", "0.0177" } });
    expectResults(k53, { { 0, -1, "1.0", "1", "6.64895", "0.785" } });
}

} // namespace

// Brass (40), constantan (47) and alloy (48) wire: the form, the formula in
// both modes, grades, typed and odd items, errors, mode switch.
#include "calculators/formula_page_checks.h"
#include "calculators/nonferrous/wires.h"

using namespace testing_support;

namespace {

// Control names of page 40 in the order the shared formula checks take them: page, mode group,
// grade list, size list, input, result, compute button and clear button.
const FormulaControls k40
    = { 40, "RadioGroup40", "ComboBox54", "ComboBox57", "Edit78", "Edit79", "Button80", "Button79" };
// Page 47 has no grade list, so its grade slot is null and its cases pass grade -1.
const FormulaControls k47 = { 47, "RadioGroup46", nullptr, "ComboBox64", "Edit92", "Edit93", "Button92", "Button91" };
const FormulaControls k48
    = { 48, "RadioGroup47", "ComboBox65", "ComboBox66", "Edit95", "Edit94", "Button94", "Button93" };

// The expected start-up state of one wire page: its status text, its captions, its size list and
// that list's item count.
struct Form {
    int page;
    const char* status;
    std::initializer_list<std::pair<const char*, const char*>> texts;
    const char* sizes;
    int count;
};

TEST(WirePages, StartWithTheFormsTextsAndAnnounceTheProduct)
{
    const Form forms[] = {
        { 40, "Текущий расчет: Проволока латунная",
            { { "Label49", "Марка латуни:" }, { "ComboBox54", "Выбор марки латуни" }, { "RadioGroup40", "Рассчитать" },
                { "Label239", "Размер проволоки" }, { "ComboBox57", "Выбор" }, { "Label240", "мм." },
                { "Label246", "Длина:" }, { "Edit78", "1" }, { "Label247", "тыс.метр (ов)" },
                { "GroupBox40", "Итоги расчета:" }, { "Label251", "Масса:" }, { "Edit79", "" },
                { "Label253", "килограмм (ов)" }, { "Button80", "Расчет" }, { "Button79", "Очистить" } },
            "ComboBox57", 76 },
        { 47, "Текущий расчет: Проволока константановая",
            { { "RadioGroup46", "Рассчитать" }, { "Label283", "Диаметр проволоки:" }, { "ComboBox64", "Ваш выбор" },
                { "Label284", "мм." }, { "Label285", "Длина:" }, { "Edit92", "1" }, { "Label286", "тыс.метр (ов)" },
                { "GroupBox46", "Итоги расчета:" }, { "Label287", "Масса:" }, { "Edit93", "" },
                { "Label288", "килограмм (ов)" }, { "Button92", "Расчет" }, { "Button91", "Очистить" } },
            "ComboBox64", 53 },
        { 48, "Текущий расчет: Проволока из сплавов (в ассортименте)",
            { { "Label289", "Марка сплава:" }, { "ComboBox65", "Ваш выбор сплава" }, { "RadioGroup47", "Рассчитать" },
                { "Label290", "Диаметр проволоки:" }, { "ComboBox66", "Выбор" }, { "Label295", "мм." },
                { "Label291", "Длина:" }, { "Edit95", "1" }, { "Label294", "тыс.метр (ов)" },
                { "GroupBox47", "Итоги расчета:" }, { "Label292", "Масса:" }, { "Edit94", "" },
                { "Label293", "килограмм (ов)" }, { "Button94", "Расчет" }, { "Button93", "Очистить" } },
            "ComboBox66", 8 },
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.page);
        PageFixture f(form.page);
        for (const auto& [name, text] : form.texts)
            EXPECT_EQ(f.text(name), u(text)) << name;
        // The size list holds 76 items on page 40, 53 on page 47 and 8 on page 48, with none
        // selected.
        EXPECT_EQ(f.get<ui::TComboBox>(form.sizes)->items().size(), form.count);
        EXPECT_EQ(f.get<ui::TComboBox>(form.sizes)->itemIndex(), -1);
        f.hover();
        EXPECT_EQ(f.shell.status, u(form.status));
        EXPECT_TRUE(f.shell.reportButtonEnabled);
    }
    PageFixture f40(40);
    const QStringList brass = f40.get<ui::TComboBox>("ComboBox57")->items();
    EXPECT_EQ(brass[30], "1,25"); // written with a point, shown with the locale's mark
    EXPECT_EQ(brass[62], "6,50"); // "6,50" stands twice
    EXPECT_EQ(brass[66], "6,50");
    EXPECT_EQ(f40.get<ui::TComboBox>("ComboBox54")->items(),
        QStringList({ "латунь марки ЛС59", "латунь марки Л80", "латунь марки Л68", "латунь марки Л63" }));
    PageFixture f47(47);
    const QStringList constantan = f47.get<ui::TComboBox>("ComboBox64")->items();
    EXPECT_EQ(constantan[3], "0,040 "); // trailing blanks kept
    EXPECT_EQ(constantan[23], "0,40 ");
    EXPECT_EQ(constantan[24], "0,45");
    PageFixture f48(48);
    EXPECT_EQ(f48.get<ui::TComboBox>("ComboBox65")->items(), QStringList({ "Хромель Т", "Алюмель", "Копель" }));
    EXPECT_EQ(f48.get<ui::TComboBox>("ComboBox66")->items()[2], "0,5 ");
}

// Each row is mode, grade position, size text, input and expected result. Mass is the grade's
// factor times the squared diameter times the input in thousands of metres, so 1,25 with grade 0's
// 6.6725 gives 10,42578125. Mode 1 divides instead, so 1 / 6.61755 gives 0,151113327439914 without
// rounding to five places.
TEST(WirePages, MassOfThousandsOfMetresAndLengthOfAMass)
{
    expectResults(k40,
        {
            { 0, 3, "1,00", "1", "6,61755" },
            { 1, 3, "1,00", "1", "0,151113327439914" },
            { 0, 0, "0,10", "1", "0,066725" },
            { 1, 0, "1,00", "6,6725", "1" },
            { 0, 0, "1,25", "1", "10,42578125" }, // the item once written with a point
            { 0, 1, "0,33", "1", "0,74031309" }, // typed, not an item
            { 0, 2, "0", "5", "0" },
        });
    // Constantan uses one factor, 6.9865, so 5² × 6.9865 = 174,6625. Squaring makes a negative
    // diameter give the same positive mass, while a negative length keeps its sign.
    expectResults(k47,
        {
            { 0, -1, "0,040 ", "1", "0,0111784" },
            { 0, -1, "5,00", "1", "174,6625" },
            { 0, -1, "1,00", "-1", "-6,9865" },
            { 0, -1, "-1,00", "1", "6,9865" },
        });
    // Grade 1 of the alloys at 0,5 gives 0.25 × 6.80595 = 1,7014875, and the size item's trailing
    // blank does not disturb the parse.
    expectResults(k48,
        {
            { 0, 2, "5,0", "1", "174,6625" },
            { 0, 1, "0,5 ", "1", "1,7014875" },
            { 1, 0, "0,2", "0,273808", "1" },
        });
}

// Only pages 40 and 48 have a grade list, so page 47 is not checked here.
TEST(WirePages, NoGradeWritesNoResultAndShowsNothing)
{
    expectNoGradeEmptiesTheResult(k40, "0,20");
    expectNoGradeEmptiesTheResult(k48, "0,2");
}

// Each row is mode, grade, size text (or null to keep the list's form text), input and expected
// error. The error quotes whichever text failed, so an untouched size list reports its
// placeholder.
TEST(WirePages, ErrorsNameTheFailingTextAndKeepTheResult)
{
    expectFailures(k40,
        {
            { 0, 0, nullptr, "1", "'Выбор' is not a valid floating point value" },
            { 0, 0, "1E3000", "1E3000", "Floating point overflow" },
        });
    expectFailures(k47,
        {
            { 0, -1, nullptr, "1", "'Ваш выбор' is not a valid floating point value" },
            { 1, -1, nullptr, "x", "'x' is not a valid floating point value" },
            { 1, -1, "0", "1", "Floating point division by zero" },
            { 1, -1, "0", "0", "Invalid floating point operation" },
        });
    expectFailures(k48,
        {
            { 0, 0, "0,7", "", "'' is not a valid floating point value" },
            { 0, 0, "0,7 мм", "1", "'0,7 мм' is not a valid floating point value" },
        });
}

// After a compute, switching the mode either way swaps the captions and returns the grade and size
// lists to their form texts, the input to 1 and the result to empty. Clear on page 47 does the
// same to its one list.
TEST(WirePages, ModeSwitchSetsCaptionsAndClearsBackAndForth)
{
    PageFixture f(48);
    const char* labels[] = { "Label291", "Label294", "Label292", "Label293" };
    const char* mode1[] = { "Масса:", "килограмм (ов)", "Длина:", "тыс.метр (ов)" };
    const char* mode0[] = { "Длина:", "тыс.метр (ов)", "Масса:", "килограмм (ов)" };
    for (int mode : { 1, 0 }) {
        SCOPED_TRACE(mode);
        runCase(f, k48, { 0, 2, "1,5", "4", "" });
        f.chooseMode("RadioGroup47", mode);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(f.text(labels[k]), u(mode == 1 ? mode1[k] : mode0[k])) << labels[k];
        EXPECT_EQ(f.text("ComboBox65"), u("Ваш выбор сплава"));
        EXPECT_EQ(f.text("ComboBox66"), u("Выбор"));
        EXPECT_EQ(f.text("Edit95"), "1");
        EXPECT_EQ(f.text("Edit94"), QString());
    }
    PageFixture f47(47);
    runCase(f47, k47, { 0, -1, "1,00", "4", "" });
    f47.click("Button91");
    EXPECT_EQ(f47.text("ComboBox64"), u("Ваш выбор"));
    EXPECT_EQ(f47.text("Edit92"), "1");
    EXPECT_EQ(f47.text("Edit93"), QString());
}

// Under a locale whose decimal mark is a point, both the size items and the results use the point,
// so item text, parsing and output follow the current locale.
TEST(WirePages, ItemsFollowThePointLocale)
{
    LocaleScope point(pointLocale());
    PageFixture f(40);
    const QStringList items = f.get<ui::TComboBox>("ComboBox57")->items();
    EXPECT_EQ(items[0], "0.10");
    EXPECT_EQ(items[30], "1.25");
    expectResults(k40, { { 0, 0, "1.25", "1", "10.42578125" }, { 0, 3, "1.00", "1", "6.61755" } });
    expectResults(k47, { { 0, -1, "0.040 ", "1", "0.0111784" } });
}

} // namespace

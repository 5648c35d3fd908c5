// Brass square (43), copper round (45) and brass round (46) bars: the form,
// the formulas in both modes, grades, typed sizes, errors, mode switch, report.
#include "calculators/formula_page_checks.h"
#include "calculators/nonferrous/formula_bars.h"
#include "report/report_blocks.h"

using namespace testing_support;

namespace {

// Control names for page 43, in the field order of FormulaControls: mode group, grade list, size
// list, input edit, result edit, compute button, clear button.
const FormulaControls k43
    = { 43, "RadioGroup43", "ComboBox58", "ComboBox59", "Edit85", "Edit86", "Button84", "Button85" };
// Page 45 has no grade list, so the grade name is nullptr and runCase and expectFailures skip the
// grade pick whatever grade position a case gives.
const FormulaControls k45 = { 45, "RadioGroup44", nullptr, "ComboBox61", "Edit89", "Edit88", "Button88", "Button87" };
const FormulaControls k46
    = { 46, "RadioGroup45", "ComboBox63", "ComboBox62", "Edit91", "Edit90", "Button90", "Button89" };

// Compares each named control's text with its expected text and streams the control name, so a
// failure says which control differed.
void expectTexts(const PageFixture& f, std::initializer_list<std::pair<const char*, const char*>> texts)
{
    for (const auto& [name, text] : texts)
        EXPECT_EQ(f.text(name), u(text)) << name;
}

TEST(FormulaBarPages, StartWithTheFormsTexts)
{
    PageFixture f43(43);
    expectTexts(f43,
        { { "Label256", "Марка латуни:" }, { "ComboBox58", "Выбор марки латуни" }, { "RadioGroup43", "Рассчитать" },
            { "Label257", "Размер:" }, { "ComboBox59", "Выбор" }, { "Label258", "мм." }, { "Label259", "Длина:" },
            { "Edit85", "1" }, { "Label260", "метр (ов)" }, { "GroupBox42", "Итоги расчета:" },
            { "Label261", "Масса:" }, { "Edit86", "" }, { "Label262", "килограммы" }, { "Button84", "Расчет" },
            { "Button85", "Очистить" } });
    // The two mode items; page 43 reads "Длина по массе" where page 45 reads "Длину по массе".
    EXPECT_EQ(f43.get<ui::TRadioGroup>("RadioGroup43")->items(), QStringList({ "Массу по длине", "Длина по массе" }));
    // The mass edit must sit inside the results group box, not directly on the page.
    EXPECT_EQ(f43.get<ui::TEdit>("Edit86")->parentWidget(), f43.get<QWidget>("GroupBox42"));
    const QStringList sides = f43.get<ui::TComboBox>("ComboBox59")->items();
    // ASSERT rather than EXPECT, so first() and last() are never called on a list of the wrong
    // size.
    ASSERT_EQ(sides.size(), 38);
    EXPECT_EQ(sides.first(), "5,0");
    EXPECT_EQ(sides.last(), "50,0");

    PageFixture f45(45);
    expectTexts(f45,
        { { "RadioGroup44", "Расчитать" }, { "Label272", "Диаметр D, мм" }, { "ComboBox61", "Выбор" },
            { "Label275", "Длина, п.метр (ов)" }, { "Edit89", "1" }, { "GroupBox44", "Итоги расчета:" },
            { "Label273", "Масса:" }, { "Edit88", "" }, { "Label274", "килограмм (ов)" }, { "Button88", "Расчет" },
            { "Button87", "Очистить" } });
    EXPECT_EQ(f45.get<ui::TRadioGroup>("RadioGroup44")->items(), QStringList({ "Массу по длине", "Длину по массе" }));
    const QStringList copper = f45.get<ui::TComboBox>("ComboBox61")->items();
    ASSERT_EQ(copper.size(), 38);
    // The copper list item at position 9 starts with a blank. chooseSize matches items by exact
    // text, so cases must write " 9,0" to pick it; "9,0" would be typed instead.
    EXPECT_EQ(copper[9], " 9,0"); // its blank kept

    PageFixture f46(46);
    expectTexts(f46,
        { { "Label282", "Марка латуни:" }, { "ComboBox63", "Выбор марки латуни" }, { "RadioGroup45", "Рассчитать" },
            { "Label278", "Размер:" }, { "ComboBox62", "Выбор" }, { "Label279", "мм." }, { "Label280", "Длина:" },
            { "Edit91", "1" }, { "Label281", "метр (ов)" }, { "GroupBox45", "Итоги расчета:" },
            { "Label276", "Масса:" }, { "Edit90", "" }, { "Label277", "килограмм (ов)" }, { "Button90", "Расчет" },
            { "Button89", "Очистить" } });
    // The brass round size list has 22 items, against 38 on pages 43 and 45.
    EXPECT_EQ(f46.get<ui::TComboBox>("ComboBox62")->items().size(), 22);
    // Both brass pages offer the same eleven grades, none selected.
    const QStringList grades = f46.get<ui::TComboBox>("ComboBox63")->items();
    // The whole lists are compared, so order and spelling must match item by item across the two
    // brass pages.
    EXPECT_EQ(grades, f43.get<ui::TComboBox>("ComboBox58")->items());
    ASSERT_EQ(grades.size(), 11);
    EXPECT_EQ(grades[3], "ЛС 59-1 антимагнитная");
    EXPECT_EQ(grades[10], "ЛАЖ 60-1-1");
    // The list shows "Выбор марки латуни" while its index is -1, so that text is not a selectable
    // grade.
    EXPECT_EQ(f46.get<ui::TComboBox>("ComboBox63")->itemIndex(), -1);
}

TEST(FormulaBarPages, HoverNamesTheProductAndEnablesTheReport)
{
    // Each page paired with the status line the shell must show after a hover.
    const std::pair<int, const char*> pages[] = {
        { 43, "Текущий расчет: Квадрат латунный тянутый" },
        { 45, "Текущий расчет: Круг медный" },
        { 46, "Текущий расчет: Круг латунный" },
    };
    for (const auto& [page, status] : pages) {
        PageFixture f(page);
        f.hover();
        EXPECT_EQ(f.shell.status, u(status));
        EXPECT_TRUE(f.shell.reportButtonEnabled);
    }
}

TEST(FormulaBarPages, SquareBarMassAndLength)
{
    // Each row is mode, grade position, size, input, expected result. The values fit side² × a
    // grade factor × length: 10² × 0,0084 × 1 = 0,84 with grade 0, and 10² × 0,0082 = 0,82 with
    // grade 10. In mode 1 the input is a mass, so 82 / 0,82 gives 100 and 1 / 0,84 gives
    // 1,190476…. A zero length gives "0".
    expectResults(k43,
        {
            { 0, 0, "10,0", "1", "0,84" },
            { 0, 10, "10,0", "1", "0,82" },
            { 0, 2, "5,0", "1", "0,21125" },
            { 0, 4, "50,0", "6", "127,5" },
            { 0, 8, "12,5", "2", "2,65625" }, // typed size
            { 1, 10, "10,0", "82", "100" },
            { 1, 0, "10,0", "1", "1,19047619047619" },
            { 0, 5, "8,5", "0", "0" },
        });
}

TEST(FormulaBarPages, RoundBarsUseThreePointOneFour)
{
    // The copper rows fit 3,14 / 4 × D² × 0,0089 × length: 78,5 × 0,0089 = 0,69865 for D = 10.
    // Mode 1 gives 1 / 0,69865 = 1,43133…, and a negative length yields a negative mass with no
    // error.
    expectResults(k45,
        {
            { 0, -1, "10,0", "1", "0,69865" },
            { 0, -1, " 9,0", "1", "0,5659065" },
            { 0, -1, "12,5", "1", "1,091640625" },
            { 1, -1, "10,0", "1", "1,43133185429042" },
            { 0, -1, "10,0", "-1", "-0,69865" },
        });
    // Brass round with grades, for example 3,14 / 4 × 20² × 2 × 0,0085 = 5,338 at grade 4.
    expectResults(k46,
        {
            { 0, 4, "20,0", "2", "5,338" },
            { 0, 10, "50,0", "1", "16,0925" },
            { 1, 0, "10,0", "1", "1,51653017895056" },
        });
}

// The grade comes from the selected position only.
TEST(FormulaBarPages, NoGradeWritesNoResultAndShowsNothing)
{
    // Each call runs three no-grade situations: the page at start, after a clear, and with a
    // grade's text typed rather than picked.
    expectNoGradeEmptiesTheResult(k43, "10,0");
    expectNoGradeEmptiesTheResult(k46, "10,0");
}

TEST(FormulaBarPages, ErrorsNameTheFirstFailingTextAndKeepTheFields)
{
    // "Выбор" is the size list's start text. With no size chosen, the compute tries to convert
    // that text and reports it.
    const char* const choose = "'Выбор' is not a valid floating point value";
    // 0 as the size in mode 1 divides by zero, and 0 / 0 is an invalid operation. 1E2000 converts
    // but 1E5000 does not. 1E2000 as both size and input overflows in the product.
    expectFailures(k45,
        {
            { 0, -1, nullptr, "1", choose }, // at start
            { 1, -1, "1,2,3", "1", "'1,2,3' is not a valid floating point value" },
            { 1, -1, "0", "1", "Floating point division by zero" },
            { 1, -1, "0", "0", "Invalid floating point operation" },
            { 0, -1, "1E5000", "1", "'1E5000' is not a valid floating point value" },
            { 0, -1, "1E2000", "1E2000", "Floating point overflow" },
        });
    // The same bad input yields different messages by mode. This shows mode 0 converts the size
    // before the input, and mode 1 converts the input first.
    expectFailures(k43,
        {
            { 0, 1, nullptr, "abc", choose }, // mode 0 reads the size first
            { 1, 1, nullptr, "abc", "'abc' is not a valid floating point value" }, // mode 1 the input
        });
    // An empty input and a point decimal mark under the default comma locale both fail conversion.
    // A zero size in mode 1 divides by zero here as well.
    expectFailures(k46,
        {
            { 0, 1, "10,0", "", "'' is not a valid floating point value" },
            { 0, 1, "10.0", "1", "'10.0' is not a valid floating point value" },
            { 1, 0, "0", "1", "Floating point division by zero" },
        });
}

TEST(FormulaBarPages, ModeSwitchSetsCaptionsAndClears)
{
    PageFixture f46(46);
    // runCase does not check the expected result, so the empty string here only fills the field.
    runCase(f46, k46, { 0, 3, "12,0", "5", "" });
    // Switching to mode 1 swaps the length and mass captions. It also resets grade, size, input
    // and result to their start texts.
    f46.chooseMode("RadioGroup45", 1);
    expectTexts(f46,
        { { "Label280", "Масса:" }, { "Label281", "килограмм (ов)" }, { "Label276", "Длина:" },
            { "Label277", "метр (ов)" }, { "ComboBox63", "Выбор марки латуни" }, { "ComboBox62", "Выбор" },
            { "Edit91", "1" }, { "Edit90", "" } });

    PageFixture f45(45);
    runCase(f45, k45, { 0, -1, "12,0", "5", "" });
    f45.chooseMode("RadioGroup44", 1);
    expectTexts(f45,
        { { "Label275", "Масса, кг" }, { "Label274", "п. м. круга" }, { "Label273", "Длина:" },
            { "Label272", "Диаметр D, мм" }, { "ComboBox61", "Выбор" }, { "Edit89", "1" }, { "Edit88", "" } });
    // Switching back restores the mode 0 captions of page 45, which differ from its mode 1 texts.
    f45.chooseMode("RadioGroup44", 0);
    expectTexts(
        f45, { { "Label275", "Длина, п.метр (ов)" }, { "Label274", "килограмм (ов)" }, { "Label273", "Масса:" } });

    // Page 43's result unit reads the form's text only until the first switch.
    PageFixture f43(43);
    // After the first switch, page 43's result unit reads "метр (ов)". Back in mode 0 it reads
    // "килограмм (ов)", not the start text "килограммы".
    f43.chooseMode("RadioGroup43", 1);
    EXPECT_EQ(f43.text("Label262"), u("метр (ов)"));
    f43.chooseMode("RadioGroup43", 0);
    expectTexts(f43,
        { { "Label259", "Длина:" }, { "Label260", "метр (ов)" }, { "Label261", "Масса:" },
            { "Label262", "килограмм (ов)" } });

    // The clear button alone keeps mode and captions.
    f43.chooseMode("RadioGroup43", 1);
    // A mode 1 compute before the clear, so the clear acts on a page that has left mode 0.
    runCase(f43, k43, { 1, 0, "10,0", "1", "" });
    f43.click("Button85");
    // The clear must leave the mode group at index 1.
    EXPECT_EQ(f43.get<ui::TRadioGroup>("RadioGroup43")->itemIndex(), 1);
    expectTexts(f43,
        { { "Label259", "Масса:" }, { "ComboBox58", "Выбор марки латуни" }, { "ComboBox59", "Выбор" },
            { "Edit86", "" } });
}

// Every item is shown with the locale's decimal mark, so every offered item computes.
TEST(FormulaBarPages, ItemsFollowThePointLocale)
{
    // The point locale stays the default until the end of the test body, when LocaleScope's
    // destructor restores the saved one.
    LocaleScope point(pointLocale());
    PageFixture f(43);
    const QStringList sides = f.get<ui::TComboBox>("ComboBox59")->items();
    EXPECT_EQ(sides[10], "10.0");
    // No item of the size list may keep a comma under the point locale.
    EXPECT_FALSE(sides.join(QString()).contains(','));
    expectResults(k43, { { 0, 0, "10.0", "1", "0.84" } });
    PageFixture f45(45);
    EXPECT_EQ(f45.get<ui::TComboBox>("ComboBox61")->items()[9], " 9.0");
    // "10,0" matches no item under the point locale, so it is typed and fails conversion.
    runCase(f45, k45, { 0, -1, "10,0", "1", "" });
    EXPECT_EQ(fakes().errorTexts(), QStringList { notANumber("10,0") });
}

// The report's input line reads "Длина: ... п.метр (ов)" for a length and the
// input's caption for a mass.
TEST(FormulaBarPages, CopperRoundReportNamesTheInputOfTheMode)
{
    PageFixture f(45);
    runCase(f, k45, { 0, -1, "10,0", "2", "" });
    // blockOfPage returns a pointer, asserted non-null before it is dereferenced.
    const report::Block* block = report::blockOfPage(45);
    ASSERT_NE(block, nullptr);
    // In mode 0 the report shows the length with the "п.метр (ов)" unit and a mass of 2 × 0,69865
    // = 1,3973. The mass line has two blanks after the colon.
    EXPECT_EQ(report::blockLines(*block, f.page),
        QStringList({ "", u("Текущий расчет: Круг медный"), "", u("Диаметр D: 10,0 мм"), "", u("Длина: 2 п.метр (ов)"), u("Итоги расчета:"),
            u("Масса:  1,3973 килограмм (ов)"), "" }));

    // In mode 1 the input line takes the mode 1 caption "Масса, кг", and the result is 3 / 0,69865
    // = 4,29399556287125 in "п. м. круга".
    runCase(f, k45, { 1, -1, "10,0", "3", "" });
    EXPECT_EQ(report::blockLines(*block, f.page),
        QStringList({ "", u("Текущий расчет: Круг медный"), "", u("Диаметр D: 10,0 мм"), "", u("Масса, кг: 3"), u("Итоги расчета:"),
            u("Длина:  4,29399556287125 п. м. круга"), "" }));
    // The line's choosing group is the page's mode group.
    EXPECT_NE(f.page->findChild<ui::TRadioGroup*>(QStringLiteral("RadioGroup44")), nullptr);
}

} // namespace

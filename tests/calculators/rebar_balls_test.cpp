// Reinforcing-bar page 11 and balls page 6: tables, layout, mode switch, clear, compute.
#include "calculators/products/rebar_balls.h"
#include "common/fake_services.h"
#include "common/page_checks.h"
#include "common/page_fixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using testing_support::fakes;
using testing_support::PageFixture;
using testing_support::roundTo;
using testing_support::tabSequence;
using testing_support::u;

namespace {



long double diameter(const char* label)
{
    return QString::fromUtf8(label).replace(',', '.').toDouble();
}

// One compute run: mode 0 or 1, the list index to pick (-1 leaves the list alone, 0 is the
// placeholder), the typed input and the expected result text.
struct Step {
    int mode;
    int size;
    const char* input;
    const char* expected;
};

// Picks the mode, the size and the input, computes and returns the result.
QString compute(PageFixture& f, const char* mode, const char* list, const char* input, const char* button,
    const char* result, const Step& r)
{
    // The mode is chosen before the pick and the typing because a mode switch clears the list, the
    // input and the result.
    if (r.mode == 1)
        f.chooseMode(mode, 1);
    if (r.size >= 0)
        f.pick(list, r.size);
    f.type(input, u(r.input));
    f.click(button);
    return f.text(result);
}

} // namespace

// ---- page 11 ----

TEST(RebarTable, MassesFollowTheSolidRodRuleExceptForty_AndSixty)
{
    // 20 rows, one for each list size after the placeholder.
    ASSERT_EQ(std::size(calc::Page11::kTable), 20u);
    for (const calc::Factor& row : calc::Page11::kTable) {
        SCOPED_TRACE(row.label);
        const long double d = diameter(row.label);
        // Rod rule: πd²/4 × 0.00785, kept to 3 decimals below 1 and to 2 decimals from 1 up.
        // Example: d = 6 gives 28.274 × 0.00785 = 0.22195, rounded to 0.222; d = 80 gives 39.458,
        // rounded to 39.46.
        const long double exact = std::numbers::pi_v<long double> * d * d / 4 * 0.00785L;
        const long double rule = roundTo(exact, exact < 1 ? 3 : 2);
        const std::string label = row.label;
        if (label == "40")
            EXPECT_NEAR(double(rule), 9.86, 1e-9); // stored 9.87 is kept
        else if (label == "60")
            EXPECT_NEAR(double(rule), 22.20, 1e-9); // stored 22.19 is kept
        else
            EXPECT_NEAR(double(rule), double(row.forward), 1e-9);
        // The inverse is the reciprocal rounded to 5 decimals, e.g. 1 / 0.222 = 4.504504… gives
        // 4.5045.
        EXPECT_NEAR(double(roundTo(1 / row.forward, 5)), double(row.inverse), 1e-12);
    }
}

TEST(RebarPage, StartsWithTheFormsTexts)
{
    PageFixture f(11);
    EXPECT_EQ(f.page->objectName(), QStringLiteral("abcPage11"));
    auto* list = f.get<ui::TComboBox>("ComboBox11");
    EXPECT_EQ(list->items(),
        QStringList({ "Не выбрано", "6", "8", "10", "12", "14", "16", "18", "20", "22", "25", "28", "32", "36", "40",
            "45", "50", "55", "60", "70", "80" }));
    EXPECT_EQ(list->itemIndex(), -1);
    // Pins the list's position and size on the page.
    EXPECT_EQ(list->geometry(), QRect(24, 152, 121, 22));
    EXPECT_EQ(f.get<ui::TRadioGroup>("RadioGroup11")->items(), QStringList({ "Массу по длине", "Длину по массе" }));
    EXPECT_EQ(f.get<ui::TEdit>("Edit19")->parentWidget(), f.get<QWidget>("GroupBox10"));
    const std::pair<const char*, const char*> texts[] = {
        { "RadioGroup11", "Расчитать" },
        { "Label52", "Номинальный диаметр в мм.:" },
        { "ComboBox11", "Не выбрано" },
        { "Label55", "Длина:" },
        { "Edit20", "1" },
        { "Label56", "метр (ов)" },
        { "GroupBox10", "Итоги расчета:" },
        { "Label53", "Масса:" },
        { "Edit19", "" },
        { "Label54", "килограммы" },
        { "Button21", "&Расчет" },
        { "Button22", "&Очистить" },
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(f.text(name), u(text)) << name;
}

TEST(RebarPage, InputComesLastInTabOrder)
{
    PageFixture f(11);
    // The result edit comes before the buttons and the length input comes last, unlike on the
    // balls page below.
    const QStringList order = { "RadioGroup11", "ComboBox11", "Edit19", "Button21", "Button22", "Edit20" };
    EXPECT_EQ(tabSequence(f.page, order), order);
}

TEST(BallsPage, TabGoesModeListInputResultComputeClear)
{
    PageFixture f(6);
    const QStringList order = { "RadioGroup7", "ComboBox6", "Edit11", "Edit12", "Button12", "Button13" };
    EXPECT_EQ(tabSequence(f.page, order), order);
}

TEST(RebarPage, HoverNamesTheProduct)
{
    PageFixture f(11);
    f.hover();
    EXPECT_EQ(f.shell.status, u("Текущий расчет: Арматура"));
    EXPECT_TRUE(f.shell.reportButtonEnabled);
    // Rebar enables the report button but leaves the report menu disabled.
    EXPECT_FALSE(f.shell.reportMenuEnabled);
}

TEST(RebarPage, ComputeGivesTheTableValueOrNoChoice)
{
    // Mode 0 gives length × forward and mode 1 gives mass × inverse. Size 20 with 100 kg gives 100
    // × 0.02534 = 2,534. Size 14 uses the stored 9.87, so 12 m give 118,44. Size 18 shows the
    // stored 22,19. Size 1 with -1 kg gives -4,5045, so negatives pass through.
    const Step runs[] = {
        { 0, 1, "1", "0,222" },
        { 0, 4, "2", "1,776" },
        { 0, 20, "1", "39,46" },
        { 1, 20, "100", "2,534" },
        { 1, 7, "1", "0,5" },
        { 0, 14, "12", "118,44" },
        { 0, 18, "1", "22,19" },
        { 1, 1, "-1", "-4,5045" },
        { 0, -1, "1", "Нет выбора" },
        { 1, -1, "1", "Нет выбора" },
        { 0, 0, "1", "Нет выбора" },
        { 1, 0, "1", "Нет выбора" },
        { 0, -1, "abc", "Нет выбора" },
        { 0, 0, "abc", "Нет выбора" },
    };
    for (const Step& r : runs) {
        SCOPED_TRACE(testing::Message() << "mode " << r.mode << " size " << r.size << " " << r.input);
        PageFixture f(11);
        EXPECT_EQ(compute(f, "RadioGroup11", "ComboBox11", "Edit20", "Button21", "Edit19", r), u(r.expected));
        EXPECT_TRUE(fakes().errorTexts().isEmpty());
    }
}

TEST(RebarPage, LettersWithADiameterChosenShowTheErrorAndKeepTheResult)
{
    PageFixture f(11);
    // Index 3 is the 10 mm bar: πd²/4 = 78.54, and × 0.00785 that is 0.6165, stored as 0.617.
    f.pick("ComboBox11", 3);
    f.click("Button21");
    EXPECT_EQ(f.text("Edit19"), u("0,617"));
    f.type("Edit20", QStringLiteral("dva"));
    EXPECT_EQ(f.text("Edit19"), QString()); // the typed input empties the result
    // Restored from code, so the check after the error shows the result was kept.
    f.get<ui::TEdit>("Edit19")->setText(u("0,617"));
    f.click("Button21");
    EXPECT_EQ(fakes().errorTexts(), QStringList { u("'dva' is not a valid floating point value") });
    EXPECT_EQ(f.text("Edit19"), u("0,617"));
}

TEST(RebarPage, ModeSwitchClearsThenSetsTheCaptions)
{
    PageFixture f(11);
    const char* labels[] = { "Label55", "Label56", "Label53", "Label54" };
    const char* mode1[] = { "Масса:", "килограмм (ов)", "Длина:", "метр (ов)" };
    const char* mode0[] = { "Длина:", "метр (ов)", "Масса:", "килограмм (ов)" };
    // Each pass computes first and then switches, so the clear is seen to undo a real result.
    for (int mode : { 1, 0 }) {
        SCOPED_TRACE(mode);
        f.pick("ComboBox11", 5);
        f.type("Edit20", QStringLiteral("4"));
        f.click("Button21");
        f.chooseMode("RadioGroup11", mode);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(f.text(labels[k]), u(mode == 1 ? mode1[k] : mode0[k])) << labels[k];
        // Here the list returns to its start caption, whereas the balls page shows the no-choice
        // text.
        EXPECT_EQ(f.text("ComboBox11"), u("Не выбрано"));
        EXPECT_EQ(f.text("Edit20"), QStringLiteral("1"));
        EXPECT_EQ(f.text("Edit19"), QString());
        f.click("Button21");
        EXPECT_EQ(f.text("Edit19"), u("Нет выбора"));
    }
    f.pick("ComboBox11", 5);
    // After a clear the list caption is back and the mode is 0.
    f.click("Button22");
    EXPECT_EQ(f.text("ComboBox11"), u("Не выбрано"));
    EXPECT_EQ(f.get<ui::TRadioGroup>("RadioGroup11")->itemIndex(), 0);
}

// ---- page 6 ----

TEST(BallsTable, MassesFollowTheSolidBallRuleAndInversesTheReciprocal)
{
    // 13 rows, one for each list size after the placeholder.
    ASSERT_EQ(std::size(calc::Page6::kTable), 13u);
    for (const calc::Factor& row : calc::Page6::kTable) {
        SCOPED_TRACE(row.label);
        const long double d = diameter(row.label);
        // Ball rule: πd³/6 × 0.00000785, kept to 3 decimals below 0.5 and to 2 decimals from 0.5
        // up. Example: d = 15 gives 1767.15 × 0.00000785 = 0.01387, rounded to 0.014; d = 125
        // gives 8.028, rounded to 8.03.
        const long double exact = std::numbers::pi_v<long double> * d * d * d / 6 * 0.00000785L;
        EXPECT_NEAR(double(roundTo(exact, exact < 0.5L ? 3 : 2)), double(row.forward), 1e-9);
        EXPECT_NEAR(double(roundTo(1 / row.forward, 5)), double(row.inverse), 1e-12);
    }
}

TEST(BallsPage, StartsWithTheFormsTexts)
{
    PageFixture f(6);
    EXPECT_EQ(f.page->objectName(), QStringLiteral("abcPage6"));
    auto* list = f.get<ui::TComboBox>("ComboBox6");
    EXPECT_EQ(list->items(),
        QStringList(
            { "Не выбрано", "15", "20", "25", "31,5", "41,5", "52", "62", "73", "83", "94", "104", "114", "125" }));
    EXPECT_EQ(list->itemIndex(), -1);
    EXPECT_EQ(
        f.get<ui::TRadioGroup>("RadioGroup7")->items(), QStringList({ "Массу по количеству", "Количество по массе" }));
    // Pins the mode group's geometry.
    EXPECT_EQ(f.get<QWidget>("RadioGroup7")->geometry(), QRect(24, 16, 305, 105));
    const std::pair<const char*, const char*> texts[] = {
        { "RadioGroup7", "Рассчитать" },
        { "Label27", "Номинальный диаметр, мм.:" },
        { "ComboBox6", "Не выбрано" },
        { "Label28", "Количество:" },
        { "Edit11", "1" },
        { "Label29", "шт." },
        { "GroupBox6", "Итоги расчета:" },
        { "Label30", "Масса:" },
        { "Edit12", "" },
        { "Label31", "килограмм (ов)" },
        { "Button12", "&Расчет" },
        { "Button13", "&Очистить" },
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(f.text(name), u(text)) << name;
}

TEST(BallsPage, HoverNamesTheProduct)
{
    PageFixture f(6);
    f.hover();
    EXPECT_EQ(f.shell.status, u("Текущий расчет: Шары"));
    EXPECT_TRUE(f.shell.reportButtonEnabled);
}

TEST(BallsPage, ResultsHaveFourSignificantDigits)
{
    // Results keep four significant digits: 1000 × 71.42857 = 71428.57 shows as 7,143E4, 10000 ×
    // 1.6 = 16000 shows as 1,6E4, and 0,001 × 0.014 shows as 1,4E-5, while 124,5 stays in plain
    // form.
    const Step runs[] = {
        { 0, 1, "1", "0,014" },
        { 1, 1, "1", "71,43" },
        { 1, 1, "1000", "7,143E4" },
        { 0, 8, "10000", "1,6E4" },
        { 1, 13, "1", "0,1245" },
        { 1, 13, "1000", "124,5" },
        { 0, 1, "0,001", "1,4E-5" },
        // Exact ties (15,625 and 7,8125 are binary fractions) go away from
        // zero; half to even would give 15,62 and 7,812.
        { 1, 3, "1", "15,63" },
        { 1, 3, "-1", "-15,63" },
        { 1, 4, "1", "7,813" },
        { 0, 13, "1", "8,03" },
        { 1, 8, "3", "1,875" },
        { 0, 4, "0", "0" },
        { 0, 6, "-2", "-1,16" },
    };
    for (const Step& r : runs) {
        SCOPED_TRACE(testing::Message() << "mode " << r.mode << " size " << r.size << " " << r.input);
        // A fresh fixture per run, and no run may raise an error box.
        PageFixture f(6);
        EXPECT_EQ(compute(f, "RadioGroup7", "ComboBox6", "Edit11", "Button12", "Edit12", r), u(r.expected));
        EXPECT_TRUE(fakes().errorTexts().isEmpty());
    }
}

TEST(BallsPage, NoDiameterChosenWritesNoChoiceWithoutReadingTheInput)
{
    // Index -1 and the placeholder both give the no-choice text, "abc" included, with no error
    // box.
    const Step runs[] = {
        { 0, -1, "1", "Нет выбора" },
        { 1, -1, "1", "Нет выбора" },
        { 0, 0, "1", "Нет выбора" },
        { 1, 0, "1", "Нет выбора" },
        { 0, -1, "abc", "Нет выбора" },
        { 1, 0, "abc", "Нет выбора" },
    };
    for (const Step& r : runs) {
        SCOPED_TRACE(testing::Message() << "mode " << r.mode << " size " << r.size << " " << r.input);
        PageFixture f(6);
        EXPECT_EQ(compute(f, "RadioGroup7", "ComboBox6", "Edit11", "Button12", "Edit12", r), u(r.expected));
        EXPECT_TRUE(fakes().errorTexts().isEmpty());
    }
}

TEST(BallsPage, LettersWithADiameterChosenShowTheErrorAndKeepTheResult)
{
    PageFixture f(6);
    // Index 2 is the 20 mm ball: 4188.79 × 0.00000785 = 0.03288, shown as 0,033.
    f.pick("ComboBox6", 2);
    f.click("Button12");
    EXPECT_EQ(f.text("Edit12"), u("0,033"));
    f.type("Edit11", QStringLiteral("x1"));
    EXPECT_EQ(f.text("Edit12"), QString()); // the typed count empties the result
    // Restored from code, so the check after the error shows that the result was kept.
    f.get<ui::TEdit>("Edit12")->setText(u("0,033"));
    f.click("Button12");
    EXPECT_EQ(fakes().errorTexts(), QStringList { u("'x1' is not a valid floating point value") });
    EXPECT_EQ(f.text("Edit12"), u("0,033"));
}

TEST(BallsPage, ModeSwitchAndClearLeaveNoChoiceInTheList)
{
    PageFixture f(6);
    const char* labels[] = { "Label28", "Label29", "Label30", "Label31" };
    const char* mode1[] = { "Масса:", "килограмм (ов)", "Количество:", "шт." };
    const char* mode0[] = { "Количество:", "шт.", "Масса:", "килограмм (ов)" };
    // Each pass computes with a count of 5 first, so the switch has a result to clear.
    for (int mode : { 1, 0 }) {
        SCOPED_TRACE(mode);
        f.pick("ComboBox6", 4);
        f.type("Edit11", QStringLiteral("5"));
        f.click("Button12");
        f.chooseMode("RadioGroup7", mode);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(f.text(labels[k]), u(mode == 1 ? mode1[k] : mode0[k])) << labels[k];
        // After a switch this list shows the no-choice text, not its start caption "Не выбрано".
        EXPECT_EQ(f.text("ComboBox6"), u("Нет выбора"));
        EXPECT_EQ(f.text("Edit11"), QStringLiteral("1"));
        EXPECT_EQ(f.text("Edit12"), QString());
        f.click("Button12");
        EXPECT_EQ(f.text("Edit12"), u("Нет выбора"));
    }
    f.pick("ComboBox6", 7);
    f.type("Edit11", QStringLiteral("2"));
    f.click("Button12");
    // Clear after a real compute resets the list, the count and the result, and the mode is 0
    // afterwards.
    f.click("Button13");
    EXPECT_EQ(f.text("ComboBox6"), u("Нет выбора"));
    EXPECT_EQ(f.text("Edit11"), QStringLiteral("1"));
    EXPECT_EQ(f.text("Edit12"), QString());
    EXPECT_EQ(f.get<ui::TRadioGroup>("RadioGroup7")->itemIndex(), 0);
}

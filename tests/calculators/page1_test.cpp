// Page 1, the I-beams of the additional series: the page pattern end to end.
#include "calculators/products/page1.h"
#include "common/fake_services.h"
#include "common/page_fixture.h"

#include <cmath>
#include <gtest/gtest.h>

using testing_support::fakes;
using testing_support::PageFixture;

namespace {

// Compares whole hundred-thousandths: round(1e5 / forward) against round(inverse × 1e5). Example:
// forward 27.8 gives 3597, and inverse 0.03597 also gives 3597.
TEST(Page1, InverseFactorsAreReciprocalsRoundedToFivePlaces)
{
    for (const calc::Factor& row : calc::Page1::kTable) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(std::round(1e5L / row.forward), std::round(row.inverse * 1e5L));
    }
}

struct ComputeCase {
    int mode;
    int position;  // -1: leave the list untouched
    const char* input;
    const char* result;
};

// Mode 0 gives length × forward and mode 1 gives mass × inverse. Position 1 gives 27,8 and
// 0,03597, position 7 gives 2,5 × 65 = 162,5, and 1e4000 × 155 at position 10 gives 1,55E4002,
// still inside the long double range. Positions -1 and 0 give the no-choice text even for "abc".
TEST(Page1, Compute)
{
    const ComputeCase cases[] = {
        {0, -1, "1", "Нет выбора"},   {1, -1, "1", "Нет выбора"},     {0, 0, "1", "Нет выбора"},
        {1, 0, "1", "Нет выбора"},    {0, 1, "1", "27,8"},            {1, 1, "1", "0,03597"},
        {1, 10, "10", "0,0645"},      {0, 7, "2,5", "162,5"},         {0, 1, "0", "0"},
        {0, 1, "-2", "-55,6"},        {0, -1, "abc", "Нет выбора"},   {0, 10, "1e4000", "1,55E4002"},
    };
    // Fresh fixture per case; boxes must stay empty, so no case shows an error, "abc" with no
    // position included.
    for (const ComputeCase& c : cases) {
        SCOPED_TRACE(std::string(c.input) + " at " + std::to_string(c.position) + " mode " + std::to_string(c.mode));
        PageFixture f(1);
        if (c.mode == 1)
            f.chooseMode("RadioGroup2", 1);
        if (c.position >= 0)
            f.pick("ComboBox2", c.position);
        f.type("Edit3", QString::fromUtf8(c.input));
        f.click("Button4");
        EXPECT_EQ(f.text("Edit4"), QString::fromUtf8(c.result));
        EXPECT_TRUE(fakes().boxes.isEmpty());
    }
}

// After a good compute, letters typed into the input empty the result; once the result is restored
// from code, compute shows the conversion error and leaves both the result and the typed letters
// as they were.
TEST(Page1, LettersWithASizeChosenShowTheConversionErrorAndKeepTheResult)
{
    PageFixture f(1);
    f.pick("ComboBox2", 1);
    f.click("Button4");
    f.type("Edit3", "abc");
    EXPECT_EQ(f.text("Edit4"), "");  // the typed input empties the result
    f.get<ui::TEdit>("Edit4")->setText("27,8");
    f.click("Button4");
    EXPECT_EQ(fakes().errorTexts(), QStringList{"'abc' is not a valid floating point value"});
    EXPECT_EQ(f.text("Edit4"), "27,8");
    EXPECT_EQ(f.text("Edit3"), "abc");
}

// 1e4931 × 155 passes the long double maximum, so compute shows the overflow error and the result,
// never filled, stays empty.
TEST(Page1, OverflowShowsTheErrorBox)
{
    PageFixture f(1);
    f.pick("ComboBox2", 10);
    f.type("Edit3", "1e4931");
    f.click("Button4");
    EXPECT_EQ(fakes().errorTexts(), QStringList{"Floating point overflow"});
    EXPECT_EQ(f.text("Edit4"), "");
}

TEST(Page1, ModeSwitchSwapsCaptionsAndClears)
{
    PageFixture f(1);
    f.pick("ComboBox2", 1);
    f.type("Edit3", "3");
    f.click("Button4");
    // Switching to mode 1 swaps the length and mass captions and clears the list, the input and
    // the result.
    f.chooseMode("RadioGroup2", 1);
    EXPECT_EQ(f.text("Label8"), "Масса:");
    EXPECT_EQ(f.text("Label9"), "килограмм (ов)");
    EXPECT_EQ(f.text("Label10"), "Длина:");
    EXPECT_EQ(f.text("Label11"), "метр (ов)");
    // After a switch the list text is the no-choice caption, not the "Не выбрано" it shows at
    // start.
    EXPECT_EQ(f.text("ComboBox2"), "Нет выбора");
    EXPECT_EQ(f.text("Edit3"), "1");
    EXPECT_EQ(f.text("Edit4"), "");
    // After the clear nothing counts as chosen.
    f.click("Button4");
    EXPECT_EQ(f.text("Edit4"), "Нет выбора");

    // Back in mode 0 the captions return to length first and mass last.
    f.chooseMode("RadioGroup2", 0);
    EXPECT_EQ(f.text("Label8"), "Длина:");
    EXPECT_EQ(f.text("Label11"), "килограмм (ов)");
}

TEST(Page1, HoverAnnouncesThePageAndEnablesTheReportCommands)
{
    PageFixture f(1);
    f.hover();
    EXPECT_EQ(f.shell.status, "Текущий расчет: Двутавры дополнительной серии (Д)");
    EXPECT_TRUE(f.shell.reportButtonEnabled);
    // Page 1 enables the report menu as well as the button.
    EXPECT_TRUE(f.shell.reportMenuEnabled);
}

TEST(Page1, StartState)
{
    PageFixture f(1);
    EXPECT_EQ(f.text("ComboBox2"), "Не выбрано");
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox2")->itemIndex(), -1);
    // 11 items: the placeholder plus the ten sizes picked as positions 1 to 10 above.
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox2")->count(), 11);
    EXPECT_EQ(f.get<ui::TRadioGroup>("RadioGroup2")->itemIndex(), 0);
    EXPECT_EQ(f.text("Edit3"), "1");
    EXPECT_EQ(f.text("Edit4"), "");
}

}  // namespace

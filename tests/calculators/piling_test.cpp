// Larsen sheet piling page 61: table, layout, type choice, mode switch, clear, compute.
#include "calculators/bar_checks.h"
#include "calculators/bars/piling.h"
#include "common/fake_services.h"
#include "common/page_checks.h"
#include "common/page_fixture.h"

#include <gtest/gtest.h>

using bar_checks::scaled;
using testing_support::fakes;
using testing_support::PageFixture;
using testing_support::tabSequence;
using testing_support::u;

namespace {

// The four size edits, in the order in which dimensions() returns their texts.
const char* const kDimensions[] = { "Edit125", "Edit126", "Edit127", "Edit128" };

// Collects the four texts so that a whole profile is compared as one list.
QStringList dimensions(const PageFixture& f)
{
    QStringList texts;
    for (const char* name : kDimensions)
        texts << f.text(name);
    return texts;
}

} // namespace

// Works in integers: forward 143,3 is 1433 tenths, and 100000 / 1433 truncates to 69, so the
// inverse must be 0.0069. Forward 74 gives 100000 / 740 = 135, so its inverse is 0.0135.
TEST(PilingTable, InverseIsTheReciprocalCutAfterFourDecimals)
{
    // Three profiles, one for each list item.
    ASSERT_EQ(std::size(calc::Page61::kProfiles), 3u);
    for (const calc::PilingProfile& p : calc::Page61::kProfiles) {
        SCOPED_TRACE(p.factor.label);
        const long long tenths = scaled(p.factor.forward, 1);
        EXPECT_EQ(scaled(p.factor.inverse, 4), 100000 / tenths);
    }
    EXPECT_EQ(calc::Page61::kTable[2].inverse, 0.0069L); // not the rounded 0.007
}

TEST(PilingPage, StartsWithTheFormsTexts)
{
    PageFixture f(61);
    EXPECT_EQ(f.page->objectName(), QStringLiteral("abcPage61"));
    auto* list = f.get<ui::TComboBox>("ComboBox80");
    EXPECT_EQ(list->items(), QStringList({ "Л-4", "Л-5", "Л-7" }));
    EXPECT_EQ(list->itemIndex(), -1);
    const std::pair<const char*, const char*> texts[] = {
        { "RadioGroup60", "Расчитать" },
        { "Label374", "Тип шпунта Ларсена:" },
        { "ComboBox80", " Ваш выбор" },
        { "Label375", "Ширина верхней части шпунта:" },
        { "Label376", "Ширина нижней части шпунта:" },
        { "Label377", "Высота:" },
        { "Label378", "Толщина листа:" },
        { "Label382", "Длина:" },
        { "Edit130", "1" },
        { "Label381", "метр (ов)" },
        { "GroupBox61", "Итоги расчета:" },
        { "Label379", "Масса:" },
        { "Edit129", "" },
        { "Label380", "килограмм (ов)" },
        { "Button114", "&Расчитать" },
        { "Button121", "&Очистить" },
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(f.text(name), u(text)) << name;
    // Before any pick, every size edit shows the no-choice text.
    EXPECT_EQ(dimensions(f), QStringList(4, u("Нет выбора")));
    EXPECT_EQ(f.get<ui::TRadioGroup>("RadioGroup60")->items(), QStringList({ "Массу по длине", "Длину по массе" }));
    EXPECT_EQ(f.get<QWidget>("Edit129")->parentWidget(), f.get<QWidget>("GroupBox61"));
    // The four size edits sit in the tab order between the list and the length input.
    const QStringList order = { "RadioGroup60", "ComboBox80", "Edit125", "Edit126", "Edit127", "Edit128", "Edit130",
        "Edit129", "Button114", "Button121" };
    EXPECT_EQ(tabSequence(f.page, order), order);
}

// Hover must leave the report button as it found it, so the button is tried both disabled and
// enabled.
TEST(PilingPage, HoverNamesTheProductAndLeavesTheReportButtonAlone)
{
    for (bool enabledBefore : { false, true }) {
        PageFixture f(61);
        f.shell.reportButtonEnabled = enabledBefore;
        f.hover();
        EXPECT_EQ(f.shell.status, u("Текущий расчет: Шпунт Ларсена"));
        EXPECT_EQ(f.shell.reportButtonEnabled, enabledBefore);
    }
}

TEST(PilingPage, PickingATypeShowsItsDimensionsAndEmptiesTheResult)
{
    PageFixture f(61);
    f.pick("ComboBox80", 0);
    EXPECT_EQ(dimensions(f), QStringList({ "436 мм.", "292 мм.", "204,2 мм.", "14,8 мм." }));
    f.click("Button114");
    // Type 0 at length 1 gives 74, so the next pick has a result to empty.
    ASSERT_EQ(f.text("Edit129"), QStringLiteral("74"));
    // Picking another type shows its sizes and empties the result.
    f.pick("ComboBox80", 2);
    EXPECT_EQ(dimensions(f), QStringList({ "455,7 мм.", "330,1 мм.", "236 мм.", "23 мм." }));
    EXPECT_EQ(f.text("Edit129"), QString());
    f.pick("ComboBox80", 1);
    EXPECT_EQ(dimensions(f), QStringList({ "466 мм.", "332 мм.", "196 мм.", "21 мм." }));

    // typing into the list runs nothing and leaves no type
    auto* list = f.get<ui::TComboBox>("ComboBox80");
    // Typing into the list's edit changes only its text: the index stays -1 and the last type's
    // sizes stay shown.
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), QStringLiteral("7"));
    EXPECT_EQ(list->itemIndex(), -1);
    EXPECT_EQ(dimensions(f), QStringList({ "466 мм.", "332 мм.", "196 мм.", "21 мм." }));
    // Compute goes by the index, not by the sizes shown, so it writes the no-choice text.
    f.click("Button114");
    EXPECT_EQ(f.text("Edit129"), u("Нет выбора"));
}

TEST(PilingPage, ComputeGivesTheProfileValue)
{
    struct Case {
        int mode;
        int type;
        const char* input;
        const char* expected;
    };
    // Mode 1 multiplies by the cut inverse, so 2 × 0.0069 = 0,0138, not 2 / 143,3. With no type
    // picked, "abc" gives the no-choice text and no error.
    const Case cases[] = {
        { 0, 0, "1", "74" },
        { 0, 1, "1", "100" },
        { 0, 2, "1", "143,3" },
        { 1, 0, "1", "0,0135" },
        { 1, 1, "1", "0,01" },
        { 1, 2, "1", "0,0069" },
        { 1, 2, "2", "0,0138" },
        { 0, 2, "0,5", "71,65" },
        { 0, -1, "abc", "Нет выбора" },
        { 1, -1, "abc", "Нет выбора" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " type " << c.type << " " << c.input);
        PageFixture f(61);
        if (c.mode == 1)
            f.chooseMode("RadioGroup60", 1);
        if (c.type >= 0)
            f.pick("ComboBox80", c.type);
        f.type("Edit130", u(c.input));
        f.click("Button114");
        EXPECT_EQ(f.text("Edit129"), u(c.expected));
        EXPECT_TRUE(fakes().errorTexts().isEmpty());
    }
}

TEST(PilingPage, LettersWithATypeChosenShowTheErrorAndKeepTheResult)
{
    PageFixture f(61);
    // Type 1 at length 1 gives 100, the result that the letters check must keep.
    f.pick("ComboBox80", 1);
    f.click("Button114");
    ASSERT_EQ(f.text("Edit129"), QStringLiteral("100"));
    bar_checks::expectLettersKeepTheResult(f, "Edit130", "Button114", "Edit129", "1.5");
}

TEST(PilingPage, ModeSwitchSetsTheCaptionsAndClears)
{
    PageFixture f(61);
    const bar_checks::OneListControls page61 { 61, "RadioGroup60", "ComboBox80", "Edit130", "Edit129", "Button114",
        "Button121", { "Label382", "Label381", "Label379", "Label380" } };
    for (int mode : { 1, 0 }) {
        bar_checks::switchModeAndCheck(f, page61, mode, 2, "метр (ов)", " Ваш выбор", "Нет выбора");
        // After each switch no type is picked, and every size edit is back to the no-choice text.
        EXPECT_EQ(f.get<ui::TComboBox>("ComboBox80")->itemIndex(), -1);
        EXPECT_EQ(dimensions(f), QStringList(4, u("Нет выбора")));
    }
    f.pick("ComboBox80", 0);
    // Clear resets the list caption and the sizes just as a mode switch does.
    f.click("Button121");
    EXPECT_EQ(f.text("ComboBox80"), u(" Ваш выбор"));
    EXPECT_EQ(dimensions(f), QStringList(4, u("Нет выбора")));
}

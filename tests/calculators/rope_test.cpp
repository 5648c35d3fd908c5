// Double-lay wire-rope page 59: table, layout, mode switch, clear, compute.
#include "calculators/nonferrous/rope.h"
#include "common/fake_services.h"
#include "common/page_checks.h"
#include "common/page_fixture.h"

#include <cmath>
#include <gtest/gtest.h>

using testing_support::fakes;
using testing_support::PageFixture;
using testing_support::tabSequence;
using testing_support::u;

TEST(RopeTable, InversesAreTheReciprocalsCutToFourOrFivePlaces)
{
    const auto& table = calc::Page59::kTable;
    ASSERT_EQ(std::size(table), 34u);
    for (int p = 0; p < 34; ++p) {
        SCOPED_TRACE(table[p].label);
        // Four places up to "15,0" but for "12,0", five from "16,5" on.
        const int places = p <= 14 && p != 11 ? 4 : 5;
        const double scale = std::pow(10.0, places);
        // The reciprocal is cut (floor), not rounded. The tolerance absorbs the difference between
        // the long double table value and a double.
        EXPECT_NEAR(double(table[p].inverse), std::floor(scale / double(table[p].forward)) / scale, 1e-12);
    }
    EXPECT_STREQ(table[32].label, "51,0");
    // 1 / 9545 = 0.0001047, cut to five places, is 0.00010.
    EXPECT_EQ(table[32].inverse, 0.0001L); // the cut reciprocal of 9545, not a tenth of it
}

TEST(RopePage, StartsWithTheFormsTexts)
{
    PageFixture f(59);
    EXPECT_EQ(f.page->objectName(), QStringLiteral("abcPage59"));
    auto* list = f.get<ui::TComboBox>("ComboBox79");
    EXPECT_EQ(list->count(), 34);
    // This list has no placeholder item: its 34 items are the 34 table rows, and the placeholder
    // appears only as text.
    EXPECT_EQ(list->items().first(), QStringLiteral("4,5"));
    EXPECT_EQ(list->items().last(), QStringLiteral("56,0"));
    EXPECT_EQ(list->itemIndex(), -1);
    EXPECT_FALSE(f.get<ui::TEdit>("Edit124")->isReadOnly());
    EXPECT_EQ(f.get<ui::TEdit>("Edit124")->parentWidget(), f.get<QWidget>("GroupBox59"));
    const std::pair<const char*, const char*> texts[] = {
        { "RadioGroup59", "Расчитать" },
        { "Label369", "Диаметр, мм.:" },
        { "ComboBox79", "Не выбрано" },
        { "Label370", "Длина:" },
        { "Edit123", "1" },
        { "Label371", "километр (ов)" },
        { "GroupBox59", "Итоги расчета:" },
        { "Label372", "Масса:" },
        { "Edit124", "" },
        { "Label373", "килограмм (ов)" },
        { "Button119", "&Расчитать" },
        { "Button120", "&Очистить" },
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(f.text(name), u(text)) << name;
    EXPECT_EQ(f.get<ui::TRadioGroup>("RadioGroup59")->items(), QStringList({ "Массу по длине", "Длину по массе" }));
    const QStringList order = { "RadioGroup59", "ComboBox79", "Edit123", "Edit124", "Button119", "Button120" };
    EXPECT_EQ(tabSequence(f.page, order), order);
}

TEST(RopePage, HoverNamesTheRopeAndLeavesTheReportButtonAlone)
{
    PageFixture f(59);
    f.hover();
    EXPECT_EQ(f.shell.status, u("Текущий расчет: Канат двойной свивки 6х19 (1+7+7/7+14)+1 о.с."));
    // Unlike the rod pages, hovering leaves the report button disabled.
    EXPECT_FALSE(f.shell.reportButtonEnabled);
}

TEST(RopePage, ComputeGivesTheTableValueOrNoChoice)
{
    struct Case {
        int mode;
        int size;
        const char* input;
        const char* expected;
    };
    // Size 0 in mode 1: 1 / 73.9 cut to four places is 0.0135, and × 1000 gives 13,5. Size 33: 1 /
    // 11650 cut to five places is 0.00008, printed as "8E-5". With no size (-1), "Нет выбора"
    // comes back and no error is shown even for "abc", so the missing choice is checked before the
    // input is parsed.
    const Case cases[] = {
        { 0, 0, "1", "73,9" },
        { 0, 0, "3", "221,7" },
        { 0, 29, "1", "6535" },
        { 0, 33, "1", "11650" },
        { 1, 0, "1000", "13,5" },
        { 1, 29, "1", "0,00015" },
        { 1, 33, "1", "8E-5" },
        { 1, 32, "1", "0,0001" },
        { 0, 0, "-1", "-73,9" },
        { 0, 0, "0", "0" },
        { 0, -1, "1", "Нет выбора" },
        { 1, -1, "abc", "Нет выбора" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " size " << c.size << " " << c.input);
        PageFixture f(59);
        EXPECT_EQ(f.compute("RadioGroup59", c.mode, "ComboBox79", c.size, "Edit123", u(c.input), "Button119", "Edit124"),
                  u(c.expected));
        EXPECT_TRUE(fakes().errorTexts().isEmpty());
    }
}

TEST(RopePage, EveryDiameterComputesInBothModes)
{
    // One fixture serves all 68 computes; each pick resets the input to "1", so the result is the
    // bare table value.
    PageFixture f(59);
    for (int mode : { 0, 1 }) {
        f.chooseMode("RadioGroup59", mode);
        for (int p = 0; p < 34; ++p) {
            f.pick("ComboBox79", p);
            f.click("Button119");
            const auto& row = calc::Page59::kTable[p];
            EXPECT_EQ(f.text("Edit124"), ui::formatNumber(mode == 0 ? row.forward : row.inverse)) << row.label;
        }
    }
}

TEST(RopePage, BadInputShowsTheErrorAndKeepsTheResult)
{
    // "1E4931" is expected to fail with "Floating point overflow".
    for (const char* input : { "abc", "1E4931" }) {
        SCOPED_TRACE(input);
        // The fakes are shared across fixtures, so boxes left from the previous input must be
        // cleared first.
        fakes().boxes.clear();
        PageFixture f(59);
        f.pick("ComboBox79", 5);
        f.click("Button119");
        f.type("Edit123", u(input));
        EXPECT_EQ(f.text("Edit124"), QString()); // the typed input empties the result
        f.get<ui::TEdit>("Edit124")->setText(QStringLiteral("176,6"));
        f.click("Button119");
        EXPECT_EQ(fakes().errorTexts(),
            QStringList { std::string(input) == "abc" ? u("'abc' is not a valid floating point value")
                                                      : u("Floating point overflow") });
        EXPECT_EQ(f.text("Edit124"), QStringLiteral("176,6"));
    }
}

TEST(RopePage, ModeSwitchSetsTheCaptionsThenClears)
{
    PageFixture f(59);
    const char* captions[] = { "Label370", "Label371", "Label372", "Label373" };
    const char* mode1[] = { "Масса:", "килограмм (ов)", "Длина:", "километр (ов)" };
    const char* mode0[] = { "Длина:", "километр (ов)", "Масса:", "килограмм (ов)" };
    for (int mode : { 1, 0 }) {
        SCOPED_TRACE(mode);
        f.pick("ComboBox79", 3);
        f.type("Edit123", QStringLiteral("2"));
        f.click("Button119");
        f.chooseMode("RadioGroup59", mode);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(f.text(captions[k]), u(mode == 1 ? mode1[k] : mode0[k])) << captions[k];
        // After a mode switch the list shows "Нет выбора", not the rod pages' "Не выбрано".
        EXPECT_EQ(f.text("ComboBox79"), u("Нет выбора"));
        EXPECT_EQ(f.text("Edit123"), QStringLiteral("1"));
        EXPECT_EQ(f.text("Edit124"), QString());
        // The diameter chosen before the clear no longer counts.
        f.click("Button119");
        EXPECT_EQ(f.text("Edit124"), u("Нет выбора"));
    }
}

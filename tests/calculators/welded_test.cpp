// Welded pipe pages 36 (spiral seam) and 37 (straight seam): tables, layout,
// diameter and wall changes, the keep box, warnings, compute.
#include "calculators/pipes/welded.h"
#include "common/fake_services.h"
#include "common/page_checks.h"
#include "common/page_fixture.h"
#include "pipe_table_checks.h"

#include <gtest/gtest.h>

using testing_support::fakes;
using testing_support::halfUp;
using testing_support::isRoundedQuotient;
using testing_support::PageFixture;
using testing_support::scaled;
using testing_support::tabSequence;
using testing_support::u;

namespace {

// Names one welded page's controls so each shared test can run the same steps on both pages; keep
// is null on page 37, which has no keep box.
struct WeldedPage {
    int number;
    const char* mode;
    const char* sizes;
    const char* walls;
    const char* inputCaption;
    const char* input;
    const char* inputUnit;
    const char* resultCaption;
    const char* result;
    const char* resultUnit;
    const char* compute;
    const char* clear;
    const char* keep;
    const char* status;
};

const WeldedPage k36
    = { 36, "RadioGroup35", "ComboBox46", "ComboBox47", "Label206", "Edit70", "Label207", "Label208", "Edit71",
          "Label209", "Button71", "Button72", "CheckBox2", "Текущий расчет: Труба электросварная со спиральным швом" };
const WeldedPage k37 = { 37, "RadioGroup36", "ComboBox48", "ComboBox49", "Label213", "Edit73", "Label212", "Label210",
    "Edit72", "Label211", "Button74", "Button73", nullptr, "Текущий расчет: Труба элетросварная прямошовная" };
// The pages the shared tests loop over, page 36 first.
const WeldedPage kPages[] = { k36, k37 };

// Any number other than 36 yields page 37's controls.
const WeldedPage& page(int number)
{
    return number == 36 ? k36 : k37;
}

// Clicks only when the box is not ticked yet, since a click on a ticked box would untick it. The
// assertion then fails the test if the box is still unticked, for example when it is disabled, but
// being inside a helper it returns only from tick itself.
void tick(PageFixture& f, const char* box)
{
    auto* b = f.get<ui::TCheckBox>(box);
    if (!b->checked())
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    ASSERT_TRUE(b->checked());
}

} // namespace

// Recomputes each straight-seam cell from the rule and demands an exact match, then ties each
// inverse to its forward value at five decimals.
TEST(StraightSeamTable, EveryCellFollowsTheRuleWithItsInverse)
{
    int cells = 0;
    for (const calc::PipeSize& size : calc::Page37::kTable)
        for (const calc::Factor& wall : size.walls) {
            SCOPED_TRACE(std::string(size.label) + " x " + wall.label);
            // 0.02465 × s × (D − s), in units of 10^-7 with s and D in tenths of a millimetre.
            const std::int64_t s = scaled(wall.label, 1), d = scaled(size.label, 1);
            // For 51 x 3.0: s = 30 and D = 510, and 2465 × 30 × 480 = 35496000. Divided by 100000
            // that is 354.96, which rounds half up to 355, the stored 3.55.
            EXPECT_EQ(scaled(wall.forward, 2), halfUp(2465 * s * (d - s), 100000));
            EXPECT_TRUE(isRoundedQuotient(wall.forward, wall.inverse, 5));
            ++cells;
        }
    // 248 is the sum of the per-diameter wall counts checked in the next test: 12 × 11 + 9 × 11 +
    // 9 + 8.
    EXPECT_EQ(cells, 248);
}

// Table rows 0 to 11 share the small wall list and rows 12 to 20 the large one. The last two rows
// drop the large list's thinnest walls.
TEST(StraightSeamTable, WallListsPerDiameter)
{
    const QStringList small = { "3.0", "3.5", "4.0", "4.5", "5.0", "5.5", "6.0", "7.0", "8.0", "9.0", "10.0" };
    const QStringList large = { "5.0", "6.5", "8.0", "10.0", "11.0", "12.0", "13.0", "14.0", "16.0", "18.0", "20.0" };
    const auto& t = calc::Page37::kTable;
    ASSERT_EQ(std::size(t), 23u);
    for (int d = 0; d < 23; ++d) {
        QStringList walls;
        for (const calc::Factor& w : t[d].walls)
            walls << w.label;
        if (d < 12)
            EXPECT_EQ(walls, small) << t[d].label;
        else if (d < 21)
            EXPECT_EQ(walls, large) << t[d].label;
        else
            EXPECT_EQ(walls, large.mid(d == 21 ? 2 : 3)) << t[d].label; // 1220 from 8.0, 1420 from 10.0
    }
    EXPECT_EQ(t[21].walls.size(), 9u);
    EXPECT_EQ(t[22].walls.size(), 8u);
}

// Spiral-seam cells only lie near the rule. Each must be within 0.25 kg/m of it, be stored at two
// decimals below 100 and at one from 100 up, and keep its inverse at five decimals.
TEST(SpiralSeamTable, EveryCellLiesNearTheRuleWithItsInverse)
{
    int cells = 0;
    for (const calc::PipeSize& size : calc::Page36::kTable)
        for (const calc::Factor& wall : size.walls) {
            SCOPED_TRACE(std::string(size.label) + " x " + wall.label);
            // 0.02503 × s × (D − s) in units of 10^-7, s and D in tenths.
            const std::int64_t s = scaled(wall.label, 1), d = scaled(size.label, 1);
            const std::int64_t rule = 2503 * s * (d - s);
            // Both sides are in units of 10^-7 kg/m, the stored hundredths times 100000, so 25 ×
            // 100000 is a margin of 0.25 kg/m. For 159 x 3.5 the rule gives 13.6225775 against the
            // stored 13.62.
            EXPECT_LE(std::llabs(scaled(wall.forward, 2) * 100000 - rule), 25 * 100000);
            // two decimals below 100 kg/m, one from 100 up
            EXPECT_EQ(scaled(wall.forward, 2) % (wall.forward < 100 ? 1 : 10), 0);
            EXPECT_TRUE(isRoundedQuotient(wall.forward, wall.inverse, 5));
            ++cells;
        }
    // 143 cells spread over 21 diameters.
    EXPECT_EQ(cells, 143);
    EXPECT_EQ(std::size(calc::Page36::kTable), 21u);
}

// Both pages start with nothing selected and the same captions. Page 36 adds the keep box inside
// GroupBox36, and the two pages have different tab orders.
TEST(WeldedPages, StartWithTheFormsTextsListsAndTabOrder)
{
    for (const WeldedPage& p : kPages) {
        SCOPED_TRACE(p.number);
        PageFixture f(p.number);
        EXPECT_EQ(f.page->objectName(), QStringLiteral("abcPage%1").arg(p.number));
        auto* sizes = f.get<ui::TComboBox>(p.sizes);
        auto* walls = f.get<ui::TComboBox>(p.walls);
        // The size list holds the diameters plus a placeholder: 21 + 1 on page 36 and 23 + 1 on
        // page 37, matching the table sizes.
        EXPECT_EQ(sizes->count(), p.number == 36 ? 22 : 24);
        EXPECT_EQ(sizes->items().first(), u("Не выбрано"));
        EXPECT_EQ(sizes->items()[1], p.number == 36 ? u("159") : u("51"));
        EXPECT_EQ(sizes->items().last(), p.number == 36 ? u("2520") : u("1420"));
        EXPECT_EQ(walls->items(), QStringList { u("Не выбрано") });
        EXPECT_EQ(sizes->itemIndex(), -1);
        EXPECT_EQ(walls->itemIndex(), -1);
        EXPECT_EQ(f.get<ui::TRadioGroup>(p.mode)->items(), QStringList({ "Массу по длине", "Длину по массе" }));
        EXPECT_EQ(f.get<ui::TRadioGroup>(p.mode)->geometry(), QRect(24, 16, 321, 105));
        const std::pair<const char*, const char*> texts[] = {
            { p.mode, "Расчитать" },
            { p.sizes, "Не выбрано" },
            { p.walls, "Не выбрано" },
            { p.inputCaption, "Длина:" },
            { p.input, "1" },
            { p.inputUnit, "метр (ов)" },
            { p.resultCaption, "Масса:" },
            { p.result, "" },
            { p.resultUnit, "килограммы" },
            { p.compute, "&Расчитать" },
            { p.clear, "&Очистить" },
        };
        for (const auto& [name, text] : texts)
            EXPECT_EQ(f.text(name), u(text)) << name;
        // Hovering reports each page's product in the status line and leaves the report button
        // enabled.
        f.hover();
        EXPECT_EQ(f.shell.status, u(p.status));
        EXPECT_TRUE(f.shell.reportButtonEnabled);
    }
    PageFixture f36(36);
    EXPECT_EQ(f36.get<ui::TCheckBox>("CheckBox2")->text(), u("Не изменять условия расчета"));
    EXPECT_FALSE(f36.get<ui::TCheckBox>("CheckBox2")->checked());
    EXPECT_EQ(f36.get<ui::TCheckBox>("CheckBox2")->parentWidget(), f36.get<ui::TGroupBox>("GroupBox36"));
    const QStringList order36
        = { "RadioGroup35", "ComboBox46", "ComboBox47", "Edit70", "Edit71", "CheckBox2", "Button71", "Button72" };
    EXPECT_EQ(tabSequence(f36.page, order36), order36);
    PageFixture f37(37);
    // Page 37's tab chain runs from the buttons back up to the mode group.
    const QStringList order37
        = { "Button73", "Button74", "Edit72", "Edit73", "ComboBox48", "ComboBox49", "RadioGroup36" };
    EXPECT_EQ(tabSequence(f37.page, order37), order37);
}

// Each case uses a fresh page. Mode 0 multiplies the stored cell by the length and mode 1
// multiplies its stored inverse by the mass, so a mass of 1000 exposes the inverse's stored
// digits.
TEST(WeldedPages, ComputeGivesTheCellTimesTheInput)
{
    struct Case {
        int page;
        int mode;
        int size;
        int wall;
        const char* input;
        const char* expected;
    };
    // For 426 x 4.0 the cell is 42.25, so two metres give 84,5. Trailing zeros are dropped, so
    // 0.00980 shows as 0,0098 and 3550 has no decimals; an exponent such as 1E3 is accepted.
    const Case cases[] = {
        { 36, 0, 1, 1, "1", "13,62" }, // 159 x 3.5
        { 36, 1, 1, 1, "1", "0,07342" },
        { 36, 0, 15, 14, "1", "735,4" }, // 1420 x 21.0
        { 36, 1, 15, 14, "1", "0,00136" },
        { 36, 0, 20, 3, "1", "937,4" }, // 2220 x 17.0, mended from 973.4
        { 36, 1, 20, 3, "1", "0,00107" },
        { 36, 1, 21, 1, "1000", "1,06" }, // 2520 x 15.0: the stored 0.00106
        { 36, 0, 6, 1, "2", "84,5" }, // 426 x 4.0
        { 36, 1, 11, 1, "1", "0,0098" }, // 820 x 5.0
        { 37, 0, 1, 1, "1", "3,55" }, // 51 x 3.0
        { 37, 1, 1, 1, "1", "0,28169" },
        { 37, 0, 1, 1, "-2", "-7,1" },
        { 37, 0, 1, 11, "1", "10,11" }, // 51 x 10.0
        { 37, 1, 12, 11, "1", "0,01941" }, // 219 x 10.0
        { 37, 0, 13, 1, "1", "33,03" }, // 273 x 5.0
        { 37, 0, 13, 2, "1", "42,7" }, // 273 x 6.5, mended from the 6.0 value 39.49
        { 37, 1, 13, 2, "1", "0,02342" },
        { 37, 0, 21, 2, "1", "162,39" }, // 1020 x 6.5, mended from 149.97
        { 37, 0, 3, 11, "1", "12,33" }, // 60 x 10.0, an exact half rounded up
        { 37, 1, 14, 7, "1", "0,01" }, // 325 x 13.0
        { 37, 0, 21, 11, "1", "493" }, // 1020 x 20.0
        { 37, 1, 22, 1, "1", "0,00418" }, // 1220 x 8.0
        { 37, 0, 23, 8, "1", "690,2" }, // 1420 x 20.0
        { 37, 0, 1, 1, "1E3", "3550" },
    };
    for (const Case& c : cases) {
        const WeldedPage& p = page(c.page);
        SCOPED_TRACE(testing::Message() << c.page << " mode " << c.mode << " " << c.size << "/" << c.wall);
        PageFixture f(c.page);
        // The mode is chosen first because a mode switch returns the lists to position 0.
        if (c.mode == 1)
            f.chooseMode(p.mode, 1);
        f.pick(p.sizes, c.size);
        f.pick(p.walls, c.wall);
        f.type(p.input, u(c.input));
        f.click(p.compute);
        EXPECT_EQ(f.text(p.result), u(c.expected));
        EXPECT_EQ(f.shell.warnings, 0);
        EXPECT_TRUE(fakes().errorTexts().isEmpty());
    }
}

// Compute with the diameter never selected writes nothing and gives no warning. A diameter
// placeholder picked on purpose writes "Нет выбора" and raises one warning without parsing the
// input, in both modes.
TEST(WeldedPages, DiameterPlaceholderWritesNoChoiceAndWarnsWithoutReadingTheInput)
{
    for (const WeldedPage& p : kPages) {
        for (int mode : { 0, 1 }) {
            SCOPED_TRACE(testing::Message() << p.number << " mode " << mode);
            PageFixture f(p.number);
            f.click(p.compute); // fresh start: nothing selected
            EXPECT_EQ(f.text(p.result), QString());
            EXPECT_EQ(f.shell.warnings, 0);

            // Picking a real size and then the placeholder makes the placeholder an actual
            // selection, unlike the fresh index of -1.
            f.pick(p.sizes, 2);
            f.pick(p.sizes, 0); // "Не выбрано" picked
            f.type(p.input, QStringLiteral("abc"));
            if (mode == 1)
                f.chooseMode(p.mode, 1); // the switch leaves both lists at position 0
            f.click(p.compute);
            EXPECT_EQ(f.text(p.result), u("Нет выбора"));
            EXPECT_EQ(f.shell.warnings, 1);
            // Compute also returns the wall list to its placeholder at position 0.
            EXPECT_EQ(f.get<ui::TComboBox>(p.walls)->itemIndex(), 0);
            EXPECT_EQ(f.text(p.walls), u("Нет выбора"));
            EXPECT_TRUE(fakes().errorTexts().isEmpty());
        }
    }
}

// A picked wall placeholder writes "Нет выбора" but, unlike the diameter placeholder, raises no
// warning and reads no input.
TEST(WeldedPages, WallPlaceholderOrNoWallChosen)
{
    for (const WeldedPage& p : kPages) {
        SCOPED_TRACE(p.number);
        PageFixture f(p.number);
        f.pick(p.sizes, 1);
        f.pick(p.walls, 0);
        f.type(p.input, QStringLiteral("abc"));
        f.click(p.compute);
        EXPECT_EQ(f.text(p.result), u("Нет выбора"));
        EXPECT_EQ(f.shell.warnings, 0);
        EXPECT_TRUE(fakes().errorTexts().isEmpty());

        // A new diameter: the rebuilt wall list has no selection, and no
        // result stands beside it.
        f.pick(p.walls, 1);
        f.click(p.compute);
        f.pick(p.sizes, 2);
        auto* walls = f.get<ui::TComboBox>(p.walls);
        EXPECT_EQ(walls->itemIndex(), -1);
        EXPECT_EQ(f.text(p.walls), u("Нет выбора"));
        // The result is set by hand so that compute can be seen to empty it while no wall is
        // chosen.
        f.get<ui::TEdit>(p.result)->setText(QStringLiteral("7"));
        f.click(p.compute);
        EXPECT_EQ(f.text(p.result), QString());
        EXPECT_EQ(f.shell.warnings, 0);
    }
}

// A picked diameter rebuilds the wall list with a leading "Нет выбора" and selects nothing in it.
// It also sets the input back to 1 and empties the result.
TEST(WeldedPages, DiameterChangeRebuildsTheWallListAndResetsTheInput)
{
    for (const WeldedPage& p : kPages) {
        SCOPED_TRACE(p.number);
        PageFixture f(p.number);
        auto* walls = f.get<ui::TComboBox>(p.walls);
        f.type(p.input, QStringLiteral("12"));
        f.get<ui::TEdit>(p.result)->setText(QStringLiteral("5"));
        f.pick(p.sizes, 1);
        EXPECT_EQ(f.text(p.walls), u("Не выбрано")); // the first refill keeps the old first item's text
        EXPECT_EQ(walls->itemIndex(), -1);
        // Size 1 is 159 on page 36 with two walls, and 51 on page 37 with the full small wall
        // list.
        EXPECT_EQ(walls->items(),
            p.number == 36 ? QStringList({ "Нет выбора", "3.5", "4.0" })
                           : QStringList({ "Нет выбора", "3.0", "3.5", "4.0", "4.5", "5.0", "5.5", "6.0", "7.0", "8.0",
                               "9.0", "10.0" }));
        EXPECT_EQ(f.text(p.input), u("1"));
        EXPECT_EQ(f.text(p.result), QString());

        // A typed diameter leaves the wall list as it was, at its first item.
        f.pick(p.walls, 1);
        const QStringList before = walls->items();
        auto* sizes = f.get<ui::TComboBox>(p.sizes);
        sizes->lineEdit()->selectAll();
        // Typing over the size text leaves no size selected. The wall list keeps its items but
        // falls back to position 0, and compute then empties the result without a warning.
        QTest::keyClicks(sizes->lineEdit(), QStringLiteral("7"));
        EXPECT_EQ(sizes->itemIndex(), -1);
        EXPECT_EQ(walls->items(), before);
        EXPECT_EQ(walls->itemIndex(), 0);
        f.get<ui::TEdit>(p.result)->setText(QStringLiteral("5"));
        f.click(p.compute);
        EXPECT_EQ(f.text(p.result), QString());
        EXPECT_EQ(f.shell.warnings, 0);
    }
}

// On both pages a wall change empties the result and sets the input to 1. On page 36 a ticked keep
// box keeps the input across a wall change but not across a diameter change, and clear or a mode
// switch unticks it.
TEST(WeldedPages, WallChangeResetsTheInputUnlessTheKeepBoxIsTicked)
{
    {
        PageFixture f(37);
        f.pick("ComboBox48", 4);
        f.pick("ComboBox49", 1);
        f.type("Edit73", QStringLiteral("12"));
        f.click("Button74");
        f.pick("ComboBox49", 2);
        EXPECT_EQ(f.text("Edit73"), u("1"));
        EXPECT_EQ(f.text("Edit72"), QString());
    }
    PageFixture f(36);
    f.pick("ComboBox46", 4);
    f.pick("ComboBox47", 1);
    f.type("Edit70", QStringLiteral("12"));
    f.click("Button71");
    // 12 m at the 32.15 kg/m cell of wall 1 gives 385,8.
    ASSERT_EQ(f.text("Edit71"), u("385,8"));
    f.pick("ComboBox47", 2); // box not ticked
    EXPECT_EQ(f.text("Edit70"), u("1"));
    EXPECT_EQ(f.text("Edit71"), QString());

    f.type("Edit70", QStringLiteral("12"));
    tick(f, "CheckBox2");
    // With the tick, the typed 12 survives the wall change, yet the result is still emptied.
    f.pick("ComboBox47", 3);
    EXPECT_EQ(f.text("Edit70"), u("12"));
    EXPECT_EQ(f.text("Edit71"), QString());
    f.click("Button71");
    EXPECT_EQ(f.text("Edit71"), u("574,92")); // 325 x 6.0: 47.91 x 12

    f.pick("ComboBox46", 5); // a diameter change resets the input all the same
    EXPECT_EQ(f.text("Edit70"), u("1"));
    EXPECT_TRUE(f.get<ui::TCheckBox>("CheckBox2")->checked());

    f.click("Button72");
    EXPECT_FALSE(f.get<ui::TCheckBox>("CheckBox2")->checked());
    tick(f, "CheckBox2");
    // A mode switch unticks the box just as clear does.
    f.chooseMode("RadioGroup35", 1);
    EXPECT_FALSE(f.get<ui::TCheckBox>("CheckBox2")->checked());
}

// Clear on a fresh page moves the wall list to position 0, where it still shows the form's "Не
// выбрано". After a compute, a mode switch resets both lists to position 0, keeps the wall items,
// resets the input, empties the result and swaps the captions each way.
TEST(WeldedPages, ClearAndModeSwitch)
{
    for (const WeldedPage& p : kPages) {
        SCOPED_TRACE(p.number);
        PageFixture f(p.number);
        // Before any diameter the wall list's first item is the form's "Не выбрано".
        f.click(p.clear);
        EXPECT_EQ(f.text(p.walls), u("Не выбрано"));
        EXPECT_EQ(f.get<ui::TComboBox>(p.walls)->itemIndex(), 0);

        f.pick(p.sizes, 3);
        f.pick(p.walls, 2);
        f.type(p.input, QStringLiteral("3"));
        f.click(p.compute);
        f.chooseMode(p.mode, 1);
        EXPECT_EQ(f.get<ui::TComboBox>(p.sizes)->itemIndex(), 0);
        EXPECT_EQ(f.text(p.sizes), u("Не выбрано"));
        EXPECT_EQ(f.get<ui::TComboBox>(p.walls)->itemIndex(), 0);
        EXPECT_EQ(f.text(p.walls), u("Нет выбора"));
        // Size 3 has two walls on page 36 and eleven on page 37, each plus the placeholder.
        EXPECT_EQ(f.get<ui::TComboBox>(p.walls)->count(), p.number == 36 ? 3 : 12); // the walls stay
        EXPECT_EQ(f.text(p.input), u("1"));
        EXPECT_EQ(f.text(p.result), QString());
        const char* names[] = { p.inputCaption, p.inputUnit, p.resultCaption, p.resultUnit };
        const char* mode1[] = { "Масса:", "килограмм (ов)", "Длина:", "метр (ов)" };
        const char* mode0[] = { "Длина:", "метр (ов)", "Масса:", "килограмм (ов)" };
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(f.text(names[k]), u(mode1[k])) << names[k];
        f.chooseMode(p.mode, 0);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(f.text(names[k]), u(mode0[k])) << names[k];
    }
}

// Each failing input raises one error box with the quoted text, and compute leaves the earlier
// result, the input and the wall choice unchanged. "2.5" fails because the page reads a comma as
// the decimal mark, as its results show, and 1E4932 overflows.
TEST(WeldedPages, InputThatIsNoNumberShowsTheErrorAndKeepsTheResult)
{
    const std::pair<const char*, const char*> cases[] = {
        { "abc", "'abc' is not a valid floating point value" },
        { "", "'' is not a valid floating point value" },
        { "2.5", "'2.5' is not a valid floating point value" },
        { "1E4932", "Floating point overflow" },
    };
    for (const WeldedPage& p : kPages) {
        for (const auto& [input, error] : cases) {
            SCOPED_TRACE(testing::Message() << p.number << " " << input);
            // The fakes are reached through one shared accessor across fixtures, so their recorded
            // boxes are cleared for every case before errorTexts is checked.
            fakes().boxes.clear();
            PageFixture f(p.number);
            f.pick(p.sizes, 2);
            f.pick(p.walls, 2);
            f.click(p.compute);
            const QString before = f.text(p.result);
            ASSERT_FALSE(before.isEmpty());
            f.type(p.input, u(input));
            EXPECT_EQ(f.text(p.result), QString()); // the typed input empties the result
            // The result emptied by typing is put back so that compute can be seen to keep it on
            // failure.
            f.get<ui::TEdit>(p.result)->setText(before);
            f.click(p.compute);
            EXPECT_EQ(fakes().errorTexts(), QStringList { u(error) });
            EXPECT_EQ(f.text(p.result), before);
            EXPECT_EQ(f.text(p.input), u(input));
            EXPECT_EQ(f.get<ui::TComboBox>(p.walls)->itemIndex(), 2);
        }
    }
}

// Steel tape page 39: table, layout, width change, designation example, input focus, clear, compute.
#include "calculators/bar_checks.h"
#include "calculators/bars/tape.h"
#include "common/fake_services.h"
#include "common/page_checks.h"
#include "common/page_fixture.h"

#include <gtest/gtest.h>
#include <map>

using bar_checks::halfUp;
using bar_checks::scaled;
using bar_checks::tenths;
using testing_support::fakes;
using testing_support::PageFixture;
using testing_support::tabSequence;
using testing_support::u;

namespace {

// Searches every width of the page table for the one whose label parses to the given width, then
// that width's cells for an exact thickness label match; returns nullptr when either is absent, so
// callers must check before dereferencing.
const calc::Factor* cell(int width, const char* thickness)
{
    for (const calc::TapeWidth& w : calc::Page39::kWidths)
        if (std::stoi(w.label) == width)
            for (const calc::Factor& c : w.cells)
                if (std::string(c.label) == thickness)
                    return &c;
    return nullptr;
}

// Converts a width into its position in the width list, where item 0 is the "Не выбрано"
// placeholder, hence the i + 1; the loop bound 30 matches the 30 widths the table test joins. An
// unknown width gives -1.
int widthPosition(int width)
{
    for (int i = 0; i < 30; ++i)
        if (std::stoi(calc::Page39::kWidths[i].label) == width)
            return i + 1;
    return -1;
}

// A width picked, then a thickness of its rebuilt list.
void choose(PageFixture& f, int width, const char* thickness)
{
    // The width pick rebuilds the thickness list, so the thickness index must be looked up only
    // after it, in the new items.
    f.pick("ComboBox52", widthPosition(width));
    // Index 0 of the rebuilt list is "Нет выбора", so passing that label picks the placeholder; a
    // thickness the width lacks yields indexOf -1.
    f.pick("ComboBox53", f.get<ui::TComboBox>("ComboBox53")->items().indexOf(u(thickness)));
}

using Key = std::pair<int, std::string>;

// The page after its clear: compute enabled, note hidden, both lists at
// "Не выбрано", input "1", no result.
void expectCleared(const PageFixture& f)
{
    // The compute button is enabled again and the explanatory note hidden, which undoes what the
    // designation example does.
    EXPECT_TRUE(f.get<QWidget>("Button78")->isEnabled());
    EXPECT_FALSE(f.get<QWidget>("Label245")->isVisible());
    EXPECT_EQ(f.text("ComboBox52"), u("Не выбрано"));
    EXPECT_EQ(f.text("ComboBox53"), u("Не выбрано"));
    EXPECT_EQ(f.text("Edit77"), QStringLiteral("1"));
    EXPECT_EQ(f.text("Edit76"), QString());
}

} // namespace

// Checks that each width's thicknesses are one contiguous slice of the thickness series, from a
// first to a last label set by the width range it falls in.
TEST(TapeTable, EachWidthListsOneRunOfTheSeries)
{
    struct Run {
        int fromWidth, toWidth;
        const char *first, *last;
    };
    // Ranges do not overlap, so at most one run matches a width; the run sizes give 4×10 + 6×9 +
    // 7×5 + 10×3 + 1×6 + 2×5 = 175 cells.
    const Run runs[] = { { 20, 28, "1.2", "3.5" }, { 30, 50, "1.4", "3.5" }, { 60, 85, "2.0", "3.5" },
        { 90, 190, "2.5", "3.5" }, { 200, 200, "2.5", "5.0" }, { 215, 220, "3.0", "5.0" } };
    const std::span<const char* const> series = calc::Page39::kThicknessSeries;
    QStringList widths;
    size_t cells = 0;
    for (const calc::TapeWidth& w : calc::Page39::kWidths) {
        SCOPED_TRACE(w.label);
        widths << u(w.label);
        const int b = std::stoi(w.label);
        const Run* run = nullptr;
        for (const Run& r : runs)
            if (b >= r.fromWidth && b <= r.toWidth)
                run = &r;
        // Every width must fall in some run; otherwise the later dereference of run would be
        // invalid.
        ASSERT_NE(run, nullptr);
        auto first = std::find_if(series.begin(), series.end(), [&](const char* t) { return !strcmp(t, run->first); });
        auto last = std::find_if(series.begin(), series.end(), [&](const char* t) { return !strcmp(t, run->last); });
        // The cell count must equal the slice length, which makes the element-wise comparison that
        // follows stay in range.
        ASSERT_EQ(w.cells.size(), size_t(last - first + 1));
        for (size_t k = 0; k < w.cells.size(); ++k)
            EXPECT_STREQ(w.cells[k].label, first[k]);
        cells += w.cells.size();
    }
    // 175 cells, the total from the run sizes above.
    EXPECT_EQ(cells, 175u);
    EXPECT_EQ(widths.join(' '),
        u("20 22 25 28 30 32 36 40 45 50 60 63 65 70 75 80 85 90 100 110 120 130 150 160 170 "
          "175 190 200 215 220"));
}

// Mass per metre in thousandths of a kg is width × thickness in tenths × 785, divided by 1000
// through halfUp; e.g. 20 × 1.2 gives 20 × 12 × 785 = 188400 → 188, the "0,188" the compute test
// expects. The listed cells store other values.
TEST(TapeTable, MassIsWidthTimesThicknessTimesDensityBarNineCells)
{
    // Stored masses that differ from the rule, e.g. 28 × 1.5: the rule gives 329700 → 330 but the
    // table holds 327.
    const std::map<Key, long long> stored = {
        { { 28, "1.5" }, 327 },
        { { 70, "2.0" }, 1072 },
        { { 85, "2.0" }, 1334 },
        { { 85, "2.2" }, 1486 },
        { { 85, "3.5" }, 2336 },
        { { 160, "2.5" }, 3136 },
        { { 170, "2.5" }, 3332 },
        { { 190, "2.5" }, 3724 },
        { { 200, "2.5" }, 3920 },
    };
    int ruled = 0;
    for (const calc::TapeWidth& w : calc::Page39::kWidths)
        for (const calc::Factor& c : w.cells) {
            const Key key { std::stoi(w.label), c.label };
            SCOPED_TRACE(testing::Message() << w.label << " x " << c.label);
            const long long rule = halfUp(key.first * tenths(c.label) * 785, 1000); // thousandths of kg
            const auto it = stored.find(key);
            EXPECT_EQ(scaled(c.forward, 3), it == stored.end() ? rule : it->second);
            // Counts cells that follow the rule: 175 cells minus the 9 listed leaves 166.
            ruled += it == stored.end();
        }
    EXPECT_EQ(ruled, 166);
}

// Each cell's inverse is checked in units of 10^-5 against one of four forms; the mass it derives
// from is the stored forward value, not the rule's.
TEST(TapeTable, InverseIsTheReciprocalCutAfterFourDecimalsBarThirtyThreeCells)
{
    // cut after three decimals
    const Key cut3[] = { { 25, "1.5" }, { 28, "3.5" }, { 30, "1.4" }, { 32, "1.4" }, { 32, "1.5" }, { 36, "3.5" },
        { 40, "2.2" }, { 40, "3.0" }, { 40, "3.5" }, { 45, "1.4" }, { 45, "1.5" }, { 50, "2.5" }, { 60, "2.0" },
        { 63, "2.0" }, { 65, "2.2" }, { 70, "3.0" }, { 75, "3.5" }, { 80, "2.0" }, { 80, "3.0" }, { 85, "2.5" },
        { 85, "3.0" }, { 90, "2.5" }, { 90, "3.0" }, { 100, "2.5" }, { 170, "2.5" } };
    // rounded to three decimals
    const Key round3[] = { { 85, "2.2" }, { 110, "3.5" } };
    // stored apart from any rule, in units of 10^-5 (32 x 2.2 is not among them: its
    // stored 1.8761 disagreed with its mass by 3.7 % and follows the rule)
    const std::map<Key, long long> other = { { { 20, "1.5" }, 423600 }, { { 25, "1.2" }, 423600 },
        { { 25, "2.2" }, 231370 }, { { 25, "2.5" }, 204080 }, { { 25, "3.0" }, 172410 }, { { 220, "4.5" }, 12886 } };
    int ruled = 0;
    for (const calc::TapeWidth& w : calc::Page39::kWidths)
        for (const calc::Factor& c : w.cells) {
            const Key key { std::stoi(w.label), c.label };
            SCOPED_TRACE(testing::Message() << w.label << " x " << c.label);
            const long long mass = scaled(c.forward, 3);
            const long long inverse = scaled(c.inverse, 5);
            // Cut to three decimals, then scaled by 100: for 90 × 2.5, mass 1766 gives 1000000 /
            // 1766 = 566, so 56600, the "0,566" the compute test expects.
            if (std::find(std::begin(cut3), std::end(cut3), key) != std::end(cut3))
                EXPECT_EQ(inverse, 100 * (1000000 / mass));
            else if (std::find(std::begin(round3), std::end(round3), key) != std::end(round3))
                EXPECT_EQ(inverse, 100 * halfUp(1000000, mass));
            else if (other.contains(key))
                EXPECT_EQ(inverse, other.at(key));
            else {
                // The general form cuts after four decimals: 20 × 1.2 has mass 188, 10000000 / 188
                // = 53191, so 531910, shown as "5,3191".
                EXPECT_EQ(inverse, 10 * (10000000 / mass));
                ++ruled;
            }
        }
    // 175 cells less 25 cut, 2 rounded and 6 stored apart leaves 142.
    EXPECT_EQ(ruled, 142);
    // The cell kept under the general rule: mass 553 gives 10000000 / 553 = 18083, so exactly
    // 1.8083.
    EXPECT_EQ(cell(32, "2.2")->inverse, 1.8083L);
}

// Mass must rise and its inverse fall, both along a width's thicknesses and, for one thickness,
// from narrower to wider widths.
TEST(TapeTable, FactorsAreStrictlyMonotonic)
{
    for (const calc::TapeWidth& w : calc::Page39::kWidths)
        for (size_t k = 1; k < w.cells.size(); ++k) {
            EXPECT_LT(w.cells[k - 1].forward, w.cells[k].forward) << w.label << " " << w.cells[k].label;
            EXPECT_GT(w.cells[k - 1].inverse, w.cells[k].inverse) << w.label << " " << w.cells[k].label;
        }
    for (const char* t : calc::Page39::kThicknessSeries) {
        // Tracks the last width that had this thickness, so widths lacking it are skipped and the
        // comparison is made with the nearest width that has it.
        const calc::Factor* previous = nullptr;
        for (const calc::TapeWidth& w : calc::Page39::kWidths) {
            const calc::Factor* c = cell(std::stoi(w.label), t);
            if (c && previous) {
                EXPECT_LT(previous->forward, c->forward) << w.label << " " << t;
                EXPECT_GT(previous->inverse, c->inverse) << w.label << " " << t;
            }
            if (c)
                previous = c;
        }
    }
}

TEST(TapePage, StartsWithTheFormsTexts)
{
    PageFixture f(39);
    EXPECT_EQ(f.page->objectName(), QStringLiteral("abcPage39"));
    auto* widths = f.get<ui::TComboBox>("ComboBox52");
    // 31 items: the placeholder plus the 30 widths; it shows the placeholder text while no item is
    // selected (index -1).
    EXPECT_EQ(widths->count(), 31);
    EXPECT_EQ(widths->items().first(), u("Не выбрано"));
    EXPECT_EQ(widths->itemIndex(), -1);
    // The thickness list stays empty until a width is picked.
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox53")->count(), 0);
    EXPECT_EQ(f.get<ui::TRadioGroup>("RadioGroup39")->items(),
        QStringList({ "Расчет массы по длине", "Расчет длины по массе" }));
    const std::pair<const char*, const char*> texts[] = {
        { "Label235", "Настоящий стандарт распространяется на стальную ленту " },
        { "Label236", "шириной от 20 до 220 мм, толщиной от 1,2 до 5,0 мм" },
        { "RadioGroup39", "Условия расчета" },
        { "Label237", "Ширина, мм." },
        { "ComboBox52", "Не выбрано" },
        { "Label238", "при толщине, мм" },
        { "ComboBox53", "Не выбрано" },
        { "Label243", "Пример обозначения:" },
        { "Label244", "Лента 3,5 х 50 БСт2пс" },
        { "Label242", "Длина, в метрах" },
        { "Edit77", "1" },
        { "GroupBox39", "Итоги расчета" },
        { "Label241", "Масса, в килограммах" },
        { "Edit76", "" },
        { "Label245", "Расчет невозможен. Отмена режима-\"Очистить\"" },
        { "Button5", "Очистить" },
        { "Button78", "Расчитать" },
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(f.text(name), u(text)) << name;
    EXPECT_FALSE(f.get<QWidget>("Label245")->isVisible());
    EXPECT_TRUE(f.get<QWidget>("Button78")->isEnabled());
    // The result field sits inside the results group box.
    EXPECT_EQ(f.get<QWidget>("Edit76")->parentWidget(), f.get<QWidget>("GroupBox39"));
    EXPECT_EQ(f.get<QWidget>("ComboBox53")->geometry(), QRect(192, 152, 145, 22));
    auto* example = f.get<QWidget>("Label244");
    EXPECT_EQ(example->toolTip(), u("Расшифровать обозначения"));
    EXPECT_EQ(example->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(example->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(example->font().underline());
    EXPECT_TRUE(f.get<QWidget>("Label235")->font().underline());
    EXPECT_EQ(f.get<QWidget>("Label245")->palette().color(QPalette::WindowText), QColor(Qt::blue));
    // tabSequence is expected to return the widgets in this same order.
    const QStringList order = { "RadioGroup39", "ComboBox52", "ComboBox53", "Edit76", "Button5", "Button78", "Edit77" };
    EXPECT_EQ(tabSequence(f.page, order), order);
}

// Each hover writes the product into the status line and enables the report button again, so the
// test resets both and hovers a second time.
TEST(TapePage, HoverNamesTheProductOnEveryMove)
{
    PageFixture f(39);
    f.hover();
    EXPECT_EQ(f.shell.status, u("Текущий расчет: Лента стальная горячекатанная ГОСТ 6009-74"));
    EXPECT_TRUE(f.shell.reportButtonEnabled);
    f.shell.status.clear();
    f.shell.reportButtonEnabled = false;
    f.hover();
    EXPECT_EQ(f.shell.status, u("Текущий расчет: Лента стальная горячекатанная ГОСТ 6009-74"));
    EXPECT_TRUE(f.shell.reportButtonEnabled);
}

TEST(TapePage, WidthPickRebuildsTheThicknessList)
{
    struct Case {
        int width;
        const char* items;
    };
    // One width from each run of the series; every list starts with "Нет выбора", followed by that
    // run's thicknesses.
    const Case cases[] = {
        { 20, "Нет выбора 1.2 1.4 1.5 1.6 1.8 2.0 2.2 2.5 3.0 3.5" },
        { 30, "Нет выбора 1.4 1.5 1.6 1.8 2.0 2.2 2.5 3.0 3.5" },
        { 60, "Нет выбора 2.0 2.2 2.5 3.0 3.5" },
        { 90, "Нет выбора 2.5 3.0 3.5" },
        { 200, "Нет выбора 2.5 3.0 3.5 4.0 4.5 5.0" },
        { 215, "Нет выбора 3.0 3.5 4.0 4.5 5.0" },
    };
    PageFixture f(39);
    auto* thickness = f.get<ui::TComboBox>("ComboBox53");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // Each case starts from a computed result: 20 × 3.5 gives 20 × 35 × 785 = 549500 → 550,
        // shown as "0,55" with the trailing zero dropped.
        choose(f, 20, "3.5");
        f.type("Edit77", QStringLiteral("1"));
        f.click("Button78");
        ASSERT_EQ(f.text("Edit76"), u("0,55"));
        // A changed input must survive the width pick, as checked below.
        f.type("Edit77", QStringLiteral("2"));
        // The pick rebuilds the thickness list, resets it to the unselected placeholder and
        // empties the result.
        f.pick("ComboBox52", widthPosition(c.width));
        EXPECT_EQ(thickness->items().join(' '), u(c.items));
        EXPECT_EQ(thickness->text(), u("Не выбрано"));
        EXPECT_EQ(thickness->itemIndex(), -1);
        EXPECT_EQ(f.text("Edit76"), QString()); // the old width's result goes
        EXPECT_EQ(f.text("Edit77"), QStringLiteral("2"));
        // Without a thickness the compute writes nothing and raises no warning.
        f.click("Button78"); // no thickness yet
        EXPECT_EQ(f.text("Edit76"), QString());
    }
}

TEST(TapePage, PlaceholderOrTypedWidthKeepsTheThicknessItems)
{
    PageFixture f(39);
    auto* thickness = f.get<ui::TComboBox>("ComboBox53");
    choose(f, 90, "3.0");
    // Picking the width placeholder keeps the 90 list's items and only resets the thickness
    // selection.
    f.pick("ComboBox52", 0);
    EXPECT_EQ(thickness->items().join(' '), u("Нет выбора 2.5 3.0 3.5"));
    EXPECT_EQ(thickness->text(), u("Не выбрано"));
    EXPECT_EQ(thickness->itemIndex(), -1);

    choose(f, 200, "4.0");
    auto* width = f.get<ui::TComboBox>("ComboBox52");
    width->lineEdit()->selectAll();
    // Typing into the width's edit leaves no item selected, yet it resets the thickness while
    // keeping the 200 list: 7 items, the placeholder plus 6.
    QTest::keyClicks(width->lineEdit(), QStringLiteral("90"));
    EXPECT_EQ(width->itemIndex(), -1);
    EXPECT_EQ(thickness->count(), 7);
    EXPECT_EQ(thickness->text(), u("Не выбрано"));
    f.click("Button78"); // a typed width is no width
    EXPECT_EQ(f.text("Edit76"), QString());
    EXPECT_EQ(f.shell.warnings, 0);
}

// Mode 0 gives mass from length, mode 1 length from mass; each value is the cell factor times the
// input, written with a decimal comma and no trailing zeros, e.g. 200 × 5.0 is 7.85, so an input
// of 2 gives "15,7".
TEST(TapePage, ComputeGivesTheCellValue)
{
    struct Case {
        int mode;
        int width;
        const char* thickness;
        const char* input;
        const char* expected;
    };
    const Case cases[] = {
        { 0, 20, "1.2", "1", "0,188" },
        { 1, 20, "1.2", "1", "5,3191" },
        { 0, 22, "1.2", "1", "0,207" },
        { 0, 25, "1.2", "1", "0,236" },
        { 1, 25, "1.2", "1", "4,236" },
        { 0, 200, "5.0", "2", "15,7" },
        { 1, 90, "2.5", "1", "0,566" },
        { 1, 220, "5.0", "1", "0,1158" },
        { 0, 32, "2.2", "1", "0,553" },
        { 1, 32, "2.2", "1", "1,8083" },
        { 0, 70, "2.0", "10", "10,72" },
        { 1, 220, "4.5", "100", "12,886" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " " << c.width << " x " << c.thickness);
        // A fresh page per case, so no selection or mode carries over.
        PageFixture f(39);
        if (c.mode == 1)
            f.chooseMode("RadioGroup39", 1);
        choose(f, c.width, c.thickness);
        f.type("Edit77", u(c.input));
        f.click("Button78");
        EXPECT_EQ(f.text("Edit76"), u(c.expected));
        EXPECT_TRUE(fakes().errorTexts().isEmpty());
        EXPECT_EQ(f.shell.warnings, 0);
    }
}

// Picking "Нет выбора" as thickness writes that text as the result before the input is parsed, so
// "abc" raises no error in either mode.
TEST(TapePage, ThicknessPlaceholderSaysNoChoiceWithoutReadingTheInput)
{
    for (int mode : { 0, 1 }) {
        SCOPED_TRACE(mode);
        PageFixture f(39);
        f.chooseMode("RadioGroup39", mode);
        choose(f, 45, "Нет выбора");
        f.type("Edit77", QStringLiteral("abc"));
        f.click("Button78");
        EXPECT_EQ(f.text("Edit76"), u("Нет выбора"));
        EXPECT_EQ(f.shell.warnings, 0);
        EXPECT_TRUE(fakes().errorTexts().isEmpty());
    }
}

TEST(TapePage, WidthPlaceholderWarnsOnEveryPress)
{
    PageFixture f(39);
    auto* thickness = f.get<ui::TComboBox>("ComboBox53");
    // at start the thickness list has no items: its position stays as it is
    f.pick("ComboBox52", 0);
    f.click("Button78");
    EXPECT_EQ(f.text("Edit76"), u("Нет выбора"));
    EXPECT_EQ(f.shell.warnings, 1);
    EXPECT_EQ(thickness->itemIndex(), -1);
    EXPECT_EQ(thickness->text(), u("Не выбрано"));

    // after a width, the placeholder brings back the old list's "Нет выбора"
    choose(f, 50, "2.5");
    // The letters are never parsed: the mode switch below clears the input back to "1".
    f.type("Edit77", QStringLiteral("x"));
    f.pick("ComboBox52", 0);
    f.chooseMode("RadioGroup39", 1); // the clear keeps the placeholder selected
    // Each of the two presses warns again, taking the count from 1 to 3.
    f.click("Button78");
    f.click("Button78");
    EXPECT_EQ(thickness->itemIndex(), 0);
    EXPECT_EQ(thickness->text(), u("Нет выбора"));
    EXPECT_EQ(f.text("Edit76"), u("Нет выбора"));
    EXPECT_EQ(f.shell.warnings, 3);
    EXPECT_TRUE(fakes().errorTexts().isEmpty());
}

TEST(TapePage, NothingSelectedLeavesTheResultEmptyWithoutWarning)
{
    PageFixture f(39);
    // Neither list is chosen, so compute writes nothing and does not warn.
    f.click("Button78"); // right after start
    EXPECT_EQ(f.text("Edit76"), QString());
    choose(f, 100, "3.0");
    f.click("Button78");
    // 100 × 3.0: 100 × 30 × 785 = 2355000 → 2355, shown as "2,355".
    ASSERT_EQ(f.text("Edit76"), u("2,355"));
    f.click("Button5"); // the width goes: nothing is selected
    f.click("Button78");
    EXPECT_EQ(f.text("Edit76"), QString());
    EXPECT_EQ(f.shell.warnings, 0);
}

TEST(TapePage, LettersWithACellChosenShowTheErrorAndKeepTheResult)
{
    PageFixture f(39);
    choose(f, 40, "2.0");
    f.click("Button78");
    // 40 × 2.0: 40 × 20 × 785 = 628000 → 628, so "0,628".
    ASSERT_EQ(f.text("Edit76"), u("0,628"));
    // The shared bar check drives the letters scenario on this page's input, compute button and
    // result.
    bar_checks::expectLettersKeepTheResult(f, "Edit77", "Button78", "Edit76", "1,2,3");
}

TEST(TapePage, EnteringTheInputEmptiesIt)
{
    PageFixture f(39);
    // Focus events need an active window; without it the focus-driven emptying checked below would
    // not happen.
    f.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
    auto* input = f.get<ui::TEdit>("Edit77");
    choose(f, 40, "2.0");
    f.type("Edit77", QStringLiteral("12"));
    // Entering the input by mouse empties it, whatever it held.
    QTest::mouseClick(input, Qt::LeftButton);
    EXPECT_EQ(input->text(), QString());
    QTest::keyClicks(input, QStringLiteral("3"));
    f.get<QWidget>("Button78")->setFocus(Qt::TabFocusReason);
    f.click("Button78");
    // The typed 3 times the 40 × 2.0 factor 0,628 gives "1,884".
    EXPECT_EQ(f.text("Edit76"), u("1,884"));
    // by the keyboard as well, whatever it held; the mass of the old length goes
    input->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(input->text(), QString());
    EXPECT_EQ(f.text("Edit76"), QString());
    // An empty input fails to parse: one error text, and the result stays empty.
    f.click("Button78");
    EXPECT_EQ(fakes().errorTexts(), QStringList { u("'' is not a valid floating point value") });
    EXPECT_EQ(f.text("Edit76"), QString());
}

TEST(TapePage, ExampleBlocksTheComputeUntilTheClear)
{
    PageFixture f(39);
    choose(f, 20, "1.2");
    f.type("Edit77", QStringLiteral("5"));
    f.click("Button78");
    // 20 × 1.2 is 0,188 per metre, so 5 metres give "0,94".
    ASSERT_EQ(f.text("Edit76"), u("0,94"));
    auto* example = f.get<ui::TLabel>("Label244");
    // Clicked twice to show that a repeat click leaves the same state.
    for (int k = 0; k < 2; ++k) {
        QTest::mouseClick(example, Qt::LeftButton);
        // The example only writes the texts "50" and "3.5"; no item is selected in either list.
        EXPECT_EQ(f.text("ComboBox52"), QStringLiteral("50"));
        EXPECT_EQ(f.text("ComboBox53"), QStringLiteral("3.5"));
        EXPECT_EQ(f.get<ui::TComboBox>("ComboBox52")->itemIndex(), -1);
        EXPECT_EQ(f.get<ui::TComboBox>("ComboBox53")->itemIndex(), -1);
        // 11 items: the placeholder plus width 20's 10 thicknesses, since the example does not
        // rebuild the list.
        EXPECT_EQ(f.get<ui::TComboBox>("ComboBox53")->count(), 11); // still width 20's list
        EXPECT_FALSE(f.get<QWidget>("Button78")->isEnabled());
        EXPECT_TRUE(f.get<QWidget>("Label245")->isVisible());
        EXPECT_EQ(f.text("Edit77"), QStringLiteral("5"));
        EXPECT_EQ(f.text("Edit76"), QString()); // no result beside the example's sizes
    }
    f.click("Button78"); // a disabled button takes no click
    EXPECT_EQ(f.text("Edit76"), QString());

    // The clear is what re-enables compute and hides the note.
    f.click("Button5");
    expectCleared(f);
}

TEST(TapePage, ModeSwitchClearsEndsTheExampleAndSetsTheCaptions)
{
    PageFixture f(39);
    // Switches to mode 1, then back to 0, each time from a computed result with the example shown.
    for (int mode : { 1, 0 }) {
        SCOPED_TRACE(mode);
        choose(f, 50, "3.0");
        f.type("Edit77", QStringLiteral("4"));
        f.click("Button78");
        QTest::mouseClick(f.get<QWidget>("Label244"), Qt::LeftButton);
        f.chooseMode("RadioGroup39", mode);
        // The input and result captions swap between length and mass with the mode.
        EXPECT_EQ(f.text("Label242"), u(mode == 0 ? "Длина, в метрах" : "Масса, в килограммах"));
        EXPECT_EQ(f.text("Label241"), u(mode == 0 ? "Масса, в килограммах" : "Длина, в метрах"));
        expectCleared(f);
    }
}

TEST(TapePage, ClearKeepsTheThicknessItemsOfTheLastWidth)
{
    PageFixture f(39);
    // Only a width is picked; its 9-thickness list must outlast the clear.
    f.pick("ComboBox52", widthPosition(50));
    f.click("Button5");
    expectCleared(f);
    EXPECT_EQ(
        f.get<ui::TComboBox>("ComboBox53")->items().join(' '), u("Нет выбора 1.4 1.5 1.6 1.8 2.0 2.2 2.5 3.0 3.5"));
}

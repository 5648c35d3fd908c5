// Steel and brass nut pages 49 and 50: tables, layout, mode switch, clear, compute.
#include "calculators/nonferrous/nuts.h"
#include "common/fake_services.h"
#include "common/page_checks.h"
#include "common/page_fixture.h"

#include <cmath>
#include <gtest/gtest.h>

using testing_support::fakes;
using testing_support::PageFixture;
using testing_support::tabSequence;
using testing_support::u;

namespace {

// The form names of one nut page and what it shows.
struct NutPage {
    // Page number given to PageFixture and looked up by page(); the rows below use only 49 and 50.
    int number;
    // Radio group whose index 0 computes a mass from a count and whose index 1 computes a count
    // from a mass, going by the items checked in StartWithTheFormsTexts.
    const char* mode;
    const char* sizeCaption;
    // Size list: index 0 is the placeholder item, indexes 1 to 14 are the table rows in order, and
    // -1 means nothing is picked.
    const char* list;
    const char* inputCaption;
    const char* input;
    const char* inputUnit;
    // Group box that must be the result edit's parent.
    const char* group;
    const char* resultCaption;
    const char* result;
    const char* resultUnit;
    const char* compute;
    const char* clear;
    // Whole status-bar text expected after hovering over the page.
    const char* status;
};

// One row per page; the tests loop over both, so every check runs on the steel page 49 and the
// brass page 50 alike.
const NutPage kPages[] = {
    { 49, "RadioGroup48", "Label296", "ComboBox67", "Label298", "Edit96", "Label299", "GroupBox48", "Label300",
        "Edit97", "Label301", "Button95", "Button96", "Текущий расчет: Гайка стальная с крупным шагом резьбы" },
    { 50, "RadioGroup50", "Label306", "ComboBox69", "Label307", "Edit100", "Label308", "GroupBox50", "Label309",
        "Edit101", "Label310", "Button99", "Button100", "Текущий расчет: Гайка из латуни с крупным шагом резьбы" },
};

// Any number other than 49 yields the brass row, so callers must pass only 49 or 50.
const NutPage& page(int number) { return number == 49 ? kPages[0] : kPages[1]; }

// Drops the digits past `places` by flooring the scaled value; the 1e-9 nudge keeps a product that
// lands a hair under a whole number from losing its last digit. Example: 1 / 2.116 = 0.472589…,
// times 10^4 is 4725.89…, which floors to 4725 and gives 0.4725.
long double cutTo(long double v, int places)
{
    const long double scale = std::pow(10.0L, places);
    return std::floor(v * scale + 1e-9L) / scale;
}

} // namespace

// Each inverse must be the reciprocal of its forward factor to within 1e-17, except in the steel
// rows 8,0 and 10,0, whose inverse is the reciprocal cut after four decimals.
TEST(NutTables, InversesAreFullReciprocalsButTheTwoShortenedSteelRows)
{
    const std::span<const calc::Factor> tables[] = { calc::kSteelNuts, calc::kBrassNuts };
    for (auto table : tables) {
        // 14 rows per table, one for each size after the list's placeholder.
        ASSERT_EQ(table.size(), 14u);
        for (const calc::Factor& row : table) {
            SCOPED_TRACE(testing::Message() << row.label << " " << double(row.forward));
            const std::string label = row.label;
            // The span carries no name, so the steel table is told apart by its data pointer; the
            // label is copied to std::string so that == compares text rather than pointers.
            if (table.data() == calc::kSteelNuts && (label == "8,0" || label == "10,0"))
                EXPECT_EQ(row.inverse, cutTo(1 / row.forward, 4));
            else
                EXPECT_NEAR(double(row.inverse * row.forward), 1.0, 1e-17);
        }
    }
    // Pins the two cut values exactly: 1 / 2.116 cuts to 0.4725, not to the rounded 0.4726.
    EXPECT_EQ(calc::kSteelNuts[0].inverse, 0.4725L);
    EXPECT_EQ(calc::kSteelNuts[1].inverse, 0.2927L);
    // The same label sits at each index, so row k names the same thread diameter in both tables.
    for (int k = 0; k < 14; ++k)
        EXPECT_STREQ(calc::kSteelNuts[k].label, calc::kBrassNuts[k].label);
}

// A brass nut weighs its steel twin times 1.080, rounded half up to grams per
// thousand, worked in whole thousandths.
TEST(NutTables, BrassNutsAreTheSteelNutsTimesOnePointZeroEight)
{
    // Works in whole thousandths to avoid binary rounding: steel 2.116 reads as 2116, 2116 × 1080
    // = 2285280, and adding 500 then dividing by 1000 gives 2285, the brass 2.285 pinned below.
    for (int k = 0; k < 14; ++k) {
        SCOPED_TRACE(calc::kBrassNuts[k].label);
        const long long steel = std::llround(calc::kSteelNuts[k].forward * 1000);
        EXPECT_EQ(std::llround(calc::kBrassNuts[k].forward * 1000), (steel * 1080 + 500) / 1000);
    }
    // The end rows are pinned to fixed numbers, so an error shared by both tables still shows.
    EXPECT_EQ(calc::kBrassNuts[0].forward, 2.285L);
    EXPECT_EQ(calc::kBrassNuts[13].forward, 484.302L);
}

TEST(NutPages, StartWithTheFormsTexts)
{
    for (const NutPage& p : kPages) {
        SCOPED_TRACE(p.number);
        PageFixture f(p.number);
        EXPECT_EQ(f.page->objectName(), QStringLiteral("abcPage%1").arg(p.number));
        auto* list = f.get<ui::TComboBox>(p.list);
        EXPECT_EQ(list->items(),
            QStringList({ "Не выбрано", "8,0", "10,0", "12,0", "14,0", "16,0", "18,0", "20,0", "22,0", "24,0",
                "27,0", "30,0", "36,0", "42,0", "48,0" }));
        // No item is selected at start, although the list text shows the placeholder caption.
        EXPECT_EQ(list->itemIndex(), -1);
        auto* mode = f.get<ui::TRadioGroup>(p.mode);
        EXPECT_EQ(mode->items(), QStringList({ "Массу по количеству", "Количество по массе" }));
        EXPECT_EQ(mode->itemIndex(), 0);
        EXPECT_EQ(f.get<ui::TEdit>(p.result)->parentWidget(), f.get<ui::TGroupBox>(p.group));
        EXPECT_TRUE(f.get<ui::TEdit>(p.result)->isReadOnly());
        const std::pair<const char*, const char*> texts[] = {
            { p.mode, "Расчитать" },
            { p.sizeCaption, "Диаметр резьбы, мм." },
            { p.list, "Ваш выбор" },
            { p.inputCaption, "Количество:" },
            { p.input, "1" },
            { p.inputUnit, "штук" },
            { p.group, "Итоги расчета:" },
            { p.resultCaption, "Масса " },
            { p.result, "" },
            { p.resultUnit, "килограмм (ов)" },
            { p.compute, "&Расчет" },
            { p.clear, "&Очистить" },
        };
        for (const auto& [name, text] : texts)
            EXPECT_EQ(f.text(name), u(text)) << name;
        // The names are handed over in the expected focus order and must come back unchanged:
        // mode, list, input, result, compute, clear.
        const QStringList order = { p.mode, p.list, p.input, p.result, p.compute, p.clear };
        EXPECT_EQ(tabSequence(f.page, order), order);
    }
}

TEST(NutPages, HoverNamesTheProductAndEnablesTheReportButton)
{
    for (const NutPage& p : kPages) {
        SCOPED_TRACE(p.number);
        PageFixture f(p.number);
        f.hover();
        EXPECT_EQ(f.shell.status, u(p.status));
        EXPECT_TRUE(f.shell.reportButtonEnabled);
    }
}

// Forward factors are kilograms per thousand nuts. Mode 0 gives count × forward / 1000, so size 1
// with 1 nut gives 2.116 / 1000 = 0,002116. Mode 1 gives mass × inverse × 1000, so 0.4725 × 1000 =
// 472,5. Results show up to 15 significant digits with a comma.
TEST(NutPages, ComputeCountsPiecesAgainstTheThousandsTable)
{
    struct Case {
        int page;
        int mode;
        // List index: 1 to 14 are the table rows.
        int size;
        const char* input;
        const char* expected;
    };
    const Case cases[] = {
        { 49, 0, 1, "1", "0,002116" },
        { 49, 0, 1, "1000", "2,116" },
        { 49, 0, 14, "1", "0,448428" },
        { 49, 1, 1, "1", "472,5" }, // the shortened inverse, not 472,59
        { 49, 1, 2, "1", "292,7" },
        { 49, 1, 3, "1", "159,821000479463" },
        { 49, 1, 14, "1", "2,23001239886894" },
        { 50, 0, 1, "1", "0,002285" },
        { 50, 0, 14, "1000", "484,302" },
        { 50, 1, 1, "1", "437,636761487965" },
        { 50, 1, 8, "1", "27,1237929912119" },
        { 50, 0, 6, "1000", "18,6" },
        { 50, 1, 6, "1", "53,7634408602151" },
        { 49, 1, 1, "0,5", "236,25" }, // counts are not made whole
        { 50, 0, 5, "-2", "-0,028974" },
        { 49, 0, 7, "0", "0" },
    };
    // A fresh fixture per case keeps one case's mode or size from reaching the next; no case may
    // raise an error box.
    for (const Case& c : cases) {
        const NutPage& p = page(c.page);
        SCOPED_TRACE(testing::Message() << c.page << " mode " << c.mode << " size " << c.size << " " << c.input);
        PageFixture f(c.page);
        EXPECT_EQ(f.compute(p, c.mode, c.size, u(c.input)), u(c.expected));
        EXPECT_TRUE(fakes().errorTexts().isEmpty());
    }
}

// Every brass nut on its page, in both modes, against its steel twin times 1.080.
TEST(NutPages, EveryBrassNutWeighsItsSteelTwinTimesOnePointZeroEight)
{
    // Runs all 14 brass sizes through the page in both modes, with the expected mass built from
    // the steel table rather than the brass one.
    const NutPage& p = page(50);
    for (int mode : { 0, 1 }) {
        // One fixture per mode; the 14 computes then run on the same page one after another.
        PageFixture f(50);
        for (int k = 0; k < 14; ++k) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " " << calc::kSteelNuts[k].label);
            const long long steel = std::llround(calc::kSteelNuts[k].forward * 1000);
            const long long brass = (steel * 1080 + 500) / 1000;
            // Writes the brass mass as comma text, so 2285 becomes "2,285", and reads it back with
            // parseNumber so the expectation passes through the same parse and format as the
            // page's result.
            const QString mass = QStringLiteral("%1,%2").arg(brass / 1000).arg(brass % 1000, 3, 10, QLatin1Char('0'));
            const ui::Real kilograms = ui::parseNumber(mass);
            // Mode 0 with 1000 nuts yields the per-thousand mass itself; mode 1 with 1 kg yields
            // 1000 / mass, e.g. 1000 / 2.285 = 437,636761487965.
            const QString expected = mode == 0 ? ui::formatNumber(kilograms) : ui::formatNumber(1000 / kilograms);
            EXPECT_EQ(f.compute(p, mode, k + 1, mode == 0 ? QStringLiteral("1000") : QStringLiteral("1")), expected);
        }
    }
}

// With index -1 and then with the placeholder at index 0, compute writes the no-choice text even
// for the input "abc" and raises no error box, so the size is checked before the input is read.
TEST(NutPages, NoSizeWritesNoChoiceWithoutReadingTheInput)
{
    for (const NutPage& p : kPages) {
        for (int mode : { 0, 1 }) {
            SCOPED_TRACE(testing::Message() << p.number << " mode " << mode);
            PageFixture f(p.number);
            if (mode == 1)
                f.chooseMode(p.mode, 1);
            f.click(p.compute); // nothing chosen at start
            EXPECT_EQ(f.text(p.result), u("Нет выбора"));
            // Emptied so the second check proves that compute wrote the text again rather than
            // leaving the first one in place.
            f.get<ui::TEdit>(p.result)->setText(QString());
            f.pick(p.list, 0);
            f.type(p.input, QStringLiteral("abc"));
            f.click(p.compute);
            EXPECT_EQ(f.text(p.result), u("Нет выбора"));
            EXPECT_TRUE(fakes().errorTexts().isEmpty());
        }
    }
}

TEST(NutPages, InputThatIsNoNumberShowsTheErrorAndKeepsTheResult)
{
    for (const NutPage& p : kPages) {
        // The empty text and "2.5" fail like letters, since the comma is the decimal separator.
        // "1E4931" parses, but at mode 1 and size 3 the product 1E4931 × 159.82… passes the long
        // double maximum of about 1.19E4932.
        for (const char* input : { "abc", "", "2.5", "1E4931" }) {
            SCOPED_TRACE(testing::Message() << p.number << " " << input);
            // The fakes are shared across fixtures, so earlier boxes are dropped before the exact
            // count checked below.
            fakes().boxes.clear();
            PageFixture f(p.number);
            f.chooseMode(p.mode, 1);
            f.pick(p.list, 3);
            f.click(p.compute);
            const QString before = f.text(p.result);
            f.type(p.input, u(input));
            EXPECT_EQ(f.text(p.result), QString()); // the typed input empties the result
            // Restores the earlier result from code, so the check after the error shows that
            // compute left the field untouched.
            f.get<ui::TEdit>(p.result)->setText(before);
            f.click(p.compute);
            ASSERT_EQ(fakes().errorTexts().size(), 1);
            EXPECT_EQ(fakes().errorTexts().first(),
                std::string(input) == "1E4931" ? u("Floating point overflow")
                                                : u("'%1' is not a valid floating point value").arg(u(input)));
            EXPECT_EQ(f.text(p.result), before);
        }
    }
}

TEST(NutPages, ModeSwitchClearsThenSetsTheCaptions)
{
    for (const NutPage& p : kPages) {
        SCOPED_TRACE(p.number);
        PageFixture f(p.number);
        const char* captions[] = { p.inputCaption, p.inputUnit, p.resultCaption, p.resultUnit };
        const char* mode1[] = { "Масса:", "килограмм (ов)", "Количество:", "штук" };
        const char* mode0[] = { "Количество:", "штук", "Масса:", "килограмм (ов)" };
        // Mode 1 first, then back to 0, each time from a computed result, so both directions of
        // the switch are checked.
        for (int mode : { 1, 0 }) {
            SCOPED_TRACE(mode);
            f.pick(p.list, 4);
            f.type(p.input, QStringLiteral("7"));
            f.click(p.compute);
            f.chooseMode(p.mode, mode);
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(f.text(captions[k]), u(mode == 1 ? mode1[k] : mode0[k])) << captions[k];
            EXPECT_EQ(f.text(p.list), u("Ваш выбор"));
            EXPECT_EQ(f.text(p.input), QStringLiteral("1"));
            EXPECT_EQ(f.text(p.result), QString());
            // The size chosen before the clear no longer counts.
            f.click(p.compute);
            EXPECT_EQ(f.text(p.result), u("Нет выбора"));
        }
    }
}

TEST(NutPages, ClearResetsTheFieldsAndAnotherSizeEmptiesTheOldResult)
{
    for (const NutPage& p : kPages) {
        SCOPED_TRACE(p.number);
        PageFixture f(p.number);
        f.pick(p.list, 1);
        f.type(p.input, QStringLiteral("5"));
        f.click(p.compute);
        ASSERT_FALSE(f.text(p.result).isEmpty());
        // Picking another size empties the result but keeps the typed count.
        f.pick(p.list, 2);
        EXPECT_EQ(f.text(p.result), QString());
        EXPECT_EQ(f.text(p.input), QStringLiteral("5"));
        f.click(p.compute);
        // Clear resets the list to no selection, the input to 1 and the result to empty, yet
        // leaves the captions as they were.
        f.click(p.clear);
        EXPECT_EQ(f.text(p.list), u("Ваш выбор"));
        EXPECT_EQ(f.get<ui::TComboBox>(p.list)->itemIndex(), -1);
        EXPECT_EQ(f.text(p.input), QStringLiteral("1"));
        EXPECT_EQ(f.text(p.result), QString());
        EXPECT_EQ(f.text(p.resultCaption), u("Масса ")); // the form's caption until a mode switch
    }
}

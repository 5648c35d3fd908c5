// Channel pages 13, 15, 16 and 17: tables, layout, mode switch, clear, compute.
#include "calculators/products/channels.h"
#include "common/fake_services.h"
#include "common/page_checks.h"
#include "common/page_fixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <span>

using testing_support::fakes;
using testing_support::PageFixture;
using testing_support::roundTo;
using testing_support::tabSequence;
using testing_support::u;

namespace {

// The form names of one channel page and what it shows.
struct ChannelPage {
    // The page number passed to PageFixture and matched by page().
    int number;
    // Every name field holds an objectName looked up through the fixture. mode is the radio group
    // that switches between mass by length and length by mass.
    const char* mode;
    const char* sizeCaption;
    const char* list;
    const char* inputCaption;
    const char* input;
    const char* inputUnit;
    const char* group;
    const char* resultCaption;
    const char* result;
    const char* resultUnit;
    const char* compute;
    const char* clear;
    // The count of real sizes with the placeholder excluded. The list holds sizes + 1 items, so
    // sizes is also the last pickable position.
    int sizes;
    // The status line the shell shows on hover.
    const char* status;
};

// Rows for pages 13, 15, 16 and 17. Tests index them 0 to 3 in this order, matching the size lists
// checked at start.
const ChannelPage kPages[] = {
    { 13, "RadioGroup14", "Label67", "ComboBox14", "Label68", "Edit25", "Label69", "GroupBox13", "Label70", "Edit26",
        "Label71", "Button27", "Button28", 22, "Текущий расчет: Швеллер с уклоном внутренних граней полок" },
    { 15, "RadioGroup15", "Label72", "ComboBox15", "Label73", "Edit27", "Label74", "GroupBox14", "Label75", "Edit28",
        "Label76", "Button29", "Button30", 22, "Текущий расчет: Швеллер с паралельными гранями полок" },
    { 16, "RadioGroup16", "Label77", "ComboBox16", "Label78", "Edit29", "Label79", "GroupBox15", "Label80", "Edit30",
        "Label81", "Button31", "Button32", 4, "Текущий расчет: Швеллер специальные для автомобилестроения" },
    { 17, "RadioGroup17", "Label82", "ComboBox17", "Label83", "Edit31", "Label84", "GroupBox16", "Label85", "Edit32",
        "Label86", "Button33", "Button34", 10, "Текущий расчет: Швеллер специальные для вогоностроения" },
};

// A linear search by page number. An unknown number throws logic_error, which fails the calling
// test.
const ChannelPage& page(int number)
{
    for (const ChannelPage& p : kPages)
        if (p.number == number)
            return p;
    throw std::logic_error("no such channel page");
}



} // namespace

// For each row of the three tables, the stored inverse must equal 1 / forward rounded to five
// places. For 4.84, 1 / 4.84 = 0.2066115..., which gives 0.20661, the value page 13 computes in
// mode 1.
TEST(ChannelTables, EveryInverseIsTheReciprocalRoundedToFivePlaces)
{
    const std::span<const calc::Factor> tables[] = { calc::kSlopedFlanges, calc::kMotorVehicle, calc::kRailwayCar };
    for (auto table : tables)
        for (const calc::Factor& row : table) {
            SCOPED_TRACE(row.label);
            // Comparing as double with a 1e-12 tolerance allows for the binary representation of
            // both sides.
            EXPECT_NEAR(double(roundTo(1 / row.forward, 5)), double(row.inverse), 1e-12);
        }
}

TEST(ChannelPages, StartWithTheFormsTextsAndTheirOwnSizeLists)
{
    // One list per kPages row. Page 15 repeats page 13's numbers with a "П" suffix, and fractional
    // sizes use the comma.
    const QStringList lists[] = {
        { "Не выбрано", "5", "6,5", "8", "10", "12", "14", "14а", "16", "16а", "18", "18а", "20", "20а", "22", "22а",
            "24", "24а", "27", "30", "33", "36", "40" },
        { "Не выбрано", "5П", "6,5П", "8П", "10П", "12П", "14П", "14аП", "16П", "16аП", "18П", "18аП", "20П", "20аП",
            "22П", "22аП", "24П", "24аП", "27П", "30П", "33П", "36П", "40П" },
        { "Не выбрано", "18С", "18Са", "20С", "30С" },
        { "Не выбрано", "8В", "14В", "18В", "20В", "20В-1", "20В-2", "26В", "30В", "30В-1", "30В-2" },
    };
    for (int k = 0; k < 4; ++k) {
        const ChannelPage& p = kPages[k];
        SCOPED_TRACE(p.number);
        PageFixture f(p.number);
        // The page widget is named after its number, e.g. "abcPage13".
        EXPECT_EQ(f.page->objectName(), QStringLiteral("abcPage%1").arg(p.number));
        auto* list = f.get<ui::TComboBox>(p.list);
        EXPECT_EQ(list->items(), lists[k]);
        // The count includes the placeholder, yet the index is -1: "Не выбрано" is shown with
        // nothing selected.
        EXPECT_EQ(list->count(), p.sizes + 1);
        EXPECT_EQ(list->itemIndex(), -1);
        auto* mode = f.get<ui::TRadioGroup>(p.mode);
        EXPECT_EQ(mode->items(), QStringList({ "Массу по длине", "Длину по массе" }));
        EXPECT_EQ(mode->itemIndex(), 0);
        // All four pages share one layout.
        EXPECT_EQ(mode->geometry(), QRect(16, 16, 321, 105));
        EXPECT_EQ(list->geometry(), QRect(16, 152, 113, 22));
        EXPECT_EQ(f.get<ui::TGroupBox>(p.group)->geometry(), QRect(16, 200, 321, 105));
        // The result edit sits inside the results group box.
        EXPECT_EQ(f.get<ui::TEdit>(p.result)->parentWidget(), f.get<ui::TGroupBox>(p.group));
        const std::pair<const char*, const char*> texts[] = {
            { p.mode, "Расчитать" },
            { p.sizeCaption, "Номер швеллера:" },
            { p.list, "Не выбрано" },
            { p.inputCaption, "Длина:" },
            { p.input, "1" },
            { p.inputUnit, "метр (ов)" },
            { p.group, "Итоги расчета:" },
            { p.resultCaption, "Масса:" },
            { p.result, "" },
            { p.resultUnit, "килограммы" },
            { p.compute, "&Расчет" },
            { p.clear, "&Очистить" },
        };
        for (const auto& [name, text] : texts)
            EXPECT_EQ(f.text(name), u(text)) << name;
    }
}

TEST(ChannelPages, TabGoesModeListInputResultComputeClear)
{
    for (const ChannelPage& p : kPages) {
        SCOPED_TRACE(p.number);
        PageFixture f(p.number);
        // Tab must run mode, list, input, result, compute, clear on every page.
        const QStringList order = { p.mode, p.list, p.input, p.result, p.compute, p.clear };
        EXPECT_EQ(tabSequence(f.page, order), order);
    }
}

// Hover sets each page's own status line, enables the report button and leaves the report menu
// disabled.
TEST(ChannelPages, HoverNamesTheProductAndEnablesTheReportButtonOnly)
{
    for (const ChannelPage& p : kPages) {
        SCOPED_TRACE(p.number);
        PageFixture f(p.number);
        f.hover();
        EXPECT_EQ(f.shell.status, u(p.status));
        EXPECT_TRUE(f.shell.reportButtonEnabled);
        EXPECT_FALSE(f.shell.reportMenuEnabled);
    }
}

// Each case goes through f.compute with the page row, mode, list position and input text, and
// compares the returned result text.
TEST(ChannelPages, ComputeGivesTheTableValueInEitherMode)
{
    struct Case {
        int page;
        int mode;
        int size;
        const char* input;
        const char* expected;
    };
    // In mode 0 the size factor multiplies the input. On both pages 13 and 15, size 22 gives 2.5 *
    // 48.3 = 120,75. On page 13, size 16 gives -2 * 24 = -48, keeping the sign. "1E3" is read as
    // 1000, giving 1000 * 39.1 = 39100, and " 2 " with spaces is read as 2. An input of 0 gives 0
    // in mode 1 as well.
    const Case cases[] = {
        { 13, 0, 1, "1", "4,84" },
        { 13, 1, 1, "1", "0,20661" },
        { 15, 0, 22, "2,5", "120,75" },
        { 13, 0, 22, "2,5", "120,75" },
        { 16, 1, 2, "1", "0,04348" },
        { 17, 0, 4, "3", "67,89" },
        { 17, 1, 10, "1", "0,0179" },
        { 17, 1, 1, "1", "0,10799" },
        { 16, 0, 4, "1E3", "39100" },
        { 13, 0, 16, "-2", "-48" },
        { 15, 1, 14, "0", "0" },
        { 17, 0, 3, " 2 ", "68,08" },
    };
    for (const Case& c : cases) {
        const ChannelPage& p = page(c.page);
        SCOPED_TRACE(testing::Message() << c.page << " mode " << c.mode << " size " << c.size << " " << c.input);
        PageFixture f(c.page);
        EXPECT_EQ(f.compute(p, c.mode, c.size, u(c.input)), u(c.expected));
        EXPECT_TRUE(fakes().errorTexts().isEmpty());
    }
}

// Without a real size chosen, compute writes "Нет выбора" in both modes and leaves the list text
// alone. The input is not parsed then, so "abc" raises no error.
TEST(ChannelPages, NothingChosenWritesNoChoiceWithoutReadingTheInput)
{
    for (const ChannelPage& p : kPages) {
        for (int mode : { 0, 1 }) {
            SCOPED_TRACE(testing::Message() << p.number << " mode " << mode);
            PageFixture f(p.number);
            if (mode == 1)
                f.chooseMode(p.mode, 1);
            f.click(p.compute); // nothing selected at start
            EXPECT_EQ(f.text(p.result), u("Нет выбора"));
            EXPECT_EQ(f.text(p.list), u("Не выбрано"));

            // Emptying the result first makes the second "Нет выбора" come from the second click.
            f.get<ui::TEdit>(p.result)->setText(QString());
            f.pick(p.list, 0); // the placeholder item
            f.type(p.input, QStringLiteral("abc"));
            f.click(p.compute);
            EXPECT_EQ(f.text(p.result), u("Нет выбора"));
            EXPECT_TRUE(fakes().errorTexts().isEmpty());
        }
    }
}

// Each input fails: letters, a point decimal in the comma locale and an empty field give the "not
// a valid floating point value" text, while "1E4932" gives an overflow message instead.
TEST(ChannelPages, InputThatIsNoNumberShowsTheErrorAndKeepsTheResult)
{
    struct Case {
        const char* input;
        const char* error;
    };
    const Case cases[] = {
        { "abc", "'abc' is not a valid floating point value" },
        { "2.5", "'2.5' is not a valid floating point value" },
        { "", "'' is not a valid floating point value" },
        { "1E4932", "Floating point overflow" },
    };
    for (const ChannelPage& p : kPages) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << p.number << " " << c.input);
            // The boxes recorded by fakes() are cleared for each case, so errorTexts holds only
            // this case's message.
            fakes().boxes.clear();
            PageFixture f(p.number);
            // Picking the last real size gives a non-empty result to protect.
            f.pick(p.list, p.sizes);
            f.click(p.compute);
            const QString before = f.text(p.result);
            ASSERT_FALSE(before.isEmpty());
            f.type(p.input, u(c.input));
            EXPECT_EQ(f.text(p.result), QString()); // the typed input empties the result
            // The old value is put back so the check afterwards shows that the failed compute kept
            // it.
            f.get<ui::TEdit>(p.result)->setText(before);
            f.click(p.compute);
            EXPECT_EQ(fakes().errorTexts(), QStringList { u(c.error) });
            EXPECT_EQ(f.text(p.result), before);
            // The rejected input text stays in the edit.
            EXPECT_EQ(f.text(p.input), u(c.input));
        }
    }
}

// Each mode switch sets the captions of the new mode and clears the list, input and result. Modes
// run 1 then 0, so each switch changes away from the current mode.
TEST(ChannelPages, ModeSwitchClearsAndSetsTheCaptionsOfTheNewMode)
{
    for (const ChannelPage& p : kPages) {
        SCOPED_TRACE(p.number);
        PageFixture f(p.number);
        const char* captions[] = { p.inputCaption, p.inputUnit, p.resultCaption, p.resultUnit };
        const char* mode1[] = { "Масса:", "килограмм (ов)", "Длина:", "метр (ов)" };
        const char* mode0[] = { "Длина:", "метр (ов)", "Масса:", "килограмм (ов)" };
        for (int mode : { 1, 0 }) {
            SCOPED_TRACE(mode);
            // The size is re-picked on each round because the previous switch cleared the list.
            f.pick(p.list, 2);
            f.type(p.input, QStringLiteral("7"));
            f.click(p.compute);
            // A real result comes first, so the empty result checked below comes from the switch.
            ASSERT_NE(f.text(p.result), u("Нет выбора"));

            f.chooseMode(p.mode, mode);
            EXPECT_EQ(f.get<ui::TRadioGroup>(p.mode)->itemIndex(), mode);
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(f.text(captions[k]), u(mode == 1 ? mode1[k] : mode0[k])) << captions[k];
            EXPECT_EQ(f.text(p.list), u("Не выбрано"));
            EXPECT_EQ(f.text(p.input), QStringLiteral("1"));
            EXPECT_EQ(f.text(p.result), QString());
            // The number chosen before no longer counts as chosen.
            f.click(p.compute);
            EXPECT_EQ(f.text(p.result), u("Нет выбора"));
        }
    }
}

// Clear resets the list to index -1, the input to 1 and the result to empty, but keeps mode 1 and
// its captions. A compute afterwards has no size and writes "Нет выбора".
TEST(ChannelPages, ClearResetsListInputAndResultButKeepsTheMode)
{
    for (const ChannelPage& p : kPages) {
        SCOPED_TRACE(p.number);
        PageFixture f(p.number);
        f.chooseMode(p.mode, 1);
        f.pick(p.list, 1);
        f.type(p.input, QStringLiteral("3"));
        f.click(p.compute);
        f.click(p.clear);
        EXPECT_EQ(f.text(p.list), u("Не выбрано"));
        EXPECT_EQ(f.get<ui::TComboBox>(p.list)->itemIndex(), -1);
        EXPECT_EQ(f.text(p.input), QStringLiteral("1"));
        EXPECT_EQ(f.text(p.result), QString());
        EXPECT_EQ(f.get<ui::TRadioGroup>(p.mode)->itemIndex(), 1);
        EXPECT_EQ(f.text(p.inputCaption), u("Масса:"));
        f.click(p.compute);
        EXPECT_EQ(f.text(p.result), u("Нет выбора"));
    }
}

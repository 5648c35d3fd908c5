// Pages 4, 5 and 2: the I-beam pages that share one body.
#include "calculators/products/beams.h"
#include "calculators/products/page1.h"
#include "common/fake_services.h"
#include "common/page_checks.h"
#include "common/page_fixture.h"

#include <QSet>
#include <cmath>
#include <gtest/gtest.h>

using testing_support::fakes;
using testing_support::PageFixture;
using testing_support::u;

namespace {

// The form names of one page's controls by role.
struct BeamPageNames {
    // The page number, given to PageFixture and used to name each instance.
    int page;
    const char* mode;
    const char* list;
    const char* inputCaption;
    const char* input;
    const char* inputUnit;
    const char* resultCaption;
    const char* result;
    const char* resultUnit;
    const char* clear;
    const char* compute;
    // The list's text at start; page 2 starts with a different placeholder text than pages 4 and
    // 5, yet the mode-switch and clear tests expect "Нет выбора" on all three pages.
    const char* initialListText;
    // The status-bar text expected once the pointer hovers over the page.
    const char* status;
    // The page's rows in list order: list position k + 1 holds row k, because position 0 is the
    // placeholder item.
    std::span<const calc::Factor> table;
};

// One entry per page; the parameterized suite runs each test once per entry, in this order.
const BeamPageNames kPages[] = {
    {4, "RadioGroup5", "ComboBox4", "Label18", "Edit7", "Label19", "Label20", "Edit8", "Label21", "Button8", "Button9",
     "Нет выбора", "Текущий расчет: Двутавры стальные горячекатанные", calc::Page4::kTable},
    {5, "RadioGroup6", "ComboBox5", "Label23", "Edit9", "Label24", "Label25", "Edit10", "Label26", "Button11",
     "Button10", "Нет выбора", "Текущий расчет: Двутавры стальные горячекатанные с паралельными гранями полок",
     calc::Page5::kTable},
    {2, "RadioGroup1", "ComboBox1", "Label2", "Edit1", "Label3", "Label4", "Edit2", "Label5", "Button1", "Button2",
     "Не выбрано", "Текущий расчет: Балки двутавровые стальные специальные", calc::Page2::kTable},
};

class BeamPageTest : public ::testing::TestWithParam<BeamPageNames> {
protected:
    const BeamPageNames& n = GetParam();
    // Every test gets a fresh page built for its parameter; f reads GetParam() itself, so it does
    // not depend on n being set first.
    PageFixture f{GetParam().page};

    // Switches the mode only when it differs, then picks and types. A switch clears the list,
    // input and result, so picking and typing must come after it. A negative pos leaves the list
    // as it is. Returns the result text after the compute.
    QString compute(int mode, int pos, const QString& input)
    {
        if (mode != f.get<ui::TRadioGroup>(n.mode)->itemIndex())
            f.chooseMode(n.mode, mode);
        if (pos >= 0)
            f.pick(n.list, pos);
        f.type(n.input, input);
        f.click(n.compute);
        return f.text(n.result);
    }
    // In the order input caption, input unit, result caption, result unit, matching the expected
    // lists below.
    QStringList captions() const
    {
        return {f.text(n.inputCaption), f.text(n.inputUnit), f.text(n.resultCaption), f.text(n.resultUnit)};
    }
};

// Gives the instances readable names such as Page4 instead of numeric indexes.
std::string pageName(const ::testing::TestParamInfo<BeamPageNames>& info)
{
    return "Page" + std::to_string(info.param.page);
}

INSTANTIATE_TEST_SUITE_P(IBeams, BeamPageTest, ::testing::ValuesIn(kPages), pageName);

// Counts the rows, then checks each stored inverse against 1 / forward, with both taken as
// integers in units of 10^-5. For example, forward 36.5 gives 100000 / 36.5 = 2739.7, which rounds
// to 2740, so the inverse must be 0.02740.
TEST(BeamTables, CountsAndInverseIsReciprocalRoundedToFivePlaces)
{
    struct Expect {
        int page;
        std::span<const calc::Factor> table;
        size_t rows;
    };
    for (const Expect& e : {Expect{4, calc::Page4::kTable, 23}, Expect{5, calc::Page5::kTable, 35},
                            Expect{2, calc::Page2::kTable, 12}}) {
        // ASSERT stops the test at the first page with a wrong row count, before it walks that
        // page's rows.
        ASSERT_EQ(e.table.size(), e.rows) << "page " << e.page;
        for (const calc::Factor& row : e.table)
            EXPECT_EQ(std::llround(100000.0L / row.forward), std::llround(row.inverse * 100000.0L))
                << "page " << e.page << " " << row.label;
    }
}

// Masses grow along each list, which runs by size; the steps down that the
// stored masses take (a heavier variant before the next size's lightest, the
// special series after the plain one) stay as stored and are listed here.
TEST(BeamTables, MassesGrowAlongTheList)
{
    struct Table {
        int page;
        std::span<const calc::Factor> rows;
    };
    const Table tables[] = {{1, calc::Page1::kTable}, {2, calc::Page2::kTable}, {4, calc::Page4::kTable},
                            {5, calc::Page5::kTable}};
    // Each entry reads "page previous > next". Equal masses count as a step down, because the
    // check uses <=.
    const QSet<QString> stepsDown = {"1 35ДБ1 > 36ДБ1", "2 36С > 18М", "5 14Б2 > 16Б1", "5 16Б2 > 18Б1"};
    QStringList unexpected;
    for (const Table& t : tables)
        for (size_t k = 1; k < t.rows.size(); ++k) {
            const QString step
                = QStringLiteral("%1 %2 > %3").arg(t.page).arg(u(t.rows[k - 1].label), u(t.rows[k].label));
            // The != flags both an unlisted drop and a listed step that no longer drops, so the
            // list must match the tables exactly.
            if ((t.rows[k].forward <= t.rows[k - 1].forward) != stepsDown.contains(step))
                unexpected << step;
        }
    // Gathering every offending step into one list shows all of them in a single failure.
    EXPECT_EQ(unexpected, QStringList());
}

TEST_P(BeamPageTest, StartsWithFormTextsAndTheTableAsItems)
{
    EXPECT_EQ(f.get<ui::TRadioGroup>(n.mode)->items(), (QStringList{"Массу по длине", "Длину по массе"}));
    EXPECT_EQ(f.get<ui::TRadioGroup>(n.mode)->itemIndex(), 0);
    EXPECT_EQ(f.text(n.list), QString::fromUtf8(n.initialListText));
    EXPECT_EQ(f.get<ui::TComboBox>(n.list)->itemIndex(), -1);
    // The items are the placeholder followed by each row's label, so position 0 is never a row.
    EXPECT_EQ(f.get<ui::TComboBox>(n.list)->items(), calc::sizeItems(calc::kNotChosen, n.table));
    EXPECT_EQ(f.text(n.input), "1");
    EXPECT_EQ(f.text(n.result), "");
    EXPECT_EQ(captions(), (QStringList{"Длина:", "метр (ов)", "Масса:", "килограмм (ов)"}));
}

TEST_P(BeamPageTest, NoRowChosenWritesNoChoiceWithoutReadingTheInput)
{
    for (int mode : {0, 1}) {
        // Nothing selected at start (or after the mode switch's clear), then the placeholder item.
        EXPECT_EQ(compute(mode, -1, "abc"), "Нет выбора") << "mode " << mode;
        EXPECT_EQ(compute(mode, 0, "abc"), "Нет выбора") << "mode " << mode;
    }
    // No conversion error was raised for "abc", so the input was never read while no row was
    // chosen.
    EXPECT_TRUE(fakes().errorTexts().isEmpty());
}

TEST_P(BeamPageTest, EveryRowMultipliesByItsFactorOfTheMode)
{
    for (int mode : {0, 1})
        for (int row = 0; row < int(n.table.size()); ++row)
            EXPECT_EQ(compute(mode, row + 1, "1"), ui::formatNumber(calc::factorFor(mode, n.table[row])))
                << "mode " << mode << " " << n.table[row].label;
}

TEST_P(BeamPageTest, LettersWithARowChosenShowTheConversionErrorAndKeepTheResult)
{
    compute(0, 1, "2");
    const QString before = f.text(n.result);
    // An empty result here would make the later keep-the-result check pass without proving
    // anything.
    ASSERT_FALSE(before.isEmpty());
    f.type(n.input, "abc");
    EXPECT_EQ(f.text(n.result), "");  // the typed input empties the result
    f.get<ui::TEdit>(n.result)->setText(before);
    f.click(n.compute);
    EXPECT_EQ(f.text(n.result), before);
    EXPECT_EQ(fakes().errorTexts(), QStringList{"'abc' is not a valid floating point value"});
    EXPECT_EQ(f.text(n.input), "abc");
}

TEST_P(BeamPageTest, OverflowingProductShowsTheOverflowError)
{
    // Positions are 1-based for rows, so the table size is the last row's position.
    const int last = int(n.table.size());
    // Multiplying 1E4932 by the last row's factor goes beyond the long double range. Typing the
    // input already emptied the result, and nothing is written over it.
    compute(0, last, "1E4932");
    EXPECT_EQ(fakes().errorTexts(), QStringList{"Floating point overflow"});
    EXPECT_EQ(f.text(n.result), "");
}

// Checks both directions, each starting from a page that holds a result.
TEST_P(BeamPageTest, ModeSwitchSetsCaptionsThenClears)
{
    compute(0, 2, "7");
    f.chooseMode(n.mode, 1);
    EXPECT_EQ(captions(), (QStringList{"Масса:", "килограмм (ов)", "Длина:", "метр (ов)"}));
    EXPECT_EQ(f.text(n.list), "Нет выбора");
    EXPECT_EQ(f.text(n.input), "1");
    EXPECT_EQ(f.text(n.result), "");

    compute(1, 2, "7");
    f.chooseMode(n.mode, 0);
    EXPECT_EQ(captions(), (QStringList{"Длина:", "метр (ов)", "Масса:", "килограмм (ов)"}));
    EXPECT_EQ(f.text(n.list), "Нет выбора");
    EXPECT_EQ(f.text(n.input), "1");
    EXPECT_EQ(f.text(n.result), "");
}

TEST_P(BeamPageTest, ClearLeavesNoHiddenSelection)
{
    compute(0, 3, "5");
    f.click(n.clear);
    EXPECT_EQ(f.text(n.list), "Нет выбора");
    EXPECT_EQ(f.text(n.input), "1");
    EXPECT_EQ(f.text(n.result), "");
    // A compute giving the no-choice text proves that the selection index was reset, not only the
    // list's shown text.
    f.click(n.compute);
    EXPECT_EQ(f.text(n.result), "Нет выбора");
}

TEST_P(BeamPageTest, HoverWritesTheProductAndEnablesTheReportButtonOnly)
{
    f.hover();
    EXPECT_EQ(f.shell.status, QString::fromUtf8(n.status));
    EXPECT_TRUE(f.shell.reportButtonEnabled);
    // The report menu stays disabled even though the report button is enabled.
    EXPECT_FALSE(f.shell.reportMenuEnabled);
}

// Worked values: page, mode, list position, input, result (comma locale).
struct Worked {
    int page;
    int mode;
    // The list position, where 1 is the first row.
    int pos;
    const char* input;
    const char* result;
};

class BeamWorkedValues : public ::testing::TestWithParam<Worked> {};

TEST_P(BeamWorkedValues, Computes)
{
    const Worked& w = GetParam();
    // The iterator is dereferenced without an end check, so every Worked page must be one of
    // kPages' pages.
    const BeamPageNames& n = *std::find_if(std::begin(kPages), std::end(kPages),
                                           [&](const BeamPageNames& p) { return p.page == w.page; });
    PageFixture f(w.page);
    // The mode is chosen before picking and typing, because the switch clears both.
    if (w.mode == 1)
        f.chooseMode(n.mode, 1);
    f.pick(n.list, w.pos);
    f.type(n.input, QString::fromUtf8(w.input));
    f.click(n.compute);
    EXPECT_EQ(f.text(n.result), QString::fromUtf8(w.result));
    EXPECT_TRUE(fakes().errorTexts().isEmpty());
}

// These are traced from the stored factors. Page 4 at position 15 has forward 36.5, so input 2
// gives 73. Mode 1 gives 2 × 0.0274 = 0,0548, using the stored inverse rather than 2 / 36.5. " 2,5
// " is trimmed and read with a decimal comma. Small results switch to exponent form, as in
// 3,18E-6.
INSTANTIATE_TEST_SUITE_P(Worked, BeamWorkedValues,
                         ::testing::Values(Worked{4, 0, 15, "2", "73"}, Worked{4, 0, 16, "2", "78,4"},
                                           Worked{4, 1, 15, "2", "0,0548"}, Worked{4, 1, 16, "2", "0,05102"},
                                           Worked{5, 0, 9, "1", "18,8"}, Worked{5, 1, 9, "1", "0,05319"},
                                           Worked{4, 0, 17, "10", "422"}, Worked{4, 1, 17, "10", "0,237"},
                                           Worked{4, 0, 1, " 2,5 ", "23,65"}, Worked{4, 0, 23, "-1", "-108"},
                                           Worked{4, 0, 23, "0", "0"}, Worked{5, 0, 21, "2", "135"},
                                           Worked{5, 1, 21, "2", "0,02962"}, Worked{5, 1, 2, "1", "0,11494"},
                                           Worked{5, 1, 5, "1", "0,07752"}, Worked{5, 1, 35, "1000", "3,18"},
                                           Worked{5, 1, 35, "1e-3", "3,18E-6"}, Worked{2, 0, 1, "1", "16,9"},
                                           Worked{2, 1, 1, "1", "0,05917"}, Worked{2, 0, 12, "2,5", "194"}));

}  // namespace

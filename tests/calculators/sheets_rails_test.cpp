// Sheet pages 41, 57, 9, 29 and rail pages 32, 33: tables, layout, hover,
// compute, mode switch, clear and the rails' type change.
#include "calculators/products/rails.h"
#include "calculators/products/sheets.h"
#include "common/fake_services.h"
#include "common/page_checks.h"
#include "common/keyboard.h"
#include "common/page_fixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <span>

using testing_support::fakes;
using testing_support::PageFixture;
using testing_support::roundTo;
using testing_support::tabRound;
using testing_support::u;

namespace {

// The form names of one page and what it shows.
struct TablePage {
    // Page number: the key that page() searches for and the argument that PageFixture is built
    // from.
    int number;
    const char* mode;
    const char* sizeCaption;
    const char* list;
    const char* sizeUnit;  // nullptr on the rail pages
    const char* inputCaption;
    const char* input;
    const char* inputUnit;
    const char* group;
    const char* resultCaption;
    const char* result;
    const char* resultUnit;
    const char* compute;
    const char* clear;
    // Its labels fill the list after the placeholder item, so list position k shows table row k −
    // 1.
    std::span<const calc::Factor> table;
    const char* status;
    // Expected state of the shell's report button after a hover; only page 57 expects false.
    bool enablesReportButton;
    // Expected read-only flag of the result edit: true on pages 41, 57 and 9, false on 29, 32 and
    // 33.
    bool resultReadOnly;
    // Selects the length texts over the area texts for the mode items and captions, and marks a
    // page whose size unit label is absent.
    bool rails;
};

// Each row holds one page's form names and expected texts; the loops in the tests below run every
// check over all of these rows.
const TablePage kPages[] = {
    {41, "RadioGroup56", "Label347", "ComboBox76", "Label352", "Label348", "Edit117", "Label349", "GroupBox56",
     "Label350", "Edit118", "Label351", "Button77", "Button111", calc::kSteelSheet,
     "Текущий расчет: Лист стальной горячекатаный (ГОСТ 19903-90)", true, true, false},
    {57, "RadioGroup57", "Label358", "ComboBox77", "Label359", "Label360", "Edit119", "Label361", "GroupBox57",
     "Label362", "Edit120", "Label363", "Button112", "Button113", calc::kSteelSheet,
     "Текущий расчет: Лист стальной холоднокатаный (ГОСТ 19904-90)", false, true, false},
    {9, "RadioGroup10", "Label43", "ComboBox10", "Label44", "Label45", "Edit17", "Label46", "GroupBox9", "Label47",
     "Edit18", "Label48", "Button19", "Button20", calc::kRhombicSheet, "Текущий расчет: Лист ромбочное рифление",
     true, true, false},
    {29, "RadioGroup28", "Label158", "ComboBox37", "Label159", "Label160", "Edit56", "Label161", "GroupBox29",
     "Label162", "Edit57", "Label163", "Button18", "Button58", calc::kLentilSheet,
     "Текущий расчет: Лист чечевичное рифление", true, false, false},
    {32, "RadioGroup31", "Label176", "ComboBox40", nullptr, "Label177", "Edit62", "Label178", "GroupBox32",
     "Label179", "Edit63", "Label180", "Button63", "Button64", calc::kRailwayRails,
     "Текущий расчет: Рельсы железнодорожные", true, false, true},
    {33, "RadioGroup32", "Label181", "ComboBox41", nullptr, "Label182", "Edit64", "Label183", "GroupBox33",
     "Label184", "Edit65", "Label185", "Button65", "Button66", calc::kCraneRails, "Текущий расчет: Рельсы крановые",
     true, false, true},
};

// This is a linear search by page number, used where a case names only its page. An unknown number
// throws, so no reference to a missing row is ever returned.
const TablePage& page(int number)
{
    for (const TablePage& p : kPages)
        if (p.number == number)
            return p;
    throw std::logic_error("no such page");
}

long double thickness(const char* label) { return QString::fromUtf8(label).replace(',', '.').toDouble(); }

// Mode, list position (-1: none picked), input; then compute.
}  // namespace

TEST(SteelSheetTable, MassesAreSevenEightyFivePerMillimetreButNineShortenedOnes)
{
    const std::map<std::string, long double> shortened = {
        {"0,55", 4.32L}, {"0,7", 5.5L},   {"0,9", 7.06L},   {"1,5", 11.77L}, {"1,7", 13.34L},
        {"1,9", 14.91L}, {"2,5", 19.62L}, {"3,0", 23.5L},   {"3,5", 27.47L},
    };
    // The size check keeps the loop honest: without it a table that lost rows would still pass
    // every per-row check.
    ASSERT_EQ(std::size(calc::kSteelSheet), 35u);
    for (const calc::Factor& row : calc::kSteelSheet) {
        SCOPED_TRACE(row.label);
        // The rule is 7.85 kg/m² per millimetre of thickness; for example "2,0" gives 15.7.
        const long double rule = 7.85L * thickness(row.label);
        // Labels are matched as written with a decimal comma, so the map keys must use the same
        // spelling as the table.
        const auto kept = shortened.find(row.label);
        if (kept == shortened.end()) {
            EXPECT_NEAR(double(rule), double(row.forward), 1e-9);
        } else {
            EXPECT_NEAR(double(row.forward), double(kept->second), 1e-12);
            // "3,0" has the widest gap among the nine: the rule gives 23.55 and the table holds
            // 23.5, a difference of 0.05.
            EXPECT_LT(std::fabs(double(rule - row.forward)), 0.06);  // a shortened, not a wrong value
        }
    }
}

// Every area factor is 1 / mass rounded half up to five places, the shortened
// masses included; a few worked from the masses by hand.
TEST(SteelSheetTable, InversesAreTheReciprocalRoundedToFivePlaces)
{
    // Worked example for "0,5": the mass is 3.925, 1 / 3.925 = 0.254777…, and that rounds to
    // 0.25478.
    for (const calc::Factor& row : calc::kSteelSheet) {
        SCOPED_TRACE(row.label);
        EXPECT_NEAR(double(roundTo(1 / row.forward, 5)), double(row.inverse), 1e-12);
    }
    // These values are worked from the masses; the shortened ones count too, as "0,7" shows: 1 /
    // 5.5 = 0.181818…, which rounds to 0.18182, and "7,0" gives 1 / 54.95 = 0.018198…, which
    // rounds to 0.0182.
    const std::map<std::string, long double> worked = {
        {"0,5", 0.25478L}, {"0,7", 0.18182L}, {"7,0", 0.0182L}, {"8,0", 0.01592L},
        {"9,0", 0.01415L}, {"16,0", 0.00796L}, {"20,0", 0.00637L}, {"22,0", 0.00579L},
    };
    for (const calc::Factor& row : calc::kSteelSheet)
        if (const auto w = worked.find(row.label); w != worked.end()) {
            // Exact equality holds only while the table stores the same long double literal as
            // written here, not a computed quotient.
            EXPECT_EQ(row.inverse, w->second) << row.label;
        }
}

// Only the reciprocal rule is checked for these four tables; their masses are not derived from any
// formula.
TEST(ChequeredSheetAndRailTables, EveryInverseIsTheReciprocalRoundedToFivePlaces)
{
    const std::span<const calc::Factor> tables[] = {calc::kRhombicSheet, calc::kLentilSheet, calc::kRailwayRails,
                                                    calc::kCraneRails};
    for (auto table : tables)
        for (const calc::Factor& row : table) {
            SCOPED_TRACE(row.label);
            EXPECT_NEAR(double(roundTo(1 / row.forward, 5)), double(row.inverse), 1e-12);
        }
}

TEST(SheetAndRailPages, StartWithTheFormsTexts)
{
    for (const TablePage& p : kPages) {
        SCOPED_TRACE(p.number);
        PageFixture f(p.number);
        EXPECT_EQ(f.page->objectName(), QStringLiteral("abcPage%1").arg(p.number));
        auto* list = f.get<ui::TComboBox>(p.list);
        // The list holds the placeholder followed by the table labels. Index −1 means no item is
        // selected, even though the edit shows the placeholder text.
        EXPECT_EQ(list->items(), calc::sizeItems(calc::kNotChosen, p.table));
        EXPECT_EQ(list->itemIndex(), -1);
        auto* mode = f.get<ui::TRadioGroup>(p.mode);
        EXPECT_EQ(mode->items(), p.rails ? QStringList({"Массу по длине", "Длину по массе"})
                                         : QStringList({"Массу по площади", "Площадь по массе"}));
        EXPECT_EQ(mode->itemIndex(), 0);
        // The result edit must sit inside the result group box, not merely next to it.
        EXPECT_EQ(f.get<ui::TEdit>(p.result)->parentWidget(), f.get<ui::TGroupBox>(p.group));
        EXPECT_EQ(f.get<ui::TEdit>(p.result)->isReadOnly(), p.resultReadOnly);
        const std::pair<const char*, const char*> texts[] = {
            {p.mode, "Расчитать"},
            {p.sizeCaption, p.rails ? "Тип:" : "Толщина листа:"},
            {p.list, "Не выбрано"},
            {p.inputCaption, p.rails ? "Длина:" : "Площадь:"},
            {p.input, "1"},
            {p.inputUnit, p.rails ? "метр (ов)" : "кв.метр (ов)"},
            {p.group, "Итоги расчета:"},
            {p.resultCaption, "Масса:"},
            {p.result, ""},
            {p.resultUnit, "килограммы"},
            {p.compute, "&Расчитать"},
            {p.clear, "&Очистить"},
        };
        for (const auto& [name, text] : texts)
            EXPECT_EQ(f.text(name), u(text)) << name;
        // The rail pages have no size unit label, so the check runs only where a name is given.
        if (p.sizeUnit) {
            EXPECT_EQ(f.text(p.sizeUnit), u("мм."));
        }
        const QStringList order = {p.mode, p.list, p.input, p.result, p.compute, p.clear};
        // The expected sequence ends with the mode group again, so tabbing on from the clear
        // button must close the cycle at the start.
        EXPECT_EQ(tabRound(f.page, order), order + QStringList{order.first()});
    }
    // Pages 29 and 32 are pinned to exact geometry; the two lists differ in width, 105 against 89.
    PageFixture f29(29);
    EXPECT_EQ(f29.get<QWidget>("ComboBox37")->geometry(), QRect(48, 160, 105, 22));
    EXPECT_EQ(f29.get<QWidget>("Edit57")->geometry(), QRect(96, 48, 121, 22));
    PageFixture f32(32);
    EXPECT_EQ(f32.get<QWidget>("RadioGroup31")->geometry(), QRect(24, 24, 321, 105));
    EXPECT_EQ(f32.get<QWidget>("ComboBox40")->geometry(), QRect(48, 160, 89, 22));
}

TEST(SheetAndRailPages, HoverNamesTheProductAndAllButPage57EnableTheReportButton)
{
    for (const TablePage& p : kPages) {
        SCOPED_TRACE(p.number);
        PageFixture f(p.number);
        f.hover();
        EXPECT_EQ(f.shell.status, u(p.status));
        EXPECT_EQ(f.shell.reportButtonEnabled, p.enablesReportButton);
        // The report menu stays disabled on every one of these pages, whichever way the button
        // goes.
        EXPECT_FALSE(f.shell.reportMenuEnabled);
    }
}

TEST(SheetAndRailPages, ComputeGivesTheTableValueInEitherMode)
{
    struct Case {
        int page;
        int mode;
        int position;
        const char* input;
        const char* expected;
    };
    // Positions count from 1 because item 0 is the placeholder. In the 41 cases, position 7 is
    // "1,0" (1 × 7.85), position 16 is "3,0" with its shortened 23.5 (2 × 23.5 = 47), and position
    // 27 is "16,0" (1000 × 0.00796 = 7.96). The last case shows that exponent input is read: 1000
    // × 3.925 = 3925. Negative and zero inputs also compute.
    const Case cases[] = {
        {41, 0, 7, "1", "7,85"},         {41, 1, 7, "1", "0,12739"},   {41, 1, 1, "10", "2,5478"},
        {41, 1, 27, "1000", "7,96"},      {41, 1, 21, "1", "0,0182"},   {41, 0, 16, "2", "47"},
        {41, 0, 35, "0,5", "235,5"},     {57, 1, 23, "100", "1,415"},  {9, 0, 5, "2", "100"},
        {9, 1, 1, "1", "0,04762"},       {29, 0, 5, "2", "97"},        {29, 1, 8, "1", "0,01033"},
        {32, 0, 1, "1", "8,42"},         {32, 0, 9, "100", "6472"},    {32, 1, 10, "1000", "13,44"},
        {32, 0, 6, "1", "38,416"},       {32, 1, 6, "1", "0,02603"},   {33, 0, 5, "2,5", "354,25"},
        {33, 1, 1, "1", "0,02169"},      {33, 0, 3, "-2", "-166,18"},  {32, 1, 2, "0", "0"},
        {57, 0, 1, "1E3", "3925"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << " mode " << c.mode << " size " << c.position << " " << c.input);
        PageFixture f(c.page);
        EXPECT_EQ(f.compute(page(c.page), c.mode, c.position, u(c.input)), u(c.expected));
        // No error box may appear for any of these inputs, the exponent and negative ones
        // included.
        EXPECT_TRUE(fakes().errorTexts().isEmpty());
    }
}

// Both rolled-sheet pages against the rule, not against each other or the table:
// 7.85 kg/m² per millimetre but for nine shortened masses, and an area factor of
// 1 / mass rounded half up to five places, worked out in whole decimal units.
TEST(SheetAndRailPages, ColdRolledSheetComputesAsHotRolled)
{
    // The list's labels in order, so entry i belongs at position i + 1.
    const char* const thicknesses[35] = {
        "0,5", "0,55", "0,6", "0,7",  "0,8",  "0,9",  "1,0",  "1,2",  "1,4",  "1,5",  "1,7",  "1,8",
        "1,9", "2,0",  "2,5", "3,0",  "3,5",  "4,0",  "5,0",  "6,0",  "7,0",  "8,0",  "9,0",  "10,0",
        "12,0", "14,0", "16,0", "18,0", "20,0", "22,0", "25,0", "30,0", "40,0", "50,0", "60,0",
    };
    // Shortened masses, in units of 0.0001 kg/m².
    const std::map<QString, long long> shortened = {
        {"0,55", 43200},  {"0,7", 55000},   {"0,9", 70600},   {"1,5", 117700}, {"1,7", 133400},
        {"1,9", 149100},  {"2,5", 196200},  {"3,0", 235000},  {"3,5", 274700},
    };
    // Formats a fixed-point integer with a decimal comma and drops trailing zeros. For example,
    // 78500 at four places is read as 7,8500 and shown as "7,85", and 235000 becomes "23,5".
    auto decimalText = [](long long units, int places) {
        const long long scale = places == 4 ? 10000 : 100000;
        // Zero padding to the place count keeps leading fraction zeros: an area of 1820 at five
        // places becomes "01820" and then "0,0182".
        QString fraction = QStringLiteral("%1").arg(units % scale, places, 10, QLatin1Char('0'));
        while (fraction.endsWith('0'))
            fraction.chop(1);
        const QString whole = QString::number(units / scale);
        return fraction.isEmpty() ? whole : whole + ',' + fraction;
    };
    const struct {
        int number;
        const char *mode, *list, *input, *compute, *result;
    } pages[] = {{41, "RadioGroup56", "ComboBox76", "Edit117", "Button77", "Edit118"},
                 {57, "RadioGroup57", "ComboBox77", "Edit119", "Button112", "Edit120"}};
    const ui::Real input = ui::parseNumber(QStringLiteral("3,7"));
    for (const auto& p : pages) {
        PageFixture f(p.number);
        const QStringList items = f.get<ui::TComboBox>(p.list)->items();
        // 36 items: the placeholder plus the 35 thicknesses.
        ASSERT_EQ(items.size(), 36);
        for (int mode : {0, 1}) {
            // The mode is chosen before the inner loop. Every position then picks and types again,
            // because a mode switch resets the list and the input.
            f.chooseMode(p.mode, mode);
            for (int position = 1; position <= 35; ++position) {
                const QString item = u(thicknesses[position - 1]);
                SCOPED_TRACE(testing::Message() << p.number << " mode " << mode << " " << item.toStdString());
                EXPECT_EQ(items[position], item);
                const QStringList parts = item.split(',');
                // The fraction is padded on the right, so "0,5" yields 50 hundredths and "0,55"
                // yields 55; "12,0" yields 1200.
                const long long hundredths = parts[0].toLongLong() * 100 + parts[1].leftJustified(2, '0').toLongLong();
                const auto kept = shortened.find(item);
                // Masses are in 0.0001 kg/m²: 785 × 50 = 39250 stands for 3.925.
                const long long mass = kept != shortened.end() ? kept->second : 785 * hundredths;
                // 1 / mass in these units is 10^9 / mass. Adding half the divisor before dividing
                // rounds half up: for 39250, 2000039250 / 78500 = 25478.2, floored to 25478, shown
                // as "0,25478".
                const long long area = (2'000'000'000LL + mass) / (2 * mass);  // 1 / mass in 0.00001 m²/kg
                const QString factor = mode == 0 ? decimalText(mass, 4) : decimalText(area, 5);
                f.pick(p.list, position);
                f.type(p.input, QStringLiteral("3,7"));
                f.click(p.compute);
                // The expected text goes through the same parse and format as the page, so each
                // page must reproduce 3.7 × factor digit for digit, independently of the table.
                EXPECT_EQ(f.text(p.result), ui::formatNumber(input * ui::parseNumber(factor))) << factor.toStdString();
            }
        }
    }
}

TEST(SheetAndRailPages, PlaceholderWritesNotChosenAndNoSelectionEmptiesTheResult)
{
    for (const TablePage& p : kPages) {
        for (int mode : {0, 1}) {
            SCOPED_TRACE(testing::Message() << p.number << " mode " << mode);
            PageFixture f(p.number);
            if (mode == 1)
                f.chooseMode(p.mode, 1);
            else
                f.click(p.clear);
            // Both the mode switch and the clear select item 0. Computing with it writes the
            // placeholder text into the result instead of a number.
            f.click(p.compute);  // the placeholder, selected by the switch or the clear
            EXPECT_EQ(f.text(p.result), u("Не выбрано"));

            // Letters are not read without a size.
            f.pick(p.list, 0);
            f.type(p.input, QStringLiteral("abc"));
            f.click(p.compute);
            EXPECT_EQ(f.text(p.result), u("Не выбрано"));
            EXPECT_TRUE(fakes().errorTexts().isEmpty());

            // A typed size selects nothing: the result of the last pick goes.
            f.pick(p.list, 2);
            f.type(p.input, QStringLiteral("2"));
            f.click(p.compute);
            ASSERT_FALSE(f.text(p.result).isEmpty());
            f.typeInList(p.list, QStringLiteral("1,0"));
            // Typing into the list's text drops the selection to −1. Compute then empties the
            // result rather than keeping the last pick's value.
            EXPECT_EQ(f.get<ui::TComboBox>(p.list)->itemIndex(), -1);
            f.click(p.compute);
            EXPECT_EQ(f.text(p.result), QString());
        }
        PageFixture fresh(p.number);
        // Even text the page never wrote is cleared when nothing is selected.
        fresh.get<ui::TEdit>(p.result)->setText(QStringLiteral("old"));
        fresh.click(p.compute);  // nothing selected at start
        EXPECT_EQ(fresh.text(p.result), QString()) << p.number;
    }
}

TEST(SheetAndRailPages, InputThatIsNoNumberShowsTheErrorAndKeepsTheResult)
{
    struct Case {
        const char* input;
        const char* error;
    };
    // The comma is the decimal separator, so "2.5" is rejected like letters and the empty string.
    // A number too large to hold gives the overflow text instead.
    const Case cases[] = {
        {"abc", "'abc' is not a valid floating point value"},
        {"2.5", "'2.5' is not a valid floating point value"},
        {"", "'' is not a valid floating point value"},
        {"1E4932", "Floating point overflow"},
    };
    for (const TablePage& p : kPages) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << p.number << " " << c.input);
            // The recorded boxes are cleared so that errorTexts holds only this case's message.
            fakes().boxes.clear();
            PageFixture f(p.number);
            // The last row sits at the table's size as its position, because item 0 is the
            // placeholder.
            f.pick(p.list, int(p.table.size()));
            f.click(p.compute);
            const QString before = f.text(p.result);
            ASSERT_FALSE(before.isEmpty());
            f.type(p.input, u(c.input));
            EXPECT_EQ(f.text(p.result), QString());  // the typed input empties the result
            // Typing has already emptied the result, so the earlier value is put back to show that
            // a failed compute leaves it untouched.
            f.get<ui::TEdit>(p.result)->setText(before);
            f.click(p.compute);
            EXPECT_EQ(fakes().errorTexts(), QStringList{u(c.error)});
            EXPECT_EQ(f.text(p.result), before);
            EXPECT_EQ(f.text(p.input), u(c.input));
        }
    }
}

TEST(SheetAndRailPages, ModeSwitchSelectsThePlaceholderThenSetsTheCaptions)
{
    for (const TablePage& p : kPages) {
        SCOPED_TRACE(p.number);
        PageFixture f(p.number);
        const char* quantity = p.rails ? "Длина:" : "Площадь:";
        const char* unit = p.rails ? "метр (ов)" : "кв.метр (ов)";
        const char* captions[] = {p.inputCaption, p.inputUnit, p.resultCaption, p.resultUnit};
        // The mode 0 unit written by the switch differs from the form's starting "килограммы". The
        // loop runs mode 1 first, so the mode 0 pass checks the texts the switch writes.
        const char* mode0[] = {quantity, unit, "Масса:", "килограмм (ов)"};
        // In mode 1 the input and result captions swap places.
        const char* mode1[] = {"Масса:", "килограмм (ов)", quantity, unit};
        for (int mode : {1, 0}) {
            SCOPED_TRACE(mode);
            f.pick(p.list, 3);
            f.type(p.input, QStringLiteral("7"));
            f.click(p.compute);
            // Each pass starts from a non-empty result so that the switch's emptying can be seen.
            ASSERT_NE(f.text(p.result), QString());

            f.chooseMode(p.mode, mode);
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(f.text(captions[k]), u(mode == 1 ? mode1[k] : mode0[k])) << captions[k];
            // The switch selects item 0, not −1, which is why the following compute writes the
            // placeholder text.
            EXPECT_EQ(f.get<ui::TComboBox>(p.list)->itemIndex(), 0);
            EXPECT_EQ(f.text(p.list), u("Не выбрано"));
            EXPECT_EQ(f.text(p.input), QStringLiteral("1"));
            EXPECT_EQ(f.text(p.result), QString());
            f.click(p.compute);
            EXPECT_EQ(f.text(p.result), u("Не выбрано"));
        }
    }
}

TEST(SheetAndRailPages, ClearSelectsThePlaceholderAndKeepsTheMode)
{
    for (const TablePage& p : kPages) {
        SCOPED_TRACE(p.number);
        PageFixture f(p.number);
        f.chooseMode(p.mode, 1);
        f.pick(p.list, 1);
        f.type(p.input, QStringLiteral("3"));
        f.click(p.compute);
        f.click(p.clear);
        EXPECT_EQ(f.get<ui::TComboBox>(p.list)->itemIndex(), 0);
        EXPECT_EQ(f.text(p.list), u("Не выбрано"));
        EXPECT_EQ(f.text(p.input), QStringLiteral("1"));
        EXPECT_EQ(f.text(p.result), QString());
        // Clear leaves the mode and its captions alone, unlike the mode switch.
        EXPECT_EQ(f.get<ui::TRadioGroup>(p.mode)->itemIndex(), 1);
        EXPECT_EQ(f.text(p.inputCaption), u("Масса:"));
    }
}

TEST(RailPages, ChoosingATypeResetsTheInputAndEmptiesTheResult)
{
    for (int number : {32, 33}) {
        const TablePage& p = page(number);
        SCOPED_TRACE(number);
        PageFixture f(number);
        f.pick(p.list, 2);
        f.click(p.compute);
        f.type(p.input, QStringLiteral("12"));
        // Choosing a type resets the input from "12" back to "1" and empties the result.
        f.pick(p.list, 3);
        EXPECT_EQ(f.text(p.input), QStringLiteral("1"));
        EXPECT_EQ(f.text(p.result), QString());
        // Position 3 shows table row 2, since position 0 is the placeholder.
        EXPECT_EQ(f.text(p.list), u(p.table[2].label));
        f.click(p.compute);
        // With the input back at 1, the result is exactly that row's mass per metre.
        EXPECT_EQ(f.text(p.result), ui::formatNumber(p.table[2].forward));

        // An edit of the list's text does the same.
        f.type(p.input, QStringLiteral("5"));
        // "75" is typed into the list's text, not picked, yet it resets the input and empties the
        // result just as a pick does.
        f.typeInList(p.list, QStringLiteral("75"));
        EXPECT_EQ(f.text(p.input), QStringLiteral("1"));
        EXPECT_EQ(f.text(p.result), QString());
    }
}

// Hexagon page 7, ordinary square page 25 and calibrated square page 26:
// tables, layout, accuracy note, mode switch, clear, compute.
#include "calculators/bars/hexagon_square.h"
#include "common/fake_services.h"
#include "common/page_checks.h"
#include "common/page_fixture.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

using testing_support::fakes;
using testing_support::PageFixture;
using testing_support::roundTo;
using testing_support::tabSequence;
using testing_support::u;

namespace {

// The side in tenths of a millimetre ("6,3*" gives 63).
long long tenths(const char* label)
{
    return std::llround(QString::fromUtf8(label).remove('*').replace(',', '.').toDouble() * 10);
}

// A stored factor in whole units of 10^-places.
long long units(long double v, int places)
{
    // Rounds a stored long double factor to an integer count of 10^-places, so 0,435 with 3 places
    // gives 435 despite binary fractions.
    return std::llroundl(v * std::pow(10.0L, places));
}

// 1 / (mass in thousandths) rounded half up to `places` decimals, in units.
long long reciprocal(long long massThousandths, int places)
{
    // With the mass m in thousandths, 1 / mass in units of 10^-places is 10^(places+3) / m. Adding
    // m before dividing by 2m rounds half up. Mass 0,435: 10^8 / 435 = 229885,06, which gives
    // 229885, that is 2,29885.
    long long scale = 1;
    for (int k = 0; k < places + 3; ++k)
        scale *= 10;
    return (2 * scale + massThousandths) / (2 * massThousandths);
}

// a² × 0.00785 for a side in tenths of a mm, rounded half up to `places`
// decimals, in units of 10^-places (exact integers: a² × 785 is in 10^-7).
long long squareRule(long long sideTenths, int places)
{
    // Dividing the 10^-7 product by 10^(7-places), after adding half the divisor, rounds half up.
    // A side of 10 mm: 100² × 785 = 7 850 000, and (7 850 000 + 50 000) / 100 000 = 79, that is
    // 0,79.
    long long divisor = 1;
    for (int k = 0; k < 7 - places; ++k)
        divisor *= 10;
    return (sideTenths * sideTenths * 785 + divisor / 2) / divisor;
}

// One compute on a fresh page: mode, list position, typed input, and the text the result must
// show.
struct Step {
    int mode;
    int size; // list position to pick; -1 picks nothing
    const char* input;
    const char* expected;
};

// The form names a bar page's test needs: mode group, size list, input edit, compute button and
// result edit.
struct Names {
    int page;
    const char* modes;
    const char* list;
    const char* input;
    const char* compute;
    const char* result;
};

const Names kHexagon { 7, "RadioGroup8", "ComboBox7", "Edit13", "Button15", "Edit14" };
const Names kSquare { 25, "RadioGroup25", "ComboBox31", "Edit47", "Button49", "Edit48" };
const Names kCalibrated { 26, "RadioGroup26", "ComboBox34", "Edit53", "Button54", "Edit52" };

// Each step on a fresh page: mode, pick, typed input, compute; no error box.
void expectResults(const Names& n, std::initializer_list<Step> steps)
{
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "page " << n.page << " mode " << s.mode << " size " << s.size << " input "
                                        << s.input);
        // Boxes from an earlier step or test are dropped, so the check below sees only this step's
        // boxes.
        fakes().boxes.clear();
        PageFixture f(n.page);
        if (s.mode == 1)
            f.chooseMode(n.modes, 1);
        if (s.size >= 0)
            f.pick(n.list, s.size);
        f.type(n.input, u(s.input));
        f.click(n.compute);
        EXPECT_EQ(f.text(n.result), u(s.expected));
        // No box of any kind may appear, not just no error box.
        EXPECT_TRUE(fakes().boxes.isEmpty());
    }
}

// Letters with a size chosen: the conversion error, the result kept. A
// product beyond the 80-bit range (a factor above 1.09): the overflow error,
// the result kept.
void expectErrorsKeepTheResult(const Names& n, int size, const char* first)
{
    // With the size chosen and the start input "1", the result is the table's mass for one metre,
    // passed in as `first`.
    PageFixture f(n.page);
    f.pick(n.list, size);
    f.click(n.compute);
    ASSERT_EQ(f.text(n.result), u(first));
    f.type(n.input, QStringLiteral("abc"));
    EXPECT_EQ(f.text(n.result), QString()); // the typed input empties the result
    // Setting the text from code does not empty the result the way typing does, so the error check
    // below can see that the result is kept.
    f.get<ui::TEdit>(n.result)->setText(u(first));
    f.click(n.compute);
    // 1,1E4932 converts, but the product with the table factor exceeds the range, which yields the
    // overflow message.
    f.type(n.input, QStringLiteral("1,1E4932"));
    f.get<ui::TEdit>(n.result)->setText(u(first));
    f.click(n.compute);
    // Exactly two boxes, in the order of the two computes.
    EXPECT_EQ(fakes().errorTexts(),
        QStringList({ u("'abc' is not a valid floating point value"), u("Floating point overflow") }));
    EXPECT_EQ(f.text(n.result), u(first));
}

void expectTexts(const PageFixture& f, std::initializer_list<std::pair<const char*, const char*>> texts)
{
    for (const auto& [name, text] : texts)
        EXPECT_EQ(f.text(name), u(text)) << name;
}

// Expects four labels in the order length caption, length unit, result caption, result unit. Mode
// 1 swaps the two pairs.
void expectModeCaptions(const PageFixture& f, std::initializer_list<const char*> labels, int mode)
{
    const char* mode0[] = { "Длина:", "метр (ов)", "Масса:", "килограмм (ов)" };
    const char* mode1[] = { "Масса:", "килограмм (ов)", "Длина:", "метр (ов)" };
    int k = 0;
    for (const char* label : labels) {
        EXPECT_EQ(f.text(label), u(mode == 0 ? mode0[k] : mode1[k])) << label;
        ++k;
    }
}

} // namespace

// The report button is enabled on hover, while the report menu stays disabled.
TEST(BarPages, HoverNamesTheProductAndEnablesTheReportButton)
{
    const std::pair<int, const char*> pages[] = {
        { 7, "Текущий расчет: Шестигранник" },
        { 25, "Текущий расчет: Квадрат обыкновенный" },
        { 26, "Текущий расчет: Квадрат калиброванный" },
    };
    for (const auto& [page, status] : pages) {
        PageFixture f(page);
        f.hover();
        EXPECT_EQ(f.shell.status, u(status)) << page;
        EXPECT_TRUE(f.shell.reportButtonEnabled) << page;
        EXPECT_FALSE(f.shell.reportMenuEnabled) << page;
    }
}

// ---- page 7 ----

TEST(HexagonTable, InversesAreRoundedReciprocalsAndMassesTheRuleButNine)
{
    // Sizes whose stored mass is off the rounding, with the rounding's value.
    const std::map<std::string, long double> offRule = { { "26", 4.6L }, { "47", 15.02L }, { "50", 17L },
        { "52", 18.38L }, { "55", 20.56L }, { "60", 24.47L }, { "65", 28.72L }, { "70", 33.31L }, { "95", 61.35L } };
    // 41 table rows. The list shows 42 because its placeholder sits at position 0.
    ASSERT_EQ(std::size(calc::Page7::kTable), 41u);
    int followRule = 0;
    for (const calc::Factor& row : calc::Page7::kTable) {
        SCOPED_TRACE(row.label);
        const long double a = tenths(row.label) / 10.0L;
        // √3 / 2 × a² is the area of a hexagon whose inscribed circle has diameter a. It is
        // rounded to 3 decimals below 1 kg and to 2 from 1 kg up.
        const long double exact = std::sqrt(3.0L) / 2 * a * a * 0.00785L;
        const long double rule = roundTo(exact, exact < 1 ? 3 : 2);
        // Listed sizes must differ from the rounding by more than half a hundredth, so a change in
        // either a stored mass or the rule shows.
        if (auto it = offRule.find(row.label); it != offRule.end()) {
            EXPECT_NEAR(double(rule), double(it->second), 1e-9);
            EXPECT_GT(std::fabs(double(rule - row.forward)), 0.005);
        } else {
            EXPECT_NEAR(double(rule), double(row.forward), 1e-9);
            ++followRule;
        }
        // Every inverse is the stored mass's reciprocal rounded half up to 5 decimals, including
        // the off-rule rows.
        EXPECT_EQ(units(row.inverse, 5), reciprocal(units(row.forward, 3), 5));
    }
    // 41 rows less the 9 listed exceptions.
    EXPECT_EQ(followRule, 32);
}

TEST(HexagonPage, StartsWithTheFormsTexts)
{
    PageFixture f(7);
    EXPECT_EQ(f.page->objectName(), QStringLiteral("abcPage7"));
    auto* list = f.get<ui::TComboBox>("ComboBox7");
    EXPECT_EQ(list->count(), 42);
    EXPECT_EQ(list->items().mid(0, 3), QStringList({ "Не выбрано", "8", "9" }));
    EXPECT_EQ(list->items().last(), QStringLiteral("100"));
    // The list shows "Не выбрано" while no item is selected.
    EXPECT_EQ(list->itemIndex(), -1);
    EXPECT_EQ(list->geometry(), QRect(32, 160, 89, 22));
    EXPECT_EQ(f.get<ui::TRadioGroup>("RadioGroup8")->items(), QStringList({ "Массу по длине", "Длину по массе" }));
    EXPECT_EQ(f.get<ui::TRadioGroup>("RadioGroup8")->itemIndex(), 0);
    EXPECT_EQ(f.get<ui::TEdit>("Edit14")->parentWidget(), f.get<QWidget>("GroupBox7"));
    // Unlike the result edits of pages 25 and 26, page 7's result edit is not read-only.
    EXPECT_FALSE(f.get<ui::TEdit>("Edit14")->isReadOnly());
    expectTexts(f,
        { { "RadioGroup8", "Рассчитать" }, { "Label32", "Диаметр вписанной " }, { "Label51", "окружности, мм." },
            { "ComboBox7", "Не выбрано" }, { "Label33", "Длина:" }, { "Edit13", "1" }, { "Label34", "метр (ов)" },
            { "GroupBox7", "Итоги расчета" }, { "Label35", "Масса:" }, { "Edit14", "" },
            { "Label36", "килограмм (ов)" }, { "Button14", "&Очистить" }, { "Button15", "&Расчет" } });
    // tabSequence must return these widgets in this order for the tab order to match.
    const QStringList order = { "RadioGroup8", "ComboBox7", "Edit13", "Edit14", "Button14", "Button15" };
    EXPECT_EQ(tabSequence(f.page, order), order);
}

TEST(HexagonPage, ComputeGivesTheTableValueOrNoChoice)
{
    // Mode 1 multiplies by the stored inverse: position 14 gives 0,33333, not 1 / 3 from the mass
    // 3. Position 10 with 10 kg gives 10 × 0,51020 = 5,102. Position 0 or no pick shows "Нет
    // выбора" even for the input "abc", so no conversion error appears.
    expectResults(kHexagon,
        {
            { 0, 1, "1", "0,435" },
            { 1, 1, "1", "2,29885" },
            { 0, 14, "1", "3" },
            { 1, 14, "1", "0,33333" },
            { 0, 27, "2", "29,9" },
            { 0, 41, "1,5", "101,97" },
            { 1, 10, "10", "5,102" },
            { 0, 18, "1", "4,59" },
            { 0, 1, "0", "0" },
            { 0, 3, "-2", "-1,36" },
            { 0, -1, "1", "Нет выбора" },
            { 1, -1, "1", "Нет выбора" },
            { 0, 0, "1", "Нет выбора" },
            { 1, 0, "1", "Нет выбора" },
            { 0, -1, "abc", "Нет выбора" },
            { 0, 0, "abc", "Нет выбора" },
        });
}

TEST(HexagonPage, ThePointIsTheSeparatorWhereTheLocaleSaysSo)
{
    // The saved locale is restored after the check. EXPECT failures do not abort the test, so the
    // restore line still runs.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    expectResults(kHexagon, { { 0, 41, "1.5", "101.97" } });
    QLocale::setDefault(saved);
}

TEST(HexagonPage, ErrorsKeepTheResult)
{
    expectErrorsKeepTheResult(kHexagon, 14, "3");
}

TEST(HexagonPage, ModeSwitchSetsTheCaptionsThenClears)
{
    // One page is used for both switches, so the second one starts from a mode 1 page.
    PageFixture f(7);
    for (int mode : { 1, 0 }) {
        SCOPED_TRACE(mode);
        f.pick("ComboBox7", 5);
        f.type("Edit13", QStringLiteral("4"));
        f.click("Button15");
        f.chooseMode("RadioGroup8", mode);
        expectModeCaptions(f, { "Label33", "Label34", "Label35", "Label36" }, mode);
        // After a switch the list reads "Нет выбора", not the start text "Не выбрано", and a
        // compute then shows that same text.
        expectTexts(f, { { "ComboBox7", "Нет выбора" }, { "Edit13", "1" }, { "Edit14", "" } });
        f.click("Button15");
        EXPECT_EQ(f.text("Edit14"), u("Нет выбора"));
    }
    f.pick("ComboBox7", 5);
    f.click("Button15");
    f.click("Button14");
    expectTexts(f, { { "ComboBox7", "Нет выбора" }, { "Edit13", "1" }, { "Edit14", "" } });
    // The clear resets the text but keeps all 42 items.
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox7")->count(), 42);
}

// ---- page 25 ----

TEST(SquareTable, InversesAndMassesFollowTheRuleAndItsListedExceptions)
{
    // From 11 mm the inverse is the rounded reciprocal of the stored mass; the
    // six smallest sides take theirs from a three-decimal mass M, whose
    // half-up rounding to hundredths is the stored mass.
    const std::map<std::string, long long> small
        = { { "6", 283 }, { "6,3*", 311 }, { "7", 385 }, { "8", 502 }, { "9", 636 }, { "10", 785 } };
    // Masses off a² × 0.00785 rounded, with the rounding's value in hundredths.
    const std::map<std::string, long long> offRule
        = { { "7", 38 }, { "19", 283 }, { "26", 531 }, { "30", 707 }, { "38", 1134 }, { "50", 1963 }, { "56*", 2462 },
              { "58", 2641 }, { "70", 3847 }, { "90", 6359 }, { "93", 6789 }, { "105", 8655 }, { "110", 9499 } };
    // 63 rows; with the placeholder, the list has 64.
    ASSERT_EQ(std::size(calc::Page25::kTable), 63u);
    int followRule = 0;
    for (const calc::Factor& row : calc::Page25::kTable) {
        SCOPED_TRACE(row.label);
        const long long mass = units(row.forward, 2);
        if (auto it = small.find(row.label); it != small.end()) {
            // The small sides' stored mass in hundredths is M rounded half up: "6" has M = 283,
            // and (283 + 5) / 10 = 28, that is 0,28.
            EXPECT_EQ(mass, (it->second + 5) / 10);
            // reciprocal(283, 5) = 353357, so the mode 1 value for "6" is 3,53357 rather than 1 /
            // 0,28.
            EXPECT_EQ(units(row.inverse, 5), reciprocal(it->second, 5));
        } else {
            // The stored mass ×10 gives thousandths for reciprocal.
            EXPECT_EQ(units(row.inverse, 5), reciprocal(mass * 10, 5));
        }
        const long long rule = squareRule(tenths(row.label), 2);
        // "7" is both a small side and off the rule, so both checks apply to it.
        if (auto it = offRule.find(row.label); it != offRule.end()) {
            EXPECT_EQ(rule, it->second);
            EXPECT_NE(mass, rule);
        } else {
            EXPECT_EQ(mass, rule);
            ++followRule;
        }
    }
    // 63 rows less the 13 off-rule sides.
    EXPECT_EQ(followRule, 50);
}

// The starred items stand exactly at the positions of higher accuracy.
TEST(SquareTable, StarsMarkThePositionsOfHigherAccuracy)
{
    // Positions are 1-based, matching list positions, since the placeholder sits at 0.
    auto starred = [](std::span<const calc::Factor> rows) {
        std::set<int> positions;
        for (size_t k = 0; k < rows.size(); ++k)
            if (QString::fromUtf8(rows[k].label).endsWith('*'))
                positions.insert(int(k) + 1);
        return positions;
    };
    EXPECT_EQ(starred(calc::Page25::kTable),
        std::set<int>(std::begin(calc::Page25::kHigherAccuracy), std::end(calc::Page25::kHigherAccuracy)));
    EXPECT_EQ(starred(calc::Page26::kTable),
        std::set<int>(std::begin(calc::Page26::kHigherAccuracy), std::end(calc::Page26::kHigherAccuracy)));
}

TEST(SquarePage, StartsWithTheFormsTexts)
{
    PageFixture f(25);
    EXPECT_EQ(f.page->objectName(), QStringLiteral("abcPage25"));
    auto* list = f.get<ui::TComboBox>("ComboBox31");
    EXPECT_EQ(list->count(), 64);
    EXPECT_EQ(list->items().mid(0, 4), QStringList({ "Не выбрано", "6", "6,3*", "7" }));
    EXPECT_EQ(list->items().last(), QStringLiteral("130"));
    EXPECT_EQ(list->itemIndex(), -1);
    EXPECT_EQ(list->geometry(), QRect(40, 152, 129, 22));
    EXPECT_EQ(f.get<QWidget>("GroupBox24")->geometry(), QRect(24, 224, 321, 97));
    EXPECT_TRUE(f.get<ui::TEdit>("Edit48")->isReadOnly());
    auto* caption = f.get<ui::TLabel>("Label134");
    // The note caption is underlined, 11 pixels high and red.
    EXPECT_TRUE(caption->font().underline());
    EXPECT_EQ(caption->font().pixelSize(), 11);
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(Qt::red));
    expectTexts(f,
        { { "RadioGroup25", "Расчитать" }, { "Label125", "Сторона квадрата , (мм)" }, { "ComboBox31", "Не выбрано" },
            { "Label130", "Длина:" }, { "Edit47", "1" }, { "Label131", "метр (ов)" }, { "Label134", "Примечание:" },
            { "Label135", "Не сделан выбор" }, { "GroupBox24", "Итоги расчета:" }, { "Label132", "Масса:" },
            { "Edit48", "" }, { "Label133", "килограммы" }, { "Button49", "&Расчет" }, { "Button50", "&Очистить" } });
    const QStringList order = { "RadioGroup25", "ComboBox31", "Edit47", "Edit48", "Button49", "Button50" };
    EXPECT_EQ(tabSequence(f.page, order), order);
}

TEST(SquarePage, ComputeGivesTheTableValueOrTheListPlaceholder)
{
    // Position 63 (130 mm) with 2 m gives 2 × 132,67 = 265,34. Mode 1 at position 2 uses the
    // inverse 3,21543 of M = 311, and input -1 negates it. The placeholder itself is shown as the
    // result.
    expectResults(kSquare,
        {
            { 0, 6, "1", "0,79" },
            { 1, 6, "1", "1,27389" },
            { 0, 34, "1", "11,24" },
            { 1, 34, "1", "0,08897" },
            { 0, 63, "2", "265,34" },
            { 0, 57, "3", "235,5" },
            { 0, 1, "1", "0,28" },
            { 1, 1, "1", "3,53357" },
            { 1, 2, "-1", "-3,21543" },
            { 0, -1, "1", "Не выбрано" },
            { 1, -1, "1", "Не выбрано" },
            { 0, 0, "1", "Не выбрано" },
            { 1, 0, "1", "Не выбрано" },
            { 0, -1, "abc", "Не выбрано" },
        });
}

TEST(SquarePage, ErrorsKeepTheResult)
{
    // Position 8 stores 1,13 kg per metre, which a compute with the start input "1" shows.
    expectErrorsKeepTheResult(kSquare, 8, "1,13");
}

TEST(SquarePage, APickNamesTheClassAndEmptiesTheResult)
{
    PageFixture f(25);
    const std::pair<int, const char*> picks[] = {
        { 2, "Квадрат повышенной точности" },
        { 1, "Квадрат обычной точности" },
        { 45, "Квадрат повышенной точности" },
        { 46, "Квадрат обычной точности" },
        { 27, "Квадрат повышенной точности" },
        { 0, "Квадрат обычной точности" },
    };
    // Each pick follows a compute, so the check sees that picking empties a filled result while
    // the typed input "5" stays. Position 0 shows the ordinary-accuracy note, not the start text
    // "Не сделан выбор".
    for (const auto& [position, note] : picks) {
        SCOPED_TRACE(position);
        f.pick("ComboBox31", 8);
        f.click("Button49");
        ASSERT_NE(f.text("Edit48"), QString());
        f.type("Edit47", QStringLiteral("5"));
        f.pick("ComboBox31", position);
        EXPECT_EQ(f.text("Label135"), u(note));
        EXPECT_EQ(f.text("Edit48"), QString());
        EXPECT_EQ(f.text("Edit47"), QStringLiteral("5"));
    }
    // After picking the placeholder, a compute shows "Не выбрано".
    f.click("Button49");
    EXPECT_EQ(f.text("Edit48"), u("Не выбрано"));
}

TEST(SquarePage, ATypedSideChoosesNothingAndLeavesTheNote)
{
    PageFixture f(25);
    f.pick("ComboBox31", 2);
    f.click("Button49");
    ASSERT_EQ(f.text("Edit48"), u("0,31"));
    auto* list = f.get<ui::TComboBox>("ComboBox31");
    // selectAll makes the typed side replace the list's text instead of adding to it.
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), QStringLiteral("12"));
    // Typed text selects no item, so the compute that follows sees no choice.
    EXPECT_EQ(list->itemIndex(), -1);
    EXPECT_EQ(f.text("Edit48"), QString());
    // The note keeps the class of the last pick, position 2's starred side.
    EXPECT_EQ(f.text("Label135"), u("Квадрат повышенной точности"));
    f.click("Button49");
    EXPECT_EQ(f.text("Edit48"), u("Не выбрано"));
}

TEST(SquarePage, ModeSwitchAndClearResetTheNote)
{
    PageFixture f(25);
    for (int mode : { 1, 0 }) {
        SCOPED_TRACE(mode);
        f.pick("ComboBox31", 2);
        f.type("Edit47", QStringLiteral("4"));
        f.click("Button49");
        f.chooseMode("RadioGroup25", mode);
        expectModeCaptions(f, { "Label130", "Label131", "Label132", "Label133" }, mode);
        // A mode switch resets the note to its start text on this page.
        expectTexts(f,
            { { "ComboBox31", "Не выбрано" }, { "Edit47", "1" }, { "Edit48", "" }, { "Label135", "Не сделан выбор" } });
        f.click("Button49");
        EXPECT_EQ(f.text("Edit48"), u("Не выбрано"));
    }
    f.pick("ComboBox31", 10);
    f.click("Button49");
    f.click("Button50");
    expectTexts(
        f, { { "ComboBox31", "Не выбрано" }, { "Edit47", "1" }, { "Edit48", "" }, { "Label135", "Не сделан выбор" } });
    f.click("Button49");
    EXPECT_EQ(f.text("Edit48"), u("Не выбрано"));
}

// ---- page 26 ----

TEST(CalibratedSquareTable, MassesAndInversesFollowTheRuleAndItsFiveExceptions)
{
    // The five rows whose stored mass departs from the rule, with their stored values.
    const std::map<std::string, long double> stored
        = { { "6,3", 0.311L }, { "26", 5.3L }, { "37*", 10.75L }, { "38", 11.2L }, { "39*", 11.94L } };
    ASSERT_EQ(std::size(calc::Page26::kTable), 64u);
    int threeDecimalInverses = 0;
    for (const calc::Factor& row : calc::Page26::kTable) {
        SCOPED_TRACE(row.label);
        const long long side = tenths(row.label);
        const long long exact = side * side * 785; // in 10^-7 kg/m
        // 10^7 in 10^-7 units is 1 kg, so masses below 1 kg keep 3 decimals, below 10 kg 2
        // decimals, and above that 1. A side of 3 mm gives 30² × 785 = 706 500, and squareRule(30,
        // 3) = 71, that is 0,071.
        const int places = exact < 10'000'000 ? 3 : exact < 100'000'000 ? 2 : 1;
        if (auto it = stored.find(row.label); it != stored.end())
            EXPECT_EQ(row.forward, it->second);
        else
            EXPECT_EQ(units(row.forward, places), squareRule(side, places));
        const long long mass = units(row.forward, 3);
        // 100 thousandths is 0,1 kg. At or below it the inverse is at least 10 and keeps 3
        // decimals: reciprocal(71, 3) = 14085, that is 14,085.
        const bool tenOrMore = mass <= 100; // 1 / mass >= 10
        threeDecimalInverses += tenOrMore;
        EXPECT_EQ(units(row.inverse, tenOrMore ? 3 : 5), reciprocal(mass, tenOrMore ? 3 : 5));
    }
    // Only three rows are light enough for a 3-decimal inverse.
    EXPECT_EQ(threeDecimalInverses, 3);
    // The telling rows.
    const std::tuple<int, long double, long double> telling[] = { { 1, 0.071L, 14.085L }, { 6, 0.196L, 5.10204L },
        { 33, 7.07L, 0.14144L }, { 39, 10.2L, 0.09804L }, { 40, 10.75L, 0.09302L }, { 64, 78.5L, 0.01274L } };
    for (const auto& [position, mass, inverse] : telling) {
        // Positions are 1-based, so row k of the list is kTable[k - 1].
        EXPECT_EQ(calc::Page26::kTable[position - 1].forward, mass) << position;
        EXPECT_EQ(calc::Page26::kTable[position - 1].inverse, inverse) << position;
    }
}

TEST(CalibratedSquarePage, StartsWithTheFormsTextsAndItsOwnTabOrder)
{
    PageFixture f(26);
    EXPECT_EQ(f.page->objectName(), QStringLiteral("abcPage26"));
    auto* list = f.get<ui::TComboBox>("ComboBox34");
    // 65 items: the placeholder and 64 rows.
    EXPECT_EQ(list->count(), 65);
    EXPECT_EQ(list->items().mid(0, 4), QStringList({ "Не выбрано", "3", "3,2", "3,5" }));
    EXPECT_EQ(list->items()[26], QStringLiteral("23*"));
    EXPECT_EQ(list->items().last(), QStringLiteral("100"));
    EXPECT_EQ(list->itemIndex(), -1);
    EXPECT_TRUE(f.get<ui::TEdit>("Edit52")->isReadOnly());
    EXPECT_EQ(f.get<QWidget>("Label151")->pos(), QPoint(24, 192));
    EXPECT_EQ(f.get<QWidget>("Label150")->pos(), QPoint(96, 192));
    EXPECT_TRUE(f.get<ui::TLabel>("Label151")->font().underline());
    EXPECT_EQ(f.get<ui::TLabel>("Label151")->palette().color(QPalette::WindowText), QColor(Qt::red));
    expectTexts(f,
        { { "RadioGroup26", "Расчитать" }, { "Label147", "Сторона квадрата , (мм)" }, { "ComboBox34", "Не выбрано" },
            { "Label149", "Длина:" }, { "Edit53", "1" }, { "Label148", "метр (ов)" }, { "Label151", "Примечание:" },
            { "Label150", "Не сделан выбор" }, { "GroupBox27", "Итоги расчета:" }, { "Label145", "Масса:" },
            { "Edit52", "" }, { "Label146", "килограммы" }, { "Button54", "&Расчет" }, { "Button55", "&Очистить" } });
    // Unlike pages 7 and 25, the tab order puts the result edit and buttons before the list and
    // input.
    const QStringList order = { "RadioGroup26", "Edit52", "Button54", "Button55", "ComboBox34", "Edit53" };
    EXPECT_EQ(tabSequence(f.page, order), order);
}

TEST(CalibratedSquarePage, ComputeGivesTheTableValueOrTheListPlaceholder)
{
    // Mode 1 at position 3 multiplies 2 by the 3-decimal inverse 10,417, giving 20,834. Position
    // 64 with 3 m gives 3 × 78,5 = 235,5.
    expectResults(kCalibrated,
        {
            { 0, 1, "1", "0,071" },
            { 1, 1, "1", "14,085" },
            { 1, 3, "2", "20,834" },
            { 0, 33, "2", "14,14" },
            { 1, 40, "1", "0,09302" },
            { 0, 64, "3", "235,5" },
            { 0, -1, "1", "Не выбрано" },
            { 1, -1, "1", "Не выбрано" },
            { 0, 0, "1", "Не выбрано" },
            { 0, 0, "abc", "Не выбрано" },
        });
}

TEST(CalibratedSquarePage, ErrorsKeepTheResult)
{
    // Position 33 stores 7,07 kg per metre.
    expectErrorsKeepTheResult(kCalibrated, 33, "7,07");
}

TEST(CalibratedSquarePage, TheNoteChangesOnlyOnAPick)
{
    PageFixture f(26);
    const std::pair<int, const char*> picks[] = {
        { 26, "Квадрат повышенной точности" },
        { 27, "Квадрат обычной точности" },
        { 62, "Квадрат повышенной точности" },
        { 64, "Квадрат обычной точности" },
        { 38, "Квадрат повышенной точности" },
        { 0, "Квадрат обычной точности" },
    };
    // Picks run one after another on a single page, so each note is set by its own pick.
    for (const auto& [position, note] : picks) {
        SCOPED_TRACE(position);
        f.pick("ComboBox34", position);
        EXPECT_EQ(f.text("Label150"), u(note));
    }
    // Clear, mode switches and compute keep the note.
    f.pick("ComboBox34", 38);
    f.click("Button54");
    // Unlike page 25, the clear leaves the note as the last pick set it.
    f.click("Button55");
    EXPECT_EQ(f.text("Label150"), u("Квадрат повышенной точности"));
    f.chooseMode("RadioGroup26", 1);
    expectModeCaptions(f, { "Label149", "Label148", "Label145", "Label146" }, 1);
    f.chooseMode("RadioGroup26", 0);
    expectModeCaptions(f, { "Label149", "Label148", "Label145", "Label146" }, 0);
    // After the switches the list, input and result are reset, and the note still reads higher
    // accuracy.
    expectTexts(f,
        { { "ComboBox34", "Не выбрано" }, { "Edit53", "1" }, { "Edit52", "" },
            { "Label150", "Квадрат повышенной точности" } });
    // A compute with no choice shows the placeholder and leaves the note unchanged.
    f.click("Button54");
    EXPECT_EQ(f.text("Edit52"), u("Не выбрано"));
}

// Square profile pipe page 42: table, side and wall lists, the warning, mode 1
// in tonnes, captions.
#include "calculators/pipes/square_profile.h"
#include "common/fake_services.h"
#include "common/page_checks.h"
#include "common/page_fixture.h"
#include "pipe_table_checks.h"

#include <gtest/gtest.h>
#include <map>

using testing_support::fakes;
using testing_support::halfUp;
using testing_support::isRoundedQuotient;
using testing_support::PageFixture;
using testing_support::scaled;
using testing_support::tabSequence;
using testing_support::u;

// Cells are checked against 0.0157 × s × (2a − 2.86s) in kg per metre, with a the side and s the
// wall in millimetres; ten stored cells differ from the rule.
TEST(SquareProfileTable, CellsFollowTheRuleButTheTenStoredOnes)
{
    // Keys are side and wall labels exactly as the table writes them, with a decimal point.
    const std::map<std::pair<std::string, std::string>, long double> stored = { { { "20", "2.0" }, 1.075L },
        { { "25", "1.5" }, 1.07L }, { { "30", "4.0" }, 3.04L }, { { "35", "2.5" }, 2.46L }, { { "35", "4.0" }, 3.67L },
        { { "40", "2.5" }, 2.85L }, { { "40", "4.0" }, 4.3L }, { { "60", "7.0" }, 11.0L }, { { "90", "5.0" }, 13.0L },
        { { "120", "9.0" }, 30.28L } };
    int cells = 0, exceptions = 0;
    for (const calc::PipeSize& side : calc::Page42::kTable) {
        const std::int64_t a = scaled(side.label, 0);
        for (const calc::Factor& wall : side.walls) {
            SCOPED_TRACE(std::string(side.label) + " x " + wall.label);
            // 0.0157 × s × (2a − 2.86 s) in units of 10^-8, s in tenths of a millimetre.
            const std::int64_t s = scaled(wall.label, 1);
            // Worked example for 10 × 1.0: a = 10 and s = 10, so 157 × 10 × (20000 − 2860) =
            // 26909800, which is 0.269098 kg/m.
            const std::int64_t n = 157 * s * (2000 * a - 286 * s);
            const auto it = stored.find({ side.label, wall.label });
            if (it != stored.end()) {
                EXPECT_EQ(scaled(wall.forward, 3), scaled(it->second, 3));
                ++exceptions;
            } else if (n < 100000000) {
                // The result is 10^-8 units over 10^5, rounded half up into thousandths: 26909800
                // gives 269, matching the stored 0.269.
                EXPECT_EQ(scaled(wall.forward, 3), halfUp(n, 100000)); // below 1: three decimals
            } else {
                // At or above 1 kg/m only two decimals are kept, so the third decimal must be
                // zero.
                EXPECT_EQ(scaled(wall.forward, 2) * 10, scaled(wall.forward, 3));
                // Worked example for 180 × 14.0: 157 × 140 × (360000 − 40040) = 7032720800, which
                // becomes 7033 hundredths, the stored 70.33.
                EXPECT_EQ(scaled(wall.forward, 2), halfUp(n, 1000000));
            }
            // Inverses are metres per tonne; the 0.269 cell, for example, stores 3717.5, which is
            // 1000 / 0.269 = 3717.47 rounded to one decimal.
            EXPECT_TRUE(isRoundedQuotient(wall.forward, wall.inverse, 1, 1000)) << double(wall.inverse);
            ++cells;
        }
    }
    // 93 is the sum of the twenty per-side wall counts checked in the next test.
    EXPECT_EQ(cells, 93);
    EXPECT_EQ(exceptions, 10);
}

TEST(SquareProfileTable, SidesWallsAndTellingCells)
{
    QStringList sides;
    for (const calc::PipeSize& side : calc::Page42::kTable)
        sides << side.label;
    EXPECT_EQ(sides,
        QStringList({ "10", "15", "20", "25", "30", "35", "40", "42", "45", "50", "60", "70", "80", "90", "100", "110",
            "120", "140", "150", "180" }));
    const int counts[] = { 1, 2, 3, 5, 5, 6, 7, 5, 7, 7, 6, 5, 5, 4, 4, 4, 4, 4, 4, 5 };
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(int(calc::Page42::kTable[i].walls.size()), counts[i]) << sides[i].toStdString();
    struct Cell {
        int side;
        int wall;
        const char* label;
        long double forward;
        long double inverse;
    };
    // Side and wall indices here are zero-based table indices, while page positions are one-based.
    // Cells 60 × 7.0 and 90 × 5.0 are two of the stored exceptions.
    const Cell cells[] = {
        { 0, 0, "1.0", 0.269L, 3717.5L },
        { 1, 1, "1.5", 0.605L, 1652.9L },
        { 2, 2, "2.0", 1.075L, 930.2L },
        { 6, 6, "6.0", 5.92L, 168.9L },
        { 10, 4, "7.0", 11.0L, 90.9L },
        { 13, 0, "5.0", 13.0L, 76.9L },
        { 19, 4, "14.0", 70.33L, 14.2L },
    };
    for (const Cell& c : cells) {
        const calc::Factor& f = calc::Page42::kTable[c.side].walls[c.wall];
        EXPECT_STREQ(f.label, c.label);
        EXPECT_EQ(f.forward, c.forward) << c.label;
        EXPECT_EQ(f.inverse, c.inverse) << c.label;
    }
}

TEST(SquareProfilePage, StartsWithTheFormsTexts)
{
    PageFixture f(42);
    // 21 entries: the placeholder plus the 20 sides. The wall list stays empty until a side is
    // picked.
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox55")->count(), 21);
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox55")->itemIndex(), -1);
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox56")->count(), 0);
    const std::pair<const char*, const char*> texts[] = {
        { "RadioGroup42", "Расчитать" },
        { "Label248", "Наружний размер, мм" },
        { "ComboBox55", "Не выбрано" },
        { "Label249", "Толщина стенки, мм" },
        { "ComboBox56", "Не выбрано" },
        { "Label250", "Длина, в метрах" },
        { "Edit83", "1" },
        { "GroupBox41", "Итоги расчета" },
        { "Label252", "Масса, в килограммах" },
        { "Edit84", "" },
        { "Button82", "Очистить" },
        { "Button83", "Расчет" },
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(f.text(name), u(text)) << name;
    EXPECT_FALSE(f.get<ui::TEdit>("Edit84")->isReadOnly());
    const QStringList order
        = { "RadioGroup42", "ComboBox55", "ComboBox56", "Edit83", "Edit84", "Button82", "Button83" };
    // Unlike the sheet pages, only the forward tab sequence is checked, with no return to the
    // start.
    EXPECT_EQ(tabSequence(f.page, order), order);
    f.hover();
    EXPECT_EQ(f.shell.status, u("Текущий расчет: Трубы стальные квадратные ГОСТ 8639-82"));
    EXPECT_TRUE(f.shell.reportButtonEnabled);
}

TEST(SquareProfilePage, ComputeInKilogramsAndInTonnes)
{
    struct Case {
        int mode;
        int side;
        int wall;
        const char* input;
        const char* expected;
    };
    // Positions are one-based. For 180 × 14.0 in mode 1, 2 × 14.2 = 28.4; for 60 × 7.0 in mode 0,
    // 3 × 11.0 = 33; and 0.001 × 1652.9 = 1.6529 shows that exponent input is read in mode 1.
    const Case cases[] = {
        { 0, 1, 1, "1", "0,269" },
        { 1, 1, 1, "1", "3717,5" },
        { 1, 20, 5, "2", "28,4" },
        { 0, 20, 5, "1", "70,33" },
        { 0, 11, 5, "3", "33" },
        { 1, 14, 1, "1", "76,9" },
        { 0, 17, 4, "1", "30,28" },
        { 0, 3, 3, "0,5", "0,5375" },
        { 1, 2, 2, "1E-3", "1,6529" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " " << c.side << "/" << c.wall);
        PageFixture f(42);
        if (c.mode == 1)
            f.chooseMode("RadioGroup42", 1);
        f.pick("ComboBox55", c.side);
        f.pick("ComboBox56", c.wall);
        f.type("Edit83", u(c.input));
        f.click("Button83");
        EXPECT_EQ(f.text("Edit84"), u(c.expected));
        // A full selection must never raise the warning.
        EXPECT_EQ(f.shell.warnings, 0);
        EXPECT_TRUE(fakes().errorTexts().isEmpty());
    }
}

TEST(SquareProfilePage, SidePlaceholderWarnsButNotAtStart)
{
    PageFixture f(42);
    // At start the side index is −1, so the result is emptied and no warning is given.
    f.click("Button83");
    EXPECT_EQ(f.text("Edit84"), QString());
    EXPECT_EQ(f.shell.warnings, 0);

    // Clear selects the side placeholder. Compute then writes the no-choice text and warns once,
    // and it does not parse the input, so "abc" raises no error box.
    f.click("Button82");
    f.type("Edit83", QStringLiteral("abc"));
    f.click("Button83");
    EXPECT_EQ(f.text("Edit84"), u("Нет выбора"));
    EXPECT_EQ(f.shell.warnings, 1);
    EXPECT_TRUE(fakes().errorTexts().isEmpty());

    f.pick("ComboBox55", 4);
    f.pick("ComboBox56", 2);
    // The mode switch also selects the side placeholder, so the next compute warns a second time.
    f.chooseMode("RadioGroup42", 1);
    f.click("Button83");
    EXPECT_EQ(f.text("Edit84"), u("Нет выбора"));
    EXPECT_EQ(f.shell.warnings, 2);

    // The placeholder picked by the user: the wall list keeps its items.
    f.pick("ComboBox55", 4);
    f.pick("ComboBox56", 2);
    f.pick("ComboBox55", 0);
    EXPECT_EQ(f.text("ComboBox56"), u("Не выбрано"));
    // Side position 4 is "30" with five walls, plus the no-choice item, which makes six.
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox56")->count(), 6);
    f.click("Button83");
    EXPECT_EQ(f.text("Edit84"), u("Нет выбора"));
    EXPECT_EQ(f.shell.warnings, 3);
}

TEST(SquareProfilePage, WallPlaceholderNoWallAndWallChange)
{
    PageFixture f(42);
    f.pick("ComboBox55", 2);
    // Position 2 is side "15", so its wall list holds the no-choice item followed by its two
    // walls. The list's index stays −1 while its text shows the placeholder.
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox56")->items(), QStringList({ "Нет выбора", "1.0", "1.5" }));
    EXPECT_EQ(f.text("ComboBox56"), u("Не выбрано"));
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox56")->itemIndex(), -1);
    f.get<ui::TEdit>("Edit84")->setText(QStringLiteral("9"));
    f.click("Button83"); // no wall chosen: no result stands
    EXPECT_EQ(f.text("Edit84"), QString());

    // The no-choice wall item writes its text without warning and without parsing the input.
    f.pick("ComboBox56", 0);
    f.type("Edit83", QStringLiteral("abc"));
    f.click("Button83");
    EXPECT_EQ(f.text("Edit84"), u("Нет выбора"));
    EXPECT_EQ(f.shell.warnings, 0);
    EXPECT_TRUE(fakes().errorTexts().isEmpty());

    f.type("Edit83", QStringLiteral("1"));
    f.pick("ComboBox56", 2);
    f.click("Button83");
    // 15 × 1.5 at one metre gives the stored 0.605.
    EXPECT_EQ(f.text("Edit84"), u("0,605"));
    f.pick("ComboBox56", 1);
    // Changing the wall empties a result that was already shown.
    EXPECT_EQ(f.text("Edit84"), QString());

    // A typed side leaves the walls, and nothing is computed or warned.
    auto* sides = f.get<ui::TComboBox>("ComboBox55");
    sides->lineEdit()->selectAll();
    QTest::keyClicks(sides->lineEdit(), QStringLiteral("33"));
    // A side typed into the list's text keeps the previous side's three wall items.
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox56")->count(), 3);
    f.get<ui::TEdit>("Edit84")->setText(QStringLiteral("9"));
    f.click("Button83");
    EXPECT_EQ(f.text("Edit84"), QString());
    EXPECT_EQ(f.shell.warnings, 0);
}

TEST(SquareProfilePage, ModeSwitchClearsThenSetsTheCaptions)
{
    PageFixture f(42);
    f.pick("ComboBox55", 5);
    f.pick("ComboBox56", 1);
    f.type("Edit83", QStringLiteral("4"));
    f.click("Button83");
    f.chooseMode("RadioGroup42", 1);
    EXPECT_EQ(f.text("Label250"), u("Масса, в тоннах"));
    // The mode 1 result caption starts with four spaces, and the test expects them exactly.
    EXPECT_EQ(f.text("Label252"), u("    Длина, в метрах"));
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox55")->itemIndex(), 0);
    EXPECT_EQ(f.text("ComboBox55"), u("Не выбрано"));
    // The switch empties the wall list entirely, unlike a user picking the side placeholder.
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox56")->count(), 0);
    EXPECT_EQ(f.text("ComboBox56"), u("Не выбрано"));
    EXPECT_EQ(f.text("Edit83"), u("1"));
    EXPECT_EQ(f.text("Edit84"), QString());
    f.chooseMode("RadioGroup42", 0);
    EXPECT_EQ(f.text("Label250"), u("Длина, в метрах"));
    EXPECT_EQ(f.text("Label252"), u("Масса, в килограммах"));
}

TEST(SquareProfilePage, InputThatIsNoNumberShowsTheErrorAndKeepsTheResult)
{
    PageFixture f(42);
    f.pick("ComboBox55", 1);
    f.pick("ComboBox56", 1);
    f.click("Button83");
    f.type("Edit83", QStringLiteral("1.5"));
    EXPECT_EQ(f.text("Edit84"), QString()); // the typed input empties the result
    f.get<ui::TEdit>("Edit84")->setText(u("0,269"));
    f.click("Button83");
    // A point is rejected as the decimal separator, and the result restored by hand survives the
    // failed compute.
    EXPECT_EQ(fakes().errorTexts(), QStringList { u("'1.5' is not a valid floating point value") });
    EXPECT_EQ(f.text("Edit84"), u("0,269"));
}

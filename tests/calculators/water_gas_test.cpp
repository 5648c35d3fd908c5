// Water-gas pipe page 34: table, bore and wall lists, the outer diameter, the
// keep-inputs box and its mode switch, compute.
#include "calculators/pipes/water_gas.h"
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

namespace {

// Bore position of "15" and the position of its wall "2.8".
constexpr int kBore15 = 4;
constexpr int kWall28 = 3;

// Clicks the box 6 pixels in from its left edge at half its height, which toggles an enabled box.
// The keep-box test relies on a disabled box ignoring this click.
void tick(PageFixture& f)
{
    auto* box = f.get<ui::TCheckBox>("CheckBox1");
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Picks the bore before the wall because a bore pick rebuilds the wall list, so a wall picked
// first would be thrown away. Both arguments are list positions, with the placeholder at 0.
void choose(PageFixture& f, int bore, int wall)
{
    f.pick("ComboBox43", bore);
    f.pick("ComboBox42", wall);
}

} // namespace

// Recomputes every table cell from the weight rule and accepts a different stored value only for
// the four listed bore and wall pairs. It then ties each inverse to its forward value at five
// decimals, as 1,28 and 0,78125 show in the compute cases.
TEST(WaterGasTable, CellsFollowTheRuleButTheFourStoredExceptions)
{
    // bore x wall: the stored value the rule does not give
    const std::map<std::pair<std::string, std::string>, long double> exceptions = { { { "32", "3.2" }, 3.03L },
        { { "40", "3.0" }, 3.38L }, { { "100", "4.0" }, 10.65L }, { { "150", "4.0" }, 15.83L } };
    int cells = 0;
    for (const calc::PipeSize& bore : calc::Page34::kTable) {
        // Outer diameter in hundredths of a millimetre, so bore 15 with its 21.3 becomes 2130.
        const std::int64_t d = scaled(bore.outer, 2);
        for (const calc::Factor& wall : bore.walls) {
            SCOPED_TRACE(std::string(bore.label) + " x " + wall.label);
            // Worked example for 15 x 2.8: s = 280 and D = 2130, and 246615 × 280 × 1850 =
            // 127746570000. Divided by 10^9 that is 127.75, which rounds half up to 128, the
            // stored 1.28.
            const std::int64_t s = scaled(wall.label, 2);
            // 0.0246615 × s × (D − s) in units of 10^-11, s and D in hundredths.
            const std::int64_t rule = halfUp(246615 * s * (d - s), 1000000000);
            const auto it = exceptions.find({ bore.label, wall.label });
            // An exception replaces the rule only for its own pair; every other cell must equal
            // the rounded rule exactly.
            EXPECT_EQ(scaled(wall.forward, 2), it == exceptions.end() ? rule : scaled(it->second, 2));
            EXPECT_TRUE(isRoundedQuotient(wall.forward, wall.inverse, 5));
            ++cells;
        }
    }
    // 47 cells across all bore rows, so adding or dropping a row or a wall changes this count.
    EXPECT_EQ(cells, 47);
    // 50 x 4.0 held the 4.5 wall's 6.16; it follows the rule now.
    EXPECT_EQ(calc::Page34::kTable[8].walls[2].forward, 5.52L);
    EXPECT_EQ(calc::Page34::kTable[8].walls[2].inverse, 0.18116L);
}

// A fresh page shows the form's texts with nothing selected. Both lists report index -1 although
// their text reads the placeholder, and the wall list holds only that placeholder until a bore is
// picked.
TEST(WaterGasPage, StartsWithTheFormsTexts)
{
    PageFixture f(34);
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox43")->items(),
        QStringList({ "Не выбрано", "6", "8", "10", "15", "20", "25", "32", "40", "50", "65", "80", "90", "100", "125",
            "150" }));
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox42")->items(), QStringList { u("Не выбрано") });
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox43")->itemIndex(), -1);
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox42")->itemIndex(), -1);
    const std::pair<const char*, const char*> texts[] = {
        { "RadioGroup33", "Расчитать" },
        { "CheckBox1", "Не изменять исходные данные расчета" },
        { "Label186", "Условный проход" },
        { "ComboBox43", "Не выбрано" },
        { "Label187", "мм." },
        { "Label188", "Толщина стенки" },
        { "ComboBox42", "Не выбрано" },
        { "Label189", "мм." },
        { "Label226", "Наружний диаметр" },
        { "Label228", "0" },
        { "Label227", "мм." },
        { "Label190", "Длина:" },
        { "Edit66", "1" },
        { "Label191", "метр (ов)" },
        { "GroupBox34", "Итоги расчета:" },
        { "Label192", "Масса:" },
        { "Edit67", "" },
        { "Label193", "килограммы" },
        { "Button67", "&Расчитать" },
        { "Button68", "&Очистить" },
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(f.text(name), u(text)) << name;
    auto* box = f.get<ui::TCheckBox>("CheckBox1");
    EXPECT_TRUE(box->isEnabled());
    EXPECT_FALSE(box->checked());
    // The outer diameter label and its unit are drawn in red.
    EXPECT_EQ(f.get<ui::TLabel>("Label226")->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(f.get<ui::TLabel>("Label227")->palette().color(QPalette::WindowText), QColor(Qt::red));
    const QStringList order
        = { "RadioGroup33", "CheckBox1", "ComboBox43", "ComboBox42", "Edit66", "Edit67", "Button67", "Button68" };
    EXPECT_EQ(tabSequence(f.page, order), order);
    // Hovering the page reports the product in the shell's status line and leaves the report
    // button enabled.
    f.hover();
    EXPECT_EQ(f.shell.status, u("Текущий расчет: Труба водогазопроводная"));
    EXPECT_TRUE(f.shell.reportButtonEnabled);
}

// Each case builds a fresh page, so no selection or mode carries over. Mode 0 multiplies the cell
// by the length, mode 1 multiplies the cell's inverse by the mass, and results are shown with a
// comma as the decimal mark.
TEST(WaterGasPage, ComputeGivesTheCellTimesTheInput)
{
    struct Case {
        int mode;
        int bore;
        int wall;
        const char* input;
        const char* expected;
    };
    // For 6 x 1.8 the rule gives 37 hundredths, so a length of 2,5 gives 0.37 × 2.5 = 0,925. A
    // negative input keeps its sign, as 150 x 5.5 at -1 gives -21,63.
    const Case cases[] = {
        { 0, kBore15, kWall28, "1", "1,28" }, { 1, kBore15, kWall28, "1", "0,78125" },
        { 0, 3, 3, "1", "0,85" }, // 10 x 2.35
        { 1, 3, 3, "1", "1,17647" }, { 0, kBore15, 1, "1", "1,1" }, // 15 x 2.35
        { 1, kBore15, 1, "1", "0,90909" }, { 0, 7, 2, "1", "3,03" }, // 32 x 3.2, stored apart from the rule
        { 1, 7, 2, "1", "0,33003" }, { 0, 12, 1, "1", "8,44" }, // 90 x 3.5
        { 1, 12, 1, "1", "0,11848" }, { 0, 9, 3, "1", "5,52" }, // 50 x 4.0, mended from 6.16
        { 1, 9, 3, "1", "0,18116" }, { 0, 1, 1, "2,5", "0,925" }, // 6 x 1.8
        { 0, 15, 3, "-1", "-21,63" }, // 150 x 5.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " " << c.bore << "/" << c.wall);
        PageFixture f(34);
        // The mode is chosen before the bore and wall because a mode switch returns both lists to
        // position 0, as the mode-switch test shows.
        if (c.mode == 1)
            f.chooseMode("RadioGroup33", 1);
        choose(f, c.bore, c.wall);
        f.type("Edit66", u(c.input));
        f.click("Button67");
        EXPECT_EQ(f.text("Edit67"), u(c.expected));
        // Every case also checks that compute raised no error box and no warning.
        EXPECT_TRUE(fakes().errorTexts().isEmpty());
        EXPECT_EQ(f.shell.warnings, 0);
    }
}

TEST(WaterGasPage, BoreChangeShowsTheOuterDiameterAndRefillsTheWalls)
{
    PageFixture f(34);
    auto* walls = f.get<ui::TComboBox>("ComboBox42");
    f.type("Edit66", QStringLiteral("5"));
    // The result is set by hand so that the bore pick can be seen to empty it.
    f.get<ui::TEdit>("Edit67")->setText(QStringLiteral("9"));
    f.pick("ComboBox43", kBore15);
    // Label228 shows the outer diameter of the picked bore: 21.3 mm for bore 15, written with the
    // comma.
    EXPECT_EQ(f.text("Label228"), u("21,3"));
    EXPECT_EQ(walls->items(), QStringList({ "Нет выбора", "2.35", "2.5", "2.8", "3.2" }));
    // On the first refill the list's text still reads the form's old placeholder, and no item is
    // selected.
    EXPECT_EQ(f.text("ComboBox42"), u("Не выбрано"));
    EXPECT_EQ(walls->itemIndex(), -1);
    EXPECT_EQ(f.text("Edit66"), u("5")); // the input keeps its text, the result goes
    EXPECT_EQ(f.text("Edit67"), QString());
    f.click("Button67"); // no wall chosen: no result stands
    EXPECT_EQ(f.text("Edit67"), QString());

    f.pick("ComboBox42", 2);
    f.pick("ComboBox43", 13); // the second refill shows "Нет выбора"
    // Bore 100 shows 114,0 and offers three walls, which makes four items with the placeholder.
    EXPECT_EQ(f.text("Label228"), u("114,0"));
    EXPECT_EQ(f.text("ComboBox42"), u("Нет выбора"));
    EXPECT_EQ(walls->count(), 4);

    // Picking the placeholder bore sets the diameter back to 0 and leaves only the placeholder in
    // the wall list.
    f.pick("ComboBox43", 0);
    EXPECT_EQ(f.text("Label228"), u("0"));
    EXPECT_EQ(walls->items(), QStringList { u("Нет выбора") });

    // A typed bore: the outer diameter stays, the walls go, nothing computes.
    f.pick("ComboBox43", 2);
    f.pick("ComboBox42", 1);
    auto* bores = f.get<ui::TComboBox>("ComboBox43");
    bores->lineEdit()->selectAll();
    // Typing 7 over the selected text leaves no bore item chosen. The diameter still shows the
    // last picked bore, 13,5 for bore 8, and the keep box is disabled.
    QTest::keyClicks(bores->lineEdit(), QStringLiteral("7"));
    EXPECT_EQ(f.text("Label228"), u("13,5"));
    EXPECT_EQ(walls->items(), QStringList { u("Нет выбора") });
    EXPECT_FALSE(f.get<ui::TCheckBox>("CheckBox1")->isEnabled());
    // The result is set by hand so that compute can be seen to empty it rather than write a mass.
    f.get<ui::TEdit>("Edit67")->setText(QStringLiteral("9"));
    f.click("Button67");
    EXPECT_EQ(f.text("Edit67"), QString());
}

// The keep box follows the selections. A bore pick disables and unticks it, a wall pick enables
// it, a wall change keeps an existing tick, and clear both unticks and disables it.
TEST(WaterGasPage, KeepBoxIsDisabledByABoreChangeAndEnabledByAWallChange)
{
    PageFixture f(34);
    auto* box = f.get<ui::TCheckBox>("CheckBox1");
    f.pick("ComboBox43", kBore15);
    EXPECT_FALSE(box->isEnabled());
    tick(f);
    EXPECT_FALSE(box->checked()); // a disabled box takes no tick
    f.pick("ComboBox42", kWall28);
    EXPECT_TRUE(box->isEnabled());
    tick(f);
    EXPECT_TRUE(box->checked());
    f.pick("ComboBox42", 1);
    EXPECT_TRUE(box->checked());
    f.pick("ComboBox43", 5);
    EXPECT_FALSE(box->checked());
    EXPECT_FALSE(box->isEnabled());
    f.pick("ComboBox42", 1);
    tick(f);
    f.click("Button68");
    EXPECT_FALSE(box->checked());
    EXPECT_FALSE(box->isEnabled());
}

// Without the tick, a mode switch empties the result, returns both lists to position 0, sets the
// input to 1 and the diameter to 0, and swaps the captions. It leaves the wall items in place.
// With the tick, everything but the result is kept.
TEST(WaterGasPage, ModeSwitchKeepsTheInputsOnlyWhileTheBoxIsTicked)
{
    const char* names[] = { "Label190", "Label191", "Label192", "Label193" };
    const char* mode1[] = { "Масса:", "килограмм (ов)", "Длина:", "метр (ов)" };
    const char* mode0[] = { "Длина:", "метр (ов)", "Масса:", "килограмм (ов)" };
    {
        PageFixture f(34);
        choose(f, kBore15, kWall28);
        f.type("Edit66", QStringLiteral("3"));
        f.click("Button67");
        f.chooseMode("RadioGroup33", 1);
        EXPECT_EQ(f.text("Edit67"), QString());
        EXPECT_EQ(f.get<ui::TComboBox>("ComboBox43")->itemIndex(), 0);
        EXPECT_EQ(f.get<ui::TComboBox>("ComboBox42")->itemIndex(), 0);
        EXPECT_EQ(f.text("ComboBox42"), u("Нет выбора"));
        EXPECT_EQ(f.get<ui::TComboBox>("ComboBox42")->count(), 5); // the walls are not refilled
        EXPECT_EQ(f.text("Edit66"), u("1"));
        EXPECT_EQ(f.text("Label228"), u("0"));
        EXPECT_TRUE(f.get<ui::TCheckBox>("CheckBox1")->isEnabled());
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(f.text(names[k]), u(mode1[k])) << names[k];
        f.click("Button67");
        // Both lists sit at position 0, so compute writes "Нет выбора" instead of a mass.
        EXPECT_EQ(f.text("Edit67"), u("Нет выбора"));
    }
    PageFixture f(34);
    choose(f, kBore15, kWall28);
    tick(f);
    f.type("Edit66", QStringLiteral("3"));
    f.click("Button67");
    // 3 m of the 1.28 kg/m cell gives 3,84; the later checks build on this result.
    ASSERT_EQ(f.text("Edit67"), u("3,84"));
    f.chooseMode("RadioGroup33", 1);
    EXPECT_EQ(f.text("Edit67"), QString());
    EXPECT_EQ(f.text("ComboBox43"), u("15"));
    EXPECT_EQ(f.text("ComboBox42"), u("2.8"));
    EXPECT_EQ(f.text("Label228"), u("21,3"));
    EXPECT_EQ(f.text("Edit66"), u("3"));
    EXPECT_TRUE(f.get<ui::TCheckBox>("CheckBox1")->checked());
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(f.text(names[k]), u(mode1[k])) << names[k];
    f.click("Button67");
    EXPECT_EQ(f.text("Edit67"), u("2,34375")); // 3 x 0.78125
    f.chooseMode("RadioGroup33", 0);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(f.text(names[k]), u(mode0[k])) << names[k];
    f.click("Button67");
    // Back in mode 0, the kept inputs give the same 3,84 again.
    EXPECT_EQ(f.text("Edit67"), u("3,84"));
}

TEST(WaterGasPage, NoBoreAndClear)
{
    PageFixture f(34);
    f.click("Button67"); // fresh start: no bore selected, nothing written
    EXPECT_EQ(f.text("Edit67"), QString());
    choose(f, kBore15, kWall28);
    f.click("Button67");
    // Clear empties the result, sets the input to 1 and the diameter to 0, and puts both lists on
    // their placeholders. It keeps the four walls of bore 15 in the wall list.
    f.click("Button68");
    EXPECT_EQ(f.text("Edit67"), QString());
    EXPECT_EQ(f.text("Edit66"), u("1"));
    EXPECT_EQ(f.text("Label228"), u("0"));
    EXPECT_EQ(f.text("ComboBox43"), u("Не выбрано"));
    EXPECT_EQ(f.text("ComboBox42"), u("Нет выбора"));
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox42")->count(), 5);
    // With the bore at its placeholder, compute writes "Нет выбора" and resets the wall list to
    // position 0 without reading the input, so "abc" raises no error.
    f.type("Edit66", QStringLiteral("abc"));
    f.pick("ComboBox42", 2);
    f.click("Button67");
    EXPECT_EQ(f.text("Edit67"), u("Нет выбора"));
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox42")->itemIndex(), 0);
    EXPECT_TRUE(fakes().errorTexts().isEmpty());
    EXPECT_EQ(f.shell.warnings, 0);

    // A chosen bore with the wall placeholder gives the same text, again without an error or
    // reading the input.
    f.pick("ComboBox43", kBore15);
    f.pick("ComboBox42", 0);
    f.click("Button67");
    EXPECT_EQ(f.text("Edit67"), u("Нет выбора"));
    EXPECT_TRUE(fakes().errorTexts().isEmpty());
}

// A text that is not a number makes compute raise the conversion error and change nothing: the
// result, the diameter and the wall choice all survive.
TEST(WaterGasPage, InputThatIsNoNumberShowsTheErrorAndKeepsEveryField)
{
    PageFixture f(34);
    choose(f, kBore15, kWall28);
    f.click("Button67");
    f.type("Edit66", QStringLiteral("abc"));
    EXPECT_EQ(f.text("Edit67"), QString()); // the typed input empties the result
    // The result is restored by hand so that compute can be seen to leave it alone on failure.
    f.get<ui::TEdit>("Edit67")->setText(u("1,28"));
    f.click("Button67");
    EXPECT_EQ(fakes().errorTexts(), QStringList { u("'abc' is not a valid floating point value") });
    EXPECT_EQ(f.text("Edit67"), u("1,28"));
    EXPECT_EQ(f.text("Label228"), u("21,3"));
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox42")->itemIndex(), kWall28);
}

// Self-tapping screw page 58: table, layout, dependent diameter list, mode switch, clear, compute.
#include "calculators/nonferrous/screws.h"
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

QStringList diameterItems(const PageFixture& f) { return f.get<ui::TComboBox>("ComboBox83")->items(); }

// Works on the caller's page, so state carries over between calls. A negative length or diameter
// leaves that list untouched. The length goes first because picking it fills the diameter list.
QString compute(PageFixture& f, int mode, int length, int diameter, const char* input)
{
    if (mode == 1)
        f.chooseMode("RadioGroup58", 1);
    if (length >= 0)
        f.pick("ComboBox78", length);
    if (diameter >= 0)
        f.pick("ComboBox83", diameter);
    f.type("Edit121", u(input));
    f.click("Button117");
    return f.text("Edit122");
}

} // namespace

TEST(ScrewTable, InversesAreTheReciprocalsCutToTwoOrThreePlaces)
{
    int cells = 0;
    for (const calc::SizeRun& run : calc::Page58::kTable) {
        const std::string length = run.label;
        // Rows "8,0" and "10,0" are cut to hundredths; all other rows are cut to thousandths.
        const double scale = length == "8,0" || length == "10,0" ? 100 : 1000;
        for (const calc::Factor& cell : run.cells) {
            SCOPED_TRACE(testing::Message() << run.label << " x " << cell.label);
            ++cells;
            if (length == "14,0" && std::string(cell.label) == "3,0") {
                EXPECT_EQ(cell.inverse, 1.2L); // held shorter than the rule's 1.204
                continue;
            }
            // The inverse is cut, not rounded. A forward of 0.32 gives floor(1000 / 0.32) / 1000 =
            // 3.125, which is the mode 1 result for the first cell.
            EXPECT_NEAR(double(cell.inverse), std::floor(scale / double(cell.forward)) / scale, 1e-12);
        }
    }
    // 60 cells across all runs.
    EXPECT_EQ(cells, 60);
    // The six cells the row data leaves open: row "12,0" and the first of row "14,0".
    const long double open12[] = { 2.127L, 1.333L, 0.719L, 0.411L, 0.277L };
    // The rows under test are found by position, so index 3 must be "12,0" and index 4 must be
    // "14,0".
    ASSERT_STREQ(calc::Page58::kTable[3].label, "12,0");
    // The five stored inverses of row "12,0" are pinned exactly, on top of the rule check above.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(calc::Page58::kTable[3].cells[k].inverse, open12[k]);
    EXPECT_EQ(calc::Page58::kTable[4].cells[0].inverse, 1.923L);
}

TEST(ScrewPage, StartsWithTheFormsTexts)
{
    PageFixture f(58);
    EXPECT_EQ(f.page->objectName(), QStringLiteral("abcPage58"));
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox78")->items(),
        QStringList({ "Не выбрано", "6,0", "8,0", "10,0", "12,0", "14,0", "16,0", "18,0", "20,0", "22,0", "25,0",
            "30,0", "35,0", "40,0", "45,0", "50,0" }));
    // The diameter list starts empty; a length pick fills it.
    EXPECT_TRUE(diameterItems(f).isEmpty());
    EXPECT_TRUE(f.get<ui::TEdit>("Edit122")->isReadOnly());
    EXPECT_EQ(f.get<ui::TEdit>("Edit122")->parentWidget(), f.get<QWidget>("GroupBox58"));
    const std::pair<const char*, const char*> texts[] = {
        { "RadioGroup58", "Расчитать" },
        { "Label365", "Длина, мм" },
        { "ComboBox78", "Не выбрано" },
        { "Label364", "Диаметр, мм." },
        { "ComboBox83", "Не выбрано" },
        { "Label366", "Количество:" },
        { "Edit121", "1" },
        { "Label367", "тыс.штук" },
        { "GroupBox58", "Итоги расчета:" },
        { "Label368", "Масса " },
        { "Edit122", "" },
        { "Label391", "килограммы" },
        { "Button117", "&Расчет" },
        { "Button118", "&Очистить" },
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(f.text(name), u(text)) << name;
    const QStringList order
        = { "RadioGroup58", "ComboBox78", "ComboBox83", "Edit121", "Edit122", "Button117", "Button118" };
    EXPECT_EQ(tabSequence(f.page, order), order);
}

TEST(ScrewPage, HoverNamesTheProductAndLeavesTheReportButtonAlone)
{
    PageFixture f(58);
    f.hover();
    EXPECT_EQ(f.shell.status, u("Текущий расчет: Самонарезной винт (полукруглая головка) ГОСТ 10621-80"));
    // Unlike the round bar page, hovering here leaves the report button off.
    EXPECT_FALSE(f.shell.reportButtonEnabled);
}

TEST(ScrewPage, PickingALengthClearsAndListsItsDiameters)
{
    PageFixture f(58);
    // Length item 1 is "6,0"; with its first diameter it gives 0.32 per thousand, so 4 thousand
    // gives 1,28.
    EXPECT_EQ(compute(f, 0, 1, 1, "4"), u("1,28"));
    f.pick("ComboBox78", 13); // "40,0"
    // The filled list begins with its own placeholder "Нет выбора". The shown text stays the
    // form's "Не выбрано", and nothing is selected.
    EXPECT_EQ(diameterItems(f), QStringList({ "Нет выбора", "5,5", "6,0", "8,0" }));
    EXPECT_EQ(f.text("ComboBox78"), QStringLiteral("40,0"));
    EXPECT_EQ(f.text("ComboBox83"), u("Не выбрано"));
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox83")->itemIndex(), -1);
    EXPECT_EQ(f.text("Edit121"), QStringLiteral("1"));
    EXPECT_EQ(f.text("Edit122"), QString());
    // Length item 6 is "20,0", which has six diameters.
    f.pick("ComboBox78", 6);
    EXPECT_EQ(diameterItems(f), QStringList({ "Нет выбора", "2,5", "3,0", "4,0", "5,0", "6,0", "8,0" }));
    // The placeholder length clears and keeps the diameters.
    f.pick("ComboBox78", 0);
    // The list still holds the seven items of "20,0".
    EXPECT_EQ(diameterItems(f).size(), 7);
    f.get<ui::TEdit>("Edit122")->setText(QStringLiteral("x"));
    f.click("Button117");
    // A compute with the placeholder length and no diameter wipes the hand-set "x" and writes
    // nothing.
    EXPECT_EQ(f.text("Edit122"), QString());
}

TEST(ScrewPage, ComputeGivesTheCellValueOrTheNoChoiceOutcome)
{
    struct Case {
        int mode;
        int length;
        int diameter;
        const char* input;
        const char* expected;
    };
    // Item 13 is "40,0": 5.8 per thousand, with the inverse cut to 0.172. "0,25" keeps the
    // fraction of a thousand, and "-1" is accepted and gives a negative mass. With no length
    // picked, or with the placeholder length, the result stays empty. A length with no diameter,
    // or with the diameter placeholder, writes "Нет выбора" without reading the input.
    const Case cases[] = {
        { 0, 1, 1, "1", "0,32" },
        { 1, 1, 1, "1", "3,125" },
        { 1, 6, 6, "2", "0,398" },
        { 0, 13, 1, "1", "5,8" },
        { 1, 13, 1, "1", "0,172" },
        { 1, 4, 1, "1", "2,127" },
        { 1, 5, 1, "1", "1,923" },
        { 0, 15, 2, "0,25", "3,67" }, // thousands keep their fraction
        { 0, 11, 4, "-1", "-9" },
        { 0, -1, -1, "1", "" },
        { 0, 0, -1, "abc", "" },
        { 0, 3, -1, "abc", "Нет выбора" },
        { 1, 3, 0, "abc", "Нет выбора" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " " << c.length << " x " << c.diameter << " "
                                        << c.input);
        // A fresh page per case, so no pick carries over.
        PageFixture f(58);
        EXPECT_EQ(compute(f, c.mode, c.length, c.diameter, c.input), u(c.expected));
        // This is checked for every case, including the "abc" ones, which shows those outcomes are
        // reached without parsing the count.
        EXPECT_TRUE(fakes().errorTexts().isEmpty());
    }
}

TEST(ScrewPage, LettersWithACellChosenShowTheErrorAndKeepTheResult)
{
    PageFixture f(58);
    // Length item 2 is "8,0"; with diameter item 3 it gives 1,11.
    EXPECT_EQ(compute(f, 0, 2, 3, "1"), u("1,11"));
    f.type("Edit121", QStringLiteral("1,2,3"));
    EXPECT_EQ(f.text("Edit122"), QString()); // the typed count empties the result
    // The result is put back by hand, so the next check can tell that the failing compute leaves
    // it alone.
    f.get<ui::TEdit>("Edit122")->setText(u("1,11"));
    f.click("Button117");
    // The exact text of the error box, quoting the input.
    EXPECT_EQ(fakes().errorTexts(), QStringList { u("'1,2,3' is not a valid floating point value") });
    EXPECT_EQ(f.text("Edit122"), u("1,11"));
}

TEST(ScrewPage, PickingADiameterKeepsTheCountAndEmptiesTheResult)
{
    PageFixture f(58);
    f.pick("ComboBox78", 2);
    f.type("Edit121", QStringLiteral("5"));
    f.get<ui::TEdit>("Edit122")->setText(QStringLiteral("x"));
    // Picking a diameter after a length keeps the typed count but empties the result.
    f.pick("ComboBox83", 2);
    EXPECT_EQ(f.text("Edit121"), QStringLiteral("5"));
    EXPECT_EQ(f.text("Edit122"), QString());
}

TEST(ScrewPage, ModeSwitchClearsAndSetsItsOwnCaptions)
{
    PageFixture f(58);
    const char* captions[] = { "Label366", "Label367", "Label368", "Label391" };
    const char* mode1[] = { "Масса:", "килограмм (ов)", "Количество:", "тыс. штук" };
    const char* mode0[] = { "Количество:", "тыс. штук", "Масса:", "килограмм (ов)" };
    for (int mode : { 1, 0 }) {
        SCOPED_TRACE(mode);
        // Fresh picks and a result are made before each switch, so the clearing the switch does
        // can be seen. Length item 7 is "18,0".
        ASSERT_NE(compute(f, 0, 7, 2, "3"), QString());
        f.chooseMode("RadioGroup58", mode);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(f.text(captions[k]), u(mode == 1 ? mode1[k] : mode0[k])) << captions[k];
        // The switch resets both lists' shown text, the count and the result.
        EXPECT_EQ(f.text("ComboBox78"), u("Не выбрано"));
        EXPECT_EQ(f.text("ComboBox83"), u("Не выбрано"));
        EXPECT_EQ(f.text("Edit121"), QStringLiteral("1"));
        EXPECT_EQ(f.text("Edit122"), QString());
        f.click("Button117");
        // Right after the switch a compute writes nothing.
        EXPECT_EQ(f.text("Edit122"), QString());
    }
}

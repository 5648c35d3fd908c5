// Building-nail page 28: table, layout, dependent length list, mode switch, clear, compute.
#include "calculators/nonferrous/nails.h"
#include "common/fake_services.h"
#include "common/page_checks.h"
#include "common/page_fixture.h"

#include <gtest/gtest.h>

using testing_support::fakes;
using testing_support::PageFixture;
using testing_support::roundTo;
using testing_support::tabSequence;
using testing_support::u;

namespace {

// Tests for building-nail page 28: its factor table, its starting texts and Tab order, and the
// length list that depends on the chosen diameter. They also cover how picking, typing, switching
// mode and Clear reset the page, and what compute shows. Each test builds a fresh PageFixture(28).
// The local compute helper drives the page in the order a user would: mode, then diameter, then
// length, then count, then the button. It returns the text of Edit55, the result field. Error
// dialogs are read back through the fake services to tell an error from a silent empty result.
QStringList lengthItems(const PageFixture& f) { return f.get<ui::TComboBox>("ComboBox36")->items(); }

// Picks diameter `d` and length `l` (-1: none), types the input and computes.
QString compute(PageFixture& f, int mode, int d, int l, const char* input)
{
    // The mode is switched first because switching clears the chosen sizes, as
    // ClearAndModeSwitchLeaveNoSizeChosen shows. A later switch would undo the picks.
    if (mode == 1)
        f.chooseMode("RadioGroup27", 1);
    if (d >= 0)
        f.pick("ComboBox35", d);
    if (l >= 0)
        f.pick("ComboBox36", l);
    // Typing the count comes after the picks, since picking a diameter or a length resets the
    // count to 1.
    f.type("Edit54", u(input));
    f.click("Button56");
    return f.text("Edit55");
}

} // namespace

TEST(NailTable, InversesAreTheReciprocalsRoundedToTwoPlaces)
{
    int cells = 0;
    for (const calc::SizeRun& run : calc::Page28::kTable)
        for (const calc::Factor& cell : run.cells) {
            SCOPED_TRACE(testing::Message() << run.label << " x " << cell.label);
            // Both sides are widened to double and compared within 1e-9, so only a real two-place
            // mismatch fails.
            EXPECT_NEAR(double(roundTo(1 / cell.forward, 2)), double(cell.inverse), 1e-9);
            ++cells;
        }
    // The total pins the table at 25 cells, so rows added or lost are caught even when every cell
    // passes.
    EXPECT_EQ(cells, 25);
}

TEST(NailPage, StartsWithTheFormsTexts)
{
    PageFixture f(28);
    EXPECT_EQ(f.page->objectName(), QStringLiteral("abcPage28"));
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox35")->items(),
        QStringList({ "Не выбрано", "1,2", "1,4", "1,6", "1,8", "2,0", "2,5", "3,0", "3,5", "4,0", "5,0", "6,0",
            "8,0" }));
    // The list shows its placeholder text (see texts below) while no item index is picked.
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox35")->itemIndex(), -1);
    // The length list stays empty until a diameter is picked.
    EXPECT_TRUE(lengthItems(f).isEmpty());
    EXPECT_EQ(f.get<ui::TRadioGroup>("RadioGroup27")->items(),
        QStringList({ "Массу по количеству", "Количество по массе" }));
    EXPECT_TRUE(f.get<ui::TEdit>("Edit55")->isReadOnly());
    EXPECT_EQ(f.get<ui::TEdit>("Edit55")->parentWidget(), f.get<QWidget>("GroupBox28"));
    const std::pair<const char*, const char*> texts[] = {
        { "RadioGroup27", "Расчитать" },
        { "Label155", "Диаметр, мм." },
        { "ComboBox35", "Не выбрано" },
        { "Label157", "Длина, мм" },
        { "ComboBox36", "Не выбрано" },
        { "Label156", "Количество:" },
        { "Edit54", "1" },
        { "Label152", "штук" },
        { "GroupBox28", "Итоги расчета:" },
        { "Label153", "Масса " },
        { "Edit55", "" },
        { "Label154", "килограммы" },
        { "Button56", "&Расчет" },
        { "Button57", "&Очистить" },
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(f.text(name), u(text)) << name;
    const QStringList order
        = { "RadioGroup27", "ComboBox35", "ComboBox36", "Edit54", "Edit55", "Button56", "Button57" };
    // Read-only Edit55 is still a Tab stop, between the count field and the compute button.
    EXPECT_EQ(tabSequence(f.page, order), order);
}

TEST(NailPage, HoverNamesTheProductAndEnablesTheReportButton)
{
    PageFixture f(28);
    f.hover();
    EXPECT_EQ(f.shell.status, u("Текущий расчет: Гвозди строительные"));
    EXPECT_TRUE(f.shell.reportButtonEnabled);
}

TEST(NailPage, PickingADiameterClearsAndListsItsLengths)
{
    PageFixture f(28);
    f.type("Edit54", QStringLiteral("7"));
    f.get<ui::TEdit>("Edit55")->setText(QStringLiteral("x"));
    f.pick("ComboBox35", 5); // "2,0"
    // Diameter "2,0" offers two lengths after the leading "Нет выбора" item.
    EXPECT_EQ(lengthItems(f), QStringList({ "Нет выбора", "40", "50" }));
    EXPECT_EQ(f.text("ComboBox35"), QStringLiteral("2,0"));
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox35")->itemIndex(), 5);
    EXPECT_EQ(f.text("ComboBox36"), u("Не выбрано"));
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox36")->itemIndex(), -1);
    // Picking a diameter also resets the count to 1, clears the result and leaves the length
    // unpicked.
    EXPECT_EQ(f.text("Edit54"), QStringLiteral("1"));
    EXPECT_EQ(f.text("Edit55"), QString());
    f.click("Button56");
    // With a diameter but no length, compute writes the "Нет выбора" outcome rather than an empty
    // field.
    EXPECT_EQ(f.text("Edit55"), u("Нет выбора"));

    const std::pair<int, QStringList> runs[] = {
        { 4, { "Нет выбора", "32", "40", "50", "60" } },
        { 8, { "Нет выбора", "90" } },
        { 12, { "Нет выбора", "250" } },
    };
    for (const auto& [d, items] : runs) {
        f.pick("ComboBox35", d);
        EXPECT_EQ(lengthItems(f), items) << d;
    }
    // The placeholder clears the page and keeps the lengths of the last diameter.
    f.pick("ComboBox36", 1);
    f.pick("ComboBox35", 0);
    // Picking placeholder index 0 resets the length text but leaves the list built for diameter
    // index 12.
    EXPECT_EQ(lengthItems(f), QStringList({ "Нет выбора", "250" }));
    EXPECT_EQ(f.text("ComboBox36"), u("Не выбрано"));
    f.get<ui::TEdit>("Edit55")->setText(QStringLiteral("x"));
    f.click("Button56");
    // With the placeholder diameter, compute clears the result field; the "x" set by hand is
    // wiped.
    EXPECT_EQ(f.text("Edit55"), QString());
}

TEST(NailPage, PickingALengthResetsTheCountAndEmptiesTheResult)
{
    PageFixture f(28);
    EXPECT_EQ(compute(f, 0, 1, 1, "1000"), u("0,183"));
    f.type("Edit54", QStringLiteral("25"));
    f.pick("ComboBox36", 2);
    EXPECT_EQ(f.text("Edit54"), QStringLiteral("1"));
    EXPECT_EQ(f.text("Edit55"), QString());
    // Diameter index 1 ("1,2") has "25" at length index 2.
    EXPECT_EQ(f.text("ComboBox36"), QStringLiteral("25"));
}

TEST(NailPage, ComputeGivesTheCellValueOrTheNoChoiceOutcome)
{
    struct Case {
        int mode;
        int d;
        int l;
        const char* input;
        const char* expected;
    };
    const Case cases[] = {
        { 0, 1, 1, "1000", "0,183" },
        { 0, 12, 1, "1", "0,0962" },
        { 1, 4, 1, "2", "3125" },
        { 1, 1, 1, "1", "5464,48" },
        { 1, 11, 2, "0,5", "11,6" }, // a count keeps its fraction
        { 0, 9, 2, "-3", "-0,0345" },
        { 0, -1, -1, "1", "" },             // no diameter: no result
        { 1, 0, -1, "abc", "" },            // the placeholder diameter
        { 0, 3, -1, "abc", "Нет выбора" },  // no length
        { 1, 3, 0, "abc", "Нет выбора" },   // the length item "Нет выбора"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " " << c.d << " x " << c.l << " " << c.input);
        PageFixture f(28);
        EXPECT_EQ(compute(f, c.mode, c.d, c.l, c.input), u(c.expected));
        // No case raises an error, not even "abc", because no cell is chosen when letters are
        // typed.
        EXPECT_TRUE(fakes().errorTexts().isEmpty());
    }
}

TEST(NailPage, LettersWithACellChosenShowTheErrorAndKeepTheResult)
{
    PageFixture f(28);
    EXPECT_EQ(compute(f, 0, 2, 3, "2"), u("0,000964"));
    f.type("Edit54", QStringLiteral("abc"));
    // Typing into the count empties the result right away.
    EXPECT_EQ(f.text("Edit55"), QString()); // the typed count empties the result
    // The result is put back by hand so the check below can show that a failed compute leaves it
    // untouched.
    f.get<ui::TEdit>("Edit55")->setText(u("0,000964"));
    f.click("Button56");
    EXPECT_EQ(fakes().errorTexts(), QStringList { u("'abc' is not a valid floating point value") });
    EXPECT_EQ(f.text("Edit55"), u("0,000964"));
}

TEST(NailPage, ClearAndModeSwitchLeaveNoSizeChosen)
{
    PageFixture f(28);
    const char* captions[] = { "Label156", "Label152", "Label153", "Label154" };
    const char* mode1[] = { "Масса:", "килограмм (ов)", "Количество:", "штук" };
    const char* mode0[] = { "Количество:", "штук", "Масса:", "килограмм (ов)" };
    // Switching to mode 1 and then back to 0 each clears the page; every round first computes a
    // result to have something to clear.
    for (int mode : { 1, 0 }) {
        SCOPED_TRACE(mode);
        ASSERT_NE(compute(f, 0, 4, 2, "3"), QString());
        f.chooseMode("RadioGroup27", mode);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(f.text(captions[k]), u(mode == 1 ? mode1[k] : mode0[k])) << captions[k];
        EXPECT_EQ(f.text("ComboBox35"), u("Не выбрано"));
        EXPECT_EQ(f.text("ComboBox36"), u("Не выбрано"));
        EXPECT_EQ(f.text("Edit54"), QStringLiteral("1"));
        EXPECT_EQ(f.text("Edit55"), QString());
        // The length list is the one diameter index 4 built; it is not emptied.
        EXPECT_EQ(lengthItems(f), QStringList({ "Нет выбора", "32", "40", "50", "60" }));
        // The size chosen before no longer counts.
        f.click("Button56");
        EXPECT_EQ(f.text("Edit55"), QString());
    }
    ASSERT_NE(compute(f, 0, 4, 2, "3"), QString());
    f.click("Button57");
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox35")->itemIndex(), -1);
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox36")->itemIndex(), -1);
    EXPECT_EQ(f.text("Edit55"), QString());
    // After Clear, the count caption is still the mode 0 one.
    EXPECT_EQ(f.text("Label156"), u("Количество:"));
}

TEST(NailPage, TypingADiameterClearsAndKeepsTheLengths)
{
    PageFixture f(28);
    f.pick("ComboBox35", 2);
    auto* list = f.get<ui::TComboBox>("ComboBox35");
    list->setFocus();
    QTest::keyClicks(list, QStringLiteral("9"));
    // Typing into the diameter list drops its pick, yet the lengths of diameter "1,4" stay listed.
    EXPECT_EQ(list->itemIndex(), -1);
    EXPECT_EQ(lengthItems(f), QStringList({ "Нет выбора", "25", "32", "40" }));
    f.click("Button56");
    EXPECT_EQ(f.text("Edit55"), QString());
    // With no diameter picked, compute shows an empty result and raises no error.
    EXPECT_TRUE(fakes().errorTexts().isEmpty());
}

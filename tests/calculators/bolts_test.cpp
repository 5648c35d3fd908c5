// Bus-bolt page 63: table, layout, mode switch, clear, compute.
#include "calculators/nonferrous/bolts.h"
#include "common/fake_services.h"
#include "common/page_checks.h"
#include "common/page_fixture.h"

#include <cmath>
#include <gtest/gtest.h>

using testing_support::fakes;
using testing_support::PageFixture;
using testing_support::tabSequence;
using testing_support::u;

TEST(BoltTable, InversesAreTheReciprocalsCutToThreePlaces)
{
    // Mode 1 multiplies by the stored inverse, so the table's values decide the results.
    ASSERT_EQ(std::size(calc::Page63::kTable), 14u);
    for (const calc::Factor& row : calc::Page63::kTable) {
        SCOPED_TRACE(row.label);
        // Compares in double because the table holds long double. For example, forward 30,5 gives
        // 1000 / 30,5 = 32,79, which truncates to 32, so the inverse is 0,032, while rounding
        // would give 0,033.
        EXPECT_NEAR(double(row.inverse), std::floor(1000 / double(row.forward)) / 1000, 1e-12);
    }
    // Cut, not rounded.
    EXPECT_EQ(calc::Page63::kTable[0].inverse, 0.032L);
    EXPECT_EQ(calc::Page63::kTable[13].inverse, 0.012L);
}

TEST(BoltPage, StartsWithTheFormsTexts)
{
    PageFixture f(63);
    EXPECT_EQ(f.page->objectName(), QStringLiteral("abcPage63"));
    auto* list = f.get<ui::TComboBox>("ComboBox85");
    EXPECT_EQ(list->items(),
        QStringList({ "Не выбрано", "50", "55", "60", "65", "70", "75", "80", "90", "100", "110", "120", "130", "140",
            "150" }));
    EXPECT_EQ(list->itemIndex(), -1);
    EXPECT_EQ(f.get<ui::TRadioGroup>("RadioGroup62")->items(),
        QStringList({ "Массу по количеству", "Количество по массе" }));
    // The read-only result edit must sit inside the results group box.
    EXPECT_EQ(f.get<ui::TEdit>("Edit134")->parentWidget(), f.get<QWidget>("GroupBox63"));
    EXPECT_TRUE(f.get<ui::TEdit>("Edit134")->isReadOnly());
    const std::pair<const char*, const char*> texts[] = {
        { "RadioGroup62", "Расчитать" },
        { "Label393", "Длина, мм" },
        { "ComboBox85", "Не выбрано" },
        { "Label394", "Количество:" },
        { "Edit133", "1" },
        { "Label395", "тыс.штук" },
        { "GroupBox63", "Итоги расчета:" },
        { "Label396", "Масса " },
        { "Edit134", "" },
        { "Label397", "килограммы" },
        { "Button124", "&Расчет" },
        { "Button125", "&Очистить" },
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(f.text(name), u(text)) << name;
    const QStringList order = { "RadioGroup62", "ComboBox85", "Edit133", "Edit134", "Button124", "Button125" };
    // The listed controls must follow one another in this focus order.
    EXPECT_EQ(tabSequence(f.page, order), order);
}

TEST(BoltPage, HoverNamesTheProductAndLeavesTheReportButtonAlone)
{
    PageFixture f(63);
    f.hover();
    EXPECT_EQ(f.shell.status, u("Текущий расчет: Болты шинные класса точности С - ГОСТ 7787-81"));
    // Unlike the beam pages, hovering leaves the report button disabled.
    EXPECT_FALSE(f.shell.reportButtonEnabled);
}

TEST(BoltPage, ComputeGivesTheTableValueOrNoChoice)
{
    struct Case {
        int mode;
        int size;
        const char* input;
        const char* expected;
    };
    // Size is the list position: 0 is the placeholder item and -1 means nothing is picked. {0, 1,
    // "2"} gives 30,5 × 2 = 61. {1, 1, "1000"} gives 0,032 × 1000 = 32. {0, 8, "0,5"} halves
    // 50,04. A negative count passes straight through.
    const Case cases[] = {
        { 0, 1, "2", "61" },
        { 0, 13, "1", "74,45" },
        { 1, 14, "1", "0,012" }, // the stored inverse, not 1/79,35
        { 1, 1, "1000", "32" },
        { 0, 8, "0,5", "25,02" },
        { 0, 2, "-1", "-32,94" },
        { 0, 0, "1", "Нет выбора" },
        { 1, 0, "1", "Нет выбора" },
        { 0, -1, "abc", "Нет выбора" },
        { 1, -1, "abc", "Нет выбора" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " size " << c.size << " " << c.input);
        // A fresh page for each case keeps one case's selection and error boxes out of the next.
        PageFixture f(63);
        EXPECT_EQ(f.compute("RadioGroup62", c.mode, "ComboBox85", c.size, "Edit133", u(c.input), "Button124", "Edit134"),
                  u(c.expected));
        EXPECT_TRUE(fakes().errorTexts().isEmpty());
    }
}

TEST(BoltPage, LettersWithALengthChosenShowTheErrorAndKeepTheResult)
{
    PageFixture f(63);
    f.pick("ComboBox85", 3);
    f.click("Button124");
    f.type("Edit133", QStringLiteral("12a"));
    EXPECT_EQ(f.text("Edit134"), QString()); // the typed count empties the result
    // The result is put back by hand, so the check below shows that the failing compute does not
    // overwrite it.
    f.get<ui::TEdit>("Edit134")->setText(QStringLiteral("35,39"));
    f.click("Button124");
    EXPECT_EQ(fakes().errorTexts(), QStringList { u("'12a' is not a valid floating point value") });
    EXPECT_EQ(f.text("Edit134"), QStringLiteral("35,39"));
}

// After a switch the count unit reads "тыс. штук", with a space, whereas the form's initial text
// has none. The loop goes to mode 1 and back to mode 0, so each direction starts from a computed
// result.
TEST(BoltPage, ModeSwitchClearsThenSetsTheCaptionsWithTheirBlank)
{
    PageFixture f(63);
    const char* captions[] = { "Label394", "Label395", "Label396", "Label397" };
    const char* mode1[] = { "Масса:", "килограмм (ов)", "Количество:", "тыс. штук" };
    const char* mode0[] = { "Количество:", "тыс. штук", "Масса:", "килограмм (ов)" };
    for (int mode : { 1, 0 }) {
        SCOPED_TRACE(mode);
        f.pick("ComboBox85", 5);
        f.type("Edit133", QStringLiteral("4"));
        f.click("Button124");
        f.chooseMode("RadioGroup62", mode);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(f.text(captions[k]), u(mode == 1 ? mode1[k] : mode0[k])) << captions[k];
        EXPECT_EQ(f.text("ComboBox85"), u("Не выбрано"));
        EXPECT_EQ(f.text("Edit133"), QStringLiteral("1"));
        EXPECT_EQ(f.text("Edit134"), QString());
        f.click("Button124");
        EXPECT_EQ(f.text("Edit134"), u("Нет выбора"));
    }
}

TEST(BoltPage, ClearResetsListInputAndResult)
{
    PageFixture f(63);
    f.pick("ComboBox85", 14);
    f.type("Edit133", QStringLiteral("3"));
    f.click("Button124");
    f.click("Button125");
    EXPECT_EQ(f.text("ComboBox85"), u("Не выбрано"));
    // Clear resets the selection index to -1, not only the shown text.
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox85")->itemIndex(), -1);
    EXPECT_EQ(f.text("Edit133"), QStringLiteral("1"));
    EXPECT_EQ(f.text("Edit134"), QString());
}

// Round bar page 24: table, layout, mode switch, clear, compute.
#include "calculators/bar_checks.h"
#include "calculators/bars/round_bar.h"
#include "common/fake_services.h"
#include "common/page_checks.h"
#include "common/page_fixture.h"

#include <gtest/gtest.h>
#include <map>
#include <numbers>

using bar_checks::halfUp;
using bar_checks::scaled;
using testing_support::fakes;
using testing_support::PageFixture;
using testing_support::roundTo;
using testing_support::tabSequence;
using testing_support::u;

namespace {

// Index of the label in the diameter list, where item 0 is the placeholder. QStringList::indexOf
// gives -1 for a label that is not listed, so labels must match exactly, including the trailing
// space of "5 ".
int positionOf(PageFixture& f, const char* label)
{
    return f.get<ui::TComboBox>("ComboBox30")->items().indexOf(u(label));
}

// Picks the mode and the diameter, types the input, computes.
QString compute(int mode, const char* diameter, const char* input)
{
    // A fresh page per call, so each case starts in mode 0 with no diameter selected and "1" as
    // input, whatever an earlier case left behind.
    PageFixture f(24);
    // Mode 0 is the starting choice, so only mode 1 needs a switch. The switch comes before the
    // pick because switching clears the page.
    if (mode == 1)
        f.chooseMode("RadioGroup24", 1);
    f.pick("ComboBox30", positionOf(f, diameter));
    f.type("Edit45", u(input));
    f.click("Button47");
    // Any error box fails the case, so every case routed through here must carry a readable
    // number.
    EXPECT_TRUE(fakes().errorTexts().isEmpty());
    return f.text("Edit46");
}

} // namespace

// Checks each row's forward mass against a rule computed from its label, except for 21 listed
// rows. Checks each row's inverse against the reciprocal of its stored forward value.
TEST(RoundBarTable, MassesFollowTheRuleBut21AndInversesTheReciprocal)
{
    // The diameters whose stored mass departs from the rule.
    const std::map<std::string, long long> exceptions = {
        { "5,5", 186 },
        { "10", 616 },
        { "27", 4500 },
        { "29", 5180 },
        { "47", 13610 },
        { "48", 14200 },
        { "50", 15420 },
        { "54", 17650 },
        { "60", 22190 },
        { "87", 46640 },
        { "92", 52160 },
        { "97", 57980 },
        { "130", 104200 },
        { "145", 129600 },
        { "155", 148050 },
        { "165", 167770 },
        { "175", 188720 },
        { "185", 210910 },
        { "195", 234320 },
        { "260", 416570 },
        { "270", 449220 },
    };
    ASSERT_EQ(std::size(calc::Page24::kTable), 100u);
    int ruled = 0;
    for (const calc::Factor& row : calc::Page24::kTable) {
        SCOPED_TRACE(row.label);
        const long double d = bar_checks::tenths(row.label) / 10.0L;
        // Worked example: "5 " gives π/4 × 25 × 0.00785 ≈ 0.15413. For "63" the same sum gives
        // about 24.47.
        const long double exact = std::numbers::pi_v<long double> / 4 * d * d * 0.00785L;
        // Values below 1 keep three places and the rest keep two, and both land on one thousandths
        // scale. So "5 " becomes 154, shown as "0,154" in ComputeGivesTheTableValue, and "63"
        // becomes 24470, which doubled shows as "48,94".
        const long long rule = scaled(roundTo(exact, exact < 1 ? 3 : 2), 3);
        const auto it = exceptions.find(row.label);
        if (it == exceptions.end()) {
            EXPECT_EQ(scaled(row.forward, 3), rule);
            ++ruled;
        } else {
            EXPECT_EQ(scaled(row.forward, 3), it->second);
            // Every listed exception must really depart from the rule. An entry the rule already
            // matches would fail here rather than sit unnoticed in the list.
            EXPECT_NE(it->second, rule);
        }
        // The inverse in hundred-thousandths is compared with halfUp of 1e8 over the forward
        // thousandths. For "5 " that is 100000000 / 154 ≈ 649350.6, giving 6.49351, which is the
        // mode 1 result for "5 ".
        EXPECT_EQ(scaled(row.inverse, 5), halfUp(100000000, scaled(row.forward, 3)));
    }
    // 100 rows less the 21 exceptions. The count only reaches 79 when every exception label names
    // a real row.
    EXPECT_EQ(ruled, 79);
}

TEST(RoundBarPage, StartsWithTheFormsTexts)
{
    PageFixture f(24);
    EXPECT_EQ(f.page->objectName(), QStringLiteral("abcPage24"));
    auto* list = f.get<ui::TComboBox>("ComboBox30");
    // The placeholder plus the 100 table rows.
    ASSERT_EQ(list->count(), 101);
    EXPECT_EQ(list->items().mid(0, 7), QStringList({ "Не выбрано", "5 ", "5,5", "6", "6,3", "6,5", "7" }));
    // Positions 46 to 49 show the list stepping 47, 48, 50, 52.
    EXPECT_EQ(list->items().mid(46, 4), QStringList({ "47", "48", "50", "52" }));
    EXPECT_EQ(list->items().mid(92, 9), QStringList({ "195", "200", "210", "220", "230", "240", "250", "260", "270" }));
    // Nothing is selected at start, although the list shows the placeholder text.
    EXPECT_EQ(list->itemIndex(), -1);
    EXPECT_EQ(f.get<ui::TRadioGroup>("RadioGroup24")->items(), QStringList({ "Массу по длине", "Длину по массе" }));
    EXPECT_EQ(f.get<ui::TRadioGroup>("RadioGroup24")->itemIndex(), 0);
    const std::pair<const char*, const char*> texts[] = {
        { "RadioGroup24", "Расчитать" },
        { "Label124", "Диаметр D, мм" },
        { "ComboBox30", "Не выбрано" },
        { "Label129", "Длина:" },
        { "Edit45", "1" },
        { "Label126", "п. м. круга" },
        { "GroupBox23", "Итоги расчета:" },
        { "Label127", "Масса:" },
        { "Edit46", "" },
        { "Label128", "килограммы" },
        { "Button47", "&Расчет" },
        { "Button48", "&Очистить" },
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(f.text(name), u(text)) << name;
    EXPECT_EQ(f.get<QWidget>("ComboBox30")->geometry(), QRect(56, 160, 89, 22));
    EXPECT_EQ(f.get<QWidget>("GroupBox23")->geometry(), QRect(16, 208, 329, 113));
    EXPECT_EQ(f.get<QWidget>("Edit46")->parentWidget(), f.get<QWidget>("GroupBox23"));
    const QStringList order = { "ComboBox30", "RadioGroup24", "Edit45", "Edit46", "Button47", "Button48" };
    // The diameter list comes before the mode group in the tab order.
    EXPECT_EQ(tabSequence(f.page, order), order);
}

TEST(RoundBarPage, HoverNamesTheProduct)
{
    PageFixture f(24);
    f.hover();
    // The fake shell records what hovering sets: the status text and both report controls.
    EXPECT_EQ(f.shell.status, u("Текущий расчет: Круг"));
    EXPECT_TRUE(f.shell.reportButtonEnabled);
    EXPECT_FALSE(f.shell.reportMenuEnabled);
}

TEST(RoundBarPage, ComputeGivesTheTableValue)
{
    struct Case {
        int mode;
        const char* diameter;
        const char* input;
        const char* expected;
    };
    // "200" at 0,001 gives 0,24662, so the result keeps more places than the table does. "1E3" is
    // read as 1000. "54" shows its stored 17,65, not the rule's value. Mode 1 for "270" at 1000
    // gives 1000 × 0.00223 = 2,23.
    const Case cases[] = {
        { 0, "5 ", "1", "0,154" },
        { 1, "5 ", "1", "6,49351" },
        { 0, "63", "2", "48,94" },
        { 1, "63", "1", "0,04087" },
        { 0, "270", "1", "449,22" },
        { 1, "270", "1000", "2,23" },
        { 0, "54", "1", "17,65" },
        { 1, "12", "1", "1,12613" },
        { 0, "200", "0,001", "0,24662" },
        { 0, "18", "1E3", "2000" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " " << c.diameter << " " << c.input);
        EXPECT_EQ(compute(c.mode, c.diameter, c.input), u(c.expected));
    }
}

TEST(RoundBarPage, PickingKeepsTheInputAndEmptiesTheResult)
{
    PageFixture f(24);
    f.pick("ComboBox30", positionOf(f, "20"));
    f.type("Edit45", QStringLiteral("3"));
    f.click("Button47");
    // "20" stores 2.47 per metre, so 3 m gives 7,41.
    ASSERT_EQ(f.text("Edit46"), u("7,41"));
    f.pick("ComboBox30", positionOf(f, "22"));
    EXPECT_EQ(f.text("Edit45"), QStringLiteral("3"));
    EXPECT_EQ(f.text("Edit46"), QString());
}

TEST(RoundBarPage, PlaceholderSaysNotChosenAndNoDiameterLeavesTheResultEmpty)
{
    PageFixture f(24);
    // Straight after start no item is selected, and a compute writes nothing.
    f.click("Button47"); // right after start
    EXPECT_EQ(f.text("Edit46"), QString());

    // Item 0 is the placeholder. Computing with it selected writes the placeholder text as the
    // result.
    f.pick("ComboBox30", 0);
    f.click("Button47");
    EXPECT_EQ(f.text("Edit46"), u("Не выбрано"));
    // the clear finds the placeholder already shown: it stays selected
    f.click("Button48");
    f.click("Button47");
    EXPECT_EQ(f.text("Edit46"), u("Не выбрано"));

    // after a result for "20", the clear empties it and leaves no diameter
    f.pick("ComboBox30", positionOf(f, "20"));
    f.click("Button47");
    // One metre of "20" at 2.47 per metre.
    ASSERT_EQ(f.text("Edit46"), u("2,47"));
    f.click("Button48");
    EXPECT_EQ(f.text("ComboBox30"), u("Не выбрано"));
    EXPECT_EQ(f.text("Edit45"), QStringLiteral("1"));
    EXPECT_EQ(f.text("Edit46"), QString());
    f.click("Button47");
    // After the clear a compute writes nothing, unlike the placeholder case above, which wrote "Не
    // выбрано".
    EXPECT_EQ(f.text("Edit46"), QString());

    // a typed diameter, even a listed one, is no choice: the old result goes
    f.pick("ComboBox30", positionOf(f, "20"));
    f.click("Button47");
    auto* list = f.get<ui::TComboBox>("ComboBox30");
    // Typing goes into the editable list's line edit and replaces the whole shown text.
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), QStringLiteral("20"));
    EXPECT_EQ(f.text("Edit46"), QString()); // the typed text empties the result
    f.click("Button47");
    EXPECT_EQ(f.text("Edit46"), QString());
    // None of these paths opens an error box.
    EXPECT_TRUE(fakes().errorTexts().isEmpty());
}

TEST(RoundBarPage, LettersWithADiameterChosenShowTheErrorAndKeepTheResult)
{
    PageFixture f(24);
    f.pick("ComboBox30", 1);
    f.click("Button47");
    ASSERT_EQ(f.text("Edit46"), u("0,154"));
    // A valid result is put in place first, so the helper can check that typed letters leave it
    // there.
    bar_checks::expectLettersKeepTheResult(f, "Edit45", "Button47", "Edit46", "abc");
}

TEST(RoundBarPage, ModeSwitchClearsThenSetsTheCaptions)
{
    PageFixture f(24);
    // Names the page's mode group, list, input, result, both buttons and the four captions the
    // helper checks.
    const bar_checks::OneListControls page24 { 24, "RadioGroup24", "ComboBox30", "Edit45", "Edit46", "Button47",
        "Button48", { "Label129", "Label126", "Label127", "Label128" } };
    // Mode 1 runs first and then mode 0, so mode 0 is checked after a real switch rather than from
    // the starting state.
    for (int mode : { 1, 0 })
        bar_checks::switchModeAndCheck(f, page24, mode, 5, "п. м. круга", "Не выбрано", "");
}

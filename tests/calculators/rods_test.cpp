// Square and round rod pages 30 and 31: tables, layout, size change, mode switch, clear, compute.
#include "calculators/bar_checks.h"
#include "calculators/bars/rods.h"
#include "common/fake_services.h"
#include "common/page_checks.h"
#include "common/page_fixture.h"

#include <gtest/gtest.h>

using bar_checks::halfUp;
using bar_checks::scaled;
using bar_checks::tenths;
using testing_support::fakes;
using testing_support::PageFixture;
using testing_support::tabSequence;
using testing_support::u;

namespace {

// The mass per metre of a rule given as num / den kg (den per thousandth):
// three decimals below 1 kg, else two, half up; then the stored inverse is
// 1 / mass rounded half up to five decimals.
void expectRule(const calc::Factor& row, long long num, long long thousandthDen)
{
    // Names the failing row in the output, so a mismatch among 65 or 99 rows points straight to
    // the size label.
    SCOPED_TRACE(row.label);
    // num / thousandthDen is the mass in thousandths of a kilogram, so this is true exactly when
    // the mass is under 1 kg.
    const bool belowOne = num < 1000 * thousandthDen;
    // The result is in thousandths either way: below 1 kg it is rounded to thousandths; otherwise
    // it is rounded to hundredths and multiplied back by 10. Side 30: 785 × 300² = 70650000, /
    // 100000 = 706.5, rounded up to 707, gives 7070, that is 7.07.
    const long long mass = belowOne ? halfUp(num, thousandthDen) : 10 * halfUp(num, 10 * thousandthDen);
    EXPECT_EQ(scaled(row.forward, 3), mass);
    // 1 / (mass / 1000) in hundred-thousandths is 10⁸ / mass. For 7070: 14144.27 becomes 14144,
    // that is 0.14144.
    EXPECT_EQ(scaled(row.inverse, 5), halfUp(100000000, mass));
}

// The fields are, in order: page, mode group, size list, input, result, compute button, clear
// button and the four captions. The tests below rely on this order through p.modes, p.list and the
// rest.
const bar_checks::OneListControls kSquare { 30, "RadioGroup29", "ComboBox38", "Edit58", "Edit59", "Button59",
    "Button60", { "Label166", "Label167", "Label168", "Label169" } };
const bar_checks::OneListControls kRound { 31, "RadioGroup30", "ComboBox39", "Edit60", "Edit61", "Button61", "Button62",
    { "Label172", "Label173", "Label174", "Label175" } };

int positionOf(PageFixture& f, const char* list, const char* label)
{
    return f.get<ui::TComboBox>(list)->items().indexOf(u(label));
}

} // namespace

TEST(SquareRodTable, SideSquaredTimesDensityRounded)
{
    // There is one fewer row than list items (66), because the list's first item is the "Не
    // выбрано" placeholder.
    ASSERT_EQ(std::size(calc::Page30::kTable), 65u);
    for (const calc::Factor& row : calc::Page30::kTable) {
        const long long a = tenths(row.label);
        expectRule(row, 785 * a * a, 10000); // a² × 0.00785 kg, a in tenths
    }
    // exact halves round up
    EXPECT_EQ(calc::Page30::kTable[24].forward, 7.07L);
    EXPECT_EQ(std::string(calc::Page30::kTable[24].label), "30");
}

TEST(RoundRodTable, PiAsThreePointFourteen)
{
    ASSERT_EQ(std::size(calc::Page31::kTable), 99u);
    for (const calc::Factor& row : calc::Page31::kTable) {
        const long long d = tenths(row.label);
        // 18 mm (d = 180): 314 × 785 × 32400 / 4000000 = 1996.57 thousandths. Rounded to
        // hundredths that is 2.00, so the compute shows "2", and its inverse 0.5 times 10 kg gives
        // "5".
        expectRule(row, 314 * 785 * d * d, 4000000); // 3.14 / 4 × d² × 0.00785 kg
    }
}

TEST(RodPages, StartWithTheFormsTexts)
{
    struct Case {
        int page;
        const char* caption;
        int items;
        const char* last;
    };
    // Item counts include the placeholder; the last item checks that the list runs to the end of
    // the table.
    for (const Case& c : { Case { 30, "Сторона квадрата:", 66, "200" }, Case { 31, "Диаметр круга:", 100, "270" } }) {
        SCOPED_TRACE(c.page);
        PageFixture f(c.page);
        const bar_checks::OneListControls& p = c.page == 30 ? kSquare : kRound;
        EXPECT_EQ(f.page->objectName(), QStringLiteral("abcPage%1").arg(c.page));
        auto* list = f.get<ui::TComboBox>(p.list);
        EXPECT_EQ(list->count(), c.items);
        EXPECT_EQ(list->items().first(), u("Не выбрано"));
        EXPECT_EQ(list->items().last(), u(c.last));
        // At start the list shows the placeholder text but has no selected item.
        EXPECT_EQ(list->itemIndex(), -1);
        EXPECT_EQ(f.text(c.page == 30 ? "Label164" : "Label170"), u(c.caption));
        EXPECT_EQ(f.text(c.page == 30 ? "Label165" : "Label171"), u("мм."));
        EXPECT_EQ(f.get<ui::TRadioGroup>(p.modes)->items(), QStringList({ "Массу по длине", "Длину по массе" }));
        const std::pair<const char*, const char*> texts[] = {
            { p.modes, "Расчитать" },
            { p.list, "Не выбрано" },
            { p.input, "1" },
            { p.result, "" },
            { p.captions[0], "Длина:" },
            { p.captions[1], "метр (ов)" },
            { p.captions[2], "Масса:" },
            { p.captions[3], "килограммы" },
            { p.compute, "&Расчитать" },
            { p.clear, "&Очистить" },
        };
        for (const auto& [name, text] : texts)
            EXPECT_EQ(f.text(name), u(text)) << name;
        EXPECT_EQ(f.text(c.page == 30 ? "GroupBox30" : "GroupBox31"), u("Итоги расчета:"));
        // The result field sits inside the group box, not directly on the page.
        EXPECT_EQ(f.get<QWidget>(p.result)->parentWidget(), f.get<QWidget>(c.page == 30 ? "GroupBox30" : "GroupBox31"));
        const QStringList order = { p.modes, p.list, p.input, p.result, p.compute, p.clear };
        // The focus chain over these controls must follow this exact order.
        EXPECT_EQ(tabSequence(f.page, order), order);
    }
    // round rod has "5,5" and no "85"
    PageFixture f(31);
    // "5,5" is the third item, counting the placeholder as the first; sizes use a comma as the
    // decimal separator.
    EXPECT_EQ(positionOf(f, "ComboBox39", "5,5"), 2);
    EXPECT_EQ(positionOf(f, "ComboBox39", "85"), -1);
}

TEST(RodPages, HoverNamesTheProduct)
{
    for (const auto& [page, text] :
        { std::pair { 30, "Текущий расчет: Пруток квадратный" }, std::pair { 31, "Текущий расчет: Пруток круглый" } }) {
        PageFixture f(page);
        f.hover();
        EXPECT_EQ(f.shell.status, u(text));
        // Both rod pages enable the report button; the rope page does not.
        EXPECT_TRUE(f.shell.reportButtonEnabled);
    }
}

TEST(RodPages, ComputeGivesTheTableValue)
{
    struct Case {
        const bar_checks::OneListControls* page;
        int mode;
        const char* size;
        const char* input;
        const char* expected;
    };
    // Square 190 mm: 785 × 1900² / 10000 = 283385 thousandths, which rounds to 283.39, and × 2
    // gives 566,78. Its inverse is 10⁸ / 283390 = 352.9, which rounds to 0,00353. Negative input
    // is accepted and multiplied as well.
    const Case cases[] = {
        { &kSquare, 0, "30", "1", "7,07" },
        { &kSquare, 0, "190", "2", "566,78" },
        { &kSquare, 1, "190", "1", "0,00353" },
        { &kSquare, 1, "6", "1", "3,53357" },
        { &kSquare, 0, "200", "0,5", "157" },
        { &kRound, 1, "18", "10", "5" },
        { &kRound, 0, "18", "1", "2" },
        { &kRound, 0, "5,5", "1", "0,186" },
        { &kRound, 1, "270", "1000", "2,23" },
        { &kRound, 0, "87", "-1", "-46,64" },
    };
    for (const Case& c : cases) {
        const bar_checks::OneListControls& p = *c.page;
        SCOPED_TRACE(testing::Message() << p.page << " mode " << c.mode << " " << c.size << " " << c.input);
        PageFixture f(p.page);
        if (c.mode == 1)
            f.chooseMode(p.modes, 1);
        // Picks by label rather than by index, so each case names the size it means.
        f.pick(p.list, positionOf(f, p.list, c.size));
        f.type(p.input, u(c.input));
        f.click(p.compute);
        EXPECT_EQ(f.text(p.result), u(c.expected));
        EXPECT_TRUE(fakes().errorTexts().isEmpty());
    }
}

TEST(RodPages, NoSizeLeavesTheResultEmptyAndThePlaceholderSaysNotChosen)
{
    for (const bar_checks::OneListControls* p : { &kSquare, &kRound }) {
        SCOPED_TRACE(p->page);
        PageFixture f(p->page);
        // No item is selected yet, so the compute writes nothing.
        f.click(p->compute); // right after start
        EXPECT_EQ(f.text(p->result), QString());

        f.pick(p->list, 3);
        f.click(p->compute);
        ASSERT_NE(f.text(p->result), QString());
        f.click(p->clear);
        // Clear selects the placeholder (index 0), unlike the start state (-1). A compute then
        // copies the placeholder text into the result.
        EXPECT_EQ(f.get<ui::TComboBox>(p->list)->itemIndex(), 0);
        EXPECT_EQ(f.text(p->list), u("Не выбрано"));
        f.click(p->compute);
        EXPECT_EQ(f.text(p->result), u("Не выбрано"));

        // a typed size, even a listed one, selects nothing: nothing to compute
        auto* list = f.get<ui::TComboBox>(p->list);
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), QStringLiteral("10"));
        // Typing into the editable list, even a listed size, leaves the selection at -1.
        EXPECT_EQ(list->itemIndex(), -1);
        f.click(p->compute);
        EXPECT_EQ(f.text(p->result), QString());
        EXPECT_TRUE(fakes().errorTexts().isEmpty());
    }
}

TEST(RodPages, SizeChangeResetsInputAndResult)
{
    PageFixture f(31);
    f.pick("ComboBox39", positionOf(f, "ComboBox39", "10"));
    f.type("Edit60", QStringLiteral("7"));
    f.click("Button61");
    // 10 mm: 314 × 785 × 100² / 4000000 = 616.2, which gives 0.616; × 7 = 4,312.
    ASSERT_EQ(f.text("Edit61"), u("4,312"));
    f.pick("ComboBox39", positionOf(f, "ComboBox39", "11"));
    // Picking another size puts the input back to "1" and empties the result.
    EXPECT_EQ(f.text("Edit60"), QStringLiteral("1"));
    EXPECT_EQ(f.text("Edit61"), QString());
    f.type("Edit60", QStringLiteral("3"));
    auto* list = f.get<ui::TComboBox>("ComboBox39");
    // Typing into the list's text field also resets an input the user has changed.
    QTest::keyClicks(list->lineEdit(), QStringLiteral("1"));
    EXPECT_EQ(f.text("Edit60"), QStringLiteral("1"));
}

TEST(RodPages, LettersWithASizeChosenShowTheErrorAndKeepTheResult)
{
    PageFixture f(30);
    f.pick("ComboBox38", 1);
    f.click("Button59");
    // 0,283 is what the rule gives for a 6 mm side: 282.6 thousandths, under 1 kg, so three
    // decimals.
    ASSERT_EQ(f.text("Edit59"), u("0,283"));
    bar_checks::expectLettersKeepTheResult(f, "Edit58", "Button59", "Edit59", "abc");
}

TEST(RodPages, ModeSwitchClearsThenSetsTheCaptions)
{
    for (const bar_checks::OneListControls* p : { &kSquare, &kRound }) {
        PageFixture f(p->page);
        // Switching to mode 1 and then back to 0 covers both directions on each page.
        for (int mode : { 1, 0 })
            bar_checks::switchModeAndCheck(f, *p, mode, 5, "метр (ов)", "Не выбрано", "Не выбрано");
    }
}

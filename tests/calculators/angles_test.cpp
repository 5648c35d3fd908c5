// Angle pages 18, 22 and 23: tables, layout, hover, the three width-change
// rules, compute, mode switch and clear.
#include "calculators/products/angles.h"
#include "common/fake_services.h"
#include "common/page_checks.h"
#include "common/keyboard.h"
#include "common/page_fixture.h"

#include <QSet>
#include <gtest/gtest.h>
#include <map>
#include <span>

using testing_support::fakes;
using testing_support::PageFixture;
using testing_support::roundTo;
using testing_support::tabRound;
using testing_support::u;

namespace {

// Holds the object names of one angle page's widgets, which the fixture looks up by name, with the
// page's size table and the status text that hovering the page shows; each page uses its own set
// of names.
struct AnglePageNames {
    int number;
    const char* mode;
    const char* widthCaption;
    const char* width;
    const char* thicknessCaption;
    const char* thickness;
    const char* inputCaption;
    const char* input;
    const char* inputUnit;
    const char* group;
    const char* resultCaption;
    const char* result;
    const char* resultUnit;
    const char* compute;
    const char* clear;
    std::span<const calc::AngleWidth> widths;
    const char* status;
};

// One entry for each angle page, 18, 22 and 23, matched to the table of equal, unequal or bent
// angles; every test that loops over the pages walks this array in that order.
const AnglePageNames kPages[] = {
    {18, "RadioGroup18", "Label88", "ComboBox19", "Label87", "ComboBox18", "Label89", "Edit33", "Label90",
     "GroupBox17", "Label91", "Edit34", "Label92", "Button35", "Button36", calc::kEqualAngles,
     "Текущий расчет: Уголок равнополочный"},
    {22, "RadioGroup22", "Label111", "ComboBox26", "Label112", "ComboBox27", "Label113", "Edit41", "Label114",
     "GroupBox21", "Label115", "Edit42", "Label116", "Button43", "Button44", calc::kUnequalAngles,
     "Текущий расчет: Уголок неравнополочный"},
    {23, "RadioGroup23", "Label117", "ComboBox28", "Label118", "ComboBox29", "Label119", "Edit43", "Label120",
     "GroupBox22", "Label121", "Edit44", "Label122", "Button45", "Button46", calc::kBentAngles,
     "Текущий расчет: Уголок гнутый равнополочный"},
};

// Finds the names by page number with a linear search; a number missing from kPages throws
// logic_error, so the test fails instead of reading a wrong page.
const AnglePageNames& page(int number)
{
    for (const AnglePageNames& p : kPages)
        if (p.number == number)
            return p;
    throw std::logic_error("no such angle page");
}

// The thickness items after a rebuild for width position `w`.
QStringList rebuilt(const AnglePageNames& p, int w)
{
    // `w` is a position in the width list, whose item 0 is the placeholder, so position 15 on page
    // 18 reads kEqualAngles[14]; the expected items are the no-choice item followed by that
    // width's thickness labels.
    return calc::sizeItems(calc::kNoChoice, p.widths[w - 1].thicknesses);
}

}  // namespace

TEST(AngleTables, SizesAndCellsOfTheThreePages)
{
    // `count` is the number of widths in a table, `cells` the number of thicknesses summed over
    // all its widths, and `first` and `last` the labels at its two ends.
    struct Expect {
        std::span<const calc::AngleWidth> widths;
        size_t count;
        size_t cells;
        const char* first;
        const char* last;
    };
    const Expect tables[] = {
        {calc::kEqualAngles, 17, 69, "20", "100"},
        {calc::kUnequalAngles, 23, 62, "25/16", "200/125"},
        {calc::kBentAngles, 9, 20, "36", "160"},
    };
    for (const Expect& t : tables) {
        SCOPED_TRACE(t.first);
        size_t cells = 0;
        for (const calc::AngleWidth& w : t.widths) {
            // A width with no thicknesses would leave the rebuilt thickness list with only its
            // placeholder, so every width must have at least one.
            EXPECT_FALSE(w.thicknesses.empty()) << w.label;
            cells += w.thicknesses.size();
        }
        EXPECT_EQ(t.widths.size(), t.count);
        EXPECT_EQ(cells, t.cells);
        EXPECT_STREQ(t.widths.front().label, t.first);
        EXPECT_STREQ(t.widths.back().label, t.last);
    }
    // Unequal 75/50 (the item names the angle its masses belong to) has four
    // thicknesses with the factors of its row.
    const calc::AngleWidth& w = calc::kUnequalAngles[11];
    // Checks the label at index 11 first, so a reordered table fails here instead of comparing
    // masses from another row.
    ASSERT_STREQ(w.label, "75/50");
    ASSERT_EQ(w.thicknesses.size(), 4u);
    const double masses[] = {4.79, 5.69, 6.57, 7.43};
    const char* labels[] = {"5", "6", "7", "8"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_STREQ(w.thicknesses[k].label, labels[k]);
        // `forward` is the mass per metre that compute multiplies by the length in mode 0; 75/50 x
        // 8 gives 7.43, and half a metre gives 3,715 in the compute cases below.
        EXPECT_NEAR(double(w.thicknesses[k].forward), masses[k], 1e-12);
    }
}

// What an angle of its size can weigh: a rolled angle at least the sharp-cornered
// section 0.00785 x t x (b1 + b2 - t) kg/m and up to 8 % above it with its root
// fillet; a bent one up to 5 % below it (the bend's inside radius). Masses grow
// with the thickness within a width and with the width for one thickness.
// Stored cells that break this stay as stored and are listed here.
TEST(AngleTables, MassesFitTheSectionAndGrowWithThicknessAndWidth)
{
    const QSet<QString> outsideTheBound = {"22 40/30 x 4", "22 40/30 x 5", "22 50/32 x 4"};
    // Keys read "page tThickness earlierWidth > width" and name a cell that is not heavier than
    // the same thickness on the width before it.
    const QSet<QString> outOfOrder = {"22 t4 40/30 > 45/28"};
    QStringList unexpected;
    for (const AnglePageNames& p : kPages) {
        const bool bent = p.number == 23;
        // Built anew for each page, so widths are only compared within one table. It maps a
        // thickness to the last width that had it and that width's mass.
        std::map<long double, std::pair<QString, long double>> lastOfThickness;
        for (const calc::AngleWidth& w : p.widths) {
            // An equal or bent label such as "80" has no slash, so front and back are the same
            // part and b1 = b2 = 80; "75/50" gives 75 and 50.
            const QStringList sides = QString::fromUtf8(w.label).split('/');
            const long double b1 = sides.front().toDouble();
            const long double b2 = sides.back().toDouble();
            long double previous = 0;
            for (const calc::Factor& cell : w.thicknesses) {
                const long double t = QString::fromUtf8(cell.label).replace(',', '.').toDouble();
                const QString name = QStringLiteral("%1 %2 x %3").arg(p.number).arg(w.label, cell.label);
                // For 75/50 x 5: 0.00785 x 5 x (75 + 50 - 5) = 4.71, so a rolled cell must lie in
                // [4.71, 5.0868]; the stored 4.79 fits.
                const long double bound = 0.00785L * t * (b1 + b2 - t);
                const long double low = bent ? 0.95L * bound : bound;
                const long double high = bent ? bound : 1.08L * bound;
                // Reports a cell whose place against the bound differs from the list: outside and
                // unlisted, or inside and listed.
                if ((cell.forward < low || cell.forward > high) != outsideTheBound.contains(name))
                    unexpected << name + QStringLiteral(" against the section");
                // `previous` restarts at 0 for each width, so the first thickness only has to be
                // positive and each later one heavier than the one before it.
                if (cell.forward <= previous)
                    unexpected << name + QStringLiteral(" not above the thinner");
                previous = cell.forward;
                auto& last = lastOfThickness[t];
                const QString order
                    = QStringLiteral("%1 t%2 %3 > %4").arg(p.number).arg(cell.label, last.first, w.label);
                if (!last.first.isEmpty() && (cell.forward <= last.second) != outOfOrder.contains(order))
                    unexpected << order;
                // Updated after the comparison, so each width is compared with the nearest earlier
                // width of the page that has the same thickness.
                last = {QString::fromUtf8(w.label), cell.forward};
            }
        }
    }
    // Collects every offender before failing, so one run lists them all.
    EXPECT_EQ(unexpected, QStringList());
}

// The mended cells, in both modes: page 18's 80 x 7 and page 22's 80/50 x 5.
TEST(AnglePages, MendedCellsComputeInBothModes)
{
    // `width` and `thickness` are list positions, which count the placeholder as 0; `mass` and
    // `length` are the results expected in mode 0 and mode 1 with the default input of 1.
    struct Case {
        int page;
        int width;
        int thickness;
        const char* widthItem;
        const char* mass;
        const char* length;
    };
    // Length is the reciprocal rounded to five places: 1 / 8.51 = 0.117508… gives 0,11751, and 1 /
    // 4.99 = 0.200400… shows as 0,2004.
    const Case cases[] = {
        {18, 15, 3, "80", "8,51", "0,11751"},
        {22, 13, 1, "80/50", "4,99", "0,2004"},
        {22, 12, 1, "75/50", "4,79", "0,20877"},
    };
    for (const Case& c : cases) {
        const AnglePageNames& p = page(c.page);
        for (int mode : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.page << " " << c.widthItem << " mode " << mode);
            // A new fixture for each mode, so neither the mode nor the picks carry over from the
            // other run.
            PageFixture f(c.page);
            if (mode == 1)
                f.chooseMode(p.mode, 1);
            f.pick(p.width, c.width);
            // Confirms that the position lands on the intended label before the result is checked.
            EXPECT_EQ(f.text(p.width), u(c.widthItem));
            f.pick(p.thickness, c.thickness);
            f.click(p.compute);
            EXPECT_EQ(f.text(p.result), u(mode == 0 ? c.mass : c.length));
        }
    }
}

TEST(AngleTables, EveryInverseIsTheReciprocalRoundedToFivePlaces)
{
    for (const AnglePageNames& p : kPages)
        for (const calc::AngleWidth& w : p.widths)
            for (const calc::Factor& cell : w.thicknesses) {
                SCOPED_TRACE(testing::Message() << p.number << " " << w.label << " x " << cell.label);
                // For 4.79 the reciprocal is 0.208768…, which rounds to 0.20877, the stored
                // `inverse`.
                EXPECT_NEAR(double(roundTo(1 / cell.forward, 5)), double(cell.inverse), 1e-12);
            }
}

TEST(AnglePages, StartWithTheFormsTextsAndTabOrder)
{
    for (const AnglePageNames& p : kPages) {
        SCOPED_TRACE(p.number);
        PageFixture f(p.number);
        EXPECT_EQ(f.page->objectName(), QStringLiteral("abcPage%1").arg(p.number));
        // The form's width list starts with its placeholder, followed by every table label in
        // order; index -1 means nothing is selected even though the placeholder text shows.
        QStringList widths{u("Не выбрано")};
        for (const calc::AngleWidth& w : p.widths)
            widths << u(w.label);
        EXPECT_EQ(f.get<ui::TComboBox>(p.width)->items(), widths);
        EXPECT_EQ(f.get<ui::TComboBox>(p.width)->itemIndex(), -1);
        EXPECT_EQ(f.get<ui::TComboBox>(p.thickness)->items(), QStringList{u("Не выбрано")});
        EXPECT_EQ(f.get<ui::TComboBox>(p.thickness)->itemIndex(), -1);
        EXPECT_EQ(f.get<ui::TRadioGroup>(p.mode)->items(), QStringList({"Массу по длине", "Длину по массе"}));
        // The result edit sits inside the group box, not directly on the page.
        EXPECT_EQ(f.get<ui::TEdit>(p.result)->parentWidget(), f.get<ui::TGroupBox>(p.group));
        // All three pages share this layout, so the same rectangles hold for each one.
        EXPECT_EQ(f.get<QWidget>(p.width)->geometry(), QRect(24, 144, 113, 22));
        EXPECT_EQ(f.get<QWidget>(p.thickness)->geometry(), QRect(208, 144, 105, 22));
        EXPECT_EQ(f.get<QWidget>(p.group)->geometry(), QRect(32, 224, 321, 97));
        const std::pair<const char*, const char*> texts[] = {
            {p.mode, "Расчитать"},
            {p.widthCaption, "Ширина полки, мм."},
            {p.width, "Не выбрано"},
            {p.thicknessCaption, "Толщина полки, мм."},
            {p.thickness, "Не выбрано"},
            {p.inputCaption, "Длина:"},
            {p.input, "1"},
            {p.inputUnit, "метр (ов)"},
            {p.group, "Итоги расчета:"},
            {p.resultCaption, "Масса:"},
            {p.result, ""},
            {p.resultUnit, "килограммы"},
            {p.compute, "&Расчет"},
            {p.clear, "&Очистить"},
        };
        for (const auto& [name, text] : texts)
            EXPECT_EQ(f.text(name), u(text)) << name;
        // Page 18 visits the thickness before the width.
        const QStringList order = p.number == 18
            ? QStringList{p.mode, p.thickness, p.width, p.input, p.result, p.compute, p.clear}
            : QStringList{p.mode, p.width, p.thickness, p.input, p.result, p.compute, p.clear};
        // The expected round ends with its first name again, so tabbing must return to the start
        // after exactly these widgets.
        EXPECT_EQ(tabRound(f.page, order), order + QStringList{order.first()});
    }
}

TEST(AnglePages, HoverNamesTheProductAndEnablesTheReportButton)
{
    for (const AnglePageNames& p : kPages) {
        SCOPED_TRACE(p.number);
        PageFixture f(p.number);
        // The report button is expected enabled while the report menu stays disabled, both as
        // recorded by the fake shell.
        f.hover();
        EXPECT_EQ(f.shell.status, u(p.status));
        EXPECT_TRUE(f.shell.reportButtonEnabled);
        EXPECT_FALSE(f.shell.reportMenuEnabled);
    }
}

TEST(AnglePages, ComputeGivesTheCellValueInEitherMode)
{
    struct Case {
        int page;
        int mode;
        int width;
        int thickness;
        const char* input;
        const char* expected;
    };
    // Mode 1 multiplies the inverse by the input: page 18 cell 1,1 has 1.1236, and an input of 10
    // gives 11,236. A negative or zero input is accepted and simply scaled.
    const Case cases[] = {
        {18, 0, 9, 4, "2", "8,94"},        {18, 0, 15, 1, "1", "6,78"},     {18, 0, 17, 8, "1", "23,3"},
        {18, 1, 17, 8, "1", "0,04292"},    {18, 1, 1, 1, "10", "11,236"},   {22, 0, 1, 1, "1", "0,91"},
        {22, 1, 1, 1, "1", "1,0989"},      {22, 0, 23, 4, "2", "78,14"},    {22, 0, 12, 4, "0,5", "3,715"},
        {23, 0, 1, 1, "1", "1,57"},        {23, 1, 1, 1, "1", "0,63694"},   {23, 0, 6, 3, "2", "11,86"},
        {23, 1, 6, 3, "1", "0,16863"},     {23, 0, 9, 1, "-1", "-9,76"},    {22, 1, 16, 4, "0", "0"},
    };
    for (const Case& c : cases) {
        const AnglePageNames& p = page(c.page);
        SCOPED_TRACE(testing::Message() << c.page << " mode " << c.mode << " cell " << c.width << "," << c.thickness
                                        << " " << c.input);
        PageFixture f(c.page);
        if (c.mode == 1)
            f.chooseMode(p.mode, 1);
        f.pick(p.width, c.width);
        f.pick(p.thickness, c.thickness);
        f.type(p.input, u(c.input));
        f.click(p.compute);
        EXPECT_EQ(f.text(p.result), u(c.expected));
        // No case here may raise an error box.
        EXPECT_TRUE(fakes().errorTexts().isEmpty());
    }
}

// Without a cell the input is not read; an old result never stays beside
// another choice.
TEST(AnglePages, MissingChoiceOutcomes)
{
    struct Case {
        int page;
        // Positions follow the lists, so 0 is a picked placeholder.
        int width;      // picked width position; -1 none picked
        int thickness;  // picked thickness position; -1 none picked
        const char* typedWidth;  // then typed into the width list, or nullptr
        const char* expected;
    };
    // Page 18 shows "Нет выбора" when a width is picked without a usable thickness, while pages 22
    // and 23 stay empty or show "Не выбрано". The input "abc" raises no error in any case, because
    // it is not read without a cell.
    const Case cases[] = {
        {18, -1, -1, nullptr, ""},             // at start
        {18, 3, -1, nullptr, "Нет выбора"},    // width picked, thickness rebuilt
        {18, 3, 0, nullptr, "Нет выбора"},     // the thickness placeholder
        {18, 0, -1, nullptr, "Нет выбора"},    // the width placeholder
        {18, 3, 1, "33", ""},                  // a typed width
        {22, -1, -1, nullptr, ""},
        {22, 3, -1, nullptr, ""},
        {22, 3, 0, nullptr, "Не выбрано"},
        {22, 0, -1, nullptr, ""},
        {22, 3, 1, "33", ""},
        {23, -1, -1, nullptr, ""},
        {23, 3, -1, nullptr, ""},
        {23, 3, 0, nullptr, "Не выбрано"},
        {23, 0, -1, nullptr, ""},
        {23, 0, 0, nullptr, ""},
        {23, 3, 1, "33", ""},
    };
    for (const Case& c : cases) {
        const AnglePageNames& p = page(c.page);
        SCOPED_TRACE(testing::Message() << c.page << " width " << c.width << " thickness " << c.thickness << " "
                                        << (c.typedWidth ? c.typedWidth : "-"));
        PageFixture f(c.page);
        // An earlier result for another cell.
        f.get<ui::TEdit>(p.result)->setText(QStringLiteral("12,3"));
        if (c.width >= 0)
            f.pick(p.width, c.width);
        if (c.thickness >= 0)
            f.pick(p.thickness, c.thickness);
        if (c.typedWidth)
            f.typeInList(p.width, u(c.typedWidth));
        f.type(p.input, QStringLiteral("abc"));
        f.click(p.compute);
        EXPECT_EQ(f.text(p.result), u(c.expected));
        EXPECT_TRUE(fakes().errorTexts().isEmpty());
    }
}

TEST(AnglePages, InputThatIsNoNumberShowsTheErrorAndKeepsTheResult)
{
    for (const AnglePageNames& p : kPages) {
        SCOPED_TRACE(p.number);
        PageFixture f(p.number);
        f.pick(p.width, 2);
        f.pick(p.thickness, 1);
        f.click(p.compute);
        const QString before = f.text(p.result);
        // With the default input of 1 the result equals the cell's mass, which is width position 2
        // and thickness position 1, or table index 1 and 0.
        ASSERT_EQ(before, ui::formatNumber(p.widths[1].thicknesses[0].forward));
        // "1.5" fails because the pages read a decimal comma, as "0,5" passes above; the empty
        // input fails too.
        for (const char* bad : {"abc", "1.5", ""}) {
            // Cleared each time, so errorTexts holds only the message from this input.
            fakes().boxes.clear();
            f.type(p.input, u(bad));
            EXPECT_EQ(f.text(p.result), QString());  // the typed input empties the result
            // Typing emptied the result, so the earlier value is put back to show that a failed
            // compute leaves it unchanged.
            f.get<ui::TEdit>(p.result)->setText(before);
            f.click(p.compute);
            EXPECT_EQ(fakes().errorTexts(), QStringList{u("'%1' is not a valid floating point value").arg(u(bad))});
            EXPECT_EQ(f.text(p.result), before);
        }
    }
}

TEST(EqualAnglePage, AWidthChangeRebuildsTheThicknessesAndEmptiesTheResult)
{
    const AnglePageNames& p = page(18);
    PageFixture f(18);
    auto* thickness = f.get<ui::TComboBox>(p.thickness);
    f.pick(p.width, 9);
    f.pick(p.thickness, 4);
    f.click(p.compute);
    // Page 18 width 9, thickness 4 and length 1 gives 4,47; twice that, 8,94, is a compute case
    // above.
    ASSERT_EQ(f.text(p.result), u("4,47"));

    f.pick(p.width, 15);
    EXPECT_EQ(thickness->items(), rebuilt(p, 15));
    EXPECT_EQ(thickness->items()[1], u("5,5"));
    EXPECT_EQ(thickness->text(), u("Нет выбора"));
    EXPECT_EQ(thickness->itemIndex(), -1);
    EXPECT_EQ(f.text(p.result), QString());

    // A typed width keeps the items of the last width picked.
    f.pick(p.thickness, 2);
    f.click(p.compute);
    // A typed width matches no position, so the items stay those of width 15 while the selection
    // and the result are emptied.
    f.typeInList(p.width, QStringLiteral("85"));
    EXPECT_EQ(thickness->items(), rebuilt(p, 15));
    EXPECT_EQ(thickness->text(), u("Нет выбора"));
    EXPECT_EQ(thickness->itemIndex(), -1);
    EXPECT_EQ(f.text(p.result), QString());

    // The width placeholder leaves the thickness placeholder alone in the list.
    f.pick(p.width, 0);
    // Only the placeholder is left, so no thickness can be picked until a real width is.
    EXPECT_EQ(thickness->items(), QStringList{u("Нет выбора")});
}

TEST(UnequalAnglePage, OnlyAPickedWidthRebuildsAndTheThicknessKeepsItsText)
{
    const AnglePageNames& p = page(22);
    PageFixture f(22);
    auto* thickness = f.get<ui::TComboBox>(p.thickness);
    f.pick(p.width, 1);
    EXPECT_EQ(thickness->text(), u("Не выбрано"));
    EXPECT_EQ(thickness->items(), rebuilt(p, 1));
    f.pick(p.thickness, 1);
    f.click(p.compute);
    ASSERT_EQ(f.text(p.result), u("0,91"));

    f.pick(p.width, 15);
    EXPECT_EQ(thickness->items(), rebuilt(p, 15));
    EXPECT_EQ(thickness->items()[1], u("5.5"));
    EXPECT_EQ(thickness->text(), u("3"));
    EXPECT_EQ(thickness->itemIndex(), -1);
    EXPECT_EQ(f.text(p.result), QString());
    f.click(p.compute);
    EXPECT_EQ(f.text(p.result), QString());

    // The width placeholder keeps the thickness list as it stands.
    f.pick(p.thickness, 2);
    // On this page the width placeholder keeps both the thickness list and its selection, so the
    // index stays 2.
    f.pick(p.width, 0);
    EXPECT_EQ(thickness->items(), rebuilt(p, 15));
    EXPECT_EQ(thickness->itemIndex(), 2);
    EXPECT_EQ(thickness->text(), u("6"));

    // Typing a width rebuilds nothing.
    f.typeInList(p.width, QStringLiteral("100/63"));
    // Typed text rebuilds nothing either; the items are still those of width 15.
    EXPECT_EQ(thickness->items(), rebuilt(p, 15));
}

TEST(BentAnglePage, AWidthChangeSelectsTheThicknessPlaceholderFirst)
{
    const AnglePageNames& p = page(23);
    PageFixture f(23);
    auto* thickness = f.get<ui::TComboBox>(p.thickness);
    f.pick(p.width, 2);
    // Before any rebuild the text is the form's own placeholder, while the rebuilt list begins
    // with its no-choice item.
    EXPECT_EQ(thickness->text(), u("Не выбрано"));  // the form's item
    EXPECT_EQ(thickness->items(), rebuilt(p, 2));
    EXPECT_EQ(thickness->items()[1], u("2.5"));
    EXPECT_EQ(thickness->itemIndex(), -1);

    f.pick(p.thickness, 2);
    f.click(p.compute);
    ASSERT_EQ(f.text(p.result), u("1,76"));
    f.pick(p.width, 6);
    EXPECT_EQ(thickness->text(), u("Нет выбора"));  // item 0 of the rebuilt list
    EXPECT_EQ(thickness->items(), rebuilt(p, 6));
    EXPECT_EQ(thickness->itemIndex(), -1);
    EXPECT_EQ(f.text(p.result), QString());

    // The width placeholder selects the thickness placeholder and keeps the items.
    f.pick(p.width, 0);
    // Unlike page 22, this page selects item 0, so the thickness shows the placeholder with a real
    // index.
    EXPECT_EQ(thickness->itemIndex(), 0);
    EXPECT_EQ(thickness->items(), rebuilt(p, 6));

    // So does a typed width.
    f.pick(p.width, 6);
    f.pick(p.thickness, 3);
    f.typeInList(p.width, QStringLiteral("90"));
    // The typed width resets the thickness to item 0, just as the width placeholder does.
    EXPECT_EQ(thickness->itemIndex(), 0);
    EXPECT_EQ(thickness->items(), rebuilt(p, 6));
}

TEST(AnglePages, ModeSwitchClearsThenSetsTheCaptions)
{
    for (const AnglePageNames& p : kPages) {
        SCOPED_TRACE(p.number);
        PageFixture f(p.number);
        const char* captions[] = {p.inputCaption, p.inputUnit, p.resultCaption, p.resultUnit};
        const char* mode1[] = {"Масса:", "килограмм (ов)", "Длина:", "метр (ов)"};
        const char* mode0[] = {"Длина:", "метр (ов)", "Масса:", "килограмм (ов)"};
        // Mode 1 runs first and mode 0 second, so the second pass checks the switch back and the
        // captions in their starting order.
        for (int mode : {1, 0}) {
            SCOPED_TRACE(mode);
            f.pick(p.width, 2);
            f.pick(p.thickness, 1);
            f.type(p.input, QStringLiteral("7"));
            f.click(p.compute);
            ASSERT_FALSE(f.text(p.result).isEmpty());

            f.chooseMode(p.mode, mode);
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(f.text(captions[k]), u(mode == 1 ? mode1[k] : mode0[k])) << captions[k];
            EXPECT_EQ(f.text(p.width), u("Не выбрано"));
            EXPECT_EQ(f.text(p.thickness), u("Не выбрано"));
            EXPECT_EQ(f.text(p.input), QStringLiteral("1"));
            EXPECT_EQ(f.text(p.result), QString());
            // Neither list counts its earlier pick; the thickness items stay.
            EXPECT_EQ(f.get<ui::TComboBox>(p.width)->itemIndex(), -1);
            // The width list loses its pick, but the thickness items stay rebuilt for width 2, so
            // compute gives nothing until a width is picked again.
            EXPECT_EQ(f.get<ui::TComboBox>(p.thickness)->items(), rebuilt(p, 2));
            f.click(p.compute);
            EXPECT_EQ(f.text(p.result), QString());
        }
    }
}

TEST(EqualAnglePage, APickedWidthPlaceholderSurvivesTheClear)
{
    const AnglePageNames& p = page(18);
    PageFixture f(18);
    f.pick(p.width, 0);
    f.click(p.clear);
    // Clear keeps the placeholder selected in the width list, so the compute that follows still
    // reports the missing choice.
    EXPECT_EQ(f.get<ui::TComboBox>(p.width)->itemIndex(), 0);
    f.click(p.compute);
    EXPECT_EQ(f.text(p.result), u("Нет выбора"));
}

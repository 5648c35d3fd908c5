// Tin-plate page 27: tables, layout, hover, the two-step compute with its
// warning, the change handlers and the clear.
#include "calculators/products/tin_plate.h"
#include "common/fake_services.h"
#include "common/page_checks.h"
#include "common/keyboard.h"
#include "common/page_fixture.h"

#include <gtest/gtest.h>
#include <map>

using testing_support::fakes;
using testing_support::PageFixture;
using testing_support::roundTo;
using testing_support::tabRound;
using testing_support::u;

namespace {

// Area of one sheet by the rule: 1.5 mm added to each side, m², four places.
long double ruleArea(const char* label)
{
    // The label is "length x width" in mm; each side gets 1.5 mm, and mm² is divided by 10^6 into
    // m² and rounded to 4 places, e.g. 712x910 gives 713.5 × 911.5 = 650355.25 → 0.6504.
    const QStringList sides = QString::fromLatin1(label).split('x');
    const long double length = sides[0].toInt() + 1.5L;
    const long double width = sides[1].toInt() + 1.5L;
    return roundTo(length * width / 1000000, 4);
}

// Parses the t-th thickness label by turning its decimal comma into a dot; index 0 is the first
// thickness, whereas in the list that thickness sits at position 1 after the placeholder.
long double thickness(int t) { return QString::fromUtf8(calc::kTinThicknesses[t]).replace(',', '.').toDouble(); }

struct Step {
    int size;       // picked size position; -1 none picked
    int thickness;  // picked thickness position; -1 none picked
    const char* count;
    const char* area;
    const char* mass;
};

// Negative positions skip the pick, which leaves that list as it was; the count is always typed
// and compute pressed.
void run(PageFixture& f, const Step& s)
{
    if (s.size >= 0)
        f.pick("ComboBox32", s.size);
    if (s.thickness >= 0)
        f.pick("ComboBox33", s.thickness);
    f.type("Edit49", u(s.count));
    f.click("Button51");
}

}  // namespace

TEST(TinPlateTables, AreasFollowTheRuleBut712x910)
{
    // 21 sheet sizes, matching the 22 list items less the placeholder.
    ASSERT_EQ(std::size(calc::kTinSheets), 21u);
    for (const calc::TinSheet& s : calc::kTinSheets) {
        SCOPED_TRACE(s.label);
        // 712x910 is the one size stored as 0.6503 while the rule gives 0.6504, as checked after
        // the loop.
        const long double expected = std::string(s.label) == "712x910" ? 0.6503L : ruleArea(s.label);
        EXPECT_NEAR(double(s.area), double(expected), 1e-12);
    }
    EXPECT_NEAR(double(ruleArea("712x910")), 0.6504, 1e-12);
}

TEST(TinPlateTables, MassesFollowTheRuleButEightCells)
{
    // (size, thickness position) -> stored mass where it differs from the rule.
    const std::map<std::pair<std::string, int>, long double> kept = {
        {{"635x716", 0}, 0.644L}, {{"635x716", 2}, 0.79L},  {{"635x716", 3}, 0.895L}, {{"635x716", 4}, 1.005L},
        {{"635x716", 5}, 1.146L}, {{"635x716", 6}, 1.292L}, {{"820x716", 4}, 1.295L}, {{"836x716", 2}, 1.036L},
    };
    int exceptions = 0;
    for (const calc::TinSheet& s : calc::kTinSheets)
        for (int t = 0; t < 7; ++t) {
            SCOPED_TRACE(testing::Message() << s.label << " " << calc::kTinThicknesses[t]);
            // Mass of one sheet: rule area × thickness × 7.85 rounded to 3 places; e.g. 635x716 at
            // 0.18: 0.4567 × 0.18 × 7.85 = 0.6453 → 0.645, while 0.644 is stored.
            const long double rule = roundTo(ruleArea(s.label) * thickness(t) * 7.85L, 3);
            const auto k = kept.find({s.label, t});
            if (k == kept.end()) {
                EXPECT_NEAR(double(s.mass[t]), double(rule), 1e-12);
            } else {
                ++exceptions;
                EXPECT_NEAR(double(s.mass[t]), double(k->second), 1e-12);
                // The stored exceptions still lie within 0.0025 of the rule.
                EXPECT_NEAR(double(s.mass[t]), double(rule), 0.0025);
            }
        }
    EXPECT_EQ(exceptions, 8);
}

TEST(TinPlatePage, StartsWithTheFormsTexts)
{
    PageFixture f(27);
    EXPECT_EQ(f.page->objectName(), QStringLiteral("abcPage27"));
    auto* sizes = f.get<ui::TComboBox>("ComboBox32");
    // The placeholder plus the 21 sheet sizes.
    ASSERT_EQ(sizes->count(), 22);
    EXPECT_EQ(sizes->items().first(), u("Не выбрано"));
    EXPECT_EQ(sizes->items()[1], QStringLiteral("635x716"));
    EXPECT_EQ(sizes->items().last(), QStringLiteral("1024x712"));
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox33")->items(),
              QStringList({"Не выбрано", "0,18", "0,20", "0,22", "0,25", "0,28", "0,32", "0,36"}));
    EXPECT_EQ(sizes->itemIndex(), -1);
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox33")->itemIndex(), -1);
    const std::pair<const char*, const char*> texts[] = {
        {"Label136", "Размер листов, (мм)"}, {"ComboBox32", "Не выбрано"},     {"Label138", "Толщина"},
        {"ComboBox33", "Не выбрано"},        {"Label137", "мм."},             {"Label141", "Количество листов"},
        {"Edit49", "1"},                     {"Label143", "шт."},             {"GroupBox26", "Расчет площади :"},
        {"Label144", "Площадь"},             {"Edit51", ""},                  {"Label142", "кв.метры"},
        {"Button53", "&Площадь"},            {"GroupBox25", "Итоги расчета:"}, {"Label139", "Масса "},
        {"Edit50", ""},                      {"Label140", "килограммы"},       {"Button51", "&Расчет"},
        {"Button52", "&Очистить"},           {"Label255", "ГОСТ 13345-85"},
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(f.text(name), u(text)) << name;
    EXPECT_FALSE(f.get<QWidget>("Button53")->isVisible());
    EXPECT_EQ(f.get<QWidget>("Button53")->toolTip(), u("Расчет площади"));
    EXPECT_FALSE(f.get<QWidget>("Label255")->isVisible());
    EXPECT_TRUE(f.get<ui::TEdit>("Edit51")->isReadOnly());
    EXPECT_TRUE(f.get<ui::TEdit>("Edit50")->isReadOnly());
    EXPECT_EQ(f.get<QWidget>("Edit51")->parentWidget(), f.get<QWidget>("GroupBox26"));
    EXPECT_EQ(f.get<QWidget>("Edit50")->parentWidget(), f.get<QWidget>("GroupBox25"));
    // The mass group comes before the area group; the hidden area button is no stop.
    const QStringList order = {"ComboBox32", "ComboBox33", "Edit50", "Edit51", "Button51", "Button52", "Edit49"};
    // tabRound is expected to go round the listed stops and come back to the first one.
    EXPECT_EQ(tabRound(f.page, order), order + QStringList{order.first()});

    f.hover();
    EXPECT_EQ(f.shell.status, u("Текущий расчет: Жесть"));
    EXPECT_TRUE(f.shell.reportButtonEnabled);
    EXPECT_FALSE(f.shell.reportMenuEnabled);
}

TEST(TinPlatePage, ComputeWritesTheAreaThenTheMass)
{
    // Sizes and thicknesses are list positions, 0 being the placeholder; the results are the
    // per-sheet area and mass times the count, e.g. size 1 thickness 1 with 10 sheets: 0.4567 × 10
    // = "4,567" and 0.644 × 10 = "6,44".
    const Step steps[] = {
        {7, 3, "1", "0,5861", "1,012"},
        {1, 1, "10", "4,567", "6,44"},
        {20, 7, "2", "1,8258", "5,16"},
        {13, 5, "1", "0,5894", "1,295"},
        {8, 1, "1", "0,6503", "0,919"},
        {1, 1, "0,5", "0,22835", "0,322"},
        {21, 7, "0", "0", "0"},
        // no size: the count is not read and neither result is computed
        {-1, -1, "1", "Нет выбора", "Нет выбора"},
        {-1, 3, "abc", "Нет выбора", "Нет выбора"},
        {0, 3, "abc", "Нет выбора", "Нет выбора"},
        // a size without a thickness
        {2, -1, "1", "0,3664", "Нет выбора"},
        {2, 0, "3", "1,0992", "Нет выбора"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "size " << s.size << " thickness " << s.thickness << " " << s.count);
        PageFixture f(27);
        // A stale mass that every step must overwrite.
        f.get<ui::TEdit>("Edit50")->setText(QStringLiteral("old"));
        run(f, s);
        EXPECT_EQ(f.text("Edit51"), u(s.area));
        EXPECT_EQ(f.text("Edit50"), u(s.mass));
        EXPECT_EQ(f.shell.warnings, 0);
        EXPECT_TRUE(fakes().errorTexts().isEmpty());
    }
}

// Size 1 together with the thickness placeholder warns whichever list is picked first; the size-2
// steps of the compute test do not.
TEST(TinPlatePage, FirstSizeWithTheThicknessPlaceholderWarns)
{
    for (bool thicknessFirst : {false, true}) {
        SCOPED_TRACE(thicknessFirst);
        PageFixture f(27);
        QString massDuringWarning;
        // Captures the mass field at the moment of the warning, showing that "Не выбрано" is
        // written before the warning and replaced by "Нет выбора" after it.
        f.shell.onWarning = [&] { massDuringWarning = f.text("Edit50"); };
        if (thicknessFirst) {
            f.pick("ComboBox33", 0);
            f.pick("ComboBox32", 1);  // the thickness keeps its placeholder item
        } else {
            f.pick("ComboBox32", 1);
            f.pick("ComboBox33", 0);
        }
        f.click("Button51");
        EXPECT_EQ(f.shell.warnings, 1);
        EXPECT_EQ(massDuringWarning, u("Не выбрано"));
        EXPECT_EQ(f.text("Edit50"), u("Нет выбора"));
        EXPECT_EQ(f.text("Edit51"), u("0,4567"));
    }
}

TEST(TinPlatePage, CountThatIsNoNumberShowsOneErrorAndKeepsBothResults)
{
    struct Case {
        int thickness;
        const char* count;
        const char* error;
    };
    const Case cases[] = {
        {7, "abc", "'abc' is not a valid floating point value"},
        {-1, "abc", "'abc' is not a valid floating point value"},
        {7, "1E4932", "Floating point overflow"},  // the mass overflows, the area would not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.thickness << " " << c.count);
        fakes().boxes.clear();
        PageFixture f(27);
        // Size 20, thickness 7, one sheet: the mass reads "2,58".
        run(f, {20, 7, "1", "", ""});
        ASSERT_EQ(f.text("Edit50"), u("2,58"));
        if (c.thickness < 0)
            f.get<ui::TComboBox>("ComboBox33")->setText(QStringLiteral("0,3"));
        f.type("Edit49", u(c.count));
        EXPECT_EQ(f.text("Edit51"), QString());  // the typed count empties both results
        EXPECT_EQ(f.text("Edit50"), QString());
        // The results are refilled by hand so the test can show that the failed compute leaves
        // them as they are.
        f.get<ui::TEdit>("Edit51")->setText(u("0,9129"));
        f.get<ui::TEdit>("Edit50")->setText(u("2,58"));
        f.click("Button51");
        EXPECT_EQ(fakes().errorTexts(), QStringList{u(c.error)});
        EXPECT_EQ(f.text("Edit51"), u("0,9129"));
        EXPECT_EQ(f.text("Edit50"), u("2,58"));
        EXPECT_EQ(f.shell.warnings, 0);
    }
}

TEST(TinPlatePage, SizeOrThicknessChangeEmptiesBothResults)
{
    PageFixture f(27);
    run(f, {3, 2, "4", "", ""});
    // Size 3, thickness 2, four sheets: mass "2,852".
    ASSERT_EQ(f.text("Edit50"), u("2,852"));

    // Another size: the thickness shows its placeholder and counts as not chosen.
    f.pick("ComboBox32", 4);
    EXPECT_EQ(f.text("Edit51"), QString());
    EXPECT_EQ(f.text("Edit50"), QString());
    EXPECT_EQ(f.text("ComboBox33"), u("Не выбрано"));
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox33")->itemIndex(), -1);
    EXPECT_EQ(f.text("Edit49"), QStringLiteral("4"));
    f.click("Button51");
    // Size 4 with count 4: 0.5176 m² per sheet × 4 gives "2,0704", while the mass has no
    // thickness.
    EXPECT_EQ(f.text("Edit51"), u("2,0704"));
    EXPECT_EQ(f.text("Edit50"), u("Нет выбора"));

    f.pick("ComboBox33", 4);
    EXPECT_EQ(f.text("Edit51"), QString());
    EXPECT_EQ(f.text("Edit50"), QString());
}

TEST(TinPlatePage, ClearResetsListsAndResultsButKeepsTheCount)
{
    PageFixture f(27);
    run(f, {5, 6, "12", "", ""});
    ASSERT_FALSE(f.text("Edit50").isEmpty());
    f.click("Button52");
    EXPECT_EQ(f.text("ComboBox32"), u("Не выбрано"));
    EXPECT_EQ(f.text("ComboBox33"), u("Не выбрано"));
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox32")->itemIndex(), -1);
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox33")->itemIndex(), -1);
    EXPECT_EQ(f.text("Edit51"), QString());
    EXPECT_EQ(f.text("Edit50"), QString());
    // The clear leaves the count untouched.
    EXPECT_EQ(f.text("Edit49"), QStringLiteral("12"));
    f.click("Button51");
    // With both lists reset, compute writes the no-choice text to both results.
    EXPECT_EQ(f.text("Edit51"), u("Нет выбора"));
    EXPECT_EQ(f.text("Edit50"), u("Нет выбора"));
}

// Copper sheets and strips, page 44: mass from thickness and area, area from
// mass, the area button with its enabled state per mode, errors, clear.
#include "calculators/formula_page_checks.h"
#include "calculators/nonferrous/copper_sheet.h"

using namespace testing_support;

namespace {

// Page 44 with its mode group, thickness list ComboBox60, area Edit81, mass Edit80, compute
// Button86 and clear Button81, for the shared formula checks. The null entry names no control.
const FormulaControls k44 = { 44, "RadioGroup41", nullptr, "ComboBox60", "Edit81", "Edit80", "Button86", "Button81" };

TEST(CopperSheetPage, StartsWithTheFormsTextsAndHints)
{
    PageFixture f(44);
    const std::pair<const char*, const char*> texts[] = {
        { "RadioGroup41", "Рассчитать" },
        { "Label263", "Толщина полосы,мм" },
        { "ComboBox60", "Не выбрано" },
        { "Label268", "Длина" },
        { "Edit82", "1" },
        { "Label269", "метр(ов)" },
        { "Label270", "Ширина" },
        { "Edit87", "1" },
        { "Label271", "метр(ов)" },
        { "SpeedButton1", "=" },
        { "Label266", "Площадь" },
        { "Edit81", "1" },
        { "Label267", "кв. метры" },
        { "GroupBox43", "Итоги расчета:" },
        { "Label264", "Масса" },
        { "Edit80", "" },
        { "Label265", "килограммы" },
        { "Button86", "Расчет" },
        { "Button81", "Очистить" },
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(f.text(name), u(text)) << name;
    EXPECT_EQ(f.get<ui::TRadioGroup>("RadioGroup41")->items(), QStringList({ "Массу по площади", "Площадь по массе" }));
    const QStringList items = f.get<ui::TComboBox>("ComboBox60")->items();
    // There are 42 thicknesses from "0,4" to "25,0". Unlike the channel lists, "Не выбрано" is
    // only the box text and never an item.
    ASSERT_EQ(items.size(), 42);
    EXPECT_EQ(items.first(), "0,4");
    EXPECT_EQ(items.last(), "25,0");
    EXPECT_FALSE(items.contains(u("Не выбрано")));

    // Bevel1 frames the length edit and the "=" button, and carries a status tip but no tool tip.
    auto* bevel = f.page->findChild<QWidget*>("Bevel1");
    ASSERT_NE(bevel, nullptr);
    EXPECT_EQ(bevel->statusTip(), u("Помощь в расчете площади  изделия"));
    EXPECT_EQ(bevel->toolTip(), QString());
    EXPECT_TRUE(bevel->geometry().contains(f.get<QWidget>("Edit82")->geometry()));
    EXPECT_TRUE(bevel->geometry().contains(f.get<QWidget>("SpeedButton1")->geometry()));
    // The "=" button gets the same text as status tip and tool tip.
    auto* area = f.get<ui::TButton>("SpeedButton1");
    EXPECT_EQ(area->statusTip(), u("Расчитать площадь"));
    EXPECT_EQ(area->toolTip(), u("Расчитать площадь"));

    f.hover();
    EXPECT_EQ(f.shell.status, u("Текущий расчет: Листы и полосы медные"));
    EXPECT_TRUE(f.shell.reportButtonEnabled);
}

// Tab goes through the length and width edits before the area. The "=" button has NoFocus and is
// skipped.
TEST(CopperSheetPage, TabVisitsTheAreaHelperBeforeTheArea)
{
    PageFixture f(44);
    const QStringList order
        = { "RadioGroup41", "ComboBox60", "Edit82", "Edit87", "Edit81", "Edit80", "Button86", "Button81" };
    EXPECT_EQ(tabSequence(f.page, order), order);
    EXPECT_EQ(f.get<QWidget>("SpeedButton1")->focusPolicy(), Qt::NoFocus);
}

// Mode 0 gives mass = thickness * area * 8.9: 2.0 * 1 * 8.9 = 17.8, 0.35 * 2 * 8.9 = 6.23 and 25 *
// 0.5 * 8.9 = 111.25. Mode 1 gives area = mass / (thickness * 8.9): 17.8 / 17.8 = 1. The row 1 /
// 3.56 = 0.280898876404494 shows the mode 1 result is not cut to five places.
TEST(CopperSheetPage, MassFromAreaAndAreaFromMass)
{
    expectResults(k44,
        {
            { 0, -1, "2,0", "1", "17,8" },
            { 1, -1, "2,0", "17,8", "1" },
            { 0, -1, "0,35", "2", "6,23" }, // typed, not an item
            { 0, -1, "25,0", "0,5", "111,25" },
            { 0, -1, "0", "3", "0" },
            { 0, -1, "-1,0", "1", "-8,9" },
            { 1, -1, "0,4", "1", "0,280898876404494" },
        });
}

// After runCase sets thickness 2,0, a length of 2 and a width of 1.25 make the "=" button write 2
// * 1.25 = 2,5 into the area and empty the mass. Compute then gives 2.0 * 2.5 * 8.9 = 44,5.
TEST(CopperSheetPage, AreaButtonFillsTheAreaAndEmptiesTheMass)
{
    PageFixture f(44);
    runCase(f, k44, { 0, -1, "2,0", "1", "" });
    f.type("Edit82", "2");
    f.type("Edit87", "1,25");
    f.click("SpeedButton1");
    EXPECT_EQ(f.text("Edit81"), u("2,5"));
    EXPECT_EQ(f.text("Edit80"), QString()); // the mass of the old area goes
    f.click("Button86");
    EXPECT_EQ(f.text("Edit80"), u("44,5"));

    // The length is read before the width; a failure changes nothing, and
    // the helper's own edits are no input of the compute.
    f.type("Edit82", "dl");
    f.type("Edit87", "sh");
    // Typing in the helper edits does not empty the mass, unlike typing into a compute input.
    EXPECT_EQ(f.text("Edit80"), u("44,5"));
    f.click("SpeedButton1");
    // Only the length's error appears, so the width is not read once the length fails.
    EXPECT_EQ(fakes().errorTexts(), QStringList { notANumber("dl") });
    EXPECT_EQ(f.text("Edit81"), u("2,5"));
    EXPECT_EQ(f.text("Edit80"), u("44,5"));
}

// In mode 0 the untouched thickness text "Не выбрано" fails first, and an empty area fails next.
// In mode 1 the mass is read before the thickness. A zero thickness in mode 1 divides by zero: 1 /
// 0 reports division by zero and 0 / 0 reports an invalid operation.
TEST(CopperSheetPage, ErrorsKeepTheResult)
{
    expectFailures(k44,
        {
            { 0, -1, nullptr, "1", "'Не выбрано' is not a valid floating point value" },
            { 0, -1, "2,0", "", "'' is not a valid floating point value" },
            { 1, -1, nullptr, "m", "'m' is not a valid floating point value" }, // the mass first
            { 1, -1, "0", "1", "Floating point division by zero" },
            { 1, -1, "0", "0", "Invalid floating point operation" },
        });
}

// Mode 1 (area from mass) disables the length, width and "=" button. Each mode switch swaps the
// four captions, resets the thickness text, sets all three edits to 1 and empties the mass.
TEST(CopperSheetPage, ModeOneDisablesTheAreaHelperAndClearsEverything)
{
    PageFixture f(44);
    const char* labels[] = { "Label266", "Label267", "Label264", "Label265" };
    const char* mode1[] = { "Масса:", "килограмм (ов)", "Площадь:", "кв.метр (ов)" };
    const char* mode0[] = { "Площадь:", "кв.метр (ов)", "Масса:", "килограмм (ов)" };
    for (int mode : { 1, 0 }) {
        SCOPED_TRACE(mode);
        // The thickness is chosen by its text "3,0" rather than by position.
        chooseSize(f, "ComboBox60", u("3,0"));
        f.type("Edit82", "4");
        f.type("Edit87", "5");
        f.type("Edit81", "6");
        f.click("Button86");
        f.chooseMode("RadioGroup41", mode);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(f.text(labels[k]), u(mode == 1 ? mode1[k] : mode0[k])) << labels[k];
        for (const char* name : { "Edit82", "Edit87", "SpeedButton1" })
            EXPECT_EQ(f.get<QWidget>(name)->isEnabled(), mode == 0) << name;
        EXPECT_EQ(f.text("ComboBox60"), u("Не выбрано"));
        for (const char* name : { "Edit81", "Edit82", "Edit87" })
            EXPECT_EQ(f.text(name), "1") << name;
        EXPECT_EQ(f.text("Edit80"), QString());
    }
    // The clear button keeps mode, captions and enabled states.
    f.chooseMode("RadioGroup41", 1);
    f.click("Button81");
    EXPECT_EQ(f.text("Label266"), u("Масса:"));
    // After clear, the mode 1 caption and the disabled length edit remain.
    EXPECT_FALSE(f.get<QWidget>("Edit82")->isEnabled());
}

// With the point locale, thickness items and results use a point: item 14 reads "2.0", and one
// square metre of it gives "17.8".
TEST(CopperSheetPage, ItemsFollowThePointLocale)
{
    LocaleScope point(pointLocale());
    PageFixture f(44);
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox60")->items()[14], "2.0");
    expectResults(k44, { { 0, -1, "2.0", "1", "17.8" } });
}

} // namespace

// Tubing page 62: laid out like a calculator, it computes nothing.
#include "calculators/pipes/tubing.h"
#include "common/fake_services.h"
#include "common/page_checks.h"
#include "common/page_fixture.h"

#include <gtest/gtest.h>

using testing_support::fakes;
using testing_support::PageFixture;
using testing_support::tabSequence;
using testing_support::u;

namespace {

// Reads the twelve texts in a fixed order; the test of user choices indexes into it, position 2
// being the size list and 5 the thread list.
QStringList allTexts(const PageFixture& f)
{
    QStringList texts;
    for (const char* name : { "RadioGroup61", "Label254", "ComboBox81", "Label385", "Label383", "ComboBox82",
             "Label384", "Edit131", "Label387", "GroupBox62", "Button122", "Button123" })
        texts << f.text(name);
    return texts;
}

} // namespace

TEST(TubingPage, StartsWithTheFormsTextsAndAnEmptyResultGroup)
{
    PageFixture f(62);
    EXPECT_EQ(allTexts(f),
        QStringList({ "Расчитать", "Усл.диаметр х стенка", "Не выбрано", "мм.", "Тип резьбы", "Не выбрано",
            "Количество:", "1", "шт.", "Итоги расчета:", "&Расчет", "&Очистить" }));
    // A Cyrillic letter in the caption, a Latin one and a decimal comma in the sizes.
    EXPECT_EQ(f.text("Label254")[12], QChar(0x0445));
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox81")->items(),
        QStringList({ "Не выбрано", "60 x 5", "73 x 5,5", "73 x 7", "89 x 6,5", "114 x 7" }));
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox82")->items(),
        QStringList({ "Не выбрано", "Треугольная (НКГ)", "Трапецеидальная (НКМ)" }));
    EXPECT_EQ(f.get<ui::TRadioGroup>("RadioGroup61")->items(),
        QStringList({ "по введенному количеству труб", "по общей длине труб" }));
    EXPECT_EQ(f.get<ui::TRadioGroup>("RadioGroup61")->itemIndex(), 0);
    // The results group holds no widgets at all.
    EXPECT_TRUE(f.get<ui::TGroupBox>("GroupBox62")->findChildren<QWidget*>().isEmpty());
    const QStringList order = { "Button122", "Button123", "RadioGroup61", "ComboBox81", "ComboBox82", "Edit131" };
    EXPECT_EQ(tabSequence(f.page, order), order);
}

// Hover sets the status line but neither enables nor disables the report button, so it keeps
// whatever value it had.
TEST(TubingPage, HoverLeavesTheReportButtonAlone)
{
    PageFixture f(62);
    f.hover();
    EXPECT_EQ(f.shell.status, u("Текущий расчет: Насосно-компрессорные трубы и муфты к ним"));
    EXPECT_FALSE(f.shell.reportButtonEnabled);
    f.shell.reportButtonEnabled = true;
    f.hover();
    EXPECT_TRUE(f.shell.reportButtonEnabled);
}

// Mode, both lists and the input are set by the user; neither button nor the switch back to mode 0
// changes any text, the selected position, or shows a box or warning.
TEST(TubingPage, NothingButTheUsersOwnChoicesChanges)
{
    PageFixture f(62);
    f.chooseMode("RadioGroup61", 1);
    EXPECT_EQ(f.text("Label384"), u("Количество:"));
    EXPECT_EQ(f.text("Label387"), u("шт."));
    f.pick("ComboBox81", 5);
    f.pick("ComboBox82", 2);
    f.type("Edit131", QStringLiteral("abc"));
    const QStringList before = allTexts(f);
    EXPECT_EQ(before[2], u("114 x 7"));
    EXPECT_EQ(before[5], u("Трапецеидальная (НКМ)"));
    f.click("Button122");
    f.click("Button123");
    f.chooseMode("RadioGroup61", 0);
    EXPECT_EQ(allTexts(f), before);
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox81")->itemIndex(), 5);
    EXPECT_TRUE(fakes().boxes.isEmpty());
    EXPECT_EQ(f.shell.warnings, 0);
}

// The tin-plate page as a user reaches and uses it in the started program: the
// side-panel item, a size and a thickness picked with the keyboard, the warning
// for the first size without a thickness, a count, the compute, the report and
// the clear.
#include "common/app_fixture.h"
#include "common/fake_services.h"

#include <gtest/gtest.h>

using testing_support::AppFixture;
using testing_support::fakes;
using testing_support::PageDriver;

namespace {

TEST(TinPlateRoad, WarningThenAreaAndMassThenReportAndClear)
{
    AppFixture app;
    PageDriver page(app, 27);
    ASSERT_TRUE(app.clickItem("abcButtonList15", QStringLiteral("Жесть в листах")));
    ASSERT_EQ(app.activePageNumber(), 27);
    app.hoverActivePage();
    EXPECT_EQ(app.panel0(), QStringLiteral("Текущий расчет: Жесть"));

    page.press("Button51");  // nothing chosen yet
    EXPECT_EQ(page.text("Edit51"), QStringLiteral("Нет выбора"));
    EXPECT_EQ(page.text("Edit50"), QStringLiteral("Нет выбора"));

    // 635x716 with the thickness placeholder: the warning, then "Нет выбора".
    page.key("ComboBox32", Qt::Key_Down);
    ASSERT_EQ(page.text("ComboBox32"), QStringLiteral("635x716"));
    page.key("ComboBox33", Qt::Key_Down);
    page.key("ComboBox33", Qt::Key_Up);
    ASSERT_EQ(page.c<ui::TComboBox>("ComboBox33")->itemIndex(), 0);
    QString massDuringBox;
    fakes().onBox = [&] { massDuringBox = page.text("Edit50"); };
    page.press("Button51");
    ASSERT_EQ(fakes().boxes.size(), 1);
    EXPECT_EQ(fakes().boxes[0].text, QStringLiteral("Нет данных для расчета."));
    EXPECT_EQ(fakes().boxes[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(massDuringBox, QStringLiteral("Не выбрано"));
    EXPECT_EQ(page.text("Edit51"), QStringLiteral("0,4567"));
    EXPECT_EQ(page.text("Edit50"), QStringLiteral("Нет выбора"));

    // "0,18" and ten sheets.
    page.key("ComboBox33", Qt::Key_Down);
    EXPECT_EQ(page.text("Edit51"), QString());
    page.type("Edit49", QStringLiteral("10"));
    page.press("Button51");
    EXPECT_EQ(page.text("Edit51"), QStringLiteral("4,567"));
    EXPECT_EQ(page.text("Edit50"), QStringLiteral("6,44"));
    EXPECT_EQ(fakes().boxes.size(), 1);

    const QStringList memo = app.viewReport();
    const int at = memo.indexOf(QStringLiteral("Текущий расчет: Жесть ГОСТ 13345-85"));
    ASSERT_GE(at, 1) << memo.join('\n').toStdString();
    EXPECT_EQ(memo.mid(at + 1, 7), QStringList({"Размер листов, (мм)  635x716", "Толщина  0,18 мм.",
                                                "Количество листов  10 шт.", "Расчет площади:",
                                                "Площадь  4,567 кв.метры", "Итоги расчета:",
                                                "Масса   6,44 килограммы"}));

    // Another size empties both results; the clear keeps the count.
    page.key("ComboBox32", Qt::Key_Down);
    EXPECT_EQ(page.text("Edit51"), QString());
    EXPECT_EQ(page.text("Edit50"), QString());
    EXPECT_EQ(page.text("ComboBox33"), QStringLiteral("Не выбрано"));
    page.press("Button51");
    EXPECT_EQ(page.text("Edit51"), QStringLiteral("3,664"));
    EXPECT_EQ(page.text("Edit50"), QStringLiteral("Нет выбора"));
    EXPECT_EQ(fakes().boxes.size(), 1);  // only the first size warns

    page.press("Button52");
    EXPECT_EQ(page.text("ComboBox32"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(page.text("Edit51"), QString());
    EXPECT_EQ(page.text("Edit50"), QString());
    EXPECT_EQ(page.text("Edit49"), QStringLiteral("10"));

    page.type("Edit49", QStringLiteral("x"));
    page.key("ComboBox32", Qt::Key_Down);
    page.key("ComboBox33", Qt::Key_Down);
    page.press("Button51");
    EXPECT_EQ(fakes().errorTexts(), QStringList{QStringLiteral("'x' is not a valid floating point value")});
    EXPECT_EQ(page.text("Edit51"), QString());
}

}  // namespace

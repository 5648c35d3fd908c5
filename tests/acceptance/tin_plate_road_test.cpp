// The tin-plate page as a user reaches and uses it in the started program: the
// side-panel item, a size and a thickness picked with the keyboard, the warning
// for the first size without a thickness, a count, the compute, the report and
// the clear.
#include "common/app_fixture.h"
#include "common/fake_services.h"

#include <gtest/gtest.h>

using testing_support::AppFixture;
using testing_support::fakes;

namespace {

class TinPlateRoad : public ::testing::Test {
protected:
    AppFixture app;

    template <class T>
    T* c(const char* name) const
    {
        return app.control<T>(27, name);
    }
    void key(const char* list, Qt::Key k)
    {
        auto* l = c<ui::TComboBox>(list);
        l->setFocus();
        QTest::keyClick(l, k);
    }
    void press(const char* button) { QTest::mouseClick(c<ui::TButton>(button), Qt::LeftButton); }
    QString text(const char* edit) const { return c<ui::TEdit>(edit)->text(); }
};

TEST_F(TinPlateRoad, WarningThenAreaAndMassThenReportAndClear)
{
    ASSERT_TRUE(app.clickItem("abcButtonList15", QStringLiteral("Жесть в листах")));
    ASSERT_EQ(app.activePageNumber(), 27);
    app.hoverActivePage();
    EXPECT_EQ(app.panel0(), QStringLiteral("Текущий расчет: Жесть"));

    press("Button51");  // nothing chosen yet
    EXPECT_EQ(text("Edit51"), QStringLiteral("Нет выбора"));
    EXPECT_EQ(text("Edit50"), QStringLiteral("Нет выбора"));

    // 635x716 with the thickness placeholder: the warning, then "Нет выбора".
    key("ComboBox32", Qt::Key_Down);
    ASSERT_EQ(c<ui::TComboBox>("ComboBox32")->text(), QStringLiteral("635x716"));
    key("ComboBox33", Qt::Key_Down);
    key("ComboBox33", Qt::Key_Up);
    ASSERT_EQ(c<ui::TComboBox>("ComboBox33")->itemIndex(), 0);
    QString massDuringBox;
    fakes().onBox = [&] { massDuringBox = text("Edit50"); };
    press("Button51");
    ASSERT_EQ(fakes().boxes.size(), 1);
    EXPECT_EQ(fakes().boxes[0].text, QStringLiteral("Нет данных для расчета."));
    EXPECT_EQ(fakes().boxes[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(massDuringBox, QStringLiteral("Не выбрано"));
    EXPECT_EQ(text("Edit51"), QStringLiteral("0,4567"));
    EXPECT_EQ(text("Edit50"), QStringLiteral("Нет выбора"));

    // "0,18" and ten sheets.
    key("ComboBox33", Qt::Key_Down);
    EXPECT_EQ(text("Edit51"), QString());
    auto* count = c<ui::TEdit>("Edit49");
    count->setFocus();
    count->selectAll();
    QTest::keyClicks(count, QStringLiteral("10"));
    press("Button51");
    EXPECT_EQ(text("Edit51"), QStringLiteral("4,567"));
    EXPECT_EQ(text("Edit50"), QStringLiteral("6,44"));
    EXPECT_EQ(fakes().boxes.size(), 1);

    QTest::mouseClick(app.main().BtnView, Qt::LeftButton);
    ASSERT_TRUE(app.preview().isVisible());
    const QStringList memo = app.preview().Memo1->lines();
    const int at = memo.indexOf(QStringLiteral("Текущий расчет: Жесть ГОСТ 13345-85"));
    ASSERT_GE(at, 1) << memo.join('\n').toStdString();
    EXPECT_EQ(memo.mid(at + 1, 7), QStringList({"Размер листов, (мм)  635x716", "Толщина  0,18 мм.",
                                                "Количество листов  10 шт.", "Расчет площади:",
                                                "Площадь  4,567 кв.метры", "Итоги расчета:",
                                                "Масса   6,44 килограммы"}));
    app.preview().close();

    // Another size empties both results; the clear keeps the count.
    key("ComboBox32", Qt::Key_Down);
    EXPECT_EQ(text("Edit51"), QString());
    EXPECT_EQ(text("Edit50"), QString());
    EXPECT_EQ(c<ui::TComboBox>("ComboBox33")->text(), QStringLiteral("Не выбрано"));
    press("Button51");
    EXPECT_EQ(text("Edit51"), QStringLiteral("3,664"));
    EXPECT_EQ(text("Edit50"), QStringLiteral("Нет выбора"));
    EXPECT_EQ(fakes().boxes.size(), 1);  // only the first size warns

    press("Button52");
    EXPECT_EQ(c<ui::TComboBox>("ComboBox32")->text(), QStringLiteral("Не выбрано"));
    EXPECT_EQ(text("Edit51"), QString());
    EXPECT_EQ(text("Edit50"), QString());
    EXPECT_EQ(count->text(), QStringLiteral("10"));

    count->setFocus();
    count->selectAll();
    QTest::keyClicks(count, QStringLiteral("x"));
    key("ComboBox32", Qt::Key_Down);
    key("ComboBox33", Qt::Key_Down);
    press("Button51");
    EXPECT_EQ(fakes().errorTexts(), QStringList{QStringLiteral("'x' is not a valid floating point value")});
    EXPECT_EQ(text("Edit51"), QString());
}

}  // namespace

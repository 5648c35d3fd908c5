// The road of one calculation, as a user walks it in the started program:
// list item, hover, size picked with the keyboard, both modes, a typing error,
// the clear, the report.
#include "platform/addresses.h"
#include "common/app_fixture.h"
#include "common/fake_services.h"

#include <gtest/gtest.h>

using testing_support::AppFixture;
using testing_support::fakes;

namespace {

class Page1Road : public ::testing::Test {
protected:
    AppFixture app;
    TForm5& w = app.main();

    template <class T>
    T* c(const char* name) const
    {
        return app.control<T>(1, name);
    }
    void press(const char* button) { QTest::mouseClick(c<ui::TButton>(button), Qt::LeftButton); }
    void keyDown(int times)
    {
        auto* list = c<ui::TComboBox>("ComboBox2");
        list->setFocus();
        for (int i = 0; i < times; ++i)
            QTest::keyClick(list, Qt::Key_Down);
    }
    void type(const char* edit, const QString& text)
    {
        auto* e = c<ui::TEdit>(edit);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    // A click on the mode item's circle.
    void chooseMode(int item)
    {
        QRadioButton* b = c<ui::TRadioGroup>("RadioGroup2")->button(item);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    // Page 1's report block for a mass computed from a length, the page hovered.
    static QStringList block(const QString& size, const QString& length, const QString& mass)
    {
        return {QString(),
                QStringLiteral("Текущий расчет: Двутавры дополнительной серии (Д)"),
                QStringLiteral("Марка:  ") + size,
                QStringLiteral("Длина:  ") + length + QStringLiteral("  метр (ов)"),
                QStringLiteral("Итоги расчета:"),
                QStringLiteral("Масса:  ") + mass + QStringLiteral("  килограмм (ов)"),
                QString()};
    }
    static QStringList footer()
    {
        return {QStringLiteral("Отчет составлен программой Торвенк 5.0"), QStringLiteral("Спасибо за пользование программой!"),
                QString::fromUtf8(app::addresses::reportAuthorLine), QString::fromUtf8(app::addresses::reportWebLine)};
    }
    void openPage1()
    {
        ASSERT_TRUE(app.clickItem("abcButtonList1", QStringLiteral("Двутавры дополнительной серии (Д)")));
        ASSERT_EQ(app.activePageNumber(), 1);
    }
};

TEST_F(Page1Road, BothModesErrorClearAndReport)
{
    openPage1();
    EXPECT_EQ(app.panel0(), QString());  // the list click empties the panel
    app.hoverActivePage();
    EXPECT_EQ(app.panel0(), QStringLiteral("Текущий расчет: Двутавры дополнительной серии (Д)"));

    // Mass from length.
    EXPECT_EQ(c<ui::TComboBox>("ComboBox2")->text(), QStringLiteral("Не выбрано"));
    keyDown(1);
    EXPECT_EQ(c<ui::TComboBox>("ComboBox2")->text(), QStringLiteral("24ДБ1"));
    EXPECT_EQ(c<ui::TComboBox>("ComboBox2")->itemIndex(), 1);
    press("Button4");
    EXPECT_EQ(c<ui::TEdit>("Edit4")->text(), QStringLiteral("27,8"));

    // Length from mass: the captions swap and the page is cleared.
    chooseMode(1);
    EXPECT_EQ(c<ui::TLabel>("Label8")->caption(), QStringLiteral("Масса:"));
    EXPECT_EQ(c<ui::TLabel>("Label10")->caption(), QStringLiteral("Длина:"));
    EXPECT_EQ(c<ui::TComboBox>("ComboBox2")->text(), QStringLiteral("Нет выбора"));
    EXPECT_EQ(c<ui::TEdit>("Edit4")->text(), QString());
    EXPECT_EQ(c<ui::TEdit>("Edit3")->text(), QStringLiteral("1"));
    keyDown(2);  // the placeholder first, then the first size
    EXPECT_EQ(c<ui::TComboBox>("ComboBox2")->text(), QStringLiteral("24ДБ1"));
    press("Button4");
    EXPECT_EQ(c<ui::TEdit>("Edit4")->text(), QStringLiteral("0,03597"));

    // Letters in the input: the result of the old length goes, the compute
    // shows the default error box and writes nothing.
    type("Edit3", QStringLiteral("abc"));
    press("Button4");
    ASSERT_EQ(fakes().boxes.size(), 1);
    EXPECT_EQ(fakes().boxes[0].text, QStringLiteral("'abc' is not a valid floating point value"));
    EXPECT_EQ(fakes().boxes[0].caption, QStringLiteral("Vmr_tk5"));
    EXPECT_EQ(fakes().boxes[0].icon, platform::MessageIcon::Stop);
    EXPECT_EQ(c<ui::TEdit>("Edit4")->text(), QString());
    EXPECT_EQ(c<ui::TEdit>("Edit3")->text(), QStringLiteral("abc"));

    // After a clear no size is chosen: the compute writes the placeholder.
    press("Button3");
    press("Button4");
    EXPECT_EQ(c<ui::TEdit>("Edit4")->text(), QStringLiteral("Нет выбора"));
    EXPECT_EQ(fakes().boxes.size(), 1);

    // A calculation reported through the toolbar's view.
    chooseMode(0);
    keyDown(2);
    type("Edit3", QStringLiteral("2,5"));
    press("Button4");
    EXPECT_EQ(c<ui::TEdit>("Edit4")->text(), QStringLiteral("69,5"));
    // The report, line by line: the page hovered first, so the lead line is its own.
    app.hoverActivePage();
    QTest::mouseClick(w.BtnView, Qt::LeftButton);
    EXPECT_TRUE(app.preview().isVisible());
    EXPECT_EQ(app.preview().Memo1->lines(), block(QStringLiteral("24ДБ1"), QStringLiteral("2,5"), QStringLiteral("69,5"))
                                                + footer());
}

TEST_F(Page1Road, PageKeepsItsStateAcrossNavigationAndPrints)
{
    openPage1();
    keyDown(1);
    press("Button4");
    QTest::mouseClick(w.BtnCalendar, Qt::LeftButton);
    w.abcAnimationFrame1->finishAnimation();
    ASSERT_EQ(app.activePageNumber(), 60);

    openPage1();
    EXPECT_EQ(c<ui::TComboBox>("ComboBox2")->text(), QStringLiteral("24ДБ1"));
    EXPECT_EQ(c<ui::TEdit>("Edit4")->text(), QStringLiteral("27,8"));

    // The menu's print after the hover of page 1.
    app.hoverActivePage();
    ASSERT_TRUE(w.N12->isEnabled());
    AppFixture::choose(w.N12);
    ASSERT_EQ(fakes().printed.size(), 1);
    EXPECT_EQ(fakes().printed[0].lines, block(QStringLiteral("24ДБ1"), QStringLiteral("1"), QStringLiteral("27,8"))
                                            + footer());
    EXPECT_FALSE(app.preview().isVisible());
}

}  // namespace

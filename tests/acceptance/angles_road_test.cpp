// The angle pages as a user reaches and uses them in the started program: the
// side-panel item, a width and then a thickness picked with the keyboard, a
// typed length, the compute button, the report, the inverse mode.
#include "common/app_fixture.h"
#include "common/fake_services.h"

#include <gtest/gtest.h>

using testing_support::AppFixture;
using testing_support::fakes;

namespace {

struct Road {
    const char* item;  // side-panel item of "abcButtonList6"
    int page;
    const char* status;
    const char* modes;
    const char* widths;
    const char* thicknesses;
    const char* input;
    const char* result;
    const char* compute;
    const char* width;      // picked
    const char* thickness;  // picked
    const char* typed0;     // length
    const char* mass;
    const char* report[4];  // the report's width, thickness, input and result lines for that mass
    const char* inverse;    // metres for 1 kg
};

const Road kRoads[] = {
    {"Равнополочные", 18, "Текущий расчет: Уголок равнополочный", "RadioGroup18", "ComboBox19", "ComboBox18",
     "Edit33", "Edit34", "Button35", "50", "6", "2", "8,94",
     {"Ширина полки, мм.  50", "Толщина полки, мм.  6", "Длина:  2 метр (ов)", "Масса:  8,94  килограммы"},
     "0,22371"},
    {"Неравнополочные", 22, "Текущий расчет: Уголок неравнополочный", "RadioGroup22", "ComboBox26", "ComboBox27",
     "Edit41", "Edit42", "Button43", "200/125", "16", "2", "78,14",
     {"Ширина полки, мм.  200/125", "Толщина полки, мм.  16", "Длина:  2 метр (ов)", "Масса:  78,14 килограммы"},
     "0,0256"},
    {"Гнутый равнополочный", 23, "Текущий расчет: Уголок гнутый равнополочный", "RadioGroup23", "ComboBox28",
     "ComboBox29", "Edit43", "Edit44", "Button45", "80", "5", "2", "11,86",
     {"Ширина полки, мм.  80", "Толщина полки, мм.  5", "Длина:  2 метр (ов)", "Масса:  11,86 килограммы"},
     "0,16863"},
};

class AngleRoad : public ::testing::TestWithParam<Road> {
protected:
    AppFixture app;

    template <class T>
    T* c(const char* name) const
    {
        return app.control<T>(GetParam().page, name);
    }
    // Down-arrow presses in a list until it shows `text`.
    void pickByKeyboard(const char* listName, const char* text)
    {
        auto* list = c<ui::TComboBox>(listName);
        list->setFocus();
        for (int i = 0; i <= list->count() && list->text() != QString::fromUtf8(text); ++i)
            QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(list->text(), QString::fromUtf8(text));
    }
    void type(const char* text)
    {
        auto* e = c<ui::TEdit>(GetParam().input);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromUtf8(text));
    }
    QString computed()
    {
        QTest::mouseClick(c<ui::TButton>(GetParam().compute), Qt::LeftButton);
        return c<ui::TEdit>(GetParam().result)->text();
    }
};

TEST_P(AngleRoad, WidthThenThicknessInBothModesWithTheReport)
{
    const Road& r = GetParam();
    ASSERT_TRUE(app.clickItem("abcButtonList6", QString::fromUtf8(r.item)));
    ASSERT_EQ(app.activePageNumber(), r.page);
    app.hoverActivePage();
    EXPECT_EQ(app.panel0(), QString::fromUtf8(r.status));
    EXPECT_EQ(computed(), QString());  // nothing chosen yet

    pickByKeyboard(r.widths, r.width);
    EXPECT_EQ(c<ui::TComboBox>(r.thicknesses)->itemIndex(), -1);
    pickByKeyboard(r.thicknesses, r.thickness);
    type(r.typed0);
    EXPECT_EQ(computed(), QString::fromUtf8(r.mass));

    QTest::mouseClick(app.main().BtnView, Qt::LeftButton);
    ASSERT_TRUE(app.preview().isVisible());
    const QStringList memo = app.preview().Memo1->lines();
    const int at = memo.indexOf(QString::fromUtf8(r.status));
    ASSERT_GE(at, 1) << memo.join('\n').toStdString();
    EXPECT_EQ(memo.mid(at + 1, 5),
              QStringList({QString::fromUtf8(r.report[0]), QString::fromUtf8(r.report[1]),
                           QString::fromUtf8(r.report[2]), "Итоги расчета:", QString::fromUtf8(r.report[3])}));
    app.preview().close();

    // Another width empties the result of the last one.
    auto* widths = c<ui::TComboBox>(r.widths);
    widths->setFocus();
    QTest::keyClick(widths, Qt::Key_Up);
    EXPECT_EQ(c<ui::TEdit>(r.result)->text(), QString());

    QRadioButton* inverse = c<ui::TRadioGroup>(r.modes)->button(1);
    QTest::mouseClick(inverse, Qt::LeftButton, {}, QPoint(6, inverse->height() / 2));
    EXPECT_EQ(c<ui::TComboBox>(r.widths)->text(), QStringLiteral("Не выбрано"));
    EXPECT_EQ(c<ui::TEdit>(r.input)->text(), QStringLiteral("1"));
    pickByKeyboard(r.widths, r.width);
    pickByKeyboard(r.thicknesses, r.thickness);
    EXPECT_EQ(computed(), QString::fromUtf8(r.inverse));

    type("1,5x");
    EXPECT_EQ(computed(), QString::fromUtf8(r.inverse));
    EXPECT_EQ(fakes().errorTexts(), QStringList{QStringLiteral("'1,5x' is not a valid floating point value")});
}

INSTANTIATE_TEST_SUITE_P(Pages, AngleRoad, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) {
                             return "Page" + std::to_string(info.param.page);
                         });

}  // namespace

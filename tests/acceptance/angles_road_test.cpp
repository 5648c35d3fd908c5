// The angle pages as a user reaches and uses them in the started program: the
// side-panel item, a width and then a thickness picked with the keyboard, a
// typed length, the compute button, the report, the inverse mode.
#include "common/app_fixture.h"
#include "common/fake_services.h"

#include <gtest/gtest.h>

using testing_support::AppFixture;
using testing_support::fakes;
using testing_support::PageDriver;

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
    PageDriver page{app, GetParam().page};

    QString computed()
    {
        page.press(GetParam().compute);
        return page.text(GetParam().result);
    }
    void pickCell(const Road& r)
    {
        ASSERT_TRUE(page.pickByKeyboard(r.widths, QString::fromUtf8(r.width)));
        EXPECT_EQ(page.c<ui::TComboBox>(r.thicknesses)->itemIndex(), -1);
        ASSERT_TRUE(page.pickByKeyboard(r.thicknesses, QString::fromUtf8(r.thickness)));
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

    pickCell(r);
    page.type(r.input, QString::fromUtf8(r.typed0));
    EXPECT_EQ(computed(), QString::fromUtf8(r.mass));

    const QStringList memo = app.viewReport();
    const int at = memo.indexOf(QString::fromUtf8(r.status));
    ASSERT_GE(at, 1) << memo.join('\n').toStdString();
    EXPECT_EQ(memo.mid(at + 1, 5),
              QStringList({QString::fromUtf8(r.report[0]), QString::fromUtf8(r.report[1]),
                           QString::fromUtf8(r.report[2]), "Итоги расчета:", QString::fromUtf8(r.report[3])}));

    // Another width empties the result of the last one.
    page.key(r.widths, Qt::Key_Up);
    EXPECT_EQ(page.text(r.result), QString());

    page.chooseMode(r.modes, 1);
    EXPECT_EQ(page.text(r.widths), QStringLiteral("Не выбрано"));
    EXPECT_EQ(page.text(r.input), QStringLiteral("1"));
    pickCell(r);
    EXPECT_EQ(computed(), QString::fromUtf8(r.inverse));

    // The typed input empties the result, and the failing compute writes nothing.
    page.type(r.input, QStringLiteral("1,5x"));
    EXPECT_EQ(computed(), QString());
    EXPECT_EQ(fakes().errorTexts(), QStringList{QStringLiteral("'1,5x' is not a valid floating point value")});
}

INSTANTIATE_TEST_SUITE_P(Pages, AngleRoad, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) {
                             return "Page" + std::to_string(info.param.page);
                         });

}  // namespace

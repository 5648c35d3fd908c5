// The sheet and rail pages as a user reaches and uses them in the started
// program: the side-panel item, the mouse over the page, a size picked with the
// keyboard, a typed number, the compute button, the report, the inverse mode.
#include "common/app_fixture.h"
#include "common/fake_services.h"

#include <gtest/gtest.h>

using testing_support::AppFixture;
using testing_support::fakes;
using testing_support::PageDriver;

namespace {

struct Road {
    const char* item;  // side-panel item
    const char* list;  // its list
    int page;
    const char* status;
    const char* modes;
    const char* sizes;
    const char* input;
    const char* result;
    const char* compute;
    const char* size;    // the size picked
    const char* typed0;  // area or length
    const char* mass;
    const char* report[3];  // the report's size, input and result lines for that mass
    const char* typed1;     // mass
    const char* quantity;   // area or length from it
};

const Road kRoads[] = {
    {"Лист стальной горячекатаный", "abcButtonList2", 41,
     "Текущий расчет: Лист стальной горячекатаный (ГОСТ 19903-90)", "RadioGroup56", "ComboBox76", "Edit117",
     "Edit118", "Button77", "2,0", "3", "47,1",
     {"Толщина листа:  2,0 мм.", "Площадь:  3 кв.метр (ов)", "Масса:  47,1  килограммы"}, "100", "6,369"},
    {"Лист стальной холоднокатаный", "abcButtonList2", 57,
     "Текущий расчет: Лист стальной холоднокатаный (ГОСТ 19904-90)", "RadioGroup57", "ComboBox77", "Edit119",
     "Edit120", "Button112", "0,5", "10", "39,25",
     {"Толщина листа:  0,5 мм.", "Площадь:  10 кв.метр (ов)", "Масса:  39,25  килограммы"}, "10", "2,5478"},
    {"Ромбочное рифление", "abcButtonList2", 9, "Текущий расчет: Лист ромбочное рифление", "RadioGroup10",
     "ComboBox10", "Edit17", "Edit18", "Button19", "6,0", "2", "100",
     {"Толщина листа:  6,0 мм.", "Площадь:  2 кв.метр (ов)", "Масса:  100  килограммы"}, "1", "0,02"},
    {"Чечевичное рифление", "abcButtonList2", 29, "Текущий расчет: Лист чечевичное рифление", "RadioGroup28",
     "ComboBox37", "Edit56", "Edit57", "Button18", "12,0", "1,5", "145,2",
     {"Толщина листа:  12,0 мм.", "Площадь:  1,5 кв.метр (ов)", "Масса:  145,2 килограммы"}, "1", "0,01033"},
    {"Железнодорожный", "abcButtonList4", 32, "Текущий расчет: Рельсы железнодорожные", "RadioGroup31",
     "ComboBox40", "Edit62", "Edit63", "Button63", "Р-65", "100", "6472",
     {"Тип:  Р-65", "Длина:  100 метр (ов)", "Масса:  6472 килограммы"}, "1000", "15,45"},
    {"Крановые", "abcButtonList4", 33, "Текущий расчет: Рельсы крановые", "RadioGroup32", "ComboBox41", "Edit64",
     "Edit65", "Button65", "КР140", "2,5", "354,25",
     {"Тип:  КР140", "Длина:  2,5 метр (ов)", "Масса:  354,25 килограммы"}, "1", "0,00706"},
};

class SheetRailRoad : public ::testing::TestWithParam<Road> {
protected:
    AppFixture app;
    PageDriver page{app, GetParam().page};

    QString computed()
    {
        page.press(GetParam().compute);
        return page.text(GetParam().result);
    }
};

TEST_P(SheetRailRoad, BothModesAndTheReportFromTheSidePanel)
{
    const Road& r = GetParam();
    ASSERT_TRUE(app.clickItem(r.list, QString::fromUtf8(r.item)));
    ASSERT_EQ(app.activePageNumber(), r.page);
    app.hoverActivePage();
    EXPECT_EQ(app.panel0(), QString::fromUtf8(r.status));

    EXPECT_EQ(computed(), QString());  // nothing chosen yet
    ASSERT_TRUE(page.pickByKeyboard(r.sizes, QString::fromUtf8(r.size)));
    page.type(r.input, QString::fromUtf8(r.typed0));
    EXPECT_EQ(computed(), QString::fromUtf8(r.mass));

    const QStringList memo = app.viewReport();
    const int at = memo.indexOf(QString::fromUtf8(r.status));
    ASSERT_GE(at, 1) << memo.join('\n').toStdString();
    EXPECT_EQ(memo.mid(at - 1, 6), QStringList({"", QString::fromUtf8(r.status), QString::fromUtf8(r.report[0]),
                                                QString::fromUtf8(r.report[1]), "Итоги расчета:",
                                                QString::fromUtf8(r.report[2])}));

    page.chooseMode(r.modes, 1);
    EXPECT_EQ(page.text(r.result), QString());
    EXPECT_EQ(page.text(r.input), QStringLiteral("1"));
    EXPECT_EQ(computed(), QStringLiteral("Не выбрано"));
    ASSERT_TRUE(page.pickByKeyboard(r.sizes, QString::fromUtf8(r.size)));
    page.type(r.input, QString::fromUtf8(r.typed1));
    EXPECT_EQ(computed(), QString::fromUtf8(r.quantity));

    // The typed input empties the result, and the failing compute writes nothing.
    page.type(r.input, QStringLiteral("12a"));
    EXPECT_EQ(computed(), QString());
    EXPECT_EQ(fakes().errorTexts(), QStringList{QStringLiteral("'12a' is not a valid floating point value")});

    // The page keeps its state across a visit to another page.
    ASSERT_TRUE(app.clickItem("abcButtonList1", QStringLiteral("Двутавры дополнительной серии (Д)")));
    ASSERT_TRUE(app.clickItem(r.list, QString::fromUtf8(r.item)));
    EXPECT_EQ(page.text(r.sizes), QString::fromUtf8(r.size));
    EXPECT_EQ(page.text(r.input), QStringLiteral("12a"));
}

INSTANTIATE_TEST_SUITE_P(Pages, SheetRailRoad, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) {
                             return "Page" + std::to_string(info.param.page);
                         });

}  // namespace

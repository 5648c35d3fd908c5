// Each product page as a user reaches and uses it in the started program: the
// item in the side panel, the mouse over the page, a size picked with the
// keyboard, a typed number, the compute button, then the inverse mode.
#include "common/app_fixture.h"
#include "common/fake_services.h"

#include <gtest/gtest.h>

using testing_support::AppFixture;
using testing_support::fakes;

namespace {

// One row per product page: the object names of the controls the test drives on page `page`, and
// the texts the user types and expects to see. Decimal results are written with a comma, as the
// fields show them.
struct Road {
    const char* list;     // side-panel list
    const char* item;     // its item
    int page;
    const char* status;   // panel 0 after the mouse passes over the page
    const char* modes;    // mode radio group
    const char* sizes;    // size list
    const char* input;
    const char* result;
    const char* compute;
    const char* size;     // the size picked
    const char* typed0;   // mass from length
    const char* mass;
    const char* typed1;   // length (count) from mass
    const char* length;
};

// Each row's page number also names its test instance, so no two rows may share a page. For
// example, the page 4 row picks size "33", types 10 and expects 422 as the mass, then in the
// inverse mode types 10 and expects 0,237.
const Road kRoads[] = {
    {"abcButtonList1", "Двутавры стальные горячекатанные", 4, "Текущий расчет: Двутавры стальные горячекатанные",
     "RadioGroup5", "ComboBox4", "Edit7", "Edit8", "Button9", "33", "10", "422", "10", "0,237"},
    {"abcButtonList1", "Двутавры стальные горячекатанные с паралельными гранями полок", 5,
     "Текущий расчет: Двутавры стальные горячекатанные с паралельными гранями полок", "RadioGroup6", "ComboBox5",
     "Edit9", "Edit10", "Button10", "45Б2", "2", "135", "2", "0,02962"},
    {"abcButtonList1", "Балки двутавровые стальные специальные", 2,
     "Текущий расчет: Балки двутавровые стальные специальные", "RadioGroup1", "ComboBox1", "Edit1", "Edit2",
     "Button2", "14С", "1", "16,9", "1", "0,05917"},
    {"abcButtonList1", "СТО АСЧМ 20-93", 3, "Текущий расчет: СТО АСЧМ 20-93 - нормальные", "RadioGroup4",
     "ComboBox3", "Edit5", "Edit6", "Button7", "30Б1", "1", "32", "1", "0,03125"},
    {"abcButtonList7", "С уклоном внутренних граней полок", 13,
     "Текущий расчет: Швеллер с уклоном внутренних граней полок", "RadioGroup14", "ComboBox14", "Edit25", "Edit26",
     "Button27", "5", "1", "4,84", "1", "0,20661"},
    {"abcButtonList7", "С паралельными гранями полок", 15, "Текущий расчет: Швеллер с паралельными гранями полок",
     "RadioGroup15", "ComboBox15", "Edit27", "Edit28", "Button29", "40П", "2,5", "120,75", "1", "0,0207"},
    {"abcButtonList7", "Специальные для автомобилестроения", 16,
     "Текущий расчет: Швеллер специальные для автомобилестроения", "RadioGroup16", "ComboBox16", "Edit29", "Edit30",
     "Button31", "18Са", "1", "23", "1", "0,04348"},
    {"abcButtonList7", "Специальные для вогоностроения", 17, "Текущий расчет: Швеллер специальные для вогоностроения",
     "RadioGroup17", "ComboBox17", "Edit31", "Edit32", "Button33", "20В", "3", "67,89", "1", "0,04419"},
    {"abcButtonList8", "Арматура", 11, "Текущий расчет: Арматура", "RadioGroup11", "ComboBox11", "Edit20", "Edit19",
     "Button21", "80", "1", "39,46", "100", "2,534"},
    {"abcButtonList10", "Шары", 6, "Текущий расчет: Шары", "RadioGroup7", "ComboBox6", "Edit11", "Edit12",
     "Button12", "15", "1", "0,014", "1", "71,43"},
};

class ProductRoad : public ::testing::TestWithParam<Road> {
protected:
    AppFixture app;

    // Looks the control up on the parameter's page by object name, whichever page is active at the
    // time.
    template <class T>
    T* c(const char* name) const
    {
        return app.control<T>(GetParam().page, name);
    }
    // Down-arrow presses in the size list until it shows `size`.
    void pickByKeyboard(const char* size)
    {
        auto* list = c<ui::TComboBox>(GetParam().sizes);
        list->setFocus();
        // The loop stops when the text matches or after count()+1 presses, so a size missing from
        // the list ends at the assertion below instead of pressing forever.
        for (int i = 0; i <= list->count() && list->text() != QString::fromUtf8(size); ++i)
            QTest::keyClick(list, Qt::Key_Down);
        // A fatal assertion here returns only from this helper, not from the test that called it.
        ASSERT_EQ(list->text(), QString::fromUtf8(size));
    }
    void type(const char* text)
    {
        auto* e = c<ui::TEdit>(GetParam().input);
        e->setFocus();
        // Selecting all first makes the typed text replace the field's contents instead of adding
        // to them.
        e->selectAll();
        QTest::keyClicks(e, QString::fromUtf8(text));
    }
    QString computed()
    {
        // Returns the result field's text after the click, so the caller sees whatever the compute
        // handler wrote or left in place.
        QTest::mouseClick(c<ui::TButton>(GetParam().compute), Qt::LeftButton);
        return c<ui::TEdit>(GetParam().result)->text();
    }
};

TEST_P(ProductRoad, BothModesFromTheSidePanel)
{
    const Road& r = GetParam();
    // clickItem reports whether the item was found and clicked; without it every later check would
    // run against the wrong page.
    ASSERT_TRUE(app.clickItem(r.list, QString::fromUtf8(r.item)));
    ASSERT_EQ(app.activePageNumber(), r.page);
    app.hoverActivePage();
    EXPECT_EQ(app.panel0(), QString::fromUtf8(r.status));

    // Computing before any size is picked must show the no-choice text and not a number.
    EXPECT_EQ(computed(), QStringLiteral("Нет выбора"));  // nothing chosen yet
    pickByKeyboard(r.size);
    type(r.typed0);
    EXPECT_EQ(computed(), QString::fromUtf8(r.mass));

    // button(1) is the second item of the mode group, the inverse mode.
    QRadioButton* inverse = c<ui::TRadioGroup>(r.modes)->button(1);
    // The click is placed near the left edge at mid-height rather than at the widget's default
    // centre point.
    QTest::mouseClick(inverse, Qt::LeftButton, {}, QPoint(6, inverse->height() / 2));
    // Switching the mode clears the result and resets the input to "1".
    EXPECT_EQ(c<ui::TEdit>(r.result)->text(), QString());
    EXPECT_EQ(c<ui::TEdit>(r.input)->text(), QStringLiteral("1"));
    // The size is picked again in the new mode before the mass is typed.
    pickByKeyboard(r.size);
    type(r.typed1);
    EXPECT_EQ(computed(), QString::fromUtf8(r.length));

    // The typed input empties the result, and the failing compute writes nothing.
    type("12a");
    EXPECT_EQ(computed(), QString());
    // The fake services record every error text; exactly one is expected over the whole run, the
    // one for "12a".
    EXPECT_EQ(fakes().errorTexts(), QStringList{QStringLiteral("'12a' is not a valid floating point value")});

    // The page keeps its state across a visit to another page.
    ASSERT_TRUE(app.clickItem("abcButtonList1", QStringLiteral("Двутавры дополнительной серии (Д)")));
    ASSERT_TRUE(app.clickItem(r.list, QString::fromUtf8(r.item)));
    // On return the size list and the input still hold what was left in them, including the
    // invalid "12a".
    EXPECT_EQ(c<ui::TComboBox>(r.sizes)->text(), QString::fromUtf8(r.size));
    EXPECT_EQ(c<ui::TEdit>(r.input)->text(), QStringLiteral("12a"));
}

INSTANTIATE_TEST_SUITE_P(Pages, ProductRoad, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) {
                             // Names each instance after its page, e.g. "Page4" or "Page13".
                             return "Page" + std::to_string(info.param.page);
                         });

TEST(FiveSeriesRoad, SeriesSwitchReloadsTheMarks)
{
    AppFixture app;
    ASSERT_TRUE(app.clickItem("abcButtonList1", QStringLiteral("СТО АСЧМ 20-93")));
    auto* series = app.control<ui::TRadioGroup>(3, "RadioGroup3");
    // button(4) is the fifth series of the group; choosing it changes the status text to the
    // column series.
    QRadioButton* columns = series->button(4);
    QTest::mouseClick(columns, Qt::LeftButton, {}, QPoint(6, columns->height() / 2));
    app.hoverActivePage();
    EXPECT_EQ(app.panel0(), QStringLiteral("Текущий расчет: СТО АСЧМ 20-93 - колонные"));

    auto* list = app.control<ui::TComboBox>(3, "ComboBox3");
    list->setFocus();
    // Unlike the helper above, this loop stops at the last item, so if "30К3" is missing the list
    // rests at its end and the check on Edit6 fails.
    while (list->text() != QStringLiteral("30К3") && list->itemIndex() + 1 < list->count())
        QTest::keyClick(list, Qt::Key_Down);
    QTest::mouseClick(app.control<ui::TButton>(3, "Button7"), Qt::LeftButton);
    EXPECT_EQ(app.control<ui::TEdit>(3, "Edit6")->text(), QStringLiteral("105,8"));
}

}  // namespace

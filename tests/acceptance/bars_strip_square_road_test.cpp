// The hexagon, square and strip pages as a user reaches and uses them in the
// started program: the side-panel item, the mouse over the page, sizes picked
// with the keyboard, typed numbers, the buttons, the other mode, the report.
#include "common/app_fixture.h"
#include "common/fake_services.h"

#include <gtest/gtest.h>

using testing_support::AppFixture;
using testing_support::fakes;

namespace {

// Turns a UTF-8 literal into a QString.
QString u(const char* s) { return QString::fromUtf8(s); }

// A plain base, not a gtest class, so that a parameterised fixture and a plain one below can both
// mix it in with the same helpers.
class BarRoad {
protected:
    AppFixture app;
    int page = 0;

    void open(const char* list, const char* item, int number)
    {
        ASSERT_TRUE(app.clickItem(list, u(item)));
        ASSERT_EQ(app.activePageNumber(), number);
        page = number;
        // Unlike the helpers in the other tests, open() also moves the mouse over the page, so
        // panel 0 can be read right after it.
        app.hoverActivePage();
    }
    template <class T>
    T* c(const char* name) const
    {
        return app.control<T>(page, name);
    }
    // Reads from the active page, not from `page`.
    QString text(const char* name) const { return ui::controlText(ui::findControl(app.activePage(), u(name))); }
    // Arrow presses in a list until it shows `item`; Up from the end of the list.
    void pickByKeyboard(const char* list, const char* item, Qt::Key key = Qt::Key_Down)
    {
        auto* box = c<ui::TComboBox>(list);
        box->setFocus();
        // Pressing goes on while the text differs or nothing is selected, so a list whose edit
        // shows the item with itemIndex -1 still gets a press; count()+1 presses at most.
        for (int i = 0; i <= box->count() && (box->text() != u(item) || box->itemIndex() < 0); ++i)
            QTest::keyClick(box, key);
        ASSERT_EQ(box->text(), u(item));
    }
    void type(const char* edit, const char* typed)
    {
        auto* e = c<ui::TEdit>(edit);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, u(typed));
    }
    void press(const char* button) { QTest::mouseClick(c<ui::TButton>(button), Qt::LeftButton); }
    void chooseMode(const char* group, int item)
    {
        QRadioButton* b = c<ui::TRadioGroup>(group)->button(item);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    QStringList report()
    {
        app.hoverActivePage();
        QTest::mouseClick(app.main().BtnView, Qt::LeftButton);
        // Returns every preview line, footer included, and leaves the preview open; callers close
        // it.
        return app.preview().Memo1->lines();
    }
};

struct Road {
    const char* list;
    const char* item;
    int page;
    const char* status;
    const char* modes;
    const char* sizes;
    const char* input;
    const char* result;
    const char* compute;
    const char* clear;
    const char* noChoice;  // the result when no size is chosen
    const char* size;
    const char* typed0;
    const char* mass;
    const char* typed1;
    const char* length;
    const char* note;      // the note label, if the page has one
    const char* noteText;  // its text after the pick
    const char* sizeLine;  // the report's line of the size
};

// The hexagon page has no note, so its note fields are nullptr and the note checks are skipped.
const Road kRoads[] = {
    {"abcButtonList18", "Шестигранник", 7, "Текущий расчет: Шестигранник", "RadioGroup8", "ComboBox7", "Edit13",
     "Edit14", "Button15", "Button14", "Нет выбора", "47", "2", "29,9", "10", "0,6689", nullptr, nullptr,
     "Диаметр вписанной  окружности, мм.  47"},
    {"abcButtonList3", "Квадрат обыкновенный", 25, "Текущий расчет: Квадрат обыкновенный", "RadioGroup25",
     "ComboBox31", "Edit47", "Edit48", "Button49", "Button50", "Не выбрано", "56*", "2", "49,2", "10", "0,4065",
     "Label135", "Квадрат повышенной точности", "Сторона квадрата , (мм)  56*"},
    {"abcButtonList3", "Квадрат калиброванный", 26, "Текущий расчет: Квадрат калиброванный", "RadioGroup26",
     "ComboBox34", "Edit53", "Edit52", "Button54", "Button55", "Не выбрано", "30", "2", "14,14", "1", "0,14144",
     "Label150", "Квадрат обычной точности", "Сторона квадрата , (мм)  30"},
};

class OneListBarRoad : public BarRoad, public ::testing::TestWithParam<Road> {};

TEST_P(OneListBarRoad, BothModesAndTheReportFromTheSidePanel)
{
    const Road& r = GetParam();
    open(r.list, r.item, r.page);
    EXPECT_EQ(app.panel0(), u(r.status));

    press(r.compute);
    EXPECT_EQ(text(r.result), u(r.noChoice));
    pickByKeyboard(r.sizes, r.size);
    // Only pages with a note label check its text after the pick.
    if (r.note) {
        EXPECT_EQ(text(r.note), u(r.noteText));
    }
    type(r.input, r.typed0);
    press(r.compute);
    EXPECT_EQ(text(r.result), u(r.mass));

    chooseMode(r.modes, 1);
    EXPECT_EQ(text(r.result), QString());
    // The mode switch empties the result and puts the input back to 1.
    EXPECT_EQ(text(r.input), QStringLiteral("1"));
    press(r.compute);
    // The switch also reset the size list, so the compute shows noChoice again.
    EXPECT_EQ(text(r.result), u(r.noChoice));
    pickByKeyboard(r.sizes, r.size);
    type(r.input, r.typed1);
    press(r.compute);
    EXPECT_EQ(text(r.result), u(r.length));

    // The typed input empties the result, and the failing compute writes nothing.
    type(r.input, "12a");
    press(r.compute);
    EXPECT_EQ(text(r.result), QString());
    EXPECT_EQ(fakes().errorTexts(), QStringList{u("'12a' is not a valid floating point value")});

    const QStringList memo = report();
    const QString all = memo.join('\n');
    EXPECT_TRUE(memo.contains(u(r.status))) << all.toStdString();
    EXPECT_TRUE(memo.contains(u(r.sizeLine))) << all.toStdString();
    // The failing compute emptied the length result, so the report does not carry it.
    EXPECT_FALSE(all.contains(u(r.length))) << all.toStdString();
    if (r.note) {
        // The note reaches the report after "Примечание:" and two spaces.
        EXPECT_TRUE(memo.contains(u("Примечание:  ") + u(r.noteText))) << all.toStdString();
    }
    app.preview().close();

    // The page keeps its state across a visit to another page.
    ASSERT_TRUE(app.clickItem("abcButtonList12", u("Полоса")));
    ASSERT_TRUE(app.clickItem(r.list, u(r.item)));
    EXPECT_EQ(c<ui::TComboBox>(r.sizes)->text(), u(r.size));
    // The failing input "12a" is still in its field after the visit.
    EXPECT_EQ(text(r.input), QStringLiteral("12a"));
}

INSTANTIATE_TEST_SUITE_P(Pages, OneListBarRoad, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) {
                             return "Page" + std::to_string(info.param.page);
                         });

class StripRoad : public BarRoad, public ::testing::Test {};

TEST_F(StripRoad, WidthThenThicknessInBothModesTheChoiceBoxAndTheReport)
{
    open("abcButtonList12", "Полоса", 8);
    EXPECT_EQ(app.panel0(), u("Текущий расчет: Полоса"));
    press("Button17");
    EXPECT_EQ(text("Edit16"), QString());
    // With nothing chosen the compute writes nothing and shows no box.
    EXPECT_TRUE(fakes().boxes.isEmpty());

    pickByKeyboard("ComboBox8", "20");
    // Width 20 gives 12 thicknesses, and the thickness list shows its placeholder.
    EXPECT_EQ(c<ui::TComboBox>("ComboBox9")->count(), 12);
    EXPECT_EQ(text("ComboBox9"), u("Не выбрано"));
    pickByKeyboard("ComboBox9", "5");
    type("Edit15", "2");
    press("Button17");
    // 20 by 5 mm over 2 m gives 1,58 kg.
    EXPECT_EQ(text("Edit16"), u("1,58"));

    chooseMode("RadioGroup9", 1);
    EXPECT_EQ(text("Label39"), u("Масса:"));
    EXPECT_EQ(text("Label41"), u("Длина:"));
    EXPECT_EQ(text("ComboBox8"), u("Не выбрано"));
    EXPECT_EQ(text("Edit16"), QString());
    press("Button17");
    // With neither list chosen the result stays empty; a width alone gives "Нет выбора" below.
    EXPECT_EQ(text("Edit16"), QString());
    pickByKeyboard("ComboBox8", "20");
    press("Button17");
    EXPECT_EQ(text("Edit16"), u("Нет выбора"));  // a width without a thickness
    pickByKeyboard("ComboBox9", "5");
    press("Button17");
    // The input is back at 1 after the mode switch, so 1 kg gives 1,26582 m.
    EXPECT_EQ(text("Edit16"), u("1,26582"));

    const QStringList memo = report();
    const QString all = memo.join('\n');
    // Each line is checked with contains(), so their order in the report is not tested.
    for (const char* line : {"Текущий расчет: Полоса", "Ширина полосы,мм  20", "Толщина полосы,мм  5",
                             "Масса:  1  килограмм (ов)", "Итоги расчета:", "Длина:  1,26582  метр (ов)"})
        EXPECT_TRUE(memo.contains(u(line))) << line << "\n" << all.toStdString();
    app.preview().close();

    // Both lists on their first items: the choice box; closing it keeps the result.
    pickByKeyboard("ComboBox8", "Не выбрано", Qt::Key_Up);
    EXPECT_EQ(c<ui::TComboBox>("ComboBox9")->items(), QStringList{u("Нет выбора")});
    // Because the helper also needs itemIndex >= 0, that single item ends up selected, not just
    // shown.
    pickByKeyboard("ComboBox9", "Нет выбора");
    // The text is typed into the result field itself, to see whether the box answer keeps it.
    type("Edit16", "5");
    // The fake box answers -1, and the result keeps the typed "5"; with answer 0 below it is
    // overwritten with "Нет выбора".
    fakes().boxAnswer = -1;
    press("Button17");
    ASSERT_EQ(fakes().boxes.size(), 1);
    EXPECT_EQ(fakes().boxes[0].text, u("У Вас не сделан выбор!"));
    EXPECT_EQ(text("Edit16"), QStringLiteral("5"));
    fakes().boxAnswer = 0;
    press("Button17");
    EXPECT_EQ(fakes().boxes.size(), 2);
    EXPECT_EQ(text("Edit16"), u("Нет выбора"));
}

}  // namespace

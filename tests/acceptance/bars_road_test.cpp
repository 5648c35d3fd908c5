// The round-bar, rod, steel-tape and sheet-piling pages as a user reaches and
// uses them in the started program: the side-panel item, the mouse over the
// page, sizes picked with the keyboard, typed numbers, compute, mode switch, report.
#include "common/app_fixture.h"
#include "common/fake_services.h"

#include <gtest/gtest.h>

using testing_support::AppFixture;
using testing_support::fakes;

namespace {

// Turns a UTF-8 literal into a QString, since every expected text in these tests is Cyrillic
// written as UTF-8 source bytes.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// A fresh AppFixture per test starts the program; open() must run before c() or any helper built
// on it, because until then `page` is 0 and controls are looked up on page 0.
class BarsRoad : public ::testing::Test {
protected:
    AppFixture app;
    // The main form, used for the toolbar's BtnView and for Button115.
    TForm5& w = app.main();
    int page = 0;

    // Clicks the side-panel item and asserts that the page with `number` became active; only then
    // is `page` set, so later lookups go to that page.
    void open(const char* list, const char* item, int number)
    {
        ASSERT_TRUE(app.clickItem(list, s(item)));
        ASSERT_EQ(app.activePageNumber(), number);
        page = number;
    }
    // Looks a control up by object name on page `page`, not on whatever page is active.
    template <class T> T* c(const char* name) const { return app.control<T>(page, name); }
    // Reads from the active page, so it follows the page on screen rather than `page`.
    QString text(const char* name) const { return ui::controlText(ui::findControl(app.activePage(), s(name))); }
    // Arrow-key presses in a size list until it shows `size`.
    void pickByKeyboard(const char* list, const char* size)
    {
        auto* l = c<ui::TComboBox>(list);
        l->setFocus();
        const int target = l->items().indexOf(s(size));
        // The direction comes from where the list stands against the target: at index 5 with the
        // target at 2 it presses Up, at index 0 it presses Down.
        const Qt::Key key = l->itemIndex() > target ? Qt::Key_Up : Qt::Key_Down;
        // At most count()+1 presses, so a size missing from the list ends the loop and the
        // assertion below reports it.
        for (int i = 0; i <= l->count() && l->text() != s(size); ++i)
            QTest::keyClick(l, key);
        ASSERT_EQ(l->text(), s(size));
    }
    void type(const char* edit, const char* typed)
    {
        auto* e = c<ui::TEdit>(edit);
        e->setFocus();
        // Selecting everything first makes the typed text replace the old content instead of
        // adding to it.
        e->selectAll();
        QTest::keyClicks(e, s(typed));
    }
    void press(const char* button) { QTest::mouseClick(c<ui::TButton>(button), Qt::LeftButton); }
    void chooseMode(const char* group, int item)
    {
        QRadioButton* b = c<ui::TRadioGroup>(group)->button(item);
        // Clicks near the left edge at half the height, not at the centre of the button.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    // The report of the active page through the toolbar's view: the page's block.
    QStringList report()
    {
        // The mouse goes over the page first, the way a user's pointer would before reaching the
        // toolbar.
        app.hoverActivePage();
        QTest::mouseClick(w.BtnView, Qt::LeftButton);
        EXPECT_TRUE(app.preview().isVisible());
        const QStringList lines = app.preview().Memo1->lines();
        app.preview().close();
        // Eleven preview lines become seven, the page's block starting with its empty line.
        return lines.mid(0, lines.size() - 4); // without the footer
    }
};

TEST_F(BarsRoad, RoundBarBothModesAndReport)
{
    open("abcButtonList17", "Круг (ГОСТ 2590-88)", 24);
    app.hoverActivePage();
    EXPECT_EQ(app.panel0(), s("Текущий расчет: Круг"));
    // A compute with no size chosen leaves the result empty.
    press("Button47");
    EXPECT_EQ(text("Edit46"), QString()); // nothing chosen yet

    pickByKeyboard("ComboBox30", "63");
    type("Edit45", "2");
    press("Button47");
    // 63 mm over 2 m gives 48,94 kg, written with a decimal comma.
    EXPECT_EQ(text("Edit46"), s("48,94"));
    EXPECT_EQ(report(),
        QStringList({ "", "Текущий расчет: Круг", "Диаметр D, мм  63", "Длина:  2 п. м. круга",
            "Итоги расчета:", "Масса:  48,94 килограммы", "" }));

    // Mode 1 swaps the labels, puts the list back on its placeholder and empties the result.
    chooseMode("RadioGroup24", 1);
    EXPECT_EQ(text("Label129"), s("Масса:"));
    EXPECT_EQ(text("Label128"), s("п. м. круга"));
    EXPECT_EQ(text("ComboBox30"), s("Не выбрано"));
    EXPECT_EQ(text("Edit46"), QString());
    pickByKeyboard("ComboBox30", "270");
    type("Edit45", "1000");
    press("Button47");
    // In mode 1 the input is a mass: 1000 kg of the 270 mm bar gives 2,23 metres.
    EXPECT_EQ(text("Edit46"), s("2,23"));

    // The typed input empties the result, and the failing compute writes nothing.
    type("Edit45", "1.5");
    // The period form "1.5" fails to parse; the fake services record the error text and the result
    // stays empty.
    press("Button47");
    EXPECT_EQ(fakes().errorTexts(), QStringList { s("'1.5' is not a valid floating point value") });
    EXPECT_EQ(text("Edit46"), QString());
}

TEST_F(BarsRoad, RodsBothModesFromTheSidePanel)
{
    // This Road is local and smaller than the file-level ones of the other tests.
    struct Road {
        const char* item;
        int page;
        const char* status;
        const char *modes, *list, *input, *result, *compute;
        const char* size;
        const char *typed0, *mass, *typed1, *length;
    };
    const Road roads[] = {
        { "Квадратный", 30, "Текущий расчет: Пруток квадратный", "RadioGroup29", "ComboBox38", "Edit58", "Edit59",
            "Button59", "190", "2", "566,78", "1", "0,00353" },
        { "Круглый", 31, "Текущий расчет: Пруток круглый", "RadioGroup30", "ComboBox39", "Edit60", "Edit61", "Button61",
            "18", "1", "2", "10", "5" },
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.page);
        open("abcButtonList13", r.item, r.page);
        app.hoverActivePage();
        EXPECT_EQ(app.panel0(), s(r.status));
        press(r.compute);
        EXPECT_EQ(text(r.result), QString());

        // Typing 7 before the pick shows that picking a size puts the input back to 1.
        type(r.input, "7");
        pickByKeyboard(r.list, r.size);
        EXPECT_EQ(text(r.input), s("1")); // a size pick resets the input
        type(r.input, r.typed0);
        press(r.compute);
        EXPECT_EQ(text(r.result), s(r.mass));

        chooseMode(r.modes, 1);
        EXPECT_EQ(text(r.result), QString());
        press(r.compute); // the clear chose the placeholder
        EXPECT_EQ(text(r.result), s("Не выбрано"));
        pickByKeyboard(r.list, r.size);
        type(r.input, r.typed1);
        press(r.compute);
        EXPECT_EQ(text(r.result), s(r.length));
        // Back in mode 0 the page is cleared again, which is the state the report after the loop
        // shows.
        chooseMode(r.modes, 0);
    }
    // The report is that of the last page walked, the round rod, after the switch back:
    // placeholder diameter, length 1 and an empty mass.
    EXPECT_EQ(report(),
        QStringList({ "", "Текущий расчет: Пруток круглый", "Диаметр круга:  Не выбрано мм.", "Длина:  1 метр (ов)",
            "Итоги расчета:", "Масса:   килограмм (ов)", "" }));
}

TEST_F(BarsRoad, SteelTapeWidthThicknessExampleAndReport)
{
    // The test waits for the main window to be active before it moves the mouse over it and reads
    // panel 0.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The item text ends with a space and is matched exactly.
    open("abcButtonList9", "Лента стальная горячекатанная ", 39);
    app.hoverActivePage();
    EXPECT_EQ(app.panel0(), s("Текущий расчет: Лента стальная горячекатанная ГОСТ 6009-74"));
    // The example's hint reaches panel 0; back on the page, its own line returns.
    AppFixture::moveMouse(c<ui::TLabel>("Label244"));
    EXPECT_EQ(app.panel0(), s("Расшифровать обозначения"));
    app.hoverActivePage();
    EXPECT_EQ(app.panel0(), s("Текущий расчет: Лента стальная горячекатанная ГОСТ 6009-74"));
    press("Button78");
    EXPECT_EQ(text("Edit76"), QString());
    // The empty compute shows no message box.
    EXPECT_EQ(fakes().boxes.size(), 0);

    pickByKeyboard("ComboBox52", "50");
    // Picking width 50 fills the thickness list with 10 entries.
    EXPECT_EQ(c<ui::TComboBox>("ComboBox53")->count(), 10);
    pickByKeyboard("ComboBox53", "3.0");
    QTest::mouseClick(c<ui::TEdit>("Edit77"), Qt::LeftButton);
    EXPECT_EQ(text("Edit77"), QString()); // entering the field empties it
    QTest::keyClicks(c<ui::TEdit>("Edit77"), s("4"));
    press("Button78");
    // 50 mm by 3.0 mm over 4 m gives 4,712 kg; the thickness items use a period, the result a
    // comma.
    EXPECT_EQ(text("Edit76"), s("4,712"));
    // This page's block opens with two lines of the standard's scope and an empty line before the
    // status line.
    EXPECT_EQ(report(),
        QStringList({ "", "Настоящий стандарт распространяется на стальную ленту ",
            "шириной от 20 до 220 мм, толщиной от 1,2 до 5,0 мм", "",
            "Текущий расчет: Лента стальная горячекатанная ГОСТ 6009-74", "Ширина, мм.  50", "при толщине, мм  3.0",
            "Длина, в метрах  4", "Итоги расчета:", "Масса, в килограммах  4,712", "" }));

    // The width placeholder: "Нет выбора" and the shared warning.
    pickByKeyboard("ComboBox52", "Не выбрано");
    // The placeholder width makes both the result and the thickness list show "Нет выбора" and
    // brings up exactly one warning box.
    press("Button78");
    EXPECT_EQ(text("Edit76"), s("Нет выбора"));
    EXPECT_EQ(text("ComboBox53"), s("Нет выбора"));
    ASSERT_EQ(fakes().boxes.size(), 1);
    EXPECT_EQ(fakes().boxes[0].text, s("Нет данных для расчета."));

    // The example blocks the compute until the clear.
    QTest::mouseClick(c<ui::TLabel>("Label244"), Qt::LeftButton);
    EXPECT_EQ(text("ComboBox52"), s("50"));
    // The example sets width 50 and thickness 3.5 itself.
    EXPECT_EQ(text("ComboBox53"), s("3.5"));
    EXPECT_FALSE(c<ui::TButton>("Button78")->isEnabled());
    EXPECT_TRUE(c<ui::TLabel>("Label245")->isVisible());
    // Button5 is the clear that enables the compute again and hides Label245.
    press("Button5");
    EXPECT_TRUE(c<ui::TButton>("Button78")->isEnabled());
    EXPECT_FALSE(c<ui::TLabel>("Label245")->isVisible());

    // Length from mass.
    chooseMode("RadioGroup39", 1);
    EXPECT_EQ(text("Label242"), s("Масса, в килограммах"));
    EXPECT_EQ(text("Label241"), s("Длина, в метрах"));
    pickByKeyboard("ComboBox52", "220");
    pickByKeyboard("ComboBox53", "5.0");
    press("Button78");
    // 220 mm by 5.0 mm in mode 1 gives 0,1158 m; the box count stays 1, so this compute warns
    // about nothing.
    EXPECT_EQ(text("Edit76"), s("0,1158"));
    EXPECT_EQ(fakes().boxes.size(), 1);
}

TEST_F(BarsRoad, SheetPilingTypeDimensionsAndBothModes)
{
    open("abcButtonList14", "Шпунт Ларсена", 61);
    AppFixture::moveMouse(w.PageControl1); // the side panel disables the report button
    // The report button is already disabled when the mouse is over the page control.
    ASSERT_FALSE(w.Button115->isEnabled());
    app.hoverActivePage();
    EXPECT_EQ(app.panel0(), s("Текущий расчет: Шпунт Ларсена"));
    // Hovering this page does not enable it again.
    EXPECT_FALSE(w.Button115->isEnabled());

    press("Button114");
    // With no type picked the compute writes "Нет выбора".
    EXPECT_EQ(text("Edit129"), s("Нет выбора"));
    pickByKeyboard("ComboBox80", "Л-7");
    // Picking a type fills its dimension fields, with the unit "мм." appended.
    EXPECT_EQ(text("Edit125"), s("455,7 мм."));
    EXPECT_EQ(text("Edit128"), s("23 мм."));
    type("Edit130", "2");
    press("Button114");
    EXPECT_EQ(text("Edit129"), s("286,6"));

    chooseMode("RadioGroup60", 1);
    EXPECT_EQ(text("Label382"), s("Масса:"));
    EXPECT_EQ(text("Label380"), s("метр (ов)"));
    // The mode switch puts the list on its placeholder, which starts with a space.
    EXPECT_EQ(text("ComboBox80"), s(" Ваш выбор"));
    EXPECT_EQ(text("Edit125"), s("Нет выбора"));
    pickByKeyboard("ComboBox80", "Л-4");
    type("Edit130", "1000");
    press("Button114");
    EXPECT_EQ(text("Edit129"), s("13,5"));
}

} // namespace

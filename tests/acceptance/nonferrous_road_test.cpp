// The non-ferrous bar, sheet and wire pages as a user reaches and uses them in
// the started program: the side-panel item, the mouse over the page, grade and
// size picked with the keyboard or typed, the compute button, the inverse mode,
// and the report.
#include "common/app_fixture.h"
#include "common/fake_services.h"

#include <QLineEdit>
#include <gtest/gtest.h>

using testing_support::AppFixture;
using testing_support::fakes;

namespace {

// Converts UTF-8 literals, which all the Cyrillic captions and texts in these tests are, to
// QString.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Fixture holding the started program and the number of the page last opened. Every helper
// resolves control names on that page, so open() must succeed before any of them is used.
class NonferrousRoad : public ::testing::Test {
protected:
    AppFixture app;
    // Stays 0 until open() passes both its assertions.
    int page = 0;

    // A failing ASSERT here returns from open() only, leaving page at its old value while the test
    // goes on.
    void open(const char* list, const char* item, int number)
    {
        ASSERT_TRUE(app.clickItem(list, u(item)));
        ASSERT_EQ(app.activePageNumber(), number);
        page = number;
        // The status checks that follow rely on this hover: the list click alone leaves panel 0
        // empty.
        app.hoverActivePage();
    }
    // Looks up a control by object name on the page recorded by open().
    template <class T> T* c(const char* name) const { return app.control<T>(page, name); }
    // Down-arrow presses in a list until it shows `text`.
    void pickByKeyboard(const char* list, const char* text)
    {
        // At most count()+1 Down presses, one more than the entries, so a list starting on a
        // prompt can still reach its last entry. If the list never shows the text, the ASSERT
        // reports what it shows instead.
        auto* l = c<ui::TComboBox>(list);
        l->setFocus();
        for (int i = 0; i <= l->count() && l->text() != u(text); ++i)
            QTest::keyClick(l, Qt::Key_Down);
        ASSERT_EQ(l->text(), u(text));
    }
    void typeInList(const char* list, const char* text)
    {
        // The list's text is selected first, so the typed text replaces it as free input rather
        // than picking an entry.
        QLineEdit* e = c<ui::TComboBox>(list)->lineEdit();
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, u(text));
    }
    // selectAll() makes the typed text replace the edit's contents instead of being appended to
    // them.
    void type(const char* edit, const char* text)
    {
        auto* e = c<ui::TEdit>(edit);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, u(text));
    }
    void press(const char* button) { QTest::mouseClick(c<ui::TButton>(button), Qt::LeftButton); }
    void chooseMode(const char* group, int item)
    {
        QRadioButton* b = c<ui::TRadioGroup>(group)->button(item);
        // The click lands 6 pixels from the left, halfway down, on the radio's indicator rather
        // than on the centre of its caption.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    QString text(const char* edit) const { return c<ui::TEdit>(edit)->text(); }
    // The report of the active page through the toolbar's view.
    QStringList report()
    {
        // The page is hovered first, so the report leads with this page's calculation.
        app.hoverActivePage();
        QTest::mouseClick(app.main().BtnView, Qt::LeftButton);
        EXPECT_TRUE(app.preview().isVisible());
        const QStringList lines = app.preview().Memo1->lines();
        // The memo is emptied and the preview closed, so a later report() in the same test reads
        // only its own lines.
        app.preview().Memo1->clearLines();
        app.preview().close();
        return lines;
    }
};

TEST_F(NonferrousRoad, BrassSquareAndCopperRound)
{
    open("abcButtonList20", "Квадрат латунный", 43);
    EXPECT_EQ(app.panel0(), u("Текущий расчет: Квадрат латунный тянутый"));

    // Without a grade the compute leaves the result empty and raises no message box.
    press("Button84"); // no grade yet: nothing happens
    EXPECT_EQ(text("Edit86"), QString());
    EXPECT_TRUE(fakes().boxes.isEmpty());

    pickByKeyboard("ComboBox58", "Л 63");
    press("Button84"); // the size list still shows "Выбор"
    // A grade without a size fails converting the list's prompt "Выбор", so exactly that error
    // text is recorded.
    EXPECT_EQ(fakes().errorTexts(), QStringList { u("'Выбор' is not a valid floating point value") });
    pickByKeyboard("ComboBox59", "10,0");
    type("Edit85", "2");
    press("Button84");
    // Grade Л 63, size 10,0 and input 2 give 1,68.
    EXPECT_EQ(text("Edit86"), u("1,68"));

    // The inverse mode changes the caption and resets the grade list to its prompt, so the grade
    // is picked again below.
    chooseMode("RadioGroup43", 1);
    EXPECT_EQ(c<ui::TLabel>("Label259")->caption(), u("Масса:"));
    EXPECT_EQ(c<ui::TComboBox>("ComboBox58")->text(), u("Выбор марки латуни"));
    pickByKeyboard("ComboBox58", "ЛАЖ 60-1-1");
    // The size is typed rather than picked, and the report still shows it as "10 мм.".
    typeInList("ComboBox59", "10");
    type("Edit85", "82");
    press("Button84");
    EXPECT_EQ(text("Edit86"), u("100"));
    const QStringList lines = report();
    EXPECT_TRUE(lines.contains(u("Марка латуни: ЛАЖ 60-1-1"))) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains(u("Размер: 10 мм."))) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains(u("Длина:  100 метр (ов)"))) << lines.join('|').toStdString();

    // Opening another item moves page to 45, so c() now finds this page's controls.
    open("abcButtonList16", "Круг медный", 45);
    EXPECT_EQ(app.panel0(), u("Текущий расчет: Круг медный"));
    chooseMode("RadioGroup44", 1);
    EXPECT_EQ(c<ui::TLabel>("Label275")->caption(), u("Масса, кг"));
    pickByKeyboard("ComboBox61", " 9,0");
    type("Edit89", "0,5659065");
    press("Button88");
    // Mass 0,5659065 for diameter 9,0 gives a length of exactly 1.
    EXPECT_EQ(text("Edit88"), u("1"));
    const QStringList copper = report();
    EXPECT_TRUE(copper.contains(u("Диаметр D:  9,0 мм"))) << copper.join('|').toStdString();
    EXPECT_TRUE(copper.contains(u("Масса, кг: 0,5659065"))) << copper.join('|').toStdString();
    EXPECT_TRUE(copper.contains(u("Длина:  1 п. м. круга"))) << copper.join('|').toStdString();
}

TEST_F(NonferrousRoad, BrassWire)
{
    open("abcButtonList19", "Проволока латунная", 40);
    EXPECT_EQ(app.panel0(), u("Текущий расчет: Проволока латунная"));
    pickByKeyboard("ComboBox54", "латунь марки Л63");
    pickByKeyboard("ComboBox57", "1,00");
    press("Button80");
    // Grade and diameter alone give 6,61755 with the input as the page left it.
    EXPECT_EQ(text("Edit79"), u("6,61755"));

    chooseMode("RadioGroup40", 1);
    EXPECT_EQ(c<ui::TLabel>("Label247")->caption(), u("килограмм (ов)"));
    // Switching modes empties the result before anything is computed.
    EXPECT_EQ(text("Edit79"), QString());
    pickByKeyboard("ComboBox54", "латунь марки ЛС59");
    pickByKeyboard("ComboBox57", "1,25");
    type("Edit78", "10,42578125");
    press("Button80");
    EXPECT_EQ(text("Edit79"), u("1"));
    // No message box for a valid inverse computation.
    EXPECT_TRUE(fakes().boxes.isEmpty());

    // The typed input empties the result, and the failing compute writes nothing.
    type("Edit78", "1.5");
    // A point instead of a comma fails the conversion; the error text is recorded and the result
    // stays empty.
    press("Button80");
    EXPECT_EQ(fakes().errorTexts(), QStringList { u("'1.5' is not a valid floating point value") });
    EXPECT_EQ(text("Edit79"), QString());
}

TEST_F(NonferrousRoad, ThermoElectrodeWire)
{
    open("abcButtonList19", "Термоэлектродная проволока из меди и сплава копель", 55);
    // Until a grade is picked, the status line carries the grade list's prompt.
    EXPECT_EQ(app.panel0(), u("Текущий расчет: Термоэлектродная проволока  Выбор марки материала"));
    pickByKeyboard("ComboBox73", "0,2");
    // With no grade only the section Edit113 is filled; the mass Edit112 stays empty.
    press("Button107"); // no grade: the section alone
    EXPECT_EQ(text("Edit113"), u("0,0314"));
    EXPECT_EQ(text("Edit112"), QString());

    pickByKeyboard("ComboBox74", "Медь марки М1Е");
    // A new hover is needed for the status line to show the picked grade.
    app.hoverActivePage();
    EXPECT_EQ(app.panel0(), u("Текущий расчет: Термоэлектродная проволока  Медь марки М1Е"));
    pickByKeyboard("ComboBox73", "0,2");
    press("Button107");
    EXPECT_EQ(text("Edit112"), u("0,278832"));

    type("Edit111", "x");
    typeInList("ComboBox73", "0,3");
    press("Button107");
    // The error names 'x' from Edit111, not the size typed into the list.
    EXPECT_EQ(fakes().errorTexts(), QStringList { u("'x' is not a valid floating point value") });
    EXPECT_EQ(text("Edit112"), QString()); // the typed texts emptied both results
    EXPECT_EQ(text("Edit113"), QString());

    const QStringList lines = report();
    EXPECT_TRUE(lines.contains(u("Марка материала: Медь марки М1Е"))) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains(u("Масса:   килограмм (ов)"))) << lines.join('|').toStdString();
    // With both results emptied, the report prints blank values before the units.
    EXPECT_TRUE(lines.contains(u("Плащадь сечения:   мм2"))) << lines.join('|').toStdString();
}

TEST_F(NonferrousRoad, CopperSheetWithTheAreaButton)
{
    open("abcButtonList21", "Листы и полосы медные", 44);
    EXPECT_EQ(app.panel0(), u("Текущий расчет: Листы и полосы медные"));
    pickByKeyboard("ComboBox60", "2,0");
    type("Edit82", "2");
    type("Edit87", "1,25");
    // SpeedButton1 fills the area from the two typed sides: 2 × 1,25 gives 2,5 in Edit81; Button86
    // then gives 44,5 for thickness 2,0.
    press("SpeedButton1");
    EXPECT_EQ(text("Edit81"), u("2,5"));
    press("Button86");
    EXPECT_EQ(text("Edit80"), u("44,5"));

    chooseMode("RadioGroup41", 1);
    EXPECT_FALSE(c<ui::TButton>("SpeedButton1")->isEnabled());
    press("SpeedButton1"); // a disabled button takes no click
    // In the inverse mode Edit81 shows "1", and the click on the disabled button leaves it so.
    EXPECT_EQ(text("Edit81"), u("1"));
    typeInList("ComboBox60", "2,0");
    type("Edit81", "17,8");
    press("Button86");
    // 17,8 for thickness 2,0 gives an area of 1.
    EXPECT_EQ(text("Edit80"), u("1"));
    const QStringList lines = report();
    EXPECT_TRUE(lines.contains(u("Толщина полосы: 2,0 мм."))) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains(u("Масса: 17,8 килограмм (ов)"))) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains(u("Площадь:  1 кв.метр (ов)"))) << lines.join('|').toStdString();
}

} // namespace

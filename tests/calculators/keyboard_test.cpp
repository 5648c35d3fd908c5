// Pages driven from the keyboard: the Tab walk through groups, a size typed
// into the list, which stays a typed text whatever follows, Alt keys in a
// field, and Return on a button.
#include "common/fake_services.h"
#include "common/page_checks.h"
#include "common/page_fixture.h"
#include "common/keyboard.h"

#include <gtest/gtest.h>

using testing_support::PageFixture;
using testing_support::tabRound;
using testing_support::u;

namespace {

// Keyboard tests for the calculator pages, all run through PageFixture and the testing_support key
// and focus helpers. kTabCases lists, for each page, one full round of Tab stops. Two tests replay
// these rounds: one walks forward and backward, and one checks which control has focus once the
// window is shown. The other tests each build a fresh fixture and activate its window before
// sending keys, so focus questions have a real answer. They cover the focused stop of a radio
// group, a size typed into a list, Alt chords inside a number field, and Return or keypad Enter.
struct TabCase {
    int page;
    QStringList order;  // one full round of Tab stops
};

const TabCase kTabCases[] = {
    {1, {"ComboBox2", "RadioGroup2", "Edit3", "Edit4", "Button3", "Button4"}},
    {2, {"ComboBox1", "Edit1", "Edit2", "Button1", "Button2", "RadioGroup1"}},
    // Beam pages: the form's tab order (the result field is its group's stop).
    {3, {"RadioGroup3", "RadioGroup4", "ComboBox3", "Edit5", "Edit6", "Button6", "Button7"}},
    {4, {"RadioGroup5", "ComboBox4", "Edit7", "Edit8", "Button8", "Button9"}},
    {5, {"RadioGroup6", "ComboBox5", "Edit9", "Edit10", "Button10", "Button11"}},
    // Formula pages: top to bottom, left to right, as the page reads.
    {40, {"RadioGroup40", "ComboBox54", "ComboBox57", "Edit78", "Edit79", "Button80", "Button79"}},
    {43, {"RadioGroup43", "ComboBox58", "ComboBox59", "Edit85", "Edit86", "Button84", "Button85"}},
    {44, {"RadioGroup41", "ComboBox60", "Edit82", "Edit87", "Edit81", "Edit80", "Button86", "Button81"}},
    {45, {"RadioGroup44", "ComboBox61", "Edit89", "Edit88", "Button88", "Button87"}},
    {46, {"RadioGroup45", "ComboBox63", "ComboBox62", "Edit91", "Edit90", "Button90", "Button89"}},
    {47, {"RadioGroup46", "ComboBox64", "Edit92", "Edit93", "Button92", "Button91"}},
    {48, {"RadioGroup47", "ComboBox65", "ComboBox66", "Edit95", "Edit94", "Button94", "Button93"}},
    {52, {"RadioGroup51", "ComboBox70", "Edit102", "Edit103", "Edit104", "Button101", "Button102"}},
    {53, {"RadioGroup52", "ComboBox71", "Edit105", "Edit106", "Edit107", "Button103", "Button104"}},
    {54, {"RadioGroup53", "ComboBox72", "Edit108", "Edit109", "Edit110", "Button105", "Button106"}},
    {55, {"RadioGroup54", "ComboBox74", "ComboBox73", "Edit111", "Edit112", "Edit113", "Button107", "Button108"}},
    {56, {"RadioGroup55", "ComboBox75", "Edit114", "Edit115", "Edit116", "Button109", "Button110"}},
};

TEST(Keyboard, TabWalksTheFormOrderThroughGroupsBothWays)
{
    for (const TabCase& c : kTabCases) {
        SCOPED_TRACE(c.page);
        PageFixture f(c.page);
        // The expected walk is the round plus its first stop again, so Tab must wrap from the last
        // stop back to the first.
        EXPECT_EQ(tabRound(f.page, c.order), c.order + QStringList{c.order.first()});
        QStringList back = c.order;
        // Reversing all but the first entry keeps the starting stop. For page 1 the expected
        // Shift+Tab walk is ComboBox2, Button4, Button3, Edit4, Edit3, RadioGroup2, then ComboBox2
        // again.
        std::reverse(back.begin() + 1, back.end());
        EXPECT_EQ(tabRound(f.page, back, true), back + QStringList{back.first()});
    }
}

TEST(Keyboard, FirstStopOfTheShownPageIsItsFirstInTabOrder)
{
    for (const TabCase& c : kTabCases) {
        SCOPED_TRACE(c.page);
        PageFixture f(c.page);
        // ASSERT inside the loop returns from the whole test, so a page whose window fails to
        // activate also skips every page listed after it.
        ASSERT_TRUE(testing_support::activate(f.window.get()));
        EXPECT_EQ(testing_support::focusedControlName(QApplication::focusWidget()), c.order.first());
    }
}

TEST(Keyboard, ModeGroupStopIsTheChosenButtonAndArrowsChoose)
{
    PageFixture f(1);
    ASSERT_TRUE(testing_support::activate(f.window.get()));
    // Choosing the second button before leaving the group shows that the group's Tab stop is the
    // chosen button, not its first one.
    f.chooseMode("RadioGroup2", 1);
    f.get<ui::TEdit>("Edit3")->setFocus();
    // Backtab with Shift is how Qt reports Shift+Tab. Going back from Edit3 must land on the
    // group, because RadioGroup2 comes just before Edit3 in page 1's order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "RadioGroup2_item1");
    // Up moves to the first button and chooses it: the mode switch runs.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(f.get<ui::TRadioGroup>("RadioGroup2")->itemIndex(), 0);
    // The label caption changes only if the arrow key actually chose the button and ran the mode
    // switch; focus moving alone is not enough.
    EXPECT_EQ(f.text("Label8"), u("Длина:"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab leaves the group after one stop and skips its other button.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Edit3");
}

// A size typed into the list: how the typing ends, and the result of compute.
struct TypedCase {
    int page;
    const char* list;
    const char* text;
    // For "enter", next is not read. For "click", next is cast to TEdit, so it must name an edit
    // field.
    const char* ending;  // "enter", "tab", "click"
    const char* next;    // the control clicked or tabbed to
    const char* compute;
    const char* result;
};

TEST(Keyboard, TypedSizeIsNeverAPick)
{
    const TypedCase cases[] = {
        {1, "ComboBox2", "24ДБ1", "enter", "Edit3", "Button4", "Нет выбора"},
        {1, "ComboBox2", "24ДБ1", "tab", "RadioGroup2", "Button4", "Нет выбора"},
        {1, "ComboBox2", "50ДШ1", "click", "Edit3", "Button4", "Нет выбора"},
        {1, "ComboBox2", "24", "enter", "Edit3", "Button4", "Нет выбора"},
        {2, "ComboBox1", "14С", "enter", "Edit1", "Button2", "Нет выбора"},
        {2, "ComboBox1", "45М", "tab", "Edit1", "Button2", "Нет выбора"},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " then " + c.ending);
        PageFixture f(c.page);
        ASSERT_TRUE(testing_support::activate(f.window.get()));
        auto* list = f.get<ui::TComboBox>(c.list);
        list->setFocus();
        list->lineEdit()->selectAll();
        // Typing over the selected text replaces the whole list text with the case's text.
        testing_support::typeKeys(list->lineEdit(), u(c.text));
        const QString ending = QString::fromUtf8(c.ending);
        if (ending == "enter") {
            QTest::keyClick(list, Qt::Key_Return);
        } else if (ending == "tab") {
            QTest::keyClick(list, Qt::Key_Tab);
            // Tab must leave the list for the next stop in the form order. Page 1 goes to
            // RadioGroup2 and page 2 goes to Edit1, as in kTabCases.
            EXPECT_EQ(testing_support::focusedControlName(QApplication::focusWidget()), c.next);
        } else {
            QTest::mouseClick(f.get<ui::TEdit>(c.next), Qt::LeftButton);
            EXPECT_TRUE(f.get<ui::TEdit>(c.next)->hasFocus());
        }
        // However the typing ended, the list must still have no picked item.
        EXPECT_EQ(list->itemIndex(), -1);
        EXPECT_EQ(list->text(), u(c.text));
        QTest::mouseClick(f.get<ui::TButton>(c.compute), Qt::LeftButton);
        EXPECT_EQ(list->itemIndex(), -1);
        // Pressing compute must neither turn the typed text into a pick nor rewrite it.
        EXPECT_EQ(f.text(c.list), u(c.text));
        // A typed size may raise no shell warning and open no message box; both counts are summed
        // and must be zero.
        EXPECT_EQ(f.shell.warnings + testing_support::fakes().boxes.size(), 0);
        // Only pages 1 and 2 appear in the cases, so any page other than 1 reads its result from
        // Edit2.
        const char* result = c.page == 1 ? "Edit4" : "Edit2";
        EXPECT_EQ(f.text(result), u(c.result));
    }
}

TEST(Keyboard, ArrowKeyAfterTypedSizeStillPicks)
{
    PageFixture f(1);
    ASSERT_TRUE(testing_support::activate(f.window.get()));
    auto* list = f.get<ui::TComboBox>("ComboBox2");
    list->setFocus();
    list->lineEdit()->selectAll();
    testing_support::typeKeys(list->lineEdit(), u("24ДБ1"));
    QTest::keyClick(list, Qt::Key_Return);
    // After the typed text has been committed with Return, Down still moves the list to an item,
    // here index 2.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->itemIndex(), 2);
    f.click("Button4");
    // The picked item now takes part in compute and gives 31,9 for the default input, unlike the
    // typed text above.
    EXPECT_EQ(f.text("Edit4"), u("31,9"));
}

// Alt with a character types nothing into a page's field. Page 8's compute
// button has an accelerator, which still computes; page 45's has none, so
// Alt+Р leaves the input a number and presses nothing.
TEST(Keyboard, AltWithACharacterTypesNothingIntoAPageField)
{
    {
        PageFixture f(8);
        ASSERT_TRUE(testing_support::activate(f.window.get()));
        f.pick("ComboBox8", 1);
        f.pick("ComboBox9", 1);
        auto* length = f.get<ui::TEdit>("Edit15");
        QTest::mouseClick(length, Qt::LeftButton);
        length->selectAll();
        testing_support::typeKeys(length, "4");
        // The chord keys mix Latin and Cyrillic letters, a digit, a dot, a minus and a space. None
        // of them may reach the field, which keeps the digit typed before.
        for (const QChar c : u("aфу5.- "))
            testing_support::altKey(length, c);
        EXPECT_EQ(length->text(), "4");
        // An empty result shows that none of those chords pressed the compute button.
        EXPECT_EQ(f.text("Edit16"), "");
        testing_support::altKey(length, u("р").at(0));
        EXPECT_EQ(length->text(), "4");
        // Alt+р leaves the field alone but fires page 8's compute accelerator, filling the result.
        EXPECT_EQ(f.text("Edit16"), u("1,52"));
    }
    {
        PageFixture f(45);
        ASSERT_TRUE(testing_support::activate(f.window.get()));
        f.pick("ComboBox61", 1);
        auto* length = f.get<ui::TEdit>("Edit89");
        QTest::mouseClick(length, Qt::LeftButton);
        length->selectAll();
        testing_support::typeKeys(length, "2");
        testing_support::altKey(length, u("р").at(0));
        EXPECT_EQ(length->text(), "2");
        // Page 45 has no button for Alt+р, so the result stays empty.
        EXPECT_EQ(f.text("Edit88"), "");
        f.click("Button88");
        EXPECT_TRUE(testing_support::fakes().boxes.isEmpty());
        // Clicking compute afterwards succeeds without a message box, so the "2" in the field is
        // still a valid number.
        EXPECT_FALSE(f.text("Edit88").isEmpty());
    }
}

// Return and keypad Enter in the input field compute nothing; on the compute
// button, reached by Tab, they press it once.
TEST(Keyboard, ReturnPressesTheFocusedButtonNotTheField)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        PageFixture f(8);
        ASSERT_TRUE(testing_support::activate(f.window.get()));
        f.pick("ComboBox8", 1);
        f.pick("ComboBox9", 1);
        f.type("Edit15", "4");
        auto* compute = f.get<ui::TButton>("Button17");
        int runs = 0;
        // The wrapper holds a copy of the button's earlier handler and calls it after counting.
        // The count and the real compute are then checked together.
        compute->OnClick = [&runs, press = compute->OnClick] {
            ++runs;
            press();
        };
        auto* length = f.get<ui::TEdit>("Edit15");
        length->setFocus(Qt::MouseFocusReason);
        // Return in the input field must neither change the text nor compute.
        QTest::keyClick(length, k.key, k.modifiers);
        EXPECT_EQ(length->text(), "4");
        EXPECT_EQ(f.text("Edit16"), "");
        // At most eight Tabs are sent, so a button outside the focus chain ends the loop instead
        // of looping forever; the ASSERT below then fails.
        for (int i = 0; i < 8 && QApplication::focusWidget() != compute; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), compute);
        QTest::keyClick(compute, k.key, k.modifiers);
        // Exactly one run shows the key pressed the button once and did not also trigger a second
        // click.
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(f.text("Edit16"), u("1,52"));
    }
}

}  // namespace

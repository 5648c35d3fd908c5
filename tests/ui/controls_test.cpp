// The control kit's semantics: what user input runs, what code changes run
// (nothing), and how the size list keeps or drops its selection.
#include "common/fake_services.h"
#include "common/keyboard.h"
#include "ui/controls.h"
#include "ui/errors.h"
#include "ui/form.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QTest>
#include <new>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

using testing_support::fakes;

namespace {

// A list with three items, shown, recording its handlers into a log.
struct ListFixture {
    ListFixture()
    {
        window = std::make_unique<QWidget>();
        list = new ui::TComboBox(window.get());
        list->setObjectName("ComboBox1");
        list->setItems({"Не выбрано", "24ДБ1", "27ДБ1"});
        list->setText("Не выбрано");
        list->OnClick = [this] { log << QString("click:%1:%2").arg(list->itemIndex()).arg(list->text()); };
        list->OnChange = [this] { log << QString("change:%1:%2").arg(list->itemIndex()).arg(list->text()); };
        other = new QLineEdit(window.get());
        other->move(0, 40);
        window->show();
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get());
    }
    std::unique_ptr<QWidget> window;
    ui::TComboBox* list;
    QLineEdit* other;
    QStringList log;
};

// One step of a sequence: what is done and what the list must show afterwards.
struct Step {
    const char* action;  // "key:Down", "key:Return", "pick:N", "type:TEXT", "leave", "set:TEXT", "clear", "add:TEXT", "index:N"
    int index;           // expected itemIndex after the step
    const char* text;    // expected shown text
    const char* log;     // handlers run by the step, joined by "|"
};

void run(ListFixture& f, const Step& s)
{
    const QString a = QString::fromUtf8(s.action);
    const QString arg = a.section(':', 1);
    if (a.startsWith("key:")) {
        f.list->setFocus();
        const Qt::Key key = arg == "Down" ? Qt::Key_Down : arg == "Up" ? Qt::Key_Up : Qt::Key_Return;
        QTest::keyClick(f.list, key);
    } else if (a.startsWith("pick:")) {
        f.list->pick(arg.toInt());
    } else if (a.startsWith("type:")) {
        f.list->setFocus();
        f.list->lineEdit()->selectAll();
        testing_support::typeKeys(f.list->lineEdit(), arg);
    } else if (a == "leave") {
        // A real focus change: the list loses the focus to the other field.
        f.list->setFocus();
        f.other->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(f.other->hasFocus());
    } else if (a.startsWith("set:")) {
        f.list->setText(arg);
    } else if (a == "clear") {
        f.list->clearItems();
    } else if (a.startsWith("add:")) {
        f.list->addListItem(arg);
    } else if (a.startsWith("index:")) {
        f.list->setItemIndex(arg.toInt());
    }
}

struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

const Sequence kSequences[] = {
    {"keyboard pick from the placeholder text",
     {{"key:Down", 1, "24ДБ1", "click:1:24ДБ1|change:1:24ДБ1"},
      {"key:Down", 2, "27ДБ1", "click:2:27ДБ1|change:2:27ДБ1"},
      {"key:Down", 2, "27ДБ1", ""},
      {"key:Up", 1, "24ДБ1", "click:1:24ДБ1|change:1:24ДБ1"}}},
    {"typed edit drops the selection and runs OnChange alone",
     {{"pick:2", 2, "27ДБ1", "click:2:27ДБ1|change:2:27ДБ1"}, {"type:45", -1, "45", "change:-1:4|change:-1:45"}}},
    {"a typed item text stays a typed edit through Enter and leaving the field",
     {{"type:24ДБ1", -1, "24ДБ1", "change:-1:2|change:-1:24|change:-1:24Д|change:-1:24ДБ|change:-1:24ДБ1"},
      {"key:Return", -1, "24ДБ1", ""},
      {"leave", -1, "24ДБ1", ""},
      {"key:Down", 2, "27ДБ1", "click:2:27ДБ1|change:2:27ДБ1"},
      {"type:27ДБ1", -1, "27ДБ1", "change:-1:2|change:-1:27|change:-1:27Д|change:-1:27ДБ|change:-1:27ДБ1"},
      {"leave", -1, "27ДБ1", ""},
      {"key:Return", -1, "27ДБ1", ""}}},
    {"a typed prefix is not completed",
     {{"type:27", -1, "27", "change:-1:2|change:-1:27"}, {"key:Return", -1, "27", ""}, {"leave", -1, "27", ""}}},
    {"text from code: a different text drops the selection, the same text changes nothing",
     {{"pick:1", 1, "24ДБ1", "click:1:24ДБ1|change:1:24ДБ1"},
      {"set:24ДБ1", 1, "24ДБ1", ""},
      {"set:Нет выбора", -1, "Нет выбора", ""}}},
    {"items cleared and refilled keep the text and select nothing",
     {{"pick:1", 1, "24ДБ1", "click:1:24ДБ1|change:1:24ДБ1"},
      {"clear", -1, "24ДБ1", ""},
      {"add:Нет выбора", -1, "24ДБ1", ""},
      {"add:5", -1, "24ДБ1", ""},
      {"index:1", 1, "5", ""}}},
};

TEST(SizeList, Sequences)
{
    for (const Sequence& seq : kSequences) {
        SCOPED_TRACE(seq.name);
        ListFixture f;
        for (const Step& s : seq.steps) {
            SCOPED_TRACE(s.action);
            f.log.clear();
            run(f, s);
            EXPECT_EQ(f.list->itemIndex(), s.index);
            EXPECT_EQ(f.list->text(), QString::fromUtf8(s.text));
            EXPECT_EQ(f.log.join('|'), QString::fromUtf8(s.log));
        }
    }
}

TEST(SizeList, MousePickInThePopup)
{
    ListFixture f;
    f.list->showPopup();
    QAbstractItemView* view = f.list->view();
    const QRect r = view->visualRect(view->model()->index(2, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(f.log.join('|'), "click:2:27ДБ1|change:2:27ДБ1");
    EXPECT_EQ(f.list->itemIndex(), 2);
    EXPECT_EQ(f.list->text(), "27ДБ1");
}

TEST(SizeList, PickKeepsItsPositionThroughTheClearItRuns)
{
    // A pick whose handler resets the list's text (as a page's clear does):
    // during the handlers the position reads the pick; afterwards the list
    // shows the picked item selected.
    ListFixture f;
    int seen = -2;
    f.list->OnClick = nullptr;
    f.list->OnChange = [&] {
        f.list->setText("Нет выбора");
        seen = f.list->itemIndex();
    };
    f.list->pick(2);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(f.list->itemIndex(), 2);
    EXPECT_EQ(f.list->text(), "27ДБ1");
}

TEST(SizeList, PickThatEmptiesItsOwnItemsEndsWithNoSelection)
{
    ListFixture f;
    f.list->OnChange = [&] { f.list->clearItems(); };
    f.list->pick(2);
    EXPECT_EQ(f.list->itemIndex(), -1);
    EXPECT_EQ(f.list->count(), 0);
}

TEST(Button, ClickOperationRunsHandlerEvenDisabledAndHidden)
{
    QWidget window;
    auto* b = new ui::TButton(&window);
    int runs = 0;
    b->OnClick = [&] { ++runs; };
    b->setEnabled(false);
    b->setVisible(false);
    b->click();
    EXPECT_EQ(runs, 1);
    // A disabled button ignores the user's mouse.
    b->setVisible(true);
    window.show();
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(runs, 1);
}

TEST(Dispatcher, ErrorsEndTheHandlerAndShowTheBox)
{
    QWidget window;
    auto* outer = new ui::TButton(&window);
    auto* inner = new ui::TButton(&window);
    QStringList steps;
    inner->OnClick = [&] {
        steps << "inner";
        throw ui::EConvertError("'x' is not a valid floating point value");
    };
    outer->OnClick = [&] {
        steps << "outer";
        inner->click();
        steps << "after";  // never reached: the error ends the outer handler too
    };
    window.show();
    QTest::mouseClick(outer, Qt::LeftButton);
    EXPECT_EQ(steps.join(','), "outer,inner");
    ASSERT_EQ(fakes().boxes.size(), 1);
    EXPECT_EQ(fakes().boxes[0].text, "'x' is not a valid floating point value");
    EXPECT_EQ(fakes().boxes[0].icon, platform::MessageIcon::Stop);
    EXPECT_EQ(fakes().boxes[0].caption, ui::applicationTitle());

    // The silent abort shows nothing.
    outer->OnClick = [] { ui::abortSilently(); };
    QTest::mouseClick(outer, Qt::LeftButton);
    EXPECT_EQ(fakes().boxes.size(), 1);

    // Memory refused to the handler ends it with a reason in Russian.
    outer->OnClick = [] { throw std::bad_alloc(); };
    QTest::mouseClick(outer, Qt::LeftButton);
    ASSERT_EQ(fakes().boxes.size(), 2);
    EXPECT_EQ(fakes().boxes[1].text, "Не хватает памяти.");
}

TEST(Dispatcher, AnEventInANestedLoopCatchesItsOwnErrorAndTheOpenerGoesOn)
{
    QWidget window;
    auto* opener = new ui::TButton(&window);
    auto* failing = new ui::TButton(&window);
    auto* inner = new ui::TButton(&window);
    QStringList steps;
    inner->OnClick = [&] {
        steps << "inner";
        throw ui::EConvertError("'abc' is not a valid floating point value");
    };
    failing->OnClick = [&] {
        steps << "failing";
        inner->click();  // a click operation inside it: its error ends this handler
        steps << "not reached";
    };
    // The opener waits in a loop of its own, as in a modal window's exec();
    // the failing button is pressed from a timer inside that loop, the way Qt
    // pressed an accelerator's button.
    opener->OnClick = [&] {
        steps << "open";
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            failing->QPushButton::click();
            loop.quit();
        });
        loop.exec();
        steps << "closed";
    };
    window.show();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        steps.clear();
        QTest::mouseClick(opener, Qt::LeftButton);
        EXPECT_EQ(steps.join(','), "open,failing,inner,closed");
        EXPECT_EQ(fakes().errorTexts(), QStringList(QStringList() << "'abc' is not a valid floating point value"));
        EXPECT_FALSE(ui::inHandler());
        fakes().boxes.clear();
    }
}

TEST(Button, AcceleratorPressesAtOnce)
{
    QWidget window;
    auto* b = new ui::TButton(&window);
    b->setCaption(QStringLiteral("&Расчитать"));
    auto* edit = new QLineEdit(&window);
    edit->move(0, 40);
    int runs = 0;
    b->OnClick = [&] { ++runs; };
    ASSERT_TRUE(testing_support::activate(&window));
    edit->setFocus();
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(0x0420), QStringLiteral("р"), Qt::AltModifier);
    EXPECT_EQ(runs, 1);  // no event loop has run since the key
    // Not down: no press animation is running that would press it again.
    EXPECT_FALSE(b->isDown());
}

// Alt with a character key types into no text field of the kit, whichever
// widget the key reaches (the size list takes it for its field); a caption's
// accelerator still presses its button. AltGr, reported as Ctrl+Alt or as the
// group switch, and plain keys type.
TEST(TextFields, AltWithACharacterTypesNothingAltGrTypes)
{
    QWidget window;
    auto* button = new ui::TButton(&window);
    button->setCaption(QStringLiteral("&Расчет"));
    int presses = 0;
    button->OnClick = [&] { ++presses; };
    auto* edit = new ui::TEdit(&window);
    auto* list = new ui::TComboBox(&window);
    auto* memo = new ui::TMemo(&window);
    edit->move(0, 40);
    list->move(0, 80);
    memo->setGeometry(0, 120, 200, 80);
    ASSERT_TRUE(testing_support::activate(&window));

    const struct Field {
        const char* name;
        QWidget* focus;  // where the control takes the focus
        QWidget* target; // where the key is sent
        std::function<QString()> text;
        std::function<void()> clear;
    } fields[] = {
        {"edit", edit, edit, [&] { return edit->text(); }, [&] { edit->clear(); }},
        {"list", list, list, [&] { return list->text(); }, [&] { list->setText({}); }},
        {"list's field", list, list->lineEdit(), [&] { return list->text(); }, [&] { list->setText({}); }},
        {"memo", memo, memo, [&] { return memo->toPlainText(); }, [&] { memo->clear(); }},
    };
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const struct Case {
        int key;
        const char* text;
        Qt::KeyboardModifiers modifiers;
        const char* typed;
        int presses;
    } cases[] = {
        {Qt::Key_A, "a", alt, "", 0},
        {0x0424, "ф", alt, "", 0},
        {0x0424, "Ф", alt | Qt::ShiftModifier, "", 0},
        {0x0420, "р", alt, "", 1},  // the accelerator
        {Qt::Key_5, "5", alt, "", 0},
        {Qt::Key_Period, ".", alt, "", 0},
        {Qt::Key_Minus, "-", alt, "", 0},
        {Qt::Key_Comma, ",", alt | Qt::KeypadModifier, "", 0},
        {Qt::Key_Space, " ", alt, "", 0},
        {0x0424, "ф", Qt::NoModifier, "ф", 0},
        {Qt::Key_Period, ".", Qt::NoModifier, ".", 0},
        {Qt::Key_Space, " ", Qt::NoModifier, " ", 0},
        {Qt::Key_E, "€", alt | Qt::ControlModifier, "€", 0},
        {Qt::Key_Q, "@", alt | Qt::GroupSwitchModifier, "@", 0},
        {Qt::Key_E, "€", Qt::GroupSwitchModifier, "€", 0},
    };
    for (const Field& field : fields) {
        SCOPED_TRACE(field.name);
        for (const Case& c : cases) {
            SCOPED_TRACE((c.text + QStringLiteral(" with ") + QString::number(int(c.modifiers), 16)).toStdString());
            field.clear();
            field.focus->setFocus();
            presses = 0;
            QTest::sendKeyEvent(QTest::Click, field.target, Qt::Key(c.key), QString::fromUtf8(c.text), c.modifiers);
            EXPECT_EQ(field.text(), QString::fromUtf8(c.typed));
            EXPECT_EQ(presses, c.presses);
        }
    }
}

// Return and keypad Enter press the focused button once, also in a dialog
// whose default button is another; elsewhere in the dialog they press the
// default button. Alt+Space presses nothing, as Alt with a character types
// nothing.
TEST(Button, ReturnAndEnterPressTheFocusedButtonOnce)
{
    QDialog dialog;
    auto* ok = new ui::TButton(&dialog);
    auto* other = new ui::TButton(&dialog);
    auto* edit = new ui::TEdit(&dialog);
    ok->setDefault(true);
    other->move(0, 40);
    edit->move(0, 80);
    QStringList presses;
    ok->OnClick = [&] { presses << "ok"; };
    other->OnClick = [&] { presses << "other"; };
    ASSERT_TRUE(testing_support::activate(&dialog));
    const struct {
        QWidget* focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* pressed;
    } cases[] = {
        {other, Qt::Key_Return, Qt::NoModifier, "other"},
        {other, Qt::Key_Enter, Qt::KeypadModifier, "other"},
        {other, Qt::Key_Space, Qt::NoModifier, "other"},
        {other, Qt::Key_Space, Qt::AltModifier, ""},
        {ok, Qt::Key_Space, Qt::AltModifier, ""},
        {ok, Qt::Key_Return, Qt::NoModifier, "ok"},
        {ok, Qt::Key_Enter, Qt::KeypadModifier, "ok"},
        {edit, Qt::Key_Return, Qt::NoModifier, "ok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        c.focus->setFocus(Qt::TabFocusReason);
        presses.clear();
        QTest::keyClick(c.focus, c.key, c.modifiers);
        EXPECT_EQ(presses.join(','), QString::fromUtf8(c.pressed));
    }
}

// Alt+Space neither checks a check box nor chooses a radio group's item;
// Space alone does.
TEST(Button, AltSpaceChecksAndChoosesNothing)
{
    QWidget window;
    auto* box = new ui::TCheckBox(&window);
    auto* group = new ui::TRadioGroup(&window);
    group->setGeometry(0, 40, 200, 100);
    group->setItems({"Массу по длине", "Длину по массе"});
    int boxClicks = 0, groupClicks = 0;
    box->OnClick = [&] { ++boxClicks; };
    group->OnClick = [&] { ++groupClicks; };
    ASSERT_TRUE(testing_support::activate(&window));
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::AltModifier), Qt::KeyboardModifiers()}) {
        const bool alt = modifiers != Qt::NoModifier;
        SCOPED_TRACE(alt);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space, modifiers);
        EXPECT_EQ(box->checked(), !alt);
        EXPECT_EQ(boxClicks, alt ? 0 : 1);
        group->button(0)->setFocus();
        QTest::keyClick(group->button(0), Qt::Key_Space, modifiers);
        EXPECT_EQ(group->itemIndex(), alt ? -1 : 0);
        EXPECT_EQ(groupClicks, alt ? 0 : 1);
    }
}

TEST(RadioGroup, UserChoiceRunsOnClickCodeChoiceDoesNot)
{
    QWidget window;
    auto* g = new ui::TRadioGroup(&window);
    g->setGeometry(0, 0, 200, 100);
    g->setItems({"Массу по длине", "Длину по массе"});
    g->setItemIndex(0);
    int runs = 0;
    g->OnClick = [&] { ++runs; };
    window.show();
    g->setItemIndex(1);
    EXPECT_EQ(runs, 0);
    QTest::mouseClick(g->button(0), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(g->itemIndex(), 0);
    EXPECT_TRUE(g->button(0)->isChecked());
    EXPECT_FALSE(g->button(1)->isChecked());
    // Choosing the item already chosen runs nothing.
    QTest::mouseClick(g->button(0), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(runs, 1);
}

TEST(Edit, UserTypingRunsOnChangeCodeDoesNotAndFocusRunsOnEnter)
{
    QWidget window;
    auto* e = new ui::TEdit(&window);
    auto* other = new ui::TEdit(&window);
    int changes = 0, enters = 0;
    e->OnChange = [&] { ++changes; };
    e->OnEnter = [&] { ++enters; };
    window.show();
    QApplication::setActiveWindow(&window);
    e->setText("1");
    EXPECT_EQ(changes, 0);
    QTest::keyClicks(e, "23");
    EXPECT_EQ(changes, 2);
    other->setFocus();
    e->setFocus();
    EXPECT_GE(enters, 1);
}

TEST(Edit, FocusBackFromAnotherWindowOrAMenuIsNoEntry)
{
    ui::TEdit e;
    int enters = 0;
    e.OnEnter = [&] { ++enters; };
    const struct {
        Qt::FocusReason reason;
        int enters;
    } cases[] = {{Qt::ActiveWindowFocusReason, 0}, {Qt::PopupFocusReason, 0}, {Qt::TabFocusReason, 1},
                 {Qt::MouseFocusReason, 1}};
    for (const auto& c : cases) {
        enters = 0;
        QFocusEvent in(QEvent::FocusIn, c.reason);
        QApplication::sendEvent(&e, &in);
        EXPECT_EQ(enters, c.enters) << c.reason;
    }
}

TEST(Memo, VisualLinesSplitAWrappedLine)
{
    ui::TMemo memo;
    memo.resize(120, 200);
    memo.show();
    memo.appendLines({"", "short"});
    memo.appendLines({"", "a rather long line of words that cannot fit in the narrow memo"});
    EXPECT_EQ(memo.lines().mid(0, 3), QStringList({"", "short", ""}));
    const QStringList pieces = memo.visualLines();
    ASSERT_GT(pieces.size(), 4);
    EXPECT_EQ(pieces[1], "short");
    EXPECT_EQ(pieces[2], "");
    EXPECT_EQ(pieces.mid(3).join(' '), "a rather long line of words that cannot fit in the narrow memo");
}

}  // namespace

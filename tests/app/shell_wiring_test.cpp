// Every toolbar button and menu item as the user meets it: its caption, its
// hint, and what pressing it does, seen through the recording services and
// the windows it opens; and the message boxes the user reads, as shown.
#include "common/app_fixture.h"
#include "common/fake_services.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using testing_support::AppFixture;
using testing_support::fakes;

namespace {

// Counts the showings of a window and closes it again at once, so that a
// modal window returns to its caller.
struct ShowWatch : QObject {
    int shown = 0;
    // Each Show bumps the count and posts a close. The post lets the show finish and the window's
    // modal loop start; the close then ends that loop, so the command that opened the window
    // returns. Using the widget as the timer context drops the close if the widget is gone.
    // Returning false lets the show go ahead.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Show) {
            ++shown;
            auto* w = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, w, [w] { w->close(); });
        }
        return false;
    }
};

// What a command did, each thing a user would notice named once.
QStringList effectsOf(AppFixture& app, const std::function<void()>& command, const QString& desktop,
                      const QString& menu)
{
    // The page and the stay-on-top state are taken before the command, so only changes are
    // reported. The watches are installed fresh for each call.
    TForm5& w = app.main();
    ShowWatch about, branches;
    app.program->AboutBox()->installEventFilter(&about);
    app.program->Xml_form()->installEventFilter(&branches);
    const int page = app.activePageNumber();
    const bool onTop = w.stayOnTop();

    command();
    // Ends any page move at once, so activePageNumber reads the page the command switched to.
    app.host().finishAnimation();

    QStringList seen;
    // A window hidden in standby counts only as "standby", not as "closed".
    if (!w.isVisible() && !w.inStandby())
        seen << "closed";
    if (w.inStandby())
        seen << "standby";
    if (app.activePageNumber() != page)
        seen << QStringLiteral("page %1").arg(app.activePageNumber());
    if (w.stayOnTop() != onTop)
        seen << (w.stayOnTop() ? "on top" : "normal");
    if (app.preview().isVisible())
        seen << "preview";
    if (fakes().printDialogShown)
        seen << QStringLiteral("print dialog");
    if (!fakes().printed.isEmpty())
        seen << QStringLiteral("printed");
    // A mailto link counts as mail; any other URL is named in full.
    for (const QUrl& url : fakes().openedUrls)
        seen << (url.scheme() == "mailto" ? "mail" : "web page " + url.toString());
    // These files are looked for in the per-case temporary folders, so entries left by earlier
    // cases can't show up.
    if (QFileInfo::exists(desktop + "/Vmr_tk.desktop"))
        seen << "desktop entry";
    if (QFileInfo::exists(menu + "/ВМР-Торвенк 5.desktop"))
        seen << "menu entry";
    if (about.shown)
        seen << "about box";
    if (branches.shown)
        seen << "branches window";
    for (const auto& box : fakes().boxes)
        seen << "box " + box.text;
    // The filters are removed before the watches go out of scope at return.
    app.program->AboutBox()->removeEventFilter(&about);
    app.program->Xml_form()->removeEventFilter(&branches);
    return seen;
}

struct ToolbarCase {
    // A pointer to member, so each case finds its button on the main window of its own fresh
    // AppFixture.
    app::ToolButton* TForm5::*button;
    const char* name;
    int left, width;
    const char* caption;
    const char* hint;
    QStringList effects;  // on page 1, hovered, with a size and its mass
};

struct MenuCase {
    QAction* TForm5::*item;
    const char* name;
    const char* caption;
    const char* hint;
    QStringList effects;
};

// Each case starts from a fresh program with nothing recorded.
void resetRecords()
{
    // fakes() outlives each AppFixture, so without this, boxes, prints and URLs from one case
    // would show up in the next.
    fakes().boxes.clear();
    fakes().printed.clear();
    fakes().printDialogShown = 0;
    fakes().openedUrls.clear();
}

// A program file named as the program, in `folder`: a shortcut starts only a
// program file that exists.
QString installedProgram(const QTemporaryDir& folder)
{
    // An empty file is enough for the existence check; QFile closes it when it goes out of scope.
    // EXPECT is used so the case still runs and reports its other checks.
    const QString path = folder.filePath(QStringLiteral("Vmr_tk5"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
}

const QString kWeb = QStringLiteral("web page http://www.velmar.example/torvenk/");

// Page 1 shown, hovered, with a computed mass: every command has something to act on.
void prepare(AppFixture& app)
{
    // Page 1 with the second size chosen by Key_Down; Button4 computes a mass of "27,8", which
    // gives print and preview something to show.
    app.main().abcButtonList10ClickItem(1);
    app.host().finishAnimation();
    testing_support::PageDriver page(app, 1);
    page.key("ComboBox2", Qt::Key_Down);
    page.press("Button4");
    ASSERT_EQ(page.text("Edit4"), QStringLiteral("27,8"));
    app.hoverActivePage();
}

TEST(ShellWiring, EveryToolbarButtonCaptionHintAndCommand)
{
    // Listed left to right in toolbar order; each case's effects are exactly what effectsOf should
    // report after one click.
    const ToolbarCase cases[] = {
        {&TForm5::BtnFax, "BtnFax", 42, 60, "Свернуть", "Дежурный режим", {"standby"}},
        {&TForm5::BtnExit, "BtnExit", 102, 60, "Выход", "Выход из программы", {"closed"}},
        {&TForm5::BtnPrint, "BtnPrint", 162, 60, "Печать", "Печать итогов расчета", {"print dialog", "printed"}},
        {&TForm5::BtnView, "BtnView", 222, 60, "Просмотр", "Просмотр", {"preview"}},
        {&TForm5::BtnProperties, "BtnProperties", 282, 60, "Приоритет", "Приоритетность окон", {"on top"}},
        {&TForm5::BtnCalendar, "BtnCalendar", 342, 57, "Кал.", "Простой калькулятор", {"page 60"}},
        {&TForm5::BtnPlaySound, "BtnPlaySound", 399, 60, "Раб. стол", "Ярлык на рабочий стол", {"desktop entry"}},
        {&TForm5::BtnExecute, "BtnExecute", 459, 60, "Меню", "Ярлык в стартовое меню", {"menu entry"}},
        {&TForm5::BtnNote, "BtnNote", 519, 60, "Описание", "О программе", {"about box"}},
        {&TForm5::BtnMail, "BtnMail", 579, 95, "Отправить другу", "Отослать партнеру", {"mail"}},
        {&TForm5::BtnDelete, "BtnDelete", 674, 84, "Филиалы ВМР", "Филиалы компании", {"branches window"}},
    };
    int previousRight = 0;
    for (const ToolbarCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetRecords();
        // New temporary folders per case, so entries created by an earlier case's command are not
        // reported again.
        QTemporaryDir desktop, menu, folder;
        fakes().desktopFolder = desktop.path();
        fakes().startMenuFolder = menu.path();
        fakes().program = installedProgram(folder);
        AppFixture app;
        app::ToolButton* b = app.main().*c.button;
        ASSERT_TRUE(b);
        EXPECT_EQ(b->objectName(), c.name);
        EXPECT_EQ(b->parentWidget(), app.main().RzToolbar1);
        EXPECT_EQ(b->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(b->statusTip(), QString::fromUtf8(c.hint));
        // BtnView has no tooltip, though it still has a status hint.
        EXPECT_EQ(b->toolTip(), b == app.main().BtnView ? QString() : QString::fromUtf8(c.hint));
        EXPECT_EQ(b->geometry().x(), c.left);
        EXPECT_EQ(b->width(), c.width);
        EXPECT_EQ(b->height(), 40);
        EXPECT_GE(b->geometry().x(), previousRight);  // left to right, none over another
        // QRect::right() is left + width - 1, so for BtnFax 42 + 60 - 1 + 1 = 102, which is
        // exactly BtnExit's left edge: touching is allowed, overlapping is not.
        previousRight = b->geometry().right() + 1;
        EXPECT_TRUE(b->isVisible());
        EXPECT_TRUE(b->isEnabled());

        prepare(app);
        EXPECT_EQ(effectsOf(app, [&] { QTest::mouseClick(b, Qt::LeftButton); }, desktop.path(), menu.path()),
                  c.effects);
    }
}

TEST(ShellWiring, EveryMenuItemCaptionHintAndCommand)
{
    const MenuCase cases[] = {
        {&TForm5::N1, "N1", "Ярлык на рабочий стол", "Установка иконки программы на рабочий стол", {"desktop entry"}},
        {&TForm5::N4, "N4", "Ярлык в стартовое меню", "Сделать ссылку в стартовом меню...", {"menu entry"}},
        {&TForm5::N5, "N5", "Установить приоритет", "Установить приоритет программы относительно других окон...",
         {"on top"}},
        // Offered once the window stays on top (set up below).
        {&TForm5::N7, "N7", "Снять приоритет", "Снятие установки приоритета перед другими окнами...", {"normal"}},
        {&TForm5::N11, "N11", "Просмотр", "", {"preview"}},
        {&TForm5::N12, "N12", "Печать", "", {"print dialog", "printed"}},
        {&TForm5::N16, "N16", "Выход", "Выход из программы...", {"closed"}},
        {&TForm5::N9, "N9", "Начальная страница программы", "", {"page 10"}},
        {&TForm5::Dexhalt1, "Dexhalt1", "Посетить интернет-страницу программы", "", {kWeb}},
        {&TForm5::N6, "N6", "О программе", "О программе...", {"about box"}},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetRecords();
        QTemporaryDir desktop, menu, folder;
        fakes().desktopFolder = desktop.path();
        fakes().startMenuFolder = menu.path();
        fakes().program = installedProgram(folder);
        AppFixture app;
        QAction* item = app.main().*c.item;
        ASSERT_TRUE(item);
        EXPECT_EQ(item->objectName(), c.name);
        EXPECT_EQ(item->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(item->statusTip(), QString::fromUtf8(c.hint));
        // No item has a keyboard shortcut or an & mnemonic.
        EXPECT_TRUE(item->shortcut().isEmpty());
        EXPECT_FALSE(item->text().contains(u'&'));

        prepare(app);
        // N7 is offered only while the window stays on top, so N5 sets that first; hovering again
        // restores the prepared state.
        if (item == app.main().N7) {
            AppFixture::choose(app.main().N5);
            ASSERT_TRUE(app.main().stayOnTop());
            app.hoverActivePage();
        }
        ASSERT_TRUE(item->isEnabled());
        // Chosen in its open menu with the mouse, as the user chooses it.
        QMenu* menuOfItem = nullptr;
        // Each item is looked for in the two menus under the menu bar; an item in neither makes
        // the case fail.
        for (QMenu* m : {app.main().N15, app.main().N2})
            if (m->actions().contains(item))
                menuOfItem = m;
        ASSERT_TRUE(menuOfItem);
        // Opens the menu near the main window's corner and clicks the centre of the item's area.
        // An ASSERT inside this lambda leaves only the lambda, so effectsOf still runs its checks
        // afterwards.
        const auto choose = [&] {
            menuOfItem->popup(app.main().mapToGlobal(QPoint(10, 10)));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(menuOfItem));
            QTest::mouseClick(menuOfItem, Qt::LeftButton, {}, menuOfItem->actionGeometry(item).center());
        };
        EXPECT_EQ(effectsOf(app, choose, desktop.path(), menu.path()), c.effects);
    }
}

TEST(ShellWiring, MenusHoldTheirItemsUnderTheirTitles)
{
    AppFixture app;
    TForm5& w = app.main();
    QStringList titles;
    for (QAction* top : w.MainMenu1->actions())
        titles << top->text();
    // The menu bar holds exactly two titles, in this order, and each one opens its own menu.
    EXPECT_EQ(titles, (QStringList{"Действия", "?"}));
    EXPECT_EQ(w.MainMenu1->actions()[0]->menu(), w.N15);
    EXPECT_EQ(w.MainMenu1->actions()[1]->menu(), w.N2);
    EXPECT_EQ(w.N15->actions(), (QList<QAction*>{w.N1, w.N4, w.N5, w.N7, w.N10, w.N11, w.N12, w.N3, w.N16}));
    EXPECT_EQ(w.N2->actions(), (QList<QAction*>{w.N9, w.Dexhalt1, w.N6}));
}

// The boxes as the real services show them: caption, icon, text, buttons,
// the default button; each raised by what the user does.
TEST(ShellWiring, MessageBoxesAsTheUserSeesThem)
{
    // The parts of a box that the user reads; the default button is an empty string when the box
    // has none.
    struct Shown {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        QString defaultButton;
    };
    struct Case {
        const char* what;
        int page;
        std::function<void(testing_support::PageDriver&)> act;
        Shown want;
    };
    const Case cases[] = {
        {"the shared warning: tin plate without a thickness",
         27,
         [](testing_support::PageDriver& p) {
             p.key("ComboBox32", Qt::Key_Down);
             p.key("ComboBox33", Qt::Key_Down);
             p.key("ComboBox33", Qt::Key_Up);
             p.press("Button51");
         },
         {"Внимание", "Нет данных для расчета.", QMessageBox::Warning, {"OK"}, "OK"}},
        {"the error box: letters typed as a length",
         1,
         [](testing_support::PageDriver& p) {
             p.key("ComboBox2", Qt::Key_Down);
             p.type("Edit3", QStringLiteral("abc"));
             p.press("Button4");
         },
         {"Vmr_tk5", "'abc' is not a valid floating point value", QMessageBox::Critical, {"OK"}, "OK"}},
        {"the strip's choice box: neither width nor thickness",
         8,
         [](testing_support::PageDriver& p) {
             p.key("ComboBox8", Qt::Key_Down);
             p.key("ComboBox8", Qt::Key_Up);
             p.key("ComboBox9", Qt::Key_Down);
             p.key("ComboBox9", Qt::Key_Up);
             p.press("Button17");
         },
         {"Error", "У Вас не сделан выбор!", QMessageBox::Critical, {"&Yes"}, "&Yes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppFixture app;
        app.main().abcButtonList10ClickItem(c.page);
        app.host().finishAnimation();
        testing_support::PageDriver page(app, c.page);
        QList<Shown> shown;
        // The watch's timers use this object as context, so a retry still pending when the case
        // ends is dropped with it.
        QObject watching;  // ends the watch with this case
        platform::Services* fake = platform::setServices(nullptr);
        std::function<void()> watch;
        // Checks every 10 ms until a message box is modal, records it, then presses its default
        // button, or its first button, to end the box's loop so the action returns.
        watch = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                QTimer::singleShot(10, &watching, watch);
                return;
            }
            Shown s{box->windowTitle(), box->text(), box->icon(), {}, {}};
            for (QAbstractButton* b : box->buttons())
                s.buttons << b->text();
            s.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            shown << s;
            box->defaultButton() ? box->defaultButton()->click() : box->buttons().first()->click();
        };
        QTimer::singleShot(0, &watching, watch);
        c.act(page);
        platform::setServices(fake);
        // Exactly one box per action: a second box would mean the error was reported twice.
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].title, c.want.title);
        EXPECT_EQ(shown[0].text, c.want.text);
        EXPECT_EQ(shown[0].icon, c.want.icon);
        EXPECT_EQ(shown[0].buttons, c.want.buttons);
        EXPECT_EQ(shown[0].defaultButton, c.want.defaultButton);
    }
}

// The shortcut commands' failure, reached from the toolbar: the error box
// with the program's title.
TEST(ShellWiring, ShortcutFailuresShowTheErrorBox)
{
    AppFixture app;
    // With both folders empty, each shortcut command fails and records one error box, so two
    // clicks give two boxes, in click order.
    fakes().desktopFolder = fakes().startMenuFolder = QString();
    QTest::mouseClick(app.main().BtnPlaySound, Qt::LeftButton);
    QTest::mouseClick(app.main().BtnExecute, Qt::LeftButton);
    ASSERT_EQ(fakes().boxes.size(), 2);
    const QString texts[] = {QStringLiteral("Ярлык не создан: не найдена папка \"Рабочий стол\"."),
                             QStringLiteral("Ярлык не создан: не найдена папка \"Меню приложений\".")};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(fakes().boxes[i].caption, QStringLiteral("Vmr_tk5"));
        EXPECT_EQ(fakes().boxes[i].icon, platform::MessageIcon::Stop);
        EXPECT_EQ(fakes().boxes[i].buttons, QStringList{"OK"});
        EXPECT_EQ(fakes().boxes[i].text, texts[i]);
    }
}

}  // namespace

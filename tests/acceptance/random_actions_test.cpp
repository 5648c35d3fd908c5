// Random user actions over every page and window of the started program, from
// a fixed seed: side-panel items, picks, typed junk and long texts, mode
// switches, computes, clears, accelerators, toolbar and menu commands, the
// report and preview, modal windows opened and closed. Nothing may crash, no
// error may leave a handler, and every result field shows a number, nothing,
// or a no-choice text. VMR_RANDOM_ACTIONS sets how many actions run.
#include "app/navigation.h"
#include "common/app_fixture.h"
#include "common/fake_services.h"
#include "common/keyboard.h"
#include "report/report_blocks.h"
#include "ui/errors.h"
#include "ui/number_text.h"

#include <QRadioButton>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <random>

using testing_support::AppFixture;
using testing_support::fakes;

namespace {

// Texts a user might type: both decimal separators, overflowing and tiny exponents, signs, spaces,
// letters, hex, separators at either end. The empty entry is typed as a Delete key press.
const char* const kJunk[] = {
    "abc", "1,5", "2", "0", "-1", "1.5", "1E300", "1E5000", "-0", " 3 ", "", "ЖЖЖ", "1,2,3", "0,0001",
    "1e-20", "99999999999999999999", "+7", "1 000", "inf", "nan", "0x10", "12,", ",5", "-", "E5", "7e",
};

// Long texts: digits past what a field shows, and a long run of letters.
QString longText(std::mt19937& random)
{
    // The length is 40 to 99 characters.
    const int length = 40 + int(random() % 60);
    // Half the time a run of nines, otherwise the same number of a single non-Latin letter.
    return random() % 2 ? QString(length, QLatin1Char('9')) : QString(length, QChar(0x0416));
}

// The controls the result lines of `page`'s report block read.
QStringList resultNames(const QWidget* page)
{
    QStringList names;
    // A null page, or a page with no report block, gives an empty list.
    const report::Block* block = page ? report::blockOfPage(report::pageNumber(page)) : nullptr;
    if (block)
        for (const report::Line& line : block->results)
            for (const report::Part& part : line)
                if (part.kind == report::PartKind::Control)
                    names << part.text;
    return names;
}

class RandomUser {
public:
    // The fixed seed makes the sequence of actions repeat from run to run; the fake desktop and
    // start-menu folders point into a temporary directory that goes away with this object.
    RandomUser(AppFixture& app, unsigned seed) : m_app(app), m_w(app.main()), m_random(seed)
    {
        fakes().desktopFolder = m_folders.filePath(QStringLiteral("desktop"));
        fakes().startMenuFolder = m_folders.filePath(QStringLiteral("menu"));
    }

    // One random action; its description goes to the log.
    void act()
    {
        // Each action starts with fresh fakes: a message box answers 0 or -1 and the print dialog
        // accepts or declines, each with even odds, and earlier boxes and printouts are dropped.
        fakes().boxAnswer = chance(2) ? 0 : -1;
        fakes().printDialogAccepts = chance(2);
        fakes().boxes.clear();
        fakes().printed.clear();
        // kind runs from 0 to 99 and picks a band: 8 side panel, 16 picks, 14 typing, 6 mode
        // switches, 22 buttons, 6 accelerators, 4 hovers, 10 commands, 5 preview, 5 modal windows,
        // 4 standby.
        const int kind = int(m_random() % 100);
        if (kind < 8)
            sidePanelItem();
        else if (kind < 24)
            pick();
        else if (kind < 38)
            typeJunk();
        else if (kind < 44)
            modeSwitch();
        else if (kind < 66)
            pressPageButton();
        else if (kind < 72)
            accelerator();
        else if (kind < 76)
            hover();
        else if (kind < 86)
            command();
        else if (kind < 91)
            previewAction();
        else if (kind < 96)
            modalWindow();
        else
            standby();
    }

    // One line per action; on a failure the test prints the last 20.
    QStringList log;

private:
    // True about one time in n.
    bool chance(int n) { return m_random() % unsigned(n) == 0; }
    template <class T>
    T* any(const QList<T*>& list)
    {
        // Gives null for an empty list, so every caller checks the result before using it.
        return list.isEmpty() ? nullptr : list[int(m_random() % unsigned(list.size()))];
    }
    ui::TabcPage* page() const { return m_app.activePage(); }
    template <class T>
    QList<T*> onPage() const
    {
        QList<T*> shown;
        // Only controls that are enabled and visible within the active page are candidates.
        if (page())
            for (T* c : page()->findChildren<T*>())
                if (c->isVisibleTo(page()) && c->isEnabled())
                    shown << c;
        return shown;
    }
    // Called before the action runs, so the page number is the one active before any switch it
    // makes.
    void note(const QString& what) { log << QStringLiteral("page %1: %2").arg(m_app.activePageNumber()).arg(what); }

    void sidePanelItem()
    {
        const auto items = app::navigationItems();
        // Any item, including the one whose page is already active.
        const app::NavItemDef& item = items[m_random() % items.size()];
        note(QStringLiteral("item %1").arg(QString::fromUtf8(item.caption)));
        m_app.clickItem(item.list, QString::fromUtf8(item.caption));
    }

    void pick()
    {
        ui::TComboBox* list = any(onPage<ui::TComboBox>());
        // A list with no items has no index to pick, so the action is skipped.
        if (!list || list->count() == 0)
            return;
        list->setFocus();
        // One time in three a single arrow key, otherwise a direct pick of a random index.
        if (chance(3)) {
            const bool down = chance(2);
            note(QStringLiteral("%1 key %2").arg(list->objectName(), down ? "down" : "up"));
            QTest::keyClick(list, down ? Qt::Key_Down : Qt::Key_Up);
        } else {
            const int index = int(m_random() % unsigned(list->count()));
            note(QStringLiteral("%1 pick %2").arg(list->objectName()).arg(index));
            list->pick(index);
        }
    }

    void typeJunk()
    {
        QWidget* target = nullptr;
        // One time in three the text goes into a shown combo's editor; with no combo shown, target
        // stays null and the check below skips the action.
        if (chance(3)) {
            if (ui::TComboBox* list = any(onPage<ui::TComboBox>()))
                target = list->lineEdit();
        } else {
            // Result fields are edits too; what a user types there is checked by no one.
            QList<ui::TEdit*> inputs;
            for (ui::TEdit* edit : onPage<ui::TEdit>())
                if (!resultNames(page()).contains(edit->objectName()))
                    inputs << edit;
            target = any(inputs);
        }
        if (!target)
            return;
        // One time in eight a long text, otherwise an entry of kJunk.
        const QString text = chance(8) ? longText(m_random) : QString::fromUtf8(kJunk[m_random() % std::size(kJunk)]);
        // Only the first 12 characters go into the log, which keeps the long texts from filling
        // it.
        note(QStringLiteral("type '%1' into %2").arg(text.left(12), target->objectName()));
        target->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(target))
            edit->selectAll();
        // Typing an empty text sends no keys, so with everything selected a Delete press empties
        // the field instead.
        if (text.isEmpty())
            QTest::keyClick(target, Qt::Key_Delete);
        else
            testing_support::typeKeys(target, text);
    }

    void modeSwitch()
    {
        ui::TRadioGroup* group = any(onPage<ui::TRadioGroup>());
        if (!group || group->items().isEmpty())
            return;
        // Any item, including the one already chosen.
        QRadioButton* b = group->button(int(m_random() % unsigned(group->items().size())));
        note(QStringLiteral("%1 choose %2").arg(group->objectName(), b->text()));
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }

    void pressPageButton()
    {
        // One time in six a check box is ticked instead; with none shown the action does nothing.
        if (chance(6)) {
            if (ui::TCheckBox* box = any(onPage<ui::TCheckBox>())) {
                note(QStringLiteral("tick %1").arg(box->objectName()));
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            }
            return;
        }
        ui::TButton* b = any(onPage<ui::TButton>());
        if (!b)
            return;
        note(QStringLiteral("press %1").arg(b->objectName()));
        QTest::mouseClick(b, Qt::LeftButton);
    }

    void accelerator()
    {
        QList<ui::TButton*> marked;
        for (ui::TButton* b : onPage<ui::TButton>())
            if (b->caption().contains(QLatin1Char('&')))
                marked << b;
        ui::TButton* b = any(marked);
        if (!b)
            return;
        const QString caption = b->caption();
        // The letter after the first '&' in the caption, upper-cased for the key code; a caption
        // "Ca&lc" gives Alt+L.
        const QChar letter = caption.at(caption.indexOf(QLatin1Char('&')) + 1).toUpper();
        note(QStringLiteral("Alt+%1 for %2").arg(letter).arg(b->objectName()));
        // Sent to the focused widget, or to the main window when nothing has focus.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &m_w;
        QTest::sendKeyEvent(QTest::Click, focus, Qt::Key(letter.unicode()), QString(letter.toLower()), Qt::AltModifier);
        // A page switch right after it, as a quick user makes.
        if (chance(2))
            sidePanelItem();
    }

    void hover()
    {
        // One time in four the mouse goes to the page control; otherwise to the active page, if
        // there is one.
        if (chance(4)) {
            note(QStringLiteral("hover side panel"));
            AppFixture::moveMouse(m_w.PageControl1);
        } else if (page()) {
            note(QStringLiteral("hover page"));
            m_app.hoverActivePage();
        }
    }

    void command()
    {
        struct Command {
            const char* name;
            std::function<void()> run;
        };
        // Toolbar buttons are clicked and menu items chosen through the fixture; one of the 13
        // runs per action.
        const Command commands[] = {
            { "BtnView", [this] { QTest::mouseClick(m_w.BtnView, Qt::LeftButton); } },
            { "BtnPrint", [this] { QTest::mouseClick(m_w.BtnPrint, Qt::LeftButton); } },
            { "BtnProperties", [this] { QTest::mouseClick(m_w.BtnProperties, Qt::LeftButton); } },
            { "BtnCalendar", [this] { QTest::mouseClick(m_w.BtnCalendar, Qt::LeftButton); } },
            { "BtnPlaySound", [this] { QTest::mouseClick(m_w.BtnPlaySound, Qt::LeftButton); } },
            { "BtnExecute", [this] { QTest::mouseClick(m_w.BtnExecute, Qt::LeftButton); } },
            { "BtnMail", [this] { QTest::mouseClick(m_w.BtnMail, Qt::LeftButton); } },
            { "N5", [this] { AppFixture::choose(m_w.N5); } },
            { "N7", [this] { AppFixture::choose(m_w.N7); } },
            { "N9", [this] { AppFixture::choose(m_w.N9); } },
            { "N11", [this] { AppFixture::choose(m_w.N11); } },
            { "N12", [this] { AppFixture::choose(m_w.N12); } },
            { "Dexhalt1", [this] { AppFixture::choose(m_w.Dexhalt1); } },
        };
        const Command& c = commands[m_random() % std::size(commands)];
        note(QString::fromUtf8(c.name));
        c.run();
        // The host is asked to finish its animation before the next action is chosen.
        m_app.host().finishAnimation();
    }

    void previewAction()
    {
        TForm2& preview = m_app.preview();
        if (!preview.isVisible())
            return;
        const char* buttons[] = { "ToolButton1", "ToolButton3", "ToolButton4", "ToolButton5" };
        const char* name = buttons[m_random() % std::size(buttons)];
        // The button name is drawn before this chance, so both branches advance the random stream
        // the same way.
        if (chance(5)) {
            note(QStringLiteral("type into the preview"));
            preview.Memo1->setFocus();
            QTest::keyClicks(preview.Memo1, QStringLiteral("x 1"));
            return;
        }
        note(QStringLiteral("preview %1").arg(QString::fromUtf8(name)));
        QTest::mouseClick(preview.findChild<QToolButton*>(QString::fromUtf8(name)), Qt::LeftButton);
    }

    // The about box or the branches window; while it is open Qt may press a
    // button of the page behind it, then the user closes it.
    void modalWindow()
    {
        const bool about = chance(2);
        // Half the time no page button is pressed while the window is open.
        ui::TButton* behind = chance(2) ? any(onPage<ui::TButton>()) : nullptr;
        note(QStringLiteral("%1%2").arg(about ? "about box" : "branches window",
                                        behind ? QStringLiteral(", %1 pressed inside").arg(behind->objectName()) : QString()));
        // QPointer turns null if the button is destroyed before the timer fires, and the callback
        // then skips the press.
        QPointer<ui::TButton> inside = behind;
        // A zero-delay timer fires on the next pass of the event loop; if the click opens a modal
        // window, that pass runs inside the window's own loop, so the press and the close happen
        // while it is open.
        QTimer::singleShot(0, &m_w, [inside] {
            if (inside)
                inside->QPushButton::click();
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        // BtnNote opens the about box, BtnDelete the branches window.
        QTest::mouseClick(about ? m_w.BtnNote : m_w.BtnDelete, Qt::LeftButton);
    }

    void standby()
    {
        const bool tray = chance(2);
        note(QStringLiteral("standby, tray %1").arg(tray));
        // With a tray the window comes back through the tray icon's activation, with one of two
        // reasons at even odds; without one the window handle is shown normal directly.
        fakes().trayAvailable = tray;
        QTest::mouseClick(m_w.BtnFax, Qt::LeftButton);
        if (tray)
            emit m_w.RxTrayIcon1->activated(chance(2) ? QSystemTrayIcon::Context : QSystemTrayIcon::Trigger);
        else
            m_w.windowHandle()->showNormal();
        // Lets pending events run before the next action.
        QTest::qWait(0);
    }

    AppFixture& m_app;
    TForm5& m_w;
    std::mt19937 m_random;
    QTemporaryDir m_folders;
};

// What a result field may show.
bool resultShown(const QString& text)
{
    // A result may be empty, one of the two no-choice texts, or any text parseNumber accepts;
    // anything parseNumber rejects fails.
    if (text.isEmpty() || text == QStringLiteral("Нет выбора") || text == QStringLiteral("Не выбрано"))
        return true;
    try {
        ui::parseNumber(text);
        return true;
    } catch (const ui::Error&) {
        return false;
    }
}

// The result fields of `page` that show something else, with their texts.
QStringList badResults(const QWidget* page)
{
    QStringList bad;
    for (const QString& name : resultNames(page)) {
        QWidget* c = ui::findControl(page, name);
        // Only edits and static texts are checked; other control kinds a result line names are
        // skipped.
        const bool field = qobject_cast<ui::TEdit*>(c) || qobject_cast<ui::TStaticText*>(c);
        if (field && !resultShown(ui::controlText(c)))
            bad << QStringLiteral("%1 = '%2'").arg(name, ui::controlText(c));
    }
    return bad;
}

// Qt's own word that an error got past a handler or a modal window was
// opened twice.
QStringList g_qtComplaints;
// The handler that was installed before, kept so every message still reaches it.
QtMessageHandler g_previousHandler = nullptr;

void recordQtComplaints(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only messages containing one of the two phrases are recorded; all messages are passed on.
    if (message.contains(QStringLiteral("caught an exception")) || message.contains(QStringLiteral("Recursive call")))
        g_qtComplaints << message;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

int actionCount()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VMR_RANDOM_ACTIONS", &ok);
    // An unset or non-numeric value, zero or a negative count falls back to 3000 actions.
    return ok && n > 0 ? n : 3000;
}

TEST(RandomActions, NothingCrashesNoErrorLeavesAHandlerAndResultsStayNumbers)
{
    AppFixture app;
    // The main window is activated first so key presses and focus changes reach it.
    ASSERT_TRUE(testing_support::activate(&app.main()));
    RandomUser user(app, 20261214u);
    // A modal window that an action opens without meaning to (the start
    // page's branches button) is closed by the user soon after.
    QTimer closer;
    // Every 10 ms any active modal window is closed.
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start();
    const int count = actionCount();
    // Installed after setup, so only messages logged while actions run are recorded.
    g_previousHandler = qInstallMessageHandler(recordQtComplaints);
    for (int i = 0; i < count; ++i) {
        try {
            user.act();
        } catch (const std::exception& e) {
            // FAIL ends the test here and prints the last 20 log lines.
            FAIL() << "action " << i << " let an error out: " << e.what() << "\n"
                   << user.log.mid(qMax(0, int(user.log.size()) - 20)).join('\n').toStdString();
        }
        // No action may return while a handler is still marked as running.
        ASSERT_FALSE(ui::inHandler());
        ASSERT_TRUE(g_qtComplaints.isEmpty()) << "after action " << i << ": " << g_qtComplaints.join('\n').toStdString()
                                              << "\n" << user.log.mid(qMax(0, int(user.log.size()) - 20)).join('\n').toStdString();
        // Only the active page is checked after each action; other pages are checked at the end.
        const QStringList bad = badResults(app.activePage());
        ASSERT_TRUE(bad.isEmpty()) << "after action " << i << ": " << bad.join(", ").toStdString() << "\n"
                                   << user.log.mid(qMax(0, int(user.log.size()) - 20)).join('\n').toStdString();
    }
    // Every page built on the way, once more at the end.
    for (const app::NavItemDef& item : app::navigationItems()) {
        // pageIfBuilt gives null for pages never built during the run, and those are skipped.
        if (ui::TabcPage* page = app.host().pageIfBuilt(item.page)) {
            EXPECT_TRUE(badResults(page).isEmpty()) << item.page << ": " << badResults(page).join(", ").toStdString();
        }
    }
    qInstallMessageHandler(g_previousHandler);
    std::printf("%d random actions\n", count);
}

}  // namespace

// The main window: start state, status panels, report-command states,
// stay-on-top, standby, exit.
#include "common/app_fixture.h"
#include "common/fake_services.h"
#include "app/early_start.h"
#include "platform/program_file.h"
#include "tools/shell_commands.h"
#include "ui/dispatch.h"

#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTimer>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

using testing_support::AppFixture;
using testing_support::fakes;

namespace {

// The greeting panel 0 shows at start and again whenever the window is shown anew, after a
// stay-on-top change or a return from standby, so the tests compare against this one value.
const QString kGreeting = QStringLiteral("Вас преветствует Велмарская компания. Приятной Вам работы!");

// Compares the centre of the window's frame, title bar included, with the centre of the available
// area of the screen the window is on. Two pixels either way are allowed for rounding, so a frame
// centre at (640, 401) against a screen centre at (640, 400) still counts as centred.
bool isCentred(const QWidget& w)
{
    const QPoint screenCentre = w.screen()->availableGeometry().center();
    const QPoint delta = w.frameGeometry().center() - screenCentre;
    return qAbs(delta.x()) <= 2 && qAbs(delta.y()) <= 2;
}

// Each test gets a fresh AppFixture. The reference w is bound from app, and members are
// initialised in declaration order, so app must stay declared before w.
class MainWindowTest : public ::testing::Test {
protected:
    AppFixture app;
    TForm5& w = app.main();

    // Opens page 1 through the list's click handler and ends the page-change animation so that
    // page is current. It then hovers the page. As the tests below show, that hover writes page
    // 1's calculation line to panel 0 and enables N11 and N12 again.
    void hoverPage1()
    {
        w.abcButtonList10ClickItem(1);
        app.host().finishAnimation();
        app.hoverActivePage();
    }
    // Moves onto the left side panel's own surface, 3 pixels in from its right edge at height 200,
    // rather than onto a sheet or list inside it. That surface is what runs the panel's mouse-move
    // handler.
    void hoverPanelFrame() { AppFixture::moveMouse(w.PageControl1, QPoint(w.PageControl1->width() - 3, 200)); }
};

TEST_F(MainWindowTest, StartState)
{
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Велмарская компания - Торвенк 5.5"));
    EXPECT_EQ(app.activePageNumber(), 10);
    EXPECT_EQ(app.panel0(), kGreeting);
    EXPECT_EQ(app.panel1(), QString());  // until the clock's first tick
    EXPECT_TRUE(w.N5->isEnabled());
    EXPECT_FALSE(w.N7->isEnabled());
    EXPECT_TRUE(w.N11->isEnabled());
    EXPECT_TRUE(w.N12->isEnabled());
    EXPECT_FALSE(w.Button115->isEnabled());
    EXPECT_FALSE(w.Button115->isVisible());
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(w.stayOnTop());
    // This is the client area's designed size. Minimum equal to maximum means the user cannot
    // resize the window.
    EXPECT_EQ(w.centralWidget()->size(), QSize(799, 461));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());  // fixed border
    EXPECT_TRUE(isCentred(w));
    EXPECT_FALSE(w.RxTrayIcon1->isVisible());
    // Only the main window is shown.
    EXPECT_FALSE(app.program->AboutBox()->isVisible());
    EXPECT_FALSE(app.program->Form2()->isVisible());
    EXPECT_FALSE(app.program->Xml_form()->isVisible());
}

TEST_F(MainWindowTest, MenuHoldsEveryItemInOrder)
{
    QStringList names;
    // The actions of both menus are gathered into one list in order. So a single comparison checks
    // the order within each menu and that all of N15's items come before N2's.
    for (QMenu* menu : {w.N15, w.N2})
        for (QAction* a : menu->actions())
            names << a->objectName();
    EXPECT_EQ(names, QStringList({"N1", "N4", "N5", "N7", "N10", "N11", "N12", "N3", "N16", "N9", "Dexhalt1", "N6"}));
    EXPECT_TRUE(w.N10->isSeparator());
    EXPECT_TRUE(w.N3->isSeparator());
    EXPECT_EQ(w.N16->statusTip(), QStringLiteral("Выход из программы..."));
}

// The expected titles keep the file name up to its first dot, with the first character as it
// stands and the rest lower-cased. "VMR_TK5.EXE" gives "Vmr_tk5", and "aBC" gives "abc".
// "Calc.tar.gz" gives "Calc", and the dot in the folder name "my.prog" plays no part.
TEST(ProgramTitle, FormedFromTheProgramFileName)
{
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"/opt/vmr/Vmr_tk5", "Vmr_tk5"},
        {"/opt/vmr/VMR_TK5.EXE", "Vmr_tk5"},
        {"/home/u/my.prog/Calc.tar.gz", "Calc"},
        {"/x/aBC", "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::titleFromProgramPath(QString::fromUtf8(c.path)), QString::fromUtf8(c.title)) << c.path;

    // Setting the fake program path before building a fixture shows that the title is taken at
    // start-up from the services' program path. The same title also becomes the Qt application
    // name.
    fakes().program = QStringLiteral("/opt/vmr/VMR_TK5.bin");
    AppFixture app;
    EXPECT_EQ(ui::applicationTitle(), QStringLiteral("Vmr_tk5"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Vmr_tk5"));
}

TEST_F(MainWindowTest, ClockTicksEverySecondFromTheServicesClock)
{
    EXPECT_TRUE(w.Timer1->isActive());
    EXPECT_EQ(w.Timer1->interval(), 1000);
    // Timer1 reads the time from the fake services' clock, so setting it fixes the text. The time
    // is written zero-padded as hours, minutes and seconds, so 9:05:07 shows as 09:05:07. The
    // three-second wait allows for up to three ticks.
    fakes().clock = QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7));
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.panel1() == QStringLiteral("Текущее время: 09:05:07"); }, 3000))
        << app.panel1().toStdString();
    EXPECT_EQ(app.panel0(), kGreeting);  // the clock writes panel 1 only
}

TEST_F(MainWindowTest, ToolbarHintsReachPanel0AndTooltipsButForView)
{
    // Starting from a point on the page makes the next move an entry into BtnPrint, which is what
    // writes its hint.
    AppFixture::moveMouse(app.activePage(), QPoint(100, 300));
    AppFixture::moveMouse(w.BtnPrint, QPoint(10, 10));
    EXPECT_EQ(app.panel0(), QStringLiteral("Печать итогов расчета"));
    EXPECT_EQ(w.BtnPrint->toolTip(), QStringLiteral("Печать итогов расчета"));

    AppFixture::moveMouse(w.BtnView, QPoint(10, 10));
    EXPECT_EQ(app.panel0(), QStringLiteral("Просмотр"));
    // BtnView has a hint for panel 0 but no tooltip, unlike the buttons checked at the end.
    EXPECT_TRUE(w.BtnView->toolTip().isEmpty());

    // Moving on to a surface without a hint empties the panel.
    AppFixture::moveMouse(app.activePage(), QPoint(100, 300));
    EXPECT_EQ(app.panel0(), QString());

    // Every other button shows its hint as a tooltip.
    for (app::ToolButton* b : {w.BtnFax, w.BtnExit, w.BtnProperties, w.BtnCalendar, w.BtnPlaySound, w.BtnExecute,
                               w.BtnNote, w.BtnMail, w.BtnDelete})
        EXPECT_EQ(b->toolTip(), b->statusTip()) << b->objectName().toStdString();
}

TEST_F(MainWindowTest, HighlightedMenuItemWritesItsHint)
{
    // Items are highlighted through setActiveAction rather than by mouse moves. N15 is hidden at
    // the end so its open popup does not outlive the test.
    w.MainMenu1->setActiveAction(w.N15->menuAction());
    w.N15->setActiveAction(w.N5);
    EXPECT_EQ(app.panel0(), QStringLiteral("Установить приоритет программы относительно других окон..."));
    w.N15->setActiveAction(w.N11);
    EXPECT_EQ(app.panel0(), QString());  // "Просмотр" has no hint
    w.N15->hide();
}

TEST_F(MainWindowTest, SidePanelDisablesReportMenuUntilPage1IsHovered)
{
    hoverPage1();
    EXPECT_EQ(app.panel0(), QStringLiteral("Текущий расчет: Двутавры дополнительной серии (Д)"));

    // Hovering the panel frame disables N11, N12 and Button115 together.
    hoverPanelFrame();
    EXPECT_FALSE(w.N11->isEnabled());
    EXPECT_FALSE(w.N12->isEnabled());
    EXPECT_FALSE(w.Button115->isEnabled());

    // Another page's hover leaves the menu items disabled.
    w.abcButtonList10ClickItem(13);
    app.host().finishAnimation();
    app.hoverActivePage();
    EXPECT_FALSE(w.N11->isEnabled());
    EXPECT_FALSE(w.N12->isEnabled());

    // The toolbar's view still runs the report.
    QTest::mouseClick(w.BtnView, Qt::LeftButton);
    EXPECT_TRUE(app.preview().isVisible());
    EXPECT_FALSE(app.preview().Memo1->toPlainText().isEmpty());

    // Page 1's hover enables them again.
    hoverPage1();
    EXPECT_TRUE(w.N11->isEnabled());
    EXPECT_TRUE(w.N12->isEnabled());
}

TEST_F(MainWindowTest, PrintWorksAfterMenuChangeDisabledReportButton)
{
    // Button115 follows menu-item changes. Once enabled, it is turned off again by disabling N11.
    // Printing from the toolbar must still yield exactly one print job, with page 1's line and no
    // error box.
    hoverPage1();
    w.Button115->setEnabled(true);
    w.N11->setEnabled(false);  // any change of a menu item
    EXPECT_FALSE(w.Button115->isEnabled());

    QTest::mouseClick(w.BtnPrint, Qt::LeftButton);
    ASSERT_EQ(fakes().printed.size(), 1);
    EXPECT_TRUE(fakes().printed[0].lines.contains(QStringLiteral("Текущий расчет: Двутавры дополнительной серии (Д)")));
    EXPECT_TRUE(fakes().errorTexts().isEmpty());
}

TEST_F(MainWindowTest, StayOnTopRecentresAndRerunsShow)
{
    // The window is moved off centre and panel 0 is overwritten first. That makes the re-centring
    // and the restored greeting after the change observable.
    w.move(5, 5);
    w.setStatusText(QStringLiteral("x"));
    w.Button115->setEnabled(true);

    // N5 turns stay-on-top on and shows the window anew. The re-show centres the window, restores
    // the greeting and disables Button115 as at start. N5 and N7 swap their enabled states.
    AppFixture::choose(w.N5);
    EXPECT_TRUE(w.stayOnTop());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(isCentred(w));
    EXPECT_EQ(app.panel0(), kGreeting);
    EXPECT_FALSE(w.Button115->isEnabled());
    EXPECT_FALSE(w.N5->isEnabled());
    EXPECT_TRUE(w.N7->isEnabled());

    // The toolbar toggle leaves the menu items as they were.
    QTest::mouseClick(w.BtnProperties, Qt::LeftButton);
    EXPECT_FALSE(w.stayOnTop());
    // While the window is normal, BtnProperties carries the "on top" hint. While the window stays
    // on top, it carries the "remove priority" hint, checked at the end.
    EXPECT_EQ(w.BtnProperties->statusTip(), QStringLiteral("По верх всех окон"));
    EXPECT_FALSE(w.N5->isEnabled());
    EXPECT_TRUE(w.N7->isEnabled());

    // N7 on a normal window changes nothing of the window, but restores the items.
    w.move(5, 5);
    w.setStatusText(QStringLiteral("x"));
    AppFixture::choose(w.N7);
    EXPECT_FALSE(w.stayOnTop());
    EXPECT_EQ(app.panel0(), QStringLiteral("x"));
    EXPECT_EQ(w.pos(), QPoint(5, 5));
    EXPECT_TRUE(w.N5->isEnabled());
    EXPECT_FALSE(w.N7->isEnabled());

    // The toolbar toggle from normal.
    QTest::mouseClick(w.BtnProperties, Qt::LeftButton);
    EXPECT_TRUE(w.stayOnTop());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(isCentred(w));
    EXPECT_EQ(app.panel0(), kGreeting);
    EXPECT_EQ(w.BtnProperties->statusTip(), QStringLiteral("Снять приоритет"));
    EXPECT_EQ(w.BtnProperties->toolTip(), QStringLiteral("Снять приоритет"));
    // The re-show keeps the current page: the start page 10 stays active.
    EXPECT_EQ(app.activePageNumber(), 10);
}

TEST_F(MainWindowTest, StandbyBehindTheTrayIconAndBack)
{
    fakes().trayAvailable = true;
    // Page 1 is opened and item 1 of its ComboBox2 is picked, so the test can check after the
    // return from standby that both survive.
    w.abcButtonList10ClickItem(1);
    app.host().finishAnimation();
    app.control<ui::TComboBox>(1, "ComboBox2")->pick(1);
    // The trigger below must not re-centre the window, so keeping the position (5, 5) shows the
    // click was ignored.
    w.move(5, 5);

    // A click on the icon before standby does nothing.
    emit w.RxTrayIcon1->activated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(w.pos(), QPoint(5, 5));

    // With a tray available, BtnFax hides the window and shows an icon whose picture is animated
    // once a second.
    QTest::mouseClick(w.BtnFax, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.inStandby());
    EXPECT_TRUE(w.RxTrayIcon1->isVisible());
    EXPECT_TRUE(w.RxTrayIcon1Animation->isActive());
    EXPECT_EQ(w.RxTrayIcon1Animation->interval(), 1000);
    // Closing another window now must not end the program.
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
    const QIcon before = w.RxTrayIcon1->icon();
    // The pictures alternate; nothing asked for the tray since the press
    // (its half-second questions blocked on some desktops).
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.RxTrayIcon1->icon().cacheKey() != before.cacheKey(); }, 3000));
    // The one tray question counted is the one asked at the press. The animation's ticks add none.
    EXPECT_EQ(fakes().trayQuestions, 1);

    // Panel 0 is overwritten so the greeting seen after the return proves the window was shown
    // anew.
    w.setStatusText(QStringLiteral("x"));
    emit w.RxTrayIcon1->activated(QSystemTrayIcon::Context);  // the right button works too
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.inStandby());
    // the icon goes once its click has been delivered and a double click's time has passed
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.RxTrayIcon1->isVisible(); }, 2000));
    EXPECT_FALSE(w.RxTrayIcon1Animation->isActive());
    EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
    EXPECT_TRUE(isCentred(w));
    EXPECT_EQ(app.panel0(), kGreeting);
    EXPECT_FALSE(w.Button115->isEnabled());
    // Standby keeps the page and the combo box choice. Only the position, panel 0 and Button115
    // are reset, as after a re-show.
    EXPECT_EQ(app.activePageNumber(), 1);
    EXPECT_EQ(app.control<ui::TComboBox>(1, "ComboBox2")->text(), QStringLiteral("24ДБ1"));
}

TEST_F(MainWindowTest, StandbyWithoutTrayMinimisesAndComesBack)
{
    // Without a tray, standby minimises the window instead of hiding it, and no icon is shown.
    fakes().trayAvailable = false;
    w.move(5, 5);
    QTest::mouseClick(w.BtnFax, Qt::LeftButton);
    EXPECT_TRUE(w.inStandby());
    EXPECT_TRUE(w.isMinimized());
    EXPECT_FALSE(w.RxTrayIcon1->isVisible());

    w.setStatusText(QStringLiteral("x"));
    w.showNormal();
    // qWaitFor returns as soon as the window has left standby. It therefore also covers a return
    // that completes only once events are processed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.inStandby(); }));
    EXPECT_FALSE(w.isMinimized());
    EXPECT_TRUE(isCentred(w));
    EXPECT_EQ(app.panel0(), kGreeting);
}

TEST_F(MainWindowTest, NavigationCommandsWiring)
{
    // A list item shows its page and empties panel 0.
    ASSERT_TRUE(app.clickItem("abcButtonList1", QStringLiteral("Двутавры дополнительной серии (Д)")));
    EXPECT_EQ(app.activePageNumber(), 1);
    EXPECT_EQ(app.panel0(), QString());

    // Hovering page 1 before N9 is what leaves page 1's calculation line in panel 0 after the
    // switch to the start page 10.
    app.hoverActivePage();
    AppFixture::choose(w.N9);
    app.host().finishAnimation();
    EXPECT_EQ(app.activePageNumber(), 10);
    EXPECT_EQ(app.panel0(), QStringLiteral("Текущий расчет: Двутавры дополнительной серии (Д)"));
    w.setStatusText(QStringLiteral("x"));
    app.hoverActivePage();  // the start page writes no calculation line
    EXPECT_EQ(app.panel0(), QStringLiteral("x"));

    // BtnCalendar opens page 60, which no list item links to.
    QTest::mouseClick(w.BtnCalendar, Qt::LeftButton);
    app.host().finishAnimation();
    EXPECT_EQ(app.activePageNumber(), 60);

    // The right panel's item.
    ASSERT_TRUE(app.clickItem("abcButtonList36", QStringLiteral("Трубы стальные квадратные")));
    EXPECT_EQ(app.activePageNumber(), 42);
}

TEST_F(MainWindowTest, SharedWarningBox)
{
    // The warning goes through the fake services' message box, which records its text, icon and
    // buttons.
    w.showNoDataWarning();
    ASSERT_EQ(fakes().boxes.size(), 1);
    EXPECT_EQ(fakes().boxes[0].text, QStringLiteral("Нет данных для расчета."));
    EXPECT_EQ(fakes().boxes[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(fakes().boxes[0].buttons, QStringList{QStringLiteral("OK")});
}

TEST_F(MainWindowTest, ExitClosesEveryWindowWithoutAQuestion)
{
    const struct {
        const char* how;
    } ways[] = {{"toolbar"}, {"menu"}, {"close box"}};
    // Each way of exiting gets its own fixture. Every run therefore starts with a main window and
    // an open preview, and must close both without any message box.
    for (const auto& way : ways) {
        AppFixture again;
        TForm5& m = again.main();
        QTest::mouseClick(m.BtnView, Qt::LeftButton);
        ASSERT_TRUE(again.preview().isVisible());
        const QString how = QString::fromUtf8(way.how);
        if (how == "toolbar")
            QTest::mouseClick(m.BtnExit, Qt::LeftButton);
        else if (how == "menu")
            AppFixture::choose(m.N16);
        else
            m.close();
        EXPECT_FALSE(m.isVisible()) << way.how;
        EXPECT_FALSE(again.preview().isVisible()) << way.how;
        EXPECT_TRUE(fakes().boxes.isEmpty()) << way.how;
    }
}

}  // namespace

namespace {

// The picture decoded on the early thread is the one the start page would
// decode itself, and it is handed over once.
TEST(EarlyWork, StartPictureDecodedAheadMatchesOneDecodedInPlace)
{
    app::startEarlyWork();
    // The second call must start no further work.
    app::startEarlyWork(); // a second call starts nothing more
    app::awaitFontConfiguration();
    const QImage early = app::startPicture();
    // The early image goes only to the first call, so this call decodes its own. Equal pixels in
    // different buffers show that the early decode matches a decode in place.
    const QImage inPlace = app::startPicture();
    ASSERT_FALSE(early.isNull());
    EXPECT_EQ(early.size(), QSize(377, 377));
    EXPECT_EQ(early, inPlace);
    EXPECT_NE(early.constBits(), inPlace.constBits());
}

}  // namespace

namespace {

// Run only by the test below, as a copy of this test program in a folder
// whose name is not UTF-8: the program's title, and so every error box's
// caption, comes from its own file name as the system gives it.
TEST(ProgramTitle, DISABLED_FromTheRealProgramFile)
{
    // The program path is the real file this process runs from, so the title comes from the copy's
    // actual name. With no desktop folder, the shortcut call shows one error box. Its caption is
    // printed for the parent test to read from the output file.
    fakes().program = platform::RealServices().programPath();
    AppFixture app;
    fakes().desktopFolder = QString();
    tools::createDesktopShortcut(nullptr);
    ASSERT_EQ(fakes().boxes.size(), 1);
    std::printf("caption: [%s]\n", fakes().boxes[0].caption.toUtf8().constData());
}

TEST(ProgramTitle, FromTheProgramsNameInAFolderNotUtf8)
{
    // The test copies this test program into a folder whose name is not valid UTF-8. It runs the
    // copy with only the disabled test above selected, and expects the printed caption to be the
    // plain title.
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // encodeName gives the temporary path in the local file-name encoding. The byte 0xff appended
    // to it is never valid in UTF-8.
    const QByteArray folder = QFile::encodeName(temp.path()) + "/vmr\xff";
    const QByteArray copy = folder + "/Vmr_tk5", output = folder + "/output.txt";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    // The guard removes the copy, the output file and the folder however the test ends, including
    // an ASSERT's early return.
    const auto removeFolder = qScopeGuard([&] {
        ::unlink(copy.constData());
        ::unlink(output.constData());
        ::rmdir(folder.constData());
    });
    {
        const int from = ::open(platform::programFile().constData(), O_RDONLY | O_CLOEXEC);
        // O_EXCL makes creation fail if a file of that name exists. Mode 0755 lets the copy be
        // run.
        const int to = ::open(copy.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0755);
        struct stat status;
        ASSERT_TRUE(from >= 0 && to >= 0 && ::fstat(from, &status) == 0);
        // sendfile advances done by the bytes it copied and may copy fewer than asked, so the loop
        // runs until the whole size is written. A result of 0 or -1 stops the test with errno's
        // text.
        for (off_t done = 0; done < status.st_size;) {
            const ssize_t n = ::sendfile(to, from, &done, size_t(status.st_size - done));
            ASSERT_GT(n, 0) << std::strerror(errno);
        }
        ::close(from);
        // Checking close on the written copy catches a failed final write before the copy is run.
        ASSERT_EQ(::close(to), 0);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output goes to output.txt, and standard error is duplicated onto it.
    // Both the printed caption and any gtest failure text land in the one file.
    posix_spawn_file_actions_addopen(&actions, 1, output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // A disabled test runs only with --gtest_also_run_disabled_tests and a filter naming it.
    // Turning colour off keeps escape codes out of the text searched below.
    const char* const argv[] = { copy.constData(), "--gtest_also_run_disabled_tests", "--gtest_color=no",
        "--gtest_filter=ProgramTitle.DISABLED_FromTheRealProgramFile", nullptr };
    // Variables starting with GTEST_ are left out. That way gtest settings given to the parent
    // through the environment do not reach the child, whose run is set by the arguments alone.
    std::vector<char*> envp;
    for (char** variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "GTEST_", 6) != 0)
            envp.push_back(*variable);
    envp.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn reports failure through its return value rather than errno, and 0 means the
    // child started.
    ASSERT_EQ(::posix_spawn(&child, copy.constData(), &actions, nullptr, const_cast<char* const*>(argv), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The run takes well under a second; one still running after 20 s is
    // stopped, and fails.
    int status = 0;
    QElapsedTimer clock;
    clock.start();
    // WNOHANG polls every 10 ms without blocking. After 20 s the child is killed, and the blocking
    // waitpid reaps it so status is set.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (clock.hasExpired(20000)) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ADD_FAILURE() << "stopped after 20 s";
            break;
        }
        QThread::msleep(10);
    }
    QByteArray text;
    // The output is read whatever the outcome, so each failure message below carries what the
    // child printed.
    if (const int fd = ::open(output.constData(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        char buffer[4096];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            text.append(buffer, n);
        ::close(fd);
    }
    // Passing needs a normal exit with code 0, which means the child's test passed. It also needs
    // the exact caption line, which must be the title from the copy's file name alone.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text.toStdString();
    EXPECT_TRUE(text.contains("caption: [Vmr_tk5]\n")) << text.toStdString();
}

}  // namespace

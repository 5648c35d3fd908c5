// The main window on a real X11 desktop (Xvfb, openbox, trayer): what the
// window manager and the tray see of standby, of the tray icon's clicks, of
// the windows the main window owns, of a tray that goes away, and keys the
// window manager may leave to the program.
#include "common/app_fixture.h"
#include "ui/controls.h"
#include "desktop/desktop.h"

#include <QSystemTrayIcon>
#include <QWindow>
#include <gtest/gtest.h>
#include <cstdint>
#include <optional>

using desktop::session;
using desktop::waitFor;
using desktop::X11;
using desktop::XWindow;
using testing_support::AppFixture;

namespace {

// The states the window system last reported for the window it watches.
class ReportedState : public QObject {
public:
    Qt::WindowStates states;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange && event->spontaneous())
            states = static_cast<QWindow*>(watched)->windowStates();
        return false;
    }
};

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(trayUp());
        app = std::make_unique<AppFixture>();
        w().windowHandle()->installEventFilter(&reported);
        ASSERT_TRUE(waitFor([this] { return normalViewableActive(); })) << state();
    }
    void TearDown() override { app.reset(); }

    TForm5& w() { return app->main(); }
    X11& x() { return session().x(); }
    // The main window's native window now (Qt makes new ones).
    XWindow mainId() { return XWindow(w().windowHandle()->winId()); }
    XWindow previewId() { return XWindow(app->preview().windowHandle()->winId()); }

    bool normalViewableActive()
    {
        return x().wmState(mainId()) == X11::Normal && x().viewable(mainId()) && x().activeWindow() == mainId() &&
               QApplication::activeWindow() == &w();
    }
    // The main window as the window manager and Qt see it, for failure messages.
    std::string state()
    {
        return QStringLiteral("WM_STATE %1, viewable %2, X active %3 (main %4), Qt active %5, standby %6")
            .arg(x().wmState(mainId()))
            .arg(x().viewable(mainId()))
            .arg(x().activeWindow())
            .arg(mainId())
            .arg(QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : QStringLiteral("none"))
            .arg(w().inStandby())
            .toStdString();
    }
    static std::string where(const QRect& r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    }
    // `upper` lies above `lower` in the window manager's stacking order.
    bool above(XWindow upper, XWindow lower)
    {
        const QList<XWindow> order = x().stacking();
        return order.contains(upper) && order.contains(lower) && order.indexOf(upper) > order.indexOf(lower);
    }

    static bool trayUp()
    {
        return (session().x().selectionOwner("_NET_SYSTEM_TRAY_S0") || session().startTray()) &&
               waitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); });
    }
    static bool trayDown()
    {
        return session().stopTray() && waitFor([] { return !QSystemTrayIcon::isSystemTrayAvailable(); });
    }

    void pressStandby() { QTest::mouseClick(w().BtnFax, Qt::LeftButton); }

    // Minimised, as the window manager shows it and as the window system has
    // told the program (Qt reads the window's state when it handles the
    // change, so a restore that came before would go unseen; no user is that
    // fast).
    bool minimised()
    {
        return x().wmState(mainId()) == X11::Iconic && reported.states.testFlag(Qt::WindowMinimized);
    }

    // Standby with no tray on the desktop, left through the taskbar.
    void traylessStandbyAndBack()
    {
        ASSERT_TRUE(trayDown());
        pressStandby();
        ASSERT_TRUE(waitFor([this] { return minimised(); })) << state();
        x().requestActivation(mainId());
        ASSERT_TRUE(waitFor([this] { return !w().inStandby() && normalViewableActive(); })) << state();
        ASSERT_TRUE(trayUp());
    }

    // The tray icon's own window, while it is shown.
    static XWindow trayIconWindow()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("QSystemTrayIconSys") && widget->isVisible())
                return XWindow(widget->winId());
        return 0;
    }

    // Standby behind the tray icon, which the user then clicks as soon as it
    // shows in the tray and has settled there: inside the tray's panel (the
    // tray first puts a new icon's place at its corner, then lays it out), the
    // same window in the same place at consecutive reads. The icon's window,
    // the tray's place for it and where it shows on the screen.
    struct TrayIcon {
        XWindow window = 0;
        XWindow place = 0;
        QRect at;
        bool operator==(const TrayIcon&) const = default;
    };
    void standbyInTray(TrayIcon& icon)
    {
        pressStandby();
        const auto shown = [&]() -> std::optional<TrayIcon> {
            TrayIcon icon;
            icon.window = trayIconWindow();
            icon.place = icon.window ? x().parent(icon.window) : 0;
            if (x().wmState(mainId()) != X11::Withdrawn || x().viewable(mainId()) || !icon.window ||
                !x().viewable(icon.window) || !icon.place || icon.place == x().root())
                return std::nullopt;
            icon.at = x().screenGeometry(icon.window);
            return session().trayPanel().contains(icon.at) ? std::optional(icon) : std::nullopt;
        };
        ASSERT_TRUE(desktop::waitForSteady([&] {
            const std::optional<TrayIcon> now = shown();
            icon = now.value_or(TrayIcon());
            return now;
        })) << state();
    }

    // Clicks (`count` in a row) on the tray icon; then the window must be
    // back normal, viewable and active, and stay so once the icon has gone.
    void returnByClicks(int count)
    {
        TrayIcon icon;
        ASSERT_NO_FATAL_FAILURE(standbyInTray(icon));
        ASSERT_TRUE(desktop::click(icon.at.center(), count));
        EXPECT_TRUE(waitFor([this] { return !w().inStandby() && normalViewableActive(); }))
            << state() << "; icon clicked at " << where(icon.at) << ", now at " << where(x().screenGeometry(icon.window));
        ASSERT_TRUE(waitFor([this] { return !w().RxTrayIcon1->isVisible(); }));
        EXPECT_TRUE(normalViewableActive()) << state();
        // The tray has let go of the icon, so the next one takes its place.
        ASSERT_TRUE(waitFor([&] { return !x().viewable(icon.place); }));
    }

    // The preview, opened from the main window over a page's report.
    void openPreview()
    {
        ASSERT_TRUE(app->clickItem("abcButtonList1", QStringLiteral("Двутавры дополнительной серии (Д)")));
        app->hoverActivePage();
        w().Button115->click();
        ASSERT_TRUE(app->preview().isVisible());
        ASSERT_TRUE(waitFor([this] { return x().viewable(previewId()) && x().transientFor(previewId()) == mainId(); }));
    }

    // The preview names the main window's current native window as its owner
    // and lies above it, at once and after the user clicks the main window.
    void previewOwnedByTheMainWindow()
    {
        EXPECT_TRUE(waitFor([this] { return x().transientFor(previewId()) == mainId(); }, 1000))
            << "WM_TRANSIENT_FOR " << x().transientFor(previewId()) << ", main " << mainId();
        EXPECT_TRUE(waitFor([this] { return above(previewId(), mainId()); }, 1000));
        x().requestActivation(previewId());
        ASSERT_TRUE(waitFor([this] { return x().activeWindow() == previewId(); }));
        const QPoint clock = w().StatusPanel1->mapToGlobal(w().StatusPanel1->rect().center());
        ASSERT_TRUE(desktop::click(clock));
        ASSERT_TRUE(waitFor([this] { return x().activeWindow() == mainId(); }));
        EXPECT_TRUE(waitFor([this] { return above(previewId(), mainId()); }, 1000));
    }

    ReportedState reported;
    std::unique_ptr<AppFixture> app;
};

TEST_F(DesktopTest, ReturnAfterATraylessStandbyIsNormalViewableAndActive)
{
    for (int cycle = 1; cycle <= 2; ++cycle) {
        SCOPED_TRACE(cycle);
        ASSERT_NO_FATAL_FAILURE(traylessStandbyAndBack());
        returnByClicks(1);
    }
}

TEST_F(DesktopTest, ClickAndDoubleClickOnTheTrayIconLeaveTheWindowActive)
{
    for (int clicks : {1, 2, 1}) {
        SCOPED_TRACE(clicks);
        returnByClicks(clicks);
    }
}

// Under a window manager that focuses no window as it is shown (openbox with
// focusNew off), the window back from the tray by a click on its icon is
// active all the same: the program asks for it.
TEST_F(DesktopTest, ReturnFromTheTrayIsActiveWhereTheWindowManagerFocusesNoShownWindow)
{
    struct FocusNewOff {
        ~FocusNewOff() { EXPECT_TRUE(session().focusNewWindows(true)); }
    } focusNewOff;
    ASSERT_TRUE(session().focusNewWindows(false));
    returnByClicks(1);
}

TEST_F(DesktopTest, PreviewKeepsItsOwnerAcrossANewNativeWindow)
{
    ASSERT_NO_FATAL_FAILURE(openPreview());
    for (int toggle = 1; toggle <= 2; ++toggle) {
        SCOPED_TRACE(toggle);
        const XWindow before = mainId();
        QTest::mouseClick(w().BtnProperties, Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return mainId() != before && x().viewable(mainId()); }));
        previewOwnedByTheMainWindow();
    }
    // Standby's return makes a new native window too, once the window has been minimised.
    ASSERT_NO_FATAL_FAILURE(traylessStandbyAndBack());
    ASSERT_TRUE(app->preview().isVisible());
    const XWindow before = mainId();
    returnByClicks(1);
    EXPECT_NE(mainId(), before);
    previewOwnedByTheMainWindow();
}

// Stay on top, the preview open, standby behind the tray icon and back by a
// click on it, with the same native window: the preview is above the main
// window at once and after a click on the main window.
TEST_F(DesktopTest, PreviewStaysAboveTheStayOnTopWindowAfterATrayStandby)
{
    QTest::mouseClick(w().BtnProperties, Qt::LeftButton);
    ASSERT_TRUE(w().stayOnTop());
    ASSERT_TRUE(waitFor([this] { return normalViewableActive(); })) << state();
    ASSERT_NO_FATAL_FAILURE(openPreview());
    for (int standby = 1; standby <= 2; ++standby) {
        SCOPED_TRACE(standby);
        const XWindow before = mainId();
        returnByClicks(1);
        ASSERT_EQ(mainId(), before);  // the case where the window manager kept no owner
        previewOwnedByTheMainWindow();
    }
}

// Alt+Space on the focused button, through the X server and Qt's keyboard
// handling, presses nothing; Return, sent after it, then presses it once
// (another key: the events carry no time of their own, and Qt takes a
// release and a press of one key at the same time for a key held down).
TEST_F(DesktopTest, AltSpacePressesNoButton)
{
    const struct {
        int page;
        const char* button;
    } cases[] = {{8, "Button17"}, {60, "NumBtn7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        w().abcButtonList10ClickItem(c.page);
        app->host().finishAnimation();
        auto* button = ui::control<ui::TButton>(app->activePage(), c.button);
        ASSERT_TRUE(button);
        int presses = 0;
        const ui::Handler press = button->OnClick;
        button->OnClick = [&] {
            ++presses;
            press();
        };
        button->setFocus();
        ASSERT_TRUE(waitFor([&] { return button->hasFocus() && QApplication::activeWindow() == &w(); }));
        const std::uint32_t space = 0x20, enter = 0xff0d;
        const std::uint16_t alt = 1 << 3;  // Mod1
        ASSERT_TRUE(desktop::sendKey(mainId(), space, alt));
        ASSERT_TRUE(desktop::sendKey(mainId(), enter, 0));
        // Return came after Alt+Space: once it has pressed, both have arrived.
        EXPECT_TRUE(waitFor([&] { return presses > 0; }));
        EXPECT_EQ(presses, 1);
        button->OnClick = press;
    }
}

TEST_F(DesktopTest, TrayGoingAwayDuringStandbyLeavesTheWindowReachable)
{
    TrayIcon icon;
    ASSERT_NO_FATAL_FAILURE(standbyInTray(icon));
    ASSERT_TRUE(session().stopTray());
    // Minimised within about a second: on the taskbar, not withdrawn.
    EXPECT_TRUE(waitFor([this] { return minimised(); }, 2000)) << state();
    EXPECT_TRUE(w().inStandby());
    x().requestActivation(mainId());
    EXPECT_TRUE(waitFor([this] { return !w().inStandby() && normalViewableActive(); })) << state();
}

// Another tray takes the tray's place (the suite's own selection owner)
// during the standby or before it; the first tray keeps its window, quits at
// once, or is trayer, which quits as it loses its place. Then the second goes
// too, by quitting, by giving the place up, or by destroying its window while
// it runs on: no tray is left, and the window is minimised within 2 s.
TEST_F(DesktopTest, ASecondTrayGoingAwayDuringStandbyLeavesTheWindowReachable)
{
    enum class First { KeepsItsWindow, QuitsAtOnce, Trayer };
    enum class Second { Quits, GivesUpItsPlace, DestroysItsWindow };
    const struct {
        const char* name;
        First first;
        bool beforeStandby;
        Second second;
    } cases[] = {
        {"in standby, the first keeps its window", First::KeepsItsWindow, false, Second::Quits},
        {"in standby, the first quits at once", First::QuitsAtOnce, false, Second::Quits},
        {"in standby, from trayer", First::Trayer, false, Second::Quits},
        {"in standby, from trayer, given up again", First::Trayer, false, Second::GivesUpItsPlace},
        {"before standby, the first keeps its window", First::KeepsItsWindow, true, Second::Quits},
        {"in standby, the second's window destroyed", First::QuitsAtOnce, false, Second::DestroysItsWindow},
    };
    const char* const selection = "_NET_SYSTEM_TRAY_S0";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desktop::SelectionOwner first, second;
        if (c.first == First::Trayer) {
            ASSERT_TRUE(trayUp());
        } else {
            ASSERT_TRUE(trayDown());
            ASSERT_TRUE(first.take(selection));
            ASSERT_TRUE(waitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }));
        }
        const auto takeOver = [&] {
            ASSERT_TRUE(second.take(selection));
            if (c.first == First::QuitsAtOnce) {
                ASSERT_TRUE(first.quit());
            } else if (c.first == First::Trayer) {
                ASSERT_TRUE(session().stopTray(false));
            }
        };
        if (c.beforeStandby) {
            ASSERT_NO_FATAL_FAILURE(takeOver());
        }
        if (c.first == First::Trayer) {
            TrayIcon icon;
            ASSERT_NO_FATAL_FAILURE(standbyInTray(icon));
        } else {
            // Behind an icon that a tray of the suite's own never shows.
            pressStandby();
            ASSERT_TRUE(waitFor([this] { return x().wmState(mainId()) == X11::Withdrawn && !x().viewable(mainId()); }))
                << state();
        }
        if (!c.beforeStandby) {
            ASSERT_NO_FATAL_FAILURE(takeOver());
        }
        ASSERT_EQ(x().selectionOwner(selection), second.window());
        // While the second has the place, there is a tray: the window stays
        // behind the icon.
        ASSERT_TRUE(desktop::qtHasCaughtUp());
        QCoreApplication::processEvents();
        ASSERT_TRUE(w().inStandby());
        EXPECT_TRUE(w().standbyUsesTray) << state();
        if (c.second == Second::Quits) {
            ASSERT_TRUE(second.quit());
        } else if (c.second == Second::GivesUpItsPlace) {
            second.giveUp();
        } else {
            second.destroyWindow();
        }
        EXPECT_TRUE(waitFor([this] { return minimised(); }, 2000)) << state();
        x().requestActivation(mainId());
        ASSERT_TRUE(waitFor([this] { return !w().inStandby() && normalViewableActive(); })) << state();
    }
}

}  // namespace

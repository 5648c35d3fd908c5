// The main window on a desktop: the tray icon's click, the state and place
// of the window after standby and stay-on-top changes, toolbar tooltips.
#include "common/app_fixture.h"
#include "common/fake_services.h"
#include "common/keyboard.h"

#include <QElapsedTimer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <gtest/gtest.h>

using testing_support::AppFixture;
using testing_support::fakes;

namespace {

class WindowFaultsTest : public ::testing::Test {
protected:
    AppFixture app;
    TForm5& w = app.main();

    void SetUp() override { ASSERT_TRUE(testing_support::activate(&w)); }

    // A click through the window system, as the pointer makes it.
    void clickThroughWindow(QWidget* target)
    {
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, target->mapTo(&w, target->rect().center()));
    }
    // The pointer resting over `target` until its tooltip shows, or 2 s.
    bool tooltipShowsOver(QWidget* target)
    {
        const QPoint p = target->mapTo(&w, target->rect().center());
        QTest::mouseMove(w.windowHandle(), p + QPoint(1, 0));
        QTest::mouseMove(w.windowHandle(), p);
        const bool shown =
            QTest::qWaitFor([&] { return QToolTip::isVisible() && QToolTip::text() == target->toolTip(); }, 2000);
        // Hidden after a short fade; the next tooltip is a new one.
        QToolTip::hideText();
        return QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000) && shown;
    }
    void standby(bool tray)
    {
        fakes().trayAvailable = tray;
        QTest::mouseClick(w.BtnFax, Qt::LeftButton);
        ASSERT_TRUE(w.inStandby());
    }
    // Activation comes through the window system: waits for it.
    bool normalActiveAndShown()
    {
        return QTest::qWaitFor(
            [&] {
                return w.isVisible() && !w.isMinimized()
                    && !w.windowHandle()->windowStates().testFlag(Qt::WindowMinimized)
                    && w.windowHandle()->isExposed() && w.isActiveWindow();
            });
    }
};

TEST_F(WindowFaultsTest, TrayIconStaysForTheSecondClickOfADoubleClick)
{
    QWidget tray;  // the window the icon sits in, which a click on the icon may activate
    for (auto reason : { QSystemTrayIcon::Context, QSystemTrayIcon::Trigger }) {
        SCOPED_TRACE(int(reason));
        standby(true);
        ASSERT_TRUE(w.RxTrayIcon1->isVisible());
        emit w.RxTrayIcon1->activated(reason);
        EXPECT_FALSE(w.inStandby());
        EXPECT_TRUE(w.isVisible());
        // Still there once its click has been delivered, so the second click
        // of a double click lands on it, not on whatever lies below.
        QTest::qWait(0);
        ASSERT_TRUE(w.RxTrayIcon1->isVisible());
        ASSERT_TRUE(testing_support::activate(&tray));
        emit w.RxTrayIcon1->activated(QSystemTrayIcon::Trigger);
        emit w.RxTrayIcon1->activated(QSystemTrayIcon::DoubleClick);
        EXPECT_FALSE(w.inStandby());
        EXPECT_TRUE(normalActiveAndShown());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.RxTrayIcon1->isVisible(); },
                                    QApplication::doubleClickInterval() + 1000));
        tray.hide();
    }
}

TEST_F(WindowFaultsTest, ReturnFromStandbyShowsTheWindowNormalAndActive)
{
    // Standby without a tray minimises; the window manager restores the window.
    standby(false);
    EXPECT_TRUE(w.isMinimized());
    w.windowHandle()->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.inStandby(); }));
    EXPECT_TRUE(normalActiveAndShown());

    // Then a tray comes, and standby again returns through the icon.
    standby(true);
    emit w.RxTrayIcon1->activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(normalActiveAndShown());

    // Minimised and brought back through the icon's return alike.
    standby(false);
    w.RxTrayIcon1Click();
    EXPECT_TRUE(normalActiveAndShown());
}

TEST_F(WindowFaultsTest, WindowKeepsItsPlaceThroughStayOnTopAndStandby)
{
    const QRect start = w.geometry();
    auto keptPlace = [&] {
        // The offscreen screen is narrower than the framed window, so its
        // left edge may be pushed in by the frame's width.
        return QTest::qWaitFor(
            [&] {
                return w.geometry().top() == start.top() && qAbs(w.geometry().left() - start.left()) <= 2
                    && w.geometry().size() == start.size();
            },
            500);
    };
    AppFixture::choose(w.N5);
    EXPECT_TRUE(keptPlace());
    AppFixture::choose(w.N7);
    EXPECT_TRUE(keptPlace());
    clickThroughWindow(w.BtnProperties);
    EXPECT_TRUE(keptPlace());
    clickThroughWindow(w.BtnProperties);
    EXPECT_TRUE(keptPlace());
    standby(true);
    emit w.RxTrayIcon1->activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(keptPlace());
    standby(false);
    w.windowHandle()->showNormal();
    EXPECT_TRUE(keptPlace());
}

TEST_F(WindowFaultsTest, ToolbarTooltipsStillShowAfterThePriorityToggle)
{
    ASSERT_TRUE(tooltipShowsOver(w.BtnNote));
    clickThroughWindow(w.BtnProperties);
    ASSERT_TRUE(w.stayOnTop());
    EXPECT_TRUE(tooltipShowsOver(w.BtnNote));
    EXPECT_TRUE(tooltipShowsOver(w.BtnProperties));
}

}  // namespace

namespace {

// Stand-in for the real browser: once shown in its window it makes a native
// window of its own, which makes Qt re-create that window while it is open,
// as the real browser's native window does on its first showing.
struct NativeWindowMaker : QWidget {
    using QWidget::create;
    using QWidget::destroy;
};

QWidget* createStandInBrowser(QWidget* parent)
{
    auto* browser = new QWidget(parent);
    browser->setObjectName(QStringLiteral("WebBrowser1"));
    return browser;
}

void loadStandInBrowser(QWidget* browser, const QUrl&)
{
    if (browser->testAttribute(Qt::WA_NativeWindow))
        return;
    QTimer::singleShot(0, browser, [browser] {
        browser->setAttribute(Qt::WA_NativeWindow);
        QWidget* window = browser->window();
        (window->*(&NativeWindowMaker::destroy))(true, true);
        (window->*(&NativeWindowMaker::create))(0, true, true);
    });
}

TEST_F(WindowFaultsTest, BranchesWindowIsModalAboveTheMainWindowFromItsFirstShowing)
{
    Txml_form* branches = app.program->Xml_form();
    branches->setBrowserEntryPoints(createStandInBrowser, loadStandInBrowser);
    AppFixture::choose(w.N5);
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        bool transientOfMain = false, modal = false, recreated = false;
        QWindow* first = nullptr;
        QTimer::singleShot(0, [&] { first = branches->windowHandle(); });
        // Once the window is up, and on its first showing once the browser
        // has made its native window (or after 5 s).
        QElapsedTimer since;
        since.start();
        QTimer look;
        look.setInterval(5);
        QObject::connect(&look, &QTimer::timeout, [&] {
            QWindow* handle = branches->windowHandle();
            if (!first || !branches->isVisible() || (showing == 1 && handle == first && since.elapsed() < 5000))
                return;
            look.stop();
            recreated = handle != first;
            transientOfMain = handle && handle->transientParent() == w.windowHandle();
            modal = handle && QGuiApplication::modalWindow() == handle;
            branches->close();
        });
        look.start();
        QTest::mouseClick(w.BtnDelete, Qt::LeftButton);
        EXPECT_EQ(recreated, showing == 1);
        EXPECT_TRUE(transientOfMain);
        EXPECT_TRUE(modal);
        EXPECT_FALSE(branches->isVisible());
    }
}

}  // namespace

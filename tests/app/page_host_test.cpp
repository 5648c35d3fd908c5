/*
 * Tests for the page host and the start page. The fixture puts a host in a shown window and hands
 * it a factory that counts, per page number, how often a page was built and gives each page two
 * edits. The start page is built with the host, and the factory runs for any other page only when
 * that page is first shown or asked for by page(). ShowPage hides the old page at once and moves
 * the new one down from above; switchTo waits for that move to end before a test looks at the
 * pages. The start page tests check the picture button's placement, and check that its hidden
 * link's click reaches the fake services' recorded URLs.
 */
#include "platform/addresses.h"
#include "app/page_host.h"
#include "app/start_page.h"

#include "common/fake_services.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using app::TabcAnimationFrame;

namespace {

// A host in a shown window; each page built by the factory is counted and
// holds two edits, so focus and kept text can be seen.
class HostTest : public ::testing::Test {
protected:
    // The window is owned here and is the parent of `outside` and the host, so deleting it at
    // teardown also deletes them and every built page.
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(600, 450);
        outside = new QLineEdit(window.get());
        outside->setGeometry(400, 10, 100, 22);
        // The factory is the only place pages come from, so builds[number] > 1 would mean a page
        // was built twice.
        host = new TabcAnimationFrame(
            [this](int number, QWidget* parent) {
                ++builds[number];
                auto* page = new ui::TabcPage(parent);
                page->setObjectName(QStringLiteral("abcPage%1").arg(number));
                for (int i = 1; i <= 2; ++i) {
                    auto* edit = new ui::TEdit(page);
                    edit->setObjectName(QStringLiteral("Edit%1").arg(i));
                    edit->setGeometry(10, 30 * i, 100, 22);
                }
                return page;
            },
            window.get());
        // The height of 377 matches the start picture's 377 × 377 size, and it is the distance a
        // new page starts above the host (see the -377 below).
        host->setGeometry(216, 56, 369, 377);
        window->show();
        // Lets the show and the layout finish before any test reads geometry or visibility.
        QApplication::processEvents();
    }

    // Callers must have shown or requested the page first, because pageIfBuilt gives nullptr for a
    // page that has not been built.
    QLineEdit* edit(int page, int i) const
    {
        return host->pageIfBuilt(page)->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i));
    }

    void switchTo(int page)
    {
        host->ShowPage(page);
        // Waits up to 2 s, so later checks see the final placement rather than a page still
        // moving.
        QTRY_VERIFY_WITH_TIMEOUT(!host->isAnimating(), 2000);
    }

    int visiblePages() const
    {
        int n = 0;
        // Only the host's direct child pages are counted, and each visible page adds 1.
        for (auto* p : host->findChildren<ui::TabcPage*>(Qt::FindDirectChildrenOnly))
            n += p->isVisible();
        return n;
    }

    std::unique_ptr<QWidget> window;
    QLineEdit* outside = nullptr;
    TabcAnimationFrame* host = nullptr;
    std::map<int, int> builds;
};

// Records each place the moving page is put at.
class MoveRecorder : public QObject {
public:
    QList<int> ys;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Move)
            ys.append(static_cast<QMoveEvent*>(event)->pos().y());
        // Returning false lets every move still reach the page; the filter only watches.
        return false;
    }
};

} // namespace

TEST_F(HostTest, StartPageShownAtOnceAndOthersBuiltOnFirstShow)
{
    EXPECT_EQ(host->objectName(), "abcAnimationFrame1");
    EXPECT_EQ(host->activePageNumber(), 10);
    EXPECT_FALSE(host->isAnimating());
    EXPECT_EQ(host->activePage()->geometry(), host->rect());
    EXPECT_TRUE(host->activePage()->isVisible());
    EXPECT_EQ(builds, (std::map<int, int> { { 10, 1 } }));
    EXPECT_EQ(host->pageIfBuilt(5), nullptr);

    // Page 5 is built on first show; the second switchTo(5) finds it already built, so builds[5]
    // stays at 1.
    switchTo(5);
    EXPECT_EQ(builds[5], 1);
    EXPECT_EQ(host->activePage(), host->pageIfBuilt(5));
    switchTo(10);
    switchTo(5);
    EXPECT_EQ(builds[5], 1);
    EXPECT_EQ(host->page(5), host->pageIfBuilt(5));
    EXPECT_EQ(visiblePages(), 1);
}

TEST_F(HostTest, NumbersThatAreNotHostPagesDoNothing)
{
    // Gaps inside the range (12, 14, 19–21, 51) and values outside it (0, -1, 64, 1000) are all
    // ignored, and the factory is never called for them; 1 and 63 below are the ends of the valid
    // range.
    for (int number : { 12, 14, 19, 20, 21, 51, 0, -1, 64, 1000 }) {
        SCOPED_TRACE(number);
        host->ShowPage(number);
        EXPECT_EQ(host->page(number), nullptr);
        EXPECT_EQ(host->activePageNumber(), 10);
        EXPECT_FALSE(host->isAnimating());
        EXPECT_EQ(builds.count(number), 0u);
    }
    EXPECT_NE(host->page(1), nullptr);
    EXPECT_NE(host->page(63), nullptr);
}

TEST_F(HostTest, ShowingTheActivePageDoesNothing)
{
    MoveRecorder recorder;
    host->activePage()->installEventFilter(&recorder);
    host->ShowPage(10);
    EXPECT_FALSE(host->isAnimating());
    EXPECT_TRUE(recorder.ys.isEmpty());
    EXPECT_EQ(host->activePage()->geometry(), host->rect());
}

TEST_F(HostTest, NewPageMovesInFromAboveInFiveSteps)
{
    // Builds page 7 without showing it, so the recorder is in place before the first move.
    host->page(7);
    MoveRecorder recorder;
    host->pageIfBuilt(7)->installEventFilter(&recorder);
    QElapsedTimer clock;
    clock.start();
    host->ShowPage(7);
    EXPECT_FALSE(host->pageIfBuilt(10)->isVisible()); // the old page goes at once
    EXPECT_TRUE(host->isAnimating());
    QTRY_VERIFY_WITH_TIMEOUT(!host->isAnimating(), 2000);
    EXPECT_GE(clock.elapsed(), 250);

    // Traced: the first move puts the page at -377, which is minus the host's height, then five
    // moves go strictly down to 0, giving six recorded positions.
    EXPECT_EQ(recorder.ys.first(), -377);
    EXPECT_EQ(recorder.ys.last(), 0);
    EXPECT_EQ(recorder.ys.size(), 6); // placed above, then 5 steps down
    for (int i = 1; i < recorder.ys.size(); ++i)
        EXPECT_GT(recorder.ys[i], recorder.ys[i - 1]);
    EXPECT_EQ(host->activePage()->geometry(), host->rect());
    EXPECT_EQ(visiblePages(), 1);
}

TEST_F(HostTest, SwitchDuringAnimationEndsThePreviousOne)
{
    host->ShowPage(5);
    // A second switch while page 5 is still moving sends 5 straight to its end state, which is
    // hidden and filling the host.
    host->ShowPage(6);
    EXPECT_FALSE(host->pageIfBuilt(5)->isVisible());
    EXPECT_EQ(host->pageIfBuilt(5)->geometry(), host->rect());
    host->ShowPage(10);
    QTRY_VERIFY_WITH_TIMEOUT(!host->isAnimating(), 2000);
    EXPECT_EQ(host->activePageNumber(), 10);
    EXPECT_EQ(visiblePages(), 1);
    for (int number : { 5, 6, 10 })
        EXPECT_EQ(host->pageIfBuilt(number)->geometry(), host->rect()) << number;
}

TEST_F(HostTest, PagesFillTheHostWhenItIsResized)
{
    host->ShowPage(5);
    // Resizing in mid-move still leaves both pages, the hidden page 10 too, at the new 300 × 200
    // size.
    host->resize(300, 200);
    QTRY_VERIFY_WITH_TIMEOUT(!host->isAnimating(), 2000);
    EXPECT_EQ(host->pageIfBuilt(5)->geometry(), QRect(0, 0, 300, 200));
    EXPECT_EQ(host->pageIfBuilt(10)->geometry(), QRect(0, 0, 300, 200));
}

TEST_F(HostTest, PageKeepsItsStateWhileHidden)
{
    switchTo(5);
    edit(5, 2)->setText(QStringLiteral("12,5"));
    // The page widget is kept, not rebuilt, so its edit text survives the round trip.
    switchTo(6);
    switchTo(5);
    EXPECT_EQ(edit(5, 2)->text(), "12,5");
}

TEST_F(HostTest, FocusFollowsToTheNewPageOnlyFromInsideTheOld)
{
    // Without an active window, setFocus gives no real focus and the first check would fail.
    window->activateWindow();
    edit(10, 2)->setFocus();
    ASSERT_TRUE(edit(10, 2)->hasFocus());
    switchTo(5);
    EXPECT_TRUE(edit(5, 1)->hasFocus());

    // Focus that is outside the host stays where it is when the page changes.
    outside->setFocus();
    switchTo(6);
    EXPECT_TRUE(outside->hasFocus());
}

TEST(StartPage, PictureButtonAndHiddenLink)
{
    QWidget window;
    auto* page = new app::StartPage(&window);
    EXPECT_EQ(page->objectName(), "abcPage10");
    EXPECT_EQ(page->Image1->pixmap().size(), QSize(377, 377));
    EXPECT_EQ(page->Image1->geometry(), QRect(0, 0, 377, 377));
    EXPECT_EQ(page->RzBmpButton1->caption(), "Филиалы ВМР");
    EXPECT_EQ(page->RzBmpButton1->geometry().topLeft(), QPoint(24, 64));
    EXPECT_EQ(page->RzBmpButton1->width(), 177);
    EXPECT_EQ(page->RzBmpButton1->cursor().shape(), Qt::PointingHandCursor);
    // No mouse-move handler is bound.
    EXPECT_FALSE(page->OnMouseMove);

    EXPECT_TRUE(page->abcURLLabel2->isHidden());
    EXPECT_EQ(page->abcURLLabel2->caption(), QString::fromUtf8(app::addresses::productWebAddress));
    // The menu's web link runs the hidden label's click.
    ui::runHandler(page->abcURLLabel2->OnClick);
    ASSERT_EQ(testing_support::fakes().openedUrls.size(), 1);
    EXPECT_EQ(testing_support::fakes().openedUrls[0], QUrl(QString::fromUtf8(app::addresses::productWebAddress)));
}

TEST(StartPage, ButtonClickRunsTheBoundHandler)
{
    app::StartPage page(nullptr);
    int clicks = 0;
    page.RzBmpButton1->OnClick = [&] { ++clicks; };
    // The page must be shown for the simulated click to reach the button.
    page.show();
    QTest::mouseClick(page.RzBmpButton1, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// Dragging product-list items with the mouse, within and between the lists of
// both side panels. The mouse events go through the window as the pointer's
// would, so Qt's own routing and grabs apply.
#include "app/navigation.h"

#include "common/app_fixture.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTabBar>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

using app::ButtonBar;
using app::ButtonList;
using app::ProductPanel;

namespace {

QStringList captions(const ButtonList* list)
{
    QStringList out;
    for (const auto& item : list->items())
        out << item.caption;
    return out;
}

// The mouse of a user over one top-level window.
class Mouse {
public:
    explicit Mouse(QWidget* top)
        : m_top(top)
    {
    }

    QPoint at(const QWidget* w, QPoint pos) const { return w->mapTo(m_top, pos); }
    void press(const QWidget* w, QPoint pos) { QTest::mousePress(handle(), Qt::LeftButton, {}, at(w, pos)); }
    void move(const QWidget* w, QPoint pos) { QTest::mouseMove(handle(), at(w, pos)); }
    void release(const QWidget* w, QPoint pos) { QTest::mouseRelease(handle(), Qt::LeftButton, {}, at(w, pos)); }
    // Presses on an item and moves just past the drag distance, downwards.
    void startDrag(const ButtonList* list, int index)
    {
        const QPoint start = list->itemRect(index).center();
        press(list, start);
        move(list, start + QPoint(0, QApplication::startDragDistance()));
    }
    void escape() { QTest::keyClick(handle(), Qt::Key_Escape); }

private:
    QWindow* handle() const { return m_top->windowHandle(); }
    QWidget* m_top;
};

// A point in the upper half of item `index`, where a drop lands before it;
// past the last item, below the last one.
QPoint placePoint(const ButtonList* list, int index)
{
    if (index < list->items().size())
        return list->itemRect(index).center() - QPoint(0, list->itemRect(index).height() / 4);
    return list->itemRect(index - 1).bottomLeft() + QPoint(list->width() / 2, 4);
}

// Whether the list shows the drop marker, a white line, across the gap before
// item `index` (past the last item, below it).
bool markerShownAt(ButtonList* list, int index)
{
    const int y = index < list->items().size() ? list->itemRect(index).top() : list->itemRect(index - 1).bottom() + 1;
    const QImage image = list->grab().toImage();
    const int x = list->width() / 2;
    return image.pixelColor(x, y - 1) == QColor(Qt::white) && image.pixelColor(x, y) == QColor(Qt::white);
}

// Both side panels at the main window's places, recording item clicks.
class DragDropTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(build()); }

    // Fresh panels in a fresh window, the lists as at start.
    void build()
    {
        clicked.clear();
        mouse.reset();
        window = std::make_unique<QWidget>();
        window->resize(799, 461);
        left = new ProductPanel(ProductPanel::Left, window.get());
        left->setGeometry(8, 56, 201, 377);
        right = new ProductPanel(ProductPanel::Right, window.get());
        right->setGeometry(592, 56, 201, 377);
        for (ProductPanel* panel : { left, right })
            panel->OnClickItem = [this](int page) { clicked.append(page); };
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        mouse = std::make_unique<Mouse>(window.get());
    }

    ButtonList* list(const char* name) const
    {
        ButtonList* l = left->list(QString::fromUtf8(name));
        return l ? l : right->list(QString::fromUtf8(name));
    }

    // Opens the list's tab and group directly.
    ButtonList* openList(const char* name)
    {
        ButtonList* l = list(name);
        ProductPanel* panel = left->isAncestorOf(l) ? left : right;
        ButtonBar* bar = panel->barOf(l);
        panel->setCurrentWidget(bar->parentWidget());
        bar->setOpenGroup(bar->indexOfList(l), false);
        QApplication::processEvents();
        return l;
    }

    QList<ButtonList*> allLists() const
    {
        return left->findChildren<ButtonList*>() + right->findChildren<ButtonList*>();
    }

    // No drag left behind: no marker, no mouse grab, the usual cursor.
    void expectIdle() const
    {
        for (const ButtonList* l : allLists()) {
            EXPECT_FALSE(l->isDragging()) << l->objectName().toStdString();
            EXPECT_EQ(l->dropMarker(), -1) << l->objectName().toStdString();
        }
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }

    // Every linked page on exactly one item of the two panels.
    void expectEveryPageOnce() const
    {
        QList<int> pages;
        for (const ButtonList* l : allLists())
            for (const auto& item : l->items()) {
                pages.append(item.page);
                EXPECT_EQ(item.tag, 0);
            }
        QList<int> expected;
        for (const auto& item : app::navigationItems())
            expected.append(item.page);
        std::sort(pages.begin(), pages.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(pages, expected);
    }

    std::unique_ptr<QWidget> window;
    ProductPanel* left = nullptr;
    ProductPanel* right = nullptr;
    std::unique_ptr<Mouse> mouse;
    QList<int> clicked;
};

} // namespace

TEST_F(DragDropTest, DropReordersItsOwnList)
{
    const QStringList pipes = captions(list("abcButtonList5"));
    QList<int> pages;
    for (const auto& item : list("abcButtonList5")->items())
        pages << item.page;
    const struct {
        int from;
        int place; // counted before the move
        QList<int> order; // positions of the old list, in the new order
    } cases[] = {
        { 0, 3, { 1, 2, 0, 3, 4, 5 } },
        { 0, 6, { 1, 2, 3, 4, 5, 0 } },
        { 5, 0, { 5, 0, 1, 2, 3, 4 } },
        { 4, 2, { 0, 1, 4, 2, 3, 5 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " to " << c.place);
        ASSERT_NO_FATAL_FAILURE(build());
        ButtonList* l = openList("abcButtonList5");
        mouse->startDrag(l, c.from);
        ASSERT_TRUE(l->isDragging());
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ClosedHandCursor);
        mouse->move(l, placePoint(l, c.place));
        EXPECT_EQ(l->dropMarker(), c.place);
        EXPECT_TRUE(markerShownAt(l, c.place));
        mouse->release(l, placePoint(l, c.place));
        QStringList expected;
        for (int i : c.order)
            expected << pipes[i];
        EXPECT_EQ(captions(l), expected);
        EXPECT_EQ(l->items()[l->indexOf(pipes[c.from])].page, pages[c.from]);
        EXPECT_TRUE(clicked.isEmpty()); // the press became a drag, not a click
        // The item under the mouse is the one that now lies there.
        EXPECT_EQ(l->hoverIndex(), l->itemAt(placePoint(l, c.place)));
        expectIdle();
    }
}

TEST_F(DragDropTest, KeptItemStaysMarkedThroughMoves)
{
    ButtonList* round = openList("abcButtonList17");
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, mouse->at(round, round->itemRect(0).center()));
    ASSERT_EQ(round->markedIndex(), 0);
    ButtonList* beams = openList("abcButtonList1");
    const QString marked = beams->items()[1].caption;
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, mouse->at(beams, beams->itemRect(1).center()));
    ASSERT_EQ(clicked, QList<int>({ 24, 5 }));
    ASSERT_EQ(beams->markedIndex(), 1);

    mouse->startDrag(beams, 3);
    mouse->release(beams, placePoint(beams, 0)); // another item moves in front of it
    EXPECT_EQ(beams->items()[beams->markedIndex()].caption, marked);
    EXPECT_EQ(beams->markedIndex(), 2);

    mouse->startDrag(beams, 2); // the marked item itself
    mouse->release(beams, placePoint(beams, 5));
    EXPECT_EQ(beams->markedIndex(), 4);
    EXPECT_EQ(beams->items()[4].caption, marked);

    // Moved to another list it leaves its own list without a mark; the other
    // list keeps the item it marked.
    mouse->startDrag(beams, 4);
    mouse->move(left->tabBar(), left->tabBar()->tabRect(1).center()); // "Металлопрокат"
    ASSERT_TRUE(round->isVisible());
    mouse->release(round, placePoint(round, 0));
    EXPECT_EQ(captions(round), QStringList({ marked, "Круг (ГОСТ 2590-88)" }));
    EXPECT_EQ(round->markedIndex(), 1);
    EXPECT_EQ(beams->markedIndex(), -1);
    EXPECT_EQ(beams->hoverIndex(), -1);
    EXPECT_EQ(round->hoverIndex(), 0);
    expectIdle();
    expectEveryPageOnce();
}

// Over a closed group's button the group opens; over a tab its sheet shows;
// so every list of both panels can be reached while the button is held.
TEST_F(DragDropTest, MovesToOtherListsOfBothPanels)
{
    ButtonList* sheets = openList("abcButtonList2");
    ButtonBar* bar1 = left->bar("abcButtonBar1");
    ButtonList* rails = list("abcButtonList4");

    mouse->startDrag(sheets, 1); // "Лист стальной холоднокатаный"
    mouse->move(bar1->groupButton(2), QPoint(10, 10)); // "Рельсы"
    EXPECT_EQ(bar1->openGroupCaption(), "Рельсы");
    bar1->finishAnimation();
    ASSERT_TRUE(rails->isVisible());
    EXPECT_FALSE(sheets->isVisible());
    mouse->move(rails, placePoint(rails, 1));
    EXPECT_EQ(rails->dropMarker(), 1);
    mouse->release(rails, placePoint(rails, 1));
    EXPECT_EQ(captions(rails), QStringList({ "Железнодорожный", "Лист стальной холоднокатаный", "Крановые" }));
    EXPECT_EQ(sheets->items().size(), 3);
    EXPECT_TRUE(clicked.isEmpty());
    expectIdle();

    // To another tab of the same panel: its source list is hidden on the way.
    ButtonList* nuts = list("abcButtonList35"); // "Метизы", open at start
    mouse->startDrag(rails, 0);
    mouse->move(left->tabBar(), left->tabBar()->tabRect(3).center());
    ASSERT_TRUE(nuts->isVisible());
    EXPECT_FALSE(rails->isVisible());
    mouse->release(nuts, placePoint(nuts, 1));
    EXPECT_EQ(captions(nuts), QStringList({ "Гайка стальная с крупным шагом резьбы", "Железнодорожный" }));
    expectIdle();

    // To the other panel; the list it leaves empty keeps its group and takes
    // a drop back.
    ButtonList* tin = openList("abcButtonList15");
    ButtonList* rope = list("abcButtonList22");
    mouse->startDrag(tin, 0);
    mouse->move(rope, placePoint(rope, 0));
    EXPECT_EQ(rope->dropMarker(), 0);
    mouse->release(rope, placePoint(rope, 0));
    EXPECT_EQ(captions(rope), QStringList({ "Жесть в листах", "Канат двойной свивки 6х19 (1+6+6/6)+1 о.с." }));
    EXPECT_TRUE(tin->items().isEmpty());
    EXPECT_TRUE(tin->isVisible());
    EXPECT_EQ(bar1->openGroupCaption(), "Жесть");
    EXPECT_EQ(bar1->groupCount(), 9);

    mouse->startDrag(rope, 1);
    mouse->move(tin, QPoint(tin->width() / 2, tin->height() / 2));
    EXPECT_EQ(tin->dropMarker(), 0);
    mouse->release(tin, QPoint(tin->width() / 2, tin->height() / 2));
    EXPECT_EQ(captions(tin), QStringList({ "Канат двойной свивки 6х19 (1+6+6/6)+1 о.с." }));
    EXPECT_EQ(captions(rope), QStringList({ "Жесть в листах" }));
    expectIdle();
    expectEveryPageOnce();

    // Each moved item still links its own page.
    for (auto [l, index, page] : { std::tuple { rope, 0, 27 }, std::tuple { tin, 0, 59 } }) {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, mouse->at(l, l->itemRect(index).center()));
        EXPECT_EQ(clicked.takeLast(), page);
    }
}

// After a drop the item under the pointer is underlined, and only while the
// pointer stays over it: leaving the list, at once or after moving over its
// other items, leaves no item of any list underlined.
TEST_F(DragDropTest, HoverFollowsThePointerAfterADrop)
{
    const struct {
        const char* where;
        const char* from;
        const char* to;
        bool movesInside; // over another item of the list before it leaves
        bool uncounted = false; // Qt does not count the mouse in the list after the drop
    } cases[] = {
        { "another list, out at once", "abcButtonList7", "abcButtonList22", false },
        { "another list, out past its items", "abcButtonList7", "abcButtonList22", true },
        { "its own list, out at once", "abcButtonList5", "abcButtonList5", false },
        { "another list not entered by Qt", "abcButtonList7", "abcButtonList22", false, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        ASSERT_NO_FATAL_FAILURE(build());
        ButtonList* from = openList(c.from);
        ButtonList* to = list(c.to);
        mouse->startDrag(from, 0);
        const QPoint over = placePoint(to, 1);
        mouse->move(to, over);
        mouse->release(to, over);
        ASSERT_EQ(to->hoverIndex(), to->itemAt(over));
        ASSERT_GE(to->hoverIndex(), 0);
        if (c.uncounted) {
            // A window system after whose grab Qt never counts the mouse in
            // the list: the list would get no leave event, so shows no underline.
            to->setAttribute(Qt::WA_UnderMouse, false);
            EXPECT_EQ(to->hoverIndex(), -1);
        }
        if (c.movesInside) {
            mouse->move(to, to->itemRect(0).center());
            EXPECT_EQ(to->hoverIndex(), 0);
        }
        mouse->move(window.get(), QPoint(400, 200)); // the page host's place
        for (const ButtonList* l : allLists())
            EXPECT_EQ(l->hoverIndex(), -1) << l->objectName().toStdString();
        expectIdle();
    }
}

TEST_F(DragDropTest, DropOutsideOrOnItsOwnPlaceChangesNothing)
{
    ButtonList* wires = openList("abcButtonList19");
    const QStringList before = captions(wires);
    const struct {
        const char* where;
        QWidget* over;
        QPoint at;
    } cases[] = {
        { "page host", window.get(), QPoint(400, 200) },
        { "outside the window", window.get(), QPoint(900, 200) },
        { "group button", left->bar("abcButtonBar3")->groupButton(0), QPoint(5, 5) },
        { "its own item", wires, wires->itemRect(2).center() },
        { "gap above it", wires, placePoint(wires, 2) },
        { "gap below it", wires, placePoint(wires, 3) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        mouse->startDrag(wires, 2);
        mouse->move(c.over, c.at);
        mouse->release(c.over, c.at);
        left->bar("abcButtonBar3")->setOpenGroup(1, false);
        EXPECT_EQ(captions(wires), before);
        EXPECT_TRUE(clicked.isEmpty());
        expectIdle();
    }
}

TEST_F(DragDropTest, EscCancelsTheDrag)
{
    ButtonList* channels = openList("abcButtonList7");
    ButtonList* rope = list("abcButtonList22");
    const QStringList before = captions(channels);
    mouse->startDrag(channels, 0);
    mouse->move(rope, placePoint(rope, 0));
    ASSERT_EQ(rope->dropMarker(), 0);
    mouse->escape();
    expectIdle();
    // The button still held moves on and goes up over the other list.
    mouse->move(rope, placePoint(rope, 1));
    mouse->release(rope, placePoint(rope, 1));
    EXPECT_EQ(captions(channels), before);
    EXPECT_EQ(rope->items().size(), 1);
    EXPECT_TRUE(clicked.isEmpty());
    expectIdle();

    // The lists answer the mouse as before.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, mouse->at(channels, channels->itemRect(1).center()));
    EXPECT_EQ(clicked, QList<int> { 15 });
}

TEST_F(DragDropTest, PressWithoutDragIsAClick)
{
    ButtonList* pipes = openList("abcButtonList5");
    const QPoint start = pipes->itemRect(1).center();
    mouse->press(pipes, start);
    mouse->move(pipes, start + QPoint(QApplication::startDragDistance() - 1, 0));
    EXPECT_FALSE(pipes->isDragging());
    mouse->release(pipes, start + QPoint(QApplication::startDragDistance() - 1, 0));
    EXPECT_EQ(clicked, QList<int> { 34 });
    expectIdle();
}

// Text or files dragged from another program find no list that takes them.
TEST_F(DragDropTest, ForeignDropsAreRefused)
{
    ButtonList* pipes = openList("abcButtonList5");
    const QStringList before = captions(pipes);
    for (QWidget* w = pipes; w; w = w->parentWidget())
        EXPECT_FALSE(w->acceptDrops()) << w->metaObject()->className();

    QMimeData text;
    text.setText(QStringLiteral("Водогазопроводные"));
    QMimeData files;
    files.setUrls({ QUrl::fromLocalFile(QStringLiteral("/tmp/list.txt")) });
    for (const QMimeData* data : { &text, &files }) {
        const QPoint at = pipes->itemRect(0).center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pipes, &enter);
        EXPECT_FALSE(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(pipes, &drop);
        EXPECT_FALSE(drop.isAccepted());
    }
    EXPECT_EQ(captions(pipes), before);
    EXPECT_EQ(pipes->dropMarker(), -1);
}

// In the whole program: an item moved to the other panel shows its page with
// the same status texts and report as from its own list.
TEST(DragDropProgram, MovedItemShowsItsPageAsBefore)
{
    testing_support::AppFixture app;
    TForm5& w = app.main();
    ASSERT_TRUE(app.clickItem("abcButtonList15", QStringLiteral("Жесть в листах")));
    ASSERT_EQ(app.activePageNumber(), 27);
    app.hoverActivePage();
    const QString status = app.panel0();
    const QStringList report = app.viewReport();
    ASSERT_FALSE(status.isEmpty());
    ASSERT_FALSE(report.isEmpty());
    testing_support::AppFixture::choose(w.N9);
    app.host().finishAnimation();
    w.setStatusText(QStringLiteral("x"));

    ButtonList* tin = w.PageControl1->list(QStringLiteral("abcButtonList15"));
    ButtonList* profile = w.PageControl2->list(QStringLiteral("abcButtonList36"));
    Mouse mouse(&w);
    mouse.startDrag(tin, 0);
    QTabBar* tabs = w.PageControl2->tabBar();
    mouse.move(tabs, tabs->tabRect(1).center()); // "Профильные трубы"
    ASSERT_TRUE(profile->isVisible());
    mouse.move(profile, placePoint(profile, 1));
    mouse.release(profile, placePoint(profile, 1));
    EXPECT_EQ(app.activePageNumber(), 10);
    EXPECT_EQ(app.panel0(), QStringLiteral("x"));
    ASSERT_EQ(captions(profile), QStringList({ "Трубы стальные квадратные", "Жесть в листах" }));

    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, mouse.at(profile, profile->itemRect(1).center()));
    app.host().finishAnimation();
    EXPECT_EQ(app.activePageNumber(), 27);
    EXPECT_EQ(app.panel0(), QString());
    app.hoverActivePage();
    EXPECT_EQ(app.panel0(), status);
    EXPECT_EQ(app.viewReport(), report);
}

/*
 * Tests the two side panels of product navigation and the item table they are built from. The
 * table tests check that navigationItems holds 55 items in 27 lists, with every page from 1 to 63
 * but eight linked exactly once, and captions exact to the character. PanelsTest builds a left and
 * a right ProductPanel at the main window's sizes in a shown window. It records each page passed
 * to OnClickItem and counts OnMouseMove calls. Its openList helper opens an item's tab and group
 * by real clicks and ends the group animation before an item is clicked.
 */
#include "app/navigation.h"

#include "common/fake_services.h"
#include "ui/errors.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using app::ButtonBar;
using app::ButtonList;
using app::ProductPanel;

namespace {

// Both side panels, shown at the main window's sizes, recording item clicks.
class PanelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window is owned by the fixture. The panels are its children and are destroyed with
        // it after each test.
        window = std::make_unique<QWidget>();
        window->resize(799, 461);
        left = new ProductPanel(ProductPanel::Left, window.get());
        left->setGeometry(8, 56, 201, 377);
        right = new ProductPanel(ProductPanel::Right, window.get());
        right->setGeometry(592, 56, 201, 377);
        for (ProductPanel* panel : { left, right }) {
            panel->OnClickItem = [this](int page) { clicked.append(page); };
            panel->OnMouseMove = [this] { ++panelMoves; };
        }
        // The window is shown and events are processed, so visibility and layout are real before
        // any test checks isVisible or item rectangles.
        window->show();
        QApplication::processEvents();
    }

    // Any name the left panel does not know is looked up on the right.
    ProductPanel* panelOf(const QString& list) const { return left->list(list) ? left : right; }

    // Opens the list's tab and group the way a user does, by clicking them.
    ButtonList* openList(const QString& name)
    {
        ProductPanel* panel = panelOf(name);
        ButtonList* list = panel->list(name);
        ButtonBar* bar = panel->barOf(list);
        panel->setCurrentWidget(bar->parentWidget());
        QApplication::processEvents();
        const int group = bar->indexOfList(list);
        // Clicking the open group's button changes nothing, so the click is made only when another
        // group is open. finishAnimation gives the list its final geometry before an item is
        // clicked.
        if (bar->openGroup() != group) {
            QTest::mouseClick(bar->groupButton(group), Qt::LeftButton);
            bar->finishAnimation();
        }
        return list;
    }

    void mouseClickItem(ButtonList* list, int index)
    {
        // Clicks the centre of the item's rectangle, given in the list's own coordinates.
        QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, list->itemRect(index).center());
    }

    void moveOver(QWidget* w, QPoint at)
    {
        // The move is sent straight to the widget with no button held, bypassing the window. So
        // only that widget and its event handling see it, unlike the window-level moves of the
        // hover test.
        QMouseEvent move(
            QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }

    std::unique_ptr<QWidget> window;
    ProductPanel* left = nullptr;
    ProductPanel* right = nullptr;
    QList<int> clicked;
    int panelMoves = 0;
};

} // namespace

TEST(NavigationTable, LinksEveryCalculatorPageExactlyOnce)
{
    const auto items = app::navigationItems();
    ASSERT_EQ(items.size(), 55u);

    QSet<QString> lists;
    std::map<int, int> links;
    for (const auto& item : items) {
        lists.insert(QString::fromUtf8(item.list));
        ++links[item.page];
    }
    EXPECT_EQ(lists.size(), 27);
    // The map's size is checked before the loop because links[page] below inserts a zero entry for
    // each unlinked page. Fifty-five distinct pages for 55 items also means no page appears twice.
    EXPECT_EQ(links.size(), 55u);

    // Every page of the host but the start page and the pocket calculator.
    const QSet<int> notLinked = { 10, 12, 14, 19, 20, 21, 51, 60 };
    for (int page = 1; page <= 63; ++page)
        EXPECT_EQ(links[page], notLinked.contains(page) ? 0 : 1) << "page " << page;
}

TEST(NavigationTable, CaptionsAsTheyStand)
{
    std::map<int, QString> captionOf;
    for (const auto& item : app::navigationItems())
        captionOf[item.page] = QString::fromUtf8(item.caption);
    // The captions must match exactly, including the trailing space on page 39 and the space after
    // the hyphen on page 52.
    EXPECT_EQ(captionOf[39], QStringLiteral("Лента стальная горячекатанная "));
    EXPECT_EQ(captionOf[1], QStringLiteral("Двутавры дополнительной серии (Д)"));
    EXPECT_EQ(captionOf[52], QStringLiteral("Проволока из оловянно- цинковой бронзы"));
    EXPECT_EQ(captionOf[59], QStringLiteral("Канат двойной свивки 6х19 (1+6+6/6)+1 о.с."));
    EXPECT_EQ(captionOf[17], QStringLiteral("Специальные для вогоностроения"));
    EXPECT_EQ(captionOf[9], QStringLiteral("Ромбочное рифление"));
}

TEST_F(PanelsTest, TabsAndBarsOfBothPanels)
{
    struct Tab {
        ProductPanel* panel;
        const char* sheet;
        const char* caption;
        const char* bar;
    };
    const Tab tabs[] = {
        { left, "TabSheet1", "Металлоизделия", "abcButtonBar1" },
        { left, "TabSheet2", "Металлопрокат", "abcButtonBar2" },
        { left, "TabSheet3", "Цветной прокат", "abcButtonBar3" },
        { left, "TabSheet8", "Метизы", "abcButtonBar4" },
        { right, "TabSheet4", "Стальные канаты", "abcButtonBar5" },
        { right, "TabSheet7", "Профильные трубы", "abcButtonBar7" },
    };
    EXPECT_EQ(left->objectName(), "PageControl1");
    EXPECT_EQ(right->objectName(), "PageControl2");
    EXPECT_EQ(left->tabPosition(), QTabWidget::West);
    EXPECT_EQ(right->tabPosition(), QTabWidget::East);
    EXPECT_EQ(left->count(), 4);
    EXPECT_EQ(right->count(), 2);
    EXPECT_EQ(left->currentIndex(), 0);
    EXPECT_EQ(right->currentIndex(), 0);
    int index[2] = { 0, 0 };
    for (const Tab& tab : tabs) {
        // One running tab index is kept per panel, 0 for the left and 1 for the right. Each
        // panel's rows are counted from its own first tab.
        int& i = index[tab.panel == right];
        SCOPED_TRACE(tab.sheet);
        EXPECT_EQ(tab.panel->widget(i)->objectName(), tab.sheet);
        EXPECT_EQ(tab.panel->tabText(i), QString::fromUtf8(tab.caption));
        ButtonBar* bar = tab.panel->bar(QString::fromUtf8(tab.bar));
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->parentWidget(), tab.panel->widget(i));
        ++i;
    }
    // Both bars sit at a fixed place in their sheets and are 160 by 357.
    EXPECT_EQ(left->bar("abcButtonBar1")->geometry(), QRect(8, 4, 160, 357));
    EXPECT_EQ(right->bar("abcButtonBar7")->geometry(), QRect(6, 4, 160, 357));
}

// The widgets hold the table's lists, groups and items in order.
TEST_F(PanelsTest, ListsHoldTheTableItemsInOrder)
{
    std::map<QString, int> seen;
    int total = 0;
    for (const auto& item : app::navigationItems()) {
        const QString name = QString::fromUtf8(item.list);
        ButtonList* list = panelOf(name)->list(name);
        ASSERT_TRUE(list) << name.toStdString();
        // seen counts the rows already met for each list, so the n-th table row of a list is
        // compared with that list's n-th item. The loop after this one checks that no list holds
        // extra items.
        const int i = seen[name]++;
        ASSERT_LT(i, list->items().size());
        EXPECT_EQ(list->items()[i].caption, QString::fromUtf8(item.caption));
        EXPECT_EQ(list->items()[i].page, item.page);
        // kept belongs to the list, so every row of one list must carry the same kept value.
        EXPECT_EQ(list->kept(), item.kept) << name.toStdString();
        ButtonBar* bar = panelOf(name)->barOf(list);
        // item.bar is a number, formatted into the bar's object name.
        EXPECT_EQ(bar->objectName(), QStringLiteral("abcButtonBar%1").arg(item.bar));
        EXPECT_EQ(bar->groupCaption(bar->indexOfList(list)), QString::fromUtf8(item.group));
        ++total;
    }
    for (const auto& [name, count] : seen)
        EXPECT_EQ(panelOf(name)->list(name)->items().size(), count) << name.toStdString();
    EXPECT_EQ(left->findChildren<ButtonList*>().size() + right->findChildren<ButtonList*>().size(), 27);
    EXPECT_EQ(total, 55);
}

TEST_F(PanelsTest, OpenGroupsAtStart)
{
    const std::pair<const char*, const char*> open[] = {
        { "abcButtonBar1", "Жесть" },
        { "abcButtonBar2", "Шпунт" },
        { "abcButtonBar3", "Гайка" },
        { "abcButtonBar4", "Гайка" },
        { "abcButtonBar5", "Канат двойной свивки" },
        { "abcButtonBar7", "Профильные трубы" },
    };
    for (const auto& [name, group] : open) {
        ButtonBar* bar = left->bar(name) ? left->bar(name) : right->bar(name);
        EXPECT_EQ(bar->openGroupCaption(), QString::fromUtf8(group)) << name;
    }
    // What the user sees: the "Жесть" list on the left, the rope list on the right.
    EXPECT_TRUE(left->list("abcButtonList15")->isVisible());
    EXPECT_FALSE(left->list("abcButtonList1")->isVisible());
    EXPECT_TRUE(right->list("abcButtonList22")->isVisible());
}

// Every item, clicked with the mouse after opening its tab and group, reports its page.
TEST_F(PanelsTest, MouseClickOnEveryItemReportsItsPage)
{
    for (const auto& item : app::navigationItems()) {
        const QString name = QString::fromUtf8(item.list);
        ButtonList* list = openList(name);
        ASSERT_TRUE(list->isVisible()) << name.toStdString();
        // The containment check makes sure the item lies within the list's visible area, so the
        // click lands on it. clicked is emptied first, so each click must report exactly its one
        // page.
        const int index = list->indexOf(QString::fromUtf8(item.caption));
        ASSERT_TRUE(list->rect().contains(list->itemRect(index))) << item.caption;
        clicked.clear();
        mouseClickItem(list, index);
        EXPECT_EQ(clicked, QList<int> { item.page }) << item.caption;
    }
}

TEST_F(PanelsTest, KeptListsKeepTheClickedItemMarked)
{
    ButtonList* beams = openList("abcButtonList1");
    mouseClickItem(beams, 2);
    EXPECT_EQ(clicked, QList<int> { 1 });
    EXPECT_EQ(beams->markedIndex(), 2);
    mouseClickItem(beams, 0);
    EXPECT_EQ(beams->markedIndex(), 0);

    // abcButtonList2 is not kept: its click reports page 57 but marks nothing, leaving -1.
    ButtonList* sheets = openList("abcButtonList2");
    mouseClickItem(sheets, 1);
    EXPECT_EQ(clicked.last(), 57);
    EXPECT_EQ(sheets->markedIndex(), -1);

    // The mark stays while the group is closed and opened again.
    openList("abcButtonList1");
    EXPECT_EQ(beams->markedIndex(), 0);
}

TEST_F(PanelsTest, PressAndReleaseOnDifferentItemsIsNoClick)
{
    ButtonList* beams = openList("abcButtonList1");
    QTest::mousePress(beams, Qt::LeftButton, Qt::NoModifier, beams->itemRect(0).center());
    // The press on item 0 is released over item 1, and a right click follows. Neither reports a
    // page nor marks an item.
    QTest::mouseRelease(beams, Qt::LeftButton, Qt::NoModifier, beams->itemRect(1).center());
    QTest::mouseClick(beams, Qt::RightButton, Qt::NoModifier, beams->itemRect(1).center());
    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_EQ(beams->markedIndex(), -1);
}

TEST_F(PanelsTest, ClickItemHelperOpensTabAndGroup)
{
    EXPECT_TRUE(left->clickItem("abcButtonList19", "Проволока нейзильберовая"));
    EXPECT_EQ(clicked, QList<int> { 56 });
    EXPECT_EQ(left->currentWidget()->objectName(), "TabSheet3");
    EXPECT_EQ(left->bar("abcButtonBar3")->openGroupCaption(), "Проволока");
    // clickItem returns false, reporting nothing, for a caption its list lacks. It also returns
    // false for a list that belongs to the other panel, as abcButtonList22 is on the right.
    EXPECT_FALSE(left->clickItem("abcButtonList19", "Нет такого"));
    EXPECT_FALSE(left->clickItem("abcButtonList22", "Канат двойной свивки 6х19 (1+6+6/6)+1 о.с."));
    EXPECT_EQ(clicked.size(), 1);
}

TEST_F(PanelsTest, AccordionOpensOneGroupAtATime)
{
    ButtonBar* bar = left->bar("abcButtonBar1");
    ButtonList* tin = left->list("abcButtonList15");
    ButtonList* sheets = left->list("abcButtonList2");
    // This is the height left for the open group's list once every group button has its row.
    const int room = bar->height() - bar->groupCount() * ButtonBar::kButtonHeight;

    QTest::mouseClick(bar->groupButton(1), Qt::LeftButton); // "Лист"
    EXPECT_EQ(bar->openGroupCaption(), "Лист");
    EXPECT_TRUE(bar->isAnimating());
    // A further click while the first opening runs ends that one cleanly.
    QTest::mouseClick(bar->groupButton(2), Qt::LeftButton); // "Рельсы"
    EXPECT_EQ(bar->openGroupCaption(), "Рельсы");
    EXPECT_FALSE(tin->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!bar->isAnimating(), 2000);

    ButtonList* rails = left->list("abcButtonList4");
    EXPECT_TRUE(rails->isVisible());
    EXPECT_FALSE(sheets->isVisible());
    EXPECT_FALSE(tin->isVisible());
    // Group 2's list sits below the buttons of groups 0 to 2 and fills the room. The remaining
    // buttons are pushed to the bar's bottom edge.
    EXPECT_EQ(rails->geometry(), QRect(0, 3 * ButtonBar::kButtonHeight, bar->width(), room));
    // The buttons after the open group sit at the bottom of the bar.
    EXPECT_EQ(bar->groupButton(bar->groupCount() - 1)->geometry().bottom(), bar->height() - 1);

    // Clicking the open group's button changes nothing.
    QTest::mouseClick(bar->groupButton(2), Qt::LeftButton);
    EXPECT_FALSE(bar->isAnimating());
    EXPECT_EQ(bar->openGroup(), 2);
    EXPECT_TRUE(clicked.isEmpty());
}

TEST_F(PanelsTest, HoveredItemIsUnderlinedUntilTheMouseLeaves)
{
    ButtonList* tin = left->list("abcButtonList15");
    // Through the window, so that Qt counts the mouse in the list.
    const auto moveTo = [&](QWidget* w, QPoint at) {
        // The moves go through the window, so Qt's enter and leave tracking registers the mouse
        // entering and leaving the list. The point near the list's bottom-left corner lies on no
        // item, and moving onto the tab bar leaves the list; both clear the hover.
        QTest::mouseMove(window->windowHandle(), w->mapTo(window.get(), at));
    };
    moveTo(tin, tin->itemRect(0).center());
    EXPECT_EQ(tin->hoverIndex(), 0);
    moveTo(tin, QPoint(2, tin->height() - 2));
    EXPECT_EQ(tin->hoverIndex(), -1);
    moveTo(tin, tin->itemRect(0).center());
    EXPECT_EQ(tin->hoverIndex(), 0);
    moveTo(left->tabBar(), QPoint(5, 5));
    EXPECT_EQ(tin->hoverIndex(), -1);
    EXPECT_EQ(tin->cursor().shape(), Qt::PointingHandCursor);
}

// The panel's tab strip reports moves; the lists and sheets inside do not.
TEST_F(PanelsTest, MouseMoveOverTabStripOnly)
{
    moveOver(left->tabBar(), QPoint(5, 5));
    EXPECT_EQ(panelMoves, 1);
    moveOver(right->tabBar(), QPoint(5, 5));
    EXPECT_EQ(panelMoves, 2);

    ButtonList* tin = left->list("abcButtonList15");
    moveOver(tin, tin->itemRect(0).center());
    moveOver(left->currentWidget(), QPoint(2, 2));
    moveOver(left->bar("abcButtonBar1")->groupButton(0), QPoint(5, 5));
    EXPECT_EQ(panelMoves, 2);
    // The frame around the sheets is the panel's own surface.
    const QRect sheet = left->currentWidget()->geometry().translated(left->currentWidget()->parentWidget()->pos());
    moveOver(left, QPoint(sheet.center().x(), left->height() - 1));
    EXPECT_EQ(panelMoves, 3);
    EXPECT_TRUE(clicked.isEmpty());
}

TEST_F(PanelsTest, ItemHandlerErrorShowsTheErrorBox)
{
    // The handler throws ui::Error. The panel shows the error box with the message, and the
    // clicked item stays marked even though its handler failed.
    left->OnClickItem = [](int) { throw ui::Error(QStringLiteral("сбой")); };
    ButtonList* tin = left->list("abcButtonList15");
    mouseClickItem(tin, 0);
    EXPECT_EQ(testing_support::fakes().errorTexts(), QStringList { "сбой" });
    EXPECT_EQ(tin->markedIndex(), 0);
}

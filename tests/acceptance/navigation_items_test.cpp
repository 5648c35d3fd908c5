// The product lists of both side panels, item by item as the user reads them
// (tab, group, list, caption), each clicked with the mouse in the started
// program and showing its own page.
#include "common/app_fixture.h"
#include "common/fake_services.h"

#include <QTabBar>
#include <gtest/gtest.h>
#include <map>

using testing_support::AppFixture;

namespace {

// One row per side-panel item: the tab and group captions it sits under, the object name of the
// button list holding it, the expected kept() value of that list, the item's caption and the page
// a click on it must show. Rows of one list must stand in the same order as that list's items,
// because the panel test counts positions per list.
struct Item {
    const char* tab;
    const char* group;
    const char* list;
    // Checked against both the program's table and ButtonList::kept(); every row of one list
    // carries the same value.
    bool kept;
    const char* caption;
    // The number activePageNumber() must report after the click; the shown page's object name ends
    // with it, so 4 must give "abcPage4".
    int page;
};

// Tab by tab, group by group, in the order shown.
const Item kItems[] = {
    {"Металлоизделия", "Балка", "abcButtonList1", true, "Двутавры стальные горячекатанные", 4},
    {"Металлоизделия", "Балка", "abcButtonList1", true, "Двутавры стальные горячекатанные с паралельными гранями полок", 5},
    {"Металлоизделия", "Балка", "abcButtonList1", true, "Двутавры дополнительной серии (Д)", 1},
    {"Металлоизделия", "Балка", "abcButtonList1", true, "Балки двутавровые стальные специальные", 2},
    {"Металлоизделия", "Балка", "abcButtonList1", true, "СТО АСЧМ 20-93", 3},
    {"Металлоизделия", "Лист", "abcButtonList2", false, "Лист стальной горячекатаный", 41},
    {"Металлоизделия", "Лист", "abcButtonList2", false, "Лист стальной холоднокатаный", 57},
    {"Металлоизделия", "Лист", "abcButtonList2", false, "Ромбочное рифление", 9},
    {"Металлоизделия", "Лист", "abcButtonList2", false, "Чечевичное рифление", 29},
    {"Металлоизделия", "Рельсы", "abcButtonList4", false, "Железнодорожный", 32},
    {"Металлоизделия", "Рельсы", "abcButtonList4", false, "Крановые", 33},
    {"Металлоизделия", "Труба", "abcButtonList5", false, "Насосно-компрессорные и муфты к ним", 62},
    {"Металлоизделия", "Труба", "abcButtonList5", false, "Водогазопроводные", 34},
    {"Металлоизделия", "Труба", "abcButtonList5", false, "Стальные бесшовные", 35},
    {"Металлоизделия", "Труба", "abcButtonList5", false, "Электросварные со спиральным швом", 36},
    {"Металлоизделия", "Труба", "abcButtonList5", false, "Электросварные прямошовные", 37},
    {"Металлоизделия", "Труба", "abcButtonList5", false, "Чугунные", 38},
    {"Металлоизделия", "Уголок", "abcButtonList6", false, "Равнополочные", 18},
    {"Металлоизделия", "Уголок", "abcButtonList6", false, "Неравнополочные", 22},
    {"Металлоизделия", "Уголок", "abcButtonList6", false, "Гнутый равнополочный", 23},
    {"Металлоизделия", "Швеллер", "abcButtonList7", false, "С уклоном внутренних граней полок", 13},
    {"Металлоизделия", "Швеллер", "abcButtonList7", false, "С паралельными гранями полок", 15},
    {"Металлоизделия", "Швеллер", "abcButtonList7", false, "Специальные для автомобилестроения", 16},
    {"Металлоизделия", "Швеллер", "abcButtonList7", false, "Специальные для вогоностроения", 17},
    {"Металлоизделия", "Арматура", "abcButtonList8", false, "Арматура", 11},
    {"Металлоизделия", "Шары", "abcButtonList10", false, "Шары", 6},
    {"Металлоизделия", "Жесть", "abcButtonList15", true, "Жесть в листах", 27},
    {"Металлопрокат", "Круг", "abcButtonList17", true, "Круг (ГОСТ 2590-88)", 24},
    {"Металлопрокат", "Пруток", "abcButtonList13", true, "Круглый", 31},
    {"Металлопрокат", "Пруток", "abcButtonList13", true, "Квадратный", 30},
    {"Металлопрокат", "Квадрат", "abcButtonList3", true, "Квадрат обыкновенный", 25},
    {"Металлопрокат", "Квадрат", "abcButtonList3", true, "Квадрат калиброванный", 26},
    {"Металлопрокат", "Полоса", "abcButtonList12", true, "Полоса", 8},
    {"Металлопрокат", "Лента стальная", "abcButtonList9", true, "Лента стальная горячекатанная ", 39},
    {"Металлопрокат", "Шестигранник", "abcButtonList18", true, "Шестигранник", 7},
    {"Металлопрокат", "Шпунт", "abcButtonList14", false, "Шпунт Ларсена", 61},
    {"Цветной прокат", "Круг", "abcButtonList16", true, "Круг медный", 45},
    {"Цветной прокат", "Круг", "abcButtonList16", true, "Круг латунный", 46},
    {"Цветной прокат", "Проволока", "abcButtonList19", true, "Проволока латунная", 40},
    {"Цветной прокат", "Проволока", "abcButtonList19", true, "Проволока константановая", 47},
    {"Цветной прокат", "Проволока", "abcButtonList19", true, "Проволока из сплавов (в ассортименте)", 48},
    {"Цветной прокат", "Проволока", "abcButtonList19", true, "Проволока из оловянно- цинковой бронзы", 52},
    {"Цветной прокат", "Проволока", "abcButtonList19", true, "Проволока из кремнемарганцевой бронзы", 53},
    {"Цветной прокат", "Проволока", "abcButtonList19", true, "Проволока из берилливой бронзы", 54},
    {"Цветной прокат", "Проволока", "abcButtonList19", true, "Термоэлектродная проволока из меди и сплава копель", 55},
    {"Цветной прокат", "Проволока", "abcButtonList19", true, "Проволока нейзильберовая", 56},
    {"Цветной прокат", "Квадрат", "abcButtonList20", true, "Квадрат латунный", 43},
    {"Цветной прокат", "Полоса", "abcButtonList21", true, "Листы и полосы медные", 44},
    {"Цветной прокат", "Гайка", "abcButtonList24", false, "Гайка из латуни с крупным шагом резьбы", 50},
    {"Метизы", "Гайка", "abcButtonList35", false, "Гайка стальная с крупным шагом резьбы", 49},
    {"Метизы", "Гвозди", "abcButtonList25", false, "Гвозди строительные", 28},
    {"Метизы", "Винт", "abcButtonList23", false, "Самонарезной винт (полукруглая головка)", 58},
    {"Метизы", "Болт", "abcButtonList28", false, "Болты шинные", 63},
    {"Стальные канаты", "Канат двойной свивки", "abcButtonList22", false, "Канат двойной свивки 6х19 (1+6+6/6)+1 о.с.", 59},
    {"Профильные трубы", "Профильные трубы", "abcButtonList36", false, "Трубы стальные квадратные", 42},
};

// Only PageControl1 is asked for the list; any name it does not hold is taken to be on
// PageControl2, so a name on neither panel yields PageControl2, and the caller's list() lookup
// there then returns null.
app::ProductPanel* panelOf(TForm5& w, const QString& list)
{
    return w.PageControl1->list(list) ? w.PageControl1 : w.PageControl2;
}

// The program's own navigation table is compared with kItems entry by entry, so both the count and
// the order must match. The tab is not among the compared fields.
TEST(NavigationItems, ProgramTableHoldsEveryItemInOrder)
{
    const auto items = app::navigationItems();
    // ASSERT rather than EXPECT, so the indexed loop below never reads past the end of the shorter
    // array.
    ASSERT_EQ(items.size(), std::size(kItems));
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& want = kItems[i];
        // Each failure is labelled with the expected caption, which is easier to find in kItems
        // than a row index.
        SCOPED_TRACE(want.caption);
        // Both sides are turned into QString, because EXPECT_EQ on two const char* would compare
        // addresses, not text.
        EXPECT_EQ(QString::fromUtf8(items[i].caption), QString::fromUtf8(want.caption));
        EXPECT_EQ(QString::fromUtf8(items[i].list), QString::fromUtf8(want.list));
        EXPECT_EQ(QString::fromUtf8(items[i].group), QString::fromUtf8(want.group));
        EXPECT_EQ(items[i].kept, want.kept);
        EXPECT_EQ(items[i].page, want.page);
    }
}

// What the user sees: each list under its tab and group, its items in order.
TEST(NavigationItems, PanelsShowEveryItemUnderItsTabAndGroup)
{
    // A single started program serves every row; position maps each list name to the number of its
    // kItems rows seen so far.
    AppFixture app;
    std::map<QString, int> position;
    for (const Item& want : kItems) {
        SCOPED_TRACE(want.caption);
        const QString name = QString::fromUtf8(want.list);
        app::ProductPanel* panel = panelOf(app.main(), name);
        app::ButtonList* list = panel->list(name);
        ASSERT_TRUE(list);
        app::ButtonBar* bar = panel->barOf(list);
        // The tab is found through the bar's parent widget, the page the panel holds for that tab,
        // whose index gives the tab's caption.
        EXPECT_EQ(panel->tabText(panel->indexOf(bar->parentWidget())), QString::fromUtf8(want.tab));
        EXPECT_EQ(bar->groupCaption(bar->indexOfList(list)), QString::fromUtf8(want.group));
        EXPECT_EQ(list->kept(), want.kept);
        // std::map inserts 0 on the first lookup of a name, so the first row of abcButtonList2
        // checks item 0, the next item 1, and so on; after the post-increment the map holds the
        // count of rows seen.
        const int i = position[name]++;
        // Guards the items() index when a list holds fewer items than kItems has rows for it.
        ASSERT_LT(i, list->items().size());
        EXPECT_EQ(list->items()[i].caption, QString::fromUtf8(want.caption));
    }
    // Each count now equals that list's number of kItems rows, so requiring it to equal
    // items().size() catches items no row describes. For example, abcButtonList1 has five rows and
    // must hold exactly five items.
    for (const auto& [name, count] : position)
        EXPECT_EQ(panelOf(app.main(), name)->list(name)->items().size(), count) << name.toStdString();
}

// Each item clicked as a user clicks it: its tab, its group's button, the item;
// the host then shows the item's page and nothing else, and panel 0 is empty.
TEST(NavigationItems, RealClickOnEveryItemShowsItsPage)
{
    // One program for all rows, so each item is reached from whatever tab, group and page the
    // previous click left open.
    AppFixture app;
    for (const Item& want : kItems) {
        SCOPED_TRACE(want.caption);
        const QString name = QString::fromUtf8(want.list);
        app::ProductPanel* panel = panelOf(app.main(), name);
        app::ButtonList* list = panel->list(name);
        app::ButtonBar* bar = panel->barOf(list);

        const int tab = panel->indexOf(bar->parentWidget());
        // The click lands on the centre of the tab's rectangle on the tab bar, as a user's would,
        // instead of setting the current index directly.
        QTest::mouseClick(panel->tabBar(), Qt::LeftButton, {}, panel->tabBar()->tabRect(tab).center());
        ASSERT_EQ(panel->currentIndex(), tab);
        const int group = bar->indexOfList(list);
        // The group button is clicked only when a different group is open, so an already open
        // group is left as it is.
        if (bar->openGroup() != group)
            QTest::mouseClick(bar->groupButton(group), Qt::LeftButton);
        // The bar's animation is finished at once, so the visibility check below sees the final
        // state.
        bar->finishAnimation();
        ASSERT_TRUE(list->isVisible());

        // ASSERT_GE stops the test before itemRect() is given a negative index for a caption the
        // list does not hold.
        const int index = list->indexOf(QString::fromUtf8(want.caption));
        ASSERT_GE(index, 0);
        // Panel 0 is preset to a non-empty text, so the closing check that it is empty shows the
        // item click itself cleared it.
        app.main().StatusPanel0->setText(QStringLiteral("прежний текст"));
        QTest::mouseClick(list, Qt::LeftButton, {}, list->itemRect(index).center());
        app.host().finishAnimation();

        // ASSERT, so activePage() below is only inspected once the expected page is the active
        // one.
        ASSERT_EQ(app.activePageNumber(), want.page);
        ui::TabcPage* shown = app.activePage();
        EXPECT_EQ(shown->objectName(), QStringLiteral("abcPage%1").arg(want.page));
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->parentWidget(), &app.host());
        // A page with no child widgets fails here, even when it is shown.
        EXPECT_FALSE(shown->findChildren<QWidget*>().isEmpty());
        // Only the host's direct children are checked; every one of them except the shown page
        // must be hidden.
        for (ui::TabcPage* other : app.host().findChildren<ui::TabcPage*>(Qt::FindDirectChildrenOnly))
            if (other != shown) {
                EXPECT_FALSE(other->isVisible()) << other->objectName().toStdString();
            }
        EXPECT_EQ(app.panel0(), QString());
    }
}

}  // namespace

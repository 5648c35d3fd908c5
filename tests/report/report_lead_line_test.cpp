// The report's status-panel line names the page's calculation, however the
// report is asked for (toolbar, menu, keyboard), before or after a hover;
// panel 0 itself keeps what it shows.
#include "app/navigation.h"
#include "common/app_fixture.h"
#include "common/fake_services.h"

#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <gtest/gtest.h>

namespace {

using testing_support::AppFixture;

QString u(const char* text) { return QString::fromUtf8(text); }

class ReportLeadLine : public ::testing::Test {
public:
    // A user's click of the product-list item of page `page`.
    void navigate(int page)
    {
        for (const app::NavItemDef& item : app::navigationItems())
            if (item.page == page) {
                ASSERT_TRUE(app.clickItem(item.list, u(item.caption))) << item.caption;
                ASSERT_EQ(app.activePageNumber(), page);
                return;
            }
        FAIL() << "no item for page " << page;
    }

    // The preview's lines of one report, the preview closed again.
    QStringList takeReport()
    {
        const QStringList lines = app.preview().isVisible() ? app.preview().Memo1->lines() : QStringList();
        app.preview().close();
        return lines;
    }

    // The toolbar's "Просмотр" pressed with the mouse: the pointer writes its hint first.
    QStringList fromToolbar()
    {
        AppFixture::moveMouse(w.BtnView, QPoint(10, 10));
        QTest::mouseClick(w.BtnView, Qt::LeftButton);
        EXPECT_EQ(app.panel0(), u("Просмотр")); // the hint stays in the panel
        return takeReport();
    }

    // "Действия" -> "Просмотр" with the mouse.
    QStringList fromMenu()
    {
        EXPECT_TRUE(w.N11->isEnabled());
        QTest::mouseClick(w.MainMenu1, Qt::LeftButton, {}, w.MainMenu1->actionGeometry(w.N15->menuAction()).center());
        EXPECT_TRUE(w.N15->isVisible());
        const QPoint at = w.N15->actionGeometry(w.N11).center();
        AppFixture::moveMouse(w.N15, at);
        QTest::mouseClick(w.N15, Qt::LeftButton, {}, at);
        EXPECT_EQ(app.panel0(), QString()); // the item's empty hint
        return takeReport();
    }

    // Alt, then the arrow keys down the "Действия" menu to "Просмотр", then Enter.
    QStringList fromKeyboard()
    {
        w.activateWindow();
        QTest::keyClick(&w, Qt::Key_Alt);
        QTest::keyClick(w.MainMenu1, Qt::Key_Down);
        EXPECT_TRUE(w.N15->isVisible());
        for (int i = 0; i < 10 && w.N15->activeAction() != w.N11; ++i)
            QTest::keyClick(w.N15, Qt::Key_Down);
        EXPECT_EQ(w.N15->activeAction(), w.N11);
        QTest::keyClick(w.N15, Qt::Key_Return);
        return takeReport();
    }

    AppFixture app;
    TForm5& w = app.main();
};

// One page of each family: each route, right after navigating (panel 0 empty)
// and after a hover, reports the page's own hover text.
TEST_F(ReportLeadLine, EveryRouteLeadsWithThePagesHoverText)
{
    struct Case {
        int page;
        const char* lead;
        int at = 1; // the status line's index in the report
        std::function<void(testing_support::PageDriver&)> choose = {};
    };
    const Case cases[] = {
        { 1, "Текущий расчет: Двутавры дополнительной серии (Д)" },
        { 3, "Текущий расчет: СТО АСЧМ 20-93 - широкополочные", 1,
            [](auto& p) { p.chooseMode("RadioGroup3", 1); } },
        { 6, "Текущий расчет: Шары" },
        { 8, "Текущий расчет: Полоса" },
        { 18, "Текущий расчет: Уголок равнополочный" },
        { 24, "Текущий расчет: Круг" },
        { 27, "Текущий расчет: Жесть ГОСТ 13345-85" },
        { 28, "Текущий расчет: Гвозди строительные" },
        { 34, "Текущий расчет: Труба водогазопроводная" },
        { 35, "Текущий расчет: Труба стальная бесшовная" },
        { 36, "Текущий расчет: Труба электросварная со спиральным швом" },
        { 38, "Текущий расчет: Труба чугунная, Канализационная", 1,
            [](auto& p) { p.chooseMode("RadioGroup37", 1); } },
        { 39, "Текущий расчет: Лента стальная горячекатанная ГОСТ 6009-74", 4 },
        { 42, "Текущий расчет: Трубы стальные квадратные ГОСТ 8639-82" },
        { 43, "Текущий расчет: Квадрат латунный тянутый" },
        { 49, "Текущий расчет: Гайка стальная с крупным шагом резьбы" },
        { 55, "Текущий расчет: Термоэлектродная проволока  Медь марки М1Е", 1,
            [](auto& p) { ASSERT_TRUE(p.pickByKeyboard("ComboBox74", u("Медь марки М1Е"))); } },
        { 59, "Текущий расчет: Канат двойной свивки 6х19 (1+7+7/7+14)+1 о.с." },
    };
    using Route = QStringList (ReportLeadLine::*)();
    const std::pair<const char*, Route> routes[] = { { "toolbar", &ReportLeadLine::fromToolbar },
        { "menu", &ReportLeadLine::fromMenu }, { "keyboard", &ReportLeadLine::fromKeyboard } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        navigate(c.page);
        if (c.choose) {
            testing_support::PageDriver page(app, c.page);
            c.choose(page);
        }
        for (const auto& [name, route] : routes) {
            SCOPED_TRACE(name);
            for (bool hovered : { false, true }) {
                SCOPED_TRACE(hovered ? "after a hover" : "right after navigating");
                navigate(c.page);
                ASSERT_EQ(app.panel0(), QString());
                if (hovered)
                    app.hoverActivePage();
                const QStringList lines = (this->*route)();
                ASSERT_GT(lines.size(), c.at);
                EXPECT_EQ(lines[c.at], u(c.lead));
            }
        }
    }
}

// A choice changed after the hover that does not write panel 0 (the grade of
// page 55) is reported as it is now, not as the panel still reads.
TEST_F(ReportLeadLine, AChoiceChangedAfterTheHoverIsReportedAsShown)
{
    navigate(55);
    testing_support::PageDriver page(app, 55);
    app.hoverActivePage();
    ASSERT_EQ(app.panel0(), u("Текущий расчет: Термоэлектродная проволока  Выбор марки материала"));
    ASSERT_TRUE(page.pickByKeyboard("ComboBox74", u("Копель марки МНМц43-0,5")));
    ASSERT_EQ(app.panel0(), u("Текущий расчет: Термоэлектродная проволока  Выбор марки материала"));
    const QStringList lines = fromKeyboard();
    ASSERT_GT(lines.size(), 1);
    EXPECT_EQ(lines[1], u("Текущий расчет: Термоэлектродная проволока  Копель марки МНМц43-0,5"));
}

// Printing runs the same report: its first block line names the page too.
TEST_F(ReportLeadLine, PrintFromTheToolbarNamesTheCalculation)
{
    navigate(38);
    testing_support::PageDriver(app, 38).chooseMode("RadioGroup37", 2);
    navigate(38);
    AppFixture::moveMouse(w.BtnPrint, QPoint(10, 10));
    QTest::mouseClick(w.BtnPrint, Qt::LeftButton);
    ASSERT_EQ(testing_support::fakes().printed.size(), 1);
    const QStringList printed = testing_support::fakes().printed[0].lines;
    ASSERT_GT(printed.size(), 1);
    EXPECT_EQ(printed[1], u("Текущий расчет: Труба чугунная, Фланцевая стыкосварная"));
    EXPECT_EQ(app.panel0(), u("Печать итогов расчета"));
}

} // namespace

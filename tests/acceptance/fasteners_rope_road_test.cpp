// The nut, bus-bolt, wire-rope, nail and screw pages as a user reaches and uses
// them in the started program: the side-panel item, the mouse over the page,
// sizes picked with the keyboard, typed numbers, compute, the inverse mode and
// the report.
#include "common/app_fixture.h"
#include "common/fake_services.h"

#include <gtest/gtest.h>

using testing_support::AppFixture;
using testing_support::fakes;

namespace {

// Turns a UTF-8 literal into a QString.
QString u(const char* s) { return QString::fromUtf8(s); }

// Walks of one page, with helpers that act on its controls.
class Walk {
public:
    // Holds a reference to the fixture and a page number, so plain TEST bodies can use it too; the
    // fixture must outlive the Walk.
    Walk(AppFixture& app, int page) : m_app(app), m_page(page) { }

    template <class T>
    T* c(const char* name) const
    {
        // Looks a control up by name on the Walk's page, whether or not it is active.
        return m_app.control<T>(m_page, name);
    }
    // Down-arrow presses in a list until it shows `item`.
    void pick(const char* list, const char* item)
    {
        auto* l = c<ui::TComboBox>(list);
        l->setFocus();
        for (int i = 0; i <= l->count() && l->text() != u(item); ++i)
            QTest::keyClick(l, Qt::Key_Down);
        ASSERT_EQ(l->text(), u(item));
    }
    void type(const char* edit, const char* text)
    {
        auto* e = c<ui::TEdit>(edit);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, u(text));
    }
    // Reads the result edit right after the click, so each compute shows up as a return value.
    QString press(const char* button, const char* result)
    {
        QTest::mouseClick(c<ui::TButton>(button), Qt::LeftButton);
        return c<ui::TEdit>(result)->text();
    }
    void chooseMode(const char* group, int item)
    {
        QRadioButton* b = c<ui::TRadioGroup>(group)->button(item);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    // The report of the active page through the toolbar's view.
    QStringList report()
    {
        m_app.hoverActivePage();
        QTest::mouseClick(m_app.main().BtnView, Qt::LeftButton);
        return m_app.preview().Memo1->lines();
    }

private:
    AppFixture& m_app;
    int m_page;
};

// enablesReport is whether hovering the page enables Button115; clearedList is the size list's
// text after a mode switch or a clear.
struct Road {
    const char* list;
    const char* item;
    int page;
    const char* status;
    bool enablesReport;
    const char* modes;
    const char* sizes;
    const char* input;
    const char* result;
    const char* compute;
    const char* clear;
    const char* size;
    const char* typed0;
    const char* mass;
    const char* typed1;
    const char* count;
    const char* clearedList; // the list's text after a clear
};

// The bus-bolt and rope pages show a status text that differs from their side-panel item; the
// brass nut's count comes unrounded, 27,1237929912119.
const Road kRoads[] = {
    { "abcButtonList35", "Гайка стальная с крупным шагом резьбы", 49,
        "Текущий расчет: Гайка стальная с крупным шагом резьбы", true, "RadioGroup48", "ComboBox67", "Edit96",
        "Edit97", "Button95", "Button96", "8,0", "1000", "2,116", "1", "472,5", "Ваш выбор" },
    { "abcButtonList24", "Гайка из латуни с крупным шагом резьбы", 50,
        "Текущий расчет: Гайка из латуни с крупным шагом резьбы", true, "RadioGroup50", "ComboBox69", "Edit100",
        "Edit101", "Button99", "Button100", "22,0", "1000", "36,868", "1", "27,1237929912119", "Ваш выбор" },
    { "abcButtonList28", "Болты шинные", 63, "Текущий расчет: Болты шинные класса точности С - ГОСТ 7787-81", false,
        "RadioGroup62", "ComboBox85", "Edit133", "Edit134", "Button124", "Button125", "50", "2", "61", "1", "0,032",
        "Не выбрано" },
    { "abcButtonList22", "Канат двойной свивки 6х19 (1+6+6/6)+1 о.с.", 59,
        "Текущий расчет: Канат двойной свивки 6х19 (1+7+7/7+14)+1 о.с.", false, "RadioGroup59", "ComboBox79",
        "Edit123", "Edit124", "Button119", "Button120", "4,5", "3", "221,7", "1000", "13,5", "Нет выбора" },
};

class OneListRoad : public ::testing::TestWithParam<Road> {
protected:
    AppFixture app;
};

TEST_P(OneListRoad, BothModesFromTheSidePanel)
{
    const Road& r = GetParam();
    Walk w(app, r.page);
    ASSERT_TRUE(app.clickItem(r.list, u(r.item)));
    ASSERT_EQ(app.activePageNumber(), r.page);
    // Button115 is disabled first, so the check after hovering shows whether this page enables it.
    app.form->Button115->setEnabled(false);
    app.hoverActivePage();
    EXPECT_EQ(app.panel0(), u(r.status));
    EXPECT_EQ(app.form->Button115->isEnabled(), r.enablesReport);

    // On every page here a compute with no size chosen writes "Нет выбора".
    EXPECT_EQ(w.press(r.compute, r.result), u("Нет выбора"));
    w.pick(r.sizes, r.size);
    w.type(r.input, r.typed0);
    EXPECT_EQ(w.press(r.compute, r.result), u(r.mass));

    w.chooseMode(r.modes, 1);
    EXPECT_EQ(w.c<ui::TComboBox>(r.sizes)->text(), u(r.clearedList));
    EXPECT_EQ(w.c<ui::TEdit>(r.result)->text(), QString());
    EXPECT_EQ(w.c<ui::TEdit>(r.input)->text(), QStringLiteral("1"));
    // Nothing is chosen after the clear.
    EXPECT_EQ(w.press(r.compute, r.result), u("Нет выбора"));
    w.pick(r.sizes, r.size);
    w.type(r.input, r.typed1);
    EXPECT_EQ(w.press(r.compute, r.result), u(r.count));

    // The typed input empties the result, and the failing compute writes nothing.
    w.type(r.input, "12a");
    EXPECT_EQ(w.press(r.compute, r.result), QString());
    EXPECT_EQ(fakes().errorTexts(), QStringList { QStringLiteral("'12a' is not a valid floating point value") });

    // The result of this press is not needed; only the cleared state is checked.
    w.press(r.clear, r.result);
    EXPECT_EQ(w.c<ui::TComboBox>(r.sizes)->text(), u(r.clearedList));
    EXPECT_EQ(w.c<ui::TEdit>(r.result)->text(), QString());

    // The page keeps its state across a visit to another page.
    w.pick(r.sizes, r.size);
    ASSERT_TRUE(app.clickItem("abcButtonList1", QStringLiteral("Двутавры дополнительной серии (Д)")));
    ASSERT_TRUE(app.clickItem(r.list, u(r.item)));
    EXPECT_EQ(w.c<ui::TComboBox>(r.sizes)->text(), u(r.size));
}

INSTANTIATE_TEST_SUITE_P(Pages, OneListRoad, ::testing::ValuesIn(kRoads),
    [](const ::testing::TestParamInfo<Road>& info) { return "Page" + std::to_string(info.param.page); });

TEST(NutRoad, ReportCarriesTheBlockOfTheSteelNutPage)
{
    AppFixture app;
    Walk w(app, 49);
    ASSERT_TRUE(app.clickItem("abcButtonList35", u("Гайка стальная с крупным шагом резьбы")));
    w.pick("ComboBox67", "48,0");
    w.type("Edit96", "1");
    EXPECT_EQ(w.press("Button95", "Edit97"), u("0,448428"));
    const QStringList memo = w.report();
    const QStringList block = { u("Текущий расчет: Гайка стальная с крупным шагом резьбы"), QString(),
        u("Диаметр резьбы, мм. 48,0"), QString(), u("Количество: 1 штук"), u("Итоги расчета:"),
        u("Масса   0,448428 килограмм (ов)") };
    // The block's own lines include empty ones, and the line before it must be empty too, hence at
    // >= 1.
    const int at = memo.indexOf(block.first());
    ASSERT_GE(at, 1) << memo.join('\n').toStdString();
    EXPECT_TRUE(memo[at - 1].isEmpty());
    EXPECT_EQ(memo.mid(at, block.size()), block);
}

TEST(RopeRoad, ReportCarriesTheBlockOfTheRopePage)
{
    AppFixture app;
    Walk w(app, 59);
    ASSERT_TRUE(app.clickItem("abcButtonList22", u("Канат двойной свивки 6х19 (1+6+6/6)+1 о.с.")));
    w.pick("ComboBox79", "56,0");
    // Mode 0 is chosen outright before typing the length.
    w.chooseMode("RadioGroup59", 0);
    w.type("Edit123", "2");
    EXPECT_EQ(w.press("Button119", "Edit124"), u("23300"));
    const QStringList memo = w.report();
    const QStringList block = { u("Текущий расчет: Канат двойной свивки 6х19 (1+7+7/7+14)+1 о.с."),
        u("Диаметр, мм.:  56,0"), u("Длина:  2  километр (ов)"), u("Итоги расчета:"),
        u("Масса:  23300  килограмм (ов)") };
    const int at = memo.indexOf(block.first());
    // Only the block itself is checked here, so index 0 is enough.
    ASSERT_GE(at, 0) << memo.join('\n').toStdString();
    EXPECT_EQ(memo.mid(at, block.size()), block);
}

TEST(NailRoad, DiameterThenLengthThenCountFromTheSidePanel)
{
    AppFixture app;
    Walk w(app, 28);
    ASSERT_TRUE(app.clickItem("abcButtonList25", u("Гвозди строительные")));
    ASSERT_EQ(app.activePageNumber(), 28);
    app.form->Button115->setEnabled(false);
    app.hoverActivePage();
    EXPECT_EQ(app.panel0(), u("Текущий расчет: Гвозди строительные"));
    EXPECT_TRUE(app.form->Button115->isEnabled());

    // With no diameter the result stays empty, while a diameter without a length gives "Нет
    // выбора".
    EXPECT_EQ(w.press("Button56", "Edit55"), QString()); // no diameter: no result
    w.pick("ComboBox35", "1,2");
    // Diameter 1,2 leaves only lengths 20 and 25 after the placeholder.
    EXPECT_EQ(w.c<ui::TComboBox>("ComboBox36")->items(), QStringList({ u("Нет выбора"), "20", "25" }));
    EXPECT_EQ(w.press("Button56", "Edit55"), u("Нет выбора"));
    w.pick("ComboBox36", "20");
    w.type("Edit54", "1000");
    EXPECT_EQ(w.press("Button56", "Edit55"), u("0,183"));

    const QStringList memo = w.report();
    const QStringList block = { u("Текущий расчет: Гвозди строительные"), u("Диаметр, мм.  1,2"), u("Длина, мм  20"),
        u("Количество:  1000 штук"), u("Итоги расчета:"), u("Масса   0,183 килограммы") };
    const int at = memo.indexOf(block.first());
    ASSERT_GE(at, 0) << memo.join('\n').toStdString();
    EXPECT_EQ(memo.mid(at, block.size()), block);
    // The preview is hidden before the page is used again.
    app.preview().hide();

    w.chooseMode("RadioGroup27", 1);
    EXPECT_EQ(w.c<ui::TLabel>("Label156")->caption(), u("Масса:"));
    EXPECT_EQ(w.c<ui::TComboBox>("ComboBox35")->text(), u("Не выбрано"));
    EXPECT_EQ(w.press("Button56", "Edit55"), QString());
    w.pick("ComboBox35", "1,8");
    w.pick("ComboBox36", "32");
    w.type("Edit54", "2");
    // 1,8 by 32 mm with 2 kg typed gives 3125 nails.
    EXPECT_EQ(w.press("Button56", "Edit55"), u("3125"));
    w.type("Edit54", "x");
    EXPECT_EQ(w.press("Button56", "Edit55"), QString());
    EXPECT_EQ(fakes().errorTexts(), QStringList { u("'x' is not a valid floating point value") });
}

TEST(ScrewRoad, LengthThenDiameterThenThousandsFromTheSidePanel)
{
    AppFixture app;
    Walk w(app, 58);
    ASSERT_TRUE(app.clickItem("abcButtonList23", u("Самонарезной винт (полукруглая головка)")));
    ASSERT_EQ(app.activePageNumber(), 58);
    app.form->Button115->setEnabled(false);
    app.hoverActivePage();
    EXPECT_EQ(app.panel0(), u("Текущий расчет: Самонарезной винт (полукруглая головка) ГОСТ 10621-80"));
    // Hovering the screw page leaves Button115 disabled.
    EXPECT_FALSE(app.form->Button115->isEnabled());

    w.pick("ComboBox78", "6,0");
    w.pick("ComboBox83", "2,5");
    // No count is typed, so the input's own value gives 0,32.
    EXPECT_EQ(w.press("Button117", "Edit122"), u("0,32"));
    w.chooseMode("RadioGroup58", 1);
    EXPECT_EQ(w.c<ui::TLabel>("Label391")->caption(), u("тыс. штук"));
    w.pick("ComboBox78", "16,0");
    w.pick("ComboBox83", "8,0");
    w.type("Edit121", "2");
    EXPECT_EQ(w.press("Button117", "Edit122"), u("0,398"));
    // Button118 clears the page; the compute after it writes nothing and raises no parse error.
    w.press("Button118", "Edit122");
    EXPECT_EQ(w.press("Button117", "Edit122"), QString());
    EXPECT_TRUE(fakes().errorTexts().isEmpty());
}

} // namespace

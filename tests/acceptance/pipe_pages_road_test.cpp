// The pipe pages as a user reaches and uses them in the started program: the
// side-panel item, the mouse over the page, a size and a wall picked with the
// keyboard, a typed number, the compute button, the report, the inverse mode.
#include "common/app_fixture.h"
#include "common/fake_services.h"

#include <gtest/gtest.h>

using testing_support::AppFixture;
using testing_support::fakes;

namespace {

// One pipe page's walk: where to click, which page must come up and its status line, the names of
// its mode group, size and wall lists, input and result edits and compute button, then what to
// pick and type, the expected mass, report block and inverse result.
struct Road {
    const char* list; // side-panel list
    const char* item;
    int page;
    const char* status;
    const char* modes;
    const char* sizes;
    const char* walls;
    const char* input;
    const char* result;
    const char* compute;
    // size and wall are the texts the two lists must come to show by Down presses.
    const char* size;
    const char* wall;
    // typed is entered in mode 0, and mass is the result it must give.
    const char* typed;
    const char* mass;
    // The leading and trailing "|" make the first and last lines match whole memo lines, not the
    // tail or head of longer ones.
    const char* block; // the report block's lines, joined by "|"
    // For page 34, an input of 1 in mode 1 must give 0,78125.
    const char* length; // the same cell in mode 1 from input "1"
};

// Each row becomes one test instance named after its page, so the page numbers must be distinct.
const Road kRoads[] = {
    { "abcButtonList5", "Водогазопроводные", 34, "Текущий расчет: Труба водогазопроводная", "RadioGroup33",
        "ComboBox43", "ComboBox42", "Edit66", "Edit67", "Button67", "15", "2.8", "3", "3,84",
        "|Текущий расчет: Труба водогазопроводная|Условный проход  15 мм.|Наружний диаметр  21,3 мм.|"
        "Толщина стенки  2.8|Длина:  3 метр (ов)|Итоги расчета:|Масса:  3,84 килограммы|",
        "0,78125" },
    { "abcButtonList5", "Электросварные со спиральным швом", 36,
        "Текущий расчет: Труба электросварная со спиральным швом", "RadioGroup35", "ComboBox46", "ComboBox47", "Edit70",
        "Edit71", "Button71", "325", "6.0", "12", "574,92",
        "|Текущий расчет: Труба электросварная со спиральным швом|Наружний диаметр  325 мм.|Толщина стенки  6.0 мм.|"
        "Длина:  12 метр (ов)|Итоги расчета:|Масса:  574,92 килограммы|",
        "0,02087" },
    { "abcButtonList5", "Электросварные прямошовные", 37, "Текущий расчет: Труба элетросварная прямошовная",
        "RadioGroup36", "ComboBox48", "ComboBox49", "Edit73", "Edit72", "Button74", "273", "6.5", "2", "85,4",
        "|Текущий расчет: Труба элетросварная прямошовная|Наружний диаметр  273 мм.|Толщина стенки  6.5 мм.|"
        "Длина:  2 метр (ов)|Итоги расчета:|Масса:  85,4 килограммы|",
        "0,02342" },
    { "abcButtonList5", "Чугунные", 38, "Текущий расчет: Труба чугунная, С раструбным соединением", "RadioGroup38",
        "ComboBox50", "ComboBox51", "Edit74", "Edit75", "Button75", "100", "8.3", "1", "22,23",
        "|Текущий расчет: Труба чугунная, С раструбным соединением|Условный проход  100 мм.|Толщина стенки  8.3 мм.|"
        "Наружний диаметр  118.0 мм.|Длина:  1 метр (ов)|Итоги расчета:|Масса:  22,23 килограммы|",
        "0,04498" },
    { "abcButtonList36", "Трубы стальные квадратные", 42, "Текущий расчет: Трубы стальные квадратные ГОСТ 8639-82",
        "RadioGroup42", "ComboBox55", "ComboBox56", "Edit83", "Edit84", "Button83", "180", "14.0", "2", "140,66",
        "|Текущий расчет: Трубы стальные квадратные ГОСТ 8639-82||Наружний размер, мм180|Толщина стенки, мм14.0|"
        "Длина, в метрах  2|Итоги расчета:|Масса, в килограммах  140,66|",
        "14,2" },
};

// Parameterised fixture; every helper resolves names on the current row's page and uses that row's
// control names.
class PipeRoad : public ::testing::TestWithParam<Road> {
protected:
    AppFixture app;

    template <class T> T* c(const char* name) const { return app.control<T>(GetParam().page, name); }
    // Down-arrow presses in a list until it shows `text`.
    void pickByKeyboard(const char* list, const char* text)
    {
        auto* l = c<ui::TComboBox>(list);
        l->setFocus();
        // Stops early once the text is shown, so a list already showing it gets no presses;
        // otherwise at most count()+1 presses.
        for (int i = 0; i <= l->count() && l->text() != QString::fromUtf8(text); ++i)
            QTest::keyClick(l, Qt::Key_Down);
        ASSERT_EQ(l->text(), QString::fromUtf8(text));
    }
    void type(const char* text)
    {
        auto* e = c<ui::TEdit>(GetParam().input);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromUtf8(text));
    }
    // Each call clicks the compute button and then reads the result edit, so it both runs the
    // calculation and returns its output.
    QString computed()
    {
        QTest::mouseClick(c<ui::TButton>(GetParam().compute), Qt::LeftButton);
        return c<ui::TEdit>(GetParam().result)->text();
    }
    void chooseMode(int item)
    {
        QRadioButton* b = c<ui::TRadioGroup>(GetParam().modes)->button(item);
        // The click lands on the radio's indicator, 6 pixels from the left and halfway down.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
};

TEST_P(PipeRoad, ComputeReportAndInverseFromTheSidePanel)
{
    const Road& r = GetParam();
    ASSERT_TRUE(app.clickItem(r.list, QString::fromUtf8(r.item)));
    ASSERT_EQ(app.activePageNumber(), r.page);
    app.hoverActivePage();
    EXPECT_EQ(app.panel0(), QString::fromUtf8(r.status));
    // The report button must be enabled once the page is hovered.
    EXPECT_TRUE(app.main().Button115->isEnabled());

    EXPECT_EQ(computed(), QString()); // nothing chosen yet
    pickByKeyboard(r.sizes, r.size);
    pickByKeyboard(r.walls, r.wall);
    type(r.typed);
    EXPECT_EQ(computed(), QString::fromUtf8(r.mass));
    // The valid computation must not raise any message box.
    EXPECT_TRUE(fakes().boxes.isEmpty());

    app.hoverActivePage();
    QTest::mouseClick(app.main().BtnView, Qt::LeftButton);
    ASSERT_TRUE(app.preview().isVisible());
    // Memo lines are joined with "|" so the row's block can be found as one substring.
    const QString memo = app.preview().Memo1->lines().join(QLatin1Char('|'));
    EXPECT_TRUE(memo.contains(QString::fromUtf8(r.block))) << memo.toStdString();
    app.preview().hide();

    chooseMode(1);
    EXPECT_EQ(c<ui::TEdit>(r.result)->text(), QString());
    if (r.page != 34) { // page 34 keeps no cell unless its box is ticked
        EXPECT_EQ(c<ui::TEdit>(r.input)->text(), QStringLiteral("1"));
    }
    // Both lists are picked again after the mode switch; a list still showing the text gets no
    // presses.
    pickByKeyboard(r.sizes, r.size);
    pickByKeyboard(r.walls, r.wall);
    type("1");
    EXPECT_EQ(computed(), QString::fromUtf8(r.length));

    // The typed input empties the result, and the failing compute writes nothing.
    type("x");
    // The failing compute leaves the result empty, and exactly one error text is recorded.
    EXPECT_EQ(computed(), QString());
    EXPECT_EQ(fakes().errorTexts(), QStringList { QStringLiteral("'x' is not a valid floating point value") });

    // The page keeps its state across a visit to another page.
    ASSERT_TRUE(app.clickItem("abcButtonList1", QStringLiteral("Двутавры дополнительной серии (Д)")));
    // Leaving for page 1 and coming back must keep the wall pick and the failed input "x".
    ASSERT_TRUE(app.clickItem(r.list, QString::fromUtf8(r.item)));
    EXPECT_EQ(c<ui::TComboBox>(r.walls)->text(), QString::fromUtf8(r.wall));
    EXPECT_EQ(c<ui::TEdit>(r.input)->text(), QStringLiteral("x"));
}

// Instances are named "Page" plus the page number, so page 34 runs as Page34.
INSTANTIATE_TEST_SUITE_P(Pages, PipeRoad, ::testing::ValuesIn(kRoads),
    [](const ::testing::TestParamInfo<Road>& info) { return "Page" + std::to_string(info.param.page); });

TEST(PipeRoads, WaterGasModeSwitchKeepsTheCellWhileTheBoxIsTicked)
{
    AppFixture app;
    ASSERT_TRUE(app.clickItem("abcButtonList5", QStringLiteral("Водогазопроводные")));
    // Controls are found on whatever page is active, so the ASSERT above must have brought up the
    // water-gas page.
    auto c = [&](const char* name) { return ui::findControl(app.activePage(), QString::fromUtf8(name)); };
    auto* bores = static_cast<ui::TComboBox*>(c("ComboBox43"));
    auto* walls = static_cast<ui::TComboBox*>(c("ComboBox42"));
    bores->setFocus();
    // Unlike pickByKeyboard, this loop stops after count() presses.
    for (int i = 0; i < bores->count() && bores->text() != QStringLiteral("125"); ++i)
        QTest::keyClick(bores, Qt::Key_Down);
    ASSERT_EQ(bores->text(), QStringLiteral("125"));
    walls->setFocus();
    for (int i = 0; i < walls->count() && walls->text() != QStringLiteral("4.5"); ++i)
        QTest::keyClick(walls, Qt::Key_Down);
    ASSERT_EQ(walls->text(), QStringLiteral("4.5"));
    auto* box = static_cast<ui::TCheckBox*>(c("CheckBox1"));
    // The click lands on the check box's indicator, and the ASSERT confirms it took.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    ASSERT_TRUE(box->checked());
    auto* input = static_cast<ui::TEdit*>(c("Edit66"));
    input->setFocus();
    input->selectAll();
    QTest::keyClicks(input, QStringLiteral("10"));
    QTest::mouseClick(static_cast<ui::TButton*>(c("Button67")), Qt::LeftButton);
    // Bore 125, wall 4.5 and 10 typed in, with the box ticked, give 150,4.
    EXPECT_EQ(static_cast<ui::TEdit*>(c("Edit67"))->text(), QStringLiteral("150,4"));

    QRadioButton* inverse = static_cast<ui::TRadioGroup*>(c("RadioGroup33"))->button(1);
    QTest::mouseClick(inverse, Qt::LeftButton, {}, QPoint(6, inverse->height() / 2));
    EXPECT_EQ(static_cast<ui::TEdit*>(c("Edit67"))->text(), QString());
    // With the box ticked, switching to the inverse mode empties the result, and Label228 shows
    // 140,0.
    EXPECT_EQ(static_cast<ui::TLabel*>(c("Label228"))->text(), QStringLiteral("140,0"));
    QTest::mouseClick(static_cast<ui::TButton*>(c("Button67")), Qt::LeftButton);
    // The inverse computation then gives 0,6649.
    EXPECT_EQ(static_cast<ui::TEdit*>(c("Edit67"))->text(), QStringLiteral("0,6649"));
}

TEST(PipeRoads, CastIronReportReadsTheHiddenOuterDiameter)
{
    AppFixture app;
    ASSERT_TRUE(app.clickItem("abcButtonList5", QStringLiteral("Чугунные")));
    auto* kinds = app.control<ui::TRadioGroup>(38, "RadioGroup37");
    QRadioButton* sewer = kinds->button(1);
    // Picking the second kind changes the status line without a hover.
    QTest::mouseClick(sewer, Qt::LeftButton, {}, QPoint(6, sewer->height() / 2));
    EXPECT_EQ(app.panel0(), QStringLiteral("Текущий расчет: Труба чугунная, Канализационная"));
    auto* bores = app.control<ui::TComboBox>(38, "ComboBox50");
    bores->setFocus();
    QTest::keyClick(bores, Qt::Key_Down);
    QTest::keyClick(bores, Qt::Key_Down);
    // Two Down presses bring the bore list to 50.0 and the wall list to 4.0.
    ASSERT_EQ(bores->text(), QStringLiteral("50.0"));
    auto* walls = app.control<ui::TComboBox>(38, "ComboBox51");
    walls->setFocus();
    QTest::keyClick(walls, Qt::Key_Down);
    QTest::keyClick(walls, Qt::Key_Down);
    ASSERT_EQ(walls->text(), QStringLiteral("4.0"));
    QTest::mouseClick(app.control<ui::TButton>(38, "Button75"), Qt::LeftButton);
    EXPECT_EQ(app.control<ui::TEdit>(38, "Edit75")->text(), QStringLiteral("5,5"));

    app.hoverActivePage();
    QTest::mouseClick(app.main().BtnView, Qt::LeftButton);
    const QString memo = app.preview().Memo1->lines().join(QLatin1Char('|'));
    // The report prints an outer diameter of 0.0 mm next to the computed mass of 5,5.
    EXPECT_TRUE(
        memo.contains(QStringLiteral("|Текущий расчет: Труба чугунная, Канализационная|Условный проход  50.0 мм.|"
                                     "Толщина стенки  4.0 мм.|Наружний диаметр  0.0 мм.|Длина:  1 метр (ов)|"
                                     "Итоги расчета:|Масса:  5,5 килограммы|")))
        << memo.toStdString();
}

TEST(PipeRoads, TubingPageAnnouncesItselfAndComputesNothing)
{
    AppFixture app;
    ASSERT_TRUE(app.clickItem("abcButtonList5", QStringLiteral("Насосно-компрессорные и муфты к ним")));
    ASSERT_EQ(app.activePageNumber(), 62);
    // The report button's state is read before the hover, so the check below requires the hover to
    // leave it unchanged.
    const bool reportEnabled = app.main().Button115->isEnabled();
    app.hoverActivePage();
    EXPECT_EQ(app.panel0(), QStringLiteral("Текущий расчет: Насосно-компрессорные трубы и муфты к ним"));
    EXPECT_EQ(app.main().Button115->isEnabled(), reportEnabled);
    auto* sizes = app.control<ui::TComboBox>(62, "ComboBox81");
    sizes->setFocus();
    QTest::keyClick(sizes, Qt::Key_Down);
    EXPECT_EQ(sizes->text(), QStringLiteral("60 x 5"));
    QTest::mouseClick(app.control<ui::TButton>(62, "Button122"), Qt::LeftButton);
    QTest::mouseClick(app.control<ui::TButton>(62, "Button123"), Qt::LeftButton);
    // Neither button changes the picked size or the "1" in Edit131, and neither raises a message
    // box.
    EXPECT_EQ(sizes->text(), QStringLiteral("60 x 5"));
    EXPECT_EQ(app.control<ui::TEdit>(62, "Edit131")->text(), QStringLiteral("1"));
    EXPECT_TRUE(fakes().boxes.isEmpty());
}

} // namespace

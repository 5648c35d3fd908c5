// Strip page 8: the table by width and thickness, the thickness list rebuilt
// per width, the choice box, the outcome of every pair of list positions.
#include "calculators/bars/strip.h"
#include "common/fake_services.h"
#include "common/page_checks.h"
#include "common/page_fixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>

using testing_support::fakes;
using testing_support::PageFixture;
using testing_support::tabSequence;
using testing_support::u;

namespace {

// Scales v by 10^places and rounds to the nearest integer, so a stored long double can be compared
// with an integer rule without a tolerance; for example, 0.38 at 2 places gives 38.
long long units(long double v, int places)
{
    return std::llroundl(v * std::pow(10.0L, places));
}

// Runs a short script of user actions: "w<n>" picks width n, "t<n>" picks
// thickness n, "C" clicks the clear button, "T<text>" types into the width box.
void act(PageFixture& f, const QString& script)
{
    // Empty parts are skipped, so an empty script does nothing, and a step with any other first
    // letter is ignored.
    for (const QString& step : script.split(' ', Qt::SkipEmptyParts)) {
        // The exact "C" test runs before the prefix tests. Prefixes are case-sensitive, so "T"
        // types text while "t" picks a thickness.
        if (step == QLatin1String("C"))
            f.click("Button16");
        else if (step.startsWith('w'))
            f.pick("ComboBox8", step.mid(1).toInt());
        else if (step.startsWith('t'))
            f.pick("ComboBox9", step.mid(1).toInt());
        else if (step.startsWith('T'))
            QTest::keyClicks(f.get<ui::TComboBox>("ComboBox8")->lineEdit(), step.mid(1));
    }
}

} // namespace

TEST(StripTable, EveryCellFollowsTheIntegerRule)
{
    int cells = 0;
    for (int w = 1; w <= 37; ++w) {
        // Width position w, counted after the placeholder at position 0, maps to kWidths[w - 1];
        // its label is read as whole millimetres.
        const long long b = QString::fromUtf8(calc::Page8::kWidths[w - 1].label).toLongLong();
        for (int t = 1; t <= 24; ++t) {
            const calc::Factor* cell = calc::Page8::cell(w, t);
            // Positions past a width's own thickness count must have no cell.
            if (t > calc::Page8::kWidths[w - 1].thicknesses) {
                EXPECT_EQ(cell, nullptr) << w << " " << t;
                continue;
            }
            ASSERT_NE(cell, nullptr) << w << " " << t;
            ++cells;
            // Mass in hundredths of a kilogram per metre is width × thickness × 0.785, rounded
            // half up. For example, 12 × 4 gives (37680 + 500) / 1000 = 38, that is 0.38.
            const long long h
                = (b * QString::fromUtf8(calc::Page8::kThicknesses[t - 1]).toLongLong() * 785 + 500) / 1000;
            EXPECT_EQ(units(cell->forward, 2), h) << w << " " << t;
            // Metres per kilogram in hundred-thousandths is 10^7 / h, rounded half up. For h = 38
            // this is (20000000 + 38) / 76 = 263158, that is 2.63158.
            EXPECT_EQ(units(cell->inverse, 5), (20'000'000 + h) / (2 * h)) << w << " " << t;
            EXPECT_STREQ(cell->label, calc::Page8::kThicknesses[t - 1]);
        }
    }
    // Total of the per-width thickness counts across all 37 widths.
    EXPECT_EQ(cells, 714);
    // Width 0, negative widths, width 38, thickness 0, negative thicknesses and thickness 6 for
    // width 1 (which has only five thicknesses) all fall outside the table.
    for (auto [w, t] :
        std::initializer_list<std::pair<int, int>> { { 0, 1 }, { -1, 1 }, { 38, 1 }, { 1, 0 }, { 1, -1 }, { 1, 6 } })
        EXPECT_EQ(calc::Page8::cell(w, t), nullptr) << w << " " << t;
}

// The telling cells hold exactly the long double of their decimals.
TEST(StripTable, TellingCells)
{
    struct Cell {
        int w;
        int t;
        long double mass;
        long double metres;
    };
    // Each row satisfies the integer rule above; for example, mass 1 gives h = 100 and (20000000 +
    // 100) / 200 = 100000, that is 1.
    const Cell telling[] = {
        { 1, 1, 0.38L, 2.63158L },
        { 1, 5, 0.75L, 1.33333L },
        { 3, 1, 0.5L, 2L },
        { 3, 5, 1L, 1L },
        { 5, 2, 0.79L, 1.26582L },
        { 25, 7, 7.85L, 0.12739L },
        { 31, 20, 43.96L, 0.02275L },
        { 37, 16, 43.96L, 0.02275L },
        { 37, 19, 56.52L, 0.01769L },
        { 37, 20, 62.8L, 0.01592L },
        { 37, 24, 94.2L, 0.01062L },
        { 7, 13, 3.93L, 0.25445L },
    };
    for (const Cell& c : telling) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.t);
        // Exact equality requires the stored value to be the literal itself, not merely something
        // that rounds to it.
        EXPECT_EQ(calc::Page8::cell(c.w, c.t)->forward, c.mass);
        EXPECT_EQ(calc::Page8::cell(c.w, c.t)->inverse, c.metres);
    }
}

TEST(StripPage, StartsWithTheFormsTexts)
{
    PageFixture f(8);
    EXPECT_EQ(f.page->objectName(), QStringLiteral("abcPage8"));
    auto* widths = f.get<ui::TComboBox>("ComboBox8");
    EXPECT_EQ(widths->count(), 38);
    // Position 0 is the placeholder, which is why width positions start at 1.
    EXPECT_EQ(widths->items().mid(0, 3), QStringList({ "Не выбрано", "12", "14" }));
    EXPECT_EQ(widths->items().last(), QStringLiteral("200"));
    // The box shows the placeholder text while no item is chosen.
    EXPECT_EQ(widths->itemIndex(), -1);
    EXPECT_EQ(widths->geometry(), QRect(24, 160, 97, 22));
    // The thickness list stays empty until a width is picked.
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox9")->count(), 0);
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox9")->geometry(), QRect(168, 160, 105, 22));
    EXPECT_EQ(f.get<QWidget>("Label41")->pos(), QPoint(32, 40));
    EXPECT_EQ(f.get<ui::TEdit>("Edit16")->parentWidget(), f.get<QWidget>("GroupBox8"));
    EXPECT_TRUE(f.get<ui::TButton>("Button17")->isEnabled());
    const std::pair<const char*, const char*> texts[] = {
        { "RadioGroup9", "Рассчитать" },
        { "Label37", "Ширина полосы,мм" },
        { "ComboBox8", "Не выбрано" },
        { "Label38", "Толщина полосы,мм" },
        { "ComboBox9", "Не выбрано" },
        { "Label39", "Длина:" },
        { "Edit15", "1" },
        { "Label40", "метр (ов)" },
        { "GroupBox8", "Итоги расчета:" },
        { "Label41", "Масса" },
        { "Edit16", "" },
        { "Label42", "килограмм (ов)" },
        { "Button16", "&Очистить" },
        { "Button17", "&Расчет" },
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(f.text(name), u(text)) << name;
    const QStringList order = { "RadioGroup9", "ComboBox8", "ComboBox9", "Edit15", "Edit16", "Button16", "Button17" };
    EXPECT_EQ(tabSequence(f.page, order), order);
}

TEST(StripPage, HoverNamesTheProduct)
{
    PageFixture f(8);
    f.hover();
    EXPECT_EQ(f.shell.status, u("Текущий расчет: Полоса"));
    EXPECT_TRUE(f.shell.reportButtonEnabled);
    EXPECT_FALSE(f.shell.reportMenuEnabled);
}

TEST(StripPage, AWidthPickRebuildsTheThicknessesAndSurvivesItsOwnClear)
{
    PageFixture f(8);
    // Width 1 with thickness 5 is 12 × 8 × 0.785 = 75.36, shown with a comma as 0,75.
    act(f, "w1 t5");
    f.click("Button17");
    ASSERT_EQ(f.text("Edit16"), u("0,75"));
    // The picks below must reset this input back to "1".
    f.type("Edit15", QStringLiteral("3"));

    act(f, "w19");
    auto* widths = f.get<ui::TComboBox>("ComboBox8");
    auto* thicknesses = f.get<ui::TComboBox>("ComboBox9");
    EXPECT_EQ(widths->text(), QStringLiteral("70"));
    EXPECT_EQ(widths->itemIndex(), 19);
    // The shown text "Не выбрано" differs from the list's first item, "Нет выбора".
    EXPECT_EQ(thicknesses->text(), u("Не выбрано"));
    EXPECT_EQ(thicknesses->itemIndex(), -1);
    // One placeholder item plus the thicknesses of the picked width.
    EXPECT_EQ(thicknesses->count(), 22);
    EXPECT_EQ(thicknesses->items().first(), u("Нет выбора"));
    EXPECT_EQ(thicknesses->items().last(), QStringLiteral("45"));
    EXPECT_EQ(f.text("Edit15"), QStringLiteral("1"));
    EXPECT_EQ(f.text("Edit16"), QString());

    act(f, "w18");
    EXPECT_EQ(thicknesses->count(), 23);
    EXPECT_EQ(thicknesses->items().last(), QStringLiteral("50"));
    act(f, "w1");
    EXPECT_EQ(thicknesses->items(), QStringList({ "Нет выбора", "4", "5", "6", "7", "8" }));
    // Width position 0 leaves only the "Нет выбора" item.
    act(f, "w0");
    EXPECT_EQ(thicknesses->items(), QStringList({ "Нет выбора" }));

    // A thickness pick puts "1" into the input and empties the result.
    act(f, "w3 t5");
    f.type("Edit15", QStringLiteral("2"));
    f.click("Button17");
    ASSERT_FALSE(f.text("Edit16").isEmpty());
    act(f, "t2");
    EXPECT_EQ(f.text("Edit15"), QStringLiteral("1"));
    EXPECT_EQ(f.text("Edit16"), QString());
}

// Every pair of list positions a user can reach, in both modes, with a result
// typed into the result field beforehand.
TEST(StripPage, OutcomeOfEachPairOfPositions)
{
    struct Case {
        const char* script;
        const char* label; // width and thickness positions reached
        const char* mode0;
        const char* mode1;
        bool box;
    };
    // The pair -1/0 is reached by picking a width and then clearing: the clear drops the width
    // choice but keeps the thickness list, so t0 and t1 can still be picked.
    const Case cases[] = {
        { "", "-1/-1", "", "", false },
        { "w1 C t0", "-1/0", "Нет выбора", "Нет выбора", false },
        { "w1 C t1", "-1/1", "", "", false },
        { "w0", "0/-1", "Нет выбора", "Нет выбора", false },
        { "w0 t0", "0/0", "Нет выбора", "Нет выбора", true },
        { "w1 t0", "1/0", "Нет выбора", "Нет выбора", false },
        { "w1 t1", "1/1", "0,38", "2,63158", false },
        { "w1", "1/-1", "", "Нет выбора", false },
        { "w1 t1 T1", "typed width", "", "", false },
    };
    for (int mode : { 0, 1 }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " positions " << c.label);
            // The fake services outlive each fixture, so the message boxes recorded by the
            // previous case must be dropped.
            fakes().boxes.clear();
            PageFixture f(8);
            if (mode == 1)
                f.chooseMode("RadioGroup9", 1);
            act(f, u(c.script));
            // The result starts as "7"; an empty expected text means the compute emptied it, and
            // "7" would mean it was left alone.
            f.type("Edit16", QStringLiteral("7"));
            f.click("Button17");
            EXPECT_EQ(f.text("Edit16"), u(mode == 0 ? c.mode0 : c.mode1));
            // Of all the cases, only 0/0 expects a message box.
            EXPECT_EQ(fakes().boxes.size(), c.box ? 1 : 0);
        }
    }
}

TEST(StripPage, TheChoiceBoxAsksYesAndAnyOtherCloseEndsTheComputeQuietly)
{
    PageFixture f(8);
    act(f, "w0 t0");
    f.type("Edit15", QStringLiteral("abc"));
    f.type("Edit16", QStringLiteral("7"));
    // An answer of -1 stands for closing the box without pressing a button: the compute stops and
    // both fields keep their text.
    fakes().boxAnswer = -1;
    f.click("Button17");
    ASSERT_EQ(fakes().boxes.size(), 1);
    const auto& box = fakes().boxes[0];
    EXPECT_EQ(box.caption, QStringLiteral("Error"));
    EXPECT_EQ(box.text, u("У Вас не сделан выбор!"));
    EXPECT_EQ(box.icon, platform::MessageIcon::Stop);
    EXPECT_EQ(box.buttons, QStringList({ "&Yes" }));
    EXPECT_EQ(box.defaultButton, 0);
    EXPECT_EQ(f.text("Edit16"), QStringLiteral("7"));
    EXPECT_EQ(f.text("Edit15"), QStringLiteral("abc"));

    // Answer 0 is the box's only button, "&Yes".
    fakes().boxAnswer = 0;
    f.click("Button17");
    EXPECT_EQ(fakes().boxes.size(), 2); // no error box: the input is not read
    EXPECT_EQ(f.text("Edit16"), u("Нет выбора"));
}

// The real choice box: Esc and the close control are no "&Yes", so the compute
// ends quietly and every field stays; only the button goes on to "Нет выбора".
TEST(StripPage, TheRealChoiceBoxCountsOnlyItsButtonAsYes)
{
    enum class Close { Escape, CloseControl, Yes };
    for (Close close : { Close::Escape, Close::CloseControl, Close::Yes }) {
        SCOPED_TRACE(int(close));
        PageFixture f(8);
        act(f, "w0 t0");
        f.type("Edit15", QStringLiteral("abc"));
        f.get<ui::TEdit>("Edit16")->setText(QStringLiteral("7"));
        // Removing the services makes the page show a real QMessageBox; the previous fake is
        // returned here and put back afterwards.
        platform::Services* fake = platform::setServices(nullptr);
        bool shown = false;
        // The zero timer fires inside the modal box's own event loop, while the click below is
        // still blocked.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A failed ASSERT only leaves the lambda, so the failure is caught by
            // ASSERT_NO_FATAL_FAILURE around the click.
            ASSERT_TRUE(box);
            shown = true;
            if (close == Close::Escape)
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
            else if (close == Close::CloseControl)
                box->close();
            else
                box->buttons().first()->click();
        });
        ASSERT_NO_FATAL_FAILURE(f.click("Button17"));
        // The fake is restored before the checks below, which read fakes().
        platform::setServices(fake);
        EXPECT_TRUE(shown);
        EXPECT_EQ(f.text("Edit16"), close == Close::Yes ? u("Нет выбора") : QStringLiteral("7"));
        EXPECT_EQ(f.text("Edit15"), QStringLiteral("abc"));
        EXPECT_EQ(f.text("ComboBox8"), f.get<ui::TComboBox>("ComboBox8")->items().value(0));
        // "abc" is never parsed, so no parse error is recorded.
        EXPECT_TRUE(fakes().errorTexts().isEmpty());
    }
}

TEST(StripPage, WorkedProducts)
{
    struct Case {
        const char* script;
        int mode;
        const char* input;
        const char* expected;
    };
    // Worked example: width 37 with thickness 24 is 94.2 kg/m, so 2 m gives 188.4 and 1000 ×
    // 0.01062 gives 10,62. The expected 9,42E309 lies beyond the largest double. Negative and zero
    // inputs are multiplied as they are.
    const Case cases[] = {
        { "w5 t2", 0, "1", "0,79" },
        { "w5 t2", 1, "1", "1,26582" },
        { "w3 t5", 0, "1", "1" },
        { "w3 t5", 1, "1", "1" },
        { "w37 t16", 0, "1", "43,96" },
        { "w31 t20", 1, "1", "0,02275" },
        { "w37 t19", 1, "1", "0,01769" },
        { "w37 t20", 0, "1", "62,8" },
        { "w37 t24", 0, "2", "188,4" },
        { "w37 t24", 1, "1000", "10,62" },
        { "w37 t24", 0, "1E308", "9,42E309" },
        { "w37 t24", 1, "1E308", "1,062E306" },
        { "w1 t1", 0, "-0,5", "-0,19" },
        { "w1 t1", 1, "0", "0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.script << " mode " << c.mode << " input " << c.input);
        fakes().boxes.clear();
        PageFixture f(8);
        if (c.mode == 1)
            f.chooseMode("RadioGroup9", 1);
        act(f, u(c.script));
        f.type("Edit15", u(c.input));
        f.click("Button17");
        EXPECT_EQ(f.text("Edit16"), u(c.expected));
        EXPECT_TRUE(fakes().boxes.isEmpty());
    }
}

TEST(StripPage, LettersShowTheErrorOnlyWhenACellIsChosen)
{
    PageFixture f(8);
    act(f, "w2 t3");
    f.click("Button17");
    ASSERT_EQ(f.text("Edit16"), u("0,66"));
    // Typing into the length field clears the result before any compute.
    f.type("Edit15", QStringLiteral("abc"));
    EXPECT_EQ(f.text("Edit16"), QString()); // the typed input empties the result
    f.get<ui::TEdit>("Edit16")->setText(u("0,66"));
    f.click("Button17");
    // A chosen cell makes the compute parse the input, which fails and leaves the result as it
    // was.
    EXPECT_EQ(fakes().errorTexts(), QStringList { u("'abc' is not a valid floating point value") });
    EXPECT_EQ(f.text("Edit16"), u("0,66"));

    // Picking "Нет выбора" makes the compute write that text without reading the input, so no
    // second error is recorded.
    act(f, "t0");
    f.type("Edit15", QStringLiteral("abc"));
    f.click("Button17");
    EXPECT_EQ(fakes().errorTexts().size(), 1);
    EXPECT_EQ(f.text("Edit16"), u("Нет выбора"));
}

TEST(StripPage, TypingChoosesNoSize)
{
    PageFixture f(8);
    act(f, "w2 t3");
    f.type("Edit15", QStringLiteral("4"));
    auto* thicknesses = f.get<ui::TComboBox>("ComboBox9");
    // Typing into the thickness box picks nothing and resets the length to "1".
    QTest::keyClicks(thicknesses->lineEdit(), QStringLiteral("5"));
    EXPECT_EQ(thicknesses->itemIndex(), -1);
    EXPECT_EQ(f.text("Edit15"), QStringLiteral("1"));

    // Every edit of the width box runs the clear: the box falls back to the
    // placeholder and the thickness list keeps the last width's items.
    auto* widths = f.get<ui::TComboBox>("ComboBox8");
    widths->lineEdit()->selectAll();
    QTest::keyClicks(widths->lineEdit(), QStringLiteral("20"));
    EXPECT_EQ(widths->text(), u("Не выбрано"));
    EXPECT_EQ(widths->itemIndex(), -1);
    // Six items remain from width 2, because an edit of the width box does not rebuild the
    // thickness list.
    EXPECT_EQ(thicknesses->count(), 6);
    f.chooseMode("RadioGroup9", 1);
    f.click("Button17");
    // No size is chosen, so the compute leaves the result empty.
    EXPECT_EQ(f.text("Edit16"), QString());
}

TEST(StripPage, ModeSwitchSetsTheCaptionsThenClears)
{
    PageFixture f(8);
    const char* labels[] = { "Label39", "Label40", "Label41", "Label42" };
    const char* mode1[] = { "Масса:", "килограмм (ов)", "Длина:", "метр (ов)" };
    const char* mode0[] = { "Длина:", "метр (ов)", "Масса:", "килограмм (ов)" };
    // Switching from 1 back to 0 makes each pass change the captions.
    for (int mode : { 1, 0 }) {
        SCOPED_TRACE(mode);
        act(f, "w4 t9");
        f.type("Edit15", QStringLiteral("3"));
        f.click("Button17");
        ASSERT_NE(f.text("Edit16"), QString());
        f.chooseMode("RadioGroup9", mode);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(f.text(labels[k]), u(mode == 1 ? mode1[k] : mode0[k])) << labels[k];
        EXPECT_EQ(f.text("ComboBox8"), u("Не выбрано"));
        EXPECT_EQ(f.text("ComboBox9"), u("Не выбрано"));
        EXPECT_EQ(f.text("Edit15"), QStringLiteral("1"));
        EXPECT_EQ(f.text("Edit16"), QString());
        // A mode switch keeps width 4's ten thickness items; it only resets the shown texts and
        // the choices.
        EXPECT_EQ(f.get<ui::TComboBox>("ComboBox9")->count(), 10);
        // Nothing stays chosen behind the placeholders.
        f.click("Button17");
        EXPECT_EQ(f.text("Edit16"), QString());
    }
    EXPECT_TRUE(fakes().boxes.isEmpty());
}

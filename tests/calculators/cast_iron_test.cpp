// Cast-iron pipe page 38: kinds, bore and wall lists, the outer diameter shown
// for the socket kind only, compute.
#include "calculators/pipes/cast_iron.h"
#include "common/fake_services.h"
#include "common/page_checks.h"
#include "common/page_fixture.h"
#include "pipe_table_checks.h"

#include <cmath>
#include <gtest/gtest.h>

using testing_support::fakes;
using testing_support::isRoundedQuotient;
using testing_support::PageFixture;
using testing_support::tabSequence;
using testing_support::u;

// Walks the three kinds in the order of RadioGroup37's items (socket, sewer, flanged) and checks
// how many bores each has. Every bore must carry exactly one wall, and its inverse must pass
// isRoundedQuotient against the forward factor with 5 places. An outer diameter must be present
// for kind 0 and absent for the other two.
TEST(CastIronTable, OneWallPerBoreAndInversesRoundedReciprocals)
{
    // The 7 socket bores match the 65 to 400 items of ComboBox50. The 3 sewer bores match the
    // 50.0, 100.0 and 150.0 list, and the 2 flanged bores the 100.0 and 150.0 list, both seen
    // after a kind switch.
    const int bores[] = { 7, 3, 2 };
    for (int k = 0; k < 3; ++k) {
        const auto& kind = calc::Page38::kKinds[k];
        EXPECT_EQ(int(kind.bores.size()), bores[k]);
        for (const calc::PipeSize& bore : kind.bores) {
            SCOPED_TRACE(bore.label);
            // The ASSERT ends this bore's checks before walls[0] is read if the wall list is empty
            // or holds more than one entry.
            ASSERT_EQ(bore.walls.size(), 1u);
            EXPECT_TRUE(isRoundedQuotient(bore.walls[0].forward, bore.walls[0].inverse, 5));
            EXPECT_EQ(bore.outer != nullptr, k == 0); // only socket pipes show an outer diameter
        }
    }
}

// A socket pipe's factor is a metre of it: the whole pipe, socket included,
// divided by its length (3 m for bores 65 and 100, 4 m above), to two places
// half up, worked in whole hundredths.
TEST(CastIronTable, SocketPipesHoldTheMassOfAMetre)
{
    // One socket pipe in table order: the bore label the table must hold, the mass of the whole
    // pipe in tenths of a kilogram (397 is 39.7 kg), and its length in metres.
    const struct {
        const char* bore;
        long long wholePipe; // kg, in tenths
        long long metres;
    } pipes[] = { { "65.0", 397, 3 }, { "100.0", 667, 3 }, { "150.0", 1433, 4 }, { "200.0", 2076, 4 },
        { "250.0", 2827, 4 }, { "300.0", 3644, 4 }, { "400.0", 5526, 4 } };
    // Kind 0 is the socket kind, so its bores must match the rows below one for one and in the
    // same order.
    const auto& sockets = calc::Page38::kKinds[0].bores;
    ASSERT_EQ(sockets.size(), std::size(pipes));
    for (size_t k = 0; k < sockets.size(); ++k) {
        SCOPED_TRACE(pipes[k].bore);
        EXPECT_STREQ(sockets[k].label, pipes[k].bore);
        // The metre mass in hundredths is wholePipe * 10 / metres. Doubling the numerator and
        // adding metres before dividing by 2 * metres rounds that half up in integers. For bore
        // 65: (397 * 20 + 3) / 6 = 7943 / 6 = 1323, so 13.23 kg, the "13,23" the page gives for
        // one metre. For bore 400: (5526 * 20 + 4) / 8 = 13815, so 138.15.
        const long long hundredths = (pipes[k].wholePipe * 10 * 2 + pipes[k].metres) / (2 * pipes[k].metres);
        // llround(forward * 100) turns the stored double into whole hundredths, so a factor held
        // as 13.2299999... still compares equal to 1323.
        EXPECT_EQ(std::llround(sockets[k].walls[0].forward * 100), hundredths);
    }
}

// The start state shows the socket kind and mass-by-length mode. The bore list holds bare numbers
// such as "65" under "Не выбрано" and the wall list is empty. A kind switch later rebuilds the
// bores with one-decimal labels under "Нет выбора" instead.
TEST(CastIronPage, StartsWithTheFormsTexts)
{
    PageFixture f(38);
    EXPECT_EQ(f.get<ui::TRadioGroup>("RadioGroup37")->items(),
        QStringList({ "С раструбным соединением", "Канализационная", "Фланцевая стыкосварная" }));
    EXPECT_EQ(f.get<ui::TRadioGroup>("RadioGroup37")->itemIndex(), 0);
    EXPECT_EQ(f.get<ui::TRadioGroup>("RadioGroup38")->items(), QStringList({ "Массу по длине", "Длину по массе" }));
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox50")->items(),
        QStringList({ "Не выбрано", "65", "100", "150", "200", "250", "300", "400" }));
    // The wall list has no items until a bore is picked, so its "Не выбрано" checked below is the
    // box's own text, not an item.
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox51")->count(), 0);
    const std::pair<const char*, const char*> texts[] = {
        { "RadioGroup37", "Труба чугунная" },
        { "RadioGroup38", "Расчитать" },
        { "Label218", "Условный проход" },
        { "ComboBox50", "Не выбрано" },
        { "Label219", "мм." },
        { "Label220", "Толщина стенки" },
        { "ComboBox51", "Не выбрано" },
        { "Label221", "мм." },
        { "Label229", "Наружний диаметр" },
        { "Label231", "0.0" },
        { "Label230", "мм." },
        { "Label222", "Длина:" },
        { "Edit74", "1" },
        { "Label223", "метр (ов)" },
        { "GroupBox38", "Итоги расчета:" },
        { "Label224", "Масса:" },
        { "Edit75", "" },
        { "Label225", "килограммы" },
        { "Button75", "&Расчитать" },
        { "Button76", "&Очистить" },
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(f.text(name), u(text)) << name;
    // The outer diameter row starts visible because the socket kind is the initial choice.
    for (const char* name : { "Label229", "Label231", "Label230" })
        EXPECT_TRUE(f.get<ui::TLabel>(name)->isVisible()) << name;
    EXPECT_EQ(f.get<ui::TLabel>("Label229")->palette().color(QPalette::WindowText), QColor(Qt::red));
    const QStringList order
        = { "RadioGroup37", "RadioGroup38", "ComboBox50", "ComboBox51", "Edit74", "Edit75", "Button75", "Button76" };
    // tabSequence must report these eight controls in exactly this order, with the result edit
    // before the two buttons.
    EXPECT_EQ(tabSequence(f.page, order), order);
}

TEST(CastIronPage, ComputeGivesTheRowTimesTheInput)
{
    // kind and mode are item indices of RadioGroup37 and RadioGroup38, and bore is a ComboBox50
    // position where 0 is the placeholder. outer is the Label231 text expected right after the
    // bore pick, or nullptr where it is not checked.
    struct Case {
        int kind;
        int mode;
        int bore;
        const char* input;
        const char* expected;
        const char* outer;
    };
    const Case cases[] = {
        { 0, 0, 1, "1", "13,23", "81.0" }, // the form's own items select the same rows
        { 0, 1, 1, "1", "0,07559", "0.0" }, // the mode switch clears the outer diameter
        { 0, 0, 2, "1", "22,23", "118.0" },
        { 0, 1, 2, "1", "0,04498", nullptr },
        { 0, 0, 3, "1", "35,83", "170.0" },
        { 0, 1, 3, "1", "0,02791", nullptr },
        { 0, 0, 4, "1", "51,9", "222.0" },
        { 0, 1, 4, "1", "0,01927", nullptr },
        { 0, 0, 5, "1", "70,68", "274.0" },
        { 0, 1, 5, "1", "0,01415", nullptr },
        { 0, 0, 6, "1", "91,1", "326.0" },
        { 0, 1, 6, "1", "0,01098", nullptr },
        { 0, 0, 7, "1", "138,15", "429.0" },
        { 0, 1, 7, "1", "0,00724", nullptr },
        { 0, 0, 7, "2", "276,3", "429.0" },
        { 1, 0, 2, "1", "12,5", nullptr },
        { 1, 1, 2, "1", "0,08", nullptr },
        { 1, 0, 1, "1", "5,5", nullptr },
        { 2, 0, 2, "1", "38,3", nullptr },
        { 2, 1, 2, "1", "0,02611", nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " mode " << c.mode << " bore " << c.bore);
        PageFixture f(38);
        // The kind is set first because a kind switch rebuilds the bore list and drops the
        // selection. The mode comes next because a mode switch resets bore, wall and outer
        // diameter. Picking the bore last keeps the choice.
        if (c.kind != 0)
            f.chooseMode("RadioGroup37", c.kind);
        if (c.mode == 1)
            f.chooseMode("RadioGroup38", 1);
        f.pick("ComboBox50", c.bore);
        // The diameter is compared only in mode 0.
        if (c.outer && c.mode == 0) {
            EXPECT_EQ(f.text("Label231"), u(c.outer));
        }
        // Position 1 is the single wall each bore holds, right after the placeholder item.
        f.pick("ComboBox51", 1);
        f.type("Edit74", u(c.input));
        f.click("Button75");
        EXPECT_EQ(f.text("Edit75"), u(c.expected));
        // A successful compute must leave errorTexts empty.
        EXPECT_TRUE(fakes().errorTexts().isEmpty());
    }
}

// Picking a bore fills Label231 and rebuilds the wall list with a placeholder plus that bore's one
// wall, but selects nothing. Compute then writes a number only when a real wall is chosen. It
// writes "Нет выбора" with the wall placeholder selected, and nothing while the wall list has no
// selection or the bore placeholder is picked.
TEST(CastIronPage, BoreChangeRefillsTheOneWall)
{
    PageFixture f(38);
    auto* walls = f.get<ui::TComboBox>("ComboBox51");
    f.click("Button75"); // fresh start: nothing written
    EXPECT_EQ(f.text("Edit75"), QString());
    f.pick("ComboBox50", 1);
    EXPECT_EQ(f.text("Label231"), u("81.0"));
    // The wall items begin with "Нет выбора", while the box text stays "Не выбрано" and the index
    // stays -1, so no wall is selected yet.
    EXPECT_EQ(walls->items(), QStringList({ "Нет выбора", "7.4" }));
    EXPECT_EQ(f.text("ComboBox51"), u("Не выбрано"));
    EXPECT_EQ(walls->itemIndex(), -1);
    // Seeding the result with "9" shows that the next click empties it rather than leaving a stale
    // value.
    f.get<ui::TEdit>("Edit75")->setText(QStringLiteral("9"));
    f.click("Button75"); // no wall chosen: no result stands
    EXPECT_EQ(f.text("Edit75"), QString());

    f.pick("ComboBox51", 1);
    f.click("Button75");
    EXPECT_EQ(f.text("Edit75"), u("13,23"));
    f.pick("ComboBox51", 0); // a wall change empties the result
    EXPECT_EQ(f.text("Edit75"), QString());
    f.type("Edit74", QStringLiteral("abc"));
    f.click("Button75");
    // With the wall placeholder selected, compute writes "Нет выбора" without parsing "abc", hence
    // no error box.
    EXPECT_EQ(f.text("Edit75"), u("Нет выбора"));
    EXPECT_TRUE(fakes().errorTexts().isEmpty());

    // The bore placeholder or a typed bore leave the diameter and the walls.
    f.pick("ComboBox50", 0);
    // Picking the bore placeholder keeps bore 65's diameter and wall list.
    EXPECT_EQ(f.text("Label231"), u("81.0"));
    EXPECT_EQ(walls->items(), QStringList({ "Нет выбора", "7.4" }));
    f.get<ui::TEdit>("Edit75")->setText(QStringLiteral("9"));
    f.click("Button75");
    // The click clears the seeded result.
    EXPECT_EQ(f.text("Edit75"), QString());
    // None of these steps raised a shell warning.
    EXPECT_EQ(f.shell.warnings, 0);
}

// A kind switch sets the status line, empties the result and rebuilds the bore list for the new
// kind with nothing selected. The wall list is filled from the kind's last bore, and the outer
// diameter row is shown for sockets alone.
TEST(CastIronPage, KindSwitchRebuildsTheBoresAndShowsTheDiameterForSocketsOnly)
{
    PageFixture f(38);
    f.pick("ComboBox50", 2);
    f.pick("ComboBox51", 1);
    f.click("Button75");
    ASSERT_EQ(f.text("Edit75"), u("22,23"));

    f.chooseMode("RadioGroup37", 1);
    EXPECT_EQ(f.shell.status, u("Текущий расчет: Труба чугунная, Канализационная"));
    EXPECT_EQ(f.text("Edit75"), QString()); // the result of the other kind goes
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox50")->items(), QStringList({ "Нет выбора", "50.0", "100.0", "150.0" }));
    EXPECT_EQ(f.text("ComboBox50"), u("Не выбрано"));
    // Both boxes show "Не выбрано" at index -1, so nothing counts as chosen even though the wall
    // list already has an item.
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox50")->itemIndex(), -1);
    EXPECT_EQ(f.text("ComboBox51"), u("Не выбрано"));
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox51")->itemIndex(), -1);
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox51")->items(), QStringList({ "Нет выбора", "8.3" })); // last bore's
    // Label231 resets to 0.0 and its row is hidden for the sewer kind.
    EXPECT_EQ(f.text("Label231"), u("0.0"));
    for (const char* name : { "Label229", "Label231", "Label230" })
        EXPECT_FALSE(f.get<ui::TLabel>(name)->isVisible()) << name;
    // With nothing chosen the click writes nothing.
    f.click("Button75");
    EXPECT_EQ(f.text("Edit75"), QString());

    f.pick("ComboBox50", 3); // no outer diameter for sewer pipes
    EXPECT_EQ(f.text("Label231"), u("0.0"));
    // Sewer bore 150.0 holds wall 5.0 while Label231 stays at 0.0.
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox51")->items(), QStringList({ "Нет выбора", "5.0" }));

    f.chooseMode("RadioGroup37", 2);
    EXPECT_EQ(f.shell.status, u("Текущий расчет: Труба чугунная, Фланцевая стыкосварная"));
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox50")->items(), QStringList({ "Нет выбора", "100.0", "150.0" }));
    // Hovering repeats the flanged status and enables the report button.
    f.hover();
    EXPECT_EQ(f.shell.status, u("Текущий расчет: Труба чугунная, Фланцевая стыкосварная"));
    EXPECT_TRUE(f.shell.reportButtonEnabled);

    // Back on sockets the diameter row reappears and the seven bores return with one-decimal
    // labels.
    f.chooseMode("RadioGroup37", 0);
    EXPECT_EQ(f.shell.status, u("Текущий расчет: Труба чугунная, С раструбным соединением"));
    for (const char* name : { "Label229", "Label231", "Label230" })
        EXPECT_TRUE(f.get<ui::TLabel>(name)->isVisible()) << name;
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox50")->items(),
        QStringList({ "Нет выбора", "65.0", "100.0", "150.0", "200.0", "250.0", "300.0", "400.0" }));
    // Position 7 is 400.0, with outer diameter 429.0 and its one wall 13.8.
    f.pick("ComboBox50", 7);
    EXPECT_EQ(f.text("Label231"), u("429.0"));
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox51")->items(), QStringList({ "Нет выбора", "13.8" }));
}

// Clear leaves the wall position at -1 while the wall list is still empty, and puts the bore list
// at index 0. A mode switch after a compute resets the bore text, sets the wall index to 0, sets
// the input to 1, empties the result and diameter, and swaps the length and mass captions.
TEST(CastIronPage, ClearAndModeSwitch)
{
    PageFixture f(38);
    f.click("Button76"); // the wall list has no items yet: its position stays
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox51")->itemIndex(), -1);
    // Clear puts the bore list on its placeholder at index 0, not at -1.
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox50")->itemIndex(), 0);
    f.click("Button75");
    EXPECT_EQ(f.text("Edit75"), QString());

    f.pick("ComboBox50", 3);
    f.pick("ComboBox51", 1);
    f.type("Edit74", QStringLiteral("2"));
    f.click("Button75");
    // Mode 1 computes length from mass, so afterwards the input row reads mass and the result row
    // reads length.
    f.chooseMode("RadioGroup38", 1);
    EXPECT_EQ(f.text("ComboBox50"), u("Не выбрано"));
    EXPECT_EQ(f.text("ComboBox51"), u("Нет выбора"));
    // Unlike the kind switch, the mode switch leaves the wall list on its placeholder at index 0.
    EXPECT_EQ(f.get<ui::TComboBox>("ComboBox51")->itemIndex(), 0);
    EXPECT_EQ(f.text("Edit74"), u("1"));
    EXPECT_EQ(f.text("Edit75"), QString());
    EXPECT_EQ(f.text("Label231"), u("0.0"));
    const char* names[] = { "Label222", "Label223", "Label224", "Label225" };
    const char* mode1[] = { "Масса:", "килограмм (ов)", "Длина:", "метр (ов)" };
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(f.text(names[k]), u(mode1[k])) << names[k];
    // With no bore chosen the click writes nothing, even though the wall sits on its placeholder.
    f.click("Button75");
    EXPECT_EQ(f.text("Edit75"), QString());
    EXPECT_EQ(f.shell.warnings, 0);
}

// Typing a non-number empties the result. The next compute shows the conversion error through the
// fake error box and keeps whatever result it finds.
TEST(CastIronPage, InputThatIsNoNumberShowsTheErrorAndKeepsTheResult)
{
    PageFixture f(38);
    f.pick("ComboBox50", 1);
    f.pick("ComboBox51", 1);
    f.click("Button75");
    // "1,2,3" fails conversion in the comma locale.
    f.type("Edit74", QStringLiteral("1,2,3"));
    EXPECT_EQ(f.text("Edit75"), QString()); // the typed input empties the result
    // Putting the old value back lets the check below show that the failed compute leaves the
    // result untouched.
    f.get<ui::TEdit>("Edit75")->setText(u("13,23"));
    f.click("Button75");
    EXPECT_EQ(fakes().errorTexts(), QStringList { u("'1,2,3' is not a valid floating point value") });
    EXPECT_EQ(f.text("Edit75"), u("13,23"));
}

// A result always belongs to what the page shows: a user's change of a value
// the compute reads empties every field the compute writes, on every calculator
// page; read-outs, other inputs and controls the compute does not read stay.
#include "common/fake_services.h"
#include "common/page_checks.h"
#include "common/page_fixture.h"
#include "report/report_blocks.h"
#include "report/report_view.h"

#include <QCheckBox>
#include <gtest/gtest.h>
#include <vector>

namespace {

using testing_support::fakes;
using testing_support::PageFixture;
using testing_support::u;

// What a result field holds before the change: no compute writes it, so a
// report line that shows it shows a result from before.
const QString kOld = QStringLiteral("4242,42");

// User steps separated by ";": "pick List 3", "list List text" (typed into a
// list), "type Edit text", "enter Edit" (the focus by Tab), "mode Group 1",
// "click Button", "check Box".
void run(PageFixture& f, const char* script)
{
    for (const QString& step : u(script).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList w = step.trimmed().split(QLatin1Char(' '));
        const QByteArray name = w.value(1).toUtf8();
        const QString arg = w.mid(2).join(QLatin1Char(' '));
        if (w[0] == "pick")
            f.pick(name, arg.toInt());
        else if (w[0] == "list")
            f.typeInList(name, arg);
        else if (w[0] == "type")
            f.type(name, arg);
        else if (w[0] == "mode")
            f.chooseMode(name, arg.toInt());
        else if (w[0] == "click")
            f.click(name);
        else if (w[0] == "enter") {
            ASSERT_TRUE(testing_support::activate(f.window.get()));
            auto* edit = f.get<ui::TEdit>(name);
            edit->clearFocus();
            edit->setFocus(Qt::TabFocusReason);
        }
        else if (w[0] == "check")
            QTest::mouseClick(f.get<ui::TCheckBox>(name), Qt::LeftButton, {}, QPoint(6, 6));
        else
            FAIL() << "unknown step " << step.toStdString();
    }
}

struct Row {
    int page;
    const char* setup;                 // the choices before the results are shown
    const char* change;                // the user's change
    std::vector<const char*> results;  // every field the compute writes, holding a value
    std::vector<const char*> stay;     // fields that keep their text
    bool empties = true;               // false: a control the compute does not read
};

// One change per calculator page at least; more where a page reads a kind,
// grade or second list, has a helper, or has a control the compute does not read.
const Row kRows[] = {
    {1, "pick ComboBox2 2; type Edit3 5", "pick ComboBox2 3", {"Edit4"}, {"Edit3"}},
    {2, "pick ComboBox1 2", "type Edit1 3", {"Edit2"}, {"ComboBox1"}},
    {3, "pick ComboBox3 2; type Edit5 5", "pick ComboBox3 4", {"Edit6"}, {"Edit5"}},
    {3, "pick ComboBox3 2", "mode RadioGroup3 2", {"Edit6"}, {}},
    {4, "pick ComboBox4 2", "list ComboBox4 20", {"Edit8"}, {"Edit7"}},
    {5, "pick ComboBox5 2; type Edit9 4", "pick ComboBox5 5", {"Edit10"}, {"Edit9"}},
    {6, "pick ComboBox6 2", "type Edit11 7", {"Edit12"}, {"ComboBox6"}},
    {7, "pick ComboBox7 2; type Edit13 5", "pick ComboBox7 3", {"Edit14"}, {"Edit13"}},
    {8, "pick ComboBox8 3; pick ComboBox9 2", "type Edit15 4", {"Edit16"}, {"ComboBox8", "ComboBox9"}},
    {8, "pick ComboBox8 3; pick ComboBox9 2", "pick ComboBox9 3", {"Edit16"}, {"ComboBox8"}},
    {9, "pick ComboBox10 2; type Edit17 3", "pick ComboBox10 4", {"Edit18"}, {"Edit17"}},
    {11, "pick ComboBox11 2; type Edit20 3", "pick ComboBox11 4", {"Edit19"}, {"Edit20"}},
    {13, "pick ComboBox14 2", "type Edit25 3", {"Edit26"}, {"ComboBox14"}},
    {15, "pick ComboBox15 2; type Edit27 3", "pick ComboBox15 4", {"Edit28"}, {"Edit27"}},
    {16, "pick ComboBox16 2", "type Edit29 3", {"Edit30"}, {"ComboBox16"}},
    {17, "pick ComboBox17 2; type Edit31 3", "pick ComboBox17 4", {"Edit32"}, {"Edit31"}},
    {18, "pick ComboBox19 5; pick ComboBox18 1; type Edit33 3", "pick ComboBox18 2", {"Edit34"},
     {"Edit33", "ComboBox19"}},
    {22, "pick ComboBox26 1; pick ComboBox27 1", "list ComboBox26 30/20", {"Edit42"}, {"ComboBox27", "Edit41"}},
    {22, "pick ComboBox26 4; pick ComboBox27 1; type Edit41 2", "pick ComboBox27 3", {"Edit42"}, {"Edit41"}},
    {23, "pick ComboBox28 3; pick ComboBox29 1; type Edit43 2", "pick ComboBox29 2", {"Edit44"}, {"Edit43"}},
    {24, "pick ComboBox30 2; type Edit45 3", "pick ComboBox30 5", {"Edit46"}, {"Edit45"}},
    {25, "pick ComboBox31 2", "type Edit47 3", {"Edit48"}, {"ComboBox31", "Label135"}},
    {26, "pick ComboBox34 2; type Edit53 3", "pick ComboBox34 26", {"Edit52"}, {"Edit53"}},
    {27, "pick ComboBox32 2; pick ComboBox33 3", "type Edit49 4", {"Edit51", "Edit50"}, {"ComboBox32", "ComboBox33"}},
    {27, "pick ComboBox32 2; pick ComboBox33 3; type Edit49 4", "pick ComboBox33 4", {"Edit51", "Edit50"}, {"Edit49"}},
    {28, "pick ComboBox35 2; pick ComboBox36 1", "type Edit54 5", {"Edit55"}, {"ComboBox35", "ComboBox36"}},
    {29, "pick ComboBox37 2; type Edit56 3", "pick ComboBox37 4", {"Edit57"}, {"Edit56"}},
    {30, "pick ComboBox38 2", "type Edit58 3", {"Edit59"}, {"ComboBox38"}},
    {31, "pick ComboBox39 2", "type Edit60 3", {"Edit61"}, {"ComboBox39"}},
    {32, "pick ComboBox40 2", "type Edit62 3", {"Edit63"}, {"ComboBox40"}},
    {33, "pick ComboBox41 2", "type Edit64 3", {"Edit65"}, {"ComboBox41"}},
    {34, "pick ComboBox43 4; pick ComboBox42 3; type Edit66 2", "pick ComboBox42 4", {"Edit67"},
     {"Edit66", "Label228"}},
    {34, "pick ComboBox43 4; pick ComboBox42 3; check CheckBox1", "mode RadioGroup33 1", {"Edit67"},
     {"ComboBox42", "Label228"}},
    {34, "pick ComboBox43 4; pick ComboBox42 3; type Edit66 2", "check CheckBox1", {"Edit67"}, {"Edit66"}, false},
    {35, "pick ComboBox44 5; pick ComboBox45 1; type Edit68 2", "pick ComboBox45 2", {"Edit69"},
     {"Edit68", "Label233", "Label234"}},
    {36, "pick ComboBox46 2; pick ComboBox47 1; type Edit70 2", "check CheckBox2", {"Edit71"}, {"Edit70"}, false},
    {36, "pick ComboBox46 2; pick ComboBox47 1", "type Edit70 3", {"Edit71"}, {"ComboBox47"}},
    {37, "pick ComboBox48 2; pick ComboBox49 1", "type Edit73 3", {"Edit72"}, {"ComboBox49"}},
    {38, "pick ComboBox50 1; pick ComboBox51 1; type Edit74 2", "pick ComboBox50 7", {"Edit75"}, {"Edit74"}},
    {38, "pick ComboBox50 1; pick ComboBox51 1; type Edit74 2", "mode RadioGroup37 1", {"Edit75"}, {"Edit74"}},
    {39, "pick ComboBox52 28; pick ComboBox53 1; type Edit77 2", "pick ComboBox53 6", {"Edit76"},
     {"Edit77", "ComboBox52"}},
    {39, "pick ComboBox52 28; pick ComboBox53 1; type Edit77 2", "enter Edit77", {"Edit76"}, {"ComboBox53"}},
    {40, "pick ComboBox54 1; pick ComboBox57 2", "pick ComboBox54 2", {"Edit79"}, {"ComboBox57", "Edit78"}},
    {41, "pick ComboBox76 2", "type Edit117 3", {"Edit118"}, {"ComboBox76"}},
    {42, "pick ComboBox55 3; pick ComboBox56 1", "type Edit83 2", {"Edit84"}, {"ComboBox55", "ComboBox56"}},
    {43, "pick ComboBox58 1; pick ComboBox59 2", "list ComboBox59 7", {"Edit86"}, {"ComboBox58", "Edit85"}},
    {44, "pick ComboBox60 3; type Edit82 2; type Edit87 3", "click SpeedButton1", {"Edit80"}, {"ComboBox60"}},
    {44, "pick ComboBox60 3", "type Edit82 2", {"Edit80"}, {"Edit81"}, false},
    {44, "pick ComboBox60 3; type Edit81 2", "pick ComboBox60 4", {"Edit80"}, {"Edit81"}},
    {45, "pick ComboBox61 2", "type Edit89 3", {"Edit88"}, {"ComboBox61"}},
    {46, "pick ComboBox63 1; pick ComboBox62 2", "list ComboBox62 9", {"Edit90"}, {"ComboBox63", "Edit91"}},
    {47, "pick ComboBox64 2; type Edit92 3", "list ComboBox64 1", {"Edit93"}, {"Edit92"}},
    {48, "pick ComboBox65 1; pick ComboBox66 2", "pick ComboBox65 2", {"Edit94"}, {"ComboBox66", "Edit95"}},
    {49, "pick ComboBox67 2", "type Edit96 3", {"Edit97"}, {"ComboBox67"}},
    {50, "pick ComboBox69 2; type Edit100 3", "pick ComboBox69 4", {"Edit101"}, {"Edit100"}},
    {52, "pick ComboBox70 2", "type Edit102 3", {"Edit103", "Edit104"}, {"ComboBox70"}},
    {53, "pick ComboBox71 2; type Edit105 3", "pick ComboBox71 4", {"Edit106", "Edit107"}, {"Edit105"}},
    {54, "pick ComboBox72 2", "list ComboBox72 1", {"Edit109", "Edit110"}, {"Edit108"}},
    {55, "pick ComboBox74 0; pick ComboBox73 1", "pick ComboBox74 1", {"Edit112", "Edit113"},
     {"ComboBox73", "Edit111"}},
    {56, "pick ComboBox75 2", "type Edit114 3", {"Edit115", "Edit116"}, {"ComboBox75"}},
    {57, "pick ComboBox77 2; type Edit119 3", "pick ComboBox77 4", {"Edit120"}, {"Edit119"}},
    {58, "pick ComboBox78 2; pick ComboBox83 1; type Edit121 2", "pick ComboBox83 2", {"Edit122"},
     {"Edit121", "ComboBox78"}},
    {59, "pick ComboBox79 2; type Edit123 3", "pick ComboBox79 4", {"Edit124"}, {"Edit123"}},
    {61, "pick ComboBox80 1", "type Edit130 3", {"Edit129"}, {"Edit125", "Edit126", "Edit127", "Edit128"}},
    {63, "pick ComboBox85 2; type Edit133 3", "pick ComboBox85 4", {"Edit134"}, {"Edit133"}},
};

class ResultFollowsChoice : public ::testing::TestWithParam<Row> {};

// The results hold a value, the change comes: each result is empty (or keeps
// its value after a change of a control the compute does not read), each field
// that stays keeps its text, and the page's report prints the old value only
// when it stayed. No error box, no warning.
TEST_P(ResultFollowsChoice, AChangeEmptiesTheResultsAndLeavesTheRest)
{
    const Row& r = GetParam();
    PageFixture f(r.page);
    run(f, r.setup);
    for (const char* field : r.results)
        f.get<ui::TEdit>(field)->setText(kOld);
    QStringList before;
    for (const char* field : r.stay)
        before << f.text(field);
    // Pages without a report block print nothing.
    const bool reported = report::blockOfPage(r.page) != nullptr;
    ASSERT_EQ(report::reportLines(f.page).join('\n').contains(kOld), reported);

    run(f, r.change);

    for (const char* field : r.results)
        EXPECT_EQ(f.text(field), r.empties ? QString() : kOld) << field;
    for (size_t k = 0; k < r.stay.size(); ++k)
        EXPECT_EQ(f.text(r.stay[k]), before[k]) << r.stay[k];
    const QString report = report::reportLines(f.page).join('\n');
    EXPECT_EQ(report.contains(kOld), reported && !r.empties) << report.toStdString();
    EXPECT_TRUE(fakes().boxes.isEmpty());
    EXPECT_EQ(f.shell.warnings, 0);
}

INSTANTIATE_TEST_SUITE_P(Pages, ResultFollowsChoice, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return "Page" + std::to_string(info.param.page) + "_" + std::to_string(info.index);
                         });

}  // namespace

namespace {

// A worked case: 200 x 2.5 computed, then 5.0 picked; the report prints the
// new thickness beside an empty mass, not the mass of 2.5.
TEST(ResultFollowsChoiceReport, TapeThicknessPickedAfterACompute)
{
    PageFixture f(39);
    f.pick("ComboBox52", 28);
    f.pick("ComboBox53", 1);
    f.click("Button78");
    ASSERT_EQ(f.text("Edit76"), u("3,92"));
    f.pick("ComboBox53", 6);
    const QStringList lines = report::reportLines(f.page);
    EXPECT_TRUE(lines.contains(u("при толщине, мм  5.0"))) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains(u("Масса, в килограммах  "))) << lines.join('|').toStdString();
    EXPECT_FALSE(lines.join('|').contains(u("3,92")));
}

}  // namespace

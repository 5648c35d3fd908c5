// "Очистить" pressed on its own on every formula page, in both modes, with
// every result and read-out showing from a real compute.
#include "calculators/formula_page_checks.h"

#include <vector>

using namespace testing_support;

namespace {

// One page's clear check: the controls, the grade position to pick (-1 none), the size text to
// choose, and the grade and size texts the clear must leave.
struct ClearCase {
    FormulaControls c;
    int grade;
    const char* size;
    const char* gradeAfter; // nullptr: no grade list
    const char* sizeAfter;
    std::vector<const char*> inputsToOne; // edits besides the input that the clear sets to "1"
};

// A snapshot of every label as "name = text", taken before and after the clear. Both snapshots
// come from the same page, so findChildren gives them in the same order.
QStringList labelTexts(const QWidget* page)
{
    QStringList texts;
    for (const auto* label : page->findChildren<ui::TLabel*>())
        texts << label->objectName() + QStringLiteral(" = ") + label->text();
    return texts;
}

TEST(FormulaPages, ClearEmptiesEveryResultAndResetsTheChoices)
{
    const char* brass = "Выбор марки латуни";
    // Pages 52 to 56 pass a ninth control, a section result edit, which the loop also checks for
    // emptying. Page 44 lists two more edits the clear resets to "1".
    const ClearCase cases[] = {
        { { 40, "RadioGroup40", "ComboBox54", "ComboBox57", "Edit78", "Edit79", "Button80", "Button79" }, 0, "1,00",
            brass, "Выбор", {} },
        { { 43, "RadioGroup43", "ComboBox58", "ComboBox59", "Edit85", "Edit86", "Button84", "Button85" }, 0, "10,0",
            brass, "Выбор", {} },
        { { 44, "RadioGroup41", nullptr, "ComboBox60", "Edit81", "Edit80", "Button86", "Button81" }, -1, "2,0",
            nullptr, "Не выбрано", { "Edit82", "Edit87" } },
        { { 45, "RadioGroup44", nullptr, "ComboBox61", "Edit89", "Edit88", "Button88", "Button87" }, -1, "10,0",
            nullptr, "Выбор", {} },
        { { 46, "RadioGroup45", "ComboBox63", "ComboBox62", "Edit91", "Edit90", "Button90", "Button89" }, 0, "10,0",
            brass, "Выбор", {} },
        { { 47, "RadioGroup46", nullptr, "ComboBox64", "Edit92", "Edit93", "Button92", "Button91" }, -1, "0,50",
            nullptr, "Ваш выбор", {} },
        { { 48, "RadioGroup47", "ComboBox65", "ComboBox66", "Edit95", "Edit94", "Button94", "Button93" }, 0, "0,3",
            "Ваш выбор сплава", "Выбор", {} },
        { { 52, "RadioGroup51", nullptr, "ComboBox70", "Edit102", "Edit103", "Button101", "Button102", "Edit104" },
            -1, "1,00", nullptr, "Выбор", {} },
        { { 53, "RadioGroup52", nullptr, "ComboBox71", "Edit105", "Edit106", "Button103", "Button104", "Edit107" },
            -1, "1,0", nullptr, "Выбор", {} },
        { { 54, "RadioGroup53", nullptr, "ComboBox72", "Edit108", "Edit109", "Button105", "Button106", "Edit110" },
            -1, "1,00", nullptr, "Выбор", {} },
        // Page 55's grade stays.
        { { 55, "RadioGroup54", "ComboBox74", "ComboBox73", "Edit111", "Edit112", "Button107", "Button108",
              "Edit113" },
            1, "0,2", "Копель марки МНМц43-0,5", "Выбор", {} },
        { { 56, "RadioGroup55", nullptr, "ComboBox75", "Edit114", "Edit115", "Button109", "Button110", "Edit116" },
            -1, "1,00", nullptr, "Выбор", {} },
    };
    for (const ClearCase& r : cases) {
        // Both modes are run, so the clear is checked with the mode 1 captions as well.
        for (const int mode : { 0, 1 }) {
            SCOPED_TRACE(testing::Message() << "page " << r.c.page << " mode " << mode);
            // A fresh page for each mode, so the mode 1 run starts from the page's start state.
            PageFixture f(r.c.page);
            // The input is "3" rather than the start "1", so resetting it to "1" can be seen. The
            // expected result "" is not checked by runCase.
            runCase(f, r.c, { mode, r.grade, r.size, "3", "" });
            // Extra edits are typed "4" only while enabled; a disabled edit is left as it is, and
            // the clear must still leave it at "1".
            for (const char* edit : r.inputsToOne)
                if (f.get<ui::TEdit>(edit)->isEnabled())
                    f.type(edit, u("4"));
            // The compute must have succeeded, so the result and section being cleared hold real
            // computed values.
            ASSERT_TRUE(fakes().errorTexts().isEmpty()) << fakes().errorTexts().join(' ').toStdString();
            ASSERT_FALSE(f.text(r.c.result).isEmpty());
            if (r.c.section) {
                ASSERT_FALSE(f.text(r.c.section).isEmpty());
            }
            // Captions are recorded after the compute and mode choice, so the comparison shows the
            // clear itself changes no label.
            const QStringList labels = labelTexts(f.page);

            f.click(r.c.clear);
            EXPECT_EQ(f.text(r.c.result), QString());
            if (r.c.section) {
                EXPECT_EQ(f.text(r.c.section), QString());
            }
            EXPECT_EQ(f.text(r.c.input), u("1"));
            for (const char* edit : r.inputsToOne)
                EXPECT_EQ(f.text(edit), u("1")) << edit;
            // The size list returns to its start text, which differs by page, for example "Не
            // выбрано" on page 44 and "Ваш выбор" on page 47.
            EXPECT_EQ(f.text(r.c.size), u(r.sizeAfter));
            if (r.c.grade) {
                EXPECT_EQ(f.text(r.c.grade), u(r.gradeAfter));
            }
            // The mode and the captions stay.
            EXPECT_EQ(f.get<ui::TRadioGroup>(r.c.mode)->itemIndex(), mode);
            EXPECT_EQ(labelTexts(f.page), labels);
            EXPECT_TRUE(fakes().errorTexts().isEmpty());
        }
    }
}

} // namespace

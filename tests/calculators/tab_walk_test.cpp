// Real Tab and Shift+Tab presses through the beam pages and the formula
// pages: every stop once, in order, and back the same way.
#include "common/fake_services.h"
#include "common/keyboard.h"
#include "common/page_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>

using testing_support::PageFixture;
using testing_support::tabRound;

namespace {

struct TabCase {
    int page;
    QStringList order;  // one full round of Tab stops from the first
};

const TabCase kTabCases[] = {
    // Beam pages: the form's tab order (the result field is its group's stop).
    {3, {"RadioGroup3", "RadioGroup4", "ComboBox3", "Edit5", "Edit6", "Button6", "Button7"}},
    {4, {"RadioGroup5", "ComboBox4", "Edit7", "Edit8", "Button8", "Button9"}},
    {5, {"RadioGroup6", "ComboBox5", "Edit9", "Edit10", "Button10", "Button11"}},
    // Formula pages: top to bottom, left to right, as the page reads.
    {40, {"RadioGroup40", "ComboBox54", "ComboBox57", "Edit78", "Edit79", "Button80", "Button79"}},
    {43, {"RadioGroup43", "ComboBox58", "ComboBox59", "Edit85", "Edit86", "Button84", "Button85"}},
    {44, {"RadioGroup41", "ComboBox60", "Edit82", "Edit87", "Edit81", "Edit80", "Button86", "Button81"}},
    {45, {"RadioGroup44", "ComboBox61", "Edit89", "Edit88", "Button88", "Button87"}},
    {46, {"RadioGroup45", "ComboBox63", "ComboBox62", "Edit91", "Edit90", "Button90", "Button89"}},
    {47, {"RadioGroup46", "ComboBox64", "Edit92", "Edit93", "Button92", "Button91"}},
    {48, {"RadioGroup47", "ComboBox65", "ComboBox66", "Edit95", "Edit94", "Button94", "Button93"}},
    {52, {"RadioGroup51", "ComboBox70", "Edit102", "Edit103", "Edit104", "Button101", "Button102"}},
    {53, {"RadioGroup52", "ComboBox71", "Edit105", "Edit106", "Edit107", "Button103", "Button104"}},
    {54, {"RadioGroup53", "ComboBox72", "Edit108", "Edit109", "Edit110", "Button105", "Button106"}},
    {55, {"RadioGroup54", "ComboBox74", "ComboBox73", "Edit111", "Edit112", "Edit113", "Button107", "Button108"}},
    {56, {"RadioGroup55", "ComboBox75", "Edit114", "Edit115", "Edit116", "Button109", "Button110"}},
};

TEST(TabWalk, BeamAndFormulaPagesBothWays)
{
    for (const TabCase& c : kTabCases) {
        SCOPED_TRACE(c.page);
        PageFixture f(c.page);
        EXPECT_EQ(tabRound(f.page, c.order), c.order + QStringList{c.order.first()});
        QStringList back = c.order;
        std::reverse(back.begin() + 1, back.end());
        EXPECT_EQ(tabRound(f.page, back, true), back + QStringList{back.first()});
    }
}

// The shown page's first stop has the focus, so typing goes where the walk starts.
TEST(TabWalk, ShownPageStartsAtItsFirstStop)
{
    for (const TabCase& c : kTabCases) {
        SCOPED_TRACE(c.page);
        PageFixture f(c.page);
        ASSERT_TRUE(testing_support::activate(f.window.get()));
        EXPECT_EQ(testing_support::focusedControlName(QApplication::focusWidget()), c.order.first());
    }
}

}  // namespace

// The desktop suite's own run: a fatal assertion in a helper ends its test
// rather than running on into the next waits. The disabled test runs only in a
// child run of this program, started by the other.
#include "common/fatal_failure.h"
#include "desktop/desktop.h"

#include <gtest/gtest.h>

namespace {

// A helper whose check fails fatally, as a wait that timed out does.
void failingHelper()
{
    ASSERT_TRUE(desktop::waitFor([] { return false; }, 0)) << "the helper's check failed";
}

TEST(DesktopRun, DISABLED_HelperFailsFatally)
{
    failingHelper();
    ADD_FAILURE() << "went on after the helper";
}

TEST(DesktopRun, AFatalFailureInAHelperEndsItsTest)
{
    const testing_support::ChildRun run =
        testing_support::runThisTestProgram(QStringLiteral("DesktopRun.DISABLED_HelperFailsFatally"), 30000);
    ASSERT_TRUE(run.finished);
    const QString& output = run.output;
    SCOPED_TRACE(output.toStdString());
    EXPECT_TRUE(run.normalExit);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(output.contains(QStringLiteral("the helper's check failed")));
    EXPECT_FALSE(output.contains(QStringLiteral("went on after the helper")));
    EXPECT_TRUE(output.contains(QStringLiteral("[  FAILED  ] DesktopRun.DISABLED_HelperFailsFatally (")));
}

}  // namespace

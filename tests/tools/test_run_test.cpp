// The test run itself: a fatal assertion in a helper ends its test, and a test
// whose body throws is reported as failed while the run goes on to the next
// test and the summary. The disabled tests run only in a child run of this
// test program, started by the last test.
#include "common/fatal_failure.h"

#include <QElapsedTimer>
#include <QString>
#include <unistd.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A helper whose check fails fatally.
void failingHelper()
{
    FAIL() << "the helper's check failed";
}

TEST(TestRunPair, DISABLED_HelperFailsFatally)
{
    failingHelper();
    ADD_FAILURE() << "went on after the helper";
}

TEST(TestRunPair, DISABLED_BodyThrowsAnError)
{
    throw std::runtime_error("thrown by the body");
}

TEST(TestRunPair, DISABLED_BodyThrowsSomethingElse)
{
    throw 42;
}

TEST(TestRunPair, DISABLED_Follows)
{
    SUCCEED();
}

// Runs far past the limit its parent sets, and ends by itself after 5 s
// should the limit not stop it.
TEST(TestRunPair, DISABLED_NeverEndsInTime)
{
    ::alarm(5);
    for (;;)
        ::pause();
}

// A child run past its limit is killed, so a hanging test cannot hold up
// the suite.
TEST(TestRun, AChildRunPastItsLimitIsStopped)
{
    QElapsedTimer clock;
    clock.start();
    const testing_support::ChildRun run =
        testing_support::runThisTestProgram(QStringLiteral("TestRunPair.DISABLED_NeverEndsInTime"), 300);
    EXPECT_FALSE(run.finished);
    EXPECT_FALSE(run.normalExit) << run.output.toStdString();
    EXPECT_LT(clock.elapsed(), 4000);
}

TEST(TestRun, AFailingTestIsReportedAndTheRunGoesOn)
{
    struct Case {
        const char* first;
        const char* failure; // printed for the first test
    };
    const Case cases[] = {
        { "DISABLED_HelperFailsFatally", "the helper's check failed" },
        { "DISABLED_BodyThrowsAnError",
            "C++ exception with description \"thrown by the body\" thrown in the test body." },
        { "DISABLED_BodyThrowsSomethingElse", "Unknown C++ exception thrown in the test body." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        const testing_support::ChildRun run = testing_support::runThisTestProgram(
            QStringLiteral("TestRunPair.%1:TestRunPair.DISABLED_Follows").arg(c.first), 20000);
        ASSERT_TRUE(run.finished) << "stopped after 20 s:\n" << run.output.toStdString();
        const QString& output = run.output;
        SCOPED_TRACE(output.toStdString());
        EXPECT_TRUE(run.normalExit);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(output.contains(QString::fromUtf8(c.failure)));
        EXPECT_FALSE(output.contains(QStringLiteral("went on after the helper")));
        EXPECT_TRUE(output.contains(QStringLiteral("[  FAILED  ] TestRunPair.%1 (").arg(c.first)));
        EXPECT_TRUE(output.contains(QStringLiteral("[       OK ] TestRunPair.DISABLED_Follows (")));
        EXPECT_TRUE(output.contains(QStringLiteral("[==========] 2 tests from 1 test suite ran.")));
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test.")));
        EXPECT_TRUE(output.contains(QStringLiteral("[  FAILED  ] 1 test, listed below:")));
    }
}

} // namespace

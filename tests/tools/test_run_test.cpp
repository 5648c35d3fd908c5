// The test run itself: a fatal assertion in a helper ends its test, and a test
// whose body throws is reported as failed while the run goes on to the next
// test and the summary. The disabled tests run only in a child run of this
// test program, started by the last test.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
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
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : { "GTEST_OUTPUT", "GTEST_FILTER", "GTEST_SHUFFLE", "GTEST_REPEAT" })
            environment.remove(QString::fromLatin1(name));
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_color=no"),
                QStringLiteral("--gtest_filter=TestRunPair.%1:TestRunPair.DISABLED_Follows").arg(c.first) });
        ASSERT_TRUE(run.waitForFinished(120000));
        const QString output = QString::fromUtf8(run.readAll());
        SCOPED_TRACE(output.toStdString());
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), 1);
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

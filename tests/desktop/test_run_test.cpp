// The desktop suite's own run: a fatal assertion in a helper ends its test
// rather than running on into the next waits. The disabled test runs only in a
// child run of this program, started by the other.
#include "desktop/desktop.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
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
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"GTEST_OUTPUT", "GTEST_FILTER", "GTEST_SHUFFLE", "GTEST_REPEAT"})
        environment.remove(QString::fromLatin1(name));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_color=no"),
               QStringLiteral("--gtest_filter=DesktopRun.DISABLED_HelperFailsFatally")});
    ASSERT_TRUE(run.waitForFinished(60000));
    const QString output = QString::fromUtf8(run.readAll());
    SCOPED_TRACE(output.toStdString());
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 1);
    EXPECT_TRUE(output.contains(QStringLiteral("the helper's check failed")));
    EXPECT_FALSE(output.contains(QStringLiteral("went on after the helper")));
    EXPECT_TRUE(output.contains(QStringLiteral("[  FAILED  ] DesktopRun.DISABLED_HelperFailsFatally (")));
}

}  // namespace

// The project's own configuration, run anew in a folder of the row's own with
// the CMake, generator, compiler and Qt of this build: configuration only,
// nothing is built.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Asked for by default, the browser needs Qt WebEngine: without it the
// configuration stops with its reason rather than leave the browser out.
TEST(Configuration, StopsWhereTheBrowserIsAskedForWithoutQtWebEngine)
{
    const QTemporaryDir build;
    ASSERT_TRUE(build.isValid());
    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral(VMR_CMAKE),
                {QStringLiteral("-S"), QStringLiteral(VMR_SOURCE_DIR), QStringLiteral("-B"), build.path(),
                 QStringLiteral("-G"), QStringLiteral(VMR_CMAKE_GENERATOR),
                 QStringLiteral("-DCMAKE_CXX_COMPILER=" VMR_CXX_COMPILER), QStringLiteral("-DQt6_DIR=" VMR_QT6_DIR),
                 QStringLiteral("-DCMAKE_DISABLE_FIND_PACKAGE_Qt6WebEngineWidgets=ON")});
    ASSERT_TRUE(cmake.waitForStarted()) << cmake.errorString().toStdString();
    // It takes about a second; the limit only stops a hang.
    const bool finished = cmake.waitForFinished(120000);
    if (!finished) {
        cmake.kill();
        cmake.waitForFinished(5000);
    }
    const QString output = QString::fromLocal8Bit(cmake.readAll());
    ASSERT_TRUE(finished) << "stopped after 120 s:\n" << output.toStdString();
    EXPECT_EQ(cmake.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(cmake.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("CMake Error")) && output.contains(QStringLiteral("Qt WebEngine")))
        << output.toStdString();
}

}  // namespace

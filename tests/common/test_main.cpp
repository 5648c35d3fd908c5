// Test entry: a headless QApplication, the comma locale of the program's users,
// and a fresh set of recording services for every test.
#include "common/fake_services.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>
#include <memory>

namespace testing_support {

namespace {
std::unique_ptr<FakeServices> g_fakes;

class FreshServices : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        g_fakes = std::make_unique<FakeServices>();
        platform::setServices(g_fakes.get());
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }
};
}  // namespace

FakeServices& fakes() { return *g_fakes; }

}  // namespace testing_support

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // As the program does, for the branches window's browser.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vmr_tk5"));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testing_support::FreshServices);
    return RUN_ALL_TESTS();
}

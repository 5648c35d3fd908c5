#include "common/fake_services.h"

#include "ui/errors.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <utility>

namespace testing_support {

namespace {

std::unique_ptr<FakeServices> g_fakes;

class FreshServices : public ::testing::EmptyTestEventListener {
public:
    explicit FreshServices(std::function<std::unique_ptr<FakeServices>()> make) : m_make(std::move(make)) {}

private:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        g_fakes = m_make ? m_make() : std::make_unique<FakeServices>();
        platform::setServices(g_fakes.get());
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }
    std::function<std::unique_ptr<FakeServices>()> m_make;
};

}  // namespace

FakeServices& fakes() { return *g_fakes; }

void freshServicesForEachTest(std::function<std::unique_ptr<FakeServices>()> make)
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshServices(std::move(make)));
}

namespace {

class RecordingPrinter : public platform::Printer {
public:
    explicit RecordingPrinter(FakeServices& owner) : m_owner(owner) {}
    void print(const QString& title, const QStringList& lines, const QFont& font) override
    {
        if (m_owner.onPrint)
            m_owner.onPrint();
        if (!m_owner.printerFailure.isEmpty())
            throw ui::Error(m_owner.printerFailure);
        m_owner.printed.append({title, lines, font});
    }

private:
    FakeServices& m_owner;
};

}  // namespace

void FakeServices::errorBox(const QString& caption, const QString& text)
{
    boxes.append({caption, text, platform::MessageIcon::Stop, {QStringLiteral("OK")}, 0});
}

int FakeServices::messageBox(const platform::MessageBoxRequest& request)
{
    boxes.append({request.caption, request.text, request.icon, request.buttons, request.defaultButton});
    if (onBox)
        onBox();
    return boxAnswer;
}

std::unique_ptr<platform::Printer> FakeServices::choosePrinter(QWidget* parent)
{
    ++printDialogShown;
    printDialogParent = parent;
    if (!printDialogAccepts)
        return nullptr;
    return std::make_unique<RecordingPrinter>(*this);
}

bool FakeServices::openUrl(const QUrl& url)
{
    openedUrls.append(url);
    return openUrlResult;
}

QString FakeServices::shellFolder(platform::ShellFolder folder)
{
    return folder == platform::ShellFolder::Desktop ? desktopFolder : startMenuFolder;
}

QStringList FakeServices::errorTexts() const
{
    QStringList texts;
    for (const auto& b : boxes)
        if (b.icon == platform::MessageIcon::Stop)
            texts << b.text;
    return texts;
}

void FakeServices::takeTrayAway()
{
    trayAvailable = false;
    for (const QPointer<platform::TrayWatch>& watch : std::as_const(m_trayWatches))
        if (watch)
            emit watch->gone();
}

std::unique_ptr<platform::TrayWatch> FakeServices::watchSystemTray()
{
    auto watch = std::make_unique<platform::TrayWatch>();
    m_trayWatches.removeAll(nullptr);
    m_trayWatches.append(watch.get());
    return watch;
}

}  // namespace testing_support

// Printing and the connection state come from modules loaded when first
// needed: the real modules print and answer, a missing one never crashes.
#include "common/fake_services.h"
#include "platform/modules.h"
#include "report/TForm2.h"
#include "tools/Txml_form.h"
#include "ui/controls.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using testing_support::fakes;

namespace {

// Fakes for everything but printing and the connection state, which go to the
// real services and so through the modules.
class ModuleServices : public testing_support::FakeServices {
public:
    ModuleServices() : m_previous(platform::setServices(this)) {}
    ~ModuleServices() override { platform::setServices(m_previous); }

    std::unique_ptr<platform::Printer> choosePrinter(QWidget* parent) override
    {
        return m_real.choosePrinter(parent);
    }
    platform::ConnectionState connectionState() override { return m_real.connectionState(); }

private:
    platform::Services* m_previous;
    platform::RealServices m_real;
};

// Points the loader at another folder for the time of a test.
class ModuleFolder {
public:
    explicit ModuleFolder(const QString& folder) : m_previous(platform::setModuleFolder(folder)) {}
    ~ModuleFolder() { platform::setModuleFolder(m_previous); }

private:
    QString m_previous;
};

// Pages of a PDF file as Qt writes it: one "/Type /Page" object each.
int pdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = file.readAll();
    return int(data.count("/Type /Page\n") + data.count("/Type /Page ") + data.count("/Type /Page/"));
}

}  // namespace

TEST(PrintModule, DrawsEveryLineAndStartsANewPageWhenOneIsFull)
{
    QLibrary library(QDir(platform::moduleFolder()).filePath(QString::fromUtf8(platform::kPrintModule)));
    const auto newPrinter = reinterpret_cast<VmrNewPrinter>(library.resolve("vmr_new_printer"));
    const auto deletePrinter = reinterpret_cast<VmrDeletePrinter>(library.resolve("vmr_delete_printer"));
    const auto printLines = reinterpret_cast<VmrPrintLines>(library.resolve("vmr_print_lines"));
    ASSERT_TRUE(newPrinter && deletePrinter && printLines && library.resolve("vmr_print_dialog"))
        << library.errorString().toStdString();

    QTemporaryDir folder;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    struct Case {
        int lines;
        int pages;
    };
    // An A4 page holds some 85 lines of 8 points.
    for (const Case c : { Case{ 0, 1 }, Case{ 3, 1 }, Case{ 200, 3 } }) {
        SCOPED_TRACE(c.lines);
        QPrinter* printer = newPrinter();
        printer->setPageSize(QPageSize(QPageSize::A4));
        const QString pdf = folder.filePath(QStringLiteral("job%1.pdf").arg(c.lines));
        printer->setOutputFileName(pdf);
        QStringList lines;
        for (int i = 0; i < c.lines; ++i)
            lines << QStringLiteral("Строка %1").arg(i + 1);
        EXPECT_TRUE(printLines(printer, QStringLiteral("Предварительный просмотр"), lines, font));
        EXPECT_EQ(printer->docName(), "Предварительный просмотр");
        deletePrinter(printer);
        EXPECT_EQ(pdfPages(pdf), c.pages);
    }
}

TEST(NetworkModule, AnswersAConnectionStateTheBranchesWindowCanRead)
{
    ModuleServices services;
    const platform::ConnectionState state = platform::services().connectionState();
    // Whatever this machine's link: no connection reads no flags, a
    // connection exactly one of modem or local network.
    if (state.connected)
        EXPECT_TRUE(state.flags == 0x01 || state.flags == 0x02) << state.flags;
    else
        EXPECT_EQ(state.flags, 0u);
    QString kind;
    EXPECT_EQ(Txml_form::GetConnectionKind(kind), state.connected);
}

TEST(MissingModules, PrintingShowsAnErrorBoxAndTheConnectionReadsAsNone)
{
    QTemporaryDir empty;
    const QString missing = empty.filePath(QStringLiteral("modules"));
    ModuleFolder folder(missing);
    ModuleServices services;

    TForm2 preview;
    preview.Memo1->setPlainText(QStringLiteral("Итоги расчета:"));
    preview.show();
    QTest::mouseClick(preview.ToolButton1, Qt::LeftButton);
    ASSERT_EQ(services.boxes.size(), 1);
    EXPECT_EQ(services.boxes[0].icon, platform::MessageIcon::Stop);
    EXPECT_EQ(services.boxes[0].buttons, QStringList{ "OK" });
    EXPECT_TRUE(services.boxes[0].text.startsWith("Не удалось загрузить модуль печати")) << services.boxes[0].text.toStdString();
    EXPECT_TRUE(services.boxes[0].text.contains(QDir::toNativeSeparators(missing))) << services.boxes[0].text.toStdString();
    EXPECT_TRUE(services.printed.isEmpty());
    EXPECT_EQ(preview.Memo1->toPlainText(), "Итоги расчета:");
    // A second try fails the same way, still without a crash.
    QTest::mouseClick(preview.ToolButton1, Qt::LeftButton);
    EXPECT_EQ(services.boxes.size(), 2);

    services.program = QStringLiteral("/opt/vmr/Vmr_tk5");
    const platform::ConnectionState state = platform::services().connectionState();
    EXPECT_FALSE(state.connected);
    EXPECT_EQ(state.flags, 0u);
    QString kind = QStringLiteral("stale");
    EXPECT_FALSE(Txml_form::GetConnectionKind(kind));
    EXPECT_TRUE(kind.isEmpty());
    EXPECT_EQ(Txml_form::branchesAddress(), QUrl::fromLocalFile(QStringLiteral("/opt/vmr/news/data.xml")));
}

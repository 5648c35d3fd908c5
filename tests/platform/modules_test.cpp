// Printing and the connection state come from modules loaded when first
// needed: the real modules print and answer, a missing one never crashes.
#include "common/fake_services.h"
#include "platform/addresses.h"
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
#include <cstddef>
#include <cstring>
#include <elf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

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

// Presses "Печать" in a preview holding one line, where the module folder
// holds no working printing module: one stop box, nothing printed, the memo
// as it was. Returns the box's text.
QString printFailure(ModuleServices& services)
{
    TForm2 preview;
    preview.Memo1->setPlainText(QStringLiteral("Итоги расчета:"));
    preview.show();
    QTest::mouseClick(preview.ToolButton1, Qt::LeftButton);
    EXPECT_EQ(services.boxes.size(), 1);
    if (services.boxes.size() != 1)
        return {};
    EXPECT_EQ(services.boxes[0].icon, platform::MessageIcon::Stop);
    EXPECT_EQ(services.boxes[0].buttons, QStringList{ "OK" });
    EXPECT_TRUE(services.printed.isEmpty());
    EXPECT_EQ(preview.Memo1->toPlainText(), "Итоги расчета:");
    // A second try fails the same way, still without a crash.
    QTest::mouseClick(preview.ToolButton1, Qt::LeftButton);
    EXPECT_EQ(services.boxes.size(), 2);
    return services.boxes[0].text;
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

TEST(NetworkModule, TheBranchesWindowReadsTheMediumTheModuleAnswers)
{
    // The real module loads and has its entry point.
    const QDir built(platform::moduleFolder());
    QString error;
    const auto real = platform::resolveEntries(built.filePath(QString::fromUtf8(platform::kNetworkModule)),
                                               { "vmr_connection_medium" }, error);
    EXPECT_EQ(real.size(), 1) << error.toStdString();

    // A stand-in module answers the medium set here, whatever this machine's link.
    const QString standin = built.filePath(QStringLiteral("standin"));
    QLibrary library(QDir(standin).filePath(QStringLiteral("libvmr_network.so")));
    const auto setMedium = reinterpret_cast<void (*)(int)>(library.resolve("vmr_standin_set_medium"));
    ASSERT_TRUE(setMedium) << library.errorString().toStdString();
    ModuleFolder folder(standin);
    ModuleServices services;
    services.program = QStringLiteral("/opt/vmr/Vmr_tk5");
    struct Case {
        int medium;
        bool connected;
        quint32 flags;
        const char* kind;
        bool webPage;
    };
    const Case cases[] = {
        { 0, false, 0x00, "", false },
        { 1, true, 0x01, "Modem", true },
        { 2, true, 0x02, "LAN", false },
    };
    const QUrl webPage(QString::fromUtf8(app::addresses::branchesPageAddress));
    const QUrl localFile = QUrl::fromLocalFile(QStringLiteral("/opt/vmr/news/data.xml"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.medium);
        setMedium(c.medium);
        const platform::ConnectionState state = platform::services().connectionState();
        EXPECT_EQ(state.connected, c.connected);
        EXPECT_EQ(state.flags, c.flags);
        QString kind = QStringLiteral("stale");
        EXPECT_EQ(Txml_form::GetConnectionKind(kind), c.connected);
        EXPECT_EQ(kind, QString::fromUtf8(c.kind));
        EXPECT_EQ(Txml_form::branchesAddress(), c.webPage ? webPage : localFile);
    }
}

TEST(MissingModules, PrintingShowsAnErrorBoxAndTheConnectionReadsAsNone)
{
    QTemporaryDir empty;
    const QString missing = empty.filePath(QStringLiteral("modules"));
    ModuleFolder folder(missing);
    ModuleServices services;

    const QString file = QDir::toNativeSeparators(QDir(missing).filePath(QStringLiteral("libvmr_print.so")));
    EXPECT_EQ(printFailure(services), QStringLiteral("Не удалось загрузить модуль печати (%1):\n"
                                                     "%1: cannot open shared object file: No such file or directory")
                                          .arg(file));

    services.program = QStringLiteral("/opt/vmr/Vmr_tk5");
    const platform::ConnectionState state = platform::services().connectionState();
    EXPECT_FALSE(state.connected);
    EXPECT_EQ(state.flags, 0u);
    QString kind = QStringLiteral("stale");
    EXPECT_FALSE(Txml_form::GetConnectionKind(kind));
    EXPECT_TRUE(kind.isEmpty());
    EXPECT_EQ(Txml_form::branchesAddress(), QUrl::fromLocalFile(QStringLiteral("/opt/vmr/news/data.xml")));
}

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `bytes` with the value at `offset` replaced.
template <class T>
QByteArray patched(QByteArray bytes, size_t offset, T value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
    return bytes;
}

}  // namespace

TEST(DamagedModules, AreNotHandedToTheSystemLoaderAndTheMessageSaysWhy)
{
    const QDir built(platform::moduleFolder());
    const QByteArray print = fileBytes(built.filePath(QStringLiteral("libvmr_print.so")));
    const QByteArray network = fileBytes(built.filePath(QStringLiteral("libvmr_network.so")));
    ASSERT_GT(print.size(), 12288);
    ASSERT_FALSE(network.isEmpty());
    Elf64_Ehdr header;
    std::memcpy(&header, print.constData(), sizeof header);
    ASSERT_GT(header.e_phnum, 0);

    const QString damaged = QStringLiteral("Файл поврежден: ");
    const auto cut = [&](int size, qsizetype needed) {
        return damaged + QStringLiteral("он короче, чем требуют его заголовки (длина %1, нужно не меньше %2).")
                             .arg(size)
                             .arg(needed);
    };
    const QString spoilt = damaged + QStringLiteral("его заголовки называют место за пределами любого файла.");
    const QString otherMachine = damaged + QStringLiteral("это библиотека не для этой машины.");
    // Each module file holds the bytes, the other real module (a sound library
    // without the entry points), or is a folder or a pipe.
    enum class Kind { File, OtherModule, Folder, Pipe };
    struct Case {
        const char* what;
        QByteArray bytes;
        QString reason;
        QString networkReason;
        Kind kind = Kind::File;
    };
    // The section table closes the file, so a cut file falls short of its full length.
    const Case cases[] = {
        { "cut at 1,024 bytes", print.left(1024), cut(1024, print.size()), {} },
        { "cut at 4,096 bytes", print.left(4096), cut(4096, print.size()), {} },
        { "cut at 12,288 bytes", print.left(12288), cut(12288, print.size()), {} },
        { "cut inside the ELF header", print.left(40), cut(40, 64), {} },
        { "empty", QByteArray(), damaged + QStringLiteral("он пуст."), {} },
        { "not an ELF file", QByteArray("Модуль печати\n"), damaged + QStringLiteral("это не библиотека ELF."), {} },
        { "another machine", patched(print, offsetof(Elf64_Ehdr, e_machine), Elf64_Half(EM_AARCH64)), otherMachine,
          {} },
        { "32-bit", patched(print, EI_CLASS, char(ELFCLASS32)), otherMachine, {} },
        { "big-endian", patched(print, EI_DATA, char(ELFDATA2MSB)), otherMachine, {} },
        { "a program, not a library", patched(print, offsetof(Elf64_Ehdr, e_type), Elf64_Half(ET_EXEC)),
          damaged + QStringLiteral("это не разделяемая библиотека."), {} },
        { "segment headers of another size", patched(print, offsetof(Elf64_Ehdr, e_phentsize), Elf64_Half(32)),
          damaged + QStringLiteral("заголовок ELF испорчен."), {} },
        { "section table past the largest offset", patched(print, offsetof(Elf64_Ehdr, e_shoff), ~Elf64_Off(0) - 100),
          spoilt, {} },
        { "segment past the largest offset",
          patched(print, header.e_phoff + offsetof(Elf64_Phdr, p_offset), ~Elf64_Off(0) - 100), spoilt, {} },
        { "a folder in its place", {}, damaged + QStringLiteral("на его месте папка."), {}, Kind::Folder },
        { "a pipe in its place", {}, damaged + QStringLiteral("это не обычный файл."), {}, Kind::Pipe },
        { "no entry points", {}, QStringLiteral("В модуле нет точки входа \"vmr_new_printer\"."),
          QStringLiteral("В модуле нет точки входа \"vmr_connection_medium\"."), Kind::OtherModule },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir modules;
        const QString printFile = modules.filePath(QStringLiteral("libvmr_print.so"));
        const QString networkFile = modules.filePath(QStringLiteral("libvmr_network.so"));
        for (const QString& file : { printFile, networkFile }) {
            if (c.kind == Kind::Folder) {
                ASSERT_TRUE(QDir().mkdir(file));
            } else if (c.kind == Kind::Pipe) {
                ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
            } else {
                QFile out(file);
                ASSERT_TRUE(out.open(QIODevice::WriteOnly));
                out.write(c.kind == Kind::OtherModule ? (file == printFile ? network : print) : c.bytes);
            }
        }
        ModuleFolder folder(modules.path());
        ModuleServices services;

        EXPECT_EQ(printFailure(services), QStringLiteral("Не удалось загрузить модуль печати (%1):\n%2")
                                              .arg(QDir::toNativeSeparators(printFile), c.reason));

        EXPECT_FALSE(platform::services().connectionState().connected);
        QString error;
        EXPECT_TRUE(platform::resolveEntries(modules.filePath(QString::fromUtf8(platform::kNetworkModule)),
                                             { "vmr_connection_medium" }, error)
                        .isEmpty());
        EXPECT_EQ(error, QStringLiteral("(%1):\n%2").arg(QDir::toNativeSeparators(networkFile),
                                                          c.networkReason.isEmpty() ? c.reason : c.networkReason));
    }
}

// Printing and the connection state come from modules loaded when first
// needed: the real modules print and answer, a missing one never crashes.
#include "common/fake_services.h"
#include "platform/file_checks.h"
#include "platform/addresses.h"
#include "platform/descriptor.h"
#include "platform/file_put.h"
#include "platform/modules.h"
#include "platform/services.h"
#include "report/TForm2.h"
#include "tools/Txml_form.h"
#include "ui/controls.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QPointer>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <ftw.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <csignal>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <random>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <grp.h>
#include <iostream>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <tuple>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

using platform::Descriptor;
using testing_support::argvOf;
using testing_support::accessList;
using testing_support::AsUser;
using testing_support::attributeOf;
using testing_support::awaitAnyChild;
using testing_support::awaitChild;
using testing_support::childEndDescriptor;
using testing_support::contentsOf;
using testing_support::fakes;
using testing_support::heldBytes;
using testing_support::howItEnded;
using testing_support::isWholePdf;
using testing_support::kAccessList;
using testing_support::kDefaultAccessList;
using testing_support::kProbeLimitMs;
using testing_support::namesIn;
using testing_support::readBytes;
using testing_support::reap;
using testing_support::writeFile;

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

// Accepts stand-in module files besides the built ones for the time of a test.
class AcceptedModules {
public:
    explicit AcceptedModules(const QList<platform::ModuleDigest>& modules)
        : m_previous(platform::setAcceptedModulesForTesting(modules))
    {
    }
    ~AcceptedModules() { platform::setAcceptedModulesForTesting(m_previous); }

private:
    QList<platform::ModuleDigest> m_previous;
};

// Makes `folder` the current folder for the time of a test.
class CurrentFolder {
public:
    explicit CurrentFolder(const QString& folder)
        : m_previous(QDir::currentPath())
    {
        EXPECT_TRUE(QDir::setCurrent(folder));
    }
    ~CurrentFolder() { QDir::setCurrent(m_previous); }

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

// Fails the test once for each window that opens modally while it lives
// (a print dialog, where a printing module loaded that should not have) and
// closes it, so such a fault fails at once instead of waiting on the window.
class NoModalWindow {
public:
    NoModalWindow()
    {
        QObject::connect(&m_watch, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (modal != m_reported) {
                ADD_FAILURE() << "a modal window opened: " << modal->metaObject()->className() << " \""
                              << modal->windowTitle().toStdString() << '"';
                m_reported = modal;
            }
            // A dialog ends its own loop, also one that refuses to close (a
            // box without a cancel button); any other window is hidden.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(QDialog::Rejected);
            else if (!modal->close())
                modal->hide();
        });
        m_watch.start(20);
    }

private:
    QTimer m_watch;
    QPointer<QWidget> m_reported;
};

// Presses "Печать" in a preview holding one line, where the module folder
// holds no working printing module: one stop box, nothing printed, the memo
// as it was. Returns the box's text.
QString printFailure(ModuleServices& services)
{
    const NoModalWindow noDialog;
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

// The real printing module's entry points, called directly.
class PrintModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        const auto entries = platform::resolveModule(platform::kPrintModule,
            { "vmr_new_printer", "vmr_delete_printer", "vmr_print_lines" }, error);
        ASSERT_EQ(entries.size(), 3) << error.toStdString();
        newPrinter = reinterpret_cast<VmrNewPrinter>(entries[0]);
        deletePrinter = reinterpret_cast<VmrDeletePrinter>(entries[1]);
        printLines = reinterpret_cast<VmrPrintLines>(entries[2]);
    }

    // Prints `count` numbered lines into the PDF file `file`; false on a
    // failure, described in `failure`.
    bool printTo(const QString& file, int count, VmrPrintFailure* failure = nullptr)
    {
        QPrinter* printer = newPrinter();
        printer->setOutputFileName(file);
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines << QStringLiteral("Строка %1").arg(i + 1);
        const bool printed = printLines(printer, QStringLiteral("Отчет"), lines, QFont(), failure);
        deletePrinter(printer);
        return printed;
    }

    VmrNewPrinter newPrinter = nullptr;
    VmrDeletePrinter deletePrinter = nullptr;
    VmrPrintLines printLines = nullptr;
};

namespace {

// The message for a PDF file `file` that could not be written for `reason`.
QString notWritten(const QString& file, const char* reason)
{
    return QStringLiteral("Отчет не напечатан: не удалось записать файл \"%1\": %2.").arg(file, QString::fromUtf8(reason));
}

// Limits the size of the files this process writes for the time of a test,
// SIGXFSZ ignored as the program ignores it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : m_signal(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    void (*m_signal)(int);
    rlimit m_previous {};
};

}  // namespace

TEST_F(PrintModule, DrawsEveryLineAndStartsANewPageWhenOneIsFull)
{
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
        EXPECT_TRUE(printLines(printer, QStringLiteral("Предварительный просмотр"), lines, font, nullptr));
        EXPECT_EQ(printer->docName(), "Предварительный просмотр");
        deletePrinter(printer);
        EXPECT_EQ(pdfPages(pdf), c.pages);
    }
}

// A PDF file that cannot be written: the message says, in Russian, that the
// report was not printed, which file and why.
TEST_F(PrintModule, AFileThatCannotBeWrittenIsNamedWithItsReason)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("папка.pdf")));
    const QString pipe = folder.filePath(QStringLiteral("канал.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const struct {
        const char* what;
        QString file;
        const char* reason;
    } cases[] = {
        { "a missing folder", folder.filePath(QStringLiteral("нет/отчет.pdf")), "файл или папка не найдены" },
        { "a folder in the file's place", folder.filePath(QStringLiteral("папка.pdf")), "на месте файла папка" },
        { "a pipe that no program reads", pipe,
            "на месте файла сокет, канал, который никто не читает, или отсутствующее устройство" },
        // Full from the first byte.
        { "a device that takes no byte", QStringLiteral("/dev/full"), "на диске нет места" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VmrPrintFailure failure;
        EXPECT_FALSE(printTo(c.file, 1, &failure));
        EXPECT_EQ(platform::printFailureText(failure), notWritten(c.file, c.reason));
    }
    EXPECT_EQ(namesIn(folder.path()), QStringList({ "канал.pdf", "папка.pdf" }));
    // Where the system tells no reason, and for a printer.
    EXPECT_EQ(platform::printFailureText({ VmrPrintFailure::File, QStringLiteral("/tmp/r.pdf"), 0 }),
        QStringLiteral("Отчет не напечатан: не удалось записать файл \"/tmp/r.pdf\"."));
    EXPECT_EQ(platform::printFailureText({ VmrPrintFailure::Printer, QStringLiteral("Office"), 0 }),
        QStringLiteral("Отчет не напечатан: принтер \"Office\" не принял задание."));
}

// How long a row's reader waits for a print's first byte.
constexpr int kPipeReaderLimitMs = 20000;

// A pipe whose reader leaves part-way: the print fails with its reason
// (the program ignores SIGPIPE from its start, as this row does).
TEST_F(PrintModule, APipeWhoseReaderLeavesSaysWhy)
{
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    const auto restore = qScopeGuard([previous] { std::signal(SIGPIPE, previous); });
    QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("канал"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    // A pipe of one page, read one byte and closed: the rest of the file
    // meets no reader.
    ::fcntl(reader, F_SETPIPE_SZ, 4096);
    ASSERT_EQ(::fcntl(reader, F_SETFL, ::fcntl(reader, F_GETFL) & ~O_NONBLOCK), 0);
    // A writer of the row's own, so that the read waits for the print's first byte.
    const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    const auto closeWriter = qScopeGuard([writer] { ::close(writer); });
    // The reader waits for the first byte at most as long as a probe runs,
    // a guard against a hang where the print never writes to the pipe.
    std::thread leaving([reader] {
        pollfd ready { reader, POLLIN, 0 };
        char byte;
        if (::poll(&ready, 1, kPipeReaderLimitMs) == 1)
            (void)::read(reader, &byte, 1);
        ::close(reader);
    });
    VmrPrintFailure failure;
    const bool printed = printTo(pipe, 200, &failure);
    leaving.join();
    EXPECT_FALSE(printed);
    EXPECT_EQ(platform::printFailureText(failure), notWritten(pipe, "канал закрыт с другой стороны"));
}

// A write that fails part-way or at the first byte (a file-size limit, as a
// full disk) says why, leaves an earlier file whole and no file of its own,
// also behind a link to no file yet.
TEST_F(PrintModule, AFailedWriteLeavesTheChosenFileAsItWas)
{
    const QByteArray earlier = "%PDF-1.4 прежний отчет %%EOF\n";
    enum Chosen { New, Earlier, LinkToNoFile };
    const struct {
        const char* what;
        Chosen chosen;
        rlim_t limit;
    } cases[] = {
        { "a new file, no byte allowed", New, 0 },
        { "a new file cut part-way", New, 2000 },
        { "an earlier file, no byte allowed", Earlier, 0 },
        { "an earlier file cut part-way", Earlier, 2000 },
        { "a link to no file yet, no byte allowed", LinkToNoFile, 0 },
        { "a link to no file yet, cut part-way", LinkToNoFile, 2000 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("отчет.pdf"));
        if (c.chosen == Earlier) {
            ASSERT_TRUE(writeFile(QFile::encodeName(file), earlier));
        }
        if (c.chosen == LinkToNoFile) {
            ASSERT_EQ(::symlink("цель.pdf", QFile::encodeName(file).constData()), 0);
        }
        VmrPrintFailure failure;
        bool printed = true;
        {
            const FileSizeLimit limit(c.limit);
            printed = printTo(file, 200, &failure);
        }
        EXPECT_FALSE(printed);
        EXPECT_EQ(platform::printFailureText(failure), notWritten(file, "файл слишком велик"));
        EXPECT_EQ(namesIn(folder.path()), c.chosen == New ? QStringList() : QStringList { "отчет.pdf" });
        if (c.chosen == Earlier) {
            EXPECT_EQ(contentsOf(file), earlier);
        }
    }
}

// A good print: a new file under the usual mode, an earlier file replaced
// with its permissions kept, a link followed to its file and kept, a device
// and a pipe written in place.
TEST_F(PrintModule, APrintPutsAWholeFileWhereTheUserChose)
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const auto encoded = [&dir](const char* name) { return QFile::encodeName(dir.filePath(QString::fromUtf8(name))); };
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ASSERT_TRUE(writeFile(encoded("прежний.pdf"), "старый", 0640));
    ASSERT_TRUE(writeFile(encoded("цель.pdf"), "старый", 0604));
    ASSERT_EQ(::symlink("цель.pdf", encoded("ссылка.pdf").constData()), 0);
    ASSERT_TRUE(dir.mkdir(QStringLiteral("в")));
    ASSERT_EQ(::symlink("в/новая.pdf", encoded("пустая ссылка.pdf").constData()), 0);
    // A chain of links across folders, the last one relative to its own folder.
    ASSERT_EQ(::symlink("в/b.pdf", encoded("a.pdf").constData()), 0);
    ASSERT_EQ(::symlink("c.pdf", encoded("в/b.pdf").constData()), 0);
    // A link onto another file system: the new file is made beside the file
    // the link leads to, where it can be renamed onto it.
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/vmr-print-XXXXXX"));
    ASSERT_TRUE(elsewhere.isValid());
    const QString onOtherDisk = elsewhere.filePath(QStringLiteral("там.pdf"));
    ASSERT_TRUE(writeFile(QFile::encodeName(onOtherDisk), "старый", 0640));
    ASSERT_EQ(::symlink(QFile::encodeName(onOtherDisk).constData(), encoded("на другой диск.pdf").constData()), 0);
    // Replaced from beside its own folder, not written in place: a program
    // that holds it open still reads the earlier bytes.
    const Descriptor heldOnOtherDisk(::open(QFile::encodeName(onOtherDisk).constData(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(heldOnOtherDisk.valid());
    const struct {
        const char* what;
        const char* chosen;
        QString written; // the file that gets the report
        mode_t mode;
    } cases[] = {
        { "a new file", "новый.pdf", dir.filePath(QStringLiteral("новый.pdf")), 0666 & ~mask },
        { "an earlier file", "прежний.pdf", dir.filePath(QStringLiteral("прежний.pdf")), 0640 },
        { "a link to an earlier file", "ссылка.pdf", dir.filePath(QStringLiteral("цель.pdf")), 0604 },
        { "a link to no file yet", "пустая ссылка.pdf", dir.filePath(QStringLiteral("в/новая.pdf")), 0666 & ~mask },
        { "a chain of links across folders", "a.pdf", dir.filePath(QStringLiteral("в/c.pdf")), 0666 & ~mask },
        { "a link onto another file system", "на другой диск.pdf", onOtherDisk, 0640 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VmrPrintFailure failure;
        EXPECT_TRUE(printTo(dir.filePath(QString::fromUtf8(c.chosen)), 3, &failure))
            << platform::printFailureText(failure).toStdString();
        EXPECT_TRUE(isWholePdf(c.written));
        struct stat status { };
        ASSERT_EQ(::lstat(QFile::encodeName(c.written).constData(), &status), 0);
        EXPECT_TRUE(S_ISREG(status.st_mode));
        EXPECT_EQ(status.st_mode & 07777, c.mode);
    }
    struct stat status { };
    for (const char* link : { "ссылка.pdf", "пустая ссылка.pdf", "a.pdf", "в/b.pdf", "на другой диск.pdf" }) {
        ASSERT_EQ(::lstat(encoded(link).constData(), &status), 0);
        EXPECT_TRUE(S_ISLNK(status.st_mode)) << link;
    }
    EXPECT_EQ(namesIn(folder.path()),
        QStringList({ "a.pdf", "в", "на другой диск.pdf", "новый.pdf", "прежний.pdf", "пустая ссылка.pdf",
            "ссылка.pdf", "цель.pdf" }));
    EXPECT_EQ(namesIn(dir.filePath(QStringLiteral("в"))), QStringList({ "b.pdf", "c.pdf", "новая.pdf" }));
    EXPECT_EQ(namesIn(elsewhere.path()), QStringList { "там.pdf" });
    EXPECT_EQ(heldBytes(heldOnOtherDisk.get()), "старый");

    EXPECT_TRUE(printTo(QStringLiteral("/dev/null"), 3));
    // A pipe that a program reads gets the file.
    const QString pipe = dir.filePath(QStringLiteral("канал"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const auto closeReader = qScopeGuard([reader] { ::close(reader); });
    EXPECT_TRUE(printTo(pipe, 1));
    QByteArray received(1 << 16, '\0');
    const ssize_t got = ::read(reader, received.data(), size_t(received.size()));
    ASSERT_GT(got, 0);
    received.truncate(got);
    EXPECT_TRUE(received.startsWith("%PDF-") && received.trimmed().endsWith("%%EOF"));
}

// As a user without the right to write in the folder: a new file is refused
// with the folder's reason, an earlier file that may be written is written in
// place, and one that may not is left as it was.
TEST_F(PrintModule, AFolderThatTakesNoNewFileSaysWhy)
{
    QTemporaryDir root;
    ASSERT_EQ(::chmod(QFile::encodeName(root.path()).constData(), 0755), 0);
    const QDir dir(root.path());
    ASSERT_TRUE(dir.mkdir(QStringLiteral("закрыта")));
    ASSERT_TRUE(dir.mkdir(QStringLiteral("открыта")));
    const auto encoded = [&dir](const char* name) { return QFile::encodeName(dir.filePath(QString::fromUtf8(name))); };
    const QByteArray earlier(100000, 'x');
    const QByteArray small(100, 'x');
    const QByteArray large(120000, 'x');
    const QByteArray writeOnly(100, 'w');
    ASSERT_TRUE(writeFile(encoded("закрыта/общий.pdf"), earlier, 0666));
    // Others may write it but not read it: nothing can be put back.
    ASSERT_TRUE(writeFile(encoded("закрыта/только запись.pdf"), writeOnly, 0622));
    ASSERT_EQ(::chmod(encoded("закрыта/только запись.pdf").constData(), 0622), 0);
    ASSERT_TRUE(writeFile(encoded("закрыта/малый.pdf"), small, 0666));
    ASSERT_TRUE(writeFile(encoded("закрыта/большой.pdf"), large, 0666));
    ASSERT_EQ(::chmod(encoded("закрыта/малый.pdf").constData(), 0666), 0);
    ASSERT_EQ(::chmod(encoded("закрыта/большой.pdf").constData(), 0666), 0);
    ASSERT_TRUE(writeFile(encoded("открыта/только для чтения.pdf"), earlier, 0444));
    ASSERT_EQ(::chmod(encoded("закрыта/общий.pdf").constData(), 0666), 0);
    ASSERT_EQ(::chmod(encoded("закрыта").constData(), 0555), 0);
    ASSERT_EQ(::chmod(encoded("открыта").constData(), 0777), 0);
    const auto unlock = qScopeGuard([&] { ::chmod(encoded("закрыта").constData(), 0755); });
    struct stat before { };
    ASSERT_EQ(::stat(encoded("закрыта/общий.pdf").constData(), &before), 0);
    // The suites run as root, for whom permissions do not hold: as nobody.
    const uid_t user = ::geteuid();
    if (user == 0) {
        ASSERT_EQ(::seteuid(65534), 0);
    }
    const auto back = qScopeGuard([user] { EXPECT_EQ(::seteuid(user), 0); });
    // Contents as the suite's own user reads them.
    const auto keptContents = [user](const QString& file) {
        EXPECT_EQ(::seteuid(user), 0);
        const QByteArray bytes = contentsOf(file);
        EXPECT_EQ(::seteuid(user == 0 ? 65534 : user), 0);
        return bytes;
    };

    const struct {
        const char* what;
        const char* file;
        const char* reason; // none: printed
        rlim_t limit = RLIM_INFINITY;
        const QByteArray* kept = nullptr; // the contents a refused print leaves
    } cases[] = {
        { "a new file", "закрыта/новый.pdf", "нет доступа" },
        // The limit is checked first: the file stays as it was, also one
        // already longer than the limit, which writing would not lengthen.
        { "an earlier file the user may write, past a size limit", "закрыта/малый.pdf", "файл слишком велик", 2000,
            &small },
        { "an earlier file longer than the size limit", "закрыта/большой.pdf", "файл слишком велик", 8192, &large },
        { "a file the user may write but not read, past a size limit", "закрыта/только запись.pdf",
            "файл слишком велик", 2000, &writeOnly },
        { "an earlier file the user may write", "закрыта/общий.pdf", nullptr },
        { "a read-only file in an open folder", "открыта/только для чтения.pdf", "нет доступа" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = dir.filePath(QString::fromUtf8(c.file));
        VmrPrintFailure failure;
        bool printed = true;
        {
            const FileSizeLimit limit(c.limit);
            printed = printTo(file, c.limit == RLIM_INFINITY ? 3 : 200, &failure);
        }
        if (c.kept) {
            EXPECT_EQ(keptContents(file), *c.kept);
        }
        if (c.reason) {
            EXPECT_FALSE(printed);
            EXPECT_EQ(platform::printFailureText(failure), notWritten(file, c.reason));
        } else {
            EXPECT_TRUE(printed) << platform::printFailureText(failure).toStdString();
        }
    }
    EXPECT_EQ(namesIn(dir.filePath(QStringLiteral("закрыта"))),
        QStringList({ "большой.pdf", "малый.pdf", "общий.pdf", "только запись.pdf" }));
    EXPECT_EQ(namesIn(dir.filePath(QStringLiteral("открыта"))), QStringList { "только для чтения.pdf" });
    struct stat after { };
    ASSERT_EQ(::stat(encoded("закрыта/общий.pdf").constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_TRUE(isWholePdf(dir.filePath(QStringLiteral("закрыта/общий.pdf"))));
    EXPECT_EQ(contentsOf(dir.filePath(QStringLiteral("открыта/только для чтения.pdf"))), earlier);
}

// A print over an earlier file changes its contents and nothing else: owner,
// group, mode, access list and other attributes, and its other names stay;
// nothing else is left in the folder. A file that can be replaced is
// replaced (a program that holds the earlier file open still reads the
// earlier report), others are written in place; the system refuses another
// user's file in a shared folder with the sticky bit from the value of
// fs.protected_regular that each case names. Each print as the user of its
// case.
TEST_F(PrintModule, APrintOverAnEarlierFileChangesItsContentsOnly)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "switching users needs root";
    const int protectedRegular = readBytes("/proc/sys/fs/protected_regular").trimmed().toInt();
    constexpr char kNote[] = "user.отдел";
    // user:1002 may read and write, the owning group only read; the mask
    // lets the named user write.
    const QByteArray acl = accessList({ { 0x01, 6, uint32_t(-1) }, { 0x02, 6, 1002 }, { 0x04, 4, uint32_t(-1) },
        { 0x10, 6, uint32_t(-1) }, { 0x20, 4, uint32_t(-1) } });
    const QByteArray earlier = "%PDF-1.4 прежний отчет %%EOF\n";
    const struct {
        const char* what;
        uid_t folderOwner;
        gid_t folderGroup;
        mode_t folderMode;
        uid_t owner;
        gid_t group;
        mode_t mode;
        bool attributes; // the access list and a note
        bool folderDefaults; // the folder hands a default access list to new files
        bool secondName;
        uid_t user;
        gid_t userGroup;
        std::vector<gid_t> groups;
        bool replaced; // else written in place
        int refusedFrom = 0; // the value of fs.protected_regular from which the system refuses it
    } cases[] = {
        // The member may not give a new file the owner's name: in place.
        { "a team's folder, another member printing", 0, 1234, 0775, 1000, 1234, 0664, false, false, false, 1001,
            2000, { 2000, 1234 }, false },
        { "a user's file printed over by root", 1000, 1000, 0755, 1000, 1000, 0640, false, false, false, 0, 0, { 0 },
            true },
        { "an access list and a note, the owner printing", 1000, 1000, 0755, 1000, 1000, 0664, true, false, false,
            1000, 1000, { 1000 }, true },
        { "a folder's default access list, a file without one", 1000, 1000, 0755, 1000, 1000, 0644, false, true,
            false, 1000, 1000, { 1000 }, true },
        { "another user's file in a shared folder with the sticky bit", 0, 0, 01777, 1001, 1001, 0666, false, false,
            false, 1000, 1000, { 1000 }, false, 1 },
        { "another member's file in a team's folder with the sticky bit", 0, 1234, 01775, 1000, 1234, 0664, false,
            false, false, 1001, 2000, { 2000, 1234 }, false, 2 },
        { "a file with a second name", 1000, 1000, 0755, 1000, 1000, 0644, false, false, true, 1000, 1000, { 1000 },
            false },
    };
    QTemporaryDir root;
    ASSERT_EQ(::chmod(QFile::encodeName(root.path()).constData(), 0755), 0);
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool refused = c.refusedFrom > 0 && protectedRegular >= c.refusedFrom;
        SCOPED_TRACE(testing::Message() << "fs.protected_regular = " << protectedRegular << ": "
                                        << (refused ? "refused" : c.replaced ? "replaced" : "written in place"));
        const QString folder = root.filePath(QString::number(++number));
        const QString file = folder + QStringLiteral("/отчет.pdf");
        const QByteArray folderName = QFile::encodeName(folder), name = QFile::encodeName(file);
        const QByteArray second = folderName + "/копия.pdf";
        ASSERT_TRUE(QDir().mkdir(folder));
        ASSERT_TRUE(writeFile(name, earlier, 0600));
        ASSERT_EQ(::chown(name.constData(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(name.constData(), c.mode), 0);
        if (c.attributes) {
            if (::lsetxattr(name.constData(), kAccessList, acl.constData(), size_t(acl.size()), 0) != 0)
                GTEST_SKIP() << "the file system of " << root.path().toStdString() << " keeps no access lists";
            ASSERT_EQ(::lsetxattr(name.constData(), kNote, "бухгалтерия", strlen("бухгалтерия"), 0), 0);
        }
        if (c.folderDefaults) {
            if (::lsetxattr(folderName.constData(), kDefaultAccessList, acl.constData(), size_t(acl.size()), 0) != 0)
                GTEST_SKIP() << "the file system of " << root.path().toStdString() << " keeps no access lists";
        }
        if (c.secondName) {
            ASSERT_EQ(::link(name.constData(), second.constData()), 0);
        }
        ASSERT_EQ(::chown(folderName.constData(), c.folderOwner, c.folderGroup), 0);
        ASSERT_EQ(::chmod(folderName.constData(), c.folderMode), 0);
        struct stat before { };
        ASSERT_EQ(::stat(name.constData(), &before), 0);
        const QByteArray aclBefore = attributeOf(name, kAccessList), noteBefore = attributeOf(name, kNote);
        const Descriptor held(::open(name.constData(), O_RDONLY | O_CLOEXEC));
        ASSERT_TRUE(held.valid());

        VmrPrintFailure failure;
        bool printed = false;
        {
            const AsUser user(c.user, c.userGroup, c.groups);
            printed = printTo(file, 3, &failure);
        }
        if (refused) {
            EXPECT_FALSE(printed);
            EXPECT_EQ(platform::printFailureText(failure), notWritten(file, "нет доступа"));
            EXPECT_EQ(readBytes(name), earlier);
        } else {
            EXPECT_TRUE(printed) << platform::printFailureText(failure).toStdString();
            EXPECT_TRUE(isWholePdf(file));
        }
        EXPECT_EQ(heldBytes(held.get()), refused || c.replaced ? earlier : readBytes(name));
        struct stat after { };
        ASSERT_EQ(::stat(name.constData(), &after), 0);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
        EXPECT_EQ(after.st_nlink, before.st_nlink);
        EXPECT_EQ(attributeOf(name, kAccessList), aclBefore);
        EXPECT_EQ(attributeOf(name, kNote), noteBefore);
        if (c.secondName) {
            EXPECT_EQ(readBytes(second), readBytes(name));
        }
        EXPECT_EQ(namesIn(folder),
            c.secondName ? QStringList({ "копия.pdf", "отчет.pdf" }) : QStringList { "отчет.pdf" });
    }
}

// On a disk with room for the report once but not twice, a print over it
// is written in place; where even that finds no room, the file stays as it
// was and the reason is said. A small file system of the row's own.
TEST_F(PrintModule, ADiskWithoutRoomForASecondCopyIsWrittenInPlace)
{
    QTemporaryDir disk;
    const QByteArray mountPoint = QFile::encodeName(disk.path());
    if (::mount("vmr-print", mountPoint.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=2m,mode=0755") != 0)
        GTEST_SKIP() << "no file system of the row's own can be mounted here: " << std::strerror(errno);
    const auto unmount = qScopeGuard([&mountPoint] { ::umount2(mountPoint.constData(), MNT_DETACH); });
    const QString file = disk.filePath(QStringLiteral("отчет.pdf"));
    ASSERT_TRUE(printTo(file, 200));
    const QByteArray first = contentsOf(file);
    struct stat before { };
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &before), 0);
    // Fill the disk up to half a report's room.
    struct statvfs space { };
    ASSERT_EQ(::statvfs(mountPoint.constData(), &space), 0);
    const off_t free = off_t(space.f_bavail * space.f_frsize);
    const off_t filler = free - off_t(first.size() / 2);
    ASSERT_GT(filler, 0);
    const QByteArray fillerName = mountPoint + "/заполнитель";
    const Descriptor fill(::open(fillerName.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    ASSERT_EQ(::fallocate(fill.get(), 0, 0, filler), 0) << std::strerror(errno);

    const struct {
        const char* what;
        int lines;
        const char* reason; // none: printed
        bool writeOnly = false; // printed by a user who may write the file but not read it
    } cases[] = {
        { "a report of the same length", 200, nullptr },
        { "a report ten times as long", 2000, "на диске нет места" },
        { "a report ten times as long over a file the user may not read", 2000, "на диске нет места", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray earlier = contentsOf(file);
        VmrPrintFailure failure;
        bool printed = false;
        if (c.writeOnly) {
            ASSERT_EQ(::geteuid(), 0u) << "the row mounts as root";
            ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0622), 0);
            const AsUser nobody(65534, 65534, { 65534 });
            printed = printTo(file, c.lines, &failure);
        } else {
            printed = printTo(file, c.lines, &failure);
        }
        if (c.reason) {
            EXPECT_FALSE(printed);
            EXPECT_EQ(platform::printFailureText(failure), notWritten(file, c.reason));
            EXPECT_EQ(contentsOf(file), earlier);
        } else {
            EXPECT_TRUE(printed) << platform::printFailureText(failure).toStdString();
            EXPECT_TRUE(isWholePdf(file));
        }
        struct stat after { };
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(namesIn(disk.path()), QStringList({ "заполнитель", "отчет.pdf" }));
    }
}

// A link, a pipe or a file that another user planted in a shared folder with
// the sticky bit (as /tmp) is refused as the system refuses it, where its
// protection is on: the file the link leads to and the planted file stay as
// they were, the pipe gets nothing.
TEST_F(PrintModule, ALinkOrAPipePlantedInASharedFolderIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "planting another user's link needs root";
    QTemporaryDir shared, secret;
    const QByteArray sharedName = QFile::encodeName(shared.path());
    ASSERT_EQ(::chmod(sharedName.constData(), 01777), 0);
    const QByteArray victim = QFile::encodeName(secret.filePath(QStringLiteral("тайна")));
    ASSERT_TRUE(writeFile(victim, "секрет", 0600));
    const QByteArray link = sharedName + "/отчет.pdf", pipe = sharedName + "/канал.pdf";
    ASSERT_EQ(::symlink(victim.constData(), link.constData()), 0);
    ASSERT_EQ(::lchown(link.constData(), 65534, 65534), 0);
    ASSERT_EQ(::mkfifo(pipe.constData(), 0666), 0);
    ASSERT_EQ(::chown(pipe.constData(), 65534, 65534), 0);
    const Descriptor reader(::open(pipe.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    ASSERT_TRUE(reader.valid());
    const QByteArray planted = sharedName + "/общий.pdf";
    ASSERT_TRUE(writeFile(planted, "подброшен", 0666));
    ASSERT_EQ(::chmod(planted.constData(), 0666), 0);
    ASSERT_EQ(::chown(planted.constData(), 65534, 65534), 0);
    const auto setting = [](const char* name) { return readBytes(QByteArray("/proc/sys/fs/") + name).trimmed(); };
    const struct {
        const char* what;
        QByteArray chosen;
        const char* protection;
    } cases[] = {
        { "a planted link", link, "protected_symlinks" },
        { "a planted pipe", pipe, "protected_fifos" },
        { "a planted file", planted, "protected_regular" },
    };
    int checked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (setting(c.protection).toInt() < 1) {
            std::cout << "[  SKIPPED ] " << c.what << ": fs." << c.protection << " is off on this system\n";
            continue;
        }
        ++checked;
        VmrPrintFailure failure;
        EXPECT_FALSE(printTo(QFile::decodeName(c.chosen), 3, &failure));
        EXPECT_EQ(platform::printFailureText(failure), notWritten(QFile::decodeName(c.chosen), "нет доступа"));
        EXPECT_EQ(readBytes(victim), "секрет");
        EXPECT_EQ(readBytes(planted), "подброшен");
        char byte;
        EXPECT_EQ(::read(reader.get(), &byte, 1), 0) << "the pipe got the report";
        EXPECT_EQ(namesIn(shared.path()), QStringList({ "канал.pdf", "общий.pdf", "отчет.pdf" }));
    }
    if (checked == 0)
        GTEST_SKIP() << "fs.protected_symlinks, fs.protected_fifos and fs.protected_regular are off on this system";
}

namespace {

// A print engine of a test's own for the printer "Бухгалтерия", which
// refuses every job.
class RefusingEngine : public QPaintEngine, public QPrintEngine {
public:
    bool begin(QPaintDevice*) override { return false; }
    bool end() override { return false; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return QPaintEngine::User; }
    void setProperty(PrintEnginePropertyKey key, const QVariant& value) override { m_properties[key] = value; }
    QVariant property(PrintEnginePropertyKey key) const override
    {
        return key == PPK_PrinterName ? QVariant(QStringLiteral("Бухгалтерия")) : m_properties.value(key);
    }
    bool newPage() override { return false; }
    bool abort() override { return true; }
    int metric(QPaintDevice::PaintDeviceMetric) const override { return 1; }
    QPrinter::PrinterState printerState() const override { return QPrinter::Error; }

private:
    QMap<PrintEnginePropertyKey, QVariant> m_properties;
};

class RefusingPrinter : public QPrinter {
public:
    explicit RefusingPrinter(RefusingEngine* engine) { setEngines(engine, engine); }
};

}  // namespace

TEST_F(PrintModule, APrinterThatRefusesTheJobIsNamedByItsOwnName)
{
    RefusingEngine engine;
    RefusingPrinter printer(&engine);
    VmrPrintFailure failure;
    EXPECT_FALSE(printLines(&printer, QStringLiteral("Отчет"), { QStringLiteral("Итоги расчета:") }, QFont(), &failure));
    EXPECT_EQ(printer.docName(), "Отчет");
    EXPECT_EQ(platform::printFailureText(failure),
        QStringLiteral("Отчет не напечатан: принтер \"Бухгалтерия\" не принял задание."));
}

TEST(NetworkModule, TheBranchesWindowReadsTheMediumTheModuleAnswers)
{
    // The real module loads and has its entry point.
    const QDir built(platform::moduleFolder());
    QString error;
    const auto real = platform::resolveEntries(built.filePath(QString::fromUtf8(platform::kNetworkModule)),
                                               { "vmr_connection_medium" }, error);
    EXPECT_EQ(real.size(), 1) << error.toStdString();

    // A stand-in module, accepted for the test, answers the medium set here,
    // whatever this machine's link.
    const QString standin = built.filePath(QStringLiteral("standin"));
    QFile standinFile(QDir(standin).filePath(QStringLiteral("libvmr_network.so")));
    ASSERT_TRUE(standinFile.open(QIODevice::ReadOnly));
    const AcceptedModules accepted({ platform::moduleDigestOf("libvmr_network.so", standinFile.readAll()) });
    ModuleFolder folder(standin);
    const auto setter = platform::resolveModule(platform::kNetworkModule, { "vmr_standin_set_medium" }, error);
    ASSERT_EQ(setter.size(), 1) << error.toStdString();
    const auto setMedium = reinterpret_cast<void (*)(int)>(setter[0]);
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
    EXPECT_EQ(printFailure(services),
        QStringLiteral("Не удалось загрузить модуль печати (%1):\nФайл или папка не найдены.").arg(file));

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

bool copyFile(const QByteArray& from, const QByteArray& to)
{
    const QByteArray bytes = readBytes(from);
    return !bytes.isEmpty() && writeFile(to, bytes, 0700);
}

// Removes the folder `path` and all in it.
void removeTree(const QByteArray& path)
{
    ::nftw(
        path.constData(), [](const char* name, const struct stat*, int, FTW*) { return ::remove(name); }, 16,
        FTW_DEPTH | FTW_PHYS);
}

// `bytes` with the value at `offset` replaced.
template <class T>
QByteArray patched(QByteArray bytes, size_t offset, T value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
    return bytes;
}

// Starts the probe `probe` (vmr_module_probe, the one built or a copy) in
// `current`, with the modules of `modules` (empty: its own folder) and the
// file `replacement` renamed onto the connection module after its read, with
// SIGCHLD ignored where `childSignalIgnored`, accepting the connection module
// `accepted` ("SIZE:SHA256") besides the built ones, under the file-size
// limit `fileSizeLimit` where one is given; what came of it goes to files in
// `results`, its output to log.txt there. 0 where it could not start.
pid_t startProbe(const QByteArray& probe, const QByteArray& current, const QByteArray& modules,
    const QByteArray& results, const QByteArray& replacement = {}, bool childSignalIgnored = false,
    const QByteArray& accepted = {}, const QByteArray& fileSizeLimit = {})
{
    QList<QByteArray> arguments { probe };
    if (!fileSizeLimit.isEmpty())
        arguments << "--file-size-limit=" + fileSizeLimit;
    if (!accepted.isEmpty())
        arguments << "--accept=" + accepted;
    arguments << results;
    if (!modules.isEmpty())
        arguments << modules;
    if (!replacement.isEmpty())
        arguments << replacement;
    if (childSignalIgnored)
        arguments = QList<QByteArray> { "/usr/bin/env", "--ignore-signal=CHLD" } + arguments;
    std::vector<char*> argv = argvOf(arguments);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addchdir_np(&actions, current.constData());
    const QByteArray log = results + "/log.txt";
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // The signals the program finds at its default when started from a
    // desktop, whatever this suite's own process does with them.
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    ::posix_spawnattr_setsigdefault(&attributes, &defaults);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : 0;
}

// Set when a modal window outlived the watch that should have closed it.
bool g_modalOutlivedItsWatch = false;

}  // namespace

// The suite's own guards: a probe past its limit is stopped, and a window
// that opens modally fails its test and is closed, so neither fault hangs
// the suite.
TEST(SuiteGuards, AProbePastItsLimitIsStopped)
{
    char sleep[] = "sleep";
    char seconds[] = "5";
    char* argv[] = { sleep, seconds, nullptr };
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawnp(&pid, "sleep", nullptr, nullptr, argv, environ), 0);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(awaitChild(pid, 200), "stopped after 0 s, then killed by signal 9");
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST(SuiteGuards, AModalWindowFailsItsTestAndIsClosed)
{
    QString error;
    const auto entries = platform::resolveModule(platform::kPrintModule,
        { "vmr_new_printer", "vmr_delete_printer", "vmr_print_dialog" }, error);
    ASSERT_EQ(entries.size(), 3) << error.toStdString();
    QWidget window;
    window.show();
    // A dialog of the test's own, a box that refuses to close, having no
    // cancel button, and the print dialog as a fault would open it.
    const struct {
        const char* what;
        std::function<void()> open;
        const char* failure;
    } cases[] = {
        { "a dialog",
            [] {
                QDialog dialog;
                dialog.setWindowTitle(QStringLiteral("Печать"));
                dialog.exec();
            },
            "a modal window opened: QDialog \"Печать\"" },
        { "a box without a cancel button",
            [&window] {
                QMessageBox box(QMessageBox::Question, QStringLiteral("Vmr_tk5"), QStringLiteral("Заменить файл?"),
                    QMessageBox::NoButton, &window);
                box.addButton(QStringLiteral("Да"), QMessageBox::AcceptRole);
                box.addButton(QStringLiteral("Да для всех"), QMessageBox::AcceptRole);
                box.exec();
            },
            "a modal window opened: QMessageBox \"Vmr_tk5\"" },
        { "the print dialog",
            [&window, &entries] {
                const std::unique_ptr<QPrinter, VmrDeletePrinter> printer(
                    reinterpret_cast<VmrNewPrinter>(entries[0])(), reinterpret_cast<VmrDeletePrinter>(entries[1]));
                reinterpret_cast<VmrPrintDialog>(entries[2])(printer.get(), &window);
            },
            "a modal window opened: QPrintDialog" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_modalOutlivedItsWatch = false;
        // Should the watch not close it, the test still ends.
        QTimer late;
        late.setSingleShot(true);
        QObject::connect(&late, &QTimer::timeout, [] {
            g_modalOutlivedItsWatch = true;
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->done(QDialog::Rejected);
        });
        // Only a guard against a hang: a busy machine may take its time.
        late.start(20000);
        // One failure, however long the window stayed.
        EXPECT_NONFATAL_FAILURE(
            {
                const NoModalWindow watch;
                c.open();
            },
            c.failure);
        EXPECT_FALSE(g_modalOutlivedItsWatch);
    }
}

// Under a file-size limit below a module's size, the in-memory copy of the
// module cannot be written: the program, started as main() starts it, reads
// why instead of being ended by SIGXFSZ; a write to a pipe whose reader has
// gone gives its error instead of SIGPIPE; a program it starts gets both
// signals at their default.
TEST(ProgramStart, AFileSizeLimitOrAGoneReaderGivesAReasonInsteadOfEndingTheProgram)
{
    QTemporaryDir results;
    ASSERT_TRUE(results.isValid());
    const QByteArray built = platform::programFolder(), folder = QFile::encodeName(results.path());
    EXPECT_EQ(awaitChild(startProbe(built + "/vmr_module_probe", folder, built, folder, {}, false, {}, "4096")), "")
        << readBytes(folder + "/log.txt").toStdString();
    for (const char* module : { "print", "network" }) {
        SCOPED_TRACE(module);
        EXPECT_EQ(QString::fromUtf8(readBytes(folder + '/' + module + ".txt")),
            QStringLiteral("(%1/libvmr_%2.so):\nМодуль не скопирован в память: файл слишком велик.")
                .arg(QFile::decodeName(built), QString::fromUtf8(module)));
    }
    EXPECT_EQ(readBytes(folder + "/pipe.txt"), QByteArray::number(EPIPE));
    // A program it starts gets both signals at their default.
    const QByteArray started = readBytes(folder + "/started.txt");
    ASSERT_TRUE(started.startsWith("SigIgn:")) << started.toStdString();
    bool read = false;
    const qulonglong ignored = started.mid(7).trimmed().toULongLong(&read, 16);
    ASSERT_TRUE(read) << started.toStdString();
    EXPECT_EQ(ignored & (1ULL << (SIGPIPE - 1)), 0U) << "SIGPIPE ignored";
    EXPECT_EQ(ignored & (1ULL << (SIGXFSZ - 1)), 0U) << "SIGXFSZ ignored";
}

namespace {

// A section of an ELF file: where it starts in the file and its length.
struct Section {
    size_t offset = 0;
    size_t size = 0;
};

Section sectionOf(const QByteArray& elf, const char* name)
{
    Elf64_Ehdr header;
    std::memcpy(&header, elf.constData(), sizeof header);
    const auto entry = [&](int i) {
        Elf64_Shdr section;
        std::memcpy(&section, elf.constData() + header.e_shoff + i * sizeof section, sizeof section);
        return section;
    };
    const Elf64_Shdr names = entry(header.e_shstrndx);
    for (int i = 0; i < header.e_shnum; ++i)
        if (std::strcmp(elf.constData() + names.sh_offset + entry(i).sh_name, name) == 0)
            return { entry(i).sh_offset, entry(i).sh_size };
    return {};
}

// `elf` with the first `from` in its section `section` replaced by `to`, of the
// same length; empty where `from` is not there.
QByteArray renamed(QByteArray elf, const char* section, const QByteArray& from, const QByteArray& to)
{
    const Section found = sectionOf(elf, section);
    const qsizetype at = elf.indexOf(from, qsizetype(found.offset));
    if (found.size == 0 || at < 0 || size_t(at + from.size()) > found.offset + found.size || from.size() != to.size())
        return {};
    return elf.replace(at, to.size(), to);
}

const QString kNotBuilt = QStringLiteral("Файл модуля не совпадает с собранным вместе с программой.");
const QByteArray kLoadedFromMemory = "loaded from /memfd:libvmr_network.so (deleted)";
// The in-memory copy a module runs from can be neither changed nor resized,
// and no program the process starts inherits it.
const std::string kGuardedCopy = "seals: write grow shrink seal; close-on-exec";

}  // namespace

TEST(ModuleFiles, OnlyTheFilesBuiltWithTheProgramLoadAndNothingOfAnyOtherRuns)
{
    const QByteArray network = readBytes(platform::programFolder() + "/libvmr_network.so");
    const QByteArray print = readBytes(platform::programFolder() + "/libvmr_print.so");
    const QByteArray planted = readBytes(platform::programFolder() + "/planted/libvmr_network.so");
    const QByteArray standin = readBytes(platform::programFolder() + "/standin/libvmr_network.so");
    ASSERT_GT(network.size(), 12288);
    ASSERT_FALSE(print.isEmpty());
    ASSERT_FALSE(planted.isEmpty());
    ASSERT_FALSE(standin.isEmpty());
    Elf64_Ehdr header;
    std::memcpy(&header, network.constData(), sizeof header);
    ASSERT_EQ(header.e_phentsize, sizeof(Elf64_Phdr));
    const auto segmentAt = [&](int i) { return header.e_phoff + i * sizeof(Elf64_Phdr); };
    const auto segment = [&](int i) {
        Elf64_Phdr entry;
        std::memcpy(&entry, network.constData() + segmentAt(i), sizeof entry);
        return entry;
    };
    int dynamicSegment = -1, writableSegment = -1;
    for (int i = 0; i < header.e_phnum; ++i) {
        if (segment(i).p_type == PT_DYNAMIC)
            dynamicSegment = i;
        if (segment(i).p_type == PT_LOAD && (segment(i).p_flags & PF_W))
            writableSegment = i;
    }
    ASSERT_GE(dynamicSegment, 0);
    ASSERT_GE(writableSegment, 0);
    const Elf64_Phdr dynamic = segment(dynamicSegment), writable = segment(writableSegment);
    // The offset of the value of the first entry `tag` of the dynamic section.
    const auto dynamicValue = [&](Elf64_Sxword tag) -> size_t {
        for (size_t at = dynamic.p_offset; at + sizeof(Elf64_Dyn) <= dynamic.p_offset + dynamic.p_filesz;
             at += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry;
            std::memcpy(&entry, network.constData() + at, sizeof entry);
            if (entry.d_tag == tag)
                return at + offsetof(Elf64_Dyn, d_un);
        }
        return 0;
    };
    const size_t stringTable = dynamicValue(DT_STRTAB), needed = dynamicValue(DT_NEEDED),
                 gnuHash = dynamicValue(DT_GNU_HASH), pltRel = dynamicValue(DT_PLTREL);
    ASSERT_TRUE(stringTable && needed && gnuHash && pltRel);
    QByteArray zeroedDynamic = network;
    std::memset(zeroedDynamic.data() + dynamic.p_offset, 0, dynamic.p_filesz);
    constexpr Elf64_Addr kWild = 0x7ffffff00000;

    // The stand-in module accepted as the connection module by its length and
    // its digest with the byte `changed` flipped (none: its own digest).
    const auto standinAccepted = [&](int changed = -1) {
        QByteArray digest = platform::moduleDigestOf("libvmr_network.so", standin).sha256;
        if (changed >= 0)
            digest[changed] = char(digest[changed] ^ 0x01);
        return QByteArray::number(standin.size()) + ':' + digest.toHex();
    };
    const int lastDigestByte = 31;

    // The connection module's file holds the bytes, or is a folder, a pipe or
    // a socket; the probe started with SIGCHLD ignored, or with the file
    // replaced by the planted module once read, or accepting a stand-in. Only
    // the unchanged bytes and the stand-in by its own digest load, from memory.
    enum class Kind { File, Folder, Pipe, Socket, ChildSignalIgnored, ReplacedAfterRead };
    struct Case {
        std::string what;
        QByteArray bytes;
        QString reason; // empty: loads
        Kind kind = Kind::File;
        QByteArray accepted = {}; // the probe's --accept
    };
    std::vector<Case> cases = {
        { "unchanged", network, {} },
        { "unchanged, started with SIGCHLD ignored", network, {}, Kind::ChildSignalIgnored },
        { "replaced by another module once read", network, {}, Kind::ReplacedAfterRead },
        { "cut at 1,024 bytes", network.left(1024), kNotBuilt },
        { "cut at 4,096 bytes", network.left(4096), kNotBuilt },
        { "cut at 12,288 bytes", network.left(12288), kNotBuilt },
        { "one byte short", network.left(network.size() - 1), kNotBuilt },
        { "one byte more", network + '\0', kNotBuilt },
        { "cut inside the ELF header", network.left(40), kNotBuilt },
        { "empty", QByteArray(), kNotBuilt },
        { "not an ELF file", QByteArray("Модуль связи\n"), kNotBuilt },
        { "the printing module", print, kNotBuilt },
        { "a module built elsewhere", planted, kNotBuilt },
        { "another machine", patched(network, offsetof(Elf64_Ehdr, e_machine), Elf64_Half(EM_AARCH64)), kNotBuilt },
        { "32-bit", patched(network, EI_CLASS, char(ELFCLASS32)), kNotBuilt },
        { "big-endian", patched(network, EI_DATA, char(ELFDATA2MSB)), kNotBuilt },
        { "a program, not a library", patched(network, offsetof(Elf64_Ehdr, e_type), Elf64_Half(ET_EXEC)),
            kNotBuilt },
        { "segment headers of another size", patched(network, offsetof(Elf64_Ehdr, e_phentsize), Elf64_Half(32)),
            kNotBuilt },
        { "section table past the largest offset",
            patched(network, offsetof(Elf64_Ehdr, e_shoff), ~Elf64_Off(0) - 100), kNotBuilt },
        { "segment past the largest offset",
            patched(network, header.e_phoff + offsetof(Elf64_Phdr, p_offset), ~Elf64_Off(0) - 100), kNotBuilt },
        { "a load segment smaller in memory than in the file",
            patched(network, segmentAt(writableSegment) + offsetof(Elf64_Phdr, p_memsz), writable.p_filesz / 2),
            kNotBuilt },
        { "the dynamic segment outside every load segment",
            patched(network, segmentAt(dynamicSegment) + offsetof(Elf64_Phdr, p_vaddr), kWild), kNotBuilt },
        { "a wild string table", patched(network, stringTable, kWild), kNotBuilt },
        { "a wild needed library", patched(network, needed, Elf64_Xword(0x7ffffff0)), kNotBuilt },
        { "a wild GNU hash table", patched(network, gnuHash, kWild), kNotBuilt },
        { "a zeroed dynamic section", zeroedDynamic, kNotBuilt },
        { "calls left unrelocated", patched(network, pltRel, Elf64_Xword(DT_REL)), kNotBuilt },
        { "read-only data made unreadable",
            patched(network, segmentAt(0) + offsetof(Elf64_Phdr, p_flags), Elf64_Word(0)), kNotBuilt },
        { "a folder in its place", {}, QStringLiteral("Файл поврежден: на его месте папка."), Kind::Folder },
        { "a pipe in its place", {}, QStringLiteral("Файл поврежден: это не обычный файл."), Kind::Pipe },
        { "a listening socket in its place", {},
            QStringLiteral("На месте файла сокет, канал, который никто не читает, или отсутствующее устройство."),
            Kind::Socket },
        { "a stand-in accepted by its own digest", standin, {}, Kind::File, standinAccepted() },
        { "a stand-in whose recorded digest differs in the last byte", standin, kNotBuilt, Kind::File,
            standinAccepted(lastDigestByte) },
        { "a stand-in whose recorded digest differs in the first byte", standin, kNotBuilt, Kind::File,
            standinAccepted(0) },
    };
    // Single bytes changed, from a fixed seed, in every part of the file.
    struct Part {
        const char* name;
        size_t offset, size;
    };
    std::vector<Part> parts = { { "ELF header", 0, sizeof header },
        { "segment headers", header.e_phoff, header.e_phnum * sizeof(Elf64_Phdr) },
        { "section headers", header.e_shoff, header.e_shnum * sizeof(Elf64_Shdr) } };
    for (const char* name : { ".dynamic", ".dynsym", ".dynstr", ".gnu.hash", ".rela.dyn", ".rela.plt", ".text" }) {
        const Section section = sectionOf(network, name);
        ASSERT_GT(section.size, 0u) << name;
        parts.push_back({ name, section.offset, section.size });
    }
    std::mt19937 random(20261215);
    for (const Part& part : parts) {
        for (int i = 0; i < 4; ++i) {
            const size_t at = part.offset + random() % part.size;
            QByteArray bytes = network;
            bytes[at] = char(bytes[at] ^ (1 + random() % 255));
            cases.push_back({ std::string(part.name) + ": byte " + std::to_string(at) + " changed to "
                    + std::to_string(quint8(bytes[at])),
                bytes, kNotBuilt });
        }
    }

    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QByteArray probe = platform::programFolder() + "/vmr_module_probe", rootPath = QFile::encodeName(root.path());
    const auto rowFolder = [&](size_t row) { return rootPath + "/row" + QByteArray::number(qulonglong(row)); };
    // Sockets listening in place of a module, closed when the test ends.
    std::vector<int> sockets;
    const auto closeSockets = qScopeGuard([&] {
        for (const int fd : sockets)
            ::close(fd);
    });
    for (size_t row = 0; row < cases.size(); ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(c.what);
        const QByteArray folder = rowFolder(row), file = folder + "/libvmr_network.so";
        ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
        if (c.kind == Kind::Folder)
            ASSERT_EQ(::mkdir(file.constData(), 0700), 0);
        else if (c.kind == Kind::Pipe)
            ASSERT_EQ(::mkfifo(file.constData(), 0600), 0);
        else if (c.kind == Kind::Socket) {
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            ASSERT_LT(size_t(file.size()), sizeof address.sun_path);
            std::memcpy(address.sun_path, file.constData(), size_t(file.size()));
            sockets.push_back(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
            ASSERT_GE(sockets.back(), 0);
            ASSERT_EQ(::bind(sockets.back(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
            ASSERT_EQ(::listen(sockets.back(), 1), 0);
        } else
            ASSERT_TRUE(writeFile(file, c.bytes));
        if (c.kind == Kind::ReplacedAfterRead) {
            ASSERT_TRUE(writeFile(folder + "/replacement.so", planted));
        }
    }
    // Each row in a process of its own, several at a time, in the root folder,
    // where the planted module would leave its mark.
    const size_t together = size_t(std::max(2, QThread::idealThreadCount()));
    std::vector<std::string> ends(cases.size());
    // Rows running: the row, when it started and the descriptor that tells its
    // end. One that runs past the limit is stopped, and fails.
    struct Running {
        size_t row;
        QElapsedTimer clock;
        int end;
    };
    std::map<pid_t, Running> running;
    const auto stopAll = qScopeGuard([&] {
        for (const auto& [pid, run] : running) {
            ::kill(pid, SIGKILL);
            reap(pid);
            ::close(run.end);
        }
    });
    for (size_t next = 0; next < cases.size() || !running.empty();) {
        if (next < cases.size() && running.size() < together) {
            const Case& c = cases[next];
            const QByteArray folder = rowFolder(next);
            const pid_t pid = startProbe(probe, rootPath, folder, folder,
                c.kind == Kind::ReplacedAfterRead ? folder + "/replacement.so" : QByteArray(),
                c.kind == Kind::ChildSignalIgnored, c.accepted);
            const int end = pid == 0 ? -1 : childEndDescriptor(pid);
            if (pid == 0) {
                ends[next] = "not started";
            } else if (end < 0) {
                ::kill(pid, SIGKILL);
                ends[next] = "not watched, then " + reap(pid);
            } else {
                running[pid] = { next, {}, end };
                running[pid].clock.start();
            }
            ++next;
            continue;
        }
        std::vector<std::pair<pid_t, int>> children;
        qint64 wait = kProbeLimitMs;
        for (const auto& [pid, run] : running) {
            children.push_back({ pid, run.end });
            wait = std::min(wait, std::max<qint64>(0, kProbeLimitMs - run.clock.elapsed()));
        }
        if (const pid_t pid = awaitAnyChild(children, int(wait)); pid != 0) {
            const Running& run = running.at(pid);
            ends[run.row] += reap(pid);
            ::close(run.end);
            running.erase(pid);
            continue;
        }
        for (auto& [pid, run] : running) {
            if (run.clock.hasExpired(kProbeLimitMs) && ends[run.row].empty()) {
                ::kill(pid, SIGKILL);
                ends[run.row] = "stopped after " + std::to_string(kProbeLimitMs / 1000) + " s, then ";
            }
        }
    }
    for (size_t row = 0; row < cases.size(); ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(c.what);
        const QByteArray folder = rowFolder(row);
        EXPECT_EQ(ends[row], "") << readBytes(folder + "/log.txt").toStdString();
        const QByteArray result = readBytes(folder + "/network.txt");
        const QString refused = QStringLiteral("(%1/libvmr_network.so):\n").arg(QFile::decodeName(folder));
        if (c.reason.isEmpty()) {
            EXPECT_EQ(result, kLoadedFromMemory);
            EXPECT_EQ(readBytes(folder + "/copy.txt").toStdString(), kGuardedCopy);
        } else {
            EXPECT_EQ(QString::fromUtf8(result), refused + c.reason);
        }
        EXPECT_EQ(readBytes(folder + "/sigchld.txt"), c.kind == Kind::ChildSignalIgnored ? "ignored" : "");
        if (c.kind == Kind::ReplacedAfterRead) {
            EXPECT_EQ(readBytes(folder + "/libvmr_network.so"), planted);
        }
    }
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("planted-module-ran"))));
}

TEST(ModuleFiles, AModuleThatCannotBeLoadedSaysWhyInAShortRussianReason)
{
    // Copies of the connection module, accepted for the test, that need what
    // this system has not; and a module not built with the program.
    const QByteArray network = readBytes(platform::programFolder() + "/libvmr_network.so");
    ASSERT_FALSE(network.isEmpty());
    struct Case {
        const char* what;
        QByteArray fileName;
        QByteArray bytes;
        bool accepted;
        QString reason;
    };
    const Case cases[] = {
        { "a missing system library", "libvmr_network.so",
            renamed(network, ".dynstr", "libQt6Network.so.6", "libQt6Netwerk.so.6"), true,
            QStringLiteral("Не найдена системная библиотека \"libQt6Netwerk.so.6\".") },
        { "a missing system library with a line break in its name", "libvmr_network.so",
            renamed(network, ".dynstr", "libQt6Network.so.6", "libQt6\nNetwork.so."), true,
            QStringLiteral("Не найдена системная библиотека \"libQt6↵Network.so.\".") },
        { "a system library older than needed", "libvmr_network.so",
            renamed(network, ".dynstr", QByteArray("Qt_6.4", 7), QByteArray("Qt_9.4", 7)), true,
            QStringLiteral("Системная библиотека \"libQt6Core.so.6\" старее, чем нужна модулю.") },
        { "a name missing in the system libraries", "libvmr_network.so",
            renamed(network, ".dynstr", "loadDefaultBackend", "loadDefaultBackenX"), true,
            QStringLiteral("В системных библиотеках нет имени "
                           "\"_ZN19QNetworkInformation18loadDefaultBackenXEv\", нужного модулю.") },
        { "a module not built with the program", "libvmr_spare.so", network, false,
            QStringLiteral("Этот модуль не собран вместе с программой.") },
    };
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.bytes.isEmpty());
        const QString folder = root.filePath(QString::fromUtf8(c.what).replace(u' ', u'-'));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QByteArray file = QFile::encodeName(folder) + '/' + c.fileName;
        ASSERT_TRUE(writeFile(file, c.bytes));
        const AcceptedModules accepted(
            c.accepted ? QList { platform::moduleDigestOf(c.fileName, c.bytes) } : QList<platform::ModuleDigest>());
        QString error;
        const QString name = QString::fromUtf8(c.fileName.mid(3, c.fileName.size() - 6));
        EXPECT_TRUE(platform::resolveEntries(QDir(folder).filePath(name), { "vmr_connection_medium" }, error).isEmpty());
        EXPECT_EQ(error, QStringLiteral("(%1):\n%2").arg(QFile::decodeName(file), c.reason));
    }
}

TEST(ModuleFolder, IsTheProgramsOwnFolderByItsBytesAndNeverTheCurrentFolder)
{
    // The probe with the connection module in a folder whose name is not
    // UTF-8, started in a folder where a module is planted; once more with
    // the planted module in place of the connection module.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QByteArray rootPath = QFile::encodeName(root.path()), built = platform::programFolder();
    // Qt would not find names that are not text to remove them.
    const std::unique_ptr<const QByteArray, void (*)(const QByteArray*)> removed(
        &rootPath, [](const QByteArray* path) { removeTree(*path); });
    const QByteArray current = rootPath + "/current", withModule = rootPath + "/prog\xff",
                     withPlanted = rootPath + "/prog\xfe";
    for (const QByteArray& folder : { current, withModule, withPlanted }) {
        ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
        ASSERT_TRUE(copyFile(built + "/planted/libvmr_network.so", folder + "/libvmr_network.so"));
    }
    ASSERT_TRUE(copyFile(built + "/libvmr_network.so", withModule + "/libvmr_network.so"));
    for (const QByteArray& folder : { withModule, withPlanted }) {
        SCOPED_TRACE(folder.toStdString());
        ASSERT_TRUE(copyFile(built + "/vmr_module_probe", folder + "/vmr_module_probe"));
        const QByteArray results = folder + "/results";
        ASSERT_EQ(::mkdir(results.constData(), 0700), 0);
        EXPECT_EQ(awaitChild(startProbe(folder + "/vmr_module_probe", current, {}, results)), "")
            << readBytes(results + "/log.txt").toStdString();
        EXPECT_EQ(readBytes(results + "/folder.txt"), folder);
        const QByteArray network = readBytes(results + "/network.txt");
        if (folder == withModule) {
            EXPECT_EQ(network, kLoadedFromMemory);
            EXPECT_EQ(readBytes(results + "/copy.txt").toStdString(), kGuardedCopy);
        } else {
            // Messages show the name as text.
            EXPECT_EQ(QString::fromUtf8(network),
                QStringLiteral("(%1/libvmr_network.so):\n%2").arg(QFile::decodeName(folder), kNotBuilt));
        }
    }
    EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(current + "/planted-module-ran")));
}

TEST(ModuleFolder, ARelativeFolderLoadsNothingAndEveryModuleSaysWhy)
{
    // A module planted under the relative folder, for each of the three.
    QTemporaryDir current;
    ASSERT_TRUE(current.isValid());
    ASSERT_TRUE(QDir(current.path()).mkdir(QStringLiteral("modules")));
    for (const char* name : { "libvmr_print.so", "libvmr_network.so", "libvmr_browser.so" })
        ASSERT_TRUE(copyFile(platform::programFolder() + "/planted/libvmr_network.so",
            QFile::encodeName(current.path()) + "/modules/" + name));
    const CurrentFolder inCurrent(current.path());
    {
        ModuleFolder folder(QStringLiteral("modules"));
        ModuleServices services;
        EXPECT_EQ(printFailure(services),
            QStringLiteral("Не удалось загрузить модуль печати (libvmr_print.so):\nПапка программы не найдена."));
        EXPECT_FALSE(platform::services().connectionState().connected);
        Txml_form branches;
        branches.show();
        ASSERT_NE(branches.failureLabel(), nullptr);
        EXPECT_EQ(branches.failureLabel()->text(),
            QStringLiteral("Не удалось загрузить встроенный браузер "
                           "(libvmr_browser.so):\nПапка программы не найдена."));
        branches.hide();
    }
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("planted-module-ran")));
}

TEST(ModuleLoader, LoadsAModuleOnceAndEachLaterUseResolvesFromIt)
{
    // The planted module notes each process that loads it, in the current folder.
    QTemporaryDir current;
    ASSERT_TRUE(current.isValid());
    const QByteArray module = QFile::encodeName(current.path()) + "/libvmr_network.so";
    const QByteArray planted = readBytes(platform::programFolder() + "/planted/libvmr_network.so");
    ASSERT_TRUE(writeFile(module, planted));
    const CurrentFolder inCurrent(current.path());
    ModuleFolder folder(current.path());
    const auto loads = [] {
        QList<QByteArray> lines = readBytes("planted-module-ran").split('\n');
        lines.removeAll(QByteArray());
        return lines;
    };
    QString error;
    // Not accepted, nothing of it runs.
    EXPECT_TRUE(platform::resolveModule(platform::kNetworkModule, { "vmr_connection_medium" }, error).isEmpty());
    EXPECT_EQ(error, QStringLiteral("(%1):\n%2").arg(QFile::decodeName(module), kNotBuilt));
    EXPECT_TRUE(loads().isEmpty());

    const AcceptedModules accepted({ platform::moduleDigestOf("libvmr_network.so", planted) });
    const auto first = platform::resolveModule(platform::kNetworkModule, { "vmr_connection_medium" }, error);
    ASSERT_EQ(first.size(), 1) << error.toStdString();
    // Later uses, even with the file gone, resolve from the module loaded.
    ASSERT_EQ(::unlink(module.constData()), 0);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(platform::resolveModule(platform::kNetworkModule, { "vmr_connection_medium" }, error), first)
            << error.toStdString();
    EXPECT_EQ(loads(), QList<QByteArray> { QByteArray::number(::getpid()) });
}

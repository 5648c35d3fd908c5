// Printing and the connection state come from modules loaded when first
// needed: the real modules print and answer, a missing one never crashes.
#include "common/fake_services.h"
#include "platform/addresses.h"
#include "platform/modules.h"
#include "platform/services.h"
#include "report/TForm2.h"
#include "tools/Txml_form.h"
#include "ui/controls.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <ftw.h>
#include <gtest/gtest.h>
#include <csignal>
#include <map>
#include <utility>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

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

// Files and folders by the bytes of their names, which need not be text.
QByteArray readBytes(const QByteArray& path)
{
    QFile file;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return {};
    return file.readAll();
}

bool writeFile(const QByteArray& path, const QByteArray& bytes, mode_t mode = 0600)
{
    QFile file;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    return fd >= 0 && file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)
        && file.write(bytes) == bytes.size() && file.flush();
}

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
// `current`, with the modules of `modules` (empty: its own folder); what came
// of it goes to files in `results`, its output to log.txt there. 0 where it
// could not start.
pid_t startProbe(
    const QByteArray& probe, const QByteArray& current, const QByteArray& modules, const QByteArray& results)
{
    QList<QByteArray> arguments { probe, results };
    if (!modules.isEmpty())
        arguments << modules;
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addchdir_np(&actions, current.constData());
    const QByteArray log = results + "/log.txt";
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, probe.constData(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : 0;
}

// How a probe ended, in words; empty for a clean exit.
std::string howItEnded(int status)
{
    if (WIFSIGNALED(status))
        return "killed by signal " + std::to_string(WTERMSIG(status));
    return WEXITSTATUS(status) == 0 ? std::string() : "failed with status " + std::to_string(WEXITSTATUS(status));
}

std::string awaitChild(pid_t pid)
{
    if (pid == 0)
        return "not started";
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return "lost";
    return howItEnded(status);
}

}  // namespace

TEST(DamagedModules, NeverEndTheProgramAndTheMessageSaysWhy)
{
    const QByteArray print = readBytes(platform::programFolder() + "/libvmr_print.so");
    const QByteArray network = readBytes(platform::programFolder() + "/libvmr_network.so");
    ASSERT_GT(print.size(), 12288);
    ASSERT_GT(network.size(), 4096);
    Elf64_Ehdr header;
    std::memcpy(&header, print.constData(), sizeof header);
    ASSERT_GT(header.e_phnum, 0);

    // The connection module's segments and dynamic section, for the crafted files.
    Elf64_Ehdr networkHeader;
    std::memcpy(&networkHeader, network.constData(), sizeof networkHeader);
    ASSERT_EQ(networkHeader.e_phentsize, sizeof(Elf64_Phdr));
    const auto segmentAt = [&](int i) { return networkHeader.e_phoff + i * sizeof(Elf64_Phdr); };
    const auto segment = [&](int i) {
        Elf64_Phdr entry;
        std::memcpy(&entry, network.constData() + segmentAt(i), sizeof entry);
        return entry;
    };
    int dynamicSegment = -1, writableSegment = -1;
    for (int i = 0; i < networkHeader.e_phnum; ++i) {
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
                 gnuHash = dynamicValue(DT_GNU_HASH);
    ASSERT_TRUE(stringTable && needed && gnuHash);
    QByteArray zeroedDynamic = network;
    std::memset(zeroedDynamic.data() + dynamic.p_offset, 0, dynamic.p_filesz);
    constexpr Elf64_Addr kWild = 0x7ffffff00000;

    const QString damaged = QStringLiteral("Файл поврежден: ");
    const auto cut = [&](qsizetype size, qsizetype needed) {
        return damaged
            + QStringLiteral("он короче, чем требуют его заголовки (длина %1, нужно не меньше %2).")
                  .arg(size)
                  .arg(needed);
    };
    const QString spoilt = damaged + QStringLiteral("его заголовки называют место за пределами любого файла.");
    const QString otherMachine = damaged + QStringLiteral("это библиотека не для этой машины.");
    const QString loaderCrashed = damaged + QStringLiteral("системный загрузчик завершился с сигналом 11.");
    // Each module file holds the bytes, the other real module (a sound library
    // without the entry points), or is a folder or a pipe. The crafted and
    // changed files stand for the connection module alone, which is only
    // loaded: some of them load.
    enum class Kind { File, OtherModule, Folder, Pipe, NetworkOnly };
    struct Case {
        std::string what;
        QByteArray bytes;
        QString reason; // empty: any error, or loaded
        QString networkReason;
        Kind kind = Kind::File;
    };
    // The section table closes the file, so a cut file falls short of its full length.
    std::vector<Case> cases = {
        { "cut at 1,024 bytes", print.left(1024), cut(1024, print.size()), {} },
        { "cut at 4,096 bytes", print.left(4096), cut(4096, print.size()), {} },
        { "cut at 12,288 bytes", print.left(12288), cut(12288, print.size()), {} },
        { "one byte short", print.left(print.size() - 1), cut(print.size() - 1, print.size()), {} },
        { "cut inside the ELF header", print.left(40), cut(40, 64), {} },
        { "the section table alone one byte past the end",
            patched(print, offsetof(Elf64_Ehdr, e_shoff),
                Elf64_Off(print.size() - header.e_shnum * sizeof(Elf64_Shdr) + 1)),
            cut(print.size(), print.size() + 1), {} },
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
        // Headers that pass the look before loading and end the system loader
        // (the first one where the segments lie close enough).
        { "a load segment smaller in memory than in the file",
            patched(network, segmentAt(writableSegment) + offsetof(Elf64_Phdr, p_memsz), writable.p_filesz / 2), {},
            {}, Kind::NetworkOnly },
        { "the dynamic segment outside every load segment",
            patched(network, segmentAt(dynamicSegment) + offsetof(Elf64_Phdr, p_vaddr), kWild), loaderCrashed, {},
            Kind::NetworkOnly },
        { "a wild string table", patched(network, stringTable, kWild), loaderCrashed, {}, Kind::NetworkOnly },
        { "a wild needed library", patched(network, needed, Elf64_Xword(0x7ffffff0)), loaderCrashed, {},
            Kind::NetworkOnly },
        { "a wild GNU hash table", patched(network, gnuHash, kWild), loaderCrashed, {}, Kind::NetworkOnly },
        { "a zeroed dynamic section", zeroedDynamic, loaderCrashed, {}, Kind::NetworkOnly },
    };
    // Single bytes changed in the segment headers and the dynamic section,
    // from a fixed seed.
    std::mt19937 random(20261215);
    const size_t segmentsBytes = networkHeader.e_phnum * sizeof(Elf64_Phdr);
    for (int i = 0; i < 32; ++i) {
        const size_t at = i % 2 == 0 ? networkHeader.e_phoff + random() % segmentsBytes
                                     : dynamic.p_offset + random() % dynamic.p_filesz;
        QByteArray bytes = network;
        bytes[at] = char(bytes[at] ^ (1 + random() % 255));
        cases.push_back({ "byte " + std::to_string(at) + " changed to " + std::to_string(quint8(bytes[at])), bytes, {},
            {}, Kind::NetworkOnly });
    }

    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QByteArray probe = platform::programFolder() + "/vmr_module_probe", rootPath = QFile::encodeName(root.path());
    const auto rowFolder = [&](size_t row) { return rootPath + "/row" + QByteArray::number(qulonglong(row)); };
    for (size_t row = 0; row < cases.size(); ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(c.what);
        const QByteArray folder = rowFolder(row);
        ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
        for (const QByteArray name : { "libvmr_print.so", "libvmr_network.so" }) {
            const QByteArray file = folder + '/' + name;
            if (c.kind == Kind::NetworkOnly && name == "libvmr_print.so")
                continue;
            if (c.kind == Kind::Folder)
                ASSERT_EQ(::mkdir(file.constData(), 0700), 0);
            else if (c.kind == Kind::Pipe)
                ASSERT_EQ(::mkfifo(file.constData(), 0600), 0);
            else
                ASSERT_TRUE(writeFile(file,
                    c.kind != Kind::OtherModule     ? c.bytes
                        : name == "libvmr_print.so" ? network
                                                    : print));
        }
    }
    // Each row in a process of its own, several at a time.
    const size_t together = size_t(std::max(2, QThread::idealThreadCount()));
    std::vector<std::string> ends(cases.size());
    // Rows running, with when they started; one that takes a minute is stopped.
    std::map<pid_t, std::pair<size_t, QElapsedTimer>> running;
    for (size_t next = 0; next < cases.size() || !running.empty();) {
        if (next < cases.size() && running.size() < together) {
            const pid_t pid = startProbe(probe, rootPath, rowFolder(next), rowFolder(next));
            if (pid == 0) {
                ends[next] = "not started";
            } else {
                running[pid].first = next;
                running[pid].second.start();
            }
            ++next;
            continue;
        }
        int status = 0;
        const pid_t pid = ::waitpid(-1, &status, WNOHANG);
        ASSERT_TRUE(pid >= 0 || errno == EINTR);
        if (const auto found = running.find(pid); found != running.end()) {
            ends[found->second.first] += howItEnded(status);
            running.erase(found);
            continue;
        }
        for (auto& [child, row] : running) {
            if (row.second.hasExpired(60000) && ends[row.first].empty()) {
                ::kill(child, SIGKILL);
                ends[row.first] = "stopped after a minute, then ";
            }
        }
        QThread::msleep(2);
    }
    for (size_t row = 0; row < cases.size(); ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(c.what);
        const QByteArray folder = rowFolder(row);
        EXPECT_EQ(ends[row], "") << readBytes(folder + "/log.txt").toStdString();
        const QString printFile = QFile::decodeName(folder + "/libvmr_print.so");
        const QString networkFile = QFile::decodeName(folder + "/libvmr_network.so");
        const QString networkResult = QString::fromUtf8(readBytes(folder + "/network.txt"));
        if (c.kind == Kind::NetworkOnly && c.reason.isEmpty()) {
            // An error with its reason, or the file loaded: never an end.
            EXPECT_TRUE(networkResult == "loaded from " + networkFile
                || (networkResult.startsWith(QStringLiteral("(%1):\n").arg(networkFile))
                    && networkResult.size() > networkFile.size() + 4))
                << networkResult.toStdString();
            continue;
        }
        if (c.kind != Kind::NetworkOnly) {
            EXPECT_EQ(QString::fromUtf8(readBytes(folder + "/print.txt")),
                QStringLiteral("(%1):\n%2").arg(printFile, c.reason));
        }
        EXPECT_EQ(networkResult,
            QStringLiteral("(%1):\n%2").arg(networkFile, c.networkReason.isEmpty() ? c.reason : c.networkReason));
    }
}

TEST(ModuleFolder, IsTheProgramsOwnFolderByItsBytesAndNeverTheCurrentFolder)
{
    // The test program with the connection module and the checker in a folder
    // whose name is not UTF-8, started in a folder where a module is planted;
    // once more without the checker.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QByteArray rootPath = QFile::encodeName(root.path()), built = platform::programFolder();
    // Qt would not find names that are not text to remove them.
    const std::unique_ptr<const QByteArray, void (*)(const QByteArray*)> removed(
        &rootPath, [](const QByteArray* path) { removeTree(*path); });
    const QByteArray current = rootPath + "/current", withChecker = rootPath + "/prog\xff",
                     withoutChecker = rootPath + "/prog\xfe";
    for (const QByteArray& folder : { current, withChecker, withoutChecker })
        ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    ASSERT_TRUE(copyFile(built + "/planted/libvmr_network.so", current + "/libvmr_network.so"));
    for (const QByteArray& folder : { withChecker, withoutChecker }) {
        ASSERT_TRUE(copyFile(built + "/vmr_module_probe", folder + "/vmr_module_probe"));
        ASSERT_TRUE(copyFile(built + "/libvmr_network.so", folder + "/libvmr_network.so"));
    }
    ASSERT_TRUE(copyFile(built + "/vmr_module_check", withChecker + "/vmr_module_check"));

    for (const QByteArray& folder : { withChecker, withoutChecker }) {
        SCOPED_TRACE(folder.toStdString());
        const QByteArray results = folder + "/results";
        ASSERT_EQ(::mkdir(results.constData(), 0700), 0);
        EXPECT_EQ(awaitChild(startProbe(folder + "/vmr_module_probe", current, {}, results)), "")
            << readBytes(results + "/log.txt").toStdString();
        EXPECT_EQ(readBytes(results + "/folder.txt"), folder);
        const QByteArray network = readBytes(results + "/network.txt");
        if (folder == withChecker) {
            EXPECT_EQ(network, "loaded from " + folder + "/libvmr_network.so");
        } else {
            // Messages show the name as text.
            const QString shown = QFile::decodeName(folder);
            EXPECT_EQ(QString::fromUtf8(network),
                QStringLiteral("(%1/libvmr_network.so):\nПрограмма проверки модулей не запустилась "
                               "(%1/vmr_module_check): файл или папка не найдены.")
                    .arg(shown));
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

TEST(ModuleCheck, TriesEachFileOnceInAProcessOfItsOwnBeforeTheProgramLoadsIt)
{
    // The planted module notes each process that loads it, in the current folder.
    QTemporaryDir current;
    ASSERT_TRUE(current.isValid());
    const QByteArray module = QFile::encodeName(current.path()) + "/libvmr_network.so";
    ASSERT_TRUE(copyFile(platform::programFolder() + "/planted/libvmr_network.so", module));
    const CurrentFolder inCurrent(current.path());
    ModuleFolder folder(current.path());
    const auto loads = [] {
        QList<QByteArray> lines = readBytes("planted-module-ran").split('\n');
        lines.removeAll(QByteArray());
        return lines;
    };
    const QByteArray self = QByteArray::number(::getpid());
    QString error;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(platform::resolveModule(platform::kNetworkModule, { "vmr_connection_medium" }, error).size(), 1)
            << error.toStdString();
    QList<QByteArray> seen = loads();
    ASSERT_EQ(seen.size(), 2);
    EXPECT_NE(seen[0], self);
    EXPECT_EQ(seen[1], self);

    // Another modification time makes another file: checked again.
    const timespec times[2] = { { 1, 0 }, { 1, 0 } };
    ASSERT_EQ(::utimensat(AT_FDCWD, module.constData(), times, 0), 0);
    EXPECT_EQ(platform::resolveModule(platform::kNetworkModule, { "vmr_connection_medium" }, error).size(), 1)
        << error.toStdString();
    seen = loads();
    ASSERT_EQ(seen.size(), 3);
    EXPECT_NE(seen[2], self);

    // A loader that hangs is stopped after the time allowed and the file refused.
    ASSERT_EQ(::utimensat(AT_FDCWD, module.constData(), nullptr, 0), 0);
    const auto timeout = platform::setModuleCheckTimeout(std::chrono::milliseconds(300));
    qputenv("VMR_PLANTED_HANG", "1");
    EXPECT_TRUE(platform::resolveModule(platform::kNetworkModule, { "vmr_connection_medium" }, error).isEmpty());
    qunsetenv("VMR_PLANTED_HANG");
    platform::setModuleCheckTimeout(timeout);
    EXPECT_EQ(error,
        QStringLiteral("(%1):\nСистемный загрузчик не загрузил модуль за 300 мс.").arg(QFile::decodeName(module)));

}

// The file writer that puts a printed PDF file where the user chose: what it
// does where a write fails, where another program meddles, and on file
// systems and folders that refuse one of the ways it writes.
#include "platform/descriptor.h"
#include "platform/file_checks.h"
#include "platform/file_put.h"
#include "platform/program_file.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <vector>

extern char** environ;

using platform::Descriptor;
using namespace testing_support;

namespace {

// The report the rows put: a whole PDF file of its own bytes.
const QByteArray kReport = "%PDF-1.4\n" + QByteArray(3000, 'n') + "\n%%EOF\n";

// Puts a report of `size` bytes at `path` through the writer in a process
// of its own, with `options` (see put_probe.cpp); how that process ended,
// empty where the report was put.
std::string putInProbe(const QByteArray& path, const QList<QByteArray>& options, qint64 size = 4000)
{
    QList<QByteArray> arguments { platform::programFolder() + "/vmr_put_probe" };
    arguments << options << path << QByteArray::number(size);
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    return ::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? awaitChild(pid) : "not started";
}

// The flags (chattr's) of the file or folder `path`; -1 where they cannot be read.
int flagsOf(const QByteArray& path)
{
    const Descriptor file(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    int flags = 0;
    return file.valid() && ::ioctl(file.get(), FS_IOC_GETFLAGS, &flags) == 0 ? flags : -1;
}

// Adds `flags` to those of `path`, or takes them away; false where the
// system does not let it.
bool setFlags(const QByteArray& path, int flags, bool on)
{
    const Descriptor file(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    int current = 0;
    if (!file.valid() || ::ioctl(file.get(), FS_IOC_GETFLAGS, &current) != 0)
        return false;
    current = on ? current | flags : current & ~flags;
    return ::ioctl(file.get(), FS_IOC_SETFLAGS, &current) == 0;
}

// Writes of the file writer that fail with EIO once, after `g_writeBudget`
// bytes have been written.
qint64 g_writeBudget = 0;
bool g_writeFailed = false;

ssize_t failingWrite(int fd, const void* data, size_t size, off_t offset)
{
    if (!g_writeFailed && qint64(size) > g_writeBudget) {
        if (g_writeBudget == 0) {
            g_writeFailed = true;
            errno = EIO;
            return -1;
        }
        size = size_t(g_writeBudget);
    }
    if (!g_writeFailed)
        g_writeBudget -= qint64(size);
    return ::pwrite(fd, data, size, offset);
}

// Sets the writer's positioned write for the time of a row.
class WriteSeam {
public:
    explicit WriteSeam(platform::PositionedWrite write)
        : m_previous(platform::setPositionedWriteForTesting(write))
    {
    }
    ~WriteSeam() { platform::setPositionedWriteForTesting(m_previous); }

private:
    platform::PositionedWrite m_previous;
};

}  // namespace

// A write in place that fails part-way puts the earlier contents back, the
// length too, also where it failed past the earlier length, and says why.
TEST(FilePut, AWriteInPlaceThatFailsPartWayPutsTheEarlierContentsBack)
{
    QTemporaryDir folder;
    const QByteArray name = QFile::encodeName(folder.filePath(QStringLiteral("отчет.pdf")));
    const QByteArray second = QFile::encodeName(folder.filePath(QStringLiteral("копия.pdf")));
    const QByteArray earlier(5000, 'x');
    ASSERT_TRUE(writeFile(name, earlier, 0644));
    // A second name keeps the file from being replaced: it is written in place.
    ASSERT_EQ(::link(name.constData(), second.constData()), 0);
    const WriteSeam seam(failingWrite);
    const struct {
        qint64 failsAt;
        qsizetype length;
    } cases[] = { { 700, 1000 }, { 700, 12000 }, { 7000, 12000 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " bytes failing at " << c.failsAt);
        g_writeBudget = c.failsAt;
        g_writeFailed = false;
        EXPECT_EQ(platform::putFile(name, QByteArray(c.length, 'n')), EIO);
        EXPECT_TRUE(g_writeFailed);
        EXPECT_EQ(readBytes(name), earlier);
        EXPECT_EQ(readBytes(second), earlier);
    }
    EXPECT_EQ(namesIn(folder.path()), QStringList({ "копия.pdf", "отчет.pdf" }));
}

namespace {

// What another program does to the chosen name at the writer's first write.
enum class Meddling { TakesItAway, PutsAnotherFileThere };
Meddling g_meddling = Meddling::TakesItAway;
QByteArray g_chosen, g_other;
bool g_meddled = false;

ssize_t meddlingWrite(int fd, const void* data, size_t size, off_t offset)
{
    if (!g_meddled) {
        g_meddled = true;
        if (g_meddling == Meddling::TakesItAway)
            ::unlink(g_chosen.constData());
        else
            ::rename(g_other.constData(), g_chosen.constData());
    }
    return ::pwrite(fd, data, size, offset);
}

}  // namespace

// Another program takes the earlier file away, or puts another file at its
// name, while the report is written beside or in place: a free name gets
// the report, another program's file is left alone and the print fails;
// either way the print is done only where the name holds the report.
TEST(FilePut, AFileTakenAwayOrReplacedDuringThePrintIsNeverReportedPrintedElsewhere)
{
    const QByteArray earlier = "%PDF-1.4 прежний отчет %%EOF\n", other = "чужой файл";
    const struct {
        const char* what;
        bool secondName; // written in place
        Meddling meddling;
        int result;
    } cases[] = {
        { "written beside, the earlier file taken away", false, Meddling::TakesItAway, 0 },
        { "written beside, another file put there", false, Meddling::PutsAnotherFileThere, EBUSY },
        { "written in place, the earlier file taken away", true, Meddling::TakesItAway, 0 },
        { "written in place, another file put there", true, Meddling::PutsAnotherFileThere, EBUSY },
    };
    const WriteSeam seam(meddlingWrite);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        g_chosen = QFile::encodeName(folder.filePath(QStringLiteral("отчет.pdf")));
        g_other = QFile::encodeName(folder.filePath(QStringLiteral("чужой.pdf")));
        const QByteArray second = QFile::encodeName(folder.filePath(QStringLiteral("копия.pdf")));
        ASSERT_TRUE(writeFile(g_chosen, earlier, 0644));
        ASSERT_TRUE(writeFile(g_other, other, 0644));
        if (c.secondName) {
            ASSERT_EQ(::link(g_chosen.constData(), second.constData()), 0);
        }
        g_meddling = c.meddling;
        g_meddled = false;
        EXPECT_EQ(platform::putFile(g_chosen, kReport), c.result);
        EXPECT_TRUE(g_meddled);
        EXPECT_EQ(readBytes(g_chosen), c.result == 0 ? kReport : other);
        QStringList names { "отчет.pdf" };
        if (c.meddling == Meddling::TakesItAway)
            names << "чужой.pdf";
        if (c.secondName) {
            // The earlier file's other name keeps what it held.
            EXPECT_EQ(readBytes(second), earlier);
            names << "копия.pdf";
        }
        names.sort();
        EXPECT_EQ(namesIn(folder.path()), names);
    }
}

// A file system without the no-replace rename (NFS), or without second
// names as well (EPERM, EOPNOTSUPP, ENOSYS as FUSE on older kernels), still
// takes a new file, and leaves nothing else.
TEST(FilePut, AFileSystemWithoutTheNoReplaceRenameOrSecondNamesTakesANewFile)
{
    const QList<QByteArray> refusals[] = {
        { "--refuse=renameat2:" + QByteArray::number(EINVAL) },
        { "--refuse=renameat2:" + QByteArray::number(ENOSYS) },
        { "--refuse=renameat2:" + QByteArray::number(EINVAL), "--refuse=linkat:" + QByteArray::number(EPERM) },
        { "--refuse=renameat2:" + QByteArray::number(EINVAL), "--refuse=linkat:" + QByteArray::number(EOPNOTSUPP) },
        { "--refuse=renameat2:" + QByteArray::number(EINVAL), "--refuse=linkat:" + QByteArray::number(ENOSYS) },
    };
    for (const QList<QByteArray>& refused : refusals) {
        SCOPED_TRACE(refused.join(' ').toStdString());
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("отчет.pdf"));
        EXPECT_EQ(putInProbe(QFile::encodeName(file), refused), "");
        EXPECT_TRUE(isWholePdf(file));
        EXPECT_EQ(namesIn(folder.path()), QStringList { "отчет.pdf" });
    }
}

// Without /proc (a bare chroot or sandbox) every kind of file still prints.
TEST(FilePut, APrintNeedsNoProc)
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const auto encoded = [&dir](const char* name) { return QFile::encodeName(dir.filePath(QString::fromUtf8(name))); };
    ASSERT_TRUE(writeFile(encoded("прежний.pdf"), "старый", 0640));
    ASSERT_TRUE(writeFile(encoded("двойной.pdf"), "старый", 0640));
    ASSERT_EQ(::link(encoded("двойной.pdf").constData(), encoded("копия.pdf").constData()), 0);
    ASSERT_TRUE(writeFile(encoded("цель.pdf"), "старый", 0640));
    ASSERT_EQ(::symlink("цель.pdf", encoded("ссылка.pdf").constData()), 0);
    ASSERT_EQ(::symlink("новая цель.pdf", encoded("пустая ссылка.pdf").constData()), 0);
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        { "новый.pdf", "новый.pdf" },
        { "прежний.pdf", "прежний.pdf" },
        { "двойной.pdf", "копия.pdf" },
        { "ссылка.pdf", "цель.pdf" },
        { "пустая ссылка.pdf", "новая цель.pdf" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        const std::string ended = putInProbe(encoded(c.chosen), { "--no-proc" });
        if (ended == "failed with status 200")
            GTEST_SKIP() << "/proc cannot be hidden here: no mount namespace of the row's own";
        EXPECT_EQ(ended, "");
        EXPECT_TRUE(isWholePdf(dir.filePath(QString::fromUtf8(c.written))));
    }
    EXPECT_EQ(namesIn(folder.path()),
        QStringList({ "двойной.pdf", "копия.pdf", "новая цель.pdf", "новый.pdf", "прежний.pdf", "пустая ссылка.pdf",
            "ссылка.pdf", "цель.pdf" }));
}

// Where memory runs short for keeping the earlier contents of a file written
// in place, the print goes on without them instead of ending the program.
TEST(FilePut, MemoryTooShortToKeepTheEarlierContentsEndsNothing)
{
    QTemporaryDir folder;
    const QByteArray name = QFile::encodeName(folder.filePath(QStringLiteral("отчет.pdf")));
    const QByteArray second = QFile::encodeName(folder.filePath(QStringLiteral("копия.pdf")));
    // 200 MiB of earlier contents (a file with holes, quick to make), of two
    // names, so that it is written in place; 64 MiB to spare.
    {
        const Descriptor file(::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
        ASSERT_TRUE(file.valid());
        ASSERT_EQ(::ftruncate(file.get(), off_t(200) << 20), 0);
    }
    ASSERT_EQ(::link(name.constData(), second.constData()), 0);
    EXPECT_EQ(putInProbe(name, { "--memory-headroom=64" }, 4000), "");
    EXPECT_TRUE(isWholePdf(QFile::decodeName(second)));
    EXPECT_EQ(QFileInfo(QFile::decodeName(name)).size(), 4000);
}

// A file mounted onto the chosen name (as containers hand over one file),
// from the same disk or another, is written in place, and no hidden file is
// left beside it.
TEST(FilePut, AFileMountedOntoItsNameIsWrittenInPlace)
{
    QTemporaryDir here, otherDisk(QStringLiteral("/dev/shm/vmr-put-XXXXXX"));
    ASSERT_TRUE(otherDisk.isValid());
    const struct {
        const char* what;
        QString source;
    } cases[] = {
        { "from the same disk", here.filePath(QStringLiteral("источник.pdf")) },
        { "from another disk", otherDisk.filePath(QStringLiteral("источник.pdf")) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QByteArray source = QFile::encodeName(c.source);
        const QByteArray name = QFile::encodeName(folder.filePath(QStringLiteral("отчет.pdf")));
        ASSERT_TRUE(writeFile(source, "старый", 0644));
        ASSERT_TRUE(writeFile(name, {}, 0644));
        if (::mount(source.constData(), name.constData(), nullptr, MS_BIND, nullptr) != 0)
            GTEST_SKIP() << "no file can be mounted here: " << std::strerror(errno);
        const auto unmount = qScopeGuard([&name] { ::umount2(name.constData(), MNT_DETACH); });
        const int error = platform::putFile(name, kReport);
        EXPECT_EQ(error, 0) << std::strerror(error);
        EXPECT_EQ(readBytes(source), kReport);
        EXPECT_EQ(namesIn(folder.path()), QStringList { "отчет.pdf" });
    }
}

// In a folder that keeps every name (append-only), no hidden file is made,
// which could never be taken away: an earlier file is written in place, a
// new file under its own name.
TEST(FilePut, AFolderThatKeepsEveryNameGetsNoHiddenFile)
{
    QTemporaryDir root;
    const QByteArray folder = QFile::encodeName(root.filePath(QStringLiteral("журнал")));
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    const QByteArray earlier = folder + "/прежний.pdf";
    ASSERT_TRUE(writeFile(earlier, "старый", 0644));
    struct stat before { };
    ASSERT_EQ(::stat(earlier.constData(), &before), 0);
    if (!setFlags(folder, FS_APPEND_FL, true))
        GTEST_SKIP() << "no folder can be made append-only here: " << std::strerror(errno);
    const auto unflag = qScopeGuard([&folder] { setFlags(folder, FS_APPEND_FL, false); });
    for (const char* name : { "прежний.pdf", "новый.pdf" }) {
        SCOPED_TRACE(name);
        EXPECT_EQ(platform::putFile(folder + '/' + name, kReport), 0);
        EXPECT_EQ(readBytes(folder + '/' + name), kReport);
    }
    struct stat after { };
    ASSERT_EQ(::stat(earlier.constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(namesIn(QFile::decodeName(folder)), QStringList({ "новый.pdf", "прежний.pdf" }));
}

// A file's own flags that its owner set (chattr +d, +A) stay on the report
// that replaces it.
TEST(FilePut, AReplacedFileKeepsItsFlags)
{
    QTemporaryDir folder;
    const QByteArray name = QFile::encodeName(folder.filePath(QStringLiteral("отчет.pdf")));
    const QByteArray earlier = "%PDF-1.4 прежний отчет %%EOF\n";
    ASSERT_TRUE(writeFile(name, earlier, 0644));
    constexpr int kFlags = FS_NODUMP_FL | FS_NOATIME_FL;
    if (!setFlags(name, kFlags, true))
        GTEST_SKIP() << "the file system here keeps no flags: " << std::strerror(errno);
    const int flags = flagsOf(name);
    // Replaced, not written in place: the earlier file stays as it was.
    const Descriptor held(::open(name.constData(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(held.valid());
    EXPECT_EQ(platform::putFile(name, kReport), 0);
    EXPECT_EQ(heldBytes(held.get()), earlier);
    EXPECT_EQ(readBytes(name), kReport);
    EXPECT_EQ(flagsOf(name), flags);
    EXPECT_EQ(namesIn(folder.path()), QStringList { "отчет.pdf" });
}

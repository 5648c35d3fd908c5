// Loading the modules: only by an absolute path in the program's own folder,
// and each file tried first by the module checker in a process of its own,
// since the system loader cannot survive every damaged file.
#include "platform/modules.h"

#include "platform/system_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace platform {

namespace {

// The folder a test set, as bytes; empty: the program's own folder.
QByteArray g_moduleFolder;

// A checker that has not finished by then is stopped: a loader that hangs
// must not hang the program.
std::chrono::milliseconds g_checkTimeout { 5000 };
// The most of the checker's output kept: a reason or an entry point's name.
constexpr qsizetype kMaxCheckOutput = 4096;

QString folderUnknown()
{
    return QStringLiteral("Папка программы не найдена.");
}

class Descriptor {
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// A checker's answer; `settled` when it is the checker's own verdict on the
// file, to be remembered, not a failure to run it.
struct Verdict {
    QString reason;
    bool settled = false;
};

enum class Wait { Finished, TimedOut, Lost };

// Waits for the child `pid` while reading its output from `out`, at most
// until `deadline`.
Wait awaitChild(pid_t pid, int out, std::chrono::steady_clock::time_point deadline, int& status, QByteArray& output)
{
    // Where the system has no process descriptors, the wait is polled.
    const Descriptor process(int(::syscall(SYS_pidfd_open, pid, 0)));
    bool reading = true;
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        if (done < 0 && errno != EINTR)
            return Wait::Lost;
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return Wait::TimedOut;
        pollfd watched[2] = { { out, POLLIN, 0 }, { process.get(), POLLIN, 0 } };
        const int wait = process.get() >= 0 ? int(left.count()) : std::min(int(left.count()), 2);
        // Once the output has ended only the process is watched.
        if (::poll(reading ? watched : watched + 1, reading ? 2 : 1, wait) < 0 && errno != EINTR)
            return Wait::Lost;
        if (reading && (watched[0].revents & (POLLIN | POLLHUP | POLLERR))) {
            char buffer[1024];
            const ssize_t got = ::read(out, buffer, sizeof buffer);
            if (got > 0 && output.size() < kMaxCheckOutput)
                output.append(buffer, std::min<qsizetype>(got, kMaxCheckOutput - output.size()));
            else if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN))
                reading = false;
        }
    }
    // What is left in the pipe, without waiting for a writer the module may have started.
    char buffer[1024];
    ssize_t got = 0;
    while (reading && output.size() < kMaxCheckOutput && (got = ::read(out, buffer, sizeof buffer)) > 0)
        output.append(buffer, std::min<qsizetype>(got, kMaxCheckOutput - output.size()));
    return Wait::Finished;
}

// The system library a module of the program is built on, which brings in
// most of the module's loading time: the program loads it while the checker
// runs, so the module's own load after the check is short. A trusted name
// from here, never one read from the file being checked.
const char* systemLibraryOf(const QByteArray& file)
{
    static const struct {
        const char* module;
        const char* library;
    } libraries[] = {
        { "libvmr_print.so", "libQt6PrintSupport.so.6" },
        { "libvmr_network.so", "libQt6Network.so.6" },
        { "libvmr_browser.so", "libQt6WebEngineWidgets.so.6" },
    };
    const QByteArray name = file.mid(file.lastIndexOf('/') + 1);
    for (const auto& entry : libraries)
        if (name == entry.module)
            return entry.library;
    return nullptr;
}

Verdict runChecker(const QByteArray& file, std::initializer_list<const char*> names)
{
    const QByteArray folder = programFolder();
    if (folder.isEmpty())
        return { folderUnknown() };
    const QByteArray checker = folder + '/' + kModuleChecker;
    const auto notRun = [&](int error) {
        return Verdict { QStringLiteral("Программа проверки модулей не запустилась (%1): %2.")
                             .arg(QFile::decodeName(checker), systemErrorText(error)) };
    };

    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return notRun(errno);
    Descriptor out(pipe[0]), in(pipe[1]);
    ::fcntl(out.get(), F_SETFL, ::fcntl(out.get(), F_GETFL) | O_NONBLOCK);

    // The checker gets the output pipe and nothing else of this process: no
    // other descriptor, no blocked or ignored signal.
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawnattr_init(&attributes);
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_adddup2(&actions, in.get(), STDOUT_FILENO);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    sigset_t none, all;
    ::sigemptyset(&none);
    ::sigfillset(&all);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setsigdefault(&attributes, &all);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    QList<QByteArray> arguments { checker, file };
    for (const char* name : names)
        arguments << QByteArray(name);
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const auto deadline = std::chrono::steady_clock::now() + g_checkTimeout;
    const int spawned = ::posix_spawn(&pid, checker.constData(), &actions, &attributes, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attributes);
    if (spawned != 0)
        return notRun(spawned);
    in.reset();
    // Meanwhile, on this side; a library missing here is the checker's to report.
    if (const char* library = systemLibraryOf(file))
        ::dlopen(library, RTLD_NOW | RTLD_LOCAL);

    int status = 0;
    QByteArray output;
    const Wait wait = awaitChild(pid, out.get(), deadline, status, output);
    if (wait != Wait::Finished) {
        const int error = errno;
        ::kill(pid, SIGKILL);
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
        if (wait == Wait::Lost)
            return { QStringLiteral("Программа проверки модулей не дождалась ответа: %1.").arg(systemErrorText(error)) };
        return { QStringLiteral("Системный загрузчик не загрузил модуль за %1 мс.").arg(g_checkTimeout.count()), true };
    }
    if (WIFSIGNALED(status))
        return { QStringLiteral("Файл поврежден: системный загрузчик завершился с сигналом %1.").arg(WTERMSIG(status)),
            true };
    if (!WIFEXITED(status))
        return { QStringLiteral("Программа проверки модулей не завершилась.") };
    switch (WEXITSTATUS(status)) {
    case 0:
        return { QString(), true };
    case 2: {
        // The loader names the file first; the message names it already.
        if (output.startsWith(file + ": "))
            output.remove(0, file.size() + 2);
        const QString reason = QString::fromLocal8Bit(output).trimmed();
        return { reason.isEmpty() ? QStringLiteral("Модуль не загружен.") : reason, true };
    }
    case 3:
        return { QStringLiteral("В модуле нет точки входа \"%1\".").arg(QString::fromUtf8(output)), true };
    case 1:
        return { QStringLiteral("Программа проверки модулей не приняла свои аргументы.") };
    default:
        // Only the system loader ends the checker otherwise.
        return { QStringLiteral("Файл поврежден: системный загрузчик завершился с кодом %1.").arg(WEXITSTATUS(status)),
            true };
    }
}

// A file as it was checked, with the entry points asked for.
struct CheckedFile {
    dev_t device;
    ino_t inode;
    off_t size;
    time_t seconds;
    long nanoseconds;
    QByteArray names;
    bool operator==(const CheckedFile& other) const = default;
    bool operator<(const CheckedFile& other) const
    {
        return std::tie(device, inode, size, seconds, nanoseconds, names)
            < std::tie(other.device, other.inode, other.size, other.seconds, other.nanoseconds, other.names);
    }
};

CheckedFile checkedFile(const struct stat& status, std::initializer_list<const char*> names)
{
    QByteArray joined;
    for (const char* name : names)
        joined.append(name).append('\0');
    return { status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec, joined };
}

// The checker's verdicts of this session.
std::map<CheckedFile, QString>& verdicts()
{
    static std::map<CheckedFile, QString> remembered;
    return remembered;
}

// Loads the module file `file` (bytes as the system names it) and resolves `names`.
QList<QFunctionPointer> loadFile(const QByteArray& file, std::initializer_list<const char*> names, QString& error)
{
    const auto fail = [&](const QString& reason) {
        error = QStringLiteral("(%1):\n%2").arg(QDir::toNativeSeparators(QFile::decodeName(file)), reason);
        return QList<QFunctionPointer>();
    };
    if (!file.startsWith('/'))
        return fail(folderUnknown());
    // No blocking on a pipe or device in place of the file: it is never read.
    const Descriptor fd(::open(file.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return fail(systemErrorSentence(errno));
    if (const QString damage = damagedModuleReason(fd.get()); !damage.isEmpty())
        return fail(damage);
    struct stat status { };
    if (::fstat(fd.get(), &status) != 0)
        return fail(systemErrorSentence(errno));
    const CheckedFile checked = checkedFile(status, names);
    auto known = verdicts().find(checked);
    if (known == verdicts().end()) {
        const Verdict verdict = runChecker(file, names);
        if (!verdict.settled)
            return fail(verdict.reason);
        known = verdicts().emplace(checked, verdict.reason).first;
    }
    if (!known->second.isEmpty())
        return fail(known->second);
    // The file loaded is the file checked.
    struct stat now { };
    if (::stat(file.constData(), &now) != 0)
        return fail(systemErrorSentence(errno));
    if (checkedFile(now, names) != checked)
        return fail(QStringLiteral("Файл модуля изменился во время проверки."));

    // The system loader itself, given the one file checked: QLibrary would try
    // other names first (a "haswell/" subfolder), files never checked. The
    // module stays loaded; every symbol it needs is bound now, so a missing
    // one fails here rather than ending the process at its first call.
    void* module = ::dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        QByteArray reason = ::dlerror();
        if (reason.startsWith(file + ": "))
            reason.remove(0, file.size() + 2);
        return fail(reason.isEmpty() ? QStringLiteral("Модуль не загружен.") : QString::fromLocal8Bit(reason));
    }
    QList<QFunctionPointer> entries;
    for (const char* name : names) {
        entries << reinterpret_cast<QFunctionPointer>(::dlsym(module, name));
        if (!entries.last())
            return fail(QStringLiteral("В модуле нет точки входа \"%1\".").arg(QString::fromUtf8(name)));
    }
    return entries;
}

QByteArray moduleFile(const QByteArray& folder, const QByteArray& name)
{
    const QByteArray file = "lib" + name + ".so";
    return folder.isEmpty() ? file : folder + (folder.endsWith('/') ? "" : "/") + file;
}

}  // namespace

QByteArray moduleFolderPath()
{
    if (g_moduleFolder.isEmpty())
        return programFolder();
    return g_moduleFolder.startsWith('/') ? g_moduleFolder : QByteArray();
}

QString moduleFolder()
{
    return QFile::decodeName(moduleFolderPath());
}

QString setModuleFolder(const QString& folder)
{
    return QFile::decodeName(std::exchange(g_moduleFolder, QFile::encodeName(folder)));
}

QList<QFunctionPointer> resolveModule(const char* name, std::initializer_list<const char*> names, QString& error)
{
    return loadFile(moduleFile(moduleFolderPath(), name), names, error);
}

QList<QFunctionPointer> resolveEntries(const QString& path, std::initializer_list<const char*> names, QString& error)
{
    const QFileInfo named(path);
    const QByteArray folder = named.isAbsolute() ? QFile::encodeName(named.path()) : QByteArray();
    return loadFile(moduleFile(folder, QFile::encodeName(named.fileName())), names, error);
}

std::chrono::milliseconds setModuleCheckTimeout(std::chrono::milliseconds timeout)
{
    return std::exchange(g_checkTimeout, timeout);
}

QString checkModule(const QByteArray& file, std::initializer_list<const char*> names)
{
    return runChecker(file, names).reason;
}

}  // namespace platform

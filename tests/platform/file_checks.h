#pragma once
// Files, users and child runs for the rows of the file writer and the modules.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

namespace testing_support {

// Files and folders by the bytes of their names, which need not be text.
inline QByteArray readBytes(const QByteArray& path)
{
    QFile file;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return {};
    return file.readAll();
}

inline bool writeFile(const QByteArray& path, const QByteArray& bytes, mode_t mode = 0600)
{
    QFile file;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    return fd >= 0 && file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)
        && file.write(bytes) == bytes.size() && file.flush();
}

// What the open file `fd` holds now, up to 1 MiB: a program that holds a
// file open reads it so.
inline QByteArray heldBytes(int fd)
{
    QByteArray bytes(1 << 20, '\0');
    const ssize_t read = ::pread(fd, bytes.data(), size_t(bytes.size()), 0);
    return bytes.left(std::max<ssize_t>(read, 0));
}

// Every name in the folder `path`, hidden ones included.
inline QStringList namesIn(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Whether the file `path` holds a whole PDF file.
inline bool isWholePdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
}

inline QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unread)");
}

// The extended attribute `name` of the file `path`, not following a link;
// "(none)" where it has none.
inline QByteArray attributeOf(const QByteArray& path, const char* name)
{
    QByteArray value(4096, '\0');
    const ssize_t size = ::lgetxattr(path.constData(), name, value.data(), size_t(value.size()));
    return size < 0 ? QByteArray("(none)") : value.left(size);
}

// An access list as the system stores it: entries of tag, permissions and id.
inline QByteArray accessList(std::initializer_list<std::tuple<uint16_t, uint16_t, uint32_t>> entries)
{
    QByteArray bytes;
    const auto put = [&bytes](auto value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); };
    put(uint32_t(2));
    for (const auto& [tag, permissions, id] : entries) {
        put(tag);
        put(permissions);
        put(id);
    }
    return bytes;
}

inline constexpr char kAccessList[] = "system.posix_acl_access";
inline constexpr char kDefaultAccessList[] = "system.posix_acl_default";

// Runs the rest of a scope as the user `uid` of the group `gid`, a member of
// `groups` too: the effective ids, switched back at its end. Only root may
// switch; the suites run as root.
class AsUser {
public:
    AsUser(uid_t uid, gid_t gid, const std::vector<gid_t>& groups)
    {
        m_groups.resize(size_t(std::max(::getgroups(0, nullptr), 0)));
        m_groups.resize(size_t(std::max(::getgroups(int(m_groups.size()), m_groups.data()), 0)));
        EXPECT_EQ(::setgroups(groups.size(), groups.data()), 0);
        EXPECT_EQ(::setegid(gid), 0);
        EXPECT_EQ(::seteuid(uid), 0);
    }
    AsUser(const AsUser&) = delete;
    AsUser& operator=(const AsUser&) = delete;
    ~AsUser()
    {
        EXPECT_EQ(::seteuid(0), 0);
        EXPECT_EQ(::setegid(0), 0);
        EXPECT_EQ(::setgroups(m_groups.size(), m_groups.data()), 0);
    }

private:
    std::vector<gid_t> m_groups;
};

// The argument vector of `arguments` for posix_spawn, ended by a null;
// valid while `arguments` is.
inline std::vector<char*> argvOf(QList<QByteArray>& arguments)
{
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    return argv;
}

// How a probe ended, in words; empty for a clean exit.
inline std::string howItEnded(int status)
{
    if (WIFSIGNALED(status))
        return "killed by signal " + std::to_string(WTERMSIG(status));
    return WEXITSTATUS(status) == 0 ? std::string() : "failed with status " + std::to_string(WEXITSTATUS(status));
}

// A probe that runs longer than this is stopped and its row fails.
inline constexpr int kProbeLimitMs = 20000;

// A descriptor that becomes readable when the child `pid` ends; -1 where the
// system has none.
inline int childEndDescriptor(pid_t pid)
{
    return int(::syscall(SYS_pidfd_open, pid, 0));
}

// Waits for the `children` (each with its end descriptor) until one ends or
// `ms` pass; the one that ended, or 0.
inline pid_t awaitAnyChild(const std::vector<std::pair<pid_t, int>>& children, int ms)
{
    std::vector<pollfd> ends;
    for (const auto& [pid, fd] : children)
        ends.push_back({ fd, POLLIN, 0 });
    if (::poll(ends.data(), nfds_t(ends.size()), ms) > 0)
        for (size_t i = 0; i < ends.size(); ++i)
            if (ends[i].revents != 0)
                return children[i].first;
    return 0;
}

// Reaps the child `pid` that ended or was killed; how it ended.
inline std::string reap(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return "lost";
    return howItEnded(status);
}

// Waits for the child `pid` at most `ms`, then kills it; how it ended.
inline std::string awaitChild(pid_t pid, int ms = kProbeLimitMs)
{
    if (pid == 0)
        return "not started";
    const int end = childEndDescriptor(pid);
    if (end < 0) {
        ::kill(pid, SIGKILL);
        return "not watched, then " + reap(pid);
    }
    const bool ended = awaitAnyChild({ { pid, end } }, ms) == pid;
    ::close(end);
    if (!ended) {
        ::kill(pid, SIGKILL);
        return "stopped after " + std::to_string(ms / 1000) + " s, then " + reap(pid);
    }
    return reap(pid);
}

}  // namespace testing_support

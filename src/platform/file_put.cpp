#include "platform/file_put.h"

#include "platform/descriptor.h"

#include <QList>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

PositionedWrite g_write = ::pwrite;

// Replacing from beside did not happen and left nothing behind: write in place.
constexpr int kWriteInPlace = -1;

// Earlier contents larger than this are not kept for putting back.
constexpr off_t kMostKept = off_t(256) << 20;

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool outOfRoom(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// EFBIG where `size` bytes pass the file-size limit, which a write would
// meet only part-way.
int checkSizeLimit(qint64 size)
{
    rlimit limit {};
    return ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && rlim_t(size) > limit.rlim_cur
        ? EFBIG
        : 0;
}

// Takes room for the first `size` bytes of `fd` without changing its length;
// 0, or the error where the disk or the quota has no room. A file system that
// cannot reserve room answers 0: the writes will tell.
int reserveRoom(int fd, qint64 size)
{
    if (size == 0)
        return 0;
    int result;
    while ((result = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(size))) != 0 && errno == EINTR) { }
    return result != 0 && (outOfRoom(errno) || errno == EFBIG) ? errno : 0;
}

// Writes all of `bytes` at the start of `fd`; 0 or the error.
int writeAtStart(int fd, const QByteArray& bytes)
{
    return writeWhole(bytes.constData(), size_t(bytes.size()),
        [fd](const char* part, size_t length, size_t offset) { return g_write(fd, part, length, off_t(offset)); });
}

int syncFile(int fd)
{
    return ::fsync(fd) == 0 ? 0 : errno;
}

// The whole contents of `fd`, `length` bytes long; false where they cannot be
// read (a file the user may only write) or are too large to keep.
bool readWhole(int fd, off_t length, QByteArray& contents)
{
    if (length > kMostKept)
        return false;
    contents.resize(qsizetype(length));
    qsizetype read = 0;
    while (read < contents.size()) {
        const ssize_t part = ::pread(fd, contents.data() + read, size_t(contents.size() - read), off_t(read));
        if (part < 0 && errno == EINTR)
            continue;
        if (part <= 0)
            return false;
        read += part;
    }
    return true;
}

// Opens the file `fd` stands for anew, by the descriptor and not by a name.
int reopen(int fd, int flags)
{
    return ::open(("/proc/self/fd/" + QByteArray::number(fd)).constData(), flags | O_NOCTTY | O_CLOEXEC);
}

// The folder holding the file open as `fd`, and its name there, taken from
// the descriptor; false where the name found there is no longer that file.
bool placeOf(int fd, const struct stat& status, Descriptor& folder, QByteArray& name)
{
    QByteArray path(PATH_MAX, '\0');
    const ssize_t length
        = ::readlink(("/proc/self/fd/" + QByteArray::number(fd)).constData(), path.data(), size_t(path.size()));
    if (length <= 0 || length == path.size() || path[0] != '/')
        return false;
    path.truncate(length);
    const qsizetype slash = path.lastIndexOf('/');
    name = path.mid(slash + 1);
    folder.reset(::open(slash == 0 ? "/" : path.left(slash).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat found { };
    return folder.valid() && !name.isEmpty()
        && ::fstatat(folder.get(), name.constData(), &found, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(found, status);
}

// Creates a hidden file of the program's own in `folder`, never through a
// link; its name in `name`. -1 with errno set where the folder takes none.
int createIn(int folder, mode_t mode, QByteArray& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = ".vmr_print-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
        const int fd
            = ::openat(folder, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The names of the extended attributes of `fd`; false where they cannot be read.
bool attributeNames(int fd, std::vector<QByteArray>& names)
{
    names.clear();
    ssize_t size = ::flistxattr(fd, nullptr, 0);
    if (size < 0)
        return errno == ENOTSUP;
    QByteArray list(qsizetype(size), '\0');
    size = ::flistxattr(fd, list.data(), size_t(list.size()));
    if (size < 0)
        return false;
    for (const QByteArray& item : list.left(size).split('\0'))
        if (!item.isEmpty())
            names.push_back(item);
    std::sort(names.begin(), names.end());
    return true;
}

bool attributeValue(int fd, const QByteArray& name, QByteArray& value)
{
    const ssize_t size = ::fgetxattr(fd, name.constData(), nullptr, 0);
    if (size < 0)
        return false;
    value.resize(qsizetype(size));
    return ::fgetxattr(fd, name.constData(), value.data(), size_t(value.size())) == size;
}

// Gives the new file `to` the owner, group, mode and extended attributes
// (access list included) of the earlier file `from`; true only where it
// then has all of them, and nothing else.
bool carryOver(int from, const struct stat& status, int to)
{
    // The owner may change only where the system allows it; the mode comes
    // after, as a change of owner clears the set-user and set-group bits.
    (void)::fchown(to, status.st_uid, status.st_gid);
    (void)::fchmod(to, status.st_mode & 07777);
    std::vector<QByteArray> wanted, had;
    if (!attributeNames(from, wanted) || !attributeNames(to, had))
        return false;
    // The folder's default access list, or a security label, may have come
    // with the new file.
    for (const QByteArray& name : had)
        if (!std::binary_search(wanted.begin(), wanted.end(), name) && ::fremovexattr(to, name.constData()) != 0)
            return false;
    QByteArray value, copied;
    for (const QByteArray& name : wanted) {
        if (!attributeValue(from, name, value)
            || ::fsetxattr(to, name.constData(), value.constData(), size_t(value.size()), 0) != 0
            || !attributeValue(to, name, copied) || copied != value)
            return false;
    }
    struct stat made { };
    return ::fstat(to, &made) == 0 && made.st_uid == status.st_uid && made.st_gid == status.st_gid
        && (made.st_mode & 07777) == (status.st_mode & 07777) && attributeNames(to, had) && had == wanted;
}

// Removes the hidden file `name` of `folder` when it goes, unless kept.
class Leftover {
public:
    Leftover(int folder, const QByteArray& name)
        : m_folder(folder)
        , m_name(name)
    {
    }
    Leftover(const Leftover&) = delete;
    Leftover& operator=(const Leftover&) = delete;
    ~Leftover()
    {
        if (!m_name.isEmpty())
            ::unlinkat(m_folder, m_name.constData(), 0);
    }
    void keep() { m_name.clear(); }

private:
    int m_folder;
    QByteArray m_name;
};

// Fills the new file `file` with `bytes` and closes it; 0 or the error. A
// disk that runs full part-way costs nothing but the new file.
int fill(Descriptor& file, const QByteArray& bytes)
{
    int error = writeAtStart(file.get(), bytes);
    if (!error)
        error = syncFile(file.get());
    const int closed = file.close();
    return error ? error : closed;
}

// Moves the hidden file `from` of `folder` onto the name `to` there, where
// no file has that name yet.
int moveOntoNew(int folder, const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(folder, from.constData(), folder, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without that kind of rename: a second name, then the
    // hidden one taken away.
    if (::linkat(folder, from.constData(), folder, to.constData(), 0) == 0) {
        ::unlinkat(folder, from.constData(), 0);
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP)
        return errno;
    // Nor second names: a plain rename, where the name is still free.
    struct stat existing { };
    if (::fstatat(folder, to.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    return ::renameat(folder, from.constData(), folder, to.constData()) == 0 ? 0 : errno;
}

// A file of a new name `name` in `folder`: written beside and renamed into
// place once whole, under the usual mode.
int putNew(int folder, const QByteArray& name, const QByteArray& bytes)
{
    if (const int error = checkSizeLimit(bytes.size()))
        return error;
    QByteArray hidden;
    Descriptor file(createIn(folder, 0666, hidden));
    if (!file.valid())
        return errno;
    Leftover leftover(folder, hidden);
    if (const int error = fill(file, bytes))
        return error;
    if (const int error = moveOntoNew(folder, hidden, name))
        return error;
    leftover.keep();
    return 0;
}

// Replaces the earlier file open as `earlier`, named `name` in `folder`, by a
// whole new file made beside it; kWriteInPlace where the new file cannot
// carry all the earlier one had, gets no room, or may not take its name.
int replaceFromBeside(
    int folder, const QByteArray& name, int earlier, const struct stat& status, const QByteArray& bytes)
{
    QByteArray hidden;
    // Owner-only until it carries the earlier file's owner, group and access
    // list: nobody the earlier file shuts out may open it meanwhile.
    Descriptor file(createIn(folder, 0600, hidden));
    if (!file.valid())
        return kWriteInPlace;
    Leftover leftover(folder, hidden);
    if (!carryOver(earlier, status, file.get()))
        return kWriteInPlace;
    if (const int error = fill(file, bytes))
        return outOfRoom(error) ? kWriteInPlace : error;
    struct stat current { };
    if (::fstatat(folder, name.constData(), &current, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(current, status))
        return kWriteInPlace;
    if (::renameat(folder, hidden.constData(), folder, name.constData()) != 0)
        // A shared folder with the sticky bit lets only owners rename onto a file.
        return errno == EPERM || errno == EACCES ? kWriteInPlace : errno;
    leftover.keep();
    return 0;
}

// Writes `bytes` over the earlier file open as `file`: room reserved and the
// size limit checked first, so a full disk or a limit leaves the file as it
// was; where a write still fails, the earlier contents are put back where
// they could be read.
int writeInPlace(int file, const struct stat& status, bool readable, const QByteArray& bytes)
{
    if (const int error = checkSizeLimit(bytes.size()))
        return error;
    if (const int error = reserveRoom(file, bytes.size()))
        return error;
    QByteArray earlier;
    const bool kept = readable && readWhole(file, status.st_size, earlier);
    int error = writeAtStart(file, bytes);
    if (!error && ::ftruncate(file, off_t(bytes.size())) != 0)
        error = errno;
    if (!error)
        error = syncFile(file);
    if (error && kept && writeAtStart(file, earlier) == 0 && ::ftruncate(file, off_t(earlier.size())) == 0)
        (void)syncFile(file);
    return error;
}

// An earlier plain file, resolved as `target`; `created` where this print
// made it empty through a link, and takes it away again on failure.
int putPlain(int target, const struct stat& status, bool created, const QByteArray& bytes)
{
    bool readable = true;
    Descriptor file(reopen(target, O_RDWR));
    if (!file.valid() && errno == EACCES) {
        readable = false;
        file.reset(reopen(target, O_WRONLY));
    }
    if (!file.valid())
        return errno;
    Descriptor folder;
    QByteArray name;
    const bool placed = placeOf(file.get(), status, folder, name);
    int error = kWriteInPlace;
    // A file of more names keeps them all only when written in place.
    if (placed && status.st_nlink == 1)
        error = replaceFromBeside(folder.get(), name, file.get(), status, bytes);
    if (error == kWriteInPlace)
        error = writeInPlace(file.get(), status, readable, bytes);
    if (error == 0)
        error = file.close();
    struct stat current { };
    if (error && created && placed && ::fstatat(folder.get(), name.constData(), &current, AT_SYMLINK_NOFOLLOW) == 0
        && sameFile(current, status) && current.st_size == 0)
        ::unlinkat(folder.get(), name.constData(), 0);
    return error;
}

// Writes `bytes` to the pipe or device `stream`, opened without blocking,
// now blocking until each part is taken, and closes it; 0 or the error.
int writeStream(Descriptor& stream, const QByteArray& bytes)
{
    const int flags = ::fcntl(stream.get(), F_GETFL);
    if (flags < 0 || ::fcntl(stream.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return errno;
    const int error = writeAll(stream.get(), bytes.constData(), size_t(bytes.size()));
    const int closed = stream.close();
    return error ? error : closed;
}

// A pipe, opened by its path again so that the system's rule for pipes in
// shared folders applies: it holds for opens that may create a file.
int putPipe(const QByteArray& path, const struct stat& status, const QByteArray& bytes)
{
    // Not blocking on a pipe that no program reads, which the system refuses.
    Descriptor pipe(::open(path.constData(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
    if (!pipe.valid())
        return errno;
    struct stat opened { };
    if (::fstat(pipe.get(), &opened) != 0)
        return errno;
    if (!sameFile(opened, status))
        return EBUSY;
    return writeStream(pipe, bytes);
}

// A device, a folder or a socket resolved as `target`: the system's reason
// for the last two.
int putDevice(int target, const QByteArray& bytes)
{
    Descriptor device(reopen(target, O_WRONLY | O_NONBLOCK));
    if (!device.valid())
        return errno;
    return writeStream(device, bytes);
}

}  // namespace

PositionedWrite setPositionedWriteForTesting(PositionedWrite write)
{
    return std::exchange(g_write, write ? write : ::pwrite);
}

int putFile(const QByteArray& path, const QByteArray& bytes)
{
    // The system follows the links the path ends in.
    Descriptor target(::open(path.constData(), O_PATH | O_CLOEXEC));
    struct stat status { };
    if (target.valid()) {
        if (::fstat(target.get(), &status) != 0)
            return errno;
        if (S_ISREG(status.st_mode))
            return putPlain(target.get(), status, false, bytes);
        if (S_ISFIFO(status.st_mode))
            return putPipe(path, status, bytes);
        return putDevice(target.get(), bytes);
    }
    if (errno != ENOENT)
        return errno;
    if (::lstat(path.constData(), &status) == 0 && S_ISLNK(status.st_mode)) {
        // A link to no file yet: the system makes the file it leads to, where
        // its rules let it.
        Descriptor made(::open(path.constData(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
        if (!made.valid() || ::fstat(made.get(), &status) != 0)
            return errno;
        if (!S_ISREG(status.st_mode))
            return putDevice(made.get(), bytes);
        return putPlain(made.get(), status, status.st_size == 0, bytes);
    }
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray name = path.mid(slash + 1);
    if (name.isEmpty())
        return EISDIR;
    const Descriptor folder(::open(slash < 0 ? "."
            : slash == 0                     ? "/"
                                             : path.left(slash).constData(),
        O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        return errno;
    return putNew(folder.get(), name, bytes);
}

}  // namespace platform

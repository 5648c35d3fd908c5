#include "platform/file_put.h"

#include "platform/descriptor.h"

#include <QList>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <linux/fs.h>
#include <memory>
#include <new>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {

namespace {

PositionedWrite g_write = ::pwrite;

// Earlier contents larger than this are not kept for putting back.
constexpr off_t kMostKept = off_t(256) << 20;

// The flags of a file (chattr's) that a new file takes over from the one it
// replaces. A file that is append-only or immutable is written in place
// instead, where the system says what those allow.
constexpr int kCarriedFlags = (FS_FL_USER_MODIFIABLE | FS_NOCOW_FL) & ~(FS_IMMUTABLE_FL | FS_APPEND_FL);

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool outOfRoom(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// What came of replacing an earlier file from beside: done, failed with the
// system's error, or to be written in place instead, nothing left behind.
struct Outcome {
    enum Kind { Done, Failed, InPlaceInstead };
    Kind kind;
    int error = 0;

    static Outcome done() { return { Done }; }
    static Outcome failed(int error) { return { Failed, error }; }
    static Outcome inPlaceInstead() { return { InPlaceInstead }; }
};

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

// Writes all `size` bytes at `data` at the start of `fd`; 0 or the error.
int writeAtStart(int fd, const char* data, size_t size)
{
    return writeWhole(data, size,
        [fd](const char* part, size_t length, size_t offset) { return g_write(fd, part, length, off_t(offset)); });
}

int syncFile(int fd)
{
    return ::fsync(fd) == 0 ? 0 : errno;
}

// The earlier contents of a file written in place, kept to be put back where
// the write fails: none where they cannot be read (a file the user may only
// write), are too large to keep, or memory runs short. Never throws.
class EarlierContents {
public:
    void keep(int fd, off_t length)
    {
        if (length < 0 || length > kMostKept)
            return;
        std::unique_ptr<char[]> bytes(new (std::nothrow) char[size_t(length) + 1]);
        if (!bytes)
            return;
        size_t read = 0;
        while (read < size_t(length)) {
            const ssize_t part = ::pread(fd, bytes.get() + read, size_t(length) - read, off_t(read));
            if (part < 0 && errno == EINTR)
                continue;
            if (part <= 0)
                return;
            read += size_t(part);
        }
        m_bytes = std::move(bytes);
        m_size = size_t(length);
    }

    // Writes them back over `fd` with their length; false where they were
    // not kept or the disk fails again.
    bool putBack(int fd) const
    {
        return m_bytes && writeAtStart(fd, m_bytes.get(), m_size) == 0 && ::ftruncate(fd, off_t(m_size)) == 0
            && syncFile(fd) == 0;
    }

private:
    std::unique_ptr<char[]> m_bytes;
    size_t m_size = 0;
};

// The folder holding the file `status` describes, which `path` leads to, and
// its name there, told from the path resolved as the system resolves it;
// false where that name no longer holds the file, or cannot be told.
bool placeOf(const QByteArray& path, const struct stat& status, Descriptor& folder, QByteArray& name)
{
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.constData(), nullptr), &std::free);
    if (!real)
        return false;
    const QByteArray resolved(real.get());
    const qsizetype slash = resolved.lastIndexOf('/');
    if (slash < 0)
        return false;
    name = resolved.mid(slash + 1);
    folder.reset(::open(slash == 0 ? "/" : resolved.left(slash).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat found { };
    return folder.valid() && !name.isEmpty()
        && ::fstatat(folder.get(), name.constData(), &found, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(found, status);
}

// Takes away the file `made` that this print made at the end of `path`.
void removeMade(const QByteArray& path, const struct stat& made)
{
    Descriptor folder;
    QByteArray name;
    if (placeOf(path, made, folder, name))
        ::unlinkat(folder.get(), name.constData(), 0);
}

// Whether `path` still leads to the file `file`: 0, ENOENT where it leads to
// nothing, EBUSY where another program put another file there, or the
// system's error.
int nameNow(const QByteArray& path, const struct stat& file)
{
    struct stat current { };
    if (::stat(path.constData(), &current) != 0)
        return errno;
    return sameFile(current, file) ? 0 : EBUSY;
}

// Whether the folder keeps every name made in it (append-only or immutable),
// so that a file made there beside could never be taken away again; also
// where that cannot be told.
bool keepsEveryName(int folder)
{
    struct statx status { };
    return ::statx(folder, "", AT_EMPTY_PATH, 0, &status) != 0
        || (status.stx_attributes & (STATX_ATTR_APPEND | STATX_ATTR_IMMUTABLE)) != 0;
}

// Whether the folder `folder` lies on the disk of the file `status`
// describes, so that a file made in it can be renamed onto that file.
bool onDiskOf(int folder, const struct stat& status)
{
    struct stat own { };
    return ::fstat(folder, &own) == 0 && own.st_dev == status.st_dev;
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

// The flags of the open file `fd`, 0 where its file system has none; false
// where they cannot be read.
bool flagsOf(int fd, int& flags)
{
    flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0)
        return true;
    flags = 0;
    return errno == ENOTTY || errno == ENOTSUP || errno == EOPNOTSUPP || errno == EINVAL || errno == ENOSYS;
}

// Gives the new file `to` the flags of the earlier file `from` that a user
// may set; true only where it then has them.
bool carryFlags(int from, int to)
{
    int wanted = 0, had = 0;
    if (!flagsOf(from, wanted) || (wanted & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0 || !flagsOf(to, had))
        return false;
    if ((had & kCarriedFlags) == (wanted & kCarriedFlags))
        return true;
    int set = (had & ~kCarriedFlags) | (wanted & kCarriedFlags);
    return ::ioctl(to, FS_IOC_SETFLAGS, &set) == 0 && flagsOf(to, had)
        && (had & kCarriedFlags) == (wanted & kCarriedFlags);
}

// Gives the new file `to` the flags, owner, group, mode and extended
// attributes (access list included) of the earlier file `from`; true only
// where it then has all of them, and nothing else.
bool carryOver(int from, const struct stat& status, int to)
{
    // The flags first, while the new file is still the program's own.
    if (!carryFlags(from, to))
        return false;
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
    int error = writeAtStart(file.get(), bytes.constData(), size_t(bytes.size()));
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
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS)
        return errno;
    // Nor second names: a plain rename, where the name is still free.
    struct stat existing { };
    if (::fstatat(folder, to.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    return ::renameat(folder, from.constData(), folder, to.constData()) == 0 ? 0 : errno;
}

// A new file in a folder that keeps every name: made under its own name and
// written there, the size limit checked and room reserved first; where it
// still fails, emptied and, where the folder lets it, taken away.
int putNewByName(int folder, const QByteArray& name, const QByteArray& bytes)
{
    Descriptor file(
        ::openat(folder, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666));
    if (!file.valid())
        return errno;
    int error = reserveRoom(file.get(), bytes.size());
    if (!error)
        error = writeAtStart(file.get(), bytes.constData(), size_t(bytes.size()));
    if (!error)
        error = syncFile(file.get());
    if (!error)
        error = file.close();
    if (error) {
        if (file.valid())
            (void)::ftruncate(file.get(), 0);
        ::unlinkat(folder, name.constData(), 0);
    }
    return error;
}

// A file of a new name `name` in `folder`: written beside and renamed into
// place once whole, under the usual mode.
int putNew(int folder, const QByteArray& name, const QByteArray& bytes)
{
    if (const int error = checkSizeLimit(bytes.size()))
        return error;
    if (keepsEveryName(folder))
        return putNewByName(folder, name, bytes);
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
// whole new file made beside it; in place instead where the new file cannot
// carry all the earlier one had, gets no room, or may not take its name.
Outcome replaceFromBeside(
    int folder, const QByteArray& name, int earlier, const struct stat& status, const QByteArray& bytes)
{
    QByteArray hidden;
    // Owner-only until it carries the earlier file's owner, group and access
    // list: nobody the earlier file shuts out may open it meanwhile.
    Descriptor file(createIn(folder, 0600, hidden));
    if (!file.valid())
        return Outcome::inPlaceInstead();
    Leftover leftover(folder, hidden);
    if (!carryOver(earlier, status, file.get()))
        return Outcome::inPlaceInstead();
    if (const int error = fill(file, bytes))
        return outOfRoom(error) ? Outcome::inPlaceInstead() : Outcome::failed(error);
    struct stat current { };
    if (::fstatat(folder, name.constData(), &current, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            return Outcome::failed(errno);
        // Taken away by another program meanwhile: the name is free.
        if (const int error = moveOntoNew(folder, hidden, name))
            return Outcome::failed(error == EEXIST ? EBUSY : error);
    } else if (!sameFile(current, status)) {
        // Another program put another file there meanwhile.
        return Outcome::failed(EBUSY);
    } else if (::renameat(folder, hidden.constData(), folder, name.constData()) != 0) {
        // A shared folder with the sticky bit lets only owners rename onto a
        // file; a file mounted onto its name cannot be replaced.
        if (errno == EPERM || errno == EACCES || errno == EBUSY || errno == EXDEV)
            return Outcome::inPlaceInstead();
        return Outcome::failed(errno);
    }
    leftover.keep();
    return Outcome::done();
}

// Writes `bytes` over the earlier file open as `file`: room reserved and the
// size limit checked first, so a full disk or a limit leaves the file as it
// was; where a write still fails, the earlier contents are put back where
// they were kept.
int writeInPlace(int file, const QByteArray& bytes, const EarlierContents& earlier)
{
    if (const int error = checkSizeLimit(bytes.size()))
        return error;
    if (const int error = reserveRoom(file, bytes.size()))
        return error;
    int error = writeAtStart(file, bytes.constData(), size_t(bytes.size()));
    if (!error && ::ftruncate(file, off_t(bytes.size())) != 0)
        error = errno;
    if (!error)
        error = syncFile(file);
    if (error)
        earlier.putBack(file);
    return error;
}

int putAtFreeName(const QByteArray& path, const QByteArray& bytes, bool lastTry);

// An earlier plain file that `path` leads to, open as `file` (readable or
// not), as `status` describes it; `created` where this print made it empty
// through a link, and takes it away again on failure. `lastTry` where the
// earlier file was already taken away once during this print.
int putPlain(const QByteArray& path, Descriptor& file, const struct stat& status, bool readable, bool created,
    const QByteArray& bytes, bool lastTry)
{
    Descriptor folder;
    QByteArray name;
    const bool placed = placeOf(path, status, folder, name);
    Outcome outcome = Outcome::inPlaceInstead();
    // A file of more names keeps them all only when written in place; a
    // folder that keeps every name would keep the hidden file too.
    if (placed && status.st_nlink == 1 && onDiskOf(folder.get(), status) && !keepsEveryName(folder.get()))
        outcome = replaceFromBeside(folder.get(), name, file.get(), status, bytes);
    int error = outcome.error;
    bool nameFree = false;
    if (outcome.kind == Outcome::InPlaceInstead) {
        EarlierContents earlier;
        if (readable)
            earlier.keep(file.get(), status.st_size);
        error = writeInPlace(file.get(), bytes, earlier);
        // The report counts only where the name still holds it.
        if (!error && (error = nameNow(path, status)) != 0) {
            nameFree = error == ENOENT;
            earlier.putBack(file.get());
        }
        const int closed = file.close();
        if (!error)
            error = closed;
    }
    if (error && created && placed)
        removeMade(path, status);
    // Taken away by another program during the print: the name is free.
    if (nameFree)
        return lastTry ? EBUSY : putAtFreeName(path, bytes, true);
    return error;
}

// Opens the file `path` leads to for writing as any program opens it: by its
// path, an open that may create, so that the system's rules for files in
// shared folders apply; readable too where the user may read it.
Descriptor openToWrite(const QByteArray& path, bool& readable)
{
    constexpr int kFlags = O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    readable = true;
    Descriptor file(::open(path.constData(), O_RDWR | kFlags, 0666));
    if (!file.valid() && errno == EACCES) {
        readable = false;
        file.reset(::open(path.constData(), O_WRONLY | kFlags, 0666));
    }
    return file;
}

// Whether `opened` is a file that this print's open has just made.
bool madeByTheOpen(const struct stat& opened)
{
    return S_ISREG(opened.st_mode) && opened.st_size == 0 && opened.st_uid == ::geteuid();
}

// The plain file that `path` leads to, as `resolved` describes it, or none
// yet behind a link to no file (`resolved` null), which the open makes.
int putOverEarlier(const QByteArray& path, const struct stat* resolved, const QByteArray& bytes, bool lastTry)
{
    bool readable = true;
    Descriptor file = openToWrite(path, readable);
    struct stat opened { };
    if (!file.valid() || ::fstat(file.get(), &opened) != 0)
        return errno;
    if (!S_ISREG(opened.st_mode))
        return EBUSY;
    // Also where the earlier file was taken away just before the open.
    const bool created = (!resolved || !sameFile(opened, *resolved)) && madeByTheOpen(opened);
    return putPlain(path, file, opened, readable, created, bytes, lastTry);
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

// A pipe, a device, a folder or a socket that `path` leads to, as `resolved`
// describes it, opened by its path as any program opens a file to write it
// (the system's rule for pipes in shared folders holds for opens that may
// create a file) and not blocking on a pipe that no program reads, which the
// system refuses; the system's reason for a folder or a socket.
int putStream(const QByteArray& path, const struct stat& resolved, const QByteArray& bytes)
{
    Descriptor stream(::open(path.constData(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
    struct stat opened { };
    if (!stream.valid() || ::fstat(stream.get(), &opened) != 0)
        return errno;
    if (!sameFile(opened, resolved)) {
        // Taken away just before the open, which made a file in its place.
        if (!madeByTheOpen(opened))
            return EBUSY;
        stream.reset();
        removeMade(path, opened);
        return ENOENT;
    }
    return writeStream(stream, bytes);
}

// A name `path` that leads to no file: a new file of that name, or where it
// is a link to no file yet, the file it leads to, made by the system where
// its rules let it.
int putAtFreeName(const QByteArray& path, const QByteArray& bytes, bool lastTry)
{
    struct stat status { };
    if (::lstat(path.constData(), &status) == 0 && S_ISLNK(status.st_mode))
        return putOverEarlier(path, nullptr, bytes, lastTry);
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

}  // namespace

PositionedWrite setPositionedWriteForTesting(PositionedWrite write)
{
    return std::exchange(g_write, write ? write : ::pwrite);
}

int putFile(const QByteArray& path, const QByteArray& bytes)
{
    // What the path leads to, as the system follows its links.
    struct stat status { };
    {
        const Descriptor target(::open(path.constData(), O_PATH | O_CLOEXEC));
        if (!target.valid())
            return errno == ENOENT ? putAtFreeName(path, bytes, false) : errno;
        if (::fstat(target.get(), &status) != 0)
            return errno;
    }
    if (S_ISREG(status.st_mode))
        return putOverEarlier(path, &status, bytes, false);
    return putStream(path, status, bytes);
}

}  // namespace platform

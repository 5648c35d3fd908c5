#pragma once
// A file descriptor with one owner, closed when the owner goes; and writing a
// whole buffer to one.
#include <cerrno>
#include <cstddef>
#include <sys/types.h>
#include <unistd.h>
#include <utility>

namespace platform {

class Descriptor {
public:
    explicit Descriptor(int fd = -1) noexcept
        : m_fd(fd)
    {
    }
    Descriptor(Descriptor&& other) noexcept
        : m_fd(other.release())
    {
    }
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        reset(other.release());
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { reset(); }

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    int release() { return std::exchange(m_fd, -1); }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closes it; 0 or the error, which some file systems give for the last
    // writes only here.
    int close()
    {
        const int fd = release();
        return fd < 0 || ::close(fd) == 0 || errno == EINTR ? 0 : errno;
    }

private:
    int m_fd;
};

// Writes all `size` bytes at `data` by `write(part, length, offset)`, a write
// of `length` bytes at `part`, `offset` bytes into the whole, that may take
// less; 0 or the error (a write that takes nothing counts as a full disk).
template <typename Write> int writeWhole(const char* data, std::size_t size, Write write)
{
    std::size_t written = 0;
    while (written < size) {
        const ssize_t part = write(data + written, size - written, written);
        if (part < 0 && errno == EINTR)
            continue;
        if (part < 0)
            return errno;
        if (part == 0)
            return ENOSPC;
        written += std::size_t(part);
    }
    return 0;
}

// Writes all `size` bytes at `data` to `fd` at its offset; 0 or the error.
inline int writeAll(int fd, const char* data, std::size_t size)
{
    return writeWhole(
        data, size, [fd](const char* part, std::size_t length, std::size_t) { return ::write(fd, part, length); });
}

}  // namespace platform

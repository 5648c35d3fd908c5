// A look at a module file before the system loader maps it: a file shorter
// than the segments its headers name kills the process inside the loader.
#include "platform/modules.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <elf.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

static_assert(sizeof(void*) == 8, "modules are read as 64-bit ELF files");
#if defined(__x86_64__)
constexpr Elf64_Half kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr Elf64_Half kMachine = EM_AARCH64;
#else
#error "the ELF machine of this processor is not known"
#endif
constexpr unsigned char kByteOrder = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

// Reads exactly `size` bytes at `offset`; false on a short read or an error.
bool readAt(int fd, void* buffer, size_t size, quint64 offset)
{
    auto* out = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t got = ::pread(fd, out, size, off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        out += got;
        size -= size_t(got);
        offset += quint64(got);
    }
    return true;
}

// The end of `count` entries of `entry` bytes at `offset`; false when it
// passes the largest offset.
bool extent(quint64 offset, quint64 count, quint64 entry, quint64& end)
{
    quint64 bytes = 0;
    return !__builtin_mul_overflow(count, entry, &bytes) && !__builtin_add_overflow(offset, bytes, &end);
}

// Reads `count` table entries at `offset`, which the caller has found inside the file.
template <class Entry>
bool readTable(int fd, quint64 offset, quint64 count, std::vector<Entry>& table)
{
    table.resize(size_t(count));
    return readAt(fd, table.data(), table.size() * sizeof(Entry), offset);
}

QString damaged(const QString& why) { return QStringLiteral("Файл поврежден: ") + why; }

QString truncated(quint64 size, quint64 needed)
{
    const QString why = QStringLiteral("он короче, чем требуют его заголовки (длина %1, нужно не меньше %2).");
    return damaged(why.arg(size).arg(needed));
}

}  // namespace

QString damagedModuleReason(int fd)
{
    struct stat status{};
    if (::fstat(fd, &status) != 0)
        return damaged(QStringLiteral("он не читается."));
    if (S_ISDIR(status.st_mode))
        return damaged(QStringLiteral("на его месте папка."));
    if (!S_ISREG(status.st_mode))
        return damaged(QStringLiteral("это не обычный файл."));
    const quint64 size = quint64(status.st_size);
    if (size == 0)
        return damaged(QStringLiteral("он пуст."));

    const QString unreadable = damaged(QStringLiteral("он не читается."));
    Elf64_Ehdr header{};
    const quint64 headerBytes = std::min<quint64>(size, sizeof header);
    if (!readAt(fd, &header, size_t(headerBytes), 0))
        return unreadable;
    if (headerBytes < SELFMAG || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return damaged(QStringLiteral("это не библиотека ELF."));
    if (headerBytes < sizeof header)
        return truncated(size, sizeof header);
    if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != kByteOrder
        || header.e_ident[EI_VERSION] != EV_CURRENT || header.e_version != EV_CURRENT || header.e_machine != kMachine)
        return damaged(QStringLiteral("это библиотека не для этой машины."));
    if (header.e_type != ET_DYN)
        return damaged(QStringLiteral("это не разделяемая библиотека."));
    if ((header.e_phnum != 0 && header.e_phentsize != sizeof(Elf64_Phdr))
        || (header.e_shnum != 0 && header.e_shentsize != sizeof(Elf64_Shdr)))
        return damaged(QStringLiteral("заголовок ELF испорчен."));

    // The file must hold both header tables, every segment and every section.
    const QString spoilt = damaged(QStringLiteral("его заголовки называют место за пределами любого файла."));
    quint64 phEnd = 0, shEnd = 0;
    if (!extent(header.e_phoff, header.e_phnum, sizeof(Elf64_Phdr), phEnd)
        || !extent(header.e_shoff, header.e_shnum, sizeof(Elf64_Shdr), shEnd))
        return spoilt;
    quint64 needed = std::max({ quint64(sizeof header), phEnd, shEnd });
    if (phEnd <= size) {
        std::vector<Elf64_Phdr> segments;
        if (!readTable(fd, header.e_phoff, header.e_phnum, segments))
            return unreadable;
        for (const Elf64_Phdr& segment : segments) {
            quint64 end = 0;
            if (!extent(segment.p_offset, 1, segment.p_filesz, end))
                return spoilt;
            needed = std::max(needed, end);
        }
    }
    if (shEnd <= size) {
        std::vector<Elf64_Shdr> sections;
        if (!readTable(fd, header.e_shoff, header.e_shnum, sections))
            return unreadable;
        for (const Elf64_Shdr& section : sections) {
            quint64 end = 0;
            if (section.sh_type != SHT_NOBITS && !extent(section.sh_offset, 1, section.sh_size, end))
                return spoilt;
            needed = std::max(needed, end);
        }
    }
    return size < needed ? truncated(size, needed) : QString();
}

}  // namespace platform

#pragma once
// Whether the system still lets the program have a given amount of memory,
// asked before an action that would otherwise run out part-way inside Qt,
// where a refused allocation cannot be recovered from.
#include <cstddef>
#include <sys/mman.h>

namespace platform {

// Room the print dialog and the printing of a report take at most, with
// plenty to spare: a report of a page of lines needs a few megabytes.
inline constexpr std::size_t kPrintRoom = std::size_t(32) << 20;

// Whether `bytes` more memory can be had now: a private writable mapping of
// that size is made and given back untouched, so a limit on the address
// space (ulimit -v) or on committed memory refuses it as it would refuse the
// action's allocations.
inline bool hasMemoryRoom(std::size_t bytes)
{
    void* room = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room == MAP_FAILED)
        return false;
    ::munmap(room, bytes);
    return true;
}

}  // namespace platform

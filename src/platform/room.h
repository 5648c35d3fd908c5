#pragma once
// Whether the system still gives what an action needs, asked before actions
// that would otherwise run short part-way inside Qt, where a refused
// allocation or thread cannot be recovered from.
#include <cstddef>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

namespace platform {

// Room the print dialog and the printing of a report take at most, with
// plenty to spare: a report of a page of lines needs a few megabytes.
inline constexpr std::size_t kPrintRoom = std::size_t(32) << 20;

// Whether `bytes` more memory can be had now: a private writable mapping of
// that size is made and given back untouched, so a limit on the address
// space (ulimit -v) or on committed memory refuses it as it would refuse the
// action's allocations.
bool hasMemoryRoom(std::size_t bytes);

// Starts `body` on `thread`; false, with nothing started, where the system
// refuses a thread (a limit on threads, processes or memory).
template <class Body> bool startThread(std::thread& thread, Body&& body)
{
    try {
        thread = std::thread(std::forward<Body>(body));
        return true;
    } catch (const std::system_error&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// Has the one thread of Qt's global thread pool started and kept for the
// program's life; false where the system refuses it (asked again at the next
// call). Qt's raster engine hands tall fills to that pool and waits for them:
// a pool thread refused when a fill needs it would leave the fill waiting for
// ever. Call it on the main thread.
bool keepPoolThread();

} // namespace platform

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

// Room the print dialog and the printing of a report take at most: the two
// took 51 MiB of address space together, measured on a page of lines.
inline constexpr std::size_t kPrintRoom = std::size_t(64) << 20;

// Room the preview takes to open and lay out a report, with plenty to spare.
inline constexpr std::size_t kPreviewRoom = std::size_t(32) << 20;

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

// Limits Qt's global thread pool to one thread and has it started and kept
// for the program's life; false while the system refuses it. Qt's raster engine hands
// tall fills to that pool and waits for them, and the pool counts a thread
// whose start the system refused as running: its tasks, and the pool's own
// end at exit, would wait for ever. A refused start is asked again at the
// next call, on the same thread, which mends the pool once it runs. Call it
// on the main thread, before anything else uses the pool.
bool keepPoolThread();

// Address space held back from the start for the message boxes, which have to
// show also where the program ran short: a limit on the address space that
// refused an action then leaves no room to draw the box that says so.
void holdBoxRoom();

// Gives the held room back while it lives (a box shows), and holds it again
// once the last such box has gone.
class BoxRoomInUse {
public:
    BoxRoomInUse();
    ~BoxRoomInUse();
    BoxRoomInUse(const BoxRoomInUse&) = delete;
    BoxRoomInUse& operator=(const BoxRoomInUse&) = delete;
};

} // namespace platform

#include "platform/room.h"

#include <QThreadPool>
#include <sys/mman.h>

namespace platform {

bool hasMemoryRoom(std::size_t bytes)
{
    void* room = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room == MAP_FAILED)
        return false;
    ::munmap(room, bytes);
    return true;
}

bool keepPoolThread()
{
    static bool kept = false;
    if (kept)
        return true;
    // A pool thread that fails to start loses its task and the pool waits on
    // it for ever: a trial thread tells first whether one can be had. It ends
    // at once; nothing waits for it.
    std::thread trial;
    if (!startThread(trial, [] {}))
        return false;
    trial.detach();
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setExpiryTimeout(-1);
    pool->start([] {});
    kept = true;
    return true;
}

} // namespace platform

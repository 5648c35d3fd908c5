#include "platform/room.h"

#include <QObject>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <sys/mman.h>

// Qt's table of hooks for tools (exported by QtCore): its size, and the
// functions called with each QObject made and each one destroyed.
extern quintptr qtHookData[];

namespace platform {

namespace {

constexpr int kHookDataSize = 1;
constexpr int kAddQObject = 3;
constexpr int kRemoveQObject = 4;
using ObjectHook = void (*)(QObject*);

// The first QObject made on this thread while a FirstObjectMade lives, or
// null once it is destroyed again.
thread_local QObject** t_firstMade = nullptr;
ObjectHook g_previousAdd = nullptr;
ObjectHook g_previousRemove = nullptr;

void noteMade(QObject* object)
{
    if (t_firstMade && !*t_firstMade)
        *t_firstMade = object;
    if (g_previousAdd)
        g_previousAdd(object);
}

void noteDestroyed(QObject* object)
{
    if (t_firstMade && *t_firstMade == object)
        *t_firstMade = nullptr;
    if (g_previousRemove)
        g_previousRemove(object);
}

// Notes the first QObject that the calling thread makes while it lives (and
// keeps, for a QObject made and destroyed meanwhile is forgotten): the thread
// object a thread pool makes for a new thread.
class FirstObjectMade {
public:
    FirstObjectMade()
    {
        if (qtHookData[kHookDataSize] <= kRemoveQObject)
            return;
        g_previousAdd = reinterpret_cast<ObjectHook>(qtHookData[kAddQObject]);
        g_previousRemove = reinterpret_cast<ObjectHook>(qtHookData[kRemoveQObject]);
        t_firstMade = &m_made;
        qtHookData[kAddQObject] = reinterpret_cast<quintptr>(&noteMade);
        qtHookData[kRemoveQObject] = reinterpret_cast<quintptr>(&noteDestroyed);
    }
    ~FirstObjectMade()
    {
        if (!t_firstMade)
            return;
        qtHookData[kAddQObject] = reinterpret_cast<quintptr>(g_previousAdd);
        qtHookData[kRemoveQObject] = reinterpret_cast<quintptr>(g_previousRemove);
        t_firstMade = nullptr;
    }
    FirstObjectMade(const FirstObjectMade&) = delete;
    FirstObjectMade& operator=(const FirstObjectMade&) = delete;

    QObject* made() const { return m_made; }

private:
    QObject* m_made = nullptr;
};

// The room held for the boxes, whether it is to be held, and how many boxes
// show on it now.
constexpr std::size_t kBoxRoom = std::size_t(16) << 20;
void* g_boxRoom = nullptr;
bool g_boxRoomWanted = false;
int g_boxesShowing = 0;

} // namespace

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
    // The thread the pool made here; owned by the pool, which may end it
    // (waitForDone() ends every idle thread), and a new one is made then.
    static QPointer<QThread> kept;
    if (!kept) {
        QThreadPool* pool = QThreadPool::globalInstance();
        // In windows this small, waking a thread for each piece of a fill
        // costs more than the fill itself: one thread, never ended when idle.
        pool->setMaxThreadCount(1);
        pool->setExpiryTimeout(-1);
        FirstObjectMade watch;
        pool->start([] {});
        kept = qobject_cast<QThread*>(watch.made());
        // No thread made: the pool's thread runs already.
        if (!kept)
            return true;
    } else if (!kept->isRunning() && !kept->isFinished()) {
        // A thread whose start the system refused: the pool still holds it
        // with its task, so starting it now mends the pool.
        kept->start();
    }
    return kept->isRunning();
}

void holdBoxRoom()
{
    g_boxRoomWanted = true;
    if (g_boxRoom || g_boxesShowing > 0)
        return;
    // Address space only: nothing is committed or touched.
    void* room = ::mmap(nullptr, kBoxRoom, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    g_boxRoom = room == MAP_FAILED ? nullptr : room;
}

BoxRoomInUse::BoxRoomInUse()
{
    if (g_boxesShowing++ == 0 && g_boxRoom) {
        ::munmap(g_boxRoom, kBoxRoom);
        g_boxRoom = nullptr;
    }
}

BoxRoomInUse::~BoxRoomInUse()
{
    if (--g_boxesShowing == 0 && g_boxRoomWanted)
        holdBoxRoom();
}

} // namespace platform

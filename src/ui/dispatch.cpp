/*
 * Runs event handlers so that no exception reaches Qt. While a handler runs, dispatch pushes the
 * thread's current event-loop level onto g_running. Error, std::bad_alloc and other std::exception
 * types become one error box titled with the application title, and EAbort ends the handler
 * quietly. inHandler compares the innermost entry with the current loop level, and runHandler uses
 * that to run a click inline or through dispatch.
 */
#include "ui/dispatch.h"

#include "platform/services.h"
#include "platform/system_error.h"
#include "ui/errors.h"

#include <QThread>
#include <cerrno>
#include <new>
#include <vector>

namespace ui {

namespace {
// The event-loop level each running handler started at, innermost last.
std::vector<int> g_running;
QString g_title = QStringLiteral("Vmr_tk5");

int loopLevel()
{
    QThread* thread = QThread::currentThread();
    return thread ? thread->loopLevel() : 0;
}
}  // namespace

// A handler waiting in a modal window's nested loop pushed a lower level, so it does not match
// here.
bool inHandler() { return !g_running.empty() && g_running.back() == loopLevel(); }

QString applicationTitle() { return g_title; }
void setApplicationTitle(const QString& title) { g_title = title; }

void dispatch(const Handler& handler)
{
    if (!handler)
        return;
    struct Running {
        Running() { g_running.push_back(loopLevel()); }
        ~Running() { g_running.pop_back(); }
    };
    QString message;
    {
        Running running;
        try {
            handler();
            return;
        } catch (const EAbort&) {
            return;
        } catch (const Error& e) {
            message = e.message();
        } catch (const std::bad_alloc&) {
            // Memory refused to the handler's own code: the action ends, the program goes on.
            message = platform::systemErrorSentence(ENOMEM);
        } catch (const std::exception& e) {
            message = QString::fromUtf8(e.what());
        }
    }
    // Runs after Running has popped its entry, so this handler no longer counts as running inside
    // the box's own event loop.
    platform::services().errorBox(applicationTitle(), message);
}

void runHandler(const Handler& handler)
{
    if (!handler)
        return;
    // Inline, any exception passes on to the enclosing handler's dispatch, which ends that handler
    // as well.
    if (inHandler())
        handler();
    else
        dispatch(handler);
}

}  // namespace ui

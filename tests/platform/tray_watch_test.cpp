// The tray watch's rule for the tray selection's events, and its event filter
// applying it: the selection's events handed to the event dispatcher's native
// filters, as Qt's X11 platform hands them, reach a watch of a given
// selection, which says whether the tray has gone.
#include "platform/services.h"
#include "platform/tray_watch.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>
#include <cstddef>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

namespace {

const platform::TraySelection kTray = {
    .window = 0x400001, .atom = 300, .notifyEvent = 87, .ownerRead = 1000, .owner = 0x600001};

// A change of the selection, numbered `sequence`: its owner now, 0 for none.
struct Change {
    quint32 sequence;
    quint32 owner;
    quint32 atom = kTray.atom;
    bool mark = false;  // the watch's own mark instead
};

// An event as Qt's connection hands it on: 32 bytes, then its full sequence
// number.
template <typename Event>
void deliver(const Event& event, quint32 sequence)
{
    static_assert(sizeof(Event) == offsetof(xcb_generic_event_t, full_sequence));
    alignas(xcb_generic_event_t) unsigned char bytes[sizeof(xcb_generic_event_t)];
    std::memcpy(bytes, &event, sizeof event);
    std::memcpy(bytes + sizeof event, &sequence, sizeof sequence);
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", bytes, &result);
}

void deliver(const Change& change)
{
    if (change.mark) {
        xcb_client_message_event_t mark{};
        mark.response_type = XCB_CLIENT_MESSAGE;
        mark.format = 32;
        mark.window = kTray.window;
        mark.type = kTray.atom;
        deliver(mark, change.sequence);
        return;
    }
    xcb_xfixes_selection_notify_event_t event{};
    event.response_type = kTray.notifyEvent;
    event.sequence = quint16(change.sequence);
    event.window = kTray.window;
    event.owner = change.owner;
    event.selection = change.atom;
    deliver(event, change.sequence);
}

// Whatever the watch has posted has run.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

// The rule alone: a change from before the question for the first owner is
// old news, by the sequence numbers of Qt's connection, across their
// wrap-around; once a later event has come, every one is news, however many
// requests the program has made since.
TEST(TrayNews, ChangesBeforeTheQuestionAreOldEvenAcrossTheWrapAroundAndNoneAfterAnEventPastIt)
{
    const quint32 asked = 1000;
    const struct {
        const char* name;
        quint32 sequence;
        quint32 asked;
        bool caughtUp;
        bool news;
    } cases[] = {
        {"before the question", asked - 1, asked, false, false},
        {"the question's own number", asked, asked, false, true},
        {"after the question", asked + 1, asked, false, true},
        {"after a question just before the wrap-around", 1, 0xffffffffu, false, true},
        {"before a question just after the wrap-around", 0xffffffffu, 1, false, false},
        {"2^31 requests after the question, once caught up", asked + 0x80000000u, asked, true, true},
        {"2^32 - 1 requests after the question, once caught up", asked - 1, asked, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::isTrayNews(c.sequence, c.asked, c.caughtUp), c.news);
    }
}

// An end from before the question for the first owner is in that answer
// already; once an event at or past the question has come, every end counts.
TEST(TrayWatch, TheFilterTellsTheTraysEndByTheNewsRule)
{
    const quint32 before = kTray.ownerRead - 1;
    const struct {
        const char* name;
        std::vector<Change> changes;
        bool gone;
    } cases[] = {
        {"an end from before the question", {{before, 0}}, false},
        {"an end at the question's number", {{kTray.ownerRead, 0}}, true},
        {"another selection's end", {{kTray.ownerRead + 1, 0, kTray.atom + 1}}, false},
        {"another tray taking over, then its end with the numbers run round",
         {{kTray.ownerRead + 1, 0x700001}, {before, 0}}, true},
        {"the watch's mark, then an end with the numbers run round", {{0, 0, 0, true}, {before, 0}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<platform::TrayWatch> watch = platform::watchTraySelection(kTray);
        QSignalSpy gone(watch.get(), &platform::TrayWatch::gone);
        settle();
        for (const Change& change : c.changes)
            deliver(change);
        settle();
        EXPECT_EQ(gone.count(), c.gone ? 1 : 0) << "times gone() came";
    }
}

}  // namespace

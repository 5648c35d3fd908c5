#pragma once
// The tray watch's rule for the tray selection's events
// (src/platform/tray_watch.cpp), and a watch of a given selection, apart so
// that tests can hold the rule and the watch's event filter to their cases.
#include <QtGlobal>
#include <memory>

namespace platform {

class TrayWatch;

// Whether a change of the tray selection, whose event carries the number
// `sequence` of Qt's X11 connection, is news to a watch that read the first
// owner by the question numbered `asked`: a change from before the question
// is in that answer already. Once the watch has had an event at or past the
// question (`caughtUp`), every later one is news, however far the numbers
// have run on since (they wrap around at 2^32).
constexpr bool isTrayNews(quint32 sequence, quint32 asked, bool caughtUp)
{
    return caughtUp || qint32(sequence - asked) >= 0;
}

// The X11 tray selection as the tray watch follows it on Qt's connection.
struct TraySelection {
    quint32 window = 0;      // the watch's own window, where the selection's events come
    quint32 atom = 0;        // _NET_SYSTEM_TRAY_S<screen>
    quint8 notifyEvent = 0;  // XFixes' selection-notify event code on the connection
    quint32 ownerRead = 0;   // sequence number of the question for the first owner
    quint32 owner = 0;       // the owner, 0 for none
};

// A tray watch of `selection` alone, for tests: it makes no window and asks
// the X server nothing, counts no status-notifier host and takes the events
// that reach it through the event dispatcher's native filters, as the
// program's watch takes Qt's.
std::unique_ptr<TrayWatch> watchTraySelection(const TraySelection& selection);

}  // namespace platform

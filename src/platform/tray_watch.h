#pragma once
// The tray watch's rule for the tray selection's events
// (src/platform/tray_watch.cpp), apart so that tests can hold it to its cases.
#include <QtGlobal>

namespace platform {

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

}  // namespace platform

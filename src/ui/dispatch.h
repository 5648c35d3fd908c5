#pragma once
// Every event handler runs through dispatch(): an ui::Error ends it and shows the
// default error box, ui::EAbort ends it quietly, nothing escapes to Qt.
#include <QString>
#include <functional>

namespace ui {

using Handler = std::function<void()>;

// Runs a handler that an event starts. It catches its own errors whichever
// event loop delivered the event, also a loop nested inside another handler
// (a message box or dialog that handler opened).
void dispatch(const Handler& handler);

// True while a handler runs in the current event loop. A handler further out,
// waiting in a nested loop (a modal window it opened), does not count.
bool inHandler();

// The click operation: inline inside a handler running in this event loop, so
// its error ends that handler too; else through dispatch().
void runHandler(const Handler& handler);

// Caption of the default error box: the program's title.
QString applicationTitle();
void setApplicationTitle(const QString& title);

}  // namespace ui

#pragma once
// Every event handler runs through dispatch(): an ui::Error ends it and shows the
// default error box, ui::EAbort ends it quietly, nothing escapes to Qt.
#include <QString>
#include <functional>

namespace ui {

using Handler = std::function<void()>;

void dispatch(const Handler& handler);

// True while a handler runs (a nested click operation then runs inline and
// lets its errors reach the outer handler).
bool inHandler();

// Runs a control's handler: inline inside a handler, else through dispatch().
void runHandler(const Handler& handler);

// Caption of the default error box: the program's title.
QString applicationTitle();
void setApplicationTitle(const QString& title);

}  // namespace ui

#pragma once
// Work that can run while the application object is being set up: reading
// the font configuration and decoding the start page's picture, on a thread of
// its own.
#include <QImage>
#include <cstddef>

namespace app {

// Starts the early work, catches SIGXFSZ and SIGPIPE with a handler that does
// nothing and has every thread allocate from one arena; call it first thing in
// main(), before the application object.
// A second call does nothing. Where the system refuses the thread, the work is
// done where it is first needed, as without early work.
void startEarlyWork();

// Waits for the early work's threads to end; call it before main() returns,
// so that none of them outlives the program's own objects.
void finishEarlyWork();

// Waits until the font configuration is read (at once when no early work runs).
void awaitFontConfiguration();

// Has a thread fault in the pages of `length` bytes at `data` (memory about to
// be written, such as the main window's drawing buffer) while the caller goes
// on; the contents are left as they are. Nothing happens when no early work
// runs or the system cannot do it or refuses the thread.
void populateAhead(void* data, std::size_t length);

// The start page's picture, decoded: the early one when early work ran and it
// was not taken yet, otherwise decoded now. Null when it cannot be read.
QImage startPicture();

}  // namespace app

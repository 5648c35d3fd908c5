#pragma once
// Windows opened from other windows.
class QWidget;

namespace ui {

// Makes the top-level `window` a transient of `owner`'s window, so the window
// manager keeps it above that window whatever its stay-on-top state. Call it
// right before showing `window`; a nullptr owner leaves it as it is. The
// window stays so, and keeps its modality, when Qt re-creates its native
// window while it is open (a child that makes a native window of its own,
// such as the embedded browser, makes Qt do that).
void ownWindow(QWidget* window, QWidget* owner);

// Call after `owner`'s window was shown again, with a new native window or
// the same one: every open window it owns names that window as its owner
// (WM_TRANSIENT_FOR) again at once and is raised above it (it came up on
// top). Qt's X11 platform names a window's owner only as it maps the window,
// so an open one would go on naming a destroyed native window; and a window
// manager forgets the owner of a window whose owner is unmapped, and does not
// read it again when the owner is mapped back, unless it is written again.
// Either way the owned window would drop behind its owner. Other platforms
// need nothing.
void ownWindowsAfresh(QWidget* owner);

// A modal window already open and waiting is raised and activated instead of
// being run a second time (a second exec() would only fail); true then.
bool bringForwardIfOpen(QWidget* window);

// Places the top-level `window` at the centre of its screen's work area. The
// client area is placed (setGeometry), not the frame, so the window lands on
// the same spot whether or not Qt knows its frame yet, the first time as
// every later time.
void centreOnScreen(QWidget* window);

}  // namespace ui

#pragma once
// Windows opened from other windows.
class QWidget;

namespace ui {

// Makes the top-level `window` a transient of `owner`'s window, so the window
// manager keeps it above that window whatever its stay-on-top state. Call it
// right before showing `window`; a nullptr owner leaves it as it is.
void ownWindow(QWidget* window, QWidget* owner);

}  // namespace ui

#pragma once
// The application's widget style.

namespace ui {

// Puts the application's style behind a thin proxy that loads the tool-bar
// extension arrows (pictures every menu bar and tool bar asks for when it is
// created, and shows only when it is too narrow) when they are first drawn
// instead, and draws group boxes as the forms place their controls (the frame
// line through the caption's middle). Call it once the application object
// exists and before the first window; calling it again does nothing.
void installStyle();

}  // namespace ui

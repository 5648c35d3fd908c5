#pragma once
// Pictures of the main window, drawn in code: toolbar glyphs, window icon and
// the two frames of the tray icon.
#include <QIcon>

namespace app {

enum class Glyph { Standby, Exit, Print, View, Priority, Calculator, Desktop, Menu, About, Mail, Offices };

// A 16 x 16 toolbar glyph; the disabled look is derived from it.
QIcon toolbarGlyph(Glyph glyph);
// The 32 x 32 window icon.
QIcon windowIcon();
// The window icon as a PNG file, made by the build beside the program, for
// its desktop entries.
inline constexpr char kProgramIconFile[] = "Vmr_tk5.png";
// Frame 0 or 1 of the tray animation, 32 x 32.
QIcon trayFrame(int frame);

}  // namespace app

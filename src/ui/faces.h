#pragma once
// The forms' Windows typefaces on Linux.
#include <QFont>
#include <QString>

namespace ui {

// The family to ask for in place of a Windows face ("Tahoma", "Arial",
// "MS Sans Serif"): the face itself where it is installed, otherwise its
// metric-compatible twin Liberation Sans where that is installed, otherwise the
// face (Qt then finds the nearest font). Asking for an installed family by
// name spares Qt a search through every font for each script on first use.
// Call it from the GUI thread once the application object exists.
QString faceFamily(const QString& face);

// A font of `face`'s family (see faceFamily).
inline QFont faceFont(const QString& face) { return QFont(faceFamily(face)); }

}  // namespace ui

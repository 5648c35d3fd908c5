#pragma once
// Shortcuts, the recommendation mail and the product's web page.
#include <QByteArray>
#include <QString>
#include <optional>

class QWidget;

namespace tools {

// N1Click: the desktop shortcut; N4Click: the applications-menu shortcut.
void createDesktopShortcut(QWidget* parent);
void createMenuShortcut(QWidget* parent);
// BtnMailClick: the recommendation mail handed to the mail program.
void sendRecommendationMail();
// Dexhalt1Click: opens the product's web page in the browser.
void openProductPage();

// Writes a desktop entry `linkPath` that starts `targetPath`, shown with the
// icon file `iconPath` (none when empty), replacing an older one (a link
// standing there is replaced, never written through), and marks it
// executable. On failure (no program file at `targetPath`, a path an entry
// cannot carry, a write that fails) shows the error box naming the file and
// the reason, writes nothing and returns false.
bool CreateShellLink(const QString& targetPath, const QString& linkPath, const QString& description,
    const QString& arguments, const QString& iconPath = QString());

// The text of a desktop entry starting `targetPath` with `arguments`, with
// the icon file `iconPath` unless it is empty; none when a value holds a
// control character an entry cannot carry.
std::optional<QString> desktopEntryText(const QString& targetPath, const QString& description,
    const QString& arguments, const QString& iconPath = QString());

// The recommendation mail as one fully percent-encoded mailto: address.
QByteArray recommendationMailAddress();

} // namespace tools

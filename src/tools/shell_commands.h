#pragma once
// Shortcuts, the recommendation mail and the product's web page.
class QWidget;

namespace tools {

// N1Click: the desktop shortcut; N4Click: the applications-menu shortcut.
void createDesktopShortcut(QWidget* parent);
void createMenuShortcut(QWidget* parent);
// BtnMailClick: the recommendation mail handed to the mail program.
void sendRecommendationMail();
// Dexhalt1Click: opens the product's web page in the browser.
void openProductPage();

}  // namespace tools

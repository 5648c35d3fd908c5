#include "tools/shell_commands.h"

namespace tools {

void createDesktopShortcut(QWidget*) {}
void createMenuShortcut(QWidget*) {}
void sendRecommendationMail() {}
void openProductPage() {}

}  // namespace tools

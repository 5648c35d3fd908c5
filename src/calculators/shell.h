#pragma once
// What a calculator page uses of the main window.
#include <QString>

namespace ui {
class TabcPage;
}
class QWidget;

namespace calc {

class Shell {
public:
    virtual ~Shell() = default;
    // Status panel 0.
    virtual QString statusText() const = 0;
    virtual void setStatusText(const QString& text) = 0;
    // The hidden report button Button115.
    virtual void setReportButtonEnabled(bool enabled) = 0;
    // Menu items N11 "Просмотр" and N12 "Печать".
    virtual void setReportMenuEnabled(bool enabled) = 0;
    // The shared warning "Нет данных для расчета." (BUMessageBox1).
    virtual void showNoDataWarning() = 0;
};

// Builds page `number` (abcPageN) as a child of `parent`; nullptr for a number
// that has no page of its own (nested copies, numbers out of range).
ui::TabcPage* createPage(int number, Shell& shell, QWidget* parent);

}  // namespace calc

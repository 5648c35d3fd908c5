#include "ui/windows.h"

#include <QWidget>
#include <QWindow>

namespace ui {

void ownWindow(QWidget* window, QWidget* owner)
{
    QWidget* top = owner ? owner->window() : nullptr;
    if (!top || top == window)
        return;
    window->winId();
    top->winId();
    if (QWindow* handle = window->windowHandle())
        handle->setTransientParent(top->windowHandle());
}

}  // namespace ui

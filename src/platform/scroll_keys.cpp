#include "platform/scroll_keys.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace platform {

ScrollKeys::ScrollKeys(QScrollArea& area, const QWidget& text) : QObject(&area), m_area(area), m_text(text) {}

bool ScrollKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    QScrollBar* bar = m_area.verticalScrollBar();
    const int line = m_text.fontMetrics().lineSpacing();
    if (modifiers == Qt::NoModifier) {
        switch (key->key()) {
        case Qt::Key_Up: bar->setValue(bar->value() - line); return true;
        case Qt::Key_Down: bar->setValue(bar->value() + line); return true;
        case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); return true;
        case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); return true;
        default: break;
        }
    }
    if (modifiers == Qt::NoModifier || modifiers == Qt::ControlModifier) {
        switch (key->key()) {
        case Qt::Key_Home: bar->triggerAction(QAbstractSlider::SliderToMinimum); return true;
        case Qt::Key_End: bar->triggerAction(QAbstractSlider::SliderToMaximum); return true;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace platform

/*
 * Keeps secondary windows tied to an owner window. ownWindow attaches one Ownership helper per
 * window, found again by its object name, and the helper re-applies the transient parent and
 * modality whenever Qt creates or shows that window's native window. ownWindowsAfresh rewrites the
 * X11 transient-for hint of the owner's visible transients through xcb and raises them. The other
 * two functions raise an already open window or centre one on its screen.
 */
#include "ui/windows.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

namespace ui {

namespace {

// Marks a window's Ownership helper, so that a second ownWindow call reuses it rather than adding
// another event filter.
const char kOwnershipName[] = "ui_ownership";

// Sets a window's transient parent and modality on each native window Qt
// makes for it: a new one has neither, and Qt shows it right away when the
// widget is already shown.
class Ownership : public QObject {
public:
    explicit Ownership(QWidget* window) : QObject(window), m_window(window)
    {
        setObjectName(QString::fromLatin1(kOwnershipName));
        window->installEventFilter(this);
    }

    void setOwner(QWidget* owner) { m_owner = owner; }

    void apply()
    {
        QWindow* handle = m_window->windowHandle();
        if (!handle || !m_owner)
            return;
        // winId creates the owner's native window if it has none yet, so windowHandle below is not
        // null.
        m_owner->winId();
        handle->setTransientParent(m_owner->windowHandle());
        handle->setModality(m_window->windowModality());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The new native window's id comes before it is shown.
        if (watched == m_window && (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show))
            apply();
        // Returning false lets the window handle the event as usual.
        return false;
    }

private:
    QWidget* m_window;
    // Becomes null if the owner is destroyed, after which apply does nothing.
    QPointer<QWidget> m_owner;
};

}  // namespace

void ownWindow(QWidget* window, QWidget* owner)
{
    QWidget* top = owner ? owner->window() : nullptr;
    // An owner that lies inside the window itself resolves to that window, which cannot own
    // itself.
    if (!top || top == window)
        return;
    auto* ownership = static_cast<Ownership*>(
        window->findChild<QObject*>(QString::fromLatin1(kOwnershipName), Qt::FindDirectChildrenOnly));
    if (!ownership)
        ownership = new Ownership(window);
    ownership->setOwner(top);
    // Creates the native window now, so apply can set it at once rather than waiting for the first
    // event.
    window->winId();
    ownership->apply();
}

void ownWindowsAfresh(QWidget* owner)
{
    QWindow* handle = owner ? owner->window()->windowHandle() : nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Nothing happens without an X11 connection or before the owner has a native window.
    if (!handle || !handle->handle() || !x11 || !x11->connection())
        return;
    const xcb_window_t ownerId = xcb_window_t(handle->winId());
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window == handle || window->transientParent() != handle || !window->isVisible() || !window->handle())
            continue;
        xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                            XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
        window->raise();
    }
    xcb_flush(x11->connection());
}

bool bringForwardIfOpen(QWidget* window)
{
    if (!window->isVisible())
        return false;
    window->raise();
    window->activateWindow();
    return true;
}

void centreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Before its first showing the layout may not have sized the window yet.
    const QSize size = window->isVisible()
        ? window->size()
        : window->sizeHint().expandedTo(window->minimumSize()).boundedTo(window->maximumSize());
    // For example, an area of 1920 x 1040 at 0,0 has its centre at 959,519, so an 800 x 600 window
    // is placed at 559,219.
    window->setGeometry(QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size));
}

}  // namespace ui

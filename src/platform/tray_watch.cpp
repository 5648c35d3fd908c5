// The desktop's system tray, followed by events rather than asked in turn:
// asking through Qt opens a session-bus connection each time where a
// status-notifier watcher runs, and waits for a panel that may hang.
#include "platform/tray_watch.h"

#include "platform/services.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

namespace platform {

namespace {

int defaultScreenOf(QNativeInterface::QX11Application& x11);

const char kWatcherService[] = "org.kde.StatusNotifierWatcher";
const char kWatcherPath[] = "/StatusNotifierWatcher";

// The tray is there while either kind of tray is: an X11 tray owns the
// selection `_NET_SYSTEM_TRAY_S<screen>`, a status-notifier watcher on the
// session bus has a host registered. It has gone once neither is there.
class DesktopTrayWatch : public TrayWatch, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    DesktopTrayWatch()
    {
        watchX11();
        watchBus();
        QTimer::singleShot(0, this, &DesktopTrayWatch::tell);
    }
    // A selection followed already, and no bus.
    explicit DesktopTrayWatch(const TraySelection& selection)
        : m_tray(selection), m_busHost(Bus::None)
    {
        follow();
        QTimer::singleShot(0, this, &DesktopTrayWatch::tell);
    }
    ~DesktopTrayWatch() override
    {
        if (!m_following || !QCoreApplication::instance())
            return;
        QCoreApplication::instance()->removeNativeEventFilter(this);
        // Qt's connection lives as long as the application.
        if (m_connection) {
            xcb_destroy_window(m_connection, m_tray.window);
            xcb_flush(m_connection);
        }
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const quint8 kind = event->response_type & 0x7f;
        if (kind == XCB_CLIENT_MESSAGE) {
            // The watch's own mark, sent after the question for the first
            // owner: every change from before the question has come.
            if (static_cast<const xcb_client_message_event_t*>(message)->window != m_tray.window)
                return false;
            m_caughtUp = true;
            return true;
        }
        if (kind != m_tray.notifyEvent)
            return false;
        const auto* change = static_cast<const xcb_xfixes_selection_notify_event_t*>(message);
        if (change->window != m_tray.window)
            return false;
        // The window is the watch's own: nothing else in the program wants
        // its events.
        if (change->selection != m_tray.atom || !isTrayNews(event->full_sequence, m_tray.ownerRead, m_caughtUp))
            return true;
        m_caughtUp = true;
        // The new owner, or none when the owner quit, its window went or it
        // let the selection go.
        m_tray.owner = change->owner;
        QTimer::singleShot(0, this, &DesktopTrayWatch::tell);
        return true;
    }

private slots:
    void askBus()
    {
        QDBusMessage get = QDBusMessage::createMethodCall(QString::fromLatin1(kWatcherService),
                                                          QString::fromLatin1(kWatcherPath),
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Get"));
        get << QString::fromLatin1(kWatcherService) << QStringLiteral("IsStatusNotifierHostRegistered");
        auto* answer = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(get), this);
        connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
            const QDBusPendingReply<QDBusVariant> reply = *call;
            call->deleteLater();
            m_busHost = !reply.isError() && reply.value().variant().toBool() ? Bus::Host : Bus::None;
            tell();
        });
    }
    void busWatcherGone()
    {
        m_busHost = Bus::None;
        tell();
    }

private:
    enum class Bus { Unknown, Host, None };

    // The owner of the selection, followed through the selection's own
    // events (XFixes) on Qt's connection, delivered to a window of the
    // watch's own: each says who owns it now, so no change in between is
    // missed and no further question is needed.
    void watchX11()
    {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
        if (!connection)
            return;
        const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
        if (!xfixes || !xfixes->present)
            return;  // no way to follow it: counted as no X11 tray
        // The tray of the screen Qt's connection has as its default, where
        // Qt's tray icons dock; unknown, it is counted as no X11 tray.
        const int screen = defaultScreenOf(*x11);
        if (screen < 0)
            return;
        xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screen && roots.rem; ++i)
            xcb_screen_next(&roots);
        if (!roots.rem)
            return;
        const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen);
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.constData()), nullptr);
        m_tray.atom = atom ? atom->atom : 0;
        std::free(atom);
        if (!m_tray.atom)
            return;
        // The version Qt asks for as well: selection events need one first.
        std::free(xcb_xfixes_query_version_reply(
            connection, xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
            nullptr));
        m_tray.window = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, m_tray.window, roots.data->root, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_generic_error_t* error = xcb_request_check(
            connection, xcb_xfixes_select_selection_input_checked(
                            connection, m_tray.window, m_tray.atom,
                            XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE));
        if (error) {
            std::free(error);
            xcb_destroy_window(connection, m_tray.window);
            xcb_flush(connection);
            return;
        }
        m_connection = connection;
        m_tray.notifyEvent = quint8(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY);
        follow();
        // The owner now, asked once the changes are followed; changes from
        // before this question come with an earlier sequence number, and
        // before the mark sent after it.
        const xcb_get_selection_owner_cookie_t asked = xcb_get_selection_owner(m_connection, m_tray.atom);
        m_tray.ownerRead = asked.sequence;
        xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(m_connection, asked, nullptr);
        m_tray.owner = owner ? owner->owner : 0;
        std::free(owner);
        xcb_client_message_event_t mark{};
        mark.response_type = XCB_CLIENT_MESSAGE;
        mark.format = 32;
        mark.window = m_tray.window;
        mark.type = m_tray.atom;
        xcb_send_event(m_connection, 0, m_tray.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&mark));
        xcb_flush(m_connection);
    }

    // The selection's events, from Qt's connection or a test, to the filter.
    void follow()
    {
        m_following = true;
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    // Qt's own session-bus connection, which its tray icons use too: events
    // of the watcher and questions that never wait for the answer.
    void watchBus()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            m_busHost = Bus::None;
            return;
        }
        auto* watcher = new QDBusServiceWatcher(QString::fromLatin1(kWatcherService), bus,
                                                QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, &DesktopTrayWatch::busWatcherGone);
        connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, &DesktopTrayWatch::askBus);
        for (const char* change : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"})
            bus.connect(QString(), QString::fromLatin1(kWatcherPath), QString::fromLatin1(kWatcherService),
                        QString::fromLatin1(change), this, SLOT(askBus()));
        askBus();
    }

    void tell()
    {
        if (!m_told && !m_tray.owner && m_busHost == Bus::None) {
            m_told = true;
            emit gone();
        }
    }

    xcb_connection_t* m_connection = nullptr;  // Qt's, set while the selection is followed there
    bool m_following = false;                  // the filter is installed
    TraySelection m_tray;                      // its owner kept up to date
    bool m_caughtUp = false;                   // an event at or past the question has come
    Bus m_busHost = Bus::Unknown;
    bool m_told = false;
};

}  // namespace

std::unique_ptr<TrayWatch> watchDesktopTray() { return std::make_unique<DesktopTrayWatch>(); }

std::unique_ptr<TrayWatch> watchTraySelection(const TraySelection& selection)
{
    return std::make_unique<DesktopTrayWatch>(selection);
}

}  // namespace platform

#include "tray_watch.moc"

// Xlib's names clash with Qt's: it comes after everything else.
#include <X11/Xlib.h>

namespace platform {
namespace {

int defaultScreenOf(QNativeInterface::QX11Application& x11)
{
    // Qt's X11 platform opens its connection through Xlib where it is built
    // with it, and takes Xlib's default screen as its own.
    Display* display = x11.display();
    return display ? DefaultScreen(display) : -1;
}

}  // namespace
}  // namespace platform

// The desktop's system tray, followed by events rather than asked in turn:
// asking through Qt opens a session-bus connection each time where a
// status-notifier watcher runs, and waits for a panel that may hang.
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

namespace platform {

namespace {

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
    ~DesktopTrayWatch() override
    {
        if (m_connection)
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || !m_trayOwner)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY &&
            reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == m_trayOwner) {
            // Another tray may have taken the selection meanwhile.
            followTrayOwner();
            QTimer::singleShot(0, this, &DesktopTrayWatch::tell);
        }
        return false;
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

    void watchX11()
    {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!x11 || !x11->connection())
            return;
        m_connection = x11->connection();
        // The screen the connection's display names (":0.1" is screen 1).
        char* host = nullptr;
        int display = 0, screen = 0;
        if (!xcb_parse_display(nullptr, &host, &display, &screen))
            screen = 0;
        std::free(host);
        const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen);
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, name.size(), name.constData()), nullptr);
        m_selection = atom ? atom->atom : 0;
        std::free(atom);
        QCoreApplication::instance()->installNativeEventFilter(this);
        followTrayOwner();
    }

    // The selection's owner now, whose end the filter then hears of. One
    // round trip to the X server each, not to the tray.
    void followTrayOwner()
    {
        m_trayOwner = 0;
        if (!m_selection)
            return;
        xcb_get_selection_owner_reply_t* owner =
            xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, m_selection), nullptr);
        const xcb_window_t window = owner ? owner->owner : 0;
        std::free(owner);
        if (!window)
            return;
        const quint32 mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_generic_error_t* error = xcb_request_check(
            m_connection, xcb_change_window_attributes_checked(m_connection, window, XCB_CW_EVENT_MASK, &mask));
        const bool goneAlready = error != nullptr;
        std::free(error);
        if (goneAlready)
            return;
        m_trayOwner = window;
        // Gone between the question and the watch: the owner is no more.
        xcb_get_selection_owner_reply_t* again =
            xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, m_selection), nullptr);
        if (!again || again->owner != window)
            m_trayOwner = 0;
        std::free(again);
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
        if (!m_told && !m_trayOwner && m_busHost == Bus::None) {
            m_told = true;
            emit gone();
        }
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_atom_t m_selection = 0;
    xcb_window_t m_trayOwner = 0;
    Bus m_busHost = Bus::Unknown;
    bool m_told = false;
};

}  // namespace

std::unique_ptr<TrayWatch> watchDesktopTray() { return std::make_unique<DesktopTrayWatch>(); }

}  // namespace platform

#include "tray_watch.moc"

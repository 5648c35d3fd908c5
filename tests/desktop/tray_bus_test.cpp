// The tray watch of the real program on a session bus with a status-notifier
// watcher: no bus connection per look at the tray.
#include "desktop/desktop.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using desktop::session;
using desktop::waitFor;
using desktop::X11;
using desktop::XWindow;

namespace {

// A status-notifier watcher on the program's session bus that has a host
// (a panel) registered, as on desktops whose panels show such items.
class StandInWatcher : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
public:
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList items() const { return m_items; }
    int newIcons = 0;

public slots:
    void RegisterStatusNotifierItem(const QString& service)
    {
        m_items << (service.startsWith(u'/') ? message().service() + service : service);
    }
    void RegisterStatusNotifierHost(const QString&) {}
    void iconChanged() { ++newIcons; }

private:
    QStringList m_items;
};

// A session bus of the test's own (dbus-daemon), its address, and the number
// of connections it has taken so far: the bus names each new connection
// with the next number.
class PrivateBus {
public:
    ~PrivateBus()
    {
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.kill();
            m_daemon.waitForFinished();
        }
    }
    bool start()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                        QStringLiteral("--address=unix:dir=") + m_folder.path()});
        if (!waitFor([&] { return m_daemon.canReadLine() || m_daemon.state() == QProcess::NotRunning; }))
            return false;
        address = QString::fromUtf8(m_daemon.readLine().trimmed());
        return !address.isEmpty();
    }
    // Connections made so far, the one asking included.
    int connectionsMade()
    {
        const QString name = QStringLiteral("vmr-count-%1").arg(++m_counts);
        int made = -1;
        {
            QDBusConnection probe = QDBusConnection::connectToBus(address, name);
            const QString unique = probe.baseService();  // ":1.N"
            bool ok = false;
            made = unique.section(u'.', 1).toInt(&ok);
            if (!ok)
                made = -1;
        }
        QDBusConnection::disconnectFromBus(name);
        return made;
    }

    QString address;

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    int m_counts = 0;
};

// The real program, whose window the test finds by its process.
XWindow programWindow(qint64 pid)
{
    for (XWindow window : session().x().stacking())
        if (session().x().property(window, "_NET_WM_PID").value(0) == pid &&
            session().x().screenGeometry(window).height() > 461)
            return window;
    return 0;
}

// The program in standby behind a status-notifier tray: however long it
// waits there, it opens no bus connection (asking Qt whether a tray exists
// opened one each time, every half second); and when the watcher leaves the
// bus, the window is minimised within 2 s.
TEST(StandbyOnASessionBus, NoBusConnectionWhileWaitingAndTheWatcherGoingAwayMinimises)
{
    // The status-notifier tray alone: no X11 tray.
    ASSERT_TRUE(session().stopTray());
    PrivateBus bus;
    ASSERT_TRUE(bus.start()) << "dbus-daemon (package dbus-daemon) is needed";
    QDBusConnection own = QDBusConnection::connectToBus(bus.address, QStringLiteral("vmr-standin-watcher"));
    ASSERT_TRUE(own.isConnected());
    StandInWatcher watcher;
    ASSERT_TRUE(own.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                                   QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
    ASSERT_TRUE(own.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
    ASSERT_TRUE(own.connect(QString(), QString(), QStringLiteral("org.kde.StatusNotifierItem"),
                            QStringLiteral("NewIcon"), &watcher, SLOT(iconChanged())));

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/Vmr_tk5"), QStringList());
    XWindow window = 0;
    ASSERT_TRUE(waitFor([&] {
        window = programWindow(program.processId());
        return window && session().x().viewable(window) && session().x().activeWindow() == window;
    }, 10000));

    // "Свернуть": the toolbar's first button, right under the menu bar.
    const QRect client = session().x().screenGeometry(window);
    const QPoint standby = client.topLeft() + QPoint(72, client.height() - 461 + 22);
    ASSERT_TRUE(desktop::click(standby));
    ASSERT_TRUE(waitFor([&] { return !session().x().viewable(window) && !watcher.items().isEmpty(); }))
        << "not behind the tray icon";

    // Four changes of the icon's picture, one a second.
    const int before = bus.connectionsMade();
    const int icons = watcher.newIcons;
    ASSERT_TRUE(waitFor([&] { return watcher.newIcons >= icons + 4; }, 10000));
    const int after = bus.connectionsMade();
    EXPECT_EQ(after - before - 1, 0) << "bus connections the program made in standby";

    own.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    EXPECT_TRUE(waitFor([&] { return session().x().wmState(window) == X11::Iconic; }, 2000))
        << "WM_STATE " << session().x().wmState(window);

    program.kill();
    program.waitForFinished();
    QDBusConnection::disconnectFromBus(QStringLiteral("vmr-standin-watcher"));
}

}  // namespace

#include "tray_bus_test.moc"

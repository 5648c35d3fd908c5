// The tray watch of the real program on a session bus of the suite's own:
// with a status-notifier watcher, no bus connection per look at the tray;
// with none, an X11 tray that quits leaves no tray.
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
    desktop::ChildProcess m_daemon;
    int m_counts = 0;
};

// A connection of the test's own to the bus, let go with the object.
class BusConnection {
public:
    BusConnection(const QString& address, const QString& name)
        : connection(QDBusConnection::connectToBus(address, name)), m_name(name)
    {
    }
    ~BusConnection() { QDBusConnection::disconnectFromBus(m_name); }

    QDBusConnection connection;

private:
    QString m_name;
};

// The real program on the suite's desktop and the session bus at `address`.
bool startOnBus(desktop::Program& program, const QString& address)
{
    QProcessEnvironment bus;
    bus.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    return program.start(session().x(), {}, bus);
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
    BusConnection own(bus.address, QStringLiteral("vmr-standin-watcher"));
    ASSERT_TRUE(own.connection.isConnected());
    StandInWatcher watcher;
    ASSERT_TRUE(own.connection.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                                              QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
    ASSERT_TRUE(own.connection.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
    ASSERT_TRUE(own.connection.connect(QString(), QString(), QStringLiteral("org.kde.StatusNotifierItem"),
                                       QStringLiteral("NewIcon"), &watcher, SLOT(iconChanged())));

    desktop::Program program;
    ASSERT_TRUE(startOnBus(program, bus.address));
    ASSERT_TRUE(program.pressStandby());
    ASSERT_TRUE(waitFor([&] { return program.hiddenInStandby() && !watcher.items().isEmpty(); }))
        << "not behind the tray icon";

    // Four changes of the icon's picture, one a second.
    const int before = bus.connectionsMade();
    const int icons = watcher.newIcons;
    ASSERT_TRUE(waitFor([&] { return watcher.newIcons >= icons + 4; }, 10000));
    const int after = bus.connectionsMade();
    EXPECT_EQ(after - before - 1, 0) << "bus connections the program made in standby";

    own.connection.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    EXPECT_TRUE(waitFor([&] { return program.minimised(); }, 2000))
        << "WM_STATE " << session().x().wmState(program.window);
}

// The common X11 desktop: a session bus where no status-notifier watcher
// runs, whose answer is an error, and an X11 tray. The program waits behind
// the X11 tray's icon; when that tray quits, none is left, and the window is
// minimised within 2 s.
TEST(StandbyOnASessionBus, ABusWithoutAWatcherIsNoTrayWhenTheX11TrayQuits)
{
    ASSERT_TRUE(session().x().selectionOwner("_NET_SYSTEM_TRAY_S0") || session().startTray());
    PrivateBus bus;
    ASSERT_TRUE(bus.start()) << "dbus-daemon (package dbus-daemon) is needed";
    desktop::Program program;
    ASSERT_TRUE(startOnBus(program, bus.address));
    ASSERT_TRUE(program.pressStandby());
    ASSERT_TRUE(waitFor([&] { return program.hiddenInStandby(); })) << "not behind the tray icon";
    ASSERT_TRUE(session().stopTray());
    EXPECT_TRUE(waitFor([&] { return program.minimised(); }, 2000))
        << "WM_STATE " << session().x().wmState(program.window);
}

}  // namespace

#include "tray_bus_test.moc"

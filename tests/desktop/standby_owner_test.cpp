// The main window on the suite's desktop: owned windows above a stay-on-top
// main window after a tray standby, Alt+Space on a focused button, and the
// tray watch of the real program on a session bus with a status-notifier
// watcher (no bus connection per look at the tray).
#include "common/app_fixture.h"
#include "common/keyboard.h"
#include "desktop/desktop.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdlib>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

using desktop::session;
using desktop::waitFor;
using desktop::X11;
using desktop::XWindow;
using testing_support::AppFixture;

namespace {

bool trayUp()
{
    return (session().x().selectionOwner("_NET_SYSTEM_TRAY_S0") || session().startTray()) &&
           waitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); });
}

// `upper` lies above `lower` in the window manager's stacking order.
bool above(XWindow upper, XWindow lower)
{
    const QList<XWindow> order = session().x().stacking();
    return order.contains(upper) && order.contains(lower) && order.indexOf(upper) > order.indexOf(lower);
}

// A key (press and release) sent to `window` through the X server, with the
// modifier `state`, as a window manager that leaves the key alone passes it
// on. Openbox keeps Alt+Space from the keyboard for its window menu (and
// xdotool types into the focused window from the keyboard), so the key goes
// to the window itself.
bool sendKey(XWindow window, xcb_keysym_t keysym, quint16 state)
{
    xcb_connection_t* c = xcb_connect(session().display().constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    const xcb_setup_t* setup = xcb_get_setup(c);
    xcb_keycode_t code = 0;
    if (auto* map = xcb_get_keyboard_mapping_reply(
            c, xcb_get_keyboard_mapping(c, setup->min_keycode, setup->max_keycode - setup->min_keycode + 1), nullptr)) {
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map);
        const int count = xcb_get_keyboard_mapping_keysyms_length(map);
        for (int i = 0; i < count && !code; ++i)
            if (symbols[i] == keysym)
                code = xcb_keycode_t(setup->min_keycode + i / map->keysyms_per_keycode);
        std::free(map);
    }
    for (const std::uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
        xcb_key_press_event_t event{};
        event.response_type = type;
        event.detail = code;
        event.time = XCB_CURRENT_TIME;
        event.root = xcb_setup_roots_iterator(setup).data->root;
        event.event = window;
        event.same_screen = 1;
        event.state = state;
        xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    }
    // A round trip: the server has passed the keys on before this connection ends.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    const bool sent = !xcb_connection_has_error(c) && code;
    xcb_disconnect(c);
    return sent;
}

class StandbyDesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(trayUp());
        app = std::make_unique<AppFixture>();
        ASSERT_TRUE(waitFor([this] { return x().activeWindow() == mainId() && QApplication::activeWindow() == &w(); }));
    }
    void TearDown() override { app.reset(); }

    TForm5& w() { return app->main(); }
    X11& x() { return session().x(); }
    XWindow mainId() { return XWindow(w().windowHandle()->winId()); }
    XWindow previewId() { return XWindow(app->preview().windowHandle()->winId()); }

    // The tray icon's own window, while it is shown.
    static XWindow trayIconWindow()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("QSystemTrayIconSys") && widget->isVisible())
                return XWindow(widget->winId());
        return 0;
    }

    std::unique_ptr<AppFixture> app;
};

// Stay on top, the preview open, standby behind the tray icon and back by a
// click on it, with the same native window: the preview is above the main
// window at once and after a click on the main window.
TEST_F(StandbyDesktopTest, PreviewStaysAboveTheStayOnTopWindowAfterATrayStandby)
{
    QTest::mouseClick(w().BtnProperties, Qt::LeftButton);
    ASSERT_TRUE(w().stayOnTop());
    ASSERT_TRUE(waitFor([this] { return x().viewable(mainId()) && x().activeWindow() == mainId(); }));
    ASSERT_TRUE(app->clickItem("abcButtonList1", QStringLiteral("Двутавры дополнительной серии (Д)")));
    app->hoverActivePage();
    QTest::mouseClick(w().BtnView, Qt::LeftButton);
    ASSERT_TRUE(app->preview().isVisible());
    ASSERT_TRUE(waitFor([this] { return x().viewable(previewId()) && above(previewId(), mainId()); }));

    for (int standby = 1; standby <= 2; ++standby) {
        SCOPED_TRACE(standby);
        const XWindow before = mainId();
        QTest::mouseClick(w().BtnFax, Qt::LeftButton);
        // The icon shown in the tray, at a place that no longer moves (the
        // tray may still be placing it).
        XWindow icon = 0;
        QRect place;
        int sameReads = 0;
        ASSERT_TRUE(waitFor([&] {
            icon = trayIconWindow();
            const bool shown = !x().viewable(mainId()) && icon && x().viewable(icon) && x().parent(icon) != x().root();
            const QRect now = shown ? x().screenGeometry(icon) : QRect();
            sameReads = shown && now == place ? sameReads + 1 : 0;
            place = now;
            return sameReads >= 10;
        }));
        ASSERT_TRUE(desktop::click(place.center()));
        ASSERT_TRUE(waitFor([this] { return !w().inStandby() && x().viewable(mainId()); }));
        ASSERT_EQ(mainId(), before);  // the case where the window manager kept no owner
        EXPECT_TRUE(waitFor([this] { return above(previewId(), mainId()); }, 2000))
            << "stacking " << x().stacking().indexOf(previewId()) << " over " << x().stacking().indexOf(mainId());
        // The icon's click is over once the icon has gone.
        ASSERT_TRUE(waitFor([this] { return !w().RxTrayIcon1->isVisible(); }));
        const QPoint statusBar = w().StatusPanel0->mapToGlobal(w().StatusPanel0->rect().center());
        x().requestActivation(previewId());
        ASSERT_TRUE(waitFor([this] { return x().activeWindow() == previewId(); }));
        ASSERT_TRUE(desktop::click(statusBar));
        ASSERT_TRUE(waitFor([this] { return x().activeWindow() == mainId(); }));
        EXPECT_TRUE(waitFor([this] { return above(previewId(), mainId()); }, 2000));
    }
}

// Alt+Space on the focused button, through the X server and Qt's keyboard
// handling, presses nothing; Return, sent after it, then presses it once
// (another key: the events carry no time of their own, and Qt takes a
// release and a press of one key at the same time for a key held down).
TEST_F(StandbyDesktopTest, AltSpacePressesNoButton)
{
    const struct {
        int page;
        const char* button;
    } cases[] = {{8, "Button17"}, {60, "NumBtn7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        w().abcButtonList10ClickItem(c.page);
        app->host().finishAnimation();
        auto* button = ui::control<ui::TButton>(app->activePage(), c.button);
        ASSERT_TRUE(button);
        int presses = 0;
        const ui::Handler press = button->OnClick;
        button->OnClick = [&] {
            ++presses;
            press();
        };
        button->setFocus();
        ASSERT_TRUE(waitFor([&] { return button->hasFocus() && QApplication::activeWindow() == &w(); }));
        const xcb_keysym_t space = 0x20, enter = 0xff0d;
        ASSERT_TRUE(sendKey(mainId(), space, XCB_MOD_MASK_1));  // Alt
        ASSERT_TRUE(sendKey(mainId(), enter, 0));
        // Return came after Alt+Space: once it has pressed, both have arrived.
        EXPECT_TRUE(waitFor([&] { return presses > 0; }));
        EXPECT_EQ(presses, 1);
        button->OnClick = press;
    }
}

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

#include "standby_owner_test.moc"

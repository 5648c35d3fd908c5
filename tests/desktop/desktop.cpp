/*
 * Starts and drives a throwaway X desktop for tests: an Xvfb server with two screens, openbox as
 * window manager and trayer as system tray, then offers xcb queries and xdotool input against it.
 * Process forks and reaps a program, Server reads the display number Xvfb reports through a pipe,
 * and X11 wraps one xcb connection with property reads, sent events and a ping that waits for its
 * answer. Session::start must come first: it checks the programs, optionally splits screen 0 into
 * xrandr monitors, then starts server, window manager and tray, each only once the one before is
 * seen working; stop undoes them in reverse. The free functions and Program act on the display
 * that session() holds, and waitFor polls their conditions while letting Qt run its events when an
 * application exists.
 */
#include "desktop/desktop.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTest>
#include <QThread>
#include <QWindow>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

// Passed to execve, so a forked program inherits the current environment, including a DISPLAY or
// XDG_CONFIG_HOME set just before the fork.
extern char** environ;

namespace desktop {

namespace {

// Looked up on PATH by Session::start; any that is missing makes start fail with the missing names
// joined.
const char* const kPrograms[] = {"Xvfb", "openbox", "trayer", "xdotool", "xrandr"};

// The tray selection of screen 0, where the suite's tray runs.
const char kTraySelection[] = "_NET_SYSTEM_TRAY_S0";

// Size of screen 0 when no monitors are given; with monitors the screen is sized to hold them
// instead.
const int kScreenWidth = 1280;
const int kScreenHeight = 1024;
// Monitors that split the first screen, for a row that needs them: their
// geometries ("800x600+0+0,1920x1080+800+0"); the screen then just holds them.
const char kMonitors[] = "VMR_DESKTOP_MONITORS";
// The second screen, for the program shown there; room for its main window.
const int kSecondScreenWidth = 1024;
const int kSecondScreenHeight = 768;
// The tray's panel, of a fixed width at the top right, so that an icon keeps
// its place once it shows.
const int kTrayWidth = 120;
const int kTrayHeight = 24;

// Owns a reply that xcb allocated with malloc, handing it to std::free when it goes out of scope.
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// A null reply (a failed request) gives an empty Reply, which tests false.
template <class T>
Reply<T> reply(T* r)
{
    return Reply<T>(r, &std::free);
}

}  // namespace

// Polls `condition` every 5 ms until it holds or `ms` has passed. With a QCoreApplication it waits
// through QTest::qWait, so Qt delivers events and a condition that depends on Qt can change;
// before the application exists it only sleeps.
bool waitFor(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        // Past the deadline the condition is asked once more, so one that turned true during the
        // last sleep still counts: with ms 100, a check after 101 ms returns that last answer.
        if (clock.elapsed() > ms)
            return condition();
        if (QCoreApplication::instance())
            QTest::qWait(5);
        else
            QThread::msleep(5);
    }
    return true;
}

// Process

bool Process::start(const QStringList& argv, int keep)
{
    // Stops any child started before, so one Process tracks at most one pid.
    stop();
    // An unresolved program fails here, before any fork.
    const QString path = QStandardPaths::findExecutable(argv.value(0));
    if (path.isEmpty())
        return false;
    // Everything the new process needs is made here: between fork and exec
    // only async-signal-safe calls may run.
    std::vector<QByteArray> args{QFile::encodeName(path)};
    for (int i = 1; i < argv.size(); ++i)
        args.push_back(argv[i].toLocal8Bit());
    // Pointers into `args`, which the child's copy of memory keeps alive until execve.
    std::vector<char*> raw;
    for (QByteArray& a : args)
        raw.push_back(a.data());
    raw.push_back(nullptr);
    // Taken before the fork so the child can tell whether its parent died before prctl took
    // effect.
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        // The child is killed once the parent dies, so no program outlives a crashed test.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A parent that died between fork and prctl leaves the child reparented, with another
        // parent pid; it quits rather than run orphaned.
        if (getppid() != parent)
            _exit(127);
        // The programs' output goes to /dev/null; if it cannot be opened the child keeps the
        // inherited streams.
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0) {
            dup2(null, 0);
            dup2(null, 1);
            dup2(null, 2);
        }
        // Clears the close-on-exec flag of the one descriptor named by `keep`, so it alone of the
        // caller's O_CLOEXEC descriptors survives execve; Server passes the write end of its pipe.
        if (keep >= 0)
            fcntl(keep, F_SETFD, 0);
        // No core file of a program that crashes (Xvfb without XFixes, as a
        // client leaves).
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        execve(raw[0], raw.data(), environ);
        // Reached only when execve fails; the parent then sees an exited child through running().
        _exit(127);
    }
    // True once the fork succeeds, not once the program runs: a failed exec shows only later.
    m_pid = pid;
    return true;
}

// Sends SIGTERM and polls every 2 ms; after 3 s it sends SIGKILL and waits blocking. Both ways
// reap the child, so no zombie stays.
void Process::stop()
{
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    QElapsedTimer clock;
    clock.start();
    while (waitpid(m_pid, nullptr, WNOHANG) == 0) {
        if (clock.elapsed() > 3000) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            break;
        }
        QThread::msleep(2);
    }
    // Forgotten, so a second stop or running() does nothing.
    m_pid = -1;
}

// waitpid gives 0 only while the child still runs; any other result means it has been reaped or is
// unknown, and the pid is forgotten.
bool Process::running()
{
    if (m_pid <= 0)
        return false;
    if (waitpid(m_pid, nullptr, WNOHANG) == 0)
        return true;
    m_pid = -1;
    return false;
}

// ChildProcess

ChildProcess::ChildProcess()
{
    // The modifier runs in the child between fork and exec, so QProcess children also die with the
    // test process.
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// Kills a child still running and waits up to 3 s for it, so the child does not outlive the
// object.
ChildProcess::~ChildProcess()
{
    if (state() != QProcess::NotRunning) {
        kill();
        waitForFinished(3000);
    }
}

// X11

X11::~X11() { disconnect(); }

// Drops any earlier connection first. xcb_connect sets `screen` from the display name, so ":5.1"
// selects screen 1.
bool X11::connect(const QByteArray& display)
{
    disconnect();
    int screen = 0;
    m_connection = xcb_connect(display.constData(), &screen);
    if (xcb_connection_has_error(m_connection)) {
        disconnect();
        return false;
    }
    // Walks the server's root list to that screen; a display naming a screen the server lacks
    // fails.
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screen && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        disconnect();
        return false;
    }
    // Fields are set only on success, so a failed connect leaves the object disconnected.
    m_root = it.data->root;
    m_display = display;
    m_screen = screen;
    return true;
}

// Resets every field, the queued messages too, so a later connect starts fresh; a null connection
// is skipped, so it may be called repeatedly.
void X11::disconnect()
{
    if (m_connection)
        xcb_disconnect(m_connection);
    m_connection = nullptr;
    m_root = 0;
    m_display.clear();
    m_screen = 0;
    m_messages.clear();
}

// A round trip per call. only_if_exists is 0, so a new name is created rather than refused; a
// failed request yields XCB_ATOM_NONE.
std::uint32_t X11::atom(const char* name)
{
    auto r = reply(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : std::uint32_t(XCB_ATOM_NONE);
}

// Reads up to 1024 32-bit units of any type. No connection, window 0, a missing property or one
// not in 32-bit format all give an empty list.
QList<std::uint32_t> X11::property(XWindow window, const char* name)
{
    QList<std::uint32_t> values;
    if (!m_connection || !window)
        return values;
    auto r = reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr));
    if (!r || r->format != 32)
        return values;
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
    // The value length is in bytes here, so 8 bytes give 2 values.
    for (int i = 0; i < xcb_get_property_value_length(r.get()) / 4; ++i)
        values.append(data[i]);
    return values;
}

// A window without WM_STATE counts as Withdrawn.
int X11::wmState(XWindow window) { return int(property(window, "WM_STATE").value(0, Withdrawn)); }

// Viewable means mapped with every ancestor mapped; a failed request, as for a destroyed window,
// gives false.
bool X11::viewable(XWindow window)
{
    auto r = reply(xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window),
                                                   nullptr));
    return r && r->map_state == XCB_MAP_STATE_VIEWABLE;
}

// A window manager is taken to be running when the root carries _NET_SUPPORTING_WM_CHECK.
bool X11::managed() { return !property(m_root, "_NET_SUPPORTING_WM_CHECK").isEmpty(); }

// Under a window manager, its client list; without one, every direct child of the root, mapped or
// not.
QList<XWindow> X11::topLevels()
{
    if (managed())
        return property(m_root, "_NET_CLIENT_LIST");
    QList<XWindow> children;
    auto r = reply(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
    if (r) {
        const xcb_window_t* child = xcb_query_tree_children(r.get());
        // The children pointer lies inside the reply, so the list is copied before the reply is
        // freed.
        children = QList<XWindow>(child, child + xcb_query_tree_children_length(r.get()));
    }
    return children;
}

// 0 when nothing is active or no window manager sets the property.
XWindow X11::activeWindow() { return property(m_root, "_NET_ACTIVE_WINDOW").value(0, 0); }

XWindow X11::transientFor(XWindow window) { return property(window, "WM_TRANSIENT_FOR").value(0, 0); }

QList<XWindow> X11::stacking() { return property(m_root, "_NET_CLIENT_LIST_STACKING"); }

// 0 when the selection has no owner or the request fails.
XWindow X11::selectionOwner(const char* name)
{
    auto r = reply(xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, atom(name)),
                                                 nullptr));
    return r ? r->owner : 0;
}

void X11::setSelectionOwner(const char* name, XWindow window)
{
    // Flushed so the request reaches the server before a query on this or another connection.
    xcb_set_selection_owner(m_connection, window, atom(name), XCB_CURRENT_TIME);
    xcb_flush(m_connection);
}

// An unmapped 10x10 child of the root with default attributes; the caller destroys it.
XWindow X11::createWindow()
{
    const XWindow window = xcb_generate_id(m_connection);
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, m_root, 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_flush(m_connection);
    return window;
}

void X11::setMapped(XWindow window, bool mapped)
{
    if (mapped)
        xcb_map_window(m_connection, window);
    else
        xcb_unmap_window(m_connection, window);
    xcb_flush(m_connection);
}

void X11::destroyWindow(XWindow window)
{
    xcb_destroy_window(m_connection, window);
    xcb_flush(m_connection);
}

// A window that no longer exists makes the request fail and gives 0, which is how stopTray and
// SelectionOwner::quit see a window gone.
XWindow X11::parent(XWindow window)
{
    auto r = reply(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr));
    return r ? r->parent : 0;
}

// Size comes from the window's geometry, place from translating its origin into root coordinates,
// so a window reparented into a frame still gives its place on the screen; either request failing
// gives an empty QRect.
QRect X11::screenGeometry(XWindow window)
{
    auto size = reply(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    auto place = reply(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr));
    return size && place ? QRect(place->dst_x, place->dst_y, size->width, size->height) : QRect();
}

// A client message with empty data, sent to the window itself with no event mask, so it goes to
// the window's owner only.
void X11::sendMessage(XWindow window, const char* type)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(type);
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(m_connection);
}

void X11::requestActivation(XWindow window)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 2;  // from a pager or taskbar
    event.data.data32[1] = XCB_CURRENT_TIME;
    // Sent to the root with the substructure masks, where the window manager listens for
    // activation requests.
    xcb_send_event(m_connection, 0, m_root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(m_connection);
}

// Button 1 press then release at `at`, relative to the window; the root coordinates add the
// window's place on the screen.
void X11::sendClick(XWindow window, QPoint at)
{
    const QRect place = screenGeometry(window);
    for (const std::uint8_t type : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE}) {
        xcb_button_press_event_t event{};
        event.response_type = type;
        event.detail = 1;
        event.time = XCB_CURRENT_TIME;
        event.root = m_root;
        event.event = window;
        event.root_x = std::int16_t(place.x() + at.x());
        event.root_y = std::int16_t(place.y() + at.y());
        event.event_x = std::int16_t(at.x());
        event.event_y = std::int16_t(at.y());
        event.same_screen = 1;
        // The release carries button 1's mask, as the button is down until then.
        event.state = type == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    }
    xcb_flush(m_connection);
}

// Drains every pending event, keeping the type of each client message and dropping the rest, then
// tells whether a message of `type` has come since the last connect. The list is not cleared on a
// hit, so once true it stays true.
bool X11::messageCame(const char* type)
{
    while (xcb_generic_event_t* e = xcb_poll_for_event(m_connection)) {
        // The top bit marks an event sent by a client; it is masked off so sent messages match
        // too.
        if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE)
            m_messages.append(reinterpret_cast<const xcb_client_message_event_t*>(e)->type);
        std::free(e);
    }
    return m_messages.contains(atom(type));
}

bool X11::ping(XWindow window, int ms)
{
    // Qt answers on the root window, to the window manager's events.
    const std::uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY, none = 0;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &structure);
    // `mark` grows with each ping, so a late answer to an earlier ping does not count for this
    // one.
    const std::uint32_t protocols = atom("WM_PROTOCOLS"), ping = atom("_NET_WM_PING"), mark = ++m_pings;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = protocols;
    event.data.data32[0] = ping;
    event.data.data32[1] = mark;  // in the place of a time, as the answer repeats it
    event.data.data32[2] = window;
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(m_connection);
    bool answered = false;
    const auto readEvents = [&] {
        while (xcb_generic_event_t* e = xcb_poll_for_event(m_connection)) {
            const auto* answer = reinterpret_cast<const xcb_client_message_event_t*>(e);
            if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                // Only the answer that repeats this ping's window, protocol and mark counts; other
                // client messages are kept for messageCame.
                if (answer->window == m_root && answer->type == protocols && answer->data.data32[0] == ping &&
                    answer->data.data32[1] == mark && answer->data.data32[2] == window)
                    answered = true;
                else
                    m_messages.append(answer->type);
            }
            std::free(e);
        }
        return answered;
    };
    waitFor(readEvents, ms);
    // Resets this connection's event mask on the root to nothing, ending the selection made above.
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &none);
    // A round trip, so that no event of the root window stays behind in the queue.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    // Reads what came before the round trip, so an answer that arrived during it still counts.
    readEvents();
    return answered;
}

// Server

bool Server::start(const QStringList& options)
{
    // Stops a server started before, so one Server holds at most one display.
    stop();
    // The server writes the display number it found free to this pipe once it listens.
    int pipe[2];
    // Both ends are close-on-exec; Process::start clears the flag on the write end only, so the
    // read end does not leak into Xvfb.
    if (pipe2(pipe, O_CLOEXEC) != 0)
        return false;
    const bool started =
        m_process.start(QStringList{QStringLiteral("Xvfb"), QStringLiteral("-displayfd"), QString::number(pipe[1]),
                                    QStringLiteral("-nolisten"), QStringLiteral("tcp")} +
                            options,
                        pipe[1]);
    // The parent's copy of the write end is closed so that, once Xvfb exits without writing, read
    // sees end of file and the loop ends.
    close(pipe[1]);
    QByteArray number;
    QElapsedTimer clock;
    clock.start();
    // Reads a byte at a time, polling 100 ms at a time, until a newline or 20 s; "5\n" becomes the
    // display ":5".
    while (started && !number.endsWith('\n') && clock.elapsed() < 20000) {
        pollfd p{pipe[0], POLLIN, 0};
        if (poll(&p, 1, 100) > 0) {
            char c;
            // End of file (the server quit) or a read error ends the wait.
            if (read(pipe[0], &c, 1) != 1)
                break;
            number += c;
        }
    }
    close(pipe[0]);
    // Without a full line the server is stopped and start fails with no display set.
    if (!number.endsWith('\n')) {
        m_process.stop();
        return false;
    }
    m_display = ':' + number.trimmed();
    return true;
}

void Server::stop()
{
    m_process.stop();
    m_display.clear();
}

// Qt's events

namespace {

// Sees the suite's marker come through Qt's connection.
class Marker : public QAbstractNativeEventFilter {
public:
    explicit Marker(std::uint32_t type) : m_type(type) {}
    // Takes only client messages of its own type from Qt's xcb events and returns true for them,
    // so Qt does not handle the marker itself.
    bool nativeEventFilter(const QByteArray& kind, void* message, qintptr*) override
    {
        const auto* event = static_cast<const xcb_client_message_event_t*>(message);
        if (kind != "xcb_generic_event_t" || (event->response_type & 0x7f) != XCB_CLIENT_MESSAGE ||
            event->type != m_type)
            return false;
        seen = true;
        return true;
    }
    bool seen = false;

private:
    std::uint32_t m_type;
};

}  // namespace

// On a platform other than xcb there is nothing to wait for and it returns true at once. Otherwise
// it sends a marker message to a window of its own and waits until Qt's connection sees it: the
// server sends events to a connection in the order it makes them, so seeing the marker means Qt
// has read what the server sent it before.
bool qtHasCaughtUp()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    QWindow window;
    // Creating the window gives it a native id without showing it.
    window.create();
    X11& x = session().x();
    Marker marker(x.atom("_VMR_DESKTOP_SUITE_MARKER"));
    QCoreApplication::instance()->installNativeEventFilter(&marker);
    x.sendMessage(XWindow(window.winId()), "_VMR_DESKTOP_SUITE_MARKER");
    const bool seen = waitFor([&] { return marker.seen; });
    // Removed before `marker` goes out of scope, whether seen or not.
    QCoreApplication::instance()->removeNativeEventFilter(&marker);
    return seen;
}

// Session

QString Session::start()
{
    QStringList missing;
    for (const char* program : kPrograms)
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            missing << QString::fromLatin1(program);
    if (!missing.isEmpty())
        return QStringLiteral("not found in PATH: %1 (scripts/install-deps.sh installs them)")
            .arg(missing.join(QStringLiteral(", ")));

    // With monitors, screen 0 is their union moved to the origin: "800x600+0+0,1920x1080+800+0"
    // gives 2720x1080.
    const QList<QRect> split = monitors();
    QRect screen(0, 0, kScreenWidth, kScreenHeight);
    if (!split.isEmpty()) {
        screen = QRect();
        for (const QRect& monitor : split)
            screen |= monitor;
        screen.setTopLeft(QPoint(0, 0));
    }
    // The tray stands at the top right of the first monitor.
    m_trayRight = split.isEmpty() ? screen.width() : split.first().x() + split.first().width();
    // Screen 0 as sized above and screen 1 of fixed size, both 24 bits deep.
    if (!m_server.start({QStringLiteral("-screen"), QStringLiteral("0"),
                         QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()), QStringLiteral("-screen"),
                         QStringLiteral("1"),
                         QStringLiteral("%1x%2x24").arg(kSecondScreenWidth).arg(kSecondScreenHeight)}))
        return QStringLiteral("Xvfb did not start");
    const QByteArray display = m_server.display();
    // Set so Qt and every program started later use this server.
    qputenv("DISPLAY", display);
    if (!m_x.connect(display))
        return QStringLiteral("cannot connect to Xvfb on %1").arg(QString::fromLatin1(display));
    // The split is done before the window manager starts, so it starts on the final monitors.
    if (!split.isEmpty() && !splitScreen(split))
        return QStringLiteral("xrandr did not split the screen into monitors");

    // The window manager's own settings, not the user's.
    m_configHome = QDir::tempPath() + QStringLiteral("/vmr-desktop-XXXXXX");
    QByteArray folder = QFile::encodeName(m_configHome);
    // mkdtemp replaces the XXXXXX in place, so the name is read back from `folder`.
    if (!mkdtemp(folder.data()))
        return QStringLiteral("no temporary folder");
    m_configHome = QFile::decodeName(folder);
    const QByteArray userConfig = qgetenv("XDG_CONFIG_HOME");
    // The folder is set only for openbox's fork and then restored; the environment is copied at
    // fork, so restoring afterwards does not reach openbox.
    qputenv("XDG_CONFIG_HOME", folder);
    const bool wmStarted = m_windowManager.start({QStringLiteral("openbox"), QStringLiteral("--sm-disable")});
    // isNull tells an unset variable from one set to an empty value, so either is restored as it
    // was.
    if (userConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", userConfig);
    // Up once it manages a window as it is mapped. Early in its start it
    // lets a mapped window through unmanaged, as a window of its own.
    const XWindow probe = m_x.createWindow();
    bool managing = false;
    QElapsedTimer clock;
    clock.start();
    // Maps the probe and waits 200 ms for openbox to give it WM_STATE Normal; if it does not, the
    // probe is unmapped so the next map reaches openbox anew. Gives up after 20 s or if openbox
    // did not start.
    while (wmStarted && !managing && clock.elapsed() < 20000) {
        m_x.setMapped(probe, true);
        managing = waitFor([&] { return m_x.wmState(probe) == X11::Normal; }, 200);
        if (!managing)
            m_x.setMapped(probe, false);
    }
    // Destroyed whether or not openbox took it, so no stray window remains.
    m_x.destroyWindow(probe);
    if (!managing)
        return QStringLiteral("openbox did not start");
    // An empty string means every part came up; any other is the reason start failed.
    if (!startTray())
        return QStringLiteral("trayer did not start");
    return QString();
}

// Stops the parts in the reverse order of start, then removes the window manager's settings
// folder.
void Session::stop()
{
    m_tray.stop();
    m_windowManager.stop();
    m_x.disconnect();
    m_server.stop();
    if (!m_configHome.isEmpty())
        QDir(m_configHome).removeRecursively();
    m_configHome.clear();
}

bool Session::startTray()
{
    // Qt's notice of a new tray (the tray's MANAGER message), on which it
    // replaces its tray icons' windows. Counted from a Qt that has let go of
    // the last tray, so that the one counted is the new tray's.
    std::unique_ptr<QSignalSpy> notice;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // Qt must first have let go of the previous tray, so the spy made next counts only the new
        // tray's notice.
        if (!waitFor([] { return !QSystemTrayIcon::isSystemTrayAvailable(); }))
            return false;
        // The platform's native interface is a QObject (its first base), whose
        // class has no public header.
        const auto* platform = reinterpret_cast<const QObject*>(QGuiApplication::platformNativeInterface());
        // The signal is named as a string, since no header declares it.
        notice = std::make_unique<QSignalSpy>(platform, SIGNAL(systemTrayWindowChanged(QScreen*)));
        if (!notice->isValid())
            return false;
    }
    // A panel of fixed pixel width and height at the top right, so that it lands on trayPanel().
    if (!m_tray.start({QStringLiteral("trayer"), QStringLiteral("--edge"), QStringLiteral("top"),
                       QStringLiteral("--align"), QStringLiteral("right"), QStringLiteral("--widthtype"),
                       QStringLiteral("pixel"), QStringLiteral("--width"), QString::number(kTrayWidth),
                       QStringLiteral("--height"), QString::number(kTrayHeight), QStringLiteral("--SetDockType"),
                       QStringLiteral("true"), QStringLiteral("--transparent"), QStringLiteral("false")}))
        return false;
    // Up once it owns the tray selection, its panel stands in its place and
    // Qt has had its notice.
    const QRect panel = trayPanel();
    return waitFor(
        [&] {
            // Reread on every poll, so the window kept is the owner seen last.
            m_trayWindow = m_x.selectionOwner(kTraySelection);
            // Off xcb there is no spy, and only the owner and the panel are checked.
            if (m_trayWindow == 0 || (notice && notice->isEmpty()))
                return false;
            // The panel must be a viewable managed client whose place and size on screen equal
            // trayPanel() exactly.
            for (XWindow client : m_x.property(m_x.root(), "_NET_CLIENT_LIST"))
                if (m_x.viewable(client) && m_x.screenGeometry(client) == panel)
                    return true;
            return false;
        },
        20000);
}

// With m_trayRight 800 this is the 120x24 rectangle at (680, 0).
QRect Session::trayPanel() const { return QRect(m_trayRight - kTrayWidth, 0, kTrayWidth, kTrayHeight); }

// Parses kMonitors as a comma list of WxH+X+Y; an entry that does not match, negative offsets
// included, is skipped. "800x600+0+0" gives QRect(0, 0, 800, 600).
QList<QRect> Session::monitors()
{
    QList<QRect> monitors;
    static const QRegularExpression geometry(QStringLiteral("^(\\d+)x(\\d+)\\+(\\d+)\\+(\\d+)$"));
    for (const QString& monitor : qEnvironmentVariable(kMonitors).split(u',', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = geometry.match(monitor);
        if (match.hasMatch())
            monitors << QRect(match.captured(3).toInt(), match.captured(4).toInt(), match.captured(1).toInt(),
                              match.captured(2).toInt());
    }
    return monitors;
}

// The inverse of monitors(); an empty list unsets the variable. Only a Session::start after it
// sees the change.
void Session::setMonitors(const QList<QRect>& monitors)
{
    QStringList geometries;
    for (const QRect& monitor : monitors)
        geometries << QStringLiteral("%1x%2+%3+%4").arg(monitor.width()).arg(monitor.height()).arg(monitor.x()).arg(
            monitor.y());
    if (geometries.isEmpty())
        qunsetenv(kMonitors);
    else
        qputenv(kMonitors, geometries.join(u',').toLatin1());
}

bool Session::splitScreen(const QList<QRect>& monitors)
{
    // Runs xrandr against this session's display and blocks up to 5 s; true only for a normal exit
    // with code 0.
    const auto xrandr = [this](const QStringList& arguments, QByteArray* output = nullptr) {
        ChildProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display()));
        run.setProcessEnvironment(environment);
        run.start(QStringLiteral("xrandr"), arguments);
        // Before Qt's application starts: no event loop to wait in.
        const bool done =
            run.waitForFinished(5000) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
        if (output)
            *output = run.readAllStandardOutput();
        return done;
    };
    // The screen's output: the first monitor takes it, so that the server's
    // own monitor of the whole screen goes.
    QByteArray query;
    if (!xrandr({QStringLiteral("--query")}, &query))
        return false;
    // The first line of the query naming a connected output gives the output's name.
    const QRegularExpressionMatch output =
        QRegularExpression(QStringLiteral("^(\\S+) connected"), QRegularExpression::MultilineOption)
            .match(QString::fromLatin1(query));
    if (!output.hasMatch())
        return false;
    for (int i = 0; i < monitors.size(); ++i) {
        // At 96 dots per inch.
        const QRect& m = monitors[i];
        // Physical size in millimetres at 96 dpi, as pixels * 25.4 / 96 in integers: 1920 pixels
        // give 508 mm.
        const QString geometry = QStringLiteral("%1/%2x%3/%4+%5+%6")
                                     .arg(m.width())
                                     .arg(m.width() * 254 / 960)
                                     .arg(m.height())
                                     .arg(m.height() * 254 / 960)
                                     .arg(m.x())
                                     .arg(m.y());
        // Monitors are named by index; the first takes the output, the others none.
        if (!xrandr({QStringLiteral("--setmonitor"), QStringLiteral("VMR-%1").arg(i), geometry,
                     i == 0 ? output.captured(1) : QStringLiteral("none")}))
            return false;
    }
    return true;
}

// Turning focus of new windows on removes the suite's rc.xml so openbox falls back to the packaged
// one; turning it off copies the first packaged rc.xml found along XDG_CONFIG_DIRS with focusNew
// set to no. Either way openbox is then told to reread its settings, and true needs it to have
// done so.
bool Session::focusNewWindows(bool on)
{
    // The suite's own settings, in the folder openbox reads first: the
    // packaged ones with focusNew off; none, for the packaged ones.
    const QString own = m_configHome + QStringLiteral("/openbox/rc.xml");
    if (on) {
        if (QFile::exists(own) && !QFile::remove(own))
            return false;
    } else {
        QString packaged;
        const QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
        // The first folder holding the file wins; later ones are ignored.
        for (const QString& dir : dirs.split(u':', Qt::SkipEmptyParts))
            if (packaged.isEmpty() && QFile::exists(dir + QStringLiteral("/openbox/rc.xml")))
                packaged = dir + QStringLiteral("/openbox/rc.xml");
        QFile in(packaged);
        if (packaged.isEmpty() || !in.open(QIODevice::ReadOnly))
            return false;
        QByteArray settings = in.readAll();
        const QByteArray focusNew = "<focusNew>yes</focusNew>";
        // A packaged file without that exact text fails rather than be copied unchanged.
        if (!settings.contains(focusNew))
            return false;
        settings.replace(focusNew, "<focusNew>no</focusNew>");
        QFile out(own);
        // A short write or failed flush fails, so openbox never rereads a partial file.
        if (!QDir().mkpath(m_configHome + QStringLiteral("/openbox")) || !out.open(QIODevice::WriteOnly) ||
            out.write(settings) != settings.size() || !out.flush())
            return false;
    }
    // Openbox names its theme on the root window anew once it has read its
    // settings again.
    xcb_connection_t* c = xcb_connect(display().constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    const std::uint32_t properties = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, m_x.root(), XCB_CW_EVENT_MASK, &properties);
    // The round trip makes the mask take effect before openbox is told to reconfigure, so the
    // theme's change cannot come before this connection listens.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    // Atoms are the same on every connection to one server, so m_x's lookup serves `c`.
    const std::uint32_t theme = m_x.atom("_OB_THEME");
    ChildProcess reconfigure;
    reconfigure.start(QStringLiteral("openbox"), {QStringLiteral("--reconfigure")});
    bool reread = false;
    // First the reconfigure command must exit with code 0, then a change of _OB_THEME on the root
    // must be seen; each wait has waitFor's default limit.
    const bool done = waitFor([&] { return reconfigure.state() == QProcess::NotRunning; }) &&
                      reconfigure.exitStatus() == QProcess::NormalExit && reconfigure.exitCode() == 0 &&
                      waitFor([&] {
                          while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
                              const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(e);
                              if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && change->atom == theme)
                                  reread = true;
                              std::free(e);
                          }
                          return reread;
                      });
    xcb_disconnect(c);
    return done;
}

bool Session::stopTray(bool ownerless)
{
    // The tray may have quit by itself already.
    m_tray.stop();
    // The tray may have quit by itself already.
    const bool gone = waitFor([&] {
        // Gone means the tray window no longer exists and, when `ownerless`, the tray selection
        // has no owner; qtHasCaughtUp is asked only after that, so Qt has seen the tray go too.
        return (!m_trayWindow || m_x.parent(m_trayWindow) == 0) &&
               (!ownerless || m_x.selectionOwner(kTraySelection) == 0);
    }) && qtHasCaughtUp();
    // Forgotten only on success, so a failed stop can be checked again.
    if (gone)
        m_trayWindow = 0;
    return gone;
}

// SelectionOwner

bool SelectionOwner::take(const char* name, const QByteArray& display)
{
    // Releases a selection held before. A null `display` means the session's display.
    quit();
    if (!m_x.connect(display.isNull() ? session().display() : display))
        return false;
    m_name = name;
    m_window = m_x.createWindow();
    m_x.setSelectionOwner(name, m_window);
    // True only if the server reports the new window as owner; another client could have taken it
    // since.
    return m_x.selectionOwner(name) == m_window;
}

void SelectionOwner::giveUp()
{
    // Hands the selection to no window but keeps this one, unlike quit.
    if (m_window)
        m_x.setSelectionOwner(m_name.constData(), 0);
}

void SelectionOwner::destroyWindow()
{
    if (m_window)
        m_x.destroyWindow(std::exchange(m_window, 0));
}

bool SelectionOwner::quit()
{
    // A second connection watches from outside, since closing m_x ends the connection that made
    // the window.
    X11 observer;
    const bool observed = m_x.display().isEmpty() || observer.connect(m_x.display());
    // Closing the connection makes the server destroy its window, which ends the selection it
    // held.
    m_x.disconnect();
    const XWindow window = std::exchange(m_window, 0);
    // True with no window held; otherwise once the observer sees the window gone.
    return !window || (observed && waitFor([&] { return observer.parent(window) == 0; }));
}

// Program

bool Program::start(X11& screen, const QStringList& arguments, const QProcessEnvironment& changes)
{
    // The screen is kept, so the other members query the display the program was started on.
    m_x = &screen;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // `changes` come last and override the system environment and the forced xcb platform.
    environment.insert(changes);
    m_process.setProcessEnvironment(environment);
    m_process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/Vmr_tk5"), arguments);
    // Read once: without a window manager there is no active window to wait for.
    const bool managed = screen.managed();
    return waitFor(
        [&] {
            // `window` is reread each poll, so it holds the last candidate even when the wait
            // fails.
            window = mainWindow();
            return window && screen.viewable(window) && (!managed || screen.activeWindow() == window);
        },
        10000);
}

// Relative to the window's top left and measured from its bottom edge: a window 700 high gives y =
// 700 - 461 + 22 = 261.
QPoint Program::standbyButton() { return QPoint(72, m_x->screenGeometry(window).height() - 461 + 22); }

bool Program::pressStandby() { return click(*m_x, m_x->screenGeometry(window).topLeft() + standbyButton()); }

bool Program::hiddenInStandby() { return m_x->wmState(window) == X11::Withdrawn && !m_x->viewable(window); }

bool Program::minimised()
{
    return m_x->managed() ? m_x->wmState(window) == X11::Iconic : m_x->viewable(window);
}

// The first top level whose _NET_WM_PID is the child's and whose height exceeds 461; a window with
// no PID reads as 0, and no match gives 0.
XWindow Program::mainWindow()
{
    for (XWindow w : m_x->topLevels())
        if (m_x->property(w, "_NET_WM_PID").value(0) == std::uint32_t(m_process.processId()) &&
            m_x->screenGeometry(w).height() > 461)
            return w;
    return 0;
}

Session& session()
{
    // Built on first use; one session for the whole process.
    static Session s;
    return s;
}

bool click(QPoint at, int count) { return click(session().x(), at, count); }

namespace {

// Runs xdotool with `arguments` on the screen `screen` reads: true once it
// has done them all.
bool xdotool(const X11& screen, const QStringList& arguments)
{
    ChildProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(screen.display()));
    run.setProcessEnvironment(environment);
    run.start(QStringLiteral("xdotool"), arguments);
    return waitFor([&] { return run.state() == QProcess::NotRunning; }) && run.exitStatus() == QProcess::NormalExit
        && run.exitCode() == 0;
}

// xdotool's words for moving the mouse to `at` on the screen `screen` reads.
QStringList mouseTo(const X11& screen, QPoint at)
{
    // The screen number keeps xdotool on the screen the X11 connection chose; coordinates are
    // relative to that screen's root.
    return { QStringLiteral("mousemove"), QStringLiteral("--screen"), QString::number(screen.screen()),
        QString::number(at.x()), QString::number(at.y()) };
}

} // namespace

// `count` clicks of button 1, 120 ms apart, at `at` on the screen.
bool click(const X11& screen, QPoint at, int count)
{
    return xdotool(screen,
        mouseTo(screen, at)
            + QStringList { QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(count),
                QStringLiteral("--delay"), QStringLiteral("120"), QStringLiteral("1") });
}

bool drag(XWindow window, QPoint from, QPoint to)
{
    X11& screen = session().x();
    // The window's place before the drag; each follow measures the window's move from it.
    const QPoint place = screen.screenGeometry(window).topLeft();
    // Takes the mouse to `at` by way of `before` until the window manager has
    // moved the window along, as the user sees it follow, and again while it
    // has not: the window manager begins a move on a motion past its drag
    // threshold without moving the window, and may miss a motion that comes
    // while it does.
    const auto follow = [&](QPoint before, QPoint at) {
        QElapsedTimer moved;
        return waitFor(
            [&] {
                // Done once the window has moved by as much as the mouse has from `from`.
                if (moved.isValid() && screen.screenGeometry(window).topLeft() == place + at - from)
                    return true;
                // The two moves are sent again every 200 ms while the window lags.
                if (!moved.isValid() || moved.hasExpired(200)) {
                    if (!xdotool(screen, mouseTo(screen, before) + mouseTo(screen, at)))
                        return false;
                    moved.start();
                }
                return false;
            },
            10000);
    };
    // Horizontal steps of 20 pixels toward `to`. From (100, 10) to (300, 10): the mouse goes to
    // 120 then 140, expecting a move of 40, then to 280 then 300, expecting a move of 200.
    const QPoint step(from.x() < to.x() ? 20 : -20, 0);
    const bool followed
        = xdotool(screen, mouseTo(screen, from) + QStringList { QStringLiteral("mousedown"), QStringLiteral("1") })
        && follow(from + step, from + 2 * step) && follow(to - step, to);
    // Released even where the window did not follow.
    return xdotool(screen, { QStringLiteral("mouseup"), QStringLiteral("1") }) && followed;
}

bool moveBy(XWindow window, QPoint by)
{
    X11& screen = session().x();
    // The target place; the wait below ends once the window reports it.
    const QPoint place = screen.screenGeometry(window).topLeft() + by;
    // Qt's windows give their own place, not their frame's (static gravity).
    return xdotool(screen,
               { QStringLiteral("windowmove"), QString::number(window), QString::number(place.x()),
                   QString::number(place.y()) })
        && waitFor([&] { return screen.screenGeometry(window).topLeft() == place; });
}

// Sends a key press and release of `keysym` with modifier `state` straight to `window` over a new
// connection. Gives false when no connection can be made or when the keysym is in no row of the
// keyboard map.
bool sendKey(XWindow window, std::uint32_t keysym, std::uint16_t state)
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
        // The map holds keysyms_per_keycode entries per keycode, so the index divided by it gives
        // the row: with 4 per keycode, entry 10 is min_keycode + 2.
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
        // The root of the connection's first screen.
        event.root = xcb_setup_roots_iterator(setup).data->root;
        event.event = window;
        event.same_screen = 1;
        event.state = state;
        xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    }
    // A round trip: the server has passed the keys on before this connection ends.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    // Checked after the round trip, so a connection broken while sending counts as failure.
    const bool sent = !xcb_connection_has_error(c) && code;
    xcb_disconnect(c);
    return sent;
}

}  // namespace desktop

#pragma once
// The desktop suite's own X11 desktop: an X server (Xvfb) on a display number
// it picks itself, so that parallel runs do not meet, with a second screen
// that no window manager runs on, a window manager (openbox) and a tray
// (trayer) on the first; and what the X server knows of windows, read through
// a connection of the suite's own.
#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <sys/types.h>

struct xcb_connection_t;

namespace desktop {

using XWindow = std::uint32_t;

// True once `condition` holds, checked while Qt's events (if Qt runs) are
// processed, false after `ms` milliseconds without it.
bool waitFor(const std::function<bool()>& condition, int ms = 5000);

// True once `read` (a std::optional, empty while the thing read is not there)
// has given the same value at `reads` checks in a row, Qt's events processed
// between them, as a place that has stopped changing; false after `ms`
// milliseconds without it.
template <class Read>
bool waitForSteady(Read read, int reads = 3, int ms = 5000)
{
    decltype(read()) last;
    int same = 0;
    return waitFor(
        [&] {
            const auto now = read();
            same = now && now == last ? same + 1 : 1;
            last = now;
            return now && same >= reads;
        },
        ms);
}

// A program of the desktop. It ends with its object, and with the suite if
// the suite dies first.
class Process {
public:
    Process() = default;
    ~Process() { stop(); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Starts `argv` (looked up in PATH) with its output discarded; the file
    // descriptor `keep` stays open in it.
    bool start(const QStringList& argv, int keep = -1);
    // Ends it and waits for it.
    void stop();
    bool running();

private:
    pid_t m_pid = -1;
};

// A program the suite runs through Qt, which ends with its object (killed,
// and waited for a few seconds at most) and with the suite if the suite dies
// first.
class ChildProcess : public QProcess {
public:
    ChildProcess();
    ~ChildProcess() override;
};

// Window-manager and ICCCM state of windows, as a pager or a taskbar reads it.
class X11 {
public:
    X11() = default;
    ~X11();
    X11(const X11&) = delete;
    X11& operator=(const X11&) = delete;

    // Connects to the screen `display` names (":1.1" is screen 1).
    bool connect(const QByteArray& display);
    void disconnect();
    QByteArray display() const { return m_display; }
    int screen() const { return m_screen; }

    std::uint32_t atom(const char* name);
    // A 32-bit property's values; empty when the window or property is not there.
    QList<std::uint32_t> property(XWindow window, const char* name);
    XWindow root() const { return m_root; }

    enum WmState { Withdrawn = 0, Normal = 1, Iconic = 3 };
    // WM_STATE as the window manager sets it; Withdrawn when it has none.
    int wmState(XWindow window);
    bool viewable(XWindow window);
    // A window manager runs on the screen.
    bool managed();
    // The clients' windows: those the window manager manages, or where none
    // runs, the root window's children.
    QList<XWindow> topLevels();
    XWindow activeWindow();
    XWindow transientFor(XWindow window);
    // The managed windows, bottom first.
    QList<XWindow> stacking();
    XWindow selectionOwner(const char* name);
    // Makes `window` (0: none) the owner of the selection `name`.
    void setSelectionOwner(const char* name, XWindow window);
    // The window's parent in the window tree (0 if it is gone).
    XWindow parent(XWindow window);
    // The window's place on the screen.
    QRect screenGeometry(XWindow window);
    // A plain window of this connection, shown and hidden, and its end.
    XWindow createWindow();
    void setMapped(XWindow window, bool mapped);
    void destroyWindow(XWindow window);
    // A client message of the type `type` to the client that made `window`.
    void sendMessage(XWindow window, const char* type);
    // Asks the window manager to activate `window`, as a taskbar does.
    void requestActivation(XWindow window);
    // A left-button click at `at` in `window`, sent to the client that made it
    // as the X server's events (`xcb_send_event`), for a server where no
    // other client may come and go (xdotool's clicks need a connection of
    // their own).
    void sendClick(XWindow window, QPoint at);
    // True once a client message of the type `type` has come to a window of
    // this connection (a selection owner's, with no events selected), since
    // the connection was made.
    bool messageCame(const char* type);
    // True once the client that made `window` (Qt) has answered a ping sent
    // to it (_NET_WM_PING, which Qt answers as it handles it): it has
    // handled every X event sent to it before, and the server every request
    // it made before its answer.
    bool ping(XWindow window, int ms = 5000);

private:
    xcb_connection_t* m_connection = nullptr;
    QByteArray m_display;
    int m_screen = 0;
    XWindow m_root = 0;
    std::uint32_t m_pings = 0;
    QList<std::uint32_t> m_messages;  // the types of the client messages come
};

// An X server (Xvfb) on a display number it picks itself; it ends with its
// object.
class Server {
public:
    // Starts it with the arguments `options` after its own: true once it
    // takes connections.
    bool start(const QStringList& options);
    void stop();
    QByteArray display() const { return m_display; }

private:
    Process m_process;
    QByteArray m_display;
};

// A tray of the suite's own that does no more than own the tray selection of
// the suite's display, on a connection of its own, as another panel that
// takes the place of the running one.
class SelectionOwner {
public:
    // True once it owns the selection `name` of the X server of `display`
    // (by default the suite's).
    bool take(const char* name, const QByteArray& display = QByteArray());
    // Gives the selection up and keeps its window.
    void giveUp();
    // Destroys its window and keeps running, its connection open: the
    // selection has no owner any more.
    void destroyWindow();
    // Quits as a program does, its connection closed: true once its window
    // has gone with it.
    bool quit();
    XWindow window() const { return m_window; }
    // True once a program has asked to dock an icon in it, as in a tray.
    bool askedToDock() { return m_x.messageCame("_NET_SYSTEM_TRAY_OPCODE"); }

private:
    X11 m_x;
    QByteArray m_name;
    XWindow m_window = 0;
};

// The real program (Vmr_tk5), started by the suite and ended with its object.
class Program {
public:
    // Starts it with `arguments` and the suite's environment with `changes`,
    // to show on the screen `screen` reads: true once its main window shows
    // there (and is active, where a window manager runs).
    bool start(X11& screen, const QStringList& arguments, const QProcessEnvironment& changes);
    // Presses "Свернуть", the toolbar's first button, right under the menu bar.
    bool pressStandby();
    // Where that button is in the main window.
    QPoint standbyButton();
    // Hidden behind the tray icon, not minimised.
    bool hiddenInStandby();
    // Minimised, as the window manager shows it. Where none runs, the
    // program's minimising maps the window and nothing keeps it iconic: it
    // shows.
    bool minimised();
    // The program has handled every X event sent to it so far.
    bool caughtUp() { return m_x->ping(window); }

    XWindow window = 0;

private:
    XWindow mainWindow();

    X11* m_x = nullptr;
    ChildProcess m_process;
};

class Session {
public:
    // Starts the X server, the window manager and the tray; what failed, or
    // an empty text.
    QString start();
    void stop();
    QByteArray display() const { return m_server.display(); }
    X11& x() { return m_x; }

    // The tray host coming and going, as a panel that starts or quits. Where
    // Qt runs on the display, the tray counts as up once Qt has had its notice
    // too (Qt makes its tray icons anew on it).
    bool startTray();
    // The tray host quitting: true once its windows have gone, with
    // `ownerless` no other tray owns the selection, and Qt, where it runs on
    // the display, has handled the tray's end too.
    bool stopTray(bool ownerless = true);
    // The tray's panel on the screen, where its icons show once placed.
    QRect trayPanel() const;
    // The monitors that split the first screen of the desktops the suite
    // starts (none: the screen is one monitor), as its child runs inherit
    // them.
    static QList<QRect> monitors();
    static void setMonitors(const QList<QRect>& monitors);
    // The window manager focusing windows as they are shown (openbox's
    // packaged settings) or not (its setting focusNew off): true once it has
    // read its settings again.
    bool focusNewWindows(bool on);

private:
    bool splitScreen(const QList<QRect>& monitors);

    X11 m_x;
    Server m_server;
    int m_trayRight = 0;  // where the tray's panel ends
    Process m_windowManager;
    Process m_tray;
    XWindow m_trayWindow = 0;  // the tray's selection window
    QString m_configHome;
};

Session& session();

// True once the program's Qt, where it runs on the suite's display, has
// handled every event the X server sent it so far (a message sent after them
// has come through), as a program does that handles its events as they come.
bool qtHasCaughtUp();

// Left-button clicks at a point of the screen `screen` reads (by default the
// suite's first), as the user makes them (xdotool), `count` in a row at the
// pace of a double click. Qt's events are processed meanwhile.
bool click(const X11& screen, QPoint at, int count = 1);
bool click(QPoint at, int count = 1);
// A drag with the left button from `from` to `to` on the suite's first
// screen, as the user makes it (xdotool), that moves `window` through the
// window manager: true once it has followed the mouse there and the button
// is released.
bool drag(XWindow window, QPoint from, QPoint to);
// Moves `window` by `by` through the window manager, as a program asks it to
// (xdotool windowmove): true once it is there. A move in such steps is how a
// window manager that reports every step of a drag moves a window.
bool moveBy(XWindow window, QPoint by);
// A key (press and release) sent to `window` through the X server, with the
// modifier `state`, as a window manager that leaves the key alone passes it
// on. Openbox keeps Alt+Space from the keyboard for its window menu (and
// xdotool types into the focused window from the keyboard), so the key goes
// to the window itself.
bool sendKey(XWindow window, std::uint32_t keysym, std::uint16_t state);

}  // namespace desktop

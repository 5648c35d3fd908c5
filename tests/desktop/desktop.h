#pragma once
// The desktop suite's own X11 desktop: an X server (Xvfb) on a display number
// it picks itself, so that parallel runs do not meet, a window manager
// (openbox) and a tray (trayer); and what the X server knows of windows,
// read through a connection of the suite's own.
#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QProcess>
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

    bool connect(const QByteArray& display);
    void disconnect();

    std::uint32_t atom(const char* name);
    // A 32-bit property's values; empty when the window or property is not there.
    QList<std::uint32_t> property(XWindow window, const char* name);
    XWindow root() const { return m_root; }

    enum WmState { Withdrawn = 0, Normal = 1, Iconic = 3 };
    // WM_STATE as the window manager sets it; Withdrawn when it has none.
    int wmState(XWindow window);
    bool viewable(XWindow window);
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

private:
    xcb_connection_t* m_connection = nullptr;
    XWindow m_root = 0;
};

// A tray of the suite's own that does no more than own the tray selection of
// the suite's display, on a connection of its own, as another panel that
// takes the place of the running one.
class SelectionOwner {
public:
    // True once it owns the selection `name`.
    bool take(const char* name);
    // Gives the selection up and keeps its window.
    void giveUp();
    // Quits as a program does, its connection closed: true once its window
    // has gone with it.
    bool quit();
    XWindow window() const { return m_window; }

private:
    X11 m_x;
    QByteArray m_name;
    XWindow m_window = 0;
};

class Session {
public:
    // Starts the X server, the window manager and the tray; what failed, or
    // an empty text.
    QString start();
    void stop();
    QByteArray display() const { return m_display; }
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
    static QRect trayPanel();

private:
    QByteArray m_display;
    X11 m_x;
    Process m_server;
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

// Left-button clicks at a point of the screen, as the user makes them
// (xdotool), `count` in a row at the pace of a double click. Qt's events are
// processed meanwhile.
bool click(QPoint at, int count = 1);
// A key (press and release) sent to `window` through the X server, with the
// modifier `state`, as a window manager that leaves the key alone passes it
// on. Openbox keeps Alt+Space from the keyboard for its window menu (and
// xdotool types into the focused window from the keyboard), so the key goes
// to the window itself.
bool sendKey(XWindow window, std::uint32_t keysym, std::uint16_t state);

}  // namespace desktop

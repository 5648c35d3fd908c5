// The real program shown elsewhere than on the suite's first screen: on the
// X server's second screen, and on an X server without XFixes. No window
// manager runs on either: the window the program minimises shows there.
#include "desktop/desktop.h"

#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <string>

using desktop::session;
using desktop::waitFor;
using desktop::X11;

namespace {

std::string state(desktop::Program& program, X11& x)
{
    return QStringLiteral("WM_STATE %1, viewable %2")
        .arg(x.wmState(program.window))
        .arg(x.viewable(program.window))
        .toStdString();
}

// Started with `-display :N.1` while $DISPLAY names screen 0, the program
// shows on screen 1, where its tray icons dock in that screen's tray. Behind
// it, standby waits hidden though screen 0 has no tray, and is minimised
// within 2 s once that tray goes.
TEST(ProgramElsewhere, OnTheSecondScreenStandbyFollowsThatScreensTray)
{
    ASSERT_TRUE(session().stopTray());
    const QByteArray display = session().display();
    X11 second;
    ASSERT_TRUE(second.connect(display + ".1"));
    desktop::SelectionOwner tray;
    ASSERT_TRUE(tray.take("_NET_SYSTEM_TRAY_S1"));
    QProcessEnvironment firstScreen;
    firstScreen.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display + ".0"));
    const QStringList onTheSecond{QStringLiteral("-display"), QString::fromLatin1(display + ".1")};
    desktop::Program program;
    ASSERT_TRUE(program.start(second, onTheSecond, firstScreen));
    ASSERT_TRUE(program.pressStandby());
    ASSERT_TRUE(waitFor([&] { return program.hiddenInStandby(); })) << state(program, second);
    // Still so once the program has handled whatever came meanwhile.
    ASSERT_TRUE(program.caughtUp());
    EXPECT_TRUE(program.hiddenInStandby()) << state(program, second);
    ASSERT_TRUE(tray.quit());
    EXPECT_TRUE(waitFor([&] { return program.minimised(); }, 2000)) << state(program, second);
}

// On an X server without XFixes the tray's owner cannot be followed: a tray
// there counts as none while standby waits, and the window, gone behind the
// tray's icon, is minimised within 2 s rather than left hidden. That Xvfb
// crashes as soon as one client leaves while another is connected: every
// client stays until the end, and the button is pressed through the
// suite's connection.
TEST(ProgramElsewhere, OnAServerWithoutXFixesStandbyMinimises)
{
    desktop::Server server;
    ASSERT_TRUE(server.start({QStringLiteral("-extension"), QStringLiteral("XFIXES")}));
    X11 x;
    ASSERT_TRUE(x.connect(server.display()));
    desktop::SelectionOwner tray;
    ASSERT_TRUE(tray.take("_NET_SYSTEM_TRAY_S0", server.display()));
    QProcessEnvironment there;
    there.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(server.display()));
    desktop::Program program;
    ASSERT_TRUE(program.start(x, {}, there));
    x.sendClick(program.window, program.standbyButton());
    EXPECT_TRUE(waitFor([&] { return tray.askedToDock(); })) << "standby did not go behind the tray";
    EXPECT_TRUE(waitFor([&] { return program.minimised(); }, 2000)) << state(program, x);
}

}  // namespace

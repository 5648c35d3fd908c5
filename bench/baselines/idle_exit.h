#pragma once
// Shared by the start-up benchmark's child programs: when the event loop first
// has nothing left to do (the windows shown and painted) and is about to wait,
// prints the milliseconds since the benchmark started the process (its
// monotonic clock in ns, the first argument) and ends the loop.
#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace bench {

using Clock = std::chrono::steady_clock;

// The spawn time the benchmark passed, or now when run by hand.
inline Clock::time_point spawnTime(int argc, char** argv)
{
    return argc >= 2 ? Clock::time_point(Clock::duration(std::strtoll(argv[1], nullptr, 10))) : Clock::now();
}

inline void exitWhenIdle(Clock::time_point spawned)
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    auto* connection = new QMetaObject::Connection;
    *connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [spawned, connection] {
        // The windows are painted as their exposure is handled, which may
        // come after a first wait.
        for (const QWindow* window : QGuiApplication::topLevelWindows())
            if (window->isVisible() && !window->isExposed())
                return;
        QObject::disconnect(*connection);
        delete connection;
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - spawned).count();
        std::printf("%.3f\n", ms);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}

}  // namespace bench

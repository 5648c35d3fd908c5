#pragma once
// Shared by the start-up benchmark's child programs: at the first idle pass of
// the event loop, prints the milliseconds since the benchmark started the
// process (its monotonic clock in ns, the first argument) and ends the loop.
#include <QCoreApplication>
#include <QTimer>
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
    QTimer::singleShot(0, QCoreApplication::instance(), [spawned] {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - spawned).count();
        std::printf("%.3f\n", ms);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}

}  // namespace bench

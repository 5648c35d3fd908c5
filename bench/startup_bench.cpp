// Start-up benchmark: the program's four windows with the main window shown,
// against an empty QMainWindow built the same way. Each variant runs as a child
// process of this program, several times, alternating; medians are compared.
//
//   startup_bench [runs]           compare (default 7 runs of each)
//   startup_bench --child program [t0]  one start of the program, prints "ms kb"
//   startup_bench --child empty [t0]    one start of an empty main window
// t0 is the parent's monotonic clock in ns just before it starts the child, so
// the time counts the whole start: process creation, loading the libraries,
// building and showing the windows, until the event loop is idle.
#include "app/program.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Runs one start in this process and prints its time and peak memory.
int child(const char* variant, int argc, char** argv)
{
    const Clock::time_point begin =
        argc >= 4 ? Clock::time_point(Clock::duration(std::strtoll(argv[3], nullptr, 10))) : Clock::now();
    QApplication qapp(argc, argv);
    std::unique_ptr<app::Program> program;
    std::unique_ptr<QMainWindow> empty;
    if (std::strcmp(variant, "program") == 0) {
        program = std::make_unique<app::Program>();
        program->start();
    } else {
        empty = std::make_unique<QMainWindow>();
        empty->show();
    }
    // Shown and idle: the first pass of the event loop with nothing left to do.
    QTimer::singleShot(0, &qapp, [] { QCoreApplication::exit(0); });
    QApplication::exec();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.3f %ld\n", ms, usage.ru_maxrss);
    std::fflush(stdout);
    return 0;
}

struct Sample {
    double ms = 0;
    long kb = 0;
};

bool runChild(const std::string& self, const char* variant, Sample& out)
{
    const long long t0 = std::chrono::duration_cast<Clock::duration>(Clock::now().time_since_epoch()).count();
    const std::string cmd = "exec '" + self + "' --child " + variant + " " + std::to_string(t0);
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe)
        return false;
    const int read = std::fscanf(pipe, "%lf %ld", &out.ms, &out.kb);
    return pclose(pipe) == 0 && read == 2;
}

template <class T>
T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return child(argv[2], argc, argv);

    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 7;
    const std::string self = "/proc/self/exe";
    char path[4096] = {};
    const ssize_t n = readlink(self.c_str(), path, sizeof(path) - 1);
    const std::string exe = n > 0 ? std::string(path, size_t(n)) : std::string(argv[0]);

    std::vector<double> programMs, emptyMs;
    std::vector<long> programKb, emptyKb;
    // One warm-up of each so that both find the libraries in the page cache.
    Sample s;
    if (!runChild(exe, "empty", s) || !runChild(exe, "program", s)) {
        std::fprintf(stderr, "startup_bench: a child run failed\n");
        return 2;
    }
    for (int i = 0; i < runs; ++i) {
        for (const char* variant : {"empty", "program"}) {
            if (!runChild(exe, variant, s)) {
                std::fprintf(stderr, "startup_bench: the %s run failed\n", variant);
                return 2;
            }
            const bool prog = std::strcmp(variant, "program") == 0;
            (prog ? programMs : emptyMs).push_back(s.ms);
            (prog ? programKb : emptyKb).push_back(s.kb);
        }
    }

    const double pMs = median(programMs), eMs = median(emptyMs);
    const long pKb = median(programKb), eKb = median(emptyKb);
    const double ratio = eMs > 0 ? pMs / eMs : 0;
    const double diffMb = double(pKb - eKb) / 1024.0;
    std::printf("runs: %d of each (medians)\n", runs);
    std::printf("empty main window: %8.2f ms  peak %7ld KB\n", eMs, eKb);
    std::printf("program:           %8.2f ms  peak %7ld KB\n", pMs, pKb);
    std::printf("time ratio: %.3f (target <= 1.5)\n", ratio);
    std::printf("peak memory difference: %.2f MB (target <= 10)\n", diffMb);
    const bool ok = ratio <= 1.5 && diffMb <= 10.0;
    std::printf("%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}

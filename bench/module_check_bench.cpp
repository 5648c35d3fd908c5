// Module check benchmark: what the module checker adds to each module's first
// use. For each module built beside this program, the checker is run several
// times (it is a process of its own each time, as on a first use), and, for
// comparison, the module is then loaded once into this process as the program
// loads it after a clean check.
//
//   module_check_bench [runs]     (default 21 runs of the checker per module)
#include "platform/modules.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <initializer_list>
#include <sys/stat.h>
#include <vector>

namespace {

struct Module {
    const char* name;
    std::initializer_list<const char*> entries;
};

double milliseconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 21;
    const QByteArray folder = platform::programFolder();
    const Module modules[] = {
        { "vmr_network", { "vmr_connection_medium" } },
        { "vmr_print", { "vmr_new_printer", "vmr_delete_printer", "vmr_print_dialog", "vmr_print_lines" } },
        { "vmr_browser", { "vmr_create_browser", "vmr_browser_load" } },
    };
    std::printf("module        checker: median    max   | load in this process\n");
    for (const Module& module : modules) {
        const QByteArray file = folder + "/lib" + module.name + ".so";
        struct stat status { };
        if (::stat(file.constData(), &status) != 0)
            continue;
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            const QString reason = platform::checkModule(file, module.entries);
            times.push_back(milliseconds(timer));
            if (!reason.isEmpty()) {
                std::fprintf(stderr, "%s: %s\n", module.name, qPrintable(reason));
                return 1;
            }
        }
        std::sort(times.begin(), times.end());
        QElapsedTimer timer;
        timer.start();
        void* loaded = ::dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
        const double load = milliseconds(timer);
        std::printf("%-12s  %9.1f ms %6.1f ms | %6.1f ms%s\n", module.name, times[times.size() / 2], times.back(), load,
            loaded ? "" : " (not loaded)");
    }
    return 0;
}

// Module load benchmark: the time of each module's first use. Each run is a
// fresh process of this program (as the program is when it first needs a
// module) that either loads the module straight with the system loader or
// through the program's loading path (the file read and compared with its
// digest, then loaded from a sealed copy in memory); the difference of the
// medians is what the loading path adds.
//
//   module_load_bench [runs]     (default 21 runs of each kind per module)
#include "platform/modules.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <initializer_list>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Module {
    const char* name;
    std::initializer_list<const char*> entries;
};

const Module kModules[] = {
    { "vmr_network", { "vmr_connection_medium" } },
    { "vmr_print", { "vmr_new_printer", "vmr_delete_printer", "vmr_print_dialog", "vmr_print_lines" } },
    { "vmr_browser", { "vmr_create_browser", "vmr_browser_load" } },
};

// One timed load in this process; prints the milliseconds, exit 0 on success.
int timeOneLoad(const char* how, const char* name)
{
    for (const Module& module : kModules) {
        if (std::strcmp(module.name, name) != 0)
            continue;
        const QByteArray file = platform::programFolder() + "/lib" + name + ".so";
        QElapsedTimer timer;
        timer.start();
        bool loaded = false;
        if (std::strcmp(how, "plain") == 0) {
            loaded = ::dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL) != nullptr;
        } else {
            QString error;
            loaded = !platform::resolveModule(name, module.entries, error).isEmpty();
            if (!loaded)
                std::fprintf(stderr, "%s: %s\n", name, qPrintable(error));
        }
        std::printf("%.3f\n", double(timer.nsecsElapsed()) / 1e6);
        return loaded ? 0 : 1;
    }
    return 1;
}

// Runs this program once for one timed load; negative on a failure.
double runOnce(const char* self, const char* how, const char* name)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_addclose(&actions, pipe[0]);
    char* argv[] = { const_cast<char*>(self), const_cast<char*>("--one"), const_cast<char*>(how),
        const_cast<char*>(name), nullptr };
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, self, &actions, nullptr, argv, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (spawned != 0) {
        ::close(pipe[0]);
        return -1;
    }
    char text[64] = {};
    size_t got = 0;
    for (ssize_t n; got + 1 < sizeof text && (n = ::read(pipe[0], text + got, sizeof text - 1 - got)) > 0;)
        got += size_t(n);
    ::close(pipe[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) { }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? std::atof(text) : -1;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--one") == 0)
        return timeOneLoad(argv[2], argv[3]);
    const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 21;
    const QByteArray self = platform::programFolder() + "/module_load_bench";
    std::printf("module        first use: plain load    loader's load   added (medians of %d)\n", runs);
    for (const Module& module : kModules) {
        struct stat status { };
        if (::stat((platform::programFolder() + "/lib" + module.name + ".so").constData(), &status) != 0)
            continue;
        std::vector<double> plain, loaded;
        for (int i = 0; i < runs; ++i) {
            // Alternating, so a busy moment of the machine falls on both kinds.
            plain.push_back(runOnce(self.constData(), "plain", module.name));
            loaded.push_back(runOnce(self.constData(), "loader", module.name));
            if (plain.back() < 0 || loaded.back() < 0) {
                std::fprintf(stderr, "%s: a run failed\n", module.name);
                return 1;
            }
        }
        const double a = median(plain), b = median(loaded);
        std::printf("%-12s  %20.1f ms %13.1f ms %9.1f ms\n", module.name, a, b, b - a);
    }
    return 0;
}

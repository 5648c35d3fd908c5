// The module checker: loads one module file with every symbol bound and looks
// up its entry points, in a process of its own, so that a file the system
// loader cannot survive ends this short-lived process and not the program.
// It links no Qt; the module brings what it needs.
//
//   vmr_module_check FILE ENTRY...
//
// Exit status: 0 loaded, every entry point found, and the finalisers run at
// the end; 2 not loaded, the loader's reason on standard output; 3 an entry
// point missing, its name on standard output; 1 wrong arguments. A crash in
// the loader ends it by its signal.
#include <csignal>
#include <cstring>
#include <dlfcn.h>
#include <initializer_list>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void say(const char* text)
{
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, text, left);
        if (written <= 0)
            return;
        text += written;
        left -= size_t(written);
    }
}

}  // namespace

// In a sanitized build the leak check stays quiet: what the module and its
// libraries keep until the end is not this program's fault.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv)
{
    if (argc < 2)
        return 1;
    // A crash is reported by its own signal: no handler stands in its way,
    // and it leaves no core file behind.
    for (const int signal : { SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGSYS, SIGTRAP })
        std::signal(signal, SIG_DFL);
    const rlimit noCore { 0, 0 };
    ::setrlimit(RLIMIT_CORE, &noCore);
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);

    void* module = ::dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* reason = ::dlerror();
        say(reason ? reason : "");
        ::_exit(2);
    }
    for (int i = 2; i < argc; ++i) {
        if (!::dlsym(module, argv[i])) {
            say(argv[i]);
            ::_exit(3);
        }
    }
    // The module's finalisers and its libraries' run on the way out, as at
    // the program's end, where a damaged table of them would end it too.
    return 0;
}

// A connection-state module that tests plant where the program must not load
// it unchecked, or at all. Each process that loads it, even only to check it,
// adds its id as a line to the file "planted-module-ran" in the current
// folder; with VMR_PLANTED_HANG set it then never finishes loading.
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

__attribute__((constructor)) static void leaveMark()
{
    const int fd = ::open("planted-module-ran", O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd >= 0) {
        char line[32];
        const int length = std::snprintf(line, sizeof line, "%d\n", int(::getpid()));
        if (::write(fd, line, size_t(length)) < 0) { }
        ::close(fd);
    }
    while (std::getenv("VMR_PLANTED_HANG"))
        ::pause();
}

extern "C" __attribute__((visibility("default"))) int vmr_connection_medium()
{
    return 2;
}

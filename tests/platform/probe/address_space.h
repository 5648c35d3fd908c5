#pragma once
// Limits a probe's address space to what it maps now and some more, as
// `ulimit -v` would, but measured from the probe's own size, so that it works
// the same under AddressSanitizer (whose shadow memory is mapped already).
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace probe {

// Lets the process map `headroomMib` mebibytes more than it maps now; false
// where its size cannot be read or the limit set.
inline bool limitAddressSpace(long headroomMib)
{
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    const bool read = statm && std::fscanf(statm, "%lu", &pages) == 1;
    if (statm)
        std::fclose(statm);
    const rlim_t bytes = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + (rlim_t(headroomMib) << 20);
    const rlimit limit { bytes, bytes };
    return read && ::setrlimit(RLIMIT_AS, &limit) == 0;
}

} // namespace probe

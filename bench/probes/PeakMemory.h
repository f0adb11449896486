#pragma once

#include <cstdio>
#include <cstring>
#include <sys/resource.h>

// Prints "peak <kB>" with the process's peak resident memory (VmHWM) so far, read from
// /proc/self/status; nothing where the system has no such file.
inline void printPeakMemory()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        long kilobytes = 0;
        if (std::strncmp(line, "VmHWM:", 6) == 0 && std::sscanf(line + 6, "%ld", &kilobytes) == 1) {
            std::printf("peak %ld\n", kilobytes);
            std::fflush(stdout);
            break;
        }
    }
    std::fclose(status);
}

// Prints "cpu <ms>": the processor time (user and system) the process has used so far, a figure
// that a busy machine disturbs far less than the time on the clock.
inline void printProcessorTime()
{
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return;
    const double ms = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                      (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    std::printf("cpu %.2f\n", ms);
    std::fflush(stdout);
}

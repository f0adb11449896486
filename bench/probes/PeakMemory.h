#pragma once

#include <cstdio>
#include <cstring>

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

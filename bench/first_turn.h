// For the start-up children of the benchmark: the process ends at the first
// turn of its application's event loop, without tearing anything down, so
// that its run time and peak memory are those of getting there. It prints its
// peak resident memory ("peak-kib N", from /proc) as its last line.
#pragma once

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace firstturn {

// A zero timer fires when the event loop first runs its events; should
// something run events before the loop itself (a loop level of 0), it waits.
inline void endAtFirstTurn() {
    QTimer::singleShot(0, [] {
        if (QThread::currentThread()->loopLevel() == 0) {
            endAtFirstTurn();
            return;
        }
        // The kernel's own peak of this process image (the peak that wait4
        // reports also counts the parent's memory from before the exec).
        long peak = -1;
        if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, status))
                if (std::strncmp(line, "VmHWM:", 6) == 0) peak = std::strtol(line + 6, nullptr, 10);
            std::fclose(status);
        }
        std::printf("\npeak-kib %ld\n", peak);
        std::fflush(nullptr);
        std::_Exit(0);
    });
}

}  // namespace firstturn

// Armed as soon as the application object exists.
static void armFirstTurnEnd() { firstturn::endAtFirstTurn(); }
Q_COREAPP_STARTUP_FUNCTION(armFirstTurnEnd)

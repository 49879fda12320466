#pragma once
// Signs that the program under test is working, read between two looks at it: the CPU time of its
// threads and of the processes it started, those processes, and the windows the user faces.

#include <QtGlobal>

#include <cstddef>
#include <vector>

namespace qb::journey {

struct ProgramWork {
    qint64 cpuNs = 0;               // every thread's, and the started processes', running or ended
    std::vector<qint64> processes;  // the started processes that still run, by id
    bool processRuns = false;       // one of them is on a CPU or waiting for one (or for the disk)
    std::size_t windows = 0;        // what the user faces: popup, modal, active window, focus, shown windows

    static ProgramWork now();
};

// The CPU time of the calling thread: a share of the process's that is not the program's.
qint64 threadCpuNs();

} // namespace qb::journey

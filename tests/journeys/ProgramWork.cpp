/*
 * Measures in one pass how much work this process and its direct children have done and which
 * windows the user faces, from the system's clocks, /proc and Qt's widgets. ProgramWork::now()
 * lists the children first, then adds up this process's CPU time, that of the children already
 * waited for and that of each listed child. No snapshot is kept here, so seeing progress means
 * comparing two results in the caller.
 */
#include "journeys/ProgramWork.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QWidget>

#include <algorithm>
#include <functional>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace qb::journey {

namespace {

qint64 clockNs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

qint64 ticksNs(qint64 ticks)
{
    // sysconf gives -1 on failure, and the floor of 1 keeps the division valid. At 100 ticks a
    // second, 250 ticks become 2,500,000,000 ns.
    static const qint64 perSecond = std::max<long>(sysconf(_SC_CLK_TCK), 1);
    return ticks * 1'000'000'000 / perSecond;
}

// A started process from its stat line: the CPU time it and the processes it waited for have
// used, and whether it runs or waits for the disk rather than sleeps.
struct Started {
    qint64 cpuNs = 0;
    bool running = false;
};

Started started(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // A process that is gone since it was listed has no stat file: it counts as idle, with no
    // time.
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    // The fields after the command's closing parenthesis: the state first, then utime, stime,
    // cutime and cstime the 12th to the 15th.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 15)
        return {};
    qint64 ticks = 0;
    for (int i = 11; i <= 14; ++i)
        ticks += fields[i].toLongLong();
    return {ticksNs(ticks), fields[0] == "R" || fields[0] == "D"};
}

std::vector<qint64> startedProcesses()
{
    std::vector<qint64> ids;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    // The kernel lists a child under the thread that started it, so each thread's file is read.
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + QStringLiteral("/children")));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& id : children.readAll().split(' '))
            if (const qint64 pid = id.trimmed().toLongLong(); pid > 0)
                ids.push_back(pid);
    }
    // Sorted, so that two lists of the same processes compare equal whatever the order of the
    // threads.
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::size_t facedWindows()
{
    // The running value is multiplied before each pointer is added, so position counts, and a null
    // pointer takes its place too.
    std::size_t seen = 0;
    const auto mix = [&seen](const void* p) { seen = seen * 31 + std::hash<const void*>{}(p); };
    mix(QApplication::activePopupWidget());
    mix(QApplication::activeModalWidget());
    mix(QApplication::activeWindow());
    mix(QApplication::focusWidget());
    for (const QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            mix(top);
    return seen;
}

} // namespace

qint64 threadCpuNs() { return clockNs(CLOCK_THREAD_CPUTIME_ID); }

ProgramWork ProgramWork::now()
{
    ProgramWork work;
    // Listed before getrusage, so that a child reaped between the two is still counted, among the
    // ended ones.
    work.processes = startedProcesses();
    rusage ended{};
    getrusage(RUSAGE_CHILDREN, &ended);
    work.cpuNs = clockNs(CLOCK_PROCESS_CPUTIME_ID)
                 + (qint64(ended.ru_utime.tv_sec) + ended.ru_stime.tv_sec) * 1'000'000'000
                 + (qint64(ended.ru_utime.tv_usec) + ended.ru_stime.tv_usec) * 1'000;
    for (const qint64 pid : work.processes) {
        const Started process = started(pid);
        work.cpuNs += process.cpuNs;
        work.processRuns = work.processRuns || process.running;
    }
    work.windows = facedWindows();
    return work;
}

} // namespace qb::journey

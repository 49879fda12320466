#pragma once
// Several processes on one database at once, as several workstations: copies of the running test
// program that each run one helper test, and a barrier through files so that they start together.
// Each copy keeps its folders in one of its own, removed when the copies are done with, the folders
// of a copy a test ends on purpose among them.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class QProcess;
class QTemporaryDir;

namespace qb::test {

class HelperProcesses {
public:
    // Starts `count` copies of this test program, each running only the tests `filter` names,
    // with `environment` added to its own and QB_TEST_HELPER set to its index (0 to count - 1).
    HelperProcesses(int count, const QString& filter, const QProcessEnvironment& environment);
    ~HelperProcesses();
    HelperProcesses(const HelperProcesses&) = delete;
    HelperProcesses& operator=(const HelperProcesses&) = delete;

    // Waits for every copy to end; the output lines of each, in order of index. A copy that fails,
    // crashes or runs past the timeout is a failure of the calling test.
    std::vector<QStringList> finish(int timeoutMs = 60000);

private:
    std::vector<std::unique_ptr<QTemporaryDir>> m_folders;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

// The index given to this process by HelperProcesses; -1 in the main test process.
int helperIndex();

// The id of a process of this machine that has run and ended (and been reaped).
std::int64_t endedProcessId();

// Waits until `parties` processes (the caller among them) have reached the point named `name` of
// the barrier kept in `folder`. False when they did not all come within the timeout.
bool meetAt(const QString& folder, const QString& name, int parties, int timeoutMs = 30000);

} // namespace qb::test

#pragma once
// Starting other programs.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace qb::process {

// Starts the program in the working folder (empty: the current one) with the given arguments and
// blocks until it has ended. False when it could not be started; its exit code is not looked at.
bool startAndWait(const QString& program, const QString& workingFolder,
                  const QStringList& arguments = {});

// Starts the program and returns as soon as it runs. False when it could not be started.
bool startDetached(const QString& program, const QString& workingFolder,
                   const QStringList& arguments = {});

// A command line as the Windows code writes it, split into the program and its arguments. The
// whole line is the program when it names an existing file (a path with blanks needs no quotes);
// otherwise a quoted or blank-ended first word is the program and the rest are the arguments.
// The program path goes through fromWindowsPath.
struct CommandLine {
    QString program;
    QStringList arguments;
};
CommandLine splitCommandLine(const QString& commandLine);

// What tells a process of this machine apart from any later one given the same id: the boot it
// runs in and the moment it started. Empty when no process runs under the id (one that has ended
// but is not yet reaped by its parent counts as ended) or when it cannot be read.
QString processStartMark(std::int64_t processId);
// Whether the process of that id and mark still runs on this machine: a later process given the
// same id is another. A process that exists but whose details this user may not read counts as
// running; an empty mark matches any process of the id.
bool processRunning(std::int64_t processId, const QString& mark);

} // namespace qb::process

#include "platform/system/Process.h"

#include "platform/system/Folders.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <csignal>
#include <sys/types.h>

namespace qb::process {

namespace {

void prepare(QProcess& p, const QString& program, const QString& workingFolder,
             const QStringList& arguments)
{
    p.setProgram(program);
    p.setArguments(arguments);
    if (!workingFolder.isEmpty())
        p.setWorkingDirectory(workingFolder);
    // No pipes to the child: its output goes where ours goes, its input is empty.
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.setStandardInputFile(QProcess::nullDevice());
}

} // namespace

bool startAndWait(const QString& program, const QString& workingFolder, const QStringList& arguments)
{
    if (program.isEmpty())
        return false;
    QProcess p;
    prepare(p, program, workingFolder, arguments);
    p.start();
    if (!p.waitForStarted(-1))
        return false;
    p.waitForFinished(-1);
    return true;
}

bool startDetached(const QString& program, const QString& workingFolder, const QStringList& arguments)
{
    if (program.isEmpty())
        return false;
    QProcess p;
    prepare(p, program, workingFolder, arguments);
    return p.startDetached();
}

CommandLine splitCommandLine(const QString& commandLine)
{
    const QString line = commandLine.trimmed();
    CommandLine out;
    if (line.isEmpty())
        return out;
    const QString whole = fromWindowsPath(line);
    if (QFileInfo(whole).isFile()) {
        out.program = whole;
        return out;
    }
    QStringList words = QProcess::splitCommand(line);
    if (words.isEmpty())
        return out;
    out.program = fromWindowsPath(words.takeFirst());
    out.arguments = words;
    return out;
}

QString processStartMark(std::int64_t processId)
{
    if (processId <= 0)
        return {};
    QFile stat(QStringLiteral("/proc/%1/stat").arg(processId));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    // The program name in parentheses may hold blanks and parentheses: the fields follow its last ')'.
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return {};
    const QList<QByteArray> fields = line.mid(nameEnd + 1).simplified().split(' ');
    // Fields 3 (state) and 22 (start time in clock ticks since the boot) of the stat line.
    if (fields.size() < 20 || fields[0] == "Z" || fields[0] == "X" || fields[0] == "x")
        return {};
    QFile boot(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    const QByteArray bootId = boot.open(QIODevice::ReadOnly) ? boot.readAll().trimmed() : QByteArray();
    return QString::fromLatin1(bootId + '/' + fields[19]);
}

bool processRunning(std::int64_t processId, const QString& mark)
{
    if (processId <= 0)
        return false;
    if (QFileInfo::exists(QStringLiteral("/proc/%1/stat").arg(processId))) {
        const QString now = processStartMark(processId);
        return !now.isEmpty() && (mark.isEmpty() || now == mark);
    }
    // Hidden from this user (a process list mounted with hidepid): it runs when it can be signalled
    // or is refused as another user's.
    const pid_t id = static_cast<pid_t>(processId);
    if (id != processId)
        return false;
    return ::kill(id, 0) == 0 || errno == EPERM;
}

} // namespace qb::process

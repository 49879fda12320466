#include "support/HelperProcesses.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace qb::test {

HelperProcesses::HelperProcesses(int count, const QString& filter, const QProcessEnvironment& environment)
{
    const QString helpers = QFile::decodeName(qgetenv("QB_TEST_HELPERS_TMP"));
    for (int i = 0; i < count; ++i) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(environment);
        env.insert(QStringLiteral("QB_TEST_HELPER"), QString::number(i));
        auto folder = std::make_unique<QTemporaryDir>(
            (helpers.isEmpty() ? QDir::tempPath() : helpers) + QStringLiteral("/helper%1-XXXXXX").arg(i));
        EXPECT_TRUE(folder->isValid()) << "no folder for helper " << i << ": " << folder->errorString().toStdString();
        env.insert(QStringLiteral("QB_TEST_HELPERS_TMP"), folder->path());
        m_folders.push_back(std::move(folder));
        process->setProcessEnvironment(env);
        process->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_filter=") + filter, QStringLiteral("--gtest_brief=1")});
        m_processes.push_back(std::move(process));
    }
}

HelperProcesses::~HelperProcesses()
{
    for (auto& process : m_processes) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
    m_processes.clear();
    m_folders.clear();
}

std::vector<QStringList> HelperProcesses::finish(int timeoutMs)
{
    std::vector<QStringList> lines;
    const QDeadlineTimer deadline(timeoutMs);
    for (std::size_t i = 0; i < m_processes.size(); ++i) {
        QProcess& process = *m_processes[i];
        const bool finished = process.waitForFinished(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)));
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        EXPECT_TRUE(finished) << "helper " << i << " still running";
        EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
            << "helper " << i << ":\n" << out.toStdString() << process.readAllStandardError().toStdString();
        lines.push_back(out.split(u'\n', Qt::SkipEmptyParts));
    }
    return lines;
}

int helperIndex()
{
    bool ok = false;
    const int index = qEnvironmentVariableIntValue("QB_TEST_HELPER", &ok);
    return ok ? index : -1;
}

std::int64_t endedProcessId()
{
    QProcess process;
    process.start(QStringLiteral("sleep"), {QStringLiteral("0")});
    const bool started = process.waitForStarted(5000);
    EXPECT_TRUE(started) << "sleep did not start";
    const std::int64_t id = process.processId();
    process.waitForFinished(5000);
    return started ? id : 0;
}

bool meetAt(const QString& folder, const QString& name, int parties, int timeoutMs)
{
    const QDir dir(folder);
    QFile mark(dir.filePath(name + u'.' + QString::number(QCoreApplication::applicationPid())));
    if (!mark.open(QIODevice::WriteOnly))
        return false;
    mark.close();
    const QStringList pattern{name + QStringLiteral(".*")};
    const QDeadlineTimer deadline(timeoutMs);
    while (dir.entryList(pattern, QDir::Files).size() < parties) {
        if (deadline.hasExpired())
            return false;
        QThread::usleep(200);
    }
    return true;
}

} // namespace qb::test

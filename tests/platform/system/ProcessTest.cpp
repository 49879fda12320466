#include "platform/system/Process.h"

#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace qb;

TEST(Process, StartAndWaitReturnsAfterTheChildEnds)
{
    const QString folder = qb::test::scratchFolder();
    // The child writes its marker only after a pause, in the working folder it was given.
    ASSERT_TRUE(process::startAndWait(QStringLiteral("/bin/sh"), folder,
                                      {QStringLiteral("-c"), QStringLiteral("sleep 0.3; echo done > marker")}));
    QFile marker(folder + QStringLiteral("/marker"));
    ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
    EXPECT_EQ(marker.readAll(), QByteArray("done\n"));
}

TEST(Process, AProgramThatIsNotThereIsNotStarted)
{
    const QString missing = qb::test::scratchFolder() + QStringLiteral("/nothing-here");
    EXPECT_FALSE(process::startAndWait(missing, QString()));
    EXPECT_FALSE(process::startDetached(missing, QString()));
    EXPECT_FALSE(process::startAndWait(QString(), QString()));
    EXPECT_TRUE(process::startDetached(QStringLiteral("/bin/true"), qb::test::scratchFolder()));
}

TEST(Process, CommandLines)
{
    const QString folder = qb::test::scratchFolder() + QStringLiteral("/with blank");
    QDir().mkpath(folder);
    QFile tool(folder + QStringLiteral("/Dbpatch"));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.close();

    struct Case {
        QString line;
        QString program;
        QStringList arguments;
    };
    const Case cases[] = {
        {folder + QStringLiteral("/Dbpatch.exe"), folder + QStringLiteral("/Dbpatch"), {}},
        {QStringLiteral("\"") + folder + QStringLiteral("/Dbpatch\" /q"), folder + QStringLiteral("/Dbpatch"),
         {QStringLiteral("/q")}},
        {QStringLiteral("notepad.exe C:\\x.txt"), QStringLiteral("notepad"), {QStringLiteral("C:\\x.txt")}},
        {QStringLiteral("   "), QString(), {}},
    };
    for (const auto& c : cases) {
        const auto split = process::splitCommandLine(c.line);
        EXPECT_EQ(split.program, c.program) << c.line.toStdString();
        EXPECT_EQ(split.arguments, c.arguments) << c.line.toStdString();
    }
}

// A holder's mark: the same for the same process, another for another, none once it has ended,
// also while its parent has not yet reaped it.
TEST(Process, StartMarksTellARunningProcessApartAndAnEndedOneIsNone)
{
    const std::int64_t self = QCoreApplication::applicationPid();
    const QString own = process::processStartMark(self);
    EXPECT_FALSE(own.isEmpty());
    EXPECT_EQ(process::processStartMark(self), own);
    EXPECT_EQ(process::processStartMark(0), QString());

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::pause();   // until killed
        _exit(0);
    }
    const QString running = process::processStartMark(child);
    EXPECT_FALSE(running.isEmpty());
    EXPECT_NE(running, own);
    EXPECT_TRUE(process::processRunning(child, running));
    EXPECT_TRUE(process::processRunning(child, QString()));
    // The same id with another process's mark: a later process given the id.
    EXPECT_FALSE(process::processRunning(child, own));
    ::kill(child, SIGKILL);
    // Ended but not reaped: a zombie is no holder.
    QDeadlineTimer deadline(5000);
    while (!process::processStartMark(child).isEmpty() && !deadline.hasExpired())
        QThread::msleep(5);
    EXPECT_EQ(process::processStartMark(child), QString());
    EXPECT_FALSE(process::processRunning(child, running));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(process::processStartMark(child), QString());
    EXPECT_FALSE(process::processRunning(child, running));
    EXPECT_FALSE(process::processRunning(child, QString()));
}

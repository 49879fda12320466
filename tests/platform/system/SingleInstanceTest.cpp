#include "platform/system/SingleInstance.h"

#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <optional>
#include <ostream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A name of its own for each test, so that test programs running side by side do not meet.
QString uniqueName()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return QStringLiteral("QuellbayTest-%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(QString::fromUtf8(info->name()).replace(QLatin1Char('/'), QLatin1Char('-')));
}

// What a killed instance leaves behind: a socket file that nobody listens on.
::testing::AssertionResult leaveDeadSocket(const QString& path)
{
    const QByteArray bytes = QFile::encodeName(path);
    sockaddr_un addr{};
    if (static_cast<std::size_t>(bytes.size()) >= sizeof(addr.sun_path))
        return ::testing::AssertionFailure() << path.toStdString() << " is too long for a socket";
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return ::testing::AssertionFailure() << "no socket";
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
    ::close(fd);
    if (!bound || !QFile::exists(path))
        return ::testing::AssertionFailure() << "could not bind " << path.toStdString();
    return ::testing::AssertionSuccess();
}

// Sets environment variables for one test and puts back what they were.
class EnvironmentGuard {
public:
    ~EnvironmentGuard()
    {
        for (const auto& [name, value] : m_saved) {
            if (value)
                qputenv(name.constData(), *value);
            else
                qunsetenv(name.constData());
        }
    }
    void set(const char* name, const QString& value)
    {
        save(name);
        qputenv(name, QFile::encodeName(value));
    }
    void unset(const char* name)
    {
        save(name);
        qunsetenv(name);
    }

private:
    void save(const char* name)
    {
        if (!m_saved.count(name))
            m_saved[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }
    std::map<QByteArray, std::optional<QByteArray>> m_saved;
};

// A folder whose path is longer than a socket address holds.
QString longFolder()
{
    QString path = qb::test::scratchFolder();
    while (path.size() < 150)
        path += QLatin1Char('/') + QString(40, QLatin1Char('d'));
    QDir().mkpath(path);
    return path;
}

bool fitsASocket(const QString& path)
{
    return static_cast<std::size_t>(QFile::encodeName(path).size()) < sizeof(sockaddr_un::sun_path) - 1;
}

TEST(SingleInstance, TheNameHoldsTheUser)
{
    EXPECT_EQ(qb::SingleInstance::serverName(QStringLiteral("Quellbay")),
              QStringLiteral("Quellbay-%1").arg(::getuid()));
}

TEST(SingleInstance, ASecondStartAsksTheFirstToComeForward)
{
    const QString name = uniqueName();
    qb::SingleInstance first;
    ASSERT_TRUE(first.tryBecomePrimary(name));
    EXPECT_TRUE(first.isPrimary());
    QSignalSpy forward(&first, &qb::SingleInstance::activationRequested);

    qb::SingleInstance second;
    EXPECT_FALSE(second.tryBecomePrimary(name));
    EXPECT_FALSE(second.isPrimary());
    ASSERT_TRUE(forward.wait(5000));
    EXPECT_EQ(forward.count(), 1);

    qb::SingleInstance third;
    EXPECT_FALSE(third.tryBecomePrimary(name));
    ASSERT_TRUE(forward.wait(5000));
    EXPECT_EQ(forward.count(), 2);
}

TEST(SingleInstance, AnotherNameOrAnEndedInstanceDoesNotCount)
{
    const QString name = uniqueName();
    {
        qb::SingleInstance first;
        ASSERT_TRUE(first.tryBecomePrimary(name));
        qb::SingleInstance other;
        EXPECT_TRUE(other.tryBecomePrimary(name + QStringLiteral("-other")));
    }
    EXPECT_FALSE(QFile::exists(qb::SingleInstance::socketPath(name)));
    qb::SingleInstance next;
    EXPECT_TRUE(next.tryBecomePrimary(name));
}

TEST(SingleInstance, ASocketLeftByACrashedInstanceDoesNotBlockAStart)
{
    const QString name = uniqueName();
    // Another program of the user's keeps the folder that the socket lies in.
    qb::SingleInstance neighbour;
    ASSERT_TRUE(neighbour.tryBecomePrimary(name + QStringLiteral("-neighbour")));
    ASSERT_TRUE(leaveDeadSocket(qb::SingleInstance::socketPath(name)));

    qb::SingleInstance restarted;
    EXPECT_TRUE(restarted.tryBecomePrimary(name));
    QSignalSpy forward(&restarted, &qb::SingleInstance::activationRequested);
    qb::SingleInstance second;
    EXPECT_FALSE(second.tryBecomePrimary(name));
    EXPECT_TRUE(forward.wait(5000));
}

TEST(SingleInstance, ANameTooLongForASocketIsShortenedAndStaysItsOwn)
{
    const QString name = uniqueName() + QString(150, QLatin1Char('n'));
    const QString path = qb::SingleInstance::socketPath(name);
    EXPECT_TRUE(fitsASocket(path)) << path.toStdString();
    EXPECT_NE(path, qb::SingleInstance::socketPath(name + QLatin1Char('2')));

    qb::SingleInstance first;
    ASSERT_TRUE(first.tryBecomePrimary(name));
    QSignalSpy forward(&first, &qb::SingleInstance::activationRequested);
    qb::SingleInstance other;
    EXPECT_TRUE(other.tryBecomePrimary(name + QLatin1Char('2')));
    qb::SingleInstance second;
    EXPECT_FALSE(second.tryBecomePrimary(name));
    EXPECT_TRUE(forward.wait(5000));
}

enum class RuntimeFolder { None, Short, Missing, TooLong };

struct FolderCase {
    const char* label;
    RuntimeFolder runtime;
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.label; }

class SingleInstanceFolders : public ::testing::TestWithParam<FolderCase> {};

// The temporary folder's path is longer than a socket address holds, as on a deep mount: the
// instances still meet, in the runtime folder when the session gives a usable one, else in
// the user's own folder, and a crashed one's socket is no hindrance there either.
TEST_P(SingleInstanceFolders, TheInstancesMeetWhateverTheTemporaryFolder)
{
    const FolderCase& c = GetParam();
    EnvironmentGuard environment;
    const QString temp = longFolder();
    environment.set("TMPDIR", temp);
    ASSERT_EQ(QDir::tempPath(), temp);

    QTemporaryDir shortFolder(QStringLiteral("/tmp/qb-run-XXXXXX"));
    ASSERT_TRUE(shortFolder.isValid());
    switch (c.runtime) {
    case RuntimeFolder::None: environment.unset("XDG_RUNTIME_DIR"); break;
    case RuntimeFolder::Short: environment.set("XDG_RUNTIME_DIR", shortFolder.path()); break;
    case RuntimeFolder::Missing: environment.set("XDG_RUNTIME_DIR", shortFolder.filePath(QStringLiteral("gone"))); break;
    case RuntimeFolder::TooLong: environment.set("XDG_RUNTIME_DIR", temp); break;
    }
    const QString name = uniqueName();
    const QString path = qb::SingleInstance::socketPath(name);
    EXPECT_TRUE(fitsASocket(path)) << path.toStdString();
    const QString expectedFolder = c.runtime == RuntimeFolder::Short
                                       ? shortFolder.path()
                                       : QStringLiteral("/tmp/quellbay-%1").arg(::getuid());
    EXPECT_EQ(QFileInfo(path).path(), expectedFolder);

    {
        qb::SingleInstance neighbour;
        ASSERT_TRUE(neighbour.tryBecomePrimary(name + QStringLiteral("-neighbour")));
        ASSERT_TRUE(leaveDeadSocket(path));
        {
            qb::SingleInstance restarted;
            EXPECT_TRUE(restarted.tryBecomePrimary(name));
            QSignalSpy forward(&restarted, &qb::SingleInstance::activationRequested);
            qb::SingleInstance second;
            EXPECT_FALSE(second.tryBecomePrimary(name));
            EXPECT_TRUE(forward.wait(5000));
        }
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_TRUE(QDir(temp).isEmpty());
    }
    if (c.runtime == RuntimeFolder::Short) {
        EXPECT_TRUE(QDir(shortFolder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
}

INSTANTIATE_TEST_SUITE_P(SingleInstance, SingleInstanceFolders,
                         ::testing::Values(FolderCase{"NoRuntimeFolder", RuntimeFolder::None},
                                           FolderCase{"ARuntimeFolder", RuntimeFolder::Short},
                                           FolderCase{"AMissingRuntimeFolder", RuntimeFolder::Missing},
                                           FolderCase{"ARuntimeFolderTooLong", RuntimeFolder::TooLong}),
                         [](const auto& param) { return std::string(param.param.label); });

} // namespace

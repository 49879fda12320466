/*
 * Checks how built files are placed in a test's program folder, and that folders left by helper
 * processes are removed. The two HelperFolder tests work as a pair: the second starts the first by
 * name in a process of its own and learns the folder from a line it prints. The test name and the
 * "FOLDER " prefix must therefore agree on both sides.
 */
#include "support/BuiltFiles.h"
#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

using namespace qb;

namespace {

// Returns the path so that a call can stand where a path is needed. The file is closed on return,
// so its bytes are written before anyone links or reads it.
QString writtenFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

// Gives std::filesystem the same encoded file name that Qt uses on disk.
std::filesystem::path fsPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

} // namespace

// The placed file is the built one, not a second copy of it; one already there is kept.
TEST(BuiltFiles, APlacedFileIsALinkToTheBuiltOne)
{
    const QString built = writtenFile(test::scratchFolder() + QStringLiteral("/libbuilt.so"), QByteArray(4096, 'b'));
    const QString placed = test::programFolder() + QStringLiteral("/libbuilt.so");
    ASSERT_TRUE(test::linkBuiltFile(built, placed));
    // Compares the identity of the files, not their bytes, so a copy with equal content would
    // fail.
    EXPECT_TRUE(std::filesystem::equivalent(fsPath(built), fsPath(placed)));

    const QString kept = writtenFile(test::programFolder() + QStringLiteral("/kept.so"), "mine");
    // A file already in place counts as success, and its content must stay as it was.
    ASSERT_TRUE(test::linkBuiltFile(built, kept));
    QFile read(kept);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), QByteArray("mine"));
}

// A file that cannot be placed says why.
TEST(BuiltFiles, AFailureNamesItsCause)
{
    const QString built = writtenFile(test::scratchFolder() + QStringLiteral("/libbuilt.so"), "b");
    const ::testing::AssertionResult noFolder =
        test::linkBuiltFile(built, test::programFolder() + QStringLiteral("/missing/libbuilt.so"));
    EXPECT_FALSE(noFolder);
    EXPECT_NE(std::string(noFolder.message()).find("No such file or directory"), std::string::npos) << noFolder.message();

    const ::testing::AssertionResult noFile = test::linkBuiltFile(
        test::scratchFolder() + QStringLiteral("/libnone.so"), test::programFolder() + QStringLiteral("/libnone.so"));
    EXPECT_FALSE(noFile);
    EXPECT_NE(std::string(noFile.message()).find("libnone.so"), std::string::npos) << noFile.message();
    EXPECT_FALSE(QFileInfo::exists(test::programFolder() + QStringLiteral("/libnone.so")));
}

TEST(HelperFolder, EndsWithoutTidyingUp)
{
    // In an ordinary run the index is negative and the test skips, because going on would end the
    // whole test program at _Exit.
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process";
    writtenFile(test::programFolder() + QStringLiteral("/left.bin"), QByteArray(1 << 16, 'x'));
    std::printf("FOLDER %s\n", QFile::encodeName(test::programFolder()).constData());
    // _Exit need not flush stdio buffers, so without this the folder line could be lost.
    std::fflush(stdout);
    // As a power cut would: no destructor runs, the test's folders stay.
    std::_Exit(0);
}

// What a helper process leaves, ended before it could remove its folders, goes with the helpers.
TEST(HelperFolder, AHelperEndedShortLeavesNothing)
{
    // Declared outside the block so that the path outlives the helper object, whose destruction at
    // the closing brace is what the last check relies on.
    QString folder;
    {
        test::HelperProcesses helper(1, QStringLiteral("HelperFolder.EndsWithoutTidyingUp"), QProcessEnvironment());
        const std::vector<QStringList> lines = helper.finish();
        ASSERT_EQ(lines.size(), 1u);
        // The test framework prints lines of its own as well, so the folder is found by its
        // prefix, whose 7 characters mid(7) cuts off.
        for (const QString& line : lines[0])
            if (line.startsWith(QStringLiteral("FOLDER ")))
                folder = line.mid(7);
        ASSERT_FALSE(folder.isEmpty()) << lines[0].join(u'\n').toStdString();
        // The file is still there while the helper object lives, which proves that the ended
        // process did not remove it itself.
        EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/left.bin")));
    }
    EXPECT_FALSE(QFileInfo::exists(folder));
}

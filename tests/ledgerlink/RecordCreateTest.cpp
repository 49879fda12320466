/*
 * Races two helper processes through creating the same list of data files, then checks that a
 * create replaces or refuses an existing file as asked. The helper test prints one line per file;
 * the parent test starts two copies of it, reads those lines back and opens the files itself. All
 * three processes share one scratch folder and start together at the "go" meeting.
 */
#include "PeopleFile.h"

#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

namespace btr = lib::btr;

constexpr int kFiles = 150;

QString raceFile(const QString& folder, int n)
{
    return folder + u"\\race"_s + QString::number(n) + u".dat"_s;
}

// Creates the same files as the other helper, in the same order; a file it finds made opens at once.
TEST(RecordCreateHelper, CreatesFilesTheOtherHelperCreatesToo)
{
    if (qb::test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the record create tests";
    const QString folder = qEnvironmentVariable("QB_TEST_FOLDER");
    ASSERT_TRUE(qb::test::meetAt(folder, u"go"_s, 3));
    // Both helpers go through the names in the same order, so that they keep meeting on the same
    // file.
    for (int n = 0; n < kFiles; ++n) {
        const std::int16_t made = CreateDataFile(raceFile(folder, n), PeopleLength, PeopleKeys());
        std::int16_t opened = btr::Success;
        if (made == btr::FileExists) {
            RawFile f;
            opened = f.open(raceFile(folder, n));
            if (opened == btr::Success)
                f.close();
        }
        // The parent splits this line at blanks into exactly four parts. The last one stays
        // Success unless the create met FileExists and the open after it failed.
        std::printf("file %d %d %d\n", n, made, opened);
    }
    std::fflush(stdout);
}

TEST(RecordCreate, TwoProcessesCreatingOneFileLeaveTheWinnersFileWhole)
{
    const QString folder = qb::test::scratchFolder();
    QProcessEnvironment env;
    env.insert(u"QB_TEST_FOLDER"_s, folder);
    qb::test::HelperProcesses creators(2, u"RecordCreateHelper.*"_s, env);
    ASSERT_TRUE(qb::test::meetAt(folder, u"go"_s, 3));
    std::map<int, int> madeBy;
    for (const QStringList& lines : creators.finish())
        for (const QString& line : lines) {
            const QStringList f = line.split(u' ');
            // Skips the test framework's own output, which arrives among the helpers' lines.
            if (f.size() != 4 || f[0] != u"file"_s)
                continue;
            const int n = f[1].toInt();
            const int made = f[2].toInt();
            // The loser is refused and finds the winner's file ready to open.
            EXPECT_TRUE(made == btr::Success || made == btr::FileExists) << line.toStdString();
            EXPECT_EQ(f[3].toInt(), btr::Success) << line.toStdString();
            madeBy[n] += made == btr::Success ? 1 : 0;
        }
    for (int n = 0; n < kFiles; ++n) {
        // A number that no helper reported counts as 0 here, so lost output fails too.
        EXPECT_EQ(madeBy[n], 1) << n;
        RawFile f;
        ASSERT_EQ(f.open(raceFile(folder, n)), btr::Success) << n;
        // The insert shows that the file takes records, not just that it opens.
        EXPECT_EQ(f.insert(Person("A1", "AFTER", 1)), btr::Success) << n;
        f.close();
    }
    // Nothing is left of the files made aside.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(u".new."_s), QStringList());
}

TEST(RecordCreate, ACreateOverAFileReplacesItAndOneRefusingLeavesIt)
{
    const QString folder = qb::test::scratchFolder();
    const QString path = folder + u"\\people.dat"_s;
    ASSERT_EQ(CreateDataFile(path, PeopleLength, PeopleKeys()), btr::Success);
    {
        RawFile f;
        ASSERT_EQ(f.open(path), btr::Success);
        ASSERT_EQ(f.insert(Person("P1", "KEPT", 1)), btr::Success);
        // Not over a file this process holds open.
        EXPECT_EQ(CreateDataFile(path, PeopleLength, PeopleKeys(), 0), btr::FileInUse);
        f.close();
    }
    EXPECT_EQ(CreateDataFile(path, PeopleLength, PeopleKeys()), btr::FileExists);
    EXPECT_EQ(CountRecords(path), 1);
    // With 0 as last argument the create replaces the file: the count goes from 1 to 0, where the
    // call without it was refused.
    EXPECT_EQ(CreateDataFile(path, PeopleLength, PeopleKeys(), 0), btr::Success);
    EXPECT_EQ(CountRecords(path), 0);
}

} // namespace
} // namespace qb::ledgerlink::test

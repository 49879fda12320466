// The fuzz target's properties, checked in every test run on the seed statements and on the
// inputs that once broke them (tests/fuzz/regression).

#include "fuzz/JetFuzzChecks.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using qb::db::jet::fuzz::checkStatement;
using qb::db::jet::fuzz::statementOf;

namespace {

const QDir fuzzFolder(QStringLiteral(QB_FUZZ_FOLDER));

TEST(JetFuzzCorpus, TheSeedStatementsKeepEveryProperty)
{
    QFile seeds(fuzzFolder.filePath(QStringLiteral("seed-statements.txt")));
    ASSERT_TRUE(seeds.open(QIODevice::ReadOnly));
    int count = 0;
    for (const QByteArray& line : seeds.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        ++count;
        EXPECT_EQ(checkStatement(QString::fromUtf8(line)).toStdString(), "") << line.toStdString();
    }
    EXPECT_GT(count, 100);
}

TEST(JetFuzzCorpus, TheInputsThatFoundFaultsKeepEveryProperty)
{
    const QDir regression(fuzzFolder.filePath(QStringLiteral("regression")));
    const QStringList inputs = regression.entryList(QDir::Files);
    ASSERT_FALSE(inputs.isEmpty());
    for (const QString& name : inputs) {
        QFile input(regression.filePath(name));
        ASSERT_TRUE(input.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = input.readAll();
        const QString sql = statementOf(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        EXPECT_EQ(checkStatement(sql).toStdString(), "") << name.toStdString();
    }
}

} // namespace

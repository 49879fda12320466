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

// Pieces that each road reads in its own way, put between the tokens of every seed statement:
// the one-pass road must give the token road's translation wherever it takes the text.
TEST(JetFuzzCorpus, TheTwoRoadsAgreeOnTheSeedsWithPiecesPutIn)
{
    static const char16_t* const pieces[] = {
        u" TOP 5 ", u"TOP 1.5", u" TOP x", u" PERCENT", u"(", u")", u";", u"/", u" / ", u" True", u"False(",
        u".", u".5", u"5.", u"1e3", u"[a]", u"[a].", u"[SELECT 1]. ", u"#1/2/2024#", u"#x#", u"'a%'",
        u"'a''b'", u"\"q\"", u" NOT ", u" LIKE ", u" LIKE 'x'", u"NOT LIKE 'y_'", u"\u00A0", u"\u3000",
        u"\v", u"@p", u"?", u"-", u"*", u" SELECT ", u"DISTINCT TOP 2 ", u"'", u"[", u"#", u"\u00DCber",
        u"IIF(a, b, c)", u"Now()", u"Left(", u"DELETE * ", u"'\xD800'", u"<>", u">=", u"e5", u"_x",
    };
    QFile seeds(fuzzFolder.filePath(QStringLiteral("seed-statements.txt")));
    ASSERT_TRUE(seeds.open(QIODevice::ReadOnly));
    for (const QByteArray& line : seeds.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const QString sql = QString::fromUtf8(line);
        for (const qb::db::jet::Token& t : qb::db::jet::tokenize(sql))
            for (const char16_t* piece : pieces) {
                const QString variant = sql.left(t.offset) + QString::fromUtf16(piece) + sql.mid(t.offset);
                ASSERT_EQ(qb::db::jet::fuzz::agreementOfRoads(variant).toStdString(), "") << variant.toStdString();
            }
    }
}

} // namespace

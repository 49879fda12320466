#include "platform/db/JetDialect.h"

#include "platform/types/Error.h"

#include <gtest/gtest.h>

#include <optional>

using qb::db::jet::toSqlite;

namespace {

struct Case {
    const char* jet;
    const char* sqlite;
};

const Case kCases[] = {
    // quoted text is never rewritten, and compares without regard to case
    {"SELECT * FROM Customers WHERE Name = 'Smith #1 True IIF(a, b, c) DELETE * FROM [x]'",
     "SELECT * FROM Customers WHERE Name = 'Smith #1 True IIF(a, b, c) DELETE * FROM [x]' COLLATE JETCI"},
    {"UPDATE Customers SET Name = 'It''s', Town = ''",
     "UPDATE Customers SET Name = 'It''s' COLLATE JETCI, Town = '' COLLATE JETCI"},
    {"WHERE Name = \"O'Brien \"\"Jr\"\"\"", "WHERE Name = 'O''Brien \"Jr\"' COLLATE JETCI"},
    // date literals become OLE dates; m/d/yyyy is read month first
    {"WHERE ArrivalDate <= #5 March 2024#", "WHERE ArrivalDate <= 45356"},
    {"VALUES (#5 Mar 2024 07:05:00#, #10:30:00#)", "VALUES (45356.29513888889, 0.4375)"},
    {"WHERE d BETWEEN #1/12/2024# AND #12/1/2024#", "WHERE d BETWEEN 45303 AND 45627"},
    {"WHERE d = #15/03/2024#", "WHERE d = 45366"},
    {"WHERE d>#5 March 2024#AND x=1", "WHERE d>45356 AND x=1"},
    // Booleans
    {"WHERE Inactive = False AND Posted = true", "WHERE Inactive = 0 AND Posted = -1"},
    {"SELECT * FROM Customers WHERE True = False", "SELECT * FROM Customers WHERE -1 = 0"},
    {"SET n = n -True, [True] = 1", "SET n = n - -1, \"True\" = 1"},
    // a minus before a negative value is never read as the start of a comment
    {"UPDATE t SET n = n --5 WHERE k = 1", "UPDATE t SET n = n - -5 WHERE k = 1"},
    // TOP on its own level, after that level's ORDER BY
    {"SELECT TOP 1 Id FROM Contracts ORDER BY Id DESC",
     "SELECT Id FROM Contracts ORDER BY Id DESC LIMIT 1"},
    {"SELECT Code FROM Item WHERE NOT EXISTS (SELECT TOP 1 BookingNumber FROM Bookings "
     "WHERE Bookings.ItemCode = Item.Code ORDER BY ArrivalDate DESC ) ORDER BY Code",
     "SELECT Code FROM Item WHERE NOT EXISTS (SELECT BookingNumber FROM Bookings "
     "WHERE Bookings.ItemCode = Item.Code ORDER BY ArrivalDate DESC LIMIT 1 ) ORDER BY Code"},
    {"SELECT TOP 5 a FROM (SELECT top 10 a FROM t ORDER BY a) ORDER BY a DESC",
     "SELECT a FROM (SELECT a FROM t ORDER BY a LIMIT 10) ORDER BY a DESC LIMIT 5"},
    {"SELECT DISTINCT TOP 2 x FROM t", "SELECT DISTINCT x FROM t LIMIT 2"},
    {"INSERT INTO t (a) SELECT TOP 3 a FROM s ORDER BY a", "INSERT INTO t (a) SELECT a FROM s ORDER BY a LIMIT 3"},
    // DELETE * in any case
    {"DELETE * FROM UpdateLog", "DELETE FROM UpdateLog"},
    {"Delete  *  from UpdateLog WHERE a = 1", "Delete from UpdateLog WHERE a = 1"},
    // Jet's bracketed derived table, translated inside too
    {"SELECT T1.Debit FROM [SELECT SUM(AverageDebit) As Debit, CustCode FROM X WHERE S = 'A' "
     "GROUP BY CustCode]. AS T1",
     "SELECT T1.Debit FROM (SELECT SUM(AverageDebit) As Debit, CustCode FROM X WHERE S = 'A' COLLATE JETCI "
     "GROUP BY CustCode) AS T1"},
    {"SELECT [Select List].Code FROM [Select List]", "SELECT \"Select List\".Code FROM \"Select List\""},
    // names in brackets
    {"SELECT [Number], [Hire Date] FROM [Sub \"Hires\"]", "SELECT \"Number\", \"Hire Date\" FROM \"Sub \"\"Hires\"\"\""},
    // IIF, nested, with commas inside parentheses and quotes
    {"SELECT SUM(IIF(a IS NULL, 0, IIF(b IN (1, 2), Abs(c), Nz(d, 0)))) AS t",
     "SELECT SUM(CASE WHEN a IS NULL THEN 0 ELSE CASE WHEN b IN (1, 2) THEN Abs(c) ELSE Nz(d, 0) END END) AS t"},
    {"SELECT iif(x = 'a,b)', 1, 2)AS y", "SELECT CASE WHEN x = 'a,b)' COLLATE JETCI THEN 1 ELSE 2 END AS y"},
    // real division keeps precedence
    {"SELECT 7 / 2, a + b / c, (a + b)/c, a * b / c - d",
     "SELECT 7 * 1.0 / 2, a + b * 1.0 / c, (a + b) * 1.0 / c, a * b * 1.0 / c - d"},
    // LIKE a literal without wildcards is an equality; other LIKEs stay
    {"WHERE ShiftNumber LIKE '12' AND Code NOT LIKE 'abc'",
     "WHERE ShiftNumber = '12' COLLATE JETCI AND Code <> 'abc' COLLATE JETCI"},
    {"WHERE a LIKE 'ZTA%' AND b NOT LIKE 'ZGR%' AND c LIKE 'A_B' AND d LIKE '10[%]' AND e.x LIKE f.y",
     "WHERE a LIKE 'ZTA%' COLLATE JETCI AND b NOT LIKE 'ZGR%' COLLATE JETCI AND c LIKE 'A_B' COLLATE JETCI "
     "AND d LIKE '10[%]' COLLATE JETCI AND e.x LIKE f.y"},
    // functions the connection registers
    {"SELECT DateDiff('d', ArrivalDate, Now()), LCase(a), UCase(b), Trim(c) FROM t",
     "SELECT datediff('d' COLLATE JETCI, ArrivalDate, now()), lcase(a), ucase(b), Trim(c) FROM t"},
    {"SELECT LEFT(ItemCode,2), Right(x, 1) FROM a LEFT JOIN b ON a.k = b.k",
     "SELECT \"left\"(ItemCode,2), \"right\"(x, 1) FROM a LEFT JOIN b ON a.k = b.k"},
    // what SQLite reads as Jet does stays
    {"INSERT INTO t VALUES (1.25, ?, @Code, NULL)", "INSERT INTO t VALUES (1.25, ?, @Code, NULL)"},
    {"SELECT a FROM t INNER JOIN u ON t.k = u.k WHERE a <> b AND c IS NOT NULL",
     "SELECT a FROM t INNER JOIN u ON t.k = u.k WHERE a <> b AND c IS NOT NULL"},
    // blanks SQLite does not know become spaces, but never inside a value
    {"SELECT 1 +\u00A02,\u3000x\u2003FROM t WHERE a = '\u00A0'\v",
     "SELECT 1 + 2, x FROM t WHERE a = '\u00A0' COLLATE JETCI "},
};

} // namespace

TEST(JetDialect, TranslatesJetToSqlite)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.jet);
        EXPECT_EQ(toSqlite(QString::fromUtf8(c.jet)).toStdString(), c.sqlite);
    }
}

// The one-pass road takes the common shapes (a road that gave up on everything would agree with
// the token road everywhere), and each road alone gives the table's translation.
TEST(JetDialect, BothRoadsGiveTheSameTranslation)
{
    using qb::db::jet::detail::toSqliteByTokens;
    using qb::db::jet::detail::toSqliteInOnePass;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.jet);
        const QString jet = QString::fromUtf8(c.jet);
        EXPECT_EQ(toSqliteByTokens(jet).toStdString(), c.sqlite);
        if (const std::optional<QString> quick = toSqliteInOnePass(jet)) {
            EXPECT_EQ(quick->toStdString(), c.sqlite);
        }
    }
    const char* const taken[] = {
        "SELECT TOP 1 BookingNumber FROM Bookings WHERE ItemCode LIKE 'it0042' ORDER BY BookingNumber DESC",
        "SELECT TOP 1 Id FROM Contracts ORDER BY Id DESC",
        "WHERE ShiftNumber LIKE '12' AND Code NOT LIKE 'abc'",
        "WHERE d>#5 March 2024#AND x=1",
        "SET n = n -True, [True] = 1",
        "UPDATE t SET n = n --5 WHERE k = 1",
        "SELECT 7 / 2, a + b / c, (a + b)/c, a * b / c - d",
        "SELECT [Number], [Hire Date] FROM [Sub \"Hires\"]",
        "INSERT INTO t VALUES (1.25, ?, @Code, NULL)",
        "SELECT 1 +\u00A02,\u3000x\u2003FROM t WHERE a = '\u00A0'\v",
    };
    for (const char* jet : taken)
        EXPECT_TRUE(toSqliteInOnePass(QString::fromUtf8(jet)).has_value()) << jet;
}

TEST(JetDialect, RefusesWhatJetRefuses)
{
    const char* const bad[] = {
        "WHERE d = #abc# OR d = #2 May 2024#",
        "WHERE a = #5 March",
        "WHERE Name = 'open",
        "SELECT [open FROM t",
        "WHERE (a = 1",
        "WHERE a = 1)",
        "SELECT IIF(a, b) FROM t",
        "SELECT IIF(a, b, c, d) FROM t",
        "SELECT IIF(a, , c) FROM t",
        "SELECT TOP x a FROM t",
        "SELECT TOP 10 PERCENT a FROM t",
    };
    for (const char* sql : bad) {
        SCOPED_TRACE(sql);
        try {
            toSqlite(QString::fromUtf8(sql));
            ADD_FAILURE() << "no error";
        } catch (const qb::Error& e) {
            EXPECT_EQ(e.number(), qb::err::AdoSyntax);
            EXPECT_FALSE(e.description().isEmpty());
        }
    }
}

TEST(JetDialect, RefusesANulCharacterInAQuotedValue)
{
    for (const QString& sql : {QStringLiteral("INSERT INTO t (a) VALUES ('x%1y')").arg(QChar(u'\0')),
                               QStringLiteral("SELECT [a%1] FROM t").arg(QChar(u'\0'))}) {
        try {
            toSqlite(sql);
            ADD_FAILURE() << "no error";
        } catch (const qb::Error& e) {
            EXPECT_EQ(e.number(), qb::err::AdoSyntax);
            EXPECT_EQ(e.description(), QStringLiteral("A quoted value holds a NUL character (code 0), which the "
                                                      "database cannot store."));
        }
    }
}

// Short statements' translations are kept: a repeat, a text that shares a slot with another, one
// that differs only in the case of a quoted value or a refused one must each give what a first
// translation gives.
TEST(JetDialect, ARepeatedStatementTranslatesAsTheFirstTime)
{
    for (int pass = 0; pass < 2; ++pass)
        for (const Case& c : kCases) {
            SCOPED_TRACE(c.jet);
            EXPECT_EQ(toSqlite(QString::fromUtf8(c.jet)).toStdString(), c.sqlite);
        }

    const auto keyed = [](int i) {
        return QStringLiteral("SELECT TOP 1 n FROM t WHERE k = 'K%1' AND d > #5 March 2024#").arg(i);
    };
    const auto expected = [](int i) {
        return QStringLiteral("SELECT n FROM t WHERE k = 'K%1' COLLATE JETCI AND d > 45356 LIMIT 1").arg(i);
    };
    for (int i = 0; i < 3000; ++i)
        ASSERT_EQ(toSqlite(keyed(i)), expected(i));
    for (int i = 2999; i >= 0; --i)
        ASSERT_EQ(toSqlite(keyed(i)), expected(i));

    EXPECT_EQ(toSqlite(QStringLiteral("WHERE a = 'smith'")), QStringLiteral("WHERE a = 'smith' COLLATE JETCI"));
    EXPECT_EQ(toSqlite(QStringLiteral("WHERE a = 'SMITH'")), QStringLiteral("WHERE a = 'SMITH' COLLATE JETCI"));

    const QString longer = QStringLiteral("SELECT a FROM t WHERE b = True") + QString(600, u' ');
    for (int pass = 0; pass < 2; ++pass)
        EXPECT_EQ(toSqlite(longer), QStringLiteral("SELECT a FROM t WHERE b = -1") + QString(600, u' '));

    for (int pass = 0; pass < 2; ++pass)
        EXPECT_THROW(toSqlite(QStringLiteral("WHERE a = 'open")), qb::Error);
}

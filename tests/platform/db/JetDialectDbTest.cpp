// Translated statements run on a real file database: the translation and the connection's
// functions and collation together give Jet's meaning.

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include "support/TestEnvironment.h"

#include <QDir>

#include <functional>

#include <gtest/gtest.h>

using namespace qb;
using namespace qb::db;

namespace {

class JetDialectDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = createFileDatabase(QDir(test::scratchFolder()).filePath(QStringLiteral("jet.db")),
                                QStringLiteral("secret"));
        db->executeNative(QStringLiteral(
            "CREATE TABLE Item (Code TEXT COLLATE JETCI PRIMARY KEY, Name TEXT COLLATE JETCI, Units LONG)"));
        db->executeNative(QStringLiteral(
            "CREATE TABLE Bookings (BookingNumber INTEGER PRIMARY KEY AUTOINCREMENT, "
            "ItemCode TEXT COLLATE JETCI, ArrivalDate DATE, Confirmed BIT)"));
        db->execute(QStringLiteral("INSERT INTO Item VALUES ('É1', 'Émile', 12)"));
        db->execute(QStringLiteral("INSERT INTO Item VALUES ('B2', 'Bob', 7)"));
        db->execute(QStringLiteral("INSERT INTO Item VALUES ('C3', 'Carl', 3)"));
    }

    // The first column of every row, as text.
    QStringList column(const QString& jet)
    {
        QStringList out;
        auto rs = db->openRecordset(jet);
        for (; !rs->eof(); rs->moveNext())
            out << rs->field(0).value().toString();
        return out;
    }

    ConnectionPtr db;
};

} // namespace

TEST_F(JetDialectDb, TextComparesWithoutCaseOrAccentCase)
{
    EXPECT_EQ(column("SELECT Code FROM Item WHERE Trim(Name) = 'émile'"), QStringList{"É1"});
    EXPECT_EQ(column("SELECT LEFT(Code, 1) FROM Item WHERE Trim(Name) = 'émile'"), QStringList{"É"});
    EXPECT_EQ(column("SELECT Code FROM Item WHERE Code LIKE 'é1'"), QStringList{"É1"});
    EXPECT_EQ(column("SELECT Code FROM Item WHERE Code NOT LIKE 'é1' ORDER BY Code"), (QStringList{"B2", "C3"}));
    // a number column against a quoted key, as the system writes it
    EXPECT_EQ(column("SELECT Code FROM Item WHERE Units LIKE '12'"), QStringList{"É1"});
}

TEST_F(JetDialectDb, DateLiteralsMatchStoredDates)
{
    const DateTime arrival = DateTime::fromDate(QDate(2024, 3, 5), QTime(7, 5, 0));
    db->execute(QStringLiteral("INSERT INTO Bookings (ItemCode, ArrivalDate, Confirmed) VALUES (?, ?, ?)"),
                {Variant("B2"), Variant(arrival), Variant(true)});
    db->execute(QStringLiteral("INSERT INTO Bookings (ItemCode, ArrivalDate, Confirmed) "
                               "VALUES ('C3', #1 April 2024#, False)"));

    EXPECT_EQ(column("SELECT ItemCode FROM Bookings WHERE ArrivalDate = #5 Mar 2024 07:05:00#"), QStringList{"B2"});
    EXPECT_EQ(column("SELECT ItemCode FROM Bookings WHERE ArrivalDate BETWEEN #3/1/2024# AND #3/6/2024#"),
              QStringList{"B2"});
    EXPECT_EQ(column("SELECT ItemCode FROM Bookings WHERE ArrivalDate > #5 March 2024# AND Confirmed = False"),
              QStringList{"C3"});
    EXPECT_EQ(column("SELECT ItemCode FROM Bookings WHERE Confirmed = True"), QStringList{"B2"});
    auto rs = db->openRecordset(QStringLiteral("SELECT ArrivalDate FROM Bookings WHERE ItemCode = 'c3'"));
    EXPECT_EQ(rs->field(0).value().toDate(), DateTime::fromDate(QDate(2024, 4, 1)));
}

TEST_F(JetDialectDb, ArithmeticTopAndEmptySets)
{
    auto rs = db->openRecordset(QStringLiteral("SELECT 7 / 2 AS q, IIF(2 > 1, 'yes', 'no') AS a FROM Item WHERE Code = 'b2'"));
    EXPECT_DOUBLE_EQ(rs->field("q").value().toDouble(), 3.5);
    EXPECT_EQ(rs->field("a").value().toString(), "yes");

    EXPECT_EQ(column("SELECT Code FROM Item WHERE Code IN (SELECT TOP 2 Code FROM Item ORDER BY Units DESC) "
                     "ORDER BY Code"),
              (QStringList{"B2", "É1"}));
    EXPECT_EQ(column("SELECT TOP 1 T.Code FROM [SELECT Code, Units FROM Item WHERE Units < 10]. AS T "
                     "ORDER BY T.Units"),
              QStringList{"C3"});

    auto empty = db->openRecordset(QStringLiteral("SELECT * FROM Item WHERE True = False"), CursorType::Static,
                                   LockType::Optimistic);
    EXPECT_TRUE(empty->eof());
    empty->addNew();
    empty->setValue(QStringLiteral("Code"), Variant("D4"));
    empty->update();
    EXPECT_EQ(db->execute(QStringLiteral("Delete * From Item WHERE Code LIKE 'd4'")), 1);
}

TEST_F(JetDialectDb, AKeyComparedWithLikeIsServedByTheIndex)
{
    db->executeNative(QStringLiteral("CREATE INDEX BookingsItem ON Bookings (ItemCode COLLATE JETCI)"));
    auto plan = db->openNativeRecordset(QStringLiteral("EXPLAIN QUERY PLAN ")
                                        + Connection::translate(QStringLiteral(
                                            "SELECT BookingNumber FROM Bookings WHERE ItemCode LIKE 'b2'")));
    QString detail;
    for (; !plan->eof(); plan->moveNext())
        detail += plan->field(plan->fieldCount() - 1).value().toString();
    EXPECT_TRUE(detail.contains(QLatin1String("INDEX BookingsItem"))) << detail.toStdString();
}

TEST_F(JetDialectDb, UnicodeBlanksSeparateAndANulInAValueIsRefusedBeforeTheDatabase)
{
    EXPECT_EQ(column(QStringLiteral("SELECT 1 +\u00A02\u3000AS\u2003n FROM Item WHERE Code = 'B2'")), QStringList{"3"});

    const QString nul = QStringLiteral("INSERT INTO Item (Code, Name) VALUES ('N5', 'a%1b')").arg(QChar(u'\0'));
    try {
        db->execute(nul);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::AdoSyntax);
        EXPECT_EQ(e.description(),
                  QStringLiteral("A quoted value holds a NUL character (code 0), which the database cannot store."));
    }
    EXPECT_TRUE(column(QStringLiteral("SELECT Code FROM Item WHERE Code = 'N5'")).isEmpty());
}

// A bound text holding a NUL would be stored, and then no statement quoting it could run: it is
// refused at the binding, by every route that writes, as a lone surrogate there is.
TEST_F(JetDialectDb, ANulInABoundValueIsRefusedByEveryWriteWithNothingStored)
{
    const Variant nul(QStringLiteral("a%1b").arg(QChar(u'\0')));
    const auto recordset = [&](const QString& sql, bool add) {
        auto rs = db->openRecordset(sql, CursorType::Static, LockType::Optimistic);
        if (add) {
            rs->addNew();
            rs->setValue(QStringLiteral("Code"), Variant("N7"));
        }
        rs->setValue(QStringLiteral("Name"), nul);
        rs->update();
    };
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"an insert", [&] { db->execute(QStringLiteral("INSERT INTO Item (Code, Name) VALUES ('N6', ?)"), {nul}); }},
        {"an update", [&] { db->execute(QStringLiteral("UPDATE Item SET Name = ? WHERE Code = 'B2'"), {nul}); }},
        {"a native insert",
         [&] { db->executeNative(QStringLiteral("INSERT INTO Item (Code, Name) VALUES ('N8', ?)"), {nul}); }},
        {"a recordset's new row", [&] { recordset(QStringLiteral("SELECT * FROM Item WHERE True = False"), true); }},
        {"a recordset's edit", [&] { recordset(QStringLiteral("SELECT * FROM Item WHERE Code = 'B2'"), false); }},
    };
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        try {
            write();
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), loneSurrogate(QChar(0xD800), false).number());
            EXPECT_EQ(e.description(),
                      QStringLiteral("A value holds a NUL character (code 0), which the database cannot store."));
        }
    }
    EXPECT_EQ(column(QStringLiteral("SELECT Code FROM Item ORDER BY Units")), (QStringList{"C3", "B2", "É1"}));
    EXPECT_EQ(column(QStringLiteral("SELECT Name FROM Item ORDER BY Units")), (QStringList{"Carl", "Bob", "Émile"}));
}

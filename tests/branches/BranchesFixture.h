/*
 * Gives the transfer tests a base class that sets up the shared globals, with helpers that insert
 * rows by SQL and read single values back. SetUp opens the connection first and TearDown releases
 * it last, as the steps between work on it. For tests with several processes, workstations()
 * passes path, password and barrier folder in environment variables and closes this connection;
 * joinAsWorkstation() reads the same variables in the helper and waits for the others. A test that
 * reads the database afterwards must first open it again.
 */
#pragma once
// A fresh company database with three branches for the transfer tests: Cape Town (the window
// branch, 100), Durban (200) and a maintenance branch (300), the user Ann (7) signed in at Cape
// Town, and a pinned clock.

#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QString>

namespace qb::test {

class BranchesDatabase : public ::testing::Test {
protected:
    // These match the Colour values inserted in SetUp. Colour is the number by which items and
    // transfers refer to a branch.
    static constexpr std::int32_t CapeTown = 100;
    static constexpr std::int32_t Durban = 200;
    static constexpr std::int32_t Workshop = 300;

    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
        // Dates taken from the clock can now be compared exactly; the tests expect 2 April 2024 as
        // transfer and completion date.
        clock::pin(DateTime::fromDate(QDate(2024, 4, 2), QTime(9, 0)));
        // Removes whatever rows the new database comes with, so that a test can count on zero
        // transfers and on its own items.
        for (const char* table : {"Branch", "TransferHistory", "Item"})
            ExecuteCompanySql(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        ExecuteCompanySql(QStringLiteral("INSERT INTO Branch (Colour, City, Country, LinkToSync) VALUES "
                                         "(100, 'Cape Town', 'RSA', True)"));
        ExecuteCompanySql(QStringLiteral("INSERT INTO Branch (Colour, City, Country, LinkToSync) VALUES "
                                         "(200, 'Durban', 'RSA', False)"));
        ExecuteCompanySql(QStringLiteral("INSERT INTO Branch (Colour, City, Country, IsMaintenanceBranch) VALUES "
                                         "(300, 'Workshop', 'Maintenance', True)"));
        // Has to follow the three inserts, so that the table in memory matches the rows.
        LoadBranchTable();
        ExecuteCompanySql(QStringLiteral("DELETE FROM Users"));
        ExecuteCompanySql(QStringLiteral("INSERT INTO Users (UserId, UserName, Profile) VALUES (7, 'Ann', 1)"));
        Parameters() = std::make_shared<clsParameters>();
        CurrentUser() = std::make_shared<clsUser>();
        // Needs the Users row inserted above. The branch is set afterwards because that row
        // carries none.
        CurrentUser()->LoadFromId(7);
        CurrentUser()->setBranchID(CapeTown);
    }
    void TearDown() override
    {
        // These globals outlive the test, so a pinned clock or an old user would otherwise reach
        // the next one.
        clock::unpin();
        CurrentUser() = nullptr;
        Parameters() = nullptr;
        BranchTable().clear();
        CompanyConnection().reset();
    }

    static void item(const QString& code, const QString& description, const QString& type = QStringLiteral("Serial"),
                     std::int32_t branch = CapeTown)
    {
        // The branch is written as both Branch and HomeBranch, and TransferBranch is 0, so an item
        // starts at home and not on its way. Values are bound, so a quote in a description does no
        // harm.
        ExecuteCompanySql(QStringLiteral("INSERT INTO Item (Code, Description, Type, Branch, HomeBranch, "
                                         "TransferBranch, Disposed, IsLinkCode, MaintenanceDue, OnHireMaintenance) "
                                         "VALUES (?, ?, ?, ?, ?, 0, False, False, False, False)"),
                          {Variant(code), Variant(description), Variant(type), Variant(branch), Variant(branch)});
    }

    // One open permanent transfer of TRL1 of quantity 1, with further columns and their values.
    static void transfer(std::int32_t id, std::int32_t from, std::int32_t to, const QString& status, QDate date,
                         const QString& columns = {}, const QString& values = {})
    {
        // Extra columns go in at %1 and their values at %7, each with a leading comma when given;
        // they must agree in number and order. The text is spliced in as it stands, so values need
        // their own quotes or # signs. 1 June 1905 fills the two dates that are not set yet, and
        // the month is spelled out so that day and month cannot be swapped.
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransferHistory (ID, ItemCode, BranchFrom, BranchTo, Status, "
                                         "TransferDate, CompletedDate, TransferQTY, TransferType, ReturnDate%1) "
                                         "VALUES (%2, 'TRL1', %3, %4, '%5', #%6#, #1 June 1905#, 1, "
                                         "'Permanent Transfer', #1 June 1905#%7)")
                              .arg(columns.isEmpty() ? QString() : QStringLiteral(", ") + columns)
                              .arg(id)
                              .arg(from)
                              .arg(to)
                              .arg(status, date.toString(QStringLiteral("d MMMM yyyy")),
                                   values.isEmpty() ? QString() : QStringLiteral(", ") + values));
    }

    static std::int32_t count(const QString& table, const QString& where = QStringLiteral("True"))
    {
        // The default condition "True" lets every row of the table count.
        const db::RecordsetPtr rs = OpenCompanyRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE %2").arg(table, where),
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // An aggregate without GROUP BY returns one row even for an empty table, so no end check
        // is needed.
        const std::int32_t n = rs->value(QStringLiteral("N")).toInt32();
        rs->close();
        return n;
    }

    // Copies of this test program as other workstations on this test's database, running the
    // helper tests `filter` names; this process lets go of the database while they run.
    static std::unique_ptr<HelperProcesses> workstations(int count, const QString& filter)
    {
        QProcessEnvironment env;
        // The path has to be read before the reset below, after which there is no connection to
        // ask. Callers that need it later must likewise keep their own copy.
        env.insert(QStringLiteral("QB_TEST_DATABASE"), CompanyConnection()->path());
        env.insert(QStringLiteral("QB_TEST_PASSWORD"), companyDatabasePassword());
        env.insert(QStringLiteral("QB_TEST_BARRIER"), scratchFolder());
        CompanyConnection().reset();
        return std::make_unique<HelperProcesses>(count, filter, env);
    }
    // A Boolean column; Null (the column's default) reads as False.
    static bool flag(const Variant& v) { return !v.isNull() && v.toBool(); }

    static Variant stored(const QString& table, const QString& column, const QString& where)
    {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(column, table, where),
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // Takes the first matching row, so the condition should name one. When nothing matches, a
        // default Variant comes back instead of an error.
        Variant value = rs->eof() ? Variant() : rs->value(column);
        rs->close();
        return value;
    }
};

// In a helper workstation: the test's database, and the moment all workstations start together.
inline void joinAsWorkstation(int parties)
{
    CompanyConnection() =
        db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"), qEnvironmentVariable("QB_TEST_PASSWORD"));
    // Helper tests are plain TESTs without the fixture's SetUp, so what they need is set here. The
    // clock is not pinned and no user is signed in.
    Parameters() = std::make_shared<clsParameters>();
    // Opening the database comes before the meeting, so the helpers go on to their real work close
    // together. The parties given must equal the number of processes started, 2 in both present
    // uses.
    ASSERT_TRUE(meetAt(qEnvironmentVariable("QB_TEST_BARRIER"), QStringLiteral("start"), parties));
}

} // namespace qb::test

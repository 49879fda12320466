/*
 * Base fixture that fills the program-wide state booking code works on: connection, business type,
 * captions, parameters, tax table and current user. SetUp assigns these anew before each test,
 * because they are shared objects that would otherwise carry values over. A derived fixture that
 * overrides SetUp has to call this one first; it can then add rows with insertBooking and read
 * totals with count.
 */
#pragma once
// A fresh company database for the booking tests: equipment hire, its status table filled, tax
// code 1 at 15 %, and a signed-in user with Id 7.

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

namespace qb::test {

class BookingFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
        BusinessType() = 2;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        // The tax table outlives a single test, so rates left by an earlier one are cleared before
        // code 1 gets its 15.
        for (TaxType& t : TaxTypes())
            t.TaxPercentage = QStringLiteral("0");
        TaxTypes()[1].TaxPercentage = QStringLiteral("15");
        // LoadFromId(7) below looks for this user, so the row has to exist first.
        ExecuteCompanySql(QStringLiteral("INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"));
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(7);
    }

    // The number of rows the query's first column counts.
    static int count(const QString& sql)
    {
        // The first cell of the first row is returned, so the query should be an aggregate such as
        // SELECT COUNT(*); a plain select would yield a column value instead of a row count.
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const int n = rs->field(0).value().toInt32();
        rs->close();
        return n;
    }

    // A row of Bookings with only what a load insists on.
    static void insertBooking(std::int32_t number, const QString& item, const QString& status, const QString& arrival,
                              const QString& departure, std::int32_t group = 0)
    {
        // Arrival and departure are placed between # marks as given, so they must be date texts
        // such as 1 March 2026. Client code C1 is fixed here; a test that needs another updates
        // the row afterwards.
        ExecuteCompanySql(QStringLiteral("INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, "
                                         "ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, "
                                         "CreationTimestamp, Invoiced, DurationCharged, WebCreationTimeStamp, "
                                         "GroupNumber) VALUES (") +
                          SqlNumber(number) + QStringLiteral(", ") + SqlString(item) + QStringLiteral(", 0, ") +
                          SqlString(status) + QStringLiteral(", 'C1', 'Customer', #") + arrival +
                          QStringLiteral("#, #08:00:00#, #") + departure +
                          QStringLiteral("#, #08:00:00#, #1 March 2024#, False, 0, #1 March 2024#, ") +
                          SqlNumber(group) + QStringLiteral(")"));
    }
};

} // namespace qb::test

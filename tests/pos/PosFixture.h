/*
 * Gives each test its own company database and fills the shared objects that code under test
 * reaches through accessors such as CompanyConnection() and CurrentUser(). SetUp puts the
 * connection in place first, then the objects and the user row that depend on it. Tests derive
 * from the fixture, add rows by SQL or insertContractBooking, and read results back with text and
 * count. The tax table is shared as well, so a guard member changes it for the length of one test.
 */
#pragma once
// A fresh company database for the point-of-sale tests: tax code 0 without tax, 1 at 15 %, a
// signed-in user Ann (id 7, branch 3, store MAIN), the company parameters and options loaded.

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

namespace qb::test {

// The text must be a valid amount, since the parse result is dereferenced straight away.
inline Currency money(const char* text) { return *Currency::parse(QString::fromUtf8(text)); }

// Tax code 0 carries no tax, 1 carries 15 %, 2 carries 12.5 %; the table is put back afterwards.
class TaxTable {
public:
    // The copy is taken before any rate changes. Codes 1 and 2 are set by index, so the table
    // needs at least three entries.
    TaxTable() : m_saved(TaxTypes())
    {
        for (TaxType& t : TaxTypes())
            t.TaxPercentage = QStringLiteral("0");
        TaxTypes()[1].TaxPercentage = QStringLiteral("15");
        TaxTypes()[2].TaxPercentage = QStringLiteral("12.5");
    }
    ~TaxTable() { TaxTypes() = m_saved; }

private:
    // The reference is stripped to make this a real copy; a reference would see the new rates and
    // restore nothing.
    std::remove_reference_t<decltype(TaxTypes())> m_saved;
};

class PosFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        // The row must exist before LoadFromId(7). It holds just id and name, so branch and store
        // are set on the loaded object.
        ExecuteCompanySql(QStringLiteral("INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"));
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(7);
        CurrentUser()->setBranchID(3);
        CurrentUser()->setMultiStoreCode(QStringLiteral("MAIN"));
    }

    static QString text(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString value = rs->eof() ? QStringLiteral("<none>") : rs->field(0).value().toString();
        rs->close();
        return value;
    }
    static int count(const QString& sql) { return text(sql).toInt(); }

    // A line of hire contract group, with every column a booking load reads.
    static void insertContractBooking(int number, const char* item, const char* client, const char* price, int group,
                                      const char* status = "D", int taxCode = 0)
    {
        // The bound values follow the column order, not the parameter order: price and tax code
        // come before status and client. The booking starts uninvoiced; a test that needs
        // otherwise updates the row.
        ExecuteCompanySql(
            QStringLiteral("INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, HourTotalAmount, TaxCode, "
                           "ReceiptTotal, DepositPaid, RefundTotal, ForfeitTotal, Status, ClientCode, ClientDescription, "
                           "ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, CreationTimestamp, Invoiced, "
                           "DurationCharged, WebCreationTimeStamp, GroupNumber, ContractID, PricePerItem, QtyMain) "
                           "VALUES (?, ?, ?, 0, ?, 0, 0, 0, 0, ?, ?, 'x', #4 March 2026#, #08:00:00#, #31 March 2026#, "
                           "#08:00:00#, #1 March 2026#, False, 3, #1 March 2026#, ?, 0, 0, 1)"),
            {Variant(number), Variant(QString::fromUtf8(item)), Variant(money(price)), Variant(std::int16_t(taxCode)),
             Variant(QString::fromUtf8(status)), Variant(QString::fromUtf8(client)), Variant(group)});
    }

    TaxTable m_tax;
};

} // namespace qb::test

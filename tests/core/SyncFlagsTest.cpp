#include "core/modGeneral/SyncFlags.h"

#include "core/CompanyConnection.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

constexpr std::int32_t AllBranches = AllBranchesId;

class SyncFlagsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        CurrentUser() = std::make_shared<clsUser>();
    }

    static void exec(const QString& sql) { ExecuteCompanySql(sql); }

    // Branch id -> the value of a column of its SyncManage row.
    static std::vector<std::pair<std::int32_t, bool>> flags(const QString& column)
    {
        std::vector<std::pair<std::int32_t, bool>> out;
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT BranchId, "_s + column +
                                                             u" FROM SyncManage ORDER BY BranchId"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            out.emplace_back(rs->value(u"BranchId"_s).toInt32(), rs->value(column).toBool());
        }
        return out;
    }

    static std::vector<std::int32_t> loggedBookings()
    {
        std::vector<std::int32_t> out;
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT ResNum FROM UpdateLog ORDER BY ID"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            out.push_back(rs->value(u"ResNum"_s).toInt32());
        }
        return out;
    }

    void branches()
    {
        exec(u"DELETE FROM Branch"_s);
        exec(u"INSERT INTO Branch (Colour, City, Country) VALUES (101, 'Dock', 'Harbour')"_s);
        exec(u"INSERT INTO Branch (Colour, City, Country) VALUES (102, 'Bay', 'Harbour')"_s);
        exec(u"INSERT INTO Branch (Colour, City, Country) VALUES (103, 'Cape', 'Harbour')"_s);
        exec(u"DELETE FROM SyncManage"_s);
        // Branch 103 has no row and is passed over.
        for (const char* id : {"11245652", "101", "102"}) {
            exec(u"INSERT INTO SyncManage (BranchId, Customer, Users) VALUES ("_s + QString::fromLatin1(id) +
                 u", False, False)"_s);
        }
        LoadBranchTable();
    }
};

TEST_F(SyncFlagsTest, BranchUserFlagsEveryBranchRow)
{
    branches();
    CurrentUser()->setBranchID(102);
    FlagSyncChange(5);
    const std::vector<std::pair<std::int32_t, bool>> set = {{101, true}, {102, true}, {AllBranches, true}};
    EXPECT_EQ(flags(u"Customer"_s), set);
    const std::vector<std::pair<std::int32_t, bool>> untouched = {{101, false}, {102, false}, {AllBranches, false}};
    EXPECT_EQ(flags(u"Users"_s), untouched);

    FlagSyncChange(16);   // no such kind: no column changes
    EXPECT_EQ(flags(u"Users"_s), untouched);
    FlagSyncChange(13);
    EXPECT_EQ(flags(u"Users"_s), set);
}

TEST_F(SyncFlagsTest, AllBranchesUserChangesNothing)
{
    branches();
    CurrentUser()->setBranchID(AllBranches);
    FlagSyncChange(5);
    const std::vector<std::pair<std::int32_t, bool>> untouched = {{101, false}, {102, false}, {AllBranches, false}};
    EXPECT_EQ(flags(u"Customer"_s), untouched);
}

TEST_F(SyncFlagsTest, UpdateLogTakesOneBookingOrEveryLineOfAContract)
{
    exec(u"DELETE FROM UpdateLog"_s);
    exec(u"DELETE FROM Bookings"_s);
    for (int n : {31, 32, 33}) {
        exec(u"INSERT INTO Bookings (BookingNumber, GroupNumber) VALUES ("_s + QString::number(n) + u", 9)"_s);
    }
    exec(u"INSERT INTO Bookings (BookingNumber, GroupNumber) VALUES (40, 8)"_s);

    LogBookingUpdate(17, 9);
    EXPECT_EQ(loggedBookings(), (std::vector<std::int32_t>{17}));
    LogBookingUpdate(0, 9);
    EXPECT_EQ(loggedBookings(), (std::vector<std::int32_t>{17, 31, 32, 33}));
    LogBookingUpdate(0, 7);   // a contract without lines
    EXPECT_EQ(loggedBookings().size(), 4u);
}

struct TestRate {
    QString code;
    const QString& Code() const { return code; }
};

struct TestCost {
    std::int32_t type = 0;
    std::shared_ptr<TestRate> rate;
    QString description;
    Currency qty, tax, excl, amount;
    std::int32_t AddCostType() const { return type; }
    const std::shared_ptr<TestRate>& Rate() const { return rate; }
    const QString& Description() const { return description; }
    Currency Qty() const { return qty; }
    Currency Tax() const { return tax; }
    Currency Excl() const { return excl; }
    Currency Amount() const { return amount; }
};

struct TestBooking {
    std::vector<std::shared_ptr<TestCost>> costs;
    const std::vector<std::shared_ptr<TestCost>>& AddCosts() const { return costs; }
};

db::RecordsetPtr costsOf(TestBooking& booking)
{
    return std::static_pointer_cast<db::Recordset>(AddCostsRecordset(booking).toObject());
}

TEST_F(SyncFlagsTest, CostRecordsetHoldsChargeAndRemarkLines)
{
    TestBooking empty;
    const db::RecordsetPtr none = costsOf(empty);
    ASSERT_TRUE(none->isOpen());
    EXPECT_EQ(none->recordCount(), 0);
    const char* const names[] = {"Code", "Description", "Qty", "Tax", "ExclAmount", "InclAmount"};
    const std::int32_t sizes[] = {15, 50, 5, 30, 30, 30};
    ASSERT_EQ(none->fieldCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(none->field(i).name(), QString::fromLatin1(names[i]));
        EXPECT_EQ(none->field(i).definedSize(), sizes[i]);
    }

    TestBooking booking;
    booking.costs.push_back(std::make_shared<TestCost>(TestCost{0, std::make_shared<TestRate>(TestRate{u"DEL"_s}),
                                                                u"Delivery"_s, Currency::fromInt(2),
                                                                Currency::fromScaled(39130), Currency::fromScaled(260870),
                                                                Currency::fromInt(30)}));
    booking.costs.push_back(std::make_shared<TestCost>(TestCost{1, nullptr, u"Gate code 1234"_s, {}, {}, {}, {}}));
    const db::RecordsetPtr rs = costsOf(booking);
    ASSERT_EQ(rs->recordCount(), 2);
    rs->moveFirst();
    EXPECT_EQ(rs->value(u"Code"_s).toString(), u"DEL"_s);
    EXPECT_EQ(rs->value(u"Description"_s).toString(), u"Delivery"_s);
    EXPECT_EQ(rs->value(u"Qty"_s).toString(), u"2"_s);
    EXPECT_EQ(rs->value(u"Tax"_s).toString(), u"3.91"_s);
    EXPECT_EQ(rs->value(u"ExclAmount"_s).toString(), u"26.09"_s);
    EXPECT_EQ(rs->value(u"InclAmount"_s).toString(), u"30.00"_s);
    rs->moveNext();
    EXPECT_EQ(rs->value(u"Description"_s).toString(), u"Gate code 1234"_s);
    for (const char* other : {"Code", "Qty", "Tax", "ExclAmount", "InclAmount"}) {
        EXPECT_TRUE(rs->value(QString::fromLatin1(other)).isNull()) << other;
    }

    TestBooking broken;
    broken.costs.push_back(std::make_shared<TestCost>(TestCost{0, nullptr, u"No charge"_s, {}, {}, {}, {}}));
    EXPECT_THROW(costsOf(broken), Error);
}

TEST_F(SyncFlagsTest, DocumentNumbersInUse)
{
    exec(u"DELETE FROM History"_s);
    exec(u"DELETE FROM TransactionHeader"_s);
    exec(u"INSERT INTO History (Inv_Id) VALUES ('IN''01')"_s);
    exec(u"INSERT INTO History (Inv_Id) VALUES ('')"_s);
    exec(u"INSERT INTO TransactionHeader (InvoiceNum, TransactionType) VALUES ('INV7', 0)"_s);

    EXPECT_TRUE(InvoiceExistsInHistory(u"IN'01"_s));
    EXPECT_TRUE(HistoryInvoiceExists(u"in'01"_s));
    EXPECT_FALSE(InvoiceExistsInHistory(u"IN02"_s));
    EXPECT_TRUE(InvoiceExistsInHistory(QString()));   // looks for the empty number
    EXPECT_TRUE(InvoiceNumberExists(u"INV7"_s));
    EXPECT_TRUE(InvoiceNumberExists(u"INV%"_s));      // the number is a pattern
    EXPECT_FALSE(InvoiceNumberExists(u"INV8"_s));
    exec(u"INSERT INTO TransactionHeader (InvoiceNum, TransactionType) VALUES ('', 0)"_s);
    EXPECT_FALSE(InvoiceNumberExists(QString()));
}

TEST_F(SyncFlagsTest, BulkMovementTotalOfABooking)
{
    exec(u"DELETE FROM LCHVTransactions"_s);
    exec(u"INSERT INTO LCHVTransactions (BookingNum, TotalAmount) VALUES (5, 10.125)"_s);
    exec(u"INSERT INTO LCHVTransactions (BookingNum, TotalAmount) VALUES (5, Null)"_s);
    exec(u"INSERT INTO LCHVTransactions (BookingNum, TotalAmount) VALUES (5, 2.5)"_s);
    exec(u"INSERT INTO LCHVTransactions (BookingNum, TotalAmount) VALUES (6, 99)"_s);
    EXPECT_EQ(GetLCHVBookingTotal(5), Currency::fromScaled(126300));
    EXPECT_EQ(GetLCHVBookingTotal(7), Currency());
}

} // namespace
} // namespace qb

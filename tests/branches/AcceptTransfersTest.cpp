/*
 * Checks what accepting an inbound transfer does to the item and to its TransferHistory row. Tests
 * send an item from Cape Town to Durban through sent(), hand the returned row to AcceptTransfer
 * and read the columns back from the database. The item's type decides the outcome: whole items
 * change branch, a bulk quantity moves between two stock lines, and a consumable is received but
 * stays on transfer. The closing tests accept one transfer twice, first within this process and
 * then from two helper processes that start together.
 */
#include "branches/AcceptTransfers.h"

#include "BranchesFixture.h"
#include "branches/ConfirmTransfers.h"
#include "platform/types/Error.h"

#include <iostream>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class AcceptTransfersTest : public test::BranchesDatabase {
protected:
    void SetUp() override
    {
        // The base opens the database and inserts user 7, so it has to run first.
        BranchesDatabase::SetUp();
        scope.userId = 7;
    }
    // Confirms one row from Cape Town to Durban and returns it as the inbound list holds it.
    static TransferRow sent(const QString& code, const QString& type, const QString& qty = u"1"_s,
                            const QString& toCode = {}, std::int32_t wo = 0)
    {
        ConfirmScope from;
        from.branchFrom = CapeTown;
        from.branchTo = Durban;
        from.userId = 7;
        // EXPECT is used because the fatal ASSERT forms need a void function, and this one returns
        // the row.
        EXPECT_TRUE(WriteConfirmedTransfer({code, qty, type, DateTime::fromDate(QDate(2024, 4, 20)), toCode}, from, wo));
        TransferListFilter inbound;
        inbound.userBranch = Durban;
        auto rows = ReadTransferRows(TransferList::Inbound, inbound);
        // The list must not be empty, and the transfer just written must be its last row; the bulk
        // test relies on this when it sends a second one.
        return rows.back();
    }
    static Variant itemColumn(const QString& code, const QString& name)
    {
        return stored(u"Item"_s, name, u"Code = '"_s + code + u"'"_s);
    }
    static Variant transferColumn(const TransferRow& row, const QString& name)
    {
        return stored(u"TransferHistory"_s, name, u"ID = "_s + row.id);
    }

    AcceptScope scope;
};

TEST_F(AcceptTransfersTest, WholeItemsMoveByTransferType)
{
    // The type of transfer decides the last two fields. A permanent one moves the home branch to
    // Durban and ends the process; a temporary or maintenance one keeps Cape Town as home and
    // stays in process.
    struct Case {
        const char* code;
        const char* type;
        QString transferType;
        std::int32_t home;
        bool inProcess;
    };
    const Case cases[] = {
        {"SER1", "Serial", TemporaryTransfer, CapeTown, true},
        {"PLT1", "Plant", PermanentTransfer, Durban, false},
        {"HYG1", "Hygiene", MaintenanceTransfer, CapeTown, true},
        {"CON1", "Container", PermanentTransfer, Durban, false},
    };
    for (const Case& c : cases) {
        const QString code = QString::fromLatin1(c.code);
        item(code, u"Whole"_s, QString::fromLatin1(c.type));
        const TransferRow row = sent(code, c.transferType);
        ASSERT_TRUE(AcceptTransfer(row, scope)) << c.code;
        EXPECT_EQ(itemColumn(code, u"Branch"_s).toInt32(), Durban) << c.code;
        EXPECT_EQ(itemColumn(code, u"HomeBranch"_s).toInt32(), c.home) << c.code;
        // Sending set this to Durban; 0 means the item is no longer on its way.
        EXPECT_EQ(itemColumn(code, u"TransferBranch"_s).toInt32(), 0) << c.code;
        EXPECT_EQ(transferColumn(row, u"Status"_s).toString(), u"Completed"_s) << c.code;
        // The pinned day, not the 20 April that sent() passes as the return date.
        EXPECT_EQ(transferColumn(row, u"CompletedDate"_s).toDate().date(), QDate(2024, 4, 2)) << c.code;
        EXPECT_EQ(transferColumn(row, u"InProcess"_s).toBool(), c.inProcess) << c.code;
        EXPECT_TRUE(transferColumn(row, u"Recieved"_s).toBool()) << c.code;
        EXPECT_EQ(transferColumn(row, u"RecUser"_s).toInt32(), 7) << c.code;
    }
}

TEST_F(AcceptTransfersTest, ABulkQuantityMovesBetweenTheStockLines)
{
    item(u"BLK1"_s, u"Chairs"_s, u"Non-Serial"_s);
    item(u"BLK2"_s, u"Chairs"_s, u"Non-Serial"_s, Durban);
    // The figures add up on both lines: 4 on rent and 16 available make 20, and below 1 and 2 make
    // 3.
    ExecuteCompanySql(u"UPDATE Item SET InStock = 20, OnRent = 4, Available = 16 WHERE Code = 'BLK1'"_s);
    ExecuteCompanySql(u"UPDATE Item SET InStock = 3, OnRent = 1, Available = 2 WHERE Code = 'BLK2'"_s);
    const TransferRow row = sent(u"BLK1"_s, MaintenanceTransfer, u"5"_s, u"BLK2"_s);
    ASSERT_TRUE(AcceptTransfer(row, scope));
    // Five chairs leave stock and available alike: 20 - 5 = 15 and 16 - 5 = 11 here, 3 + 5 = 8 and
    // 2 + 5 = 7 at Durban. Available still equals InStock less OnRent on both lines.
    EXPECT_EQ(itemColumn(u"BLK1"_s, u"InStock"_s).toInt32(), 15);
    EXPECT_EQ(itemColumn(u"BLK1"_s, u"Available"_s).toInt32(), 11);
    // Just the quantity travels; the stock line itself stays with its branch.
    EXPECT_EQ(itemColumn(u"BLK1"_s, u"Branch"_s).toInt32(), CapeTown);
    EXPECT_EQ(itemColumn(u"BLK2"_s, u"InStock"_s).toInt32(), 8);
    EXPECT_EQ(itemColumn(u"BLK2"_s, u"Available"_s).toInt32(), 7);
    EXPECT_FALSE(transferColumn(row, u"InProcess"_s).toBool());   // a bulk maintenance transfer is done

    // A line missing at the receiving branch leaves the transfer as it was.
    const TransferRow lost = sent(u"BLK1"_s, PermanentTransfer, u"2"_s, u"GONE"_s);
    // No item GONE exists, so the accept has to fail as a whole. Had the sending line been reduced
    // first and kept so, BLK1 would read 13 and two chairs would be in neither branch.
    EXPECT_THROW(AcceptTransfer(lost, scope), Error);
    // The column may still be Null on a transfer that was not accepted, which flag() reads as
    // False.
    EXPECT_FALSE(flag(transferColumn(lost, u"Recieved"_s)));
    EXPECT_EQ(itemColumn(u"BLK1"_s, u"InStock"_s).toInt32(), 15);
}

TEST_F(AcceptTransfersTest, OtherTypesAreReceivedButLeftOpen)
{
    item(u"CNS1"_s, u"Gloves"_s, u"Consumable"_s);
    const TransferRow row = sent(u"CNS1"_s, PermanentTransfer);
    ASSERT_TRUE(AcceptTransfer(row, scope));
    EXPECT_TRUE(transferColumn(row, u"Recieved"_s).toBool());
    // The accept reports success and sets the received mark, yet neither completes the transfer
    // nor clears the item's TransferBranch.
    EXPECT_EQ(transferColumn(row, u"Status"_s).toString(), u"On Transfer"_s);
    EXPECT_EQ(itemColumn(u"CNS1"_s, u"TransferBranch"_s).toInt32(), Durban);
}

TEST_F(AcceptTransfersTest, TheWorkOrderIsMarkedAndTheSyncMarkFollowsTheSlave)
{
    // Order 13 is there to show that the accept marks the transfer's own order, 12, and leaves
    // others alone.
    ExecuteCompanySql(u"INSERT INTO WorkOrderHeader ([Number], Transferred) VALUES (12, False), (13, False)"_s);
    item(u"SER1"_s, u"Trailer"_s);
    TransferRow row = sent(u"SER1"_s, MaintenanceTransfer, u"1"_s, {}, 12);
    // Set on the row in memory after sent() has read it, so the accept sees a sync transfer while
    // scope says this is no slave. The row must then stay without its sync mark.
    row.syncTransfer = true;
    scope.syncSlave = false;
    ASSERT_TRUE(AcceptTransfer(row, scope));
    EXPECT_TRUE(stored(u"WorkOrderHeader"_s, u"Transferred"_s, u"[Number] = 12"_s).toBool());
    EXPECT_FALSE(stored(u"WorkOrderHeader"_s, u"Transferred"_s, u"[Number] = 13"_s).toBool());
    EXPECT_FALSE(transferColumn(row, u"ToSyncMaster"_s).toBool());

    item(u"SER2"_s, u"Trailer"_s);
    TransferRow synced = sent(u"SER2"_s, PermanentTransfer);
    synced.syncTransfer = true;
    scope.syncSlave = true;
    ASSERT_TRUE(AcceptTransfer(synced, scope));
    // With both the row's flag and syncSlave set, the history row and the item are marked
    // together.
    EXPECT_TRUE(transferColumn(synced, u"ToSyncMaster"_s).toBool());
    EXPECT_TRUE(itemColumn(u"SER2"_s, u"ToSyncMaster"_s).toBool());
}

TEST_F(AcceptTransfersTest, ASecondAcceptMovesNothingTwice)
{
    item(u"BLK1"_s, u"Chairs"_s, u"Non-Serial"_s);
    item(u"BLK2"_s, u"Chairs"_s, u"Non-Serial"_s, Durban);
    ExecuteCompanySql(u"UPDATE Item SET InStock = 20 WHERE Code = 'BLK1'"_s);
    // This copy is not refreshed between the two calls, so the second accept has to find out from
    // the database that the transfer is done. It returns false, and BLK1 stays at 15 rather than
    // dropping to 10.
    const TransferRow row = sent(u"BLK1"_s, PermanentTransfer, u"5"_s, u"BLK2"_s);
    ASSERT_TRUE(AcceptTransfer(row, scope));
    // The same row, still in another workstation's list.
    EXPECT_FALSE(AcceptTransfer(row, scope));
    EXPECT_EQ(itemColumn(u"BLK1"_s, u"InStock"_s).toInt32(), 15);
    EXPECT_EQ(itemColumn(u"BLK2"_s, u"InStock"_s).toInt32(), 5);
}

// A helper of the two-workstation test: accepts the one inbound transfer its list shows.
TEST(TransferAcceptor, AcceptsTheInboundRow)
{
    // The index is negative in an ordinary run, where no parent has prepared a database for this
    // test to join.
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the two-workstation test";
    test::joinAsWorkstation(2);
    TransferListFilter inbound;
    // Durban's number, written out because this plain TEST does not derive from the fixture that
    // names it.
    inbound.userBranch = 200;
    const auto rows = ReadTransferRows(TransferList::Inbound, inbound);
    ASSERT_EQ(rows.size(), 1u);
    // Standard output is how the result reaches the parent, which compares whole lines with
    // "accepted 1"; keep both texts in step.
    std::cout << "accepted " << (AcceptTransfer(rows[0], {7, false}) ? 1 : 0) << std::endl;
    Parameters() = nullptr;
    CompanyConnection().reset();
}

TEST_F(AcceptTransfersTest, TwoWorkstationsAcceptingOneTransferMoveItOnce)
{
    item(u"BLK1"_s, u"Chairs"_s, u"Non-Serial"_s);
    item(u"BLK2"_s, u"Chairs"_s, u"Non-Serial"_s, Durban);
    ExecuteCompanySql(u"UPDATE Item SET InStock = 20 WHERE Code = 'BLK1'"_s);
    sent(u"BLK1"_s, PermanentTransfer, u"5"_s, u"BLK2"_s);
    // Read now because workstations() closes the connection, and the path is needed to open it
    // again.
    const QString path = CompanyConnection()->path();
    const auto acceptors = workstations(2, u"TransferAcceptor.*"_s);
    int accepted = 0;
    // Other output lines of the helpers are passed over, since they do not equal the expected
    // text.
    for (const QStringList& lines : acceptors->finish(120000)) {
        for (const QString& line : lines)
            accepted += line == u"accepted 1"_s ? 1 : 0;
    }
    // A sum of 2 would mean both helpers moved the stock, 0 that neither did.
    EXPECT_EQ(accepted, 1);
    // itemColumn() reads through this connection, so it must be open again before the stock is
    // checked.
    CompanyConnection() = db::openFileDatabase(path, test::companyDatabasePassword());
    EXPECT_EQ(itemColumn(u"BLK1"_s, u"InStock"_s).toInt32(), 15);
    EXPECT_EQ(itemColumn(u"BLK2"_s, u"InStock"_s).toInt32(), 5);
}

} // namespace
} // namespace qb

/*
 * Checks the sending side of a transfer. WriteConfirmedTransfer adds an "On Transfer" row and
 * notes the destination in the item's TransferBranch, while the item's Branch stays as it is. The
 * tests cover the dates and sync columns by transfer type, the refusal of a serial item that
 * another connection has already put on transfer, and the supplier settings that
 * PrepareMaintenanceWorkOrder demands. Expected rows are found by ID, counted from 1 in the order
 * they are written.
 */
#include "branches/ConfirmTransfers.h"

#include "BranchesFixture.h"
#include "branches/TransferLists.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ConfirmTransfersTest : public test::BranchesDatabase {
protected:
    void SetUp() override
    {
        // The base clears the Item table and opens the database, so the two items can be added
        // only after it.
        BranchesDatabase::SetUp();
        item(u"TRL1"_s, u"Trailer"_s);
        // The bulk counterpart of TRL1: its type lets it be sent again while part of it is still
        // on the way.
        item(u"BLK1"_s, u"Chairs"_s, u"Non-Serial"_s);
        scope.branchFrom = CapeTown;
        scope.branchTo = Durban;
        scope.userId = 7;
        scope.userBranch = CapeTown;
    }
    static Variant column(const QString& name, std::int32_t id = 1)
    {
        return stored(u"TransferHistory"_s, name, u"ID = "_s + QString::number(id));
    }
    static ChosenTransfer row(const QString& type, const QString& code = u"TRL1"_s)
    {
        // The date is the one picked for the return. It is kept for a temporary transfer and
        // dropped for a maintenance one.
        return {code, u"3"_s, type, DateTime::fromDate(QDate(2024, 4, 20)), QString()};
    }

    ConfirmScope scope;
};

TEST_F(ConfirmTransfersTest, RowsAreWrittenOnTransferWithTheirTypesDates)
{
    ASSERT_TRUE(WriteConfirmedTransfer(row(TemporaryTransfer), scope, 0));
    EXPECT_EQ(column(u"Status"_s).toString(), u"On Transfer"_s);
    // The transfer date comes from the pinned clock, the return date from the chosen row, and 1
    // June 1905 stands in the completion date while the transfer is open.
    EXPECT_EQ(column(u"TransferDate"_s).toDate().date(), QDate(2024, 4, 2));
    EXPECT_EQ(column(u"CompletedDate"_s).toDate().date(), QDate(1905, 6, 1));
    EXPECT_EQ(column(u"ReturnDate"_s).toDate().date(), QDate(2024, 4, 20));
    EXPECT_TRUE(column(u"InProcess"_s).toBool());
    EXPECT_EQ(column(u"TransferQTY"_s).toInt32(), 3);
    EXPECT_EQ(column(u"UserID"_s).toInt32(), 7);
    // Writing the transfer gives it no document number; NumberTransfers does that when a note is
    // made.
    EXPECT_TRUE(column(u"DocumentNumber"_s).isNull());
    // The item is marked as heading for Durban but still belongs to Cape Town until the transfer
    // is accepted.
    EXPECT_EQ(stored(u"Item"_s, u"TransferBranch"_s, u"Code = 'TRL1'"_s).toInt32(), Durban);
    EXPECT_EQ(stored(u"Item"_s, u"Branch"_s, u"Code = 'TRL1'"_s).toInt32(), CapeTown);

    // TRL1 is still marked from the first write, and a serial item on transfer is refused, so the
    // mark is cleared before it is sent again.
    ExecuteCompanySql(u"UPDATE Item SET TransferBranch = 0"_s);
    ASSERT_TRUE(WriteConfirmedTransfer(row(MaintenanceTransfer), scope, 41));
    EXPECT_EQ(column(u"ReturnDate"_s, 2).toDate().date(), QDate(1905, 6, 1));   // the dialog's date is not kept
    // The column may be Null here, hence flag() instead of a direct toBool().
    EXPECT_FALSE(flag(column(u"InProcess"_s, 2)));
    EXPECT_EQ(column(u"WONumber"_s, 2).toInt32(), 41);
}

TEST_F(ConfirmTransfersTest, SyncColumnsFollowTheSyncTransfer)
{
    struct Case {
        const char* name;
        bool slave;
        bool flag;
        QString type;
        std::vector<int> links;   // TransferFromID, TransferSyncID, TransferToID, WONumberFrom, WONumberSync, WONumberTo
        bool toSyncMaster;
        bool itemToSyncMaster;
    };
    // The sync flag has no effect unless this is a slave, and a slave without the flag marks just
    // the item. With both set, work order 9 lands in WONumberFrom and the three transfer links
    // become 0. A permanent transfer also sets the other two order links to 0, where a temporary
    // one leaves them at -1.
    const Case cases[] = {
        {"not a slave", false, true, PermanentTransfer, {-1, -1, -1, -1, -1, -1}, false, false},
        {"slave, linked branch", true, false, PermanentTransfer, {-1, -1, -1, -1, -1, -1}, false, true},
        {"sync permanent", true, true, PermanentTransfer, {0, 0, 0, 9, 0, 0}, true, true},
        {"sync temporary", true, true, TemporaryTransfer, {0, 0, 0, 9, -1, -1}, true, true},
    };
    const QStringList linkColumns{u"TransferFromID"_s, u"TransferSyncID"_s, u"TransferToID"_s,
                                  u"WONumberFrom"_s,   u"WONumberSync"_s,   u"WONumberTo"_s};
    std::int32_t id = 0;
    for (const Case& c : cases) {
        // Without this, TRL1 would be refused from the second case on, and a sync mark left by one
        // case could pass for the result of the next.
        ExecuteCompanySql(u"UPDATE Item SET TransferBranch = 0, ToSyncMaster = False"_s);
        scope.syncSlave = c.slave;
        scope.syncTransferFlag = c.flag;
        ASSERT_TRUE(WriteConfirmedTransfer(row(c.type), scope, 9)) << c.name;
        // Follows the ID of the row just added, which works because each case writes exactly one.
        ++id;
        std::vector<int> links;
        for (const QString& name : linkColumns)
            links.push_back(column(name, id).toInt32());
        EXPECT_EQ(links, c.links) << c.name;
        EXPECT_EQ(column(u"ToSyncMaster"_s, id).toBool(), c.toSyncMaster) << c.name;
        EXPECT_EQ(column(u"SyncTransfer"_s, id).toBool(), c.toSyncMaster) << c.name;
        EXPECT_EQ(flag(stored(u"Item"_s, u"ToSyncMaster"_s, u"Code = 'TRL1'"_s)), c.itemToSyncMaster)
            << c.name;
    }
}

TEST_F(ConfirmTransfersTest, AnItemPutOnTransferByAnotherWorkstationIsRefused)
{
    {
        // A second connection plays the other workstation. The inner block ends its life before
        // the checks run on the first one.
        const auto other = db::openFileDatabase(CompanyConnection()->path(), test::companyDatabasePassword());
        other->execute(u"UPDATE Item SET TransferBranch = 300 WHERE Code IN ('TRL1', 'BLK1')"_s);
    }
    EXPECT_TRUE(ItemPutOnTransferElsewhere(u"TRL1"_s));
    EXPECT_FALSE(WriteConfirmedTransfer(row(PermanentTransfer), scope, 0));
    // A refusal must leave no trace: no history row is added, and the item keeps the 300 that the
    // other side wrote.
    EXPECT_EQ(count(u"TransferHistory"_s), 0);
    EXPECT_EQ(stored(u"Item"_s, u"TransferBranch"_s, u"Code = 'TRL1'"_s).toInt32(), Workshop);
    // A bulk line may send more of its stock while some is on its way.
    EXPECT_TRUE(WriteConfirmedTransfer(row(PermanentTransfer, u"BLK1"_s), scope, 0));
}

TEST_F(ConfirmTransfersTest, MaintenanceRowsNeedTheBranchesSuppliers)
{
    // Only SUP1 is entered as a supplier, which is what makes CUS1 count as a customer below.
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('SUP1', 'Workshop Ltd')"_s);
    struct Case {
        const char* name;
        QString custCode;
        bool suppMaintOnly;
        QString maintSupplier;
        QString refusal;
        QString suppCode;
    };
    // The cases follow the order of the checks: CustCode must be filled, then be a known supplier,
    // and MaintSupplierCode matters only when SuppMaintOnly is set. So the second case is refused
    // although EXT1 is given, and the last one ignores EXT1 and leaves suppCode empty.
    const Case cases[] = {
        {"no internal supplier", u""_s, false, u""_s,
         u"The Internal Maintenance Supplier (Used For All Internal Maintenance) must first be setup at Branches"_s, {}},
        {"a customer, not a supplier", u"CUS1"_s, true, u"EXT1"_s,
         u"Maintenance Supplier (Used For All Internal Maintenance) must be changed at Branches from a Customer to a "
         u"Supplier"_s,
         {}},
        {"outside maintenance without its supplier", u"SUP1"_s, true, u""_s,
         u"The Maintenance Supplier must first be setup at Branches"_s, {}},
        {"outside maintenance", u"SUP1"_s, true, u"EXT1"_s, {}, u"EXT1"_s},
        {"internal", u"SUP1"_s, false, u"EXT1"_s, {}, {}},
    };
    for (const Case& c : cases) {
        // Changes Cape Town, the sending branch in scope; its settings decide, not those of
        // Durban.
        ExecuteCompanySql(u"UPDATE Branch SET CustCode = ?, SuppMaintOnly = ?, MaintSupplierCode = ? WHERE Colour = 100"_s,
                          {Variant(c.custCode), Variant(c.suppMaintOnly), Variant(c.maintSupplier)});
        ChosenTransfer r = row(MaintenanceTransfer);
        const MaintenanceWorkOrderSetup setup = PrepareMaintenanceWorkOrder(r, scope);
        EXPECT_EQ(setup.refusal, c.refusal) << c.name;
        // After a refusal the request is not looked at, as no work order would be made from it.
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(setup.request.suppCode, c.suppCode) << c.name;
            EXPECT_EQ(setup.request.custCode, u"SUP1"_s) << c.name;
            EXPECT_EQ(setup.request.itemCodeTo, u"TRL1"_s) << c.name;   // no destination code: the item itself
        }
    }
    ChosenTransfer toCode = row(MaintenanceTransfer);
    // A code given for the receiving branch takes precedence over the item's own, which the cases
    // above fell back to.
    toCode.branchToCode = u"TRL9"_s;
    EXPECT_EQ(PrepareMaintenanceWorkOrder(toCode, scope).request.itemCodeTo, u"TRL9"_s);
}

} // namespace
} // namespace qb

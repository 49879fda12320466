// Items between the branch and head office, the transfer check that lets a central item overwrite
// a local change, charges, and the price tables replaced whole.

#include "branches/SyncItemsFixture.h"

#include "branches/RowCopy.h"
#include "branches/SyncCharges.h"
#include "branches/SyncItems.h"
#include "branches/SyncTransferCheck.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Most tests here lay rows on both sides, call one step directly and compare whole result lists,
// so an unexpected extra row fails a test just as a missing one does.
class SyncItemsTest : public test::SyncItemsDatabases {
protected:
    // Gives one string per item with the columns joined by a bar, in the order selected:
    // A|10|3|6|Central A|False is 10 in stock, 3 on rent, 6 available and no mark to send.
    static QStringList companyItems()
    {
        return rows(*CompanyConnection(), u"SELECT Code, InStock, OnRent, Available, Description, ToSyncMaster FROM Item ORDER BY Code"_s);
    }
    // Writes to the central file only, where the transfer check finds its rows. The bulk code and
    // the two numbers are Variants so that a case can leave them null.
    void transfer(const QString& item, const Variant& bulk, std::int32_t from, const Variant& fromId, const Variant& syncId,
                  const DateTime& stamp)
    {
        central->execute(u"INSERT INTO TransferHistory (ItemCode, BranchToLCHV, BranchFrom, TransferFromID, TransferSyncID, "
                         u"ChangeTimeStamp) VALUES (?, ?, ?, ?, ?, ?)"_s,
                         {Variant(item), bulk, Variant(from), fromId, syncId, Variant(stamp)});
    }
};

// These two stamps lie on either side of the 09:00 in capeTown: one an hour after it, the other a
// minute before.
const DateTime kAfter = DateTime::fromDate(QDate(2024, 4, 1), QTime(10, 0));
const DateTime kBefore = DateTime::fromDate(QDate(2024, 4, 1), QTime(8, 59));

// Each case states the transfer rows, the code asked for and the answer. A single row is enough
// for true, but that row must meet every condition by itself: item or bulk code, linked sending
// branch, both numbers set, and a stamp after the previous synchronisation.
TEST_F(SyncItemsTest, TransferCheck)
{
    struct Row {
        QString item;
        Variant bulk;
        std::int32_t from;
        Variant fromId;
        Variant syncId;
        DateTime stamp = kAfter;
    };
    struct Case {
        const char* name;
        std::vector<Row> rows;
        QString code;
        bool expected;
    };
    const Variant none;
    // The first case matches through the bulk code although the item code is M1, and its padding
    // shows that surrounding spaces are ignored. The letter case is not ignored: t1 does not
    // answer for T1.
    const std::vector<Case> cases = {
        {"bulk item named as the receiving one", {{u"M1"_s, u" BULK1 "_s, CapeTown, 4, 7}}, u"BULK1"_s, true},
        {"one of several rows from a linked branch",
         {{u"T1"_s, none, Durban, 1, 1}, {u"T1"_s, none, CapeTown, 2, 2}, {u"T1"_s, none, Workshop, 3, 3}}, u"T1"_s, true},
        {"every row from a branch not linked", {{u"T1"_s, none, Durban, 1, 1}, {u"T1"_s, none, Workshop, 3, 3}}, u"T1"_s, false},
        {"not sent: sending number 0", {{u"T1"_s, none, CapeTown, 0, 5}}, u"T1"_s, false},
        {"not sent: central number -1", {{u"T1"_s, none, CapeTown, 5, -1}}, u"T1"_s, false},
        {"not sent: null numbers", {{u"T1"_s, none, CapeTown, none, 5}, {u"T1"_s, none, CapeTown, 5, none}}, u"T1"_s, false},
        {"stamped before the previous synchronisation", {{u"T1"_s, none, CapeTown, 1, 1, kBefore}}, u"T1"_s, false},
        {"another letter case", {{u"t1"_s, u"bulk1"_s, CapeTown, 1, 1}}, u"T1"_s, false},
        {"nothing selected", {}, u"T1"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, since a matching T1 row left by an earlier one would turn a later
        // false into true.
        central->execute(u"DELETE FROM TransferHistory"_s);
        for (const Row& r : c.rows)
            transfer(r.item, r.bulk, r.from, r.fromId, r.syncId, r.stamp);
        EXPECT_EQ(IsItemInSyncTransfer(c.code, capeTown().LastSyncStamp), c.expected);
    }
}

// On a first run the stamp does not matter, so the item from 2020 arrives too. The ZGR code and
// the Durban item stay out, which leaves OLD alone.
TEST_F(SyncItemsTest, FirstSynchronisationTakesEveryItemOfTheBranchButDepositContainers)
{
    item(*central, {.code = u"OLD"_s, .stamp = DateTime::fromDate(QDate(2020, 1, 1))});
    item(*central, {.code = u"ZGR001"_s});
    item(*central, {.code = u"DBN1"_s, .branch = Durban});
    SyncItemsIn(capeTown(true));
    EXPECT_EQ(rows(*CompanyConnection(), u"SELECT Code FROM Item"_s), QStringList{u"OLD"_s});
}

// The rented count belongs to the branch. For A the central 10 in stock and 6 available arrive
// while the local 3 on rent stays, so available is the central 10 - 4 and not 10 - 3. The added B
// drops the central 2 on rent and has all 5 available. C follows B to show that the handling of an
// added item does not carry over to the next existing one, which keeps its 6.
TEST_F(SyncItemsTest, AddedItemsStartWithNothingOnRentExistingOnesKeepTheirs)
{
    // Central order: an existing item, an added one, then existing ones after it.
    item(*central, {.code = u"A"_s, .inStock = 10, .onRent = 4, .description = u"Central A"_s});
    item(*central, {.code = u"B"_s, .inStock = 5, .onRent = 2});
    item(*central, {.code = u"C"_s, .inStock = 8, .onRent = 1});
    // Stamped a minute before the previous synchronisation, so the branch's own row must come
    // through unchanged.
    item(*central, {.code = u"STALE"_s, .stamp = kBefore});
    item(*CompanyConnection(), {.code = u"A"_s, .inStock = 9, .onRent = 3});
    item(*CompanyConnection(), {.code = u"C"_s, .inStock = 8, .onRent = 6});
    item(*CompanyConnection(), {.code = u"STALE"_s, .inStock = 1, .description = u"Local"_s});
    SyncItemsIn(capeTown());
    EXPECT_EQ(companyItems(), (QStringList{u"A|10|3|6|Central A|False"_s, u"B|5|0|5|Item|False"_s, u"C|8|6|7|Item|False"_s,
                                           u"STALE|1|0|1|Local|False"_s}));
}

// Both items are set up alike, marked locally and changed centrally, so the transfer row alone
// decides between them. MOVED came from the linked Cape Town and takes the central row, which also
// clears its mark. KEEP came from Durban, which is not linked, and stays as it is with its mark
// still set.
TEST_F(SyncItemsTest, ALocalChangeWinsUnlessATransferFromALinkedBranchBroughtTheItem)
{
    for (const char* code : {"KEEP", "MOVED"}) {
        const QString c = QString::fromLatin1(code);
        item(*central, {.code = c, .inStock = 7, .description = u"Central"_s});
        item(*CompanyConnection(), {.code = c, .inStock = 2, .toSync = true, .description = u"Local"_s});
        vehicle(*CompanyConnection(), c, u"local tyre"_s);
        vehicle(*central, c, u"central tyre"_s);
        cost(*central, c, u"FUEL"_s, 1);
    }
    transfer(u"MOVED"_s, Variant(), CapeTown, 3, 9, kAfter);
    transfer(u"KEEP"_s, Variant(), Durban, 3, 9, kAfter);
    SyncItemsIn(capeTown());
    EXPECT_EQ(companyItems(), (QStringList{u"KEEP|2|0|2|Local|True"_s, u"MOVED|7|0|7|Central|False"_s}));
    // The kept item's details and costs are untouched; the moved one's existing details are not refreshed.
    EXPECT_EQ(rows(*CompanyConnection(), u"SELECT Code, Tyre FROM ItemDetailsVehicle ORDER BY Code"_s),
              (QStringList{u"KEEP|local tyre"_s, u"MOVED|local tyre"_s}));
    EXPECT_EQ(rows(*CompanyConnection(), u"SELECT ItemCode, RateCode FROM ItemFixedAdditionalCosts"_s),
              QStringList{u"MOVED|FUEL"_s});
}

// The branch has no vehicle details, so they are added; its FUEL quantity stays 2 against the
// central 5, LOCAL survives without a central counterpart, and WASH is new. The second run with
// the same state would show up as a doubled WASH or vehicle row.
TEST_F(SyncItemsTest, DetailsAndCostsAreAddedNeverRefreshedNorRemoved)
{
    item(*central, {.code = u"V1"_s});
    item(*CompanyConnection(), {.code = u"V1"_s});
    vehicle(*central, u"V1"_s, u"new"_s);
    cost(*central, u"V1"_s, u"FUEL"_s, 5);
    cost(*central, u"V1"_s, u"WASH"_s, 1);
    cost(*CompanyConnection(), u"V1"_s, u"FUEL"_s, 2);
    cost(*CompanyConnection(), u"V1"_s, u"LOCAL"_s, 3);
    SyncItemsIn(capeTown());
    SyncItemsIn(capeTown());
    EXPECT_EQ(rows(*CompanyConnection(), u"SELECT Code, Tyre FROM ItemDetailsVehicle"_s), QStringList{u"V1|new"_s});
    EXPECT_EQ(rows(*CompanyConnection(), u"SELECT RateCode, Qty FROM ItemFixedAdditionalCosts ORDER BY RateCode"_s),
              (QStringList{u"FUEL|2"_s, u"LOCAL|3"_s, u"WASH|1"_s}));
}

// When NS arrives, its description and price of 42 are also written to the branch's link item NSL,
// which had 1.
TEST_F(SyncItemsTest, ANonSerialItemPricesItsLinkItem)
{
    item(*central, {.code = u"NS"_s, .description = u"Scaffold"_s, .type = u"Non-Serial"_s, .linkCode = u"NSL"_s, .price = 42});
    // The link code names no item in the branch. The item must still arrive, and its vehicle
    // details with it, so a missing link item does not cut the remaining steps short.
    item(*central, {.code = u"LOST"_s, .type = u"Non-Serial"_s, .linkCode = u"NOWHERE"_s, .price = 13});
    // An item that is itself a link item passes nothing on, so OTHER keeps its price of 1 although
    // LINK2 names it.
    item(*central, {.code = u"LINK2"_s, .type = u"Non-Serial"_s, .linkCode = u"OTHER"_s, .isLink = true, .price = 99});
    vehicle(*central, u"LOST"_s, u"t"_s);
    for (const char* code : {"NSL", "OTHER"})
        item(*CompanyConnection(), {.code = QString::fromLatin1(code), .description = u"Link"_s, .isLink = true, .price = 1});
    SyncItemsIn(capeTown());
    EXPECT_EQ(rows(*CompanyConnection(), u"SELECT Code, Description, Price1 FROM Item ORDER BY Code"_s),
              (QStringList{u"LINK2|Item|99"_s, u"LOST|Item|13"_s, u"NS|Scaffold|42"_s, u"NSL|Scaffold|42"_s,
                           u"OTHER|Link|1"_s}));
    EXPECT_EQ(companyValue(u"SELECT Code FROM ItemDetailsVehicle"_s).toString(), u"LOST"_s);
}

// Three marked or unmarked items cover the choice: SEND goes out, ZGR9 is marked but held back,
// QUIET has no mark. Unlike the way in, details and costs that exist on the receiving side are
// overwritten here: the tyre becomes local and FUEL goes from 9 to 2. A cost known only centrally,
// GONE, stays.
TEST_F(SyncItemsTest, ItemsOutSendMarkedItemsWholeAndClearTheirMarks)
{
    const DateTime localStamp = DateTime::fromDate(QDate(2024, 3, 1), QTime(7, 0));
    item(*CompanyConnection(), {.code = u"SEND"_s, .inStock = 4, .onRent = 1, .toSync = true, .stamp = localStamp,
                                .description = u"Local"_s});
    item(*CompanyConnection(), {.code = u"ZGR9"_s, .toSync = true});
    item(*CompanyConnection(), {.code = u"QUIET"_s});
    item(*central, {.code = u"SEND"_s, .inStock = 99, .onRent = 50, .description = u"Central"_s});
    central->execute(u"UPDATE Item SET Notes = 'central only' WHERE Code = 'SEND'"_s);
    vehicle(*CompanyConnection(), u"SEND"_s, u"local"_s);
    vehicle(*central, u"SEND"_s, u"central"_s);
    cost(*CompanyConnection(), u"SEND"_s, u"FUEL"_s, 2);
    cost(*central, u"SEND"_s, u"FUEL"_s, 9);
    cost(*central, u"SEND"_s, u"GONE"_s, 1);

    SyncRunState state = capeTown();
    SyncItemsOut(state);
    EXPECT_TRUE(state.ItemsSent);
    // Whole: the central row's own columns are overwritten; the stamp is the time of sending.
    EXPECT_EQ(rows(*central, u"SELECT ToSyncMaster, Notes FROM Item"_s), QStringList{u"False|<null>"_s});
    EXPECT_EQ(centralValue(u"SELECT ChangeTimeStamp FROM Item"_s).toDate(), clock::now());
    // Sending clears the mark in the branch but leaves the local stamp alone; the new time goes to
    // the central row only.
    EXPECT_EQ(companyValue(u"SELECT ChangeTimeStamp FROM Item WHERE Code = 'SEND'"_s).toDate(), localStamp);
    // ZGR9 keeps its mark because it was not sent.
    EXPECT_EQ(rows(*CompanyConnection(), u"SELECT Code, ToSyncMaster FROM Item ORDER BY Code"_s),
              (QStringList{u"QUIET|False"_s, u"SEND|False"_s, u"ZGR9|True"_s}));
    const QString sameColumns = u"SELECT Code, InStock, OnRent, Available, Description, Branch FROM Item"_s;
    EXPECT_EQ(rows(*central, sameColumns), rows(*CompanyConnection(), sameColumns + u" WHERE Code = 'SEND'"_s));
    EXPECT_EQ(rows(*central, u"SELECT Code, Tyre FROM ItemDetailsVehicle"_s), QStringList{u"SEND|local"_s});
    EXPECT_EQ(rows(*central, u"SELECT RateCode, Qty FROM ItemFixedAdditionalCosts ORDER BY RateCode"_s),
              (QStringList{u"FUEL|2"_s, u"GONE|1"_s}));

    SyncItemsOut(state);
    // With no mark left to send, the second call must set the flag back to false and not leave the
    // true of the first.
    EXPECT_FALSE(state.ItemsSent);
}

// The first run has no marked item and leaves both flags False; the second sends one and sets
// both. Row 100 is left out of the comparison, as only the other branches matter here.
TEST_F(SyncItemsTest, OnlyASentItemFlagsTheOtherBranches)
{
    central->execute(u"INSERT INTO SyncManage (BranchId, RentItem) VALUES (200, False), (300, False)"_s);
    runSync();
    EXPECT_EQ(rows(*central, u"SELECT BranchId, RentItem FROM SyncManage WHERE BranchId <> 100 ORDER BY 1"_s),
              (QStringList{u"200|False"_s, u"300|False"_s}));
    item(*CompanyConnection(), {.code = u"SEND"_s, .toSync = true});
    // Without its schedule rows the second run finds no record of the first.
    ExecuteCompanySql(u"DELETE FROM SyncSchedule"_s);
    runSync();
    EXPECT_EQ(rows(*central, u"SELECT BranchId, RentItem FROM SyncManage WHERE BranchId <> 100 ORDER BY 1"_s),
              (QStringList{u"200|True"_s, u"300|True"_s}));
    EXPECT_EQ(companyValue(u"SELECT COUNT(*) FROM ErrorLog"_s).toInt32(), 0);
}

// With false only charges stamped after the previous synchronisation are taken: BOTH gets the
// central text although the local row has the same stamp, and OLD, from 08:59, is passed over.
// GONE has no central row and is still kept.
TEST_F(SyncItemsTest, ChargesTheCentralRowWinsAndACentralDeletionStays)
{
    const auto rate = [](db::Connection& side, const char* code, const char* description, const DateTime& stamp) {
        side.execute(u"INSERT INTO Rates (Code, Description, ChangeTimeStamp) VALUES (?, ?, ?)"_s,
                     {Variant(QString::fromLatin1(code)), Variant(QString::fromLatin1(description)), Variant(stamp)});
    };
    rate(*central, "BOTH", "Central", kAfter);
    rate(*central, "OLD", "Central old", kBefore);
    rate(*CompanyConnection(), "BOTH", "Local", kAfter);
    rate(*CompanyConnection(), "GONE", "Deleted centrally", kBefore);
    SyncCharges(false, capeTown().LastSyncStamp);
    const QString list = u"SELECT Code, Description FROM Rates ORDER BY Code"_s;
    EXPECT_EQ(rows(*CompanyConnection(), list), (QStringList{u"BOTH|Central"_s, u"GONE|Deleted centrally"_s}));
    // With true the stamp is disregarded, so OLD now arrives as well.
    SyncCharges(true, capeTown().LastSyncStamp);
    EXPECT_EQ(rows(*CompanyConnection(), list),
              (QStringList{u"BOTH|Central"_s, u"GONE|Deleted centrally"_s, u"OLD|Central old"_s}));
}

class SyncPricesTest : public test::SyncItemsDatabases {
protected:
    static void price(db::Connection& side, const char* customer, const char* rate, double amount)
    {
        side.execute(u"INSERT INTO CustomerRatePrices (CustomerCode, RateCode, ExclUnitPrice) VALUES (?, ?, ?)"_s,
                     {Variant(QString::fromLatin1(customer)), Variant(QString::fromLatin1(rate)), Variant(amount)});
    }
    static QStringList prices(db::Connection& side)
    {
        return rows(side, u"SELECT CustomerCode, RateCode, ExclUnitPrice FROM CustomerRatePrices ORDER BY CustomerCode"_s);
    }
};

// The flagged table is replaced, not merged: C1 goes from 10 to 12 and the branch's own LOCAL row
// disappears. KEPT would vanish in the same way if the unflagged special prices were replaced,
// since the central table is empty.
TEST_F(SyncPricesTest, ReplacedWholeOnlyWhenFlagged)
{
    price(*central, "C1", "R1", 12);
    price(*CompanyConnection(), "C1", "R1", 10);
    price(*CompanyConnection(), "LOCAL", "R1", 5);
    ExecuteCompanySql(u"INSERT INTO SpecialRatePrices (RateCode) VALUES ('KEPT')"_s);
    // Only the customers' prices are flagged; the special prices (central: none) stay.
    central->execute(u"INSERT INTO SyncManage (BranchId, CustomerRP) VALUES (100, True)"_s);
    // Gives the run a previous synchronisation to start from, on the same date and time as
    // capeTown.
    ExecuteCompanySql(u"INSERT INTO SyncSchedule (BranchId, SyncDate, SyncTime) VALUES (100, #1 April 2024#, #09:00:00#)"_s);
    runSync();
    EXPECT_EQ(prices(*CompanyConnection()), QStringList{u"C1|R1|12"_s});
    EXPECT_EQ(rows(*CompanyConnection(), u"SELECT RateCode FROM SpecialRatePrices"_s), QStringList{u"KEPT"_s});

    // An empty central table is copied as it is, so the replacement leaves the branch with no
    // prices and does not treat emptiness as nothing to do.
    central->execute(u"DELETE FROM CustomerRatePrices"_s);
    OpenSyncDatabase();
    ReplaceFromSync(u"CustomerRatePrices"_s);
    EXPECT_TRUE(prices(*CompanyConnection()).isEmpty());
}

// Delete and insert have to succeed or fail together. C2 has no central row, so it can only be
// present at the end if the delete was undone, and C1 must show the old 10 and not 12.
TEST_F(SyncPricesTest, AFailureAfterTheDeleteLeavesTheOldPrices)
{
    price(*CompanyConnection(), "C1", "R1", 10);
    price(*CompanyConnection(), "C2", "R1", 11);
    price(*central, "C1", "R1", 12);
    // A central row the branch's table cannot take: it holds one column more.
    central->execute(u"ALTER TABLE CustomerRatePrices ADD Extra INTEGER"_s);
    // The sync connection from the set-up was opened before the column was added, so it is closed
    // and opened anew for the replacement to work on the altered table.
    closeAndRelease(SyncConnection());
    OpenSyncDatabase();
    EXPECT_THROW(ReplaceFromSync(u"CustomerRatePrices"_s), Error);
    EXPECT_EQ(prices(*CompanyConnection()), (QStringList{u"C1|R1|10"_s, u"C2|R1|11"_s}));
}

} // namespace
} // namespace qb

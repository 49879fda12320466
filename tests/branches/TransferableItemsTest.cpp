/*
 * Checks which items a branch may pick for a transfer, what the picker's rows show and how a typed
 * search finds its row. The fixture stores items that each stand for one reason to be offered or
 * left out, and keeps the user's branch and its settings in scope. Tests add bookings or work
 * orders, or switch a setting in scope, and read the offer again through offered(). The search
 * test needs no database and works on a plain list of codes.
 */
#include "branches/TransferableItems.h"

#include "BranchesFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class TransferableItemsTest : public test::BranchesDatabase {
protected:
    void SetUp() override
    {
        BranchesDatabase::SetUp();
        item(u"AB1"_s, u"Serial at home"_s);
        item(u"BLK1"_s, u"Bulk"_s, u"Non-Serial"_s);
        item(u"PLT1"_s, u"Plant"_s, u"Plant"_s);
        item(u"HYG1"_s, u"Hygiene"_s, u"Hygiene"_s);
        item(u"CON1"_s, u"Container"_s, u"Container"_s);
        item(u"EXT1"_s, u"From Durban"_s);
        // The home branch is set apart from where the item stands: EXT1 and SUB1 belong to
        // branches 200 and 300 but are still offered at Cape Town. EXT1 is also the one item due
        // for maintenance.
        ExecuteCompanySql(u"UPDATE Item SET HomeBranch = 200, MaintenanceDue = True WHERE Code = 'EXT1'"_s);
        item(u"SUB1"_s, u"From the workshop"_s);
        ExecuteCompanySql(u"UPDATE Item SET HomeBranch = 300 WHERE Code = 'SUB1'"_s);
        // Never offered.
        item(u"ZGR1"_s, u"Deposit container"_s);
        item(u"LNK1"_s, u"Link code"_s);
        ExecuteCompanySql(u"UPDATE Item SET IsLinkCode = True WHERE Code = 'LNK1'"_s);
        item(u"DSP1"_s, u"Disposed"_s);
        ExecuteCompanySql(u"UPDATE Item SET Disposed = True WHERE Code = 'DSP1'"_s);
        item(u"DUR1"_s, u"At Durban"_s, u"Serial"_s, Durban);
        item(u"TRF1"_s, u"On its way"_s);
        // BLK1 and TRF1 are both on their way to branch 200, yet only the serial TRF1 drops out
        // because of it. That is why the two share one statement.
        ExecuteCompanySql(u"UPDATE Item SET TransferBranch = 200 WHERE Code IN ('TRF1', 'BLK1')"_s);
        scope.userBranch = CapeTown;
        scope.subHireBranch = Workshop;
    }

    // Keeps the order of the reader, so the expected lists also check that codes come out sorted.
    // The scope is read at each call, and a test can change it between two calls.
    QStringList offered(const QString& filter) const
    {
        QStringList codes;
        for (const TransferItemRow& row : ReadTransferableItems(filter, scope))
            codes << row.code;
        return codes;
    }
    static void booking(std::int32_t number, const QString& code, const QString& status, std::int32_t branch)
    {
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, Status, BranchID) VALUES (?, ?, ?, ?)"_s,
                          {Variant(number), Variant(code), Variant(status), Variant(branch)});
    }
    static void workOrder(std::int32_t number, const QString& code, const QString& status)
    {
        ExecuteCompanySql(u"INSERT INTO WorkOrderHeader ([Number], ItemCodeTo, Status) VALUES (?, ?, ?)"_s,
                          {Variant(number), Variant(code), Variant(status)});
    }

    TransferItemScope scope;
};

TEST_F(TransferableItemsTest, EachFilterOffersItsItems)
{
    // BLK1 appears under Non-Serial alone and not even under All. External Branch takes in every
    // home branch other than the user's, so SUB1 is found there as well as under Subhire Branch.
    const std::pair<const char*, QStringList> cases[] = {
        {"All", {u"AB1"_s, u"CON1"_s, u"EXT1"_s, u"HYG1"_s, u"PLT1"_s, u"SUB1"_s}},
        {"Maintenance Due", {u"EXT1"_s}},
        {"Own Branch", {u"AB1"_s, u"CON1"_s, u"HYG1"_s, u"PLT1"_s}},
        {"Subhire Branch", {u"SUB1"_s}},
        {"External Branch", {u"EXT1"_s, u"SUB1"_s}},
        {"Serial", {u"AB1"_s, u"EXT1"_s, u"SUB1"_s}},
        {"Non-Serial", {u"BLK1"_s}},   // already on transfer, offered all the same
        {"Hygiene", {u"HYG1"_s}},
        {"Plant", {u"PLT1"_s}},
        {"Container", {u"CON1"_s}},
    };
    for (const auto& [filter, codes] : cases)
        EXPECT_EQ(offered(QString::fromLatin1(filter)), codes) << filter;
    EXPECT_EQ(TransferItemFilters().size(), 10);
}

TEST_F(TransferableItemsTest, RowsShowTheHomeBranchAndMaintenanceMark)
{
    const auto rows = ReadTransferableItems(u"External Branch"_s, scope);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].homeBranch, u"Durban, RSA"_s);
    EXPECT_EQ(rows[0].maintenanceDue, u"Yes"_s);
    EXPECT_EQ(rows[1].maintenanceDue, u"No"_s);
}

TEST_F(TransferableItemsTest, BookedItemsAreKeptBackAtAHireBranchOnly)
{
    booking(1, u"AB1"_s, u"L"_s, CapeTown);
    booking(2, u"pLT1"_s, u"D"_s, CapeTown);   // booked under another case of the code
    booking(3, u"CON1"_s, u"Q"_s, CapeTown);   // a quotation does not hold the item
    booking(4, u"HYG1"_s, u"L"_s, Durban);     // booked at another branch
    // AB1 and PLT1 drop out, held by bookings with status L and D at Cape Town. The booking for
    // "pLT1" only counts if codes are compared without regard to case.
    EXPECT_EQ(offered(u"All"_s), (QStringList{u"CON1"_s, u"EXT1"_s, u"HYG1"_s, u"SUB1"_s}));

    // A maintenance branch offers booked items but none with an open work order.
    scope.maintenanceBranch = true;
    // The bookings from above stay in place, so AB1 and PLT1 coming back is due to the switch in
    // scope alone. Of the three work orders just the open one holds its item: CON1 goes, while
    // HYG1 (invoiced) and SUB1 (cancelled) stay.
    workOrder(1, u"CON1"_s, u"Open"_s);
    workOrder(2, u"HYG1"_s, u"Invoiced"_s);
    workOrder(3, u"SUB1"_s, u"Cancelled"_s);
    EXPECT_EQ(offered(u"All"_s), (QStringList{u"AB1"_s, u"EXT1"_s, u"HYG1"_s, u"PLT1"_s, u"SUB1"_s}));
}

TEST_F(TransferableItemsTest, OnHireMaintenanceItemsAreKeptBackWhereOnSiteMaintenanceIsOn)
{
    ExecuteCompanySql(u"UPDATE Item SET OnHireMaintenance = True WHERE Code = 'AB1'"_s);
    // The mark on the item has no effect until the setting in scope is on, so both readings are
    // needed: the second alone would also pass if the mark always held the item back.
    EXPECT_TRUE(offered(u"Own Branch"_s).contains(u"AB1"_s));
    scope.onSiteMaintenance = true;
    EXPECT_FALSE(offered(u"Own Branch"_s).contains(u"AB1"_s));
}

TEST(TransferItemSearch, TheLongestCommonBeginningWinsFirstAmongEquals)
{
    const QStringList codes{u"AB1"_s, u"ab2"_s, u"AC3"_s};
    // Blanks around the text are dropped and case is ignored. "abz" matches no code in full but
    // shares "ab" with rows 0 and 1, and the first of them wins. With nothing in common, or only
    // blanks typed, the result is -1 for no row.
    const std::pair<const char*, int> cases[] = {
        {"ab", 0}, {" ac ", 2}, {"A", 0}, {"abz", 0}, {"x", -1}, {"  ", -1},
    };
    for (const auto& [search, row] : cases)
        EXPECT_EQ(TransferItemSearchMatch(codes, QString::fromLatin1(search)), row) << search;
}

} // namespace
} // namespace qb

/*
 * Exercises the state behind updating repair work orders against a real company database: listing
 * and loading work orders, sharing a total, deleting, adding damages and creating come-backs.
 * Tests seed headers, damages and lines, call Load to fill the rows, then act on the loaded work
 * order and read the tables back. Rows are addressed by their position in the last load, so a test
 * loads again after changing lines and before using positions. The clock and the tax percentage
 * are global and are set up and put back around each test.
 */
#include "workorders/RepairUpdateState.h"

#include "core/modStartUp.h"
#include "platform/system/Regional.h"
#include "workorders/WorkOrderFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Two hire items and a sub-hire item, each with one booking; damages of TRL1 under booking 10.
class RepairUpdateStateTest : public test::WorkOrderDatabase {
protected:
    // The base SetUp must run first because the inserts need its database. The clock is pinned to
    // 5 March 2026, the date that the tests expect where a header stores none.
    void SetUp() override
    {
        WorkOrderDatabase::SetUp();
        clock::pin(DateTime::fromDate(QDate(2026, 3, 5), QTime(9, 30)));
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, SubHireItem) VALUES ('TRL1', 'Trailer', False), "
                          "('TRL2', 'Trailer two', False), ('SUB1', 'Hired in', True)"_s);
        // Booking 10 leads through sub-hire 7 to supplier OWN1, which gives a damage billed to the
        // owner its name. Booking 12 points at sub-hire 8, which has no row, so the same lookup
        // finds nothing there.
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ClientDescription, SubhireNum) VALUES "
                          "(10, 'TRL1', 'Dlamini Holdings', 7), (11, 'TRL2', 'Other', 0), (12, 'TRL1', 'Van Wyk', 8)"_s);
        ExecuteCompanySql(u"INSERT INTO Subhires ([Number], SupplierCode) VALUES (7, 'OWN1')"_s);
        ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('OWN1', 'Erasmus Trust')"_s);
        ExecuteCompanySql(u"INSERT INTO Parts (PartCode, Description) VALUES (1, 'Body'), (2, 'Brake Pads')"_s);
        ExecuteCompanySql(u"INSERT INTO TypeDamage (TypeCode, Description) VALUES (1, 'Dent'), (2, 'Worn')"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax) VALUES ('DMGT', 'Damage (taxed)', True), "
                          "('DMGN', 'Damage', False), ('SRV', 'Full service', True)"_s);
        // At 15 percent, tax-inclusive costs such as 115 and 23 split into round amounts, 100 plus
        // 15 and 20 plus 3.
        TaxPercentage() = Currency::fromInt(15);
    }
    // Both values are global to the process, so a pinned clock or a 15 percent tax left behind
    // would leak into later tests.
    void TearDown() override
    {
        TaxPercentage() = Currency();
        clock::unpin();
        WorkOrderDatabase::TearDown();
    }

    // Damages default to repaired because putting a damage on a work order sets that flag; pass
    // false for one that is still open for insertion.
    static void damage(std::int32_t damageId, std::int32_t booking, std::int32_t part, std::int32_t type, const char* rate,
                       std::int32_t billStatus, bool repaired = true, const char* remark = "")
    {
        ExecuteCompanySql(u"INSERT INTO Damages (DamageID, ReservationNum, PartDamaged, TypeOfDamage, Rate, BillStatus, "
                          "Repaired, Description) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                          {Variant(damageId), Variant(booking), Variant(part), Variant(type), Variant(rate),
                           Variant(billStatus), Variant(repaired), Variant(remark)});
    }
    // The cost goes from text to Currency without passing through a double. The parse result is
    // dereferenced unchecked, so callers must pass a well-formed number.
    static void line(std::int32_t workOrder, std::int32_t damageId, const char* cost)
    {
        ExecuteCompanySql(u"INSERT INTO WorkOrderLines (WorkOrderCode, DamageID, Cost) VALUES (?, ?, ?)"_s,
                          {Variant(workOrder), Variant(damageId), Variant(*Currency::parse(QString::fromLatin1(cost)))});
    }
    // Returns the first field of the first row, or an empty Variant when the query finds no row.
    static Variant scalar(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const Variant v = rs->eof() ? Variant() : rs->field(0).value();
        rs->close();
        return v;
    }
    // Four decimals are kept so that shares such as 33.3333 show exactly as stored. Ordering by
    // damage makes the list independent of insertion order.
    static QStringList costs(std::int32_t workOrder)
    {
        QStringList out;
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT Cost FROM WorkOrderLines WHERE WorkOrderCode = "_s + QString::number(workOrder) + u" ORDER BY DamageID"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            out << rs->field(0).value().toCurrency().toFixed(4);
        rs->close();
        return out;
    }
    // A damage is looked up by its number together with its booking, since the number alone need
    // not identify it.
    static bool repaired(std::int32_t damageId, std::int32_t booking = 10)
    {
        return scalar(u"SELECT Repaired FROM Damages WHERE DamageID = "_s + QString::number(damageId) +
                      u" AND ReservationNum = "_s + QString::number(booking))
            .toBool();
    }
};

// An empty PNNum makes a work order active and a filled one makes it completed. The item list is
// narrower than the list of numbers: SUB1 is sub-hired and GONE and TRL10 have no Item row, so
// none of them is offered as a filter, yet "All" still shows their work orders 2, 6 and 7.
TEST_F(RepairUpdateStateTest, ListsTheWorkOrdersOfEachModeAndTheItemsThatAreNotSubHired)
{
    seedHeader(1, u"ItemID, PNNum"_s, u"'TRL1', ''"_s);
    seedHeader(2, u"ItemID, PNNum"_s, u"'SUB1', ''"_s);
    seedHeader(3, u"ItemID, PNNum"_s, u"'TRL2', 'PN000001'"_s);
    seedHeader(4, u"ItemID"_s, u"'TRL2'"_s);                  // PNNum null: neither mode
    seedHeader(5, u"ItemID, PNNum"_s, u"'TRL1', ''"_s);
    seedHeader(6, u"ItemID, PNNum"_s, u"'GONE', ''"_s);        // no Item row
    seedHeader(7, u"ItemID, PNNum"_s, u"'TRL10', ''"_s);       // no wildcard: not TRL1's

    EXPECT_EQ(RepairUpdateState::ItemCodes(true), (QStringList{u"TRL1"_s}));
    EXPECT_EQ(RepairUpdateState::ItemCodes(false), (QStringList{u"TRL2"_s}));
    // The filter is trimmed before it is compared, so " TRL1 " finds the same work orders as
    // "TRL1". TRL2 has no active work order, because its headers hold either a filled or a null
    // PNNum.
    const struct {
        bool active;
        const char* filter;
        QList<std::int32_t> numbers;
    } cases[] = {
        {true, "All", {1, 2, 5, 6, 7}},
        {true, "TRL1", {1, 5}},
        {true, " TRL1 ", {1, 5}},
        {true, "TRL2", {}},
        {false, "All", {3}},
        {false, "TRL2", {3}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RepairUpdateState::WorkOrderNumbers(c.active, QString::fromLatin1(c.filter)), c.numbers)
            << c.active << " " << c.filter;
}

TEST_F(RepairUpdateStateTest, TheHeaderReadsNoneAndNullsAsEmptyTodayAndMidnight)
{
    // The stored invoice number 'None' stands for no invoice and must come back as an empty
    // string. The dates and the time are left null here to reach the defaults.
    seedHeader(1, u"InvNum, PNNum, SupplierID, ItemID, Source"_s, u"'None', '', ' OWN1 ', 'TRL1', 'Damage'"_s);
    // A time without a date is stored on 1899-12-30, the zero day of Access dates, so just its
    // time part, 14:05, is compared below.
    seedHeader(2, u"InvNum, PNNum, InvDate, CompletedDate, CompletedTime, ServiceQuality"_s,
               u"'INV-7', ' PN9 ', #2026-01-02#, #2026-01-03#, #1899-12-30 14:05:00#, 80"_s);
    const std::optional<RepairHeader> open = RepairUpdateState::ReadHeader(1);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->invNum, QString());
    EXPECT_EQ(open->supplierId, u"OWN1"_s);
    EXPECT_FALSE(open->completed());
    EXPECT_FALSE(open->service());
    // Null dates read as the pinned day and a null time as midnight, so the caller gets usable
    // values without testing for null.
    EXPECT_EQ(open->invDate.date(), QDate(2026, 3, 5));
    EXPECT_EQ(open->completedDate.date(), QDate(2026, 3, 5));
    EXPECT_EQ(open->completedTime.time(), QTime(0, 0));

    const std::optional<RepairHeader> done = RepairUpdateState::ReadHeader(2);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->invNum, u"INV-7"_s);
    EXPECT_TRUE(done->completed());
    EXPECT_EQ(done->invDate.date(), QDate(2026, 1, 2));
    EXPECT_EQ(done->completedTime.time(), QTime(14, 5));
    EXPECT_EQ(done->serviceQuality, 80);
    // A number without a header gives an empty optional, not a header filled with defaults.
    EXPECT_FALSE(RepairUpdateState::ReadHeader(99));
}

// Line costs include tax and are split backwards when the charge is taxed: 115 at 15 percent is
// 115 / 1.15 = 100.00 plus 15.00. Under the untaxed DMGN the whole 40 is the amount excluding tax.
// A damage whose charge is unknown shows empty money texts, while a line without a damage shows
// its cost untaxed.
TEST_F(RepairUpdateStateTest, EachLineShowsItsDamageCostSplitAndBillToText)
{
    seedHeader(1, u"ItemID, PNNum"_s, u"'TRL1', ''"_s);
    damage(1, 10, 1, 1, "DMGT", billto::NotBilled, true, "Left side");
    damage(2, 10, 2, 2, "DMGN", billto::Customer);
    damage(3, 10, 1, 9, "NOPE", billto::Owner);       // no such damage type, no such charge
    damage(4, 12, 9, 2, "DMGN", billto::Owner);       // booking 12's sub-hire 8 has no row
    damage(5, 10, 2, 1, "DMGT", billto::Office);
    damage(6, 11, 1, 1, "DMGT", billto::NotBilled);   // of TRL2: not this work order's damage
    line(1, 1, "115");
    line(1, 2, "40");
    line(1, 3, "12.5");
    line(1, 4, "10");
    line(1, 5, "23");
    line(1, 6, "7");       // names no damage of the item
    line(1, 0, "3");       // a line of the work-order window

    RepairUpdateState state;
    ASSERT_TRUE(state.Load(1, TaxPercentage()));
    // The line for damage 0 is expected last, where it was inserted, and not first as sorting by
    // damage number would put it. The billed name depends on the status: the booking's client for
    // 1, the sub-hire's supplier for 2, and empty for 0 and 3.
    const struct {
        const char* part;
        const char* type;
        const char* excl;
        const char* tax;
        const char* incl;
        std::int32_t billStatus;
        const char* billed;
        bool namesDamage;
    } expected[] = {
        {"Body", "Dent", "100.00", "15.00", "115.00", 0, "", true},
        {"Brake Pads", "Worn", "40.00", "0.00", "40.00", 1, "Dlamini Holdings", true},
        {"Body", "", "", "", "", 2, "Erasmus Trust", true},
        {"", "Worn", "10.00", "0.00", "10.00", 2, "", true},
        {"Brake Pads", "Dent", "20.00", "3.00", "23.00", 3, "", true},
        {"", "", "7.00", "0.00", "7.00", 0, "", false},
        {"", "", "3.00", "0.00", "3.00", 0, "", false},
    };
    // This must be an ASSERT: the loop indexes expected by row position and would read past its
    // end if there were more rows.
    ASSERT_EQ(state.rows().size(), static_cast<qsizetype>(std::size(expected)));
    for (int i = 0; i < state.rows().size(); ++i) {
        const RepairRow& row = state.rows().at(i);
        const auto& e = expected[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(row.part, QString::fromLatin1(e.part));
        EXPECT_EQ(row.damageType, QString::fromLatin1(e.type));
        EXPECT_EQ(row.money.excludingTax, QString::fromLatin1(e.excl));
        EXPECT_EQ(row.money.tax, QString::fromLatin1(e.tax));
        EXPECT_EQ(row.money.includingTax, QString::fromLatin1(e.incl));
        EXPECT_EQ(row.billStatus, e.billStatus);
        EXPECT_EQ(row.billedPerson, QString::fromLatin1(e.billed));
        EXPECT_EQ(row.namesDamage, e.namesDamage);
    }
    EXPECT_EQ(state.rows().front().remarks, u"Left side"_s);
    EXPECT_EQ(state.rows().front().reservation, 10);
    // The stored line carries damage 6, but that damage belongs to TRL2, so the row reports 0 and
    // later edits cannot reach another item's damage through it.
    EXPECT_EQ(state.rows().at(5).damageId, 0);
    // The line whose charge is missing still counts.
    EXPECT_EQ(state.total().toFixed(2), u"210.50"_s);
}

// For a service the lines are not added up: with 230 and then 115 the total is 115.00, the cost of
// the last line. The description comes from the charge of the Services row and replaces the damage
// type on both lines. SRV is taxed, so 230 splits into 200.00 and 30.00.
TEST_F(RepairUpdateStateTest, AServiceWorkOrderShowsItsChargeOnEveryLineAndItsLastCost)
{
    seedHeader(1, u"ItemID, PNNum, Source"_s, u"'TRL1', '', 'Service'"_s);
    seedHeader(2, u"ItemID, PNNum, Source"_s, u"'TRL1', '', 'Service'"_s);   // its charge is missing
    ExecuteCompanySql(u"INSERT INTO Services (Code, WorkOrderNumber, RateCode) VALUES ('1', 1, 'SRV'), ('1', 2, 'GONE')"_s);
    line(1, 0, "230");
    line(1, 0, "115");
    line(2, 0, "50");
    RepairUpdateState state;
    ASSERT_TRUE(state.Load(1, TaxPercentage()));
    ASSERT_EQ(state.rows().size(), 2);
    for (const RepairRow& row : state.rows()) {
        EXPECT_EQ(row.damageType, u"Full service"_s);
        EXPECT_FALSE(row.namesDamage);
    }
    EXPECT_EQ(state.rows().at(0).money.tax, u"30.00"_s);
    EXPECT_EQ(state.total().toFixed(2), u"115.00"_s);

    // Loading again replaces the earlier rows. A service with a missing charge still shows its
    // cost, wholly untaxed and without a description, unlike a damage line, whose money texts go
    // empty in that case.
    ASSERT_TRUE(state.Load(2, TaxPercentage()));
    EXPECT_EQ(state.rows().front().damageType, QString());
    EXPECT_EQ(state.rows().front().money.excludingTax, u"50.00"_s);
    EXPECT_EQ(state.rows().front().money.tax, u"0.00"_s);

    // Every line of a service work order takes the whole amount.
    ASSERT_TRUE(state.Load(1, TaxPercentage()));
    // A service total is not shared: 80 is written to both lines instead of 40 to each, which fits
    // with the total being read from the last line alone.
    state.SetTotalCost(Currency::fromInt(80));
    EXPECT_EQ(costs(1), (QStringList{u"80.0000"_s, u"80.0000"_s}));
}

// The new total replaces the old costs of 5. 100 over three lines is stored as 33.3333 each, which
// adds up to 99.9999 and still shows as 100.00 at two decimals; rounding the shares to cents would
// leave 99.99.
TEST_F(RepairUpdateStateTest, ATotalIsSharedEquallyOverTheLines)
{
    seedHeader(1, u"ItemID, PNNum"_s, u"'TRL1', ''"_s);
    seedHeader(2, u"ItemID, PNNum"_s, u"'TRL1', ''"_s);
    damage(1, 10, 1, 1, "DMGN", 0);
    damage(2, 10, 1, 1, "DMGN", 0);
    damage(3, 10, 1, 1, "DMGN", 0);
    for (std::int32_t id : {1, 2, 3})
        line(1, id, "5");
    RepairUpdateState state;
    ASSERT_TRUE(state.Load(1, TaxPercentage()));
    state.SetTotalCost(Currency::fromInt(100));
    EXPECT_EQ(costs(1), (QStringList{u"33.3333"_s, u"33.3333"_s, u"33.3333"_s}));
    ASSERT_TRUE(state.Load(1, TaxPercentage()));
    EXPECT_EQ(state.total().toFixed(2), u"100.00"_s);

    // A work order without lines must be handled before the total is divided, as the number of
    // rows would be a divisor of zero.
    ASSERT_TRUE(state.Load(2, TaxPercentage()));
    state.SetTotalCost(Currency::fromInt(100));   // no rows: nothing written, nothing failing
    EXPECT_EQ(count(u"WorkOrderLines WHERE WorkOrderCode = 2"_s), 0);
}

TEST_F(RepairUpdateStateTest, ServiceQualityEntries)
{
    // The index is the position in a fixed list of entries running from best to worst. A stored
    // value that matches none, such as 30, gives -1 and is not moved to the nearest entry.
    const struct {
        std::int32_t value;
        int index;
    } stored[] = {{100, 0}, {80, 1}, {50, 2}, {20, 3}, {0, 4}, {30, -1}, {-1, -1}};
    for (const auto& c : stored)
        EXPECT_EQ(ServiceQualityIndex(c.value), c.index) << c.value;
    // Zero is a real quality, so callers must test whether the optional holds a value and not
    // whether the value is non-zero. The entry has to match in case as well, as "good-80%" shows.
    EXPECT_EQ(ServiceQualityValue(u"Appalling-0%"_s), std::optional<std::int16_t>(0));
    EXPECT_EQ(ServiceQualityValue(u"Good-80%"_s), std::optional<std::int16_t>(80));
    EXPECT_EQ(ServiceQualityValue(u"good-80%"_s), std::nullopt);
    EXPECT_EQ(ServiceQualityValue(u"Great"_s), std::nullopt);
}

// Deleting a line also clears the Repaired flag of its damage, which makes that damage available
// for another work order. A row that names no damage cannot be deleted singly, but goes when the
// whole work order is deleted.
TEST_F(RepairUpdateStateTest, DeletingResetsTheDamagesOfTheLinesAndPassesOverRowsNamingNone)
{
    seedHeader(1, u"ItemID, PNNum"_s, u"'TRL1', ''"_s);
    seedHeader(2, u"ItemID, PNNum"_s, u"'TRL1', ''"_s);
    damage(1, 10, 1, 1, "DMGN", 0);
    damage(2, 10, 2, 2, "DMGN", 0);
    damage(3, 10, 2, 2, "DMGN", 0);
    line(1, 1, "1");
    line(1, 2, "2");
    line(1, 0, "3");
    line(2, 3, "4");

    RepairUpdateState state;
    ASSERT_TRUE(state.Load(1, TaxPercentage()));
    // Positions count from 0, so row 2 is the line stored with damage 0. Both refusals must leave
    // all three lines in place.
    EXPECT_FALSE(state.DeleteLine(2));   // names no damage
    EXPECT_FALSE(state.DeleteLine(-1));  // nothing selected
    EXPECT_EQ(count(u"WorkOrderLines WHERE WorkOrderCode = 1"_s), 3);
    EXPECT_TRUE(state.DeleteLine(1));
    EXPECT_EQ(count(u"WorkOrderLines WHERE WorkOrderCode = 1"_s), 2);
    EXPECT_FALSE(repaired(2));
    EXPECT_TRUE(repaired(1));

    // After the deletion the line without a damage has moved from position 2 to 1. Loading again
    // brings the rows in step with the table, so SetRemark(1) now meets that line and refuses.
    ASSERT_TRUE(state.Load(1, TaxPercentage()));
    EXPECT_FALSE(state.SetRemark(1, u"nothing to name"_s));
    EXPECT_TRUE(state.SetRemark(0, u"Scratched"_s));
    EXPECT_EQ(scalar(u"SELECT Description FROM Damages WHERE DamageID = 1"_s).toString(), u"Scratched"_s);

    // Damage 1 is reopened before its link to the work order is lost. Damage 3 sits on work order
    // 2 and must keep its flag, so the reset has to follow the lines of this work order and not
    // the item.
    state.DeleteWorkOrder();
    EXPECT_FALSE(repaired(1));
    EXPECT_TRUE(repaired(3));   // another work order's
    EXPECT_EQ(count(u"WorkOrderLines WHERE WorkOrderCode = 1"_s), 0);
    EXPECT_EQ(count(u"WorkOrderHeader WHERE [Number] = 1"_s), 0);
    EXPECT_EQ(count(u"WorkOrderLines WHERE WorkOrderCode = 2"_s), 1);
}

// Open damages are found through the bookings of the item, so both booking 10 and booking 12
// contribute for TRL1. Damage 2 has the unknown type 9 and is still offered, with an empty type
// text.
TEST_F(RepairUpdateStateTest, InsertListsTheOpenDamagesOfTheWorkOrdersItemAndSkipsOnesTakenMeanwhile)
{
    seedHeader(1, u"ItemID, PNNum"_s, u"'TRL1', ''"_s);
    damage(1, 10, 1, 1, "DMGN", 0, false);
    damage(2, 12, 2, 9, "DMGN", 0, false);
    damage(3, 10, 2, 2, "DMGN", 0, true);     // already on a work order
    damage(4, 11, 1, 1, "DMGN", 0, false);    // TRL2's
    damage(5, 10, 1, 2, "DMGN", 0, false);
    RepairUpdateState state;
    ASSERT_TRUE(state.Load(1, TaxPercentage()));
    const QList<PanelRow> open = state.UnrepairedDamages();
    ASSERT_EQ(open.size(), 3);
    EXPECT_EQ(open.at(0).damageId, 1);
    EXPECT_EQ(open.at(1).part, u"Brake Pads"_s);
    EXPECT_EQ(open.at(1).damageType, QString());

    // Another workstation puts damage 5 on a work order after the panel was filled.
    const db::ConnectionPtr other = db::openFileDatabase(m_path, test::companyDatabasePassword());
    // The update goes through a second connection, so the loaded state knows nothing of it.
    // InsertLines has to look at the stored flag again; relying on the panel would put damage 5 on
    // two work orders.
    other->execute(u"UPDATE Damages SET Repaired = True WHERE DamageID = 5"_s);
    // The result counts the lines written, not the damages asked for. New lines start at cost 0,
    // and their damages are marked repaired, which empties the list of open damages.
    EXPECT_EQ(state.InsertLines({1, 2, 5}), 2);
    EXPECT_EQ(costs(1), (QStringList{u"0.0000"_s, u"0.0000"_s}));
    EXPECT_TRUE(repaired(1));
    EXPECT_TRUE(repaired(2, 12));
    EXPECT_TRUE(state.UnrepairedDamages().isEmpty());
    other->close();
}

// The new header copies the supplier and PNNum of the loaded work order. The copied PNNum is what
// makes it completed, so it appears beside work order 1 in the completed list for TRL1.
TEST_F(RepairUpdateStateTest, AComeBackIsANewCompletedWorkOrderWithALinePerDamage)
{
    seedHeader(1, u"ItemID, PNNum, SupplierID, InvNum, Source, ServiceQuality"_s,
               u"'TRL1', 'PN000004', 'OWN1', 'INV-4', 'Damage', 80"_s);
    damage(1, 10, 1, 1, "DMGN", 3);
    damage(2, 10, 2, 2, "DMGN", 3);
    line(1, 1, "60");
    line(1, 2, "40");
    line(1, 0, "5");
    RepairUpdateState state;
    ASSERT_TRUE(state.Load(1, TaxPercentage()));
    const QList<PanelRow> panel = state.ComeBackRows();
    ASSERT_EQ(panel.size(), 2);   // the line naming no damage is not offered
    EXPECT_EQ(panel.at(1).part, u"Brake Pads"_s);

    // Just the chosen damage 2 gets a line, at cost 0 and not the original 40. The date is the
    // pinned day, the due date is the one passed in, and the remark is trimmed.
    const std::int32_t number = state.CreateComeBack({2}, DateTime::fromDate(QDate(2026, 3, 12)), u"  Again  "_s);
    ASSERT_GT(number, 1);
    EXPECT_TRUE(storedHeader(number, u"Comeback"_s).toBool());
    EXPECT_EQ(storedHeader(number, u"PNNum"_s).toString(), u"PN000004"_s);
    EXPECT_EQ(storedHeader(number, u"SupplierID"_s).toString(), u"OWN1"_s);
    EXPECT_EQ(storedHeader(number, u"Remarks"_s).toString(), u"Again"_s);
    EXPECT_EQ(storedHeader(number, u"Date"_s).toDate().date(), QDate(2026, 3, 5));
    EXPECT_EQ(storedHeader(number, u"DueDate"_s).toDate().date(), QDate(2026, 3, 12));
    EXPECT_EQ(costs(number), (QStringList{u"0.0000"_s}));
    EXPECT_TRUE(repaired(2));
    EXPECT_EQ(RepairUpdateState::WorkOrderNumbers(false, u"TRL1"_s), (QList<std::int32_t>{1, number}));

    // The state still holds the loaded work order, but its header is gone from the table. The
    // result 0 tells the caller that no come-back was created, so 0 must not be taken for a work
    // order number.
    ExecuteCompanySql(u"DELETE FROM WorkOrderHeader WHERE [Number] = 1"_s);
    EXPECT_EQ(state.CreateComeBack({1}, DateTime::fromDate(QDate(2026, 3, 12)), QString()), 0);
}

} // namespace
} // namespace qb

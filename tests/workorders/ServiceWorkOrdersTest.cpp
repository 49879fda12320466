/*
 * Checks recording repair and service work orders for an item and the list that sums them up. A
 * test fills a WorkOrderRecording through repair or service, passes it to RecordWorkOrder, and
 * then reads the header, lines, damages or service numbers back from the database. Repairs close
 * the chosen damages and divide the amount over them; services take a number within the item and
 * may move the vehicle's next service reading on. The clock is pinned so that the recorded dates
 * are known.
 */
#include "workorders/ServiceWorkOrders.h"

#include "WorkOrderFixture.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Damage number 1 exists under booking 11 for the van and under booking 13 for the trailer. Damage
// numbers therefore repeat between items, and the code under test must tell them apart through the
// booking.
class ServiceWorkOrdersTest : public test::WorkOrderDatabase {
protected:
    // The base SetUp has to come first, as it provides the database for the inserts. The pinned
    // day, 10 March 2026, is the one expected as the date of a recorded work order.
    void SetUp() override
    {
        WorkOrderDatabase::SetUp();
        clock::pin(DateTime::fromDate(QDate(2026, 3, 10), QTime(9, 30)));
        // Two bookings of the van, one of the trailer; damages 1 to 3 on the van, 1 on the trailer.
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ClientCode) VALUES "
                          "(11, 'VAN1', 'C1'), (12, 'VAN1', 'C2'), (13, 'TRL1', 'C1')"_s);
        ExecuteCompanySql(u"INSERT INTO Damages (DamageID, ReservationNum, PartDamaged, TypeOfDamage, Repaired) VALUES "
                          "(1, 11, 1, 1, False), (2, 11, 2, 1, False), (3, 12, 1, 2, False), (4, 12, 1, 2, True), "
                          "(1, 13, 1, 1, False)"_s);
    }
    void TearDown() override
    {
        clock::unpin();
        WorkOrderDatabase::TearDown();
    }

    // The ids are damage numbers of VAN1, not unique keys. They are taken by value and moved into
    // the recording, and an empty list is a valid request.
    static WorkOrderRecording repair(QList<std::int32_t> ids, const char* amount = "100")
    {
        WorkOrderRecording r;
        r.itemCode = u"VAN1"_s;
        r.supplierID = u"SUP1"_s;
        r.dueDate = QDate(2026, 3, 20);
        r.amount = *Currency::parse(QString::fromUtf8(amount));
        r.damageIds = std::move(ids);
        r.source = u"Damage"_s;
        return r;
    }

    // A service carries a charge code and no damages. The source is left unset here, and
    // RecordWorkOrder is expected to store "Service" by itself.
    static WorkOrderRecording service(const QString& item = u"VAN1"_s)
    {
        WorkOrderRecording r;
        r.itemCode = item;
        r.supplierID = u"SUP1"_s;
        r.dueDate = QDate(2026, 3, 20);
        r.amount = Currency::fromInt(850);
        r.service = true;
        r.rateCode = u"SVC"_s;
        return r;
    }

    // Each entry reads "damage:cost". A null damage is written as "Null" so that it cannot be
    // mistaken for a damage numbered 0.
    static QStringList lineCosts(std::int32_t workOrder)
    {
        QStringList costs;
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT DamageID, Cost FROM WorkOrderLines WHERE WorkOrderCode = ? ORDER BY DamageID"_s,
            {Variant(workOrder)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            costs << (rs->value(u"DamageID"_s).isNull() ? u"Null"_s : rs->value(u"DamageID"_s).toString()) + u":"_s + rs->value(u"Cost"_s).toCurrency().toFixed(2);
        rs->close();
        return costs;
    }

    static std::vector<std::int32_t> openIds(const QString& item)
    {
        std::vector<std::int32_t> ids;
        for (const OpenDamage& d : LoadOpenDamages(item))
            ids.push_back(d.DamageID);
        return ids;
    }
};

// Shares are rounded to the cent with halves going up: 0.05 over 2 is 0.025 and gives 0.03, where
// rounding to even would give 0.02. Shares need not add up to the amount, as three times 66.67 is
// 200.01. With 0 lines the whole amount comes back and nothing is divided.
TEST_F(ServiceWorkOrdersTest, AnAmountIsSharedToTheCent)
{
    const struct {
        const char* amount;
        int lines;
        const char* share;
    } cases[] = {{"100", 3, "33.33"}, {"100", 2, "50.00"}, {"100", 1, "100.00"}, {"0.05", 2, "0.03"},
                 {"200", 3, "66.67"}, {"100", 0, "100.00"}};
    for (const auto& c : cases)
        EXPECT_EQ(ShareOfAmount(*Currency::parse(QString::fromUtf8(c.amount)), c.lines).toFixed(2),
                  QString::fromUtf8(c.share))
            << c.amount << " over " << c.lines;
}

// Recording closes the van's damages 1 to 3 and leaves the trailer's damage 1 open, so the update
// must be limited to the item's bookings. The item list sums the stored lines, 3 x 33.33 = 99.99,
// and does not show the 100 that was entered.
TEST_F(ServiceWorkOrdersTest, ARepairOfThreeDamagesWritesOneHeaderAndAThirdOfTheAmountOnEachLine)
{
    EXPECT_EQ(openIds(u"VAN1"_s), (std::vector<std::int32_t>{1, 2, 3})) << "the repaired damage 4 is not open";
    const RecordedWorkOrder wo = RecordWorkOrder(repair({1, 2, 3}));
    EXPECT_EQ(wo.lines, 3);
    EXPECT_EQ(count(u"WorkOrderHeader"_s), 1);
    EXPECT_EQ(lineCosts(wo.number), (QStringList{u"1:33.33"_s, u"2:33.33"_s, u"3:33.33"_s}));
    EXPECT_TRUE(openIds(u"VAN1"_s).empty());
    EXPECT_EQ(openIds(u"TRL1"_s), std::vector<std::int32_t>{1}) << "the trailer's damage 1 is another damage";

    EXPECT_EQ(storedHeader(wo.number, u"Date"_s).toDate(), DateTime::fromDate(QDate(2026, 3, 10)));
    EXPECT_EQ(storedHeader(wo.number, u"DueDate"_s).toDate(), DateTime::fromDate(QDate(2026, 3, 20)));
    // A new work order has the invoice number "None" and an empty PNNum, not nulls. The empty
    // PNNum matters because it is what counts a work order as active.
    EXPECT_EQ(storedHeader(wo.number, u"InvNum"_s).toString(), u"None"_s);
    EXPECT_EQ(storedHeader(wo.number, u"PNNum"_s).toString(), QString());
    EXPECT_EQ(storedHeader(wo.number, u"ItemID"_s).toString(), u"VAN1"_s);
    EXPECT_EQ(storedHeader(wo.number, u"SupplierID"_s).toString(), u"SUP1"_s);
    EXPECT_EQ(storedHeader(wo.number, u"Source"_s).toString(), u"Damage"_s);
    EXPECT_FALSE(storedHeader(wo.number, u"Comeback"_s).toBool());

    const ItemWorkOrders list = LoadItemWorkOrders(u"VAN1"_s);
    ASSERT_EQ(list.rows.size(), 1u);
    EXPECT_EQ(list.rows[0].Cost.toFixed(2), u"99.99"_s);
    EXPECT_EQ(list.total.toFixed(2), u"99.99"_s);
}

// The damages still open must be counted before the amount is divided. With damage 2 gone, 100
// over the remaining two gives 50.00 each; dividing by the three requested would leave 33.33 on
// each line and lose a third of the amount.
TEST_F(ServiceWorkOrdersTest, ADamageRepairedByAnotherWorkstationMeanwhileTakesNoLineAndNoShare)
{
    const db::ConnectionPtr other = db::openFileDatabase(m_path, test::companyDatabasePassword());
    // Both columns are needed to pick one damage, because a damage number can occur under several
    // bookings.
    other->execute(u"UPDATE Damages SET Repaired = True WHERE DamageID = 2 AND ReservationNum = 11"_s);
    other->close();
    const RecordedWorkOrder wo = RecordWorkOrder(repair({1, 2, 3}));
    EXPECT_EQ(wo.lines, 2);
    EXPECT_EQ(lineCosts(wo.number), (QStringList{u"1:50.00"_s, u"3:50.00"_s}));

    // Nothing chosen: the header alone, no damage touched.
    const RecordedWorkOrder none = RecordWorkOrder(repair({}));
    EXPECT_EQ(count(u"WorkOrderHeader"_s), 2);
    EXPECT_TRUE(lineCosts(none.number).isEmpty());
}

// The next number is the highest service code of the item plus one, starting at 1. Codes are
// stored as text but must be compared as numbers: between '9' and '10' a text comparison would
// pick '9' and give 10 again instead of 11.
TEST_F(ServiceWorkOrdersTest, ServicesAreNumberedWithinTheItemByNumber)
{
    // The trailer's own services do not count; and a text code 10 is higher than 9.
    ExecuteCompanySql(u"INSERT INTO WorkOrderHeader ([Number], ItemID) VALUES (50, 'TRL1')"_s);
    ExecuteCompanySql(u"INSERT INTO Services (Code, WorkOrderNumber, RateCode) VALUES ('7', 50, 'SVC')"_s);
    EXPECT_EQ(NextServiceNumber(u"VAN1"_s), 1);

    const RecordedWorkOrder first = RecordWorkOrder(service());
    const RecordedWorkOrder second = RecordWorkOrder(service());
    EXPECT_EQ(first.serviceNumber, 1);
    EXPECT_EQ(second.serviceNumber, 2);
    // A service writes a single line that has the full amount and no damage.
    EXPECT_EQ(lineCosts(first.number), QStringList{u"Null:850.00"_s});
    EXPECT_EQ(storedHeader(first.number, u"Source"_s).toString(), u"Service"_s);
    EXPECT_EQ(openIds(u"VAN1"_s).size(), 3u) << "a service leaves the damages open";

    // The two services become 9 and 10, the step where text order and number order part. The
    // trailer's code 7 stays out of the van's count and gives 8 for the trailer.
    ExecuteCompanySql(u"UPDATE Services SET Code = '9' WHERE WorkOrderNumber = ?"_s, {Variant(second.number)});
    ExecuteCompanySql(u"INSERT INTO Services (Code, WorkOrderNumber, RateCode) VALUES ('10', ?, 'SVC')"_s,
                      {Variant(first.number)});
    EXPECT_EQ(NextServiceNumber(u"VAN1"_s), 11);
    EXPECT_EQ(NextServiceNumber(u"TRL1"_s), 8);
}

TEST_F(ServiceWorkOrdersTest, AVehicleServiceMovesTheNextServiceReadingOnOnlyUnderRecurringMaintenance)
{
    Parameters() = std::make_shared<clsParameters>();
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description) VALUES ('VAN1', 'Panel van')"_s);
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Item) VALUES ('VAN1', 'Panel van', True)"_s);
    // The first case meets all the conditions and moves the reading from 20000 by the recurring
    // value 5000 to 25000. Each of the others changes one condition, so a check that was dropped
    // would show up in its own case.
    const struct {
        std::int32_t businessType;
        bool useMaintenance;
        bool recurring;
        bool service;
        const char* next;
    } cases[] = {{business::VehicleHire, true, true, true, "25000.00"},
                 {business::VehicleHire, false, true, true, "20000.00"},
                 {business::VehicleHire, true, false, true, "20000.00"},
                 {business::VehicleHire, true, true, false, "20000.00"},
                 {business::EquipmentHire, true, true, true, "20000.00"}};
    for (const auto& c : cases) {
        // The vehicle row is created afresh for each case, because a service that moves the
        // reading changes the row and the next case must start from 20000 again.
        ExecuteCompanySql(u"DELETE FROM ItemDetailsVehicle"_s);
        ExecuteCompanySql(u"INSERT INTO ItemDetailsVehicle (Code, NextServiceKM, RecurringMaintenanceValue, "
                          "IsRecurringMaintenance) VALUES ('VAN1', 20000, 5000, ?)"_s,
                          {Variant(c.recurring)});
        ExecuteCompanySql(u"UPDATE Parameter SET UseMaintenance = ?"_s, {Variant(c.useMaintenance)});
        BusinessType() = c.businessType;
        RecordWorkOrder(c.service ? service() : repair({1}));
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT NextServiceKM FROM ItemDetailsVehicle"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        EXPECT_EQ(rs->value(u"NextServiceKM"_s).toCurrency().toFixed(2), QString::fromUtf8(c.next))
            << c.businessType << c.useMaintenance << c.recurring << c.service;
        rs->close();
    }
}

// Here a null PNNum counts as historic, so active and historic add up to all, 1 + 2 = 3. The total
// takes in just rows whose Comeback is stored as False: 10 + 5.5 = 15.50 from work order 1,
// without the 40 of the come-back and the 7 of the row with a null flag.
TEST_F(ServiceWorkOrdersTest, TheItemsWorkOrdersAreCountedActiveOrHistoricAndComeBacksLeftOutOfTheTotal)
{
    // Access reads these date literals as month first, so the work orders date from 1, 5 and 3
    // March and must be listed as 2, 3, 1. That order differs from both the numbers and the
    // insertion order.
    ExecuteCompanySql(u"INSERT INTO WorkOrderHeader ([Number], ItemID, [Date], PNNum, Comeback, InvNum) VALUES "
                      "(1, 'VAN1', #3/1/2026#, '', False, 'None'), (2, 'VAN1', #3/5/2026#, 'PN7', True, 'INV9'), "
                      "(3, 'VAN1', #3/3/2026#, NULL, NULL, NULL), (4, 'TRL1', #3/2/2026#, '', False, NULL)"_s);
    ExecuteCompanySql(u"INSERT INTO WorkOrderLines (WorkOrderCode, Cost) VALUES (1, 10), (1, 5.5), (2, 40), "
                      "(3, 7), (3, NULL), (4, 1000)"_s);
    const ItemWorkOrders list = LoadItemWorkOrders(u"VAN1"_s);
    ASSERT_EQ(list.rows.size(), 3u);
    EXPECT_EQ(list.rows[0].Number, 2) << "newest first";
    EXPECT_EQ(list.rows[1].Number, 3);
    EXPECT_EQ(list.rows[2].Number, 1);
    EXPECT_TRUE(list.rows[0].Comeback);
    EXPECT_EQ(list.rows[1].Cost.toFixed(2), u"7.00"_s) << "a missing cost counts 0";
    EXPECT_EQ(list.rows[2].Cost.toFixed(2), u"15.50"_s);
    EXPECT_EQ(list.all, 3);
    EXPECT_EQ(list.active, 1);
    EXPECT_EQ(list.historic, 2) << "a null PNNum is historic";
    EXPECT_EQ(list.total.toFixed(2), u"15.50"_s) << "come-backs and unset flags are not totalled";

    EXPECT_TRUE(LoadItemWorkOrders(u"NONE"_s).rows.empty());
}

} // namespace
} // namespace qb

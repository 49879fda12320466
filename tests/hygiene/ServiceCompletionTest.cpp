/*
 * Checks how captured hygiene visits are completed and charged to their contract, and how slips
 * are captured beforehand. The fixture sets up the shared globals (regional settings, clock, tax
 * types, parameters, current user) and the base tables. Its helpers then create visits ready for
 * completion, add consumables, and read back costs, visits and items as text. The tests pass such
 * visits to CompleteServices or CaptureServices and compare all that was written. They cover
 * merged cost lines, runs that stop, a failed write and its retry, and the grouping of slip
 * numbers.
 */
#include "hygiene/ServiceCompletion.h"

#include "contracts/clsGroupReservation.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "hygiene/HygieneFixture.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// A visit is due on 4 March and served on the 5th, while the clock is pinned to the 6th. The three
// dates differ so that a mix-up between them shows in the results.
const QDate kDue(2024, 3, 4);
const QDate kServed(2024, 3, 5);

class ServiceCompletionTest : public test::HygieneFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first, as the statements below need its company database.
        HygieneFixture::SetUp();
        setRegional(RegionalSettings{});
        clock::pin(DateTime::fromDate(QDate(2024, 3, 6), QTime(10, 0)));
        // Each tax type is reset to zero before type 1 gets 15 percent, so nothing set earlier in
        // these globals can affect the amounts. Both rates below are taxable under code 1, yet the
        // expected totals are plain sums of the prices, such as 46 + 30 = 76: no tax is added on
        // top.
        for (std::size_t i = 0; i < TaxTypes().size(); ++i)
            TaxTypes()[i] = {QString::number(i), QString(), u"0"_s, u"0"_s};
        TaxTypes()[1].TaxPercentage = u"15"_s;
        Parameters() = std::make_shared<clsParameters>();
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"_s);
        CurrentUser() = std::make_shared<clsUser>();
        // User 7 becomes the current user, and the tests expect this id on the visits completed or
        // captured.
        CurrentUser()->LoadFromId(7);
        // HYG has a rate of 0, so any fee amount in the results must come from the booking's
        // price. SOAP is charged at its own rate of 11.5.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, TaxCode, AllowTax) VALUES "
                          "('HYG', 'Service', 0, 1, True), ('SOAP', 'Soap', 11.5, 1, True)"_s);
        // Subcategory 2 leads to the HYG charge. Subcategory 3 has an empty code, which the test
        // of stopped runs uses as a visit without a service charge.
        ExecuteCompanySql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, "
                          "HygieneServiceRateCode) VALUES (1, 2, 'HYG'), (1, 3, '')"_s);
        // Contract 10 takes the visits that succeed, and contract 20 those that must stay
        // uncharged.
        ExecuteCompanySql(u"INSERT INTO Groups ([Number], Status) VALUES (10, 'A'), (20, 'A')"_s);
    }
    void TearDown() override
    {
        // These are globals that outlive the fixture, so they are cleared and the clock released
        // for the tests that follow.
        CurrentUser() = nullptr;
        Parameters() = nullptr;
        clock::unpin();
    }

    // A hygiene item on a line of the contract, its visit captured; gives the visit's row.
    static CompletionRow captured(const char* item, int booking, int contract, double price,
                                  const QString& slip = QString(), int subCategory = 2)
    {
        const QString code = QString::fromLatin1(item);
        // MaintenanceDue starts as True so that completion can be seen to clear it.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, ItemCategoryCode, ItemSubCategoryCode, "
                          "MaintenanceDue) VALUES (?, 'Bin', 'Hygiene', 1, ?, True)"_s,
                          {Variant(code), Variant(std::int32_t{subCategory})});
        // The contract number is stored as given and need not exist: 0 stands for no contract, and
        // 99 for one that has no row in Groups.
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, GroupNumber, ItemCode, Status, PricePerService, "
                          "ItemPrice, PricePerItem, QtyMain, DurationCharged, Invoiced, ClientCode, ClientDescription, "
                          "ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, CreationTimestamp, "
                          "WebCreationTimeStamp, SiteNumber, SiteDescription, BranchID, ETA, IncrementDate) VALUES "
                          "(?, ?, ?, 'A', ?, 0, 0, 1, 0, False, 'C1', 'C', #1 March 2024#, #08:00:00#, "
                          "#31 March 2024#, #08:00:00#, #1 March 2024#, #1 March 2024#, 'CUST01A', 'Main', 3, "
                          "#1 March 2024#, #1 March 2024#)"_s,
                          {Variant(std::int32_t{booking}), Variant(std::int32_t{contract}), Variant(code),
                           Variant(Currency::fromDouble(price))});
        // On service with a capturing user is the state that completion expects. UpdatedUserID and
        // ServiceAmount are left out, so they read as null until the visit is completed.
        ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (ItemCode, SiteNumber, ServiceDueDate, ServiceDate, "
                          "IsNextService, OnService, BranchID, BookingNumber, GroupNumber, SlipNumber, "
                          "CapturedUserID) VALUES (?, 'CUST01A', ?, ?, False, True, 3, ?, ?, ?, 7)"_s,
                          {Variant(code), Variant(DateTime::fromDate(kDue)), Variant(DateTime::fromDate(kServed)),
                           Variant(std::int32_t{booking}), Variant(std::int32_t{contract}), Variant(slip)});
        // The highest ID is the row just inserted. The returned row is a copy of the visit, so
        // later changes to the table do not reach it.
        return {code, value(u"SELECT MAX(ID) FROM HygieneServiceHistory"_s).toInt32(), booking,
                DateTime::fromDate(kServed), slip};
    }
    static void used(const CompletionRow& visit, const char* code, double qty)
    {
        // IDMain ties the consumable to its visit.
        ExecuteCompanySql(u"INSERT INTO HygieneTransactions (IDMain, Code, Qty, TransactionDate) VALUES (?, ?, ?, ?)"_s,
                          {Variant(visit.ID), Variant(QString::fromLatin1(code)), Variant(Currency::fromDouble(qty)),
                           Variant(DateTime::fromDate(kServed))});
    }
    // The contract's cost lines: type, charge, quantity, amount, remarks.
    static QStringList costs(int contract)
    {
        // In the expected lines, type 0 is a priced charge and type 1 a remark that carries no
        // amount.
        return rows(u"SELECT Type, Rate, Qty, Amount, Remarks FROM GroupAdditionalCosts WHERE GroupNum = "_s +
                    QString::number(contract) + u" ORDER BY ID"_s);
    }
    static QStringList visits()
    {
        return rows(u"SELECT ItemCode, OnService, UpdatedUserID, ServiceAmount FROM HygieneServiceHistory ORDER BY ID"_s);
    }
    static QStringList maintenanceDue()
    {
        return rows(u"SELECT Code, MaintenanceDue, ToSyncMaster FROM Item ORDER BY Code"_s);
    }
};

TEST_F(ServiceCompletionTest, TheFeeLineTakesEachServiceAtItsBookingsPrice)
{
    const CompletionRow a = captured("T1", 100, 10, 46);
    const CompletionRow b = captured("T2", 101, 10, 30);
    const CompletionRow free = captured("T3", 102, 10, 0);
    clsGroupReservation heldElsewhere;
    // Loaded before the run on purpose, so that this copy holds the contract's older stamp.
    heldElsewhere.LoadFromId(10);
    const CompletionOutcome done = CompleteServices({a, b, free});
    EXPECT_EQ(done.Completed, 3);
    EXPECT_TRUE(done.Stop.isEmpty());
    // The three services share one line: quantity 3, amount 46 + 30 + 0 = 76. The free one still
    // counts in the quantity.
    EXPECT_EQ(costs(10), (QStringList{u"0|HYG|3|76|"_s}));
    // Each visit keeps its own price, although the contract shows only the sum.
    EXPECT_EQ(visits(), (QStringList{u"T1|False|7|46"_s, u"T2|False|7|30"_s, u"T3|False|7|0"_s}));
    EXPECT_EQ(maintenanceDue(), (QStringList{u"T1|False|False"_s, u"T2|False|False"_s, u"T3|False|False"_s}));
    // The contract's stamp moved on: a copy loaded before cannot save its costs over the charges.
    heldElsewhere.AddCosts();
    EXPECT_ANY_THROW(heldElsewhere.Save());
}

TEST_F(ServiceCompletionTest, ConsumablesShareALineRepricedAtTheCurrentPriceAndTheSlipIsRemarked)
{
    // A line of the fee charge typed by hand on the contract is added to and becomes a priced one.
    ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Type, Rate, Qty, Amount) VALUES "
                      "(10, 2, 'HYG', 1, 50)"_s);
    const CompletionRow first = captured("T1", 100, 10, 46, u"12"_s);
    used(first, "SOAP", 3);
    EXPECT_EQ(CompleteServices({first}).Completed, 1);
    // The typed line had quantity 1 and amount 50; the service at 46 makes it 2 and 96, and its
    // type changes from 2 to 0. Three soaps at 11.5 give 34.5, and slip 12 adds the remark line.
    EXPECT_EQ(costs(10), (QStringList{u"0|HYG|2|96|"_s, u"0|SOAP|3|34.5|"_s,
                                      u"1||0|0|Slip # 12 Date: 5 March 2024"_s}));

    // The price rises between the two runs to tell repricing the whole line from adding to its
    // amount.
    ExecuteCompanySql(u"UPDATE Rates SET Rate = 12 WHERE Code = 'SOAP'"_s);
    const CompletionRow second = captured("T2", 101, 10, 30);
    used(second, "SOAP", 2);
    EXPECT_EQ(CompleteServices({second}).Completed, 1);
    // The soap line is 5 x 12 = 60, not 34.5 + 24 = 58.5. The fee line is not repriced: 96 + 30 =
    // 126.
    EXPECT_EQ(costs(10).mid(0, 2), (QStringList{u"0|HYG|3|126|"_s, u"0|SOAP|5|60|"_s}));
    EXPECT_EQ(costs(10).size(), 3);  // no slip, no second remark
}

TEST_F(ServiceCompletionTest, AVisitThatCannotBeChargedStopsTheRunWithNothingWrittenForIt)
{
    struct Case {
        const char* name;
        // A function rather than a ready row, so that the visit is inserted inside the loop, after
        // the "before" visit and into freshly emptied tables.
        std::function<CompletionRow()> make;
        QString message;
    };
    const std::vector<Case> cases{
        {"no service charge", [] { return captured("X1", 300, 20, 10, QString(), 3); },
         u"Process terminated! Please do the Hygiene Service Rate Code setup."_s},
        {"no contract", [] { return captured("X2", 301, 0, 10); },
         u"Process terminated! Hire # 301 belongs to no contract."_s},
        {"contract gone", [] { return captured("X3", 302, 99, 10); },
         u"Process terminated! Contract 99 of Hire # 302 could not be loaded."_s},
        {"consumable not a charge",
         [] {
             // The service fee itself could be charged here and only the consumable fails, so the
             // case also shows that no fee is left behind on contract 20.
             const CompletionRow r = captured("X4", 303, 20, 10);
             used(r, "GONE", 1);
             return r;
         },
         u"Process terminated! The charge GONE of Hire # 303 is not set up."_s},
    };
    int booking = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CompletionRow before = captured("B", 400 + booking, 10, 46);
        const CompletionRow stopping = c.make();
        const CompletionRow after = captured("A", 500 + booking, 10, 46);
        // The run keeps what it completed before the stop: "before" is charged, "stopping" is left
        // as it was, and "after" is not reached.
        const CompletionOutcome done = CompleteServices({before, stopping, after});
        EXPECT_EQ(done.Completed, 1);
        EXPECT_EQ(done.Stop, c.message);
        // The two visits still on service are the stopping one and the one after it; their items
        // stay due for maintenance as well.
        EXPECT_EQ(count(u"SELECT * FROM HygieneServiceHistory WHERE OnService = True"_s), 2);
        EXPECT_EQ(count(u"SELECT * FROM GroupAdditionalCosts WHERE GroupNum <> 10"_s), 0);
        EXPECT_EQ(count(u"SELECT * FROM Item WHERE MaintenanceDue = True"_s), 2);
        ++booking;
        // The counts above cover whole tables, so each case must start with them empty. Rates,
        // subcategories and contracts stay.
        for (const char* table : {"HygieneServiceHistory", "HygieneTransactions", "Item", "Bookings",
                                  "GroupAdditionalCosts"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
    }
}

TEST_F(ServiceCompletionTest, AFailedChargeLeavesTheVisitCapturedAndUnchargedAndItIsChargedOnceLater)
{
    const CompletionRow visit = captured("T1", 100, 10, 46);
    used(visit, "SOAP", 3);
    // The trigger refuses the soap line but lets the HYG line pass. Finding no costs afterwards
    // therefore shows that the visit's charges are written together or not at all.
    refuse(u"CREATE TRIGGER no_soap BEFORE INSERT ON GroupAdditionalCosts WHEN NEW.Rate = 'SOAP' "
           "BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s);
    EXPECT_ANY_THROW(CompleteServices({visit}));
    EXPECT_EQ(visits(), (QStringList{u"T1|True|<null>|<null>"_s}));
    EXPECT_TRUE(costs(10).isEmpty());
    EXPECT_EQ(maintenanceDue(), (QStringList{u"T1|True|False"_s}));

    CompanyConnection()->executeNative(u"DROP TRIGGER no_soap"_s);
    // With this parameter set, clearing the maintenance flag also marks the item in ToSyncMaster;
    // without it, as in the first test, the mark stays False.
    Parameters()->setSyncSlave(true);
    // The same row can be passed again after the failure, since nothing of the visit had changed.
    EXPECT_EQ(CompleteServices({visit}).Completed, 1);
    // Completed on another workstation meanwhile: skipped, nothing charged twice.
    EXPECT_EQ(CompleteServices({visit}).Completed, 0);
    EXPECT_EQ(costs(10), (QStringList{u"0|HYG|1|46|"_s, u"0|SOAP|3|34.5|"_s}));
    EXPECT_EQ(maintenanceDue(), (QStringList{u"T1|False|True"_s}));
}

// The built-in user (id 0) captures a slip and completes it like any other user.
TEST_F(ServiceCompletionTest, ASlipCapturedByTheBuiltInUserCanBeCompleted)
{
    const CompletionRow visit = captured("T1", 100, 10, 46);
    // The helper stores user 7 as the capturer; clearing it puts the visit back to issued but not
    // captured.
    ExecuteCompanySql(u"UPDATE HygieneServiceHistory SET CapturedUserID = NULL"_s);
    // A user that was never loaded has id 0, which is how the built-in user is represented here.
    CurrentUser() = std::make_shared<clsUser>();
    ASSERT_EQ(CurrentUser()->Id(), 0);
    const ServiceMoveRow slip{visit.ItemCode, visit.ID, DateTime::fromDate(kDue), visit.Booking, u"CUST01A"_s,
                              QString(), u"Bin"_s};
    EXPECT_TRUE(CaptureServices({slip}, false, [](const ServiceMoveRow&, bool) {
        return std::optional<CapturedSlip>({DateTime::fromDate(kServed), u"9"_s});
    }));
    // The id must be stored as 0 and not as null, or completion would take the visit as not
    // captured.
    EXPECT_EQ(rows(u"SELECT CapturedUserID FROM HygieneServiceHistory"_s), QStringList{u"0"_s});
    EXPECT_EQ(CompleteServices({visit}).Completed, 1);
    EXPECT_EQ(visits(), QStringList{u"T1|False|0|46"_s});
    // There is no remark line although slip 9 was captured: the visit row was built before the
    // capture and still carries an empty slip number.
    EXPECT_EQ(costs(10), QStringList{u"0|HYG|1|46|"_s});
}

TEST_F(ServiceCompletionTest, CaptureAsksTheSlipNumberOncePerGroupOfItsLayout)
{
    ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (8, 'Bo')"_s);
    // Issues a visit without a capturing user and returns the row that capture works on. The
    // stored service date is 4 March, so the date given at capture is seen to replace it.
    const auto issued = [](const char* item, const char* site, const QDate& due) {
        ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (ItemCode, SiteNumber, ServiceDueDate, ServiceDate, "
                          "IsNextService, OnService, BranchID, BookingNumber) VALUES (?, ?, ?, ?, False, True, 3, 1)"_s,
                          {Variant(QString::fromLatin1(item)), Variant(QString::fromLatin1(site)),
                           Variant(DateTime::fromDate(due)), Variant(DateTime::fromDate(kDue))});
        return ServiceMoveRow{QString::fromLatin1(item), value(u"SELECT MAX(ID) FROM HygieneServiceHistory"_s).toInt32(),
                              DateTime::fromDate(due), 1, QString::fromLatin1(site), QString(), u"Bin"_s};
    };
    // T1 to T3 share site and due date, T4 has the same site but a later due date, and T5 is at
    // another site.
    const std::vector<ServiceMoveRow> slips{issued("T1", "S1", kDue), issued("T2", "S1", kDue),
                                           issued("T3", "S1", kDue), issued("T4", "S1", kServed),
                                           issued("T5", "S2", kServed)};
    struct Case {
        bool consumables;
        std::vector<bool> groups;
    };
    // Without consumables a group is a site and due date, so T4 opens a new one. With consumables
    // the site alone counts and T4 belongs to the first group.
    for (const Case& c : {Case{false, {true, false, false, true, true}}, Case{true, {true, false, false, false, true}}}) {
        std::vector<bool> asked;
        // The callback runs for each visit, not once per group; the flag tells it whether the
        // visit opens a group.
        EXPECT_TRUE(CaptureServices(slips, c.consumables, [&asked](const ServiceMoveRow&, bool firstOfSite) {
            asked.push_back(firstOfSite);
            return std::optional<CapturedSlip>({DateTime::fromDate(kServed), u"77"_s});
        }));
        EXPECT_EQ(asked, c.groups);
    }
    // This is the state after the second run. The callback gave 77 each time, but only the first
    // visit of a group keeps it. T4 opened a group in the first run and not in the second, so its
    // number is empty again.
    EXPECT_EQ(rows(u"SELECT SlipNumber, ServiceDate, CapturedUserID FROM HygieneServiceHistory ORDER BY ID"_s),
              (QStringList{u"77|05/03/2024|7"_s, u"|05/03/2024|7"_s, u"|05/03/2024|7"_s, u"|05/03/2024|7"_s,
                           u"77|05/03/2024|7"_s}));

    // Cancelled on the second visit: the first is captured again, the later ones keep the last capture.
    CurrentUser()->LoadFromId(8);
    int shown = 0;
    // Returning no slip cancels the run: the result is false and the callback is not called for
    // the remaining visits.
    EXPECT_FALSE(CaptureServices(slips, false, [&shown](const ServiceMoveRow&, bool) -> std::optional<CapturedSlip> {
        if (++shown == 2)
            return std::nullopt;
        return CapturedSlip{DateTime::fromDate(kDue), u"78"_s};
    }));
    EXPECT_EQ(shown, 2);
    // T1 was written before the cancel and keeps slip 78 from user 8, while T2 still shows its
    // capture by user 7.
    EXPECT_EQ(rows(u"SELECT SlipNumber, CapturedUserID FROM HygieneServiceHistory ORDER BY ID"_s).mid(0, 2),
              (QStringList{u"78|8"_s, u"|7"_s}));
}

} // namespace
} // namespace qb

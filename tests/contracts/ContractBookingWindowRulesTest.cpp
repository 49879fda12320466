// The contract booking window's status steps, deposit amount rule, total costs summary, receipt
// reading and the save of a booking with its sub-hire.

#include "bookings/AddCostCollections.h"
#include "bookings/clsReservation.h"
#include "contracts/ContractBookingWindowRules.h"
#include "contracts/clsSubhire.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Globals.h"
#include "platform/types/Variant.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Checks the complete step for a chosen list entry, not just the field a case is about, so a side
// effect on another control fails too. The controls for raising a deposit get a value only while
// no deposit is raised; with one raised the optional stays empty, which the comparison keeps apart
// from false.
TEST(ContractBookingWindowRules, WhatChoosingAStatusDoes)
{
    const DepositFlags none{};
    // The flags are raised, applied and refunded, in that order, followed by the amount paid.
    const DepositFlags paidPart{true, false, false, Currency::fromInt(50)};
    const DepositFlags unpaid{true, false, false, Currency()};
    const DepositFlags applied{true, true, false, Currency::fromInt(50)};
    const DepositFlags refunded{true, false, true, Currency::fromInt(50)};
    struct Case {
        const char* what;
        std::int32_t entry;
        DepositFlags deposit;
        const char* stored;
        const char* reason;
        bool invoiceNumber;
        StatusQuestion question;
        std::optional<bool> raise;
        bool reasonButton;
        bool askReason;
        bool update;
    };
    using Q = StatusQuestion;
    // Entry 0 cancels. A paid deposit that is not yet refunded puts the refund question first and
    // leaves everything else off, while an unpaid or refunded one goes on to the reason. The text
    // "None" counts as a reason given, so it is not asked again although its button stays shown.
    // Entries 4 and 9 enable the update only while there is no invoice number.
    const Case cases[] = {
        {"cancel with a paid deposit asks the refund", 0, paidPart, "P", "", false, Q::Refund, {}, false, false, false},
        {"cancel without a deposit asks the reason", 0, none, "P", "", false, Q::None, false, true, true, false},
        {"cancel with a reason given asks it no more", 0, none, "P", "None", false, Q::None, false, true, false, false},
        {"cancel of an unpaid deposit", 0, unpaid, "P", "", false, Q::None, {}, true, true, false},
        {"cancel after a refund", 0, refunded, "P", "", false, Q::None, {}, true, true, false},
        {"a booking stored as cancelled", 0, none, "C", "", false, Q::None, false, false, false, false},
        {"reserved with a shift", 1, none, "P", "", false, Q::None, true, false, false, false},
        {"reserved with a raised deposit", 1, unpaid, "P", "", false, Q::None, {}, false, false, false},
        {"confirmed", 2, none, "P", "", false, Q::None, false, false, false, false},
        {"current with an unapplied deposit", 3, unpaid, "P", "", false, Q::Apply, {}, false, false, false},
        {"current with an applied deposit", 3, applied, "P", "", false, Q::None, {}, false, false, false},
        {"invoiced without an invoice number", 4, none, "P", "", false, Q::None, false, false, false, true},
        {"invoiced with an invoice number", 4, none, "P", "", true, Q::None, false, false, false, false},
        {"paid without an invoice number", 9, unpaid, "P", "", false, Q::None, {}, false, false, true},
        {"on notice does nothing", 6, none, "P", "", false, Q::None, {}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ContractStatusStep s = ContractStatusChosen(c.entry, c.deposit, QString::fromLatin1(c.stored),
                                                          QString::fromLatin1(c.reason), c.invoiceNumber, true);
        EXPECT_EQ(s.question, c.question);
        EXPECT_EQ(s.raiseControls, c.raise);
        EXPECT_EQ(s.reasonButton, c.reasonButton);
        EXPECT_EQ(s.askReason, c.askReason);
        EXPECT_EQ(s.updateEnabled, c.update);
    }
    // Without a shift nothing can be raised.
    EXPECT_FALSE(ContractStatusChosen(1, none, u"P"_s, QString(), false, false).raiseControls.has_value());
    // The status name is put into the question, and the line breaks are bare carriage returns, so
    // the text must match to the character.
    EXPECT_EQ(RefundBeforeStatusQuestion(u"Cancelled"_s),
              u"Payments have been received for the deposit.\rIn order to change the status to 'Cancelled', the "
              u"deposit must first be refunded.\r\rAre you sure you want to refund the deposit ?"_s);
}

// The new amount is weighed against both the amount raised and the amount paid. Any change other
// than to 0 raises the deposit again; which buttons show then depends on how the new amount
// compares with what was paid.
TEST(ContractBookingWindowRules, TheDepositAmountBox)
{
    const Currency c0, c150 = Currency::fromInt(150), c200 = Currency::fromInt(200), c300 = Currency::fromInt(300),
                       c500 = Currency::fromInt(500);
    struct Case {
        const char* what;
        Currency amount, raised, paid, paidBox;
        bool reRaise;
        // An empty value is a result of its own here, distinct from false: with nothing paid, 300
        // over 500 gives no value for either button, whereas an amount of 0 gives false for both.
        std::optional<bool> apply, refund;
        bool refill;
    };
    // With 200 paid, an amount of 300 offers only the refund because the deposit is not fully
    // paid, exactly 200 offers apply as well, and 150 hides both. The 150 is still raised again;
    // refusing it is left to the check on leaving the box.
    const Case cases[] = {
        {"300 over 500, nothing paid: re-raised", c300, c500, c0, c0, true, {}, {}, false},
        {"the same amount: not raised again", c500, c500, c0, c0, false, {}, {}, false},
        {"300 with 200 paid: refund offered", c300, c500, c200, c200, true, false, true, true},
        {"200 with 200 paid: apply and refund", c200, c500, c200, c200, true, true, true, true},
        {"150 under 200 paid: both hidden", c150, c500, c200, c200, true, false, false, true},
        {"0 leaves the deposit", c0, c500, c0, c0, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DepositAmountStep s = DepositAmountChanged(c.amount, c.raised, c.paid, c.paidBox, true);
        EXPECT_EQ(s.reRaise, c.reRaise);
        EXPECT_EQ(s.applyShown, c.apply);
        EXPECT_EQ(s.refundShown, c.refund);
        EXPECT_EQ(s.refillStatus, c.refill);
    }
    // The same amounts gave false for the refund button in the table; with the last argument false
    // there is no value at all.
    EXPECT_FALSE(DepositAmountChanged(c150, c500, c200, c200, false).refundShown.has_value());
    EXPECT_EQ(DepositAmountLeaveRefusal(c150, c200), u"Deposit amount cannot be less than paid amount."_s);
    // Zero against zero is not below the paid amount, so this reaches the second refusal and not
    // the first.
    EXPECT_EQ(DepositAmountLeaveRefusal(c0, c0), u"Amount raised cannot be less or equal to 0.00 ."_s);
    EXPECT_FALSE(DepositAmountLeaveRefusal(c300, c200).has_value());
}

// Takes the first cell of each row, blank spacer rows included, so one list comparison fixes which
// rows exist and in what order. The row numbers used afterwards rely on that order.
QStringList descriptions(const std::vector<ContractSummaryRow>& rows)
{
    QStringList list;
    for (const ContractSummaryRow& r : rows)
        list << r.cells[0];
    return list;
}

// Fills every section at once to fix their order and the running totals. The total due of 1380
// less the 50 credit note and the 500 receipt gives the current due of 830; the deposit sections
// follow it and do not change it.
TEST(ContractBookingWindowRules, TheSummaryInItsOrder)
{
    ContractSummaryInput in;
    in.itemDescription = u"Office block"_s;
    in.duration = u"1"_s;
    in.taxText = u"150.00"_s;
    in.priceExclText = u"1000.00"_s;
    in.priceInclText = u"1150.00"_s;
    in.priceExcl = Currency::fromInt(1000);
    // The first cost is a text line without code or amounts and shows its description alone. The
    // second shows code and description, and adds 100 without tax and 115 with tax.
    in.costs = {{true, QString(), u"Keys at reception"_s, {}, {}, {}, {}},
                {false, u"CLN"_s, u"Cleaning"_s, Currency::fromInt(1), Currency::fromInt(15), Currency::fromInt(100),
                 Currency::fromInt(115)}};
    in.costsTotalInc = Currency::fromInt(115);
    in.costsTotalExcl = Currency::fromInt(100);
    in.journalsShown = true;
    // The leading flag tells debit from credit, and with it whether the amount is added or taken
    // off. The number is padded to five digits, 12 becoming RAZ00012, and the blanks around
    // "Escalation" are trimmed.
    in.journals = {{true, 12, u" Escalation "_s, Currency::fromInt(230), u"01"_s},
                   {false, 13, u"Discount"_s, Currency::fromInt(115), u"01"_s}};
    // Slot 0 is the rate for tax type "01", which both journals carry. At 15 % the credit of 115
    // splits into 100 and 15.
    in.rates[0] = 15.0;
    in.packageLinked = true;
    in.creditNotes = {{Currency::fromInt(50), u"2026/03/05"_s, u"CN7"_s}};
    in.receipts = {{u"R1"_s, Currency::fromInt(500), u"2026/03/02"_s}};
    in.deposit = {true, false, true, {}, {}, {}, u"2026/03/01"_s, u"2026/03/20"_s};
    in.depositAmountText = u"200.00"_s;
    in.depositRefundText = u"150.00"_s;
    in.depositForfeitText = u"50.00"_s;
    in.contractDeposit = ContractDepositRecord{true, false, true, Currency::fromInt(1000), Currency::fromInt(800),
                                               Currency::fromInt(100), u"2026/01/01"_s, u"2026/03/31"_s};
    const std::vector<ContractSummaryRow> rows = ContractSummary(in);
    EXPECT_EQ(descriptions(rows),
              (QStringList{u"Office block"_s, u"Keys at reception"_s, u"CLN - Cleaning"_s, QString(), u"Journals:"_s,
                           u"RAZ00012 (Debit) - Escalation"_s, u"RAZ00013 (Credit) - Discount"_s, QString(),
                           u"TOTAL DUE"_s, QString(), u"Credit Note CN7 (2026/03/05)"_s, QString(), u"R1 - Acc Payment"_s,
                           QString(), u"CURRENT DUE :"_s, QString(), u"Deposits Report"_s,
                           u"Deposit Raised - 2026/03/01"_s, u"Deposit Refunded - 2026/03/20"_s,
                           u"Deposit Forteiture - 2026/03/20"_s, QString(), u"Contract Deposits Report"_s,
                           u"Deposit Raised - 2026/01/01"_s, u"Deposit Refunded - 2026/03/31"_s,
                           u"Deposit Forteiture - 2026/03/31"_s}));
    // A journal's amount carries its tax: 230 at 15 % is 200 and 30.
    EXPECT_EQ(rows[5].cells[2], u"30.00"_s);
    EXPECT_EQ(rows[5].cells[3], u"200.00"_s);
    // 1150 + 115 + 230 - 115; without tax 1000 + 100 + 200 - 100.
    EXPECT_EQ(rows[8].cells[4], u"1380.00"_s);
    EXPECT_EQ(rows[8].cells[3], u"1200.00"_s);
    EXPECT_TRUE(rows[8].highlighted);
    EXPECT_TRUE(rows[12].firstBold);
    EXPECT_EQ(rows[12].cells[4], u"500.00"_s);
    // The credit note and the receipt are both taken off.
    EXPECT_EQ(rows[14].cells[4], u"830.00"_s);
    EXPECT_EQ(rows[14].colour, 251);
    EXPECT_EQ(rows[16].colour, 0xFF0000);
    EXPECT_EQ(rows[18].cells[4], u"150.00"_s);
    // The contract deposit's refund is worked out as 800 less the 100 forfeited, whereas the
    // booking's own deposit above shows the refund text it was given.
    EXPECT_EQ(rows[23].cells[4], u"700.00"_s);
    EXPECT_EQ(rows[24].cells[4], u"100.00"_s);
}

// Leaves sections out one by one to show what each depends on. Without receipts there is no
// current due row even though a credit note is listed, and a deposit that was not raised gets
// neither a heading nor a spacer.
TEST(ContractBookingWindowRules, ASummaryShowsOnlyWhatTheBookingHas)
{
    ContractSummaryInput in;
    in.itemDescription = u"Office block"_s;
    in.priceInclText = u"1150.00"_s;
    in.priceExcl = Currency::fromInt(1000);
    // Credit notes without receipts, and a deposit applied (also flagged refunded) but not raised.
    in.packageLinked = true;
    in.creditNotes = {{Currency::fromInt(50), u"2026/03/05"_s, u"CN7"_s}};
    // Applied and refunded are both set, and only the applied line may appear.
    in.deposit = {false, true, true, {}, {}, {}, QString(), u"2026/03/20"_s};
    in.depositAmountText = u"200.00"_s;
    const std::vector<ContractSummaryRow> rows = ContractSummary(in);
    EXPECT_EQ(descriptions(rows), (QStringList{u"Office block"_s, QString(), u"TOTAL DUE"_s, QString(),
                                               u"Credit Note CN7 (2026/03/05)"_s, u"Deposit Applied - 2026/03/20"_s}));
    // No tax text was given, so the 150.00 is the price with tax, 1150, less the 1000 without.
    EXPECT_EQ(rows[2].cells[2], u"150.00"_s);

    // Without a package: no journals, no credit notes.
    in.packageLinked = false;
    in.deposit = {};
    EXPECT_EQ(descriptions(ContractSummary(in)), (QStringList{u"Office block"_s, QString(), u"TOTAL DUE"_s}));
}

// Gives each test its own company database and freshly made globals, so that saves, counts and
// failures run against real tables. Two items are ready for use: GEN1, which is hired in from
// SUP01, and OFF1, which is not.
class ContractBookingSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first because the SQL statements below run on the company connection.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        BusinessType() = business::ContractManagement;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        // At zero tax the saved prices do not depend on whatever rates the database holds.
        for (TaxType& t : TaxTypes())
            t.TaxPercentage = u"0"_s;
        // The row has to exist before the current user is loaded from id 7.
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"_s);
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(7);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, SubHireItem, SupplierCode) VALUES "
                          u"('GEN1', 'Generator', True, 'SUP01'), ('OFF1', 'Office', False, NULL)"_s);
    }
    // The globals outlive the fixture object, so without the reset the next test would start with
    // this one's connection and user.
    void TearDown() override { globals::resetAll(); }
    // Fills a booking from the given day of March 2026 to nine days later, with 9 units charged,
    // and hands the same object back so it can go straight into the save. The start day can be 22
    // at the latest, as a later one would put the departure past 31 March and make the date
    // invalid.
    static clsReservation& line(clsReservation& r, const QString& item, int fromDay = 1)
    {
        r.setItemCode(item);
        r.setClientCode(u"CUS01"_s);
        r.setStatus(u"P"_s);
        r.setArrivalDate(DateTime::fromDate(QDate(2026, 3, fromDay)));
        r.setDepartureDate(DateTime::fromDate(QDate(2026, 3, fromDay + 9)));
        r.setDurationCharged(Currency::fromInt(9));
        r.setItemPrice(Currency::fromInt(900));
        return r;
    }
    static ContractSubhireInputs subhired() { return {true, u"GEN1"_s, u"SUP01"_s}; }
    // Returns the first column of the first row as a number, so it can also read a plain field.
    // The query must yield at least one row.
    static int count(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->field(0).value().toInt32();
    }
};

TEST_F(ContractBookingSaveTest, ASubhiredItemGetsItsSubhireWithTheBooking)
{
    clsReservation r;
    clsSubhire subhire;
    ASSERT_TRUE(SaveContractBooking(line(r, u"GEN1"_s), subhire, subhired()).saved);
    ASSERT_GT(r.SubhireNum(), 0);
    clsReservation stored;
    stored.LoadFromId(r.BookingNumber());
    // Reading the booking back shows that the link reached the table and not only the object in
    // memory.
    EXPECT_EQ(stored.SubhireNum(), r.SubhireNum());
    clsSubhire row;
    row.LoadFromId(r.SubhireNum());
    EXPECT_EQ(row.OwnItem(), u"GEN1"_s);
    EXPECT_EQ(row.SupplierCode(), u"SUP01"_s);
    // The sub-hire ends on the booking's departure: from 1 March plus nine days.
    EXPECT_EQ(row.dateEnd().date(), QDate(2026, 3, 10));

    // Saved again: the one sub-hire stays.
    clsSubhire again;
    // A new, empty clsSubhire goes in, so the single row counted below cannot be due to anything
    // kept in the first object.
    ASSERT_TRUE(SaveContractBooking(r, again, subhired()).saved);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Subhires"_s), 1);

    // An item not hired in makes none.
    clsReservation office;
    clsSubhire none;
    ASSERT_TRUE(SaveContractBooking(line(office, u"OFF1"_s), none, {}).saved);
    EXPECT_EQ(office.SubhireNum(), 0);
}

// Booking, cost line and sub-hire have to be written together or not at all. The trigger makes the
// sub-hire insert fail, and the same objects are then saved again without being rebuilt, which
// works only if the failure left no trace in them.
TEST_F(ContractBookingSaveTest, AFailedSubhireLeavesNeitherAndARetrySavesBoth)
{
    // The trigger is written in SQLite's own syntax, so it goes through executeNative;
    // RAISE(ABORT) turns the insert into an error with the given text.
    CompanyConnection()->executeNative(u"CREATE TRIGGER NoSubhire BEFORE INSERT ON Subhires BEGIN "
                                       u"SELECT RAISE(ABORT, 'disk full'); END"_s);
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate) VALUES ('DEL', 'Delivery', 50)"_s);
    clsReservation r;
    line(r, u"GEN1"_s).AddCosts().AddAddCost(0, u"DEL"_s, Currency::fromInt(1), Currency::fromInt(50), QString());
    clsSubhire subhire;
    EXPECT_ANY_THROW(SaveContractBooking(r, subhire, subhired()));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ReservationAdditionalCosts"_s), 0);
    // The numbers must be back at 0 in memory as well, otherwise the object would point at a
    // booking and a sub-hire that were never stored.
    EXPECT_EQ(r.BookingNumber(), 0);
    EXPECT_EQ(r.SubhireNum(), 0);

    CompanyConnection()->executeNative(u"DROP TRIGGER NoSubhire"_s);
    ASSERT_TRUE(SaveContractBooking(r, subhire, subhired()).saved);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Subhires"_s), 1);
    // With exactly one booking stored, the first row read is the one just saved.
    EXPECT_EQ(count(u"SELECT SubhireNum FROM Bookings"_s), r.SubhireNum());
    // The cost line is written with the retry.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ReservationAdditionalCosts WHERE ReservationNum = "_s +
                    QString::number(r.BookingNumber())),
              1);
}

// Covers the two refusals that come back in the result instead of as an exception. The first
// booking runs from 1 to 10 March and the second from 5 to 14 March on the same item, so they
// share 5 to 10 March.
TEST_F(ContractBookingSaveTest, AnOverlapAndAChangeElsewhereAreRefused)
{
    clsReservation first;
    clsSubhire none;
    ASSERT_TRUE(SaveContractBooking(line(first, u"OFF1"_s), none, {}).saved);
    clsReservation second;
    const BookingSaveResult overlap = SaveContractBooking(line(second, u"OFF1"_s, 5), none, {});
    EXPECT_FALSE(overlap.saved);
    EXPECT_EQ(overlap.overlapping, first.BookingNumber());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings"_s), 1);

    // Another workstation saves the first booking since it was loaded here.
    clsReservation shown;
    // Must be loaded before the update below, so that this copy holds the older LastModified and
    // its save can be recognised as out of date.
    shown.LoadFromId(first.BookingNumber());
    ExecuteCompanySql(u"UPDATE Bookings SET LastModified = #1 February 2026 10:00:00#, Remarks = 'moved' "
                      u"WHERE BookingNumber = "_s +
                      QString::number(first.BookingNumber()));
    shown.setRemarks(u"mine"_s);
    EXPECT_TRUE(SaveContractBooking(shown, none, {}).changedElsewhere);
}

// A receipt counts when its transaction type is 1 and its group is 0 or NULL, which drops R3 by
// its type and R4 by its group. R1 is listed before R2 although its id and its match row come
// later.
TEST_F(ContractBookingSaveTest, ReceiptsAreContractPaymentsOutsideAGroup)
{
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, DocumentNum, TransactionType, GroupNum) VALUES "
                      u"(1, 'R2', 1, 0), (2, 'R1', 1, NULL), (3, 'R3', 3, 0), (4, 'R4', 1, 8)"_s);
    ExecuteCompanySql(u"INSERT INTO BookingReceiptMatch (ResNum, TransactionID, Amount) VALUES "
                      u"(5, 1, 100), (5, 2, 50), (5, 3, 70), (5, 4, 20), (6, 1, 10)"_s);
    const std::vector<ContractReceipt> receipts = ReceiptsOfBooking(5);
    ASSERT_EQ(receipts.size(), 2U);
    EXPECT_EQ(receipts[0].documentNum, u"R1"_s);
    // R2 is also matched to booking 6 for 10; only the 100 matched to booking 5 may be reported.
    EXPECT_EQ(receipts[1].amount, Currency::fromInt(100));
}

} // namespace
} // namespace qb

/*
 * Checks the customer reconciliation report for March 2024, from single figures up to the finished
 * rows. SetUp fills the tables with items just inside and just outside the month, so each figure
 * shows where its limits lie. CustomerFigures works out one customer, either with its own
 * statements or, after ReadPeriod, from data read once for all customers. GenerateReport builds
 * the rows for a whole collection and carries on when a step fails, counting and logging the
 * failure.
 */
#include "reports/crCustomerRecon.h"

#include "bookings/BookingFixture.h"
#include "core/modDataAccess.h"
#include "customers/collCustomers.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// C1 carries the figures. C10 has a code that starts with C1, so a match on the beginning of the
// code would mix the two. C2 has just a contract deposit that was raised and not paid, and C3 has
// nothing.
class CustomerReconTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        for (const char* sql : {
                 "INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Cust One'), ('C10', 'Other'), "
                 "('C2', 'Deposit Only'), ('C3', 'Nothing')",
                 // Before the month (leaving inside it), inside it, leaving after it; another customer's.
                 "INSERT INTO Bookings (BookingNumber, ClientCode, ArrivalDate, DepartureDate, Invoiced, ItemPrice, "
                 "HourTotalAmount, ItemCode, Status, GroupNumber, ClientDescription, ArrivalTime, DepartureTime, "
                 "CreationTimestamp, DurationCharged, WebCreationTimeStamp) VALUES "
                 "(1, 'C1', #2/25/2024#, #3/5/2024#, True, 100, 0, '10', 'A', 0, 'x', #08:00:00#, #08:00:00#, #3/1/2024#, 0, #3/1/2024#), "
                 "(2, 'C1', #3/10/2024#, #3/20/2024#, True, 200, 0, '2', 'A', 0, 'x', #08:00:00#, #08:00:00#, #3/1/2024#, 0, #3/1/2024#), "
                 "(3, 'C1', #3/25/2024#, #4/2/2024#, True, 999, 0, '100', 'A', 0, 'x', #08:00:00#, #08:00:00#, #3/1/2024#, 0, #3/1/2024#), "
                 "(4, 'C10', #3/10/2024#, #3/20/2024#, True, 50, 0, 'Z', 'A', 0, 'x', #08:00:00#, #08:00:00#, #3/1/2024#, 0, #3/1/2024#)",
                 "INSERT INTO TransactionHeader (Id, CustCode, TransactionType, PaymentDate, Price1, BookingNum, "
                 "ContractNum) VALUES (1, 'C1', 2, #3/15/2024#, 50, 0, 0), (2, 'C1', 2, #2/28/2024#, 30, 0, 0), "
                 "(3, 'C1', 2, #4/1/2024#, 20, 0, 0), (4, 'C1', 3, #3/1/2024#, 60, 2, 0), "
                 "(5, 'C1', 3, #2/1/2024#, 25, 1, 0), (6, 'C1', 5, #4/5/2024#, 25, 1, 0), "
                 "(7, 'C1', 3, #3/2/2024#, 70, 3, 0)",
                 "INSERT INTO BookingReceiptMatch (ResNum, Amount, TransactionID) VALUES (2, 50, 1), (1, 30, 2), "
                 "(3, 20, 3), (4, 50, 8)",
                 "INSERT INTO TransactionHeader (Id, CustCode, TransactionType, PaymentDate, Price1, BookingNum, "
                 "ContractNum) VALUES (8, 'C10', 2, #3/15/2024#, 50, 0, 0)",
                 // Open and paid on the first day; applied after the month; paid after the first day.
                 "INSERT INTO Deposits (ResNum, Raised, AmountPaid, Applied, Refunded) VALUES (2, True, 60, False, False), "
                 "(1, True, 25, True, False), (3, True, 70, False, False)",
                 "INSERT INTO JournalProcessing (DAccountType, DAccountCode, CAccountType, CAccountCode, Amount, [Date]) "
                 "VALUES (1, 'C1', 0, '1000', 40, #3/10/2024#), (0, '1000', 1, 'C1', 15, #3/31/2024#), "
                 "(1, 'C1', 0, '1000', 1000, #4/1/2024#)",
                 "INSERT INTO CustomerUnallocatedFunds (Number, Amount, TransactionId) VALUES ('C1', 10, 1), ('C1', 5, 3)",
                 "INSERT INTO Contracts (Id, CustomerCode, DateStart, Cancelled) VALUES (5, 'C2', #1/1/2024#, False)",
                 "INSERT INTO ContractDeposits (ContractId, Raised, AmountPaid, Applied, Refunded) VALUES "
                 "(5, True, 0, False, False)",
                 "INSERT INTO ContractItems (ContractId, ItemCode) VALUES (5, 'X1'), (5, 'X1')"})
            ExecuteCompanySql(QString::fromLatin1(sql));
        // Both dates are set here because CustomerFigures and ReadPeriod take the period from the
        // report and not as arguments.
        report.dateFrom = DateTime::fromDate(QDate(2024, 3, 1));
        report.dateTo = DateTime::fromDate(QDate(2024, 3, 31));
    }
    static std::function<Currency(const DateTime&)> balance(double amount)
    {
        return [amount](const DateTime&) { return Currency::fromDouble(amount); };
    }
    crCustomerRecon report;
};

TEST_F(CustomerReconTest, FiguresOfTheMonth)
{
    const crCustomerRecon::Figures f = report.CustomerFigures(u"C1"_s, balance(235));
    // The text after << is evaluated just when the check fails, so the error log is read at that
    // point to show which step went wrong.
    EXPECT_EQ(f.FailedSteps, 0) << [] {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Description, ErrorDescription FROM ErrorLog"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        std::string all;
        for (; !rs->eof(); rs->moveNext())
            all += rs->field(0).value().toString().toStdString() + ": " + rs->field(1).value().toString().toStdString() + "\n";
        return all;
    }();
    // Booking 2 arrives and leaves within March. Booking 3 leaves on 2 April, so its 999 is in
    // neither this figure nor the next, though its item is still listed below.
    EXPECT_EQ(f.UnpaidSelectedMonth, Currency::fromInt(150));   // 200 less the receipt in March
    // The arrival decides: booking 1 arrived on 25 February and counts as earlier although it left
    // in March.
    EXPECT_EQ(f.UnpaidPreviousMonths, Currency::fromInt(70));   // 100 less the February receipt
    // The credit on 31 March is counted and the 1000 debit on 1 April is not, so the last day
    // belongs to the month.
    EXPECT_EQ(f.JournalTotal, Currency::fromInt(25));           // debits 40 less credits 15
    // The 5 belongs to a receipt of 1 April and is left out; the period is judged by the
    // transaction's payment date.
    EXPECT_EQ(f.UnallocatedFunds, Currency::fromInt(10));
    // The balance is taken at the first day: 60 paid on 1 March counts, 70 paid on 2 March does
    // not. The 25 counts although its row is marked applied, because the type 5 transaction is
    // dated 5 April.
    EXPECT_EQ(f.Deposits, Currency::fromInt(85));               // 60 open + 25 applied in April
    // 150 + 70 + 25 - 10 = 235. Deposits are not part of it.
    EXPECT_EQ(f.TotalKestra, Currency::fromInt(235));
    // Split and searched one by one, so the order of the codes is left open. The full list
    // matters, as "10" is also found inside "100".
    EXPECT_EQ(f.ItemCode.split(u", "_s).size(), 3);
    for (const char* code : {"10", "2", "100"})
        EXPECT_TRUE(f.ItemCode.split(u", "_s).contains(QString::fromLatin1(code))) << f.ItemCode.toStdString();

    const crCustomerRecon::Figures d = report.CustomerFigures(u"C2"_s, balance(0));
    // C2 owes nothing, so the unpaid deposit flag is the one reason it can be listed. Its two X1
    // items both stay; repeats are not merged.
    EXPECT_EQ(d.TotalKestra, Currency());
    EXPECT_TRUE(d.HasUnpaidRaisedDeposits);
    EXPECT_EQ(d.ItemCode, u"X1, X1"_s);
    EXPECT_FALSE(report.CustomerFigures(u"C3"_s, balance(0)).HasUnpaidRaisedDeposits);
}

// The period read once for all customers gives each customer's figures as its own statements do,
// a code written in another case included.
TEST_F(CustomerReconTest, ThePeriodReadOnceGivesEachCustomersFigures)
{
    // Booking 5 uses the code in lower case, 6 is in a group and charges just its cost lines, and
    // 7 is cancelled.
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ClientCode, ArrivalDate, DepartureDate, Invoiced, ItemPrice, "
                      u"HourTotalAmount, ItemCode, Status, GroupNumber, ClientDescription, ArrivalTime, DepartureTime, "
                      u"CreationTimestamp, DurationCharged, WebCreationTimeStamp, CostToReservation) VALUES "
                      u"(5, 'c1', #3/12/2024#, #3/14/2024#, True, 40, 5, '2', 'A', 0, 'x', #08:00:00#, #08:00:00#, #3/1/2024#, 0, #3/1/2024#, False), "
                      u"(6, 'C1', #3/12/2024#, #3/14/2024#, True, 40, 5, 'K', 'A', 7, 'x', #08:00:00#, #08:00:00#, #3/1/2024#, 0, #3/1/2024#, True), "
                      u"(7, 'C3', #3/12/2024#, #3/14/2024#, True, 40, 5, 'K', 'C', 0, 'x', #08:00:00#, #08:00:00#, #3/1/2024#, 0, #3/1/2024#, False)"_s);
    ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, ExclCharge, InclCharge, "
                      u"TaxPerc, TaxCode) VALUES (6, 0, 'DEL', 1, 10, 11.5, 15, 1), (2, 0, 'DEL', 1, 20, 23, 15, 1)"_s);
    ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Raised, AmountPaid, Applied, Refunded) VALUES (7, True, 0, False, False)"_s);
    // Must be filled before ReadPeriod, since the same report object answers from the shared read
    // afterwards and the comparison would then be of one method with itself. C4 is in no table and
    // covers a code with no rows.
    std::vector<crCustomerRecon::Figures> alone;
    const QStringList codes = {u"C1"_s, u"C10"_s, u"C2"_s, u"C3"_s, u"C4"_s};
    for (const QString& code : codes)
        alone.push_back(report.CustomerFigures(code, balance(0)));
    report.ReadPeriod();
    for (std::size_t i = 0; i < alone.size(); ++i) {
        SCOPED_TRACE(codes[static_cast<qsizetype>(i)].toStdString());
        const crCustomerRecon::Figures f = report.CustomerFigures(codes[static_cast<qsizetype>(i)], balance(0));
        const crCustomerRecon::Figures& a = alone[i];
        EXPECT_EQ(f.FailedSteps, 0);
        EXPECT_EQ(f.UnpaidSelectedMonth, a.UnpaidSelectedMonth);
        EXPECT_EQ(f.UnpaidPreviousMonths, a.UnpaidPreviousMonths);
        EXPECT_EQ(f.UnallocatedFunds, a.UnallocatedFunds);
        EXPECT_EQ(f.Deposits, a.Deposits);
        EXPECT_EQ(f.JournalTotal, a.JournalTotal);
        EXPECT_EQ(f.TotalKestra, a.TotalKestra);
        EXPECT_EQ(f.ItemCode, a.ItemCode);
        EXPECT_EQ(f.HasUnpaidRaisedDeposits, a.HasUnpaidRaisedDeposits);
    }
    // A fixed figure, so that two equal but wrong results cannot pass: 150 from before, 23 of
    // costs on booking 2, 40 + 5 for booking 5 and 11.50 for booking 6, together 229.50.
    EXPECT_EQ(alone[0].UnpaidSelectedMonth, Currency::fromDouble(150 + 23 + 45 + 11.5));
    EXPECT_FALSE(alone[3].HasUnpaidRaisedDeposits);   // the cancelled booking's deposit does not count
}

TEST_F(CustomerReconTest, RowsForBalancesOrUnpaidDepositsAndAFailedStepMarked)
{
    collCustomers all;
    all.LoadAllCustomers();
    report.Customers = &all;
    // Called with the name of each step before it runs, so throwing here makes exactly that step
    // fail and leaves the others working.
    report.BeforeStep = [](const char* step) {
        if (QByteArray(step) == "GetJournalTotal")
            throw Error(5, u"journal read failed"_s);
    };
    report.GenerateReport();
    // A failed step does not stop the run. C3 has no figures at all and still gets a row, because
    // a customer with an unknown figure must not vanish from the report.
    EXPECT_EQ(report.IncompleteCustomers(), 4);
    const db::RecordsetPtr rows = report.data();
    ASSERT_TRUE(rows);
    // Every customer's journal step failed: each row is marked, the journal figure 0.
    ASSERT_EQ(rows->recordCount(), 4);
    for (rows->moveFirst(); !rows->eof(); rows->moveNext()) {
        EXPECT_EQ(rows->value(u"Incomplete"_s).toString(), u"*"_s);
        EXPECT_EQ(rows->value(u"JournalTotal"_s).toCurrency(), Currency());
    }
    const db::RecordsetPtr log =
        OpenCompanyRecordset(u"SELECT Count(*) FROM ErrorLog"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // One log entry for each customer's failed step.
    EXPECT_EQ(log->field(0).value().toInt32(), 4);

    // The same report is run again with the same collection, so "all" must still be alive. The
    // count of incomplete customers starts afresh, and C3, now worked out in full with nothing
    // due, is left out.
    report.BeforeStep = nullptr;
    report.GenerateReport();
    EXPECT_EQ(report.IncompleteCustomers(), 0);
    QStringList listed;
    for (report.data()->moveFirst(); !report.data()->eof(); report.data()->moveNext())
        listed << report.data()->value(u"Customer"_s).toString();
    EXPECT_TRUE(listed.contains(u"C1 - Cust One"_s));
    EXPECT_TRUE(listed.contains(u"C2 - Deposit Only"_s));
    EXPECT_FALSE(listed.contains(u"C3 - Nothing"_s));
}

} // namespace
} // namespace qb

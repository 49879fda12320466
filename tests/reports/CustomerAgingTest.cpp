/*
 * Checks the customer aging report and the customer item history against bookings, receipts,
 * journals and deposits written straight into the company database. SetUp lays down one ledger
 * around March 2024; the tests add to it or change it, build a collection of customers, point a
 * report at it and read the generated recordset back as text. The pinned clock and the interface
 * type outlive the fixture object, so TearDown puts them back. A report needs its inputs before
 * GenerateReport, and the collection it points at must stay alive through that call. The last test
 * needs no data and makes both designers by name.
 */
#include "reports/crCustItemHist.h"
#include "reports/crCustomerAging.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "core/AccountingWorkstation.h"
#include "customers/OwnCustomers.h"
#include "customers/collCustomers.h"
#include "platform/system/Regional.h"
#include "reports/ReportDesigners.h"
#include "support/ScriptedPromptsFixture.h"

#include <map>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// A customer whose package balance the test chooses.
class PackageCustomer : public ListedCustomer {
public:
    PackageCustomer(const QString& id, const QString& name, Currency balance)
        : ListedCustomer(Fields{.Id = id, .Description = name}), m_balance(balance)
    {
    }
    // Ignores the date, so the package figure is the same for whatever period the report asks
    // about.
    Currency BalancePerPeriod(const DateTime&) const override { return m_balance; }

private:
    Currency m_balance;
};

// One report row as text. rows() fills it by position, so the members must keep the order of the
// fields read there; a swap would compile and put figures under the wrong names.
struct Shown {
    QString item;
    QString previous, month1, month2, month3, month4, prePayments, kestraDue, pastelDue, deposits;
};

// The customers each stand for a different outcome: AAA has figures in several columns, BBB has no
// ledger rows, CCC has a tiny debit and a contract deposit, and DDD has a receipt with no charge
// against it. Amounts dated before the four windows go to the previous months.
class CustomerAgingTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // Set after the base set-up, so "now" is the same on each run and lies past the report
        // month. TearDown must unpin it, or later tests would keep this time.
        clock::pin(DateTime::fromDate(QDate(2024, 4, 2), QTime(9, 0)));
        // Report month March 2024: windows December, January, February, March.
        booking(1, u"AAA"_s, u"B10"_s, u"2023-11-10"_s, u"2023-11-15"_s, 100);   // older
        booking(2, u"AAA"_s, u"B1"_s, u"2023-12-05"_s, u"2023-12-10"_s, 200);    // window 1
        booking(3, u"AAA"_s, u"B2"_s, u"2024-02-29"_s, u"2024-03-02"_s, 500);    // spans two windows
        receipt(10, u"AAA"_s, u"2023-12-01"_s, 40);                               // first day of window 1
        receipt(11, u"DDD"_s, u"2024-02-10"_s, 80);
        journal(u"2024-01-01"_s, 30, u"AAA"_s, true);                             // first day of window 2
        journal(u"2024-01-31"_s, 10, u"AAA"_s, false);                            // its last day
        journal(u"2024-03-31"_s, 0.004, u"CCC"_s, true);                          // under half a cent
        // Paid in March but given no BookingReceiptMatch row, so the 25 is unallocated: it appears
        // as a pre-payment and leaves the March column at 0.00.
        run(u"INSERT INTO TransactionHeader (Id, CustCode, TransactionType, PaymentDate, Price1, BookingNum, ContractNum) "
            u"VALUES (20, 'AAA', 1, #3/10/2024#, 25, 0, 0)"_s);
        run(u"INSERT INTO CustomerUnallocatedFunds (Number, Amount, TransactionId) VALUES ('AAA', 25, 20)"_s);
        // A booking deposit held for AAA, and a contract deposit with interest for CCC.
        booking(5, u"AAA"_s, u"B3"_s, u"2024-04-10"_s, u"2024-04-12"_s, 0, false);
        // This row carries no date. The type 3 transaction that follows supplies the payment date,
        // 1 March, and ties it to booking 5 through BookingNum. The booking is not invoiced and
        // costs 0, so it adds nothing to the aged columns.
        run(u"INSERT INTO Deposits (ResNum, Amount, Raised, Applied, Refunded, AmountPaid) VALUES (5, 50, True, False, False, 50)"_s);
        run(u"INSERT INTO TransactionHeader (Id, CustCode, TransactionType, PaymentDate, Price1, BookingNum, ContractNum) "
            u"VALUES (21, 'AAA', 3, #3/1/2024#, 50, 5, 0)"_s);
        run(u"INSERT INTO Contracts (Id, CustomerCode, DateStart, DateEnd, Completed) VALUES (1, 'CCC', #1/15/2024#, #12/31/2024#, False)"_s);
        // The contract deposit is paired in the same way, but its transaction points to the
        // contract through ContractNum and leaves BookingNum at 0.
        run(u"INSERT INTO ContractDeposits (Id, ContractId, Amount, Raised, Applied, Refunded, AmountPaid) "
            u"VALUES (11, 1, 1000, True, False, False, 1000)"_s);
        run(u"INSERT INTO TransactionHeader (Id, CustCode, TransactionType, PaymentDate, Price1, BookingNum, ContractNum) "
            u"VALUES (22, 'CCC', 3, #2/1/2024#, 1000, 0, 1)"_s);
        // March interest counts and the April row after it does not: CCC's deposits come to 1000 +
        // 15.50 = 1015.50, where both rows would give 1114.50.
        run(u"INSERT INTO ContractDepositInterest (ContractDepositId, DateStart, DateEnd, Amount) VALUES (11, #3/1/2024#, #3/31/2024#, 15.5)"_s);
        run(u"INSERT INTO ContractDepositInterest (ContractDepositId, DateStart, DateEnd, Amount) VALUES (11, #4/1/2024#, #4/30/2024#, 99)"_s);
    }
    void TearDown() override
    {
        // One test sets this to 1. Left there, a later aging run would fill the package column
        // with 0.00 where null is expected.
        TPInterfaceType() = 0;
        clock::unpin();
    }

    static void run(const QString& sql) { ExecuteCompanySql(sql); }
    // Values bind to the question marks by position, which is not the order of the parameters:
    // item and price go before the client. Dates must be ISO text, since other forms parse to an
    // invalid date. The stay runs from 14:00 on arrival to 10:00 on departure.
    static void booking(int number, const QString& client, const QString& item, const QString& arrival,
                        const QString& departure, double price, bool invoiced = true)
    {
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, ArrivalDate, "
                          u"DepartureDate, Invoiced, GroupNumber, ClientDescription, ArrivalTime, DepartureTime, CreationTimestamp, "
                          u"DurationCharged, WebCreationTimeStamp) VALUES (?, ?, ?, 'B', ?, ?, ?, ?, 0, 'Customer', "
                          u"#14:00:00#, #10:00:00#, #1 March 2024#, 0, #1 March 2024#)"_s,
                          {Variant(number), Variant(item), Variant(Currency::fromDouble(price)), Variant(client),
                           Variant(DateTime::fromDate(QDate::fromString(arrival, Qt::ISODate), QTime(14, 0))),
                           Variant(DateTime::fromDate(QDate::fromString(departure, Qt::ISODate), QTime(10, 0))),
                           Variant(invoiced)});
    }
    // Writes the payment and a match row for its full amount, which makes it allocated money.
    // ResNum 0 ties it to no booking, so it lowers the window of its payment date: AAA's 40 on 1
    // December turns 200 into 160.
    static void receipt(int id, const QString& client, const QString& paid, double amount)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, CustCode, TransactionType, PaymentDate, Price1, BookingNum, "
                          u"ContractNum) VALUES (?, ?, 1, ?, ?, 0, 0)"_s,
                          {Variant(id), Variant(client), Variant(DateTime::fromDate(QDate::fromString(paid, Qt::ISODate))),
                           Variant(Currency::fromDouble(amount))});
        ExecuteCompanySql(u"INSERT INTO BookingReceiptMatch (ResNum, TransactionId, Amount) VALUES (0, ?, ?)"_s,
                          {Variant(id), Variant(Currency::fromDouble(amount))});
    }
    // One entry between the customer and BANK. A debit puts the customer, account type 1, on the D
    // side and BANK, type 2, on the C side; a credit swaps both type and code. AAA's January
    // entries net to 30 - 10 = 20.
    static void journal(const QString& date, double amount, const QString& code, bool debit)
    {
        ExecuteCompanySql(u"INSERT INTO JournalProcessing ([Date], Amount, DAccountType, DAccountCode, CAccountType, "
                          u"CAccountCode) VALUES (?, ?, ?, ?, ?, ?)"_s,
                          {Variant(DateTime::fromDate(QDate::fromString(date, Qt::ISODate))),
                           Variant(Currency::fromDouble(amount)), Variant(std::int16_t(debit ? 1 : 2)),
                           Variant(debit ? code : u"BANK"_s), Variant(std::int16_t(debit ? 2 : 1)),
                           Variant(debit ? u"BANK"_s : code)});
    }

    // The argument reaches BBB alone. As BBB has no ledger rows, it decides whether that customer
    // gets a row in the report.
    static collCustomers customers(Currency bbbPackage = Currency())
    {
        collCustomers c;
        for (const auto& [id, name] : {std::pair{u"AAA"_s, u"Alpha"_s}, {u"BBB"_s, u"Bee"_s}, {u"CCC"_s, u"Cee"_s},
                                       {u"DDD"_s, u"Dee"_s}})
            c.Add(std::make_shared<PackageCustomer>(id, name, id == u"BBB"_s ? bbbPackage : Currency()));
        return c;
    }

    // Keeps null apart from zero, so a package column that was not filled cannot pass for a
    // balance of 0.00.
    static QString text(const db::RecordsetPtr& rs, const char* field)
    {
        const Variant v = rs->value(QString::fromLatin1(field));
        return v.isNull() ? u"null"_s : v.toCurrency().toFixed(2);
    }
    // The rows by customer, and the customers in row order.
    static std::pair<std::map<QString, Shown>, QStringList> rows(crCustomerAging& report)
    {
        // The map sorts its keys, so the list beside it records the report's own order. A customer
        // with two rows would appear twice in the list but keep just its last row in the map.
        std::map<QString, Shown> byCustomer;
        QStringList order;
        for (report.data()->moveFirst(); !report.data()->eof(); report.data()->moveNext()) {
            const auto& rs = report.data();
            const QString customer = rs->value(u"Customer"_s).toString();
            order << customer;
            byCustomer[customer] = {rs->value(u"Item"_s).toString(), text(rs, "PreviousMonths"), text(rs, "Month1"),
                                    text(rs, "Month2"), text(rs, "Month3"), text(rs, "Month4"), text(rs, "PrePayments"),
                                    text(rs, "KestraDue"), text(rs, "PastelDue"), text(rs, "Deposits")};
        }
        return {byCustomer, order};
    }
    // Stores the address of the collection, not a copy, so the caller's object must outlive the
    // run. Call it before each run, because GenerateReport clears the pointer. In these tests sort
    // 0 orders by customer and sort 2 by amount due.
    static void prepare(crCustomerAging& report, const collCustomers& c, std::int16_t sortId)
    {
        report.Customers = &c;
        report.dateFrom = DateTime::fromDate(QDate(2024, 3, 1));
        report.dateTo = DateTime::fromDate(QDate(2024, 3, 31));
        report.SearchCondition = u"List All Customers"_s;
        report.SortId = sortId;
    }
};

// AAA's due is the older 100 plus 160 for December and 20 for January, less the 25 pre-payment:
// 255. The 50 deposit stays outside that sum.
TEST_F(CustomerAgingTest, AgesTheOwnLedgerPerCustomer)
{
    const collCustomers c = customers();
    crCustomerAging report;
    prepare(report, c, 2);
    std::vector<std::pair<int, int>> progress;
    report.Progress = [&](int value, int maximum) { progress.emplace_back(value, maximum); };
    report.GenerateReport();
    // Progress counts customers and not rows, so BBB is reported too although it gets no row.
    EXPECT_EQ(progress.size(), 4u);
    EXPECT_EQ(progress.back(), std::pair(4, 4));
    // The run lets go of the collection, so the report holds no pointer to it once the caller's
    // object is gone.
    EXPECT_EQ(report.Customers, nullptr);

    const auto [byCustomer, order] = rows(report);
    // No row for BBB; smallest due first; CCC's 0.004 keeps its row, shown 0.00.
    EXPECT_EQ(order, (QStringList{u"DDD - Dee"_s, u"CCC - Cee"_s, u"AAA - Alpha"_s}));
    const Shown& a = byCustomer.at(u"AAA - Alpha"_s);
    // B2 spans February and March: in no column. Both B10 and B1 are listed.
    EXPECT_EQ(a.item, u"B10, B1"_s);
    EXPECT_EQ(a.previous, u"100.00"_s);
    EXPECT_EQ(a.month1, u"160.00"_s);
    EXPECT_EQ(a.month2, u"20.00"_s);
    EXPECT_EQ(a.month3, u"0.00"_s);
    EXPECT_EQ(a.month4, u"0.00"_s);
    EXPECT_EQ(a.prePayments, u"25.00"_s);
    EXPECT_EQ(a.kestraDue, u"255.00"_s);
    // With the interface type at 0 the package column is null, not 0.00.
    EXPECT_EQ(a.pastelDue, u"null"_s);
    EXPECT_EQ(a.deposits, u"50.00"_s);
    // The zero test and the sort must use the unrounded due: 0.004 keeps the row and falls between
    // DDD's -80 and AAA's 255.
    const Shown& cc = byCustomer.at(u"CCC - Cee"_s);
    EXPECT_EQ(cc.kestraDue, u"0.00"_s);
    EXPECT_EQ(cc.deposits, u"1015.50"_s);
    // A receipt with no charge in its window makes the figure negative; it is not held at zero.
    EXPECT_EQ(byCustomer.at(u"DDD - Dee"_s).month3, u"-80.00"_s);

    EXPECT_EQ(report.Sections(u"ReportHeaderSection1"_s).object(u"txtHeading"_s).text,
              u"KESTRA AGING FOR THE MONTH OF MARCH 2024"_s);
    EXPECT_EQ(report.Sections(u"ReportHeaderSection1"_s).object(u"txtPeriod"_s).text,
              u"Report for the period 1 March 2024 to 31 March 2024"_s);
    EXPECT_EQ(report.Sections(u"ReportHeaderSection1"_s).object(u"txtSearch"_s).text, u"List All Customers"_s);
    // The last heading is the report month and the others count back from it, here across the turn
    // of the year.
    QStringList headings;
    for (const char* name : {"Text4", "Text5", "Text6", "Text7"})
        headings << report.Sections(2).object(QString::fromLatin1(name)).text;
    EXPECT_EQ(headings, (QStringList{u"Dec 2023"_s, u"Jan 2024"_s, u"Feb 2024"_s, u"Mar 2024"_s}));
}

// A row survives if either due is not zero. BBB owes 0.00 of its own but 12.50 on the package
// side, so it is listed here, while the previous test drops it with both at zero.
TEST_F(CustomerAgingTest, PackageBalanceKeepsAZeroOwnDueAndOrdersByCustomer)
{
    TPInterfaceType() = 1;
    const collCustomers c = customers(Currency::fromDouble(12.5));
    crCustomerAging report;
    prepare(report, c, 0);
    report.GenerateReport();
    const auto [byCustomer, order] = rows(report);
    EXPECT_EQ(order, (QStringList{u"AAA - Alpha"_s, u"BBB - Bee"_s, u"CCC - Cee"_s, u"DDD - Dee"_s}));
    EXPECT_EQ(byCustomer.at(u"BBB - Bee"_s).kestraDue, u"0.00"_s);
    EXPECT_EQ(byCustomer.at(u"BBB - Bee"_s).pastelDue, u"12.50"_s);
    EXPECT_EQ(byCustomer.at(u"AAA - Alpha"_s).pastelDue, u"0.00"_s);
}

// The figures are read for all customers at once: each booking's total must still be the one the
// booking works out, its rows must still find their customer whatever the case of the code, and
// the items keep booking order.
TEST_F(CustomerAgingTest, OneReadKeepsTheBookingsOwnTotalsAndFindsTheCustomerInAnyCase)
{
    // The two flags say whether the tariff and the cost lines are charged to a booking that
    // belongs to a group. Booking 40 has group 0 and is charged both although its flags are off.
    struct Case {
        int number;
        QString client, item;
        int group;
        bool tariffToBooking, costToBooking;
    };
    // All in February (window 3); stored out of item order.
    const Case cases[] = {
        {40, u"eee"_s, u"X2"_s, 0, false, false},   // on its own: tariff and cost lines
        {41, u"EEE"_s, u"X1"_s, 9, false, true},    // contract line with its own cost lines only
        {42, u"Eee"_s, u"X3"_s, 9, true, false},    // contract line carrying the tariff
        {43, u"EEE"_s, u"X4"_s, 9, false, false},   // contract line the contract invoices: 0
    };
    // Summed from each booking's own calculation, so the report is compared with that and not with
    // a typed figure. The fixed 260.50 further down guards the calculation itself.
    Currency invoiced;
    for (const Case& k : cases) {
        // Number less 38 turns 40 to 43 into 2 to 5, giving arrivals on 2 to 5 February and
        // departures on 12 to 15 February. It must stay a single digit, as it is joined onto a
        // leading 0 or 1.
        booking(k.number, k.client, k.item, u"2024-02-0"_s + QString::number(k.number - 38), u"2024-02-1"_s +
                QString::number(k.number - 38), 100);
        // Price 100, hourly amount 7 and cost lines of 10 and 5.50 make 122.50 for a booking
        // charged in full. Booking 41 keeps just its 15.50 of cost lines.
        ExecuteCompanySql(u"UPDATE Bookings SET GroupNumber = ?, TariffToReservation = ?, CostToReservation = ?, "
                          u"HourTotalAmount = 7 WHERE BookingNumber = ?"_s,
                          {Variant(k.group), Variant(k.tariffToBooking), Variant(k.costToBooking), Variant(k.number)});
        for (const double line : {10.0, 5.5})
            ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, ExclCharge, "
                              u"InclCharge, TaxPerc, ServiceChargeIncl, Remarks, TaxCode) VALUES (?, 1, '', 1, ?, ?, 0, 0, "
                              u"'', 0)"_s,
                              {Variant(k.number), Variant(Currency::fromDouble(line)), Variant(Currency::fromDouble(line))});
        // Loaded after the update and the cost lines are stored; earlier, the total would miss
        // them.
        clsReservation r;
        r.LoadFromId(k.number);
        invoiced += r.GetInvoiceInclTotal(false, false);
    }
    // Paid late on the window's last day.
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, CustCode, TransactionType, PaymentDate, Price1, BookingNum, "
                      u"ContractNum) VALUES (30, 'eEe', 1, ?, 30, 0, 0)"_s,
                      {Variant(DateTime::fromDate(QDate(2024, 2, 29), QTime(23, 0)))});
    run(u"INSERT INTO BookingReceiptMatch (ResNum, TransactionId, Amount) VALUES (40, 30, 30)"_s);
    journal(u"2024-02-29"_s, 4, u"eee"_s, false);

    collCustomers c;
    // The rows SetUp wrote for AAA, CCC and DDD are still in the tables, and the report must leave
    // them out because the collection does not hold those customers.
    c.Add(std::make_shared<PackageCustomer>(u"EEE"_s, u"Eve"_s, Currency()));
    crCustomerAging report;
    prepare(report, c, 0);
    report.GenerateReport();
    const auto [byCustomer, order] = rows(report);
    ASSERT_EQ(order, QStringList{u"EEE - Eve"_s});
    const Shown& e = byCustomer.at(u"EEE - Eve"_s);
    EXPECT_EQ(invoiced.toFixed(2), u"260.50"_s);   // 122.50 + 15.50 + 122.50 + 0
    // The 34 is the 30 received at 23:00 on 29 February plus the journal credit of 4, leaving
    // 226.50. A window that ended at midnight at the start of its last day would miss the late
    // receipt.
    EXPECT_EQ(e.month3, (invoiced - Currency::fromInt(34)).toFixed(2));
    EXPECT_EQ(e.month4, u"0.00"_s);
    EXPECT_EQ(e.item, u"X2, X1, X3, X4"_s);
}

// "AAA - " and 80 letters make 86 characters, cut to 50. In the second half a dropped table makes
// a read fail: the error must reach the caller and leave no recordset, so half-finished figures
// cannot be shown.
TEST_F(CustomerAgingTest, LongTextsAreCutAndAFailingStatementEndsTheRun)
{
    collCustomers c;
    c.Add(std::make_shared<PackageCustomer>(u"AAA"_s, QString(80, u'x'), Currency()));
    {
        crCustomerAging report;
        prepare(report, c, 1);
        report.GenerateReport();
        report.data()->moveFirst();
        EXPECT_EQ(report.data()->value(u"Customer"_s).toString().size(), 50);
    }
    CompanyConnection()->executeNative(u"DROP TABLE JournalProcessing"_s);
    crCustomerAging report;
    prepare(report, c, 0);
    EXPECT_ANY_THROW(report.GenerateReport());
    EXPECT_EQ(report.data(), nullptr);
}

// An empty collection is no error. The recordset exists and stands at its end, and Progress is not
// called, so a progress display gets no maximum of 0.
TEST_F(CustomerAgingTest, NoCustomersShowsTheHeadersOnly)
{
    const collCustomers none;
    crCustomerAging report;
    prepare(report, none, 0);
    bool told = false;
    report.Progress = [&](int, int) { told = true; };
    report.GenerateReport();
    EXPECT_FALSE(told);
    EXPECT_TRUE(report.data()->eof());
    // Each field has a layout object named after it with a 1 added; a field without one fails
    // here.
    for (const QString& name : crCustomerAging::FieldNames())
        EXPECT_NO_THROW(report.object(name + u"1"_s)) << name.toStdString();
}

// Booking 2 is cancelled and drops out. Booking 1 is listed although it ended before dateFrom,
// while booking 5, which arrives after dateTo, is not.
TEST_F(CustomerAgingTest, ItemHistoryListsTheLiveBookingsPerCustomerInCollectionOrder)
{
    run(u"INSERT INTO Item (Code, Description) VALUES ('B1', 'Bay one')"_s);
    run(u"INSERT INTO Item (Code, Description) VALUES ('B2', 'Bay two')"_s);
    run(u"INSERT INTO Item (Code, Description) VALUES ('B10', 'Bay ten')"_s);
    // Booking 30 leaves on 1 February and 31 on 4 January. Compared as day-first text, 01/02 would
    // come before 04/01, so a departure sort on the shown text would put these two the wrong way
    // round.
    booking(30, u"DDD"_s, u"B1"_s, u"2024-01-03"_s, u"2024-02-01"_s, 0);
    run(u"UPDATE Bookings SET ContractID = 7 WHERE BookingNumber = 30"_s);
    booking(31, u"DDD"_s, u"B2"_s, u"2024-01-02"_s, u"2024-01-04"_s, 0);
    run(u"UPDATE Bookings SET Status = 'C' WHERE BookingNumber = 2"_s);   // AAA's B1 cancelled

    collCustomers c;
    for (const char* code : {"DDD", "AAA"})
        c.Add(std::make_shared<PackageCustomer>(QString::fromLatin1(code), u"Name"_s, Currency()));
    // Sort 0 puts 30 before 31 in spite of its later arrival. The value 9 gives the same order as
    // 1 and 2.
    struct Case {
        std::int16_t sortId;
        QList<std::int32_t> bookings;
    };
    // Customers in the collection's order; within each, the real dates order the rows.
    for (const Case& k : {Case{0, {30, 31, 1, 3}}, Case{1, {31, 30, 1, 3}}, Case{2, {31, 30, 1, 3}}, Case{9, {31, 30, 1, 3}}}) {
        SCOPED_TRACE(k.sortId);
        crCustItemHist report;
        report.Customers = &c;
        report.dateFrom = DateTime::fromDate(QDate(2024, 1, 1));
        report.dateTo = DateTime::fromDate(QDate(2024, 3, 31));
        report.SortId = k.sortId;
        report.GenerateReport();
        ASSERT_TRUE(report.DisplayReport());
        QList<std::int32_t> bookings;
        for (report.data()->moveFirst(); !report.data()->eof(); report.data()->moveNext())
            bookings << report.data()->value(u"ResNum"_s).toInt32();
        EXPECT_EQ(bookings, k.bookings);
        report.data()->moveFirst();
        // Sort 1 starts with booking 31, which has no contract and shows 0, followed by 30 with
        // contract 7. Dates appear day first, so 02/01/2024 is 2 January.
        if (k.sortId == 1) {
            EXPECT_EQ(report.data()->value(u"Item"_s).toString(), u"B2 - Bay two"_s);
            EXPECT_EQ(report.data()->value(u"ArrivalDate"_s).toString(), u"02/01/2024"_s);
            EXPECT_EQ(report.data()->value(u"ContractNum"_s).toInt32(), 0);
            report.data()->moveNext();
            EXPECT_EQ(report.data()->value(u"ContractNum"_s).toInt32(), 7);
        }
    }
    const collCustomers nobody;
    crCustItemHist report;
    report.Customers = &nobody;
    // Queued before the report runs, so the scripted prompts already expect the message when it
    // comes.
    test::prompts().expectMsgBox(u"No results found"_s);
    report.GenerateReport();
    EXPECT_FALSE(report.DisplayReport());
    for (const QString& name : crCustItemHist::FieldNames())
        EXPECT_NO_THROW(report.object(name + u"1"_s)) << name.toStdString();
}

// The report selection makes both designers by name, each with its layout.
TEST(CustomerBalanceDesigners, TheReportSelectionMakesThemByName)
{
    // Emptied first, so a designer found afterwards comes from the registration call that follows
    // and not from an earlier test.
    ReportDesigners().clear();
    RegisterLandedReportDesigners();
    for (const QString& name : {u"crCustomerAging"_s, u"crCustItemHist"_s}) {
        const std::unique_ptr<ReportDesigner> designer = MakeReportDesigner(name);
        ASSERT_TRUE(designer) << name.toStdString();
        EXPECT_NE(designer->Report(), nullptr) << name.toStdString();
    }
}

} // namespace
} // namespace qb

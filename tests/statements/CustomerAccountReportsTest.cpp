/*
 * Checks the rows behind two customer account reports, customers past their credit limit and cash
 * contracts still on rent, and the headings of both layouts. The tests fill customers, contracts,
 * booking lines, costs and documents through small insert helpers, call CreditLimitRows or
 * OnRentDueRows, and compare the outcome as text through shown(). The helpers tie rows together by
 * customer code and contract number alone, so a test has to repeat the same values in each call.
 * The last test needs no stored rows: it hands data straight to a report and reads its text
 * objects.
 */
#include "statements/CustomerAccountReports.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class CustomerAccountReportsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // The tests compare complete row lists, so a customer or contract already in the database
        // would show up as an extra row.
        for (const char* table : {"CustomerMaster", "Groups", "Bookings", "GroupAdditionalCosts", "TransactionHeader"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
    }

    // The limit is a Variant so that a test can leave it null. Interval 0 is selected by "On Month
    // End" and -1 by "No Month End".
    static void customer(const char* code, const Variant& limit, bool corporate = false, int interval = 0)
    {
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, CreditLimit, IsCorporateCustomer, "
                          u"BillingInterval) VALUES (?, ?, ?, ?, ?)"_s,
                          {Variant(code), Variant(u"Name "_s + QString::fromLatin1(code)), limit, Variant(corporate),
                           Variant(static_cast<std::int16_t>(interval))});
    }
    // Status L is a contract on rent and R a returned one; a non-empty invoice marks the contract
    // as invoiced.
    static void contract(int number, const char* client, const char* status = "L", const char* invoice = "")
    {
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode, ClientDescription, Status, InvoiceNum) VALUES "
                          u"(?, ?, ?, ?, ?)"_s,
                          {Variant(number), Variant(client), Variant(u"Stored "_s + QString::fromLatin1(client)),
                           Variant(status), Variant(invoice)});
    }
    // One booking line of a contract, with amounts of zero and status L unless named. Designated
    // initialisers have to follow the order of these members, so moving one breaks the calls
    // below.
    struct Line {
        double price = 0, hours = 0, receipts = 0, refunds = 0, forfeits = 0, deposits = 0;
        const char* status = "L";
    };
    static void line(int contract, const Line& l)
    {
        ExecuteCompanySql(u"INSERT INTO Bookings (GroupNumber, Status, ItemPrice, HourTotalAmount, ReceiptTotal, "
                          u"RefundTotal, ForfeitTotal, DepositPaid) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                          {Variant(contract), Variant(l.status), Variant(l.price), Variant(l.hours), Variant(l.receipts),
                           Variant(l.refunds), Variant(l.forfeits), Variant(l.deposits)});
    }
    // Belongs to the contract as a whole, not to one of its lines.
    static void cost(int contract, double amount)
    {
        ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Amount) VALUES (?, ?)"_s,
                          {Variant(contract), Variant(amount)});
    }
    // The price carries its own sign: invoices are written positive and payments negative, and the
    // balance is their sum.
    static void document(const char* client, int type, double price)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (CustCode, TransactionType, Price1) VALUES (?, ?, ?)"_s,
                          {Variant(client), Variant(static_cast<std::int16_t>(type)), Variant(price)});
    }

    // The four amounts mean different things in the two reports. For the credit limit they are
    // limit, balance, amount on rent, and what is left of the limit; for on rent due they are
    // charged, received, deposits and still due. The credit limit rows have no item, which leaves
    // two spaces after the code.
    static QStringList shown(const std::vector<CustomerAccountRow>& rows)
    {
        QStringList out;
        for (const CustomerAccountRow& r : rows)
            out << QStringList{r.code, r.item, r.kestraDue.toFixed(), r.pastelDue.toFixed(), r.deposits.toFixed(),
                               r.branchDue.toFixed()}
                       .join(u' ');
        return out;
    }
};

TEST_F(CustomerAccountReportsTest, CreditLimitListsOnlyCustomersPastTheirLimitWithAContractOnRent)
{
    // EXACT: 60 owed + 40 on rent = limit 100, not listed; CENT one cent more.
    customer("EXACT", Variant(100));
    document("EXACT", 14, 60);
    contract(1, "EXACT");
    // Item price and hour amount add up, so this line puts 30 + 10 = 40 on rent.
    line(1, {.price = 30, .hours = 10});
    customer("CENT", Variant(100));
    document("CENT", 14, 60.01);
    contract(2, "CENT");
    line(2, {.price = 30, .hours = 10});
    // NOLIM: an empty limit counts 0; the cancelled line adds nothing, the cost adds 5.
    customer("NOLIM", Variant());
    contract(3, "NOLIM");
    line(3, {.price = 20, .hours = 0});
    line(3, {.price = 500, .hours = 0, .status = "C"});
    cost(3, 5);
    // OWES: over the limit on its balance alone, but its contract is invoiced: not listed.
    customer("OWES", Variant(10));
    document("OWES", 0, 500);
    contract(4, "OWES", "L", "INV1");
    line(4, {.price = 20, .hours = 0});
    // CANC: all lines cancelled, so neither they nor the costs count.
    customer("CANC", Variant(1));
    contract(5, "CANC");
    line(5, {.price = 20, .hours = 0, .status = "C"});
    cost(5, 50);
    // PAID: payments above the invoices lower the total.
    customer("PAID", Variant(20));
    document("PAID", 14, 100);
    // 100 invoiced less 150 paid leaves a balance of -50. With 80 on rent the total is 30, ten
    // past the limit of 20, hence the -10.00 in the last column.
    document("PAID", 1, -150);
    contract(6, "PAID");
    line(6, {.price = 80, .hours = 0});
    // RET: returned contracts do not count.
    customer("RET", Variant(1));
    contract(7, "RET", "R");
    line(7, {.price = 80, .hours = 0});

    // Sorted because the order of the rows is not what this test is about.
    QStringList rows = shown(CreditLimitRows(QString()));
    rows.sort();
    // The last column is the limit less balance less rent: for CENT 100 - 60.01 - 40 = -0.01.
    EXPECT_EQ(rows, (QStringList{u"CENT  100.00 60.01 40.00 -0.01"_s, u"NOLIM  0.00 0.00 25.00 -25.00"_s,
                                 u"PAID  20.00 -50.00 80.00 -10.00"_s}));
}

// Both customers pass their limit of 0 by the same 10, so the interval alone decides who is
// listed. An empty text keeps both.
TEST_F(CustomerAccountReportsTest, CreditLimitKeepsTheChosenBillingInterval)
{
    customer("MONTH", Variant(0), false, 0);
    customer("NONE", Variant(0), false, -1);
    contract(1, "MONTH");
    line(1, {.price = 10, .hours = 0});
    contract(2, "NONE");
    line(2, {.price = 10, .hours = 0});
    const auto codes = [](const QString& interval) {
        QStringList out;
        for (const CustomerAccountRow& r : CreditLimitRows(interval))
            out << r.code;
        out.sort();
        return out;
    };
    EXPECT_EQ(codes(QString()), (QStringList{u"MONTH"_s, u"NONE"_s}));
    EXPECT_EQ(codes(u"No Month End"_s), QStringList{u"NONE"_s});
    EXPECT_EQ(codes(u"On Month End"_s), QStringList{u"MONTH"_s});
    EXPECT_EQ(BillingIntervals().size(), 5);
}

// Unlike the credit limit report, this one counts cancelled lines and lists invoiced contracts
// while they are on rent. The corporate customer's contract and the returned one are left out, so
// five contracts give three rows.
TEST_F(CustomerAccountReportsTest, OnRentDueGivesEveryCashContractOnRentWithItsFigures)
{
    customer("B", Variant(0));
    customer("A", Variant(0));
    customer("CORP", Variant(0), true);
    // B 10: 100 charged in two lines (one cancelled, still counted) and 15 of costs, 60 received,
    // a refund of 100 and a forfeit of 50, 200 of deposits.
    contract(10, "B");
    line(10, {.price = 60, .hours = 10, .receipts = 210, .refunds = 100, .forfeits = 50, .deposits = 200});
    line(10, {.price = 30, .hours = 0, .status = "C"});
    cost(10, 15);
    // A 11: nothing at all; A 12 invoiced but still on rent and overpaid.
    contract(11, "A");
    contract(12, "A", "L", "INV9");
    line(12, {.price = 40, .hours = 0, .receipts = 50});
    contract(13, "CORP");
    line(13, {.price = 40, .hours = 0});
    contract(14, "B", "R");

    const QStringList rows = shown(OnRentDueRows());
    ASSERT_EQ(rows.size(), 3);
    // Rows come in order of customer code, A before B although B was inserted first. The order of
    // A's two contracts is left open, so they are looked for by content.
    EXPECT_TRUE(rows[0].startsWith(u"A "_s) && rows[1].startsWith(u"A "_s));
    EXPECT_TRUE(rows.contains(u"A 11 0.00 0.00 0.00 0.00"_s));
    EXPECT_TRUE(rows.contains(u"A 12 40.00 50.00 0.00 -10.00"_s));
    // Charged is 60 + 10 + 30 + 15 = 115, received 210 - 100 - 50 = 60, and 55 remains due.
    // Deposits of 200 less the refund of 100 show as 100.
    EXPECT_EQ(rows[2], u"B 10 115.00 60.00 100.00 55.00"_s);
}

TEST_F(CustomerAccountReportsTest, TheDesignerHeadsTheReportAndTakesTheRows)
{
    // This fixture does not pin the clock itself, so the test sets it and has to release it at the
    // end.
    clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 5)));
    crCustomerCreditLimit report;
    report.dateFrom = DateTime::fromDate(QDate(2024, 3, 20));
    report.dateTo = report.dateFrom;
    db::RecordsetPtr data = CustomerAccountReportData({{u"C1"_s, u"One"_s, {}, {}, {}, {}, Currency::fromInt(-5)}}, false);
    report.GenerateReport(data);
    // GenerateReport takes the recordset over and leaves the caller's pointer empty, so the data
    // cannot be used again after the call.
    EXPECT_FALSE(data);
    EXPECT_EQ(report.object(u"txtHeading"_s).text, u"CUSTOMERS EXCEEDING ALLOCATED CREDIT LIMIT"_s);
    EXPECT_EQ(report.object(u"txtPeriod"_s).text, u"Report for the period 20 March 2024 to 20 March 2024"_s);
    EXPECT_EQ(report.object(u"txtSearch"_s).text, u"Billing Inteval: All"_s);
    // Headings need no data: SetHeaderTexts() fills them from the members, so BillingInterval has
    // to be set first. An empty interval, as in the report above, is shown as All.
    crCustomerOnRentDue due;
    due.BillingInterval = u"On 25th Day"_s;
    due.SetHeaderTexts();
    EXPECT_EQ(due.object(u"txtHeading"_s).text, u"CASH CUSTOMERS ON RENT DUE"_s);
    EXPECT_EQ(due.object(u"txtSearch"_s).text, u"Billing Inteval: On 25th Day"_s);
    // Failed EXPECT checks do not leave the test, so this line is still reached after one.
    clock::unpin();
}

} // namespace
} // namespace qb

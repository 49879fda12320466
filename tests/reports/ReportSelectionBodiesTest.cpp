/*
 * Runs the bodies of several selected reports against a seeded company database: deposit interest,
 * unallocated funds and negative receipts, and also checks the heading of the landlord statement.
 * The first two return a ReportPage whose HTML lines are counted with linesEqual() and rowsWith();
 * the negative receipts report fills a recordset that is read back row by row. The fixture pins
 * the clock and seeds three customers, one with a percent sign in its code, and the tests add
 * their own contracts, deposits and transactions. The heading test needs no database and stands
 * outside the fixture.
 */
#include "reports/CustomerRangeSelection.h"
#include "reports/DepositInterestStatement.h"
#include "reports/UnallocatedFundsReport.h"
#include "reports/crCustNegReceipts.h"

#include "bookings/BookingFixture.h"
#include "customers/collCustomers.h"
#include "platform/report/Layout.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ReportSelectionBodiesTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 0)));
        // As a LIKE pattern, A%C would also match ABC. The tests select both codes, or A%C alone,
        // to show that each customer gets just its own rows.
        for (const char* sql : {"INSERT INTO CustomerMaster (Number, Description) VALUES ('ABC', 'Abbot & Co')",
                                "INSERT INTO CustomerMaster (Number, Description) VALUES ('A%C', 'Percent')",
                                "INSERT INTO CustomerMaster (Number, Description) VALUES ('BCD', 'Bee Cee')"})
            ExecuteCompanySql(QString::fromLatin1(sql));
    }
    void TearDown() override { clock::unpin(); }

    // Loads every customer once and copies the wanted ones into a new collection in the order of
    // the codes. The codes passed in must be among those seeded in SetUp.
    static collCustomers customers(const QStringList& codes)
    {
        collCustomers all;
        all.LoadAllCustomers();
        collCustomers chosen;
        for (const QString& code : codes)
            chosen.Add(all.GetCustomer(code));
        return chosen;
    }
    // Counts lines that are exactly this text, where rowsWith() below accepts it anywhere in a
    // line. The exact form can tell a cell on a line of its own from the same cell inside a longer
    // row.
    static int linesEqual(const ReportPage& page, const QString& text)
    {
        return static_cast<int>(page.lines().count(text));
    }
    // A line counts once, however often the text occurs in it.
    static int rowsWith(const ReportPage& page, const QString& text)
    {
        int n = 0;
        for (const QString& line : page.lines())
            n += line.contains(text) ? 1 : 0;
        return n;
    }
    // Inserts one transaction header. The document number falls back to the id, so a test names it
    // only where the number itself matters. The paid date is ISO text and becomes a date without a
    // time.
    static void document(int id, const QString& customer, int type, const QString& paid, const char* amount,
                         const QString& number = {})
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, CustCode, TransactionType, PaymentDate, Price1, DocumentNum, "
                          u"BookingNum, GroupNum, ShiftNumber) VALUES (?, ?, ?, ?, ?, ?, 0, 0, 'S1')"_s,
                          {Variant(id), Variant(customer), Variant(type),
                           Variant(DateTime::fromDate(QDate::fromString(paid, Qt::ISODate))), Variant(Currency::fromDouble(std::stod(amount))),
                           Variant(number.isEmpty() ? QString::number(id) : number)});
    }
};

TEST_F(ReportSelectionBodiesTest, DepositInterestUpToTheFirstOfTheMonth)
{
    // Contract 1 of ABC: one deposit with interest on the cut-off day and after it, one unpaid;
    // contract 2, completed, with a deposit whose interest is nil; the customer "A%C" must not
    // pick up ABC's rows.
    for (const char* sql :
         {"INSERT INTO Contracts (Id, CustomerCode, DateStart, DateEnd, Completed) VALUES (1, 'ABC', #1/15/2023#, #12/31/2024#, False)",
          "INSERT INTO Contracts (Id, CustomerCode, DateStart, DateEnd, Completed) VALUES (2, 'ABC', #2/1/2023#, #2/28/2024#, True)",
          "INSERT INTO ContractDeposits (Id, ContractID, Amount, AmountPaid) VALUES (11, 1, 1000, 1000)",
          "INSERT INTO ContractDeposits (Id, ContractID, Amount, AmountPaid) VALUES (12, 1, 500, 0)",
          "INSERT INTO ContractDeposits (Id, ContractID, Amount, AmountPaid) VALUES (21, 2, 800, 400)",
          "INSERT INTO ContractDepositInterest (ContractDepositId, DateStart, Amount) VALUES (11, #2/1/2024#, 10)",
          "INSERT INTO ContractDepositInterest (ContractDepositId, DateStart, Amount) VALUES (11, #3/1/2024#, 5.5)",
          "INSERT INTO ContractDepositInterest (ContractDepositId, DateStart, Amount) VALUES (11, #3/2/2024#, 99)",
          "INSERT INTO ContractDepositInterest (ContractDepositId, DateStart, Amount) VALUES (12, #2/1/2024#, 50)",
          "INSERT INTO ContractDepositInterest (ContractDepositId, DateStart, Amount) VALUES (21, #2/1/2024#, 3)",
          "INSERT INTO ContractDepositInterest (ContractDepositId, DateStart, Amount) VALUES (21, #2/2/2024#, -3)"})
        ExecuteCompanySql(QString::fromLatin1(sql));
    // The cut-off day itself counts: 10 from 1 February plus 5.50 from 1 March gives 15.50, and
    // the 99 of 2 March stays out.
    EXPECT_EQ(GetAccruedDepositInterest(11, DateTime::fromDate(QDate(2024, 3, 1))), Currency::fromDouble(15.5));
    // A deposit that doesn't exist has accrued zero; it is not an error.
    EXPECT_EQ(GetAccruedDepositInterest(99, DateTime::fromDate(QDate(2024, 3, 1))), Currency());

    DepositInterestRequest r;
    r.Month = 3;
    r.Year = 2024;
    r.MonthText = u"March"_s;
    r.YearText = u"2024"_s;
    r.PrintedAt = clock::now();
    // Of the three deposits just number 11 may appear. Number 12 has 50 of interest but nothing
    // paid, and the interest of number 21 is 3 - 3 = 0.
    const ReportPage page = DepositInterestStatement(customers({u"ABC"_s, u"A%C"_s}), r);
    EXPECT_EQ(rowsWith(page, u"<div>REPORT FOR THE MONTH OF MARCH 2024</div>"_s), 1);
    EXPECT_EQ(rowsWith(page, u"<td>ABC - Abbot &amp; Co</td>"_s), 1);
    EXPECT_EQ(rowsWith(page, u"<td align='center'>-</td>"_s), 1);   // contract 1 is not completed
    // The currency format depends on the regional settings, so the expected text is made with the
    // same format instead of being written out.
    const QString interest = vbFormat(Variant(Currency::fromDouble(15.5)), u"Currency"_s);
    EXPECT_EQ(linesEqual(page, u"<td class='currency'>"_s + interest + u"</td>"_s), 1);
    // The total repeats the one interest row. Had the unpaid deposit been counted, it would be
    // 65.50.
    EXPECT_EQ(rowsWith(page, u"<b>Total Interest</b></td><td class='currency'>"_s + interest + u"</td></tr>"_s), 1);

    // Before any interest: the heading row only, no total.
    r.Month = 1;
    // The cut-off is now 1 January 2024, a month before the earliest interest row, and the page
    // must still be closed properly.
    const ReportPage empty = DepositInterestStatement(customers({u"ABC"_s}), r);
    EXPECT_EQ(linesEqual(empty, u"<tr>"_s), 0);
    EXPECT_EQ(rowsWith(empty, u"Total Interest</b>"_s), 0);
    EXPECT_EQ(empty.lines().last(), u"</html>"_s);
}

TEST_F(ReportSelectionBodiesTest, UnallocatedFundsPerCustomerWithTheGrandTotal)
{
    // The numbers run against the ids and dates: R9 has the lower id and was paid first, yet R1 is
    // expected before it. The two amounts cancel out, which leaves ABC with a balance of zero.
    document(1, u"ABC"_s, 1, u"2024-03-05"_s, "100", u"R9"_s);
    document(2, u"ABC"_s, 1, u"2024-03-06"_s, "-100", u"R1"_s);
    document(3, u"BCD"_s, 1, u"2024-03-07"_s, "40", u"R5"_s);
    document(4, u"BCD"_s, 1, u"2024-04-07"_s, "1000", u"R6"_s);   // outside the period
    // This customer is neither in the master table nor among the chosen ones, so its 7 must not
    // reach the total.
    document(5, u"GONE"_s, 1, u"2024-03-07"_s, "7", u"R7"_s);
    for (const char* sql : {"INSERT INTO CustomerUnallocatedFunds (Number, Amount, TransactionId) VALUES ('ABC', 100, 1)",
                            "INSERT INTO CustomerUnallocatedFunds (Number, Amount, TransactionId) VALUES ('ABC', -100, 2)",
                            "INSERT INTO CustomerUnallocatedFunds (Number, Amount, TransactionId) VALUES ('BCD', 40, 3)",
                            "INSERT INTO CustomerUnallocatedFunds (Number, Amount, TransactionId) VALUES ('BCD', 1000, 4)",
                            "INSERT INTO CustomerUnallocatedFunds (Number, Amount, TransactionId) VALUES ('GONE', 7, 5)"})
        ExecuteCompanySql(QString::fromLatin1(sql));
    UnallocatedFundsRequest r;
    r.From = DateTime::fromDate(QDate(2024, 3, 1));
    r.To = DateTime::fromDate(QDate(2024, 3, 31));
    r.PrintedAt = clock::now();
    const collCustomers chosen = customers({u"ABC"_s, u"A%C"_s, u"BCD"_s});

    struct Case {
        bool onlyBalances;
        int sort;
        int abcRows;
        QStringList order;
    };
    // Rows stay grouped by customer, so R5 of BCD follows R9 of ABC. With only balances wanted,
    // ABC disappears because 100 - 100 leaves nothing.
    const Case cases[] = {
        {false, 0, 2, {u"R1"_s, u"R9"_s, u"R5"_s}},
        {false, 1, 2, {u"R1"_s, u"R9"_s, u"R5"_s}},
        {true, 0, 0, {u"R5"_s}},
    };
    for (const Case& c : cases) {
        // The trace number is the sort index, plus 10 when only balances are wanted.
        SCOPED_TRACE(c.sort + (c.onlyBalances ? 10 : 0));
        r.OnlyBalances = c.onlyBalances;
        r.SortIndex = c.sort;
        const ReportPage page = UnallocatedFundsReport(chosen, r);
        EXPECT_EQ(rowsWith(page, u"<td align='left'>ABC - Abbot &amp; Co</td>"_s), c.abcRows);
        QStringList order;
        // The opening tag is 17 characters long, so mid(17, 2) takes the two characters of the
        // receipt number that follow it.
        for (const QString& line : page.lines())
            if (line.startsWith(u"<td align='left'>R"_s))
                order << line.mid(17, 2);
        EXPECT_EQ(order, c.order);
        // The same total either way; the period's edge and other customers stay out.
        EXPECT_EQ(rowsWith(page, u"<td align='right'><b>40.00</b></td>"_s), 1);
    }
    r.From = DateTime::fromDate(QDate(2025, 1, 1));
    r.To = DateTime::fromDate(QDate(2025, 1, 31));
    const ReportPage none = UnallocatedFundsReport(chosen, r);
    // A period without receipts still prints the grand total, as zero.
    EXPECT_EQ(rowsWith(none, u"<td align='right'><b>0.00</b></td>"_s), 1);
    EXPECT_EQ(rowsWith(none, u"<td>&nbsp;</td>"_s), 6);
}

TEST_F(ReportSelectionBodiesTest, NegativeReceiptsInTheChosenOrder)
{
    // Paid on the last day of the period used below, so it shows that dateTo is included.
    document(30, u"ABC"_s, 10, u"2024-03-10"_s, "-5", u"DOCUMENT-0030"_s);
    document(20, u"ABC"_s, 10, u"2024-02-02"_s, "-50");
    document(10, u"BCD"_s, 10, u"2024-03-01"_s, "-20");
    document(40, u"ABC"_s, 1, u"2024-03-01"_s, "-1");     // a receipt, not a negative one
    document(50, u"A%C"_s, 10, u"2024-03-01"_s, "-2");
    document(60, u"ABC"_s, 10, u"2024-04-01"_s, "-3");     // after the period

    // Runs the report for the given customer codes and returns the transaction ids and document
    // numbers in report order. The codes are pasted between quotes into the SQL, so they must not
    // hold a quote themselves. The recordset is handed to the report before GenerateReport(), and
    // the rows are read only when DisplayReport() says there is something to show; otherwise both
    // lists stay empty.
    const auto run = [](const QStringList& numbers, std::int16_t sortId) {
        const db::RecordsetPtr rs = db::RecordsetPtr(OpenCompanyRecordset(
            u"SELECT Number FROM CustomerMaster WHERE Number IN ('"_s + numbers.join(u"','"_s) + u"') ORDER BY Number"_s,
            db::CursorType::Static, db::LockType::ReadOnly));
        crCustNegReceipts report;
        report.dateFrom = DateTime::fromDate(QDate(2024, 2, 1));
        report.dateTo = DateTime::fromDate(QDate(2024, 3, 10));
        report.Customers = rs;
        report.SortId = sortId;
        report.GenerateReport();
        QList<std::int32_t> ids;
        QStringList documents;
        if (report.DisplayReport())
            for (report.data()->moveFirst(); !report.data()->eof(); report.data()->moveNext()) {
                ids << report.data()->value(u"TransId"_s).toInt32();
                documents << report.data()->value(u"DocumentNum"_s).toString();
            }
        return std::pair{ids, documents};
    };
    // Day-first text would put 1 March before 2 February; the dates keep their order.
    EXPECT_EQ(run({u"ABC"_s, u"BCD"_s}, 4).first, (QList<std::int32_t>{20, 10, 30}));
    // Sort 0 follows the transaction ids. Transaction 40 has another type and 60 lies after the
    // period, so neither shows up in any of these orders.
    EXPECT_EQ(run({u"ABC"_s, u"BCD"_s}, 0).first, (QList<std::int32_t>{10, 20, 30}));
    // This sequence is also that of the amounts: -50, -20 and -5.
    EXPECT_EQ(run({u"ABC"_s, u"BCD"_s}, 7).first, (QList<std::int32_t>{20, 10, 30}));
    // "%" in a code is a character, not a pattern.
    EXPECT_EQ(run({u"A%C"_s}, 0).first, QList<std::int32_t>{50});
    // The whole document number is kept.
    crCustNegReceipts layoutCheck;
    // Each field has a layout object named after it with a 1 at the end, and object() throws for a
    // name the layout doesn't hold.
    for (const QString& name : crCustNegReceipts::FieldNames())
        EXPECT_NO_THROW(layoutCheck.object(name + u"1"_s)) << name.toStdString();
    for (const char* name : {"txtHeading", "txtDate", "txtPeriod", "Text4"})
        EXPECT_NO_THROW(layoutCheck.object(QString::fromLatin1(name))) << name;
    // Transaction 20 was inserted without a number of its own, so its id stands in; the longer
    // number must come back uncut.
    EXPECT_EQ(run({u"ABC"_s}, 0).second, (QStringList{u"20"_s, u"DOCUMENT-0030"_s}));

    // The message has to be announced before the run that raises it.
    test::prompts().expectMsgBox(u"No results found"_s);
    EXPECT_TRUE(run({u"NOBODY"_s}, 0).first.isEmpty());
    EXPECT_EQ(test::prompts().recorded().back().title, u"No Results"_s);
}

TEST(LandlordStatementHeading, NamesThePeriodByItsMonths)
{
    struct Case {
        QDate from, to;
        const char* start;
        bool yearly;
    };
    // Twelve months make a year wherever they start: December 2023 to November 2024 is yearly,
    // while eleven or thirteen months are periodic. A range that runs backwards also counts as
    // periodic, and a single month is named by itself.
    const Case cases[] = {
        {{2024, 3, 1}, {2024, 3, 31}, "LANDLORD MONTHLY REPORT FOR MARCH 2024", false},
        {{2024, 3, 1}, {2024, 5, 31}, "LANDLORD PERIODIC REPORT FROM ", false},
        {{2024, 1, 1}, {2024, 11, 30}, "LANDLORD PERIODIC REPORT FROM ", false},
        {{2024, 1, 1}, {2024, 12, 31}, "LANDLORD YEARLY REPORT FROM ", true},
        {{2023, 12, 1}, {2024, 11, 30}, "LANDLORD YEARLY REPORT FROM ", true},
        {{2023, 12, 1}, {2024, 12, 31}, "LANDLORD PERIODIC REPORT FROM ", false},
        {{2024, 5, 1}, {2024, 3, 31}, "LANDLORD PERIODIC REPORT FROM ", false},
    };
    for (const Case& c : cases) {
        const StatementHeading h = LandlordStatementHeading(DateTime::fromDate(c.from), DateTime::fromDate(c.to));
        // Just the start is compared, because the periodic and yearly headings go on with text
        // that the table leaves out.
        EXPECT_TRUE(h.Text.startsWith(QString::fromLatin1(c.start))) << h.Text.toStdString();
        EXPECT_EQ(h.YearlyReport, c.yearly) << c.from.toString(Qt::ISODate).toStdString();
    }
}

} // namespace
} // namespace qb

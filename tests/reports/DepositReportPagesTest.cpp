/*
 * Checks the deposit list pages and the deposit balance pages against a small company database
 * filled with hand-made contracts. A base fixture writes contracts 1 to 8 with a deposit for each;
 * a derived one adds customers, booking lines and payment documents on top. The tests build a set
 * of choices, let a report writer fill a page, and judge it by the contract numbers in its rows or
 * by its whole text against a stored reference. Both kinds of check rest on the same rows, so
 * changing one contract or deposit can shift expected lists and references together.
 */
#include "reports/DepositBalancePages.h"
#include "reports/DepositReportPages.h"

#include "bookings/BookingFixture.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Contract n is tied to its deposit through the container n + 10, so expected lists name contracts
// while UPDATE statements name deposits: ResNum 11 is the deposit of contract 1.
class DepositReportPagesTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // number, status, start, end, description, container, invoice, branch, contract id
        contract(1, u"D"_s, u"1 March 2024"_s, u"5 March 2024"_s, u"'Ann <b>Co</b>'"_s, 11, u""_s, 100, u"'K1'"_s);
        contract(2, u"L"_s, u"31 March 2024"_s, u"10 April 2024"_s, u"'Bo'"_s, 12, u""_s, 100, u"'K2'"_s);
        contract(3, u"A"_s, u"20 February 2024"_s, u"1 March 2024"_s, u"Null"_s, 13, u"'INV3'"_s, 100, u"'K3'"_s);
        contract(4, u"A"_s, u"10 March 2024"_s, u"12 March 2024"_s, u"'Di'"_s, 14, u"'INV4'"_s, 100, u"'K4'"_s);
        contract(5, u"A"_s, u"1 April 2024"_s, u"3 April 2024"_s, u"'Ed'"_s, 15, u"'INV5'"_s, 100, u"Null"_s);
        contract(6, u"C"_s, u"1 March 2024"_s, u"2 March 2024"_s, u"'Fay'"_s, 16, u""_s, 100, u"'K6'"_s);
        // The one contract in branch 200, which tells a one-branch run from a run over all
        // branches.
        contract(7, u"P"_s, u"1 March 2024"_s, u"2 March 2024"_s, u"'Gus'"_s, 17, u""_s, 200, u"'K7'"_s);
        contract(8, u"L"_s, u"1 April 2024"_s, u"2 April 2024"_s, u"'Hal'"_s, 18, u""_s, 100, u"'K8'"_s);
        // res, amount, paid, refund, raised, applied, refunded, raised date, due, completed
        deposit(11, 500, 200, 0, true, false, false, u"#1 March 2024#"_s, u"Null"_s, u"Null"_s);
        deposit(12, 300, 300, 0, true, false, false, u"#1 March 2024#"_s, u"#2 March 2024#"_s, u"#2 March 2024 10:30#"_s);
        // The refund of 450 exceeds the 400 paid while Refunded stays False, which shows that a
        // refund amount alone does not bring a contract onto the refunded page.
        deposit(13, 400, 400, 450, true, true, false, u"#20 February 2024#"_s, u"Null"_s, u"#1 March 2024#"_s);
        deposit(14, 250, 250, 250, true, false, true, u"#10 March 2024#"_s, u"Null"_s, u"Null"_s);
        deposit(15, 600, 600, 0, true, false, false, u"#1 April 2024#"_s, u"Null"_s, u"Null"_s);
        // Raised and unpaid like deposit 17, but its contract 6 has status C, which keeps it off
        // the raised page.
        deposit(16, 100, 0, 0, true, false, false, u"#1 March 2024#"_s, u"Null"_s, u"Null"_s);
        deposit(17, 700, 0, 0, true, false, false, u"#1 March 2024#"_s, u"Null"_s, u"Null"_s);
        deposit(18, 50, 50, 0, true, false, false, u"#1 April 2024#"_s, u"Null"_s, u"Null"_s);
    }

    static void contract(int number, const QString& status, const QString& start, const QString& end, const QString& desc,
                         int container, const QString& invoice, int branch, const QString& contractId)
    {
        // Description and contract id come with their own quotes, so a caller can pass Null.
        // Status, dates and invoice number get their delimiters from the statement; the invoice is
        // stripped of quotes first, so an empty argument is stored as an empty string and not as
        // Null.
        ExecuteCompanySql(u"INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, ClientCode, "
                          u"ClientDescription, BookingContainer, InvoiceNum, BranchId, ContractID, CNAmount) VALUES (%1, "
                          u"'Site', '%2', #%3#, #%4#, 'C1', %5, %6, '%7', %8, %9, 0)"_s.arg(number)
                              .arg(status, start, end, desc)
                              .arg(container)
                              .arg(QString(invoice).remove(u'\''))
                              .arg(branch)
                              .arg(contractId));
    }
    static void deposit(int res, int amount, int paid, int refund, bool raised, bool applied, bool refunded,
                        const QString& raisedOn, const QString& due, const QString& completed)
    {
        // Flags become SQL words here, while the dates arrive ready written, with their # marks or
        // as Null, and go in as they are.
        const auto b = [](bool v) { return v ? u"True"_s : u"False"_s; };
        // arg() fills the lowest-numbered marker still left, so the chain must keep the column
        // order: four single calls fill %1 to %4, and the last call fills %5 to %10 in one step.
        ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount, AmountPaid, RefundAmount, Raised, Applied, Refunded, "
                          u"DateRaised, DateDue, DateCompleted) VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10)"_s.arg(res)
                              .arg(amount)
                              .arg(paid)
                              .arg(refund)
                              .arg(b(raised), b(applied), b(refunded), raisedOn, due, completed));
    }

    static DepositReportChoices choices(std::int32_t branch = AllBranchesId)
    {
        DepositReportChoices c;
        c.BranchId = branch;
        // Any branch number other than AllBranchesId gets this same text; its & and < put markup
        // characters into the name handed to the writers.
        c.BranchText = branch == AllBranchesId ? u"All Branches,  All Branches"_s : u"Leeds & <York>"_s;
        c.From = DateTime::fromDate(QDate(2024, 3, 1));
        c.To = DateTime::fromDate(QDate(2024, 3, 31));
        return c;
    }

    // The contract numbers of the page's rows: the first cell after each "<tr>" of the list.
    static QStringList rows(const ReportPage& page)
    {
        QStringList out;
        const QStringList& l = page.lines();
        const qsizetype head = l.indexOf(u"</tr>"_s);
        // Stopping one line early keeps l[i + 1] in range. A row whose first cell opens with
        // something other than an align attribute, such as a width, is passed over.
        for (qsizetype i = head + 1; i + 1 < l.size(); ++i)
            if (l[i] == u"<tr>"_s && l[i + 1].startsWith(u"<td align="_s))
                out << QString(l[i + 1]).remove(u"<td align='Left'>"_s).remove(u"</td>"_s);
        return out;
    }

    static void compareWithReference(const ReportPage& page, const QString& name)
    {
        // Lines are joined with CR LF and the last one is closed with it too. The file is opened
        // without text translation, so a stored reference must hold the same line endings.
        const QString text = page.lines().join(u"\r\n"_s) + u"\r\n"_s;
        const QString path = QStringLiteral(QT_TESTCASE_SOURCEDIR) + u"/reports/reference/"_s + name + u".html"_s;
        QFile file(path);
        // With the variable set, even to an empty value, the reference is overwritten and nothing
        // is compared, so such a run proves nothing about the page.
        if (qEnvironmentVariableIsSet("QB_WRITE_REFERENCE")) {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(text.toUtf8());
        } else {
            // A failed ASSERT leaves this helper but not the calling test: a missing reference
            // marks the test as failed, and the test goes on to its next page.
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            EXPECT_EQ(text.toStdString(), QString::fromUtf8(file.readAll()).toStdString()) << name.toStdString();
        }
    }
};

TEST_F(DepositReportPagesTest, ListPagesAgainstTheirReferences)
{
    using Writer = bool (*)(const DepositReportChoices&, ReportPage&);
    // The four writers share one signature and return whether they wrote a page, so one table can
    // drive them. The name serves both as reference file name and as failure label.
    const std::vector<std::pair<QString, Writer>> pages{{u"DepositsRaised"_s, &WriteRaisedDepositsReport},
                                                        {u"DepositsApplied"_s, &WriteAppliedDepositsReport},
                                                        {u"DepositsRefunded"_s, &WriteRefundedDepositsReport},
                                                        {u"DepositsPaid"_s, &WritePaidDepositsReport}};
    for (const auto& [name, writer] : pages) {
        ReportPage page;
        EXPECT_TRUE(writer(choices(100), page)) << name.toStdString();
        compareWithReference(page, name);
    }
    ReportPage invoiced;
    WriteInvoicedNotAppliedReport(choices(100), invoiced);
    compareWithReference(invoiced, u"DepositsInvoicedNotApplied"_s);
}

TEST_F(DepositReportPagesTest, RowsByBranchPeriodAndHistoricBox)
{
    // One run of a writer: the branch and historic box it is given, and the contract numbers
    // expected in page order.
    struct Case {
        const char* what;
        bool (*writer)(const DepositReportChoices&, ReportPage&);
        std::int32_t branch;
        bool historic;
        QStringList expected;
    };
    // Without the historic box the raised page leaves out deposits paid in full: 1 (200 of 500)
    // and 7 (0 of 700) stay, while 2 (300 of 300) and 4 (250 of 250) go. The paid page is the
    // reverse, so 1 is missing there.
    const std::vector<Case> cases{
        {"raised, one branch", &WriteRaisedDepositsReport, 100, false, {u"1"_s}},
        {"raised, all branches", &WriteRaisedDepositsReport, AllBranchesId, false, {u"1"_s, u"7"_s}},
        // Every raised deposit not cancelled, paid or not, whatever the period.
        {"raised, historic", &WriteRaisedDepositsReport, AllBranchesId, true,
         {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"7"_s, u"8"_s}},
        // 2 starts on the end date, 3 ends on the start date; 8 and 5 start after it.
        {"paid", &WritePaidDepositsReport, AllBranchesId, false, {u"2"_s, u"3"_s, u"4"_s}},
        // Ends on the start date.
        {"applied", &WriteAppliedDepositsReport, AllBranchesId, false, {u"3"_s}},
        {"refunded", &WriteRefundedDepositsReport, AllBranchesId, false, {u"4"_s}},
    };
    for (const Case& k : cases) {
        DepositReportChoices c = choices(k.branch);
        c.Historic = k.historic;
        ReportPage page;
        EXPECT_TRUE(k.writer(c, page)) << k.what;
        EXPECT_EQ(rows(page), k.expected) << k.what;
    }
    // Contracts 3, 4 and 5 carry invoice numbers. 4 is listed although its deposit is refunded,
    // and 5 although it starts on 1 April, after the period.
    ReportPage invoiced;
    WriteInvoicedNotAppliedReport(choices(), invoiced);
    // 3 is applied; 5 has no contract id.
    EXPECT_EQ(rows(invoiced), (QStringList{u"K4 / 4"_s, u" / 5"_s}));
}

TEST_F(DepositReportPagesTest, NothingFoundLeavesThePageEmptyButInvoicedIsAlwaysWritten)
{
    // The contracts stay, so this tries contracts without deposits rather than an empty database.
    ExecuteCompanySql(u"DELETE FROM Deposits"_s);
    for (auto writer : {&WriteRaisedDepositsReport, &WriteAppliedDepositsReport, &WriteRefundedDepositsReport,
                        &WritePaidDepositsReport}) {
        ReportPage page;
        EXPECT_FALSE(writer(choices(), page));
        EXPECT_TRUE(page.lines().isEmpty());
    }
    ReportPage invoiced;
    WriteInvoicedNotAppliedReport(choices(), invoiced);
    // Joined with line feeds, so the label and its amount, which are two page lines, can be
    // searched for as one text.
    const QString text = invoiced.lines().join(u'\n');
    EXPECT_TRUE(text.contains(u"Grand Total :</u></b></font></td>\n<td width='15%' align='Right'>0.00</td>"_s));
}

TEST_F(DepositReportPagesTest, ZeroTestedTotalWritesNoTotals)
{
    // These deposits belong to contracts 2, 3 and 4. With amount and paid both 0 they still count
    // as paid and keep their rows, but the totals are dropped. The refunds of 450 and 250 stay in
    // the table and do not bring the totals back.
    ExecuteCompanySql(u"UPDATE Deposits SET Amount = 0, AmountPaid = 0 WHERE ResNum IN (12, 13, 14)"_s);
    ReportPage page;
    ASSERT_TRUE(WritePaidDepositsReport(choices(), page));
    EXPECT_EQ(rows(page), (QStringList{u"2"_s, u"3"_s, u"4"_s}));
    EXPECT_FALSE(page.lines().join(u'\n').contains(u"Grand Total"_s));
}

// A date never set is stored as the zero date: its cell is empty, as a null one is.
TEST_F(DepositReportPagesTest, ADateNeverSetGivesAnEmptyCell)
{
    ExecuteCompanySql(u"UPDATE Deposits SET DateRaised = #30 December 1899#, DateDue = #30 December 1899# "
                      u"WHERE ResNum = 11"_s);
    ReportPage page;
    ASSERT_TRUE(WriteRaisedDepositsReport(choices(), page));
    const QStringList& l = page.lines();
    EXPECT_FALSE(l.join(u'\n').contains(u"1899"_s));
    const qsizetype row = l.indexOf(u"<td align='Left'>1</td>"_s);
    // Guards the index arithmetic below: a missing row gives -1, and mid() would then compare
    // unrelated lines.
    ASSERT_GE(row, 0);
    // Number, description, start, raised, due: the last two empty.
    EXPECT_EQ(l.mid(row + 3, 2), (QStringList{u"<td align='Left'></td>"_s, u"<td align='Left'></td>"_s}));
}

// Adds what a balance needs: lines with price and receipts, a private and a corporate customer,
// extra costs and payment documents. Contracts 9 and 10 get no deposit row. The list page tests
// use the base fixture and run without these rows.
class DepositBalancePagesTest : public DepositReportPagesTest {
protected:
    void SetUp() override
    {
        DepositReportPagesTest::SetUp();
        ExecuteCompanySql(u"INSERT INTO CustomerMaster ([Number], Description, IsCorporateCustomer) VALUES ('C1', 'Ann', False)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster ([Number], Description, IsCorporateCustomer) VALUES ('C2', 'Corp', True)"_s);
        contract(9, u"L"_s, u"1 March 2024"_s, u"9 March 2024"_s, u"'Ivy'"_s, 19, u""_s, 100, u"'K9'"_s);
        contract(10, u"L"_s, u"1 March 2024"_s, u"9 March 2024"_s, u"'Corp'"_s, 20, u""_s, 100, u"'K10'"_s);
        // contract() writes the fixed client C1, so the move to the corporate customer has to
        // follow the insert.
        ExecuteCompanySql(u"UPDATE Groups SET ClientCode = 'C2' WHERE [Number] = 10"_s);
        ExecuteCompanySql(u"UPDATE Groups SET Status = 'A' WHERE [Number] = 8"_s);
        // booking, contract, status, price, receipts
        line(101, 1, u"A"_s, 1000, 200);    // confirmed: charges 0, holds 200
        line(102, 2, u"A"_s, 100, 300);     // two lines, costs 50 once: 350 - 500
        // Contract 2 in numbers: prices 100 + 200 and the extra cost of 50 make 350, receipts 300
        // + 200 make 500, so the balance is -150. Adding the cost once per line would give -100.
        line(103, 2, u"A"_s, 200, 200);
        line(104, 7, u"A"_s, 0, 100);       // deposit paid 0
        line(105, 8, u"A"_s, 50, 50);       // paid 50, balance exactly 0 for the liability page
        line(106, 9, u"A"_s, 500, 100);     // on hire without a deposit: owes 400
        line(107, 10, u"A"_s, 500, 0);      // corporate
        line(108, 3, u"P"_s, 0, 900);       // a provisional line: left out of the liability page
        ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Amount) VALUES (2, 50)"_s);
        // D2 is written before D1, and D0 has the earliest date but another transaction type.
        // Neither the order of writing nor the earliest date overall therefore gives the 3 March
        // expected for booking 12.
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (DocumentNum, BookingNum, TransactionType, PaymentDate) VALUES "
                          u"('D2', 12, 3, #4 March 2024#)"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (DocumentNum, BookingNum, TransactionType, PaymentDate) VALUES "
                          u"('D1', 12, 3, #3 March 2024#)"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (DocumentNum, BookingNum, TransactionType, PaymentDate) VALUES "
                          u"('D0', 12, 1, #1 March 2024#)"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (DocumentNum, BookingNum, TransactionType, PaymentDate) VALUES "
                          u"('D3', 11, 3, Null)"_s);
        // The same document number again, later: the first one written stays the first payment.
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (DocumentNum, BookingNum, TransactionType, PaymentDate) VALUES "
                          u"('D3', 11, 3, #5 March 2024#)"_s);
    }
    static void line(int booking, int group, const QString& status, int price, int receipts)
    {
        insertBooking(booking, u"DRILL"_s, status, u"1 March 2024"_s, u"5 March 2024"_s, group);
        // The other money columns are zeroed, so price and receipts decide what a line owes:
        // booking 106 owes 500 - 100 = 400.
        ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = %1, ReceiptTotal = %2, HourTotalAmount = 0, RefundTotal = 0, "
                          u"ForfeitTotal = 0 WHERE BookingNumber = %3"_s.arg(price)
                              .arg(receipts)
                              .arg(booking));
    }
};

TEST_F(DepositBalancePagesTest, PagesAgainstTheirReferences)
{
    ReportPage liability;
    EXPECT_TRUE(WriteDepositLiabilityReport(choices(), liability));
    // 1 holds 200 and 2 is 150 in credit. 3 is applied, 4 is refunded, 7 has paid nothing and 8
    // comes to 50 - 50 = 0, so these four are left out.
    EXPECT_EQ(rows(liability), (QStringList{u"1"_s, u"2"_s}));
    compareWithReference(liability, u"DepositsLiability"_s);
    ReportPage depleted;
    EXPECT_TRUE(WriteDepletedDepositsReport(choices(), depleted));
    // 9 owes 400. 10 owes 500 but belongs to the corporate customer and is left out.
    EXPECT_EQ(rows(depleted), QStringList{u"9"_s});
    compareWithReference(depleted, u"DepositsDepleted"_s);
    // The flat joins of SQL Server find the same contracts.
    SqlServerMode() = 1;
    ReportPage flat;
    // The result is kept and checked after the mode is back at 0, so the shared setting is
    // switched for this one call.
    const bool found = WriteDepletedDepositsReport(choices(), flat);
    SqlServerMode() = 0;
    EXPECT_TRUE(found);
    EXPECT_EQ(flat.lines(), depleted.lines());
}

TEST_F(DepositBalancePagesTest, NoContractsKeepsTheHeadOnlyAndNoneListedHasNoTotals)
{
    // Branch 300 has no contracts. The writer returns false yet leaves six head lines, unlike the
    // four deposit list writers, which leave the page empty.
    ReportPage page;
    EXPECT_FALSE(WriteDepositLiabilityReport(choices(300), page));
    EXPECT_EQ(page.lines().size(), 6);
    EXPECT_EQ(page.lines().last(), u"List all the deposits which have been partially or fully paid, but not yet applied or refunded."_s);
    // The result tells whether contracts were found, not whether one was listed: branch 200 has
    // contract 7, so it is true with no rows and no totals.
    ReportPage none;
    EXPECT_TRUE(WriteDepositLiabilityReport(choices(200), none));   // contract 7 has no deposit paid
    EXPECT_TRUE(rows(none).isEmpty());
    EXPECT_FALSE(none.lines().join(u'\n').contains(u"Grand Total"_s));
}

TEST_F(DepositBalancePagesTest, FirstPaymentDateTakesTheFirstDepositDocument)
{
    EXPECT_EQ(GetFirstDepositPaymentDate(u"BookingNum"_s, 12).toDate(), DateTime::fromDate(QDate(2024, 3, 3)));
    EXPECT_EQ(GetFirstDepositPaymentDate(u"BookingNum"_s, 99).toDate(), DateTime());
    // The first document of booking 11 has a Null date, and that Null is handed back; the later D3
    // of 5 March does not replace it. It differs from the zero date returned above for a booking
    // without documents.
    EXPECT_TRUE(GetFirstDepositPaymentDate(u"BookingNum"_s, 11).isNull());
}

} // namespace
} // namespace qb

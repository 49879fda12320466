/*
 * Checks the HTML summary of a shift and the hook that prints the detailed one. SetUp stores a
 * shift of user 7 under a supervisor shift of user 9, and each test adds the documents it needs.
 * ShiftSummaryLines returns the page as a list of lines, which the tests join to search for
 * fragments that run over several cells. The order of the lines is part of what is checked, since
 * a table row is spread over consecutive lines.
 */
#include "pos/ShiftReportSeams.h"
#include "pos/ShiftSummaryReport.h"

#include "platform/types/VbFormat.h"

#include "PosFixture.h"

using namespace Qt::StringLiterals;

namespace qb::test {

namespace {

// One TransactionHeader row: price is the document's own amount, and the last three members say
// how much of it came in by each means.
struct Doc {
    std::int32_t id;
    std::int32_t type;
    std::int32_t paymentType;
    const char* custCode;
    const char* price;
    const char* cash;
    const char* cheque;
    const char* bank;
};

void addDocument(const Doc& d)
{
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, ShiftNumber, TransactionType, PaymentType, CustCode, Price1, "_s
                      u"CashAmount, ChequeAmount, BankTransferAmount) VALUES (?, 'SFT00001', ?, ?, ?, ?, ?, ?, ?)"_s,
                      {Variant(d.id), Variant(d.type), Variant(d.paymentType), Variant(QString::fromUtf8(d.custCode)),
                       Variant(money(d.price)), Variant(money(d.cash)), Variant(money(d.cheque)), Variant(money(d.bank))});
}

// Formats and escapes an amount for comparison with the page, so that the expected text follows
// the currency settings in force instead of a fixed symbol.
QString cur(const char* amount) { return vbFormat(Variant(money(amount)), u"Currency"_s).toHtmlEscaped(); }

} // namespace

class ShiftSummary : public PosFixture {
protected:
    void SetUp() override
    {
        PosFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (9, 'Sue')"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, SupervisorShiftNumber) "_s
                          u"VALUES ('SFT00001', 7, 'SUP00001')"_s);
        // The supervisor's name is found by way of this row: the shift holds SUP00001, which leads
        // to user 9 and so to Sue.
        ExecuteCompanySql(u"INSERT INTO TransactionSupervisorShift (Number, UserID) VALUES ('SUP00001', 9)"_s);
    }
};

TEST_F(ShiftSummary, SixSectionsAndTheDeposit)
{
    // One or more documents for each section. The amounts are chosen so that the deposit comes to
    // zero: 100 cash and 50 cheque less 150 of unallocated funds. Document 2 would add 5 to the
    // cash if its negative price did not exclude it.
    const Doc docs[] = {
        {1, 0, 0, "", "100", "100", "0", "0"},
        {2, 0, 0, "", "-20", "5", "0", "0"},        // negative cash sale: left out
        {3, 8, 0, "C<&>", "50", "0", "50", "0"},
        {4, 8, 0, "", "-150", "0", "0", "0"},
        {5, 0, 0, "BANKCUST", "40", "0", "0", "40"},
        {6, 0, 1, "ACC", "30", "0", "0", "0"},
        {7, 7, 0, "", "10", "0", "0", "0"},
    };
    for (const Doc& d : docs)
        addDocument(d);

    const QStringList lines = ShiftSummaryReport::ShiftSummaryLines(u"SFT00001"_s);
    const QString page = lines.join(u'\n');
    EXPECT_TRUE(lines.contains(u"<font color='blue' size='4'><b>SHIFT SUMMARY - SUPERVISOR : Sue</b></font><br><br>"_s));
    EXPECT_TRUE(lines.contains(u"<font color='blue' size='3'><b>Shift Operator: Ann</b></font><br>"_s));

    // Each section table opens with its heading in bold, so the text between the first <b> and
    // </b> of such a line is the heading. Comparing the list checks both which sections appear and
    // their order, with the deposit between unallocated funds and bank transfers.
    QStringList headings;
    for (const QString& line : lines)
        if (line.startsWith(u"<table border='1'><tr><td"_s))
            headings << line.section(u"<b>"_s, 1, 1).section(u"</b>"_s, 0, 0);
    EXPECT_EQ(headings, (QStringList{u"Cash"_s, u"Cheque"_s, u"Unallocated Funds"_s, u"TOTAL DEPOSIT"_s,
                                     u"Bank Transfer"_s, u"Account Sales"_s, u"Payouts"_s}));

    EXPECT_FALSE(page.contains(u"<tr><td width='200'>2</td>"_s)) << "negative cash sale";
    // The markup characters in the customer code must be escaped, or they would break the table.
    EXPECT_TRUE(page.contains(u"<td width='200'>Acc C&lt;&amp;&gt; (Unallocated Funds)</td>"_s));
    EXPECT_TRUE(page.contains(u"<td width='200'>Acc BANKCUST</td>"_s));
    // A payout without a customer is shown as "Cash", and its price of 10 appears as -10.
    EXPECT_TRUE(page.contains(u"<td width='200'>Cash</td>\n<td align='right' width='200'>"_s + cur("-10") + u"</td></tr>"_s));
    EXPECT_TRUE(page.contains(u"<b>Cash Total</b></td><td align='right'><b>"_s + cur("100") + u"</b>"_s));
    // The -150 of document 4 is totalled as 150. Document 3, of the same type but with a positive
    // price, is listed as a cheque and does not change this total.
    EXPECT_TRUE(page.contains(u"<b>Unallocated Funds Total</b></td><td align='right'><b>"_s + cur("150") + u"</b>"_s));
    EXPECT_TRUE(page.contains(u"<td align='right' width='200'><b>"_s + cur("0") + u"</b></td></tr></table><br><br><br>"_s))
        << "cash and cheque less unallocated funds";
    EXPECT_EQ(lines.last(), u"</body></html>"_s);
}

TEST_F(ShiftSummary, EachRowShowsItsOwnDocumentsAccountAndAmount)
{
    // Two customers' account sales, an amount shared and one not: no row takes another's cells.
    const Doc docs[] = {
        {11, 0, 1, "ANN", "30", "0", "0", "0"},
        {12, 0, 1, "BOB", "30", "0", "0", "0"},
        {13, 0, 1, "ANN", "45.5", "0", "0", "0"},
    };
    for (const Doc& d : docs)
        addDocument(d);
    QStringList rows;
    const QStringList lines = ShiftSummaryReport::ShiftSummaryLines(u"SFT00001"_s);
    // A row takes three lines: number, account and amount. The loop stops two short of the end so
    // that i + 2 stays inside the list, and the leading 1 picks out documents 11 to 13.
    for (qsizetype i = 0; i + 2 < lines.size(); ++i)
        if (lines[i].startsWith(u"<tr><td width='200'>1"_s))
            rows << lines[i] + lines[i + 1] + lines[i + 2];
    const auto row = [](const char* id, const char* account, const char* amount) {
        return u"<tr><td width='200'>"_s + QString::fromLatin1(id) + u"</td><td width='200'>Acc "_s +
               QString::fromLatin1(account) + u"</td><td align='right' width='200'>"_s + cur(amount) + u"</td></tr>"_s;
    };
    EXPECT_EQ(rows, (QStringList{row("11", "ANN", "30"), row("12", "BOB", "30"), row("13", "ANN", "45.5")}));
    // 30 + 30 + 45.5.
    EXPECT_TRUE(lines.join(QString()).contains(u"<b>Accounts Total</b></td><td align='right'><b>"_s + cur("105.5")));
}

TEST_F(ShiftSummary, NoCashOrChequeGivesNoDepositAndNoDocumentsNoPage)
{
    // Without documents there are no lines at all, not even the frame of a page, and the report is
    // not written.
    EXPECT_TRUE(ShiftSummaryReport::ShiftSummaryLines(u"SFT00001"_s).isEmpty());
    EXPECT_FALSE(ShiftSummaryReport::WriteShiftSummaryReport(u"SFT00001"_s));
    EXPECT_EQ(ShiftSummaryReport::NoTransactionsText(), u"No transactions were made during this shift."_s);

    // An account sale brings in no cash or cheque, so the page has its section but no deposit
    // table.
    addDocument({1, 0, 1, "ACC", "30", "0", "0", "0"});
    const QString page = ShiftSummaryReport::ShiftSummaryLines(u"SFT00001"_s).join(u'\n');
    EXPECT_TRUE(page.contains(u"Account Sales"_s));
    EXPECT_FALSE(page.contains(u"TOTAL DEPOSIT"_s));
}

TEST_F(ShiftSummary, DetailedReportChoiceAndSeams)
{
    // A missing shift is answered first, whatever the second argument; with a shift given, 4 leads
    // to its own summary and 0 to the detailed one.
    EXPECT_EQ(ChooseDetailedShiftReport(QString(), 4), DetailedShiftChoice::SelectShift);
    EXPECT_EQ(ChooseDetailedShiftReport(u"SFT00001"_s, 4), DetailedShiftChoice::OwnSummary);
    EXPECT_EQ(ChooseDetailedShiftReport(u"SFT00001"_s, 0), DetailedShiftChoice::DetailedSummary);
    EXPECT_EQ(SelectShiftText(), u"Select a shift."_s);

    EXPECT_FALSE(HasPrintDetailedShiftSummary());
    PrintDetailedShiftSummary(u"SFT00001"_s); // nothing installed: nothing happens
    QString printed;
    setPrintDetailedShiftSummary([&](const QString& shift) { printed = shift; });
    PrintDetailedShiftSummary(u"SFT00001"_s);
    // The handler holds a reference to the local variable printed, so it must be removed before
    // the test returns.
    setPrintDetailedShiftSummary({});
    EXPECT_EQ(printed, u"SFT00001"_s);
}

} // namespace qb::test

/*
 * Builds the takings page of one shift from documents stored in the company database and checks
 * the HTML lines that ReportLines returns. Documents are grouped by cashbook entry type and then
 * by tender, with a total after each tender, each entry type and the whole shift. The fixture
 * supplies the entry types, the cashier and the shift, and the tests add documents to it. Names
 * with markup characters are used on purpose, to show that stored text is escaped.
 */
#include "pos/clsShiftCashTrnsReport.h"

#include "platform/types/VbFormat.h"
#include "platform/system/Regional.h"

#include "PosFixture.h"

using namespace Qt::StringLiterals;

namespace qb::test {

namespace {

struct Doc {
    std::int32_t id;
    const char* shift;
    std::int32_t entryType;
    std::int32_t paymentType;
    const char* cash;
    const char* card;
    const char* cheque;
    const char* documentNum;
};

// The parameters follow the column list, where the payment type comes before the entry type, the
// reverse of their order in Doc. Every document gets the same cheque number, cash ones too, so a
// test can see whether a cash row wrongly prints it.
void addDocument(const Doc& d)
{
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, ShiftNumber, TransactionType, PaymentType, CBEntryType, "_s
                      u"CashAmount, CreditCardAmount, ChequeAmount, BankTransferAmount, VoucherAmount, DocumentNum, "_s
                      u"ChequeNumber) VALUES (?, ?, 0, ?, ?, ?, ?, ?, 0, 0, ?, 'CHQ<1>')"_s,
                      {Variant(d.id), Variant(QString::fromUtf8(d.shift)), Variant(d.paymentType), Variant(d.entryType),
                       Variant(money(d.cash)), Variant(money(d.card)), Variant(money(d.cheque)),
                       Variant(QString::fromUtf8(d.documentNum))});
}

} // namespace

class DailyTakings : public PosFixture {
protected:
    void SetUp() override
    {
        PosFixture::SetUp();
        // Removes the entry types already there, so that the headings and totals come from the
        // four below alone.
        ExecuteCompanySql(u"DELETE FROM CashbookEntryType"_s);
        ExecuteCompanySql(u"INSERT INTO CashbookEntryType (EntryType, Description, DC) VALUES (1, 'Sales', 'C')"_s);
        // DC is left empty here, and the page is still expected to list this type, as it does
        // those marked C. Type 3, marked D, is left out.
        ExecuteCompanySql(u"INSERT INTO CashbookEntryType (EntryType, Description) VALUES (2, 'Rent & <Fees>')"_s);
        ExecuteCompanySql(u"INSERT INTO CashbookEntryType (EntryType, Description, DC) VALUES (3, 'Refunds', 'D')"_s);
        ExecuteCompanySql(u"INSERT INTO CashbookEntryType (EntryType, Description, DC) VALUES (4, 'Unused', 'C')"_s);
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (8, 'Bob <&>')"_s);
        // No end is stored for the shift, so the page has to supply one.
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, ShiftStart, CashUpStatus) "_s
                          u"VALUES ('SFT00001', 8, ?, True)"_s,
                          {Variant(DateTime::fromDate(QDate(2026, 3, 2), QTime(8, 0)))});
    }
};

TEST_F(DailyTakings, PageListsCreditEntryTypesByTenderWithTheirTotals)
{
    // Two of the six documents reach the page. The first has 5 in cash and 7 by card, but it is
    // listed once, under cash, and its 7 enters no total.
    const Doc docs[] = {
        {1, "SFT00001", 1, 0, "5", "7", "0", "INV<&>1"},   // split: under CASH alone
        {2, "SFT00001", 1, 0, "0", "20", "0", "INV2"},     // voided
        {3, "SFT00001", 1, 1, "100", "0", "0", "ACC3"},    // on account
        {4, "SFT00001", 3, 0, "50", "0", "0", "REF4"},     // debit entry type
        {5, "SFT00001", 2, 0, "0", "0", "30", "RNT5"},
        {6, "SFT00009", 1, 0, "70", "0", "0", "OTHER"},    // another shift
    };
    for (const Doc& d : docs)
        addDocument(d);
    // The void is a separate row that names the transaction and shift; the document itself keeps
    // its card amount of 20. A report that looked at the header alone would count it.
    ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId, ShiftNum, Amount) VALUES (2, 'SFT00001', 20)"_s);

    const QStringList lines = clsShiftCashTrnsReport().ReportLines(u"SFT00001"_s);
    const QString page = lines.join(u'\n');

    EXPECT_TRUE(lines.contains(u"<div class='header2'>Cashier: Bob &lt;&amp;&gt; - Shift #:SFT00001</div>"_s))
        << "the shift's own user, escaped";
    EXPECT_TRUE(page.contains(u"Shift End "_s + vbFormat(Variant(DateTime::fromDate(clock::today())), u"General Date"_s)))
        << "an open shift ends today";
    EXPECT_TRUE(page.contains(u"<td class='documentnum'>INV&lt;&amp;&gt;1</td>"_s));
    EXPECT_TRUE(page.contains(u"<td class='cashmethod'>CHQ&lt;1&gt;</td>"_s));
    EXPECT_TRUE(page.contains(u"<div class='header1'>Rent &amp; &lt;Fees&gt;</div>"_s));
    // No card heading may appear, as the one document under that tender is voided. Entry types and
    // tenders without documents get no heading either.
    for (const char* absent : {"CREDIT CARD", "INV2", "ACC3", "REF4", "Refunds", "Unused", "OTHER", "VOUCHER"})
        EXPECT_FALSE(page.contains(QString::fromUtf8(absent))) << absent;

    // The order is part of the check: tenders first, then their entry type, and the shift last,
    // with 5.00 + 30.00 = 35.00.
    const QStringList expectedTotals = {
        u"<td class='total'>5.00</td>"_s,  // CASH of Sales
        u"<td class='total'>5.00</td>"_s,  // Sales
        u"<td class='total'>30.00</td>"_s, // CHEQUE of Rent
        u"<td class='total'>30.00</td>"_s, // Rent
        u"<td class='total'>35.00</td>"_s, // shift
    };
    QStringList totals;
    for (const QString& line : lines)
        if (line.startsWith(u"<td class='total'>"_s))
            totals << line;
    EXPECT_EQ(totals, expectedTotals);
    EXPECT_TRUE(lines.contains(u"<td class='total' colspan='4'>Shift SFT00001 Total :</td>"_s));
    EXPECT_EQ(lines.last(), u"</body>"_s);
}

TEST_F(DailyTakings, EachRowShowsItsOwnDocumentsNumberDetailsAndAmount)
{
    // Two cash documents of the same amount and a cheque of another: no row takes another's cells.
    addDocument({11, "SFT00001", 1, 0, "12.5", "0", "0", "D11"});
    addDocument({12, "SFT00001", 1, 0, "12.5", "0", "0", "D12"});
    addDocument({13, "SFT00001", 1, 0, "0", "0", "7", "D13"});
    const QStringList lines = clsShiftCashTrnsReport().ReportLines(u"SFT00001"_s);
    QStringList rows;
    // A row is five consecutive lines, one for each cell, and the bound keeps the last of them
    // inside the list. The ids 11 to 13 all begin with 1, which the prefix relies on.
    for (qsizetype i = 0; i + 4 < lines.size(); ++i)
        if (lines[i].startsWith(u"<td class='transactionid'>1"_s)) {
            QStringList cells;
            // Takes the text between the first closing bracket and the next opening one. This
            // works because brackets within the data are escaped.
            for (qsizetype c = i; c <= i + 4; ++c)
                cells << lines[c].section(u'>', 1).section(u'<', 0, 0);
            cells.removeAt(2);   // the type's name, alike for all
            rows << cells.join(u'|');
        }
    EXPECT_EQ(rows, (QStringList{u"11|D11||12.50"_s, u"12|D12||12.50"_s, u"13|D13|CHQ&lt;1&gt;|7.00"_s}));
}

TEST_F(DailyTakings, TotalsAgreeWhenAmountsCarryMoreThanCents)
{
    addDocument({1, "SFT00001", 1, 0, "10.004", "0", "0", "A"});
    addDocument({2, "SFT00001", 1, 0, "10.004", "0", "0", "B"});
    QStringList totals;
    for (const QString& line : clsShiftCashTrnsReport().ReportLines(u"SFT00001"_s))
        if (line.startsWith(u"<td class='total'>"_s))
            totals << line;
    // The sum is rounded, not its parts: 10.004 + 10.004 = 20.008 gives 20.01, while rounding
    // first would give 20.00. Tender, entry type and shift must all show the same figure.
    EXPECT_EQ(totals, QStringList(3, u"<td class='total'>20.01</td>"_s));
}

// An entry type without documents gets no heading, but the shift total is still printed, as 0.00.
TEST_F(DailyTakings, ShiftWithoutDocumentsGivesHeadAndZeroFooterOnly)
{
    const QString page = clsShiftCashTrnsReport().ReportLines(u"SFT00001"_s).join(u'\n');
    EXPECT_FALSE(page.contains(u"<div class='header1'>Sales"_s));
    EXPECT_TRUE(page.contains(u"<td class='total'>0.00</td>"_s));
}

} // namespace qb::test

/*
 * Checks the figures and rows behind two payment summaries: one shift's totals per kind of
 * payment, and takings per user between two dates. The tests write shifts and payment documents
 * into the company database, run the report class and compare its totals, its record set or its
 * laid-out page. The per-user report is filtered through its fields, so the dates and, where
 * wanted, UserId are set first; GenerateReport() follows, and DisplayReport() then tells whether
 * there is something to show. Payments meant to be left out stand beside the counted ones, so a
 * lost filter changes an expected result.
 */
#include "shifts/crShiftPaymentSummary.h"
#include "shifts/crUserPaymentSummary.h"

#include "ShiftsFixture.h"

#include "platform/db/Recordset.h"
#include "platform/report/Pages.h"
#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// voidOf() takes the id that doc() returns, so a voided payment is written as voidOf(doc(...)):
// the document stays in its table and a second row marks it as void.
class PaymentSummaryLayoutsTest : public test::ShiftsFixture {
protected:
    // A document of a shift: payment type, Price1, Price2 (gratuity), cash and card.
    static std::int32_t doc(const QString& shift, int payment, const char* price, const char* gratuity,
                            const char* cash, const char* card, const char* day = "#2026-03-02#")
    {
        // The numbers are joined into the SQL as they stand, and the day needs its # signs. Column
        // names and values are two separate lists and must keep the same order: gratuity, cash,
        // card, date.
        return document(shift, 0, payment, price, "0", u", Price2, CashAmount, CreditCardAmount, PaymentDate"_s,
                        u", "_s + QString::fromLatin1(gratuity) + u", "_s + QString::fromLatin1(cash) + u", "_s +
                            QString::fromLatin1(card) + u", "_s + QString::fromLatin1(day));
    }
    static void voidOf(std::int32_t id)
    {
        // The void is tied to its document by TransId alone: shift 'X' and amount 1 fit none of
        // the documents, yet the payment must still drop out of the figures.
        ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId, ShiftNum, Amount) VALUES (?, 'X', 1)"_s,
                          {Variant(id)});
    }
};

TEST_F(PaymentSummaryLayoutsTest, TheShiftSummaryCountsEachKindOfPayment)
{
    ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (8, 'Ben')"_s);
    // Status False is a closed shift, True an open one. SUP00001 therefore has two closed shifts
    // and one open; SFT00004 belongs to another supervisor and must appear in neither list.
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status, SupervisorShiftNumber) VALUES "
                      u"('SFT00001', 7, False, 'SUP00001'), ('SFT00002', 8, True, 'SUP00001'), "
                      u"('SFT00003', 7, False, 'SUP00001'), ('SFT00004', 7, False, 'SUP00002')"_s);
    // Paid two ways: 80.00 splits into 50.00 cash and 30.00 card, while the gratuity of 5.00 is
    // expected whole under cash.
    doc(u"SFT00001"_s, 0, "80", "5", "50", "30");
    doc(u"SFT00001"_s, 1, "100", "1", "20", "0");    // on account, 20.00 of it in cash
    doc(u"SFT00001"_s, 3, "60", "2", "0", "0");      // in-house group
    doc(u"SFT00001"_s, 4, "70", "0", "70", "0");     // a reservation: counted nowhere
    voidOf(doc(u"SFT00001"_s, 0, "40", "0", "40", "0"));
    const ShiftPaymentTotals t = crShiftPaymentSummary::PaymentSummary(u"SFT00001"_s);
    using T = ShiftPaymentTotals;
    // Cash stays at 50.00: the 20.00 in cash on the account document is not added here, nor are
    // the reservation's 70.00 and the voided 40.00.
    EXPECT_EQ(t.amounts[T::Cash], test::money("50"));
    EXPECT_EQ(t.amounts[T::CreditCard], test::money("30"));
    EXPECT_EQ(t.amounts[T::CashGratuity], test::money("5"));
    // 100.00 less the 20.00 paid in cash.
    EXPECT_EQ(t.amounts[T::OnAccount], test::money("80"));
    EXPECT_EQ(t.amounts[T::OnAccountGratuity], test::money("1"));
    EXPECT_EQ(t.amounts[T::InHouse], test::money("60"));
    EXPECT_EQ(t.amounts[T::InHouseGratuity], test::money("2"));

    crShiftPaymentSummary closed;
    closed.Load(u"SUP00001"_s, false);
    QStringList shifts;
    for (closed.data()->moveFirst(); !closed.data()->eof(); closed.data()->moveNext())
        shifts << closed.data()->value(u"Username"_s).toString() + u' ' + closed.data()->value(u"ShiftNumber"_s).toString();
    // Sorted because the order of the report's rows is not part of the test. SFT00003 has no
    // documents and is listed all the same.
    shifts.sort();
    EXPECT_EQ(shifts, (QStringList{u"Ann SFT00001"_s, u"Ann SFT00003"_s}));
    crShiftPaymentSummary open;
    open.Load(u"SUP00001"_s, true);
    EXPECT_EQ(open.data()->recordCount(), 1);
}

TEST_F(PaymentSummaryLayoutsTest, TakingsPerUserOverWholeDays)
{
    ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (8, 'Ben')"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 7, False), "
                      u"('SFT00002', 8, False)"_s);
    doc(u"SFT00001"_s, 0, "10", "1", "10", "0", "#2026-03-01 09:00:00#");
    doc(u"SFT00001"_s, 0, "20", "0", "20", "0", "#2026-03-02 14:00:00#");   // the last day, in the afternoon
    doc(u"SFT00002"_s, 0, "30", "0", "0", "30", "#2026-03-02#");
    doc(u"SFT00002"_s, 1, "40", "0", "40", "0", "#2026-03-02#");            // on account: no row
    voidOf(doc(u"SFT00001"_s, 0, "50", "0", "50", "0", "#2026-03-02#"));
    doc(u"SFT00001"_s, 0, "60", "0", "60", "0", "#2026-03-03#");            // after the range

    crUserPaymentSummary all;
    all.dateFrom = DateTime::fromDate(QDate(2026, 3, 1));
    // This is midnight at the start of 2 March, yet the whole day counts: the receipt of 14:00 is
    // in, the one of 3 March is out. That leaves 10.00, 20.00 and 30.00, hence three rows.
    all.dateTo = DateTime::fromDate(QDate(2026, 3, 2));
    all.GenerateReport();
    ASSERT_TRUE(all.DisplayReport());
    EXPECT_EQ(all.data()->recordCount(), 3);

    crUserPaymentSummary ben;
    ben.dateFrom = all.dateFrom;
    ben.dateTo = all.dateTo;
    // With UserId left alone the report above covered both users; 8 narrows it to Ben's one card
    // receipt.
    ben.UserId = 8;
    ben.GenerateReport();
    ASSERT_EQ(ben.data()->recordCount(), 1);
    ben.data()->moveFirst();
    EXPECT_EQ(ben.data()->value(u"Username"_s).toString(), u"Ben"_s);
    EXPECT_EQ(ben.data()->value(u"CreditCardAmount"_s).toCurrency(), test::money("30"));

    crUserPaymentSummary none;
    none.dateFrom = DateTime::fromDate(QDate(2026, 4, 1));
    none.dateTo = none.dateFrom;
    // Scripted before the report runs, because a range without receipts brings up this message.
    test::prompts().expectMsgBox(u"No results found"_s).withTitle(u"No Results"_s);
    none.GenerateReport();
    EXPECT_FALSE(none.DisplayReport());
}

// Two users' receipts taken in turns: each user is headed once with their receipts under them
// and their totals, and the report ends with the totals of all.
TEST_F(PaymentSummaryLayoutsTest, TakingsPerUserGroupsEachUsersReceiptsWithTheirTotals)
{
    ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (8, 'Ben')"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 7, False), "
                      u"('SFT00002', 8, False)"_s);
    // doc() has no parameter for the receipt number, so a second statement sets it. Price1 is 0
    // throughout, which means the amounts on the page have to come from the cash, card and
    // gratuity columns.
    const auto receipt = [](const char* shift, const char* number, const char* cash, const char* card,
                            const char* gratuity) {
        const std::int32_t id = doc(QString::fromLatin1(shift), 0, "0", gratuity, cash, card);
        ExecuteCompanySql(u"UPDATE TransactionHeader SET DocumentNum = ? WHERE ID = ?"_s,
                          {Variant(QString::fromLatin1(number)), Variant(id)});
    };
    receipt("SFT00002", "REC00001", "30", "0", "0");
    receipt("SFT00001", "REC00002", "10", "5", "1");
    receipt("SFT00002", "REC00003", "0", "45", "0");
    receipt("SFT00001", "REC00004", "20", "0", "2");
    // Read back rather than written out, because the name is both a heading on the page and,
    // further down, decides whose block is expected first.
    const QString anna =
        OpenCompanyRecordset(u"SELECT UserName FROM Users WHERE UserId = 7"_s, db::CursorType::ForwardOnly,
                             db::LockType::ReadOnly)
            ->value(u"UserName"_s).toString();

    crUserPaymentSummary r;
    r.dateFrom = DateTime::fromDate(QDate(2026, 3, 2));
    r.dateTo = r.dateFrom;
    r.GenerateReport();
    ASSERT_TRUE(r.DisplayReport());
    const report::Document pages = r.layoutPages();
    ASSERT_EQ(pages.pageCount(), 1);
    // The page's rows top to bottom, each row's texts left to right.
    std::map<int, std::vector<std::pair<int, QString>>> byRow;
    // Texts form one row when their top edges are equal, and the map then yields the rows from top
    // to bottom. Page footer and report header are left out, as they are not part of the grouping.
    for (const report::PageItem& item : pages.pages.front().items)
        if (item.kind == report::ItemKind::Text && !item.text.isEmpty() && item.section != u"PageFooterSection1"_s &&
            !item.section.startsWith(u"ReportHeader"_s))
            byRow[item.rect.top()].emplace_back(item.rect.left(), item.text);
    QStringList rows;
    for (auto& [top, cells] : byRow) {
        // Pairs compare by left edge first, so the cells end up in reading order whatever order
        // the layout produced them in.
        std::sort(cells.begin(), cells.end());
        QStringList texts;
        for (const auto& cell : cells)
            texts << cell.second;
        rows << texts.join(u' ');
    }
    const bool annaFirst = anna.compare(u"Ben"_s, Qt::CaseInsensitive) < 0;
    const QStringList annaRows{anna, u"REC00002 02/03/2026 10.00 5.00 0.00 0.00 0.00 1.00"_s,
                               u"REC00004 02/03/2026 20.00 0.00 0.00 0.00 0.00 2.00"_s,
                               u"Total for "_s + anna + u" 30.00 5.00 0.00 0.00 0.00 3.00"_s};
    const QStringList benRows{u"Ben"_s, u"REC00001 02/03/2026 30.00 0.00 0.00 0.00 0.00 0.00"_s,
                              u"REC00003 02/03/2026 0.00 45.00 0.00 0.00 0.00 0.00"_s,
                              u"Total for Ben 30.00 45.00 0.00 0.00 0.00 0.00"_s};
    QStringList expected{u"User / Receipt Cash Card Cheque Transfer Voucher Gratuity"_s};
    expected << (annaFirst ? annaRows : benRows) << (annaFirst ? benRows : annaRows);
    // Cash 30.00 + 30.00, card 5.00 + 45.00, gratuity 3.00 + 0.00.
    expected << u"Total 60.00 50.00 0.00 0.00 0.00 3.00"_s;
    // Compared as one text of many lines, so that a mismatch shows the rows around it too.
    EXPECT_EQ(rows.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

} // namespace
} // namespace qb

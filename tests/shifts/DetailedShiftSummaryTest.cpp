#include "shifts/modPrintTransactions/DetailedShiftSummary.h"

#include "ShiftsFixture.h"

#include "core/clsCaptions.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Ann's shift SFT00001 under the entry types 1 "Cash Book" and 2 "Bank Book"; 3 is a debit type.
class DetailedShiftSummaryTest : public test::ShiftsFixture {
protected:
    void SetUp() override
    {
        ShiftsFixture::SetUp();
        setRegional(RegionalSettings{});
        clock::pin(DateTime::fromDate(QDate(2026, 3, 3), QTime(9, 0)));
        ExecuteCompanySql(u"DELETE FROM CashbookEntryType"_s);
        ExecuteCompanySql(u"INSERT INTO CashbookEntryType (EntryType, Description, DC) VALUES (1, 'Cash Book', 'C'), "
                          u"(2, 'Bank Book', NULL), (3, 'Debit Book', 'D')"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description) VALUES ('HIRE', 'Hire <day>'), ('FUEL', 'Fuel')"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status, ShiftStart) VALUES "
                          u"('SFT00001', 7, True, #2026-03-02 08:00:00#)"_s);
    }
    void TearDown() override { clock::unpin(); }

    // A document of the shift under an entry type; returns its id.
    static std::int32_t doc(int entry, int type, int payment, const char* price, const QString& more = {},
                            const QString& values = {})
    {
        return document(u"SFT00001"_s, type, payment, price, "0", u", CBEntryType, SuppCode, DocumentNum"_s + more,
                        u", "_s + QString::number(entry) + u", '', 'D"_s + QString::fromLatin1(price) + u"'"_s + values);
    }
    static void line(std::int32_t id, const char* rate, const char* qty, const char* amount)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount) VALUES (?, ?, ?, ?)"_s,
                          {Variant(id), Variant(QString::fromLatin1(rate)), Variant(QString::fromLatin1(qty).toDouble()),
                           Variant(QString::fromLatin1(amount).toDouble())});
    }
    static void voidOf(std::int32_t id)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId, ShiftNum, Amount) VALUES (?, 'SFT00001', 1)"_s,
                          {Variant(id)});
    }
    static QString page(int entry)
    {
        const QString description = entry == 1 ? u"Cash Book"_s : u"Bank Book"_s;
        return DetailedShiftSummary::PageLines(u"SFT00001"_s, entry, description).join(u'\n');
    }
    // The text of one section, from its title to the end of its table.
    static QString section(const QString& page, const QString& title)
    {
        const qsizetype from = page.indexOf(u"<div class='header1'>"_s + title + u"</div>"_s);
        if (from < 0)
            return {};
        return page.mid(from, page.indexOf(u"</table>"_s, from) - from);
    }
};

TEST_F(DetailedShiftSummaryTest, OnePagePerCreditEntryTypeInOrder)
{
    doc(2, 2, 0, "20.00");
    doc(1, 2, 0, "10.00");
    doc(3, 2, 0, "30.00");   // a debit type: never shown
    doc(9, 2, 0, "40.00");   // an entry type that is not set up
    const std::vector<QStringList> pages = DetailedShiftSummary::Pages(u"SFT00001"_s);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(pages[0].contains(u"<div class='header1'>Cash Book</div>"_s));
    EXPECT_TRUE(pages[1].contains(u"<div class='header1'>Bank Book</div>"_s));
    const QString all = pages[0].join(u'\n') + pages[1].join(u'\n');
    EXPECT_FALSE(all.contains(u"30.00"_s));
    EXPECT_FALSE(all.contains(u"40.00"_s));
    EXPECT_TRUE(pages[0].contains(u"<div class='header2'>Cashier: Ann - Shift #:SFT00001</div>"_s));
    // The shift is open: today stands for its end.
    EXPECT_TRUE(pages[0].join(u'\n').contains(u" - Shift End 03/03/2026</div>"_s)) << pages[0].join(u'\n').toStdString();
    EXPECT_TRUE(DetailedShiftSummary::Pages(u"SFT00002"_s).empty());
    EXPECT_TRUE(DetailedShiftSummary::Pages(QString()).empty());

    // Each page goes to a file of its own and is shown.
    QStringList shown;
    setDocumentOpener([&shown](const QString& path) { shown << QFileInfo(path).fileName(); });
    DetailedShiftSummary::PauseMilliseconds() = 0;
    DetailedShiftSummary::PrintDetailedShiftSummary(u"SFT00001"_s);
    setDocumentOpener(nullptr);
    EXPECT_EQ(shown, (QStringList{u"TempReport.html"_s, u"TempReport2.html"_s}));
}

TEST_F(DetailedShiftSummaryTest, DocumentsWithoutAnEntryTypeComeFirstOnAPageOfTheirOwn)
{
    // The till leaves the entry type 0 where the company has none to choose from.
    doc(0, 2, 0, "25.00");
    doc(1, 2, 0, "10.00");
    std::vector<QStringList> pages = DetailedShiftSummary::Pages(u"SFT00001"_s);
    ASSERT_EQ(pages.size(), 2u);
    const QString first = pages[0].join(u'\n');
    EXPECT_TRUE(first.contains(u"<div class='header1'>No Entry Type</div>"_s)) << first.toStdString();
    EXPECT_TRUE(first.contains(u"<td class='total' colspan='4'>No Entry Type Total :</td>\n<td class='total'>25.00</td>"_s))
        << first.toStdString();
    EXPECT_FALSE(first.contains(u"10.00"_s));
    EXPECT_TRUE(pages[1].contains(u"<div class='header1'>Cash Book</div>"_s));

    // A company without any entry types, as delivered: the shift's documents are still listed.
    ExecuteCompanySql(u"DELETE FROM CashbookEntryType"_s);
    pages = DetailedShiftSummary::Pages(u"SFT00001"_s);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].join(u'\n').contains(u"<td class='total'>25.00</td>"_s));

    // 0 made an entry type of the company's own is that entry type, a debit one here.
    ExecuteCompanySql(u"INSERT INTO CashbookEntryType (EntryType, Description, DC) VALUES (0, 'Petty Cash', 'D')"_s);
    EXPECT_TRUE(DetailedShiftSummary::Pages(u"SFT00001"_s).empty());
}

TEST_F(DetailedShiftSummaryTest, CashSalesByChargeWithRemovedLines)
{
    const std::int32_t sale = doc(1, 0, 0, "95.00");
    line(sale, "HIRE", "1", "20");
    line(sale, "HIRE", "1", "20");
    line(sale, "HIRE", "1", "20");
    line(sale, "FUEL", "2", "30");
    line(sale, "GONE", "1", "5");   // a charge no longer set up is not listed
    ExecuteCompanySql(u"INSERT INTO TransactionDeleteLog (TransID, ItemDeleted, InclAmount) VALUES (?, 'FUEL', 15)"_s,
                      {Variant(sale)});
    const std::int32_t onlyUnknown = doc(1, 0, 0, "7.00");
    line(onlyUnknown, "GONE", "1", "7");
    const QString p = page(1);
    const QString sales = section(p, u"Cash Invoices and Credit Notes"_s);
    ASSERT_FALSE(sales.isEmpty()) << p.toStdString();
    EXPECT_EQ(sales.count(u">HIRE</font></td>"_s), 1);
    EXPECT_TRUE(sales.contains(u"Hire &lt;day&gt;"_s));
    EXPECT_TRUE(sales.contains(u"<td align='right'><font color='black'>3</font></td>\n<td align='right'>60.00</td>"_s))
        << sales.toStdString();
    EXPECT_FALSE(sales.contains(u"GONE"_s));
    EXPECT_FALSE(sales.contains(u"(D7.00)"_s));
    EXPECT_TRUE(sales.contains(u"<td><font color='black'>VOID</font></td>\n<td><font color='black'><i>FUEL</i>"_s));
    // The document's own amount, not its charges', beside the quantity of its charges.
    EXPECT_TRUE(sales.contains(u"<td class='total'>5</td>\n<td class='total'>95.00</td>"_s)) << sales.toStdString();
    EXPECT_TRUE(sales.contains(u"SHIFT TOTAL: </font><b></td>\n<td>&nbsp;</td>\n<td class='total'>95.00</td>"_s));
    EXPECT_TRUE(p.contains(u"<td class='total' colspan='4'>Cash Book Total :</td>\n<td class='total'>95.00</td>"_s));
}

TEST_F(DetailedShiftSummaryTest, SectionsAndWhatTheyAddToThePageTotal)
{
    doc(1, 7, 0, "11.00");   // a supplier payout: in sections 2 and 3, counted once
    ExecuteCompanySql(u"UPDATE TransactionHeader SET SuppCode = 'SUP1' WHERE DocumentNum = 'D11.00'"_s);
    doc(1, 7, 8, "12.00");   // a supplier debit note: section 3 only
    ExecuteCompanySql(u"UPDATE TransactionHeader SET SuppCode = 'SUP1' WHERE DocumentNum = 'D12.00'"_s);
    doc(1, 0, 1, "13.00");                         // account sale: listed, not in the page total
    const std::int32_t paid = doc(1, 2, 0, "100.00");  // voided: shown twice, counted nowhere
    voidOf(paid);
    voidOf(paid);
    doc(1, 2, 0, "1234.5");
    doc(1, 8, 0, "50.00");                         // unallocated: never in the page total
    doc(1, 10, 0, "-5.00");
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ClientCode) VALUES (41, 'BOOKCUST')"_s);
    doc(1, 4, 0, "30.00", u", BookingNum"_s, u", 41"_s);
    doc(1, 5, 0, "-10.00", u", BookingNum"_s, u", 41"_s);
    doc(1, 3, 0, "60.00", u", BookingNum"_s, u", 41"_s);
    const QString p = page(1);

    EXPECT_TRUE(section(p, u"Supplier Payments"_s).contains(u"<td class='customer'>SUP1</td>"_s));
    EXPECT_FALSE(section(p, u"Supplier Payments"_s).contains(u"12.00"_s));
    EXPECT_TRUE(section(p, u"Supplier Documents"_s).contains(u"<td class='total'>23.00</td>"_s));
    EXPECT_TRUE(section(p, u"Account Sales"_s).contains(u"<td class='amount'>13.00</td>"_s));

    const QString payments = section(p, u"Account Payments Cash"_s);
    EXPECT_EQ(payments.count(u"<td class='documentnum'>VOID</td>"_s), 1);
    EXPECT_TRUE(payments.contains(u"<td class='amount'>-100.00</td>"_s));
    EXPECT_TRUE(payments.contains(u"<td class='amount'>1234.50</td>"_s));
    EXPECT_TRUE(payments.contains(u"<td colspan='5'></td>\n<td class='total'>1234.50</td>"_s)) << payments.toStdString();
    EXPECT_TRUE(section(p, u"Unallocated Funds"_s).contains(u"<td class='total'>50.00</td>"_s));

    const QString applied = section(p, u"Deposits Applied"_s);
    EXPECT_LT(applied.indexOf(u"Raised"_s), applied.indexOf(u"Applied</td>"_s));
    EXPECT_TRUE(applied.contains(u"<td class='customer'>BOOKCUST</td>"_s));
    EXPECT_TRUE(applied.contains(u"<td class='total'>30.00</td>\n</tr>\n<tr>\n<td colspan='6'>&nbsp;</td>"_s))
        << applied.toStdString();
    EXPECT_EQ(applied.count(u"<td class='total'>"_s), 2);   // two subtotals, no section total
    const QString cash = section(p, u"Deposits Cash"_s);
    EXPECT_EQ(cash.count(u"<td class='total'>60.00</td>"_s), 2);   // one group and the section

    // Supplier payments 11.00 + account payment 1234.50 + negative receipt -5.00 + deposits 60.00.
    EXPECT_TRUE(p.contains(u"<td class='total' colspan='4'>Cash Book Total :</td>\n<td class='total'>1300.50</td>"_s))
        << p.toStdString();
    // Without times in sections 1 and 12 to 23 the shift's times still come from a payment.
    EXPECT_TRUE(p.contains(u"<div class='header2'>Shift Start "_s));
}

} // namespace
} // namespace qb

/*
 * Checks the three printed slips of a shift: the payment receipt, the transaction summary and the
 * shift summary. Documents and shifts are seeded through the fixture's helpers, the slip is
 * printed, and a previewer set in SetUp collects the page texts in the pages member, where the
 * tests look for the expected words and amounts. For the two summaries the rows and totals are
 * also checked on their own, before the print. Slips are told apart by their place in pages, so
 * the order of the print calls matters.
 */
#include "shifts/ShiftSlips.h"

#include "ShiftWindowFixture.h"

#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "core/clsUser.h"
#include "platform/db/Recordset.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ShiftSlipsTest : public test::ShiftWindowFixture {
protected:
    void SetUp() override
    {
        ShiftWindowFixture::SetUp();
        // Adds one string per print, holding the page texts joined by '|'. The separator lets a
        // check such as "Total:|0.00" prove that the amount directly follows its label.
        report::setPreviewer([this](const report::PreviewRequest& r) {
            pages << r.report->layoutPages().texts().join(u'|');
        });
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        ini.WriteValue(u"General"_s, u"DemoPrint"_s, u"True"_s);
    }
    void TearDown() override
    {
        // The previewer's lambda holds this test object's pointer, so it is taken out before the
        // object is destroyed.
        report::setPreviewer({});
        // BusinessType() gives access to a value shared between tests. The receipt test leaves it
        // at SelfStorage after its last case, so it is put back here.
        BusinessType() = business::EquipmentHire;
        ShiftWindowFixture::TearDown();
    }
    QStringList pages;
};

TEST_F(ShiftSlipsTest, PaymentsPrintAReceiptAndSalesAreLeftToTheirLines)
{
    // A payout (type 7) whose shift number holds a quote, which has to survive both the SQL and
    // the print. The last two arguments extend the column list and the value list of the insert,
    // so both begin with a comma and must stay in step.
    const std::int32_t payout = document(u"SFT'01"_s, 7, 1, "45", "0", u", DocumentNum, CustCode"_s,
                                         u", 'PAY0009', 'C1'"_s);
    const QString supervisor = CurrentUser() ? CurrentUser()->UserName() : QString();
    // The tax label differs between the businesses in its capitals alone, and the comparison is
    // case-sensitive. The "Vat Total :" line is expected for SelfStorage and must be absent for
    // EquipmentHire.
    const struct {
        std::int32_t business;
        const char* tax;
    } cases[] = {{business::EquipmentHire, "VAT :"}, {business::SelfStorage, "Vat :"}};
    for (const auto& c : cases) {
        BusinessType() = c.business;
        pages.clear();
        EXPECT_TRUE(ShiftSlips::PrintPaymentReceiptSlip(payout));
        // An ASSERT, because the next line indexes the first page and has nothing to read if no
        // slip was printed.
        ASSERT_EQ(pages.size(), 1);
        const QString& page = pages[0];
        for (const QString& t : {u"RECEIPT"_s, u"45.00"_s, u"Receipt Number :"_s, u"PAY0009"_s, u"SFT'01"_s,
                                 u"On Account"_s, QString::fromLatin1(c.tax), supervisor})
            EXPECT_TRUE(page.contains(t)) << t.toStdString() << " in " << page.toStdString();
        EXPECT_EQ(page.contains(u"Vat Total :"_s), c.business == business::SelfStorage) << page.toStdString();
    }

    pages.clear();
    // A sale gives false and no page, which leaves the caller to print its lines. A document that
    // does not exist gives true after the message, so the caller has nothing more to do. The
    // message has to be scripted before the call that shows it.
    EXPECT_FALSE(ShiftSlips::PrintPaymentReceiptSlip(sale("SFT00001", "10")));
    test::prompts().expectMsgBox(u"The document no longer exists."_s);
    EXPECT_TRUE(ShiftSlips::PrintPaymentReceiptSlip(9999));
    EXPECT_TRUE(pages.isEmpty());
}

// The lines of a slip set as "Item=price" texts.
QStringList slipLines(db::Recordset& rs)
{
    // Starts from the first record wherever the recordset stood and leaves it at the end. Prices
    // become text with two decimals, so a whole slip can be compared as one list.
    QStringList out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << rs.value(u"Item"_s).toString() + u'=' + rs.value(u"ItemPrice"_s).toCurrency().toFixed(2);
    return out;
}

TEST_F(ShiftSlipsTest, TransactionSummaryReadsTheGridByLocation)
{
    // Three coffees rung up at 15.00, one voided: the five-column grid keeps the 10.00 left on the
    // line row, the restaurant's grid (with its preparation column) the 15.00 rung up. Tea was
    // rung up twice and voided twice, never among the lines. Either way the sale stands at 10.00.
    const std::vector<QStringList> counter{{u"C1"_s, u"Coffee"_s, u"3"_s, u"10.00"_s},
                                           {u"C1"_s, u"Coffee"_s, u"-1"_s, u"5.00"_s},
                                           {u"T1"_s, u"Tea"_s, u"2"_s, u"4.00"_s},
                                           {u"T1"_s, u"Tea"_s, u"-2"_s, u"8.00"_s},
                                           {QString(), QString(), QString(), QString()}};
    // The preparation sits in the third column here, which moves quantity and amount one place to
    // the right of where the counter grid has them.
    const std::vector<QStringList> restaurant{{u"C1"_s, u"Coffee"_s, u"Hot"_s, u"3"_s, u"15.00"_s},
                                              {u"C1"_s, u"Coffee"_s, u"Hot"_s, u"-1"_s, u"5.00"_s},
                                              {u"T1"_s, u"Tea"_s, u""_s, u"2"_s, u"4.00"_s},
                                              {u"T1"_s, u"Tea"_s, u""_s, u"-2"_s, u"8.00"_s}};
    // For the counter grid, Coffee's 10.00 plus the 5.00 removed gives the 15.00 printed; the
    // restaurant row already holds 15.00. The total is 15.00 - 5.00 + 8.00 - 8.00 = 10.00. The
    // counter grid's last row has no texts and gives no line.
    const QStringList lines{u"x3 Coffee=15.00"_s, u"x-1 Coffee=-5.00"_s, u"x2 Tea=8.00"_s, u"x-2 Tea=-8.00"_s};
    // Location 0 is the one case read with the preparation column. The codes 4 and -1 show that
    // values outside the known counters are read like the counter grid.
    for (const std::int32_t location : {0, 1, 2, 3, 4, -1}) {
        Currency total;
        const auto rs = ShiftSlips::TransactionSummaryLines(location == 0 ? restaurant : counter, location, total);
        EXPECT_EQ(slipLines(*rs), lines) << location;
        EXPECT_EQ(total.toFixed(2), u"10.00"_s) << location;
    }
    // A line without removals prints as it stands.
    Currency plain;
    const auto one = ShiftSlips::TransactionSummaryLines({{u"C1"_s, u"Coffee"_s, u"2"_s, u"40.00"_s}}, 2, plain);
    EXPECT_EQ(slipLines(*one), QStringList{u"x2 Coffee=40.00"_s});
    EXPECT_EQ(plain.toFixed(2), u"40.00"_s);
    // A description past the field's size is cut; a quantity that is not a number stops the print.
    Currency total;
    const QString longName(150, u'a');
    const auto cut = ShiftSlips::TransactionSummaryLines({{u"C1"_s, longName, u"1"_s, u"1.00"_s}}, 3, total);
    // The "x1 " prefix takes 3 characters and 97 of the description remain, so the item text ends
    // at 100 characters.
    EXPECT_EQ(slipLines(*cut), QStringList{u"x1 "_s + longName.left(97) + u"=1.00"_s});
    EXPECT_THROW(ShiftSlips::TransactionSummaryLines({{u"C1"_s, u"Tea"_s, u"two"_s, u"1.00"_s}}, 3, total), Error);
}

TEST_F(ShiftSlipsTest, TransactionSummarySlipAsPrinted)
{
    // An empty list means that no name is missing between the report's layout and the names the
    // slip fills in.
    EXPECT_EQ(DRRePrintTransaction().layout().missingNames({}, ShiftSlips::TransactionSummaryNames()), QStringList());
    const TransactionSummaryHeader header{u"anna"_s, u"SFT'07"_s, u"sam"_s, u"SUP0003"_s, u"20/03/2026 10:15:00"_s};
    ShiftSlips::PrintTransactionSummarySlip({{u"C1"_s, u"Coffee"_s, u"2"_s, u"20.00"_s}}, 3, header);
    // A grid with nothing but an empty row still prints a page, with a total of 0.00 and no item.
    ShiftSlips::PrintTransactionSummarySlip({{QString(), QString(), QString(), QString()}}, 3, header);
    ASSERT_EQ(pages.size(), 2);
    for (const QString& t : {u"Date / Time of report:"_s, u"anna"_s, u"SFT'07"_s, u"sam"_s, u"SUP0003"_s,
                             u"20/03/2026 10:15:00"_s, u"x2 Coffee"_s, u"20.00"_s, u"Total:"_s})
        EXPECT_TRUE(pages[0].contains(t)) << t.toStdString() << " in " << pages[0].toStdString();
    EXPECT_FALSE(pages[1].contains(u"Coffee"_s));
    EXPECT_TRUE(pages[1].contains(u"Total:|0.00"_s)) << pages[1].toStdString();
}

TEST_F(ShiftSlipsTest, ShiftSummaryCountsTheShiftsDocumentsByOrderType)
{
    // The second shift number begins with the first one in full. Its document of 1000 must stay
    // out of the totals and off the page, which proves an exact match.
    userShift("SFT'02", 1, "SUP0001", false);
    userShift("SFT'020", 1, "SUP0001", false);
    // The order type is passed as SQL text, so that NULL can be seeded as well as a number.
    const auto order = [](const char* type, const char* price) {
        return document(u"SFT'02"_s, 0, 0, price, "0", u", OrderType"_s, u", "_s + QString::fromLatin1(type));
    };
    const std::int32_t table = order("0", "10");
    order("NULL", "5");
    order("-1", "7");
    order("1", "8");
    order("2", "9");
    const std::int32_t other = order("5", "100");
    document(u"SFT'020"_s, 0, 0, "1000");
    ShiftSummaryTotals t;
    const auto rs = ShiftSlips::ShiftSummaryDocuments(u"SFT'02"_s, t);
    EXPECT_EQ(rs->recordCount(), 6);
    EXPECT_EQ(t.ShiftNumber, u"SFT'02"_s);
    // NULL counts as a table order, so 10 + 5 = 15. Type 5 belongs to none of the four groups but
    // still enters the overall total: 15 + 7 + 8 + 9 + 100 = 139.
    EXPECT_EQ(t.Table.toFixed(2), u"15.00"_s);
    EXPECT_EQ(t.TakeAway.toFixed(2), u"7.00"_s);
    EXPECT_EQ(t.Delivery.toFixed(2), u"8.00"_s);
    EXPECT_EQ(t.Bar.toFixed(2), u"9.00"_s);
    EXPECT_EQ(t.All.toFixed(2), u"139.00"_s);
    // The first row must be the document inserted first and the last row the one inserted last.
    rs->moveFirst();
    EXPECT_EQ(rs->value(u"Trans"_s).toInt32(), table);
    EXPECT_EQ(rs->value(u"TableNum"_s).toString(), QString());
    rs->moveLast();
    EXPECT_EQ(rs->value(u"Trans"_s).toInt32(), other);
    EXPECT_TRUE(rs->value(u"TableNum"_s).isNull() || rs->value(u"TableNum"_s).isEmpty());

    EXPECT_EQ(DRTableWaitronC().layout().missingNames({}, ShiftSlips::ShiftSummaryNames()), QStringList());
    ShiftSlips::PrintShiftSummarySlip(u"SFT'02"_s);
    // A shift number without documents still prints its page, with a zero total.
    ShiftSlips::PrintShiftSummarySlip(u"SFT0%"_s);
    ASSERT_EQ(pages.size(), 2);
    const QString user = CurrentUser() ? CurrentUser()->UserName() : QString();
    for (const QString& text : {u"Shift Summary"_s, user, u"SFT'02"_s, u"POS Total A:|15.00"_s, u" POS Total D:|9.00"_s,
                             u"Total:|139.00"_s, u"End of Shift Summary"_s, QString::number(other)})
        EXPECT_TRUE(pages[0].contains(text)) << text.toStdString() << " in " << pages[0].toStdString();
    EXPECT_FALSE(pages[0].contains(u"1000"_s));
    EXPECT_TRUE(pages[1].contains(u"Total:|0.00"_s)) << pages[1].toStdString();
    EXPECT_FALSE(pages[1].contains(u"SFT'02"_s));
}

} // namespace
} // namespace qb

/*
 * Prints customer receipts, goods issue notes and the waitron shift summary, and compares the text
 * of the resulting pages with what the rows and orders should give. The fixture first stores one
 * shift, its user, two customers and three rates; header() and line() then add saved orders, which
 * receipt() prints by id. The front desk receipt and the goods issue note are printed from an
 * order held in memory instead. Printed pages collect in the shared list pages, so a test clears
 * it before printing again and then reads index 0.
 */
#include "restaurant/OrderSlips.h"
#include "restaurant/WaitronShiftSummary.h"

#include "SlipsFixture.h"

#include "core/clsParameters.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "transactions/clsTableTransaction.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class OrderReceiptsTest : public test::SlipsFixture {
protected:
    void SetUp() override
    {
        // The base version has to be called by hand, because the test framework runs only the most
        // derived SetUp.
        SlipsFixture::SetUp();
        sql(u"INSERT INTO Users (UserId, UserName) VALUES (3, 'anna')"_s);
        // The shift belongs to user 3, so a page that names the shift is also expected to name
        // anna.
        sql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00007', 3, True)"_s);
        sql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Smith & Co')"_s);
        // C2 exists but has no description, which the pages must word differently from a code that
        // is not in the table at all.
        sql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C2', '')"_s);
        // Every entry is a ready values list with its quotes, so the first one becomes VALUES
        // ('CF', 'Coffee').
        for (const char* rate : {"'CF', 'Coffee'", "'TE', 'Tea'", "'T2', 'Tea pot'"})
            sql(u"INSERT INTO Rates (Code, Description) VALUES ("_s + QString::fromLatin1(rate) + u')');
    }
    static void sql(const QString& text) { ExecuteCompanySql(text); }
    // A saved order header of the shift.
    static void header(std::int32_t id, const QString& columns, const QString& values)
    {
        // Both extra texts are pasted behind the three fixed columns, so each must begin with a
        // comma and list its items in the same order. For example ", PaymentType" with ", 0" ends
        // the statement in VALUES (2, 'SFT00007', 0, 0).
        sql(u"INSERT INTO TransactionHeader (ID, ShiftNumber, TransactionType"_s + columns + u") VALUES ("_s +
            QString::number(id) + u", 'SFT00007', 0"_s + values + u')');
    }
    // Amount and percentage are pasted into the statement as text. A line has quantity 1 and no
    // discount, so a larger quantity on a page can come only from joining lines.
    static void line(std::int32_t id, const char* rate, const char* incl, const char* taxPerc = "15")
    {
        sql(u"INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount, TaxPerc, Discount) VALUES ("_s +
            QString::number(id) + u", '"_s + QString::fromLatin1(rate) + u"', 1, "_s + QString::fromLatin1(incl) +
            u", "_s + QString::fromLatin1(taxPerc) + u", 0)"_s);
    }
    // The page count uses EXPECT because ASSERT cannot be used in a function that returns a value.
    // For the same reason value(0) is read, which gives an empty text when nothing was printed.
    QString receipt(std::int32_t id, const clsTransaction& order = clsTransaction())
    {
        pages.clear();
        OrderSlips::PrintBillAndReceipt(id, order);
        EXPECT_EQ(pages.size(), 1);
        return pages.value(0);
    }
};

TEST_F(OrderReceiptsTest, FrontDeskReceiptTitleTenderAndCustomer)
{
    clsTransaction o;
    o.setCashAmount(Currency::fromInt(100));
    o.setChangeAmount(Currency::fromInt(20));
    o.setPaymentType(0);
    // The first row sets all four numbers and each later row clears one more from the left. This
    // fixes the precedence: bar, then table, then delivery, then takeaway, and a plain title when
    // all are zero.
    const struct {
        std::int32_t bar, table, delivery, takeAway;
        const char* title;
    } titles[] = {{5, 3, 2, 1, "Bar Receipt"}, {0, 3, 2, 1, "Restaurant Receipt"}, {0, 0, 2, 1, "Delivery Receipt"},
                  {0, 0, 0, 1, "Takeaway Receipt"}, {0, 0, 0, 0, "Receipt"}};
    for (const auto& t : titles) {
        pages.clear();
        o.setBarSaleNumber(t.bar);
        o.setTableNum(t.table);
        o.setDeliveryNumber(t.delivery);
        o.setTakeAwayNum(t.takeAway);
        OrderSlips::PrintFrontDeskReceipt(o, u"100.00"_s);
        ASSERT_EQ(pages.size(), 1);
        // The bars enclose a whole printed field, so "Receipt" alone does not match inside "Bar
        // Receipt".
        EXPECT_TRUE(pages[0].contains(u'|' + QString::fromLatin1(t.title) + u'|')) << pages[0].toStdString();
    }
    // The cash shown is the cash amount plus the change, 100 + 20 = 120.00. The page is the one
    // left by the last title case.
    EXPECT_TRUE(test::inOrder(pages[0], {u"Due:"_s, u"100.00"_s, u"Cash:"_s, u"120.00"_s, u"Change:"_s, u"20.00"_s}))
        << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(u"SFT00007"_s) && pages[0].contains(u"anna"_s)) << pages[0].toStdString();

    const struct {
        const char* code;
        const char* shown;   // empty: no customer text
    } customers[] = {{"", ""}, {"C1", "Smith & Co"}, {"C2", "Customer not found."}, {"NOPE", "Details not found"}};
    for (const auto& c : customers) {
        pages.clear();
        o.setCustCode(QString::fromLatin1(c.code));
        OrderSlips::PrintFrontDeskReceipt(o, u"100.00"_s);
        ASSERT_EQ(pages.size(), 1);
        // All three texts are looked up for every customer, so exactly the expected one may
        // appear. An empty expectation equals none of them, and then all three must be absent.
        for (const char* any : {"Smith & Co", "Customer not found.", "Details not found"})
            EXPECT_EQ(pages[0].contains(QString::fromLatin1(any)), qstrcmp(any, c.shown) == 0) << c.code;
    }

    // A table order shows its table's description.
    auto table = std::make_shared<clsTableTransaction>();
    table->setDescription(u"Corner booth"_s);
    // Type 0 is a table order, and the description printed is held by the table transaction, not
    // by the order.
    o.setOrderType(0);
    o.setTableTransaction(table);
    pages.clear();
    OrderSlips::PrintFrontDeskReceipt(o, u"100.00"_s);
    EXPECT_TRUE(test::inOrder(pages.value(0), {u"Description :"_s, u"Corner booth"_s})) << pages.value(0).toStdString();
}

TEST_F(OrderReceiptsTest, BillAndReceiptGroupsByCodeWithEachLinesTax)
{
    // Cash and card amounts are both stored as 25, but payment type 0 must print only the cash.
    // With the change of 5 that gives 30.00.
    header(1, u", PaymentType, CashAmount, CreditCardAmount, Price1, ChangeAmount, OrderType, BarSaleNum, "
              u"TransactionName, DocumentNum, CustCode"_s,
           u", 0, 25, 25, 25, 5, 2, 5, 'Bob', 'RCP0001', 'C1'"_s);
    // The two teas are stored with a coffee between them and must still form one row, placed where
    // the first tea was. Tax is contained in the price: 10 x 15 / 115 = 1.304, so 1.30 for one
    // line, while the joined 20.00 would give 2.608.
    line(1, "TE", "10");
    line(1, "CF", "10");
    line(1, "TE", "10");
    // The stored line carries only the rate code, so the new wording can reach the page only by
    // way of Rates.
    sql(u"UPDATE Rates SET Description = 'Pot of tea' WHERE Code = 'T2'"_s);
    // Rows are joined by code and not by price, so 4 and 6 become one row with quantity 2.
    line(1, "T2", "4");
    line(1, "T2", "6");
    const QString page = receipt(1);
    // Tea twice at 10.00 and 15 %: 1.30 each, 2.60, not 2.61.
    EXPECT_TRUE(test::inOrder(page, {u"TAX INVOICE"_s, u"2"_s, u"Tea"_s, u"2.60"_s, u"20.00"_s, u"1"_s, u"Coffee"_s,
                                     u"1.30"_s, u"10.00"_s, u"2"_s, u"Pot of tea"_s}))
        << page.toStdString();
    for (const QString& t : {u"Bar Sale - 5 Bob"_s, u"Cash"_s, u"30.00"_s, u"RCP0001"_s, u"Receipt Number :"_s,
                             u"anna"_s, u"C1"_s, vbFormat(Variant(DateTime::fromDate(clock::today())), u"Short Date"_s)})
        EXPECT_TRUE(page.contains(t)) << t.toStdString() << " in " << page.toStdString();
    EXPECT_FALSE(page.contains(u"Credit Card"_s));

    // No lines; an id without a header row prints the layout as designed.
    header(2, u", PaymentType"_s, u", 0"_s);
    EXPECT_TRUE(test::inOrder(receipt(2), {u"0.00"_s}));
    // One page is still expected for the unknown id, so the missing title shows that it was not
    // filled in.
    EXPECT_FALSE(receipt(99).contains(u"TAX INVOICE"_s));
}

TEST_F(OrderReceiptsTest, BillAndReceiptBookingAndAccount)
{
    sql(u"INSERT INTO Item (Code, Description) VALUES ('RM1', 'Room one')"_s);
    sql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ClientCode) VALUES (77, 'RM1', 'C1')"_s);
    // The order names C2 but its booking belongs to C1, and the receipt must show the client of
    // the booking.
    header(3, u", PaymentType, BookingNum, CustCode"_s, u", 0, 77, 'C2'"_s);
    const QString booked = receipt(3);
    EXPECT_TRUE(booked.contains(u"RM1 - Room one"_s)) << booked.toStdString();
    EXPECT_TRUE(booked.contains(u"C1 - Smith & Co"_s)) << booked.toStdString();

    header(4, u", PaymentType, BookingNum, CustCode"_s, u", 1, 77, 'C1'"_s);
    clsTransaction window;
    // The stored header has no cash amount, so 12.00 on the page can come only from the order
    // handed in by the caller.
    window.setCashAmount(Currency::fromInt(12));
    const QString account = receipt(4, window);
    for (const QString& t : {u"On Account"_s, u"Signature"_s, QString(59, u'-'), u"12.00"_s, u"C1 - Smith & Co"_s})
        EXPECT_TRUE(account.contains(t)) << t.toStdString() << " in " << account.toStdString();
}

TEST_F(OrderReceiptsTest, GoodsIssueNote)
{
    const auto coffee = test::menuCharge(u"CF"_s, u"Coffee"_s);
    const auto tea = test::menuCharge(u"TE"_s, u"Tea"_s);
    collGroupTrnLines groups;
    // The tea splits the coffees, yet the note must show 3 Coffee in one row before 1 Tea.
    for (const auto& l : {test::billLine(coffee, 1000), test::billLine(tea, 500), test::billLine(coffee, 1000),
                          test::billLine(coffee, 1000)})
        groups.AddTransactionLine(l);
    clsTransaction o;
    o.setTableNum(7);
    o.setOrderType(0);
    o.setTransactionName(u"Smith"_s);
    o.setPrice1(Currency::fromInt(35));
    o.setDocumentNum(u"GIN0004"_s);
    // A group number other than 0 is added to the payment text. The customer code is printed even
    // when it is empty, which leaves " - Customer not found." with nothing before the dash.
    const struct {
        std::int32_t group;
        const char* customer;
        const char* payment;
        const char* shown;
    } cases[] = {{12, "C1", "In House Group 12", "C1 - Smith & Co"},
                 {0, "", "In House", " - Customer not found."},
                 {0, "C2", "In House", "C2 - Customer not found."},
                 {0, "NOPE", "In House", "NOPE - Details not found"}};
    for (const auto& c : cases) {
        pages.clear();
        o.setGroupNum(c.group);
        o.setCustCode(QString::fromLatin1(c.customer));
        OrderSlips::PrintGoodsIssueNote(o, groups);
        ASSERT_EQ(pages.size(), 1);
        const QString& page = pages[0];
        EXPECT_TRUE(page.contains(u'|' + QString::fromLatin1(c.payment) + u'|')) << page.toStdString();
        EXPECT_TRUE(page.contains(QString::fromLatin1(c.shown))) << page.toStdString();
    }
    const QString& page = pages[0];
    EXPECT_TRUE(test::inOrder(page, {u"GOODS ISSUE NOTE"_s, u"3"_s, u"Coffee"_s, u"1"_s, u"Tea"_s})) << page.toStdString();
    for (const QString& t : {u"Table - 7 Smith"_s, u"35.00"_s, u"Goods Issue Note :"_s, u"GIN0004"_s, u"|-|"_s})
        EXPECT_TRUE(page.contains(t)) << t.toStdString() << " in " << page.toStdString();
    // QString counts overlapping matches, so two neighbouring fields that share a bar count as
    // two.
    EXPECT_GE(page.count(u"|0.00|"_s), 2) << page.toStdString();
}

TEST_F(OrderReceiptsTest, WaitronShiftSummary)
{
    // With no orders in the shift the summary still prints, with its five amounts at zero.
    WaitronShiftSummary::PrintShiftSummary();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].count(u"0.00"_s), 5) << pages[0].toStdString();

    // Order 12 is stored before 11 so that the expected rows prove the sorting by id. Only this
    // one sets a status, and both must be listed.
    header(12, u", OrderType, TableNum, Price1, Status"_s, u", 0, 4, 12.5, True"_s);
    header(11, u", OrderType, TableNum, Price1"_s, u", 0, 3, 7.5"_s);
    header(13, u", OrderType, TakeAwayNum, Price1"_s, u", -1, 2, 5"_s);
    // Type 6 has no caption and no number, but its 1.00 still counts in the overall total.
    header(14, u", OrderType, Price1"_s, u", 6, 1"_s);
    // This number is the beginning of SFT00007, and its order of 100 must stay out of the rows and
    // the totals.
    sql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT0000', 3, True)"_s);
    sql(u"INSERT INTO TransactionHeader (ID, ShiftNumber, OrderType, Price1) VALUES (15, 'SFT0000', 0, 100)"_s);
    ShiftSummaryTotals totals;
    const auto rows = WaitronShiftSummary::ShiftLines(u"SFT00007"_s, totals);
    QStringList shown;
    for (rows->moveFirst(); !rows->eof(); rows->moveNext())
        shown << rows->value(u"Trans"_s).toString() + u' ' + (rows->value(u"OrderNum"_s).isNull() ? QString() : rows->value(u"OrderNum"_s).toString()) + u' ' +
                     rows->value(u"OrderTotal"_s).toCurrency().toFixed(2);
    // The last row has two spaces because its order number is null and adds no text between them.
    EXPECT_EQ(shown, (QStringList{u"11 Table: 3 7.50"_s, u"12 Table: 4 12.50"_s, u"13 Take Away: 2 5.00"_s,
                                  u"14  1.00"_s}));
    EXPECT_EQ(totals.Table.toFixed(2), u"20.00"_s);
    EXPECT_EQ(totals.TakeAway.toFixed(2), u"5.00"_s);
    // The sum is 7.50 + 12.50 for tables, 5.00 for takeaway and 1.00 for the order of type 6.
    EXPECT_EQ(totals.All.toFixed(2), u"26.00"_s);
    pages.clear();
    WaitronShiftSummary::PrintShiftSummary();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(test::inOrder(pages[0], {u"anna"_s, u"SFT00007"_s})) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(u"26.00"_s) && pages[0].contains(u"20.00"_s)) << pages[0].toStdString();
}

} // namespace
} // namespace qb

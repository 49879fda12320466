/*
 * Checks the list of documents on which a customer still owes or is owed money, from loading
 * through sorting to paging. Load gathers contracts with their booking lines and invoices with
 * their credit notes, drops what is not open and closes the list with an empty row when the dues
 * add to zero. The database tests insert such documents and look at the references and dues that
 * remain. The sort and paging tests need no database, as they build their rows in memory through
 * the same add and finish calls.
 */
#include "pos/OpenDocumentRows.h"

#include "PosFixture.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

class OpenDocumentRowsTest : public PosFixture {
protected:
    // The container is the booking that carries the contract's money and comes back as the row's
    // LinkId; 0 means there is none.
    static void contract(int number, const char* status, int container, const char* client = "ACME")
    {
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode, Status, BookingContainer, ContractID, CNAmount) "
                          "VALUES (?, ?, ?, ?, ?, 0)"_s,
                          {Variant(number), Variant(client), Variant(status), Variant(container),
                           Variant(QString::number(number))});
    }
    // What a line adds to its contract's due is the price less the amount received on it.
    static void line(int group, const char* status, const char* price, const char* received = "0")
    {
        ExecuteCompanySql(u"INSERT INTO Bookings (GroupNumber, Status, ItemPrice, ReceiptTotal) VALUES (?, ?, ?, ?)"_s,
                          {Variant(group), Variant(status), Variant(money(price)), Variant(money(received))});
    }
    // Price1 and Outstanding get the same amount, and the due is Outstanding less the credit note.
    // The default type 14 is an invoice; type 0 is a sale, which is open with payment type 1 and
    // not with 0.
    static void invoice(const char* number, const char* outstanding, const char* credit = "0",
                        int type = 14, int paymentType = 0)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, PaymentType, CustCode, InvoiceNum, Price1, "
                          "Outstanding, CreditNoteAmount, ReceivedTotal) VALUES (?, ?, 'ACME', ?, ?, ?, ?, 0)"_s,
                          {Variant(type), Variant(paymentType), Variant(number), Variant(money(outstanding)),
                           Variant(money(outstanding)), Variant(money(credit))});
    }
    static QStringList references(const OpenDocumentRows& list)
    {
        QStringList out;
        for (const OpenDocumentRow& row : list.rows())
            out << row.Reference;
        return out;
    }
};

TEST_F(OpenDocumentRowsTest, NoOpenDocumentGivesOneEmptyRow)
{
    OpenDocumentRows list;
    list.Load(u"ACME"_s, false);
    // An empty list still has one row, so callers can read row 0 without asking for the size
    // first.
    ASSERT_EQ(list.rows().size(), 1);
    EXPECT_TRUE(list.rows()[0].isEmpty());
    EXPECT_EQ(list.rows()[0].DueAmount, Currency());
    EXPECT_EQ(list.TotalDue(), Currency());
}

TEST_F(OpenDocumentRowsTest, OnRentContractsFollowTheExcludeSwitch)
{
    contract(10, "L", 100);           // on rent, one line returned
    line(10, "L", "70");
    line(10, "A", "30");
    line(10, "P", "500");             // provisional lines never count
    contract(11, "A", 110);           // returned, a line still on rent
    line(11, "A", "40");
    line(11, "L", "25");
    contract(12, "A", 120);           // only cancelled lines
    line(12, "C", "90");
    contract(13, "A", 0);             // no booking to carry its money
    line(13, "A", "15");
    contract(14, "A", 140, "OTHER");
    line(14, "A", "15");

    // Contract 10 owes 70 + 30 = 100 without its provisional 500, and contract 11 owes 40 + 25 =
    // 65. Contracts 12, 13 and 14 drop out for their cancelled line, missing container and other
    // customer.
    OpenDocumentRows all;
    all.Load(u"ACME"_s, false);
    ASSERT_EQ(references(all), (QStringList{u"10"_s, u"11"_s}));
    EXPECT_EQ(all.rows()[0].DueAmount, money("100"));
    EXPECT_EQ(all.rows()[0].LinkId, 100);
    EXPECT_EQ(all.rows()[1].DueAmount, money("65"));
    EXPECT_TRUE(all.rows()[0].isContract());

    // The switch works on two levels. Contract 10 goes as a whole because its own status is L,
    // while contract 11 stays but loses its L line of 25, leaving 40.
    OpenDocumentRows returned;
    returned.Load(u"ACME"_s, true);
    ASSERT_EQ(references(returned), QStringList{u"11"_s});
    EXPECT_EQ(returned.rows()[0].DueAmount, money("40"));
}

TEST_F(OpenDocumentRowsTest, DuesOfZeroAndBelow)
{
    contract(20, "A", 200);           // paid to exactly 0
    line(20, "A", "50", "50");
    contract(21, "A", 210);           // overpaid
    line(21, "A", "50", "60");
    invoice("INV1", "100");
    invoice("INV2", "40", "140");     // credit note above the outstanding amount
    invoice("INV3", "30", "30");      // due 0
    invoice("SALE", "25", "0", 0, 1); // an account sale
    invoice("CASH", "25", "0", 0, 0); // a cash sale is never open

    OpenDocumentRows list;
    list.Load(u"ACME"_s, false);
    // Contracts and invoices treat a negative due differently: contract 21 at 50 - 60 = -10 is
    // left out, while INV2 at 40 - 140 = -100 stays as a credit. A due of exactly 0 is dropped in
    // both. The total is 100 - 100 + 25 = 25.
    ASSERT_EQ(references(list), (QStringList{u"INV1"_s, u"INV2"_s, u"SALE"_s}));
    EXPECT_EQ(list.rows()[1].DueAmount, money("-100"));
    EXPECT_FALSE(list.rows()[1].isContract());
    EXPECT_EQ(list.TotalDue(), money("25"));
}

TEST_F(OpenDocumentRowsTest, DuesAddingToZeroEndWithAnEmptyRow)
{
    invoice("INV1", "100");
    // The due is 0.01 - 100.01 = -100, which cancels the 100 of INV1 to the cent. That brings the
    // empty row, which rows() includes and count() does not.
    invoice("INV2", "0.01", "100.01");
    OpenDocumentRows list;
    list.Load(u"ACME"_s, false);
    ASSERT_EQ(list.count(), 2);
    ASSERT_EQ(list.rows().size(), 3);
    EXPECT_TRUE(list.rows()[2].isEmpty());
    list.SortDocumentRows(DocumentSort::ByContract);
    EXPECT_TRUE(list.rows()[2].isEmpty()); // stays last whatever the order
    EXPECT_EQ(list.rows()[2].RowNumber, 2);
}

TEST_F(OpenDocumentRowsTest, UnallocatedFundsAndCreditNotePayouts)
{
    ExecuteCompanySql(u"INSERT INTO CustomerUnallocatedFunds (Number, Amount) VALUES ('ACME', 30), ('ACME', 20), "
                      "('ACME''S', 99)"_s);
    EXPECT_EQ(OpenDocumentRows::LoadUnallocatedFunds(u"ACME"_s), money("50"));
    EXPECT_EQ(OpenDocumentRows::LoadUnallocatedFunds(u"ACME'S"_s), money("99"));
    // The customer number is compared as a whole: taken as a pattern, ACM% would also collect the
    // funds of ACME.
    EXPECT_EQ(OpenDocumentRows::LoadUnallocatedFunds(u"ACM%"_s), Currency());

    EXPECT_FALSE(OpenDocumentRows::CheckCreditNotePayouts(u"ACME"_s));
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, TransactionType, CustCode, ReceivedTotal) "
                      "VALUES (500, 14, 'ACME', 0)"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, CustCode, GroupNum, Outstanding, LinkTrans) "
                      "VALUES (7, 'ACME', 0, 20, 500)"_s);
    EXPECT_FALSE(OpenDocumentRows::CheckCreditNotePayouts(u"ACME"_s)); // nothing received on the invoice
    // This is the one value changed between the two checks, so the answer turns on the linked
    // invoice having received money.
    ExecuteCompanySql(u"UPDATE TransactionHeader SET ReceivedTotal = 5 WHERE ID = 500"_s);
    EXPECT_TRUE(OpenDocumentRows::CheckCreditNotePayouts(u"ACME"_s));
}

// Builds a loaded list without the database; the clear comes before the rows are added and
// FinishLoad after them.
OpenDocumentRows rowsOf(const QList<QString>& references)
{
    OpenDocumentRows list;
    list.ClearDocumentRows();
    int id = 1;
    for (const QString& reference : references) {
        OpenDocumentRows::InvoiceValues v;
        v.ID = id++;
        v.InvoiceNum = reference;
        // The id has already moved on, so row 1 has 2 outstanding, row 2 has 3 and so on. The dues
        // therefore add to more than zero and no empty row joins the list.
        v.Outstanding = Currency::fromInt(id);
        list.AddInvoiceRow(v);
    }
    list.FinishLoad();
    return list;
}

TEST(OpenDocumentRowsSort, ByContractIsTextOrderAndStable)
{
    OpenDocumentRows list = rowsOf({u"9"_s, u"A100"_s, u"10"_s});
    list.SortDocumentRows(DocumentSort::ByContract);
    QStringList order;
    for (const OpenDocumentRow& row : list.rows())
        order << row.Reference + u"@"_s + QString::number(row.RowNumber);
    // As text "10" comes before "9", and digits before letters. The number after the @ shows that
    // RowNumber is given out anew to match the sorted order.
    EXPECT_EQ(order, (QStringList{u"10@0"_s, u"9@1"_s, u"A100@2"_s}));
    list.SortDocumentRows(DocumentSort::ByContract);
    EXPECT_EQ(list.rows()[0].Reference, u"10"_s);
}

TEST(OpenDocumentRowsSort, BySelectedPutsTickedRowsFirstInTheirOrder)
{
    QList<QString> refs;
    for (int i = 0; i < 10; ++i)
        refs << QString(QChar(u'a' + i));
    OpenDocumentRows list = rowsOf(refs);
    list.rows()[3].Selected = list.rows()[7].Selected = true;
    list.rows()[7].AllocatedAmount = money("12");
    list.SortDocumentRows(DocumentSort::BySelected);
    QString order;
    for (const OpenDocumentRow& row : list.rows())
        order += row.Reference;
    // Rows 3 and 7 are d and h; they move to the front without changing places, and the others
    // keep their order behind them.
    EXPECT_EQ(order, u"dhabcefgij"_s);
    // The amount was set on h at index 7 and is found at index 1, so the whole row moves and not
    // just its reference.
    EXPECT_EQ(list.rows()[1].AllocatedAmount, money("12"));
}

TEST(OpenDocumentRowsPaging, ElevenRowsAPage)
{
    QList<QString> refs;
    for (int i = 0; i < 25; ++i)
        refs << u"I"_s + QString::number(i);
    const OpenDocumentRows list = rowsOf(refs);
    // first() and last() need a page that is not empty.
    const auto span = [](const QList<int>& page) { return std::pair(page.first(), page.last()); };

    const QList<int> first = list.Page(0, 0);
    EXPECT_EQ(span(first), std::pair(0, 10));
    const QList<int> second = *list.NextPage(first);
    EXPECT_EQ(span(second), std::pair(11, 21));
    const QList<int> third = *list.NextPage(second);
    EXPECT_EQ(span(third), std::pair(22, 24));
    // The third page holds 3 of its 11 places, and from such a part-filled page there is no next
    // one. Going back from the first page returns that page itself.
    EXPECT_FALSE(list.NextPage(third));
    EXPECT_EQ(span(*list.PreviousPage(third)), std::pair(11, 21));
    EXPECT_EQ(span(*list.PreviousPage(first)), std::pair(0, 10));

    refs.resize(22);
    const OpenDocumentRows full = rowsOf(refs);
    const QList<int> last = *full.NextPage(full.Page(0, 0));
    // With 22 rows the second page is exactly full and is also the last. Asking for the next one
    // then gives the same page, 11 to 21, unlike the part-filled page above, which gives none.
    EXPECT_EQ(span(*full.NextPage(last)), std::pair(11, 21));
}

} // namespace
} // namespace qb::test

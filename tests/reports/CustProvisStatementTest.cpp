/*
 * Builds provisional customer statements for March 2024 and compares their rows, running from the
 * balance brought forward to the dated charges and credits, with the amount due repeated on each
 * row. A test first sets the business type, which decides whether contracts or bookings are
 * stated, then stores documents, bookings, costs and journals, and finally calls run(). That call
 * makes a new statement, generates it from a customer list and flattens the rows to text. The
 * statement stays in the fixture, so a test can still query it afterwards. The clock and the
 * business type are global state shared with other tests.
 */
#include "reports/crCustProvisStatement/crCustProvisStatement.h"

#include "bookings/BookingFixture.h"
#include "customers/collCustomers.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Customers C1, C2 and C3; the statement of March 2024, printed on 2 April.
class CustProvisStatementTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // Pinned after the period has ended, so the results do not depend on the day the tests
        // run. TearDown releases it, or later tests would go on seeing 2 April 2024.
        clock::pin(DateTime::fromDate(QDate(2024, 4, 2), QTime(9, 30)));
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES "_s
                          u"('C1', 'Kaya Builders'), ('C2', 'Mona Paving'), ('C3', 'Zola')"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode) VALUES ('TRL1', 'Box Trailer', 0)"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES "_s
                          u"('DEL', 'Delivery', True, 0, 1)"_s);
    }
    void TearDown() override { clock::unpin(); }

    static void useBusinessType(std::int32_t type)
    {
        // The captions object is rebuilt after the type is set, so none made under an earlier
        // test's type stays in use.
        BusinessType() = type;
        Captions() = std::make_unique<clsCaptions>();
    }
    static void document(std::int32_t type, const QString& client, double price, const QString& when,
                         const QString& number, const QString& invoice, std::int32_t group = 0)
    {
        // Each arg() binds to the literal directly before it, so the first %1 is the document type
        // and the last one the group. The client, number and invoice texts are joined in outside
        // those literals and are never searched for place markers. Group 0 stands for a document
        // without a contract.
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, PaymentType, CustCode, Price1, PaymentDate, "_s
                          u"DocumentNum, InvoiceNum, GroupNum) VALUES (%1, 0, "_s.arg(type) +
                          SqlString(client) + u", "_s + SqlNumber(price) + u", #"_s + when + u"#, "_s +
                          SqlString(number) + u", "_s + SqlString(invoice) + u", %1)"_s.arg(group));
    }
    static void booking(std::int32_t number, const QString& client, const QString& arrival, const QString& departure,
                        double price)
    {
        // insertBooking() creates the row and the update adds what the statement needs. The
        // booking number fills both markers of the last literal, so booking 2 gets invoice INV2.
        insertBooking(number, u"TRL1"_s, u"A"_s, arrival, departure);
        ExecuteCompanySql(u"UPDATE Bookings SET ClientCode = "_s + SqlString(client) + u", ItemPrice = "_s +
                          SqlNumber(price) + u", TaxCode = 0, InvoiceNum = 'INV%1' WHERE BookingNumber = %1"_s.arg(number));
    }

    // ParentId|date|reference|description|debit|credit|due per row.
    QStringList run(std::initializer_list<const char*> codes, bool detail = true, bool zero = false)
    {
        // The customers are taken from the full loaded collection, in the order of the codes
        // given. That order matters, because the position in the list becomes the ParentId of the
        // rows.
        collCustomers all;
        all.LoadAllCustomers();
        collCustomers list;
        for (const char* code : codes)
            list.Add(all.GetCustomer(QString::fromLatin1(code)));
        return run(list, detail, zero);
    }
    QStringList run(collCustomers& list, bool detail = true, bool zero = false)
    {
        // A fresh statement for each run, so no rows or settings carry over. The fixture owns it,
        // and the next run replaces it.
        m_statement = std::make_unique<crCustProvisStatement>();
        m_statement->dateFrom = DateTime::fromDate(QDate(2024, 3, 1));
        // The end date is midnight at the start of 31 March, yet the receipt of 31 March 10:00 in
        // a test below is stated: the last day counts in full.
        m_statement->dateTo = DateTime::fromDate(QDate(2024, 3, 31));
        m_statement->DisplayDetail = detail;
        m_statement->ZeroBalance = zero;
        m_statement->GenerateReport(list);
        QStringList out;
        const db::RecordsetPtr rs = m_statement->rows();
        // When there is nothing to display the recordset is not touched, and the caller gets an
        // empty list.
        if (!m_statement->DisplayReport() || !rs)
            return out;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            QStringList values;
            // An empty debit or credit field marks the side that is not used, which is different
            // from a stated 0.00.
            for (const char* f : {"ParentId", "LineDate", "LineReference", "LineDescription", "LineDebit", "LineCredit",
                                  "CustAmountDue"})
                values << rs->value(QString::fromLatin1(f)).toString();
            out << values.join(u'|');
        }
        return out;
    }

    std::unique_ptr<crCustProvisStatement> m_statement;
};

TEST_F(CustProvisStatementTest, EquipmentHireNumbersTheStatedCustomersAndDropsTheSettledOne)
{
    useBusinessType(business::EquipmentHire);
    // Only group 7 gets a Groups row, giving its invoice contract 12 and order PO55. The invoice
    // for group 8 is still stated, with contract 0 and a blank order, so a missing row must not
    // lose the charge.
    ExecuteCompanySql(u"INSERT INTO Groups ([Number], ContractID, OrderNum) VALUES (7, 12, 'PO55')"_s);
    document(14, u"C1"_s, 100, u"5 March 2024"_s, u""_s, u"INV1"_s, 7);
    document(14, u"C1"_s, 20, u"6 March 2024"_s, u""_s, u"INV2"_s, 8);   // no Groups row
    document(1, u"C1"_s, 30, u"7 March 2024"_s, u"P1"_s, u""_s, 7);
    // C2 is charged 50 and pays 50. A customer whose balance is zero is left out unless zero
    // balances are asked for.
    document(0, u"C2"_s, 50, u"5 March 2024"_s, u""_s, u"S2"_s);
    document(2, u"C2"_s, 50, u"6 March 2024"_s, u"P2"_s, u"A2"_s);
    // Dated before the period, so it shows up only as C3's balance brought forward.
    document(0, u"C3"_s, 40, u"20 February 2024"_s, u""_s, u"S3"_s);

    // C1 owes 100 + 20 - 30 = 90. C3 keeps ParentId 3 although C2 is dropped: the number is the
    // place in the list, not a count of the customers printed.
    EXPECT_EQ(run({"C1", "C2", "C3"}), (QStringList{
                                           u"1|01/03/2024||BROUGHT FORWARD|0.00||90.00"_s,
                                           u"1|05/03/2024|INV1|Invoice For Contract - 12 Order - PO55|100.00||90.00"_s,
                                           u"1|06/03/2024|INV2|Invoice For Contract - 0 Order - |20.00||90.00"_s,
                                           u"1|07/03/2024|P1|Contract Payment - 7||30.00|90.00"_s,
                                           u"3|01/03/2024||BROUGHT FORWARD|40.00||40.00"_s,
                                       }));
    // With zero balances included C2 returns with its forward row, the charge and the receipt.
    EXPECT_EQ(run({"C2"}, true, true).size(), 3);
}

TEST_F(CustProvisStatementTest, NoCustomerWithRowsSaysSo)
{
    useBusinessType(business::EquipmentHire);
    // The answer has to be scripted before the run, since the message is shown while the report is
    // generated.
    test::prompts().expectMsgBox("No results found").withTitle("No Results").answer(ui::vbOK);
    EXPECT_TRUE(run({"C1", "C2"}).isEmpty());
    EXPECT_FALSE(m_statement->DisplayReport());
}

TEST_F(CustProvisStatementTest, BookingLinesWithAndWithoutDetail)
{
    useBusinessType(business::VehicleHire);
    booking(1, u"C1"_s, u"1 February 2024"_s, u"10 February 2024"_s, 100);   // brought forward
    booking(2, u"C1"_s, u"5 March 2024"_s, u"10 March 2024"_s, 200);
    booking(3, u"C1"_s, u"25 February 2024"_s, u"5 March 2024"_s, 999);      // straddles: in neither
    booking(4, u"C1"_s, u"6 March 2024"_s, u"8 March 2024"_s, 0);            // no price: not stated
    // The type 0 cost gives the 'Delivery' row even at a charge of nothing, and its 0.00 stands on
    // the credit side. The type 1 remark gives no row.
    ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, InclCharge, TaxCode, "_s
                      u"Remarks) VALUES (2, 0, 'DEL', 1, 0, 0, ''), (2, 1, 'DEL', 1, 0, 0, 'A remark')"_s);
    // Two notes on one booking become a single row of 25.00, carrying the date and number of the
    // second.
    ExecuteCompanySql(u"INSERT INTO CreditNoteHistory (ResNum, Amount, [Date], DocumentNum) VALUES "_s
                      u"(2, 10, #12 March 2024#, 'CN1'), (2, 15, #13 March 2024#, 'CN2')"_s);
    document(2, u"C1"_s, 60, u"31 March 2024 10:00:00"_s, u"REC1"_s, u""_s);
    // The receipt was inserted without naming its Id, so MAX(Id) finds it as the newest row. This
    // must therefore directly follow document(), before another document is added.
    ExecuteCompanySql(u"INSERT INTO BookingReceiptMatch (ResNum, TransactionId, Amount) SELECT 2, MAX(Id), 60 "_s
                      u"FROM TransactionHeader"_s);
    // The same customer is on both sides of the journal, so it is stated twice, once as a debit
    // and once as a credit, and the balance does not move. Reference 42 is printed padded to five
    // digits.
    ExecuteCompanySql(u"INSERT INTO JournalProcessing ([Date], Description, Amount, DAccountType, DAccountCode, "_s
                      u"DAccountReference, CAccountType, CAccountCode, CAccountReference) VALUES "_s
                      u"(#15 March 2024#, 'Both sides', 40, 1, 'C1', 42, 1, 'C1', 42)"_s);
    // A positive amount is funds received and is credited. A negative one is funds used and is
    // debited without its sign, so the pair leaves 25 - 5 = 20.
    document(8, u"C1"_s, 25, u"18 March 2024"_s, u"UF1"_s, u""_s);
    document(8, u"C1"_s, -5, u"19 March 2024"_s, u"UF2"_s, u""_s);

    // 100 forward; 200 charged, 25 credit notes, 60 received, 20 unallocated: 195 due.
    EXPECT_EQ(run({"C1"}), (QStringList{
                               u"1|01/03/2024||BROUGHT FORWARD|100.00||195.00"_s,
                               u"1|05/03/2024|INV2|Box Trailer - 2|200.00||195.00"_s,
                               u"1|05/03/2024||Delivery - 2||0.00|195.00"_s,
                               u"1|13/03/2024|CN2|Credit Note Issued - 2||25.00|195.00"_s,
                               u"1|15/03/2024|RAZ00042|Both sides|40.00||195.00"_s,
                               u"1|15/03/2024|RAZ00042|Both sides||40.00|195.00"_s,
                               u"1|18/03/2024|UF1|Unallocated Funds Received||25.00|195.00"_s,
                               u"1|19/03/2024|UF2|Unallocated Funds Used|5.00||195.00"_s,
                               u"1|31/03/2024|REC1|Receipt : Booking Payment - 2||60.00|195.00"_s,
                           }));
    // Without detail the booking is worded as a tax invoice, and the two unallocated rows merge
    // into one of 20.00, dated at the end of the period. The amount due is the same 195.00, since
    // detail changes the rows and not the sum.
    const QStringList summary = run({"C1"}, false);
    ASSERT_FALSE(summary.isEmpty());
    EXPECT_EQ(summary[1], u"1|05/03/2024|INV2|Tax Invoice - 2|200.00||195.00"_s);
    EXPECT_EQ(summary.last(), u"1|31/03/2024||Total Unallocated Funds||20.00|195.00"_s);
}

// Each booking's credit notes, read for all the customer's bookings at once: only its own, the
// last stored one named, brought forward and in the period, over more bookings than one read takes.
TEST_F(CustProvisStatementTest, CreditNotesOfManyBookingsEachOnTheirOwnBooking)
{
    useBusinessType(business::VehicleHire);
    // The booking is paired with note CN0, also before the period, so the note reduces the balance
    // brought forward instead of getting a row.
    booking(1, u"C1"_s, u"1 February 2024"_s, u"10 February 2024"_s, 100);
    // 450 bookings at 2 each add 900 to the forward balance. The first and last of them, 100 and
    // 549, each have a note of 1, which covers both ends of the number range.
    for (int n = 100; n < 550; ++n)
        booking(n, u"C1"_s, u"2 January 2024"_s, u"3 January 2024"_s, 2);
    booking(2, u"C1"_s, u"5 March 2024"_s, u"10 March 2024"_s, 200);
    booking(5, u"C1"_s, u"7 March 2024"_s, u"8 March 2024"_s, 50);
    booking(6, u"C1"_s, u"9 March 2024"_s, u"11 March 2024"_s, 80);
    // Another customer's booking with a note of 999, which would show at once if it were counted
    // for C1.
    booking(7, u"C2"_s, u"9 March 2024"_s, u"11 March 2024"_s, 80);
    // Booking 2's notes are stored with the later date first. The expected row carries CN1 and 12
    // March, so the last note stored is named and not the latest by date, while the amount is
    // still 15 + 10.
    ExecuteCompanySql(u"INSERT INTO CreditNoteHistory (ResNum, Amount, [Date], DocumentNum) VALUES "_s
                      u"(1, 30, #15 February 2024#, 'CN0'), (2, 15, #13 March 2024#, 'CN2'), "_s
                      u"(6, 5, #20 March 2024#, 'CN3'), (2, 10, #12 March 2024#, 'CN1'), (7, 999, #21 March 2024#, 'CN9'), "_s
                      u"(100, 1, #4 January 2024#, 'CN4'), (549, 1, #4 January 2024#, 'CN5')"_s);

    // Forward 100 - 30 + 900 - 2 = 968; 330 charged, 30 credit notes: 1,268 due.
    EXPECT_EQ(run({"C1"}, false).join(u'\n').toStdString(),
              QStringList({
                              u"1|01/03/2024||BROUGHT FORWARD|968.00||1,268.00"_s,
                              u"1|05/03/2024|INV2|Tax Invoice - 2|200.00||1,268.00"_s,
                              u"1|07/03/2024|INV5|Tax Invoice - 5|50.00||1,268.00"_s,
                              u"1|09/03/2024|INV6|Tax Invoice - 6|80.00||1,268.00"_s,
                              u"1|12/03/2024|CN1|Credit Note Issued - 2||25.00|1,268.00"_s,
                              u"1|20/03/2024|CN3|Credit Note Issued - 6||5.00|1,268.00"_s,
                          })
                  .join(u'\n')
                  .toStdString());
}

// The balance brought forward from each earlier booking's invoice total (a group's booking counts
// only what it carries itself), the cost lines read for a customer's bookings at once, and each
// booking's own item named, items shared between customers included.
TEST_F(CustProvisStatementTest, ForwardTotalsCostLinesAndItemsOfManyBookings)
{
    useBusinessType(business::VehicleHire);
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode) VALUES ('TIP1', 'Tipper', 0)"_s);
    booking(1, u"C1"_s, u"1 February 2024"_s, u"10 February 2024"_s, 100);
    booking(8, u"C1"_s, u"2 February 2024"_s, u"9 February 2024"_s, 70);
    booking(9, u"C1"_s, u"3 February 2024"_s, u"9 February 2024"_s, 60);
    // Bookings 8 and 9 belong to a group. The two flags say what a booking carries itself: booking
    // 8 leaves out its price of 70 but keeps its cost of 12, and booking 9 leaves out both 60 and
    // 7.
    ExecuteCompanySql(u"UPDATE Bookings SET GroupNumber = 9, TariffToReservation = False, CostToReservation = True "_s
                      u"WHERE BookingNumber = 8"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET GroupNumber = 9, TariffToReservation = False, CostToReservation = False "_s
                      u"WHERE BookingNumber = 9"_s);
    // Booking 3 has quantity 2 and a charge of 18 and is stated at 18.00, so the charge already
    // covers the quantity and must not be multiplied again.
    ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, InclCharge, TaxCode, "_s
                      u"Remarks) VALUES (8, 0, 'DEL', 1, 12, 0, ''), (1, 0, 'DEL', 1, 30, 0, ''), "_s
                      u"(9, 0, 'DEL', 1, 7, 0, ''), (3, 0, 'DEL', 2, 18, 0, ''), (4, 0, 'DEL', 1, 9, 0, '')"_s);
    booking(2, u"C1"_s, u"5 March 2024"_s, u"10 March 2024"_s, 200);
    booking(3, u"C1"_s, u"6 March 2024"_s, u"8 March 2024"_s, 50);
    booking(4, u"C2"_s, u"7 March 2024"_s, u"9 March 2024"_s, 40);
    booking(5, u"C2"_s, u"8 March 2024"_s, u"9 March 2024"_s, 10);
    // booking() gives each booking the trailer, so the item is changed afterwards. Bookings 3 and
    // 4 belong to different customers, which makes the tipper a shared item.
    ExecuteCompanySql(u"UPDATE Bookings SET ItemCode = 'TIP1' WHERE BookingNumber IN (3, 4)"_s);

    // Forward 100 + 30 + 12 (booking 9 carries nothing of its group's) = 142; 200 + 50 + 18 charged.
    const QStringList rows = run({"C1", "C2"});
    // Stops the test here if rows are missing, before the list is split into the two customers'
    // parts.
    ASSERT_GE(rows.size(), 6);
    EXPECT_EQ(rows.mid(0, 4), (QStringList{
                                  u"1|01/03/2024||BROUGHT FORWARD|142.00||410.00"_s,
                                  u"1|05/03/2024|INV2|Box Trailer - 2|200.00||410.00"_s,
                                  u"1|06/03/2024|INV3|Tipper - 3|50.00||410.00"_s,
                                  u"1|06/03/2024||Delivery - 3|18.00||410.00"_s,
                              }));
    // The second customer's rows are searched up to the debit amount, so their amount due is not
    // compared.
    const QString second = rows.mid(4).join(u'\n');
    EXPECT_TRUE(second.contains(u"2|07/03/2024|INV4|Tipper - 4|40.00|"_s)) << second.toStdString();
    // The charge read for the first customer's line names the second's too.
    EXPECT_TRUE(second.contains(u"2|07/03/2024||Delivery - 4|9.00|"_s)) << second.toStdString();
    EXPECT_TRUE(second.contains(u"2|08/03/2024|INV5|Box Trailer - 5|10.00|"_s)) << second.toStdString();
}

// The customers' rows are read a batch of customers at a time: each customer's own rows only, a
// code written in another case counted for its customer, a day's funds in the order they were
// entered (not by number or time), a customer without rows dropped, and one listed again in a
// later batch stated again in full.
TEST_F(CustProvisStatementTest, CustomersReadTogetherKeepTheirOwnRows)
{
    useBusinessType(business::VehicleHire);
    // A hundred customers without rows between the first C1 and the second.
    QStringList fillers, codes{u"C1"_s, u"C2"_s, u"C3"_s};
    for (int n = 1; n <= 100; ++n) {
        // Zero padded to three digits, giving D001 to D100. Each new code is also used at once for
        // its CustomerMaster row.
        codes << u"D%1"_s.arg(n, 3, 10, QLatin1Char('0'));
        fillers << u"('"_s + codes.last() + u"', 'Filler')"_s;
    }
    // The second C1 is entry 3 + 100 + 1 = 104, which is the ParentId expected for its rows.
    codes << u"C1"_s;
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES "_s + fillers.join(u", "_s));
    booking(1, u"C1"_s, u"1 February 2024"_s, u"10 February 2024"_s, 100);
    booking(2, u"c2"_s, u"5 March 2024"_s, u"10 March 2024"_s, 50);
    ExecuteCompanySql(u"INSERT INTO CreditNoteHistory (ResNum, Amount, [Date], DocumentNum) VALUES (2, 5, #12 March 2024#, 'CN1')"_s);
    document(2, u"C1"_s, 30, u"20 March 2024"_s, u"REC1"_s, u""_s);
    // Has to run before the two type 8 documents below are added, or MAX(Id) would link the
    // booking to one of those.
    ExecuteCompanySql(u"INSERT INTO BookingReceiptMatch (ResNum, TransactionId, Amount) SELECT 1, MAX(Id), 30 "_s
                      u"FROM TransactionHeader"_s);
    // One journal touches two customers: a debit of 12 for C1 and a credit of 12 for the lower
    // case c2, each stated under its own customer.
    ExecuteCompanySql(u"INSERT INTO JournalProcessing ([Date], Description, Amount, DAccountType, DAccountCode, "_s
                      u"DAccountReference, CAccountType, CAccountCode, CAccountReference) VALUES "_s
                      u"(#15 March 2024#, 'Transfer', 12, 1, 'C1', 7, 1, 'c2', 7)"_s);
    // Entered first but with the later time and the higher number, so sorting by either would put
    // UF2 after UF1.
    document(8, u"C2"_s, 8, u"18 March 2024 15:00:00"_s, u"UF2"_s, u""_s);
    document(8, u"c2"_s, 3, u"18 March 2024 09:00:00"_s, u"UF1"_s, u""_s);

    collCustomers all;
    all.LoadAllCustomers();
    collCustomers list;
    for (const QString& code : codes)
        list.Add(all.GetCustomer(code));
    // C1's rows without the ParentId, because they are expected twice under different numbers. 100
    // + 12 - 30 = 82 is due.
    const QStringList first{
        u"01/03/2024||BROUGHT FORWARD|100.00||82.00"_s,
        u"15/03/2024|RAZ00007|Transfer|12.00||82.00"_s,
        u"20/03/2024|REC1|Receipt : Booking Payment - 1||30.00|82.00"_s,
    };
    QStringList expected;
    for (const QString& line : first)
        expected << u"1|"_s + line;
    // 50 - 5 - 12 - 8 - 3 = 22 is due. C3 and the fillers have no rows and leave no trace except
    // the gap in the numbers up to 104.
    expected << u"2|01/03/2024||BROUGHT FORWARD|0.00||22.00"_s << u"2|05/03/2024|INV2|Box Trailer - 2|50.00||22.00"_s
             << u"2|12/03/2024|CN1|Credit Note Issued - 2||5.00|22.00"_s
             << u"2|15/03/2024|RAZ00007|Transfer||12.00|22.00"_s
             << u"2|18/03/2024|UF2|Unallocated Funds Received||8.00|22.00"_s
             << u"2|18/03/2024|UF1|Unallocated Funds Received||3.00|22.00"_s;
    for (const QString& line : first)
        expected << u"104|"_s + line;
    EXPECT_EQ(run(list).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

TEST_F(CustProvisStatementTest, SelfStorageStatesAFreeBooking)
{
    useBusinessType(business::SelfStorage);
    // A booking without a price is left out for vehicle hire, but here it must be stated at 0.00.
    booking(4, u"C1"_s, u"6 March 2024"_s, u"8 March 2024"_s, 0);
    // Funds used raise the balance to 30.00, so the customer is not at zero, a balance at which
    // run() by default asks for no statement.
    document(8, u"C1"_s, -30, u"9 March 2024"_s, u"UF1"_s, u""_s);
    const QStringList rows = run({"C1"});
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1], u"1|06/03/2024|INV4|Box Trailer - 4|0.00||30.00"_s);
    EXPECT_EQ(m_statement->Sections(3).object(u"txtHeading"_s).text, u"Provisional Customer Statement"_s);
}

} // namespace
} // namespace qb

/*
 * Seeds the company database with bookings, costs, payments, credit notes and journals, generates
 * the customer statement for March 2024 and compares its rows as text. The static helpers each
 * write one business event, and run generates the report and flattens its table into strings.
 * Records stay for the length of a test, so a test can add a document and run again to see the
 * total move. The business type decides which bookings count and how they are worded, so a test
 * that needs another type sets it before calling run.
 */
#include "documents/crReservationStatement.h"

#include "bookings/BookingFixture.h"
#include "documents/PagePictures.h"
#include "customers/collCustomers.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Customers C1, C2 and C3; the statement of March 2024, on 2 April.
class ReservationStatementTest : public test::BookingFixture {
protected:
    // The base fixture goes first, because the parameters and inserts below write to the company
    // data.
    void SetUp() override
    {
        BookingFixture::SetUp();
        useBusinessType(business::VehicleHire);
        // The clock stands two days after the period ends, so the results don't depend on the day
        // the tests run.
        clock::pin(DateTime::fromDate(QDate(2024, 4, 2), QTime(9, 30)));
        Parameters()->setCompanyName(u"Winelands Hire"_s);
        Parameters()->setProvisionalInvoiceNote(u"Amounts are provisional."_s);
        Parameters()->Save();
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Address1) VALUES "_s
                          u"('C1', 'Kaya Builders', '4 Loop Road'), ('C2', 'Mona Paving', ''), ('C3', 'Zola', '')"_s);
        // The one item that booking() uses; its description opens the detailed booking lines, as
        // in "Box Trailer - 2".
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode) VALUES ('TRL1', 'Box Trailer', 1)"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES "_s
                          u"('DEL', 'Delivery', True, 1, 1), ('FUEL', 'Fuel', True, 1, 1)"_s);
    }
    // The pinned clock is shared by the whole process and would otherwise still hold in later
    // tests.
    void TearDown() override { clock::unpin(); }

    // Rebuilds the captions together with the type, so that the two never disagree. SetUp chooses
    // vehicle hire, and a test may switch afterwards.
    static void useBusinessType(std::int32_t type)
    {
        BusinessType() = type;
        Captions() = std::make_unique<clsCaptions>();
    }
    // Inserts the booking, then updates the columns that insertBooking isn't given here. One arg
    // call fills both %1 marks: number 2 writes invoice INV2 to booking 2. A group other than 0
    // puts the booking on a contract.
    static void booking(std::int32_t number, const QString& client, const QString& arrival, const QString& departure,
                        double price, const QString& status = u"A"_s, std::int32_t group = 0)
    {
        insertBooking(number, u"TRL1"_s, status, arrival, departure, group);
        ExecuteCompanySql(u"UPDATE Bookings SET ClientCode = "_s + SqlString(client) + u", ItemPrice = "_s +
                          SqlNumber(price) + u", TaxCode = 1, InvoiceNum = 'INV%1' WHERE BookingNumber = %1"_s.arg(number));
    }
    // Type 0 is a charge line and type 1 a remark. The quantity stays 1, so incl is the whole
    // charge.
    static void cost(std::int32_t booking, std::int32_t type, const QString& rate, double incl)
    {
        ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, InclCharge, "_s
                          u"TaxCode, Remarks) VALUES (%1, %2, "_s.arg(booking).arg(type) +
                          SqlString(rate) + u", 1, "_s + SqlNumber(incl) + u", 1, 'A remark')"_s);
    }
    // A document of the type for the customer; returns nothing, its Id is the highest.
    static void document(std::int32_t type, const QString& client, std::int32_t booking, double price,
                         const QString& when, const QString& number, const QString& invoice = QString())
    {
        // The payment type stays 0, and the date text goes between # marks, so it may carry a time
        // of day. Each arg call touches only its own literal, which keeps percent signs in the
        // client or number text out of the substitution.
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, PaymentType, CustCode, BookingNum, Price1, "_s
                          u"PaymentDate, DocumentNum, InvoiceNum) VALUES (%1, 0, "_s.arg(type) +
                          SqlString(client) + u", %1, "_s.arg(booking) + SqlNumber(price) + u", #"_s + when +
                          u"#, "_s + SqlString(number) + u", "_s + SqlString(invoice) + u")"_s);
    }
    // Writes the type 2 document and then its match to the booking. The match finds the document
    // as the highest Id, so no other insert into TransactionHeader may come between the two
    // statements.
    static void receipt(std::int32_t booking, const QString& client, double amount, const QString& when,
                        const QString& number)
    {
        document(2, client, booking, amount, when, number);
        ExecuteCompanySql(u"INSERT INTO BookingReceiptMatch (ResNum, TransactionId, Amount) SELECT %1, MAX(Id), "_s.arg(booking) +
                          SqlNumber(amount) + u" FROM TransactionHeader"_s);
    }
    // Takes no customer: the credit note belongs to a booking, and reaches the statement of that
    // booking's customer.
    static void creditNote(std::int32_t booking, double amount, const QString& when, const QString& number)
    {
        ExecuteCompanySql(u"INSERT INTO CreditNoteHistory (ResNum, Amount, [Date], DocumentNum) VALUES (%1, "_s.arg(booking) +
                          SqlNumber(amount) + u", #"_s + when + u"#, "_s + SqlString(number) + u")"_s);
    }
    // The side, D or C, is put in front of the account column names, so "D" fills DAccountType,
    // DAccountCode and DAccountReference and leaves the C columns unset. A D journal is expected
    // as a debit on the statement and a C journal as a credit.
    static void journal(const QString& side, const QString& client, double amount, const QString& when,
                        std::int32_t reference, const QString& description)
    {
        ExecuteCompanySql(u"INSERT INTO JournalProcessing ([Date], Description, Amount, "_s + side + u"AccountType, "_s +
                          side + u"AccountCode, "_s + side + u"AccountReference) VALUES (#"_s + when + u"#, "_s +
                          SqlString(description) + u", "_s + SqlNumber(amount) + u", 1, "_s + SqlString(client) +
                          u", %1)"_s.arg(reference));
    }

    // Returns one string per statement line, its fields joined by bars in the order listed below.
    // An empty field leaves nothing between two bars, which is how the expected rows tell a blank
    // debit from 0.00.
    QStringList run(std::initializer_list<const char*> codes, bool detail = true)
    {
        collCustomers all;
        all.LoadAllCustomers();
        collCustomers list;
        for (const char* code : codes)
            list.Add(all.GetCustomer(QString::fromLatin1(code)));
        // Each run replaces the previous report. It is kept in a member so that a test can still
        // ask it for its heading, pages or display flag.
        m_statement = std::make_unique<crReservationStatement>();
        m_statement->setDateFrom(DateTime::fromDate(QDate(2024, 3, 1)));
        m_statement->setDateTo(DateTime::fromDate(QDate(2024, 3, 31)));
        m_statement->setDisplayDetail(detail);
        m_statement->GenerateReport(list);
        QStringList out;
        const db::RecordsetPtr rs = m_statement->Database().Tables(1).dataSource();
        // A statement with nothing to show gives an empty list, and the test without customers
        // relies on that.
        if (!m_statement->DisplayReport() || !rs)
            return out;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            QStringList values;
            for (const char* f : {"ParentId", "LineDate", "LineReference", "LineDescription", "LineDebit",
                                  "LineCredit", "CustAmountDue"})
                values << rs->value(QString::fromLatin1(f)).toString();
            out << values.join(u'|');
        }
        return out;
    }

    std::unique_ptr<crReservationStatement> m_statement;
};

// Covers each kind of line in one period. The 20 of used funds counts as a debit and is not netted
// against the 60 received: debits are 80 + 200 + 50 + 40 + 20 = 390, credits 25 + 100 + 60 + 5 =
// 190, and 70 + 390 - 190 = 270. That closing amount is repeated on each row.
TEST_F(ReservationStatementTest, TheDetailedPeriodLinesFollowTheBroughtForwardRowByDate)
{
    // Returned before March, so it gets no line: its 100 less the 30 received in February makes
    // the 70 brought forward.
    booking(1, u"C1"_s, u"1 February 2024"_s, u"10 February 2024"_s, 100);
    receipt(1, u"C1"_s, 30, u"12 February 2024"_s, u"REC1"_s);
    // Started in February, returned in March: stated in March.
    booking(3, u"C1"_s, u"20 February 2024"_s, u"5 March 2024"_s, 80);
    // A booking is chosen by its return date but its line carries the start date, so booking 3 is
    // listed under 20 February, ahead of this one.
    booking(2, u"C1"_s, u"5 March 2024"_s, u"10 March 2024"_s, 200);
    cost(2, 0, u"DEL"_s, 50);
    // A charge of nothing still prints, with its 0.00 in the credit column.
    cost(2, 0, u"FUEL"_s, 0);
    cost(2, 1, u"DEL"_s, 0);   // a remark line
    // Two credit notes for the same booking on the same day become one line of 10 + 15 = 25, under
    // the number of the second.
    creditNote(2, 10, u"12 March 2024"_s, u"CN1"_s);
    creditNote(2, 15, u"12 March 2024"_s, u"CN2"_s);
    receipt(2, u"C1"_s, 100, u"15 March 2024 14:00:00"_s, u"REC2"_s);
    // The reference 7 is printed padded, as RAZ00007.
    journal(u"D"_s, u"C1"_s, 40, u"15 March 2024"_s, 7, u"Late fee"_s);
    journal(u"C"_s, u"C1"_s, 5, u"20 March 2024"_s, 8, u"Goodwill"_s);
    // The sign decides the wording and the column: 60 is funds received, a credit; -20 is funds
    // used, a debit of 20; zero counts as used and shows a debit of 0.00.
    document(8, u"C1"_s, 0, 60, u"18 March 2024"_s, u"UF1"_s);
    document(8, u"C1"_s, 0, -20, u"19 March 2024"_s, u"UF2"_s);
    document(8, u"C1"_s, 0, 0, u"19 March 2024"_s, u"UF3"_s);
    // Another customer's money and a booking returned after the period are not stated.
    receipt(2, u"C2"_s, 999, u"15 March 2024"_s, u"REC9"_s);
    // The receipt above names booking 2, which is C1's, yet carries customer C2, so it shows that
    // payments go by the customer on the document.
    booking(4, u"C1"_s, u"25 March 2024"_s, u"2 April 2024"_s, 500);

    // 70 brought forward; 370 debits less 170 credits in March.
    EXPECT_EQ(run({"C1"}), (QStringList{
                               u"1|01/03/2024||BROUGHT FORWARD|70.00||270.00"_s,
                               u"1|20/02/2024|INV3|Box Trailer - 3|80.00||270.00"_s,
                               u"1|05/03/2024|INV2|Box Trailer - 2|200.00||270.00"_s,
                               u"1|05/03/2024||Delivery - 2|50.00||270.00"_s,
                               u"1|05/03/2024||Fuel - 2||0.00|270.00"_s,
                               u"1|12/03/2024|CN2|Credit Note Issued - 2||25.00|270.00"_s,
                               u"1|15/03/2024|REC2|Receipt : Booking Payment - 2||100.00|270.00"_s,
                               u"1|15/03/2024|RAZ00007|Late fee|40.00||270.00"_s,
                               u"1|18/03/2024|UF1|Unallocated Funds Received||60.00|270.00"_s,
                               u"1|19/03/2024|UF2|Unallocated Funds Used|20.00||270.00"_s,
                               u"1|19/03/2024|UF3|Unallocated Funds Used|0.00||270.00"_s,
                               u"1|20/03/2024|RAZ00008|Goodwill||5.00|270.00"_s,
                           }));
    EXPECT_TRUE(m_statement->DisplayReport());
    EXPECT_EQ(m_statement->object(u"txtHeading"_s).text, u"Provisional Customer Statement"_s);
    test::keepPages(m_statement->layoutPages(), u"reservation-statement"_s);
}

// The summary has one line per booking, with the invoice wording, and one total for funds, 60 - 20
// = 40, dated at the end of the period. The amount due is 200 - 40 = 160.
TEST_F(ReservationStatementTest, WithoutDetailEachBookingIsItsInvoiceAndTheUnallocatedFundsOneTotal)
{
    booking(2, u"C1"_s, u"5 March 2024"_s, u"10 March 2024"_s, 200);
    document(8, u"C1"_s, 0, 60, u"18 March 2024"_s, u"UF1"_s);
    document(8, u"C1"_s, 0, -20, u"19 March 2024"_s, u"UF2"_s);
    EXPECT_EQ(run({"C1"}, false), (QStringList{
                                      u"1|01/03/2024||BROUGHT FORWARD|0.00||160.00"_s,
                                      u"1|05/03/2024|INV2|Tax Invoice - 2|200.00||160.00"_s,
                                      u"1|31/03/2024||Total Unallocated Funds||40.00|160.00"_s,
                                  }));
    // Used more than received: a debit; netting to nothing: no line.
    document(8, u"C1"_s, 0, -100, u"20 March 2024"_s, u"UF3"_s);
    // The funds now come to 60 - 20 - 100 = -60, so the total moves to the debit side and 200 + 60
    // = 260 is due.
    EXPECT_EQ(run({"C1"}, false).last(), u"1|31/03/2024||Total Unallocated Funds|60.00||260.00"_s);
    // The funds now net to zero, which leaves just the brought forward row and the booking.
    document(8, u"C1"_s, 0, 60, u"21 March 2024"_s, u"UF4"_s);
    EXPECT_EQ(run({"C1"}, false).size(), 2);
}

TEST_F(ReservationStatementTest, OnlyCustomersWithABalanceOrMovementsAreStated)
{
    // A credit balance alone is enough to be stated: the 30 stands in the credit column and the
    // amount due is -30. C1 has neither balance nor movement and drops out.
    receipt(9, u"C2"_s, 30, u"12 February 2024"_s, u"REC1"_s);   // C2 in credit, nothing in March
    booking(5, u"C3"_s, u"1 March 2024"_s, u"3 March 2024"_s, 0);   // no price: not stated
    EXPECT_EQ(run({"C1", "C2", "C3"}), QStringList{u"2|01/03/2024||BROUGHT FORWARD||30.00|-30.00"_s});

    // The message box has to be scripted before the run that raises it.
    test::prompts().expectMsgBox("No results found").withTitle("No Results").answer(ui::vbOK);
    EXPECT_TRUE(run({}).isEmpty());
    EXPECT_FALSE(m_statement->DisplayReport());
}

// Unlike vehicle hire, where a booking without a price is left out, self storage states booking 5
// at 0.00.
TEST_F(ReservationStatementTest, SelfStorageStatesItsReturnedBookingsWhateverTheirPrice)
{
    useBusinessType(business::SelfStorage);
    booking(5, u"C1"_s, u"1 March 2024"_s, u"3 March 2024"_s, 0);
    // Status L keeps this booking off the statement although it has a price, so the amount due
    // stays 0.00.
    booking(6, u"C1"_s, u"1 March 2024"_s, u"4 March 2024"_s, 10, u"L"_s);
    EXPECT_EQ(run({"C1"}, false), (QStringList{u"1|01/03/2024||BROUGHT FORWARD|0.00||0.00"_s,
                                               u"1|01/03/2024|INV5|Tax Invoice - 5|0.00||0.00"_s}));
}

// Here payments are type 1 documents and deposits type 5. The amount due is 60 brought forward +
// 120 - 50 - 20 = 110.
TEST_F(ReservationStatementTest, EquipmentHireStatesContractLinesPaymentsAndTheContractsOwnDeposit)
{
    useBusinessType(business::EquipmentHire);
    ExecuteCompanySql(u"INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, ClientCode, BranchID) "_s
                      u"VALUES (500, 'Kaya', 'A', #1 March 2024#, #31 March 2024#, 'C1', 0)"_s);
    booking(1, u"C1"_s, u"1 February 2024"_s, u"10 February 2024"_s, 100);
    document(1, u"C1"_s, 1, 40, u"5 February 2024"_s, u"P1"_s);
    // A booking on a contract is worded with its group number and stated at 0.00, not at its own
    // 300.
    booking(5, u"C1"_s, u"2 March 2024"_s, u"9 March 2024"_s, 300, u"A"_s, 500);   // tariff on the contract
    booking(6, u"C1"_s, u"3 March 2024"_s, u"10 March 2024"_s, 120);
    // This payment carries an invoice number, and the line shows INV6 as its reference in place of
    // P2.
    document(1, u"C1"_s, 6, 50, u"9 March 2024"_s, u"P2"_s, u"INV6"_s);
    // On a contract booking the deposit line names the group and shows 0.00, not the 75 of this
    // document, while D2 on the separate booking 6 keeps its 20.
    document(5, u"C1"_s, 5, 75, u"9 March 2024"_s, u"D1"_s);
    document(5, u"C1"_s, 6, 20, u"9 March 2024"_s, u"D2"_s);
    document(1, u"C1"_s, 6, 33, u"9 March 2024"_s, u"P3"_s);   // removed again
    // Takes the highest Id, so it must directly follow the insert of P3. A payment listed in this
    // table gets no line and doesn't lower the amount due.
    ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId, Amount) SELECT MAX(Id), 33 FROM TransactionHeader"_s);

    EXPECT_EQ(run({"C1"}), (QStringList{
                               u"1|01/03/2024||BROUGHT FORWARD|60.00||110.00"_s,
                               u"1|02/03/2024|INV5|Group 500 - Booking 5|0.00||110.00"_s,
                               u"1|03/03/2024|INV6|Box Trailer - 6|120.00||110.00"_s,
                               u"1|09/03/2024|INV6|Booking Payment - 6||50.00|110.00"_s,
                               u"1|09/03/2024|D1|Deposit Group Number - 500||0.00|110.00"_s,
                               u"1|09/03/2024|D2|Deposit Applied - 6||20.00|110.00"_s,
                           }));
}

} // namespace
} // namespace qb

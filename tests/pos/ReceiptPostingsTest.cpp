/*
 * Posts receipts against invoices, work orders and contracts, and reads the changed rows back from
 * the company database. A posting adds to what the row holds at that moment, so later calls in a
 * test build on earlier ones and their order matters. The tests also cover an unknown invoice, a
 * receipt without a work order and a contract that is not invoiced.
 */
#include "pos/ReceiptPostings.h"

#include "PosFixture.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

class ReceiptPostingsTest : public PosFixture {};

TEST_F(ReceiptPostingsTest, InvoiceReceiptCountsWhatAnotherWorkstationPaidMeanwhile)
{
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, TransactionType, CustCode, Price1, ReceivedTotal, Outstanding) "
                      "VALUES (300, 14, 'ACME', 200, 0, 200), (301, 14, 'ACME', 50, NULL, NULL)"_s);
    // Both workstations listed the invoice with nothing received; the other one saves first.
    ReceiptPostings::AddInvoiceReceipt(300, money("40"));
    // 40 + 60 gives 100 received and 200 - 100 = 100 still due. Working from the 0 both had listed
    // would store 60 and lose the first payment.
    ReceiptPostings::AddInvoiceReceipt(300, money("60"));
    EXPECT_EQ(text(u"SELECT ReceivedTotal FROM TransactionHeader WHERE ID = 300"_s).toDouble(), 100.0);
    EXPECT_EQ(text(u"SELECT Outstanding FROM TransactionHeader WHERE ID = 300"_s).toDouble(), 100.0);

    // NULL counts as 0 on both sides: 20 received and 0 - 20 = -20 outstanding. The price of 50 is
    // not brought in.
    ReceiptPostings::AddInvoiceReceipt(301, money("20"));
    EXPECT_EQ(text(u"SELECT ReceivedTotal FROM TransactionHeader WHERE ID = 301"_s).toDouble(), 20.0);
    EXPECT_EQ(text(u"SELECT Outstanding FROM TransactionHeader WHERE ID = 301"_s).toDouble(), -20.0);
    // An unknown ID has to pass quietly; an exception here would fail the test.
    ReceiptPostings::AddInvoiceReceipt(999, money("20")); // no such document
}

TEST_F(ReceiptPostingsTest, WorkOrderPaymentListsTheReceiptNumbers)
{
    ExecuteCompanySql(u"INSERT INTO WorkOrderHeader ([Number], Payment, PNNum) VALUES (77, 10, 'RC001')"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, TransactionType, TableNum) VALUES (310, 14, 77), "
                      "(311, 14, 0)"_s);
    // The work order is found through TableNum of transaction 310. 10 + 25.5 gives 35.5, and the
    // number is added to the list after a comma.
    ReceiptPostings::AddWorkOrderPayment(310, money("25.5"), u"RC002"_s);
    EXPECT_EQ(text(u"SELECT Payment FROM WorkOrderHeader WHERE [Number] = 77"_s).toDouble(), 35.5);
    EXPECT_EQ(text(u"SELECT PNNum FROM WorkOrderHeader WHERE [Number] = 77"_s), u"RC001,RC002"_s);
    ReceiptPostings::AddWorkOrderPayment(311, money("5"), u"RC003"_s); // raised for no work order
    EXPECT_EQ(text(u"SELECT PNNum FROM WorkOrderHeader WHERE [Number] = 77"_s), u"RC001,RC002"_s);
}

TEST_F(ReceiptPostingsTest, ContractPaidToZeroAfterItsInvoiceIsClosed)
{
    ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode, Status, BookingContainer, ContractID, InvoiceNum) "
                      "VALUES (40, 'ACME', 'A', 400, 40, 'INV040'), (41, 'ACME', 'A', 410, 41, '')"_s);
    // Each contract: its container line carries the money, a hire line the price.
    struct Line { int booking; const char* item; int price; int received; int group; };
    // The values are bound by position, so they must keep the order of the question marks. A
    // contract owes 100 from its hire line less 30 on its container line, that is 70.
    for (const Line& l : {Line{400, "ZGR40", 0, 30, 40}, Line{401, "T1", 100, 0, 40}, Line{410, "ZGR41", 0, 30, 41},
                          Line{411, "T2", 100, 0, 41}})
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, ReceiptTotal, Status, ClientCode, "
                          "ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, CreationTimestamp, "
                          "Invoiced, DurationCharged, WebCreationTimeStamp, GroupNumber, PricePerItem, QtyMain) VALUES "
                          "(?, ?, ?, ?, 'A', 'ACME', 'Acme', #4 March 2026#, #08:00:00#, #31 March 2026#, "
                          "#08:00:00#, #1 March 2026#, True, 0, #1 March 2026#, ?, 0, 1)"_s,
                          {Variant(l.booking), Variant(l.item), Variant(l.price), Variant(l.received), Variant(l.group)});
    ReceiptPostings::AddContractReceipt(400, money("50"));
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE Number = 40"_s), u"A"_s); // 20.00 still due
    // Brings the container line to 30 + 50 + 20 = 100, equal to the price; contract and container
    // line then both go to R.
    ReceiptPostings::AddContractReceipt(400, money("20"));
    EXPECT_EQ(text(u"SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 400"_s).toDouble(), 100.0);
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE Number = 40"_s), u"R"_s);
    EXPECT_EQ(text(u"SELECT Status FROM Bookings WHERE BookingNumber = 400"_s), u"R"_s);

    // Also comes to 30 + 70 = 100, so the missing invoice is what keeps contract 41 at A.
    ReceiptPostings::AddContractReceipt(410, money("70")); // paid, but not invoiced
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE Number = 41"_s), u"A"_s);
}

} // namespace
} // namespace qb::test

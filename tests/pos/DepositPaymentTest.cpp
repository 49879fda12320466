/*
 * Checks the deposit figures shown for a booking and the history built from its transactions. The
 * tests fill the company tables with rows that differ in amount, date, type or booking, then
 * compare the formatted text that DepositPayment returns. No payment is posted here: the tests
 * read back what they inserted.
 */
#include "pos/DepositPayment.h"

#include "platform/types/DateTime.h"
#include "pos/PosFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class DepositPaymentTest : public test::PosFixture {};

TEST_F(DepositPaymentTest, FiguresOfTheDepositBooking)
{
    ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount, AmountPaid, ForfeitAmount, RefundAmount) VALUES "
                      u"(11, 1000, 600, 100, 0), (12, 500, 600, 0, 0)"_s);
    // Booking 11 shows 600 - 100 forfeited = 500 as paid, while its due is 1000 - 600 = 400, so
    // the forfeit does not raise the due. Booking 12 is overpaid and keeps its negative due.
    // Booking 13 has no deposit row and gives zeros.
    const struct {
        std::int32_t booking;
        const char* raised;
        const char* paid;
        const char* due;
    } cases[] = {{11, "1000.00", "500.00", "400.00"}, {12, "500.00", "600.00", "-100.00"}, {13, "0.00", "0.00", "0.00"}};
    for (const auto& c : cases) {
        const DepositFigures f = DepositPayment::ShowBookingDeposit(c.booking);
        EXPECT_EQ(f.raised, QString::fromUtf8(c.raised)) << c.booking;
        EXPECT_EQ(f.paid, QString::fromUtf8(c.paid)) << c.booking;
        EXPECT_EQ(f.due, QString::fromUtf8(c.due)) << c.booking;
    }
}

TEST_F(DepositPaymentTest, HistoryInDocumentOrderWithRefundsForfeitsAndOneVoidLine)
{
    // Dates run against the document order; documents of another booking or type stay out.
    ExecuteCompanySql(
        u"INSERT INTO TransactionHeader (ID, DocumentNum, BookingNum, TransactionType, Price1, Price2, CreationTimeStamp) VALUES "
        u"(1, 'D0002', 21, 6, 100, 50, #2026-03-05#), "
        u"(2, 'D0001', 21, 3, 400, 0, #2026-03-09#), "
        u"(3, 'D0003', 21, 3, 250, 0, #2026-03-01#), "
        u"(4, 'D0004', 21, 6, 0, 0, #2026-03-02#), "
        u"(5, 'D0005', 22, 3, 999, 0, #2026-03-02#), "
        u"(6, 'D0006', 21, 1, 999, 0, #2026-03-02#)"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId, CreationDate, Amount) VALUES "
                      u"(3, #2026-03-03#, 250), (3, #2026-03-04#, 10)"_s);
    // D0001 leads although its date is the latest. D0002 splits into a refund of 100 from Price1
    // and a forfeit of 50 from Price2, D0004 has 0 in both and gives no line, and D0003 gives a
    // deposit and a void line: 1 + 2 + 2 = 5.
    const QList<DepositHistoryLine> lines = DepositPayment::FillDepositHistory(21);
    ASSERT_EQ(lines.size(), 5);
    const struct {
        const char* type;
        const char* amount;
    } expected[] = {{"Deposit", "400.00"}, {"Refund", "-100.00"}, {"Forfeit", "-50.00"}, {"Deposit", "250.00"},
                    {"", "-250.00"}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(lines[i].type, QString::fromUtf8(expected[i].type)) << i;
        EXPECT_EQ(lines[i].amount, QString::fromUtf8(expected[i].amount)) << i;
    }
    EXPECT_EQ(lines[1].date, lines[2].date);
    // The first void of the document only.
    EXPECT_EQ(lines[4].date,
              u"Transaction Voided ("_s + Variant(DateTime::fromDate(QDate(2026, 3, 3))).toString() + u')');
    EXPECT_TRUE(DepositPayment::FillDepositHistory(99).isEmpty());
}

} // namespace
} // namespace qb

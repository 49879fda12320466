// The money roads that write a booking or contract row directly stamp it, so that a window still
// holding an older copy of the row is refused at its save instead of undoing the write.

#include "pos/BookingPaymentPosition.h"
#include "pos/ReceiptPostings.h"

#include "PosFixture.h"

#include "bookings/clsReservation.h"
#include "contracts/ContractRepairRuns.h"
#include "contracts/clsGroupReservation.h"
#include "platform/types/Error.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// Contract 40 of ACME: its container line 400 carries the money, line 401 the price of 30.00.
class BookingRowStampsTest : public PosFixture {
protected:
    void SetUp() override
    {
        PosFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode, Status, BookingContainer, ContractID, InvoiceNum) "
                          "VALUES (40, 'ACME', 'A', 400, 40, 'INV040')"_s);
        insertContractBooking(400, "ZGR40", "ACME", "0", 40, "A");
        insertContractBooking(401, "T1", "ACME", "30", 40, "A");
    }
    static double number(const QString& sql) { return text(sql).toDouble(); }
};

TEST_F(BookingRowStampsTest, ABookingWindowsOlderCopyCannotSaveOverADirectWrite)
{
    struct Road {
        const char* what;
        std::function<void()> write;
        const char* column;
        const char* written;
    };
    const Road roads[] = {
        {"contract receipt", [] { ReceiptPostings::AddContractReceipt(400, money("5")); }, "ReceiptTotal", "5"},
        {"bank statement status", [] { SetBookingStatus(400, paidstatus::Paid, PositionForm::BankStatement); },
         "Status", "B"},
        {"container deposits run",
         [] {
             ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, GroupNum, Price1) VALUES (1, 40, 7)"_s);
             RecalculateContainerDeposits();
         },
         "ReceiptTotal", "7"},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.what);
        ExecuteCompanySql(u"UPDATE Bookings SET ReceiptTotal = 0, Status = 'A'"_s);
        ExecuteCompanySql(u"DELETE FROM TransactionHeader"_s);
        clsReservation window;
        window.LoadFromId(400);
        r.write();
        window.setArrivalNotes(u"typed meanwhile"_s);
        EXPECT_THROW(window.Save(-1), BookingChangedError);
        const QString sql = u"SELECT "_s + QString::fromUtf8(r.column) + u" FROM Bookings WHERE BookingNumber = 400"_s;
        EXPECT_EQ(text(sql), QString::fromUtf8(r.written));

        // Loaded again, the booking saves and keeps the write.
        clsReservation reloaded;
        reloaded.LoadFromId(400);
        reloaded.setArrivalNotes(u"typed again"_s);
        reloaded.Save(-1);
        EXPECT_EQ(text(sql), QString::fromUtf8(r.written));
    }
}

TEST_F(BookingRowStampsTest, AContractWindowsOlderCopyKeepsTheReceipt)
{
    clsGroupReservation window;
    window.LoadFromId(40);
    ASSERT_GT(window.Reservations().Count(), 0);
    ReceiptPostings::AddContractReceipt(400, money("5"));
    EXPECT_ANY_THROW(window.Save());
    EXPECT_EQ(number(u"SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 400"_s), 5.0);

    // The run that marks settled contracts stamps the contract row too.
    ExecuteCompanySql(u"UPDATE Bookings SET ReceiptTotal = 30 WHERE BookingNumber = 400"_s);
    clsGroupReservation open;
    open.LoadFromId(40);
    MarkSettledContractsPaid();
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE Number = 40"_s), u"R"_s);
    EXPECT_ANY_THROW(open.Save());
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE Number = 40"_s), u"R"_s);
}

} // namespace
} // namespace qb::test

#include "pos/ArrearsAllocation.h"

#include "pos/PosFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Contract 40000 (past 16 bits) of ACME: bookings 501 and 502 in March and April 2026; 502 has
// March paid in full.
class ArrearsAllocationTest : public test::PosFixture {
protected:
    void SetUp() override
    {
        PosFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00003', 7, True)"_s);
        insertContractBooking(501, "T1", "ACME", "0", 9, "A");
        insertContractBooking(502, "T2", "ACME", "0", 9, "A");
        ExecuteCompanySql(u"UPDATE Bookings SET ContractID = 40000"_s);
        ExecuteCompanySql(u"INSERT INTO Arrears (ResNum, [Month], Amount, PaidAmount) VALUES "
                          u"(501, #1 March 2026#, 100, 0), (502, #1 March 2026#, 60, 60), "
                          u"(501, #1 April 2026#, 100, 0), (502, #1 April 2026#, 60, 20)"_s);
        m_arrears.LoadArrears(40000);
    }
    static double number(const QString& sql) { return text(sql).toDouble(); }
    static Currency m(const char* t) { return test::money(t); }

    ArrearsAllocation m_arrears;
};

TEST_F(ArrearsAllocationTest, LoadsMonthsAndBookingsWithTheirSums)
{
    ASSERT_EQ(m_arrears.MonthList().size(), 2);
    EXPECT_EQ(m_arrears.FillMonthList(), (QStringList{u"March 2026"_s, u"April 2026"_s}));
    EXPECT_EQ(m_arrears.ShowMonths()[1], (QStringList{QString(), u"Apr 26"_s, u"160.00"_s, u"20.00"_s}));
    const QList<QStringList> march = m_arrears.ShowMonthBookings(0);
    ASSERT_EQ(march.size(), 3);
    EXPECT_EQ(march[0][1], u"..."_s);
    EXPECT_EQ(march[2], (QStringList{QString(QChar(0x25B6)), u"502"_s, u"0.00"_s, u"60.00"_s, u"60.00"_s}));
    EXPECT_EQ(m_arrears.GetPaymentDue(), m("240"));
    EXPECT_FALSE(m_arrears.CanAllocate(0, 1));  // paid in full that month
    EXPECT_TRUE(m_arrears.CanAllocate(1, 1));
}

TEST_F(ArrearsAllocationTest, AllocationChecksAndClamping)
{
    m_arrears.SetPaymentReceived(m("150"));
    const struct {
        const char* value;
        bool valid;
        const char* clamped;
    } cases[] = {{"100", true, "100"}, {"100.01", false, "100"}, {"-5", false, "0"}, {"0", true, "0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(m_arrears.IsAllocationValid(0, 0, m(c.value)), c.valid) << c.value;
        EXPECT_EQ(m_arrears.ClampAllocation(0, 0, m(c.value)), m(c.clamped)) << c.value;
    }
    m_arrears.Allocate(0, 0, m("100"));
    // What is left of the payment bounds the next booking's share.
    EXPECT_FALSE(m_arrears.IsAllocationValid(1, 0, m("60")));
    EXPECT_EQ(m_arrears.ClampAllocation(1, 0, m("80")), m("50"));
    EXPECT_EQ(m_arrears.UnallocatedWith(1, 0, m("30")), m("20"));
    EXPECT_TRUE(m_arrears.AcceptEnabled(1, 0, m("30")));

    m_arrears.SetPaymentReceived(Currency());
    EXPECT_FALSE(m_arrears.AcceptEnabled(0, 0, Currency()));
    EXPECT_TRUE(m_arrears.ReceivedBelowAllocated());
}

TEST_F(ArrearsAllocationTest, AcceptBooksTheAllocationsAndKeepsTheRestAsFunds)
{
    m_arrears.SetPaymentReceived(m("165"));
    m_arrears.Allocate(0, 0, m("100"));   // 501 March in full
    m_arrears.Allocate(1, 0, m("0"));
    m_arrears.Allocate(1, 1, m("40"));    // 502 April in full: 502 is paid over both months
    m_arrears.Allocate(1, 0, m("20"));    // 501 April in part
    TillTenderInput cash;
    const ArrearsReceiptResult out = m_arrears.SaveArrearsReceipt(cash, u"ACME"_s);
    ASSERT_TRUE(out.Refusal.isEmpty());
    ASSERT_FALSE(out.DocumentNumber.isEmpty());
    EXPECT_EQ(m_arrears.SavedDocumentNumber(), out.DocumentNumber);
    EXPECT_FALSE(m_arrears.CanAllocate(1, 0));

    const QString doc = u" FROM TransactionHeader WHERE DocumentNum = '"_s + out.DocumentNumber + u"'"_s;
    EXPECT_EQ(number(u"SELECT Price1"_s + doc), 160.0);
    EXPECT_EQ(number(u"SELECT CashAmount"_s + doc), 160.0);
    EXPECT_EQ(number(u"SELECT ContractNum"_s + doc), 40000.0);
    EXPECT_EQ(text(u"SELECT ShiftNumber"_s + doc), u"SFT00003"_s);
    EXPECT_EQ(number(u"SELECT TransactionType"_s + doc), 1.0);
    EXPECT_EQ(number(u"SELECT PaidAmount FROM Arrears WHERE ResNum = 501 AND [Month] = #1 April 2026#"_s), 20.0);
    EXPECT_EQ(number(u"SELECT PaidAmount FROM Arrears WHERE ResNum = 502 AND [Month] = #1 April 2026#"_s), 60.0);
    // One match per booking over both months; only the booking paid over all months is "B".
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM BookingReceiptMatch"_s), 2);
    EXPECT_EQ(number(u"SELECT Amount FROM BookingReceiptMatch WHERE ResNum = 501"_s), 120.0);
    EXPECT_EQ(text(u"SELECT Status FROM Bookings WHERE BookingNumber = 501"_s), u"A"_s);
    EXPECT_EQ(text(u"SELECT Status FROM Bookings WHERE BookingNumber = 502"_s), u"B"_s);

    ASSERT_FALSE(out.FundsDocumentNumber.isEmpty());
    const QString funds = u" FROM TransactionHeader WHERE DocumentNum = '"_s + out.FundsDocumentNumber + u"'"_s;
    EXPECT_EQ(number(u"SELECT TransactionType"_s + funds), 8.0);
    EXPECT_EQ(number(u"SELECT Price1"_s + funds), 5.0);
    EXPECT_EQ(number(u"SELECT Amount FROM CustomerUnallocatedFunds WHERE Number = 'ACME'"_s), 5.0);
}

TEST_F(ArrearsAllocationTest, NothingIsWrittenWithoutAShiftOrOverARowPaidElsewhere)
{
    m_arrears.SetPaymentReceived(m("100"));
    m_arrears.Allocate(1, 0, m("100"));
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False"_s);
    EXPECT_TRUE(m_arrears.SaveArrearsReceipt({}, u"ACME"_s).NoShift);
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = True"_s);

    // Another workstation paid part of the row meanwhile.
    ExecuteCompanySql(u"UPDATE Arrears SET PaidAmount = 30 WHERE ResNum = 501 AND [Month] = #1 April 2026#"_s);
    const ArrearsReceiptResult out = m_arrears.SaveArrearsReceipt({}, u"ACME"_s);
    EXPECT_FALSE(out.Refusal.isEmpty());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    EXPECT_EQ(number(u"SELECT PaidAmount FROM Arrears WHERE ResNum = 501 AND [Month] = #1 April 2026#"_s), 30.0);
    EXPECT_EQ(m_arrears.AllocatedTotal(), Currency());
    EXPECT_EQ(m_arrears.MonthList()[1].BookingRows[0].PaidAmount, m("30"));

    // A failure after the document takes everything back.
    m_arrears.Allocate(1, 0, m("70"));
    ExecuteCompanySql(u"DROP TABLE BookingReceiptMatch"_s);
    EXPECT_ANY_THROW(m_arrears.SaveArrearsReceipt({}, u"ACME"_s));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    EXPECT_EQ(number(u"SELECT PaidAmount FROM Arrears WHERE ResNum = 501 AND [Month] = #1 April 2026#"_s), 30.0);
}

} // namespace
} // namespace qb

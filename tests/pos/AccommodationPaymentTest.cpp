#include "ReceiptRecordsFixture.h"

#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modGeneral/StatusTable.h"
#include "pos/AccommodationPayment.h"
#include "pos/PayableBookingsLoader.h"

namespace qb::test {
namespace {

class AccommodationPaymentTest : public ReceiptRecordsFixture {
protected:
    void SetUp() override
    {
        ReceiptRecordsFixture::SetUp();
        in.BusinessType = business::EquipmentHire;
        in.SearchNumber = 1;
        in.Tender.CustCode = u"ACME"_s;
        in.Tender.ShiftNumber = u"SFT00003"_s;
        in.Tender.PaymentDate = DateTime::fromDate(QDate(2026, 3, 4));
    }
    void TearDown() override
    {
        BusinessType() = m_business;
        ReceiptRecordsFixture::TearDown();
    }

    // The account of booking 1 as the window loads it, with `funds` of unallocated funds.
    void load(const char* funds = "0")
    {
        model = PayableItems();
        model.Items = LoadPayableBookings(in.BusinessType, false, in.SearchNumber, in.Tender.CustCode);
        model.UnallocatedFundsAvailable = money(funds);
        in.UnallocatedAfter = money(funds);
    }
    // Received `received`, with `allocated` typed on the first booking.
    AccommodationPaymentResult pay(const char* received, const char* allocated, bool changeGiven)
    {
        if (money(allocated) != Currency())
            model.CommitAllocation(0, 0, gridview::Bookings, 1, money(allocated));
        in.ChangeGiven = changeGiven;
        in.Change = money(received) - model.TotalAllocated;
        return AccommodationPayment::Save(model, in);
    }
    static QStringList documents()
    {
        return rows(u"SELECT TransactionType, DocumentNum, Price1, ChangeAmount, CashAmount, BookingNum, ShiftNumber "
                    "FROM TransactionHeader ORDER BY ID"_s);
    }

    AccommodationPaymentInput in;
    PayableItems model;
    std::int32_t m_business = BusinessType();
};

TEST_F(AccommodationPaymentTest, MoneyNotAllocatedOrNotGivenBackBecomesUnallocatedFunds)
{
    booking(1, "100");
    load();
    const AccommodationPaymentResult r = pay("100", "0", false);
    EXPECT_EQ(documents(), (QStringList{u"1|REC00001|0|0|0|1|SFT00003"_s, u"8|REC00001|100|0|100|1|SFT00003"_s}));
    EXPECT_EQ(r.DocumentNumber, u"REC00001"_s);
    EXPECT_EQ(rows(u"SELECT Number, Amount, TransactionId FROM CustomerUnallocatedFunds"_s),
              QStringList{u"ACME|100|"_s + QString::number(r.FundsId)});
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM BookingReceiptMatch"_s), 0);
}

TEST_F(AccommodationPaymentTest, ChangeGivenBackIsOnTheDocumentAndChangeKeptIsFunds)
{
    for (const bool given : {true, false}) {
        ExecuteCompanySql(u"DELETE FROM Bookings"_s);
        ExecuteCompanySql(u"DELETE FROM TransactionHeader"_s);
        ExecuteCompanySql(u"DELETE FROM BookingReceiptMatch"_s);
        booking(1, "100");
        load();
        const AccommodationPaymentResult r = pay("120", "100", given);
        EXPECT_EQ(rows(u"SELECT ResNum, TransactionId, Amount FROM BookingReceiptMatch"_s),
                  QStringList{u"1|"_s + QString::number(r.PaymentId) + u"|100"_s});
        EXPECT_EQ(status(1), u"B"_s);
        if (given)
            EXPECT_EQ(documents(), QStringList{u"1|REC00001|100|20|100|1|SFT00003"_s});
        else
            EXPECT_EQ(documents(), (QStringList{u"1|REC00001|100|0|100|1|SFT00003"_s, u"8|REC00001|20|0|20|1|SFT00003"_s}));
    }
}

TEST_F(AccommodationPaymentTest, FundsTakenIntoThePaymentAreANegativeMovement)
{
    booking(1, "150");
    load("200");
    in.UnallocatedAfter = money("150");   // 50 taken with the down arrow
    pay("150", "150", false);
    EXPECT_EQ(rows(u"SELECT Amount FROM CustomerUnallocatedFunds"_s), QStringList{u"-50"_s});
    EXPECT_EQ(documents().last(), u"8|REC00001|-50|0|-50|1|SFT00003"_s);
}

TEST_F(AccommodationPaymentTest, TheStatusAPaymentLeavesDependsOnBusinessAndOnWhatIsOwed)
{
    struct Case {
        std::int32_t business;
        const char* allocated;
        bool subhirePaid;
        const char* status;
    };
    const Case cases[] = {
        {business::EquipmentHire, "100", false, "B"},
        {business::EquipmentHire, "100", true, "F"},
        {business::EquipmentHire, "99.99", false, "A"},
        {business::PropertyManagement, "99.99", false, "Q"},
    };
    for (const Case& c : cases) {
        for (const char* table : {"Bookings", "BookingReceiptMatch", "TransactionHeader", "Subhires", "AuditLog"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromUtf8(table));
        in.BusinessType = c.business;
        booking(1, "100");
        ExecuteCompanySql(u"INSERT INTO Subhires (Number, PaidInFull) VALUES (5, ?)"_s, {Variant(c.subhirePaid)});
        ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = 5"_s);
        load();
        pay(c.allocated, c.allocated, true);
        EXPECT_EQ(status(1), QString::fromUtf8(c.status)) << c.allocated << " " << c.business;
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM AuditLog"_s), std::string_view(c.status) == "A" ? 0 : 1);
    }
}

TEST_F(AccommodationPaymentTest, SelfStorageChangesOverANoticeBookingAndNamesNoBooking)
{
    in.BusinessType = business::SelfStorage;
    BusinessType() = business::SelfStorage;
    Captions() = std::make_unique<clsCaptions>();
    booking(1, "100", "29 February 2024", {}, "D");
    ExecuteCompanySql(u"UPDATE Bookings SET Changeover = False"_s);
    load();
    pay("100", "100", true);
    EXPECT_EQ(status(1), u"D"_s);
    EXPECT_EQ(text(u"SELECT Changeover FROM Bookings"_s), u"True"_s);
    ASSERT_EQ(StatusTable()[paidstatus::Paid].Text, u"Paid"_s);
    EXPECT_EQ(text(u"SELECT ActionPerformed FROM AuditLog"_s).toInt(), clsUser::GetActionPerformed(u"Paid"_s));
    EXPECT_EQ(text(u"SELECT BookingNum FROM TransactionHeader"_s), u"0"_s);
}

TEST_F(AccommodationPaymentTest, ChargeRowsFollowTheSpreadOrTheTypedAmounts)
{
    booking(1, "100", "29 February 2024", {{"A", "50"}, {"B", "0"}, {"C", "30"}});
    for (const bool detailed : {false, true}) {
        ExecuteCompanySql(u"DELETE FROM AdditionalCostsPaymentReceived"_s);
        ExecuteCompanySql(u"DELETE FROM BookingReceiptMatch"_s);
        ExecuteCompanySql(u"DELETE FROM TransactionHeader"_s);
        in.DetailedOpenItem = detailed;
        load();
        model.CommitAllocation(0, 0, gridview::Charges, 5, money("10"));   // typed on C
        model.CommitAllocation(0, 0, gridview::Charges, 2, money("120"));  // the rent line
        pay("130", "0", true);
        // The spread stops on A; C keeps what was typed on it.
        const QStringList expected = detailed ? QStringList{u"1|C|10"_s} : QStringList{u"1|A|30"_s, u"1|C|10"_s};
        EXPECT_EQ(rows(u"SELECT ResNum, Rate, Amount FROM AdditionalCostsPaymentReceived ORDER BY Rate"_s), expected)
            << detailed;
    }
}

TEST_F(AccommodationPaymentTest, ABookingPaidMeanwhileAtAnotherWorkstationRefusesTheWholeSave)
{
    booking(1, "100");
    load();
    received(1, "40", "REC00009");   // the other workstation
    const int before = count(u"SELECT COUNT(*) FROM TransactionHeader"_s);
    const AccommodationPaymentResult r = pay("100", "100", true);
    EXPECT_EQ(r.PaidMeanwhile, 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), before);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM BookingReceiptMatch"_s), 1);
    EXPECT_EQ(status(1), u"A"_s);
}

TEST_F(AccommodationPaymentTest, AFailureLateInTheSaveLeavesNothingWritten)
{
    booking(1, "100");
    load();
    ExecuteCompanySql(u"DROP TABLE CustomerUnallocatedFunds"_s);
    EXPECT_ANY_THROW(pay("150", "100", false));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM BookingReceiptMatch"_s), 0);
    EXPECT_EQ(status(1), u"A"_s);
}

} // namespace
} // namespace qb::test

/*
 * Checks the receipts filled for a deposit and a departure by reading back the labels of the
 * report they were written to. A test builds a structure of ready-made texts and passes it with a
 * report to a fill function; the deposit slip also depends on BusinessType and on the contract
 * behind its booking. The reports, the business type and the pinned clock are shared beyond a
 * single test, so reports are unloaded between fills and the fixture restores the rest.
 */
#include "pos/TillSlips.h"

#include "core/clsCaptions.h"
#include "documents/DataReport3.h"
#include "platform/report/DataReport.h"
#include "platform/system/Regional.h"
#include "pos/PosFixture.h"
#include "pos/SaleTender.h"
#include "transactions/DataReport1.h"


using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Sets up two contract bookings, a user, a company name and a fixed time. TearDown has to undo
// what outlives the test object: the business type, the contents of DataReport1 and the pinned
// clock.
class TillSlipsTest : public test::PosFixture {
protected:
    void SetUp() override
    {
        PosFixture::SetUp();
        setRegional(RegionalSettings{});
        clock::pin(DateTime::fromDate(QDate(2026, 3, 12), QTime(10, 0)));
        Parameters()->setCompanyName(u"Quellbay Hire"_s);
        CurrentUser()->setUserName(u"Anna"_s);
        // Only volume 42 gets a Groups row. Booking 430 belongs to volume 43, which has none, so
        // its description line ends up as "43 - " with nothing after the dash.
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode, Status, BookingContainer, ContractID, Description) "
                          u"VALUES (42, 'ACME', 'D', 420, 0, 'Site works')"_s);
        insertContractBooking(420, "ZGR", "ACME", "0", 42);
        insertContractBooking(430, "ZGR", "ACME", "0", 43);
        // The contract number is printed before the volume, so booking 430 reads 7/43, while 420
        // keeps contract 0 and reads 0/42.
        ExecuteCompanySql(u"UPDATE Bookings SET ContractID = 7 WHERE BookingNumber = 430"_s);
        m_saved = BusinessType();
    }
    void TearDown() override
    {
        // BusinessType() gives access to the shared value itself, so assigning to it here puts
        // back what SetUp saved before a test changed it.
        BusinessType() = m_saved;
        DataReport1().unload();
        clock::unpin();
    }
    // Card type and bank type are both filled whatever the tender, so the tests can show that the
    // slip picks the one that fits: VISA for tender 1, Nedbank for tender 3.
    static DepositSlipTexts texts(int tender)
    {
        DepositSlipTexts t;
        t.CustomerText = u"ACME - Acme"_s;
        t.DepositBooking = 420;
        t.Tender.Tender = tender;
        t.Tender.PaymentTypeText = SaleTender::PaymentTypes().value(tender);
        t.Tender.PaymentNumber = u"4711"_s;
        t.Tender.CardType = u"VISA"_s;
        t.Tender.BankType = u"Nedbank"_s;
        t.PaymentDue = u"400.00"_s;
        t.PaymentReceived = u"250.00"_s;
        t.Change = u"0.00"_s;
        t.PaymentDate = QDate(2026, 3, 11);
        t.ShiftNumber = u"SFT00003"_s;
        t.DocumentNumber = u"REC00009"_s;
        return t;
    }
    // Both helpers read DataReport1 only, which is why the checks on DataReport3 address that
    // report directly. The text is returned as a copy and so outlasts a later fill or unload.
    static QString label(const char* name) { return DataReport1().object(QString::fromUtf8(name)).text; }
    static bool shown(const char* name) { return DataReport1().object(QString::fromUtf8(name)).visible; }
    std::int32_t m_saved = 0;
};

TEST_F(TillSlipsTest, TheDepositReceiptOfAContract)
{
    BusinessType() = business::EquipmentHire;
    FillDepositSlip(DataReport1(), texts(0));
    EXPECT_EQ(label("lblTitle"), u"DEPOSIT RECEIPT"_s);
    EXPECT_EQ(label("lblCompanyName"), u"Quellbay Hire"_s);
    EXPECT_TRUE(label("lblTaxNum").startsWith(u"VAT :"_s));
    EXPECT_FALSE(DataReport1().Sections(u"Detail"_s).visible);
    EXPECT_FALSE(shown("LineDetails"));
    EXPECT_EQ(label("lblCustomerH"), u"Customer"_s);
    EXPECT_EQ(label("lblCustomer"), u"ACME - Acme"_s);
    EXPECT_EQ(label("lblTableTrnDesc"), u"42 - Site works"_s);
    EXPECT_EQ(label("lblItemH"), u"Contract/Vol"_s);
    EXPECT_EQ(label("lblItem"), u"0/42"_s);
    EXPECT_EQ(label("lblPaymentType"), u"Cash"_s);
    EXPECT_EQ(label("lblPaymentReceived"), u"250.00"_s);
    EXPECT_EQ(label("lblUser"), u"Anna"_s);
    EXPECT_EQ(label("lblShiftNumber"), u"SFT00003"_s);
    EXPECT_EQ(label("lblDocumentNumCaption"), u"Receipt Number :"_s);
    EXPECT_EQ(label("lblDocumentNum"), u"REC00009"_s);
    EXPECT_FALSE(shown("lblSignature"));
    EXPECT_TRUE(shown("lblDiscountH"));
    // Unloading here keeps the texts and visibility left by the first receipt from being mistaken
    // for results of the second.
    DataReport1().unload();

    // The entry type's description is the payment type; business type 4 hides the discount.
    BusinessType() = business::SelfStorage;
    DepositSlipTexts t = texts(3);
    t.Tender.CashbookDescription = u"Bank Takings"_s;
    t.DepositBooking = 430;
    FillDepositSlip(DataReport1(), t);
    EXPECT_EQ(label("lblPaymentType"), u"Bank Takings"_s);
    EXPECT_EQ(label("lblPaymentNumber1H"), u"Bank Account Number :"_s);
    EXPECT_EQ(label("lblPaymentNumber2"), u"Nedbank"_s);
    EXPECT_EQ(label("lblItem"), u"7/43"_s);
    EXPECT_EQ(label("lblTableTrnDesc"), u"43 - "_s);
    EXPECT_EQ(label("lblTaxTotalH"), u"Vat Total :"_s);
    EXPECT_FALSE(shown("lblDiscountH"));
}

TEST_F(TillSlipsTest, TheTenderLines)
{
    const struct {
        int tender;
        const char* number1H;
        const char* number2H;
        const char* number2;
    } cases[] = {{1, "Credit Card Number :", "Credit Card Type :", "VISA"},
                 {2, "Cheque Number :", nullptr, nullptr},
                 {3, "Bank Account Number :", "Bank Type :", "Nedbank"}};
    for (const auto& c : cases) {
        report::DataReport& r = DataReport1();
        // The heading is read before the fill because tender 2 has no second reference and must
        // leave it as it was; the null entries in the table stand for that case.
        const QString layout2H = label("lblPaymentNumber2H");
        FillTillSlipTender(r, texts(c.tender).Tender);
        EXPECT_EQ(label("lblPaymentNumber1H"), QString::fromUtf8(c.number1H));
        EXPECT_EQ(label("lblPaymentNumber1"), u"4711"_s);
        EXPECT_EQ(label("lblPaymentNumber2H"), c.number2H ? QString::fromUtf8(c.number2H) : layout2H) << c.tender;
        if (c.number2) {
            EXPECT_EQ(label("lblPaymentNumber2"), QString::fromUtf8(c.number2));
        }
        r.unload();
    }
}

TEST_F(TillSlipsTest, TheDepartureReceiptOnEitherLayout)
{
    DepartureSlipTexts t;
    // The text is divided at its first " - " only: ACME goes to the customer code, and the rest,
    // "Acme - Site B", keeps its own dash and goes to the description line.
    t.CustomerText = u"ACME - Acme - Site B"_s;
    t.ContractNumber = u"42"_s;
    t.Tender.Tender = 1;
    t.Tender.PaymentTypeText = u"Credit Card"_s;
    t.Tender.PaymentNumber = u"4711"_s;
    t.PaymentDue = u"500.00"_s;
    t.PaymentReceived = u"500.00"_s;
    t.Change = u"0.00"_s;
    t.ShiftNumber = u"SFT00003"_s;
    t.DocumentNumber = u"REC00010"_s;
    // True goes with the layout that has rule lines: here LineDetails is hidden and Line1 ends up
    // at 3370. The second fill passes false because DataReport3 has no such lines.
    FillDepartureSlip(DataReport1(), t, true);
    EXPECT_EQ(label("lblTitle"), u"RECEIPT"_s);
    EXPECT_EQ(label("lblCustomerH"), u"Cust Code : "_s);
    EXPECT_EQ(label("lblCustomer"), u"ACME"_s);
    EXPECT_EQ(label("lblTableTrnDesc"), u"Acme - Site B"_s);
    EXPECT_EQ(label("lblItemH"), u"Contract Vol"_s);
    EXPECT_EQ(label("lblItem"), u"42"_s);
    EXPECT_EQ(label("lblPaymentType"), u"Credit Card"_s);
    EXPECT_NE(label("lblPaymentNumber1"), u"4711"_s);  // no numbers on this slip
    EXPECT_EQ(label("lblDocumentNum"), u"REC00010"_s);
    for (const char* name : {"lblDiscountH", "lblSignature", "lblTaxTotalH", "lblNote", "LineDetails"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_EQ(DataReport1().object(u"Line1"_s).top, 3370);

    // The Ghana layout has no rule lines and takes the same footer.
    FillDepartureSlip(DataReport3(), t, false);
    EXPECT_EQ(DataReport3().object(u"lblCustomer"_s).text, u"ACME"_s);
    EXPECT_FALSE(DataReport3().Sections(u"Detail"_s).visible);
    // The fixture's TearDown unloads DataReport1 only, so this report has to be unloaded here or
    // its texts would stay for later tests.
    DataReport3().unload();
}

} // namespace
} // namespace qb

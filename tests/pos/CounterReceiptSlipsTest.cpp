/*
 * Fills the shared DataReport1 layout with arrears and deposit receipt data, then reads the
 * labels, section heights and visibility back to check what would print. The expected wording and
 * layout depend on the global BusinessType, so a test sets that before it calls a fill function.
 * The report, the business type and the pinned clock are global state that outlives a test, which
 * is why the fixture puts them back in TearDown. Where one test fills the report several times, it
 * unloads it between passes.
 */
#include "pos/CounterReceiptSlips.h"

#include "core/clsCaptions.h"
#include "platform/report/DataReport.h"
#include "platform/system/Regional.h"
#include "pos/PosFixture.h"
#include "pos/ReceiptAmountRows.h"
#include "core/clsParameters.h"
#include "transactions/DataReport1.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class CounterReceiptSlipsTest : public test::PosFixture {
protected:
    void SetUp() override
    {
        PosFixture::SetUp();
        setRegional(RegionalSettings{});
        // The clock stands one day after the payment date in arrears(), so a receipt that printed
        // today's date instead of the payment's would show 12/03/2026 and fail.
        clock::pin(DateTime::fromDate(QDate(2026, 3, 12), QTime(10, 0)));
        CurrentUser()->setUserName(u"Anna"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode, Status, BookingContainer, ContractID, Description) "
                          u"VALUES (42, 'ACME', 'D', 420, 0, 'Site works')"_s);
        // Booking 420 is the BookingContainer of group 42. The deposit test passes just the
        // booking number and expects the group's number and description on the slip.
        insertContractBooking(420, "ZGR", "ACME", "0", 42);
        // Kept so that TearDown can undo the business types that the tests write into the global.
        m_saved = BusinessType();
    }
    void TearDown() override
    {
        BusinessType() = m_saved;
        DataReport1().unload();
        clock::unpin();
    }
    static QString label(const char* name) { return DataReport1().object(QString::fromUtf8(name)).text; }
    static bool shown(const char* name) { return DataReport1().object(QString::fromUtf8(name)).visible; }
    // The amounts belong together: 500.00 due, 125.00 received, 25.00 not allocated and so 100.00
    // paid. The expected rows and tax below are derived from them.
    static ArrearsSlipTexts arrears()
    {
        return {u"Acme Ltd"_s, u"Credit Card"_s, u"500.00"_s, u"125.00"_s, u"25.00"_s, u"SFT00003"_s, u"100.00"_s,
                QDate(2026, 3, 11)};
    }
    std::int32_t m_saved = 0;
};

TEST_F(CounterReceiptSlipsTest, TheArrearsReceiptByBusinessType)
{
    const struct {
        std::int32_t type;
        const char* title;   // nullptr: the layout's own
        const char* tax;
        int height, line;
    } cases[] = {{business::SelfStorage, "RECEIPT", "Vat :", 3435, 3370},
                 {business::EquipmentHire, nullptr, "VAT :", 3060, 2966}};
    for (const auto& c : cases) {
        BusinessType() = c.type;
        // The layout's own texts have to be read before the fill, because a null title and a card
        // payment are both expected to leave them as they were.
        const QString layoutTitle = label("lblTitle");
        const QString layoutNumber = label("lblPaymentNumber1");
        FillArrearsReceipt(DataReport1(), arrears(), u"REC00012"_s);
        EXPECT_EQ(label("lblTitle"), c.title ? QString::fromUtf8(c.title) : layoutTitle) << c.type;
        EXPECT_TRUE(label("lblTaxNum").startsWith(QString::fromUtf8(c.tax))) << c.type;
        EXPECT_EQ(DataReport1().Sections(u"ReportHeader"_s).height, c.height) << c.type;
        EXPECT_EQ(DataReport1().object(u"Line1"_s).top, c.line) << c.type;
        EXPECT_FALSE(DataReport1().Sections(u"Detail"_s).visible);
        // A card payment prints its kind only, and the signature line stays.
        EXPECT_EQ(label("lblPaymentType"), u"Credit Card"_s);
        EXPECT_EQ(label("lblPaymentNumber1"), layoutNumber);
        EXPECT_TRUE(shown("lblSignature"));
        EXPECT_EQ(label("lblCustomer"), u"Acme Ltd"_s);
        EXPECT_EQ(label("lblChange"), u"25.00"_s);
        EXPECT_TRUE(label("lblCustTaxNum").isEmpty());
        EXPECT_EQ(label("lblDocumentNum"), u"REC00012"_s);
        // Without the unload, the next pass would read this receipt's title and number as if they
        // were the layout's own.
        DataReport1().unload();
    }
}

// 125.00 handed over for 500.00 of arrears, 100.00 of it allocated: the receipt says what was
// paid, what stays with the customer, on which day, and the tax in the payment.
TEST_F(CounterReceiptSlipsTest, TheArrearsReceiptShowsWhatWasPaidItsDayAndItsTax)
{
    // At 15 percent inclusive, the tax is taken from the 100.00 paid: 100 * 15 / 115 = 13.04.
    // Taking it from the 125.00 received would give 16.30.
    Parameters()->setTaxPercentage(*Currency::parse(u"15"));
    const struct {
        std::int32_t type;
        bool taxed;
        const char* taxRow;
    } cases[] = {{business::EquipmentHire, true, "Tax/VAT Total : 13.04"},
                 {business::SelfStorage, true, "Vat Total : 13.04"},
                 {business::EquipmentHire, false, "Tax/VAT Total : 0.00"}};
    for (const auto& c : cases) {
        BusinessType() = c.type;
        Parameters()->setTaxAllow(c.taxed);
        FillArrearsReceipt(DataReport1(), arrears(), u"REC00012"_s);
        EXPECT_EQ(test::ReceiptAmountRows(DataReport1()).join(u" / "_s).toStdString(),
                  "Payment Due : 500.00 / " + std::string(c.taxRow) +
                      " / Payment Received : 125.00 / Amount Paid : 100.00 / ---- / Unallocated Amount : 25.00")
            << c.type;
        EXPECT_EQ(label("lblPaymentDate"), u"11/03/2026"_s) << c.type;
        DataReport1().unload();
    }
}

TEST_F(CounterReceiptSlipsTest, TheDepositReceiptNamesTheContractAsItsGroup)
{
    BusinessType() = business::SelfStorage;
    DepositSlipTexts t;
    t.CustomerText = u"ACME - Acme"_s;
    t.DepositBooking = 420;
    t.Tender.Tender = 2;
    t.Tender.PaymentTypeText = u"Cheque"_s;
    t.Tender.PaymentNumber = u"000123"_s;
    t.DocumentNumber = u"REC00013"_s;
    FillDepositReceipt(DataReport1(), t);
    EXPECT_EQ(label("lblTitle"), u"DEPOSIT RECEIPT"_s);
    // The deposit slip spells the caption VAT even for self storage, where the arrears receipt has
    // Vat.
    EXPECT_TRUE(label("lblTaxNum").startsWith(u"VAT :"_s));
    EXPECT_EQ(label("lblItemH"), u"Group"_s);
    EXPECT_EQ(label("lblItem"), u"42"_s);
    EXPECT_EQ(label("lblTableTrnDesc"), u"42 - Site works"_s);
    EXPECT_EQ(label("lblPaymentNumber1H"), u"Cheque Number :"_s);
    EXPECT_EQ(label("lblPaymentNumber1"), u"000123"_s);
    // Unlike the card payment above, a cheque prints its number and hides the signature line.
    EXPECT_FALSE(shown("lblSignature"));
    EXPECT_EQ(label("lblTaxTotalH"), u"Vat Total :"_s);
}

} // namespace
} // namespace qb

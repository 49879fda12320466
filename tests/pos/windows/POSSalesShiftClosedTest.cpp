// The shop sale window when its shift was closed elsewhere before Accept: the refusal is shown, the
// sale keeps its lines and can be accepted once the shift is open again.

#include "pos/windows/frmPOSSales.h"

#include "controls/TextBox.h"
#include "core/clsPastelTax.h"
#include "platform/system/Regional.h"
#include "pos/PosFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

constexpr std::int32_t ShopRight = 1 << 13;

class POSSalesShiftClosedTest : public test::PosFixture {
protected:
    void SetUp() override
    {
        PosFixture::SetUp();
        PastelTax() = std::make_unique<clsPastelTax>();
        TaxTypes()[1].TaxPercentage = u"15"_s;
        clock::pin(DateTime::fromDate(QDate(2024, 6, 3), QTime(10, 0)));
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, AllowTax, TaxCode, ShopItem, BarItem, POSItem, "
                          u"Blocked, Item, ForceSerialNumber) VALUES "
                          u"('DEL', 'Delivery', 115, True, 1, True, False, True, False, False, False)"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00004', 7, True)"_s);
        CurrentUser()->setPermission(ShopRight);
        POSParameter()->setPOSToSlipPrinter(false);
        POSConsolidatedInvoicePrinter() = [](const POSConsolidatedInvoiceParameters&, const QString&, std::int16_t) {};
    }
    void TearDown() override
    {
        clock::unpin();
        PastelTax().reset();
        POSConsolidatedInvoicePrinter() = nullptr;
    }

    frmPOSSales m_window;
};

TEST_F(POSSalesShiftClosedTest, ARefusedSaleIsShownAndKeepsItsLines)
{
    m_window.Form_Load();
    ASSERT_TRUE(m_window.Form_Activate());
    m_window.cboSearch->setCurrentIndex(0);
    m_window.cboSearch_Click();
    m_window.txtSearch->setText(u"DEL"_s);
    m_window.txtSearch_KeyDown();
    m_window.btnForward_Click();
    m_window.txtItemQty->setText(u"1"_s);
    m_window.btnQtyAccept_Click();
    m_window.txtPaymentReceived->setText(u"115"_s);
    ASSERT_TRUE(m_window.btnAccept->isEnabled());

    // The till cash-up on another workstation closed the shift while the sale was rung up.
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Shift SFT00004 has been closed"_s));
    m_window.btnAccept_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    EXPECT_EQ(m_window.Lines().count(), 1);
    EXPECT_TRUE(m_window.btnAccept->isEnabled());
    EXPECT_TRUE(m_window.framePayment->isEnabled());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM InvoiceUpdateLocked"_s), 0);

    // Re-opened by the supervisor, the same sale goes through.
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = True"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Customer change"_s));
    m_window.btnAccept_Click();
    EXPECT_EQ(text(u"SELECT ShiftNumber FROM TransactionHeader"_s), u"SFT00004"_s);
}

} // namespace
} // namespace qb

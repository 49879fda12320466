/*
 * Rings up sales in the till's sale window through its own handlers and checks the amounts, the
 * stored rows and the invoices sent to print. The fixture prepares charges, an open shift, a
 * customer and the user's right, pins the clock, and replaces the invoice printer and the customer
 * browser with its own functions. Settings that shape the window have to be made before it is
 * opened, because loading reads them. A test then finds a charge, takes it with a quantity, pays
 * and accepts. Message boxes are scripted ahead of the handler that shows them.
 */
#include "pos/windows/frmPOSSales.h"

#include "controls/TextBox.h"
#include "core/clsPastelTax.h"
#include "core/modStartUp.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/system/Regional.h"
#include "pos/PosFixture.h"
#include "platform/types/Currency.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Bit 13 of the permission mask, the value 8192. With it the window opens in the shop role, with a
// mask of 0 in the front desk role.
constexpr std::int32_t ShopRight = 1 << 13;

// Ann on shift SFT00004 with the right "Shop"; the shop charges DEL (delivery, 115.00 at 15 %)
// and RAD (a radio sold with its serial number), a bar-only charge, and the account customer
// ACC001 with a credit limit of 100. A4 invoices go to a recorder.
class POSSalesWindowTest : public test::PosFixture {
protected:
    void SetUp() override
    {
        PosFixture::SetUp();
        // The program's tax table object, made here so that the window keeps the test's rates.
        PastelTax() = std::make_unique<clsPastelTax>();
        // The charges with TaxCode 1 use this entry: 115.00 including tax is 100.00 plus 15.00.
        TaxTypes()[1].TaxPercentage = u"15"_s;
        clock::pin(DateTime::fromDate(QDate(2024, 6, 3), QTime(10, 0)));
        // DEL is both a shop and a POS item, RAD a shop item and BEER a bar item. The shop role
        // therefore lists two charges and the front desk role one.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, AllowTax, TaxCode, ShopItem, BarItem, POSItem, "
                          u"Blocked, Item, ForceSerialNumber) VALUES "
                          u"('DEL', 'Delivery', 115, True, 1, True, False, True, False, False, False), "
                          u"('RAD', 'Radio', 50, False, 0, True, False, False, False, False, True), "
                          u"('BEER', 'Beer', 20, True, 1, False, True, False, False, False, False)"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00004', 7, True)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, CreditLimit) VALUES ('ACC001', 'Acme', 100)"_s);
        // Written to the table before Refresh, so that the Parameters object holds the new invoice
        // number when a sale asks for it.
        ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'INV00010'"_s);
        Parameters()->Refresh();
        CurrentUser()->setPermission(ShopRight);
        // Discount has to be allowed and capped above the 10 % that the cash sale test gives.
        POSParameter()->setDiscount(true);
        POSParameter()->setMaxDiscountPerc(20);
        POSParameter()->setPOSToSlipPrinter(false);
        // Keeps the number of copies beside the parameters, since cash and account sales differ in
        // it.
        POSConsolidatedInvoicePrinter() = [this](const POSConsolidatedInvoiceParameters& p, const QString&,
                                                 std::int16_t copies) {
            m_invoices.push_back({p, copies});
        };
        mainWindowTargets().showCustomerBrowser = [this](frmCustomersKestra& browser) {
            EXPECT_TRUE(browser.FromPOS);
            browser.Number = m_customer;
            browser.Description = u"Acme"_s;
            browser.IsInactive = m_inactive;
        };
    }
    // The clock, the tax table and the hooks are global. Left as they are they would reach into
    // the next test, and two of the hooks point to this fixture.
    void TearDown() override
    {
        clock::unpin();
        PastelTax().reset();
        POSConsolidatedInvoicePrinter() = nullptr;
        mainWindowTargets() = {};
    }

    void open()
    {
        m_window.Form_Load();
        // A failed ASSERT leaves this helper but not the test that called it, so later failures in
        // the same test may merely follow from this one.
        ASSERT_TRUE(m_window.Form_Activate());
    }

    // Finds the charge by the search kind and text, then takes it with the quantity and discount.
    void ringUp(int kind, const QString& text, const QString& qty, const QString& discount = u"0"_s)
    {
        // The order is that of a user at the till. The kind is applied before the text is
        // searched, Forward opens the quantity frame for the charge found, and accepting that
        // frame adds the line.
        m_window.cboSearch->setCurrentIndex(kind);
        m_window.cboSearch_Click();
        m_window.txtSearch->setText(text);
        m_window.txtSearch_KeyDown();
        m_window.btnForward_Click();
        ASSERT_FALSE(m_window.FrameQty->isHidden());
        m_window.txtItemQty->setText(qty);
        m_window.txtItemDiscount->setText(discount);
        m_window.btnQtyAccept_Click();
    }

    struct Invoice {
        POSConsolidatedInvoiceParameters parameters;
        std::int16_t copies;
    };
    std::vector<Invoice> m_invoices;
    QString m_customer = u"ACC001"_s;
    bool m_inactive = false;
    frmPOSSales m_window;
};

TEST_F(POSSalesWindowTest, TheRoleChoosesTheChargesAndTheShiftIsShown)
{
    open();
    EXPECT_EQ(m_window.Role(), TillRole::Shop);
    EXPECT_EQ(m_window.lvAvailableItems->topLevelItemCount(), 2);
    EXPECT_EQ(m_window.lvAvailableItems->topLevelItem(0)->text(0), u"DEL"_s);
    EXPECT_EQ(m_window.lblShiftNum->text(), u"SFT00004"_s);
    // Activation also puts the user's open shift into the program-wide shift number.
    EXPECT_EQ(CurrentShiftNumber(), u"SFT00004"_s);
    EXPECT_EQ(m_window.txtCustomerDescription2->text(), u"Cash Customer"_s);
    EXPECT_FALSE(m_window.btnAccept->isEnabled());
    EXPECT_FALSE(m_window.btnReprintReceipt->isEnabled());

    // The role is settled when a window loads, so a second window shows the effect of the changed
    // permission. Of the three charges DEL alone is a POS item.
    frmPOSSales frontDesk;
    CurrentUser()->setPermission(0);
    frontDesk.Form_Load();
    EXPECT_EQ(frontDesk.Role(), TillRole::FrontDesk);
    EXPECT_EQ(frontDesk.lvAvailableItems->topLevelItemCount(), 1);
}

TEST_F(POSSalesWindowTest, WithoutAShiftTheWindowWarnsAndCloses)
{
    ExecuteCompanySql(u"DELETE FROM TransactionShift"_s);
    m_window.Form_Load();
    // Scripted after Form_Load: loading passes without a shift, and the warning belongs to
    // activation.
    test::prompts().expectMsgBox(u"'Ann' , no shift has been opened yet.\r\n\r\nPlease consult your supervisor for "
                                 u"further information."_s);
    EXPECT_FALSE(m_window.Form_Activate());
}

TEST_F(POSSalesWindowTest, ACashSaleFoundAddedPaidAndPrinted)
{
    open();
    ringUp(0, u"DEL"_s, u"1"_s);
    // The same charge joins the existing line, and the discount touches just the second unit:
    // 115.00 + 103.50 = 218.50.
    ringUp(1, u"de"_s, u"1"_s, u"10"_s);
    ASSERT_EQ(m_window.Lines().count(), 1);
    EXPECT_EQ(m_window.Lines().lines().at(0).qty, u"X 2"_s);
    EXPECT_EQ(m_window.Lines().lines().at(0).priceIncl, u"218.50"_s);
    EXPECT_EQ(m_window.txtPaymentDue->text(), u"218.50"_s);
    // 200 does not cover the 218.50 due, so Accept stays off. 250 does and leaves 31.50 change.
    m_window.txtPaymentReceived->setText(u"200"_s);
    EXPECT_FALSE(m_window.btnAccept->isEnabled());
    m_window.txtPaymentReceived->setText(u"250"_s);
    EXPECT_EQ(m_window.txtChange->text(), u"31.50"_s);
    ASSERT_TRUE(m_window.btnAccept->isEnabled());

    test::prompts().expectMsgBox(u"Customer change : 31.50"_s);
    m_window.btnAccept_Click();
    // A cash sale gets a document number but no invoice number, and the printed invoice carries
    // the document number in its place.
    EXPECT_EQ(m_window.LastDocumentNum().left(3), u"REC"_s);
    EXPECT_TRUE(m_window.LastInvoiceNum().isEmpty());
    EXPECT_EQ(text(u"SELECT Price1 FROM TransactionHeader"_s), u"218.5"_s);
    ASSERT_EQ(m_invoices.size(), 1u);
    EXPECT_EQ(m_invoices[0].copies, 1);
    EXPECT_EQ(m_invoices[0].parameters.InvoiceNumber, m_window.LastDocumentNum());
    EXPECT_EQ(m_invoices[0].parameters.CustomerDescription, u"Cash Customer"_s);
    // The saved sale is locked against a second Accept; what remains open is reprinting it or
    // starting a new one.
    EXPECT_FALSE(m_window.framePayment->isEnabled());
    EXPECT_TRUE(m_window.btnReprintReceipt->isEnabled());
    EXPECT_FALSE(m_window.btnAccept->isEnabled());

    m_window.btnReprintReceipt_Click();
    ASSERT_EQ(m_invoices.size(), 2u);
    EXPECT_EQ(m_invoices[1].copies, 1);
    // The reprint sent a second invoice to the recorder but stored no second sale.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 1);

    m_window.btnNew_Click();
    EXPECT_TRUE(m_window.framePayment->isEnabled());
    EXPECT_EQ(m_window.Lines().count(), 0);
    EXPECT_FALSE(m_window.btnReprintReceipt->isEnabled());
}

TEST_F(POSSalesWindowTest, AnAccountSaleNeedsAnActiveCustomerAndItsCredit)
{
    open();
    ringUp(0, u"DEL"_s, u"1"_s);
    // The list position is taken from the Tender value, so the list and the enumeration have to
    // keep the same order.
    m_window.cboPaymentType->setCurrentIndex(static_cast<int>(Tender::Account));
    m_window.cboPaymentType_Click();
    // The line alone is not enough: an account sale waits for a customer. An inactive one is
    // refused with a message and leaves the number empty.
    EXPECT_FALSE(m_window.btnAccept->isEnabled());
    m_inactive = true;
    test::prompts().expectMsgBox(SaleTender::InactiveCustomerMessage());
    m_window.btnBrowse_Click();
    EXPECT_TRUE(m_window.txtPaymentNumber1->text().isEmpty());
    m_inactive = false;
    m_window.btnBrowse_Click();
    EXPECT_EQ(m_window.txtPaymentNumber1->text(), u"ACC001"_s);
    ASSERT_TRUE(m_window.btnAccept->isEnabled());

    // 115.00 against a limit of 100: a supervisor without the right is refused.
    clsUser::setSignInDialog([](clsUser&) {});
    // Yes asks for a supervisor. The replaced sign-in returns without signing anyone in, so the
    // right is not found and the sale is not stored.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Available Credit: 100.00"_s)).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Invalid supervisor password."_s);
    m_window.btnAccept_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    // The sign-in dialog is set for the whole program and TearDown does not restore it.
    clsUser::setSignInDialog(nullptr);

    // A limit of 0 lets the same 115.00 through without a credit question. The row is changed
    // while the sale is open, so Accept must read the limit afresh.
    ExecuteCompanySql(u"UPDATE CustomerMaster SET CreditLimit = 0"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Customer change"_s));
    m_window.btnAccept_Click();
    // An account sale takes the next invoice number as well as a document number, and it prints
    // two copies.
    EXPECT_EQ(m_window.LastInvoiceNum(), u"INV00010"_s);
    EXPECT_EQ(m_window.LastDocumentNum().left(3), u"NAS"_s);
    ASSERT_EQ(m_invoices.size(), 1u);
    EXPECT_EQ(m_invoices[0].copies, 2);
    EXPECT_EQ(m_invoices[0].parameters.InvoiceNumber, u"INV00010"_s);
    EXPECT_EQ(m_invoices[0].parameters.CustCode, u"ACC001"_s);

    // A cash sale after it: its own document number, one copy.
    m_window.btnNew_Click();
    ringUp(0, u"DEL"_s, u"1"_s);
    m_window.txtPaymentReceived->setText(u"115"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Customer change"_s));
    m_window.btnAccept_Click();
    // The INV00010 of the sale before must not linger: the reprint has to name the cash sale's
    // document number. The three recorded invoices are the account sale, the cash sale and this
    // reprint.
    EXPECT_TRUE(m_window.LastInvoiceNum().isEmpty());
    m_window.btnReprintReceipt_Click();
    ASSERT_EQ(m_invoices.size(), 3u);
    EXPECT_EQ(m_invoices[2].parameters.InvoiceNumber, m_window.LastDocumentNum());
    EXPECT_EQ(m_invoices[2].copies, 1);
}

TEST_F(POSSalesWindowTest, ASerialChargeNeedsItsNumberAndAFailedSaveStaysEditable)
{
    open();
    ringUp(0, u"RAD"_s, u"1"_s);
    // The serial-number entry opens for the new line; accepted empty.
    ASSERT_FALSE(m_window.frameRemarkSerial->isHidden());
    // Leaving the serial number empty is allowed at this point; Accept is where the missing number
    // is refused, naming the line counted from 1.
    m_window.btnRemarkSerialAccept_Click();
    m_window.txtPaymentReceived->setText(u"50"_s);
    ASSERT_TRUE(m_window.btnAccept->isEnabled());
    test::prompts().expectMsgBox(u"Serial Number For line 1 Not Selected."_s);
    m_window.btnAccept_Click();

    // The remark button works on the current row, so the row is chosen first.
    m_window.lvSelectedItems->setCurrentItem(m_window.lvSelectedItems->topLevelItem(0));
    m_window.btnRemark_Click();
    m_window.txtRemarkSerial->setText(u"SN-1"_s);
    m_window.btnRemarkSerialAccept_Click();
    // Without this table the save fails in the database, after the serial check has passed.
    ExecuteCompanySql(u"DROP TABLE SerialTracker"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"SerialTracker"_s));
    m_window.btnAccept_Click();
    // The header must not survive when a later part of the save fails, and the window stays open
    // for another try.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    EXPECT_TRUE(m_window.btnAccept->isEnabled());
    EXPECT_TRUE(m_window.framePayment->isEnabled());
    // The failed save has to give back its lock row too.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM InvoiceUpdateLocked"_s), 0);
}

TEST_F(POSSalesWindowTest, ServiceChargeFollowsTheLineAmountAndIsBookedAsItsOwnRow)
{
    ExecuteCompanySql(u"UPDATE Rates SET ServiceChargeItem = True WHERE Code = 'DEL'"_s);
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, AllowTax, TaxCode) VALUES "
                      u"('SVC', 'Service charge', 0, True, 1)"_s);
    // With tax on the service charge off, it is worked out on the amount without tax: 10 % of
    // 100.00 is 10.00, which makes 125.00 due.
    ExecuteCompanySql(u"UPDATE Parameter SET ServiceChargeCode = 'SVC', TaxOnServiceCharge = False"_s);
    Parameters()->Refresh();
    // A program-wide percentage, set before opening and put back to zero at the end of the test.
    ServiceCharge() = test::money("10");
    POSParameter()->setLineAmountChange(true);
    open();
    ASSERT_TRUE(m_window.chkApplyServiceCharge->isChecked());
    ringUp(0, u"DEL"_s, u"1"_s);
    EXPECT_EQ(m_window.txtServiceChargeDue->text(), u"10.00"_s);
    EXPECT_EQ(m_window.txtPaymentDue->text(), u"125.00"_s);

    // The amount typed over: 57.50 incl. is 50.00 without tax, so 5.00 service charge.
    m_window.lvSelectedItems->setCurrentItem(m_window.lvSelectedItems->topLevelItem(0));
    // The double click opens the amount editor on the current row, which the line amount setting
    // above permits.
    m_window.lvSelectedItems_DblClick();
    ASSERT_FALSE(m_window.txtInclAmount->isHidden());
    m_window.txtInclAmount->setText(u"57.50"_s);
    ASSERT_TRUE(m_window.txtInclAmount_KeyDown());
    EXPECT_EQ(m_window.Lines().lines().at(0).serviceCharge, u"5.00"_s);
    EXPECT_EQ(m_window.txtServiceChargeDue->text(), u"5.00"_s);
    EXPECT_EQ(m_window.txtPaymentDue->text(), u"62.50"_s);
    // Unticking takes the 5.00 off the amount due at once and also turns off the program-wide
    // switch.
    m_window.chkApplyServiceCharge->setChecked(false);
    EXPECT_EQ(m_window.txtPaymentDue->text(), u"57.50"_s);
    EXPECT_FALSE(ServiceChargeSwitch());
    m_window.chkApplyServiceCharge->setChecked(true);

    // 57.50 for the line and 5.00 service charge make exactly 62.50, hence the change of 0.00.
    m_window.txtPaymentReceived->setText(u"62.50"_s);
    test::prompts().expectMsgBox(u"Customer change : 0.00"_s);
    m_window.btnAccept_Click();
    // Accept turns the service charge into a second line under the code SVC. The two stored rows
    // add up to the 62.50 paid.
    ASSERT_EQ(m_window.Lines().count(), 2);
    EXPECT_EQ(m_window.Lines().lines().at(1).code, u"SVC"_s);
    EXPECT_EQ(m_window.Lines().lines().at(1).priceIncl, u"5.00"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionLines"_s), 2);
    EXPECT_EQ(text(u"SELECT SUM(InclAmount) FROM TransactionLines"_s), u"62.5"_s);
    // Accept leaves the switch off, although the box was ticked again before it.
    EXPECT_FALSE(ServiceChargeSwitch());
    ServiceCharge() = Currency();
}

TEST_F(POSSalesWindowTest, HandOvers)
{
    open();
    bool cashUpShown = false;
    mainWindowTargets().posCashUp = [&cashUpShown] { cashUpShown = true; };
    m_window.btnCashUp_Click();
    EXPECT_TRUE(cashUpShown);
    // The cash-up did nothing to the shift here, so the window stays. Below, the replaced cash-up
    // closes the shift, and the window notices once the call returns.
    EXPECT_FALSE(m_window.Unloaded());
    // A cash-up that closed the shift closes the window.
    mainWindowTargets().posCashUp = [] { ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False"_s); };
    m_window.btnCashUp_Click();
    EXPECT_TRUE(m_window.Unloaded());

    // A fresh window is needed because the first one has unloaded.
    frmPOSSales other;
    other.Form_Load();
    // For an account payment the customer list opens as a search among active customers, without
    // editing or new contracts.
    mainWindowTargets().showCustomerBrowser = [](frmCustomersKestra& browser) {
        EXPECT_TRUE(browser.Payment);
        EXPECT_TRUE(browser.Search);
        EXPECT_TRUE(browser.DisplayActive);
        EXPECT_FALSE(browser.EnableEdit);
        EXPECT_FALSE(browser.NewContract);
    };
    other.btnACCPayment_Click();
}

TEST_F(POSSalesWindowTest, QuickScanAddsALinePerScan)
{
    ExecuteCompanySql(u"UPDATE Rates SET Barcode = '6001' WHERE Code = 'DEL'"_s);
    // Set before opening, since it decides that the search starts on the barcode kind.
    POSParameter()->setQuickScan(true);
    open();
    EXPECT_EQ(m_window.cboSearch->currentIndex(), ChargeList::BarcodeKind);
    // A scan takes the charge straight away: no quantity frame opens, and the box is emptied for
    // the next code. The second scan raises the quantity of the first line to 2.
    for (int scan = 0; scan < 2; ++scan) {
        m_window.txtSearch->setText(u"6001"_s);
        m_window.txtSearch_KeyDown();
        EXPECT_TRUE(m_window.FrameQty->isHidden());
        EXPECT_TRUE(m_window.txtSearch->text().isEmpty());
    }
    ASSERT_EQ(m_window.Lines().count(), 1);
    EXPECT_EQ(m_window.Lines().lines().at(0).qty, u"X 2"_s);
    // A code no charge carries changes nothing and stays in the box.
    m_window.txtSearch->setText(u"999"_s);
    m_window.txtSearch_KeyDown();
    EXPECT_EQ(m_window.txtSearch->text(), u"999"_s);
    EXPECT_EQ(m_window.Lines().count(), 1);
}

} // namespace
} // namespace qb

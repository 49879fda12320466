/*
 * Drives the pre-payment window by calling its handlers directly, then checks both the widgets and
 * the rows written to the company database. The fixture pins the clock, opens a shift and replaces
 * the customer browser and the report previewer, so picking a customer and showing a slip need no
 * real dialog. A test arranges its data, calls open() and then chooseAndType(), scripts the
 * message boxes it expects and only then clicks Accept. Business type, clock, hooks and ledger
 * settings are shared outside the window, so they are put back after use.
 */
#include "pos/windows/frmPOSPrePayments.h"

#include "controls/TextBox.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/modGeneral/SqlText.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/system/Regional.h"
#include "pos/PosFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Ann on the open shift SFT00003; the browser returns O'BRIEN; slips on screen kept as text.
class PrePaymentsWindowTest : public test::PosFixture {
protected:
    void SetUp() override
    {
        PosFixture::SetUp();
        // The old business type is saved before it is overwritten, because TearDown restores it
        // from this copy.
        m_business = BusinessType();
        BusinessType() = business::PropertyManagement;
        // A fixed day makes the payment date predictable: the window returns to 31 March 2026
        // after a save, and the ledger year test ends its year on that day.
        clock::pin(DateTime::fromDate(QDate(2026, 3, 31), QTime(10, 0)));
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00003', 7, True)"_s);
        // Stands in for the browser dialog and fills the fields the window reads back. The
        // apostrophe in the code would end an SQL string early if it were not doubled, so saving
        // and looking up this customer also exercises the quoting.
        mainWindowTargets().showCustomerBrowser = [](frmCustomersKestra& browser) {
            EXPECT_TRUE(browser.Search);
            browser.Number = u"O'BRIEN"_s;
            browser.Description = u"Pat O'Brien"_s;
            browser.IsInactive = false;
        };
        // The callback holds this fixture's address, so TearDown has to remove it before the
        // fixture goes away.
        report::setPreviewer([this](const report::PreviewRequest& r) { m_slips << r.report->layoutPages().texts().join(u'|'); });
    }
    void TearDown() override
    {
        report::setPreviewer({});
        mainWindowTargets().showCustomerBrowser = {};
        BusinessType() = m_business;
        clock::unpin();
    }
    void open()
    {
        w = std::make_unique<frmPOSPrePayments>();
        w->Form_Load();
    }
    // Picks the customer first, because the amount box is enabled only once there is one. The
    // amount goes in as raw text with no lost-focus step, which is why "250" is later read back
    // without decimals.
    void chooseAndType(const char* amount)
    {
        w->btnCustomerBrowse_Click();
        w->txtPaymentReceived->setText(QString::fromUtf8(amount));
    }

    std::unique_ptr<frmPOSPrePayments> w;
    QStringList m_slips;
    std::int32_t m_business = 0;
};

TEST_F(PrePaymentsWindowTest, TheTenderWaitsForACustomerAndAnAmountAboveZero)
{
    open();
    EXPECT_EQ(w->windowTitle(), u"Pre-Payments - Ann"_s);
    EXPECT_EQ(w->lblShiftNumber->text(), u"SFT00003"_s);
    EXPECT_TRUE(w->lblCustCodeH->text().endsWith(u" Code :"_s));
    EXPECT_FALSE(w->cboPaymentType->isEnabled());
    EXPECT_FALSE(w->btnAccept->isEnabled());
    EXPECT_EQ(w->cboPaymentType->count(), 4);

    // "abc" is no number and "0" is not above zero, so both leave Accept disabled even with a
    // customer chosen; 7 enables it.
    chooseAndType("abc");
    EXPECT_EQ(w->txtCustCode->text(), u"O'BRIEN"_s);
    EXPECT_TRUE(w->txtPaymentReceived->isEnabled());
    EXPECT_FALSE(w->btnAccept->isEnabled());
    w->txtPaymentReceived->setText(u"0"_s);
    EXPECT_FALSE(w->btnAccept->isEnabled());
    w->txtPaymentReceived->setText(u"7"_s);
    EXPECT_TRUE(w->btnAccept->isEnabled());
    // Leaving the box is what formats the amount, turning 7 into 7.00.
    w->txtPaymentReceived_LostFocus();
    EXPECT_EQ(w->txtPaymentReceived->text(), u"7.00"_s);

    // A new payment type drops the details typed for the last one.
    w->cboPaymentType->setCurrentIndex(2);
    // The handler is called by hand after the index is set. Index 2 asks for a cheque number and
    // hides the card list; index 1 shows the card list, starting at VISA, and hides the bank list.
    w->cboPaymentType_Click();
    EXPECT_FALSE(w->cboCreditCardType->isVisibleTo(w.get()));
    EXPECT_EQ(w->lblPaymentNumber1H->text(), u"Cheque Number :"_s);
    w->txtPaymentNumber1->setText(u"000123"_s);
    w->cboPaymentType->setCurrentIndex(1);
    w->cboPaymentType_Click();
    EXPECT_TRUE(w->txtPaymentNumber1->text().isEmpty());
    EXPECT_EQ(w->cboCreditCardType->currentText(), u"VISA"_s);
    EXPECT_TRUE(w->cboCreditCardType->isVisibleTo(w.get()));
    EXPECT_FALSE(w->cboBankType->isVisibleTo(w.get()));
}

TEST_F(PrePaymentsWindowTest, OwedMoneyAsksFirstAndASavedPrePaymentResetsTheWindow)
{
    insertContractBooking(1, "T1", "O'BRIEN", "100", 0, "A");   // departs on the payment date
    // The invoice number makes the booking count as money owed, which triggers the question on
    // Accept.
    ExecuteCompanySql(u"UPDATE Bookings SET Invoiced = True, InvoiceNum = 'INV1'"_s);
    open();
    chooseAndType("250");
    w->cboPaymentType->setCurrentIndex(1);
    w->cboPaymentType_Click();
    w->txtPaymentNumber1->setText(u"5500"_s);
    w->cboCreditCardType->setCurrentIndex(1);

    // The reply is scripted before the click because the box is answered while btnAccept_Click is
    // still running. Answering No must write no transaction and leave customer, amount and Accept
    // as they were, so the user can try again.
    test::prompts()
        .expectMsgBox(u"There are outstanding account / deposit payments to be made.\r\nDo you want to proceed with the "
                      u"Pre-Payment?"_s)
        .withTitle(u"Outstanding Payments"_s)
        .answer(ui::vbNo);
    w->btnAccept_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    EXPECT_TRUE(w->btnAccept->isEnabled());
    EXPECT_EQ(w->txtPaymentReceived->text(), u"250"_s);
    EXPECT_EQ(w->txtCustCode->text(), u"O'BRIEN"_s);

    // The question is asked again on the second click; the earlier No is not remembered.
    test::prompts()
        .expectMsgBox(u"There are outstanding account / deposit payments to be made.\r\nDo you want to proceed with the "
                      u"Pre-Payment?"_s)
        .answer(ui::vbYes);
    w->btnAccept_Click();
    // The saved pre-payment is a header row of type 8 together with a row in
    // CustomerUnallocatedFunds under the same customer.
    EXPECT_EQ(text(u"SELECT CreditCardType FROM TransactionHeader WHERE TransactionType = 8"_s), u"MasterCard"_s);
    EXPECT_EQ(text(u"SELECT Number FROM CustomerUnallocatedFunds"_s), u"O'BRIEN"_s);
    ASSERT_EQ(m_slips.size(), 1);
    EXPECT_TRUE(m_slips[0].contains(u"MasterCard"_s));
    // DocumentNumber still holds the number of the saved slip although the entry fields have been
    // reset by now.
    EXPECT_TRUE(m_slips[0].contains(w->DocumentNumber));
    EXPECT_TRUE(w->txtCustCode->text().isEmpty());
    EXPECT_EQ(w->cboPaymentType->currentText(), u"Cash"_s);
    EXPECT_EQ(w->txtPaymentReceived->text(), u"0.00"_s);
    EXPECT_EQ(w->dpPaymentDate->date(), QDate(2026, 3, 31));
    EXPECT_FALSE(w->txtPaymentReceived->isEnabled());
    EXPECT_FALSE(w->btnAccept->isEnabled());
}

TEST_F(PrePaymentsWindowTest, WithoutAnOpenShiftTheWindowWarnsAndTakesNoMoney)
{
    // Closes the shift that SetUp opened, before the window loads.
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False"_s);
    open();
    test::prompts().expectMsgBox(u"'Ann' , no shift has been opened yet.\r\n\r\nPlease consult your supervisor for further "
                                 u"information."_s)
        .withTitle(u"Quellbay"_s);
    w->Form_Activate();
    chooseAndType("250");
    // The same customer and amount enable Accept in the other tests, so here it is the missing
    // shift that keeps it disabled.
    EXPECT_FALSE(w->btnAccept->isEnabled());
}

TEST_F(PrePaymentsWindowTest, ADateOutsideTheLedgerYearSavesNothingAndKeepsTheEntries)
{
    // A one-period ledger year ending on the day the window opens.
    ExecuteCompanySql(u"INSERT INTO AccParameters (ID, NumPeriodsThis, PerStartThis1, PerEndThis1) VALUES ('1', 1, "_s +
                      SqlDate(DateTime::fromDate(QDate(2025, 4, 1))) + u", "_s +
                      SqlDate(DateTime::fromDate(QDate(2026, 3, 31))) + u")"_s);
    // The ledger check is exercised with the interface switched on, and both settings are made
    // before the window loads.
    TPInterfaceType() = 1;
    UsePastelInterface() = true;
    open();
    chooseAndType("250");
    // The ledger year runs from 1 April 2025 to 31 March 2026, so 1 April 2026 is one day too
    // late.
    w->dpPaymentDate->setDate(QDate(2026, 4, 1));
    test::prompts().expectMsgBox(u"The Payment Date is out of period."_s).withTitle(u"Date out of period"_s);
    w->btnAccept_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    EXPECT_TRUE(w->btnAccept->isEnabled());
    EXPECT_EQ(w->txtPaymentReceived->text(), u"250"_s);
    EXPECT_EQ(w->txtCustCode->text(), u"O'BRIEN"_s);

    // The last day of the year still counts as inside it, and the entries kept from the refused
    // attempt are enough to save.
    w->dpPaymentDate->setDate(QDate(2026, 3, 31));
    w->btnAccept_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 8"_s), 1);
    // These settings outlive the window and would otherwise carry over into later tests.
    UsePastelInterface() = false;
    TPInterfaceType() = 0;
}

} // namespace
} // namespace qb

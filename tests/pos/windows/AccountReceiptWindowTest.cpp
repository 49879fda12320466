/*
 * Drives the window that takes one payment from an account customer and spreads it over open
 * invoices and contracts. Rows are filled by automatic allocation, by ticks or by typed amounts,
 * and they draw on two sources: the customer's unallocated funds and the payment received. The
 * helpers change a widget, call its handler and turn a row or the remaining amounts into one line
 * of text to compare. Invoices and funds have to be in the database before the window opens, since
 * it lists them while opening. The last tests accept the payment and check the stored rows, the
 * printed slip and that a refusal writes nothing.
 */
#include "pos/windows/frmPOSSplitPayments.h"

#include "controls/TextBox.h"
#include "core/modGeneral/Workstation.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/system/Regional.h"
#include "pos/PosFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::money;

// Ann on the open shift SFT00004; the account customer ACME with a balance of 500.00. Slips
// shown on screen are kept as their texts.
class AccountReceiptWindowTest : public test::PosFixture {
protected:
    void SetUp() override
    {
        PosFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2026, 3, 12), QTime(10, 0)));
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00004', 7, True)"_s);
        // The tests of refused payments read this balance again; still finding 500 shows that the
        // account was not touched.
        ExecuteCompanySql(u"INSERT INTO CustomerAccount (Code, Balance) VALUES ('ACME', 500)"_s);
        Parameters()->setCompanyName(u"Quellbay Hire"_s);
        Parameters()->setTaxNumber(u"4410"_s);
        // The slip goes to the screen here, so it reaches the previewer below instead of a
        // printer.
        WorkstationPrinters() = {u"General"_s, u"Till"_s, u"PDF"_s, u"Screen Print"_s};
        report::setPreviewer([this](const report::PreviewRequest& r) { m_slips << r.report->layoutPages().texts(); });
    }
    void TearDown() override
    {
        // The previewer refers to this fixture's m_slips and must not outlive it.
        report::setPreviewer({});
        WorkstationPrinters() = {};
        clock::unpin();
    }

    // Price1 and Outstanding get the same amount and nothing is received, so the invoice is open
    // in full. A negative amount can be passed to offset another invoice.
    static void invoice(int id, const char* number, const char* outstanding)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, TransactionType, PaymentType, CustCode, InvoiceNum, "
                          "Price1, ReceivedTotal, Outstanding, CreditNoteAmount) VALUES (?, 14, 0, 'ACME', ?, ?, 0, ?, 0)"_s,
                          {Variant(id), Variant(number), Variant(money(outstanding)), Variant(money(outstanding))});
    }
    static void funds(const char* amount)
    {
        ExecuteCompanySql(u"INSERT INTO CustomerUnallocatedFunds (Number, Amount) VALUES ('ACME', ?)"_s,
                          {Variant(money(amount))});
    }

    // The customer is set before Form_Load, which reads the documents. The window is really shown,
    // so tests can check with isVisible() whether it closed. An ASSERT that fails in here ends
    // this helper but not the calling test.
    void open()
    {
        m_window = std::make_unique<frmPOSSplitPayments>();
        m_window->ClientCode = u"ACME"_s;
        m_window->ClientDescription = u"Acme Builders"_s;
        m_window->Form_Load();
        m_window->show();
        ASSERT_TRUE(m_window->Form_Activate());
    }
    // Entering the box clears the allocations made so far, so each call starts over with empty
    // rows and a new amount.
    void receive(const char* amount)
    {
        m_window->txtPaymentReceived_GotFocus();
        m_window->txtPaymentReceived->setText(QString::fromUtf8(amount));
    }
    // A display row as its number, reference, due, allocation, unallocated, received and balance.
    QString shown(int i) const
    {
        // The last mark is the tick, x or -. The index is a row of the current page, not the
        // number of the document. A blank row starts with two spaces, since its number and
        // reference are empty.
        const auto k = static_cast<std::size_t>(i);
        const frmPOSSplitPayments& w = *m_window;
        return QStringList{w.lblNbr[k]->text(), w.lblContract[k]->text(), w.lblDue[k]->text(),
                           w.txtAllocation[k]->text(), w.lblUnAlloc[k]->text(), w.lblReceipt[k]->text(),
                           w.lblBalance[k]->text(), w.chkAllocate[k]->isChecked() ? u"x"_s : u"-"_s}
            .join(u' ');
    }
    // What is still free, as funds left, payment left and change. "0.00 20.00 0.00" means that the
    // funds are spent and 20 of the payment has no document yet.
    QString notAllocated() const
    {
        return m_window->txtUnallocatedRemain->text() + u' ' + m_window->txtPaymentRemain->text() + u' ' +
               m_window->txtChange->text();
    }
    void type(int i, const char* text)
    {
        m_window->txtAllocation[static_cast<std::size_t>(i)]->setText(QString::fromUtf8(text));
        m_window->txtAllocation_Change(i);
    }
    // setChecked does not emit clicked(), so the handler has to be called as well. It may take the
    // tick back, which is why tests read the row again afterwards.
    void tick(int i, bool on)
    {
        m_window->chkAllocate[static_cast<std::size_t>(i)]->setChecked(on);
        m_window->chkAllocate_Click(i);
    }

    std::unique_ptr<frmPOSSplitPayments> m_window;
    QList<QStringList> m_slips;
};

TEST_F(AccountReceiptWindowTest, OpeningListsTheDocumentsAndTheFunds)
{
    invoice(300, "INV1", "30");
    invoice(301, "INV2", "40");
    funds("25");
    open();
    EXPECT_EQ(m_window->windowTitle(), u"P A Y M E N T S"_s);
    EXPECT_EQ(m_window->lblCustomerDescription->text(), u"ACME - Acme Builders"_s);
    EXPECT_EQ(m_window->lblShiftNum->text(), u"SFT00004"_s);
    EXPECT_EQ(shown(0), u"0 INV1 30.00 0.00 0.00 0.00 30.00 -"_s);
    EXPECT_EQ(shown(1), u"1 INV2 40.00 0.00 0.00 0.00 40.00 -"_s);
    // The page has more rows than there are documents; the first one after them is blank, with
    // zero amounts and no tick.
    EXPECT_EQ(shown(2), u"  0.00 0.00 0.00 0.00 0.00 -"_s);
    EXPECT_EQ(m_window->txtPaymentDue->text(), u"70.00"_s);
    EXPECT_EQ(m_window->lblTotalDue->text(), u"70.00"_s);
    EXPECT_EQ(m_window->txtUnallocatedAmount->text(), u"25.00"_s);
    // Opening allocates nothing by itself, so the 25 of funds is still whole and both invoices
    // show their full balance.
    EXPECT_EQ(m_window->txtUnallocatedRemain->text(), u"25.00"_s);
    // On-rent payments are off: the switch is ticked for good.
    EXPECT_TRUE(m_window->chkExcludeOnRent->isChecked());
    EXPECT_FALSE(m_window->chkExcludeOnRent->isEnabled());
    // The slips are shown on screen on this workstation; no Account tender.
    EXPECT_EQ(m_window->cboPrinter->count(), 1);
    EXPECT_EQ(m_window->cboPaymentType->count(), 4);
    EXPECT_TRUE(m_window->radDateEnd->isChecked());
}

// No open document, or documents whose dues add to nothing: the empty element after them shows
// as blank as the rows below it (no number, no 30/12/1899) and takes no tick or amount.
TEST_F(AccountReceiptWindowTest, TheEmptyElementAfterTheDocumentsStaysBlank)
{
    for (const bool documents : {false, true}) {
        SCOPED_TRACE(documents);
        // The second pass uses the invoices 300 and 301, so headers from before are removed first.
        ExecuteCompanySql(u"DELETE FROM TransactionHeader"_s);
        if (documents) {
            invoice(300, "INV1", "30");
            // Two documents whose dues cancel out: 30 - 30 leaves a total of 0, the same total as
            // an empty list, yet both rows must still be shown as documents.
            invoice(301, "INV2", "-30");
        }
        open();
        const int blank = documents ? 2 : 0;
        EXPECT_EQ(m_window->lblDateEnd[static_cast<std::size_t>(blank)]->text(), QString());
        EXPECT_EQ(shown(blank), u"  0.00 0.00 0.00 0.00 0.00 -"_s);
        // Neither a tick nor a typed 5 may turn the empty row into an allocation. No money is
        // received here, so the row must also keep its texts and its empty date.
        tick(blank, true);
        type(blank, "5");
        EXPECT_EQ(shown(blank), u"  0.00 0.00 0.00 0.00 0.00 -"_s);
        EXPECT_EQ(m_window->lblDateEnd[static_cast<std::size_t>(blank)]->text(), QString());
        EXPECT_EQ(m_window->lblTotalAllocated->text(), u"0.00"_s);
        if (documents) {
            // Checks that a real document does show a date, otherwise the empty date of the blank
            // row would prove nothing.
            EXPECT_FALSE(m_window->lblDateEnd[0]->text().isEmpty());
        }
    }
}

TEST_F(AccountReceiptWindowTest, WithoutAnOpenShiftTheWindowCloses)
{
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False"_s);
    // The window is built here by hand because open() insists that Form_Activate succeeds, and in
    // this test it has to fail.
    m_window = std::make_unique<frmPOSSplitPayments>();
    m_window->ClientCode = u"ACME"_s;
    m_window->Form_Load();
    m_window->show();
    test::prompts().expectMsgBox(u"No shift has been opened.\r\n\r\nPlease consult your supervisor for further "
                                 u"information."_s);
    EXPECT_FALSE(m_window->Form_Activate());
    EXPECT_FALSE(m_window->isVisible());
}

TEST_F(AccountReceiptWindowTest, AutoAllocationSpendsTheFundsFirstAndThePaymentBoxStartsOver)
{
    invoice(300, "INV1", "30");
    invoice(301, "INV2", "40");
    invoice(302, "INV3", "60");
    funds("50");
    open();
    receive("100");
    // Received money stays in the payment box until a row takes it, and the funds are counted
    // apart from it.
    EXPECT_EQ(notAllocated(), u"50.00 100.00 0.00"_s);
    m_window->radAutoAllocation->setChecked(true);
    m_window->radAutoAllocation_Click();
    // The 50 of funds goes first: 30 pays INV1 and the other 20 goes to INV2. The payment adds the
    // missing 20 there and 60 for INV3, so 80 of the 100 is used and 20 remains.
    EXPECT_EQ(shown(0), u"0 INV1 30.00 30.00 30.00 0.00 0.00 x"_s);
    EXPECT_EQ(shown(1), u"1 INV2 40.00 40.00 20.00 20.00 0.00 x"_s);
    EXPECT_EQ(shown(2), u"2 INV3 60.00 60.00 0.00 60.00 0.00 x"_s);
    EXPECT_EQ(notAllocated(), u"0.00 20.00 0.00"_s);
    EXPECT_EQ(m_window->lblTotalReceivedAllocated->text(), u"80.00"_s);

    // "Change :" moves the payment not allocated into the change box.
    m_window->chkChange->setChecked(true);
    m_window->chkChange_Click();
    EXPECT_EQ(notAllocated(), u"0.00 0.00 20.00"_s);

    // Entering the payment box again removes every allocation.
    m_window->txtPaymentReceived_GotFocus();
    EXPECT_EQ(shown(1), u"1 INV2 40.00 0.00 0.00 0.00 40.00 -"_s);
    EXPECT_EQ(m_window->lblTotalAllocated->text(), u"0.00"_s);
}

TEST_F(AccountReceiptWindowTest, TicksAndTypedAmountsOnTheRows)
{
    invoice(300, "INV1", "100");
    invoice(301, "INV2", "100");
    open();
    receive("30");
    // A tick takes as much as the row can get: the due is 100 but only 30 is free, so 70 stays as
    // the balance.
    tick(0, true);
    EXPECT_EQ(shown(0), u"0 INV1 100.00 30.00 0.00 30.00 70.00 x"_s);
    EXPECT_EQ(notAllocated(), u"0.00 0.00 0.00"_s);
    // Nothing is free for the second row: its tick is taken back.
    tick(1, true);
    EXPECT_EQ(shown(1), u"1 INV2 100.00 0.00 0.00 0.00 100.00 -"_s);
    // Taking the tick away gives the row's 30 back to the payment.
    tick(0, false);
    EXPECT_EQ(notAllocated(), u"0.00 30.00 0.00"_s);

    receive("500");
    // An amount above the due is cut to it, so 150 becomes 100.00. An amount that fits stays as
    // typed, so the box keeps "80" while the labels beside it show 80.00. Text that is no number
    // and negative amounts become 0.00 and remove the tick.
    const struct {
        const char* typed;
        const char* box;
        const char* row;
    } cases[] = {
        {"150", "100.00", "0 INV1 100.00 100.00 0.00 100.00 0.00 x"},
        {"80", "80", "0 INV1 100.00 80 0.00 80.00 20.00 x"},
        {"abc", "0.00", "0 INV1 100.00 0.00 0.00 0.00 100.00 -"},
        {"-5", "0.00", "0 INV1 100.00 0.00 0.00 0.00 100.00 -"},
    };
    for (const auto& c : cases) {
        type(0, c.typed);
        EXPECT_EQ(m_window->txtAllocation[0]->text(), QString::fromUtf8(c.box)) << c.typed;
        EXPECT_EQ(shown(0), QString::fromUtf8(c.row)) << c.typed;
    }
    // With 450.00 taken by the second row only 50.00 is free for the first.
    type(1, "450");
    // The typed 450 is cut to the 100 due on the row, so the 500 received is enough to fill the
    // first row as well.
    EXPECT_EQ(m_window->txtAllocation[1]->text(), u"100.00"_s);
    type(0, "450");
    EXPECT_EQ(m_window->txtAllocation[0]->text(), u"100.00"_s);
    // Starts over with 150. The second row takes 100 of it, so the 80 typed for the first is cut
    // to the 50 left, although its due is higher.
    receive("150");
    type(1, "100");
    type(0, "80");
    EXPECT_EQ(m_window->txtAllocation[0]->text(), u"50.00"_s);
    EXPECT_EQ(notAllocated(), u"0.00 0.00 0.00"_s);
}

TEST_F(AccountReceiptWindowTest, TheTenderPanel)
{
    open();
    frmPOSSplitPayments& w = *m_window;
    // Cash needs no number, so the field starts hidden.
    EXPECT_TRUE(w.txtPaymentNumber1->isHidden());
    w.cboPaymentType->setCurrentIndex(1);
    w.cboPaymentType_Click();
    EXPECT_EQ(w.lblPaymentNumber1->text(), u"Credit Card Number :"_s);
    EXPECT_FALSE(w.cboCCType->isHidden());
    w.txtPaymentNumber1->setText(u"4111"_s);
    w.cboCCType->setCurrentIndex(2);
    // A change of tender empties the number, so a card number cannot end up as the cheque number.
    // The card type reads VISA afterwards, although another entry was picked by index before.
    w.cboPaymentType->setCurrentIndex(2);
    w.cboPaymentType_Click();
    EXPECT_EQ(w.lblPaymentNumber1->text(), u"Cheque Number :"_s);
    EXPECT_TRUE(w.lblPaymentNumber2->isHidden());
    EXPECT_TRUE(w.txtPaymentNumber1->text().isEmpty());
    EXPECT_EQ(w.cboCCType->currentText(), u"VISA"_s);

    // Setting the text is enough to update the remaining amounts. Without any document, the whole
    // 150 is left over.
    w.txtPaymentReceived->setText(u"150"_s);
    EXPECT_EQ(notAllocated(), u"0.00 150.00 0.00"_s);
    w.txtPaymentReceived->clear();
    // An empty box counts as zero and is filled with "0", so the focus may leave it. Text such as
    // "12a" brings a message and a false result.
    EXPECT_TRUE(w.txtPaymentReceived_Validate());
    EXPECT_EQ(w.txtPaymentReceived->text(), u"0"_s);
    w.txtPaymentReceived->setText(u"12a"_s);
    test::prompts().expectMsgBox(u"Only numeric values can be entered into this field"_s);
    EXPECT_FALSE(w.txtPaymentReceived_Validate());
}

TEST_F(AccountReceiptWindowTest, PagesOfElevenRows)
{
    // The 25 invoices fill two pages of 11 and leave 3 for the last one. The numbers are padded to
    // two digits, so INV02 sorts before INV10 as text too. The byte array behind constData() lives
    // until the call returns.
    for (int i = 0; i < 25; ++i)
        invoice(300 + i, QStringLiteral("INV%1").arg(i, 2, 10, QChar(u'0')).toUtf8().constData(), "10");
    open();
    // Shows the document numbers of the first and last row on the page. The last page gives "22-"
    // because its eleventh row is blank.
    const auto page = [this] {
        return m_window->lblNbr[0]->text() + u'-' + m_window->lblNbr[10]->text();
    };
    EXPECT_EQ(page(), u"0-10"_s);
    m_window->btnNext_Click();
    EXPECT_EQ(page(), u"11-21"_s);
    m_window->btnNext_Click();
    EXPECT_EQ(page(), u"22-"_s);
    EXPECT_EQ(m_window->lblNbr[2]->text(), u"24"_s);
    // Past the last page the window stays where it is. The same goes for the third step back,
    // taken when the first page is already showing.
    m_window->btnNext_Click();
    EXPECT_EQ(page(), u"22-"_s);
    m_window->btnBack_Click();
    EXPECT_EQ(page(), u"11-21"_s);
    m_window->btnBack_Click();
    m_window->btnBack_Click();
    EXPECT_EQ(page(), u"0-10"_s);
}

TEST_F(AccountReceiptWindowTest, AcceptSavesOneReceiptAndPrintsItsSlip)
{
    invoice(300, "INV1", "115");
    open();
    receive("120");
    m_window->radAutoAllocation->setChecked(true);
    m_window->radAutoAllocation_Click();
    // With 120 received and 115 due, the 5 left over has to be given as change, or it would stay
    // as payment not allocated.
    m_window->chkChange->setChecked(true);
    m_window->chkChange_Click();

    // Answering No must stop before anything is saved; the one header counted below is the invoice
    // itself.
    test::prompts().expectMsgBox(u"Would you like to proceed with the processing?"_s).answer(ui::vbNo);
    m_window->btnAccept_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 1);

    // The same window accepts again with the allocation still in place, so the question can be
    // declined without losing the work.
    test::prompts().expectMsgBox(u"Would you like to proceed with the processing?"_s);
    test::prompts().expectMsgBox(Captions()->CustomerCaption() + u" change : 5.00"_s);
    m_window->btnAccept_Click();
    EXPECT_EQ(m_window->ReceiptNumber(), u"REC00001"_s);
    // The invoice is settled with 115, not with the 120 handed over, and the 5 is kept on the
    // receipt's own header as change.
    EXPECT_EQ(text(u"SELECT Outstanding FROM TransactionHeader WHERE ID = 300"_s), u"0"_s);
    EXPECT_EQ(text(u"SELECT ChangeAmount FROM TransactionHeader WHERE DocumentNum = 'REC00001'"_s), u"5"_s);
    EXPECT_FALSE(m_window->isVisible());
    // The button is enabled again after a save as well as after a refusal.
    EXPECT_TRUE(m_window->btnAccept->isEnabled());
    ASSERT_EQ(m_slips.size(), 1);
    const QString slip = m_slips[0].join(u'|');
    for (const char* part : {"RECEIPT", "VAT :4410", "Customer Code : ", "ACME", "Acme Builders", "Receipt Number :",
                             "REC00001", "115.00", "120.00", "5.00", "Cash"})
        EXPECT_TRUE(slip.contains(QString::fromUtf8(part))) << part;
    // No discount was given here, so the slip must leave that line out.
    EXPECT_FALSE(slip.contains(u"Discount"_s));
}

TEST_F(AccountReceiptWindowTest, AcceptRefusalsWriteNothing)
{
    invoice(300, "INV1", "100");
    open();
    // Set directly, without going through receive(). The refusal comes before the question whether
    // to proceed, so that box is not expected here.
    m_window->txtPaymentReceived->setText(u"-1"_s);
    test::prompts().expectMsgBox(u"Payment Received less than zero!"_s);
    m_window->btnAccept_Click();

    // A contract whose line cannot be read fails while its receipt is saved: nothing is kept and
    // the window stays open for another try.
    ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode, Status, BookingContainer, ContractID, InvoiceNum) "
                      "VALUES (41, 'ACME', 'A', 410, 41, 'I41')"_s);
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, GroupNumber, Status, ItemPrice, ReceiptTotal) "
                      "VALUES (410, 41, 'A', 20, 0)"_s);
    // The contract was added after the window opened, so the list has to be read again before it
    // can appear.
    m_window->chkExcludeOnRent_Click();
    receive("120");
    m_window->radAutoAllocation->setChecked(true);
    m_window->radAutoAllocation_Click();
    // Stops the test if the contract is not in the first row, since the failure below depends on
    // its being part of the payment.
    ASSERT_EQ(m_window->lblContract[0]->text(), u"41"_s);
    test::prompts().expectMsgBox(u"Would you like to proceed with the processing?"_s);
    // The text comes from the failed read, so the test accepts whatever it says.
    test::prompts().expectMsgBox(ui::TextMatch::any());
    m_window->btnAccept_Click();
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_TRUE(m_window->btnAccept->isEnabled());
    EXPECT_TRUE(m_window->ReceiptNumber().isEmpty());
    // One header means that the invoice is still alone: the save failed after it had begun, and no
    // receipt may remain from it.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 1);
    EXPECT_EQ(text(u"SELECT Balance FROM CustomerAccount WHERE Code = 'ACME'"_s), u"500"_s);
    EXPECT_TRUE(m_slips.isEmpty());
}

TEST_F(AccountReceiptWindowTest, AShiftClosedOrAnInvoicePaidSinceOpeningIsToldAndNothingWritten)
{
    invoice(300, "INV1", "100");
    open();
    receive("100");
    m_window->radAutoAllocation->setChecked(true);
    m_window->radAutoAllocation_Click();

    // Closed after the window had already passed its check on opening, so accepting has to look at
    // the shift again.
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False"_s);
    test::prompts().expectMsgBox(u"Would you like to proceed with the processing?"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"no shift has been opened"_s));
    m_window->btnAccept_Click();
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_TRUE(m_window->btnAccept->isEnabled());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 1);

    // Another till takes the invoice in full meanwhile.
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = True"_s);
    ExecuteCompanySql(u"UPDATE TransactionHeader SET Outstanding = 0, ReceivedTotal = 100 WHERE ID = 300"_s);
    test::prompts().expectMsgBox(u"Would you like to proceed with the processing?"_s);
    // The amount due is read from the database at this moment. It finds 0.00 against the 100
    // allocated and refuses, so the invoice is not paid twice.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Invoice INV1 now has 0.00 due"_s));
    m_window->btnAccept_Click();
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_TRUE(m_window->ReceiptNumber().isEmpty());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 1);
    EXPECT_EQ(text(u"SELECT Balance FROM CustomerAccount WHERE Code = 'ACME'"_s), u"500"_s);
    EXPECT_TRUE(m_slips.isEmpty());
}

} // namespace
} // namespace qb

/*
 * Exercises the credit note window from choosing a customer and invoice, through the amounts to
 * credit, to the saved note and its print. Hooks answer the customer browser and the invoice list,
 * so one click on the customer button loads an invoice, while slips, A4 notes and opened documents
 * are recorded. Entries are made by setting a control and then calling its handler. The shared
 * window is loaded in SetUp, so a setting that is read on loading needs a second window, as in the
 * date lock test.
 */
#include "pos/windows/frmPOSCreditNote.h"

#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/frmSelectAgent.h"
#include "core/modGeneral/Printing.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "pos/PosCreditNote.h"
#include "pos/PosCreditNoteFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The window opened on the customer the browser returns and the first invoice of the pick list;
// slips on screen and A4 credit notes recorded.
class POSCreditNoteWindowTest : public test::PosCreditNoteFixture {
protected:
    void SetUp() override
    {
        PosCreditNoteFixture::SetUp();
        // Reads m_customer when the browser is called, not when the hook is set, so choose can
        // switch customers within one test.
        mainWindowTargets().showCustomerBrowser = [this](frmCustomersKestra& browser) {
            EXPECT_TRUE(browser.Search);
            browser.Number = m_customer;
            browser.Description = m_customer == u"ACC1"_s ? u"Acme"_s : u"Walk In"_s;
        };
        // Takes the top row of the list, which is enough because no test gives a customer more
        // than one invoice.
        modalHook<frmSelectAgent>() = [](frmSelectAgent& list) {
            EXPECT_EQ(list.windowTitle(), u"Select POS Invoices Excluding Work Order"_s);
            list.lvAgents->setCurrentItem(list.lvAgents->topLevelItem(0));
            list.btnAccept_Click();
        };
        report::setPreviewer([this](const report::PreviewRequest& r) { m_printed << r.report->layoutPages().texts().join(u'|'); });
        // Replaces the A4 printer and keeps a copy of its parameters, so the tests can check the
        // fields after Accept has returned.
        POSConsolidatedCreditNotePrinter() = [this](const POSConsolidatedCreditNoteParameters& p, const QString&) {
            m_a4.push_back(p);
        };
        setDocumentOpener([this](const QString& path) { m_opened << path; });
        // Loaded last, with the hooks already in place.
        m_window.Form_Load();
    }
    void TearDown() override
    {
        setDocumentOpener(nullptr);
        report::setPreviewer({});
        mainWindowTargets() = {};
        PosCreditNoteFixture::TearDown();
    }

    // Sets the customer first, because the click runs the browser and the invoice list before it
    // returns.
    void choose(const char* customer)
    {
        m_customer = QString::fromUtf8(customer);
        m_window.btnSelectCustomer_Click();
    }
    // Returns the line numbers on the current page, not rate codes. A row with an empty number is
    // unused, so the size of the list is the number of lines shown.
    QStringList shownCodes() const
    {
        QStringList codes;
        for (const CreditNoteLineRow& row : m_window.Rows)
            if (!row.lblNbr->text().isEmpty())
                codes << row.lblNbr->text();
        return codes;
    }
    // The row counts from 0 on the page now shown, so after paging the same row stands for another
    // invoice line.
    void typeQty(int row, const char* qty)
    {
        m_window.Rows[row].txtAllocationQty->setText(QString::fromUtf8(qty));
        m_window.txtAllocationQty_Change(row);
    }

    // Built with the fixture, before SetUp runs; Form_Load is what waits for the database and the
    // hooks.
    frmPOSCreditNote m_window;
    QString m_customer;
    QStringList m_printed;
    QStringList m_opened;
    std::vector<POSConsolidatedCreditNoteParameters> m_a4;
};

TEST_F(POSCreditNoteWindowTest, ChoosesTheInvoiceAndPagesItsLines)
{
    EXPECT_EQ(m_window.windowTitle(), u"POS  A C C O U N T  C R E D I T  N O T E"_s);
    EXPECT_FALSE(m_window.btnNew->isEnabled());
    EXPECT_EQ(m_window.cboPaymentType->count(), 4);
    test::prompts().expectMsgBox(u"Please first select a Customer"_s).answer(ui::vbOK);
    m_window.btnSelect_Click();

    // With the 21 fee lines below, the invoice has 23 lines and totals 100 + 115 + 21 = 236.00.
    const std::int32_t id = invoice("CASH1", {{"CHIP", 4, 100}, {"SVC", 1, 115}});
    for (int i = 0; i < 21; ++i)
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount, TaxPerc, TaxCode) VALUES ("_s +
                          QString::number(id) + u", 'FEE', 1, 1, 0, 0)"_s);
    creditNote(id, {{"SVC", 1, 15}});
    // The header's credited amount is set by hand to match the earlier note of 15. The service
    // line then has 115 - 15 = 100.00 left to credit.
    ExecuteCompanySql(u"UPDATE TransactionHeader SET CreditNoteAmount = 15 WHERE ID = "_s + QString::number(id));
    choose("CASH1");
    EXPECT_EQ(m_window.lblCustomerDescription->text(), u"C A S H CASH1 - Walk In"_s);
    EXPECT_EQ(m_window.lblItemDescription->text(), u"I N V O I C E - INV0001"_s);
    EXPECT_EQ(m_window.lblInvoiceDetails->text(), u"Invoice Number - INV0001 Date - 01/06/2024"_s);
    EXPECT_EQ(m_window.lblPCNIncl->text(), u"15.00"_s);
    EXPECT_EQ(m_window.lblInvoiceTotal->text(), u"236.00"_s);
    EXPECT_EQ(m_window.Rows[1].lblLineInclBalance->text(), u"100.00"_s);
    EXPECT_EQ(m_window.lblRefundH->text(), u"Payment Due"_s);
    // A page has 11 rows and the lines are numbered from 0, so the 23 lines fall into pages 0 to
    // 10, 11 to 21, and 22 alone.
    EXPECT_EQ(shownCodes().size(), 11);
    m_window.btnNext_Click();
    EXPECT_EQ(shownCodes().first(), u"11"_s);
    m_window.btnNext_Click();
    EXPECT_EQ(shownCodes(), QStringList{u"22"_s});
    m_window.btnNext_Click();   // row 10 empty: nothing happens
    EXPECT_EQ(shownCodes(), QStringList{u"22"_s});
    m_window.btnBack_Click();
    EXPECT_EQ(shownCodes().first(), u"11"_s);

    // Credit two chips: the totals follow.
    m_window.btnBack_Click();
    // Two chips out of four at 100 in all come to 100 / 4 * 2 = 50.00, and the row is ticked by
    // the entry itself.
    typeQty(0, "2");
    EXPECT_EQ(m_window.Rows[0].txtAllocation->text(), u"50.00"_s);
    EXPECT_TRUE(m_window.Rows[0].chkAllocate->isChecked());
    EXPECT_EQ(m_window.lblCNIncl->text(), u"50.00"_s);
    // The new 50.00 plus the 15.00 credited before.
    EXPECT_EQ(m_window.lblCreditNote->text(), u"65.00"_s);
    // Leaving the emptied quantity box enters 0.
    m_window.Rows[0].txtAllocationQty->clear();
    bool cancel = false;
    // Validation runs when the box is left. It turns the empty box into 0, which clears the amount
    // and the tick, and leaves cancel false so that the user can move on.
    m_window.txtAllocationQty_Validate(0, cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(m_window.Rows[0].txtAllocation->text(), u"0.00"_s);
    EXPECT_FALSE(m_window.Rows[0].chkAllocate->isChecked());
    EXPECT_EQ(m_window.lblCNIncl->text(), u"0.00"_s);
    // Entered again so that there is something unsaved for Cancel to ask about.
    typeQty(0, "2");

    // Unsaved entries: Cancel asks first.
    test::prompts().expectMsgBox(u"All changes will be lost. Would you like to proceed?"_s).answer(ui::vbNo);
    m_window.btnCancel_Click();
    // Answering No leaves CancelTrans false, so the entries stay.
    EXPECT_FALSE(m_window.CancelTrans);
}

// Each column heading stands apart from the next: "Cost Code", "Store" and "TAX %" do not read as
// one heading.
TEST_F(POSCreditNoteWindowTest, TheColumnHeadingsStandApart)
{
    m_window.show();
    // Lets the layout settle after show; the positions and widths measured below depend on it.
    QCoreApplication::processEvents();
    int previousEnd = -1;
    QString previous;
    // Walks lblHeader1 to lblHeader14, which have to run from left to right for the gaps to mean
    // anything.
    for (int c = 1; c < 15; ++c) {
        const auto* h = m_window.findChild<QLabel*>(u"lblHeader"_s + QString::number(c));
        ASSERT_TRUE(h);
        const int width = h->fontMetrics().horizontalAdvance(h->text());
        // Measures the text, not the label around it. Right-aligned text starts at the label's
        // right edge less its own width: a label at 100, 80 wide, with 30 of text starts at 150.
        const int start = h->alignment() & Qt::AlignRight ? h->x() + h->width() - width : h->x();
        // -1 means there is no heading before this one. Later ones need a gap of at least 8
        // pixels, and a failure names both headings and lets the loop go on.
        if (previousEnd >= 0) {
            EXPECT_GE(start - previousEnd, 8) << previous.toStdString() << " | " << h->text().toStdString();
        }
        previousEnd = start + width;
        previous = h->text();
    }
    m_window.hide();
}

TEST_F(POSCreditNoteWindowTest, AnAccountInvoiceWithReceiptsIsRefused)
{
    const std::int32_t cash = invoice("CASH1", {{"SVC", 1, 115}});
    ExecuteCompanySql(u"UPDATE TransactionHeader SET ReceivedTotal = 115 WHERE ID = "_s + QString::number(cash));
    choose("CASH1");   // a cash invoice with receipts is credited
    EXPECT_TRUE(m_window.btnAccept->isEnabled());

    const std::int32_t account = invoice("ACC1", {{"SVC", 1, 115}});
    ExecuteCompanySql(u"UPDATE TransactionHeader SET ReceivedTotal = 115 WHERE ID = "_s + QString::number(account));
    // The receipt is a row of its own, tied to the account invoice through LinkTrans; the update
    // above sets the matching received total.
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, DocumentNum, Price1, LinkTrans, InvoiceNum, "
                      u"CustCode) VALUES (2, 'REC00001', 115, "_s +
                      QString::number(account) + u", 'INV0001', 'ACC1')"_s);
    test::prompts()
        .expectMsgBox(ui::TextMatch::contains(u"Payment/s received for this Invoice. Negative Receipt\r\n"_s))
        .answer(ui::vbOK);
    choose("ACC1");
    // The same window had Accept on for the cash customer, so the decision is taken afresh for
    // each invoice chosen.
    EXPECT_FALSE(m_window.btnAccept->isEnabled());
    EXPECT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_window.lblCustomerDescription->text(), u"A C C O U N T ACC1 - Acme"_s);
    EXPECT_EQ(m_window.Rows[0].lbRateCode->text(), u"SVC"_s);   // still loaded and shown
}

TEST_F(POSCreditNoteWindowTest, AcceptSavesAndPrintsForACashCustomer)
{
    // Sends the printed note to the slip, which the previewer records in m_printed.
    POSParameter()->setPOSToSlipPrinter(true);
    const std::int32_t id = invoice("CASH1", {{"CHIP", 4, 100}});
    choose("CASH1");
    typeQty(0, "1");
    // A failure at the document leaves the window as it was.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON TransactionHeader WHEN "
                                       u"NEW.TransactionType = 7 BEGIN SELECT RAISE(ABORT, 'disk gone'); END"_s);
    test::prompts().expectMsgBox(QString::fromUtf16(CreditNoteQuestion)).answer(ui::vbYes);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"disk gone"_s)).answer(ui::vbOK);
    m_window.btnAccept_Click();
    EXPECT_TRUE(m_window.btnAccept->isEnabled());
    // The invoice must not keep a credited amount for a note that was not saved.
    EXPECT_EQ(text(u"SELECT CreditNoteAmount FROM TransactionHeader WHERE ID = "_s + QString::number(id)), u"0"_s);
    CompanyConnection()->executeNative(u"DROP TRIGGER refuse"_s);

    // The second try uses the entries still in the window; nothing is typed again.
    test::prompts().expectMsgBox(QString::fromUtf16(CreditNoteQuestion)).answer(ui::vbYes);
    m_window.btnAccept_Click();
    EXPECT_FALSE(m_window.btnAccept->isEnabled());
    EXPECT_FALSE(m_window.btnSelect->isEnabled());
    EXPECT_TRUE(m_window.btnNew->isEnabled());
    // CN000010 is the next free number at the start, so the failed try did not use one up.
    EXPECT_EQ(m_window.CreditNoteNumber(), u"CN000010"_s);
    // One chip of four at 100 is 25. The invoice holds it as a positive amount, while the slip
    // shows -25.00.
    EXPECT_EQ(text(u"SELECT CreditNoteAmount FROM TransactionHeader WHERE ID = "_s + QString::number(id)), u"25"_s);
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_TRUE(m_printed.first().contains(u"TAX CREDIT NOTE"_s));
    EXPECT_TRUE(m_printed.first().contains(u"-25.00"_s));

    // Saved: Cancel no longer asks.
    m_window.btnCancel_Click();
    EXPECT_TRUE(m_window.CancelTrans);
}

TEST_F(POSCreditNoteWindowTest, AcceptForAnAccountCustomerAndTheA4CreditNote)
{
    // With the slip printer off, a cash customer's note goes to the A4 printer. An account
    // customer gets a message that the note was created and nothing is printed.
    POSParameter()->setPOSToSlipPrinter(false);
    invoice("ACC1", {{"SVC", 1, 115}});
    choose("ACC1");
    m_window.chkRefundAll->setChecked(true);
    // Refund All fills in the full 115.00 without any entry in the rows.
    m_window.chkRefundAll_Click();
    EXPECT_EQ(m_window.lblCNIncl->text(), u"115.00"_s);
    EXPECT_EQ(m_window.lblRefundH->text(), u"Account Customer"_s);
    test::prompts().expectMsgBox(QString::fromUtf16(CreditNoteQuestion)).answer(ui::vbYes);
    test::prompts().expectMsgBox(QString::fromUtf16(CreditNoteCreatedMessage)).answer(ui::vbOK);
    m_window.btnAccept_Click();
    EXPECT_TRUE(m_printed.isEmpty());
    EXPECT_TRUE(m_a4.empty());

    // New empties the rows and turns Accept back on, so one window can write several notes in
    // turn.
    m_window.btnNew_Click();
    EXPECT_TRUE(m_window.btnAccept->isEnabled());
    EXPECT_TRUE(m_window.Rows[0].lblNbr->text().isEmpty());
    invoice("CASH1", {{"SVC", 1, 115}});
    choose("CASH1");
    // Takes Refund All off again, so that the part credit typed below stands.
    m_window.chkRefundAll->setChecked(false);
    m_window.chkRefundAll_Click();
    // Credits 15 of the 115 by amount, leaving the quantity box alone.
    m_window.Rows[0].txtAllocation->setText(u"15"_s);
    m_window.txtAllocation_Change(0);
    test::prompts().expectMsgBox(QString::fromUtf16(CreditNoteQuestion)).answer(ui::vbYes);
    m_window.btnAccept_Click();
    ASSERT_EQ(m_a4.size(), 1u);
    // The account customer's note took CN000010, so this one gets the next number.
    EXPECT_EQ(m_a4[0].InvoiceNumber, u"CN000011"_s);
    EXPECT_EQ(m_a4[0].CustCode, u"CASH1"_s);
    EXPECT_EQ(m_a4[0].BranchID, 0);
    EXPECT_EQ(m_a4[0].OrderNum, u"PO-7"_s);
}

TEST_F(POSCreditNoteWindowTest, TheDateLocksAndAcceptChecksComeFirst)
{
    POSParameter()->setLockPOSCNDate(true);
    // m_window was loaded before the setting changed, so the lock is checked on a window loaded
    // after it.
    frmPOSCreditNote locked;
    locked.Form_Load();
    EXPECT_FALSE(locked.dpPaymentDate->isEnabled());

    invoice("CASH1", {{"SVC", 1, 115}});
    choose("CASH1");
    m_window.Rows[0].txtAllocation->setText(u"115"_s);
    m_window.txtAllocation_Change(0);
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False"_s);
    // Adds a cashier branch, so that Accept has both that and a closed shift to deal with.
    ExecuteCompanySql(u"INSERT INTO Branch (Colour, IsCashierBranch) VALUES (3, True)"_s);
    // The usual question is not scripted, since the shift check comes before it.
    test::prompts().expectMsgBox(u"Cashier Shift not open"_s).answer(ui::vbOK);
    m_window.btnAccept_Click();
    EXPECT_TRUE(m_window.btnAccept->isEnabled());
    // The number is unchanged: a refused Accept does not use one up.
    EXPECT_EQ(text(u"SELECT NextCNNum FROM Parameter"_s), u"CN000010"_s);
}

} // namespace
} // namespace qb

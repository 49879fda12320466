/*
 * Exercises the credit note payout window from choosing the note to the slip on the screen. SetUp
 * answers the customer browser and the pick lists through hooks, so Form_Load runs to its end
 * without a user. The tests insert invoices and credit notes straight into TransactionHeader, pay
 * out through the window, and read the same rows back by ID to see what moved on the note and on
 * its invoice.
 */
#include "pos/windows/frmPOSCreditNotePayOut.h"

#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/frmSelectAgent.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "pos/PosCreditNoteFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The window on customer ACC1 and the first row of each pick list; slips recorded.
class POSCreditNotePayOutWindowTest : public test::PosCreditNoteFixture {
protected:
    void SetUp() override
    {
        PosCreditNoteFixture::SetUp();
        mainWindowTargets().showCustomerBrowser = [](frmCustomersKestra& browser) {
            EXPECT_TRUE(browser.Search);
            browser.Number = u"ACC1"_s;
            browser.Description = u"Acme"_s;
        };
        // Records the title before choosing, so a test can tell which lists came up and in what
        // order.
        modalHook<frmSelectAgent>() = [this](frmSelectAgent& list) {
            m_lists << list.windowTitle();
            list.lvAgents->setCurrentItem(list.lvAgents->topLevelItem(0));
            list.btnAccept_Click();
        };
        // Joins the texts of one report into one string, so the size of m_printed is the number of
        // slips.
        report::setPreviewer([this](const report::PreviewRequest& r) { m_printed << r.report->layoutPages().texts().join(u'|'); });
    }
    void TearDown() override
    {
        // The previewer and the list hook capture this fixture. Left in place, they would point at
        // a destroyed object once the test is over.
        report::setPreviewer({});
        modalHook<frmSelectAgent>() = nullptr;
        mainWindowTargets() = {};
        PosCreditNoteFixture::TearDown();
    }
    // The values go into the statement as raw SQL in the column order below, so text needs its own
    // quotes. The ID comes from MAX(ID), which is right as long as nothing else inserts in
    // between.
    static std::int32_t row(const QString& values)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, CustCode, InvoiceNum, DocumentNum, Price1, "
                          u"ReceivedTotal, Outstanding, CreditNoteAmount, LinkTrans, GroupNum, PaymentDate) VALUES ("_s +
                          values + u")"_s);
        return text(u"SELECT MAX(ID) FROM TransactionHeader"_s).toInt();
    }
    static QString column(const char* name, std::int32_t id)
    {
        return text(u"SELECT "_s + QString::fromUtf8(name) + u" FROM TransactionHeader WHERE ID = "_s +
                    QString::number(id));
    }
    void pay(frmPOSCreditNotePayOut& w, const char* amount)
    {
        w.txtPayoutAmount->setText(QString::fromUtf8(amount));
        w.btnAccept_Click();
    }

    QStringList m_lists, m_printed;
};

TEST_F(POSCreditNotePayOutWindowTest, LinkedCreditNotePaidOutInPart)
{
    // An invoice of 500, fully received, with 200 already credited by the note below, which links
    // to it and has its whole 200 outstanding.
    const std::int32_t invoice = row(u"0, 'ACC1', 'INV1', 'INV1', 500, 500, 0, 200, 0, 0, '2024-06-01'"_s);
    const std::int32_t note =
        row(u"7, 'ACC1', 'CN000001', 'CN000001', -200, 0, 200, NULL, "_s + QString::number(invoice) + u", 0, '2024-06-02'"_s);
    frmPOSCreditNotePayOut w;
    w.Form_Load();
    EXPECT_TRUE(w.Form_Activate());
    EXPECT_EQ(m_lists, QStringList{u"Select POS Credit Notes"_s});
    EXPECT_EQ(w.lblCustomerDescription->text(), u"ACC1 - Acme"_s);
    EXPECT_EQ(w.lblCNNumber->text(), u"CN000001"_s);
    EXPECT_EQ(w.txtAvailable->text(), u"200.00"_s);

    // One cent over the 200.00 available. The question is scripted after this call because none is
    // expected for it.
    pay(w, "200.01");   // above what is available: nothing asked, nothing saved
    test::prompts().expectMsgBox(u"Would you like to proceed with the processing?"_s).answer(ui::vbYes);
    pay(w, "120");
    // The payout comes off both documents: 200 - 120 = 80 stays open on the note, and 500 - 120 =
    // 380 stays received on the invoice.
    EXPECT_EQ(column("Outstanding", note), u"80"_s);
    EXPECT_EQ(column("ReceivedTotal", invoice), u"380"_s);
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 18"_s), u"1"_s);
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_TRUE(m_printed[0].contains(u"CREDIT NOTE PAYOUT"_s));
    EXPECT_TRUE(m_printed[0].contains(u"120.00"_s));
    EXPECT_TRUE(m_printed[0].contains(u"PRN00001"_s));
    // The window is emptied after a payout, so it shows 0.00 although 80 is still open on the
    // note.
    EXPECT_EQ(w.txtAvailable->text(), u"0.00"_s);
    EXPECT_EQ(w.lblCNNumber->text(), QString());
}

TEST_F(POSCreditNotePayOutWindowTest, UnlinkedCreditNoteLinkedOnAccept)
{
    const std::int32_t invoice = row(u"0, 'ACC1', 'INV1', 'INV1', 500, 300, 500, 0, 0, 0, '2024-06-01'"_s);
    // LinkTrans 0 leaves the note without an invoice, which is why the window asks for a link and
    // brings up a second list.
    const std::int32_t note = row(u"7, 'ACC1', 'CN000001', 'CN000001', -150, 0, 150, NULL, 0, 0, '2024-06-02'"_s);
    // The question comes during Form_Load, so it is scripted before the window is loaded.
    test::prompts().expectMsgBox(u"Would you like to Link this Credit Note to an Invoice?"_s).answer(ui::vbYes);
    frmPOSCreditNotePayOut w;
    w.Form_Load();
    EXPECT_EQ(m_lists, (QStringList{u"Select POS Credit Notes"_s, u"Select POS Invoices"_s}));
    EXPECT_EQ(w.txtAvailable->text(), u"150.00"_s);
    // Until Accept, the chosen invoice is held in the window as a pending link.
    EXPECT_TRUE(w.Payout().LinkPending);
    pay(w, "0");   // no payout: the link alone is written
    EXPECT_EQ(column("LinkTrans", note), QString::number(invoice));
    // Linking raises the invoice's credited amount from 0 to the note's full 150, though nothing
    // is paid out.
    EXPECT_EQ(column("CreditNoteAmount", invoice), u"150"_s);
    EXPECT_TRUE(m_printed.isEmpty());
}

TEST_F(POSCreditNotePayOutWindowTest, NoShiftClosesTheWindow)
{
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False"_s);
    frmPOSCreditNotePayOut w;
    test::prompts().expectMsgBox(u"No shift has been opened.\n\nPlease consult your supervisor for further information."_s)
        .answer(ui::vbOK);
    // Form_Load is not called here: the shift check belongs to Form_Activate and needs no customer
    // or note.
    EXPECT_FALSE(w.Form_Activate());
}

} // namespace
} // namespace qb

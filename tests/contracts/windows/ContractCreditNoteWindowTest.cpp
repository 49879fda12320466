/*
 * Tests the contract credit note window from loading an invoice to saving and printing the credit
 * note. The window gets its contract, Form_Load shows the invoice lines in pages of eleven rows,
 * and amounts or quantities typed into the rows lead to the totals and the refund. Accept asks for
 * confirmation, saves, prints and fills the result fields; a refusal leaves CancelTrans set. The
 * last test enters through ShowContractCreditNote, where the list of earlier credit notes comes
 * first. Documents must be seeded before contract() is called, as the window works on the contract
 * loaded there.
 */
#include "contracts/windows/creditnote/frmContractCreditNote.h"

#include "contracts/CreditNoteFixture.h"
#include "contracts/windows/creditnote/frmReprintCN.h"
#include "controls/ListView.h"
#include "core/clsPOSParameter.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using ContractCreditNoteWindowTest = test::CreditNoteFixture;

// Imitates typing: the text is set first, then the change handler runs and may correct it. The
// handlers take a row index, so callers wrap them in a lambda.
void type(TextBox& box, const QString& text, const std::function<void()>& change)
{
    box.setText(text);
    change();
}

TEST_F(ContractCreditNoteWindowTest, PagesOfElevenLines)
{
    struct Case {
        int lines;
        // The first pair is checked before any Next, and an empty string stands for a row without
        // a line.
        std::vector<std::pair<const char*, const char*>> pages;   // first and eleventh number after each Next
    };
    const Case cases[] = {
        {5, {{"0", ""}, {"0", ""}}},
        {11, {{"0", "10"}, {"0", "10"}}},
        {12, {{"0", "10"}, {"11", ""}, {"11", ""}}},
        {30, {{"0", "10"}, {"11", "21"}, {"22", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // Each case seeds the same volume 200 again, so the document of the case before has to go
        // first.
        ExecuteCompanySql(u"DELETE FROM TransactionLines"_s);
        ExecuteCompanySql(u"DELETE FROM TransactionHeader"_s);
        clsTransaction d;
        d.setTransactionType(14);
        d.setGroupNum(200);
        d.setStatus(false);
        d.setDocumentNum(u"INV0001"_s);
        auto lines = std::make_shared<collTransactionLines>();
        for (int i = 0; i < c.lines; ++i) {
            auto line = std::make_shared<clsTransactionLine>();
            line->setRate(GetRateByCode(u"HIRE"_s));
            line->setQty(test::cur(1));
            line->setInclAmount(test::cur(10 + i));
            line->setTaxCode(1);
            lines->AddLine(line);
        }
        d.setLines(lines);
        SavePOSTransaction(d);
        auto g = contract();
        frmContractCreditNote w;
        w.setContractToCreditNote(*g);
        w.Form_Load();
        for (std::size_t p = 0; p < c.pages.size(); ++p) {
            EXPECT_EQ(w.lblNbr[0]->text(), QString::fromLatin1(c.pages[p].first)) << p;
            EXPECT_EQ(w.lblNbr[10]->text(), QString::fromLatin1(c.pages[p].second)) << p;
            w.btnNext_Click();
        }
        // Two steps lead back from the third page, the furthest reached. The third shows that Back
        // stops at the first page.
        w.btnBack_Click();
        w.btnBack_Click();
        w.btnBack_Click();
        EXPECT_EQ(w.lblNbr[0]->text(), u"0"_s);
    }
}

TEST_F(ContractCreditNoteWindowTest, AnAllocationOnPageTwoIsShownAgain)
{
    // Eleven hire lines fill the first page, which puts the stock line in row 0 of the second.
    std::initializer_list<test::SeedLine> many = {{"HIRE", 1, 10}, {"HIRE", 1, 10}, {"HIRE", 1, 10}, {"HIRE", 1, 10},
                                                  {"HIRE", 1, 10}, {"HIRE", 1, 10}, {"HIRE", 1, 10}, {"HIRE", 1, 10},
                                                  {"HIRE", 1, 10}, {"HIRE", 1, 10}, {"HIRE", 1, 10}, {"STK", 3, 90}};
    document(14, many);
    auto g = contract();
    frmContractCreditNote w;
    w.setContractToCreditNote(*g);
    w.Form_Load();
    w.btnNext_Click();
    ASSERT_EQ(w.lblNbr[0]->text(), u"11"_s);
    EXPECT_FALSE(w.txtAllocation[0]->isEnabled());      // a stock line: the amount follows the quantity
    EXPECT_TRUE(w.txtAllocationQty[0]->isEnabled());
    type(*w.txtAllocationQty[0], u"5"_s, [&] { w.txtAllocationQty_Change(0); });
    // 5 is more than the 3 invoiced, so the quantity is cut to 3 and the amount becomes 3 x 30 =
    // 90.
    EXPECT_EQ(w.txtAllocationQty[0]->text(), u"3"_s);
    EXPECT_EQ(w.txtAllocation[0]->text(), u"90.00"_s);
    EXPECT_EQ(w.lblCNIncl->text(), u"90.00"_s);
    w.btnBack_Click();
    EXPECT_FALSE(w.chkAllocate[0]->isChecked());
    w.btnNext_Click();
    EXPECT_EQ(w.txtAllocation[0]->text(), u"90.00"_s);
    EXPECT_EQ(w.txtAllocationQty[0]->text(), u"3"_s);
    // What is left of the line after the credit: 90 - 90.
    EXPECT_EQ(w.lblNewTotal[0]->text(), u"0.00"_s);
    EXPECT_TRUE(w.chkAllocate[0]->isChecked());
    // A row that shows no line takes nothing.
    type(*w.txtAllocation[1], u"12"_s, [&] { w.txtAllocation_Change(1); });
    EXPECT_EQ(w.txtAllocation[1]->text(), u"0.00"_s);
}

TEST_F(ContractCreditNoteWindowTest, ACashRefundPaidAtTheTill)
{
    document(14, {{"HIRE", 1, 300}, {"STK", 3, 90}});
    // 390 received, 100 of it as an unused deposit: crediting 300 leaves 300 to pay back, less
    // the deposit.
    ExecuteCompanySql(u"UPDATE Bookings SET ReceiptTotal = 390 WHERE BookingNumber = 2001"_s);
    ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, AmountPaid, RefundAmount, Applied) VALUES (2001, 100, 0, False)"_s);
    auto g = contract();
    frmContractCreditNote w;
    w.setContractToCreditNote(*g);
    w.Form_Load();
    EXPECT_EQ(w.lblCustomerDescription->text(), u"C A S H C1 - Builder"_s);
    EXPECT_EQ(w.lblItemDescription->text(), u"C O N T R A C T - 50 Volume - 200"_s);
    // The first 26 characters end with the start of the word after the number, so the rest of the
    // label is not compared.
    EXPECT_EQ(w.lblInvoiceDetails->text().left(26), u"Invoice Number - INV0001 D"_s);
    // 390 invoiced and 390 received leave nothing to refund yet. The caption changes once the
    // balance turns negative.
    EXPECT_EQ(w.lblRefundH->text(), u"Balance Due"_s);
    EXPECT_TRUE(w.frameContractEnd->isHidden());
    EXPECT_EQ(w.cboReportPrinter->count(), 1);
    type(*w.txtAllocation[0], u"300"_s, [&] { w.txtAllocation_Change(0); });
    EXPECT_EQ(w.lblRefundH->text(), u"Cash Refund Due"_s);
    // Crediting 300 leaves 90 of the invoice against 390 received, thus -300. The unused deposit
    // of 100 is not taken off in this label, only in the refund itself.
    EXPECT_EQ(w.lblRefund->text(), u"-300.00"_s);
    EXPECT_EQ(w.txtAllocationQty[0]->text(), u"1"_s);

    // A window that was never shown also counts as hidden in Qt, so the isHidden check at the end
    // needs this.
    w.show();
    test::saveScreenshot(w, u"frmContractCreditNote"_s);
    test::prompts().expectMsgBox("Would you like to proceed with the Credit Note processing?").answer(ui::vbYes);
    w.btnAccept_Click();
    EXPECT_FALSE(w.CancelTrans);
    EXPECT_EQ(w.CNNumber, u"CN000010"_s);
    EXPECT_EQ(w.CNAmount, test::cur(-300));
    EXPECT_FALSE(w.CNIsRefundDue);
    // 300 to pay back less the deposit of 100. CNIsRefundDue is false all the same, so the amount
    // has to be read from this field.
    EXPECT_EQ(w.CNRefundAmount, test::cur(200));
    EXPECT_EQ(w.btnCancel->text(), u"Close"_s);
    EXPECT_FALSE(w.btnAccept->isEnabled());
    EXPECT_FALSE(w.btnReprint->isHidden());
    // The order matters to the checks below, which look for the refund in the first document.
    ASSERT_EQ(printed.size(), 2);   // the refund receipt, then the credit note
    EXPECT_TRUE(printed[0].contains(u"REFUND RECEIPT"_s));
    EXPECT_TRUE(printed[0].contains(u"200.00"_s));
    EXPECT_EQ(text(u"SELECT Price1 FROM TransactionHeader WHERE TransactionType = 18"_s), u"-200"_s);
    // The credit note is saved, so closing asks nothing; before that, the same button warns that
    // changes will be lost.
    w.btnCancel_Click();
    EXPECT_TRUE(w.isHidden());
}

// A save that fails at any of its steps must leave no trace in the tables or in the contract
// object, and the user must be able to try again or cancel.
TEST_F(ContractCreditNoteWindowTest, ARefusedSaveKeepsTheWindowUsable)
{
    document(14, {{"HIRE", 1, 300}});
    struct Case {
        const char* cause;
        // Called after Form_Load, so the obstacle appears while the window already holds its copy
        // of the contract.
        std::function<void()> refuse;
        QString message;
    };
    const Case cases[] = {
        {"a history row refused",
         [] {
             // Trigger in SQLite's own syntax, therefore sent with executeNative. RAISE(ABORT)
             // makes the insert fail, and its text turns up in the message box.
             CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON History "
                                                u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
         },
         u"refused"_s},
        {"the contract saved elsewhere since it was loaded",
         [this] {
             // The cases share one database and depend on their order: with the trigger still in
             // place the first error would come again.
             CompanyConnection()->executeNative(u"DROP TRIGGER refuse"_s);
             clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(10, 20)));
             // Saves another copy of the contract at another time, so the row no longer matches
             // the one the window has loaded.
             contract()->Save();
         },
         u"Row cannot be located for updating"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cause);
        auto g = contract();
        frmContractCreditNote w;
        w.setContractToCreditNote(*g);
        w.Form_Load();
        c.refuse();
        type(*w.txtAllocation[0], u"100"_s, [&] { w.txtAllocation_Change(0); });
        test::prompts().expectMsgBox("Would you like to proceed with the Credit Note processing?").answer(ui::vbYes);
        test::prompts().expectMsgBox(ui::TextMatch::contains(c.message));
        w.btnAccept_Click();
        EXPECT_TRUE(w.CancelTrans);
        EXPECT_TRUE(w.btnAccept->isEnabled());
        EXPECT_TRUE(w.frameMain->isEnabled());
        // The credit note, its history, the customer's balance and the volume's credited amount
        // must be undone together.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 15"_s), 0);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM CreditNoteHistory"_s), 0);
        EXPECT_EQ(text(u"SELECT Balance FROM CustomerAccount WHERE Code = 'C1'"_s), u"0"_s);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups WHERE [Number] = 200 AND CNAmount <> 0"_s), 0);
        // The object in memory has to be put back too, or another Accept would start from an
        // amount that was never saved.
        EXPECT_EQ(g->CNAmount(), Currency());
        test::prompts().expectMsgBox("All changes will be lost. Would you like to proceed?").answer(ui::vbYes);
        w.btnCancel_Click();
        EXPECT_TRUE(w.CancelTrans);
    }
}

TEST_F(ContractCreditNoteWindowTest, TheDateLockAndTheEndDateOfAMonthlyContract)
{
    document(14, {{"HIRE", 1, 300}});
    ExecuteCompanySql(u"UPDATE Groups SET MonthlyBilled = True WHERE [Number] = 200"_s);
    // A later closed volume of the same contract.
    ExecuteCompanySql(u"INSERT INTO Groups ([Number], Status, DateStart, DateEnd, ClientCode, ContractID) VALUES "
                      u"(201, 'R', #1 April 2024#, #30 April 2024#, 'C1', 50)"_s);
    // Shared by the whole program. It is reset right after Form_Load, which shows that the lock is
    // read during loading and keeps the setting out of other tests.
    POSParameter() = std::make_unique<clsPOSParameter>();
    POSParameter()->setLockContractCNDate(true);
    auto g = contract();
    frmContractCreditNote w;
    w.setContractToCreditNote(*g);
    w.Form_Load();
    POSParameter().reset();
    EXPECT_FALSE(w.dpPaymentDate->isEnabled());
    EXPECT_EQ(w.dpPaymentDate->date(), QDate(2024, 3, 20));
    EXPECT_FALSE(w.frameContractEnd->isHidden());
    EXPECT_TRUE(w.dpContractEnd->isHidden());
    // The new end date has to stay within the volume being credited, here March.
    EXPECT_EQ(w.dpContractEnd->minimumDate(), QDate(2024, 3, 1));
    EXPECT_EQ(w.dpContractEnd->maximumDate(), QDate(2024, 3, 31));
    w.chkNewContractEnd->setChecked(true);
    // Ticking the box is enough to show the picker; no handler is called from here.
    EXPECT_FALSE(w.dpContractEnd->isHidden());
    w.dpContractEnd->setDate(QDate(2024, 3, 25));
    type(*w.txtAllocation[0], u"100"_s, [&] { w.txtAllocation_Change(0); });
    // Volume 201 for April is closed and later than 200, so the end date is refused before the
    // question about processing is asked.
    test::prompts().expectMsgBox("Contract End Date can only be changed on last closed Volume");
    w.btnAccept_Click();
    EXPECT_FALSE(w.NewContractEnd);
    // The refusal does not stay with the window: without the end date the credit note goes through.
    w.chkNewContractEnd->setChecked(false);
    test::prompts().expectMsgBox("Would you like to proceed with the Credit Note processing?").answer(ui::vbYes);
    w.btnAccept_Click();
    EXPECT_FALSE(w.CancelTrans);
    EXPECT_FALSE(w.NewContractEnd);
}

TEST_F(ContractCreditNoteWindowTest, ACorporateCustomerWithReceiptsOpensLocked)
{
    document(14, {{"HIRE", 1, 300}});
    ExecuteCompanySql(u"UPDATE CustomerMaster SET IsCorporateCustomer = True"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET ReceiptTotal = 100 WHERE BookingNumber = 2001"_s);
    auto g = contract();
    frmContractCreditNote w;
    w.setContractToCreditNote(*g);
    // Raised while the window loads, so it has to be scripted before Form_Load.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Payment/s received for this Invoice. Negative Receipt\r\n"_s));
    w.Form_Load();
    EXPECT_TRUE(w.lblCustomerDescription->text().startsWith(u"A C C O U N T "_s));
    EXPECT_FALSE(w.btnAccept->isEnabled());
    EXPECT_FALSE(w.chkRefundAll->isEnabled());
    EXPECT_FALSE(w.frameMain->isEnabled());
    // A caller sees the locked window as cancelled and does not expect a credit note.
    EXPECT_TRUE(w.CancelTrans);
}

TEST_F(ContractCreditNoteWindowTest, TheContractWindowsOpenerRunsTheReprintListFirst)
{
    // An earlier credit note on the same volume. Its quantity and amount are stored as negative,
    // while the reprint list shows 40.
    document(15, {{"HIRE", -1, -40}}, 200, u"CN1"_s);
    document(14, {{"HIRE", 1, 300}});
    auto g = contract();
    // The hook is run with the dialog in place of waiting for a user, inside
    // ShowContractCreditNote. Each dialog type has its own hook.
    modalHook<frmReprintCN>() = [](frmReprintCN& r) {
        EXPECT_EQ(r.lvCreditNote->ListItemCount(), 1);
        EXPECT_EQ(r.lvCreditNote->ListItems(1)->SubItems(4), u"40"_s);
        test::prompts().expectMsgBox("All Documents Printed Successfully!");
        r.btnAccept_Click();        // nothing checked: nothing printed
        r.btnClose_Click();
    };
    // Closing the reprint list ends the whole call without a result, and the credit note window is
    // not reached.
    EXPECT_FALSE(ShowContractCreditNote(*g).has_value());
    EXPECT_TRUE(printed.isEmpty());

    modalHook<frmReprintCN>() = [](frmReprintCN& r) {
        r.lvCreditNote->ListItems(1)->setChecked(true);
        test::prompts().expectMsgBox("All Documents Printed Successfully!");
        r.btnAccept_Click();
        // Leads on to the credit note window, whose hook is set next.
        r.btnCreateCN_Click();
    };
    modalHook<frmContractCreditNote>() = [](frmContractCreditNote& w) {
        w.chkRefundAll->setChecked(true);
        w.chkRefundAll_Click();
        test::prompts().expectMsgBox("Would you like to proceed with the Credit Note processing?").answer(ui::vbYes);
        w.btnAccept_Click();
        w.btnCancel_Click();
    };
    const auto result = ShowContractCreditNote(*g);
    ASSERT_TRUE(result.has_value());
    // Crediting everything takes what is still open, 300 - 40 = 260, and gives it a negative sign.
    EXPECT_EQ(result->CNAmount, test::cur(-260));    // 40 was credited before
    // Nothing was received on this contract, so no refund receipt is printed as a third document.
    EXPECT_EQ(printed.size(), 2);   // the reprint and the new credit note
}

} // namespace
} // namespace qb

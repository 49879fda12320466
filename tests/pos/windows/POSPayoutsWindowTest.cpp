/*
 * Drives the till's pay-out window through its handlers and controls against a company test
 * database, then compares the grid, the stored header rows and the printed output with fixed
 * figures. The fixture replaces the window's ways out: the two browsers hand back set accounts,
 * the previewer and the A4 printer record what they get, and quantity answers come from a queue. A
 * test first loads the window, then picks a kind and an account, moves lines in and accepts.
 * Message boxes and quantity answers have to be queued before the handler that asks for them. The
 * replacements are global and point back into the fixture, so they are taken out again when a test
 * ends.
 */
#include "pos/windows/frmPOSPayouts.h"
#include "pos/windows/PosWindowsInstall.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/frmInput.h"
#include "controls/frmPOSDialogBox.h"
#include "contracts/windows/frmGroups.h"
#include "core/clsPastelParameter.h"
#include "core/modGeneral/BranchTable.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "core/windows/frmSuppliersKestra.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "pos/PosCreditNote.h"
#include "pos/PosCreditNoteFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The pay-out charge REF (115.00 with 15 %) beside the fixture's till charges; the cash-sales
// account CASH1, the cash purchases supplier MNT01; slips and A4 credit notes recorded.
class POSPayoutsWindowTest : public test::PosCreditNoteFixture {
protected:
    // The base fixture comes first because the inserts need its company database. The rows are in
    // place before any test loads the window, which reads its lists and accounts from them.
    void SetUp() override
    {
        PosCreditNoteFixture::SetUp();
        // OLD is a pay-out item like REF and differs in being blocked, so a list showing REF alone
        // proves that the block is respected.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, Item, PayoutItem, Blocked) "
                          u"VALUES ('REF', 'Refund', True, 1, 115, False, True, False), "
                          u"('OLD', 'Blocked payout', True, 1, 5, False, True, True)"_s);
        // MNT01 is the supplier behind the cash purchases account set below; SUP2 is the one the
        // replaced supplier list hands back, so the two ways of filling the supplier can be told
        // apart.
        ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('MNT01', 'Maintenance'), "
                          u"('SUP2', 'Second')"_s);
        // Credit notes and supplier invoices count separately. The numbers go to the table first
        // and Refresh then brings them into the Parameters object.
        ExecuteCompanySql(u"UPDATE Parameter SET NextCNNum = 'AB000123', NextSuppInvNum = 'SP000050'"_s);
        Parameters()->Refresh();
        PastelParameters() = std::make_unique<clsPastelParameter>();
        PastelParameters()->setCashSalesAcc(u"CASH1"_s);
        PastelParameters()->setCashPurchaseAcc(u"MNT01"_s);
        // Stands in for the supplier list and answers at once. An empty m_supplier gives back an
        // empty number and description.
        mainWindowTargets().showSupplierList = [this](frmSuppliersKestra& list) {
            EXPECT_TRUE(list.Search);
            list.Number = m_supplier;
            list.Description = m_supplier.isEmpty() ? QString() : u"Second"_s;
        };
        // Reads m_inactive when it is called, not when it is installed, so a test can change the
        // customer's state between two clicks.
        mainWindowTargets().showCustomerBrowser = [this](frmCustomersKestra& browser) {
            EXPECT_TRUE(browser.FromPOS);
            browser.Number = u"ACC1"_s;
            browser.Description = u"Acme"_s;
            browser.IsInactive = m_inactive;
        };
        // One entry per previewed slip, its texts joined with a bar; the tests look for pieces of
        // text and not for positions.
        report::setPreviewer([this](const report::PreviewRequest& r) { m_slips << r.report->layoutPages().texts().join(u'|'); });
        POSConsolidatedCreditNotePrinter() = [this](const POSConsolidatedCreditNoteParameters& p, const QString&) {
            m_a4.push_back(p);
        };
    }
    void TearDown() override
    {
        // These hooks hold a pointer to this fixture and outlive it, so they are cleared before
        // the object goes.
        POSConsolidatedCreditNotePrinter() = nullptr;
        report::setPreviewer({});
        mainWindowTargets() = {};
        PastelParameters().reset();
        PosCreditNoteFixture::TearDown();
    }

    void load()
    {
        // Answers are used up in the order they were queued. With none left the window gets an
        // empty string, which it treats as a cancelled prompt.
        w.askQuantity = [this] { return m_answers.isEmpty() ? QString() : m_answers.takeFirst(); };
        w.Form_Load();
    }
    // Selects the item rows with these codes and moves them in with the answer.
    void moveIn(std::initializer_list<const char*> codes, const char* answer = "1")
    {
        // Clearing first keeps rows selected by an earlier call from moving along. Rows count from
        // 1, and a code the current filter does not list is passed over without an error, so the
        // filter has to be set beforehand.
        w.lvSelectItems->clearSelection();
        for (int r = 1; r <= w.lvSelectItems->ListItemCount(); ++r)
            for (const char* code : codes)
                if (w.lvSelectItems->ListItems(r)->Text() == QString::fromUtf8(code))
                    w.lvSelectItems->ListItems(r)->setSelected(true);
        // Queued before the click because the window asks for the quantity while btnSelect_Click
        // runs.
        m_answers << QString::fromUtf8(answer);
        w.btnSelect_Click();
    }
    QStringList itemCodes() const
    {
        QStringList codes;
        for (int r = 1; r <= w.lvSelectItems->ListItemCount(); ++r)
            codes << w.lvSelectItems->ListItems(r)->Text();
        return codes;
    }
    // Rows count from 1 and columns from 0. The tests read column 0 for the quantity, written as X
    // 2, and column 3 for the inclusive amount.
    QString cell(int row, int column) const { return w.lvSelectedItems->ListItems(row)->SubItems(column); }
    // The column name is pasted into the statement as it stands, so it must be a real column of
    // TransactionHeader.
    static QString header(const char* column, std::int32_t id)
    {
        return text(u"SELECT "_s + QString::fromUtf8(column) + u" FROM TransactionHeader WHERE Id = "_s +
                    QString::number(id));
    }

    // Built together with the fixture, before SetUp has run; the prepared data reaches it through
    // Form_Load.
    frmPOSPayouts w;
    QStringList m_answers, m_slips;
    std::vector<POSConsolidatedCreditNoteParameters> m_a4;
    QString m_supplier = u"SUP2"_s;
    bool m_inactive = false;
};

// One window goes through the kinds in turn, so a step starts from what the one before it left
// behind: accounts and moved lines carry over.
TEST_F(POSPayoutsWindowTest, OpensOnTheCashPurchasesSupplierAndEachKindSetsItsFrameTenderAndList)
{
    load();
    EXPECT_TRUE(w.Form_Activate());
    EXPECT_TRUE(w.radCash->isChecked());
    EXPECT_TRUE(w.radCashSupp->isChecked());
    // Filled by loading alone: the code comes from the cash purchases account and the description
    // from that supplier's row.
    EXPECT_EQ(w.txtCashSearchCode->text(), u"MNT01"_s);
    EXPECT_EQ(w.txtCashSearchDesc->text(), u"Maintenance"_s);
    EXPECT_EQ(w.cboPaymentType->currentText(), u"Supplier Cash"_s);
    EXPECT_EQ(w.radAccSupp->text(), u"Supplier (Account)"_s);
    // Pay-out charges only, the blocked one left out; Accept waits for a line.
    EXPECT_EQ(itemCodes(), QStringList{u"REF"_s});
    EXPECT_FALSE(w.btnAccept->isEnabled());
    EXPECT_TRUE(w.btnReprint->isHidden());
    EXPECT_TRUE(w.radInHouseGroup->isHidden());

    w.radAccount_Click();
    EXPECT_FALSE(w.lblInfo->isHidden());
    EXPECT_FALSE(w.frameCreditCard->isHidden());
    EXPECT_TRUE(w.frameCash->isHidden());
    EXPECT_EQ(w.cboPaymentType->currentText(), u"Account"_s);
    EXPECT_EQ(w.cboFilter->currentText(), u"POS Items"_s);
    EXPECT_EQ(itemCodes(), QStringList{u"CHIP"_s});
    // The type list goes back to the kind's own type.
    w.cboPaymentType->setCurrentIndex(0);
    w.cboPaymentType_Click();
    EXPECT_EQ(w.cboPaymentType->currentText(), u"Account"_s);
    // The browser still hands back ACC1, but the window refuses it after the message and leaves
    // the code empty. The second click, with the same customer active, fills it.
    m_inactive = true;
    test::prompts()
        .expectMsgBox(u"Inactive Customers can not be selected. Change the customer to active before selecting."_s)
        .answer(ui::vbOK);
    w.btnCreditCardSearch_Click();
    EXPECT_EQ(w.txtCCSearchCode->text(), QString());
    m_inactive = false;
    w.btnCreditCardSearch_Click();
    EXPECT_EQ(w.txtCCDescription->text(), u"Acme"_s);

    w.radAccSupp_Click();
    EXPECT_TRUE(w.lblInfo->isHidden());
    EXPECT_FALSE(w.frameAccSupp->isHidden());
    EXPECT_EQ(w.cboPaymentType->currentText(), u"Supplier Acc"_s);
    // The supplier account kind holds on to its type in the same way, here tried from another
    // entry of the list.
    w.cboPaymentType->setCurrentIndex(2);
    w.cboPaymentType_Click();
    EXPECT_EQ(w.cboPaymentType->currentText(), u"Supplier Acc"_s);
    w.btnAccSuppBrowse_Click();
    EXPECT_EQ(w.txtAccSuppCode->text(), u"SUP2"_s);
    // This line stays in the grid for the rest of the test. From here on Accept depends on whether
    // the chosen kind has an account filled in.
    moveIn({"REF"});
    EXPECT_TRUE(w.btnAccept->isEnabled());

    // The cash-sales account is filled though not shown; the account customer stays for later.
    w.radCash_Click();
    w.radCashCust_Click();
    EXPECT_EQ(w.txtCashSearchCode->text(), u"CASH1"_s);
    EXPECT_TRUE(w.txtCashSearchCode->isHidden());
    EXPECT_TRUE(w.btnCashSearchBrowse->isHidden());
    EXPECT_EQ(w.txtCCSearchCode->text(), u"ACC1"_s);
    EXPECT_EQ(w.cboPaymentType->currentText(), u"Cash"_s);
    // A cash customer may change the type, unlike the two account kinds above, and choosing the
    // card brings up the list of card types.
    w.cboPaymentType->setCurrentIndex(1);
    w.cboPaymentType_Click();
    EXPECT_EQ(w.cboPaymentType->currentText(), u"Credit Card"_s);
    EXPECT_FALSE(w.cboCCType->isHidden());

    // The account is looked up again on each click of the kind. Blanked here, it gives the
    // warning, empties the code filled earlier and turns Accept off even though a line is present.
    PastelParameters()->setCashSalesAcc(QString());
    test::prompts().expectMsgBox(u"Cash Sales account not correctly setup!"_s).answer(ui::vbOK);
    w.radCashCust_Click();
    EXPECT_EQ(w.txtCashSearchCode->text(), QString());
    EXPECT_FALSE(w.btnAccept->isEnabled());

    // "Supplier (Cash)" empties the supplier New filled in.
    w.radCashSupp_Click();
    EXPECT_EQ(w.txtCashSearchCode->text(), QString());
    EXPECT_FALSE(w.btnAccept->isEnabled());
    // Choosing a supplier is enough to turn Accept back on, since the line moved in earlier is
    // still there.
    w.btnCashSearchBrowse_Click();
    EXPECT_EQ(w.txtCashSearchCode->text(), u"SUP2"_s);
    EXPECT_TRUE(w.btnAccept->isEnabled());
}

// Form_Activate returns false when the window must not stay open. The cases share one loaded
// window, so a changed number, shift or branch carries on into the next case.
TEST_F(POSPayoutsWindowTest, ActivationClosesOnBranchShiftOrSupplierNumber)
{
    load();
    QStringList dialogs;
    // The dialog is not shown: the hook notes its prompt and presses OK, so activation runs on
    // without waiting.
    modalHook<frmPOSDialogBox>() = [&dialogs](frmPOSDialogBox& box) {
        dialogs << box.PosPrompt;
        box.btnOk_Click();
    };
    // SP00005 is one character short and SPA00050 has a letter in third place. XY1ZZZZZ has the
    // full length and a digit there, and it passes. The two refusals differ by the space after the
    // full stop, which tells which check spoke.
    const struct {
        const char* next;
        const char* dialog;
    } numbers[] = {
        {"SP00005", "Next Supplier Invoice Number incorrect. Must be in format AANNNNNN.Setup Company Financial."},
        {"SPA00050", "Next Supplier Invoice Number incorrect. Must be in format AANNNNNN. Setup Company Financial."},
        {"XY1ZZZZZ", ""},
    };
    for (const auto& c : numbers) {
        dialogs.clear();
        Parameters()->setNextSuppInvNum(QString::fromUtf8(c.next));
        // An empty dialog text starts with the terminating zero, so the comparison reads as: no
        // dialog expected, activation succeeds.
        EXPECT_EQ(w.Form_Activate(), *c.dialog == 0) << c.next;
        EXPECT_EQ(dialogs.join(u'|'), QString::fromUtf8(c.dialog)) << c.next;
    }

    // No shift: its warning, then the number check all the same.
    CurrentShiftNumber().clear();
    Parameters()->setNextSuppInvNum(u"SP00005"_s);
    dialogs.clear();
    test::prompts()
        .expectMsgBox(u"'Ann' , no shift has been opened yet.\n\nPlease consult your supervisor for further information."_s)
        .answer(ui::vbOK);
    EXPECT_FALSE(w.Form_Activate());
    // One dialog beside the scripted warning shows that both checks ran in the same activation.
    EXPECT_EQ(dialogs.size(), 1);

    // The shift is still empty and the number still too short, yet the branch message is the one
    // scripted here.
    CurrentUser()->setBranchID(AllBranchesId);
    test::prompts().expectMsgBox(u"Operation not allowed. Branch conflict."_s).answer(ui::vbOK);
    EXPECT_FALSE(w.Form_Activate());
    // The hook refers to the local dialogs list and has to go before that list does.
    modalHook<frmPOSDialogBox>() = nullptr;
}

TEST_F(POSPayoutsWindowTest, LinesMovedInAndOutThroughThePromptAndOvertyped)
{
    load();
    w.radAccount_Click();
    // The account kind opens on the POS items, which do not include REF; the first filter entry
    // brings it into the list.
    w.cboFilter->setCurrentIndex(0);
    w.cboFilter_Click();
    moveIn({"REF"}, "2");
    // Two at 115.00 make 230.00, and the pay-out total follows the line.
    EXPECT_EQ(cell(1, 0), u"X 2"_s);
    EXPECT_EQ(cell(1, 3), u"230.00"_s);
    EXPECT_EQ(cell(1, 7), u"MAIN"_s);
    EXPECT_EQ(w.txtPayoutAmount->text(), u"230.00"_s);

    // A cancelled prompt moves nothing.
    m_answers.clear();
    // With the queue emptied the prompt returns an empty string, and the quantity stays at 2.
    w.btnSelect_Click();
    EXPECT_EQ(cell(1, 0), u"X 2"_s);

    // Confirmed, the overtype changes the amount at once; a move in puts it back to quantity x price.
    w.ShowAmountEditor(1);
    EXPECT_EQ(w.txtInclAmount->text(), u"230.00"_s);
    w.txtInclAmount->setText(u"-20"_s);
    // Enter is the confirming path: it writes the cell and brings the total along. A negative
    // amount is taken as it is.
    w.txtInclAmount_Enter();
    EXPECT_EQ(cell(1, 3), u"-20.00"_s);
    EXPECT_EQ(w.txtPayoutAmount->text(), u"-20.00"_s);
    // The quantity becomes 2 + 1 = 3 and the amount 3 x 115.00 = 345.00; nothing of the -20.00
    // remains.
    moveIn({"REF"}, "1");
    EXPECT_EQ(cell(1, 3), u"345.00"_s);

    // Left without Enter it changes only the cell, and Accept refuses the difference.
    w.ShowAmountEditor(1);
    w.txtInclAmount->setText(u"300"_s);
    // Leaving the box formats 300 as 300.00 in the cell, while the total stays at 345.00. Accept
    // finds the two apart, asks for Enter and writes no header.
    EXPECT_TRUE(w.txtInclAmount_Validate());
    EXPECT_EQ(cell(1, 3), u"300.00"_s);
    EXPECT_EQ(w.txtPayoutAmount->text(), u"345.00"_s);
    test::prompts()
        .expectMsgBox(u"Double click on Price Incl that was overtyped\nand then press Enter to save the new value."_s)
        .answer(ui::vbOK);
    w.btnAccept_Click();
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM TransactionHeader"_s), u"0"_s);

    // A count below the quantity lowers it; an equal or larger count removes the line.
    w.lvSelectedItems->ListItems(1)->setSelected(true);
    // Taking 2 from 3 leaves 1, and the amount is worked out anew as 1 x 115.00, so the overtyped
    // 300.00 is dropped here as well.
    m_answers << u"2"_s;
    w.btnDeSelect_Click();
    EXPECT_EQ(cell(1, 0), u"X 1"_s);
    EXPECT_EQ(cell(1, 3), u"115.00"_s);
    w.lvSelectedItems->ListItems(1)->setSelected(true);
    // A count far above the one that is left does not fail or go below zero; the line goes, the
    // total returns to 0.00 and Accept turns off.
    m_answers << u"40000"_s;
    w.btnDeSelect_Click();
    EXPECT_EQ(w.lvSelectedItems->ListItemCount(), 0);
    EXPECT_EQ(w.txtPayoutAmount->text(), u"0.00"_s);
    EXPECT_FALSE(w.btnAccept->isEnabled());
}

TEST_F(POSPayoutsWindowTest, CashRefundSavedAndPrintedAsTheA4CreditNoteThenReprinted)
{
    // With the slip printer off the cash refund goes to the A4 recorder. The account test below
    // turns it on and gets a slip instead.
    POSParameter()->setPOSToSlipPrinter(false);
    load();
    w.radCash_Click();
    w.radCashCust_Click();
    w.cboFilter->setCurrentIndex(0);
    w.cboFilter_Click();
    moveIn({"REF"});
    ASSERT_TRUE(w.btnAccept->isEnabled());
    w.btnAccept_Click();
    const SavedPayout& saved = w.LastPayout();
    // The number is the NextCNNum set up by the fixture, the customer is the cash sales account,
    // and the amount is stored negative because money leaves the till. The document number comes
    // from a series of its own.
    EXPECT_EQ(saved.Number, u"AB000123"_s);
    EXPECT_EQ(header("CustCode", saved.Id), u"CASH1"_s);
    EXPECT_EQ(header("Price1", saved.Id), u"-115"_s);
    EXPECT_EQ(header("DocumentNum", saved.Id), u"PAO00001"_s);
    ASSERT_EQ(m_a4.size(), 1u);
    EXPECT_EQ(m_a4[0].InvoiceNumber, u"AB000123"_s);
    EXPECT_EQ(m_a4[0].TrnId, saved.Id);
    EXPECT_EQ(m_a4[0].CustCode, u"CASH1"_s);
    EXPECT_EQ(m_a4[0].ShiftNumber, u"SFT00003"_s);
    EXPECT_TRUE(m_slips.isEmpty());
    // Once saved, the entry controls lock and Reprint appears, so the same pay-out cannot be
    // accepted twice.
    EXPECT_FALSE(w.btnAccept->isEnabled());
    EXPECT_FALSE(w.framePanel->isEnabled());
    EXPECT_FALSE(w.btnSelect->isEnabled());
    EXPECT_FALSE(w.btnReprint->isHidden());

    // Prints the kept pay-out again under its old number; the header count stays at 1.
    w.btnReprint_Click();
    ASSERT_EQ(m_a4.size(), 2u);
    EXPECT_EQ(m_a4[1].InvoiceNumber, u"AB000123"_s);
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM TransactionHeader"_s), u"1"_s);

    // Without a credit-note layout installed the reprint says why nothing comes out.
    POSConsolidatedCreditNotePrinter() = nullptr;
    test::prompts().expectMsgBox(QString::fromUtf16(CreditNoteNotPrintedMessage));
    w.btnReprint_Click();
    EXPECT_EQ(m_a4.size(), 2u);

    // New unlocks the panel, empties the grid and goes back to the cash purchases supplier,
    // although the last pay-out was for a cash customer.
    w.btnNew_Click();
    EXPECT_TRUE(w.framePanel->isEnabled());
    EXPECT_EQ(w.lvSelectedItems->ListItemCount(), 0);
    EXPECT_EQ(w.txtCashSearchCode->text(), u"MNT01"_s);
}

TEST_F(POSPayoutsWindowTest, SupplierPayoutPrintsItsSlipAndAFailedSaveStaysEditable)
{
    load();
    w.radAccSupp_Click();
    w.btnAccSuppBrowse_Click();
    moveIn({"REF"});
    // An SQLite trigger that aborts the insert lets the save fail in the database itself, after
    // the window's own checks have passed.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON TransactionHeader "
                                       u"BEGIN SELECT RAISE(ABORT, 'disk gone'); END"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"disk gone"_s)).answer(ui::vbOK);
    w.btnAccept_Click();
    // Removed so that the second Accept can go through with the very lines and supplier the first
    // one left in place.
    CompanyConnection()->executeNative(u"DROP TRIGGER refuse"_s);
    EXPECT_TRUE(w.btnAccept->isEnabled());
    EXPECT_TRUE(w.framePanel->isEnabled());
    // The failed attempt uses up no number, so the retry below still gets SP000050.
    EXPECT_EQ(text(u"SELECT NextSuppInvNum FROM Parameter"_s), u"SP000050"_s);

    w.btnAccept_Click();
    EXPECT_EQ(w.LastPayout().Number, u"SP000050"_s);
    EXPECT_EQ(w.LastPayout().DocumentNum, u"SDN00001"_s);
    EXPECT_EQ(header("SuppCode", w.LastPayout().Id), u"SUP2"_s);
    // A supplier pay-out comes out as a slip; the A4 credit note is not called for it.
    EXPECT_TRUE(m_a4.empty());
    ASSERT_EQ(m_slips.size(), 1);
    for (const QString& shown : {u"SUPPLIER INVOICE"_s, u"Supplier Account"_s, u"Supplier :"_s, u"SP000050"_s,
                                 u"REF - Refund"_s, u"115.00"_s})
        EXPECT_TRUE(m_slips[0].contains(shown)) << shown.toStdString();
}

TEST_F(POSPayoutsWindowTest, AccountPayoutTakesTheInvoiceUserShiftOnItsSlip)
{
    POSParameter()->setPOSToSlipPrinter(true);
    // A flagged branch, a flagged user in that branch and an open shift of that user belong
    // together. The header then carries SFT00008 instead of the SFT00003 seen on the cash refund.
    ExecuteCompanySql(u"INSERT INTO Branch (Colour, IsInvoiceUserBranch) VALUES (3, True)"_s);
    ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName, BranchID, IsInvoiceUser) VALUES (8, 'Ivy', 3, True)"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00008', 8, True)"_s);
    load();
    w.radAccount_Click();
    w.btnCreditCardSearch_Click();
    // CHIP is on the list the account kind opens with, so the filter needs no change here.
    moveIn({"CHIP"}, "2");
    w.btnAccept_Click();
    EXPECT_EQ(header("ShiftNumber", w.LastPayout().Id), u"SFT00008"_s);
    // For an account customer the credit note number also serves as the document number, whereas
    // the cash refund above had a separate PAO number.
    EXPECT_EQ(w.LastPayout().DocumentNum, u"AB000123"_s);
    EXPECT_EQ(text(u"SELECT Balance FROM CustomerAccount WHERE Code = 'ACC1'"_s), u"450"_s);
    EXPECT_TRUE(m_a4.empty());
    ASSERT_EQ(m_slips.size(), 1);
    for (const QString& shown : {u"TAX CREDIT NOTE"_s, u"Account Customer"_s, u"ACC1"_s, u"Acme"_s, u"SFT00008"_s,
                                 u"CHIP - Chips"_s, u"50.00"_s})
        EXPECT_TRUE(m_slips[0].contains(shown)) << shown.toStdString();
}

TEST_F(POSPayoutsWindowTest, ContractReturnFixesTheKindAndAcceptSaysItSavesNothing)
{
    // The contract's values have to be set before loading, because Form_Load uses them to fix the
    // kind, fill the boxes and lock the choices.
    w.GroupNumber = 42;
    w.BookingNum = 900;
    w.CustomerCode = u"ACC1"_s;
    w.POSReturnFromContract = true;
    load();
    EXPECT_TRUE(w.radInHouseGroup->isChecked());
    for (QWidget* locked : std::initializer_list<QWidget*>{w.radCash, w.radCashCust, w.radCashSupp, w.radAccount,
                                                          w.radAccSupp, w.radInHouseGroup, w.cboFilter, w.btnNew})
        EXPECT_FALSE(locked->isEnabled()) << locked->objectName().toStdString();
    EXPECT_EQ(w.cboFilter->currentText(), u"POS Items"_s);
    EXPECT_EQ(w.txtGroupNumber->text(), u"42"_s);
    EXPECT_EQ(w.txtInHouseResNum->text(), u"900"_s);
    EXPECT_EQ(w.txtCustomerDesc->text(), u"Acme"_s);
    EXPECT_FALSE(w.btnAccept->isEnabled());
    // Lines can still be moved in while the kind and the filter are locked, and the first one
    // turns Accept on.
    moveIn({"CHIP"});
    EXPECT_TRUE(w.btnAccept->isEnabled());
    test::prompts()
        .expectMsgBox(ui::TextMatch::contains(u"not recorded yet: nothing has been saved or printed"_s))
        .withTitle(u"Quellbay"_s);
    w.btnAccept_Click();
    // Nothing pending means the scripted message really was shown; without this a silent Accept
    // could pass unnoticed.
    EXPECT_EQ(test::prompts().pending(), 0U);
    EXPECT_EQ(test::prompts().recorded().back().icon, ui::Icon::Information);
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM TransactionHeader"_s), u"0"_s);
    EXPECT_TRUE(m_slips.isEmpty());
    // Nothing taken: the chosen lines stay as they were.
    EXPECT_EQ(w.lvSelectedItems->ListItemCount(), 1);
}

// The contract's "Return Consumables" opens the window on that contract, loaded afresh.
TEST_F(POSPayoutsWindowTest, TheContractsReturnOpensTheWindowOnTheContract)
{
    // The booking number 900 is stored in BookingContainer and is expected again in the window's
    // reservation box.
    ExecuteCompanySql(u"INSERT INTO Groups (Number, Description, Status, DateStart, DateEnd, ClientCode, "
                      u"ClientDescription, BookingContainer) VALUES (42, 'Vol 42', 'L', #1 December 2026#, "
                      u"#31 December 2026#, 'ACC1', 'Acme', 900)"_s);
    InstallPosWindows();
    // Stops the test here if the opener was not installed, since calling an empty function would
    // throw.
    ASSERT_TRUE(static_cast<bool>(contractMoneyWindows().ReturnConsumables));
    frmGroups contract;
    contract.GroupNumber = 42;
    contract.Form_Load();
    int shown = 0;
    // The hook receives the loaded window in place of showing it. The counter proves that it was
    // reached; otherwise the checks inside could be skipped without a failure.
    modalHook<frmPOSPayouts>() = [&shown](frmPOSPayouts& window) {
        ++shown;
        EXPECT_TRUE(window.radInHouseGroup->isChecked());
        EXPECT_FALSE(window.radCash->isEnabled());
        EXPECT_EQ(window.txtGroupNumber->text(), u"42"_s);
        EXPECT_EQ(window.txtGroupCustomerCode->text(), u"ACC1"_s);
        EXPECT_EQ(window.txtInHouseResNum->text(), u"900"_s);
    };
    contractMoneyWindows().ReturnConsumables(contract);
    EXPECT_EQ(shown, 1);
    modalHook<frmPOSPayouts>() = nullptr;
    // TearDown above clears the main window's targets but not this table, so the test empties it
    // itself.
    contractMoneyWindows() = {};
}

TEST_F(POSPayoutsWindowTest, TheOpenerLoadsTheWindowAfresh)
{
    InstallPosWindows();
    int shown = 0;
    modalHook<frmPOSPayouts>() = [&shown](frmPOSPayouts& window) {
        ++shown;
        // The supplier is filled in by Form_Load, so finding MNT01 shows that the opener loaded
        // the window before showing it.
        EXPECT_EQ(window.txtCashSearchCode->text(), u"MNT01"_s);
    };
    ASSERT_TRUE(static_cast<bool>(mainWindowTargets().posPayouts));
    mainWindowTargets().posPayouts();
    EXPECT_EQ(shown, 1);
    modalHook<frmPOSPayouts>() = nullptr;
}

} // namespace
} // namespace qb

/*
 * Drives the credit note window for a work order's invoice against a test database: each test
 * builds an invoice, opens the window on it, edits the amounts to credit, then accepts or cancels.
 * The checks read both the window's widgets and the TransactionHeader rows, where an invoice has
 * type 0 and a credit note type 7. Message boxes are scripted, so an expected box has to be queued
 * before the call that raises it. Handlers are mainly called directly, in the order a user would
 * set them off. The pinned clock fixes the default payment date.
 */
#include "workorders/windows/frmWOCreditNote.h"

#include "bookings/BookingFixture.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/clsPOSParameter.h"
#include "core/modGeneral/Workstation.h"
#include "core/modPOS.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionLine.h"
#include "transactions/modPOS.h"
#include "workorders/windows/WorkOrderCreditNoteInstall.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Customer W1 (cash) and the charges LAB (labour) and OIL (a point-of-sale item at 25.00) on
// branch 3; Ann signed in on SFT00003.
class WOCreditNoteWindowTest : public test::BookingFixture {
protected:
    // Branch 3 starts as neither a cashier nor an invoice-user branch, so a test that needs the
    // cashier shift rules has to switch them on itself. Refresh comes after the UPDATE of
    // Parameter, so that the loaded parameters can pick up the next credit note number, CN000010.
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 5, 20), QTime(9, 0)));
        Parameters()->setTaxAllow(true);
        CurrentUser()->setBranchID(3);
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, IsCashierBranch, IsInvoiceUserBranch) VALUES "
                          u"(3, False, False)"_s);
        ExecuteCompanySql(u"UPDATE Users SET BranchID = 3 WHERE UserId = 7"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, POSItem) VALUES "
                          u"('LAB', 'Labour', True, 1, 100, False), ('OIL', 'Engine oil', True, 1, 25, True)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, IsCorporateCustomer) VALUES "
                          u"('W1', 'Workshop client', False)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerAccount (Code, Balance) VALUES ('W1', 0)"_s);
        ExecuteCompanySql(u"UPDATE Parameter SET NextCNNum = 'CN000010'"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00003', 7, True)"_s);
        Parameters()->Refresh();
        WorkstationPrinters()[3] = u"Screen Print"_s;
    }
    // The pinned clock outlives the fixture object, so it is released here; otherwise later tests
    // would still run on 20 May 2024.
    void TearDown() override { clock::unpin(); }

    // An invoice of work order 40 with one line per amount (LAB, or OIL when a quantity is given).
    static std::int32_t invoice(const std::vector<std::pair<double, double>>& lines)
    {
        // The second figure of a pair picks the rate: {300, 0} gives a LAB line with quantity 1,
        // {100, 4} an OIL line with quantity 4 at 25.00 each. Each invoice gets the same number,
        // NAS00007, so a caller has to use the returned id to tell several apart.
        clsTransaction d;
        d.setStatus(false);
        d.setTransactionType(0);
        d.setPaymentType(1);
        d.setTableNum(40);
        d.setCustCode(u"W1"_s);
        d.setDocumentNum(u"NAS00007"_s);
        d.setInvoiceNum(u"NAS00007"_s);
        d.setOutstanding(Currency::fromInt(0));
        auto collection = std::make_shared<collTransactionLines>();
        for (const auto& [incl, qty] : lines) {
            auto line = std::make_shared<clsTransactionLine>();
            line->setRate(GetRateByCode(qty > 0 ? u"OIL"_s : u"LAB"_s));
            line->setQty(Currency::fromDouble(qty > 0 ? qty : 1));
            line->setInclAmount(Currency::fromDouble(incl));
            line->setTaxCode(1);
            line->setTaxPerc(Currency::fromInt(15));
            collection->AddLine(std::move(line));
        }
        d.setLines(collection);
        // The lines are attached first because the total is worked out from them: {300, 0} and
        // {100, 4} give a header price of 400.
        d.setPrice1(d.GetInclTotal());
        SavePOSTransaction(d);
        return d.Id();
    }

    // Amounts rise by one from 10, so the line at index i is worth 10 + i and can be recognised by
    // its amount alone.
    static std::vector<std::pair<double, double>> labour(int count)
    {
        std::vector<std::pair<double, double>> lines;
        for (int i = 0; i < count; ++i)
            lines.emplace_back(10 + i, 0);
        return lines;
    }

    // The public fields are the window's input and must be set before Form_Load, which looks the
    // invoice up. A box raised while loading, such as the one for id 0, has to be queued before
    // this call.
    static void open(frmWOCreditNote& w, std::int32_t id)
    {
        w.ClientCode = u"W1"_s;
        w.ClientDescription = u"Workshop client"_s;
        w.TransID = id;
        w.Form_Load();
    }

    // Blank labels are skipped, so a partly filled page gives just the entries it holds, such as
    // 22,23 for the last page of 24 lines.
    static QString rowNumbers(const frmWOCreditNote& w)
    {
        QStringList numbers;
        for (QLabel* l : w.lblNbr)
            if (!l->text().isEmpty())
                numbers << l->text();
        return numbers.join(u',');
    }

    // The user types into a row's box, as the box's edit signal runs the handler.
    static void type(TextBox& box, const QString& text)
    {
        box.setText(text);
        // Qt raises textEdited for the user's typing and not for a text set from code, so the
        // signal is emitted by hand; without it the row would not be worked out again.
        Q_EMIT box.textEdited(text);
    }

    static int count(const QString& sql) { return BookingFixture::count(sql); }
};

// The sizes sit on the edges of the eleven-row page: exactly full, one over, two pages and one,
// two pages and two. Entry numbers count from 0, so page two starts at 11 and page three at 22.
TEST_F(WOCreditNoteWindowTest, PagesOfElevenLines)
{
    struct Case {
        int lines;
        std::vector<const char*> next;   // the rows after opening and after each Next
    };
    // The last string is repeated in each case, because Next on the last page must leave the
    // window where it is. With 11 lines the first page is already the last, so no blank second
    // page may appear.
    const Case cases[] = {
        {11, {"0,1,2,3,4,5,6,7,8,9,10", "0,1,2,3,4,5,6,7,8,9,10"}},
        {12, {"0,1,2,3,4,5,6,7,8,9,10", "11", "11"}},
        {23, {"0,1,2,3,4,5,6,7,8,9,10", "11,12,13,14,15,16,17,18,19,20,21", "22", "22"}},
        {24, {"0,1,2,3,4,5,6,7,8,9,10", "11,12,13,14,15,16,17,18,19,20,21", "22,23", "22,23"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        frmWOCreditNote w;
        open(w, invoice(labour(c.lines)));
        for (std::size_t p = 0; p < c.next.size(); ++p) {
            EXPECT_EQ(rowNumbers(w), QString::fromLatin1(c.next[p])) << p;
            w.btnNext_Click();
        }
        // The loop leaves the window on its last page. One Back from there reaches page two for 23
        // or 24 lines, with entry 11 on top, and page one for 12 lines, with entry 0 on top.
        w.btnBack_Click();
        if (c.lines > 11) {
            EXPECT_EQ(w.lblNbr[0]->text(), c.lines > 22 ? u"11"_s : u"0"_s);
        }
        // Two more presses go past the first page for every size in the table, and entry 0 must
        // still be on top.
        w.btnBack_Click();
        w.btnBack_Click();
        EXPECT_EQ(rowNumbers(w).section(u',', 0, 0), u"0"_s);
    }
    // Twelve lines: the second page shows entry 11 and blanks after it.
    frmWOCreditNote w;
    open(w, invoice(labour(12)));
    w.btnNext_Click();
    // Entry 11 is worth 10 + 11 = 21.00 and takes row 0 of page two. The rows after it must lose
    // the code, amounts and tick that page one left in them.
    EXPECT_EQ(w.lbRateCode[0]->text(), u"LAB"_s);
    EXPECT_EQ(w.txtAllocation[0]->text(), u"21.00"_s);
    EXPECT_EQ(w.lbRateCode[1]->text(), QString());
    EXPECT_EQ(w.lblInclAmount[1]->text(), u"0.00"_s);
    EXPECT_EQ(w.txtAllocationQty[1]->text(), u"0.00"_s);
    EXPECT_FALSE(w.chkAllocate[1]->isChecked());
}

// The credit starts as the whole invoice: 300.00 for labour and quantity 4.00 of OIL, nothing
// remaining on the OIL line, and 300 + 100 = 400.00 as the credit note's total.
TEST_F(WOCreditNoteWindowTest, OpensWithEveryLineCreditedInFull)
{
    POSParameter() = std::make_unique<clsPOSParameter>();
    // The lock has to be in place before the window loads. It keeps the payment date picker
    // disabled, so the date stays on the pinned day.
    POSParameter()->setLockWOCNDate(true);
    frmWOCreditNote w;
    open(w, invoice({{300, 0}, {100, 4}}));
    EXPECT_EQ(w.windowTitle(), u"W O R K  O R D E R  C R E D I T  N O T E"_s);
    EXPECT_EQ(w.lblCustomerDescription->text(), u"C A S H W1 - Workshop client"_s);
    EXPECT_EQ(w.lblItemDescription->text(), u"I N V O I C E - NAS00007"_s);
    EXPECT_EQ(w.txtAllocation[0]->text(), u"300.00"_s);
    EXPECT_EQ(w.txtAllocationQty[1]->text(), u"4.00"_s);
    EXPECT_EQ(w.lblNewTotal[1]->text(), u"0.00"_s);
    EXPECT_TRUE(w.chkAllocate[0]->isChecked());
    EXPECT_TRUE(w.chkRefundAll->isChecked());
    EXPECT_FALSE(w.chkRefundAll->isEnabled());
    EXPECT_EQ(w.findChild<QLabel*>(u"lblCNIncl"_s)->text(), u"400.00"_s);
    EXPECT_EQ(w.lblRefundH->text(), u"Payment Due"_s);
    EXPECT_EQ(w.lblRefund->text(), u"0.00"_s);
    EXPECT_EQ(w.dpPaymentDate->date(), QDate(2024, 5, 20));
    EXPECT_FALSE(w.dpPaymentDate->isEnabled());
    EXPECT_EQ(w.cboPOSPrinter->count(), 1);
    EXPECT_EQ(w.cboReportPrinter->currentText(), u"Screen Print"_s);
    // A line that is not a POS item has a grey quantity box whose figure still reads; the
    // credit's columns are headed by the totals they add up to.
    EXPECT_TRUE(w.txtAllocationQty[0]->styleSheet().contains(u"background-color: #e0e0e0"_s));
    EXPECT_FALSE(w.txtAllocationQty[0]->styleSheet().contains(u"black"_s));
    EXPECT_TRUE(w.txtAllocationQty[1]->styleSheet().isEmpty());
    EXPECT_EQ(w.findChild<QLabel*>(u"lblCreditNoteGroupH"_s)->text(), u"Credit Note"_s);
    EXPECT_EQ(w.findChild<QLabel*>(u"lblRemainingGroupH"_s)->text(), u"Remaining"_s);

    // The user's edits: a POS quantity drives the amount, an emptied box turns to 0.00 at once.
    type(*w.txtAllocationQty[1], u"2"_s);
    // OIL costs 25.00, so quantity 2 credits 2 x 25 = 50.00 and leaves 100 - 50 = 50.00 on the
    // line.
    EXPECT_EQ(w.txtAllocation[1]->text(), u"50.00"_s);
    EXPECT_EQ(w.lblNewTotal[1]->text(), u"50.00"_s);
    type(*w.txtAllocation[0], u""_s);
    EXPECT_EQ(w.txtAllocation[0]->text(), u"0.00"_s);
    // An amount above the line's own is cut back to it: 500 becomes 300.00, and with the 50.00 for
    // OIL the credit note comes to 350.00.
    type(*w.txtAllocation[0], u"500"_s);
    EXPECT_EQ(w.txtAllocation[0]->text(), u"300.00"_s);
    EXPECT_EQ(w.findChild<QLabel*>(u"lblCNIncl"_s)->text(), u"350.00"_s);
    // The invoice has two lines, so row 2 has nothing to credit and the typed 12 goes back to
    // 0.00.
    type(*w.txtAllocation[2], u"12"_s);   // an empty row
    EXPECT_EQ(w.txtAllocation[2]->text(), u"0.00"_s);

    // Tender inputs by payment type.
    w.cboPaymentType->setCurrentIndex(2);
    // The handler swaps the tender fields to suit the chosen index. Index 2 is a cheque, which
    // needs one number box and neither the card type list nor a second number.
    w.cboPaymentType_Click();
    EXPECT_FALSE(w.txtPaymentNumber1->isHidden());
    EXPECT_EQ(w.lblPaymentNumber1->text(), u"Cheque Number :"_s);
    EXPECT_TRUE(w.cboCCType->isHidden());
    EXPECT_TRUE(w.lblPaymentNumber2->isHidden());
}

// Accept works in a fixed order: the shift checks, then the question, then the save. A stop at an
// early stage leaves the window usable, so one window is taken through all of them. It is opened
// before the cashier shifts are inserted, which shows that the shifts are looked up at each Accept
// and not kept from loading.
TEST_F(WOCreditNoteWindowTest, AcceptChecksTheShiftsAsksAndSaves)
{
    const std::int32_t id = invoice({{300, 0}, {100, 4}});
    // A cashier branch without an open cashier shift, then with two.
    ExecuteCompanySql(u"UPDATE Branch SET IsCashierBranch = True WHERE Colour = 3"_s);
    ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName, BranchID, IsCashier) VALUES (8, 'Cas', 3, True), "
                      u"(9, 'Cid', 3, True)"_s);
    frmWOCreditNote w;
    open(w, id);
    test::prompts().expectMsgBox(u"Cashier Shift not open"_s).withTitle(u"Quellbay"_s);
    w.btnAccept_Click();
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00008', 8, True), "
                      u"('SFT00009', 9, True)"_s);
    test::prompts().expectMsgBox(u"Multiple Cashier Shifts open"_s);
    w.btnAccept_Click();
    // Closing one of the two shifts leaves SFT00008 as the single open cashier shift, so the check
    // passes and the question is reached for the first time.
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False WHERE ShiftNumber = 'SFT00009'"_s);
    test::prompts().expectMsgBox(u"Would you like to proceed with the Credit Note processing?"_s).answer(ui::vbNo);
    w.btnAccept_Click();
    // Answering No must store nothing and leave Accept ready for another try.
    EXPECT_TRUE(w.btnAccept->isEnabled());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 7"_s), 0);

    // One unit of OIL is 25.00 and the labour line is still credited in full, so the note comes to
    // 300 + 25 = 325. It is stored negated, hence the -325 checked below.
    type(*w.txtAllocationQty[1], u"1"_s);
    test::prompts().expectMsgBox(u"Would you like to proceed with the Credit Note processing?"_s).answer(ui::vbYes);
    w.btnAccept_Click();
    EXPECT_FALSE(w.CancelTrans);
    EXPECT_FALSE(w.isVisible());
    // An ASSERT, because the queries below need the id of a saved note and would have no record to
    // read without one.
    ASSERT_GT(w.SavedCreditNoteId(), 0);
    // A cash customer on a cashier branch: the cashier's shift.
    const QString where = u" FROM TransactionHeader WHERE ID = "_s + SqlNumber(w.SavedCreditNoteId());
    EXPECT_EQ(BookingFixture::count(u"SELECT Price1"_s + where), -325);
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT ShiftNumber, LinkTrans"_s + where,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Ann's own shift SFT00003 is open as well, but the note must go to the cashier's shift.
    // LinkTrans ties it to the invoice it credits.
    EXPECT_EQ(rs->value(u"ShiftNumber"_s).toString(), u"SFT00008"_s);
    EXPECT_EQ(rs->value(u"LinkTrans"_s).toInt32(), id);
    rs->close();
}

// Covers the ways out other than Accept: the close box, Escape and the Cancel button. Each must
// set CancelTrans, and each asks first while there is still an amount to credit.
TEST_F(WOCreditNoteWindowTest, CancelCloseBoxAndEscapeSaveNothing)
{
    const std::int32_t id = invoice({{300, 0}});
    {
        frmWOCreditNote w;
        open(w, id);
        w.show();
        test::prompts().expectMsgBox(u"All changes will be lost. Would you like to proceed?"_s).answer(ui::vbNo);
        w.close();
        EXPECT_TRUE(w.isVisible());
        test::prompts().expectMsgBox(u"All changes will be lost. Would you like to proceed?"_s).answer(ui::vbYes);
        w.close();
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(w.CancelTrans);
    }
    {
        frmWOCreditNote w;
        open(w, id);
        w.show();
        type(*w.txtAllocation[0], u"0"_s);
        // Nothing credited: no question.
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(w.CancelTrans);
    }
    // Through the opener, as the work-order window calls it.
    InstallWorkOrderCreditNote();
    // The hook acts as the user once the opener brings the window up: it queues the answer and
    // presses Cancel.
    modalHook<frmWOCreditNote>() = [](frmWOCreditNote& w) {
        test::prompts().expectMsgBox(u"All changes will be lost. Would you like to proceed?"_s).answer(ui::vbYes);
        w.btnCancel_Click();
    };
    WorkOrderCreditNoteRequest request{u"W1"_s, u"Workshop client"_s, id};
    // Starts as false, so the true checked below has to come from the opener handing back the
    // window's result.
    request.CancelTrans = false;
    workOrderCreditNote()(request);
    EXPECT_TRUE(request.CancelTrans);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 7"_s), 0);
}

// Tells two failures apart: after a database error Accept can be tried again, while an invoice
// already credited elsewhere switches it off.
TEST_F(WOCreditNoteWindowTest, ARefusedOrFailedSaveKeepsTheWindowOpen)
{
    const std::int32_t id = invoice({{300, 0}});
    frmWOCreditNote w;
    open(w, id);
    w.show();
    // A failing write: the system's error, nothing stored, Accept offered again.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON TransactionLines "
                                       u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    // The trigger rejects rows for TransactionLines, not for the header table. A header count of 0
    // afterwards shows that a failed save leaves no header behind without its lines.
    test::prompts().expectMsgBox(u"Would you like to proceed with the Credit Note processing?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"refused"_s));
    w.btnAccept_Click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.btnAccept->isEnabled());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 7"_s), 0);
    CompanyConnection()->executeNative(u"DROP TRIGGER refuse"_s);

    // Another workstation credited the invoice meanwhile: refused, and only Cancel is left.
    {
        // A second connection to the same database file plays the other workstation. The block
        // releases it before Accept runs.
        const db::ConnectionPtr other = db::openFileDatabase(CompanyConnection()->path(), test::companyDatabasePassword());
        other->execute(u"INSERT INTO TransactionHeader (TransactionType, LinkTrans) VALUES (7, "_s + SqlNumber(id) + u")"_s);
    }
    test::prompts().expectMsgBox(u"Would you like to proceed with the Credit Note processing?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Credit Note already generated"_s).withTitle(u"Quellbay"_s);
    w.btnAccept_Click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.btnAccept->isEnabled());
    // The one credit note is the row from the other connection; the window has added none of its
    // own.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 7"_s), 1);
    w.btnCancel_Click();
    EXPECT_TRUE(w.CancelTrans);
    EXPECT_FALSE(w.isVisible());
}

// Id 0 stands for a work order without an invoice. The box comes up while the window loads, the
// rows stay blank, and Accept and Cancel then both pass without a question.
TEST_F(WOCreditNoteWindowTest, NotInvoiced)
{
    frmWOCreditNote w;
    test::prompts().expectMsgBox(u"Not Invoiced"_s).withTitle(u"Quellbay"_s);
    open(w, 0);
    EXPECT_EQ(w.lblNbr[0]->text(), QString());
    w.btnAccept_Click();   // nothing to credit: no question
    w.btnCancel_Click();
    EXPECT_TRUE(w.CancelTrans);
}

} // namespace
} // namespace qb

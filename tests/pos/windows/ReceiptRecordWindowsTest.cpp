/*
 * Tests four receipt windows: the monthly report and clearing window, payment reversal, the
 * unallocated funds history and receipt reallocation. They share a fixture that pins the date to 5
 * March 2024 and records documents instead of opening them; two derived fixtures add the receipts
 * and bookings their windows need. A test sets the window's public fields first, because Form_Load
 * reads them to choose its layout and rows, then activates or accepts and checks the tables.
 * Current shift, interface flag and dialog hooks are shared state that the next window also sees.
 */
#include "pos/windows/frmReportClearCustHistory.h"
#include "pos/windows/frmPaymentReversal.h"
#include "pos/windows/frmTransactionReallocation.h"
#include "pos/windows/frmUnallocatedFunds.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmSelectAgent.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/types/VbFormat.h"
#include "core/AccountingWorkstation.h"
#include "core/clsUser.h"

#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "pos/ReceiptRecordsFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qb::test {
namespace {

class ReceiptRecordWindowsTest : public ReceiptRecordsFixture {
protected:
    void SetUp() override
    {
        ReceiptRecordsFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 5), QTime(9, 0)));
        // Collects the paths the windows ask to open, so a report can be checked without starting
        // a viewer. The callback refers to this fixture and is removed in TearDown.
        setDocumentOpener([this](const QString& path) { opened << path; });
    }
    void TearDown() override
    {
        setDocumentOpener(nullptr);
        clock::unpin();
        ReceiptRecordsFixture::TearDown();
    }

    // The operation must be set before Form_Load, which lays the window out for it: 1 gives the
    // report of outstanding payments, 2 the clearing of receipt history.
    static std::unique_ptr<frmReportClearCustHistory> history(int operation)
    {
        auto w = std::make_unique<frmReportClearCustHistory>();
        w->setOperationType(operation);
        w->Form_Load();
        return w;
    }

    QStringList opened;
};

TEST_F(ReceiptRecordWindowsTest, TheMonthWindowIsLaidOutForItsOperation)
{
    const auto report = history(1);
    EXPECT_EQ(report->windowTitle(), u"Outstanding Customer Booking Payments"_s);
    EXPECT_TRUE(report->lblClear->isHidden());
    EXPECT_FALSE(report->cboSort->isHidden());
    ASSERT_EQ(report->cboSort->count(), 2);
    // The second sort choice is taken from the captions, so it follows the customer wording in use
    // instead of a fixed text.
    EXPECT_EQ(report->cboSort->itemText(1), Captions()->CustomerCaption());
    EXPECT_EQ(report->cboMonth->count(), 12);
    EXPECT_EQ(report->cboMonth->currentText(), u"March"_s);
    // Eight years starting at 2019 reach 2026, that is five before and two after the pinned year,
    // with the current year selected.
    EXPECT_EQ(report->cboYear->count(), 8);
    EXPECT_EQ(report->cboYear->itemText(0), u"2019"_s);
    EXPECT_EQ(report->cboYear->currentText(), u"2024"_s);
    // The divisions give 22 for the month list and 86 for the sort list.
    EXPECT_EQ(report->cboMonth->y(), 330 / 15);
    EXPECT_EQ(report->cboSort->y(), 1290 / 15);

    const auto clearing = history(2);
    EXPECT_EQ(clearing->windowTitle(), u"Clear Customer Receipt History"_s);
    EXPECT_FALSE(clearing->lblClear->isHidden());
    EXPECT_TRUE(clearing->cboSort->isHidden());
    EXPECT_FALSE(clearing->cboSort->isEnabled());
    // Without the sort list, the clearing layout places the month at 48 and the year at 80.
    EXPECT_EQ(clearing->cboMonth->y(), 720 / 15);
    EXPECT_EQ(clearing->cboYear->y(), 1200 / 15);
}

TEST_F(ReceiptRecordWindowsTest, ClearingNeedsAnOpenShiftAndNamesTheBookingsItCouldNotClear)
{
    booking(1, "100");
    booking(2, "100");
    const auto w = history(2);
    // The shift is closed after loading, which shows that the check belongs to Form_Activate. The
    // same window activates once the shift is open again.
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False"_s);
    prompts().expectMsgBox(NoOpenShiftText(u"Ann"_s)).withTitle(u"Quellbay"_s);
    EXPECT_FALSE(w->Form_Activate());

    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = True"_s);
    EXPECT_TRUE(w->Form_Activate());
    // The list counts from zero, so index 1 is February, the month to be cleared; the window
    // itself starts on March.
    w->cboMonth->setCurrentIndex(1);
    w->cboYear->setCurrentText(u"2024"_s);
    // Makes the database refuse the match row for booking 2 only. Booking 1 must still be cleared
    // to B, while booking 2 keeps status A and is named in the message, so one failure does not
    // undo or stop the rest.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON BookingReceiptMatch WHEN NEW.ResNum = 2 "
                                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s);
    prompts().expectMsgBox(ui::TextMatch::contains(u"2 - "_s)).withTitle(u"Quellbay"_s);
    w->btnAccept_Click();
    EXPECT_EQ(status(1), u"B"_s);
    EXPECT_EQ(status(2), u"A"_s);
}

TEST_F(ReceiptRecordWindowsTest, TheReportModeWritesThePageAndShowsIt)
{
    booking(1, "100");
    const auto w = history(1);
    EXPECT_TRUE(w->Form_Activate());
    // February is chosen explicitly, and the heading of the page must follow the choice and not
    // the pinned month of March.
    w->cboMonth->setCurrentIndex(1);
    w->btnAccept_Click();
    ASSERT_EQ(opened, QStringList{TempReportPath()});
    QFile page(TempReportPath());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // The page is decoded with the local 8-bit encoding before the texts are compared.
    const QString html = QString::fromLocal8Bit(page.readAll());
    EXPECT_TRUE(html.contains(u"for the month of February 2024</h2>"_s));
    EXPECT_TRUE(html.contains(u"<td align='right' valign='top'>100.00</td>"_s));
}

// Booking 1 of ACME, paid 1,234.56 by REC00001 in the cashed-up shift SFT00001.
class PaymentReversalWindowTest : public ReceiptRecordWindowsTest {
protected:
    void SetUp() override
    {
        ReceiptRecordWindowsTest::SetUp();
        // A journal reply of "0" lets the reversal go through; the refusal test replaces it with
        // an error text.
        answerJournal(u"0"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status, CashupStatus) VALUES "
                          "('SFT00001', 7, False, True)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('ACME', 'Acme')"_s);
        // Status F is what later brings up the note that the supplier has already been paid.
        booking(1, "1234.56", "29 February 2024", {}, "F");
        received(1, "1234.56");
        // There is no WHERE clause, so this relies on the receipt just added being the only
        // header. It ties the receipt to the customer and to the cashed-up shift.
        ExecuteCompanySql(u"UPDATE TransactionHeader SET CustCode = 'ACME', ShiftNumber = 'SFT00001', "
                          "CreationTimeStamp = #2 March 2024#"_s);
        // The user now works in another shift than the one the receipt was taken in.
        CurrentShiftNumber() = u"SFT00003"_s;
    }

    // The booking, item and customer are set before Form_Load, which uses them to find the
    // receipts. Calling it again builds a fresh window, which is how the tests see what is listed
    // after a change.
    std::unique_ptr<frmPaymentReversal> reversal()
    {
        auto w = std::make_unique<frmPaymentReversal>();
        w->BookingNumber = 1;
        w->Item = u"T1"_s;
        w->Customer = u"ACME"_s;
        w->Form_Load();
        return w;
    }
};

TEST_F(PaymentReversalWindowTest, TheCashedUpReceiptIsListedAndReversedWithTheSupplierNote)
{
    const auto w = reversal();
    EXPECT_EQ(w->lblCustomer->text(), u"Customer : ACME - Acme"_s);
    ASSERT_EQ(w->lvwPayments->ListItemCount(), 1);
    const ListItem* row = w->lvwPayments->ListItems(1);
    EXPECT_EQ(QStringList({row->SubItems(1), row->SubItems(2), row->SubItems(3), row->SubItems(4)}),
              (QStringList{u"1"_s, u"REC00001"_s, u"02/03/2024"_s, u"1,234.56"_s}));
    EXPECT_TRUE(w->cmdAccept->isEnabled());
    EXPECT_TRUE(w->Form_Activate());
    // The note only informs: the reversal goes on after it, and the booking keeps status F.
    prompts()
        .expectMsgBox(u"Note that the status of the current booking \r\nshows that the supplier has already been paid."_s)
        .withTitle(u"Booking Status"_s);
    w->cmdAccept_Click();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(status(1), u"F"_s);
    // The reversal is stored as a header row of its own, of type 9.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 9"_s), 1);
    // A new window no longer lists the receipt and disables Accept, so the same receipt cannot be
    // reversed twice this way.
    EXPECT_EQ(reversal()->lvwPayments->ListItemCount(), 0);
    EXPECT_FALSE(reversal()->cmdAccept->isEnabled());
}

TEST_F(PaymentReversalWindowTest, ARefusedJournalIsShownAndNoOpenShiftClosesTheWindow)
{
    // The reallocation journal goes to a Pastel Partner company.
    UsePastelInterface() = true;
    // Resets the flag when the test ends, even if an assertion leaves it early.
    const auto unlinked = qScopeGuard([] { UsePastelInterface() = false; });
    answerJournal(u"Error Creating file"_s);
    const auto w = reversal();
    // The journal's error text is shown to the user as it came, and the refused reversal leaves no
    // row of type 9.
    prompts().expectMsgBox(u"Error Creating file"_s).withTitle(u"Error Occured"_s);
    w->cmdAccept_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 9"_s), 0);

    // An empty shift number means no open shift. The check is made on a newly built window, whose
    // activation then returns false.
    CurrentShiftNumber().clear();
    prompts().expectMsgBox(NoOpenShiftText(u"Ann"_s)).withTitle(u"Quellbay"_s);
    EXPECT_FALSE(reversal()->Form_Activate());
}

TEST_F(ReceiptRecordWindowsTest, TheFundsHistoryListsTheCustomersRowsAndTheirTotal)
{
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, TransactionType, DocumentNum, CreationTimeStamp) VALUES "
                      "(1, 8, 'REC00001', #2 March 2024#), (2, 8, 'REC00002', #3 March 2024#)"_s);
    // Four rows cover the cases: two with a document, one whose transaction 3 does not exist, and
    // one for GONEX, whose code merely begins with GONE and must not be picked up.
    ExecuteCompanySql(u"INSERT INTO CustomerUnallocatedFunds ([Number], Amount, TransactionID) VALUES "
                      "('GONE', 12345.5, 1), ('GONE', -45.5, 2), ('GONE', 99, 3), ('GONEX', 7, 1)"_s);
    frmUnallocatedFunds w;
    w.CustCode = u"GONE"_s;
    w.Form_Load();
    EXPECT_EQ(w.lblCustCodeH->text(), Captions()->CustomerCaption() + u" Code :"_s);
    // GONE has no entry in the customer table, yet its history is still listed.
    EXPECT_EQ(w.lblCustDesc->text(), u"Details not found"_s);
    ASSERT_EQ(w.fgHistory->Rows(), 3);   // the row without its document is left out
    EXPECT_EQ(w.fgHistory->TextMatrix(0, 1), u"Document Number"_s);
    EXPECT_EQ(w.fgHistory->TextMatrix(1, 0), vbFormat(Variant(DateTime::fromDate(QDate(2024, 3, 2))), u"Short Date"_s));
    EXPECT_EQ(w.fgHistory->TextMatrix(1, 2), u"12345.50"_s);
    EXPECT_EQ(w.fgHistory->TextMatrix(2, 2), u"-45.50"_s);
    // The total covers just the listed rows: 12345.50 - 45.50 = 12300.00. The 99 without a
    // document is not added.
    EXPECT_EQ(w.lblHistoryTotal->text(), u"12300.00"_s);

    frmUnallocatedFunds none;
    none.CustCode = u"ACME"_s;
    none.Form_Load();
    // With no funds the grid keeps its heading row and the total reads 0.00.
    EXPECT_EQ(none.fgHistory->Rows(), 1);
    EXPECT_EQ(none.lblHistoryTotal->text(), u"0.00"_s);
}

// ACME's receipt 1 of 100 in the open shift, matched to its booking 1 ("B"); ZED's returned booking 2.
class ReallocationWindowTest : public ReceiptRecordWindowsTest {
protected:
    void SetUp() override
    {
        ReceiptRecordWindowsTest::SetUp();
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('ACME', 'Acme'), ('ZED', 'Zed')"_s);
        booking(1, "100", "29 February 2024", {}, "B");
        booking(2, "100", "29 February 2024", {}, "A", "ZED");
        // The header and its match row both carry 1100, so the form lists the receipt as 1,100.00.
        // The match row is what ties the receipt to booking 1.
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, TransactionType, PaymentType, BookingNum, Price1, "
                          "DocumentNum, ShiftNumber, CustCode, CreationTimeStamp) VALUES (1, 1, 0, 1, 1100, 'REC00001', "
                          "'SFT00003', 'ACME', #3 March 2024#)"_s);
        ExecuteCompanySql(u"INSERT INTO BookingReceiptMatch (ResNum, TransactionId, Amount) VALUES (1, 1, 1100)"_s);
        // The browser picks ZED, whose booking 2 becomes the target of the move.
        mainWindowTargets().showCustomerBrowser = [](frmCustomersKestra& b) {
            b.Number = u"ZED"_s;
            b.Description = u"Zed"_s;
        };
    }
    // Both hooks are shared between tests, so they are cleared here even though only the deposit
    // test sets the one for frmSelectAgent.
    void TearDown() override
    {
        mainWindowTargets().showCustomerBrowser = nullptr;
        modalHook<frmSelectAgent>() = nullptr;
        ReceiptRecordWindowsTest::TearDown();
    }
};

TEST_F(ReallocationWindowTest, TheAccountFormMovesTheReceiptToThePickedCustomersBooking)
{
    frmTransactionReallocation w;
    w.Code = u"ACME"_s;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u"Reallocate Account Payments"_s);
    EXPECT_EQ(w.lblCodeDescription->text(), u"Acme"_s);
    ASSERT_EQ(w.lvwTransactions[0]->ListItemCount(), 1);
    EXPECT_EQ(w.lvwTransactions[0]->ListItems(1)->SubItems(4), u"1,100.00"_s);
    EXPECT_EQ(w.lvwTransactions[1]->ColumnHeaderText(2), Captions()->ItemCaption() + u" Code"_s);
    // Picking the new customer fills the second list with that customer's booking.
    w.btnNewCode_Click();
    EXPECT_EQ(w.txtNewCode->text(), u"ZED"_s);
    ASSERT_EQ(w.lvwTransactions[1]->ListItemCount(), 1);
    // No row is selected by the test; each list holds a single one. The receipt then points to
    // booking 2 and ZED, and booking 1, left without its receipt, goes from B back to A.
    w.btnAccept_Click();
    EXPECT_EQ(rows(u"SELECT BookingNum, CustCode FROM TransactionHeader"_s), QStringList{u"2|ZED"_s});
    EXPECT_EQ(status(1), u"A"_s);
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(ReallocationWindowTest, ASupplierPaymentIsRefusedWithItsMessage)
{
    // Sub-hire number 8 links booking 1 to the supplier payment added next, which is the reason
    // for the refusal.
    ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = 8 WHERE BookingNumber = 1"_s);
    ExecuteCompanySql(u"INSERT INTO SupplierPayments (SubhireNum, Amount) VALUES (8, 50)"_s);
    frmTransactionReallocation w;
    w.Code = u"ACME"_s;
    w.Form_Load();
    prompts().expectMsgBox(u"Supplier Payment made on requested booking to be reallocated."_s)
        .withTitle(u"Request Unsuccessful"_s);
    // Accept is clicked without choosing a new customer, and the supplier message is still the one
    // shown. The receipt stays with booking 1 and ACME.
    w.btnAccept_Click();
    EXPECT_EQ(rows(u"SELECT BookingNum, CustCode FROM TransactionHeader"_s), QStringList{u"1|ACME"_s});
}

TEST_F(ReallocationWindowTest, TheDepositFormAsksAboutARefundAndNoWritesNothing)
{
    ExecuteCompanySql(u"UPDATE Bookings SET Status = 'D', DepositPaid = 250 WHERE BookingNumber = 1"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET Status = 'P', ClientCode = 'ACME' WHERE BookingNumber = 2"_s);
    // Reservation 2 owes 400 and has paid 100, so it has 300 left; this is the figure its row
    // shows once it is picked.
    ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount, AmountPaid) VALUES (1, 300, 250), (2, 400, 100)"_s);
    // Row 10 is the deposit to be moved. Row 11, on the same reservation, is the one that makes
    // the form ask about a refunded or forfeited deposit.
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, TransactionType, BookingNum, Price1, Price2, CustCode) VALUES "
                      "(10, 3, 1, 250, 0, 'ACME'), (11, 6, 1, 50, 150, 'ACME')"_s);
    frmTransactionReallocation w;
    w.Code = u"ACME"_s;
    w.TransID = 10;
    // Type 1 turns the form into its deposit version, which searches by reservation number and
    // hides the button for changing the source.
    w.TransRealloType = 1;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u"Reallocate Deposit Payments"_s);
    EXPECT_EQ(w.lblHeading1->text(), u"Reservation Number :"_s);
    EXPECT_EQ(w.lblCodeDescription->text(), u"ACME - Acme"_s);
    EXPECT_TRUE(w.btnCode->isHidden());
    ASSERT_EQ(w.lvwTransactions[0]->ListItemCount(), 1);
    EXPECT_EQ(w.lvwTransactions[0]->ListItems(1)->SubItems(3), u"250.00"_s);
    // In the deposit form the new target comes from this selection dialog instead of the customer
    // browser, and the code it returns is a reservation number.
    modalHook<frmSelectAgent>() = [](frmSelectAgent& pick) {
        pick.Code = u"2"_s;
        pick.Description = u"ACME"_s;
    };
    w.btnNewCode_Click();
    ASSERT_EQ(w.lvwTransactions[1]->ListItemCount(), 1);
    EXPECT_EQ(w.lvwTransactions[1]->ListItems(1)->SubItems(3), u"300.00"_s);
    // Answering No must stop before anything is written, so the deposit keeps reservation 1.
    prompts().expectMsgBox(u"Deposit refunded and/or forfeited. Would you like to continue?"_s)
        .withTitle(u"Reallocate Deposit"_s)
        .answer(ui::vbNo);
    w.btnAccept_Click();
    EXPECT_EQ(text(u"SELECT BookingNum FROM TransactionHeader WHERE ID = 10"_s), u"1"_s);
}

} // namespace
} // namespace qb::test

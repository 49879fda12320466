/*
 * Tests the window that reads a bank statement file, pairs its payments with bookings and books
 * the allocated amounts. Small CSV files are written to a temporary folder and imported through
 * the window's own handlers, mostly by way of imported(). A payment whose description names a
 * booked item brings that booking into the lower list; the user then allocates an amount, and
 * cmdPayments_Click books it. Column positions must be set before the import, and message boxes
 * and file choices must be scripted before the click that raises them.
 */
#include "pos/windows/frmProcessBankStatements.h"

#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "core/clsCaptions.h"
#include "pos/ReceiptRecordsFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

namespace qb::test {
namespace {

class ProcessBankStatementsWindowTest : public ReceiptRecordsFixture {
protected:
    // The item code FLAT7 is what links a statement line to booking 1: the tests put it in the
    // description when they want a match and leave it out when they do not.
    void SetUp() override
    {
        ReceiptRecordsFixture::SetUp();
        BusinessType() = business::PropertyManagement;
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, TaxCode) VALUES ('FLAT7', 'Sea View', 'Serial', 0)"_s);
        insertContractBooking(1, "FLAT7", "ACME", "1234.56", 0, "A");
        ExecuteCompanySql(u"UPDATE Bookings SET InvoiceNum = 'INV1'"_s);
    }
    void TearDown() override
    {
        BusinessType() = m_business;
        ReceiptRecordsFixture::TearDown();
    }

    // Writes the text as given, so a test controls line endings and separators. The file is closed
    // when f goes out of scope, before the caller uses the path. The name is fixed, so a second
    // call in one test replaces the first file.
    QString statement(const QByteArray& text)
    {
        const QString path = m_dir.filePath(u"statement.csv"_s);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        return path;
    }
    // Sets the text and then runs the box's validation by hand, since that is the step that
    // rejects values out of range.
    static void type(TextBox* box, const QString& text)
    {
        box->setText(text);
        box->runValidate();
    }
    // A loaded window that has imported the file, description in column 2 and amount in 3.
    static std::unique_ptr<frmProcessBankStatements> imported(const QString& path)
    {
        auto w = std::make_unique<frmProcessBankStatements>();
        w->Form_Load();
        type(w->txtColPosition[1], u"2"_s);
        type(w->txtColPosition[2], u"3"_s);
        // The file dialog opens inside cmdFile_Click, so its answer has to be waiting beforehand.
        prompts().expect(ui::PromptKind::OpenFile).answer(path);
        w->cmdFile_Click();
        w->cmdImport_Click();
        return w;
    }

    QTemporaryDir m_dir;
    // Read while the fixture is being constructed, before SetUp changes the business type, so
    // TearDown can restore the earlier value.
    std::int32_t m_business = BusinessType();
};

TEST_F(ProcessBankStatementsWindowTest, SettingsAreKeptThroughCloseAndOpen)
{
    {
        frmProcessBankStatements w;
        w.Form_Load();
        EXPECT_EQ(w.txtTotalColumns->text(), u"4"_s);
        EXPECT_EQ(w.cboDateFormat->count(), 12);
        // 11 columns are refused and the box goes back to 4, while 6 are accepted. The total is
        // raised before the amount column is set to 5, because a position beyond the total is
        // refused, as 7 is here.
        type(w.txtTotalColumns, u"11"_s);
        EXPECT_EQ(w.txtTotalColumns->text(), u"4"_s);
        type(w.txtTotalColumns, u"6"_s);
        type(w.txtColPosition[2], u"7"_s);   // beyond the columns
        EXPECT_EQ(w.txtColPosition[2]->text(), u"1"_s);
        type(w.txtColPosition[2], u"5"_s);
        type(w.txtTransactionLines, u"x"_s);
        EXPECT_EQ(w.txtTransactionLines->text(), u"1"_s);
        w.cboDateFormat->setCurrentIndex(9);
        // Unloading ends the first window's use, and the block then destroys it, so the second
        // window can only show values that were kept outside it.
        w.Form_Unload();
    }
    frmProcessBankStatements w;
    w.Form_Load();
    EXPECT_EQ(w.cboDateFormat->currentText(), u"ddMMyy"_s);
    EXPECT_EQ(w.txtColPosition[2]->text(), u"5"_s);
    EXPECT_EQ(w.txtTotalColumns->text(), u"6"_s);
    EXPECT_EQ(w.Settings().ColPosAmount, 5);
}

TEST_F(ProcessBankStatementsWindowTest, APaymentIsImportedAllocatedAndBooked)
{
    // The heading line and the negative fee produce no payment, which leaves one row. The space in
    // "1 234.56" is read as a thousands separator.
    const auto w = imported(statement("Date,Description,Amount\r\n10/03/2026,RENT FLAT7,1 234.56\r\n"
                                      "11/03/2026,BANK FEE,-5.00\r\n"));
    ASSERT_EQ(w->lvwPayments->ListItemCount(), 1);
    EXPECT_EQ(w->lvwPayments->ListItems(1)->SubItems(1), u"10/03/2026"_s);
    EXPECT_EQ(w->lvwPayments->ListItems(1)->SubItems(3), u"1,234.56"_s);
    EXPECT_EQ(w->lblProcessing->text(), u"Payments Received : 1"_s);
    ASSERT_EQ(w->lvwBookings->ListItemCount(), 1);
    ListItem* booking = w->lvwBookings->ListItems(1);
    EXPECT_EQ(booking->SubItems(7), u"1,234.56"_s);
    // Bold marks a booking found through the payment's description; one added by hand is not bold.
    EXPECT_TRUE(booking->font(1).bold());

    w->lvwBookings->setSelectedItem(booking);
    w->lvwBookings_DblClick();
    // While an amount is being allocated the main frame is disabled, and it stays so until an
    // amount is accepted.
    EXPECT_FALSE(w->frameMain->isEnabled());
    EXPECT_EQ(w->lblBooking->text(), u"1"_s);
    w->txtAllocatedAmount->setText(u"abc"_s);
    EXPECT_EQ(w->txtAllocatedAmount->text(), u"0.00"_s);
    // The remainder is the payment less the allocation: 1234.56 - 1300 = -65.44. A negative
    // remainder is refused and the entry stays open for correction.
    w->txtAllocatedAmount->setText(u"1300"_s);
    EXPECT_EQ(w->txtPaymentToBeAllocated->text(), u"-65.44"_s);
    prompts().expectMsgBox(AllocationRefusedText).withTitle(u"Invalid Value"_s);
    w->cmdAccept_Click();
    EXPECT_FALSE(w->frameMain->isEnabled());
    // Allocating exactly the payment leaves nothing over. The amount is then written to the
    // booking row, and both the booking and the payment are ticked.
    w->txtAllocatedAmount->setText(u"1234.56"_s);
    w->cmdAccept_Click();
    EXPECT_TRUE(w->frameMain->isEnabled());
    EXPECT_EQ(booking->SubItems(8), u"1,234.56"_s);
    EXPECT_TRUE(booking->Checked());
    EXPECT_TRUE(w->lvwPayments->ListItems(1)->Checked());

    prompts().expectMsgBox(u"Bank Statement Processing Completed."_s).withTitle(u"Task Completed"_s);
    // Books the ticked rows, sets the booking to status B, stores the match with its receipt and
    // clears both lists and the file name.
    w->cmdPayments_Click();
    EXPECT_EQ(w->lvwPayments->ListItemCount(), 0);
    EXPECT_EQ(w->lvwBookings->ListItemCount(), 0);
    EXPECT_TRUE(w->txtFile->text().isEmpty());
    EXPECT_EQ(status(1), u"B"_s);
    EXPECT_EQ(text(u"SELECT Amount FROM BookingReceiptMatch WHERE ResNum = 1"_s).toDouble(), 1234.56);
}

TEST_F(ProcessBankStatementsWindowTest, ABookingAddedByHandIsOfferedLast)
{
    // SALARY does not name an item, so the payment is listed but no booking is offered for it.
    const auto w = imported(statement("10/03/2026,SALARY,100.00\n"));
    ASSERT_EQ(w->lvwPayments->ListItemCount(), 1);
    EXPECT_EQ(w->lvwBookings->ListItemCount(), 0);
    w->mnuFileAdd_Click();
    EXPECT_TRUE(w->frameManualEntries->isEnabled());
    EXPECT_EQ(w->lblNumber->text(), u"Contract Number : "_s);
    w->optBookingOption[1]->setChecked(true);
    // The handler is called by hand after the option is checked; it changes the search label from
    // contract to reservation number.
    w->optBookingOption_Click(1);
    EXPECT_EQ(w->lblNumber->text(), u"Reservation Number : "_s);
    w->txtSearchNumber->setText(u"1"_s);
    // Looks up bookings for customer ACME using the number typed above. The result shows the item
    // code joined to its description.
    w->LoadManualBookings(u"ACME"_s);
    ASSERT_EQ(w->lvwAddBookingManually->ListItemCount(), 1);
    EXPECT_EQ(w->lvwAddBookingManually->ListItems(1)->SubItems(1), u"FLAT7 - Sea View"_s);
    w->lvwAddBookingManually->setSelectedItem(w->lvwAddBookingManually->ListItems(1));
    w->cmdAddBooking_Click();
    EXPECT_TRUE(w->frameMain->isEnabled());
    ASSERT_EQ(w->lvwBookings->ListItemCount(), 1);
    EXPECT_EQ(w->lvwBookings->ListItems(1)->SubItems(1), u"1"_s);
    EXPECT_FALSE(w->lvwBookings->ListItems(1)->font(1).bold());
}

TEST_F(ProcessBankStatementsWindowTest, AnImportRunningRefusesASecondImportAndTheClose)
{
    frmProcessBankStatements w;
    w.Form_Load();
    type(w.txtColPosition[1], u"2"_s);
    type(w.txtColPosition[2], u"3"_s);
    w.txtFile->setText(statement("10/03/2026,RENT FLAT7,100.00\n11/03/2026,RENT FLAT7,200.00\n"));
    int closed = 0;
    // Closing through the dialog would emit rejected, so a count of zero shows that the close was
    // refused.
    QObject::connect(&w, &QDialog::rejected, [&] { ++closed; });
    // Clicks that arrive while the import hands control to the message loop.
    QTimer::singleShot(0, &w, [&] {
        w.cmdImport_Click();
        w.cmdClose_Click();
    });
    w.cmdImport_Click();
    // Two statement lines give two rows, not four, so the nested import added nothing.
    EXPECT_EQ(w.lvwPayments->ListItemCount(), 2);
    EXPECT_EQ(w.Lines().size(), 2);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(w.fraProcessing->isEnabled());
}

TEST_F(ProcessBankStatementsWindowTest, AnImportNeedsAFileAndSaysWhenItFindsNoPayment)
{
    frmProcessBankStatements w;
    w.Form_Load();
    prompts().expectMsgBox(u"Bank Statement File is a required field."_s).withTitle(u"Text Field Empty"_s);
    w.cmdImport_Click();

    // A path to a file that does not exist ends the import quietly, unlike an empty path, which
    // raises the required-field message.
    w.txtFile->setText(m_dir.filePath(u"missing.csv"_s));
    w.cmdImport_Click();   // nothing said

    prompts().expectMsgBox(u"No Records Found"_s).withTitle(u"No Records"_s);
    // An amount of zero is not a payment, and the heading is not one either, so the import finds
    // nothing to list.
    w.txtFile->setText(statement("Date,Description,Amount\n10/03/2026,FEE,0\n"));
    w.cmdImport_Click();
    EXPECT_EQ(w.lvwPayments->ListItemCount(), 0);
    w.cmdPayments_Click();   // an empty list does nothing
}

} // namespace
} // namespace qb::test

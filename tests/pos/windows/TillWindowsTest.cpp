/*
 * Tests the windows that take money at the till: deposits, contract payments and the dialog that
 * asks how a refund is paid out. The first two carry a TillTenderPanel, which works out the change
 * and switches Accept, while the window does the posting. A window can be opened from a contract,
 * with its fields set before Form_Load, or from the toolbar, where the contract is picked from a
 * list. The tests follow an amount from the box into the documents, the deposit, the booking and
 * the customer's balance. Expected messages are queued before the action that raises them.
 */
#include "pos/windows/frmPOSDepartures.h"
#include "pos/windows/frmPOSDeposits.h"
#include "pos/windows/frmSelectCashbook.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/frmSelectAgent.h"
#include "core/AccountingWorkstation.h"
#include "core/BranchDetails.h"
#include "core/clsPastelParameter.h"
#include "core/modGeneral/Workstation.h"
#include "core/windows/frmAuth.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/system/Regional.h"
#include "pos/DeparturePayment.h"
#include "pos/DepositPayment.h"
#include "TillWindowFixture.h"
#include "pos/windows/TillTenderPanel.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Ann on the open shift SFT00003. Contract 42 of ACME, provisional, holds its deposit on booking
// 420: 1000.00 raised, 600.00 paid and 100.00 forfeited. Slips go to the screen and are kept.
class TillWindowsTest : public test::TillWindowFixture {
protected:
    void SetUp() override
    {
        TillWindowFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO CustomerAccount (Code, Balance) VALUES ('ACME', 500)"_s);
        // DepositRequired binds this customer to the full deposit once the option
        // ForceSuggestedDeposit is on.
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, DepositRequired) VALUES "
                          u"('ACME', 'Acme Builders', True)"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, Description, ClientCode, ClientDescription, Status, "
                          u"BookingContainer, ContractID, CNAmount) VALUES (42, 'Site works', 'ACME', 'Acme Builders', "
                          u"'P', 420, 42, 0)"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, TaxCode) VALUES ('T1', 'Tent', 'Serial', 0)"_s);
        // Booking 420 is the contract's container, which holds the deposit and the receipt total;
        // 421 is the line for the tent.
        insertContractBooking(420, "ZGR42", "ACME", "0", 42, "P");
        insertContractBooking(421, "T1", "ACME", "500", 42, "P");
        ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount, AmountPaid, ForfeitAmount, RefundAmount, Raised) "
                          u"VALUES (420, 1000, 600, 100, 0, True)"_s);
        // The prefix used for invoice numbers: contract 42 becomes INV000042, padded to six
        // digits.
        Parameters()->setInvoiceAdjective(u"INV"_s);
        Parameters()->setUseGhanaVAT(false);
    }

    // Opens the window as the contract does. The fields must be set before Form_Load, which reads
    // them to fill the window and lock the search. Status goes in as P and can be read back after
    // the payment.
    std::unique_ptr<frmPOSDeposits> depositWindow()
    {
        auto w = std::make_unique<frmPOSDeposits>();
        w->CustomerCode = u"ACME"_s;
        w->DepositFromContract = true;
        w->Status = u"P"_s;
        w->BookingNum = 420;
        w->GroupNumber = 42;
        w->Form_Load();
        w->show();
        return w;
    }
    // The counterpart for contract payments; no status is handed over here. The window is shown
    // because the tests later check that a successful payment has closed it.
    std::unique_ptr<frmPOSDepartures> departureWindow()
    {
        auto w = std::make_unique<frmPOSDepartures>();
        w->CustomerCode = u"ACME"_s;
        w->PaymentFromContract = true;
        w->BookingNum = 420;
        w->GroupNumber = 42;
        w->Form_Load();
        w->show();
        return w;
    }
    // Turns the list into one line of text, such as "Deposit 600.00, Forfeit -100.00". List items
    // count from 1, not from 0.
    static QString history(const ListView& list)
    {
        QStringList rows;
        for (int i = 1; i <= list.ListItemCount(); ++i)
            rows << list.ListItems(i)->SubItems(1) + u' ' + list.ListItems(i)->SubItems(2);
        return rows.join(u", "_s);
    }
};

TEST_F(TillWindowsTest, DepositWindowFromTheContractTakesOnePaymentAndGivesTheStatusBack)
{
    // The earlier history, a deposit of 600 and a forfeit of 100. The new document is found later
    // by its ID being above 2.
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, DocumentNum, BookingNum, TransactionType, Price1, Price2, "
                      u"CreationTimeStamp) VALUES (1, 'R0001', 420, 3, 600, 0, #2026-03-01#), "
                      u"(2, 'R0002', 420, 6, 0, 100, #2026-03-02#)"_s);
    const auto w = depositWindow();
    TillTenderPanel& t = *w->tender;
    EXPECT_EQ(w->windowTitle(), u"Deposits"_s);
    EXPECT_EQ(w->txtSearchNumber1->text(), u"42"_s);
    EXPECT_EQ(w->txtSearchNumber2->text(), u"420"_s);
    EXPECT_EQ(w->txtCustomerDescription2->text(), u"ACME - Acme Builders"_s);
    EXPECT_FALSE(w->btnSearchBrowse1->isEnabled());
    EXPECT_EQ(w->txtRaised->text(), u"1000.00"_s);
    // The box shows the 600 paid less the 100 forfeited. The amount due is 1000 less the full 600,
    // so the forfeit does not raise it.
    EXPECT_EQ(w->txtPaid->text(), u"500.00"_s);
    EXPECT_EQ(t.txtPaymentDue->text(), u"400.00"_s);
    EXPECT_EQ(history(*w->lvDepositView), u"Deposit 600.00, Forfeit -100.00"_s);
    EXPECT_EQ(t.cboPaymentType->currentText(), u"Cash"_s);
    EXPECT_FALSE(w->btnAccept->isEnabled());

    // Leaving the box with a word is refused; 0 keeps Accept off.
    receive(t, "abc");
    test::prompts().expectMsgBox(u"Only numeric values can be entered into this field"_s).withTitle(u"Invalid Input"_s);
    // A false result holds the user in the box until the text is a number.
    EXPECT_FALSE(t.txtPaymentReceived_Validate());
    receive(t, "0");
    EXPECT_FALSE(w->btnAccept->isEnabled());

    // Enter in the box does nothing while Accept is off, and accepts once it is on.
    QTest::keyClick(t.txtPaymentReceived, Qt::Key_Return);
    // Still the two seeded documents, so the Enter key posted nothing.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 2);
    // 450 against 400 due gives 50 change. Only the 400 is posted: the deposit rises from 600 to
    // 1000 and the customer's balance falls from 500 to 100.
    receive(t, "450");
    EXPECT_EQ(t.txtChange->text(), u"50.00"_s);
    ASSERT_TRUE(w->btnAccept->isEnabled());
    test::prompts().expectMsgBox(u"Customer change : 50.00"_s).withTitle(u"Quellbay"_s);
    QTest::keyClick(t.txtPaymentReceived, Qt::Key_Return);

    const QString doc = u" FROM TransactionHeader WHERE TransactionType = 3 AND ID > 2"_s;
    EXPECT_EQ(number(u"SELECT Price1"_s + doc), 400.0);
    EXPECT_EQ(text(u"SELECT InvoiceNum"_s + doc), u"INV000042"_s);
    EXPECT_EQ(text(u"SELECT DocumentNum"_s + doc), w->SavedDocumentNumber());
    EXPECT_EQ(number(u"SELECT AmountPaid FROM Deposits WHERE ResNum = 420"_s), 1000.0);
    EXPECT_EQ(number(u"SELECT Balance FROM CustomerAccount WHERE Code = 'ACME'"_s), 100.0);
    // The window reports the contract's new status through the same field that brought in the old
    // one.
    EXPECT_EQ(w->Status, u"D"_s);
    EXPECT_FALSE(w->isVisible());
    // The slip on the screen, then the window emptied.
    ASSERT_EQ(m_slips.size(), 1);
    // On a string list, contains looks for an entry that is equal as a whole, so the document
    // number must stand as a text of its own on the slip.
    EXPECT_TRUE(m_slips[0].contains(w->SavedDocumentNumber())) << m_slips[0].join(u'|').toStdString();
    EXPECT_TRUE(w->txtSearchNumber1->text().isEmpty());
    EXPECT_EQ(t.txtPaymentReceived->text(), u"0.00"_s);
}

TEST_F(TillWindowsTest, DepositRefusalsLeaveTheEntries)
{
    ExecuteCompanySql(u"UPDATE Users SET Inactive = False"_s);
    POSParameter()->setForceSuggestedDeposit(true);
    // Plays a supervisor who cancels the sign-in. TillWindowFixture does not clear this hook, so
    // the test does it at the end.
    modalHook<frmAuth>() = [](frmAuth& dialog) { dialog.btnCancel_Click(); };
    const auto w = depositWindow();
    TillTenderPanel& t = *w->tender;

    // An underpayment of a customer bound to the deposit: the sign-in cancelled posts nothing.
    receive(t, "100");
    test::prompts().expectMsgBox(u"Supervisor permission needed for Payment received less than Payment due"_s);
    w->btnAccept_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    EXPECT_TRUE(w->btnAccept->isEnabled());

    // A failure inside the posting takes every write back and keeps Accept for another try.
    POSParameter()->setForceSuggestedDeposit(false);
    // The window still holds number 420, so the posting starts and then fails on the missing
    // booking.
    ExecuteCompanySql(u"DELETE FROM Bookings WHERE BookingNumber = 420"_s);
    test::prompts().expectMsgBox(ui::TextMatch::any()).withTitle(u"Quellbay"_s);
    w->btnAccept_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    // The balance is back at, or still on, its seeded 500; together with the empty document table
    // this shows that no part of the posting was kept.
    EXPECT_EQ(number(u"SELECT Balance FROM CustomerAccount WHERE Code = 'ACME'"_s), 500.0);
    EXPECT_TRUE(w->btnAccept->isEnabled());
    EXPECT_EQ(t.txtPaymentReceived->text(), u"100.00"_s);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(m_slips.isEmpty());
    modalHook<frmAuth>() = nullptr;
}

TEST_F(TillWindowsTest, WithoutAnOpenShiftBothTillWindowsWarnAndClose)
{
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False"_s);
    const QString warning = u"'Ann' , no shift has been opened yet.\r\n\r\nPlease consult your supervisor for "
                            u"further information."_s;
    frmPOSDeposits deposits;
    deposits.Form_Load();
    deposits.show();
    // The missing shift already shows after loading, as the choice of a contract is disabled; the
    // warning itself waits for the activation.
    EXPECT_FALSE(deposits.radGroup->isEnabled());
    test::prompts().expectMsgBox(warning).withTitle(u"Quellbay"_s);
    EXPECT_FALSE(deposits.Form_Activate());
    EXPECT_FALSE(deposits.isVisible());

    frmPOSDepartures departures;
    departures.Form_Load();
    departures.show();
    test::prompts().expectMsgBox(warning).withTitle(u"Quellbay"_s);
    EXPECT_FALSE(departures.Form_Activate());
    EXPECT_FALSE(departures.isVisible());
}

TEST_F(TillWindowsTest, DepartureWindowFromTheContractSettlesTheDue)
{
    const auto w = departureWindow();
    TillTenderPanel& t = *w->tender;
    EXPECT_EQ(w->windowTitle(), u"Contract Payments"_s);
    EXPECT_EQ(w->txtSearchNumber->text(), u"42"_s);
    EXPECT_EQ(w->txtSearchDescription->text(), u"ACME - Acme Builders"_s);
    EXPECT_FALSE(w->btnBrowse->isEnabled());
    EXPECT_FALSE(w->radGroup->isEnabled());
    EXPECT_TRUE(w->btnReset->isHidden());
    // The due is read from the panel and not written here as a figure, so the test holds for
    // whatever the contract comes to. It must not be zero, or the checks on card and change would
    // prove nothing.
    const QString due = t.txtPaymentDue->text();
    ASSERT_NE(due, u"0.00"_s);
    EXPECT_GT(w->lvAccountView->ListItemCount(), 0);

    // A card is taken for the amount due; back on cash the box starts at 0.00.
    t.cboPaymentType->setCurrentIndex(1);
    EXPECT_EQ(t.txtPaymentReceived->text(), due);
    EXPECT_TRUE(w->btnAccept->isEnabled());
    t.cboPaymentType->setCurrentIndex(0);
    EXPECT_EQ(t.txtPaymentReceived->text(), u"0.00"_s);
    EXPECT_FALSE(w->btnAccept->isEnabled());

    const Currency dueAmount = *Currency::parse(due);
    // Always 100 more than the due: if the due were 250.00, the customer would hand over 350.00.
    const QString tendered = (dueAmount + test::money("100")).toFixed(2);
    // The byte array is a temporary that lives until the end of this statement, so the pointer
    // stays valid for the whole call.
    receive(t, tendered.toUtf8().constData());
    EXPECT_EQ(t.txtChange->text(), u"100.00"_s);
    test::prompts().expectMsgBox(Captions()->CustomerCaption() + u" change : 100.00"_s).withTitle(u"Quellbay"_s);
    w->btnAccept_Click();
    // The document and the booking both take the amount due; the 100 handed back as change appears
    // in neither.
    EXPECT_EQ(number(u"SELECT Price1 FROM TransactionHeader WHERE TransactionType = 1"_s), dueAmount.toDouble());
    EXPECT_EQ(number(u"SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 420"_s), dueAmount.toDouble());
    EXPECT_EQ(m_slips.size(), 1);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(TillWindowsTest, DepartureWindowFromTheToolbarNeedsAContract)
{
    // No contract fields are set before loading, which is how the window opens from the toolbar.
    frmPOSDepartures w;
    w.Form_Load();
    EXPECT_EQ(w.lvAccountView->ListItemCount(), 0);
    EXPECT_FALSE(w.tender->cboPaymentType->isEnabled());
    EXPECT_FALSE(w.btnReset->isEnabled());
    // Without the contract's number an amount received never enables Accept.
    w.tender->txtPaymentReceived->setText(u"50"_s);
    EXPECT_FALSE(w.btnAccept->isEnabled());
    // Entering the number is enough to open up the payment fields and Reset; no search button is
    // needed.
    w.txtSearchNumber->setText(u"42"_s);
    EXPECT_TRUE(w.tender->cboPaymentType->isEnabled());
    EXPECT_TRUE(w.btnReset->isEnabled());
    // A different amount from before, so that the text really changes and Accept is judged again,
    // now with a contract number present.
    w.tender->txtPaymentReceived->setText(u"60"_s);
    EXPECT_TRUE(w.btnAccept->isEnabled());
    w.btnReset_Click();
    EXPECT_TRUE(w.txtSearchNumber->text().isEmpty());
    EXPECT_FALSE(w.btnAccept->isEnabled());
}

// From the toolbar the cashier picks the contract from the list of deposits still due; picking
// the one on screen again changes nothing.
TEST_F(TillWindowsTest, ContractsPickedFromTheListsOfTheToolbarWindows)
{
    // Counts how often the list was opened. Without it, an unchanged window could also mean that
    // the second click did nothing at all.
    int picks = 0;
    modalHook<frmSelectAgent>() = [&picks](frmSelectAgent& list) {
        ++picks;
        // A failed ASSERT only leaves this callback, so on an empty list no row is selected and
        // accept is not clicked.
        ASSERT_GT(list.lvAgents->topLevelItemCount(), 0) << list.ItemType.value().toStdString();
        list.lvAgents->setCurrentItem(list.lvAgents->topLevelItem(0));
        list.btnAccept_Click();
    };
    frmPOSDeposits deposits;
    // A contract saved without a description is listed all the same.
    ExecuteCompanySql(u"UPDATE Groups SET Description = Null"_s);
    deposits.Form_Load();
    EXPECT_FALSE(deposits.tender->txtPaymentReceived->isEnabled());
    deposits.btnSearchBrowse1_Click();
    EXPECT_EQ(deposits.txtSearchNumber1->text(), u"42"_s);
    EXPECT_EQ(deposits.txtSearchNumber2->text(), u"420"_s);
    // The selected number is the container booking, not the contract's own number 42.
    EXPECT_EQ(deposits.SelectedNumber(), 420);
    EXPECT_EQ(deposits.txtCustomerDescription1->text(), u"ACME - Acme Builders"_s);
    EXPECT_EQ(deposits.tender->txtPaymentDue->text(), u"400.00"_s);
    EXPECT_TRUE(deposits.tender->txtPaymentReceived->isEnabled());
    deposits.tender->txtPaymentReceived->setText(u"50"_s);
    // Picks contract 42 a second time. The 50 already entered and the enabled Accept must survive,
    // since choosing a new contract would start the entry afresh.
    deposits.btnSearchBrowse1_Click();
    EXPECT_EQ(picks, 2);
    EXPECT_EQ(deposits.tender->txtPaymentReceived->text(), u"50"_s);
    EXPECT_TRUE(deposits.btnAccept->isEnabled());

    // The contract on rent with a balance, invoiced: listed as 000042, with no departed-status box.
    ExecuteCompanySql(u"UPDATE Groups SET Status = 'L', InvoiceNum = 'INV9'"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET Status = 'L'"_s);
    frmPOSDepartures departures;
    departures.Form_Load();
    // The time frame is chosen before browsing, because it decides which contracts the list
    // offers.
    departures.optTimeFrame[2]->setChecked(true);
    departures.btnBrowse_Click();
    EXPECT_EQ(departures.txtSearchNumber->text(), u"42"_s);
    EXPECT_EQ(departures.txtSearchNumber2->text(), u"420"_s);
    EXPECT_EQ(departures.txtSearchDescription->text(), u"ACME - Acme Builders"_s);
    EXPECT_TRUE(departures.chkStatus->isHidden());
    EXPECT_GT(departures.lvAccountView->ListItemCount(), 0);
    EXPECT_TRUE(departures.btnReset->isEnabled());
    // The callback refers to the local counter, so it must not outlive the test.
    modalHook<frmSelectAgent>() = nullptr;
}

// Another workstation pays the same contract after this one has shown its figures: both
// payments count in the deposit and in the booking's receipt total.
TEST_F(TillWindowsTest, TwoConnectionsPayingOneContractBothCount)
{
    // The figures on screen are read now, before the other payments, and are out of date by the
    // time this window posts.
    const auto w = depositWindow();
    EXPECT_EQ(w->tender->txtPaymentDue->text(), u"400.00"_s);

    // Keeps hold of the first connection while a second one to the same database file takes its
    // place, so that the payments below come from another workstation.
    const db::ConnectionPtr here = CompanyConnection();
    CompanyConnection() = db::openFileDatabase(here->path(), test::companyDatabasePassword());
    DepositPaymentInput other;
    other.CustomerText = u"ACME - Acme Builders"_s;
    other.ContractNumber = 42;
    other.BookingNumber = 420;
    other.PaymentDate = DateTime::fromDate(QDate(2026, 3, 12));
    other.PaymentReceived = test::money("150");
    // Posts 150 without a window, through the second connection.
    ASSERT_FALSE(DepositPayment::Post(other).NoShift);
    DeparturePaymentInput settle;
    settle.CustomerText = other.CustomerText;
    settle.ContractNumber = 42;
    settle.BookingNumber = 420;
    settle.PaymentDate = other.PaymentDate;
    // Only 30 of the 1000 due is paid; a part payment is not refused here.
    settle.PaymentDue = test::money("1000");
    settle.PaymentReceived = test::money("30");
    ASSERT_EQ(DeparturePayment::Post(settle).Refused, DeparturePaymentResult::Refusal::None);
    // The second connection is closed before the first is put back, so the window posts through
    // the one it was opened with.
    CompanyConnection()->close();
    CompanyConnection() = here;

    receive(*w->tender, "200");
    w->btnAccept_Click();
    // 600 + 150 + 200. Working from the 600 shown on the screen would give 800 and lose the
    // payment of 150.
    EXPECT_EQ(number(u"SELECT AmountPaid FROM Deposits WHERE ResNum = 420"_s), 950.0);
    // The two deposit payments, 150 + 200. The 30 is a contract payment and is not counted here.
    EXPECT_EQ(number(u"SELECT DepositPaid FROM Bookings WHERE BookingNumber = 420"_s), 350.0);
    // The receipt total takes in all three payments, 150 + 30 + 200.
    EXPECT_EQ(number(u"SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 420"_s), 380.0);
}

// The panel on its own, as the deposit and the departure windows carry it: 120.00 due.
TEST_F(TillWindowsTest, EachTillCopyOfThePanelShowsItsFieldsChangeAndAccept)
{
    // Leaves only the entry type seeded next, so that the label can show nothing but the branch's
    // own.
    ExecuteCompanySql(u"DELETE FROM CashbookEntryType"_s);
    ExecuteCompanySql(u"INSERT INTO CashbookEntryType (EntryType, Description, DC, CBAcc) VALUES "
                      u"(1, 'Cash Takings', 'D', '8400001')"_s);
    CurrentBranchDetails().CBETCash = 1;
    PastelParameters() = std::make_unique<clsPastelParameter>();
    const struct {
        const char* name;
        TenderPanelOptions options;
        const char* changeAfterZero;   // the deposit copy keeps the change shown before
    } copies[] = {{"departure", TenderPanelOptions::Departure(), "0.00"}, {"deposit", TenderPanelOptions::Deposit(), "30.00"}};
    for (const auto& copy : copies) {
        // Declared first so that it is destroyed last. The button and the panel are its children
        // but also live on the stack; if the parent went first, Qt would delete them a second
        // time.
        QWidget window;
        QPushButton accept(&window);
        TillTenderPanel t(copy.options, {u"lblPayment"_s, u"cards"_s, u"banks"_s, u"lblDue"_s, u"PAYMENT DUE"_s}, &window);
        t.btnAccept = &accept;
        // Answers for the surrounding window that a contract has been chosen; without one, Accept
        // would stay off for any amount.
        t.searchNumberPresent = [] { return true; };
        window.show();
        PastelParameters()->setUseCBAccPayments(false);
        // The lists are filled before Clear, and the same pair is run after each change of the
        // settings below so that the panel takes them up.
        t.FillLists();
        t.Clear();
        EXPECT_EQ(t.lblCBET->text(), u"0"_s) << copy.name;
        t.txtPaymentDue->setText(u"120.00"_s);

        // The order of the amounts matters. 150 against 120 due gives 30.00 change; the 0 and -5
        // that follow show whether a copy resets that figure, as the departure copy does, or
        // leaves it standing, as the deposit copy does. The exact 120 brings both to 0.00.
        const struct {
            const char* received;
            const char* change;
            bool accepts;
        } amounts[] = {{"150", "30.00", true}, {"0", copy.changeAfterZero, false}, {"-5", copy.changeAfterZero, false},
                       {"120", "0.00", true}};
        for (const auto& a : amounts) {
            t.txtPaymentReceived->setText(QString::fromUtf8(a.received));
            EXPECT_EQ(t.txtChange->text(), QString::fromUtf8(a.change)) << copy.name << ' ' << a.received;
            EXPECT_EQ(accept.isEnabled(), a.accepts) << copy.name << ' ' << a.received;
        }

        // A number left over from the first payment type, to show that changing the type empties
        // the box.
        t.txtPaymentNumber1->setText(u"991"_s);
        t.cboPaymentType->setCurrentIndex(2);
        EXPECT_EQ(t.lblPaymentNumber1->text(), u"Cheque Number :"_s);
        EXPECT_TRUE(t.txtPaymentNumber1->isVisible() && t.txtPaymentNumber1->text().isEmpty()) << copy.name;
        EXPECT_FALSE(t.lblPaymentNumber2->isVisible() || t.cardTypes->isVisible() || t.bankTypes->isVisible());
        t.cboPaymentType->setCurrentIndex(3);
        EXPECT_EQ(t.lblPaymentNumber2->text(), u"Bank Type :"_s);
        // For a bank payment, the second field is a list of banks in place of the number box or
        // the card list.
        EXPECT_TRUE(t.bankTypes->isVisible() && !t.cardTypes->isVisible() && !t.txtPaymentNumber2->isVisible());
        EXPECT_EQ(t.bankTypes->currentText(), u"ABSA"_s);

        // The branch's entry type only while payments are posted under one and Xero is off.
        PastelParameters()->setUseCBAccPayments(true);
        t.FillLists();
        t.Clear();
        EXPECT_EQ(t.lblCBET->text(), u"1"_s) << copy.name;
        EXPECT_EQ(t.lblCBDescription->text(), u"Cash Takings"_s) << copy.name;
        XeroInterface() = true;
        t.FillLists();
        t.Clear();
        EXPECT_EQ(t.lblCBET->text(), u"0"_s) << copy.name;
        EXPECT_TRUE(t.lblCBDescription->text().isEmpty()) << copy.name;
        // Switched off again for the next round of the loop, which starts by expecting entry type
        // 0, and for the tests that follow.
        XeroInterface() = false;
    }
    PastelParameters().reset();
}

// The refund tender dialog, its caller's entry type 7 against the branch's 1 (cash) and 2 (card).
class SelectCashbookTest : public test::PosFixture {
protected:
    void SetUp() override
    {
        PosFixture::SetUp();
        ExecuteCompanySql(u"DELETE FROM CashbookEntryType"_s);
        ExecuteCompanySql(u"INSERT INTO CashbookEntryType (EntryType, Description, DC, CBAcc) VALUES "
                          u"(1, 'Cash Takings', 'D', '8400001'), (2, 'Card Takings', 'D', '8400002'), "
                          u"(7, 'Refunds', 'C', '8500000')"_s);
        // Entry type 7 is left out of the branch's settings, so a result of 7 can only have come
        // from the caller.
        CurrentBranchDetails().CBETCash = 1;
        CurrentBranchDetails().CBETCreditCard = 2;
    }
    void TearDown() override
    {
        CurrentBranchDetails() = {};
        modalHook<frmSelectCashbook>() = nullptr;
    }
};

// The entry type given by the caller holds as long as the payment type is left alone; choosing
// another type switches to the branch's own. Opened with 7, a dialog accepted at once returns 7,
// one changed to cash returns 1 and one changed to card returns 2.
TEST_F(SelectCashbookTest, WhatTheDialogHandsBack)
{
    const struct {
        const char* name;
        std::int32_t kind;
        // What the user does in the open dialog; it runs after the opening values have been noted.
        std::function<void(frmSelectCashbook&)> user;
        bool cancelled;
        std::int32_t tender;
        std::int16_t entryType;
        const char* description;
        const char* cardType;
    } cases[] = {
        {"accepted at once", 0, [](frmSelectCashbook& d) { d.btnAccept_Click(); }, false, 0, 7, "Refunds", ""},
        {"changed to cash", 2,
         [](frmSelectCashbook& d) {
             d.tender->cboPaymentType->setCurrentIndex(0);
             d.btnAccept_Click();
         },
         false, 0, 1, "Cash Takings", ""},
        {"a typed card type", 0,
         [](frmSelectCashbook& d) {
             d.tender->cboPaymentType->setCurrentIndex(1);
             // Typed into the list's edit field and not chosen from it, and handed back exactly as
             // typed.
             d.tender->cardTypes->setEditText(u"Maestro"_s);
             d.tender->txtPaymentNumber1->setText(u"4111"_s);
             d.btnAccept_Click();
         },
         false, 1, 2, "Card Takings", "Maestro"},
        {"cancelled", 3,
         [](frmSelectCashbook& d) {
             // Changes the type first, so that there is something for the cancel to discard.
             d.tender->cboPaymentType->setCurrentIndex(1);
             d.btnCancel_Click();
         },
         true, 0, 0, "", ""},
    };
    for (const auto& c : cases) {
        // These stay unset until the dialog opens, so a dialog that never appeared fails the
        // checks instead of passing on empty text.
        std::optional<QString> shownDue, shownType, shownEntry;
        modalHook<frmSelectCashbook>() = [&](frmSelectCashbook& d) {
            shownDue = d.tender->txtPaymentDue->text();
            shownType = d.tender->cboPaymentType->currentText();
            shownEntry = d.tender->lblCBET->text();
            c.user(d);
        };
        const TenderDialogResult r = AskRefundTender(nullptr, 7, c.kind, u"250"_s);
        // The caller's 250 is shown with two decimals.
        EXPECT_EQ(shownDue, u"250.00"_s) << c.name;
        EXPECT_EQ(shownType, SaleTender::PaymentTypes()[c.kind]) << c.name;
        EXPECT_EQ(shownEntry, u"7"_s) << c.name;
        EXPECT_EQ(r.cancelled, c.cancelled) << c.name;
        // After a cancel only the flag is checked; the remaining values in that row of the table
        // are placeholders.
        if (c.cancelled)
            continue;
        EXPECT_EQ(r.tender, c.tender) << c.name;
        EXPECT_EQ(r.entryType, c.entryType) << c.name;
        EXPECT_EQ(r.description, QString::fromUtf8(c.description)) << c.name;
        EXPECT_EQ(r.cardType, QString::fromUtf8(c.cardType)) << c.name;
    }
}

} // namespace
} // namespace qb

/*
 * Drives the window that adds and edits work orders by calling its handlers directly and checking
 * its controls, the work order object and the stored rows. Other windows are replaced by global
 * hooks, message boxes are announced before the press that raises them, and printing goes to a
 * preview callback. A test sets the branch and settings first, then opens the window, because
 * opening decides type, locks, customer and printer lists. Hooks that capture a test's local
 * variables have to be cleared before those variables go.
 */
#include "workorders/windows/frmAddWorkOrder/frmAddWorkOrder.h"

#include "bookings/BookingFixture.h"
#include "controls/ComboBox.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/clsPastelParameter.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/Workstation.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmAuth.h"
#include "core/windows/frmCustomersKestra.h"
#include "items/windows/frmSelectItemListView.h"
#include "support/ScriptedPromptsFixture.h"
#include "workorders/clsWorkOrder.h"
#include "workorders/windows/frmJobCard/JobCardWindowInstall.h"
#include "workorders/windows/frmWorkOrderPayment.h"
#include "workorders/windows/WorkOrderCreditNoteInstall.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Each number serves both as the user's branch ID and as the Colour of the Branch row, which is
// also the colour the window is expected to show.
constexpr std::int32_t Workshop = 100;   // a maintenance branch
constexpr std::int32_t Town = 200;       // an ordinary branch
constexpr std::int32_t Village = 300;    // another ordinary branch

// Ann at the workshop; the cash-sales account CASH and the corporate customer CORP.
class AddWorkOrderWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        ExecuteCompanySql(u"DELETE FROM Branch"_s);
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country, IsMaintenanceBranch, MaintSupplierCode) VALUES "
                          "(100, 'Paarl', 'Winelands', True, ''), (200, 'George', '', False, 'MNT01'), "
                          "(300, 'Knysna', 'Garden Route', False, '')"_s);
        ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('MNT01', 'Cape Trailer Repairs')"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, IsCorporateCustomer, CreditLimit) VALUES "
                          "('CASH', 'Cash Sales', False, 0), ('CORP', 'Big Co', True, 1000)"_s);
        // Has to follow the inserts, since it loads the branches from the table just filled.
        LoadBranchTable();
        CurrentUser()->setBranchID(Workshop);
        // A global object, made anew for each test and released in TearDown so that a changed cash
        // account does not reach the next test.
        PastelParameters() = std::make_unique<clsPastelParameter>();
        PastelParameters()->setCashSalesAcc(u"CASH"_s);
        // The first name is preselected as report printer and the second as till printer. The last
        // stays empty here; tests that print set it to Screen Print.
        WorkstationPrinters() = {u"Office"_s, u"Slip"_s, u"PDF"_s, QString()};
    }

    void TearDown() override
    {
        PastelParameters().reset();
        // The job card hooks capture local variables by reference, so one left in place would
        // point at a finished test's stack.
        jobCardWindow() = nullptr;
    }

    // The window works on the caller's object itself and writes to it, for example the last job
    // number, so the work order must outlive the window. The tests therefore declare it first.
    void open(frmAddWorkOrder& window, clsWorkOrder& workOrder)
    {
        window.setWorkOrder(workOrder);
        window.Form_Load();
        window.Form_Activate();
    }

    // A stored work order, loaded as the list loads it.
    clsWorkOrder stored(std::int32_t number, const QString& assignments)
    {
        // The row starts with plain values and the assignments follow as an UPDATE, so a test can
        // override Status, WOType or BranchID without naming a column twice in one INSERT. At
        // least one assignment is needed, or the SQL is incomplete.
        ExecuteCompanySql(u"INSERT INTO WorkOrderHeader ([Number], Status, WOType, BranchID) VALUES ("_s
                          + QString::number(number) + u", 'New', 'External', 100)"_s);
        ExecuteCompanySql(u"UPDATE WorkOrderHeader SET "_s + assignments + u" WHERE [Number] = "_s
                          + QString::number(number));
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM WorkOrderHeader WHERE [Number] = "_s
                                                             + QString::number(number),
                                                         db::CursorType::Static, db::LockType::ReadOnly);
        clsWorkOrder workOrder;
        // Reads its fields from the open recordset, so the close comes afterwards.
        workOrder.GetWorkOrderHeader(*rs);
        rs->close();
        return workOrder;
    }

    // Reads the database afresh, so a check on it shows what was saved and not what the window or
    // object holds. A number without a row gives an empty Variant.
    static Variant column(std::int32_t number, const QString& name)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT "_s + name + u" FROM WorkOrderHeader WHERE [Number] = "_s
                                                             + QString::number(number),
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // The value is taken before the recordset is closed.
        const Variant v = rs->eof() ? Variant() : rs->field(0).value();
        rs->close();
        return v;
    }

    static void settings(bool openAtBranch, bool onSite)
    {
        Parameters()->setOpenWorkOrderAtBranch(openAtBranch);
        Parameters()->setOnSiteMaintenance(onSite);
    }

    // A new external work order for CASH on the item TRL1, ready to save.
    void fillExternal(frmAddWorkOrder& window)
    {
        // The customer is not set here: it comes from the cash account that opening the window
        // fills in.
        window.txtItemCode->setText(u"TRL1"_s);
        window.txtItemDescription->setText(u"Customer's trailer"_s);
    }
};

TEST_F(AddWorkOrderWindowTest, NewAtAMaintenanceBranchIsExternalForTheCashAccount)
{
    clsWorkOrder workOrder;
    frmAddWorkOrder window;
    open(window, workOrder);
    EXPECT_EQ(window.windowTitle(), u"Add Work Order"_s);
    EXPECT_EQ(window.cboWOType->currentText(), u"External"_s);
    // At a maintenance branch the type is fixed, so the user cannot change it.
    EXPECT_TRUE(window.cboWOType->Locked());
    EXPECT_EQ(window.txtCustomerCode->text(), u"CASH"_s);
    EXPECT_EQ(window.txtCustomerDesc->text(), u"Cash Sales"_s);
    EXPECT_EQ(workOrder.CustCode(), u"CASH"_s);
    EXPECT_TRUE(window.IsCashCustomer);
    // For the cash customer the box is cleared and disabled together; another customer gets it
    // ticked.
    EXPECT_FALSE(window.chkMultipleInvoices->isChecked());
    EXPECT_FALSE(window.chkMultipleInvoices->isEnabled());
    EXPECT_FALSE(window.btnCreditNote->isHidden());
    EXPECT_FALSE(window.btnPayment->isEnabled());
    EXPECT_EQ(window.txtItemCode->text(), u"Enter/Select"_s);
    EXPECT_EQ(window.cboBranches->itemText(0), u"All Branches,  All Branches"_s);
    // After the entry for all branches the cities run George, Knysna, Paarl, so index 1 is Town, 2
    // is Village and 3 is Workshop; later tests rely on these positions. George has no country, so
    // its text is the city alone.
    EXPECT_EQ(window.cboBranches->itemText(1), u"George"_s);   // by city
    EXPECT_EQ(window.cboBranches->itemText(3), u"Paarl,  Winelands"_s);
    EXPECT_EQ(window.shapeBranchColour(), Workshop);
    EXPECT_EQ(window.lblCurrentJob->text(), u"1"_s);
    // Opening a new order numbers its first job in the object too, not just on the label.
    EXPECT_EQ(workOrder.LastJobNumber(), 1);
    EXPECT_EQ(window.cboReportPrinter->currentText(), u"Office"_s);
    EXPECT_EQ(window.cboPOSPrinter->currentText(), u"Slip"_s);
}

TEST_F(AddWorkOrderWindowTest, NewAtAnOrdinaryBranchWithoutBranchSettingsIsInternal)
{
    CurrentUser()->setBranchID(Town);
    clsWorkOrder workOrder;
    frmAddWorkOrder window;
    open(window, workOrder);
    EXPECT_EQ(window.cboWOType->currentText(), u"Internal"_s);
    EXPECT_TRUE(window.cboWOType->Locked());
    EXPECT_TRUE(window.chkMultipleInvoices->isChecked());
    EXPECT_TRUE(window.btnCreditNote->isHidden());
    // With a locked type there is nothing to choose, and the item box is locked as well, so an
    // item has to come from the list.
    EXPECT_TRUE(window.txtItemCode->Locked());
    EXPECT_FALSE(window.txtCustomerDesc->isEnabled());
    EXPECT_FALSE(window.btnJobCard->isEnabled());

    // With on-site maintenance the user chooses; Internal takes the branch's maintenance supplier.
    settings(false, true);
    clsWorkOrder onSite;
    frmAddWorkOrder chooser;
    open(chooser, onSite);
    EXPECT_FALSE(chooser.cboWOType->Locked());
    EXPECT_EQ(chooser.cboWOType->currentText(), u"Internal"_s);
    // Internal is already showing, so choosing it again would change nothing. Moving to index 1
    // and back makes a real change, and that change fills in the maintenance supplier of Town and
    // empties the customer.
    chooser.cboWOType->setCurrentIndex(1);
    chooser.cboWOType->setCurrentIndex(0);
    EXPECT_EQ(chooser.txtSupplierCode->text(), u"MNT01"_s);
    EXPECT_EQ(chooser.lblSupplierDesc->text(), u"Cape Trailer Repairs"_s);
    EXPECT_TRUE(chooser.txtCustomerCode->text().isEmpty());
    EXPECT_FALSE(chooser.IsCashCustomer);
    // Leaving Internal brings the cash account back as customer, so the emptied code of the step
    // before does not linger.
    chooser.cboWOType->setCurrentIndex(2);
    EXPECT_EQ(chooser.cboWOType->currentText(), u"External"_s);
    EXPECT_EQ(chooser.txtCustomerCode->text(), u"CASH"_s);
    EXPECT_TRUE(chooser.txtItemCode->Locked());
}

TEST_F(AddWorkOrderWindowTest, WithoutACashSalesAccountTheCustomerStartsEmpty)
{
    PastelParameters()->setCashSalesAcc(QString());
    clsWorkOrder workOrder;
    frmAddWorkOrder window;
    open(window, workOrder);
    // No cash account means no default customer. The order is then not a cash one and the multiple
    // invoices box is ticked, yet still disabled.
    EXPECT_TRUE(window.txtCustomerCode->text().isEmpty());
    EXPECT_FALSE(window.IsCashCustomer);
    EXPECT_TRUE(window.chkMultipleInvoices->isChecked());
    EXPECT_FALSE(window.chkMultipleInvoices->isEnabled());
}

TEST_F(AddWorkOrderWindowTest, StoredWorkOrderShowsItsFiguresAndLocks)
{
    clsWorkOrder workOrder =
        stored(4, u"CustCode = 'CASH', InvoiceAmount = 100, Payment = 40, Status = 'Completed', ItemID = 'TRL1'"_s);
    frmAddWorkOrder window;
    open(window, workOrder);
    EXPECT_EQ(window.windowTitle(), u"Edit Work Order"_s);
    EXPECT_EQ(window.lblDue->text(), u"60.00"_s);
    EXPECT_EQ(window.lblWOTotal->text(), u"100.00"_s);
    EXPECT_TRUE(window.btnPayment->isEnabled());
    EXPECT_TRUE(window.btnSelectCustomer->isHidden());

    // 100 invoiced less 100 paid leaves nothing due, so payment is disabled although the order is
    // otherwise like the first.
    clsWorkOrder paid = stored(5, u"CustCode = 'CASH', InvoiceAmount = 100, Payment = 100, Status = 'Completed'"_s);
    frmAddWorkOrder second;
    open(second, paid);
    EXPECT_FALSE(second.btnPayment->isEnabled());

    clsWorkOrder cancelled = stored(6, u"Status = 'Cancelled'"_s);
    frmAddWorkOrder third;
    open(third, cancelled);
    EXPECT_FALSE(third.btnAccept->isEnabled());
    EXPECT_FALSE(third.btnJobCard->isEnabled());

    // The label is chosen each time the window is activated, so a second Form_Activate is enough
    // to pick up the changed setting without loading again.
    Parameters()->setThisDatabaseManages(4);
    third.Form_Activate();
    EXPECT_EQ(third.lblPlantNumber->text(), u"Suit Color"_s);
}

TEST_F(AddWorkOrderWindowTest, ABranchTheUserMayNotChooseTurnsBackToTheUsersBranch)
{
    CurrentUser()->setBranchID(Town);
    // The order is stored at Village while the user belongs to Town. Opening must already put the
    // choice back to index 1, not only a later change by hand.
    clsWorkOrder workOrder = stored(4, u"BranchID = 300, WOType = 'Internal'"_s);
    frmAddWorkOrder window;
    open(window, workOrder);
    EXPECT_EQ(window.cboBranches->currentIndex(), 1);
    EXPECT_EQ(window.shapeBranchColour(), Town);
    window.cboBranches->setCurrentIndex(3);   // the workshop may always be chosen
    EXPECT_EQ(window.shapeBranchColour(), Workshop);
    // Village is refused at once: both the selected index and the colour are back at Town when the
    // call returns.
    window.cboBranches->setCurrentIndex(2);
    EXPECT_EQ(window.cboBranches->currentIndex(), 1);
    EXPECT_EQ(window.shapeBranchColour(), Town);
}

TEST_F(AddWorkOrderWindowTest, QuotationCannotBeRequiredOnAnOnSiteInternalOrder)
{
    CurrentUser()->setBranchID(Town);
    settings(true, true);
    clsWorkOrder workOrder;
    frmAddWorkOrder window;
    open(window, workOrder);
    window.chkQuote->setChecked(true);
    EXPECT_EQ(window.btnJobCard->text(), u"Quotation Processing"_s);   // External first
    window.chkQuote->setChecked(false);
    // The box is unticked before the type changes, so the next tick is tested on an Internal order
    // alone. That tick is undone and the button keeps its job card text.
    window.cboWOType->setCurrentIndex(0);
    window.chkQuote->setChecked(true);
    EXPECT_FALSE(window.chkQuote->isChecked());
    EXPECT_EQ(window.btnJobCard->text(), u"Job Card Processing"_s);
}

TEST_F(AddWorkOrderWindowTest, QuantityAndFiguresThatAreNoNumberAreRefused)
{
    clsWorkOrder workOrder;
    frmAddWorkOrder window;
    open(window, workOrder);
    // The expectation is set before the text, because the box's change handler raises the message
    // at once. The refused 12a is then replaced by 0.00.
    test::prompts().expectMsgBox(u"Numerical value required!"_s).withTitle(u"Quellbay"_s);
    window.txtQuantity->setText(u"12a"_s);
    EXPECT_EQ(window.txtQuantity->text(), u"0.00"_s);

    // A figure read back that is no number saves nothing.
    fillExternal(window);
    // Saving reads the paid figure back from this label, so spoiling the label is enough to make
    // it fail.
    window.lblPaid->setText(u"abc"_s);
    test::prompts().expectMsgBox(u"Numerical value required!"_s);
    window.btnAccept_Click();
    // The figures are checked ahead of all writing: the order gets no number, and neither the
    // header nor the customer's item is stored.
    EXPECT_TRUE(workOrder.IsNew());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM WorkOrderHeader"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ExternalItem"_s), 0);
}

TEST_F(AddWorkOrderWindowTest, BoxesTakeNoMoreThanTheirColumnsHold)
{
    // The window is neither given a work order nor loaded, so the limits must be set by its
    // construction.
    frmAddWorkOrder window;
    EXPECT_EQ(window.txtCustomerDesc->maxLength(), 40);
    EXPECT_EQ(window.txtEmail->maxLength(), 50);
    EXPECT_EQ(window.txtPhone->maxLength(), 16);
}

TEST_F(AddWorkOrderWindowTest, AcceptRefusesInOrderThenSaves)
{
    // Without this flag CORP would pass the order number check and the second case below would not
    // be refused.
    ExecuteCompanySql(u"UPDATE CustomerMaster SET OrderNumberRequired = True WHERE Number = 'CORP'"_s);
    // Each case passes the checks before the one it names, so the messages also show their order:
    // customer, order number, item. The placeholder Enter/Select counts as no item, just like an
    // empty box.
    const struct {
        const char* customer;
        const char* item;
        const char* message;
    } refusals[] = {
        {"", "TRL1", "Customer Code Required"},
        {"CORP", "TRL1", "Order Number Required."},
        {"CASH", "Enter/Select", "Enter or Select External Item code."},
        {"CASH", "", "Enter or Select External Item code."},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.message);
        // A fresh order and window for each case keep one refusal from affecting the next.
        clsWorkOrder workOrder;
        frmAddWorkOrder window;
        open(window, workOrder);
        window.txtCustomerCode->setText(QString::fromUtf8(r.customer));
        window.txtItemCode->setText(QString::fromUtf8(r.item));
        test::prompts().expectMsgBox(QString::fromUtf8(r.message)).withTitle(u"Quellbay"_s);
        window.btnAccept_Click();
        EXPECT_TRUE(workOrder.IsNew());
    }
    CurrentUser()->setBranchID(Town);
    // On-site maintenance unlocks the type at Town, which allows the Internal order tested next.
    settings(false, true);
    clsWorkOrder internal;
    frmAddWorkOrder window;
    open(window, internal);
    // Away and back again, so that the supplier MNT01, checked after the save, is filled in by a
    // real change of type.
    window.cboWOType->setCurrentIndex(1);
    window.cboWOType->setCurrentIndex(0);
    test::prompts().expectMsgBox(u"Please Select the Internal Item code."_s);
    window.btnAccept_Click();
    EXPECT_TRUE(internal.IsNew());

    window.txtItemCode->setText(u"OWN1"_s);
    window.txtCustomerDesc->setText(u"ignored"_s);
    window.btnAccept_Click();
    // Stops the test here if nothing was saved, since the checks below look up the row by the new
    // number.
    ASSERT_FALSE(internal.IsNew());
    EXPECT_EQ(column(internal.WONumber(), u"WOType"_s).toString(), u"Internal"_s);
    EXPECT_EQ(column(internal.WONumber(), u"BranchID"_s).toInt32(), Town);
    EXPECT_EQ(column(internal.WONumber(), u"SupplierID"_s).toString(), u"MNT01"_s);
    EXPECT_TRUE(column(internal.WONumber(), u"Transferred"_s).toBool());
    EXPECT_EQ(window.txtWONumber->text(), QString::number(internal.WONumber()));
}

TEST_F(AddWorkOrderWindowTest, CashOutstandingWithNothingDueIsStoredInvoiced)
{
    // 50 invoiced less 50 paid leaves 0 due, so accepting turns the status into Invoiced without
    // the user choosing it.
    clsWorkOrder workOrder =
        stored(4, u"CustCode = 'CASH', InvoiceAmount = 50, Payment = 50, Status = 'Cash - Outstanding', ItemID = 'X'"_s);
    frmAddWorkOrder window;
    open(window, workOrder);
    window.btnAccept_Click();
    EXPECT_EQ(column(4, u"Status"_s).toString(), u"Invoiced"_s);
}

TEST_F(AddWorkOrderWindowTest, JobCardPathRecordsTheCustomersItemOnceAndRefreshes)
{
    int shown = 0;
    // Stands in for the job card window. It changes the work order as a finished job card would
    // and returns false, which means not cancelled.
    jobCardWindow() = [&shown](clsWorkOrder& wo) {
        ++shown;
        wo.setStatus(u"Invoiced"_s);
        wo.setInvoiceAmount(Currency::fromInt(80));
        // Nothing is left in progress, so the due figure is the invoiced 80 less 0 paid, 80.00.
        wo.setTotalAmount(Currency());
        return false;
    };
    clsWorkOrder workOrder;
    frmAddWorkOrder window;
    open(window, workOrder);
    fillExternal(window);
    window.btnJobCard_Click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ExternalItem WHERE CustCode = 'CASH' AND ItemCode = 'TRL1'"_s), 1);
    const std::int32_t number = workOrder.WONumber();
    // The new order was saved on the way to the job card, so it has a number without Accept being
    // pressed.
    ASSERT_NE(number, 0);
    EXPECT_EQ(window.lblStatus->text(), u"Invoiced"_s);
    EXPECT_EQ(window.lblInvAmount->text(), u"80.00"_s);
    EXPECT_EQ(window.lblDue->text(), u"80.00"_s);
    // The changes made by the job card are stored on its return, not left for a later Accept.
    EXPECT_EQ(column(number, u"Status"_s).toString(), u"Invoiced"_s);
    EXPECT_EQ(column(number, u"InvoiceAmount"_s).toCurrency(), Currency::fromInt(80));
    // Invoiced External: the descriptive fields open again, the work stays locked.
    EXPECT_FALSE(window.txtCustomerDesc->Locked());
    EXPECT_FALSE(window.txtItemCode->Locked());
    EXPECT_FALSE(window.btnSearchItem->isHidden());
    EXPECT_FALSE(window.cboBranches->Locked());
    EXPECT_TRUE(window.cboWOType->Locked());
    EXPECT_FALSE(window.btnJobCard->isEnabled());
    EXPECT_FALSE(window.txtQuantity->isEnabled());
    EXPECT_TRUE(window.btnPayment->isEnabled());
    // Accepting after the job card path goes through saving a second time. It must update the same
    // header and find the customer's item already recorded, so both counts stay at 1.
    window.btnAccept_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ExternalItem"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM WorkOrderHeader"_s), 1);
}

TEST_F(AddWorkOrderWindowTest, CancelledJobCardOnlyRecomputesPayment)
{
    clsWorkOrder workOrder = stored(4, u"CustCode = 'CASH', Status = 'Workshop', ItemID = 'TRL1', Remarks = 'kept'"_s);
    // Returning true means cancelled, though the object has been changed by then. The labels and
    // the stored row must keep the old status and amount.
    jobCardWindow() = [](clsWorkOrder& wo) {
        wo.setStatus(u"Completed"_s);
        wo.setInvoiceAmount(Currency::fromInt(30));
        return true;
    };
    frmAddWorkOrder window;
    open(window, workOrder);
    window.btnJobCard_Click();
    EXPECT_EQ(window.lblStatus->text(), u"Workshop"_s);
    EXPECT_EQ(window.lblInvAmount->text(), u"0.00"_s);
    EXPECT_TRUE(window.btnPayment->isEnabled());   // from the work order's 30.00 now invoiced
    EXPECT_EQ(column(4, u"Status"_s).toString(), u"Workshop"_s);
}

TEST_F(AddWorkOrderWindowTest, OnSiteInternalMarksItsItemWhileInTheWorkshop)
{
    CurrentUser()->setBranchID(Town);
    settings(false, true);
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Branch, OnHireMaintenance) VALUES ('OWN1', 'Mixer', 200, False)"_s);
    // Captured by reference, so one hook can report Workshop on the first press and Completed on
    // the second.
    QString next = u"Workshop"_s;
    jobCardWindow() = [&next](clsWorkOrder& wo) {
        wo.setStatus(next);
        return false;
    };
    clsWorkOrder workOrder;
    frmAddWorkOrder window;
    open(window, workOrder);
    window.txtItemCode->setText(u"OWN1"_s);
    window.btnJobCard_Click();
    // The mark is set on the company's own item in the Item table while the job is in the
    // workshop.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Item WHERE Code = 'OWN1' AND OnHireMaintenance = True"_s), 1);
    next = u"Completed"_s;
    window.btnJobCard->setEnabled(true);
    window.btnJobCard_Click();
    // Once the job card comes back as Completed, the same path takes the mark off again.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Item WHERE Code = 'OWN1' AND OnHireMaintenance = True"_s), 0);
}

TEST_F(AddWorkOrderWindowTest, QuotationAcceptanceAsksOnlyBeyondTheCreditLimit)
{
    // CORP has a limit of 1000 and no open amounts here, so the available credit in the text is
    // the whole limit.
    const QString question = u"Total Due Exceeds Credit Limit for Customer.\r\nAvailable Credit: 1000.00\r\n"
                             "Do you wish to Continue with the Transaction?"_s;
    // Stores a quotation for the given amount, presses the accept button and returns the status
    // then found in the database. The amount goes into the SQL as text, so 1000.01 is not rounded
    // by a floating-point step.
    const auto accept = [this](const QString& customer, const char* quoted) {
        // Static and raised before use, so the calls store orders 11, 12, 13 and so on and do not
        // collide on the number.
        static std::int32_t number = 10;
        ++number;
        clsWorkOrder workOrder = stored(number, u"CustCode = '"_s + customer + u"', Status = 'Quotation', "
                                                "QuotationAmount = "_s + QString::fromUtf8(quoted) + u", ItemID = 'X'"_s);
        frmAddWorkOrder window;
        open(window, workOrder);
        EXPECT_TRUE(window.btnQuotationAccepted->isEnabled());
        window.btnQuotationAccepted_Click();
        return column(number, u"Status"_s).toString();
    };
    // A limit of 0 means no limit: 5000 is accepted without a question.
    EXPECT_EQ(accept(u"CASH"_s, "5000"), u"Quotation Accepted"_s);   // limit 0
    EXPECT_EQ(accept(u"CORP"_s, "1000"), u"Quotation Accepted"_s);   // exactly the credit available
    // 1000.01 is one cent over the limit. Answering No ends it there, with the order still a
    // quotation.
    test::prompts().expectMsgBox(question).withTitle(u"Quellbay"_s).answer(ui::vbNo);
    EXPECT_EQ(accept(u"CORP"_s, "1000.01"), u"Quotation"_s);
    test::prompts().expectMsgBox(question).answer(ui::vbYes);
    // Answering Yes is not enough, as a supervisor must then sign in. Cancelling that window is
    // treated like a wrong password, and the status stays.
    modalHook<frmAuth>() = [](frmAuth& d) { d.btnCancel_Click(); };
    test::prompts().expectMsgBox(u"Invalid supervisor password."_s);
    EXPECT_EQ(accept(u"CORP"_s, "1000.01"), u"Quotation"_s);

    // The password rules are loosened so that the outcome depends on Sue's password and permission
    // alone.
    Parameters()->setPasswordLength(0);
    Parameters()->setPasswordForceStrong(false);
    Parameters()->setPasswordExpireDays(0);
    // Built before the insert below, which takes the bit of entry 12 from this table as Sue's only
    // permission.
    BuildPermissionTable();
    ExecuteCompanySql(u"INSERT INTO Users (UserName, FirstName, LastName, Password, Inactive, Active, TagCode, "
                      u"Permission, PasswordDateChange) VALUES ('Sue', 'Sue', 'Smith', '"_s
                      + clsUser::Encode(u"Sue3#"_s) + u"', False, True, '0', '"_s
                      + clsUser::ToBin(PermissionTable()[12].Bit) + u"', #3/1/2024#)"_s);
    // The hook types the plain password, while the Users row holds it encoded, so the window must
    // do the conversion for the sign-in to pass.
    modalHook<frmAuth>() = [](frmAuth& d) {
        d.findChild<TextBox*>(u"txtPassword"_s)->setText(u"Sue3#"_s);
        d.btnAccept_Click();
    };
    test::prompts().expectMsgBox(question).answer(ui::vbYes);
    EXPECT_EQ(accept(u"CORP"_s, "1000.01"), u"Quotation Accepted"_s);
    // The hook is global and would otherwise answer the sign-in window in later tests.
    modalHook<frmAuth>() = nullptr;
}

TEST_F(AddWorkOrderWindowTest, BlankJobCardOfAnUnsavedOrderNeedsACustomerASavedOnePrints)
{
    // With no cash account the new order has no customer, which is what the blank job card of an
    // unsaved order is refused for.
    PastelParameters()->setCashSalesAcc(QString());
    CurrentUser()->setBranchID(Town);
    clsWorkOrder internal;
    frmAddWorkOrder window;
    open(window, internal);
    test::prompts().expectMsgBox(u"Customer Code Required"_s).withTitle(u"Quellbay"_s);
    window.btnBlankJobCard_Click();
    EXPECT_TRUE(internal.IsNew());

    // Set before the second window is opened, because the printer lists are filled on opening.
    // Printing then reaches the previewer.
    WorkstationPrinters()[3] = u"Screen Print"_s;
    int shown = 0;
    report::setPreviewer([&shown](const report::PreviewRequest&) { ++shown; });
    // The customer is empty here as well, but the order already has a number, so the slip is
    // printed without a refusal.
    clsWorkOrder saved = stored(4, u"WOType = 'Internal', CustCode = ''"_s);
    frmAddWorkOrder second;
    open(second, saved);
    second.btnBlankJobCard_Click();
    // The double-click shows the slip only while its button is enabled.
    second.btnDisplay->setEnabled(false);
    second.lvJobCards_DblClick();
    // Cleared before the check, because the callback refers to the local counter. The count of 1
    // is the blank job card alone; the double-click added nothing.
    report::setPreviewer({});
    EXPECT_EQ(shown, 1);
}

TEST_F(AddWorkOrderWindowTest, CustomerChoiceRefusesTheInactiveAndSetsMultipleJobCards)
{
    CustomerBrowserProperties chosen;
    // Stands in for the customer browser. The cast assigns only the property part of the window,
    // so the test sets the choice without touching its controls.
    mainWindowTargets().showCustomerBrowser = [&chosen](frmCustomersKestra& browser) {
        EXPECT_FALSE(browser.EnableIsInactive);
        static_cast<CustomerBrowserProperties&>(browser) = chosen;
    };
    clsWorkOrder workOrder;
    frmAddWorkOrder window;
    open(window, workOrder);

    chosen.Number = u"CORP"_s;
    chosen.Description = u"Big Co"_s;
    chosen.Telephone = u"021 555"_s;
    chosen.email = u"a@big.co"_s;
    // Everything else about this choice is valid, so the refusal comes from the inactive flag
    // alone, and the customer code on the window stays CASH.
    chosen.IsInactive = true;
    test::prompts().expectMsgBox(
        u"Inactive Customers can not be selected. Change the customer to active before selecting."_s);
    window.btnSelectCustomer_Click();
    EXPECT_EQ(window.txtCustomerCode->text(), u"CASH"_s);
    EXPECT_FALSE(window.IsCashCustomer);

    chosen.IsInactive = false;
    window.btnSelectCustomer_Click();
    EXPECT_EQ(window.txtCustomerCode->text(), u"CORP"_s);
    EXPECT_EQ(window.txtEmail->text(), u"a@big.co"_s);
    EXPECT_FALSE(window.IsCashCustomer);
    // CORP is not the cash account, so several invoices are allowed; going back to CASH below
    // unticks and disables the box again.
    EXPECT_TRUE(window.chkMultipleInvoices->isChecked());

    chosen.Number = u"CASH"_s;
    window.btnSelectCustomer_Click();
    EXPECT_TRUE(window.IsCashCustomer);
    EXPECT_FALSE(window.chkMultipleInvoices->isChecked());
    EXPECT_FALSE(window.chkMultipleInvoices->isEnabled());
    // The callback refers to the local choice, so it is removed before that goes out of scope.
    mainWindowTargets().showCustomerBrowser = nullptr;
}

TEST_F(AddWorkOrderWindowTest, ItemListsOfferTheBranchsOwnOrTheCustomersItems)
{
    // Only A1 may be offered from these rows: B1 is disposed, L1 is a link code and T1 belongs to
    // branch 200. ZGR1 has to stay out as well.
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, PlantNumber, Branch, Disposed, IsLinkCode, PastelCostCode) "
                      "VALUES ('A1', 'Mixer', 'P1', 100, False, False, 'CC1'), ('ZGR1', 'Group', '', 100, False, False, ''), "
                      "('B1', 'Sold', '', 100, True, False, ''), ('L1', 'Link', '', 100, False, True, ''), "
                      "('T1', 'Elsewhere', '', 200, False, False, '')"_s);
    // Description and link flag are left unset, so N1 shows that missing values neither drop an
    // item from the list nor break its text.
    ExecuteCompanySql(u"INSERT INTO Item (Code, Branch, Disposed) VALUES ('N1', 100, False)"_s);
    ExecuteCompanySql(u"INSERT INTO ExternalItem (ItemCode, Description, CustCode, PlantNumber) VALUES "
                      "('E1', 'Their trailer', 'CASH', 'PX'), ('E2', 'Other', 'CORP', '')"_s);
    QStringList offered;
    // Records every row offered as code and description, then chooses the first. Rows count from
    // 1, and the list must hold at least one.
    modalHook<frmSelectItemListView>() = [&offered](frmSelectItemListView& list) {
        offered.clear();
        for (int i = 1; i <= list.ListItems()->ListItemCount(); ++i)
            offered << list.ListItems()->ListItems(i)->Text() + u"|"_s + list.ListItems()->ListItems(i)->SubItems(2);
        list.ListItems()->setSelectedItem(list.ListItems()->ListItems(1));
        list.ListItems()->ListItems(1)->setSelected(true);
    };
    clsWorkOrder workOrder;
    frmAddWorkOrder window;
    open(window, workOrder);
    window.btnSearchItem_Click();
    // An External order offers the items recorded for its customer, so E2, which belongs to CORP,
    // is missing.
    EXPECT_EQ(offered, QStringList{u"E1|Their trailer"_s});
    EXPECT_EQ(window.txtItemCode->text(), u"E1"_s);
    EXPECT_EQ(workOrder.PlantNumber(), u"PX"_s);
    EXPECT_TRUE(workOrder.PastelCostCode().isEmpty());

    // The lock on the type holds back the user, not a change made in code. As Internal, the same
    // button now offers the branch's own items.
    window.cboWOType->setCurrentIndex(0);
    window.btnSearchItem_Click();
    EXPECT_EQ(offered, (QStringList{u"A1|Mixer"_s, u"N1|"_s}));
    EXPECT_EQ(window.txtItemCode->text(), u"A1"_s);
    EXPECT_EQ(window.txtPlantNumber->text(), u"P1"_s);
    // The cost code comes with the company's own item, while the customer's item above left it
    // empty.
    EXPECT_EQ(workOrder.PastelCostCode(), u"CC1"_s);
}

TEST_F(AddWorkOrderWindowTest, PaymentTakesTheAmountWithChangeAndKeepsATillReceiptTakenMeanwhile)
{
    // Taking a payment needs an open shift; without this row the button would only report that
    // there is none.
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00003', 7, True)"_s);
    WorkstationPrinters()[3] = u"Screen Print"_s;
    int slips = 0;
    report::setPreviewer([&slips](const report::PreviewRequest&) { ++slips; });
    clsWorkOrder workOrder = stored(
        4, u"CustCode = 'CASH', InvNum = 'INV4', InvoiceAmount = 100, Payment = 0, Status = 'Cash - Outstanding', "
           "ItemID = 'TRL1'"_s);
    frmAddWorkOrder window;
    open(window, workOrder);
    ASSERT_TRUE(window.btnPayment->isEnabled());
    // A till receipt on another workstation while the window is open.
    ExecuteCompanySql(u"UPDATE WorkOrderHeader SET Payment = Payment + 5, PNNum = 'P1' WHERE [Number] = 4"_s);
    QString due;
    // Notes the amount the dialog offers and pays 150 each time. The same hook serves both
    // presses, so the two offered amounts can be compared.
    modalHook<frmWorkOrderPayment>() = [&due](frmWorkOrderPayment& dialog) {
        due = dialog.txtPaymentDue->text();
        dialog.txtPaymentReceived->setText(u"150"_s);
        dialog.btnAccept_Click();
    };
    // The 100.00 the window still showed is more than the 95.00 now due: refused, nothing written.
    test::prompts()
        .expectMsgBox(u"The payment of 100.00 is more than is still due on work order 4 (95.00): another payment "
                      u"was taken meanwhile. Nothing was saved; take at most 95.00."_s)
        .withTitle(u"Quellbay"_s);
    // The dialog still offers 100.00, but the stored payment has grown to 5. The write is refused,
    // no receipt is printed, and the window reloads to 5.00 paid and 95.00 due.
    window.btnPayment_Click();
    EXPECT_EQ(due, u"100.00"_s);
    EXPECT_EQ(slips, 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 2"_s), 0);
    EXPECT_EQ(window.lblPaid->text(), u"5.00"_s);
    EXPECT_EQ(window.lblDue->text(), u"95.00"_s);
    // The till receipt P1, written straight to the database, now has its row in the list although
    // this window did not take it.
    ASSERT_EQ(window.lvReceipt->ListItemCount(), 1);

    // The second try works on the reloaded figures: 95 is due, 150 is received, 55 is change, and
    // the stored payment becomes 5 + 95 = 100.
    window.btnPayment_Click();
    modalHook<frmWorkOrderPayment>() = nullptr;
    report::setPreviewer({});
    EXPECT_EQ(due, u"95.00"_s);
    EXPECT_EQ(slips, 1);
    EXPECT_EQ(column(4, u"Payment"_s).toCurrency(), Currency::fromInt(100));
    EXPECT_EQ(window.lblPaid->text(), u"100.00"_s);
    // With nothing left due, the status moves from Cash - Outstanding to Invoiced and the payment
    // button is disabled.
    EXPECT_EQ(window.lblStatus->text(), u"Invoiced"_s);
    EXPECT_FALSE(window.btnPayment->isEnabled());
    ASSERT_EQ(window.lvReceipt->ListItemCount(), 2);
    EXPECT_EQ(window.lvReceipt->ListItems(1)->Text(), u"P1"_s);
    // The transaction carries the 95 applied to the order, not the 150 handed over; the change is
    // kept in its own column.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 2 AND Price1 = 95 AND "
                    "ChangeAmount = 55 AND TableNum = 4"_s),
              1);
    // Accept saves the whole window again. It must neither add the payment twice nor fall back to
    // an older figure, and P1 must stay first in the receipt numbers.
    window.btnAccept_Click();
    EXPECT_EQ(column(4, u"Payment"_s).toCurrency(), Currency::fromInt(100));
    EXPECT_EQ(column(4, u"PNNum"_s).toString().left(3), u"P1,"_s);
    EXPECT_EQ(column(4, u"Status"_s).toString(), u"Invoiced"_s);
}

TEST_F(AddWorkOrderWindowTest, PaymentRefusalsAndTheTransactionList)
{
    clsWorkOrder workOrder = stored(4, u"CustCode = 'CASH', InvoiceAmount = 100, Status = 'Cash - Outstanding'"_s);
    // Four transactions for the same order, but the type 2 one is a receipt and gets no row in the
    // job card list, which leaves 3.
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, TableNum, Price1, SuppCode, DocumentNum, "
                      "BarSaleNum) VALUES (7, 4, 100, 'SUP1', 'SCN1', 1), (0, 4, 100, 'SUP1', 'INV4', 1), "
                      "(7, 4, 40, '', 'CN2', 2), (2, 4, 100, '', 'REC1', 0)"_s);
    frmAddWorkOrder window;
    open(window, workOrder);
    ASSERT_EQ(window.lvJobCards->ListItemCount(), 3);
    QStringList amounts;
    for (int i = 1; i <= 3; ++i)
        amounts << window.lvJobCards->ListItems(i)->SubItems(2) + u"="_s + window.lvJobCards->ListItems(i)->SubItems(5);
    // Sorted so that the check does not depend on the order of the list. Only the type 7 row with
    // a supplier code is negative: SCN1 shows -100.00, while CN2, without a supplier, shows 40.00.
    amounts.sort();
    EXPECT_EQ(amounts, (QStringList{u"CN2=40.00"_s, u"INV4=100.00"_s, u"SCN1=-100.00"_s}));

    // No shift was added in this test, so the payment is refused even though 100 is due.
    test::prompts()
        .expectMsgBox(u"'Ann' , no shift has been opened yet.\r\n\r\nPlease consult your supervisor for further information."_s)
        .withTitle(u"Quellbay"_s);
    window.btnPayment_Click();
    test::prompts().expectMsgBox(u"No Transactions to display"_s).withTitle(u"Select Transaction"_s);
    window.btnReceipt_Click();

    // An internal work order without documents shows a row per job card.
    clsWorkOrder internal = stored(5, u"WOType = 'Internal', LastJobNumber = 3"_s);
    frmAddWorkOrder second;
    open(second, internal);
    ASSERT_EQ(second.lvJobCards->ListItemCount(), 3);
    EXPECT_EQ(second.lvJobCards->ListItems(3)->Text(), u"0"_s);
    EXPECT_EQ(second.lvJobCards->ListItems(3)->SubItems(2), u"Internal"_s);
    EXPECT_EQ(second.lvJobCards->ListItems(3)->SubItems(4), u"No Shift"_s);
    EXPECT_EQ(second.lvJobCards->ListItems(3)->SubItems(6), u"3"_s);
}

// An external work order of CASH with two job cards: invoice 21 (job 1) credited by 23, invoice
// 22 (job 2) still open; lines of both jobs carry their invoice numbers.
class AddWorkOrderCreditTest : public AddWorkOrderWindowTest {
protected:
    void SetUp() override
    {
        AddWorkOrderWindowTest::SetUp();
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00003', 7, True)"_s);
        // Stored after the base has filled the branches, suppliers and customers that the opened
        // window looks up.
        workOrder = stored(4, u"CustCode = 'CASH', CustomerDescription = 'Walk-in', Status = 'Invoiced', InvNum = 'INV22', "
                              "LastJobNumber = 2, InvoiceAmount = 115, InvoiceTax = 15, InvoiceDiscount = 5, "
                              "TotalAmount = 0, ItemID = 'TRL1', SupplierID = 'MNT01'"_s);
        // BarSaleNum holds the job number, and LinkTrans 21 on row 23 is what marks invoice 21 as
        // credited. Only invoice 22 can therefore still get a credit note.
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, TransactionType, TableNum, Price1, DocumentNum, InvoiceNum, "
                          "BarSaleNum, LinkTrans, PaymentDate, ShiftNumber, SuppCode) VALUES "
                          "(21, 0, 4, 50, 'INV21', 'INV21', 1, 0, #1 June 2025#, 'SFT00003', ''), "
                          "(22, 0, 4, 115, 'INV22', 'INV22', 2, 0, #2 June 2025#, 'SFT00003', ''), "
                          "(23, 7, 4, 50, 'CN23', 'INV21', 1, 21, #3 June 2025#, 'SFT00003', '')"_s);
        ExecuteCompanySql(u"INSERT INTO WorkOrderLines (WorkOrderCode, JobNumber, InvNum, DamageID, Cost, RateCode, QTY, "
                          "PriceIncl, Discount, TaxCode, ServiceCharge, CostCode, Remark, DiscountPerc, CustomAmount) "
                          "VALUES (4, 1, 'INV21', 0, 0, 'DEL', 1, 50, 0, 1, 0, '', '', 0, 0), "
                          "(4, 2, 'INV22', 0, 0, 'DEL', 1, 115, 0, 1, 0, '', '', 0, 0)"_s);
        open(window, workOrder);
    }

    // Chooses the row whose first column is the given transaction ID. If none matches, the
    // selection stays as it was.
    void select(const char* id)
    {
        for (int i = 1; i <= window.lvJobCards->ListItemCount(); ++i)
            if (window.lvJobCards->ListItems(i)->Text() == QString::fromLatin1(id))
                window.lvJobCards->setSelectedItem(window.lvJobCards->ListItems(i));
    }

    // Declared before the window, so it is made first and destroyed last, as the window refers to
    // it. Both are built before SetUp runs, so the window's data is loaded only by open().
    clsWorkOrder workOrder;
    frmAddWorkOrder window;
};

TEST_F(AddWorkOrderCreditTest, CreditNoteRefusals)
{
    const struct {
        const char* row;
        const char* message;
    } refusals[] = {{"23", "Credit Note Selected"}, {"21", "Credit Note already generated"}};
    // Row 23 is itself a credit note and row 21 already has one linked to it, so each is refused
    // for its own reason.
    for (const auto& r : refusals) {
        select(r.row);
        test::prompts().expectMsgBox(QString::fromLatin1(r.message)).withTitle(u"Quellbay"_s);
        window.btnCreditNote_Click();
    }
    window.lvJobCards->setSelectedItem(nullptr);
    test::prompts().expectMsgBox(u"Please select Invoice from list."_s);
    window.btnCreditNote_Click();
    // Invoice 22 could otherwise be credited, so with the shift closed only the shift check can
    // refuse it.
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False"_s);
    select("22");
    test::prompts().expectMsgBox(u"No shift has been opened.\r\n\r\nPlease consult your supervisor for further "
                                 "information."_s);
    window.btnCreditNote_Click();
    // The shift is still closed, yet the message is about the missing invoice: an empty list is
    // noticed before the shift is looked at.
    window.lvJobCards->ClearListItems();
    test::prompts().expectMsgBox(u"Not invoiced"_s);
    window.btnCreditNote_Click();
    EXPECT_EQ(column(4, u"Status"_s).toString(), u"Invoiced"_s);
}

TEST_F(AddWorkOrderCreditTest, CreditNoteReturnsTheWholeWorkOrderToTheWorkshop)
{
    // Captured by reference, so the same hook cancels the first time and goes through the second
    // time.
    bool cancel = true;
    workOrderCreditNote() = [&cancel](WorkOrderCreditNoteRequest& request) {
        EXPECT_EQ(request.TransID, 22);
        EXPECT_EQ(request.ClientCode, u"CASH"_s);
        EXPECT_EQ(request.ClientDescription, u"Walk-in"_s);
        request.CancelTrans = cancel;
        // The hook adds the linked credit note itself, since the window only reads the result; the
        // new row 24 must appear in the list afterwards.
        if (!cancel)
            ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, TransactionType, TableNum, Price1, DocumentNum, "
                              "LinkTrans, BarSaleNum) VALUES (24, 7, 4, 115, 'CN24', 22, 2)"_s);
    };
    select("22");
    test::prompts().expectMsgBox(u"A Credit Note must be created for ALL Invoices!"_s);
    window.btnCreditNote_Click();   // cancelled: nothing changes
    EXPECT_EQ(window.lblStatus->text(), u"Invoiced"_s);
    // Cancelling leaves the invoice numbers on the lines, so both jobs still count as invoiced.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM WorkOrderLines WHERE InvNum = ''"_s), 0);

    cancel = false;
    test::prompts().expectMsgBox(u"A Credit Note must be created for ALL Invoices!"_s);
    window.btnCreditNote_Click();
    workOrderCreditNote() = nullptr;
    EXPECT_EQ(window.lblStatus->text(), u"Workshop"_s);
    // The invoiced 115 with its tax of 15 moves back into progress, and the invoiced amount drops
    // to 0.
    EXPECT_EQ(window.lblProgressTotal->text(), u"115.00"_s);
    EXPECT_EQ(window.lblProgressTax->text(), u"15.00"_s);
    EXPECT_EQ(window.lblInvAmount->text(), u"0.00"_s);
    EXPECT_EQ(column(4, u"Status"_s).toString(), u"Workshop"_s);
    EXPECT_TRUE(column(4, u"InvNum"_s).toString().isEmpty());
    EXPECT_EQ(column(4, u"TotalAmount"_s).toCurrency(), Currency::fromInt(115));
    EXPECT_EQ(column(4, u"InvoiceAmount"_s).toCurrency(), Currency());
    // Both lines lose their invoice number, including the one of job 1, whose invoice was credited
    // earlier.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM WorkOrderLines WHERE WorkOrderCode = 4 AND InvNum = ''"_s), 2);
    // The three stored documents and the new credit note make four rows.
    EXPECT_EQ(window.lvJobCards->ListItemCount(), 4);
}

TEST_F(AddWorkOrderCreditTest, DocumentButtonsPrintWhatTheRowOrTheWorkOrderGives)
{
    WorkstationPrinters()[3] = u"Screen Print"_s;
    // SetUp opened the window while the last printer was still empty, so both lists are loaded
    // again to include Screen Print.
    window.LoadReportPrinterList();
    window.LoadPOSPrinterList();
    QStringList shown;
    // Keeps the texts of the first page of each document, joined into one string that the checks
    // can search.
    report::setPreviewer([&shown](const report::PreviewRequest& r) {
        shown << r.report->layoutPages().pages.front().texts().join(u'|');
    });
    // Gives the text of a press that previewed exactly one document. An empty result means none or
    // several, so a check for non-empty text also proves a single print.
    const auto printed = [&shown](auto press) {
        shown.clear();
        press();
        return shown.size() == 1 ? shown.front() : QString();
    };
    select("22");
    EXPECT_TRUE(printed([this] { window.btnDisplayJobCard_Click(); }).contains(u"INV22"_s));
    // The current job card ignores the chosen invoice row and prints under the heading for an open
    // job.
    EXPECT_TRUE(printed([this] { window.btnDisplayCurrentJobCard_Click(); }).contains(u"OPEN JOB"_s));
    // The whole work order takes in the supplier's name, found through SupplierID MNT01, and has
    // no open job text.
    const QString whole = printed([this] { window.btnDisplayWorkOrder_Click(); });
    EXPECT_TRUE(whole.contains(u"Cape Trailer Repairs"_s));
    EXPECT_FALSE(whole.contains(u"OPEN JOB"_s));
    EXPECT_FALSE(printed([this] { window.btnDisplay_Click(); }).isEmpty());
    EXPECT_FALSE(printed([this] { window.btnInvoiceA4_Click(); }).isEmpty());
    EXPECT_FALSE(printed([this] { window.btnQuotationA4_Click(); }).isEmpty());

    select("23");
    test::prompts().expectMsgBox(u"Credit Note Selected"_s);
    EXPECT_TRUE(printed([this] { window.btnDisplayJobCard_Click(); }).isEmpty());
    // Rows exist but none is chosen, which gives a different message from the empty list tested
    // below.
    window.lvJobCards->setSelectedItem(nullptr);
    test::prompts().expectMsgBox(u"Internal. Not invoiced"_s);
    window.btnDisplay_Click();
    test::prompts().expectMsgBox(u"Internal. Not invoiced"_s);
    window.btnInvoiceA4_Click();
    window.lvJobCards->ClearListItems();
    test::prompts().expectMsgBox(u"No Transactions to display"_s).withTitle(u"Select Transaction"_s);
    window.btnDisplayJobCard_Click();
    test::prompts().expectMsgBox(u"Not invoiced"_s);
    window.btnDisplay_Click();
    // The callback refers to the local list, so it is removed before the test ends.
    report::setPreviewer({});
}

} // namespace
} // namespace qb

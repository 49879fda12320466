/*
 * Builds a modal window with a source list above a target list, fills both from the pos lookups
 * and hands the chosen pair to the reallocation functions. TransRealloType selects one of two
 * modes, and nearly every step branches on it through DepositForm(). In account mode the user
 * picks two customers and a row in each list; in deposit mode the source comes from TransID and a
 * picker supplies the target. The code boxes and lists double as state, because Accept reads
 * codes, selected rows and row counts back from them. ShowTransactionReallocation runs the
 * required order: set the public fields, load, then show.
 */
#include "pos/windows/frmTransactionReallocation.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/NamedControls.h"
#include "controls/Pictures.h"
#include "controls/ReportedLoad.h"
#include "controls/frmSelectAgent.h"
#include "core/clsCaptions.h"
#include "core/modGeneral/Lookups.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "pos/PaymentReversal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Registers a callback that clears this window's modal hook, so a hook set earlier does not
// survive a reset of the globals.
const globals::ResetRegistrar reset([] { modalHook<frmTransactionReallocation>() = nullptr; });

// Two decimals without a thousands separator: 1234.5 becomes 1234.50. The account payments list
// uses its own pattern, which gives 1,234.50.
QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }


} // namespace

// Creates the widgets and connects the buttons only. Columns, icons and data wait for Form_Load,
// because they depend on fields the caller sets after construction.
frmTransactionReallocation::frmTransactionReallocation(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmTransactionReallocation"_s);
    setWindowTitle(u"Transaction Reallocation"_s);
    resize(760, 640);
    auto* layout = new QVBoxLayout(this);
    // Lays out one code row: heading, box and button on the first line, the description below. The
    // widget parameters are references to pointers, so the members passed in receive the widgets
    // made here.
    const auto codeRow = [this, layout](QLabel*& heading, const QString& headingName, const QString& text,
                                        QLineEdit*& box, const QString& boxName, QPushButton*& button,
                                        const QString& buttonName, QLabel*& descHeading, const QString& descHeadingName,
                                        const QString& descText, QLabel*& desc, const QString& descName) {
        auto* grid = new QGridLayout;
        controls::make(heading, headingName, this, text);
        controls::make(box, boxName, this);
        // Codes change only through the pickers and loaders, which keeps each box in step with its
        // description and list.
        box->setReadOnly(true);
        controls::make(button, buttonName, this);
        controls::make(descHeading, descHeadingName, this, descText);
        controls::make(desc, descName, this);
        desc->setFrameShape(QFrame::Box);
        grid->addWidget(heading, 0, 0);
        grid->addWidget(box, 0, 1);
        grid->addWidget(button, 0, 2);
        grid->addWidget(descHeading, 1, 0);
        grid->addWidget(desc, 1, 1, 1, 2);
        grid->setColumnStretch(1, 1);
        layout->addLayout(grid);
    };
    codeRow(lblHeading1, u"lblHeading1"_s, u"Please select a Customer :"_s, txtCode, u"txtCode"_s, btnCode, u"btnCode"_s,
            lblHeading5, u"lblHeading5"_s, u"Customer :"_s, lblCodeDescription, u"lblCodeDescription"_s);
    controls::make(lblHeading2, u"lblHeading2"_s, this, u"Account Payments :"_s);
    layout->addWidget(lblHeading2);
    controls::make(lvwTransactions[0], u"lvwTransactions(0)"_s, this);
    // Both lists get stretch 1, so they share the spare height equally when the window grows.
    layout->addWidget(lvwTransactions[0], 1);
    codeRow(lblHeading3, u"lblHeading3"_s, u"New Customer :"_s, txtNewCode, u"txtNewCode"_s, btnNewCode,
            u"btnNewCode"_s, lblHeading6, u"lblHeading6"_s, u"Customer  :"_s, lblNewCodeDescription,
            u"lblNewCodeDescription"_s);
    controls::make(lblHeading4, u"lblHeading4"_s, this, u"Bookings not yet paid :"_s);
    layout->addWidget(lblHeading4);
    controls::make(lvwTransactions[1], u"lvwTransactions(1)"_s, this);
    layout->addWidget(lvwTransactions[1], 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    controls::make(btnAccept, u"btnAccept"_s, this, u"Accept"_s);
    controls::make(btnCancel, u"btnCancel"_s, this, u"Cancel"_s);
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnCode, &QPushButton::clicked, this, &frmTransactionReallocation::btnCode_Click);
    connect(btnNewCode, &QPushButton::clicked, this, &frmTransactionReallocation::btnNewCode_Click);
    connect(btnAccept, &QPushButton::clicked, this, &frmTransactionReallocation::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmTransactionReallocation::btnCancel_Click);
}

// Needs Code, TransID and TransRealloType set beforehand. The target side starts empty in both
// modes.
void frmTransactionReallocation::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    btnCode->setIcon(Picture(u"Search"_s));
    btnNewCode->setIcon(Picture(u"Search"_s));
    txtCode->setText(Code);
    lblCodeDescription->setText(GetCustomerDescription(Code));
    m_customer = Code;
    // The deposit branch has no SetUpLists call of its own: LoadDepositPayment makes it once it
    // knows whether the payment belongs to a contract.
    if (DepositForm()) {
        LoadDepositPayment();
    } else {
        SetUpLists();
        LoadAccountPayments();
    }
    txtNewCode->clear();
    lvwTransactions[1]->ClearListItems();
}

// Rebuilds headings and columns for the current mode. In deposit mode m_contract must already be
// set, since it chooses between the contract and reservation wording.
void frmTransactionReallocation::SetUpLists()
{
    for (ListView* list : lvwTransactions) {
        list->ClearListItems();
        // Headers count from 1, so removing the first until none remain empties the list and a
        // repeated call does not add duplicate columns.
        while (list->ColumnHeaderCount() > 0)
            list->RemoveColumnHeader(1);
    }
    ListView& source = *lvwTransactions[0];
    ListView& target = *lvwTransactions[1];
    if (!DepositForm()) {
        setWindowTitle(u"Reallocate Account Payments"_s);
        lblHeading1->setText(u"Please select a Customer :"_s);
        lblHeading2->setText(u"Account Payments :"_s);
        lblHeading3->setText(u"New Customer :"_s);
        lblHeading4->setText(u"Bookings not yet paid :"_s);
        btnCode->show();
        source.AddColumnHeader(u"Transaction"_s, 1060);
        source.AddColumnHeader(u"Booking"_s, 1100);
        source.AddColumnHeader(u"Document"_s, 1100);
        source.AddColumnHeader(u"Date"_s, 1200);
        source.AddColumnHeader(u"Price"_s, 1000, ListView::ColumnRight);
        // Without a captions object the item name is empty and the headings read just " Code" and
        // " Desc".
        const QString item = Captions() ? Captions()->ItemCaption() : QString();
        target.AddColumnHeader(u"ResNum"_s, 950);
        target.AddColumnHeader(item + u" Code"_s, 1200);
        target.AddColumnHeader(item + u" Desc"_s, 2100);
        target.AddColumnHeader(u"Arrival Date"_s, 1200);
        return;
    }
    setWindowTitle(u"Reallocate Deposit Payments"_s);
    lblHeading1->setText(m_contract ? u"Contract Number :"_s : u"Reservation Number :"_s);
    lblHeading2->setText(u"Deposit Payments :"_s);
    lblHeading3->setText(m_contract ? u"Select a Contract :"_s : u"Select a Reservation :"_s);
    lblHeading4->setText(m_contract ? u"Contract Deposits not yet paid :"_s : u"Reservation Deposits not yet paid :"_s);
    // The source of a deposit is fixed by TransID, so there is no customer to choose.
    btnCode->hide();
    const QString key = m_contract ? u"ContractId"_s : u"ResNum"_s;
    source.AddColumnHeader(key, 950);
    source.AddColumnHeader(u"Deposit Amount"_s, 1500, ListView::ColumnRight);
    source.AddColumnHeader(u"Paid on Deposit"_s, 1500, ListView::ColumnRight);
    source.AddColumnHeader(u"Trans Amount"_s, 1500, ListView::ColumnRight);
    target.AddColumnHeader(key, 950);
    target.AddColumnHeader(u"Deposit Amount"_s, 1500, ListView::ColumnRight);
    target.AddColumnHeader(u"Amount Paid"_s, 1500, ListView::ColumnRight);
    target.AddColumnHeader(u"Amount Due"_s, 1500, ListView::ColumnRight);
}

// List items count from 1. An empty list is left without a new selection, and Accept copes with a
// missing one.
void frmTransactionReallocation::selectFirst(ListView& list)
{
    if (list.ListItemCount() > 0)
        list.setSelectedItem(list.ListItems(1));
}

void frmTransactionReallocation::LoadAccountPayments()
{
    ListView& list = *lvwTransactions[0];
    list.ClearListItems();
    // Keeps the rows in the same order as the list items, because Accept finds the payment by item
    // position. Sorting or filtering the list alone would make it pick the wrong payment.
    m_payments = qb::LoadAccountPayments(m_customer);
    for (const AccountPaymentRow& r : m_payments) {
        ListItem* row = list.AddListItem(QString::number(r.TransactionId));
        row->setSubItems(1, QString::number(r.ResNum));
        row->setSubItems(2, r.DocumentNum);
        row->setSubItems(3, vbFormat(Variant(r.CreationTimeStamp), u"dd/mm/yyyy"_s));
        row->setSubItems(4, vbFormat(Variant(r.Amount), u"##,##0.00"_s).trimmed());
        row->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    }
    selectFirst(list);
}

// A value of 1 for which sets the source customer; any other value sets the target customer and
// reloads its bookings. The payments of a new source customer are loaded by btnCode_Click.
void frmTransactionReallocation::PickCustomer(int which)
{
    frmCustomersKestra picker(this);
    picker.Search = true;
    picker.EnableIsInactive = BusinessType() == business::SelfStorage;
    if (const auto& show = mainWindowTargets().showCustomerBrowser)
        show(picker);
    // No choice leaves the codes, descriptions and lists as they were.
    if (picker.Number.isEmpty())
        return;
    if (which == 1) {
        txtCode->setText(picker.Number);
        lblCodeDescription->setText(picker.Description);
        m_customer = picker.Number;
    } else {
        txtNewCode->setText(picker.Number);
        lblNewCodeDescription->setText(picker.Description);
        // Must follow the setText on txtNewCode, since the customer number is read from that box.
        LoadUnpaidBookings();
    }
}

void frmTransactionReallocation::LoadUnpaidBookings()
{
    ListView& list = *lvwTransactions[1];
    list.ClearListItems();
    for (const UnpaidBookingRow& r : qb::LoadUnpaidBookings(txtNewCode->text())) {
        // The booking number is the item's own text, and Accept converts it back to a number as
        // the target booking.
        ListItem* row = list.AddListItem(QString::number(r.BookingNumber));
        row->setSubItems(1, r.ItemCode);
        row->setSubItems(2, r.ItemDescription);
        row->setSubItems(3, vbFormat(Variant(r.ArrivalDate), u"Short Date"_s));
    }
    selectFirst(list);
}

// Serves both deposit lists, which differ only in the last column: the transaction amount in the
// source, the amount still due in the target.
void frmTransactionReallocation::addDepositRow(ListView& list, const DepositRow& row, Currency last)
{
    ListItem* item = list.AddListItem(QString::number(row.Code));
    item->setSubItems(1, money(row.Amount));
    item->setSubItems(2, money(row.AmountPaid));
    item->setSubItems(3, money(last));
    for (int c = 1; c <= 3; ++c)
        item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    selectFirst(list);
}

void frmTransactionReallocation::LoadDepositPayment()
{
    lvwTransactions[0]->ClearListItems();
    const DepositPayment payment = qb::LoadDepositPayment(TransID);
    m_contract = payment.Contract;
    txtCode->setText(QString::number(payment.Code));
    // With no holder description, the text Form_Load looked up from Code stays.
    if (!payment.HolderDescription.isEmpty())
        lblCodeDescription->setText(payment.HolderDescription);
    // Comes after m_contract is set and before the row is added, because SetUpLists clears both
    // lists.
    SetUpLists();
    if (payment.Deposit)
        addDepositRow(*lvwTransactions[0], *payment.Deposit, payment.Price1);
}

void frmTransactionReallocation::PickDepositTarget()
{
    frmSelectAgent pick(this);
    pick.ItemType = m_contract ? u"ContractDeposits"_s : u"Deposits"_s;
    pick.ShowModal();
    // Cleared before the check for a choice, so cancelling leaves the target list empty, and
    // Accept then moves no deposit.
    lvwTransactions[1]->ClearListItems();
    if (pick.Code.isEmpty())
        return;
    txtNewCode->setText(pick.Code);
    // The picker's Description is itself used as a customer code here, so the label shows the code
    // followed by the customer's description.
    lblNewCodeDescription->setText(pick.Description + u" - "_s + GetCustomerDescription(pick.Description));
    // The last column is what remains to be paid: a deposit of 200.00 with 50.00 paid shows
    // 150.00. If no deposit is found, the list stays empty.
    if (const std::optional<DepositRow> target = LoadDepositTarget(m_contract, pick.Code.toInt()))
        addDepositRow(*lvwTransactions[1], *target, target->Amount - target->AmountPaid);
}

void frmTransactionReallocation::btnCode_Click()
{
    PickCustomer(1);
    // Runs after a cancelled pick too; m_customer is then unchanged, so the same customer's
    // payments are reloaded.
    LoadAccountPayments();
}

void frmTransactionReallocation::btnNewCode_Click()
{
    if (DepositForm())
        PickDepositTarget();
    else
        PickCustomer(2);
}

void frmTransactionReallocation::btnAccept_Click()
{
    ReportedLoad([this] {
        if (!DepositForm()) {
            const ListItem* source = lvwTransactions[0]->SelectedItem();
            const ListItem* target = lvwTransactions[1]->SelectedItem();
            // Item positions start at 1 and m_payments at 0, so the second row maps to
            // m_payments[1]. value() returns a default row if the position is out of range.
            const AccountPaymentRow payment = source ? m_payments.value(source->Index() - 1) : AccountPaymentRow{};
            AccountReallocation out;
            // Tested before the target is considered, so a supplier payment on the old booking
            // blocks the move even when no target booking is selected.
            if (source && SupplierPaymentExists(payment.ResNum))
                out.Result = ReallocationResult::SupplierPaid;
            else if (source && target && !txtCode->text().isEmpty() && !txtNewCode->text().isEmpty())
                out = ReallocateAccountPayment(payment, target->Text().toInt(), txtNewCode->text());
            if (out.Result == ReallocationResult::SupplierPaid)
                ui::prompts().msgBox(u"Supplier Payment made on requested booking to be reallocated."_s, ui::vbCritical,
                                     u"Request Unsuccessful"_s);
            else if (out.OldBookingSupplierPaid)
                ui::prompts().msgBox(SupplierPaidNote(), ui::vbInformation, u"Booking Status"_s);
        } else if (lvwTransactions[1]->ListItemCount() > 0) {
            const std::int32_t from = txtCode->text().toInt();
            const std::int32_t to = txtNewCode->text().toInt();
            if (m_contract) {
                ReallocateContractDeposit(TransID, from, to);
            } else {
                // Only reservation deposits go through the refund check. The question appears when
                // Ask is set, and any answer but Yes leaves the deposit where it is.
                const RefundCheck refund = CheckDepositRefund(from);
                if (!refund.Ask || ui::prompts().msgBox(u"Deposit refunded and/or forfeited. Would you like to continue?"_s,
                                                        ui::vbYesNo | ui::vbQuestion, u"Reallocate Deposit"_s) == ui::vbYes) {
                    if (ReallocateDepositPayment(TransID, from, to, refund.Refunded) == ReallocationResult::RefundedInTotal)
                        ui::prompts().msgBox(u"Deposit refunded and/or forfeited in total. Unable to process request!"_s,
                                             ui::vbExclamation, u"Quellbay"_s);
                }
            }
        }
    });
    // Outside the reported block, so the window also closes when a move was refused or declined.
    accept();
}

void frmTransactionReallocation::btnCancel_Click() { reject(); }

void ShowTransactionReallocation(const QString& code, std::int32_t transId, std::int32_t type)
{
    // The window lives on the stack, so showModal has to finish before this function returns.
    frmTransactionReallocation window(ProgramMainWindow());
    window.Code = code;
    window.TransID = transId;
    window.TransRealloType = type;
    // The window is shown only if loading succeeded.
    if (ReportedLoad([&window] { window.Form_Load(); }))
        showModal(window);
}

} // namespace qb

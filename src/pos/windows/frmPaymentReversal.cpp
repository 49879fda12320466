/*
 * Shows the reversible receipts of one booking and customer and reverses the one selected.
 * ShowPaymentReversal sets the three public fields, loads the window, checks for an open shift and
 * then runs it modally. Loading fills m_rows and the list together in the same order, and Accept
 * uses that pairing to find the receipt behind the selected row. The reversal itself is done by
 * ReversePayment; the window reports its outcome and closes.
 */
#include "pos/windows/frmPaymentReversal.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/NamedControls.h"
#include "controls/ReportedLoad.h"
#include "core/clsUser.h"
#include "core/modGeneral/Lookups.h"
#include "items/clsItem.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "pos/windows/frmReportClearCustHistory.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Registered at static initialisation. When the globals are reset, the callback sets this window's
// modal hook to null, so no hook is carried over.
const globals::ResetRegistrar reset([] { modalHook<frmPaymentReversal>() = nullptr; });

} // namespace

// Builds the widgets and connects the buttons but loads no data, because the booking, item and
// customer are set on the finished object.
frmPaymentReversal::frmPaymentReversal(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmPaymentReversal"_s);
    setWindowTitle(u"Reverse Payment"_s);
    resize(720, 420);
    auto* layout = new QVBoxLayout(this);
    controls::make(fraBookingDetails, u"fraBookingDetails"_s, this);
    auto* details = new QVBoxLayout(fraBookingDetails);
    controls::make(lblBookingNumber, u"lblBookingNumber"_s, fraBookingDetails);
    controls::make(lblItem, u"lblItem"_s, fraBookingDetails);
    controls::make(lblCustomer, u"lblCustomer"_s, fraBookingDetails);
    for (QLabel* l : {lblBookingNumber, lblItem, lblCustomer})
        details->addWidget(l);
    layout->addWidget(fraBookingDetails);
    controls::make(lvwPayments, u"lvwPayments"_s, this);
    lvwPayments->AddColumnHeader(u"Transaction"_s, 1300);
    lvwPayments->AddColumnHeader(u"Booking"_s, 1300);
    lvwPayments->AddColumnHeader(u"Document"_s, 1800);
    lvwPayments->AddColumnHeader(u"Date"_s, 1500);
    lvwPayments->AddColumnHeader(u"Price"_s, 1700, ListView::ColumnRight);
    layout->addWidget(lvwPayments, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    controls::make(cmdAccept, u"cmdAccept"_s, this, u"Accept"_s);
    controls::make(cmdCancel, u"cmdCancel"_s, this, u"Cancel"_s);
    buttons->addWidget(cmdAccept);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    connect(cmdAccept, &QPushButton::clicked, this, &frmPaymentReversal::cmdAccept_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPaymentReversal::cmdCancel_Click);
}

// Reads BookingNumber, Item and Customer, so all three must be set before the call.
void frmPaymentReversal::Form_Load()
{
    lblBookingNumber->setText(u"Booking Number : "_s + QString::number(BookingNumber));
    clsItem item;
    item.LoadFromId(Item);
    lblItem->setText(u"Item : "_s + Item + u" - "_s + item.Description());
    lblCustomer->setText(u"Customer : "_s + Customer + u" - "_s + GetCustomerDescription(Customer));
    LoadReversibleReceipts();
    setWindowIcon(MainWindowIcon());
}

// Refills m_rows and the list in one pass. List row n shows m_rows entry n - 1, so neither may be
// sorted or filtered alone.
void frmPaymentReversal::LoadReversibleReceipts()
{
    lvwPayments->ClearListItems();
    // The qb:: prefix is needed: inside the class the plain name finds this method, which hides
    // the free function.
    m_rows = qb::LoadReversibleReceipts(Customer, BookingNumber);
    for (const ReversibleReceipt& r : m_rows) {
        ListItem* row = lvwPayments->AddListItem(QString::number(r.ID));
        row->setSubItems(1, QString::number(r.BookingNum));
        row->setSubItems(2, r.DocumentNum);
        row->setSubItems(3, vbFormat(Variant(r.CreationTimeStamp), u"dd/mm/yyyy"_s));
        row->setSubItems(4, vbFormat(Variant(r.Amount), u"##,##0.00"_s));
        row->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (!m_rows.isEmpty())
        lvwPayments->setSelectedItem(lvwPayments->ListItems(1));
    // With no receipts there is nothing to reverse, so Accept is disabled and Cancel remains.
    cmdAccept->setEnabled(!m_rows.isEmpty());
}

// Returns false when no shift is open, after telling the user and rejecting the dialog. The caller
// must then not show the window.
bool frmPaymentReversal::Form_Activate()
{
    if (!CurrentShiftNumber().isEmpty())
        return true;
    ui::prompts().msgBox(NoOpenShiftText(CurrentUser() ? CurrentUser()->UserName() : QString()), ui::vbExclamation,
                         u"Quellbay"_s);
    reject();
    return false;
}

// Closes the window on every path, also after an error, so another attempt starts with a newly
// loaded list.
void frmPaymentReversal::cmdAccept_Click()
{
    const ListItem* selected = lvwPayments->SelectedItem();
    if (!selected || m_rows.isEmpty()) {
        accept();
        return;
    }
    // Index() counts from 1 and m_rows from 0, so the first row takes entry 0.
    const ReversibleReceipt receipt = m_rows.value(selected->Index() - 1);
    try {
        const ReversalOutcome out = ReversePayment(BookingNumber, Customer, receipt);
        // An error takes precedence; the note about a paid supplier appears only when the reversal
        // returned no error text.
        if (!out.Error.isEmpty())
            ui::prompts().msgBox(out.Error, ui::vbCritical, u"Error Occured"_s);
        else if (out.SupplierPaid)
            ui::prompts().msgBox(SupplierPaidNote(), ui::vbInformation, u"Booking Status"_s);
    } catch (const Error& e) {
        ui::prompts().msgBox(e.description(), ui::vbCritical, u"Error Occured"_s);
    } catch (const std::exception& e) {
        ui::prompts().msgBox(QString::fromUtf8(e.what()), ui::vbCritical, u"Error Occured"_s);
    }
    accept();
}

void frmPaymentReversal::cmdCancel_Click() { reject(); }

// Runs the whole dialog on the stack and returns when it has closed.
void ShowPaymentReversal(std::int32_t bookingNumber, const QString& item, const QString& customer)
{
    frmPaymentReversal window(ProgramMainWindow());
    window.BookingNumber = bookingNumber;
    window.Item = item;
    window.Customer = customer;
    // The shift check runs only after a successful load. If either fails, the window is never
    // shown.
    if (!ReportedLoad([&window] { window.Form_Load(); }) || !window.Form_Activate())
        return;
    showModal(window);
}

} // namespace qb

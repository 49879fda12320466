/*
 * Runs the dialog that moves a contract's bookings between an arrived and an unarrived list.
 * ShowGroupArrivals hands over the contract, loads both lists, runs the shift checks and only then
 * shows the window. Each list is backed by its own booking collection, and row n of the list must
 * stay the booking at position n of the collection, since selected rows are looked up by position.
 * The arrow handlers save each moved booking at once and note it in the arrivals log, while the
 * log's SaveList is called only on Accept.
 */
#include "contracts/windows/frmGroupArrivalsList.h"

#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "contracts/clsGroupReservation.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/StatusTable.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;
// Drops the modal hook of this window when the registered resets run, so a hook set in one run
// does not reach the next.
const globals::ResetRegistrar resetHook([] { modalHook<frmGroupArrivalsList>() = nullptr; });

// Entries are positions in the status table; bookings and contract store the code found there.
// Entry 3 goes with arrived, 2 with not arrived, and 1 with a booking sent back while its raised
// deposit is unpaid.
QString status(int entry) { return StatusTable()[static_cast<std::size_t>(entry)].Code; }

// Takes one-based positions and removes each from collection and list alike, which keeps rows and
// bookings in step. Sorting highest first matters: for positions 2 and 5, removing 5 leaves 2
// where it was, while removing 2 first would move the old row 6 into place 5.
void removeRows(ListView& list, collReservations& bookings, std::vector<int> positions)
{
    std::sort(positions.rbegin(), positions.rend());
    for (const int p : positions) {
        bookings.Remove(static_cast<std::int16_t>(p));
        delete list.ListItems(p);
    }
}

} // namespace

frmGroupArrivalsList::frmGroupArrivalsList(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Group Arrivals List"_s);
    buildWindow();
    SetFirstSize(*this);
}

// Defaulted here and not in the header, because the unique_ptr members need the full
// collReservations type to delete it and the header only declares that class.
frmGroupArrivalsList::~frmGroupArrivalsList() = default;

void frmGroupArrivalsList::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    auto* header = new QGridLayout;
    // Takes the pointer member by reference so that the new box lands in the member itself. The
    // label sits in col and the box in col + 1, so a second pair on the same row has to start at
    // column 2.
    const auto box = [&](TextBox*& b, const char* name, const QString& caption, int row, int col) {
        header->addWidget(new QLabel(caption, this), row, col);
        b = new TextBox(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setReadOnly(true);
        header->addWidget(b, row, col + 1);
    };
    box(txtGroupNumber, "txtGroupNumber", u"Group Number :"_s, 0, 0);
    box(txtGroupDescription, "txtGroupDescription", u"Group Description :"_s, 0, 2);
    box(txtStartDate, "txtStartDate", u"Start Date :"_s, 1, 0);
    box(txtEndDate, "txtEndDate", u"End Date :"_s, 1, 2);
    layout->addLayout(header);
    // Both lists share one column layout; only the time heading differs. The item and client
    // headings are starting texts that Form_Load replaces with the configured captions.
    const auto list = [&](ListView*& l, const char* name, const QString& caption, const QString& timeColumn) {
        layout->addWidget(new QLabel(caption, this));
        l = new ListView(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setMultiSelect(true);
        for (const QString& c : {u"Res Num"_s, u"Item Code"_s, u"Item Description"_s, timeColumn, u"Client Code"_s,
                                 u"Client Description"_s})
            l->AddColumnHeader(c, 1440);
        layout->addWidget(l);
    };
    list(lvArrivedReservations, "lvArrivedReservations", u"Arrived :"_s, u"Time Arrived"_s);
    auto* arrows = new QHBoxLayout;
    btnTransfer = new QPushButton(QString(QChar(0x25B2)), this);
    btnTransfer->setObjectName(u"btnTransfer"_s);
    btnUnArrive = new QPushButton(QString(QChar(0x25BC)), this);
    btnUnArrive->setObjectName(u"btnUnArrive"_s);
    arrows->addStretch();
    arrows->addWidget(btnTransfer);
    arrows->addWidget(btnUnArrive);
    arrows->addStretch();
    layout->addLayout(arrows);
    list(lvUnArrivedReservations, "lvUnArrivedReservations", u"Un Arrived :"_s, u"ETA"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnTransfer, &QPushButton::clicked, this, &frmGroupArrivalsList::btnTransfer_Click);
    connect(btnUnArrive, &QPushButton::clicked, this, &frmGroupArrivalsList::btnUnArrive_Click);
    connect(btnAccept, &QPushButton::clicked, this, &frmGroupArrivalsList::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmGroupArrivalsList::btnCancel_Click);
}

// Column 1 is the row's own text and sub item n fills column n + 1, so the order here must match
// the headings set in buildWindow. Both lists show ArrivalTime, under Time Arrived in one and ETA
// in the other.
void frmGroupArrivalsList::addRow(ListView& list, clsReservation& booking)
{
    ListItem* row = list.AddListItem(QString::number(booking.BookingNumber()));
    row->setSubItems(1, booking.ItemCode());
    row->setSubItems(2, booking.Item()->Description());
    row->setSubItems(3, Variant(booking.ArrivalTime()).toString());
    row->setSubItems(4, booking.ClientCode());
    row->setSubItems(5, booking.ClientDescription());
}

void frmGroupArrivalsList::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    const QString item = Captions() ? Captions()->ItemCaption() : u"Item"_s;
    const QString customer = Captions() ? Captions()->CustomerCaption() : u"Client"_s;
    for (ListView* l : {lvArrivedReservations, lvUnArrivedReservations}) {
        // Header numbers start at 1, so 2 and 3 are the item columns and 5 and 6 the client
        // columns; 1 and 4 keep their texts from buildWindow.
        l->SetColumnHeaderText(2, item + u" Code"_s);
        l->SetColumnHeaderText(3, item + u" Description"_s);
        l->SetColumnHeaderText(5, customer + u" Code"_s);
        l->SetColumnHeaderText(6, customer + u" Description"_s);
    }
    const auto background = [](ListView* l, std::int32_t colour) {
        QPalette p = l->palette();
        p.setColor(QPalette::Base, vbColourToQColor(colour));
        l->setPalette(p);
    };
    background(lvArrivedReservations, StatusColour(status(3)));
    background(lvUnArrivedReservations, StatusColour(status(2)));
    m_transfers = 0;
    // Read once here and acted on in Form_Activate. The current shift number is taken from the
    // user only when no closed shift stands in the way.
    m_closedShift = collGroupArrivalsList::ClosedShiftUnderActiveSupervisor(CurrentUser()->Id());
    if (!m_closedShift)
        CurrentShiftNumber() = CurrentUser()->ShiftNumber();
    // Created before the contract test, so the collections exist even in a window without a
    // contract, whose lists then stay empty.
    m_arrived = std::make_unique<collReservations>();
    m_unarrived = std::make_unique<collReservations>();
    if (!Group)
        return;
    m_log.LoadList(Group->Number());
    // The log decides the side, not the booking's status, so it has to be loaded first. Rows are
    // added below in collection order, which sets up the matching positions.
    for (const auto& r : Group->Reservations())
        (m_log.IsReservationOnList(r->BookingNumber()) ? *m_arrived : *m_unarrived).Add(r);
    txtGroupNumber->setText(QString::number(Group->Number()));
    txtGroupDescription->setText(Group->Description());
    txtStartDate->setText(Variant(Group->dateStart()).toString());
    txtEndDate->setText(Variant(Group->dateEnd()).toString());
    for (const auto& r : *m_arrived)
        addRow(*lvArrivedReservations, *r);
    for (const auto& r : *m_unarrived)
        addRow(*lvUnArrivedReservations, *r);
}

// The closed shift is tested first because Form_Load leaves the shift number untouched in that
// case, so its value says nothing about this user.
bool frmGroupArrivalsList::Form_Activate()
{
    const QString user = CurrentUser()->UserName();
    if (m_closedShift) {
        ui::prompts().msgBox(u"A shift for "_s + user + u" has already been Closed under the "_s +
                                 u"current active Supervisor."_s + u"\r\n\r\n"_s + u"Please consult your "_s +
                                 u"Supervisor for further information."_s,
                             ui::vbExclamation);
        reject();
        return false;
    }
    if (CurrentShiftNumber().isEmpty()) {
        ui::prompts().msgBox(u"'"_s + user + u"' , no shift has been opened yet."_s + u"\r\n\r\n"_s +
                                 u"Please consult your supervisor for further information."_s,
                             ui::vbExclamation, Title);
        reject();
        return false;
    }
    return true;
}

// Brings the raised deposit to what was paid, and returns false when the user answers No. With 500
// raised and 300 paid, Yes changes the raised amount to 300; with nothing paid it becomes zero.
// Equal non-zero amounts pass without a question. The two branches exclude each other on paid, so
// at most one question appears per booking.
bool frmGroupArrivalsList::settleDeposit(clsReservation& booking)
{
    if (!booking.Deposit().Raised())
        return true;
    const Currency paid = booking.DepositPaid();
    const QString question = u"Deposit Raised amount will be changed to the Deposit Paid amount. "_s + u"\r\r"_s +
                             u"Deposit Paid less than Deposit Raised."_s + u"\r\r"_s +
                             u"Would you like to proceed with arrival of Guest?"_s;
    if (booking.Deposit().Amount() != paid && paid != Currency()) {
        if (ui::prompts().msgBox(question, ui::vbYesNo | ui::vbQuestion, Title) == ui::vbNo)
            return false;
        booking.Deposit().Raise(paid, DateTime());
    }
    if (paid == Currency()) {
        if (ui::prompts().msgBox(question, ui::vbYesNo | ui::vbQuestion, Title) == ui::vbNo)
            return false;
        booking.Deposit().Raise(Currency(), DateTime());
    }
    return true;
}

// Handles the selected rows from top to bottom and stops at the first refusal. Bookings before it
// stay arrived and their positions are already in the output, so the caller must remove those rows
// even when this returns false. No row is removed inside the loop, as that would shift the
// positions still to be read.
bool frmGroupArrivalsList::ArriveSelectedBookings(std::vector<int>& arrived)
{
    const DateTime today = DateTime::fromDate(clock::today());
    for (int i = 1; i <= lvUnArrivedReservations->ListItemCount(); ++i) {
        if (!lvUnArrivedReservations->ListItems(i)->Selected())
            continue;
        const auto& booking = m_unarrived->Item(static_cast<std::int16_t>(i));
        // Only the date part counts: an arrival at 18:00 today is not a future booking, but one at
        // 00:30 tomorrow is, and it is refused unless the parameter allows it.
        if (DateTime::fromDate(booking->ArrivalDate().date()) > today &&
            !Parameters()->AllowInHouseOnFutureBooking()) {
            ui::prompts().msgBox(u"Changing Status to In House for Future bookings not allowed"_s,
                                 ui::vbInformation, Title);
            return false;
        }
        if (!settleDeposit(*booking))
            return false;
        // The booking and the contract dates it stretches are written together.
        db::TransactionGuard guard(CompanyConnection());
        // On a contract that already has an invoice number the booking keeps its status, but it is
        // still saved, logged and moved.
        if (Group->InvoiceNum().isEmpty())
            booking->setStatus(status(3));
        bool stretched = false;
        // The contract range only grows. For a contract from the 10th to the 14th, a booking from
        // the 9th to the 15th moves both ends, while one from the 11th to the 13th moves neither
        // and the contract is not saved.
        if (booking->ArrivalDate() < Group->dateStart()) {
            Group->setdateStart(booking->ArrivalDate());
            stretched = true;
        }
        if (booking->DepartureDate() > Group->dateEnd()) {
            Group->setdateEnd(booking->DepartureDate());
            stretched = true;
        }
        if (stretched)
            Group->Save();
        booking->Save(-1);
        guard.commit();
        // Log and lists change only after the commit. If a save throws, this booking remains in
        // the unarrived list and its position is not reported.
        m_log.Add(booking->BookingNumber());
        m_arrived->Add(booking);
        addRow(*lvArrivedReservations, *booking);
        arrived.push_back(i);
    }
    return true;
}

void frmGroupArrivalsList::btnTransfer_Click()
{
    if (!lvUnArrivedReservations->SelectedItem() || !Group)
        return;
    std::vector<int> arrived;
    bool completed = false;
    try {
        completed = ArriveSelectedBookings(arrived);
    } catch (const Error& e) {
        ui::prompts().msgBox(e.description(), ui::vbCritical, Title);
    }
    // Counts passes that ran to the end, not bookings: three rows moved together add 1.
    if (completed)
        ++m_transfers;
    btnCancel->setEnabled(m_transfers == 0);
    removeRows(*lvUnArrivedReservations, *m_unarrived, arrived);
    // The contract takes the arrived status only when its last waiting booking has gone, so the
    // rows must be removed before this count.
    if (completed && lvUnArrivedReservations->ListItemCount() == 0) {
        Group->setStatus(status(3));
        Group->Save();
    }
}

void frmGroupArrivalsList::UnArriveSelectedBookings(std::vector<int>& unarrived)
{
    for (int i = 1; i <= lvArrivedReservations->ListItemCount(); ++i) {
        if (!lvArrivedReservations->ListItems(i)->Selected())
            continue;
        const auto& booking = m_arrived->Item(static_cast<std::int16_t>(i));
        // Invoiced bookings are passed over without a message and stay in the arrived list.
        if (!booking->InvoiceNum().isEmpty())
            continue;
        const bool raised = booking->Deposit().Raised();
        // Only a raised deposit with nothing paid gives entry 1. No deposit raised, or 200 paid on
        // a raised one, gives entry 2.
        booking->setStatus(!raised || booking->DepositPaid() != Currency() ? status(2) : status(1));
        booking->Save(-1);
        m_log.Delete(booking->BookingNumber());
        m_unarrived->Add(booking);
        addRow(*lvUnArrivedReservations, *booking);
        unarrived.push_back(i);
    }
}

void frmGroupArrivalsList::btnUnArrive_Click()
{
    if (!Group || !Group->InvoiceNum().isEmpty() || !lvArrivedReservations->SelectedItem())
        return;
    std::vector<int> unarrived;
    try {
        UnArriveSelectedBookings(unarrived);
    } catch (const Error& e) {
        ui::prompts().msgBox(e.description(), ui::vbCritical, Title);
    }
    // Runs after an error as well, since the positions reported before it belong to bookings
    // already moved.
    removeRows(*lvArrivedReservations, *m_arrived, unarrived);
    --m_transfers;
    btnCancel->setEnabled(m_transfers == 0);
    // One waiting booking is enough to put the contract back to entry 2, including one that was in
    // that list before this click.
    if (lvUnArrivedReservations->ListItemCount() > 0) {
        Group->setStatus(status(2));
        Group->Save();
    }
}

void frmGroupArrivalsList::btnAccept_Click()
{
    // Hidden first, so a message about a failed save appears with this window already gone. The
    // dialog still ends as accepted after such a message.
    hide();
    try {
        m_log.SaveList();
    } catch (const Error& e) {
        ui::prompts().msgBox(e.description(), ui::vbCritical, Title);
    }
    accept();
}

void frmGroupArrivalsList::btnCancel_Click() { reject(); }

void ShowGroupArrivals(const std::shared_ptr<clsGroupReservation>& contract)
{
    frmGroupArrivalsList window(ProgramMainWindow());
    window.Group = contract;
    window.Form_Load();
    if (!window.Form_Activate())
        return;
    showModal(window);
}

} // namespace qb

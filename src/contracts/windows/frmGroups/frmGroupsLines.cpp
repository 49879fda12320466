// The hire contract window's line buttons: Add New picks free items of the branch and stores a
// line for each, Remove takes the selected line off the contract.
#include "contracts/windows/frmGroups.h"

#include "bookings/clsReservation.h"
#include "contracts/BulkItemChecks.h"
#include "contracts/ContractItemLines.h"
#include "contracts/ContractLineBuilder.h"
#include "contracts/ContractLineRules.h"
#include "contracts/clsGroupReservation.h"
#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "contracts/windows/WindowParts.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/StatusTable.h"
#include "core/windows/frmAuth.h"
#include "items/clsItem.h"
#include "items/windows/frmSelectItemListView.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString kTitle = u"Quellbay"_s;

// The first cell becomes the row's text and cell i becomes sub-item i, so three cells give the
// text and sub-items 1 and 2. An empty list gives a row with blank text, because value(0) does not
// fail where an index would.
void addRow(ListView& list, const QStringList& cells)
{
    ListItem* row = list.AddListItem(cells.value(0));
    for (int i = 1; i < cells.size(); ++i)
        row->setSubItems(i, cells[i]);
}

// Colour numbers with red in the lowest byte: 255 is full red, and 65280 is 255 times 256, full
// green.
constexpr std::int32_t Red = 255;
constexpr std::int32_t Green = 65280;
constexpr std::int32_t Black = 0;

} // namespace

void frmGroups::buildLineButtons(QHBoxLayout* row)
{
    const auto button = [this](const QString& text, const char* name) {
        auto* b = Named(new QPushButton(text, this), name);
        // In a dialog Qt makes push buttons auto-default, and Enter in a text field could then
        // press one of them.
        b->setAutoDefault(false);
        return b;
    };
    btnAddBooking = button(u"Add New <F3>"_s, "btnAddBooking");
    btnRemoveBooking = button(u"Remove <F4>"_s, "btnRemoveBooking");
    // Remove is off once the last line has gone; a line shown brings it back where lines may be
    // added and taken off (the "Hire Item" list of a contract not yet on rent, in edit mode), and
    // not in an action's list or on a contract on rent, whose lines F4 would take off.
    connect(lvBookings->model(), &QAbstractItemModel::rowsInserted, btnRemoveBooking, [this] {
        if (btnAddBooking->isEnabled())
            btnRemoveBooking->setEnabled(true);
    });
    row->addWidget(btnAddBooking);
    row->addWidget(btnRemoveBooking);
    connect(btnAddBooking, &QPushButton::clicked, this, [this] { guarded([this] { btnAddBooking_Click(); }); });
    connect(btnRemoveBooking, &QPushButton::clicked, this, [this] { guarded([this] { btnRemoveBooking_Click(); }); });
}

// Month, year, status and dates come from the controls, so what the user sees counts even before
// it is saved; the billing flags, fixed term and discount come from the reservation.
ContractPricingOptions frmGroups::linePricingOptions() const
{
    const clsGroupReservation& g = *m_group;
    ContractPricingOptions o;
    // The combo box counts from 0 and months from 1: index 0 gives month 1, index 11 gives month
    // 12. With nothing selected the index is -1 and the month becomes 0.
    o.billingMonth = static_cast<std::int16_t>(cboCurrentMonth->currentIndex() + 1);
    // Text that is not a number gives year 0.
    o.billingYear = txtCurrentYear->text().trimmed().toInt();
    o.monthlyContainer = g.MonthlyContainer() ? 1 : 0;
    o.monthlyBilled = g.MonthlyBilled() ? 1 : 0;
    o.monthlyRecovery = g.MonthlyRecovery() ? 1 : 0;
    o.fixedTerm = g.FixedTerm() ? 1 : 0;
    o.fixedTermUnit = g.FixedTermUnit();
    o.discount = g.Discount();
    o.shownStatus = StatusCode(cboStatus->currentText());
    o.startDate = DateTime::fromDate(dpStartDate->date());
    o.endDate = DateTime::fromDate(dpEndDate->date());
    return o;
}

// The header is a copy of the window at the moment of the call. Later changes to the controls do
// not reach it, so it has to be taken after the dates and the contract number are settled.
ContractLineHeader frmGroups::lineHeader() const
{
    ContractLineHeader header;
    header.ContractID = ContractID;
    header.GroupNumber = GroupNumber;
    header.ClientCode = txtCustomerCode->text();
    header.ClientDescription = txtCustomerDescription->text();
    header.AgentCode = m_group->AgentCode();
    header.BranchID = m_group->BranchID();
    header.StartDate = DateTime::fromDate(dpStartDate->date());
    header.EndDate = DateTime::fromDate(dpEndDate->date());
    // The text must match the regional short date format; otherwise the parse yields an invalid
    // date rather than an error.
    header.IncrementDate =
        DateTime::fromDate(QDate::fromString(txtIncrementDate->text().trimmed(), regional().shortDateFormat));
    header.Pricing = linePricingOptions();
    return header;
}

// Serves a kit master issued in bulk, where the master is held as a bulk issue and only its
// components need lines. It draws no rows itself: AddSelectedItems refills the list afterwards. A
// failure without a message passes silently.
void frmGroups::addKitComponentLines(const QString& masterCode)
{
    ContractLineBuilder componentLines(*m_group, lineHeader(), LineDayRule::ItemLine);
    componentLines.setTariffRequired(false);
    const StoredItemLines stored = StoreKitComponentLines(*m_group, masterCode, componentLines);
    if (stored.outcome != StoredItemLines::Outcome::Stored && !stored.message.isEmpty())
        ui::prompts().msgBox(stored.message, ui::vbExclamation, kTitle);
    if (lvBookings->ListItemCount() > 0)
        UpdateRemoveLineButton(lvBookings->ListItemCount());
}

void frmGroups::FillAvailableItemList(frmSelectItemListView& picker)
{
    picker.setWindowTitle(u"Available Hire Items (Contract)"_s);
    picker.setMultiSelect(true);
    // The code is the row's text and the other headers follow as sub-items 1 to 5, so a column
    // added or moved here must move in the loop below too. Barcode is sub-item 5, the number
    // btnAddBooking_Click gives to BarcodeIndex.
    picker.AddColumnHeader(u"Code"_s, 1000);
    picker.AddColumnHeader(u"Plant No"_s, 1500);
    picker.AddColumnHeader(u"Serial No"_s, 2000);
    picker.AddColumnHeader(u"Description"_s, 3700);
    picker.AddColumnHeader(u"Maintenance Due"_s, 1500);
    picker.AddColumnHeader(u"Barcode"_s, 1500);
    for (const ContractItemRow& item :
         AvailableContractItems(linePricingOptions(), m_group->BranchID(), DateTime::fromDate(dpStartDate->date()),
                                DateTime::fromDate(dpEndDate->date()))) {
        ListItem* row = picker.AddListItem(item.code);
        row->setSubItems(1, item.plantNumber);
        row->setSubItems(2, item.registration);
        row->setSubItems(3, item.description);
        row->setSubItems(4, item.maintenanceDue ? u"Yes"_s : u"No"_s);
        row->setSubItems(5, item.barcode);
        // An item due for maintenance is red from its code through sub-item 4, leaving the barcode
        // in the usual colour. One not due has only its "No" in green, and a Hygiene item has that
        // cell in black whether due or not.
        if (item.type != u"Hygiene"_s) {
            if (item.maintenanceDue) {
                row->setForeColor(Red);
                for (int k = 1; k <= 4; ++k)
                    row->setSubItemForeColor(k, Red);
            } else {
                row->setSubItemForeColor(4, Green);
            }
        } else {
            row->setSubItemForeColor(4, Black);
        }
    }
}

bool frmGroups::ContractHasItem(const QString& itemCode) const
{
    for (const auto& line : m_group->Reservations())
        if (line->ItemCode() == itemCode)
            return true;
    return false;
}

// Finds the row by booking number, not by position, which is why btnAddBooking_Click writes the
// numbers into the rows after adding. A line with no row counts as unchecked.
bool frmGroups::IsLineChecked(const clsReservation& line) const
{
    for (int i = 1; i <= lvBookings->ListItemCount(); ++i) {
        ListItem* row = lvBookings->ListItems(i);
        if (row->Text().toInt() == line.BookingNumber())
            return row->Checked();
    }
    return false;
}

// Passing false hides the customer button whatever the line count, while the site button follows
// the count alone. With one line and false, only the site button shows. A button that findChild
// does not find is skipped.
void frmGroups::showBrowseButtons(bool customer)
{
    // The customer and site can change only while the contract has at most one line.
    if (auto* b = findChild<QPushButton*>(u"btnBrowseCustomer"_s))
        b->setVisible(customer && lvBookings->ListItemCount() < 2);
    if (auto* b = findChild<QPushButton*>(u"btnBrowseSiteNumber"_s))
        b->setVisible(lvBookings->ListItemCount() < 2);
}

void frmGroups::btnAddBooking_Click()
{
    if (txtCustomerCode->text().trimmed().isEmpty()) {
        ui::prompts().msgBox(u"Customer code can not be blank !"_s, ui::vbExclamation);
        return;
    }
    if (!ShiftOpenOrSaid())
        return;
    // The contract is saved before items are picked, so that it has a number when lineHeader is
    // read for the new lines. A number still at 0 means there is nothing to attach lines to.
    btnSave_Click();
    btnEdit_Click(false);
    if (m_group->Number() == 0)
        return;   // the save was refused and has said why

    frmSelectItemListView picker(this);
    picker.BarcodeIndex(5);
    FillAvailableItemList(picker);
    picker.Display();
    bool ended = false;
    // With nothing picked the whole block is skipped, but the browse buttons and service charge
    // below are still brought up to date.
    if (picker.SelectedItem()) {
        const ContractLineHeader header = lineHeader();
        ContractLineBuilder itemLines(*m_group, header, LineDayRule::AddedLine);
        itemLines.setWithSupplierPrice(true);
        ContractLineBuilder componentLines(*m_group, header, LineDayRule::ItemLine);
        componentLines.setTariffRequired(false);
        const std::int32_t userBranch = CurrentUser() ? CurrentUser()->BranchID() : 0;

        // The chosen codes are copied out of the picker first, so the work on lines below no
        // longer depends on its rows.
        QStringList picked;
        for (int i = 1; i <= picker.ListItems()->ListItemCount(); ++i) {
            ListItem* row = picker.ListItems()->ListItems(i);
            if (row->Selected())
                picked << row->Text();
        }
        for (const QString& code : picked) {
            // An item already on the contract is passed over without a message, which keeps one
            // item from getting two lines.
            if (code.startsWith(u"ZGR"_s) || ContractHasItem(code))
                continue;
            clsItem item;
            item.LoadFromId(code);
            const bool kitMaster = IsKitMaster(code);
            if (kitMaster) {
                const KitCheck check =
                    CheckKitAvailability(code, *m_group, header.Pricing, header.ClientCode, userBranch);
                if (check != KitCheck::Passed)
                    ui::prompts().msgBox(KitCheckMessage(check), ui::vbExclamation, kTitle);
                bool refused = check != KitCheck::Passed;
                if (item.KitItemQty() == Currency()) {
                    ui::prompts().msgBox(u"Kit Item Master quantity can not be zero"_s, ui::vbExclamation, kTitle);
                    refused = true;
                }
                if (refused)
                    continue;
            }
            const StoredItemLines stored = StoreItemLines(*m_group, item, kitMaster, itemLines, componentLines);
            // A missing tariff stops the run, unlike a refusal, which only skips its own item.
            // Rows added for earlier picks stay, but the renumbering, the browse buttons and the
            // service charge are all skipped through the ended flag.
            if (stored.outcome == StoredItemLines::Outcome::NoTariff) {
                ui::prompts().msgBox(u"Item Tariff not setup for this Item"_s, ui::vbExclamation, kTitle);
                ended = true;
                break;
            }
            if (stored.outcome == StoredItemLines::Outcome::Refused) {
                if (!stored.message.isEmpty())
                    ui::prompts().msgBox(stored.message, ui::vbExclamation, kTitle);
                continue;
            }
            for (const QStringList& cells : stored.rows)
                addRow(*lvBookings, cells);
        }
        if (!ended) {
            if (lvBookings->ListItemCount() > 0)
                UpdateRemoveLineButton(lvBookings->ListItemCount());
            const collReservations& lines = m_group->Reservations();
            // Row i takes the booking number of line i, so the list and the reservation must be in
            // the same order. The loop stops at the shorter of the two. If several rows have a ZGR
            // code, the last one's number stays in txtBookingContainer.
            for (std::int16_t i = 1; i <= lines.Count() && i <= lvBookings->ListItemCount(); ++i) {
                const QString number = QString::number(lines.Item(i)->BookingNumber());
                ListItem* row = lvBookings->ListItems(i);
                row->setText(number);
                if (row->SubItems(1).startsWith(u"ZGR"_s))
                    txtBookingContainer->setText(number);
            }
        }
    }
    if (ended)
        return;
    showBrowseButtons(false);
    // The service charge rests on the lines.
    if (Parameters() && Parameters()->ServiceChargePerc() > Currency())
        fgAddCosts_Changed();
}

void frmGroups::btnRemoveBooking_Click()
{
    // A line comes off only while the contract is edited: Save is what writes the removal.
    if (!Editing())
        return;
    if (!ShiftOpenOrSaid())
        return;
    ListItem* selected = lvBookings->SelectedItem();
    if (selected) {
        // The row's index is used directly as the line's position in the reservation, counted from
        // 1, so here too both must keep the same order.
        const int position = selected->Index();
        const collReservations::ReservationPtr line = m_group->Reservations().Item(static_cast<std::int16_t>(position));
        const LineRemovalFacts facts = RemovalFactsOf(*line, *m_group);
        // The supervisor sign-in is handed over as a function, leaving it to the check whether the
        // dialog is needed.
        const LineRemoval result =
            CheckLineRemoval(facts, [] { return clsUser::AuthoriseSupervisor(&RunSignInDialog); });
        if (result != LineRemoval::Allowed) {
            const int icon = result == LineRemoval::SupervisorRefused    ? ui::vbCritical
                                         : result == LineRemoval::AmountOutstanding ? ui::vbOKOnly
                                                                                     : ui::vbExclamation;
            if (result == LineRemoval::AmountOutstanding)
                ui::prompts().msgBox(LineRemovalMessage(result, facts), icon);
            else
                ui::prompts().msgBox(LineRemovalMessage(result, facts), icon, kTitle);
            // A refused removal ends here with the lines, the status and the buttons as they were.
            return;
        }
        // The line leaves the reservation and its row leaves the list together, keeping their
        // positions in step. The selected pointer must not be used after the delete.
        m_group->RemoveReservation(line->BookingNumber());
        delete selected;
        FillStatusList();
        // The status falls back to the text for D when a deposit has been received and for P
        // otherwise. The list is refilled first, since findText can only find what it holds.
        cboStatus->setCurrentIndex(
            cboStatus->findText(StatusText(m_group->IsDepositPaymentReceived() ? u"D"_s : u"P"_s)));
        PreviousStatusIndex = QString::number(cboStatus->currentIndex());
        UpdateRemoveLineButton(lvBookings->ListItemCount() > 0 ? 1 : 0);
    }
    // Passing true lets the customer button return once fewer than two lines are left: going from
    // two lines to one brings both buttons back.
    showBrowseButtons(true);
    // The service charge rests on the lines.
    if (Parameters() && Parameters()->ServiceChargePerc() > Currency())
        fgAddCosts_Changed();
}

} // namespace qb

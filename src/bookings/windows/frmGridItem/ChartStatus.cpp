// The bar menu: its state when it opens, and the status changes of the booking under it.
#include "bookings/windows/frmGridItem/frmGridItem.h"

#include "bookings/ChartBarMenu.h"
#include "bookings/clsDeposits.h"
#include "bookings/clsResOverlapChecker.h"
#include "bookings/clsReservation.h"
#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "bookings/windows/frmGridItem/ChartWords.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsInvUpdate.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/MenuArray.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Builds the chart's bar menu once, sets what it offers whenever it opens over a booking, and
// carries out the status changes picked from it. createBarMenu makes the menus and wires their
// handlers; ShowBookingMenu gathers facts from the bar, the current reservation, its contract and
// the database, lets BarMenuStateFor decide, and applies the result. A status click goes through
// mnuButtonContextStatus_Click, which settles deposit and date questions, and then
// ChangeBookingStatus, which saves the booking and updates its bar. The form's current reservation
// and current button are shared throughout and must refer to the same booking.
constexpr int UpdateInvoicesRight = 4;
// A bit position rather than a mask, like the right above it; userHolds does the shifting.
constexpr int UnupdateInvoicesRight = 14;

// The status sub-menu's entries: the seven status entries with "Paid" between Non Rev and
// Reservation Paid.
constexpr int StatusMenuPaid = 6;
// Maps a bar status position to its slot in the status sub-menu. Positions before Paid keep their
// number, while StatusResPaid skips slot 6 and lands on 7. Ticks and enabling must both go through
// this mapping, or they would fall on Paid.
int statusMenuIndex(int barStatusEntry) { return barStatusEntry == StatusResPaid ? 7 : barStatusEntry; }

// Finds a status by comparing the bar's colour with the status table. The first match wins if two
// statuses share a colour, and a colour outside the table gives -1, so callers must not use the
// result as an index unchecked.
int statusEntryOfColour(std::int32_t colour)
{
    for (int i = 0; i < StatusCount; ++i)
        if (StatusTable()[static_cast<std::size_t>(i)].Colour == colour)
            return i;
    return -1;
}

// Turns the bit position into a mask: right 4 tests 16 and right 14 tests 16384. With nobody
// signed in the answer is false, so the posting entries are treated as not permitted.
bool userHolds(int right) { return CurrentUser() && CurrentUser()->CheckPermission(std::int32_t{1} << right); }

// Amounts are rounded to the two decimals the messages print before they are compared with zero,
// so a refusal is decided on the same figure that the user is shown.
Currency shownMoney(Currency value) { return value.roundedAwayFromZero(2); }

// Cancelling a replacement booking releases the booking it replaced.
void undoChangeOver(std::int32_t bookingNumber)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT ResNum FROM ChangeOvers WHERE ReplacementResNum = "_s + SqlNumber(bookingNumber),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof())
        return;
    // The number is read out before the recordset closes, because the load, the save and the
    // delete below all still need it.
    const std::int32_t replaced = rs->value(u"ResNum"_s).toInt32();
    rs->close();
    clsReservation old;
    old.LoadFromId(replaced);
    // The link is cleared only if the load really produced the replaced booking; otherwise an
    // empty reservation would be saved.
    if (old.BookingNumber() == replaced) {
        old.setReplacedBy(0);
        old.Save(-1);
    }
    // Runs even when the replaced booking could not be loaded, so no change-over row for this pair
    // stays behind. Both numbers are in the condition, which leaves other pairs alone.
    ExecuteCompanySql(u"DELETE FROM ChangeOvers WHERE ReplacementResNum = "_s + SqlNumber(bookingNumber) +
                      u" AND ResNum = "_s + SqlNumber(replaced));
}

} // namespace

// Must run once the item row menu exists with its entry 5, since the last step here looks both up.
// Entry numbers are the contract between this method and the handlers and ShowBookingMenu: a
// caption moved to another position changes what a click does.
void frmGridItem::createBarMenu()
{
    m_menus.push_back(std::make_unique<MenuArray>(u"mnuButtonContext"_s, QString(), this));
    // The reference is to the MenuArray itself and not to the vector's slot, so it stays valid
    // while later push_back calls grow m_menus.
    MenuArray& menu = *m_menus.back();
    const char* captions[] = {"Move ",           "View Details <F5>",  "Contract ",         "Restaurant and Diet",
                              "Documents",       "Status",             "Update",            "Unupdate",
                              "Give Notice",     "Record Change-Over", "Record Damages",    "Print Check List",
                              "Reverse Payment", "Refund Refundable Charges"};
    // The captions are in the order of the Menu... entry constants, and BarMenuEntries must not
    // exceed the length of the array.
    for (int i = 0; i < BarMenuEntries; ++i)
        menu.setEntry(i, QString::fromLatin1(captions[i]));
    m_menus.push_back(std::make_unique<MenuArray>(u"mnuButtonContextStatus"_s, u"Status"_s, this));
    MenuArray& status = *m_menus.back();
    const char* statusCaptions[] = {"Cancelled", "Provisional", "Confirmed", "On Rent",
                                    "Termed",    "Non Rev",     "Paid",      "Reservation Paid"};
    for (int i = 0; i < 8; ++i)
        status.setEntry(i, QString::fromLatin1(statusCaptions[i]));
    // The entries have to be set before this, because the sub-menu is hung on an entry's action.
    menu.action(MenuStatus)->setMenu(status.menu());
    status.setHandler([this](int i) { mnuButtonContextStatus_Click(i); });
    menu.setHandler([this](int i) { mnuButtonContext_Click(i); });

    // Creates a menu owned by m_menus and attaches it to an entry of the bar menu, so the caller
    // is left to fill in the entries and the handler.
    const auto submenu = [this, &menu](int entry, const QString& name, const QString& title) -> MenuArray& {
        m_menus.push_back(std::make_unique<MenuArray>(name, title, this));
        menu.action(entry)->setMenu(m_menus.back()->menu());
        return *m_menus.back();
    };
    MenuArray& group = submenu(MenuContract, u"mnuButtonContextGroup"_s, u"Contract "_s);
    const char* groupCaptions[] = {"View Contract  Details", "Contract  Rates Allocation Manager",
                                   "Contract  Activation List", "Add To Contract ", "Status"};
    for (int i = 0; i < 5; ++i)
        group.setEntry(i, QString::fromLatin1(groupCaptions[i]));
    // Only the details entry acts on a click here. Entries 3 and 4 open sub-menus with handlers of
    // their own, and ShowBookingMenu keeps 1 and 2 hidden.
    group.setHandler([this](int i) {
        if (i == 0)
            mnuButtonContextGroupDetails_Click();
    });
    m_menus.push_back(std::make_unique<MenuArray>(u"mnuButtonContextGroupAddSelect"_s, u"Add To Contract "_s, this));
    MenuArray& addSelect = *m_menus.back();
    // Only the first entry is fixed. ShowBookingMenu calls FillGroupSelectMenu before the list is
    // offered.
    addSelect.setEntry(0, u"New Contract"_s);
    group.action(3)->setMenu(addSelect.menu());
    addSelect.setHandler([this](int i) { mnuButtonContextGroupAddSelect_Click(i); });
    m_menus.push_back(std::make_unique<MenuArray>(u"mnuButtonContextGroupStatus"_s, u"Status"_s, this));
    MenuArray& groupStatus = *m_menus.back();
    // Position i stands for status table entry StatusEntryOf[i]. ShowBookingMenu uses the same
    // mapping to tick and enable, so the two loops must stay in step.
    for (int i = 0; i < BarStatusEntries; ++i)
        groupStatus.setEntry(i, statusText(StatusEntryOf[static_cast<std::size_t>(i)]));
    group.action(4)->setMenu(groupStatus.menu());
    groupStatus.setHandler([this](int i) { mnuButtonContextGroupStatus_Click(i); });

    MenuArray& update = submenu(MenuUpdate, u"mnuButtonContextUpdate"_s, u"Update"_s);
    MenuArray& unupdate = submenu(MenuUnupdate, u"mnuButtonContextUnupdate"_s, u"Unupdate"_s);
    // Both posting menus share one layout, which lets ShowBookingMenu apply the Update and
    // Unupdate states with a single loop.
    for (MenuArray* m : {&update, &unupdate}) {
        m->setEntry(0, u"Customer And Supplier"_s);
        m->setEntry(1, u"Customer"_s);
        m->setEntry(2, u"Supplier"_s);
    }
    update.setHandler([this](int i) { mnuButtonContextUpdate_Click(i); });
    unupdate.setHandler([this](int i) { mnuButtonContextUnupdate_Click(i); });

    // The item row menu's detail pop-up, before the image gallery.
    {
        MenuArray& item = Menu(u"mnuItemContext"_s);
        item.setEntry(4, u"Detailed Description"_s);
        // An entry's number and its place on the pop-up are separate: entry 4 is added last, and
        // insertAction then puts its action in front of entry 5.
        item.menu()->insertAction(item.action(5), item.action(4));
    }
}

// Bars are numbered from 1, and a number outside the chart does nothing. The reservation of bar b
// must already be the current one, because the facts below come partly from the bar and partly
// from m_currentReservation.
void frmGridItem::ShowBookingMenu(std::int32_t b)
{
    if (b < 1 || b > m_bars.Count())
        return;
    const ChartBookingBar& bar = m_bars.WithLateColumns(b);
    clsReservation& r = *m_currentReservation;
    BarMenuInput in;
    // Taken from the bar's colour, so it is -1 when the colour matches no status; the
    // reservation's own code is passed separately as BookingStatus.
    in.StatusEntry = statusEntryOfColour(bar.Colour);
    in.BusinessType = BusinessType();
    in.GroupNumber = r.GroupNumber();
    in.TariffToReservation = bar.TariffToReservation;
    in.CostToReservation = bar.CostToReservation;
    in.SubhireNum = bar.SubhireNum;
    in.InvoiceNum = bar.InvoiceNum;
    in.SubhireInvoiceNum = bar.SubhireInvoiceNum;
    in.SubhireInvoiced = bar.SubhireInvoiced;
    // The supplier payment query runs only for a bar with a subhire number; otherwise SupplierPaid
    // keeps its initial value.
    if (bar.SubhireNum != 0)
        in.SupplierPaid = CompanyRowExists(u"SELECT ID FROM SupplierPayments WHERE SubHireNum = "_s + SqlNumber(bar.SubhireNum));
    // The bar's own customer, not the panel's text.
    in.HasCustomer = m_bars.CustomerOf(bar) != nullptr;
    in.MayUpdate = userHolds(UpdateInvoicesRight);
    in.MayUnupdate = userHolds(UnupdateInvoicesRight);
    // True when at least one item on the booking is not a subhire item. The query is spared for
    // other statuses and business types, where OwnVehicle keeps its initial value.
    if (in.StatusEntry == 3 && in.BusinessType == 8)
        in.OwnVehicle = CompanyRowExists(u"SELECT Code FROM Item INNER JOIN Bookings ON Item.Code = Bookings.ItemCode WHERE "_s
                               u"Item.SubhireItem = False AND Bookings.BookingNumber = "_s +
                               SqlNumber(bar.BookingNumber));
    in.BookingStatus = r.Status();
    in.BookingStatuses = r.GetAvailableStatuses();
    // The contract is read only when the reservation belongs to one, as m_currentGroup has no
    // bearing on a booking with group number 0.
    if (r.GroupNumber() != 0) {
        in.GroupStatus = m_currentGroup->Status();
        in.GroupStatuses = m_currentGroup->GetAvailableStatuses();
    }
    const BarMenuState state = BarMenuStateFor(in);

    MenuArray& menu = Menu(u"mnuButtonContext"_s);
    MenuArray& status = Menu(u"mnuButtonContextStatus"_s);
    // Two conditions must agree: the booking's state allows the entry, and there is something for
    // it to open.
    for (int i = 0; i < BarMenuEntries; ++i)
        menu.setVisible(i, state.Visible[static_cast<std::size_t>(i)] && barMenuTargetExists(i));
    menu.setCaption(MenuCheckList, state.CheckListCaption);
    for (int i = 0; i < BarStatusEntries; ++i) {
        status.setChecked(statusMenuIndex(i), state.StatusTicked[static_cast<std::size_t>(i)]);
        status.setEnabled(statusMenuIndex(i), state.StatusEnabled[static_cast<std::size_t>(i)]);
    }

    // The Contract submenu: details through the contract window, the add-to-contract list, and
    // the contract's own status outside equipment and vehicle hire.
    MenuArray& group = Menu(u"mnuButtonContextGroup"_s);
    const bool inContract = r.GroupNumber() != 0;
    const bool twoOrEight = in.BusinessType == business::EquipmentHire || in.BusinessType == business::VehicleHire;
    // Equipment and vehicle hire follow the computed state, while the other business types show
    // the details for any booking in a contract. Either way the contract window must be installed.
    group.setVisible(0, (twoOrEight ? state.GroupDetails : inContract) && chartWindows().ContractDetails);
    group.setVisible(1, false);
    group.setVisible(2, false);
    // Outside equipment and vehicle hire, only a booking with status P that is not yet in a
    // contract can be added to one.
    bool adding = twoOrEight ? state.GroupAdd : !inContract && r.Status() == u"P"_s;
    if (adding) {
        FillGroupSelectMenu();
        // The list must be filled before it is examined. The entry then stays only if at least one
        // visible line is not a separator, so the user never opens an empty sub-menu.
        const MenuArray& addSelect = Menu(u"mnuButtonContextGroupAddSelect"_s);
        adding = false;
        for (int i = 0; i < addSelect.count(); ++i)
            adding = adding || (addSelect.isVisible(i) && !addSelect.action(i)->isSeparator());
    }
    group.setVisible(3, adding);
    group.setVisible(4, inContract && !twoOrEight);
    if (inContract) {
        MenuArray& groupStatus = Menu(u"mnuButtonContextGroupStatus"_s);
        // Each bit stands for a status table entry, not a menu position, which is why the shift
        // uses entry and not i. With bits equal to 10, binary 1010, table entries 1 and 3 are
        // enabled and the others are greyed.
        const std::int16_t bits = m_currentGroup->GetAvailableStatuses();
        for (int i = 0; i < BarStatusEntries; ++i) {
            const int entry = StatusEntryOf[static_cast<std::size_t>(i)];
            groupStatus.setChecked(i, m_currentGroup->Status() == StatusTable()[static_cast<std::size_t>(entry)].Code);
            groupStatus.setEnabled(i, (bits >> entry) & 1);
        }
        // Terming a contract that must be invoiced on departure needs the contract invoicing.
        if (PastelParameters() && PastelParameters()->UpdateInvoiceOnDeparture() &&
            m_currentGroup->InvoiceNum().isEmpty() && !chartWindows().GroupUpdate)
            groupStatus.setEnabled(StatusTermed, false);
    }
    // Must follow the settings of the sub-menu's entries, since it reads them back. It can only
    // hide what the loop above left visible, so a Contract entry with nothing under it disappears.
    menu.setVisible(MenuContract, menu.isVisible(MenuContract) &&
                                      (group.isVisible(0) || group.isVisible(3) || group.isVisible(4)));

    // The last entry of the Documents submenu, which the chart's documents build.
    constexpr int SupplierMonthlyReportEntry = 12;
    Menu(u"mnuButtonContextDocuments"_s)
        .setVisible(SupplierMonthlyReportEntry, state.SupplierReport && chartWindows().SupplierMonthlyReport);
    const std::array<std::pair<const char*, const SubEntries*>, 2> postings{
        {{"mnuButtonContextUpdate", &state.Update}, {"mnuButtonContextUnupdate", &state.Unupdate}}};
    // Positions 0, 1 and 2 are both parties, customer and supplier in either menu, matching the
    // arrays in SubEntries.
    for (const auto& [name, sub] : postings) {
        MenuArray& m = Menu(QString::fromLatin1(name));
        for (int i = 0; i < 3; ++i) {
            m.setVisible(i, sub->Visible[i]);
            m.setEnabled(i, sub->Enabled[i]);
        }
    }
    // With m_barMenuHeld set, all entries are still brought up to date, but the menu does not pop
    // up.
    if (!m_barMenuHeld)
        menu.menu()->popup(QCursor::pos());
}

// Acts as the second filter on the bar menu's entries. An entry needs a case here before
// ShowBookingMenu can show it, because the default hides it whatever the computed state says.
bool frmGridItem::barMenuTargetExists(int entry) const
{
    // An entry whose window is not installed is not offered.
    const ChartWindows& open = chartWindows();
    switch (entry) {
    case MenuViewDetails: return static_cast<bool>(open.ContractDetails);
    case MenuContract: case MenuDocuments: case MenuStatus: return true;
    case MenuRestaurant: return static_cast<bool>(open.RestaurantDiet);
    // Posting depends on an installed factory only when the interface type is 1; with any other
    // type both entries can be offered.
    case MenuUpdate: case MenuUnupdate: return TPInterfaceType() != 1 || static_cast<bool>(PackageInvUpdateFactory());
    case MenuGiveNotice: return static_cast<bool>(open.IssueCreditNote);
    case MenuChangeOver: return static_cast<bool>(open.ChangeOver);
    case MenuReversePayment: return static_cast<bool>(open.PaymentReversal);
    case MenuRefundCharges: return static_cast<bool>(open.RefundableCharges);
    default: return false;
    }
}

// Asks the questions that belong to each status and then hands over to ChangeBookingStatus. Slots
// 0 to 5 equal their status table entries, but slot 7 stands for table entry 11. The Paid slot
// does nothing.
void frmGridItem::mnuButtonContextStatus_Click(int index)
{
    if (m_currentButton < 1 || index == StatusMenuPaid)
        return;
    MenuArray& status = Menu(u"mnuButtonContextStatus"_s);
    // A ticked entry is the booking's status already.
    const bool ticked = status.isChecked(index);
    clsReservation& r = *m_currentReservation;
    const std::shared_ptr<clsParameters>& p = Parameters();
    // Passes the status on as text, which ChangeBookingStatus matches back to a table entry.
    const auto change = [&](int entry, const QString& notes) {
        return ChangeBookingStatus(statusText(entry), m_currentButton, notes);
    };
    switch (index) {
    case 0: {
        if (ticked)
            return;
        // This parameter lifts both balance checks in this case, the one before the deposit refund
        // and the one that foresees its effect.
        const bool mayCancelOwing = p && p->CancelReservation();
        const Currency due = shownMoney(r.GetCurrentDue());
        if (due > Currency() && !mayCancelOwing) {
            ui::prompts().msgBox(u"Outstanding amount of "_s + vbFormat(Variant(due), u"0.00"_s) +
                                     u" must first be settled\r\ror reversed before Cancelling the Reservation."_s,
                                 ui::vbOKOnly);
            return;
        }
        // A deposit that was paid and not yet refunded has to be given back before the booking can
        // be cancelled, and refusing the refund leaves the status as it is.
        clsDeposits& deposit = r.Deposit();
        const Currency paid = deposit.AmountPaid();
        if (paid > Currency() && !deposit.Refunded()) {
            if (ui::prompts().msgBox(u"Payments have been received for the deposit.\rIn order "_s +
                                         u"to change the status to '"_s + statusText(0) +
                                         u"', the deposit must first be refunded.\r\rAre you sure you "_s +
                                         u"want to refund the deposit ?"_s,
                                     ui::vbYesNo | ui::vbQuestion) != ui::vbYes)
                return;
            // Foresees the balance once the payment is given back. With 0.00 due and a deposit of
            // 200.00 paid, the refund would leave 200.00 owing, so it is refused before any money
            // moves; with 200.00 in credit it comes to 0.00 and goes ahead.
            const Currency owing = shownMoney(r.GetCurrentDue() + paid);
            if (owing > Currency() && !mayCancelOwing) {
                ui::prompts().msgBox(u"Refunding the Deposit will result in an outstanding amount of "_s +
                                         vbFormat(Variant(owing), u"0.00"_s) +
                                         u". This\r\rmust first be settled or reversed before Cancelling the "_s
                                         u"Reservation."_s,
                                     ui::vbOKOnly);
                return;
            }
            // The kept share is taken off the refund. With 500.00 paid and 20 percent kept, 100.00
            // stays and 400.00 is refunded; with 0 percent the whole amount goes back.
            deposit.Refund(paid - paid * depositKeptPercent() / Currency::fromInt(100), DateTime::fromDate(clock::today()),
                           true, false);
        }
        // The answer is stored as the status notes, and the change is requested whatever was
        // entered.
        const QString reason = ui::prompts().inputBox(u"Reason for cancellation ?"_s, u"Quellbay"_s);
        change(0, reason);
        return;
    }
    case 1:
    case 2:
        // The grid is refreshed even when the entry was ticked already and nothing changed.
        if (!ticked)
            change(index, QString());
        RefreshGrid();
        return;
    case 3: {
        if (ticked)
            return;
        // Arrival in the future blocks this status unless the parameter allows it. The comparison
        // uses the current time as well as the date.
        if (r.ArrivalDate() > clock::now() && !(p && p->AllowInHouseOnFutureBooking())) {
            ui::prompts().msgBox(u"Changing Status to In House for Future bookings not allowed"_s, ui::vbInformation);
            return;
        }
        clsDeposits& deposit = r.Deposit();
        const QString question = u"Deposit Raised amount will be changed to the Deposit Paid amount. \r\r"_s
                                 u"Deposit Paid less than Deposit Raised.\r\rWould you like to proceed with arrival of "_s
                                 u"Guest?"_s;
        // Brings the raised deposit into line with what was paid before it can be applied. With
        // 300.00 raised and 200.00 paid, a yes raises it again at 200.00. A payment of zero passes
        // over the first question and is met by the second, which raises the deposit at zero. A no
        // at either point leaves the status alone.
        if (deposit.Raised()) {
            Currency paid = r.DepositPaid();
            if (deposit.Amount() != paid && paid != Currency()) {
                if (ui::prompts().msgBox(question, ui::vbYesNo | ui::vbQuestion) != ui::vbYes)
                    return;
                deposit.Raise(paid, DateTime());
            }
            // Read again because the deposit may just have been raised at a new amount.
            paid = r.DepositPaid();
            if (paid == Currency()) {
                if (ui::prompts().msgBox(question, ui::vbYesNo | ui::vbQuestion) != ui::vbYes)
                    return;
                deposit.Raise(Currency(), DateTime());
            }
        }
        // Asks for the deposit's state afresh, since the Raise calls above may have altered it. A
        // deposit still raised and not applied must be applied first; declining skips the status
        // change but still refreshes the grid.
        if (deposit.Raised() && !deposit.Applied()) {
            if (ui::prompts().msgBox(u"In order to change the status to '"_s + statusText(3) + u"', the deposit must "_s +
                                         u"first be applied. \r\rDo you wish to apply the deposit ?"_s,
                                     ui::vbYesNo | ui::vbQuestion) == ui::vbYes) {
                deposit.Apply(DateTime::fromDate(clock::today()), QString());
                change(3, QString());
            }
        } else {
            change(3, QString());
        }
        RefreshGrid();
        return;
    }
    case 4:
        if (ticked)
            return;
        // Demo mode skips the date test, so a booking can be termed before its departure there.
        if (!(p && p->DemoMode()) && r.DepartureDate() > clock::now()) {
            ui::prompts().msgBox(u"Current date before Departure date."_s, ui::vbExclamation);
            return;
        }
        change(4, QString());
        return;
    case 5:
        if (!ticked)
            change(5, QString());
        return;
    case 7:
        // Slot 7 is Reservation Paid, which is entry 11 in the status table; passing 7 on would
        // select a different status.
        if (!ticked)
            change(11, QString());
        return;
    default:
        return;
    }
}

// Gives 0 when no deposit parameters are loaded, so the cancellation refunds the deposit in full.
Currency frmGridItem::depositKeptPercent() const
{
    // The share of a paid deposit kept back on a refund, in whole percent.
    return Currency::fromInt(DepositParameters() ? DepositParameters()->DepositDefaultPerc() : 0);
}

// Returns whether the readings allow the status change, and tells the user if they do not. A
// booking without a row passes.
bool frmGridItem::CheckOdometerReadings(std::int32_t bookingNumber)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT KMIn, KMOut FROM Bookings WHERE BookingNumber = "_s + SqlNumber(bookingNumber),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof())
        return true;
    const Variant in = rs->value(u"KMIn"_s);
    const Variant out = rs->value(u"KMOut"_s);
    // An unrecorded reading counts as 0. Two missing readings therefore pass, as 0 is not below 0,
    // while an out reading of 1500 with no in reading is refused, as is 1500 out with 1200 in.
    const std::int32_t kmIn = in.isNull() ? 0 : in.toInt32();
    const std::int32_t kmOut = out.isNull() ? 0 : out.toInt32();
    rs->close();
    if (kmIn >= kmOut)
        return true;
    const QString unit = Captions() ? Captions()->OdometerUnit().toUpper() : QString();
    ui::prompts().msgBox(u"The status cannot be changed to "_s + statusText(4) + u" because the \r\n"_s + unit +
                             u" Out cannot be greater than the "_s + unit + u" In."_s,
                         ui::vbExclamation);
    return false;
}

// Sets the current reservation to the status named by text, saves it and then updates bar b. It
// returns false when a rule, an unknown text or an overlap stops the change; an exception from the
// save is passed on. The bar is touched only after the save has gone through, so the chart does
// not run ahead of the database.
bool frmGridItem::ChangeBookingStatus(const QString& text, std::int32_t b, const QString& notes)
{
    clsReservation& r = *m_currentReservation;
    // Compares the stored code with the wanted text, so a booking at status D or P cannot jump
    // straight to entry 4.
    if ((r.Status() == u"D"_s || r.Status() == u"P"_s) && text == statusText(4)) {
        ui::prompts().msgBox(u"Changing Status from Provisional or Confirmed to Departed not allowed!"_s,
                             ui::vbExclamation, u"Status Error"_s);
        return false;
    }
    // When invoices are updated on departure, this change can lead to a posting, so the signed-in
    // user must have an open shift. With nobody signed in it is refused as well.
    if (text == statusText(4) && PastelParameters() && PastelParameters()->UpdateInvoiceOnDeparture() &&
        !(CurrentUser() && IsShiftOpen(CurrentUser()->ShiftNumber()))) {
        ui::prompts().msgBox(u"No shift has been opened.\r\n\r\nPlease consult your supervisor for further information."_s,
                             ui::vbExclamation, u"Quellbay"_s);
        return false;
    }
    MenuArray& status = Menu(u"mnuButtonContextStatus"_s);
    // Statuses exclude each other, so all ticks are cleared before one is set. ShowBookingMenu
    // sets them afresh at the next opening.
    for (int i = 0; i < BarStatusEntries; ++i)
        status.setChecked(statusMenuIndex(i), false);
    ChartBookingBar& bar = m_bars.Bar(b);
    QString code;
    QString statusNotes = notes;
    int chosen = -1;
    // Looks for the text in a fixed order, and the first match wins if two entries read the same.
    // Entries not listed here cannot be chosen through this method.
    for (const int entry : {0, 1, 2, 3, 6, 4, 11, 5, 7})
        if (text == statusText(entry)) {
            chosen = entry;
            break;
        }
    if (chosen < 0)
        return false;
    // Only vehicle hire has odometer readings to compare, and only on the way to Reservation Paid.
    if (chosen == 11 && BusinessType() == business::VehicleHire && !CheckOdometerReadings(bar.BookingNumber))
        return false;
    const std::shared_ptr<clsParameters>& p = Parameters();
    const Currency due = shownMoney(r.TotalDue(true));
    // This test uses TotalDue, separately from the click handler's test on GetCurrentDue. When it
    // blocks the cancellation, the present status code is kept and the reason is dropped.
    if (chosen == 0 && due > Currency() && !(p && p->CancelReservation())) {
        ui::prompts().msgBox(u"Outstanding amount of "_s + vbFormat(Variant(due), u"0.00"_s) +
                             u" must first be settled or reversed before Cancelling the Reservation."_s);
        statusNotes.clear();
        code = r.Status();
    } else if (chosen == 6 || chosen == 7) {
        code = StatusTable()[static_cast<std::size_t>(chosen)].Code;
    } else {
        const int menuEntry = chosen == 11 ? 7 : chosen;
        status.setChecked(menuEntry, true);
        code = StatusTable()[static_cast<std::size_t>(chosen)].Code;
    }
    const QString today = clock::today().toString(u"yyyy/MM/dd"_s);
    // The dates for codes L and D are filled in only while empty, so returning to a status later
    // keeps the first date.
    if (code == u"L"_s && r.DDateApplied().isEmpty())
        r.setDDateApplied(today);
    if (code == u"D"_s && r.DDatePaid().isEmpty())
        r.setDDatePaid(today);
    r.setStatus(code);
    r.setStatusNotes(statusNotes);
    // Asked after the new status is set, so the answer reflects it, but acted on only once the
    // save has succeeded.
    const bool invoiceNeeded = r.IsAutomaticInvoiceUpdateRequired();
    const std::int32_t number = r.BookingNumber();
    // Change-overs are released only for vehicle hire and property management, and only when the
    // booking ends up with the cancelled code.
    const bool cancels = code == StatusTable()[0].Code && (BusinessType() == business::VehicleHire || BusinessType() == business::PropertyManagement);
    std::int32_t refused = 0;
    try {
        // The booking's save and the release of the booking it replaced share one transaction, so
        // neither is committed without the other. A refused save skips the release.
        db::TransactionGuard guard(CompanyConnection());
        refused = SaveUnlessOverlapping(r);
        if (refused == 0 && cancels)
            undoChangeOver(number);
        guard.commit();
    } catch (...) {
        // The booking number is put back before the exception travels on, so the current
        // reservation still identifies the same booking.
        r.setBookingNumber(number);
        throw;
    }
    if (refused != 0) {
        overlapRefused(number);
        return false;
    }
    // Entries 6 and 7 change the reservation but leave the bar's colour and status as they were.
    // That matters because ShowBookingMenu reads the status from the colour.
    if (chosen != 6 && chosen != 7 && code != bar.Status) {
        bar.Colour = StatusColour(code);
        bar.Status = code;
    }
    // Runs after the commit, so a booking refused for an overlap never reaches the invoices.
    if (invoiceNeeded)
        UpdateBookingInvoices(true);
    // Copied after the save and the invoice update, so the bar takes the value those steps left on
    // the reservation.
    bar.RANumber = r.RANumber();
    RedrawBookingBars(true);
    return true;
}

// Lower case because the word stands in the middle of the overlap message.
QString frmGridItem::reservationWordLower() const
{
    return CaptionWord(&clsCaptions::ReservationCaption, u"Reservation"_s).toLower();
}

// Restores the booking number and reloads the bar before asking anything, so both are done
// whichever answer is given. A yes refreshes the whole grid, which can bring in the other booking.
void frmGridItem::overlapRefused(std::int32_t bookingNumber)
{
    m_currentReservation->setBookingNumber(bookingNumber);
    LoadBookingBar(bookingNumber);
    const QString word = reservationWordLower();
    if (ui::prompts().msgBox(u"This "_s + word + u" overlaps another "_s + word +
                                 u" that has recently been added or altered. Do you wish to refresh the grid ?"_s,
                             ui::vbYesNo | ui::vbQuestion) == ui::vbYes)
        RefreshGrid();
}

} // namespace qb

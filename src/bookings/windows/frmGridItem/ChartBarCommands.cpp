// The bar menu's commands: the general entries, the Contract submenu (details, adding the booking
// to a contract, the contract's status), the supplier's monthly report, the booking's details and
// the posting and reversal of its invoices.
#include "bookings/windows/frmGridItem/frmGridItem.h"

#include "accounting/clsSupplier.h"
#include "bookings/ChartBarMenu.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsDeposits.h"
#include "bookings/clsReservation.h"
#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "bookings/windows/frmGridItem/ChartWords.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsInvUpdate.h"
#include "contracts/clsSubhire.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/MenuArray.h"

#include <QAction>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The caption comes from the installed captions, with "Update" as the fallback. Messages put it in
// lower case inside a sentence, while a box that starts with it uses it as it stands.
QString updateWord() { return CaptionWord(&clsCaptions::UpdateCaption, u"Update"_s); }

// Guards the customer-invoice entries and the termed status. Without a signed-in user, or with
// that user's shift closed, it shows the message itself, so a caller has nothing left to do but
// return.
bool shiftIsOpen()
{
    if (CurrentUser() && IsShiftOpen(CurrentUser()->ShiftNumber()))
        return true;
    ui::prompts().msgBox(u"No shift has been opened.\r\n\r\nPlease consult your supervisor for further information."_s,
                         ui::vbExclamation);
    return false;
}

// Runs a posting step; a raised error becomes its number, "  -  " and its description.
QString attempt(const std::function<void()>& step)
{
    // An empty result means that the step ran through, and postingError relies on this to decide
    // whether to ask the posting object for its own description. Exceptions of other types pass on
    // to the caller.
    try {
        step();
    } catch (const Error& e) {
        return QString::number(e.number()) + u"  -  "_s + e.description();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

// The failure of a posting call: its raised error or the facade's own description.
QString postingError(const QString& raised, const clsInvUpdate& u) { return raised.isEmpty() ? u.ErrorDescription() : raised; }

// The side text carries its own leading space and closing colon. With the fallback caption, " the
// customer invoice :" reads "The following error occurred while attempting to update the customer
// invoice :", with the detail on the next line.
void showPostingError(const QString& side, const QString& detail)
{
    ui::prompts().msgBox(u"The following error occurred while attempting to "_s + updateWord().toLower() + side +
                             u"\r\n"_s + detail,
                         ui::vbCritical);
}

// Ties the wait cursor to a scope, so the early returns after a failed posting give the normal
// cursor back as well. The widget has to outlive the object, which keeps a bare pointer to it.
struct WaitCursor {
    explicit WaitCursor(QWidget* w) : widget(w) { widget->setCursor(Qt::WaitCursor); }
    ~WaitCursor() { widget->unsetCursor(); }
    QWidget* widget;
};

// The contract status entries by menu position, as status-table entries.
constexpr std::array<int, BarStatusEntries> GroupStatusEntries{0, 1, 2, 3, 4, 5, 11};

} // namespace

// --- General entries ---

void frmGridItem::mnuButtonContext_Click(int index)
{
    // Bars are counted from 1, and 0 stands for no current bar, the state DeselectBooking leaves.
    // The test has to come before Bar() is asked for the entry.
    if (m_currentButton < 1 || m_currentButton > m_bars.Count())
        return;
    const ChartBookingBar& bar = m_bars.Bar(m_currentButton);
    const std::int32_t number = bar.BookingNumber;
    const ChartWindows& open = chartWindows();
    // Some entries below pass the bar's number and others the loaded booking, so
    // m_currentReservation must already be the booking of the current bar when a command runs.
    clsReservation& r = *m_currentReservation;
    switch (index) {
    case MenuViewDetails:
        // The windows are callables that may be unset. Here and in the cases below an unset one
        // makes the command do nothing, and calling it untested would throw if it is a
        // std::function.
        if (open.ContractDetails)
            open.ContractDetails(bar.GroupNumber);
        return;
    case MenuRestaurant:
        if (open.RestaurantDiet)
            open.RestaurantDiet(number);
        return;
    case MenuGiveNotice:
        if (open.IssueCreditNote) {
            open.IssueCreditNote(r);
            RefreshChangedBookings();
        }
        return;
    case MenuChangeOver:
        // The grid is rebuilt only when the window was there and returned true; a false result
        // leaves the chart as it is.
        if (open.ChangeOver && open.ChangeOver(number))
            RefreshGrid();
        return;
    case MenuReversePayment:
        if (open.PaymentReversal)
            open.PaymentReversal(r.BookingNumber(), r.ItemCode(), r.ClientCode());
        return;
    case MenuRefundCharges:
        if (open.RefundableCharges)
            open.RefundableCharges(number);
        return;
    default:
        return;
    }
}

void frmGridItem::mnuButtonContextGroupDetails_Click()
{
    if (m_currentButton < 1 || !chartWindows().ContractDetails)
        return;
    chartWindows().ContractDetails(m_bars.Bar(m_currentButton).GroupNumber);
    RefreshGrid();
}

// --- Add To Contract ---

void frmGridItem::FillGroupSelectMenu()
{
    clsReservation& r = *m_currentReservation;
    // The choice of contracts depends on the booking's dates, branch, client and whether its
    // deposit has been raised, so the menu has to be filled again for another booking.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        AddToContractSql(r.ArrivalDate(), r.DepartureDate(), r.BranchID(), r.ClientCode(), r.Deposit().Raised()),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::vector<std::pair<std::int32_t, QString>> contracts;
    for (; !rs->eof(); rs->moveNext()) {
        const Variant description = rs->value(u"Description"_s);
        contracts.emplace_back(rs->value(u"Number"_s).toInt32(), description.isNull() ? QString() : description.toString());
    }
    rs->close();
    const std::vector<AddToContractEntry> entries = AddToContractEntries(contracts);
    MenuArray& menu = Menu(u"mnuButtonContextGroupAddSelect"_s);
    // Runs parallel to the menu: the tag at a position is the contract number behind that entry,
    // and 0 asks for a new contract. It is resized with each filling, so the click handler's range
    // test also refuses positions left over from a longer list.
    m_groupAddTags.assign(entries.size(), 0);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int at = static_cast<int>(i);
        menu.setEntry(at, entries[i].Caption);
        menu.action(at)->setSeparator(entries[i].Separator);
        // A new contract needs the contract window.
        menu.setVisible(at, entries[i].Tag != 0 || entries[i].Separator || chartWindows().NewContract);
        m_groupAddTags[i] = entries[i].Tag;
    }
    // The menu keeps entries from an earlier, longer filling, so the surplus is hidden. With 4
    // entries in a menu of 7, positions 4 to 6 disappear.
    for (int i = static_cast<int>(entries.size()); i < menu.count(); ++i)
        menu.setVisible(i, false);
}

// Joins the current booking to the contract chosen in the filled menu, or hands it to the
// new-contract window for tag 0. For an existing contract, the removed charge line, the contract's
// own service charge and the new member are stored in one transaction.
void frmGridItem::mnuButtonContextGroupAddSelect_Click(int index)
{
    if (m_currentButton < 1 || index < 0 || index >= static_cast<int>(m_groupAddTags.size()))
        return;
    const std::int32_t tag = m_groupAddTags[static_cast<std::size_t>(index)];
    if (tag == 0 && !chartWindows().NewContract)
        return;
    const std::shared_ptr<clsParameters>& p = Parameters();
    // True only when the parameters exist, so the later uses of p that depend on this flag,
    // directly or through moveLine, need no null test of their own.
    const bool serviceCharge = p && p->ServiceChargePerc() > Currency();
    // The booking joins with what is stored, not with what the chart holds in memory.
    auto booking = std::make_shared<clsReservation>();
    booking->LoadFromId(m_currentReservation->BookingNumber());
    // A number of 0 after loading means the booking is no longer stored, so there is nothing to
    // join.
    if (booking->BookingNumber() == 0)
        return;
    // Only the service-charge line moves to the contract; another single line stays.
    collReservationAddCosts& costs = booking->AddCosts();
    const bool moveLine = serviceCharge && booking->ApplyServiceCharge() && costs.Count() == 1 &&
                          costs.AddCost(0)->RateCode().compare(p->ServiceChargeCode(), Qt::CaseInsensitive) == 0;
    if (tag == 0) {
        if (moveLine) {
            // The removal is saved before the window opens, because the window receives the
            // booking's number, branch and client but not this object.
            costs.Remove(0);
            costs.Save(booking->BookingNumber());
        }
        chartWindows().NewContract(booking->BookingNumber(), booking->BranchID(), booking->ClientCode());
        RefreshGrid();
        return;
    }
    clsGroupReservation group;
    group.setNumber(tag);
    // Setting the number loads the contract. If a different number reads back, the chosen contract
    // was not found and the booking stays where it is.
    if (group.Number() != tag)
        return;
    try {
        // Everything up to the commit stands or falls together. An error from any step leaves the
        // block before the commit, so the booking does not lose its charge line without having
        // joined the contract.
        db::TransactionGuard guard(CompanyConnection());
        if (moveLine) {
            costs.Remove(0);
            costs.Save(booking->BookingNumber());
        }
        if (serviceCharge && group.ApplyServiceCharge()) {
            const std::shared_ptr<clsRate> rate = p->ServiceCharge();
            // An existing service-charge line is extended rather than doubled. A new one is filled
            // first and added to the contract at the end, once its amounts are set.
            AddCostPtr line = group.AddCosts().FindAddCostWithCode(p->ServiceChargeCode());
            const bool found = line != nullptr;
            if (!found) {
                line = std::make_shared<clsAddCost>();
                line->setRate(rate);
                line->setAddCostType(0);
            }
            // Without a service-charge rate the share is worked out with tax code 0.
            const std::int16_t taxCode = rate ? rate->TaxCode() : std::int16_t{0};
            const ServiceChargeShare share = BookingServiceCharge(booking->ExclItemPrice(), p->ServiceChargePerc(), taxCode);
            line->setQty(Currency::fromInt(1));
            // The booking's share is added when its client is the contract's client or when
            // TariffToReservation is off. Otherwise the line keeps its amounts, though its
            // quantity and tax are still set below.
            if (booking->ClientCode() == group.ClientCode().trimmed() || !booking->TariffToReservation()) {
                // A charge line works its exclusive amount out of the inclusive one.
                const Currency excl = line->Excl() + share.Excl.roundedAwayFromZero(2);
                line->setAmount(line->Amount() + share.Incl.roundedAwayFromZero(2));
                // The expected exclusive sum was taken before the amount changed, since setting
                // the amount recalculates it and rounding may shift a cent. If 110.00 is expected
                // and the line arrives at 109.99, the 110.00 is put back.
                if (line->Excl() != excl)
                    line->setExcl(excl);
            }
            line->setServiceChargeIncl(Currency());
            // Tax is the difference of the two totals, so the three figures agree. A line of
            // 115.00 with 100.00 exclusive that gains 11.50 and 10.00 stands at 126.50 and 110.00,
            // which leaves 16.50 tax.
            line->setTaxAmount(line->Amount() - line->Excl());
            if (!found)
                group.AddCosts().Add(line);
        }
        // The booking is added after the charge line is settled, and the contract's save then
        // stores both; the commit must stay last.
        group.Reservations().Add(booking);
        group.Save();
        guard.commit();
    } catch (const Error& e) {
        // Changed elsewhere, or the booking would collide at the contract's dates: nothing moved.
        ui::prompts().msgBox(e.description(), ui::vbExclamation);
    }
    RefreshGrid();
}

// --- The contract's status ---

void frmGridItem::mnuButtonContextGroupStatus_Click(int index)
{
    // The StatusResPaid position is refused together with positions outside the menu, so choosing
    // it changes nothing.
    if (m_currentButton < 1 || index < 0 || index >= BarStatusEntries || index == StatusResPaid)
        return;
    // A ticked entry is the contract's status already.
    if (Menu(u"mnuButtonContextGroupStatus"_s).isChecked(index))
        return;
    clsGroupReservation& g = *m_currentGroup;
    clsReservation& r = *m_currentReservation;
    const std::shared_ptr<clsParameters>& p = Parameters();
    // Menu positions 0 to 5 equal their status-table entries, but position 6 stands for entry 11.
    // Indexing the status table with the menu position would therefore set a wrong status for the
    // last one.
    const int entry = GroupStatusEntries[static_cast<std::size_t>(index)];
    // A save refused because the contract or a line changed elsewhere, or a line would collide,
    // leaves the contract as stored and says why.
    const auto save = [&] {
        try {
            g.Save();
            return true;
        } catch (const Error& e) {
            // Setting the contract's own number again reloads it, which drops the status set in
            // memory. Without this the shared contract object would go on showing a status that
            // was not stored.
            g.setNumber(g.Number());
            ui::prompts().msgBox(e.description(), ui::vbExclamation);
            RefreshChangedBookings();
            return false;
        } catch (...) {
            // Other exceptions go on to the caller, but the contract is reloaded first, so that
            // the unsaved status does not survive them either.
            g.setNumber(g.Number());
            throw;
        }
    };
    switch (index) {
    case StatusCancelled: {
        // The question comes before anything is changed, so any answer but Yes leaves both the
        // deposits and the status alone. Without received payments the cancellation goes straight
        // to the save.
        if (g.IsDepositPaymentReceived()) {
            if (ui::prompts().msgBox(u"Payments have been received for the deposits.\rIn order to change the status "_s
                                     u"to '"_s + statusText(0) + u"', the deposits must first be refunded.\r\rAre you "_s
                                     u"sure you want to refund the deposits ?"_s,
                                     ui::vbYesNo | ui::vbQuestion) != ui::vbYes)
                return;
            const Currency kept = depositKeptPercent();
            for (const collReservations::ReservationPtr& line : g.Reservations()) {
                // The container line's deposit is the contract's, which the contract's save writes.
                const bool container = g.BookingContainer() != 0 && line->BookingNumber() == g.BookingContainer();
                clsDeposits& deposit = container ? g.GroupDeposit() : line->Deposit();
                const Currency paid = deposit.AmountPaid();
                // The kept percentage stays behind and the rest is refunded: 500 paid with 20
                // percent kept refunds 400. Deposits with nothing paid are skipped.
                if (paid > Currency())
                    deposit.Refund(paid - paid * kept / Currency::fromInt(100), DateTime::fromDate(clock::today()),
                                   true, false);
            }
        }
        g.setStatus(StatusTable()[0].Code);
        if (save())
            RefreshChangedBookings();
        return;
    }
    case StatusOnRent:
        // Missing parameters count as not allowing it, so a future arrival is then refused. The
        // test looks at the current booking's arrival, not at the contract's dates.
        if (r.ArrivalDate() > clock::now() && !(p && p->AllowInHouseOnFutureBooking())) {
            ui::prompts().msgBox(u"Changing Status to In House for Future bookings not allowed"_s, ui::vbInformation);
            return;
        }
        // No status is set here: the contract is handed to the arrivals window, and this command
        // ends without a save or refresh of its own.
        if (chartWindows().GroupArrivals)
            chartWindows().GroupArrivals(g);
        return;
    case StatusTermed: {
        // "L" is the stored code of the On Rent status. A contract in another status has to pass
        // through it before it can be termed.
        if (g.Status() != u"L"_s) {
            ui::prompts().msgBox(u"Group Status must first be set to On Rent."_s, ui::vbExclamation);
            return;
        }
        // Demo mode lifts the wait for the contract's end; missing parameters count as no demo
        // mode.
        if (!(p && p->DemoMode()) && g.dateEnd() > clock::now()) {
            ui::prompts().msgBox(u"Current date before Departure date."_s, ui::vbExclamation);
            return;
        }
        // Item codes beginning with ZGR, in either letter case, bring the extra test that the
        // group's items are back; other bookings skip it.
        if (r.ItemCode().startsWith(u"ZGR"_s, Qt::CaseInsensitive) && !g.IsGroupContainerValidForReturn()) {
            ui::prompts().msgBox(u"Not all Items in Group are returned. Unable to process request."_s,
                                 ui::vbExclamation);
            return;
        }
        // An open shift is asked for only where departure is set to invoice, so without that
        // setting a contract can be termed with no shift open.
        const bool invoicing = PastelParameters() && PastelParameters()->UpdateInvoiceOnDeparture();
        if (invoicing && !shiftIsOpen())
            return;
        const WaitCursor wait(this);
        g.setStatus(StatusTable()[4].Code);
        const bool required = g.IsAutomaticInvoiceUpdateRequired();
        // Invoices are due but no window can post them, so the contract is reloaded and the status
        // change dropped before anything is saved.
        if (required && !chartWindows().GroupUpdate) {
            g.setNumber(g.Number());
            return;
        }
        // The status stays saved whatever the invoicing says.
        if (!save())
            return;
        // The outcome starts as passed and is replaced only when invoicing is required. The bars
        // are refreshed before the result is shown, because the new status is stored even if the
        // posting failed.
        GroupUpdateOutcome outcome{true, QString()};
        if (required)
            outcome = chartWindows().GroupUpdate(g);
        RefreshChangedBookings();
        if (required) {
            if (outcome.Passed)
                ui::prompts().msgBox(u"Group invoices "_s + updateWord().toLower() + u" completed successfully."_s,
                                     ui::vbInformation);
            else
                ui::prompts().msgBox(outcome.Message, ui::vbCritical);
        }
        return;
    }
    default:
        // The remaining positions go through the mapped entry, so the last menu position, 6,
        // stores the code of status-table entry 11.
        g.setStatus(StatusTable()[static_cast<std::size_t>(entry)].Code);
        if (save())
            RefreshChangedBookings();
        return;
    }
}

// --- Documents ---

void frmGridItem::mnuButtonContextDocumentsSupplierStatements_Click()
{
    if (m_currentButton < 1 || !chartWindows().SupplierMonthlyReport)
        return;
    clsReservation& r = *m_currentReservation;
    // The inner join and the test for a number other than 0 give no row for a booking without a
    // sub-hire, and the command then ends silently.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Bookings.BookingNumber, Bookings.SubhireNum, Subhires.SupplierCode, Bookings.ArrivalDate FROM "_s
        u"Bookings INNER JOIN Subhires ON Bookings.SubHireNum = Subhires.Number WHERE Bookings.SubHireNum <> 0 AND "_s
        u"Bookings.BookingNumber = "_s + SqlNumber(r.BookingNumber()),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof())
        return;
    const Variant code = rs->value(u"SupplierCode"_s);
    const QDate arrival = rs->value(u"ArrivalDate"_s).toDate().date();
    rs->close();
    clsSupplier supplier;
    // A null supplier code is loaded as an empty one. An empty number after loading is how a
    // supplier that was not found is recognised.
    supplier.LoadFromId(code.isNull() ? QString() : code.toString().trimmed());
    if (supplier.Number().isEmpty()) {
        ui::prompts().msgBox(CaptionWord(&clsCaptions::SupplierCaption, u"Supplier"_s) + u" not found."_s,
                             ui::vbExclamation);
        return;
    }
    // The report's period is the month and year of the arrival, so an arrival in March asks for
    // month 3, whatever today's date is.
    chartWindows().SupplierMonthlyReport({supplier.Number(), supplier.Description(), arrival.month(), arrival.year(),
                                          r.ItemCode()});
}

// --- Booking details ---

void frmGridItem::ShowBookingDetails()
{
    clsReservation& r = *m_currentReservation;
    // The loaded booking has number 0 when it is gone from the database. The selection is dropped
    // as well, so that later commands find no current bar to work on.
    if (r.BookingNumber() == 0) {
        const QString word = CaptionWord(&clsCaptions::ReservationCaption, u"Reservation"_s);
        ui::prompts().msgBox(u"This "_s + word.toLower() + u" does not exist."_s, ui::vbExclamation,
                             word + u" Deleted"_s);
        DeselectBooking();
        return;
    }
    if (!chartWindows().BookingDetails || !chartWindows().BookingDetails(r.BookingNumber()))
        return;
    RefreshChangedBookings();
    // Read after the refresh and kept aside, because the current bar is cleared before the
    // mouse-move handler is called with this number.
    const std::int32_t bar = m_currentButton;
    if (IsBarInView(bar)) {
        // Rebuilds the bar's hover display.
        m_currentButton = 0;
        lblButton_MouseMove(bar, Qt::NoButton, 0, 0);
    }
}

// Clears the selected and the current bar together; 0 in m_currentButton is what the commands'
// "less than 1" tests turn away.
void frmGridItem::DeselectBooking()
{
    m_selectedBar = 0;
    m_currentButton = 0;
    HideTooltip();
    frameGrid->update();
}

// --- Invoices ---

bool frmGridItem::IsSubhireInvoiced(std::int32_t subhireNumber) const
{
    // These two kinds of business need no supplier invoice number, so the test passes without a
    // query and does not hold back their supplier postings. Elsewhere the sub-hire must exist and
    // carry a number that is neither null nor empty; whether it was posted is not looked at.
    if (BusinessType() == business::PropertyManagement || BusinessType() == business::EquipmentHire)
        return true;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT InvNum FROM Subhires WHERE [Number] = "_s +
                                                         SqlNumber(subhireNumber),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof())
        return false;
    const Variant number = rs->value(u"InvNum"_s);
    rs->close();
    return !number.isNull() && !number.toString().isEmpty();
}

// Posts the current booking's customer invoice, then the commission where one applies. It does not
// test m_currentButton itself, so the caller must have checked that a bar is current; noQuestion
// skips the confirmation.
void frmGridItem::UpdateBookingInvoices(bool noQuestion)
{
    if (!noQuestion && ui::prompts().msgBox(updateWord() + u" invoice ?"_s, ui::vbYesNo | ui::vbQuestion,
                                            u"Quellbay"_s) != ui::vbYes)
        return;
    const std::unique_ptr<clsInvUpdate> u = NewInvUpdate();
    if (!u)
        return;
    const WaitCursor wait(this);
    clsReservation& r = *m_currentReservation;
    // The posting object is passed by reference and its description is read inside postingError,
    // after the posting has run. Reading the description beforehand would miss a failure that is
    // reported without an exception.
    const QString failed = postingError(attempt([&] { u->UpdateReservation(r); }), *u);
    if (!failed.isEmpty()) {
        showPostingError(u" the customer invoice :"_s, failed);
        return;
    }
    ChartBookingBar& bar = m_bars.Bar(m_currentButton);
    // The document number is taken directly after the customer posting, before the same object is
    // used for the commission.
    bar.InvoiceNum = u->DocumentNumber();
    if (TPInterfaceType() == 1 && BusinessType() == business::PropertyManagement && bar.SubhireNum != 0) {
        // By the sub-hire's own mark: a document the package filed without a number leaves the
        // bar no supplier invoice number, and its commission is due all the same.
        clsSubhire subhire;
        subhire.LoadFromId(bar.SubhireNum);
        if (subhire.Invoiced()) {
            const QString commission = postingError(attempt([&] { u->TransferCommission(r, subhire); }), *u);
            // A commission failure is shown but does not take back the customer invoice, so the
            // message below still reports that invoice as completed.
            if (!commission.isEmpty())
                showPostingError(u" the commission invoice :"_s, commission);
        }
    }
    ui::prompts().msgBox(u"Customer invoice "_s + updateWord().toLower() + u" completed successfully."_s,
                         ui::vbInformation, u"Quellbay"_s);
    RefreshHoverTip();
}

// Returns the text to show, empty on success. A workstation without a posting gets a text too, so
// the caller does not report a credit note that was not made.
QString frmGridItem::UnupdateBookingInvoice()
{
    const std::unique_ptr<clsInvUpdate> u = NewInvUpdate();
    if (!u)
        return u"No posting is installed for the accounting package."_s;
    const QString raised = attempt([&] { u->UnUpdateReservation(*m_currentReservation); });
    return raised.isEmpty() ? u->ErrorDescription() : raised;
}

// Entry 1 posts the customer invoice alone, entry 0 the customer and then the supplier invoice,
// and other positions the supplier invoice alone.
void frmGridItem::mnuButtonContextUpdate_Click(int index)
{
    if (m_currentButton < 1 || m_currentButton > m_bars.Count())
        return;
    ChartBookingBar& bar = m_bars.Bar(m_currentButton);
    const bool package = TPInterfaceType() == 1;
    const bool property = BusinessType() == business::PropertyManagement;
    if (index == 1) {
        if (!shiftIsOpen())
            return;
        UpdateBookingInvoices(false);
        RefreshChangedBookings();
        return;
    }
    // Entries that touch the supplier's document stop here, before any posting, so entry 0 does
    // not file a customer invoice whose supplier side is bound to be refused for a missing number.
    if (!IsSubhireInvoiced(bar.SubhireNum)) {
        ui::prompts().msgBox(index == 0 ? u"Could not "_s + updateWord() + u" supplier invoice. Supplier invoice number "_s
                                              u"cannot be empty."_s
                                        : u"Could not import supplier invoice. Supplier invoice number cannot be empty."_s,
                             ui::vbCritical, u"Supplier Invoice Number Required"_s);
        return;
    }
    const std::unique_ptr<clsInvUpdate> u = NewInvUpdate();
    if (!u)
        return;
    const WaitCursor wait(this);
    const std::int32_t bookingNumber = bar.BookingNumber;
    const std::int32_t subhireNumber = bar.SubhireNum;
    clsSubhire subhire;
    if (index == 0) {
        clsReservation booking;
        booking.LoadFromId(bookingNumber);
        QString failed = postingError(attempt([&] { u->UpdateReservation(booking); }), *u);
        if (!failed.isEmpty()) {
            showPostingError(u" the customer invoice :"_s, failed);
            RefreshHoverTip();
            return;
        }
        // Stored on the bar before the supplier posting starts: if that one fails, the customer
        // invoice is already filed, and the hover tip has to show its number.
        bar.InvoiceNum = u->DocumentNumber();
        subhire.LoadFromId(subhireNumber);
        failed = postingError(attempt([&] { u->UpdateSubhire(subhire); }), *u);
        if (!failed.isEmpty()) {
            showPostingError(u" the supplier invoice :"_s, failed);
            RefreshHoverTip();
            return;
        }
        bar.SubhireInvoiceNum = u->DocumentNumber();
        // Read from the same object that was posted, so the bar takes over the mark as it stands
        // after the posting, even when the document number is empty.
        bar.SubhireInvoiced = subhire.Invoiced();
        if (package && property) {
            failed = postingError(attempt([&] { u->TransferCommission(booking, subhire); }), *u);
            if (!failed.isEmpty())
                showPostingError(u" the commission invoice :"_s, failed);
        }
        ui::prompts().msgBox(u"Customer and supplier invoice "_s + updateWord().toLower() + u" completed successfully."_s,
                             ui::vbInformation);
        RefreshHoverTip();
        return;
    }
    subhire.LoadFromId(subhireNumber);
    QString failed = postingError(attempt([&] { u->UpdateSubhire(subhire); }), *u);
    if (!failed.isEmpty()) {
        // The bar's supplier fields are set only below this return, so a failed posting leaves
        // them as they were.
        showPostingError(u" the supplier invoice :"_s, failed);
        return;
    }
    bar.SubhireInvoiceNum = u->DocumentNumber();
    bar.SubhireInvoiced = subhire.Invoiced();
    // Every document filed brings its commission, one filed without a number too.
    if (package && property && subhire.Invoiced()) {
        failed = postingError(attempt([&] { u->TransferCommission(*m_currentReservation, subhire); }), *u);
        if (!failed.isEmpty())
            showPostingError(u" the commission invoice :"_s, failed);
    }
    ui::prompts().msgBox(u"Supplier invoice "_s + updateWord().toLower() + u" completed successfully."_s,
                         ui::vbInformation);
    RefreshHoverTip();
}

// Takes invoices back: entry 1 the customer's, entry 0 both, other positions the supplier's alone.
// Each path asks the checker first and shows its reason when it refuses.
void frmGridItem::mnuButtonContextUnupdate_Click(int index)
{
    if (m_currentButton < 1 || m_currentButton > m_bars.Count())
        return;
    clsReservation& r = *m_currentReservation;
    const clsUnupdater checker;
    QString reason;
    // Captures the reason by reference, so it shows the text written by the check that has just
    // refused, although the lambda is made while the text is still empty.
    const auto refused = [&reason] {
        ui::prompts().msgBox(u"Could not proceed with unupdate - "_s + reason, ui::vbExclamation);
    };
    if (index == 1) {
        if (!shiftIsOpen())
            return;
        if (!checker.IsReservationUnupdateable(r, reason)) {
            refused();
        } else {
            checker.UnUpdateReservation(r);
            const QString failed = UnupdateBookingInvoice();
            if (!failed.isEmpty())
                ui::prompts().msgBox(failed, ui::vbCritical);
            else
                ui::prompts().msgBox(u"Customer Credit Note "_s + updateWord().toLower() + u" completed successfully."_s,
                                     ui::vbInformation);
        }
        RefreshChangedBookings();
        return;
    }
    clsSubhire subhire;
    subhire.LoadFromId(r.SubhireNum());
    // Becomes true only where the supplier document was really taken back, and so decides whether
    // the bar is cleared and the commission reversed.
    bool taken = false;
    if (index == 0) {
        // The sub-hire is checked only after the booking has passed, so the reason shown belongs
        // to the first side that refused.
        if (checker.IsReservationUnupdateable(r, reason) && checker.IsSubhireUnupdateable(subhire, reason)) {
            // Both sides or neither.
            db::TransactionGuard guard(CompanyConnection());
            checker.UnUpdateReservation(r);
            checker.UnupdateSubhire(subhire);
            guard.commit();
            taken = true;
        } else {
            refused();
        }
    } else if (checker.IsSubhireUnupdateable(subhire, reason)) {
        checker.UnupdateSubhire(subhire);
        taken = true;
    } else {
        refused();
    }
    if (taken) {
        // The bar's booking is not saved, so no refresh reads the sub-hire again: the bar offers
        // its supplier document to be updated anew from here.
        ChartBookingBar& bar = m_bars.Bar(m_currentButton);
        // The bar is cleared only if it still stands for the sub-hire that was taken back; another
        // sub-hire's invoice number must not be wiped.
        if (bar.SubhireNum == subhire.Number()) {
            bar.SubhireInvoiceNum.clear();
            bar.SubhireInvoiced = false;
        }
        reverseCommission(subhire);
        ui::prompts().msgBox(u"Unupdate completed successfully."_s, ui::vbInformation);
    }
    RefreshChangedBookings();
}

// Runs after the supplier document has been taken back, so a failure here is shown but undoes
// nothing. Other businesses and interface types return at once, as no commission is transferred
// for them.
void frmGridItem::reverseCommission(clsSubhire& subhire)
{
    // The commission went with the document now taken back: the next update transfers it anew.
    if (TPInterfaceType() != 1 || BusinessType() != business::PropertyManagement)
        return;
    const std::unique_ptr<clsInvUpdate> u = NewInvUpdate();
    if (!u)
        return;
    const QString failed = postingError(attempt([&] { u->ReverseCommission(subhire); }), *u);
    if (!failed.isEmpty())
        ui::prompts().msgBox(u"The following error occurred while attempting to unupdate the commission invoice :\r\n"_s +
                                 failed,
                             ui::vbCritical);
}

} // namespace qb

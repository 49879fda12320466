// The hire contract window's Apply Selection: the shift check, the action chosen in the list run
// over the ticked lines, and the endings. Rain days and on rent are here; each run asks all its
// dialogs first and then writes in one transaction (ItemActionRun).
#include "contracts/windows/frmGroups.h"

#include "bookings/clsReservation.h"
#include "contracts/ContractActionLists.h"
#include "contracts/ContractFees.h"
#include "contracts/ContractPricing/LineCharges.h"
#include "contracts/ContractPricing/LineRepricing.h"
#include "contracts/HygieneServices.h"
#include "contracts/ItemActionRules.h"
#include "contracts/ItemActionRun.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/windows/frmDateSelection.h"
#include "bookings/windows/ctlAddCosts.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "items/clsItem.h"
#include "items/clsItemDetailsVehicle.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString kTitle = u"Quellbay"_s;
// Action numbers of the audit log.
constexpr std::int32_t ItemRentAdjustment = 16;
constexpr std::int32_t HygieneServiceFeeAdjustment = 17;
constexpr std::int32_t SupplierPriceAdjustment = 22;

void buttonFace(QWidget* w) { w->setStyleSheet(QString()); }

// Blank text or text that is not a number counts as 0, and " 250.50 " gives 250.5.
Currency moneyText(const QString& text) { return Currency::fromDouble(text.trimmed().toDouble()); }

// Drops the time of day, so that a stored date compares equal to other plain dates.
DateTime day(const DateTime& d) { return DateTime::fromDate(d.date()); }

// Another line of any contract already has the item on rent, read as the list gives it.
bool itemAlreadyOnRent(const QString& itemCode)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Bookings.ItemCode, Item.Type FROM Bookings INNER JOIN Item ON Item.Code = Bookings.ItemCode "
        u"WHERE Bookings.ItemCode = "_s +
            SqlString(itemCode) + u" AND Bookings.Status = 'L'"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof())
        return false;
    const Variant type = rs->field(1).value();
    // Items of type Non-Serial do not count as already on rent, while an item with no type does.
    return type.isNull() || type.toString() != u"Non-Serial"_s;
}

// Two sources are asked: the flag on the item itself, and failing that a sub-hire row for this
// very booking. The second query runs only when the first gives no yes.
bool isSubhired(const QString& itemCode, std::int32_t bookingNumber)
{
    const db::RecordsetPtr item =
        OpenCompanyRecordset(u"SELECT SubHireItem FROM Item WHERE Code = "_s + SqlString(itemCode),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!item->eof() && !item->field(0).value().isNull() && item->field(0).value().toBool())
        return true;
    const db::RecordsetPtr bulk = OpenCompanyRecordset(u"SELECT BookingNum FROM NonSerialSubhires WHERE BookingNum = "_s +
                                                           SqlNumber(bookingNumber) + u" AND subhireItem = True"_s,
                                                       db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    return !bulk->eof();
}

// One matching row for this contract and item is enough; its number is not used.
bool hasSupplier(std::int32_t groupNumber, const QString& itemCode)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Number FROM Subhires WHERE GroupNum = "_s +
                                                         SqlNumber(groupNumber) + u" AND OwnItem = "_s +
                                                         SqlString(itemCode),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    return !rs->eof();
}

// What the on-rent dialog gave for a line, kept to price the line again after a repricing of
// the run.
struct OnRentChoice {
    // Shares ownership, so the line lives until the repricing in the transaction has used it.
    std::shared_ptr<clsReservation> line;
    Currency itemRent;
    Currency containerFixedRate;
    Currency fixedTermRate;
    // Kept as it stood after the line's first pricing: true means the charge had to be worked out
    // from the days and no billing price replaced it.
    bool recompute = false;
};

// True when the price is not simply rate times days. containerToo lets the caller decide about
// containers: the test for a whole repricing passes the monthly container setting, the test for a
// single line passes true. A fixed term with unit 0 does not exclude the line.
bool excludedFromRepricing(const QString& itemType, bool monthlyBilled, bool fixedTerm, std::int16_t fixedTermUnit,
                           bool containerToo)
{
    return (itemType == u"Container"_s && containerToo) || monthlyBilled || itemType == u"Recovery"_s ||
           (fixedTerm && fixedTermUnit != 0);
}

} // namespace

// The result carries no ownership and its use count is 0, so a holder cannot tell from it whether
// the contract still exists. It must not outlive m_group.
std::shared_ptr<clsGroupReservation> frmGroups::sharedGroup()
{
    // The dialogs hold the window's contract without owning it.
    return {std::shared_ptr<void>(), m_group.get()};
}

// The ending for an action carried through: it fills the line list again and clears the colour of
// both the action list and the deliver button.
void frmGroups::endingA()
{
    FillContractLines();
    buttonFace(cboItemAction);
    buttonFace(btnDeliver);
}

// Leaves the deliver button's colour alone, for runs that stopped part way.
void frmGroups::endingB()
{
    FillContractLines();
    buttonFace(cboItemAction);
}

// Does not fill the list again; runOnRent uses it where a check before the first line change
// refuses the run.
void frmGroups::endingC() { buttonFace(cboItemAction); }

// Loads the stored contract over the window's changed copy and returns to edit mode. It follows a
// rolled back or abandoned run, whose lines may already differ in memory.
void frmGroups::showStoredContract()
{
    RefreshContractView();
    btnEdit_Click(false);
}

// The common end of the runs: a last status change, the transaction with the header save in it,
// then the boxes brought in line with the contract. If the commit throws, the steps after it are
// skipped and the caller sees the error, which runMoveContract relies on.
void frmGroups::commitRun(ItemActionRun& run)
{
    if (m_group->IsGroupInvoicedAndZeroOutstanding()) {
        // Done before the commit, so that the header save stores the new status.
        m_group->setStatus(u"R"_s);
        cboStatus->setCurrentIndex(cboStatus->findText(StatusText(u"R"_s)));
    }
    // A failure leaves nothing written: the stored contract is shown again, not the changed one.
    run.onRollback([this] { showStoredContract(); });
    run.commit([this] { SaveContractHeader(); });
    // Read after the commit, so the boxes show the numbers the contract holds once it is saved.
    txtGroupNumber->setText(QString::number(m_group->Number()));
    lblContractID->setText(QString::number(m_group->ContractID()));
    txtStartDate->setText(dpStartDate->date().toString(regional().shortDateFormat));
    txtEndDate->setText(dpEndDate->date().toString(regional().shortDateFormat));
    FillContractLines();
    SetControlStates();
    btnEdit_Click(false);
}

// The shift is checked before any action starts. Each action then calls its own ending, which is
// why nothing follows the switch.
void frmGroups::btnApplySelection_Click()
{
    if (!ShiftOpenOrSaid()) {
        endingC();
        return;
    }
    lblSearchBarcode->hide();
    txtSearchBarcode->hide();
    switch (cboItemAction->currentIndex()) {
    case ActionRainDay: runRainDays(); break;
    case ActionOnRent: runOnRent(); break;
    case ActionProvisional: runProvisional(); break;
    case ActionCancel:
        ui::prompts().msgBox(u"Replaced by Remove<F4>"_s, ui::vbInformation, kTitle);
        endingA();
        break;
    case ActionMoveContract: runMoveContract(); break;
    case ActionDeliver: DeliverCollectAction(); break;
    case ActionReturn: ReturnAction(); break;
    // An entry without an action here still fills the lines again and clears the button colours.
    default: endingA(); break;
    }
}

// Asks for one rain day period per ticked line and queues the rows it leads to. Line fields change
// at once; rows and recounts wait for commitRun.
void frmGroups::runRainDays()
{
    const QString refusal =
        RainDayRefusal({chkMonthlyContainer->isChecked(), chkMonthlyBilled->isChecked(),
                        chkMonthlyRecovery->isChecked(), chkFixedTerm->isChecked(), cboFixedTermUnit->currentIndex()});
    if (!refusal.isEmpty()) {
        ui::prompts().msgBox(refusal, ui::vbInformation, kTitle);
        endingB();
        return;
    }
    const bool supplierPricing = Parameters() && Parameters()->UseSupplierPricing();
    ItemActionRun run;
    bool recompute = false;
    // Walks a copy of the list, so changes to the contract's collection while a dialog is open
    // cannot upset the loop.
    const std::vector<std::shared_ptr<clsReservation>> lines(m_group->Reservations().begin(),
                                                             m_group->Reservations().end());
    for (const auto& line : lines) {
        if (!IsLineChecked(*line))
            continue;
        RainDayChoice choice;
        {
            frmDateSelection dates(this);
            dates.ContractToDateSelect = sharedGroup();
            // The earliest choice is the day after arrival: a line that arrived on 3 May offers 4
            // May onwards, up to its departure.
            dates.MinDateNew = DateTime::fromDate(line->ArrivalDate().date().addDays(1));
            dates.MaxDateNew = line->DepartureDate();
            dates.RainDayTrans = true;
            dates.SelectionDate = DateTime::fromDate(clock::today());
            dates.ShowTime = true;
            dates.ShowFrameOnRent = false;
            dates.ShowLateReturn = false;
            dates.ItemCode = line->ItemCode();
            dates.BookingNumber = line->BookingNumber();
            dates.ResToDateSelect = line;
            dates.RainDayQTY = Currency();
            // Set when supplier pricing is in use; PlanRainDays gets the same flag, so dialog and
            // plan work under one rule.
            dates.RemoveRainDay = supplierPricing;
            dates.Open(u"Rain Day / Off-Hire"_s);
            showModal(dates);
            if (dates.CancelTrans) {
                ui::prompts().msgBox(u"Operation cancelled ."_s, ui::vbExclamation, kTitle);
                // Cancelling leaves out this line alone. Choices already made for earlier lines
                // stay in the run.
                continue;
            }
            // Copied out here because the dialog is destroyed at the end of this block.
            choice = {dates.RainDayStart, dates.SelectionDate, dates.AddRainDay, dates.RainDayQTY,
                      dates.LateReturnRemark, dates.OHDStatus, dates.OHDDate};
            SelectionDate = dates.SelectionDate;
        }
        // Compares calendar days without the time, so a choice on the increment date itself counts
        // whatever its hour.
        if (SelectionDate.date() <= line->IncrementDate().date())
            recompute = true;
        // The plan is worked out from the line's present values, so it comes before the setters
        // that overwrite them.
        const RainDayPlan plan = PlanRainDays(*line, *m_group, choice, supplierPricing);
        line->setArrivalNotes(plan.arrivalNotes);
        line->setRainDay(plan.rainDay);
        line->setRainDayDate(plan.rainDayDate);
        for (const RainDayRow& row : plan.rows)
            run.execute(RainDayRowSql(*line, row));
        // The recount reads the line's rows, so it runs after them in the transaction.
        if (recompute)
            run.record([this, line, options = pricingOptions()] {
                // The options are captured by value, since the lambda runs only at the commit,
                // after this iteration is over.
                RecomputeLineCharge(*line, *m_group, RecomputeForm::RainDay, options);
            });
    }
    commitRun(run);
    endingA();
}

// Runs in stages: checks that change no line (deposit, fee rates, items already out, suppliers),
// then one dialog per line with its changes in memory, then the commit. A stop in the second stage
// abandons the run and loads the stored contract, because earlier lines have already changed.
void frmGroups::runOnRent()
{
    clsGroupReservation& g = *m_group;
    if (DepositRequired) {
        OnRentDepositFacts f;
        f.depositRequired = true;
        f.depositRaised = g.IsDepositRaised();
        f.openCheque = chkOpenCheque->isChecked();
        f.forceSuggestedDeposit = POSParameter() && POSParameter()->ForceSuggestedDeposit();
        // The suggested deposit is refreshed before the box is read a few lines below, so the
        // check compares against the current figure.
        if (f.forceSuggestedDeposit && (f.depositRaised || f.openCheque))
            txtSuggestedDeposit->setText(QString::number(g.GetSuggestedDeposit().toDouble(), 'f', 2));
        f.depositAmount = moneyText(txtDepAmount->text());
        f.suggestedDeposit = moneyText(txtSuggestedDeposit->text());
        f.bankName = txtBankName->text();
        f.accountNumber = txtAccountNumber->text();
        f.chequeNumber = txtChequeNumber->text();
        if (const QString refusal = OnRentDepositRefusal(f); !refusal.isEmpty()) {
            ui::prompts().msgBox(refusal, ui::vbInformation, kTitle);
            endingC();
            return;
        }
    }
    if (!HasReturnFeeRates()) {
        ui::prompts().msgBox(u"Charge codes not selected at Setup Company POS tab."_s, ui::vbCritical,
                             u"Company setup error"_s);
        endingC();
        return;
    }
    // List rows count from 1; column 1 holds the item code and the row's text the booking number.
    // Answering anything but Yes stops the whole run, not just this item.
    for (int i = 1; i <= lvBookings->ListItemCount(); ++i) {
        ListItem* row = lvBookings->ListItems(i);
        const QString code = row->SubItems(1);
        if (!row->Checked() || IsContainerLineCode(code) || !itemAlreadyOnRent(code))
            continue;
        if (ui::prompts().msgBox(u"Item "_s + code + u" is already On-Rent!"_s + u"\n"_s +
                                     u"Are you sure you wish to continue?  Please note that this may cause Conflict!"_s,
                                 ui::vbYesNo | ui::vbExclamation) != ui::vbYes) {
            endingC();
            return;
        }
    }
    // A separate pass, so that all the questions about items already out are settled before a
    // supplier is asked for.
    for (int i = 1; i <= lvBookings->ListItemCount(); ++i) {
        ListItem* row = lvBookings->ListItems(i);
        const QString code = row->SubItems(1);
        if (!row->Checked() || IsContainerLineCode(code) || !isSubhired(code, row->Text().trimmed().toInt()))
            continue;
        // The contract's own number, whatever the number box shows.
        if (!hasSupplier(g.Number(), code)) {
            ui::prompts().msgBox(u"No Supplier selected for Sub-Hired item: "_s + code, ui::vbExclamation, kTitle);
            endingC();
            return;
        }
    }
    // The header's dates reach the contract before the dialogs offer them; the run's save
    // stores them.
    g.setdateStart(DateTime::fromDate(dpStartDate->date()));
    g.setdateEnd(DateTime::fromDate(dpEndDate->date()));

    const ContractPricingOptions options = pricingOptions();
    // This and the next two settings count as off when no parameters are loaded.
    const bool monthlyContainerRate = Parameters() && Parameters()->MonthlyFixedRate();
    const bool futureAllowed = Parameters() && Parameters()->AllowInHouseOnFutureBooking();
    const bool syncSlave = Parameters() && Parameters()->SyncSlave();
    ItemActionRun run;
    // Holds the outcome of the last line handled: a cancelled dialog sets it to false, a line put
    // on rent to true. Lines skipped for their status leave it alone.
    bool lastLineOnRent = false;
    bool recompute = false;
    bool reprice = false;
    // Schedule and next service date of the latest hygiene line in this run, offered to the
    // hygiene lines after it. Empty until one has been handled.
    QString sharedSchedule;
    DateTime sharedNextService;
    std::vector<OnRentChoice> priced;
    const std::vector<std::shared_ptr<clsReservation>> lines(g.Reservations().begin(), g.Reservations().end());
    for (const auto& linePtr : lines) {
        clsReservation& line = *linePtr;
        // Only ticked lines at D or P go on rent; one already at L is passed over, so its stock is
        // not moved twice.
        if (!IsLineChecked(line) || (line.Status() != u"D"_s && line.Status() != u"P"_s))
            continue;
        // One line starting in the future stops the whole run, unless future bookings are allowed.
        // Lines put on rent earlier in this loop are undone by abandoning the run and loading the
        // stored contract.
        if (!futureAllowed && line.ArrivalDate() > clock::now()) {
            ui::prompts().msgBox(u"Changing Status to On Rent for Future Rentals not allowed"_s, ui::vbInformation,
                                 kTitle);
            run.abandon();
            showStoredContract();
            endingB();
            return;
        }
        if (!g.InvoiceNum().isEmpty())
            continue;
        // Containers get no dialog and move no stock. They take the contract's own dates, a price
        // of zero and both end days in the duration: 1 to 8 June gives 7 + 1 = 8.
        if (IsContainerLineCode(line.ItemCode())) {
            line.setStatus(u"L"_s);
            btnReturnLCHV->setEnabled(true);
            line.setArrivalDate(g.dateStart());
            line.setDepartureDate(g.dateEnd());
            line.setItemPrice({});
            line.setDurationCharged(Currency::fromInt(DaysBetween(g.dateStart(), g.dateEnd()) + 1));
            lastLineOnRent = true;
            continue;
        }
        const std::shared_ptr<clsItem>& lineItem = line.Item();
        const QString lineType = lineItem ? lineItem->ItemType() : QString();
        frmDateSelection dates(this);
        dates.ContractToDateSelect = sharedGroup();
        // From the second hygiene line on, the dialog starts with what was chosen for the one
        // before.
        if (lineType == u"Hygiene"_s && !sharedSchedule.isEmpty()) {
            dates.NextServiceDate = sharedNextService;
            dates.Schedule = sharedSchedule;
            dates.HygieneSync = true;
        }
        dates.MinDateNew = g.dateStart();
        dates.MaxDateNew = g.dateEnd();
        dates.RainDayTrans = false;
        dates.SelectionDate = line.ArrivalDate();
        dates.ShowTime = true;
        dates.ShowFrameOnRent = true;
        dates.ResToDateSelect = linePtr;
        dates.Open(u"On Rent Date"_s);
        showModal(dates);
        if (dates.CancelTrans) {
            ui::prompts().msgBox(u"Operation cancelled ."_s, ui::vbExclamation, kTitle);
            lastLineOnRent = false;
            // Only this line is left out; it keeps its status, dates and stock.
            continue;
        }
        SelectionDate = dates.SelectionDate;
        SelectionTime = dates.SelectionTime;
        lastLineOnRent = true;
        line.setStatus(u"L"_s);
        btnReturnLCHV->setEnabled(true);
        // Date and time are stored apart, so the date goes in without its time.
        line.setArrivalDate(day(SelectionDate));
        line.setArrivalTime(SelectionTime);
        if (!dates.LateReturnRemark.isEmpty()) {
            const QString note = u"OR- "_s + Variant(day(SelectionDate)).toString() + u"- "_s + dates.LateReturnRemark;
            // Added after any existing notes with a comma, so that earlier remarks are kept.
            line.setArrivalNotes(line.ArrivalNotes().isEmpty() ? note : line.ArrivalNotes() + u", "_s + note);
        }
        // A repricing joins the run's transaction; the line is priced again after it.
        if (g.dateStart().date() != SelectionDate.date() &&
            !excludedFromRepricing(lineType, g.MonthlyBilled(), g.FixedTerm(), g.FixedTermUnit(),
                                   monthlyContainerRate))
            reprice = true;
        // Compared before it is set, so that an unchanged rent leaves neither a new price nor an
        // entry in the audit log.
        if (line.PricePerItem() != dates.ItemRent) {
            line.setPricePerItem(dates.ItemRent);
            if (!excludedFromRepricing(lineType, g.MonthlyBilled(), g.FixedTerm(), g.FixedTermUnit(), true)) {
                // A rent of 10 over 5 charged days with a quantity of 2 gives 100. The recount
                // further down may still replace this.
                line.setItemPrice(line.PricePerItem() * line.DurationCharged() * line.QtyMain());
                run.logAction(line.BookingNumber(), ItemRentAdjustment);
            }
        }
        if (line.SupplierPrice() != dates.ItemSuppRent) {
            line.setSupplierPrice(dates.ItemSuppRent);
            run.logAction(line.BookingNumber(), SupplierPriceAdjustment,
                          u"Volume: "_s + QString::number(g.Number()) + u" Price: "_s +
                              QString::number(line.SupplierPrice().toDouble(), 'f', 2));
        }
        // Sets a charge option only when the dialog changed it, and notes that the line's charge
        // must then be worked out again.
        const auto option = [&](bool current, bool chosen, void (clsReservation::*set)(bool)) {
            if (current != chosen) {
                (line.*set)(chosen);
                recompute = true;
            }
        };
        option(line.ChargeSunday(), dates.ChargeOnSunday, &clsReservation::setChargeSunday);
        option(line.ChargeSaturday(), dates.ChargeOnSaturday, &clsReservation::setChargeSaturday);
        option(line.ChargeSaturdayHalf(), dates.SaturdayHalfDay, &clsReservation::setChargeSaturdayHalf);
        option(line.ChargeHoliday(), dates.ChargeOnHoliday, &clsReservation::setChargeHoliday);

        // The stock item: a link item's counts are its master's.
        auto item = std::make_shared<clsItem>();
        item->LoadFromId(lineItem && lineItem->IsLinkCode() ? lineItem->LinkCode() : line.ItemCode());
        // A quantity of 3 passes +3 and -3; runProvisional passes the opposite signs when the line
        // goes back.
        run.moveStock(item->Code(), line.QtyMain(), Currency() - line.QtyMain());
        const QString itemType = item->ItemType();
        if (itemType == u"Plant"_s && line.PricePerHour() != dates.PricePerHour) {
            line.setPricePerHour(dates.PricePerHour);
            run.logAction(line.BookingNumber(), ItemRentAdjustment);
        }
        bool detailsChanged = false;
        // Only for hires that end on another day than they start, on serial items with recurring
        // maintenance.
        if (itemType == u"Serial"_s && line.ArrivalDate().date() != line.DepartureDate().date() &&
            item->Details().IsRecurringMaintenance()) {
            clsItemDetailsVehicle& d = item->Details();
            // The charged days are added to the counter. With a counter of 95, 7 days, a next
            // service at 100 and a recurring value of 50, the counter reaches 102, the next
            // service moves to 152 and maintenance falls due.
            d.setCurrentKM(d.CurrentKM() + line.DurationCharged());
            if (d.CurrentKM() >= d.NextServiceKM()) {
                d.setNextServiceKM(d.CurrentKM() + d.RecurringMaintenanceValue());
                item->setMaintenanceDue(true);
            }
            detailsChanged = true;
        }
        if (itemType == u"Hygiene"_s) {
            // Comes first in this block, since the steps below read the line's next service date.
            RestartHygieneCounters(line, *item, dates.NextServiceDate, dates.Schedule);
            detailsChanged = true;
            const QString rateCode =
                GetSubCategoryHygieneRateCode(item->ItemCategoryCode(), item->ItemSubCategoryCode());
            // An earlier service fee is taken off before the new one is added, so the line is not
            // charged twice. The history is asked now, while its rows still exist; their deletion
            // waits for the commit.
            if (line.PricePerService() != Currency() && !HasNoServiceHistory(line) && dates.ChargeServiceFee &&
                !rateCode.isEmpty())
                RemoveHygieneServiceFee(g.AddCosts(), line, rateCode);
            // Queued ahead of the rows added below, so that it clears the old history and not the
            // new rows.
            run.record([number = line.BookingNumber()] { DeleteServiceHistory(number); });
            // Compares against the line's old price, so it has to stand before the setter.
            if (line.PricePerService() != dates.PricePerService)
                run.logAction(line.BookingNumber(), HygieneServiceFeeAdjustment);
            line.setPricePerService(dates.PricePerService);
            if (dates.ChargeServiceFee) {
                // Without a rate code there is nothing to charge the fee under, so the whole run
                // is given up, including lines already handled.
                if (rateCode.isEmpty()) {
                    ui::prompts().msgBox(u"Process terminated! Please do the Hygiene Service Rate Code setup."_s,
                                         ui::vbCritical, kTitle);
                    run.abandon();
                    showStoredContract();
                    endingB();
                    return;
                }
                AddHygieneServiceFee(g.AddCosts(), line, rateCode);
                run.record([linePtr] { AddDeliveryServiceRow(*linePtr); });
            }
            // A next service on a later day needs one row. When it falls on the arrival day
            // itself, that service gets its row and the following one gets another, and the
            // following date becomes the item's first maintenance date.
            if (line.NextServiceDate().date() != line.ArrivalDate().date()) {
                run.record([linePtr] { AddNextServiceRow(*linePtr); });
            } else {
                const DateTime following = dates.NewServiceDate();
                run.record([linePtr, following] {
                    AddDueServiceRow(*linePtr, linePtr->NextServiceDate(), false);
                    AddDueServiceRow(*linePtr, following, true);
                });
                item->Details().setFirstMaintenanceDate(day(following));
            }
            sharedSchedule = dates.Schedule;
            sharedNextService = dates.NextServiceDate;
        }
        // The lambda shares the loaded item, so what is saved is its state at the commit, with
        // every change made above.
        if (detailsChanged)
            run.record([item] {
                item->Details().Save(item->Code());
                ExecuteCompanySql(u"UPDATE Item SET MaintenanceDue = ? WHERE Code = ?"_s,
                                  {item->MaintenanceDue(), item->Code()});
            });
        // A true result means a billing price has been set, so the charge must not be worked out
        // from the days over it.
        if (ApplyOnRentBillingPrice(line, options, dates.ContainerFixedRate, dates.FixedTermRate))
            recompute = false;
        if (syncSlave)
            run.execute(u"UPDATE Item SET ToSyncMaster = True, ChangeTimeStamp = "_s + SqlDateTime(clock::now()) +
                            u" WHERE Code = ?"_s,
                        {item->Code()});
        if (recompute)
            RecomputeLineCharge(line, g, RecomputeForm::OnRent, options);
        // Remembers the dialog's rates together with the final recompute flag, so the repricing
        // below can repeat this line's pricing exactly.
        priced.push_back({linePtr, dates.ItemRent, dates.ContainerFixedRate, dates.FixedTermRate, recompute});
    }
    if (reprice) {
        run.record([this, priced, opts = options]() mutable {
            // Goes over all the contract's lines, including the ones just priced, which is why
            // their confirmed rates are put back afterwards.
            qb::RepriceContractLines(*m_group, DateTime::fromDate(dpStartDate->date()),
                                     DateTime::fromDate(dpEndDate->date()), true, opts, [] {});
            // The rates the dialogs confirmed stand over the repricing.
            for (const OnRentChoice& c : priced) {
                clsReservation& line = *c.line;
                line.setPricePerItem(c.itemRent);
                // The same order as in the loop above: the billing price first, and the recount
                // only where none applies and one was needed.
                if (!ApplyOnRentBillingPrice(line, opts, c.containerFixedRate, c.fixedTermRate) && c.recompute)
                    RecomputeLineCharge(line, *m_group, RecomputeForm::OnRent, opts);
            }
        });
    }
    // The contract itself goes on rent only if it qualifies and the last line handled did. This
    // precedes commitRun, whose header save then stores the status.
    if (g.IsGroupValidForOnRent() && lastLineOnRent) {
        g.setStatus(u"L"_s);
        cboStatus->setCurrentIndex(cboStatus->findText(StatusText(u"L"_s)));
    }
    fgAddCosts->Refresh();
    commitRun(run);
    endingA();
}

} // namespace qb

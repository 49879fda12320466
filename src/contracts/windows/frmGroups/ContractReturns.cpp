// The hire contract window's deliver/collect and return actions. A return asks everything first
// (the hour readings, each line's return date and choices, a change-over's replacements) and then
// writes the lines asked for in one transaction: their fields, charges and audit rows, the stock,
// the item history, the hygiene services still to come, the hour meters, the change-over
// replacements and the contract. A failure there writes nothing and shows the contract as stored.
#include "contracts/windows/frmGroups.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/BulkItemChecks.h"
#include "contracts/ChangeOver.h"
#include "contracts/ContractActionLists.h"
#include "contracts/ContractDepositStages.h"
#include "contracts/ContractFees.h"
#include "contracts/ContractPricing/LineCharges.h"
#include "contracts/ItemActionRun.h"
#include "contracts/PlantHourReadingLines.h"
#include "contracts/ReturnRules.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/windows/WindowParts.h"
#include "contracts/windows/frmChangeOver.h"
#include "contracts/windows/frmDateSelection.h"
#include "contracts/windows/frmPlantHourReading.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/SqlText.h"
#include "items/clsItem.h"
#include "items/clsItemDetailsVehicle.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

// The answers for one ticked line, kept apart from the line itself. Nothing here touches the
// reservation until writeLineReturn runs, so a cancelled dialog has no changes to undo.
struct frmGroups::LineReturn {
    std::shared_ptr<clsReservation> line;
    DateTime date;
    DateTime time;
    bool lateReturn = false;
    QString lateReturnAction;
    QString lateReturnRemark;
    bool chargeOnReturnDate = false;
    // The three hire adjustments are added to what the line already carries, while the replacement
    // and repair values below replace it.
    Currency hireDayAdjustment;
    Currency hireDayAdjustmentTotal;
    Currency hireDayTimeAdjustment;
    std::int16_t replaceQty = 0;
    Currency replaceFee;
    Currency repairFee;
    // Hours typed in the date dialog. They are used for pricing when the plant hour rules do not
    // apply.
    Currency totalHour;
    Currency fixedTermRate;
    bool changeover = false;
    // Proposed replacement lines, not yet on the contract. writeReturns saves them after all the
    // returned lines.
    std::vector<PendingReplacement> replacements;
};

namespace {

const QString kTitle = u"Quellbay"_s;

db::RecordsetPtr readOnly(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// An item code that is not found counts as not needing readings.
bool forcedReadings(const QString& itemCode)
{
    const db::RecordsetPtr rs = readOnly(u"SELECT ForceHourReading FROM Item WHERE Code = "_s + SqlString(itemCode));
    return !rs->eof() && rs->field(0).value().toBool();
}

QString readingTable(bool supplierSide)
{
    return supplierSide ? u"SupplierHourReadings"_s : u"PlantHourReadings"_s;
}

// Shared by the date and the totals queries, so that both look at the same readings: one booking,
// contract, item and customer.
QString readingConditions(std::int32_t booking, std::int32_t group, const QString& item, const QString& customer)
{
    return u" WHERE BookingNum = "_s + SqlNumber(booking) + u" AND GroupNumber = "_s + SqlNumber(group) +
           u" AND ItemCode = "_s + SqlString(item) + u" AND CustCode = "_s + SqlString(customer);
}

std::optional<DateTime> latestReading(bool supplierSide, std::int32_t booking, std::int32_t group, const QString& item,
                                      const QString& customer)
{
    const db::RecordsetPtr rs = readOnly(u"SELECT TOP 1 ReadingDate FROM "_s + readingTable(supplierSide) +
                                         readingConditions(booking, group, item, customer) +
                                         u" ORDER BY ReadingDate DESC"_s);
    // Both no row and an empty date mean that there is no reading yet.
    if (rs->eof() || rs->field(0).value().isNull())
        return std::nullopt;
    return rs->field(0).value().toDate();
}

std::optional<ReadingTotals> readingTotals(bool supplierSide, std::int32_t booking, std::int32_t group,
                                           const QString& item, const QString& customer)
{
    const db::RecordsetPtr rs = readOnly(
        u"SELECT SUM(PlantHour) AS TotalHours, SUM(BillablePlantHour) AS BillableHours FROM "_s +
        readingTable(supplierSide) + readingConditions(booking, group, item, customer));
    // A SUM without GROUP BY returns one row even when nothing matches, with NULL in it. The null
    // test is therefore what tells no readings apart from readings that add up to zero.
    if (rs->eof() || rs->value(u"TotalHours"_s).isNull())
        return std::nullopt;
    return ReadingTotals{rs->value(u"TotalHours"_s).toCurrency(), rs->value(u"BillableHours"_s).toCurrency()};
}

// Goes from the booking to its subhire. A booking without one gives no row and counts as not hired
// in by the hour.
bool subhiredByTheHour(std::int32_t booking)
{
    const db::RecordsetPtr rs = readOnly(u"SELECT s.BuyPerHour FROM Subhires s INNER JOIN Bookings b "_s
                                         u"ON b.SubhireNum = s.Number WHERE b.BookingNumber = "_s +
                                         SqlNumber(booking));
    return !rs->eof() && rs->field(0).value().toBool();
}

// Going through a double drops trailing zeros, so 12.50 hours shows as 12.5.
QString hoursText(Currency hours)
{
    return QString::number(hours.toDouble());
}

void resetColour(QWidget* w)
{
    w->setStyleSheet(QString());
}

bool plantBusiness()
{
    return Parameters() && PlantBusinessType(Parameters()->ThisDatabaseManages());
}

// The kit master's hour meter moved on; a change made meanwhile elsewhere is refused.
void advanceKitMeter(const clsReservation& line, clsItem& item, Currency hours)
{
    const QString master = item.KitItemMaster().trimmed();
    const db::RecordsetPtr rs =
        readOnly(u"SELECT CurrentKM, NextServiceKM, RecurringMaintenanceValue, IsRecurringMaintenance FROM "_s
                 u"ItemDetailsVehicle WHERE Code = "_s + SqlString(master));
    // An item whose kit master has no vehicle details has no meter to move, which is not an error.
    if (rs->eof())
        return;
    HourMeter meter;
    meter.currentKM = rs->value(u"CurrentKM"_s).toCurrency();
    meter.nextServiceKM = rs->value(u"NextServiceKM"_s).toCurrency();
    meter.recurringValue = rs->value(u"RecurringMaintenanceValue"_s).toCurrency();
    meter.recurring = rs->value(u"IsRecurringMaintenance"_s).toBool();
    rs->close();
    // AdvanceHourMeter only works out the new figures; applies tells whether there is anything to
    // write and serviceDue whether the master is now due for service.
    const MeterAdvance a = AdvanceHourMeter(meter, item.Details().IsRecurringMaintenance(), master, hours);
    if (!a.applies)
        return;
    // The update repeats the figures read above in its WHERE clause. If 1200 was read and 8 hours
    // are added, it writes only while the meter still stands at 1200. Had another workstation made
    // it 1205, no row would match, and the error ends the whole return instead of losing those
    // hours.
    if (ExecuteCompanySql(u"UPDATE ItemDetailsVehicle SET CurrentKM = ?, NextServiceKM = ? WHERE Code = ? "_s
                          u"AND CurrentKM = ? AND NextServiceKM = ?"_s,
                          {a.meter.currentKM, a.meter.nextServiceKM, master, meter.currentKM, meter.nextServiceKM}) == 0)
        throw Error(err::AdoFail,
                    u"The hour meter of %1 was changed at another workstation while item %2 was returned."_s.arg(
                        master, line.ItemCode()),
                    u"ReturnAction"_s);
    if (!a.serviceDue)
        return;
    // The flag is set on the item in memory, where writeLineReturn finds it and marks the returned
    // item. The statement below marks the kit master.
    item.setMaintenanceDue(true);
    ExecuteCompanySql(u"UPDATE Item SET MaintenanceDue = True, ChangeTimeStamp = ?, ToSyncMaster = True "_s
                      u"WHERE Code = ?"_s,
                      {clock::now(), master});
}

// One asked line written: its fields, charges, stock, history and meter.
void writeLineReturn(clsGroupReservation& contract, const frmGroups::LineReturn& r)
{
    clsReservation& line = *r.line;
    clsUser* user = CurrentUser().get();
    line.setStatus(u"A"_s);
    line.setDepartureDate(r.date);
    line.setDepartureTime(r.time);
    line.setLateReturn(r.lateReturn);
    line.setLateReturnAction(r.lateReturnAction);
    line.setGeneralNotes(NotesWithReturnRemark(line.GeneralNotes(), r.date.date().toString(regional().shortDateFormat),
                                               r.lateReturnRemark));
    line.setChargeOnReturnDate(r.chargeOnReturnDate);
    // Adjustments build on earlier ones: a line that stands at 2 and gets -1 from the dialog ends
    // at 1.
    line.setAdjustQTY(line.AdjustQTY() + r.hireDayAdjustment);
    line.setAdjustTimeQTY(line.AdjustTimeQTY() + r.hireDayTimeAdjustment);
    line.setAdjustAmount(line.AdjustAmount() + r.hireDayAdjustmentTotal);
    line.setReplaceQTY(r.replaceQty);
    line.setReplaceFee(r.replaceFee);
    line.setRepairFee(r.repairFee);
    line.setIncrementDate(r.date);
    // Only ever switched on here, so a mark the line already has is kept.
    if (r.changeover)
        line.setChangeover(true);
    // Called with the return date and the adjustments already on the line, and before the
    // insurance step, which reads the charged duration.
    ReturnedLineChargedDays(line, contract);

    clsItem item;
    item.LoadFromId(line.ItemCode());
    // Cleared first, so that a line without supplier pricing or without an insurance rate code
    // ends with no insurance.
    line.setInsurance(Currency());
    if (Parameters() && Parameters()->UseSupplierPricing()) {
        const QString code = GetSubCategoryInsuranceRateCode(item.ItemCategoryCode(), item.ItemSubCategoryCode());
        if (!code.isEmpty())
            line.setInsurance(AddContractCharge(contract.AddCosts(), line.DurationCharged(), code));
    }

    ReturnChargeInput in;
    in.itemCode = line.ItemCode();
    in.lateReturnAction = r.lateReturnAction;
    in.hireDayAdjustment = r.hireDayAdjustment;
    in.repairFee = r.repairFee;
    in.replaceQty = r.replaceQty;
    in.replaceFee = r.replaceFee;
    in.itemCostPrice = item.CostPrice();
    // This action is the only one that needs the late return rate. Without a rate the error stops
    // the whole run, and the lines already written in it are not kept either.
    if (in.lateReturnAction == u"EF"_s) {
        const std::shared_ptr<clsRate> rate = POSParameter() ? POSParameter()->LateReturnRate() : nullptr;
        if (!rate)
            throw Error(err::AdoFail, u"The Late Return Charge Code is not set up; the return was not saved."_s,
                        u"ReturnAction"_s);
        in.lateReturnRateIncl = rate->RateIncl();
    }
    // ReturnCharges decides which audit entries and fees apply, and the loops below carry them out
    // in the order given.
    const ReturnLineCharges charges = ReturnCharges(in);
    for (const std::int32_t action : charges.auditActions)
        if (user)
            user->LogAction(line.BookingNumber(), action, QString());
    collGroupAddCosts& costs = contract.AddCosts();
    for (const ReturnChargeStep& step : charges.fees) {
        switch (step.fee) {
        case ReturnFee::LateReturn: AddLateReturnFee(costs); break;
        case ReturnFee::Repair: AddRepairFee(costs, line); break;
        case ReturnFee::Replacement: AddReplacementFee(costs, line); break;
        }
        // The remark call is given the costs but not the fee it belongs to, so it has to follow
        // its fee directly.
        AddCostRemark(costs, step.remark);
    }

    // Only items that did not come back get this history row, with the fee charged for them.
    if (r.replaceQty != 0)
        ExecuteCompanySql(u"INSERT INTO ItemHistory (ItemCode, TransDate, TransType, QTY, Origin, Amount, UserID) "_s
                          u"VALUES (?, ?, 'Non-Return', ?, ?, ?, ?)"_s,
                          {line.ItemCode(), DateTime::fromDate(line.DepartureDate().date()), r.replaceQty,
                           line.BookingNumber(), r.replaceFee, std::int32_t(user ? user->Id() : 0)});
    // Relative counts, so that returns at two workstations add up.
    const StockChange stock = ReturnStockChange(line.QtyMain(), r.replaceQty);
    const bool sync = Parameters() && Parameters()->SyncSlave();
    // The values must stand in the order of the question marks: three counts, then the time stamp
    // if there is one, then the item code. The same sync flag decides the extra value here and the
    // extra columns in the statement.
    QList<Variant> params{stock.available, stock.inStock, stock.onRent};
    if (sync)
        params << clock::now();
    params << line.ItemCode();
    ExecuteCompanySql(u"UPDATE Item SET Available = Available + ?, InStock = InStock + ?, OnRent = OnRent + ?"_s +
                          (sync ? u", ToSyncMaster = True, ChangeTimeStamp = ?"_s : QString()) + u" WHERE Code = ?"_s,
                      params);

    const bool kitMaster = IsKitMaster(line.ItemCode());
    PlantHoursInput hoursIn;
    hoursIn.plantBusiness = plantBusiness();
    hoursIn.kitMaster = kitMaster;
    hoursIn.plantType = item.ItemType() == u"Plant"_s;
    hoursIn.forcedReadings = item.ForceHourReading();
    // Stored readings are totalled only for items that must have them. For other items
    // customerTotals is left unset.
    if (hoursIn.forcedReadings)
        hoursIn.customerTotals = readingTotals(false, line.BookingNumber(), line.GroupNumber(), line.ItemCode(),
                                               line.ClientCode());
    hoursIn.dialogHours = r.totalHour;
    hoursIn.pricePerHour = line.PricePerHour();
    const PlantHours hours = ReturnPlantHours(hoursIn);
    if (hours.applies) {
        line.setPlantHour(hours.plantHour);
        line.setHourTotalAmount(hours.hourTotalAmount);
        // The kit meter moves by the total hours that the rules gave, and may throw if it was
        // changed elsewhere.
        advanceKitMeter(line, item, hours.totalHours);
        // True if the item was loaded as due or if advanceKitMeter has just found its master due.
        if (item.MaintenanceDue())
            ExecuteCompanySql(u"UPDATE Item SET MaintenanceDue = True WHERE Code = ?"_s, {line.ItemCode()});
    }
    // Removes services not yet done that fall due on the return date or later. One that fell due
    // the day before stays, as do those already done.
    if (item.ItemType() == u"Hygiene"_s)
        ExecuteCompanySql(u"DELETE FROM HygieneServiceHistory WHERE BookingNumber = "_s +
                          SqlNumber(line.BookingNumber()) + u" AND OnService = False AND ServiceDueDate >= "_s +
                          SqlDate(r.date));
    // Priced after the charged days and the plant hours are settled. The hours are those of the
    // readings rules where they apply, otherwise those from the dialog.
    ReturnedLinePrice(line, contract, r.fixedTermRate, hours.applies ? hours.totalHours : r.totalHour);
    // Cleared last, because the stock change above was worked out from this quantity. Clearing it
    // earlier would put nothing back in stock.
    line.setQtyMain(Currency());
    line.setInProcess(Currency());
}

} // namespace

// A slot for one extra step that writeReturns records after the lines and replacements. If it
// throws, the return fails as a whole; while it is empty nothing is added.
std::function<void()>& frmGroups::ReturnWriteCheck()
{
    static std::function<void()> check;
    return check;
}

// Sets the issued mark of every line, ticked or not, from its item code and tick. Nothing is saved
// here; the list is filled again to show the marks.
void frmGroups::DeliverCollectAction()
{
    for (const auto& line : m_group->Reservations())
        line->setIssued(DeliverCollectIssued(line->ItemCode(), IsLineChecked(*line)));
    resetColour(btnDeliver);
    FillContractLines();
    resetColour(cboItemAction);
    resetColour(btnDeliver);
}

void frmGroups::ReturnAction()
{
    if (m_group->Status() != u"L"_s) {
        ui::prompts().msgBox(QString::fromUtf16(ReturnNotOnRentMessage), ui::vbExclamation, kTitle);
        FillContractLines();
        resetColour(cboItemAction);
        return;
    }
    // Missing readings are dealt with for all ticked lines before the first date is asked, so a
    // refusal here ends the action with nothing collected.
    if (!readingsBeforeReturn()) {
        resetColour(cboItemAction);
        return;
    }
    // The lines as they stand: a change-over's replacements join the contract only when written.
    std::vector<std::shared_ptr<clsReservation>> lines;
    for (const auto& line : m_group->Reservations())
        lines.push_back(line);
    std::vector<LineReturn> returns;
    bool containerTicked = false;
    bool hasContainer = false;
    ReturnStop stop = ReturnStop::None;
    QString message;
    for (const auto& line : lines) {
        const bool container = IsContainerItemCode(line->ItemCode());
        // Only the first container line counts for the deposit container question further down.
        if (container && !hasContainer) {
            hasContainer = true;
            containerTicked = IsLineChecked(*line);
        }
        // Containers are left to ReturnDepositContainer at the end, and non-serial items are not
        // returned by this action.
        if (!IsLineChecked(*line) || container || GetItemType(line->ItemCode()) == u"Non-Serial"_s)
            continue;
        LineReturn r;
        stop = askLineReturn(line, r, message);
        // With three ticked lines and the second one cancelled, the first is still written, while
        // the second and third stay on rent.
        if (stop != ReturnStop::None)
            break;
        returns.push_back(std::move(r));
    }
    // The lines asked for before a cancellation are returned all the same.
    if (!writeReturns(returns))
        return;
    fgAddCosts->Refresh();
    btnSave_Click();
    btnEdit_Click(false);
    // A return stopped over its readings leaves the message empty and shows no further box. A stop
    // of either kind also skips the deposit container.
    if (stop != ReturnStop::None) {
        if (!message.isEmpty())
            ui::prompts().msgBox(message, ui::vbExclamation, kTitle);
        FillContractLines();
        resetColour(cboItemAction);
        return;
    }
    // No value means that the container is left alone. A value, true or false, means that
    // ReturnDepositContainer runs with it.
    const std::optional<bool> argument =
        ContainerReturnArgument(Parameters() && Parameters()->ReturnContainerIfSelect(), hasContainer,
                                m_group->IsContainerValidForReturn(), containerTicked, containerTicked);
    if (argument)
        ReturnDepositContainer(*argument);
    FillContractLines();
    resetColour(cboItemAction);
    resetColour(btnDeliver);
}

// Asks for readings that are missing altogether; whether existing ones are recent enough is asked
// per line in readingsAtReturn. False means that the user declined to enter them and the return
// must not start.
bool frmGroups::readingsBeforeReturn()
{
    const bool plant = plantBusiness();
    const std::int32_t group = m_group->Number();
    const QString customer = m_group->ClientCode();
    for (const auto& line : m_group->Reservations()) {
        if (!IsLineChecked(*line))
            continue;
        const QString code = line->ItemCode();
        if (IsContainerItemCode(code))
            continue;
        // These facts do not depend on the readings, so they are fetched once per line and not on
        // each pass of the loop.
        const bool forced = forcedReadings(code);
        const bool kitMaster = IsKitMaster(code);
        const bool byHour = subhiredByTheHour(line->BookingNumber());
        // Goes round until nothing is missing or the user says no. A line may lack both customer
        // and supplier readings; each pass deals with one side and then looks again.
        for (;;) {
            ReadingCheckFacts f;
            f.itemCode = code;
            f.plantBusiness = plant;
            f.forcedReadings = forced;
            f.kitMaster = kitMaster;
            f.hasCustomerReading = latestReading(false, line->BookingNumber(), group, code, customer).has_value();
            f.supplierByHour = byHour;
            f.hasSupplierReading = latestReading(true, line->BookingNumber(), group, code, customer).has_value();
            const ReadingSide side = MissingReadingSide(f);
            if (side == ReadingSide::None)
                break;
            if (ui::prompts().msgBox(MissingReadingsQuestion(side, code), ui::vbYesNo | ui::vbQuestion, kTitle) !=
                ui::vbYes)
                return false;
            HourReadingHeader h;
            h.SupplierSide = side == ReadingSide::Supplier;
            h.ContractNumber = group;
            h.ContractID = lblContractID->text();
            h.CustomerCode = txtCustomerCode->text();
            h.CustomerName = txtCustomerDescription->text();
            h.DateStart = txtStartDate->text();
            h.DateEnd = txtEndDate->text();
            h.SiteDescription = txtSiteDescription->text();
            // The dialog's result is not used. The next pass reads the tables, so closing it
            // without a reading brings the question back.
            OpenPlantHourReadings(this, h);
        }
    }
    return true;
}

// Collects everything for one line without writing it. On a stop, out may be partly filled, so the
// caller must not keep it; message is set for a cancellation only.
frmGroups::ReturnStop frmGroups::askLineReturn(const std::shared_ptr<clsReservation>& line, LineReturn& out,
                                                QString& message)
{
    // The dialogs work on the contract this window holds; they do not own it.
    const std::shared_ptr<clsGroupReservation> contract(std::shared_ptr<void>(), m_group.get());
    frmDateSelection dates(this);
    dates.ContractToDateSelect = contract;
    // Without parameters, zero is passed as the number for back-dated returns.
    const ReturnDateLimits limits = ReturnDateRange(clock::today(), Parameters() ? Parameters()->BackDateReturn() : 0,
                                                    m_group->IncrementDate());
    dates.MinDateNew = limits.minDate;
    dates.MaxDateNew = limits.maxDate;
    dates.ShowTime = true;
    dates.ShowLateReturn = true;
    dates.RainDayTrans = false;
    dates.LCHVBalanceQTY = Currency::fromInt(1);
    dates.ResToDateSelect = line;
    dates.Open(u"Select Return Date"_s);
    // Items with forced readings take their hours from the stored readings when the line is
    // written, so the dialog does not ask for them too.
    if (forcedReadings(line->ItemCode()))
        if (auto* frame = dates.findChild<QWidget*>(u"framePlantHours"_s))
            frame->setVisible(false);
    showModal(dates);
    if (dates.CancelTrans) {
        message = QString::fromUtf16(ReturnDateCancelledMessage);
        return ReturnStop::Cancelled;
    }
    // The window's own date and time follow the last confirmed dialog, even if a later step stops
    // this line.
    SelectionDate = dates.SelectionDate;
    SelectionTime = dates.SelectionTime;
    out.line = line;
    out.date = dates.SelectionDate;
    out.time = dates.SelectionTime;
    out.lateReturn = dates.LateReturn;
    out.lateReturnAction = dates.LateReturnAction;
    out.lateReturnRemark = dates.LateReturnRemark;
    out.chargeOnReturnDate = dates.ChargeOnReturnDate;
    out.hireDayAdjustment = dates.HireDayAdjustment;
    out.hireDayAdjustmentTotal = dates.HireDayAdjustmentTotal;
    out.hireDayTimeAdjustment = dates.HireDayTimeAdjustment;
    out.replaceQty = dates.ReplaceQTY;
    out.replaceFee = dates.ReplaceFee;
    out.repairFee = dates.RepairFee;
    out.totalHour = dates.TotalHour;
    out.fixedTermRate = dates.FixedTermRate;
    const bool changeover = dates.Changeover;
    // Only calendar dates are compared, so a return on the day the hire began passes whatever its
    // time.
    if (line->ArrivalDate().date() > out.date.date()) {
        message = QString::fromUtf16(ReturnBeforeOnRentMessage);
        return ReturnStop::Cancelled;
    }
    // The line is marked as a change-over only once the replacements are confirmed. They are moved
    // into the answers and wait there for the transaction.
    if (changeover) {
        ChangeOverResult co = ShowChangeOver(contract, out.date, out.time, line->BookingNumber(), true);
        if (co.cancelled) {
            message = QString::fromUtf16(ChangeOverCancelledMessage);
            return ReturnStop::Cancelled;
        }
        out.changeover = true;
        out.replacements = std::move(co.pending);
    }
    // Outdated readings are checked only when no quantity is being replaced, and last of all,
    // since the check needs the chosen return date.
    if (out.replaceQty == 0 && !readingsAtReturn(*line, out.date))
        return ReturnStop::Readings;
    return ReturnStop::None;
}

// Checks the supplier side first and then the customer side, each against the return date. The
// first refusal ends it and stops the return.
bool frmGroups::readingsAtReturn(const clsReservation& line, const DateTime& returnDate)
{
    const QString code = line.ItemCode();
    const bool kitMaster = IsKitMaster(code);
    // Yes accepts the readings as they are. No leads to a second question, and a no there refuses
    // the return. Otherwise the result of the readings window decides, and the readings are not
    // compared with the date again.
    const auto confirm = [&](ReadingSide side, const std::optional<DateTime>& latest) {
        const std::optional<ReadingTotals> totals =
            readingTotals(side == ReadingSide::Supplier, line.BookingNumber(), line.GroupNumber(), code,
                          line.ClientCode());
        // With no readings to add up, the question shows zero hours.
        const QString question =
            OutdatedReadingsQuestion(side, code, latest->date().toString(regional().shortDateFormat),
                                     hoursText(totals ? totals->totalHours : Currency()));
        if (ui::prompts().msgBox(question, ui::vbYesNo, kTitle) == ui::vbYes)
            return true;
        if (ui::prompts().msgBox(QString::fromUtf16(EnterReadingsQuestion), ui::vbYesNo, kTitle) != ui::vbYes)
            return false;
        HourReadingHeader h;
        h.SupplierSide = side == ReadingSide::Supplier;
        h.ContractNumber = m_group->Number();
        h.ContractID = lblContractID->text();
        h.CustomerCode = txtCustomerCode->text();
        h.CustomerName = txtCustomerDescription->text();
        h.DateStart = txtStartDate->text();
        h.DateEnd = txtEndDate->text();
        h.SiteDescription = txtSiteDescription->text();
        return OpenPlantHourReadings(this, h);
    };
    // Found by the line's subhire number, item and contract, where the earlier check goes through
    // the booking.
    const db::RecordsetPtr rs = readOnly(u"SELECT BuyPerHour FROM Subhires s WHERE s.Number = "_s +
                                         SqlNumber(line.SubhireNum()) + u" AND s.OwnItem = "_s + SqlString(code) +
                                         u" AND s.GroupNum = "_s + SqlNumber(m_group->Number()));
    const bool byHour = !rs->eof() && rs->field(0).value().toBool();
    rs->close();
    if (byHour) {
        const std::optional<DateTime> latest =
            latestReading(true, line.BookingNumber(), line.GroupNumber(), code, line.ClientCode());
        if (ReadingOutdated(latest, returnDate, kitMaster) && !confirm(ReadingSide::Supplier, latest))
            return false;
    }
    // Customer readings matter only for a plant business and an item that must have them. The
    // supplier side above has no such condition.
    if (plantBusiness() && forcedReadings(code)) {
        const std::optional<DateTime> latest =
            latestReading(false, line.BookingNumber(), line.GroupNumber(), code, line.ClientCode());
        if (ReadingOutdated(latest, returnDate, kitMaster) && !confirm(ReadingSide::Customer, latest))
            return false;
    }
    return true;
}

bool frmGroups::writeReturns(std::vector<LineReturn>& returns)
{
    // Nothing to write counts as success, so a return with only the deposit container ticked still
    // goes on to its save and to the container.
    if (returns.empty())
        return true;
    // The steps are recorded first and carried out by commit. They hold references into returns,
    // so that list must not change until the commit has ended.
    ItemActionRun run;
    for (const LineReturn& r : returns)
        run.record([this, &r] { writeLineReturn(*m_group, r); });
    // Replacements are recorded in a loop of their own, so every returned line is written before
    // the first replacement is saved.
    for (const LineReturn& r : returns)
        for (const PendingReplacement& p : r.replacements)
            run.record([this, &p] {
                // Zero means saved. Any other value is the number of the booking in the way, and
                // the error takes back all returns of this run and not just this line.
                if (const std::int32_t other =
                        SaveReplacementLine(*m_group, *p.replaced, p.proposal, p.changeDate, p.choices))
                    throw Error(err::AdoFail, u"Item "_s + p.proposal.line->ItemCode() +
                                                  u" is already booked over the replacement period (number "_s +
                                                  QString::number(other) + u"); the return was not saved."_s,
                                u"ReturnAction"_s);
            });
    if (const auto& check = ReturnWriteCheck())
        run.record(check);
    // A replacement saved before the failure gives its number back.
    run.onRollback([&returns] {
        for (const LineReturn& r : returns)
            for (const PendingReplacement& p : r.replacements)
                p.proposal.line->DropDrawnNumber();
    });
    try {
        // The contract header goes into the same commit, so lines and contract are stored together
        // or not at all.
        run.commit([this] { SaveContractHeader(); });
    } catch (const Error& e) {
        ShowErrorMessage(e);
        ui::prompts().msgBox(u"The return was not saved: the lines, the stock, the hour readings and meters are "_s
                             u"as they were."_s,
                             ui::vbExclamation, kTitle);
        // A rollback restores the database but not the objects in memory, where lines may already
        // carry their new status, dates and zero quantities. They have to be replaced, or a later
        // save would store them.
        showAsStored();
        return false;
    }
    return true;
}

// Swaps the contract for a fresh object before showing it, which discards everything the failed
// run changed in memory. The old contract object is destroyed here, so callers must not use
// references to it afterwards.
void frmGroups::showAsStored()
{
    m_group = std::make_unique<clsGroupReservation>();
    ShowContract();
    SetControlStates();
    btnEdit_Click(false);
    FillContractLines();
    resetColour(cboItemAction);
}

} // namespace qb

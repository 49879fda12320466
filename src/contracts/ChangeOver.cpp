/*
 * Replaces a hired item on a contract with another one partway through the hire. A caller lists
 * the free items, tests the chosen one for a conflict, has a replacement line proposed with its
 * dates and price, and then saves that line with the choices made on it. The kind of line
 * (monthly, fixed term by period, fixed term per day or open) decides the dates, the day count and
 * the pricing in both the proposal and the save. The proposal works on objects in memory, while
 * the save writes the booking, the stock, the service rows and the link between the two bookings
 * in one transaction. The contract receives the new line only after the commit.
 */
#include "contracts/ChangeOver.h"

#include "bookings/clsResOverlapChecker.h"
#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "contracts/BulkItemChecks.h"
#include "contracts/ContractLineRepricing.h"
#include "contracts/DateSelectionRules.h"
#include "contracts/HireLineDetails.h"
#include "contracts/clsGroupReservation.h"
#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/RentalDays.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/SyncFlags.h"
#include "items/MatrixLookups.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/clsItem.h"
#include "items/clsItemDetailsVehicle.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "items/ItemReadScope.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Action numbers of the audit log.
constexpr std::int32_t ItemRentAdjustment = 16;
constexpr std::int32_t HygieneServiceFeeAdjustment = 17;

// The argument is a position in the status table, not a code, so the queries and the new line
// below depend on the table keeping its order.
QString statusCode(int entry) { return StatusTable()[static_cast<std::size_t>(entry)].Code; }
Currency money(const Variant& v) { return NzTyped(v, u"CURRENCY"_s).toCurrency(); }
QString text(const Variant& v) { return NzTyped(v, u"STRING"_s).toString(); }
Currency rounded(double value) { return RoundedToCents(value); }
DateTime day(const DateTime& d) { return DateTime::fromDate(d.date()); }

DateTime monthEnd(const DateTime& d)
{
    return MonthEndDate(static_cast<std::int16_t>(d.date().month()), d.date().year());
}

// The uncharged weekend and holiday days of the line over the period into its day counts; gives
// the charged days.
Currency countDays(clsReservation& line, const clsGroupReservation& contract, const DateTime& from,
                   const DateTime& to)
{
    // The flags of both the line and its contract go into each count. The three counts are stored
    // on the line first because the subtraction below reads them back from it; rain days and the
    // two adjustments must already be on the line. With 14 days between the dates, 2 Sundays, 2
    // Saturdays, no holiday, 1 rain day and no adjustments, 9 days are charged.
    const HireDayFlags lineFlags = line.ChargeFlags();
    const HireDayFlags contractFlags = contract.ChargeFlags();
    line.setHoliday(UnchargedHolidays(&lineFlags, &contractFlags, from, to));
    line.setSunday(UnchargedSundays(&lineFlags, &contractFlags, from, to, false));
    line.setSaturday(UnchargedSaturdays(&lineFlags, &contractFlags, from, to, false));
    return Currency::fromInt(DaysBetween(from, to)) - Currency::fromInt(line.Sunday()) - line.Saturday() -
           line.Holiday() - line.NumberOfRainDay() + line.AdjustQTY() + line.AdjustTimeQTY();
}

// Works from the stored price per item, which may already be rounded, so the total can differ by
// cents from one that GetItemLinePrice works out from the unrounded price.
Currency lineTotal(const clsReservation& line)
{
    return rounded(line.PricePerItem().toDouble() * line.DurationCharged().toDouble() * line.QtyMain().toDouble());
}

} // namespace

// Monthly lines and fixed terms with a unit can change over up to the end date itself, other lines
// up to the day after. With an end date of 30 June the limit is 30 June or 1 July. The time of day
// is dropped in both cases.
DateTime LatestChangeOverDate(const clsReservation& replaced, const DateTime& endDate)
{
    const bool endOnly = replaced.MonthlyContainer() || replaced.MonthlyBilled() || replaced.MonthlyRecovery() ||
                         (replaced.FixedTerm() && replaced.FixedTermUnit() != 0);
    return endOnly ? day(endDate) : DateTime::fromDate(endDate.date().addDays(1));
}

// Collects the codes booked on the end date, then walks the items of the contract's branch that
// suit its kind and keeps those not in the set. Only that one date is tested here; a clash
// elsewhere in the new line's period is left to the overlap check in SaveReplacementLine.
std::vector<ChangeOverCandidate> AvailableChangeOverItems(const clsGroupReservation& contract,
                                                          const DateTime& endDate)
{
    // Codes compared as the database compares them: a walk over the two ordered lists comparing
    // with case would miss a booked code whose neighbours differ only in case.
    QSet<QString> booked;
    {
        // A booking blocks its item when the end date falls within it, first and last day
        // included. Bookings in the three excluded statuses do not block.
        const auto rs = OpenCompanyRecordset(
            u"SELECT DISTINCT ItemCode FROM Bookings WHERE ArrivalDate <= "_s + SqlDate(endDate) +
                u" AND DepartureDate >= "_s + SqlDate(endDate) + u" AND Status <> "_s + SqlString(statusCode(4)) +
                u" AND Status <> "_s + SqlString(statusCode(11)) + u" AND Status <> "_s +
                SqlString(statusCode(0)) + u" ORDER BY ItemCode"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            booked.insert(text(rs->value(u"ItemCode"_s)).toCaseFolded());
    }
    const QString serialKinds = u"([Type] = 'Plant' OR [Type] = 'Serial' OR [Type] = 'Hygiene')"_s;
    // The first flag that matches wins, so the supplier pricing rule, which leaves out sub-hire
    // items, applies only to contracts that are none of the three monthly kinds.
    QString kind;
    if (contract.MonthlyContainer())
        kind = u"[Type] = 'Container'"_s;
    else if (contract.MonthlyBilled())
        kind = serialKinds + u" AND MonthlyBilledItem = True"_s;
    else if (contract.MonthlyRecovery())
        kind = u"[Type] = 'Recovery'"_s;
    else if (Parameters()->UseSupplierPricing())
        kind = serialKinds + u" AND SubHireItem = False"_s;
    else
        kind = serialKinds;
    const auto rs = OpenCompanyRecordset(u"SELECT Code, PlantNumber, Description, IsLinkCode, Barcode FROM Item "
                                         u"WHERE "_s +
                                             kind +
                                             u" AND Code NOT LIKE 'ZGR%' AND IsKitItem = False AND Disposed = False "
                                             u"AND Branch = "_s +
                                             SqlNumber(contract.BranchID()) + u" ORDER BY Code"_s,
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::vector<ChangeOverCandidate> free;
    for (; !rs->eof(); rs->moveNext()) {
        if (NzTyped(rs->value(u"IsLinkCode"_s), u"BOOLEAN"_s).toBool())
            continue;
        const QString code = text(rs->value(u"Code"_s));
        // Must fold the code the same way as the set was filled, or a booked item would be offered
        // as free.
        if (!booked.contains(code.toCaseFolded()))
            free.push_back({code, text(rs->value(u"PlantNumber"_s)), text(rs->value(u"Description"_s)),
                            text(rs->value(u"Barcode"_s))});
    }
    return free;
}

// The monthly flags are read from the replaced line, the fixed term from the contract, and monthly
// is tested first. A container line counts as monthly only while the MonthlyFixedRate parameter is
// on; otherwise, without another monthly flag, the contract's term decides. Proposal and save both
// call this, so they agree as long as these inputs stay the same between them.
ChangeOverKind ChangeOverLineKind(const clsReservation& replaced, const clsGroupReservation& contract)
{
    if ((Parameters()->MonthlyFixedRate() && replaced.MonthlyContainer()) || replaced.MonthlyBilled() ||
        replaced.MonthlyRecovery())
        return ChangeOverKind::Monthly;
    if (contract.FixedTerm())
        return contract.FixedTermUnit() != 0 ? ChangeOverKind::FixedTermByPeriod : ChangeOverKind::FixedTermPerDay;
    return ChangeOverKind::Open;
}

// An empty text means the item can be used; otherwise the text is the reason for refusing it. The
// types must be equal, and a monthly billed item on a monthly billed line can only give way to
// another monthly billed item.
QString ChangeOverItemConflict(const clsReservation& replaced, const clsItem& newItem)
{
    const auto& oldItem = const_cast<clsReservation&>(replaced).Item();
    if (oldItem->ItemType() != newItem.ItemType())
        return u"Item Type Conflict : "_s + oldItem->ItemType() + u" << >> "_s + newItem.ItemType() + u"."_s;
    if (replaced.MonthlyBilled() && oldItem->MonthlyBilledItem() && !newItem.MonthlyBilledItem())
        return u"Selected Item Not Monthly Billed Item"_s;
    return {};
}

// Takes the percentage off the price before tax and puts the tax back on. With a tax code of 15%,
// 115.00 less 10% goes to 100.00, then 90.00, and comes back as 103.50.
Currency DiscountedInclusivePrice(Currency inclusive, Currency percentage, std::int16_t taxCode)
{
    const double exclusive = Variant(RemoveTax(inclusive, taxCode)).toDouble();
    const double less = exclusive - exclusive * percentage.toDouble() / 100.0;
    return Variant(AddTax(Currency::fromDouble(less), taxCode)).toCurrency();
}

QString GetTariffName(const clsItem& item, const clsReservation& line)
{
    return GetItemTariffName(line.ClientCode(), item);
}

// Gives the line's amount under the item tariff. Without a tariff price it clears the three unit
// prices and gives 0, so that prices loaded with the replaced line do not stay behind for the new
// item.
Currency GetTariffLinePrice(clsReservation& line)
{
    if (const std::optional<Currency> amount = TariffLinePrice(line))
        return *amount;
    line.setPricePerItem({});
    line.setPricePerService({});
    line.setPricePerHour({});
    return {};
}

// Prices the line from the item's own record, less the client's matrix discount. The item code,
// client, tax code, charged days and quantity must be on the line beforehand. It also sets the
// item, service and hour prices; an item not on file clears them and gives 0.
Currency GetItemLinePrice(clsReservation& line)
{
    const auto rs = OpenCompanyRecordset(u"SELECT Price1, PricePerQty, PricePerService FROM Item"_s +
                                             fields::whereCode(line.ItemCode()),
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        line.setPricePerItem({});
        line.setPricePerService({});
        line.setPricePerHour({});
        return {};
    }
    Currency price = money(rs->value(u"Price1"_s));
    Currency perQty = money(rs->value(u"PricePerQty"_s));
    Currency perService = money(rs->value(u"PricePerService"_s));
    const Currency m = Variant(GetBookingMatrixPrice(line)).toCurrency();
    // Without a positive discount both matrix fields are cleared, so nothing from the replaced
    // line lingers. With one, the price before discount is kept next to the percentage, which is
    // why it is stored before price is overwritten.
    if (m <= Currency()) {
        line.setPricePerItemMX({});
        line.setDiscountPercMX({});
    } else {
        line.setPricePerItemMX(price);
        line.setDiscountPercMX(m);
        price = DiscountedInclusivePrice(price, m, line.TaxCode());
        perQty = DiscountedInclusivePrice(perQty, m, line.TaxCode());
    }
    // Multiplies the unrounded price and rounds once at the end. At 33.336 a day, 10 days come to
    // 333.36, while the stored price of 33.34 would give 333.40.
    const Currency result = rounded(price.toDouble() * line.DurationCharged().toDouble() * line.QtyMain().toDouble());
    line.setPricePerItem(rounded(price.toDouble()));
    // The service price has its own discount: the client's percentage on the hygiene rate of the
    // item's sub-category, with that rate's tax code instead of the line's. Without a rate code or
    // a positive percentage the item's service price stands.
    if (perService > Currency()) {
        const auto& item = line.Item();
        const QString code = GetSubCategoryHygieneRateCode(item->ItemCategoryCode(), item->ItemSubCategoryCode());
        if (!code.isEmpty()) {
            clsRate rate;
            rate.LoadFromId(code);
            const Currency pct = Variant(GetRateMatrixPrice(code, line.ClientCode())).toCurrency();
            if (pct > Currency())
                perService = DiscountedInclusivePrice(perService, pct, rate.TaxCode());
        }
    }
    line.setPricePerService(rounded(perService.toDouble()));
    line.setPricePerHour(rounded(perQty.toDouble()));
    return result;
}

// Starts the new item's service cycle, brings the service history in line with it and closes the
// open rows of the replaced booking. It gives the rate code of the fee to charge, or an empty text
// when no fee was chosen or the sub-category has no code. It runs inside the transaction of
// SaveReplacementLine, which adds the fee itself after the commit.
QString ScheduleHygieneServices(clsReservation& line, clsItem& item, const clsReservation& replaced,
                                const ChangeOverChoices& choices)
{
    RestartHygieneCounters(line, item, choices.nextServiceDate, choices.schedule);
    item.Details().Save(item.Code());
    ForgetHeldItem(item.Code());
    ExecuteCompanySql(u"UPDATE Item SET MaintenanceDue = False WHERE Code = ?"_s, {item.Code()});

    // The comparison has to come before the setter, or a changed fee would never be logged. The
    // new price must also be on the line before the service row below is written from it.
    if (choices.pricePerService != line.PricePerService())
        CurrentUser()->LogAction(line.BookingNumber(), HygieneServiceFeeAdjustment, QString());
    line.setPricePerService(choices.pricePerService);

    const QString userId = SqlNumber(static_cast<std::int32_t>(CurrentUser()->Id()));
    QString feeCode;
    if (choices.chargeServiceFee) {
        feeCode = GetSubCategoryHygieneRateCode(item.ItemCategoryCode(), item.ItemSubCategoryCode());
        if (!feeCode.isEmpty()) {
            // A row already planned for the arrival date becomes the charged delivery service; a
            // new row is added only when there is none, which -1 signals. This avoids two rows for
            // the same day.
            const std::int32_t id = FindNextServiceRow(line.BookingNumber(), line.ArrivalDate());
            if (id != -1)
                ExecuteCompanySql(u"UPDATE HygieneServiceHistory SET ServiceDate = "_s + SqlDate(line.ArrivalDate()) +
                                  u", ServiceAmount = "_s + SqlNumber(line.PricePerService()) +
                                  u", Instructions = "_s + SqlString(line.ArrivalNotes()) + u", UserID = "_s + userId +
                                  u" WHERE ID = "_s + SqlNumber(id));
            else
                AddDeliveryServiceRow(line);
        }
    }
    // Same pattern for the next service: move the planned row if it exists, add one otherwise.
    const std::int32_t next = FindNextServiceRow(line.BookingNumber(), line.NextServiceDate());
    if (next != -1)
        ExecuteCompanySql(u"UPDATE HygieneServiceHistory SET ServiceDate = "_s + SqlDate(line.NextServiceDate()) +
                          u", UserID = "_s + userId + u" WHERE ID = "_s + SqlNumber(next));
    else
        AddNextServiceRow(line);
    // Touches only rows of the replaced booking that still hold the zero service date and are not
    // marked as next service. They get today's date and the change over as reason, and rows with a
    // real date keep their history.
    ExecuteCompanySql(u"UPDATE HygieneServiceHistory SET CancelReason = 'Change Over', OnService = False, "
                      u"ServiceDate = "_s +
                      SqlDate(DateTime::fromDate(clock::today())) +
                      u", ServiceOverDue = False WHERE BookingNumber = "_s + SqlNumber(replaced.BookingNumber()) +
                      u" AND ServiceDate = #00:00:00# AND IsNextService = False"_s);
    return feeCode;
}

// Builds the new line from the stored record of the replaced one, swaps the item, clears what
// belongs to the old hire and works out dates and price. Nothing is written here, but the
// contract's tariff setting may be switched off in memory. If the refusal text is filled, the line
// is only half prepared and must not be saved.
ReplacementProposal ProposeReplacementLine(clsGroupReservation& contract, const clsReservation& replaced,
                                           const QString& itemCode, const DateTime& changeDate,
                                           const DateTime& changeTime)
{
    ReplacementProposal p;
    p.line = std::make_shared<clsReservation>();
    p.line->LoadFromId(replaced.BookingNumber());
    p.item = std::make_shared<clsItem>();
    p.item->LoadFromId(itemCode);
    clsReservation& line = *p.line;
    line.setItemCode(itemCode);
    const ChangeOverKind kind = ChangeOverLineKind(replaced, contract);
    // Monthly contracts and fixed terms by period are priced from a fixed amount, so the item
    // tariff is turned off before it is looked up. Otherwise an item without a tariff would be
    // refused although none is needed.
    if (contract.MonthlyContainer() || contract.MonthlyBilled() || contract.MonthlyRecovery() ||
        (contract.FixedTerm() && contract.FixedTermUnit() != 0))
        contract.setUseItemTariff(false);
    if (contract.UseItemTariff()) {
        line.setCategory(GetTariffName(*p.item, line));
        if (line.Category().isEmpty()) {
            p.refusal = u"Item Tariff not setup for this Item"_s;
            return p;
        }
    } else {
        line.setCategory(QString());
    }

    const DateTime c = day(changeDate);
    // For the monthly and by-period kinds the change date still belongs to the old item, so the
    // new one starts the day after: a change on 10 June arrives on 11 June. The per-day and open
    // kinds start on the change date itself. An open line has no known end, so all three of its
    // dates are the change date.
    switch (kind) {
    case ChangeOverKind::Monthly:
    case ChangeOverKind::FixedTermByPeriod:
        line.setArrivalDate(DateTime::fromDate(c.date().addDays(1)));
        line.setDepartureDate(replaced.DepartureDate());
        line.setIncrementDate(replaced.IncrementDate());
        break;
    case ChangeOverKind::FixedTermPerDay:
        line.setArrivalDate(c);
        line.setDepartureDate(replaced.DepartureDate());
        line.setIncrementDate(replaced.IncrementDate());
        break;
    case ChangeOverKind::Open:
        line.setArrivalDate(c);
        line.setDepartureDate(c);
        line.setIncrementDate(c);
        break;
    }
    line.setArrivalTime(changeTime);
    line.setStatus(statusCode(3));
    // From here the values copied with the replaced booking are reset: its invoicing, payments,
    // rain days, adjustments, and late return and repair fees. Anything left would be billed or
    // counted a second time on the new line. The adjustments and rain days must be zero before the
    // day count below, which uses them.
    line.setKMOut(0);
    line.AddCosts().Clear();
    line.setInvoiced(false);
    line.setInvoiceNum(QString());
    line.setInvoiceTotal({});
    line.setReceiptTotal({});
    line.setForfeitTotal({});
    line.setRefundTotal({});
    line.setDepositPaid({});
    line.setRainDay(false);
    line.setRainDayDate(DateTime());
    line.setNumberOfRainDay({});
    line.setQtyMain(Currency::fromInt(1));
    line.setQtyTotal(1);
    line.setUseQtyPrice(false);
    line.setSunday(0);
    line.setSaturday({});
    line.setHoliday({});
    line.setInProcess({});
    line.setLateReturn(false);
    line.setLateReturnAction(QString());
    line.setChargeOnReturnDate(false);
    line.setAdjustQTY({});
    line.setAdjustAmount({});
    line.setAdjustTimeQTY({});
    line.setReplaceQTY(0);
    line.setReplaceFee({});
    line.setRepairFee({});
    line.setGroupNumber(contract.Number());
    line.setMonthlyBilled(replaced.MonthlyBilled());
    line.setMonthlyContainer(replaced.MonthlyContainer());
    line.setMonthlyRecovery(replaced.MonthlyRecovery());
    line.setMonthlyFixedAmount(replaced.MonthlyFixedAmount());

    switch (kind) {
    // Charges the rest of the arrival month, both ends included, at the month's daily share. With
    // 3000.00 a month and arrival on 11 June, 20 days at 100.00 give 2000.00. The total uses the
    // unrounded share: 1000.00 a month gives 666.67, not 20 times 33.33.
    case ChangeOverKind::Monthly: {
        line.setHoliday({});
        line.setSunday(0);
        line.setSaturday({});
        const DateTime end = monthEnd(line.ArrivalDate());
        line.setDepartureDate(end);
        line.setDurationCharged(Currency::fromInt(DaysBetween(line.ArrivalDate(), end) + 1));
        const QDate a = line.ArrivalDate().date();
        const double daily = line.MonthlyFixedAmount().toDouble() /
                             DaysInMonthOf(static_cast<std::int16_t>(a.month()), static_cast<std::int16_t>(a.year()));
        line.setPricePerItem(rounded(daily));
        line.setItemPrice(rounded(line.DurationCharged().toDouble() * daily));
        break;
    }
    // Shares the term's rate over all days of the replaced line, both ends included, with no
    // weekend or holiday taken off. A term of 1 to 30 June at 3000.00 with arrival on 11 June
    // leaves 20 of 30 days, so 2000.00. The price per item holds this whole amount, not a daily
    // price.
    case ChangeOverKind::FixedTermByPeriod: {
        line.setHoliday({});
        line.setSunday(0);
        line.setSaturday({});
        line.setDurationCharged(Currency::fromInt(DaysBetween(line.ArrivalDate(), line.DepartureDate()) + 1));
        const double term = DaysBetween(replaced.ArrivalDate(), replaced.DepartureDate()) + 1;
        line.setItemPrice(rounded(line.DurationCharged().toDouble() * (replaced.FixedTermRate().toDouble() / term)));
        line.setPricePerItem(line.ItemPrice());
        break;
    }
    case ChangeOverKind::FixedTermPerDay:
    case ChangeOverKind::Open: {
        const DateTime from = kind == ChangeOverKind::Open ? c : line.ArrivalDate();
        const DateTime to = kind == ChangeOverKind::Open ? c : line.DepartureDate();
        // The charged days have to be on the line before either price method runs, as
        // GetItemLinePrice multiplies by them.
        line.setDurationCharged(countDays(line, contract, from, to));
        if (contract.UseItemTariff()) {
            line.setItemPrice(GetTariffLinePrice(line));
        } else {
            line.setCategory(QString());
            line.setItemPrice(GetItemLinePrice(line));
        }
        break;
    }
    }
    line.setChangeover(true);
    return p;
}

// Saves the proposed line with the user's choices and gives 0 on success. A non-zero result comes
// from an overlap check; the function then leaves before the commit and before the contract is
// touched.
std::int32_t SaveReplacementLine(clsGroupReservation& contract, const clsReservation& replaced,
                                 const ReplacementProposal& proposal, const DateTime& changeDate,
                                 const ChangeOverChoices& choices)
{
    clsReservation& line = *proposal.line;
    clsItem& item = *proposal.item;
    const ChangeOverKind kind = ChangeOverLineKind(replaced, contract);
    const bool byDay = kind == ChangeOverKind::FixedTermPerDay || kind == ChangeOverKind::Open;
    QString feeCode;
    {
        db::TransactionGuard guard(CompanyConnection());
        // Saved before anything else because the audit entries, the service rows and the
        // change-over record below are filed under the line's booking number.
        if (const std::int32_t other = SaveUnlessOverlapping(line, 0))
            return other;
        if (!choices.lateReturnRemark.isEmpty()) {
            const QString note = u"OR- "_s + Variant(day(choices.selectionDate)).toString() + u"- "_s +
                                 choices.lateReturnRemark;
            line.setArrivalNotes(line.ArrivalNotes().isEmpty() ? note : line.ArrivalNotes() + u", "_s + note);
        }
        bool chargingChanged = false;
        // Each call compares the old flag with the choice before setting it. One difference is
        // enough to ask for the recount further down, and later equal flags do not cancel it.
        const auto flag = [&](bool current, bool chosen, void (clsReservation::*set)(bool)) {
            chargingChanged = chargingChanged || current != chosen;
            (line.*set)(chosen);
        };
        flag(line.ChargeSunday(), choices.chargeOnSunday, &clsReservation::setChargeSunday);
        flag(line.ChargeSaturday(), choices.chargeOnSaturday, &clsReservation::setChargeSaturday);
        flag(line.ChargeSaturdayHalf(), choices.saturdayHalfDay, &clsReservation::setChargeSaturdayHalf);
        flag(line.ChargeHoliday(), choices.chargeOnHoliday, &clsReservation::setChargeHoliday);
        if (choices.itemRent != line.PricePerItem()) {
            line.setPricePerItem(choices.itemRent);
            if (byDay) {
                line.setItemPrice(Currency::fromDouble(line.PricePerItem().toDouble() *
                                                       line.DurationCharged().toDouble() * line.QtyMain().toDouble()));
                CurrentUser()->LogAction(line.BookingNumber(), ItemRentAdjustment, QString());
            }
        }
        // One statement, so that another workstation's count is never overwritten.
        ForgetHeldItem(item.Code());
        ExecuteCompanySql(u"UPDATE Item SET OnRent = OnRent + "_s + SqlNumber(line.QtyMain()) +
                              u", Available = Available - "_s + SqlNumber(line.QtyMain()) + u" WHERE Code = ?"_s,
                          {item.Code()});
        // The hour price matters only for plant and the service schedule only for hygiene items;
        // other types pass through unchanged.
        if (item.ItemType() == u"Plant"_s && choices.pricePerHour != line.PricePerHour()) {
            line.setPricePerHour(choices.pricePerHour);
            CurrentUser()->LogAction(line.BookingNumber(), ItemRentAdjustment, QString());
        } else if (item.ItemType() == u"Hygiene"_s) {
            feeCode = ScheduleHygieneServices(line, item, replaced, choices);
        }
        switch (kind) {
        // The chosen amounts replace the proposed ones: the full monthly amount for later months
        // and a separate amount for this first part month. The recount is switched off because it
        // would overwrite that amount with days times daily price.
        case ChangeOverKind::Monthly: {
            line.setMonthlyFixedAmount(choices.containerFixedRate);
            const DateTime end = monthEnd(changeDate);
            line.setDepartureDate(end);
            line.setDurationCharged(Currency::fromInt(DaysBetween(line.ArrivalDate(), end) + 1));
            line.setPricePerItem(choices.itemRent);
            line.setItemPrice(choices.containerFirstFixed);
            chargingChanged = false;
            break;
        }
        // The chosen rent stands for the rest of the term as a whole, so rate, unit price and
        // total are all the same amount. A recount would multiply it by the days, hence the reset
        // of the flag.
        case ChangeOverKind::FixedTermByPeriod:
            line.setFixedTermRate(choices.itemRent);
            line.setPricePerItem(choices.itemRent);
            line.setItemPrice(choices.itemRent);
            chargingChanged = false;
            break;
        case ChangeOverKind::FixedTermPerDay:
        case ChangeOverKind::Open:
            line.setPricePerItem(replaced.PricePerItem());
            line.setItemPrice(lineTotal(line));
            break;
        }
        if (Parameters()->SyncSlave()) {
            ForgetHeldItem(item.Code());
            ExecuteCompanySql(u"UPDATE Item SET ToSyncMaster = True, ChangeTimeStamp = "_s +
                                  SqlDateTime(clock::now()) + u" WHERE Code = ?"_s,
                              {item.Code()});
        }
        // Reached only by the per-day and open kinds. The off-hire or rain days are fetched first
        // since the day count subtracts them, and the total comes last since it needs the new
        // count. If one Sunday becomes chargeable, 9 days at 100.00 become 10 and the total
        // 1000.00.
        if (chargingChanged) {
            line.setNumberOfRainDay(Parameters()->UseSupplierPricing()
                                        ? OffHireDaysInPeriod(line.BookingNumber(), line.ArrivalDate(),
                                                              line.DepartureDate())
                                        : RainDaysInPeriod(line.BookingNumber(), line.ArrivalDate(),
                                                           line.DepartureDate()));
            line.setDurationCharged(countDays(line, contract, line.ArrivalDate(), line.DepartureDate()));
            line.setItemPrice(lineTotal(line));
        }
        // Ties the two bookings together, the replaced one first and its replacement second.
        ExecuteCompanySql(u"INSERT INTO ChangeOvers (ResNum, ReplacementResNum, DateOfChangeOver) VALUES ("_s +
                          SqlNumber(replaced.BookingNumber()) + u", "_s + SqlNumber(line.BookingNumber()) + u", "_s +
                          SqlDate(changeDate) + u")"_s);
        // The second save stores what was set on the line since the first one, such as notes,
        // flags, prices and days. If it reports an overlap, the stock and service updates above
        // are left uncommitted too.
        if (const std::int32_t other = SaveUnlessOverlapping(line, -1))
            return other;
        guard.commit();
    }
    // Done after the commit so that a failed save does not leave the contract holding a line that
    // was never stored. The fee follows the line, and only when the hygiene step gave a code.
    contract.Reservations().Add(proposal.line);
    if (!feeCode.isEmpty())
        AddHygieneFeeCost(contract, line, feeCode);
    return 0;
}

} // namespace qb

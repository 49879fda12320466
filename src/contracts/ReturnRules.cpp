/*
 * Each function works out one return decision from its arguments alone and hands back a value,
 * keeping no state between calls. Results describe changes, texts or audit numbers that the caller
 * has to apply. The container test and the late-return audit lookup are shared by other rules
 * here, so changing either changes those rules too.
 */
#include "contracts/ReturnRules.h"

using namespace Qt::StringLiterals;

namespace qb {

// The match is on the prefix and is case sensitive, so longer codes starting with it count as
// well.
bool IsContainerItemCode(const QString& itemCode)
{
    return itemCode.startsWith(u"ZGR"_s);
}

QString DeliverCollectIssued(const QString& itemCode, bool ticked)
{
    if (IsContainerItemCode(itemCode))
        return QString();
    return ticked ? u"Deliver"_s : u"Collect"_s;
}

ReturnDateLimits ReturnDateRange(const QDate& today, std::int16_t backDateReturn, const DateTime& contractIncrement)
{
    ReturnDateLimits r;
    r.minDate = DateTime::fromDate(today.addDays(-backDateReturn));
    // A zero date means there is no billed-to date. With today the 10th, a contract billed to the
    // 15th allows the 15th, and one billed to the 8th allows only the 10th.
    r.maxDate = !contractIncrement.isZero() && contractIncrement.date() > today
                    ? DateTime::fromDate(contractIncrement.date())
                    : DateTime::fromDate(today);
    return r;
}

QString NotesWithReturnRemark(const QString& notes, const QString& returnDateText, const QString& remark)
{
    if (remark.isEmpty())
        return notes;
    const QString entry = u"HR- "_s + returnDateText + u"- "_s + remark;
    return notes.isEmpty() ? entry : notes + u", "_s + entry;
}

// Codes are matched exactly. The 0 for no action also reads as false in ReturnCharges, which then
// adds no audit entry.
std::int32_t LateReturnAuditAction(const QString& lateReturnAction)
{
    if (lateReturnAction == u"ED"_s)
        return 19;
    if (lateReturnAction == u"EF"_s)
        return 20;
    if (lateReturnAction == u"NC"_s)
        return 21;
    return 0;
}

// The order of the tests fixes the order of both lists. For example, "EF" with a repair fee and a
// replacement priced off cost gives audit actions 20 and 18, and the fees late return, repair and
// replacement.
ReturnLineCharges ReturnCharges(const ReturnChargeInput& in)
{
    ReturnLineCharges r;
    if (const std::int32_t action = LateReturnAuditAction(in.lateReturnAction))
        r.auditActions.push_back(action);
    if (in.hireDayAdjustment != Currency())
        r.auditActions.push_back(15);
    if (in.lateReturnAction == u"EF"_s)
        r.fees.push_back({ReturnFee::LateReturn,
                          u"Late Return "_s + in.itemCode + u" @ "_s + in.lateReturnRateIncl.toFixed(2)});
    if (in.repairFee != Currency())
        r.fees.push_back({ReturnFee::Repair, u"Repair "_s + in.itemCode + u" @ "_s + in.repairFee.toFixed(2)});
    if (in.replaceQty != 0) {
        // The price difference is audited only when something is replaced; the replacement fee
        // line is made either way.
        if (in.replaceFee != in.itemCostPrice)
            r.auditActions.push_back(18);
        r.fees.push_back({ReturnFee::Replacement, u"Replace "_s + in.itemCode + u" X"_s +
                                                      QString::number(in.replaceQty) + u" @ "_s +
                                                      in.replaceFee.toFixed(2)});
    }
    return r;
}

// With 5 returned and 2 of them replaced, available rises by 3, stock falls by 2 and on rent falls
// by the full 5, because the replaced ones are no longer on rent either.
StockChange ReturnStockChange(Currency qtyMain, std::int16_t replaceQty)
{
    StockChange s;
    const Currency replaced = Currency::fromInt(replaceQty);
    s.available = qtyMain - replaced;
    s.inStock = -replaced;
    s.onRent = -qtyMain;
    return s;
}

bool PlantBusinessType(std::int32_t thisDatabaseManages)
{
    return thisDatabaseManages == 0 || thisDatabaseManages == 2;
}

// The customer side is tested first, so it is the answer when both are missing. The supplier side
// does not depend on the business type.
ReadingSide MissingReadingSide(const ReadingCheckFacts& f)
{
    if (f.kitMaster || IsContainerItemCode(f.itemCode))
        return ReadingSide::None;
    if (f.plantBusiness && f.forcedReadings && !f.hasCustomerReading)
        return ReadingSide::Customer;
    if (f.supplierByHour && !f.hasSupplierReading)
        return ReadingSide::Supplier;
    return ReadingSide::None;
}

QString MissingReadingsQuestion(ReadingSide side, const QString& itemCode)
{
    const QString kind = side == ReadingSide::Supplier ? u"No Supplier Hour Readings"_s : u"No Hour Readings"_s;
    return kind + u" have been entered for item '"_s + itemCode + u"'\r\n"_s + QString::fromUtf16(EnterReadingsQuestion);
}

bool ReadingOutdated(const std::optional<DateTime>& latest, const DateTime& returnDate, bool kitMaster)
{
    if (kitMaster || !latest || latest->isZero())
        return false;
    // OLE values include the time of day, so a reading at 08:00 is older than a return at 15:00
    // the same day. Equal moments are not outdated.
    return latest->toOle() < returnDate.toOle();
}

QString OutdatedReadingsQuestion(ReadingSide side, const QString& itemCode, const QString& latestText,
                                 const QString& totalHoursText)
{
    const QString kind =
        side == ReadingSide::Supplier ? u"Outdated Supplier Hour Readings"_s : u"Outdated Hour Readings"_s;
    return kind + u" Detected for Item '"_s + itemCode + u"'\r\nLast Date Captured:  "_s + latestText +
           u"\r\nTotal Hours on file:  "_s + totalHoursText +
           u"\r\nAre you sure you want to continue with these readings?"_s;
}

PlantHours ReturnPlantHours(const PlantHoursInput& in)
{
    PlantHours h;
    if (in.kitMaster || !in.plantBusiness || !(in.plantType || in.forcedReadings))
        return h;
    h.applies = true;
    if (in.forcedReadings) {
        // Billable hours set the price and total hours move the meter, so the two may differ here.
        // Forced readings without totals still apply, with zero hours.
        h.plantHour = in.customerTotals ? in.customerTotals->billableHours : Currency();
        h.totalHours = in.customerTotals ? in.customerTotals->totalHours : Currency();
    } else {
        h.plantHour = in.dialogHours;
        h.totalHours = in.dialogHours;
    }
    // The amount is rounded to two decimals by way of its text: 2.5 hours at 3.333 make 8.3325,
    // stored as 8.33.
    h.hourTotalAmount = Currency::fromDouble((h.plantHour * in.pricePerHour).toFixed(2).toDouble());
    return h;
}

MeterAdvance AdvanceHourMeter(const HourMeter& meter, bool itemRecurring, const QString& kitMaster, Currency hours)
{
    MeterAdvance a;
    a.meter = meter;
    // Without a kit master, or when neither the meter nor the item is recurring, the meter comes
    // back unchanged.
    if (kitMaster.isEmpty() || !(meter.recurring || itemRecurring))
        return a;
    a.applies = true;
    a.meter.currentKM = meter.currentKM + hours;
    if (a.meter.currentKM >= a.meter.nextServiceKM) {
        // The next point counts from the reading reached, not from the old point. At 480 with
        // service at 500 and an interval of 250, 30 hours give 510 and a next service at 760.
        a.meter.nextServiceKM = a.meter.currentKM + meter.recurringValue;
        a.serviceDue = true;
    }
    return a;
}

// An empty result means no handover at all, while false is an argument to pass on, so callers must
// test for a value first.
std::optional<bool> ContainerReturnArgument(bool returnContainerIfSelect, bool hasContainerLine, bool containerValid,
                                            bool containerLineTicked, bool loopReachedContainer)
{
    if (!containerValid)
        return std::nullopt;
    if (returnContainerIfSelect) {
        if (!hasContainerLine)
            return std::nullopt;
        return containerLineTicked;
    }
    return loopReachedContainer;
}

} // namespace qb

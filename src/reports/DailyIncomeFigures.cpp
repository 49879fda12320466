/*
 * Works out what a booking line earns on one report date, seen from the start or the end of that
 * day. LineFigures leads: DayFactor decides whether the line counts and for how much of a day,
 * uncharged time is taken off, and quantity, price and factor then give the income. ReadDayRows
 * may be called first to load the day's rows for all bookings at once; otherwise each line runs
 * its own queries. GetFileRate finds the list price separately, and DiscPerc measures a contract
 * rate against it. Prices, tariffs and recovery contracts are kept after the first read, so one
 * object goes on using the values it first saw.
 */
#include "reports/DailyIncomeFigures.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/RentalDays.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const Currency One = Currency::fromInt(1);
const Currency Half = Currency::fromScaled(Currency::Scale / 2);

Currency currencyOf(const Variant& v) { return NzTyped(v, NzType::Currency).toCurrency(); }

// Written as "0.00" and read back, as the list rates are shown.
Currency twoDecimals(Currency c) { return c.roundedAwayFromZero(2); }

QString dayLiteral(const DateTime& d) { return u"#"_s + DateToText(d, false) + u"#"_s; }

// Rows dated on the calendar day, whatever time they carry.
QString onDay(const QString& column, const DateTime& day)
{
    return column + u" >= "_s + dayLiteral(day) + u" AND "_s + column + u" < "_s + dayLiteral(day.addDays(1));
}

// The list price columns in the order the item's prices are kept.
const std::array<QString, 4>& priceColumns()
{
    // The order is shared: PeriodPriceColumn indexes it by day limit and rental band, and
    // periodRate uses it to fill and find the prices. Moving one entry changes the meaning of all
    // three.
    static const std::array<QString, 4> columns{u"Price1"_s, u"Price2"_s, u"Price3"_s, u"PricePerQty"_s};
    return columns;
}

// A quantity left empty counts as none.
void addNextDayMovement(BulkMovements& m, db::Recordset& row)
{
    // Adjustments are summed over all rows, but only negative quantities count as returns, so
    // returns is zero or below. Both the read for all bookings and the read for one booking use
    // this, which keeps them in agreement.
    m.adjust += currencyOf(row.value(u"AdjustTimeQTY"_s));
    const Currency q = currencyOf(row.value(u"TransQTY"_s));
    if (q < Currency())
        m.returns += q;
}

// The types priced by their own item code. The match is exact, and a type that is neither here nor
// "Non-Serial" gets a file rate of zero.
bool isUnitType(const QString& type)
{
    return type == u"Serial"_s || type == u"Hygiene"_s || type == u"Plant"_s || type == u"Container"_s ||
           type == u"Recovery"_s;
}

PeriodRateRules rulesOfOptions()
{
    PeriodRateRules r;
    // Without the options object the rules keep their default values. The fourth rental band has a
    // start but no end, as it is open upwards.
    if (const auto& p = POSParameter()) {
        r.dayLimitRate = p->DayLimitRate();
        r.dayLimitRateItem = p->DayLimitRateItem();
        r.rentalStart[0] = p->Rental1Start();
        r.rentalStart[1] = p->Rental2Start();
        r.rentalStart[2] = p->Rental3Start();
        r.rentalStart[3] = p->Rental4Start();
        r.rentalEnd[0] = p->Rental1End();
        r.rentalEnd[1] = p->Rental2End();
        r.rentalEnd[2] = p->Rental3End();
    }
    return r;
}

} // namespace

// Chooses the list price column in steps. If day-limit rates apply to the item, a contract limit
// of 1 to 4 names the column directly, another limit that is not zero gives Price1, and zero
// leaves it to the days charged. If they don't apply, a recovery contract takes Price3 and others
// Price1.
QString PeriodPriceColumn(const PeriodRateRules& rules, bool itemDayLimitRateItem, std::int16_t dayLimit,
                          Currency durationCharged, bool recoveryContract)
{
    const auto& columns = priceColumns();
    if (rules.dayLimitRate && (!rules.dayLimitRateItem || itemDayLimitRateItem)) {
        if (dayLimit >= 1 && dayLimit <= 4)
            return columns[dayLimit - 1];
        if (dayLimit != 0)
            return columns[0];
        // Both ends of a band belong to it, and the first that fits wins. With bands 1 to 7 and 8
        // to 30, ten days give Price2. A duration between bands, such as 7.5, falls through to
        // Price1 unless it reaches the fourth start.
        for (int i = 0; i < 3; ++i)
            if (durationCharged >= Currency::fromInt(rules.rentalStart[i]) &&
                durationCharged <= Currency::fromInt(rules.rentalEnd[i]))
                return columns[i];
        return durationCharged >= Currency::fromInt(rules.rentalStart[3]) ? columns[3] : columns[0];
    }
    return recoveryContract ? columns[2] : columns[0];
}

// The report date is cut to midnight so that it can be compared with whole days. m_next is
// computed from m_date, so m_date must stay declared before it in the class.
DailyIncomeFigures::DailyIncomeFigures(DailyIncomeMoment moment, const DateTime& reportDate, const QDate& today)
    : m_moment(moment), m_date(DateTime::fromDate(reportDate.date())), m_next(m_date.addDays(1)), m_today(today)
{
}

// An empty result leaves the line out altogether, which differs from a factor of zero: that still
// gives a row, with no income.
std::optional<Currency> DailyIncomeFigures::DayFactor(const DailyIncomeLine& l) const
{
    const DateTime& d = m_date;
    const DateTime& dep = l.departure;
    if (m_moment == DailyIncomeMoment::DayStart) {
        if (l.statusL && !l.fixedTerm)
            return One;
        // A hire that ends on the day it began counts as a day. This must come before the
        // departure test, which would drop it.
        if (l.arrival == dep)
            return One;
        // For a departure on 10 March, a bulk line is left out on the 10th and after, a unit line
        // on the 10th itself.
        if (l.bulk ? (dep == d || d > dep) : dep == d)
            return std::nullopt;
        return One;
    }
    if (l.bulk) {
        if (l.fixedTerm)
            return (dep == d || d > dep) ? std::nullopt : std::optional(One);
        if (l.statusL)
            return One;
        // With departure on 10 March the line still counts at the end of the 9th, when m_next
        // equals the departure, and drops out at the end of the 10th.
        return m_next > dep ? std::nullopt : std::optional(One);
    }
    if (l.statusL)
        return (l.fixedTerm && dep == d) ? std::nullopt : std::optional(One);
    // On the evening before a fixed-term unit leaves, its adjusted time replaces the full day,
    // unless that is zero.
    if (l.fixedTerm && dep == m_next)
        return l.adjustTimeQty != Currency() ? l.adjustTimeQty : One;
    return m_next > dep ? std::nullopt : std::optional(One);
}

// Gives the last day whose stock movements count towards the issued quantity. At the end of a day
// this can be the day after the report date: for a date in the future, or for a line without
// status L that departs on the report date.
DateTime DailyIncomeFigures::CutOffDate(bool statusL, const DateTime& departure) const
{
    if (m_moment == DailyIncomeMoment::DayStart)
        return m_date;
    if (m_date.date() > m_today)
        return m_next;
    if (statusL)
        return m_date;
    return departure == m_date ? m_next : m_date;
}

// Splits the issued quantity when some of it comes back the next day. With rate 10, 5 issued,
// returns of -2, a day factor of 1 and an adjustment of -0.5, HD is 0.5 and the income is 10 * 2 *
// 0.5 + 10 * 3 * 1 = 40.
DailyIncomeRow DailyIncomeFigures::BulkFigures(Currency rate, const BulkMovements& m, Currency dayFactor) const
{
    DailyIncomeRow row;
    row.HD = dayFactor + m.adjust;
    row.Qty = m.issued;
    // When the adjustment cancels the day factor there is no income, even for the quantity that
    // stays out; the row still shows the quantity.
    if (row.HD == Currency())
        return row;
    if (m.returns == Currency())
        row.Income = rate * m.issued * row.HD;
    else
        // What comes back the next day earns the adjusted days; the rest the day factor alone.
        row.Income = rate * -m.returns * row.HD + rate * (m.issued + m.returns) * dayFactor;
    return row;
}

DailyIncomeRow DailyIncomeFigures::UnitFigures(std::int16_t qtyTotal, Currency rate, Currency dayFactor)
{
    DailyIncomeRow row;
    row.HD = dayFactor;
    row.Qty = Currency::fromInt(qtyTotal);
    if (dayFactor != Currency())
        row.Income = Currency::fromInt(qtyTotal) * rate * dayFactor;
    return row;
}

// The discount of the contract rate in percent, to two decimals: 300 against 200 gives 33.33. A
// contract rate above the file rate gives a negative figure, and a zero file rate gives zero
// instead of a division by zero.
Currency DailyIncomeFigures::DiscPerc(Currency fileRate, Currency contractRate)
{
    if (fileRate == contractRate || fileRate == Currency())
        return Currency();
    const double p = (fileRate.toDouble() - contractRate.toDouble()) / fileRate.toDouble() * 100.0;
    return Currency::fromDouble(std::round(p * 100.0) / 100.0);
}

Currency DailyIncomeFigures::GetUnchargedDays(clsReservation& booking, const clsGroupReservation& contract) const
{
    // At the end of a day the coming day is the one tested. ReadDayRows picks its day by the same
    // rule, and the two must stay alike or the loaded rows would belong to another day.
    const DateTime& day = m_moment == DailyIncomeMoment::DayEnd ? m_next : m_date;
    const HireDayFlags lineFlags = booking.ChargeFlags();
    const HireDayFlags contractFlags = contract.ChargeFlags();
    Currency total = UnchargedHolidays(&lineFlags, &contractFlags, day, day) +
                     Currency::fromInt(UnchargedSundays(&lineFlags, &contractFlags, day, day, true)) +
                     UnchargedSaturdays(&lineFlags, &contractFlags, day, day, true);
    // Rain or off-hire time is added only if holidays and weekends took nothing or half a day; a
    // day already taken off in full is not taken off again. Supplier pricing counts off-hire days,
    // otherwise rain days count.
    if (total == Currency() || total == Half) {
        const bool supplierPricing = Parameters() && Parameters()->UseSupplierPricing();
        const std::optional<QHash<std::int32_t, Currency>>& read = supplierPricing ? m_offHireDays : m_rainDays;
        if (read)
            total += read->value(booking.BookingNumber());
        else
            total += supplierPricing ? OffHireDaysInPeriod(booking.BookingNumber(), day, day)
                                     : RainDaysInPeriod(booking.BookingNumber(), day, day);
    }
    return total;
}

// Optional, but it only helps if it runs before LineFigures. It replaces one query per booking
// with one for the day, both for rain and off-hire time and, at day end, for the next day's stock
// movements.
void DailyIncomeFigures::ReadDayRows()
{
    const DateTime day = DateTime::fromDate((m_moment == DailyIncomeMoment::DayEnd ? m_next : m_date).date());
    // Bound as the single booking's read binds the day, so that both find the same rows.
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT BookingNumber, QTY, OHDStatus FROM RainDayHistory WHERE RDDate >= ? AND RDDate <= ?"_s,
                             {day, day}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QHash<std::int32_t, Currency> rain;
    QHash<std::int32_t, Currency> offHire;
    for (; !rs->eof(); rs->moveNext()) {
        const Variant status = rs->value(u"OHDStatus"_s);
        const Variant booking = rs->value(u"BookingNumber"_s);
        // A Null status is neither a rain day nor an off-hire day: neither condition holds for it.
        if (status.isNull() || booking.isNull())
            continue;
        (status.toDouble() == 1 ? rain : offHire)[booking.toInt32()] += currencyOf(rs->value(u"QTY"_s));
    }
    rs->close();
    // Stored only after the read has finished. If it fails, the members stay as they were, so a
    // first failed load leaves the single queries in use.
    m_rainDays = std::move(rain);
    m_offHireDays = std::move(offHire);
    // The start of the day doesn't look at the next day's movements, so they are not loaded.
    if (m_moment == DailyIncomeMoment::DayStart)
        return;
    const db::RecordsetPtr next = OpenCompanyRecordset(
        u"SELECT BookingNum, TransQTY, AdjustTimeQTY FROM LCHVTransactions WHERE "_s + onDay(u"TransDate"_s, m_next),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QHash<std::int32_t, BulkMovements> movements;
    for (; !next->eof(); next->moveNext()) {
        const Variant booking = next->value(u"BookingNum"_s);
        if (booking.isNull())
            continue;
        addNextDayMovement(movements[booking.toInt32()], *next);
    }
    next->close();
    m_nextDayMovements = std::move(movements);
}

// The item tariff takes precedence over the list prices. Otherwise bulk items are priced through
// their link item and units through their own code.
Currency DailyIncomeFigures::GetFileRate(clsReservation& booking, const clsGroupReservation& contract) const
{
    const QString type = booking.Item()->ItemType();
    const bool bulk = type == u"Non-Serial"_s;
    if (!bulk && !isUnitType(type))
        return Currency();
    if (contract.UseItemTariff())
        return GetTariffRate(booking);
    return bulk ? GetLinkItemPeriodRate(booking, contract) : GetItemPeriodRate(booking, contract);
}

Currency DailyIncomeFigures::GetTariffRate(clsReservation& booking) const
{
    const QString category = booking.Category();
    const auto known = m_tariffRates.constFind(category);
    if (known != m_tariffRates.constEnd())
        return *known;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT BuyingPrice1 FROM Categories WHERE CategoryName LIKE '"_s + SqlLikeKey(category) + u"'"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // A category that is not found gives zero, and this is remembered too, so it is not queried
    // again.
    const Currency rate = rs->eof() ? Currency() : currencyOf(rs->value(u"BuyingPrice1"_s));
    rs->close();
    m_tariffRates.insert(category, rate);
    return rate;
}

// Reads an item's four list prices once per code and then chooses among them for each booking,
// since the choice also depends on the contract and the days charged. An unknown code is
// remembered as not found and gives zero.
Currency DailyIncomeFigures::periodRate(const QString& code, clsReservation& booking,
                                        const clsGroupReservation& contract) const
{
    auto known = m_listPrices.find(code);
    if (known == m_listPrices.end()) {
        // The code is a key: its wildcards match only themselves.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT Price1, Price2, Price3, PricePerQty, DayLimitRateItem FROM Item WHERE Code LIKE '"_s +
                SqlLikeKey(code) + u"'"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        ListPrices prices;
        if (!rs->eof()) {
            prices.found = true;
            prices.dayLimitRateItem = NzTyped(rs->value(u"DayLimitRateItem"_s), NzType::Boolean).toBool();
            for (std::size_t i = 0; i < 4; ++i)
                prices.price[i] = twoDecimals(currencyOf(rs->value(priceColumns()[i])));
        }
        rs->close();
        known = m_listPrices.insert(code, prices);
    }
    if (!known->found)
        return Currency();
    auto recovery = m_recoveryContracts.find(booking.ContractID());
    if (recovery == m_recoveryContracts.end())
        recovery = m_recoveryContracts.insert(booking.ContractID(), IsRecoveryContract(Variant(booking.ContractID())));
    const QString column = PeriodPriceColumn(rulesOfOptions(), known->dayLimitRateItem, contract.DayLimit(),
                                             booking.DurationCharged(), *recovery);
    // Turns the column name back into its position, because the prices are kept by index.
    for (std::size_t i = 0; i < 4; ++i)
        if (column == priceColumns()[i])
            return known->price[i];
    return Currency();
}

Currency DailyIncomeFigures::GetItemPeriodRate(clsReservation& booking, const clsGroupReservation& contract) const
{
    return periodRate(booking.ItemCode(), booking, contract);
}

Currency DailyIncomeFigures::GetLinkItemPeriodRate(clsReservation& booking, const clsGroupReservation& contract) const
{
    return periodRate(booking.Item()->LinkCode(), booking, contract);
}

// Fills in the quantity issued up to the cut-off and, at day end, the next day's adjustments and
// returns. Those come from the loaded rows if ReadDayRows has run, else from a query for this
// booking.
BulkMovements DailyIncomeFigures::ReadBulkMovements(std::int32_t bookingNumber, bool statusL, const DateTime& departure) const
{
    BulkMovements m;
    const QString booking = u"BookingNum = "_s + SqlNumber(bookingNumber);
    const db::RecordsetPtr issued = OpenCompanyRecordset(
        u"SELECT SUM(TransQTY) FROM LCHVTransactions WHERE "_s + booking + u" AND TransDate < "_s +
            dayLiteral(CutOffDate(statusL, departure).addDays(1)),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // SUM over no rows gives Null, which is read as nothing issued. The bound is one day past the
    // cut-off and exclusive, so movements with a time on the cut-off day are included.
    m.issued = issued->eof() ? Currency() : currencyOf(issued->field(0).value());
    issued->close();
    if (m_moment == DailyIncomeMoment::DayStart)
        return m;
    if (m_nextDayMovements) {
        const BulkMovements read = m_nextDayMovements->value(bookingNumber);
        m.adjust = read.adjust;
        m.returns = read.returns;
        return m;
    }
    const db::RecordsetPtr next =
        OpenCompanyRecordset(u"SELECT TransQTY, AdjustTimeQTY FROM LCHVTransactions WHERE "_s + booking + u" AND "_s +
                                 onDay(u"TransDate"_s, m_next),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !next->eof(); next->moveNext())
        addNextDayMovement(m, *next);
    next->close();
    return m;
}

// Returns nothing for a line that doesn't count on the date. The income uses the booking's own
// price per item, not the list rate from GetFileRate.
std::optional<DailyIncomeRow> DailyIncomeFigures::LineFigures(clsReservation& booking,
                                                               const clsGroupReservation& contract) const
{
    DailyIncomeLine line;
    line.bulk = booking.Item()->ItemType() == u"Non-Serial"_s;
    line.statusL = booking.Status() == StatusTable()[3].Code;
    line.fixedTerm = booking.FixedTerm();
    line.arrival = booking.ArrivalDate();
    line.departure = booking.DepartureDate();
    line.adjustTimeQty = booking.AdjustTimeQTY();
    std::optional<Currency> factor = DayFactor(line);
    if (!factor)
        return std::nullopt;
    // Only a positive factor is reduced, which also saves the lookups for a line without a day. A
    // full day with half a day uncharged leaves 0.5.
    if (*factor > Currency())
        *factor -= GetUnchargedDays(booking, contract);
    if (line.bulk)
        return BulkFigures(booking.PricePerItem(), ReadBulkMovements(booking.BookingNumber(), line.statusL, line.departure),
                           *factor);
    return UnitFigures(booking.QtyTotal(), booking.PricePerItem(), *factor);
}

} // namespace qb

/*
 * Works out the figures and decisions of a vehicle booking from values and typed texts, then saves
 * the booking. The calculations keep no state: hire days lead to charged days, these to the rental
 * price, and the price to tax, deposit and summary. Typed texts are tested as numeric before they
 * are converted. Saving runs the other way, through the database: SaveVehicleBooking hands its
 * change-over work to SaveBookingLine, which runs it after the overlap check and before the
 * commit, so both succeed or fail together.
 */
#include "contracts/VehicleBookingRules.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsResOverlapChecker.h"
#include "bookings/clsReservation.h"
#include "contracts/BookingWindowRules.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

bool numeric(const QString& text) { return Variant(text).isNumeric(); }
QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
Currency two(double value) { return Currency::fromDouble(value).roundedAwayFromZero(2); }

} // namespace

// Out at 08:00 and back two days later at 09:00 with 2 grace hours compares 07:00 with 08:00 and
// gives 2 days; back at 10:00 compares 08:00 with 08:00 and gives 3. A same-day hire from 08:00 to
// 17:00 with that grace gives 0 + 1 = 1.
std::int32_t VehicleHireDays(const QDate& dateOut, const QTime& timeOut, const QDate& dateIn, const QTime& timeIn,
                             std::int32_t graceHours)
{
    auto days = static_cast<std::int32_t>(dateOut.daysTo(dateIn));
    // Whole seconds are compared. The result may be negative when the return falls within the
    // grace hours after midnight, which simply adds no day.
    const std::int64_t inLessGrace = std::int64_t{timeIn.msecsSinceStartOfDay() / 1000} - 3600 * std::int64_t{graceHours};
    if (inLessGrace >= timeOut.msecsSinceStartOfDay() / 1000)
        ++days;
    return days;
}

// The adjustment may be a fraction, 5 less 0.5 giving 4.5 days, and a negative one adds days. The
// floor also catches a return date before the date out.
Currency VehicleDaysCharged(std::int32_t hireDays, Currency adjustment)
{
    const Currency duration = Currency::fromInt(hireDays) - adjustment;
    return duration < Currency() ? Currency() : duration;
}

std::optional<Currency> VehicleRentalPrice(const QString& fee, const QString& daysCharged)
{
    if (!numeric(fee) || !numeric(daysCharged))
        return std::nullopt;
    const Currency perDay = Variant(fee).toCurrency();
    const Currency days = Variant(daysCharged).toCurrency();
    // Rounding serves only this test: 0.5 days rounds to 0 and costs nothing, while 0.6 rounds to
    // 1 and is charged as 0.6 of the fee.
    if (perDay <= Currency() || std::nearbyint(days.toDouble()) < 1.0)
        return Currency();
    return (perDay * days).roundedAwayFromZero(2);
}

// Rounding means the fee need not multiply back to the stored total: 100 over 3 days gives 33.33,
// and three times that is 99.99.
Currency VehicleStoredFee(Currency itemPrice, Currency daysCharged)
{
    if (daysCharged <= Currency())
        return Currency();
    return (itemPrice / daysCharged).roundedAwayFromZero(2);
}

PriceSplit SplitInclusivePrice(Currency incl, double taxRate)
{
    const Currency excl = two(incl.toDouble() * (100.0 / (100.0 + taxRate)));
    // The tax is the difference, not a second calculation, so the parts always add up to the
    // rounded price: 99.99 at 15% splits into 86.95 and 13.04.
    return {excl, incl.roundedAwayFromZero(2) - excl};
}

Currency VehicleInvoiceTotal(Currency priceIncl, Currency costsTotalInc, std::int32_t groupNumber)
{
    return (groupNumber != 0 ? costsTotalInc : priceIncl + costsTotalInc).roundedAwayFromZero(2);
}

// From 1000 to 1350 with 200 free, 350 kilometres are used and 150 charged. When the reading in is
// lower, both figures stay 0.
Kilometres VehicleKilometres(std::int32_t kmOut, std::int32_t kmIn, std::int32_t kmFree)
{
    if (kmIn < kmOut)
        return {};
    const std::int32_t used = kmIn - kmOut;
    return {used, used < kmFree ? 0 : used - kmFree};
}

QString FreeKilometresText(Currency daysCharged, std::int32_t freePerDay)
{
    return Variant(daysCharged.toDouble() * freePerDay).toString();
}

std::int32_t DepositPercentage(Currency amount, const QString& priceIncl, const QString& daysCharged)
{
    if (!numeric(priceIncl) || !numeric(daysCharged))
        return 0;
    const double price = Variant(priceIncl).toDouble();
    if (price <= 0.0 || Variant(daysCharged).toDouble() <= 0.0)
        return 0;
    // A deposit of 125 on 1000 is 12.5%, which rounds to 12; DepositFromPercentage then returns
    // 120, so the typed amount cannot be recovered from the percentage. A deposit above the price
    // gives more than 100.
    return static_cast<std::int32_t>(std::nearbyint(amount.toDouble() / price * 100.0));
}

Currency DepositFromPercentage(Currency priceIncl, std::int32_t percentage)
{
    return two(priceIncl.toDouble() * percentage / 100.0);
}

bool DepositPercentageAccepted(const QString& text)
{
    if (!numeric(text))
        return false;
    // The range is tested after rounding, so 998.5 rounds to 998 and passes, while 998.6 becomes
    // 999 and is refused.
    const double value = std::nearbyint(Variant(text).toDouble());
    return value >= 0.0 && value <= 998.0;
}

// An amount of 0.5 rounds to 0 and does not tick the box, although choosing a payment type for the
// same 0.5 does, as that rule compares the unrounded amount.
bool TypedDepositMarksPaid(const QString& amount, const QString& paymentType, bool paidTicked)
{
    return numeric(amount) && !paymentType.trimmed().isEmpty() && !paidTicked &&
           std::nearbyint(Variant(amount).toDouble()) > 0.0;
}

bool ChosenPaymentTypeMarksDepositPaid(const QString& paymentType, const QString& amount, bool paidTicked)
{
    return PaymentTypes().contains(paymentType.trimmed()) && numeric(amount.trimmed()) &&
           Variant(amount.trimmed()).toCurrency() > Currency() && !paidTicked;
}

QString StatusAfterDepositPaid(const QString& statusCode) { return statusCode == u"P"_s ? u"D"_s : statusCode; }

QString StatusAfterDepositApplied(const QString& statusCode) { return statusCode == u"D"_s ? u"L"_s : statusCode; }

std::vector<SummaryRow> VehicleSummary(const VehicleSummaryInput& in)
{
    // In a group, or with an unreadable price, the rental counts as 0 in the totals, yet the first
    // row still shows the price texts as given.
    const Currency rentalIncl = in.groupNumber != 0 || !numeric(in.priceInclText) ? Currency()
                                                                                   : Variant(in.priceInclText).toCurrency();
    const Currency totalIncl = rentalIncl + in.costsTotalInc;
    const Currency rentalExcl =
        in.vehicleTaxed ? Currency::fromDouble(rentalIncl.toDouble() * (100.0 / (in.vehicleTaxRate + 100.0))) : rentalIncl;
    const Currency totalExcl = rentalExcl + in.costsTotalExcl;
    // At 15%, a rental of 1150 with costs of 230 including and 200 excluding tax totals 1380 and
    // 1200, leaving 180 of tax.
    const Currency totalTax = totalIncl - totalExcl;

    std::vector<SummaryRow> rows;
    rows.push_back({{in.itemDescription, in.daysCharged, in.taxText, in.priceExclText, in.priceInclText}});
    for (const VehicleSummaryCost& c : in.costs) {
        if (c.remark)
            rows.push_back({{c.description}});
        else
            rows.push_back({{c.code + u" - "_s + c.description, Variant(c.qty).toString(), money(c.tax), money(c.excl),
                             money(c.amount)}});
    }
    rows.push_back({});
    rows.push_back({{u"TOTAL DUE"_s, QString(), money(totalTax), money(totalExcl), money(totalIncl)}, true});
    // The current due starts from the invoice total handed in, not from the total worked out
    // above. Text that is not numeric counts as 0, and a deposit above the invoice gives a
    // negative due.
    if (in.depositPaid) {
        const Currency deposit = numeric(in.depositAmount) ? Variant(in.depositAmount).toCurrency() : Currency();
        const Currency invoice = numeric(in.invoiceTotal) ? Variant(in.invoiceTotal).toCurrency() : Currency();
        rows.push_back({{u"- Deposit Paid on "_s + QLocale::c().toString(in.depositPaidDate, u"dd MMMM yyyy"_s),
                         QString(), QString(), QString(), in.depositAmount}});
        rows.push_back({{u"CURRENT DUE"_s, QString(), QString(), QString(), money(invoice - deposit)}, true});
    }
    return rows;
}

BookingSaveResult SaveBookingLine(clsReservation& booking, const std::function<void(clsReservation&)>& within,
                                  const std::function<void()>& rolledBack)
{
    // Both are taken before the save, which gives a new booking its number and may change its cost
    // lines; afterwards the earlier state could not be told.
    const bool wasNew = booking.BookingNumber() == 0;
    const auto costsPoint = booking.AddCosts().savePoint();
    BookingSaveResult result;
    try {
        db::TransactionGuard guard(CompanyConnection());
        const std::int32_t other = SaveUnlessOverlapping(booking, -1);
        // This value must be tested before the general non-zero case, or it would be reported as
        // the number of an overlapping booking. Both early returns leave the guard without a
        // commit.
        if (other == BookingChangedElsewhere) {
            result.changedElsewhere = true;
            return result;
        }
        if (other != 0) {
            result.overlapping = other;
            return result;
        }
        // An exception thrown by this work skips the commit, so the booking is not kept without
        // it.
        if (within)
            within(booking);
        guard.commit();
    } catch (...) {
        // Nothing was written: the number this attempt drew is handed back for the next save.
        if (wasNew)
            booking.DropDrawnNumber();
        booking.AddCosts().restore(costsPoint);
        if (rolledBack)
            rolledBack();
        throw;
    }
    result.saved = true;
    return result;
}

void UndoChangeOverOf(std::int32_t replacementBookingNumber)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT ResNum FROM ChangeOvers WHERE ReplacementResNum = ?"_s,
                                                     {Variant(replacementBookingNumber)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    if (rs->eof())
        return;
    const std::int32_t replaced = rs->field(0).value().toInt32();
    rs->close();
    clsReservation booking;
    booking.LoadFromId(replaced);
    // If the replaced booking no longer loads under its number, there is nothing to free and the
    // save is skipped, but the change-over row is still removed below.
    if (booking.BookingNumber() == replaced) {
        booking.setReplacedBy(0);
        booking.Save();
    }
    ExecuteCompanySql(u"DELETE FROM ChangeOvers WHERE ReplacementResNum = ? AND ResNum = ?"_s,
                      {Variant(replacementBookingNumber), Variant(replaced)});
}

// Saving a cancelled booking again does no harm to the change-over: its row is gone after the
// first time, and UndoChangeOverOf returns when it finds none.
BookingSaveResult SaveVehicleBooking(clsReservation& booking)
{
    return SaveBookingLine(booking, [](clsReservation& saved) {
        if (saved.Status() == u"C"_s)
            UndoChangeOverOf(saved.BookingNumber());
    });
}

} // namespace qb

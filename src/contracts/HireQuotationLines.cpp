/*
 * Keeps a quotation's lines as rows of text and calculates on them, converting to Currency only
 * while a sum is worked out. A pick enters through AddItemLine, which looks for a line of the same
 * code and then merges, refuses or appends. The totals and ApplyDurationToLines later read those
 * texts back, so the formats written must stay readable to them. The search functions derive
 * codes, prices and row positions from scanned or typed text, and the period functions turn a
 * quote mode and two dates into corrected dates and duration texts.
 */
#include "contracts/HireQuotationLines.h"

#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/types/Variant.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

Currency money(const QString& text) { return Variant(text).toCurrency(); }
// Blank text is ruled out before the Variant is asked, so an empty cell never counts as a number.
bool numeric(const QString& text) { return !text.trimmed().isEmpty() && Variant(text).isNumeric(); }
bool isTrue(const QString& text) { return text.compare(u"True"_s, Qt::CaseInsensitive) == 0; }
// The time of day is dropped first, so the cell text comes from the date alone.
QString dateText(const DateTime& d) { return Variant(DateTime::fromDate(d.date())).toString(); }
Currency cents(Currency value) { return value.roundedAwayFromZero(2); }

} // namespace

QString QuotationAvailableRow::Column(int column) const
{
    switch (column) {
    case 1: return Code;
    case 2: return Description;
    case 3: return Rate;
    case 4: return Barcode;
    // Columns 5 to 9 are the array's indexes 0 to 4.
    case 5: case 6: case 7: case 8: case 9: return UserDefined[static_cast<std::size_t>(column - 5)];
    case 10: return AllowTax;
    case 11: return PastelCode;
    case 12: return TaxCode;
    case 13: return ServiceChargeItem;
    case 14: return Type;
    default: return {};
    }
}

QString QuotationLineRow::Column(int column) const
{
    // The order here is the column order, with Qty as column 1. A new cell must be added in its
    // place and the upper bound below raised with it.
    const QString* cells[] = {&Qty,      &Code,     &Description, &PriceIncl, &AllowTax, &TaxCode,  &ServiceCharge,
                              &ServiceChargeItem,   &Duration,    &StartDate, &EndDate,  &IsItem,   &Type};
    return column >= 1 && column <= 13 ? *cells[column - 1] : QString();
}

int HireQuotationLines::FindSelectedLine(const QString& code) const
{
    int found = 0;
    // The loop runs on after a match, which is what makes the last line of a repeated code win.
    for (int i = 0; i < Count(); ++i) {
        if (m_rows[static_cast<std::size_t>(i)].Code.compare(code, Qt::CaseInsensitive) == 0)
            found = i + 1;
    }
    return found;
}

Currency HireQuotationLines::GetLineQuantity(int position) const
{
    // Skips the two characters of "X ", so "X 3" gives 3; the prefix written in AddItemLine must
    // keep that length. A position out of range throws from at().
    return money(m_rows.at(static_cast<std::size_t>(position - 1)).Qty.mid(2));
}

HireQuotationLines::AddResult HireQuotationLines::AddItemLine(const QuotationAvailableRow& item, Currency unitPrice,
                                                              const Entry& entry, bool hireItems)
{
    const int existing = FindSelectedLine(item.Code);
    // Only these two types, matched by exact case, carry a quantity. Any other item is always
    // quoted as 1, whatever the entry says, and may appear once.
    const bool quantityItem = item.Type == u"POS"_s || item.Type == u"Non-Serial"_s;
    if (existing != 0 && !quantityItem)
        return AddResult::Refused;
    Currency quantity = Currency::fromInt(1);
    if (quantityItem)
        quantity = entry.Quantity + (existing != 0 ? GetLineQuantity(existing) : Currency());
    // A duration of zero leaves the duration out of the price instead of making it zero. Quantity
    // 2 for 3 days at 50.00 is 300.00, and a 10% discount makes it 270.00.
    const Currency gross = entry.Duration != Currency() ? (quantity * entry.Duration) * unitPrice : quantity * unitPrice;
    const Currency amount = gross - PercentOfAmount(gross, entry.DiscountPerc);
    if (existing != 0) {
        // A merge prices the whole joined quantity afresh: 2 on the line and 3 picked become "X 5"
        // at the new pick's price, discount, duration and dates. The code, description, tax fields
        // and item mark stay from the first pick.
        QuotationLineRow& row = m_rows[static_cast<std::size_t>(existing - 1)];
        row.Qty = u"X "_s + quantity.toString();
        row.PriceIncl = amount.toFixed(2);
        row.ServiceCharge = u"0"_s;
        row.Duration = entry.Duration.toString();
        row.StartDate = dateText(entry.Start);
        row.EndDate = dateText(entry.End);
        return AddResult::Merged;
    }
    QuotationLineRow row;
    row.Qty = u"X "_s + quantity.toString();
    row.Code = item.Code;
    row.Description = item.Description;
    row.PriceIncl = amount.toFixed(2);
    row.AllowTax = item.AllowTax;
    row.TaxCode = item.TaxCode;
    row.ServiceChargeItem = item.ServiceChargeItem;
    row.Duration = entry.Duration.toString();
    row.StartDate = dateText(entry.Start);
    row.EndDate = dateText(entry.End);
    row.IsItem = hireItems ? u"True"_s : u"False"_s;
    row.Type = item.Type;
    m_rows.push_back(row);
    return AddResult::Added;
}

void HireQuotationLines::RemoveLine(int position)
{
    if (position >= 1 && position <= Count())
        m_rows.erase(m_rows.begin() + (position - 1));
}

Currency HireQuotationLines::GetQuotationTotal(Currency overallDiscountPerc) const
{
    Currency total;
    for (const QuotationLineRow& row : m_rows)
        total += money(row.PriceIncl);
    // The discount is worked out once on the sum, and rounding to cents waits until the end.
    const Currency discount = Currency::fromDouble(total.toDouble() * (overallDiscountPerc.toDouble() / 100.0));
    return cents(total - discount);
}

Currency HireQuotationLines::GetQuotationTax(Currency overallDiscountPerc) const
{
    Currency inclusive, exclusive;
    for (const QuotationLineRow& row : m_rows) {
        const Currency amount = money(row.PriceIncl);
        const Currency lineDiscount = Currency::fromDouble((amount * overallDiscountPerc).toDouble() / 100.0);
        const Currency net = amount - lineDiscount;
        // Both sums keep their full precision, and only their difference is rounded, so rounding
        // does not build up line by line.
        inclusive += net;
        bool marked = true;
        exclusive += money(ConvertTaxInclusion(Variant(net), Variant(row.TaxCode).toInt16(), marked));
    }
    return cents(inclusive - exclusive);
}

Currency HireQuotationLines::GetQuotationDiscount(Currency overallDiscountPerc) const
{
    if (overallDiscountPerc <= Currency())
        return {};
    Currency gross, net;
    for (const QuotationLineRow& row : m_rows) {
        const Currency amount = money(row.PriceIncl);
        gross += cents(amount);
        // Rounded line by line, unlike GetQuotationTotal, so the two can differ by cents. Two
        // lines of 0.05 at 10% each stay 0.05 here, a discount of 0.00, while the total there is
        // 0.09.
        net += cents(amount - Currency::fromDouble((amount * overallDiscountPerc).toDouble() / 100.0));
    }
    return gross - net;
}

bool HireQuotationLines::ApplyDurationToLines(std::int16_t units)
{
    bool changed = false;
    for (int i = 1; i <= Count(); ++i) {
        QuotationLineRow& row = m_rows[static_cast<std::size_t>(i - 1)];
        if (!isTrue(row.IsItem) || !numeric(row.Duration) || !numeric(row.PriceIncl))
            continue;
        const Currency quantity = GetLineQuantity(i);
        const Currency amount = money(row.PriceIncl);
        const std::int16_t days = Variant(row.Duration).toInt16();
        // Keeps zero out of the divisions below. A line already at the wanted duration is skipped,
        // so its amount is not put through the unit price for nothing.
        if (quantity <= Currency() || amount <= Currency() || days <= 0 || days == units)
            continue;
        // Goes back to the price of one unit for one day: 300.00 for "X 2" over 3 days is 50.00,
        // so 5 days give 500.00. The line's dates are not touched.
        const Currency unit = Currency::fromDouble((amount.toDouble() / days) / quantity.toDouble());
        row.PriceIncl = ((unit * quantity) * static_cast<std::int64_t>(units)).toString();
        row.Duration = QString::number(units);
        changed = true;
    }
    return changed;
}

Currency HireQuotationLines::UnitAmountInc(Currency amountInc, Currency days, Currency quantity)
{
    // A line of no quantity has no unit price (the division would fail the whole save).
    if (quantity == Currency())
        return {};
    double unit = amountInc.toDouble();
    // A duration of 0 or 1 does not divide, matching AddItemLine, where zero leaves the duration
    // out. 300.00 over 3 days for a quantity of 2 gives 50.00.
    if (days > Currency::fromInt(1))
        unit /= days.toDouble();
    return cents(Currency::fromDouble(unit / quantity.toDouble()));
}

Currency HireQuotationLines::PercentOfAmount(Currency amount, Currency percentage)
{
    return Currency::fromDouble(amount.toDouble() * (percentage.toDouble() / 100.0));
}

std::optional<Currency> HireQuotationLines::Percentage(const QString& whole, const QString& part)
{
    const QString text = (whole.isEmpty() ? u"0"_s : whole) + u"."_s + (part.isEmpty() ? u"0"_s : part);
    // Only digits pass, so a sign, a space or a second decimal point in either box gives nothing.
    for (const QChar c : whole + part) {
        if (!c.isDigit())
            return std::nullopt;
    }
    return Currency::parse(text);
}

QString HireQuotationLines::LineServiceCharge(const QString& amountIncl, std::int16_t lineTaxCode,
                                              Currency serviceChargePerc, double serviceTaxRate)
{
    bool inclusive = true;
    const Currency exclusive = money(ConvertTaxInclusion(Variant(amountIncl), lineTaxCode, inclusive));
    // The charge is a percentage of the amount without tax, with the service tax then added. For
    // 100.00 exclusive, a 10% charge and a 15% rate give 11.50.
    const double charge = (serviceChargePerc.toDouble() / 100.0) * exclusive.toDouble() * (serviceTaxRate / 100.0 + 1.0);
    return Currency::fromDouble(charge).toFixed(2);
}

std::optional<QString> HireQuotationLines::ChangeText(const QString& due, const QString& received)
{
    if (!numeric(due) || !numeric(received))
        return std::nullopt;
    const Currency paid = money(received), owed = money(due);
    // A payment short of the amount due shows "0.00", never a negative change.
    return paid > owed ? (paid - owed).toFixed(2) : u"0.00"_s;
}

namespace quotation_search {

QString BarcodeItemCode(const QString& scanned) { return scanned.size() > 6 ? scanned.left(6) : QString(); }

Currency BarcodePrice(const QString& scanned)
{
    if (scanned.size() < 12)
        return {};
    // In "123456012505" these are "01250", a price of 12.50. The characters after them are not
    // read.
    const QString digits = scanned.mid(6, 5);
    if (!numeric(digits))
        return {};
    return Currency::fromDouble(Variant(digits).toDouble() / 100.0);
}

int FindRowByColumn(const QStringList& values, const QString& text)
{
    int found = 0;
    for (int i = 0; i < values.size(); ++i) {
        // Case counts here, unlike in FindSelectedLine.
        if (values[i] == text)
            found = i + 1;
    }
    return found;
}

int FindBestPrefixMatch(const QStringList& keys, const QString& text)
{
    const QString wanted = text.toUpper();
    if (wanted.isEmpty())
        return 0;
    // Starting at -1 lets the first row win even with no character in common, and the strict
    // comparison below keeps the earliest of equals: "abx" against "ABC" and "ABD" finds row 1.
    int best = 0, bestCount = -1;
    for (int i = 0; i < keys.size(); ++i) {
        const QString key = keys[i].toUpper();
        int n = 0;
        while (n < wanted.size() && n < key.size() && wanted[n] == key[n])
            ++n;
        if (n > bestCount) {
            best = i + 1;
            bestCount = n;
        }
    }
    return best;
}

std::optional<Currency> BarcodeQuantity(const QString& scanned, Currency rate)
{
    if (rate == Currency())
        return std::nullopt;
    // A scanned price of 12.50 at a rate of 2.50 gives 5. The zero test above keeps this division
    // possible.
    return BarcodePrice(scanned) / rate;
}

} // namespace quotation_search

namespace quotation_period {

namespace {

std::int32_t dayCount(const DateTime& start, const DateTime& end)
{
    return static_cast<std::int32_t>(start.date().daysTo(end.date()));
}

DateTime plusDays(const DateTime& d, int days) { return DateTime::fromDate(d.date().addDays(days)); }

// The week count written into the duration box until it is whole; a count below 1 becomes "1".
void weekRule(Period& p)
{
    // Moves the end on a day at a time until the weeks are whole: 10 days become 14 and the
    // duration "2". Below 7 days the end stays where it is.
    for (;;) {
        const std::int32_t days = dayCount(p.Start, p.End);
        if (days < 7) {
            p.Duration = u"1"_s;
            return;
        }
        if (days % 7 == 0) {
            p.Duration = QString::number(days / 7);
            return;
        }
        p.End = plusDays(p.End, 1);
    }
}

// Dates within one month can count 0 months, which is raised to 1.
void monthRule(Period& p) { p.Duration = QString::number(std::max(1, MonthCount(p.Start, p.End))); }

QString dayRule(const Period& p) { return QString::number(LineDays(p.Start, p.End)); }

Period changed(int mode, bool imageLayout, bool custom, DateTime start, DateTime end, bool startMoved)
{
    // Times are dropped so that the comparisons and day counts below work on whole dates.
    Period p{DateTime::fromDate(start.date()), DateTime::fromDate(end.date()), std::nullopt, std::nullopt};
    if (mode == 1) {
        // In weekly mode an end before the start becomes a week after the start, whichever date
        // was changed.
        if (p.End.date() < p.Start.date())
            p.End = plusDays(p.Start, 7);
        if (!custom)
            weekRule(p);
        return p;
    }
    if (p.End.date() < p.Start.date()) {
        // In the other modes the date just changed holds and pulls the other one to it.
        if (startMoved)
            p.End = p.Start;
        else
            p.Start = p.End;
    }
    if (mode == 2) {
        if (!custom)
            monthRule(p);
    } else if (imageLayout) {
        if (!custom)
            p.Duration = dayRule(p);
    } else {
        // Written even when the custom switch is on, unlike the duration texts above.
        p.DaysHours = dayRule(p);
    }
    return p;
}

} // namespace

std::int32_t LineDays(const DateTime& start, const DateTime& end)
{
    const std::int32_t days = dayCount(start, end);
    // The 10th to the 12th counts 2, and the same day counts 1. An end before the start gives a
    // negative count, so the dates should be in order first.
    return days == 0 ? 1 : days;
}

std::int32_t MonthCount(const DateTime& start, const DateTime& end)
{
    // Taking the day after the end makes a full month count: 1 January to 31 January is measured
    // to 1 February and gives 1, while 15 to 20 January gives 0.
    const QDate from = start.date(), to = end.date().addDays(1);
    return 12 * (to.year() - from.year()) + (to.month() - from.month());
}

Period StartChanged(int mode, bool imageLayout, bool custom, DateTime start, DateTime end)
{
    return changed(mode, imageLayout, custom, start, end, true);
}

Period EndChanged(int mode, bool imageLayout, bool custom, DateTime start, DateTime end)
{
    return changed(mode, imageLayout, custom, start, end, false);
}

Period CustomCleared(int mode, bool imageLayout, DateTime start, DateTime end)
{
    // Daily mode without the image layout has no duration text to work out, so the dates go back
    // exactly as they came.
    if (mode != 1 && mode != 2 && !imageLayout)
        return {start, end, std::nullopt, std::nullopt};
    return changed(mode, imageLayout, false, start, end, false);
}

Period NewQuotation(int mode, bool imageLayout, const QDate& today)
{
    const DateTime day = DateTime::fromDate(today);
    if (mode == 2) {
        const QDate first(today.year(), today.month(), 1);
        // The day before the next month's first is the month's last day, whatever its length, leap
        // years included.
        return {DateTime::fromDate(first), DateTime::fromDate(first.addMonths(1).addDays(-1)), u"1"_s, std::nullopt};
    }
    if (mode == 1)
        return {day, plusDays(day, 7), u"1"_s, std::nullopt};
    return {day, day, imageLayout ? u"1"_s : u"0"_s, std::nullopt};
}

DurationCheck CheckDuration(const QString& text)
{
    // Tested before the whole-number rule, so "0.5", "0" and "-3" are raised to one, while "2.5"
    // goes on to be refused.
    if (numeric(text) && Variant(text).toDouble() < 1.0)
        return {DurationCheck::RaiseToOne};
    // Applied as a 16-bit whole number: a larger one is refused like any other invalid text.
    if (!IsWholeNumber(Variant(text)) || Variant(text).toDouble() > 32767.0)
        return {DurationCheck::Invalid};
    return {DurationCheck::Apply, Variant(text).toInt16()};
}

QString DurationMessage(int mode)
{
    if (mode == 1)
        return u"Please Enter a Valid Value for Weeks"_s;
    if (mode == 2)
        return u"Please Enter a Valid Value for Months"_s;
    return u"Please Enter a Valid Value for Days"_s;
}

} // namespace quotation_period

} // namespace qb

/*
 * Turns the texts, dates and amounts of a hire item booking into line prices, day counts, deposit
 * figures and the rows of a cost summary. The functions keep no state between calls: each works
 * from its arguments alone. Texts are tested for being numeric before their value is used, so
 * unreadable input ends as no result, a zero amount or a fixed text rather than a failed
 * conversion.
 */
#include "contracts/ItemBookingRules.h"

#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

bool numeric(const QString& text) { return Variant(text).isNumeric(); }
// A text that is not a number counts as zero, so the summary totals can still be worked out.
Currency amountOf(const QString& text) { return numeric(text) ? Variant(text).toCurrency() : Currency(); }
QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
// Needs a text already known to be numeric, which ItemLinePrice checks first. In the default
// rounding mode 2.5 becomes 2 and 3.5 becomes 4.
Currency whole(const QString& text) { return Currency::fromDouble(std::nearbyint(Variant(text).toDouble())); }

} // namespace

std::optional<Currency> ItemLinePrice(const QString& duration, const QString& persons, bool pricePerPerson,
                                      Currency itemPrice, Currency pricePerQty)
{
    if (!numeric(duration) || !numeric(persons))
        return std::nullopt;
    // The item price plays no part here: duration 3, persons 2 and a price per quantity of 10 give
    // 3 * (2 * 10) = 60.
    if (pricePerPerson)
        return whole(duration) * (whole(persons) * pricePerQty);
    // Persons does not change this price, yet it must still be numeric to get this far.
    return whole(duration) * itemPrice;
}

Currency DurationForDates(const QDate& start, const QDate& end, Currency dayOffset)
{
    // Both end days count: 1 to 3 March is 2 days apart, so 3 days, and an offset of 1 leaves 2.
    return Currency::fromInt(static_cast<std::int32_t>(start.daysTo(end)) + 1) - dayOffset;
}

Currency DayOffsetFor(const QDate& start, const QDate& end, Currency duration)
{
    // This is DurationForDates solved for the offset: 1 to 3 March with a typed duration of 2
    // gives 2 - 2 + 1 = 1, and that offset yields 2 again.
    return Currency::fromInt(static_cast<std::int32_t>(start.daysTo(end))) - duration + Currency::fromInt(1);
}

Currency InclusiveFromExclusive(Currency excl, double taxRate)
{
    // Halves go up in size: 10.50 at 15 has tax 1.575, and the sum 12.075 becomes 12.08.
    return (excl + Currency::fromDouble(excl.toDouble() * taxRate / 100.0)).roundedAwayFromZero(2);
}

QString DepositPercentageShown(Currency amount, const QString& priceExcl, const QString& duration)
{
    if (!numeric(priceExcl) || !numeric(duration))
        return u"0"_s;
    const double price = Variant(priceExcl).toDouble();
    // Keeps the division below from meeting a zero price. The duration matters only to this test,
    // not to the percentage.
    if (price <= 0.0 || Variant(duration).toDouble() <= 0.0)
        return u"0"_s;
    // 25 on a price of 200 shows "12.5"; 50 on 200 comes to a whole 25.
    QString text = vbFormat(Variant(amount.toDouble() * 100.0 / price), u"0.##"_s);
    // A whole percentage shows no bare decimal point.
    if (text.endsWith(u'.') || text.endsWith(u','))
        text.chop(1);
    return text;
}

QString DepositFromPercentageText(std::int32_t percentage, const QString& priceExcl)
{
    if (!numeric(priceExcl))
        return u"0.00"_s;
    // Multiplies first and divides by 100 after: 15 percent of 250 is 3750, then "37.50".
    const Currency product = Currency::fromInt(percentage) * Variant(priceExcl).toCurrency();
    return vbFormat(Variant(product.toDouble() / 100.0), u"0.00"_s);
}

bool ChargeFlagFromText(const QString& text) { return text.trimmed().compare(u"True"_s, Qt::CaseInsensitive) == 0; }

QString RatePeriodText(std::int32_t rateSelected, const QString& userDefinedName)
{
    switch (rateSelected == 0 ? 1 : rateSelected) {
    case 1:
        return u"Hourly"_s;
    case 2:
        return u"Daily"_s;
    case 3:
        return u"Weekly"_s;
    case 4:
        // Blanks alone count as no name, but a real name is returned untrimmed.
        return userDefinedName.trimmed().isEmpty() ? u"User Defined"_s : userDefinedName;
    default:
        return QString();
    }
}

std::vector<ItemSummaryRow> ItemSummary(const ItemSummaryInput& in)
{
    const QString blank = u" "_s;
    const ItemSummaryRow empty{{blank, blank, blank, blank, blank, blank}};
    std::vector<ItemSummaryRow> rows;
    rows.push_back({{in.itemDescription, in.pricePerItem ? u"1"_s : in.persons, in.duration, in.taxText,
                     in.priceExclText, in.priceInclText}});
    for (const VehicleSummaryCost& c : in.costs) {
        // A remark fills only the first cell; the other five stay empty strings, not the single
        // blank used elsewhere.
        if (c.remark)
            rows.push_back({{c.description}});
        else
            rows.push_back({{c.code + u" - "_s + c.description, blank, Variant(c.qty).toString(), money(c.tax),
                             money(c.excl), money(c.amount)}});
    }
    rows.push_back(empty);
    const Currency invoice = amountOf(in.invoiceTotal);
    // The item's own tax is its inclusive less its exclusive price. With 5 tax on the costs and
    // prices of 115 and 100, the tax is 20, and an invoice of 150 shows 130 before tax.
    const Currency tax = in.costsTotalTax + (amountOf(in.priceInclText) - amountOf(in.priceExclText));
    rows.push_back({{u"TOTAL DUE"_s, blank, blank, money(tax), money(invoice - tax), money(invoice)}, true});
    rows.push_back(empty);
    if (!in.depositPaid)
        return rows;
    // The C locale keeps the month name English on every machine. The deposit is shown as its text
    // stands, while the CURRENT DUE row below counts a text that is no number as zero.
    rows.push_back({{u"- Deposit Paid on "_s + QLocale::c().toString(in.depositPaidDate, u"dd MMMM yyyy"_s), blank,
                     blank, blank, blank, in.depositAmount}});
    rows.push_back(empty);
    rows.push_back({{u"CURRENT DUE"_s, blank, blank, blank, blank, money(invoice - amountOf(in.depositAmount))}, true});
    rows.push_back(empty);
    return rows;
}

BookingSaveResult SaveItemBooking(clsReservation& booking) { return SaveBookingLine(booking, {}); }

} // namespace qb

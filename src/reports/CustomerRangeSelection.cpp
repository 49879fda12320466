/*
 * Adds the customers or suppliers that match typed criteria from a loaded list to a selection, and
 * words the headings of two reports. The range functions share one shape: trim the ends, walk the
 * list from 1 to Count and add each match. They only add, so whatever the selection held before
 * stays in it. The aging selection also returns its description or a refusal, while the landlord
 * heading is worked out from the dates alone.
 */
#include "reports/CustomerRangeSelection.h"

#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/CustomerRange.h"
#include "customers/clsCustomer.h"
#include "customers/collCustomers.h"
#include "platform/types/VbFormat.h"
#include "statements/collSuppliers.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Codes compare as text, not as numbers: A1500 lies within A100 to A200, and lower-case letters
// sort after upper-case ones. A from that sorts after to matches nothing.
bool within(const QString& code, const QString& from, const QString& to)
{
    return QString::compare(code, from, Qt::CaseSensitive) >= 0 && QString::compare(code, to, Qt::CaseSensitive) <= 0;
}

// Gives no value for empty text, letters, decimals or numbers too large for 32 bits.
std::optional<std::int32_t> wholeNumber(const QString& text)
{
    bool ok = false;
    const std::int32_t n = text.trimmed().toInt(&ok);
    return ok ? std::optional(n) : std::nullopt;
}

} // namespace

// Loads the customer afresh on each call, so asking for many codes costs as many loads.
std::int16_t StoredBillingInterval(const QString& code)
{
    clsCustomer customer;
    customer.LoadFromId(code);
    return customer.BillingInterval();
}

void SelectCustomerRange(const collCustomers& all, collCustomers& selection, const QString& fromText,
                         const QString& toText, const QString& billingIntervalText,
                         const std::function<std::int16_t(const QString&)>& intervalOf)
{
    const bool filtered = !billingIntervalText.isEmpty();
    const std::int16_t wanted = filtered ? BillingIntervalCode(billingIntervalText) : 0;
    // Without a filter intervalOf is not called at all. The loop below tests the range first, so
    // an interval is looked up only for customers within it.
    const auto billed = [&](const QString& code) { return !filtered || intervalOf(code) == wanted; };
    // The texts are compared before trimming, so "A1" and "A1 " take the range path, where the
    // trimmed ends meet at the same code.
    if (fromText == toText) {
        // A code no customer has selects nobody.
        if (const auto one = all.GetCustomer(fromText); one && billed(one->Id()))
            selection.Add(one);
        return;
    }
    const QString from = fromText.trimmed();
    const QString to = toText.trimmed();
    for (std::int32_t i = 1; i <= all.Count(); ++i) {
        const auto customer = all.Item(Variant(i));
        if (within(customer->Id(), from, to) && billed(customer->Id()))
            selection.Add(customer);
    }
}

// Equal ends take no shortcut here; the walk simply matches that one code.
void SelectSupplierRange(const collSuppliers& all, collSuppliers& selection, const QString& fromText,
                         const QString& toText)
{
    const QString from = fromText.trimmed();
    const QString to = toText.trimmed();
    for (std::int32_t i = 1; i <= all.Count(); ++i) {
        const auto supplier = all.Item(Variant(i));
        if (within(supplier->Id(), from, to))
            selection.Add(supplier);
    }
}

StatementHeading LandlordStatementHeading(const DateTime& from, const DateTime& to)
{
    const QDate a = from.date();
    const QDate b = to.date();
    // Days play no part: 20 January to 5 February counts as 2 months. November 2023 to February
    // 2024 gives 12 - 9 + 1 = 4.
    const int months = (b.year() - a.year()) * 12 + (b.month() - a.month()) + 1;
    const auto shortDate = [](const DateTime& d) { return vbFormat(Variant(d), u"Short Date"_s); };
    if (months == 1)
        return {u"LANDLORD MONTHLY REPORT FOR "_s + MonthYearText(from).toUpper(), false};
    // Any span of twelve calendar months qualifies, such as March 2023 to February 2024, and only
    // this case sets YearlyReport.
    if (months == 12)
        return {u"LANDLORD YEARLY REPORT FROM "_s + shortDate(from) + u" TO "_s + shortDate(to), true};
    return {u"LANDLORD PERIODIC REPORT FROM "_s + shortDate(from) + u" TO "_s + shortDate(to), false};
}

AgingSelection SelectAgingCustomers(const collCustomers& all, collCustomers& selection, const QString& fromText,
                                    const QString& toText, bool byCategory, const QString& customerWord,
                                    const QString& customerPlural, const QString& categoryPlural)
{
    // Tested untrimmed, so a text of spaces is not empty and goes on to the range.
    if (fromText.isEmpty() || toText.isEmpty()) {
        for (std::int32_t i = 1; i <= all.Count(); ++i)
            selection.Add(all.Item(Variant(i)));
        return {u"List All "_s + customerPlural, std::nullopt};
    }
    AgingSelection result;
    if (byCategory) {
        const auto from = wholeNumber(fromText);
        const auto to = wholeNumber(toText);
        // Returns before anything has been added to the selection.
        if (!from || !to)
            return {QString(), u"The category range must be given as whole numbers."_s};
        for (std::int32_t i = 1; i <= all.Count(); ++i) {
            const auto customer = all.Item(Variant(i));
            if (customer->Category() >= *from && customer->Category() <= *to)
                selection.Add(customer);
        }
        // The description quotes the ends as typed, not the numbers read from them.
        result.SearchCondition = u"List "_s + customerWord + u" "_s + categoryPlural + u" From "_s + fromText +
                                 u" To "_s + toText;
    } else {
        const QString from = fromText.trimmed();
        const QString to = toText.trimmed();
        for (std::int32_t i = 1; i <= all.Count(); ++i) {
            const auto customer = all.Item(Variant(i));
            if (within(customer->Id(), from, to))
                selection.Add(customer);
        }
        result.SearchCondition = u"List "_s + customerPlural + u" From "_s + fromText + u" To "_s + toText;
    }
    return result;
}

} // namespace qb

/*
 * Translates billing-interval list texts to codes and back through one shared table, and builds
 * the SQL condition that narrows a query to a span of customer codes.
 */
#include "core/modGeneral/CustomerRange.h"

#include "core/modGeneral/SqlText.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

struct IntervalCode {
    const char16_t* text;
    std::int16_t code;
};

// Both directions search this table, so an entry added here is known to both.
constexpr IntervalCode kCodes[] = {
    {u"On Month End", 0},
    {u"On 25th Day", 25},
    {u"On 28th Day", 28},
    {u"No Month End", -1},
};

} // namespace

std::int16_t BillingIntervalCode(const QString& text)
{
    for (const IntervalCode& c : kCodes)
        if (text == QString::fromUtf16(c.text))
            return c.code;
    return NoBillingInterval;
}

QString BillingIntervalEntry(std::int32_t code)
{
    for (const IntervalCode& c : kCodes)
        if (code == c.code)
            return QString::fromUtf16(c.text);
    return {};
}

QString CustomerRangeCondition(const QString& column, const QString& from, const QString& to)
{
    if (from == to)
        return column + u" = '"_s + SqlQuote(from) + u"'"_s;
    // Codes compare as text: the range 10 to 20 also takes 100, but not 9.
    return column + u" >= '"_s + SqlQuote(from) + u"' AND "_s + column + u" <= '"_s + SqlQuote(to) + u"'"_s;
}

} // namespace qb

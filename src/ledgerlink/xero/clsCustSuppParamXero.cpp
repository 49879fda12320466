/*
 * Checks a caller's index and then answers with a constant or the value handed in, so a bad index
 * raises an error even though the answer never depends on it.
 */
#include "ledgerlink/xero/clsCustSuppParamXero.h"

#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

void checkIndex(std::int16_t index, std::int16_t last)
{
    if (index < 1 || index > last)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"clsCustSuppParamXero"_s);
}

} // namespace

std::uint8_t clsCustSuppParamXero::pair(std::int16_t index, std::uint8_t value)
{
    checkIndex(index, 2);
    // Both sides get the same value: DefaultOpenItem(1) and DefaultOpenItem(2) both give 1 after
    // Load and 0 before it.
    return value;
}

QString clsCustSuppParamXero::Freight(std::int16_t index) const
{
    checkIndex(index, 2);
    return QString();
}

QString clsCustSuppParamXero::Ship(std::int16_t index) const
{
    checkIndex(index, 2);
    return QString();
}

std::int16_t clsCustSuppParamXero::TermDays(std::int16_t index) const
{
    checkIndex(index, 32);
    return 0;
}

std::int32_t clsCustSuppParamXero::TermPercent(std::int16_t index) const
{
    checkIndex(index, 32);
    return 0;
}

} // namespace qb::ledgerlink::lib

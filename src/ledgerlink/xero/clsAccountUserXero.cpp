/*
 * Keeps a set of number texts and a date for the life of the object; reading and writing a number
 * share one index check.
 */
#include "ledgerlink/xero/clsAccountUserXero.h"

#include "platform/system/Regional.h"
#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

std::size_t numberAt(std::int16_t index)
{
    // 10 is the last of the array's 11 slots, so the two must change together.
    if (index < 0 || index > 10)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"clsAccountUserXero"_s);
    return static_cast<std::size_t>(index);
}

} // namespace

clsAccountUserXero::clsAccountUserXero() : m_lastDate(clock::today()) {}

void clsAccountUserXero::UpdateLastDate()
{
    // An object kept past midnight holds the old day until this call.
    m_lastDate = clock::today();
}

QString clsAccountUserXero::NextNumber(std::int16_t index) const
{
    return m_nextNumber[numberAt(index)];
}

void clsAccountUserXero::setNextNumber(std::int16_t index, const QString& value)
{
    m_nextNumber[numberAt(index)] = value;
}

} // namespace qb::ledgerlink::lib

/*
 * Reads tax rates from two parallel arrays in which one slot number ties a code to its id. codeAt
 * and idAt pass the slot through inTable before they index.
 */
#include "ledgerlink/modLedgerlink/TaxSlots.h"

#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

bool TaxSlots::inTable(std::int32_t n)
{
    if (n < 0)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"Ledgerlink"_s);
    return n >= 1 && n <= Slots;
}

std::int32_t TaxSlots::slotOfId(std::int32_t id) const
{
    // Unfilled slots hold 0, so without this test a search for id 0 would match the first empty
    // slot.
    if (id <= 0)
        return -1;
    for (std::int32_t n = 1; n <= Slots; ++n)
        if (m_id[static_cast<std::size_t>(n)] == id)
            return n;
    return -1;
}

QString TaxSlots::codeAt(std::int32_t slot) const
{
    return inTable(slot) ? m_code[static_cast<std::size_t>(slot)] : QString();
}

std::int32_t TaxSlots::idAt(std::int32_t slot) const
{
    if (!inTable(slot))
        return 0;
    const std::int32_t id = m_id[static_cast<std::size_t>(slot)];
    return id == 0 ? -1 : id;
}

} // namespace qb::ledgerlink::lib

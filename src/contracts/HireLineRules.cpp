/*
 * Chooses which statuses a hire line may offer. HireLineStatusMaskSource decides between the
 * line's own mask and the contract's, HireLineStatusMask fetches that mask, and StatusChoicesOf
 * turns its bits into texts, bit 0 standing for the first entry of the status table.
 */
#include "contracts/HireLineRules.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/modGeneral/StatusTable.h"

namespace qb {

namespace {

// Bits 4 and 11 (16 + 2048), and no others.
constexpr std::int16_t FullyPaidMask = 2064;

} // namespace

StatusMaskSource HireLineStatusMaskSource(std::int32_t contractNumber, const QString& lineCustomer,
                                          const QString& contractCustomer, bool costToReservation,
                                          bool tariffToReservation)
{
    if (contractNumber == 0)
        return StatusMaskSource::Own;
    if (lineCustomer == contractCustomer)
        return StatusMaskSource::Contract;
    return costToReservation || tariffToReservation ? StatusMaskSource::Own : StatusMaskSource::Contract;
}

std::int16_t HireLineStatusMask(clsReservation& line, clsGroupReservation& contract)
{
    const StatusMaskSource source =
        HireLineStatusMaskSource(contract.Number(), line.ClientCode(), contract.ClientCode().trimmed(),
                                 line.CostToReservation(), line.TariffToReservation());
    if (source == StatusMaskSource::Own)
        return line.GetAvailableStatuses();
    // The contract's value is used when it is exactly this mask; with any other value the line's
    // group statuses apply.
    const std::int16_t paid = contract.GetFullyPaidStatus();
    return paid == FullyPaidMask ? paid : line.GetAvailableGroupStatuses();
}

StatusChoices StatusChoicesOf(std::int16_t mask, const QString& select)
{
    StatusChoices choices;
    // Unsigned, so that a negative mask does not set bits above 15 when it is widened.
    const auto bits = static_cast<std::uint16_t>(mask);
    for (int i = 0; i < StatusCount; ++i) {
        // Skipped entries take no place in the list: with mask 2064 entry 4 gets position 0 and
        // entry 11 position 1.
        if ((bits & (1u << i)) == 0)
            continue;
        const QString& text = StatusTable()[static_cast<std::size_t>(i)].Text;
        choices.texts.append(text);
        // An empty text asks for no status, though entries without a text are listed empty.
        if (!select.isEmpty() && text == select)
            choices.selected = static_cast<int>(choices.texts.size()) - 1;
    }
    return choices;
}

} // namespace qb

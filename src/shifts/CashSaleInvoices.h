#pragma once
// The till sales of a posted shift as invoices on the cash-sales account: one for the sales of
// each sales agent, and the shift's own cash-sale invoice of the sales without one, numbered from
// the company's invoice series, which marks the sales it covers as cashed up.

#include <QString>

#include <cstdint>

namespace qb {

class ShiftPostingState;
class clsRate;

namespace cashsales {

// The shift's cash-sale invoice; its number, empty when none was filed.
QString ImportSalesDocument(ShiftPostingState& state, const QString& shiftNumber);
// The invoice of one sales agent's documents of the posting shift, numbered from the credit-note
// series; its number, empty when none was filed. Writes no document or shift row.
QString ImportAgentSalesDocument(ShiftPostingState& state, const QString& agentCode);
// Sales documents of the posting shift, whatever their payment or agent.
std::int32_t CountShiftSales(const ShiftPostingState& state);
// The stores and profile of the posting shift's user.
QString ShiftUserStoreCode(const ShiftPostingState& state);
QString ShiftUserStoreCode2(const ShiftPostingState& state);
QString ShiftUserProfile(const ShiftPostingState& state);
// The store a line of the charge without a store of its own goes to, by the user's profile and
// stores; empty when the user has none.
QString StoreOfShiftUser(const ShiftPostingState& state, const clsRate& rate);

} // namespace cashsales
} // namespace qb

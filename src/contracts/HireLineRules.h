#pragma once
// The hire line window's rules that need the line's contract: which status mask its status list
// offers, and the list that mask gives.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace qb {

class clsGroupReservation;
class clsReservation;

enum class StatusMaskSource { Own, Contract };

// A line without a contract takes its own mask; a contract line takes the contract's, unless its
// customer is not the contract's and charges or tariff are applied to the line itself.
StatusMaskSource HireLineStatusMaskSource(std::int32_t contractNumber, const QString& lineCustomer,
                                          const QString& contractCustomer, bool costToReservation,
                                          bool tariffToReservation);

// The contract's mask: "Returned" and "Fully Paid" when the contract is fully paid, else the
// line's group statuses.
std::int16_t HireLineStatusMask(clsReservation& line, clsGroupReservation& contract);

struct StatusChoices {
    QStringList texts;
    // The entry whose text equals the text asked for, exactly; -1 when none or the text is empty.
    int selected = -1;
};
// The status table's texts whose bits the mask sets, in table order.
StatusChoices StatusChoicesOf(std::int16_t mask, const QString& select);

} // namespace qb

#pragma once
// Storing an item picked or handed over for a hire contract: its line and, for a kit master, its
// components' lines, each checked against the bookings of the period as it is saved, all in one
// transaction; then the items' fixed costs join the contract's costs. Also the kit check made
// before a kit master's line.

#include "contracts/BulkItemChecks.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

class ContractLineBuilder;
class clsGroupReservation;
class clsItem;
class clsReservation;
struct ContractPricingOptions;

// Every component of the kit against the signed-in user's branch, its kit quantity, its stock (a
// bulk component's available stock asks whether to go on) and, when the contract prices from
// item tariffs, the component's tariff; stops at the first failure. May clear the contract's
// UseItemTariff for a monthly or fixed-term contract.
KitCheck CheckKitAvailability(const QString& masterCode, clsGroupReservation& contract,
                              const ContractPricingOptions& boxes, const QString& customerCode,
                              std::int32_t branchId);

struct StoredItemLines {
    enum class Outcome { Stored, NoTariff, Refused };
    Outcome outcome = Outcome::Refused;
    // The saved lines as loaded again, the item's first: on the contract and in its list when
    // Stored.
    std::vector<std::shared_ptr<clsReservation>> lines;
    std::vector<QStringList> rows;   // their list rows
    QString message;   // why it was refused; empty when the refusal has been shown
};

// The item's line (the builder gives none when no tariff applies) and, for a kit master, a line
// of quantity 1 for each serial component (one without a tariff is priced as its tariff gives)
// and a bulk issue of its kit quantity, with its line and movement, for each bulk one. A line
// that would collide with a booking saved meanwhile, or a bulk component without a link item,
// refuses the whole item with nothing written. Stored lines join the contract with their rows,
// and the items' fixed costs the contract's costs.
StoredItemLines StoreItemLines(clsGroupReservation& contract, clsItem& item, bool kitMaster,
                               ContractLineBuilder& itemLines, ContractLineBuilder& componentLines);

// The kit's components alone, as StoreItemLines stores them: for a kit master issued as a bulk
// quantity.
StoredItemLines StoreKitComponentLines(clsGroupReservation& contract, const QString& masterCode,
                                       ContractLineBuilder& componentLines);

// The message of a line refused because the item is booked: the item and the period.
QString ItemBookedMessage(const QString& itemCode, const clsReservation& line);

} // namespace qb

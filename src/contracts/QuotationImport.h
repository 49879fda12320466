#pragma once
// The kit tab's lines becoming contract lines: the list of hire quotations to pick from, a stored
// quotation's lines as kit lines, the checks "Update to Contract" makes first, and the import
// itself, which stores every line, bulk issue, movement and cost with the contract in one
// transaction.

#include "contracts/ContractLineBuilder.h"
#include "contracts/KitFailureList.h"
#include "contracts/KitLineBuffer.h"
#include "platform/types/Currency.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace qb {

class clsGroupReservation;
class clsReservation;
class collGroupAddCosts;

// The hire quotations offered: every one, or by the fixed-date unit when the contract is fixed-
// date (a unit outside the list offers every one).
QString QuotationListSql(bool fixedTerm, int fixedTermUnitIndex);

// The quotation's lines as kit lines, in stored order: an item line from its item, a charge line
// from its charge as type "POS" on the user's branch. Nbr is left to the buffer.
std::vector<KitLine> QuotationKitLines(std::int32_t quotationId, std::int32_t userBranch);

// The billing modes under which a contract stops pricing from item tariffs.
bool ItemTariffsOff(bool monthlyContainer, bool monthlyBilled, bool monthlyRecovery, bool fixedTerm,
                    int fixedTermUnitIndex);

// The distinct items booked in the period (returned, fully paid and cancelled bookings aside).
QStringList BookedItemsInPeriod(const DateTime& start, const DateTime& end);

struct KitCheckFacts {
    std::int32_t UserBranch = 0;
    bool UseItemTariff = false;
    // The tariff name for the item's category; empty when there is none.
    std::function<QString(const QString& itemCode)> TariffName;
    std::function<bool(const QString& itemCode)> ContractHasItem;
    QStringList BookedItems;
    // Asked for a bulk line short of stock; true to go on.
    std::function<bool()> AcceptShortStock;
};

// Every problem of the live lines that are not charges, in line order.
KitFailureList CheckKitLines(const KitLineBuffer& buffer, const KitCheckFacts& facts);

// The charge joins the contract's costs, or adds to its cost already there.
void AddRateToContractCosts(collGroupAddCosts& costs, const QString& rateCode, Currency unitPrice, Currency qty);

QString QuotationPriceQuestion(const QString& itemCode, Currency master, Currency quotation);
// The quotation's price taken: a plant line's hourly price, any other line's unit price and its
// charge again.
void UseQuotationPrice(clsReservation& line, bool plant, Currency price);

struct KitImportSettings {
    ContractLineHeader Header;
    bool QuotationMode = false;
    // The quotation's number when the kit tab holds one; 0 otherwise.
    std::int32_t QuotationNumber = 0;
};

struct KitImportResult {
    bool Imported = false;
    // A line booked meanwhile: nothing was stored.
    KitFailureList Failures;
};

// Prices every live line and asks every quotation-price question first (a bulk line is priced by
// issuing it in a transaction that is rolled back), then stores the lines
// (serial ones under the overlap check), the bulk issues with their lines and movements, the
// charges and the items' fixed costs, and the contract (saveContract), in one transaction. A
// failure rolls all of it back and leaves the contract's lines and costs in memory as they were.
KitImportResult ImportKitLines(clsGroupReservation& contract, const KitLineBuffer& buffer,
                               const KitImportSettings& settings, const std::function<void()>& saveContract);

} // namespace qb

#pragma once
// A new serial line of a hire contract made from an item: its fields from the contract's header,
// its charged days, its tariff or item price and its supplier price. Two callers count the days
// differently: the Add button of the line list, and the lines made for a kit's components or for
// items handed over by the customer window. Nothing here writes the database.

#include "contracts/ContractPricing/PricingOptions.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

class clsGroupReservation;
class clsItem;
class clsReservation;

// What the window's header says at the moment a line is made.
struct ContractLineHeader {
    std::int32_t ContractID = 0;
    std::int32_t GroupNumber = 0;
    QString ClientCode;          // trimmed by the builder
    QString ClientDescription;   // trimmed by the builder
    QString AgentCode;           // as typed
    std::int32_t BranchID = 0;
    DateTime StartDate;
    DateTime EndDate;
    DateTime IncrementDate;
    // The check box values (ticked at 1; any non-zero value sets the line's flag) and the unit.
    ContractPricingOptions Pricing;
};

enum class LineDayRule {
    // The Add button: a monthly-billed contract or a fixed-term contract by week or month, a
    // monthly-rate container and a recovery item are charged every day, first and last included.
    AddedLine,
    // Kit components and handed-over items: a recovery item is charged the days between, and a
    // monthly-billed contract only charges every day for a monthly-billed item.
    ItemLine,
};

// The line's Holiday, Sunday, Saturday and DurationCharged from the item and the header.
void SetChargedDays(clsReservation& line, const clsItem& item, const clsGroupReservation& contract,
                    const ContractLineHeader& header, LineDayRule rule, bool monthlyFixedRate);

// The supplier price and tax of an added line under the supplier-pricing settings.
void SetSupplierPrice(clsReservation& line, const clsItem& item, bool useSupplierPricing, bool fromSubCategory);

class ContractLineBuilder {
public:
    ContractLineBuilder(clsGroupReservation& contract, ContractLineHeader header, LineDayRule rule);

    // The added line's supplier price is set; the other lines keep none.
    void setWithSupplierPrice(bool value) { m_withSupplierPrice = value; }
    // Kit components are not refused for a missing tariff: they take the empty category's price.
    void setTariffRequired(bool value) { m_tariffRequired = value; }

    // The unsaved line for the item; nullptr when the contract prices from item tariffs and the
    // customer's category has none for the item (while a tariff is required). Clears the contract's UseItemTariff for a
    // monthly or fixed-term contract.
    std::shared_ptr<clsReservation> Build(clsItem& item);

private:
    clsGroupReservation& m_contract;
    ContractLineHeader m_header;
    LineDayRule m_rule;
    bool m_withSupplierPrice = false;
    bool m_tariffRequired = true;
};

} // namespace qb

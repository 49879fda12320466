#pragma once
// One hire item of a long-term contract: its monthly amount, its sub-hire amount, the yearly
// escalation of each, and its periods.

#include "contracts/collPeriods.h"
#include "platform/types/Currency.h"

#include <cstdint>
#include <memory>

namespace qb {

class clsItem;

class clsContractItem {
public:
    clsContractItem();

    // Re-prices the uninvoiced bookings (sub-hires) of the periods from the initial amount,
    // raised in every period that starts in the escalation month. Nothing is written.
    void ApplyEscalation();
    void ApplySubhireEscalation();
    // A period's booking or sub-hire is invoiced.
    bool HasUpdatedReservationsOrSubhires() const;

    const std::shared_ptr<clsItem>& Item() const { return m_item; }
    void setItem(std::shared_ptr<clsItem> value) { m_item = std::move(value); }
    Currency InitialAmount() const { return m_initialAmount; }
    void setInitialAmount(Currency value) { m_initialAmount = value; }
    std::uint8_t EscalationMonth() const { return m_escMonth; }
    void setEscalationMonth(std::uint8_t value) { m_escMonth = value; }
    Currency EscalationPercentage() const { return m_escPerc; }
    void setEscalationPercentage(Currency value) { m_escPerc = value; }
    Currency SubhireInitialAmount() const { return m_subhireInitialAmount; }
    void setSubhireInitialAmount(Currency value) { m_subhireInitialAmount = value; }
    std::uint8_t SubhireEscalationMonth() const { return m_subhireEscMonth; }
    void setSubhireEscalationMonth(std::uint8_t value) { m_subhireEscMonth = value; }
    Currency SubhireEscalationPercentage() const { return m_subhireEscPerc; }
    void setSubhireEscalationPercentage(Currency value) { m_subhireEscPerc = value; }
    const std::shared_ptr<collPeriods>& Periods() const { return m_periods; }
    void setPeriods(std::shared_ptr<collPeriods> value) { m_periods = std::move(value); }

private:
    std::shared_ptr<clsItem> m_item;
    Currency m_initialAmount;
    std::uint8_t m_escMonth = 0;
    Currency m_escPerc;
    Currency m_subhireInitialAmount;
    std::uint8_t m_subhireEscMonth = 0;
    Currency m_subhireEscPerc;
    std::shared_ptr<collPeriods> m_periods;
};

using ContractItemPtr = std::shared_ptr<clsContractItem>;

} // namespace qb

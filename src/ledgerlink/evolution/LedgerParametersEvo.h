#pragma once
// The package company's ledger periods, read from its period table, and each agent's
// permission to post into them.

#include "core/AccountingLink.h"

namespace qb::ledgerlink::lib {

class LedgerParametersEvo : public ledgerlink::LedgerParametersEvo {
protected:
    std::optional<std::vector<PeriodRow>> readPeriodRows() override;
    AgentPermission readAgentPermission(std::int32_t periodId, std::int32_t agentId) override;
};

} // namespace qb::ledgerlink::lib

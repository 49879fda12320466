#pragma once
// The deposit of a long-term contract: one row of ContractDeposits, found by its contract.

#include "platform/db/Recordset.h"

#include <cstdint>

namespace qb {

class clsContractDeposit {
public:
    void LoadFromRS(db::Recordset& rs);

    std::int32_t Id = 0;
    std::int32_t ContractID = 0;
};

} // namespace qb

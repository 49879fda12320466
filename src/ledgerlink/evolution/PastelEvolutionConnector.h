#pragma once
// Connects the process to the package's company and common databases; every other class of the
// package's side works on that one connection and never connects by itself.

#include "core/AccountingLink.h"

#include <cstdint>

namespace qb::ledgerlink::lib {

class PastelEvolutionConnector : public ledgerlink::PastelEvolutionConnector {
public:
    std::int32_t BranchID = 0;
    bool SetEvoBranch = false;

    QString ConnectPastelEvolution() override;
    void ConnectKesPasEVO() override;
};

} // namespace qb::ledgerlink::lib

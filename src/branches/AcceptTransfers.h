#pragma once
// Accepting an inbound transfer at the receiving branch: its receipt, the work order's mark, its
// completion and the move of the item or of a bulk quantity, all in one transaction.

#include "branches/TransferLists.h"

#include <cstdint>

namespace qb {

struct AcceptScope {
    std::int32_t userId = 0;
    bool syncSlave = false;
};

// Whether a completed transfer of an item of that type keeps the item in process (away and
// expected back).
bool CompletedTransferInProcess(const QString& itemType, const QString& transferType);

// Accepts one inbound row. False, with nothing written, when the transfer was received already
// (at another workstation since the list was filled). An item of a type that does not move is
// marked received and left open. Database errors reach the caller with nothing written.
bool AcceptTransfer(const TransferRow& row, const AcceptScope& scope);

} // namespace qb

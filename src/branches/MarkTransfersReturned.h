#pragma once
// Ending temporary transfers whose items have come back to the sending branch.

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

struct ReturnedTransfer {
    QString id;               // the list's "ID" cell
    bool syncTransfer = false;
};

// Clears InProcess of each transfer, one statement each, in order; a sync transfer on a sync
// slave also gets its sync mark and time. A failing statement stops at that row.
void MarkTransfersReturned(const std::vector<ReturnedTransfer>& transfers, bool syncSlave);

} // namespace qb

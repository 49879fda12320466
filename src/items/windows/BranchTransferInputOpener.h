#pragma once
// How the item window asks for the details of one branch transfer: the transfer input dialog
// lives with the branch windows above this library, which fill the opener when the program
// starts.

#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace qb {

class clsItem;

struct BranchTransferInputRequest {
    // In.
    std::int32_t BranchTo = 0;
    std::shared_ptr<clsItem> Item;
    // Out: as the dialog's Accept left them, or CancelTrans.
    QString TransferQty;
    QString TransferType;
    DateTime ReturnDate;
    QString BranchToCode;
    bool CancelTrans = false;
};

// Shows the transfer input dialog for the request and reads it back. While empty the transfer
// counts as cancelled.
std::function<void(BranchTransferInputRequest& request)>& branchTransferInput();

} // namespace qb

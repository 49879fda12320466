#pragma once
// Puts the work-order windows behind the chart's seams, and the openers through which other
// windows reach them: the work-order window that Add and Edit of the list open (filled by that
// window's own unit; while empty, Add and Edit only refresh the list) and the transfer
// work-order input of a maintenance transfer.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace qb {

class clsWorkOrder;

// Shows the work-order window modally on the work order (a new one or a stored one).
std::function<void(clsWorkOrder& workOrder)>& workOrderWindow();

// What a maintenance transfer hands the transfer work-order input, and what it reads back.
struct TransferWorkOrder {
    QString SuppCode;            // the supplier of a branch restricted to supplier maintenance
    QString CustCode;            // the internal maintenance supplier
    std::int32_t BranchID = 0;
    QString ItemID;              // the item that leaves
    QString ItemCodeTo;          // the item it arrives as
    Currency Qty;
    // Read back: CancelTrans true means nothing was saved; otherwise WONumber is the new work order.
    std::int32_t WONumber = 0;
    bool CancelTrans = false;
};

// Loads the transfer work-order input with the request, shows it modally, reads it back and
// unloads it.
std::function<void(TransferWorkOrder& request)>& workOrderInput();

void InstallWorkOrderWindows();

} // namespace qb

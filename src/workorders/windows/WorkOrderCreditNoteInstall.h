#pragma once
// The opener through which the work-order window credits one of its invoices.

#include <QString>

#include <cstdint>
#include <functional>

namespace qb {

struct WorkOrderCreditNoteRequest {
    QString ClientCode;
    QString ClientDescription;
    std::int32_t TransID = 0;     // the invoice
    // Read back: True when nothing was saved.
    bool CancelTrans = true;
};

std::function<void(WorkOrderCreditNoteRequest& request)>& workOrderCreditNote();

void InstallWorkOrderCreditNote();

} // namespace qb

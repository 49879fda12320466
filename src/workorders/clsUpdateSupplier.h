#pragma once
// Records the supplier's invoice of a completed repair work order: imported into the linked
// accounting package as a supplier document, or numbered from the company's own supplier-invoice
// counter. Either way one SupplierHistory row is appended and the work order's PNNum written,
// which marks it completed.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb {

class clsUpdateSupplier {
public:
    void setWorkOrderNum(std::int32_t number) { m_workOrderNum = number; }
    // Asks for confirmation and records the invoice; the invoice date comes from the caller's
    // picker (a null date means today on the own-counter road). Always returns the empty text.
    QString UpdateSupplier(const DateTime& invoiceDate);
    // Empty until an invoice is recorded.
    QString InvoiceNum() const { return m_invoiceNum; }

private:
    std::int32_t m_workOrderNum = 0;
    QString m_invoiceNum;
};

} // namespace qb

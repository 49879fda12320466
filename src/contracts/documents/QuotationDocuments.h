#pragma once
// The A4 quotation of the chosen layout, made and filled from the stored quotation.

#include "contracts/StoredQuotations.h"
#include "platform/report/CrystalReport.h"

#include <cstdint>
#include <memory>

namespace qb {

std::unique_ptr<report::CrystalReport> GenerateQuotationDocument(stored_quotations::QuotationLayout layout,
                                                                 std::int32_t quotationId, std::int32_t quoteMode);

} // namespace qb

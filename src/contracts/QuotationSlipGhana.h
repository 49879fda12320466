#pragma once
// The till slip of a stored hire quotation under the Ghana tax system, on the three-tax slip
// layout: each line without tax after the quotation's discount with its days, and the 3 % sales
// VAT on point-of-sale lines, the 5 % NHIL/GETFL levy on the others and 12.5 % VAT on those
// others and their levy.

#include "contracts/drHireQuotation.h"

namespace qb {

class QuotationSlipGhana : public drHireQuotation {
public:
    QuotationSlipGhana();

    void FillSlip(std::int32_t quotationId);

    QStringList SectionNames() const;
    QStringList ObjectNames() const;
};

} // namespace qb

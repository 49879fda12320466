/*
 * Maps a quotation layout to its report class, gives the new report the quotation number and
 * generates it before handing it to the caller, who owns it. The number has to be set first
 * because GenerateReport takes no arguments.
 */
#include "contracts/documents/QuotationDocuments.h"

#include "contracts/documents/crHireQuotation.h"
#include "contracts/documents/crHireQuotationCustom.h"
#include "contracts/documents/crHireQuotationGhana.h"
#include "contracts/documents/crHireQuotationImages.h"

namespace qb {
namespace {

template <typename T>
std::unique_ptr<report::CrystalReport> generate(std::int32_t quotationId)
{
    auto report = std::make_unique<T>();
    report->setQuotationNumber(quotationId);
    report->GenerateReport();
    return report;
}

} // namespace

std::unique_ptr<report::CrystalReport> GenerateQuotationDocument(stored_quotations::QuotationLayout layout,
                                                                 std::int32_t quotationId, std::int32_t quoteMode)
{
    using stored_quotations::QuotationLayout;
    switch (layout) {
    case QuotationLayout::Ghana: return generate<crHireQuotationGhana>(quotationId);
    // Written out because this report also needs the quote mode before it generates; the other
    // layouts ignore that argument.
    case QuotationLayout::Images: {
        auto report = std::make_unique<crHireQuotationImages>();
        report->setQuotationNumber(quotationId);
        report->setQuoteMode(quoteMode);
        report->GenerateReport();
        return report;
    }
    case QuotationLayout::StandardUnit: return generate<crHireQuotationUnit>(quotationId);
    case QuotationLayout::Custom: return generate<crHireQuotationCustom>(quotationId);
    case QuotationLayout::CustomUnit: return generate<crHireQuotationCustomUnit>(quotationId);
    // Leaves the switch for the standard report below, which also serves a value that matches no
    // case.
    case QuotationLayout::Standard: break;
    }
    return generate<crHireQuotation>(quotationId);
}

} // namespace qb

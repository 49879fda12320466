/*
 * Fills the quotation layout from the work order and its stored quotation lines. The header texts
 * go in first, through the setters of the base class. Then one row is added per quotation line
 * while the amounts including tax are summed, and rows, sum and percentage go to FinishLineRows
 * together.
 */
#include "workorders/crWOQuotation.h"

#include "contracts/clsQuotationHeader.h"
#include "contracts/clsQuotationLines.h"
#include "core/clsParameters.h"
#include "core/modGeneral/Lookups.h"
#include "workorders/clsWorkOrder.h"

using namespace Qt::StringLiterals;

namespace qb {

crWOQuotation::crWOQuotation() : WorkOrderA4Document(u":/layouts/crWOQuotation.json"_s)
{
    ReportTitle = u"Work Order Quotation"_s;
}

QStringList crWOQuotation::FieldNames() { return {u"RateCode"_s, u"RateDescription"_s, u"QTY"_s, u"PriceIncl"_s}; }

QStringList crWOQuotation::ObjectNames() const
{
    QStringList names = WorkOrderA4Document::ObjectNames();
    names << u"txtWorksOrderRemark"_s << u"txtTechnician"_s << u"txtTotal"_s;
    return names;
}

db::RecordsetPtr crWOQuotation::CreateQuotationRowSet() const { return CreateLineRows(); }

void crWOQuotation::GenerateReport()
{
    const db::RecordsetPtr rows = CreateQuotationRowSet();
    SetColumnCaptions();
    SetStampAndNumber();
    SetCustomerBlock();
    const clsWorkOrder& wo = WorkOrder();
    // The two objects named for a supplier carry the work order's remarks and description on this
    // document.
    setText(1, u"txtSuppName"_s, wo.Remarks());
    setText(1, u"txtSuppAddress1"_s, wo.WODescription());
    SetWorkOrderDetails();
    SetCompanyBlock();
    setText(4, u"txtWorksOrderRemark"_s, Parameters()->LandlordStatementNote());
    setText(4, u"txtTechnician"_s, GetServiceAgentName(wo.AgentCode()));

    // Loaded for its discount percentage alone; the work order's own DiscountPerc is not used
    // here.
    clsQuotationHeader header;
    header.LoadFromWONumber(wo.WONumber());
    collQuotationLines lines;
    lines.GetQuotationLines(wo.WONumber(), false);
    Currency total;
    for (const auto& line : lines) {
        AddLineRow(*rows, line->RateCode(), line->LineQty().toDouble(), line->AmountInc());
        total += line->AmountInc();
    }
    // Set after the loop, so a failure while loading or adding lines leaves Rows() on the previous
    // generation's result.
    m_rows = rows;
    FinishLineRows(rows, total, header.DiscountPerc());
}

} // namespace qb

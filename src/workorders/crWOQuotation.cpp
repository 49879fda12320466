#include "workorders/crWOQuotation.h"

#include "contracts/clsQuotationHeader.h"
#include "contracts/clsQuotationLines.h"
#include "core/clsParameters.h"
#include "core/modGeneral/Lookups.h"
#include "workorders/clsWorkOrder.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr std::int32_t kCodeWidth = 15;
constexpr std::int32_t kDescriptionWidth = 50;

} // namespace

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

db::RecordsetPtr crWOQuotation::CreateQuotationRowSet() const
{
    auto rows = std::make_shared<db::Recordset>();
    rows->appendField(u"RateCode"_s, db::DataType::Char, kCodeWidth);
    rows->appendField(u"RateDescription"_s, db::DataType::Char, kDescriptionWidth);
    rows->appendField(u"QTY"_s, db::DataType::Double, 0);
    rows->appendField(u"PriceIncl"_s, db::DataType::Currency, 0);
    rows->open();
    return rows;
}

void crWOQuotation::GenerateReport()
{
    const db::RecordsetPtr rows = CreateQuotationRowSet();
    SetColumnCaptions();
    SetStampAndNumber();
    SetCustomerBlock();
    const clsWorkOrder& wo = WorkOrder();
    setText(1, u"txtSuppName"_s, wo.Remarks());
    setText(1, u"txtSuppAddress1"_s, wo.WODescription());
    SetWorkOrderDetails();
    SetCompanyBlock();
    setText(4, u"txtWorksOrderRemark"_s, Parameters()->LandlordStatementNote());
    setText(4, u"txtTechnician"_s, GetServiceAgentName(wo.AgentCode()));

    clsQuotationHeader header;
    header.LoadFromWONumber(wo.WONumber());
    collQuotationLines lines;
    lines.GetQuotationLines(wo.WONumber(), false);
    Currency total;
    for (const auto& line : lines) {
        rows->addNew();
        rows->setValue(u"QTY"_s, line->LineQty().toDouble());
        // Values wider than their columns are cut.
        rows->setValue(u"RateCode"_s, line->RateCode().left(kCodeWidth));
        rows->setValue(u"RateDescription"_s, LookupRateDescription(line->RateCode()).left(kDescriptionWidth));
        rows->setValue(u"PriceIncl"_s, line->AmountInc());
        rows->update();
        total += line->AmountInc();
    }
    if (header.DiscountPerc() != Currency()) {
        const Currency discount = WorkOrderDiscountAmount(total, header.DiscountPerc());
        rows->addNew();
        rows->setValue(u"RateCode"_s, u"Discount"_s);
        rows->setValue(u"RateDescription"_s, WorkOrderDiscountText(header.DiscountPerc()).left(kDescriptionWidth));
        rows->setValue(u"QTY"_s, 1.0);
        rows->setValue(u"PriceIncl"_s, discount);
        rows->update();
        total += discount;
    }
    // The engine sums no column: the rows' total, the discount's minus included, is written here.
    setText(4, u"txtTotal"_s, total.toFixed(2));
    m_rows = rows;
    if (rows->recordCount() > 0)
        rows->moveFirst();
    Database().SetDataSource(rows);
}

} // namespace qb

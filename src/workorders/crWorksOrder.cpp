/*
 * Fills the work order layout from the work order, the supplier texts given beforehand and the
 * charge lines of one job. setSupplier has to run before GenerateReport, which reads no supplier
 * record itself. The rows are built apart from the layout and reach it last, through
 * FinishLineRows, with the sum and the work order's percentage.
 */
#include "workorders/crWorksOrder.h"

#include "core/modGeneral/Lookups.h"
#include "workorders/clsWorkOrder.h"
#include "workorders/collWorkOrderLines.h"

using namespace Qt::StringLiterals;

namespace qb {

crWorksOrder::crWorksOrder() : WorkOrderA4Document(u":/layouts/crWorksOrder.json"_s)
{
    ReportTitle = u"Work Order"_s;
}

QStringList crWorksOrder::FieldNames()
{
    return {u"RateCode"_s, u"RateDescription"_s, u"QTY"_s, u"PriceIncl"_s, u"Description"_s};
}

QStringList crWorksOrder::ObjectNames() const
{
    QStringList names = WorkOrderA4Document::ObjectNames();
    // These names are written with their section in front, unlike those added after the loops.
    for (const char* n : {"txtSuppTel", "txtSuppCell", "txtSuppFax"})
        names << u"ReportHeaderSection1."_s + QString::fromLatin1(n);
    for (int i = 2; i <= 5; ++i)
        names << u"ReportHeaderSection1.txtSuppAddress%1"_s.arg(i);
    names << u"txtWorksOrderRemark"_s << u"txtCustomerInstruction"_s << u"txtTechnician"_s << u"txtTotal"_s;
    return names;
}

db::RecordsetPtr crWorksOrder::CreateLinesRecordset() const { return CreateLineRows({{u"Description"_s, 255}}); }

void crWorksOrder::GenerateReport()
{
    const db::RecordsetPtr rows = CreateLinesRecordset();
    SetCaptions();
    SetStampAndNumber();
    const clsWorkOrder& wo = WorkOrder();

    const bool hasSupplier = !wo.SupplierID().isEmpty();
    const WorkOrderSupplierTexts supplier = hasSupplier ? m_supplier : WorkOrderSupplierTexts{};
    setText(1, u"txtSuppName"_s, supplier.Description);
    setText(1, u"txtSuppTel"_s, supplier.Telephone);
    setText(1, u"txtSuppCell"_s, supplier.CellPhone);
    setText(1, u"txtSuppFax"_s, supplier.Fax);
    // The array counts from 0 and the objects from 1: Address[0] goes to txtSuppAddress1 and
    // Address[4] to txtSuppAddress5.
    for (std::size_t n = 0; n < supplier.Address.size(); ++n)
        setText(1, u"txtSuppAddress%1"_s.arg(n + 1), supplier.Address[n]);

    SetCustomerBlock();
    SetWorkOrderDetails();
    SetCompanyBlock();
    setText(4, u"txtWorksOrderRemark"_s, wo.Remarks());
    setText(4, u"txtCustomerInstruction"_s, wo.WODescription());
    setText(4, u"txtTechnician"_s, GetServiceAgentName(wo.AgentCode()));

    collWorkOrderLines lines;
    lines.GetWorkOrderLines(wo.WONumber(), JobNumber());
    Currency total;
    for (const auto& line : lines) {
        AddLineRow(*rows, line->RateCode(), line->Qty().toDouble(), line->PriceIncl());
        // The sum is taken before the discount: lines of 100.00 and 50.00 hand 150.00 to
        // FinishLineRows, with the percentage beside it.
        total += line->PriceIncl();
    }
    m_rows = rows;
    FinishLineRows(rows, total, wo.DiscountPerc());
}

} // namespace qb

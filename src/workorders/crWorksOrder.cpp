#include "workorders/crWorksOrder.h"

#include "core/modGeneral/Lookups.h"
#include "workorders/clsWorkOrder.h"
#include "workorders/collWorkOrderLines.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr std::int32_t kCodeWidth = 15;
constexpr std::int32_t kDescriptionWidth = 50;

} // namespace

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
    for (const char* n : {"txtSuppTel", "txtSuppCell", "txtSuppFax"})
        names << u"ReportHeaderSection1."_s + QString::fromLatin1(n);
    for (int i = 2; i <= 5; ++i)
        names << u"ReportHeaderSection1.txtSuppAddress%1"_s.arg(i);
    names << u"txtWorksOrderRemark"_s << u"txtCustomerInstruction"_s << u"txtTechnician"_s << u"txtTotal"_s;
    return names;
}

db::RecordsetPtr crWorksOrder::CreateLinesRecordset() const
{
    auto rows = std::make_shared<db::Recordset>();
    rows->appendField(u"RateCode"_s, db::DataType::Char, kCodeWidth);
    rows->appendField(u"RateDescription"_s, db::DataType::Char, kDescriptionWidth);
    rows->appendField(u"QTY"_s, db::DataType::Double, 0);
    rows->appendField(u"PriceIncl"_s, db::DataType::Currency, 0);
    rows->appendField(u"Description"_s, db::DataType::Char, 255);
    rows->open();
    return rows;
}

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
        rows->addNew();
        // Values wider than their columns are cut.
        rows->setValue(u"RateCode"_s, line->RateCode().left(kCodeWidth));
        rows->setValue(u"RateDescription"_s, LookupRateDescription(line->RateCode()).left(kDescriptionWidth));
        rows->setValue(u"QTY"_s, line->Qty().toDouble());
        rows->setValue(u"PriceIncl"_s, line->PriceIncl());
        rows->update();
        total += line->PriceIncl();
    }
    if (wo.DiscountPerc() != Currency()) {
        const Currency discount = WorkOrderDiscountAmount(total, wo.DiscountPerc());
        rows->addNew();
        rows->setValue(u"RateCode"_s, u"Discount"_s);
        rows->setValue(u"RateDescription"_s, WorkOrderDiscountText(wo.DiscountPerc()).left(kDescriptionWidth));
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

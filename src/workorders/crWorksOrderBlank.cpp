/*
 * Builds the job card that is completed by hand, in two page designs that differ only in the
 * layout resource their constructors pass on. Generation writes the same kind of header texts as
 * the other A4 documents, but reads no lines and sums nothing. It therefore binds its rows itself
 * and does not go through FinishLineRows.
 */
#include "workorders/crWorksOrderBlank.h"

#include "core/clsParameters.h"
#include "core/modGeneral/Lookups.h"
#include "workorders/clsWorkOrder.h"

using namespace Qt::StringLiterals;

namespace qb {

crWorksOrderBlank::crWorksOrderBlank() : crWorksOrderBlank(u":/layouts/crWorksOrderBlank.json"_s) {}

// Both designs come through this constructor, so the title is set in one place.
crWorksOrderBlank::crWorksOrderBlank(const QString& layoutResource) : WorkOrderA4Document(layoutResource)
{
    ReportTitle = u"Job Card"_s;
}

crWorksOrderBlankL1::crWorksOrderBlankL1() : crWorksOrderBlank(u":/layouts/crWorksOrderBlankL1.json"_s) {}

QStringList crWorksOrderBlank::FieldNames()
{
    return {u"RateCode"_s, u"RateDescription"_s, u"QTY"_s, u"PriceIncl"_s, u"Description"_s};
}

QStringList crWorksOrderBlank::ObjectNames() const
{
    QStringList names = WorkOrderA4Document::ObjectNames();
    names << u"txtWorksOrderRemark"_s << u"txtServiceAgent"_s;
    return names;
}

db::RecordsetPtr crWorksOrderBlank::CreateLinesRecordset() const
{
    // The quantity and the price are character fields here, which lets them hold a blank. The
    // fields are appended before the recordset is opened.
    auto rows = std::make_shared<db::Recordset>();
    rows->appendField(u"RateCode"_s, db::DataType::Char, 15);
    rows->appendField(u"RateDescription"_s, db::DataType::Char, 50);
    rows->appendField(u"QTY"_s, db::DataType::Char, 15);
    rows->appendField(u"PriceIncl"_s, db::DataType::Char, 125);
    rows->appendField(u"Description"_s, db::DataType::Char, 125);
    rows->open();
    return rows;
}

void crWorksOrderBlank::GenerateReport()
{
    const db::RecordsetPtr rows = CreateLinesRecordset();
    SetCaptions();
    SetStampAndNumber();
    const clsWorkOrder& wo = WorkOrder();
    setText(1, u"txtSuppName"_s, wo.Remarks());
    setText(1, u"txtSuppAddress1"_s, wo.WODescription());
    SetCustomerBlock();
    SetWorkOrderDetails();
    SetCompanyBlock();
    setText(4, u"txtServiceAgent"_s, GetServiceAgentName(wo.AgentCode()));
    setText(4, u"txtWorksOrderRemark"_s, Parameters()->LandlordStatementNote());

    for (int n = 0; n < BlankRows; ++n) {
        rows->addNew();
        // A single space stands in the four fields listed; Description gets no value.
        for (const char* field : {"RateCode", "RateDescription", "QTY", "PriceIncl"})
            rows->setValue(QString::fromLatin1(field), u" "_s);
        rows->update();
    }
    m_rows = rows;
    // Adding rows leaves the cursor at the last one, so it goes back to the first before the
    // report receives the rows.
    rows->moveFirst();
    Database().SetDataSource(rows);
}

} // namespace qb

/*
 * Copies the rows of a stock count into a data set of the report's own and binds that to the
 * printed layout. One table of fields drives the creation of the set, the copying and FieldNames,
 * so a field is added or renamed in a single place. The count date has to be set before
 * GenerateReport, which writes it into the rows.
 */
#include "items/crItemCountRecon.h"

#include "platform/db/Recordset.h"
#include "platform/report/Layout.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// One field of the report's data; size is the text length for VarChar fields and 0 for the others.
struct ReportField {
    const char* name;
    db::DataType type;
    std::int32_t size;
    const char* source;   // the source's field; null for the report's own CountDate
};

// Most names match their source field. Adjustment does not: a source row with Variance -2 gives
// Adjustment -2.
constexpr ReportField kFields[] = {
    {"ItemCode", db::DataType::VarChar, 25, "ItemCode"},
    {"Description", db::DataType::VarChar, 50, "Description"},
    {"PartNumber", db::DataType::VarChar, 20, "PartNumber"},
    {"InStock", db::DataType::Integer, 0, "InStock"},
    {"OnRent", db::DataType::Integer, 0, "OnRent"},
    {"Available", db::DataType::Integer, 0, "Available"},
    {"Counted", db::DataType::Integer, 0, "Counted"},
    {"Adjustment", db::DataType::Integer, 0, "Variance"},
    {"NewInStock", db::DataType::Integer, 0, "NewInStock"},
    {"Branch", db::DataType::VarChar, 50, "Branch"},
    {"User", db::DataType::VarChar, 50, "User"},
    {"CountDate", db::DataType::Date, 0, nullptr},
    {"Type", db::DataType::VarChar, 40, "Type"},
};

} // namespace

crItemCountRecon::crItemCountRecon()
    : report::CrystalReport(report::Layout::fromFile(u":/layouts/crItemCountRecon.json"_s))
{
    ReportTitle = u"Item Count Reconciliation"_s;
}

void crItemCountRecon::GenerateReport(db::Recordset& prsReport)
{
    auto data = std::make_shared<db::Recordset>();
    for (const ReportField& f : kFields)
        data->appendField(QString::fromLatin1(f.name), f.type, f.size);
    // The fields are defined while the set is still closed; rows are added only after it is open.
    data->open();
    // Starts at the first row wherever the caller left the source.
    for (prsReport.moveFirst(); !prsReport.eof(); prsReport.moveNext()) {
        data->addNew();
        for (const ReportField& f : kFields)
            data->setValue(QString::fromLatin1(f.name),
                           f.source ? prsReport.value(QString::fromLatin1(f.source)) : Variant(m_countDate));
        data->update();
    }
    // Keeps the same set that is bound below, so data() shows what the report prints; another call
    // replaces it with a new one.
    m_data = data;
    Database().SetDataSource(data);
}

QStringList crItemCountRecon::FieldNames()
{
    QStringList names;
    for (const ReportField& f : kFields)
        names << QString::fromLatin1(f.name);
    return names;
}

} // namespace qb

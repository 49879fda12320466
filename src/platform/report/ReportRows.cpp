#include "platform/report/ReportRows.h"

namespace qb::report {

db::RecordsetPtr NewReportRows(std::span<const ReportField> fields)
{
    auto rows = std::make_shared<db::Recordset>();
    for (const ReportField& f : fields)
        rows->appendField(QString::fromLatin1(f.name), f.type, f.size);
    rows->open();
    return rows;
}

QStringList ReportFieldNames(std::span<const ReportField> fields)
{
    QStringList names;
    for (const ReportField& f : fields)
        names << QString::fromLatin1(f.name);
    return names;
}

} // namespace qb::report

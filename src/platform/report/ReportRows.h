#pragma once
// The free-standing rows of a report that builds its own data: its fields, typed and sized.

#include "platform/db/Recordset.h"

#include <QStringList>

#include <cstdint>
#include <span>

namespace qb::report {

struct ReportField {
    const char* name;
    db::DataType type;
    std::int32_t size;   // 0 for a type without width
};

// An empty, open recordset of the fields, connected to no database.
db::RecordsetPtr NewReportRows(std::span<const ReportField> fields);
QStringList ReportFieldNames(std::span<const ReportField> fields);

} // namespace qb::report

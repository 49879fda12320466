#pragma once
// The one writer of ErrorLog rows: month end, shifts, reports, documents and the accounting
// recordset describe a failure as an entry and leave the SQL to this.

#include "platform/types/Variant.h"

#include <QString>

#include <cstdint>

namespace qb {

// One row of ErrorLog. ReferenceNumber is a Text column: it holds a record number or a text
// ("PastelRecordset"), written as a number or as a quoted text by its own kind.
struct ErrorLogEntry {
    std::int32_t ErrorNumber = 0;
    Variant ReferenceNumber = std::int32_t{0};
    QString ReferenceType;
    QString Description;
    QString InternalError;
    QString ErrorDescription;
};

// Writes the row, dated today, with FTP "N"; every text quoted.
void WriteErrorLog(const ErrorLogEntry& entry);

} // namespace qb

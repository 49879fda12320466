#pragma once
// A table named in a read that picks the next number: on SQL Server the rows read stay locked
// until the write transaction ends, as the file database's write lock keeps them.

#include "core/CompanyConnection.h"

#include <QString>

namespace qb {

inline QString heldTable(const QString& table)
{
    return SqlServerMode() == 1 ? table + QStringLiteral(" WITH (UPDLOCK, HOLDLOCK)") : table;
}

} // namespace qb

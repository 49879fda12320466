#pragma once
// A date as the ODBC driver sends and reads it: a timestamp to the millisecond. SQL Server keeps
// what its column type can (DATETIME rounds to 1/300 s); a driver may report such a fraction in
// nanoseconds that are no whole millisecond, so it is read to the nearest one.

#include "platform/types/DateTime.h"

#include <sql.h>
#include <sqlext.h>

namespace qb::db {

SQL_TIMESTAMP_STRUCT odbcTimestamp(const DateTime& d);
DateTime fromOdbcTimestamp(const SQL_TIMESTAMP_STRUCT& ts);

} // namespace qb::db

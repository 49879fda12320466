/*
 * Takes a status name straight from core's table; entry must index an existing row.
 */
#include "bookings/windows/frmGridItem/ChartWords.h"

#include "core/clsCaptions.h"
#include "core/modGeneral/StatusTable.h"

namespace qb {

QString statusText(int entry) { return StatusTable()[static_cast<std::size_t>(entry)].Text; }

} // namespace qb

/*
 * Reads a caption through a getter passed as a member pointer, and a status name by its table
 * position.
 */
#include "bookings/frmGridItem/ChartWords.h"

#include "core/clsCaptions.h"
#include "core/modGeneral/StatusTable.h"

namespace qb {

QString captionOr(const QString& (clsCaptions::*member)() const, const QString& fallback)
{
    return Captions() ? (Captions().get()->*member)() : fallback;
}

QString statusText(int entry) { return StatusTable()[static_cast<std::size_t>(entry)].Text; }

} // namespace qb

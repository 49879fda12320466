/*
 * Takes the code off an entry: "N1 North" gives "N1", "XX" stays.
 */
#include "hygiene/WorkbenchFilter.h"

namespace qb {

QString AreaCodeOfEntry(const QString& entry)
{
    const qsizetype blank = entry.indexOf(u' ');
    return blank < 0 ? entry : entry.left(blank);
}

} // namespace qb

/*
 * Sets up a keyed copy of the Rates table matched on Code, read from the sync database because
 * that is KeyedCopy's default source.
 */
#include "branches/SyncCharges.h"

#include "branches/RowCopy.h"
#include "platform/db/Recordset.h"

using namespace Qt::StringLiterals;

namespace qb {

void SyncCharges(bool firstSync, const DateTime& lastSyncStamp)
{
    KeyedCopy copy;
    copy.Table = u"Rates"_s;
    copy.SourceClauses = SinceLastSync(firstSync, lastSyncStamp);
    copy.KeyClause = [](db::Recordset& source) { return KeyText(u"Code"_s, source.value(u"Code"_s)); };
    CopyKeyed(copy);
}

} // namespace qb

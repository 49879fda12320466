#pragma once
// Charges travel one way: those head office changed since the branch's previous synchronisation
// (all on a first one) overwrite the branch's, whatever changed there; a charge removed centrally
// stays in the branch.

#include "platform/types/DateTime.h"

namespace qb {

void SyncCharges(bool firstSync, const DateTime& lastSyncStamp);

} // namespace qb

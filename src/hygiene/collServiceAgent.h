#pragma once
// The service agents in memory, in code order as read, with entries started here appended at
// the end. Positions run from 1.

#include "hygiene/HygieneRecordList.h"
#include "hygiene/clsServiceAgent.h"

namespace qb {

class collServiceAgent : public HygieneRecordList<clsServiceAgent> {
public:
    collServiceAgent();
    // Appends a cleared agent, not yet stored, and returns it; nothing is written.
    Member AddNew();
    // Appends every stored agent in code order; the list is not emptied first. A failure
    // part-way leaves the entries read so far.
    void GetServiceAgent();
};

} // namespace qb

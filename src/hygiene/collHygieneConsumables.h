#pragma once
// The hygiene consumables in memory, in code order as read, with entries started here appended
// at the end. Positions run from 1.

#include "hygiene/HygieneRecordList.h"
#include "hygiene/clsHygieneConsumables.h"

namespace qb {

class collHygieneConsumables : public HygieneRecordList<clsHygieneConsumables> {
public:
    collHygieneConsumables();
    // Appends a cleared consumable, not yet stored, and returns it; nothing is written.
    Member AddNew();
    // Appends every stored consumable in code order; the list is not emptied first. A failure
    // part-way leaves the entries read so far.
    void GetDescription();
};

} // namespace qb

#pragma once
// A list of kits; nothing loads it.

#include "core/RecordList.h"
#include "items/clsKitItemHeader.h"

namespace qb {

class collKitItemHeader : public RecordList<clsKitItemHeader> {
public:
    // Loads nothing.
    void GetKitItemHeader(const QString& pstrCode) { Q_UNUSED(pstrCode); }
    void Save(clsKitItemHeader& pobjKitItemHeader) { pobjKitItemHeader.Save(); }
    // Makes no kit.
    Member AddNew() { return nullptr; }
};

} // namespace qb

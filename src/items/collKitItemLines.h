#pragma once
// The lines of a kit in memory, by item code.

#include "core/RecordList.h"
#include "items/clsKitItemLines.h"

namespace qb {

class collKitItemLines : public RecordList<clsKitItemLines> {
public:
    // Appends the kit's lines by item code; the list is not emptied first.
    void GetKitItemLines(const QString& pstrHeaderCode);
    void Save(clsKitItemLines& pobjKitItemLines) { pobjKitItemLines.Save(); }
    // Makes no line.
    Member AddNew() { return nullptr; }
};

} // namespace qb

#pragma once
// The identifier of a new record of the newest layouts: 32 upper-case hexadecimal digits of a
// new unique identifier, without separators. Also made by its class id, its one method called by
// dispatch id 1.

#include "core/modGeneral/ComponentClasses.h"

#include <QString>

namespace qb::ledgerlink::lib {

inline constexpr const char* GUIDGeneratorClassId = "{8C07B46B-9504-3B45-8669-CE63C6A865B3}";

class GUIDGenerator : public ComponentObject {
public:
    QString GetNewGUID() const;
    Variant Invoke(std::int32_t dispatchId, const std::vector<Variant>& arguments) override;
};

} // namespace qb::ledgerlink::lib

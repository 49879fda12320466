/*
 * Wraps Qt's UUID generator for direct callers and, through Invoke, for callers that know only a
 * dispatch id.
 */
#include "ledgerlink/pastel/GUIDGenerator.h"

#include "platform/types/Error.h"

#include <QUuid>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

QString GUIDGenerator::GetNewGUID() const
{
    return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

Variant GUIDGenerator::Invoke(std::int32_t dispatchId, const std::vector<Variant>& arguments)
{
    // Dispatch id 1 with arguments is refused like an unknown id.
    if (dispatchId == 1 && arguments.empty())
        return Variant(GetNewGUID());
    throw Error(err::MemberNotSupported, u"Object doesn't support this property or method"_s, u"GUIDGenerator"_s);
}

} // namespace qb::ledgerlink::lib

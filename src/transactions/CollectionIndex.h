#pragma once
// The 0-based index of a 1-based position of a collection, as VB's collections take them.

#include "platform/types/Error.h"

namespace qb {

// Subscript out of range outside 1 to count.
inline int collectionIndex(int position, int count)
{
    if (position < 1 || position > count)
        throw Error(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    return position - 1;
}

// The same for collections that answer a bad position with an invalid argument.
inline int collectionArgumentIndex(int position, int count)
{
    if (position < 1 || position > count)
        throw Error(err::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"));
    return position - 1;
}

// A member read through an object reference that holds nothing.
inline Error objectVariableNotSet()
{
    return Error(91, QStringLiteral("Object variable or With block variable not set"));
}

} // namespace qb

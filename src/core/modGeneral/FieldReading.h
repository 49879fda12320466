#pragma once
// Reading a recordset field that may be Null into a value of a named type.

#include "platform/types/Variant.h"

#include <QString>

namespace qb {

// A non-null value comes back unchanged, except that "STRING" gives its text with the blanks
// at both ends removed. A null value gives the type's default: "" for "STRING", 0 (16-bit) for
// "INTEGER" and "LONG", False for "BOOLEAN", today for "DATE", the texts "00:00:00" for "TIME" and
// "0.00" for "CURRENCY", 12632256 for "COLOUR", and "" for any other name. Names ignore case.
Variant NzTyped(const Variant& value, const QString& typeName);

// The same with the type name read once: loads that read many rows keep it per column.
enum class NzType { Integer, Boolean, Date, Time, Currency, Colour, String, Other };
NzType NzTypeOf(const QString& typeName);
Variant NzTyped(const Variant& value, NzType type);

} // namespace qb

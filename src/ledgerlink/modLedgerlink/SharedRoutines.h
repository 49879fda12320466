#pragma once
// The main program's routines that the library shares: the registry value and the typed default
// of a null.

#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/RegistryAndFiles.h"

namespace qb::ledgerlink::lib {

inline Variant DefaultForNull(const Variant& value, const QString& typeName)
{
    return NzTyped(value, typeName);
}

} // namespace qb::ledgerlink::lib

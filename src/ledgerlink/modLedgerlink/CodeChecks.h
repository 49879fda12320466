#pragma once
// Whether an account code is taken, in the package the workstation is linked to now: the
// Evolution flag is read again at every check.

#include "platform/types/Variant.h"

#include <QString>

namespace qb::ledgerlink::lib {

// The library-wide Evolution flag, false when the library is loaded.
bool LedgerlinkIsEvolution();
// Sets the flag from "EvoInt".
void RefreshEvolutionFlag();

Variant CustomerCodeExists(const QString& code, const QString& folder);
Variant SupplierCodeExists(const QString& code, const QString& folder);
// The code as stored (six characters, blank-padded) on key 0 of the folder's account file; false
// when the file does not open.
bool PastelCustomerExists(const QString& code, const QString& folder);
bool PastelSupplierExists(const QString& code, const QString& folder);
// An error of the look-up itself counts as not found.
bool EvoCustomerExists(const QString& code);
bool EvoSupplierExists(const QString& code);

} // namespace qb::ledgerlink::lib

#pragma once
// Secrets kept in the company database (connection passwords of the accounting packages), stored
// protected with a key derived from the installation's database password, so that every
// workstation of the company reads them and a copy of the table alone does not give them away.

#include <QString>

namespace qb {

// The protected form of a secret; the empty text stays empty.
QString ProtectSecret(const QString& clearText);
// The secret of a protected form. A text that is not in the protected form is taken as a secret
// stored in the clear and given back as it is; a protected form made with another key gives
// empty text.
QString UnprotectSecret(const QString& stored);

} // namespace qb

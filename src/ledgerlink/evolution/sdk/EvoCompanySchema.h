#pragma once
// The company and common databases of our own that the package's side works on: the tables and
// columns its SQL names. Each class that reads or writes a further table adds it here.

#include "platform/db/Connection.h"

#include <QString>

namespace qb::ledgerlink::lib::evo {

// Creates "<folder>/<name>.db" with the company tables (an existing file is refused).
db::ConnectionPtr CreateEvoCompanyDatabase(const QString& folder, const QString& name, const QString& password);
// Creates "<folder>/<name>.db" with the common tables.
db::ConnectionPtr CreateEvoCommonDatabase(const QString& folder, const QString& name, const QString& password);

} // namespace qb::ledgerlink::lib::evo

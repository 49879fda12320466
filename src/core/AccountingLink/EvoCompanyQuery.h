#pragma once
// A SELECT on the Evolution company or common database of the accounting-link library, answered
// with a recordset: how the accounting recordset reads Evolution tables.

#include "platform/db/Recordset.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb::ledgerlink {

class EvoCompanyQuery {
public:
    virtual ~EvoCompanyQuery() = default;
    // A non-zero connection runs the text on the company database, 0 on the common one. The rows,
    // or nothing when the query fails (the failure is not raised).
    virtual db::RecordsetPtr ExecuteQueryRS(const QString& sql, std::int16_t connection) = 0;
};

// Fails on creation with the component-missing error when the library is not loaded.
std::unique_ptr<EvoCompanyQuery> NewEvoCompanyQuery();

} // namespace qb::ledgerlink

#pragma once
// SQL on the package's databases over the process's connection: any non-zero connection the
// company database, 0 the common one. The SQL passes unchanged.

#include "core/AccountingLink.h"
#include "ledgerlink/evolution/sdk/ComHelper.h"

#include <cstdint>

namespace qb::ledgerlink::lib {

class clsPastelEvoDML {
public:
    // The rows, or nothing when the query fails (callers read nothing as no rows).
    db::RecordsetPtr ExecuteQueryRS(const QString& strQuery, std::int16_t connection);
    // Errors reach the caller.
    bool ExecuteNonQuery(const QString& strQuery, std::int16_t connection);

private:
    evo::DMLProvider m_provider;
};

class clsPastelEvoInfo : public ledgerlink::clsPastelEvoInfo {
public:
    // The company's application version with its dots removed ("7.2.1" gives 721); 0 without a
    // version row. Errors reach the caller.
    double GetPastelEvoVer() override;

private:
    evo::DMLProvider m_provider;
};

} // namespace qb::ledgerlink::lib

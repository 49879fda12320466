#pragma once
// The library's public face of its Evolution query runner: the program reads Evolution tables
// through it, since the runner itself is not exported.

#include "core/AccountingLink/EvoCompanyQuery.h"
#include "ledgerlink/evolution/clsPastelEvoDML.h"

namespace qb::ledgerlink::lib {

class EvoCompanyQuery : public ledgerlink::EvoCompanyQuery {
public:
    db::RecordsetPtr ExecuteQueryRS(const QString& sql, std::int16_t connection) override
    {
        return m_dml.ExecuteQueryRS(sql, connection);
    }

private:
    clsPastelEvoDML m_dml;
};

} // namespace qb::ledgerlink::lib

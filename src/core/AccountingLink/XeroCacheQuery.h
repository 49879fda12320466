#pragma once
// The Xero data store's query object of the accounting-link library: handed the cache settings,
// it answers one SELECT over the store's tables with a recordset.

#include "core/AccountingLink.h"
#include "platform/db/Recordset.h"

#include <QString>

#include <memory>

namespace qb::ledgerlink {

class XeroCacheQuery {
public:
    virtual ~XeroCacheQuery() = default;
    virtual void SetCredentials(const XeroCacheSettingsPtr& credentials) = 0;
    // Errors (store not reachable, a failing query) raise an Error.
    virtual db::RecordsetPtr Query(const QString& sql) = 0;
};

// Fails on creation with the component-missing error when the library is not loaded.
std::unique_ptr<XeroCacheQuery> NewXeroCacheQuery();

} // namespace qb::ledgerlink

#pragma once
// The name of a customer or supplier account by its code on the linked package: from a cache of
// every code and name built once and searched in memory, or read for one code.

#include "core/AccountingLink.h"
#include "ledgerlink/BackEndChoice.h"
#include "platform/db/Recordset.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace qb::ledgerlink::lib {

class clsPastelEvoDML;

class DescFinder {
public:
    virtual ~DescFinder();

    // Replaces the cache with every account of the package, sorted by code without case.
    void CacheAllDescriptions();
    // The cached name; empty when the code (compared as given) is not there.
    QString FindDescription(const QString& code) const;
    // The name read from the package: on Pastel Partner the whole 40-character field.
    QString LoadDescriptionFromDB(const QString& code);
    // Always 0; nothing kept on Evolution.
    std::int16_t SetDataPath(const QString& pstrDataPath);
    void SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo);

protected:
    DescFinder(QString pastelFile, QString evoTable, bool suppliers);

private:
    // Where code and name start in the Pastel record.
    std::int16_t codeOffset() const;
    void cachePastel();
    void cacheRows(const db::RecordsetPtr& rs, const char* code, const char* name);

    BackEndFlags m_flags;
    QString m_pastelFile;
    QString m_evoTable;
    bool m_suppliers;
    QString m_dataPath;
    std::int16_t m_version = 0;
    std::shared_ptr<XeroInfo> m_xero;
    std::unique_ptr<clsPastelEvoDML> m_evo;
    std::vector<std::pair<QString, QString>> m_cache;
};

class CustomerDescFinder : public DescFinder {
public:
    CustomerDescFinder();
};

class SupplierDescFinder : public DescFinder {
public:
    SupplierDescFinder();
};

} // namespace qb::ledgerlink::lib

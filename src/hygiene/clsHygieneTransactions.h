#pragma once
// One consumption row (HygieneTransactions): a quantity of one consumable used on one service.
// Setting a property to another value marks the record dirty; a record not yet stored starts
// dirty, so Save inserts it even when nothing was set.

#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb {

class clsHygieneTransactions {
public:
    // A new record: key and service 0, today's date, no code, quantity 0, no site.
    clsHygieneTransactions();

    // Loads the row with this key; with none the record stays as it was.
    void LoadFromId(std::int32_t id);
    // Loads the row the recordset stands on (which is not moved): stored and clean. At the end
    // of the recordset nothing happens.
    void LoadFromRS(const db::Recordset& rs);
    // Writes a dirty record: one INSERT when new (the key is left to the database and not read
    // back), one UPDATE by key otherwise. A failure leaves the flags as they were.
    void Save();

    std::int32_t Id() const { return m_id; }
    void setId(std::int32_t value);
    std::int32_t IDMain() const { return m_idMain; }
    void setIDMain(std::int32_t value);
    const DateTime& TransactionDate() const { return m_date; }
    void setTransactionDate(const DateTime& value);
    const QString& Code() const { return m_code; }
    void setCode(const QString& value);
    Currency Qty() const { return m_qty; }
    void setQty(Currency value);
    const QString& siteNumber() const { return m_site; }
    void setsiteNumber(const QString& value);

    bool IsNew() const { return m_new; }
    bool IsDirty() const { return m_dirty; }

private:
    std::int32_t m_id = 0;
    std::int32_t m_idMain = 0;
    DateTime m_date;
    QString m_code;
    Currency m_qty;
    QString m_site;
    bool m_new = true;
    bool m_dirty = true;
};

} // namespace qb

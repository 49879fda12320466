#pragma once
// Money a customer paid beyond the invoices, recorded for the Xero link, with the parts of it
// allocated to invoices since.

#include "accounting/clsXeroOPAllocation.h"

#include "platform/types/Currency.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace qb {

namespace db { class Recordset; }

class clsXeroOverpayment {
public:
    void LoadFromRS(db::Recordset& prsXeroOverpayment);
    // Without a row the record keeps its values; the allocations are loaded when asked either way.
    void LoadFromKestraID(std::int32_t plngXeroOverpaymentKestraID, bool pblnLoadAllocations);
    void LoadFromTransactionHeaderID(std::int32_t plngTransactionHeaderID, bool pblnLoadAllocations);
    // Inserts the row unless the record was read from the table; its id is not read back.
    void SaveNewOverpayment();
    void LoadAllocations();
    // What is received less what is allocated; the allocations are read once per record.
    Currency GetAvailableAmount();

    std::int32_t XeroOverpaymentKestraID() const { return m_id; }
    void setXeroOverpaymentKestraID(std::int32_t v) { m_id = v; }
    const QString& XeroOverpaymentXeroID() const { return m_xeroId; }
    void setXeroOverpaymentXeroID(const QString& v) { m_xeroId = v; }
    std::int32_t TransactionHeaderID() const { return m_transactionHeaderId; }
    void setTransactionHeaderID(std::int32_t v) { m_transactionHeaderId = v; }
    Currency AmountReceived() const { return m_amountReceived; }
    void setAmountReceived(Currency v) { m_amountReceived = v; }
    const QList<clsXeroOPAllocation>& OverpaymentAllocations() const { return m_allocations; }

private:
    void loadWhere(const QString& column, std::int32_t value, bool loadAllocations);

    std::int32_t m_id = 0;
    QString m_xeroId;
    std::int32_t m_transactionHeaderId = 0;
    Currency m_amountReceived;
    QList<clsXeroOPAllocation> m_allocations;
    bool m_allocationsLoaded = false;
};

} // namespace qb

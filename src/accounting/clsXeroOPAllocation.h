#pragma once
// Part of a customer's overpayment allocated to an invoice, recorded for the Xero link.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>

namespace qb {

namespace db { class Recordset; }

class clsXeroOPAllocation {
public:
    void LoadFromRS(db::Recordset& prsXeroOPAllocation);
    // Without a row the record keeps its values.
    void LoadFromId(std::int32_t plngXeroOPAllocationID);
    // Inserts the row unless the record was read from the table; its id is not read back.
    void SaveNewXeroOPAllocation();

    std::int32_t XeroOverpaymentAllocationID() const { return m_id; }
    void setXeroOverpaymentAllocationID(std::int32_t v) { m_id = v; }
    std::int32_t XeroOverpaymentKestraID() const { return m_overpaymentId; }
    void setXeroOverpaymentKestraID(std::int32_t v) { m_overpaymentId = v; }
    const QString& AllocationXeroID() const { return m_xeroId; }
    void setAllocationXeroID(const QString& v) { m_xeroId = v; }
    std::int32_t TransactionHeaderID() const { return m_transactionHeaderId; }
    void setTransactionHeaderID(std::int32_t v) { m_transactionHeaderId = v; }
    std::int32_t BookingNumber() const { return m_bookingNumber; }
    void setBookingNumber(std::int32_t v) { m_bookingNumber = v; }
    const QString& InvoiceNumber() const { return m_invoiceNumber; }
    void setInvoiceNumber(const QString& v) { m_invoiceNumber = v; }
    Currency AmountAllocated() const { return m_amountAllocated; }
    void setAmountAllocated(Currency v) { m_amountAllocated = v; }

private:
    std::int32_t m_id = 0;
    std::int32_t m_overpaymentId = 0;
    QString m_xeroId;
    std::int32_t m_transactionHeaderId = 0;
    std::int32_t m_bookingNumber = 0;
    QString m_invoiceNumber;
    Currency m_amountAllocated;
};

} // namespace qb

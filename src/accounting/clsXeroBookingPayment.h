#pragma once
// A payment on an invoice recorded for the Xero link: which money document paid how much of
// which invoice of which booking. Written once when the payment is taken, read by the posting.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>

namespace qb {

namespace db { class Recordset; }

class clsXeroBookingPayment {
public:
    // Inserts the row unless the record was read from the table; its id is not read back.
    void SaveNewBookingPayment();
    // Reads the current row, when there is one; the recordset is not moved.
    void LoadFromRS(db::Recordset& prsXeroBookingPayment);

    std::int32_t XeroBookingPaymentID() const { return m_id; }
    void setXeroBookingPaymentID(std::int32_t v) { m_id = v; }
    const QString& PaymentXeroID() const { return m_xeroId; }
    void setPaymentXeroID(const QString& v) { m_xeroId = v; }
    std::int32_t TransactionHeaderID() const { return m_transactionHeaderId; }
    void setTransactionHeaderID(std::int32_t v) { m_transactionHeaderId = v; }
    std::int32_t BookingNumber() const { return m_bookingNumber; }
    void setBookingNumber(std::int32_t v) { m_bookingNumber = v; }
    const QString& InvoiceNumber() const { return m_invoiceNumber; }
    void setInvoiceNumber(const QString& v) { m_invoiceNumber = v; }
    Currency AmountPaid() const { return m_amountPaid; }
    void setAmountPaid(Currency v) { m_amountPaid = v; }

private:
    std::int32_t m_id = 0;
    QString m_xeroId;
    std::int32_t m_transactionHeaderId = 0;
    std::int32_t m_bookingNumber = 0;
    QString m_invoiceNumber;
    Currency m_amountPaid;
};

} // namespace qb

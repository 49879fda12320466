// The three Xero payment records: each read from its row and inserted once, never updated.
#include "accounting/clsXeroBookingPayment.h"
#include "accounting/clsXeroOPAllocation.h"
#include "accounting/clsXeroOverpayment.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Each column read by the LoadFromRS methods below goes through these three helpers, so a change
// in how a value is converted reaches all three record classes at once.
std::int32_t longOf(db::Recordset& rs, const QString& name) { return fields::readInt32(rs.value(name)); }
QString textOf(db::Recordset& rs, const QString& name) { return fields::readText(rs.value(name)); }
Currency moneyOf(db::Recordset& rs, const QString& name) { return fields::readMoney(rs.value(name)); }
// The text goes into the VALUES lists without quotes, so it has to read as a plain SQL number.
QString amount(Currency v) { return v.toString(); }

// Runs the query and hands the record to the load callback only when a row came back. With no
// match the record keeps the values it had, so a freshly made object still has ID 0. When several
// rows match, the first one returned is taken.
template <typename Record, typename Load>
void loadFirst(const QString& sql, Record& record, Load load)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof())
        load(record, *rs);
    rs->close();
}

} // namespace

// Copies the row the recordset stands on and does not move the cursor, so the caller does the
// stepping. At the end of the recordset no field is touched.
void clsXeroBookingPayment::LoadFromRS(db::Recordset& rs)
{
    if (rs.eof())
        return;
    m_id = longOf(rs, u"XeroBookingPaymentID"_s);
    m_xeroId = textOf(rs, u"PaymentXeroID"_s);
    m_transactionHeaderId = longOf(rs, u"TransactionHeaderID"_s);
    m_bookingNumber = longOf(rs, u"BookingNumber"_s);
    m_invoiceNumber = textOf(rs, u"InvoiceNumber"_s);
    m_amountPaid = moneyOf(rs, u"AmountPaid"_s);
}

// An ID other than 0 marks a record that came from the table, and such a record is left alone. The
// insert does not write PaymentXeroID, although LoadFromRS reads it.
void clsXeroBookingPayment::SaveNewBookingPayment()
{
    if (m_id != 0)
        return;
    // The statement supplies the quotes around the invoice number itself; SqlQuote prepares only
    // the text between them. The numbers go in bare.
    ExecuteCompanySql(u"INSERT INTO XeroBookingPayments (TransactionHeaderID, BookingNumber, InvoiceNumber, AmountPaid) "
                      "VALUES ("_s + QString::number(m_transactionHeaderId) + u", "_s + QString::number(m_bookingNumber) +
                      u", '"_s + SqlQuote(m_invoiceNumber) + u"', "_s + amount(m_amountPaid) + u")"_s);
}

void clsXeroOPAllocation::LoadFromRS(db::Recordset& rs)
{
    if (rs.eof())
        return;
    m_id = longOf(rs, u"XeroOverpaymentAllocationID"_s);
    // The key of the overpayment this allocation belongs to, the same column by which
    // clsXeroOverpayment::LoadAllocations selects its rows.
    m_overpaymentId = longOf(rs, u"XeroOverpaymentKestraID"_s);
    m_xeroId = textOf(rs, u"AllocationXeroID"_s);
    m_transactionHeaderId = longOf(rs, u"TransactionHeaderID"_s);
    m_bookingNumber = longOf(rs, u"BookingNumber"_s);
    m_invoiceNumber = textOf(rs, u"InvoiceNumber"_s);
    m_amountAllocated = moneyOf(rs, u"AmountAllocated"_s);
}

void clsXeroOPAllocation::LoadFromId(std::int32_t id)
{
    loadFirst(u"SELECT * FROM XeroOverpaymentAllocations WHERE XeroOverpaymentAllocationID = "_s + QString::number(id),
              *this, [](clsXeroOPAllocation& r, db::Recordset& rs) { r.LoadFromRS(rs); });
}

// The overpayment's ID must be set before this call, since it is the only link from the new row
// back to its overpayment. A record that already has an ID is skipped.
void clsXeroOPAllocation::SaveNewXeroOPAllocation()
{
    if (m_id != 0)
        return;
    ExecuteCompanySql(u"INSERT INTO XeroOverpaymentAllocations (XeroOverpaymentKestraID, TransactionHeaderID, "
                      "BookingNumber, InvoiceNumber, AmountAllocated) VALUES ("_s +
                      QString::number(m_overpaymentId) + u", "_s + QString::number(m_transactionHeaderId) + u", "_s +
                      QString::number(m_bookingNumber) + u", '"_s + SqlQuote(m_invoiceNumber) + u"', "_s +
                      amount(m_amountAllocated) + u")"_s);
}

void clsXeroOverpayment::LoadFromRS(db::Recordset& rs)
{
    if (rs.eof())
        return;
    m_id = longOf(rs, u"XeroOverpaymentKestraID"_s);
    m_xeroId = textOf(rs, u"XeroOverpaymentXeroID"_s);
    m_transactionHeaderId = longOf(rs, u"TransactionHeaderID"_s);
    m_amountReceived = moneyOf(rs, u"AmountReceived"_s);
}

// The column name is joined into the SQL as it stands, so it must be a fixed name from the code,
// as both callers pass. Allocations come second because their query needs the m_id that the first
// load sets.
void clsXeroOverpayment::loadWhere(const QString& column, std::int32_t value, bool loadAllocations)
{
    loadFirst(u"SELECT * FROM XeroOverpayments WHERE "_s + column + u" = "_s + QString::number(value), *this,
              [](clsXeroOverpayment& r, db::Recordset& rs) { r.LoadFromRS(rs); });
    if (loadAllocations)
        LoadAllocations();
}

// With loadAllocations false the allocations are not read here; GetAvailableAmount fetches them
// when first needed.
void clsXeroOverpayment::LoadFromKestraID(std::int32_t id, bool loadAllocations)
{
    loadWhere(u"XeroOverpaymentKestraID"_s, id, loadAllocations);
}

void clsXeroOverpayment::LoadFromTransactionHeaderID(std::int32_t id, bool loadAllocations)
{
    loadWhere(u"TransactionHeaderID"_s, id, loadAllocations);
}

void clsXeroOverpayment::SaveNewOverpayment()
{
    if (m_id != 0)
        return;
    ExecuteCompanySql(u"INSERT INTO XeroOverpayments (TransactionHeaderID, AmountReceived) VALUES ("_s +
                      QString::number(m_transactionHeaderId) + u", "_s + amount(m_amountReceived) + u")"_s);
}

void clsXeroOverpayment::LoadAllocations()
{
    // Emptied first so that a repeated call replaces the list instead of adding the same rows
    // twice.
    m_allocations.clear();
    // An overpayment with ID 0 has no row that allocations could point to, so the query is left
    // out and the list stays empty.
    if (m_id != 0) {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT * FROM XeroOverpaymentAllocations WHERE XeroOverpaymentKestraID = "_s +
                                     QString::number(m_id),
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            clsXeroOPAllocation allocation;
            allocation.LoadFromRS(*rs);
            m_allocations.append(allocation);
        }
        rs->close();
    }
    // Set even when no rows were found, so an overpayment without allocations is not queried again
    // at each GetAvailableAmount.
    m_allocationsLoaded = true;
}

// The amount received less every allocation: 500 received with allocations of 120 and 80 leaves
// 300. The result is worked out anew on each call from the list in memory, so rows inserted after
// the list was loaded count only after another LoadAllocations.
Currency clsXeroOverpayment::GetAvailableAmount()
{
    if (!m_allocationsLoaded)
        LoadAllocations();
    Currency available = m_amountReceived;
    for (const clsXeroOPAllocation& allocation : m_allocations)
        available -= allocation.AmountAllocated();
    return available;
}

} // namespace qb

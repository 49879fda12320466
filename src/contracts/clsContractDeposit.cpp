/*
 * Holds the deposit record of one contract, read either by contract id or from the current row of
 * a recordset that the caller is walking, as the interest roll does. Loading comes first, because
 * the payments are looked up by the loaded contract id and the interest entries by the loaded
 * deposit id. Payments are queried again on each call, while interest entries are fetched once and
 * kept.
 */
#include "contracts/clsContractDeposit.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "transactions/dlTransactions.h"

using namespace Qt::StringLiterals;

namespace qb {

// Leaves the contract id alone; LoadFromContractID sets that itself, so an empty deposit still
// knows its contract.
void clsContractDeposit::clear()
{
    m_id = 0;
    m_amount = m_forfeitAmount = m_forfeitPerc = m_amountPaid = m_takeOnAmount = Currency();
    m_raised = m_applied = m_refunded = false;
    m_dateRaised = m_dateCompleted = m_dateDue = DateTime();
    m_invNum.clear();
}

void clsContractDeposit::LoadFromContractID(std::int32_t contractId)
{
    m_contractId = contractId;
    if (contractId == 0) {
        clear();
        return;
    }
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM ContractDeposits WHERE ContractId = "_s + SqlNumber(contractId),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // A contract without a deposit row is no error: the fields fall back to their defaults and the
    // deposit id is 0.
    if (rs->eof()) {
        clear();
        m_contractId = contractId;
    } else {
        LoadFromRS(*rs);
    }
    rs->close();
}

// Reads the current row without moving or closing the recordset, so the caller must stand on a row
// and advances it afterwards.
void clsContractDeposit::LoadFromRS(db::Recordset& rs)
{
    // Taken as they are: a null key fails the load.
    m_id = rs.value(u"Id"_s).toInt32();
    m_contractId = rs.value(u"ContractId"_s).toInt32();
    // Other columns may be null; NzTyped then supplies a value of the named type instead of
    // failing the load.
    const auto read = [&rs](const char16_t* column, const char16_t* type) {
        return NzTyped(rs.value(QString::fromUtf16(column)), QString::fromUtf16(type));
    };
    m_amount = read(u"Amount", u"CURRENCY").toCurrency();
    m_raised = read(u"Raised", u"BOOLEAN").toBool();
    m_applied = read(u"Applied", u"BOOLEAN").toBool();
    m_refunded = read(u"Refunded", u"BOOLEAN").toBool();
    m_forfeitAmount = read(u"ForfeitAmount", u"CURRENCY").toCurrency();
    m_forfeitPerc = read(u"ForfeitPerc", u"CURRENCY").toCurrency();
    m_dateRaised = read(u"DateRaised", u"DATE").toDate();
    m_dateCompleted = read(u"DateCompleted", u"DATE").toDate();
    m_invNum = read(u"InvNum", u"STRING").toString().trimmed();
    m_amountPaid = read(u"AmountPaid", u"CURRENCY").toCurrency();
    m_takeOnAmount = read(u"TakeOnAmount", u"CURRENCY").toCurrency();
    m_dateDue = read(u"DateDue", u"DATE").toDate();
}

std::shared_ptr<collTransactions> clsContractDeposit::GetReceivedPayments() const
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM TransactionHeader WHERE ContractNum = "_s +
                                                         SqlNumber(m_contractId) +
                                                         u" AND TransactionType = 3 ORDER BY PaymentDate"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // The collection is built before the recordset is closed, since it is read from the open rows.
    std::shared_ptr<collTransactions> payments = dlTransactions().FindTransactionsFromRecordset(*rs);
    rs->close();
    return payments;
}

collDepositInterest& clsContractDeposit::InterestEntries()
{
    // Uses the deposit id held at the first read, so the deposit must be loaded before this is
    // called.
    if (!m_interest) {
        m_interest = std::make_unique<collDepositInterest>();
        m_interest->Load(m_id);
    }
    return *m_interest;
}

} // namespace qb

/*
 * Answers questions about a money document from three sources. Totals come from the line
 * collection and fail while none is set, the void test queries the company database, and the
 * financial test looks at the type alone. The service-charge rate is fetched when first needed and
 * then held.
 */
#include "transactions/clsTransaction.h"

#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/modPOS.h"
#include "core/modStartUp.h"
#include "transactions/CollectionIndex.h"

using namespace Qt::StringLiterals;

namespace qb {

clsTransaction::clsTransaction() : m_removedLines(std::make_unique<collTransactionLines>()) {}

clsTransaction::~clsTransaction() = default;

namespace {

const collTransactionLines& linesOf(const std::shared_ptr<collTransactionLines>& lines)
{
    if (!lines)
        throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s);
    return *lines;
}

} // namespace

Currency clsTransaction::GetInclTotal() const { return linesOf(m_lines).GetInclTotal(); }
Currency clsTransaction::GetTaxTotalAmount() const { return linesOf(m_lines).GetTaxTotalAmount(); }
Currency clsTransaction::GetServiceChargeTotal() const { return linesOf(m_lines).GetServiceChargeTotal(); }

void clsTransaction::setTransactionType(std::int32_t v)
{
    // Checked before the cast narrows the value: 40000 would otherwise be stored as -25536.
    if (v < -32768 || v > 32767)
        throw Error::overflow();
    if (v == m_transactionType)
        return;
    m_transactionType = static_cast<std::int16_t>(v);
    markChanged();
}

bool clsTransaction::IsVoid() const
{
    // One row in TransactionDeletedPayments for this Id is enough; its content is not read.
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Id FROM TransactionDeletedPayments WHERE TransId = "_s + SqlNumber(m_Id),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    return !rs->eof();
}

bool clsTransaction::IsFinancial() const
{
    switch (m_transactionType) {
    case 0: case 1: case 2: case 3: case 7: case 8: case 11: case 12: case 13: case 14: case 15: case 16:
    case 17: case 18: case 19:
        return true;
    default:
        return false;
    }
}

std::shared_ptr<clsRate> clsTransaction::ServiceChargeRate()
{
    // A lookup that finds nothing leaves the pointer null, so the next call searches again. Once a
    // charge is held, a later change of the company's code has no effect here.
    if (!m_serviceChargeRate && !ServiceChargeCode().isEmpty())
        m_serviceChargeRate = GetRateByCode(ServiceChargeCode());
    return m_serviceChargeRate;
}

void collTransactions::Remove(int position) { m_items.erase(m_items.begin() + collectionIndex(position, Count())); }

const TransactionPtr& collTransactions::Item(int position) const
{
    return m_items[static_cast<std::size_t>(collectionIndex(position, Count()))];
}

} // namespace qb

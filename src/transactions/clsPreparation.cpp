/*
 * Holds the preparations of a transaction line and tracks whether each one must be saved again.
 * Setters call markChanged only when a value really differs. The collection shares ownership of
 * its entries, so a change made through a returned pointer shows in the collection too.
 */
#include "transactions/clsPreparation.h"

#include "core/clsRate.h"
#include "transactions/CollectionIndex.h"

namespace qb {

void clsPreparation::markChanged()
{
    // Only a saved record (1) becomes changed (2); a new one (0) stays new however often it is
    // set.
    if (m_state == 1)
        m_state = 2;
}

void clsPreparation::setRate(std::shared_ptr<clsRate> rate)
{
    // Compares pointers, so another object with the same code counts as a change.
    if (rate == m_rate)
        return;
    m_rate = std::move(rate);
    markChanged();
}

void clsPreparation::setTransactionLineId(std::int32_t v)
{
    if (v != m_transactionLineId) {
        // Code that puts back an earlier state must set State after this, or the record is marked
        // changed again.
        m_transactionLineId = v;
        markChanged();
    }
}

void clsPreparation::setQty(Currency v)
{
    if (v != m_qty) {
        m_qty = v;
        markChanged();
    }
}

void clsPreparation::setOperator(std::int32_t v)
{
    if (v != m_operator) {
        m_operator = v;
        markChanged();
    }
}

QString clsPreparation::RateCode() const { return m_rate ? m_rate->Code() : QString(); }

PreparationPtr collPreparations::Add(std::shared_ptr<clsRate> rate, std::int32_t op, Currency qty)
{
    auto p = std::make_shared<clsPreparation>();
    p->setRate(std::move(rate));
    p->setOperator(op);
    p->setQty(qty);
    // The setters leave the state at 0, so the entry is added as new.
    return AddLine(p);
}

PreparationPtr collPreparations::AddLine(PreparationPtr preparation)
{
    m_items.push_back(preparation);
    return preparation;
}

void collPreparations::Clear()
{
    while (!m_items.empty())
        m_items.pop_back();
}

PreparationPtr collPreparations::FindRateCode(const QString& code) const
{
    for (const PreparationPtr& p : m_items) {
        // An entry without a rate stops the search with an error, unless a match comes before it.
        if (!p->Rate())
            throw objectVariableNotSet();
        if (p->RateCode().compare(code, Qt::CaseInsensitive) == 0)
            return p;
    }
    return nullptr;
}

// The 1-based position is checked before the erase, so a bad one throws and removes nothing.
void collPreparations::Remove(int position) { m_items.erase(m_items.begin() + collectionIndex(position, Count())); }

const PreparationPtr& collPreparations::Item(int position) const
{
    return m_items[static_cast<std::size_t>(collectionIndex(position, Count()))];
}

} // namespace qb

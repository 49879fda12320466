/*
 * Loads the interest entries of one deposit and adds up what they accrued. Load fills the list,
 * and the two totals then work from memory without going back to the database, so they show the
 * entries as they stood when loaded or added.
 */
#include "contracts/collDepositInterest.h"

#include "core/modDataAccess.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

void collDepositInterest::Load(std::int32_t depositId)
{
    // Emptied before the query, so a failing query leaves an empty list and not the entries of the
    // previous deposit.
    m_items.clear();
    db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT * FROM ContractDepositInterest WHERE ContractDepositId = "_s + QString::number(depositId) +
            u" ORDER BY DateStart"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    while (!rs->eof()) {
        auto entry = std::make_shared<clsDepositInterestEntry>();
        entry->LoadFromRS(*rs);
        m_items.push_back(std::move(entry));
        rs->moveNext();
    }
    rs->close();
}

const DepositInterestEntryPtr& collDepositInterest::Item(int position) const
{
    if (position < 1 || position > static_cast<int>(m_items.size()))
        throw Error(9, u"Subscript out of range"_s, u"collDepositInterest"_s);
    return m_items[static_cast<std::size_t>(position - 1)];
}

Currency collDepositInterest::Total() const
{
    Currency total;
    for (const auto& e : m_items)
        total += e->InterestAccrued;
    return total;
}

Currency collDepositInterest::TotalAtSpecificDate(const DateTime& date) const
{
    Currency total;
    // An entry counts in full or not at all, with no share for a part period: one ending on 31
    // March adds nothing at 30 March and its whole interest at 31 March.
    for (const auto& e : m_items)
        if (e->dateTo <= date)
            total += e->InterestAccrued;
    return total;
}

} // namespace qb

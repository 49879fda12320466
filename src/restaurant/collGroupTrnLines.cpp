/*
 * Sorts transaction lines into groups by the code of their charge. AddTransactionLine looks for a
 * group through GetGroup, which turns the 1-based answer of GetGroupIndex into a pointer, and
 * opens a new group when there is none. Groups and lines are held by shared pointers, so a change
 * to a line shows in its group too.
 */
#include "restaurant/collGroupTrnLines.h"

#include "core/clsRate.h"
#include "transactions/CollectionIndex.h"

namespace qb {

void collGroupTrnLines::Add(TransactionLinesPtr group) { m_groups.push_back(std::move(group)); }

void collGroupTrnLines::AddTransactionLine(const TransactionLinePtr& line)
{
    // Checked before the search, so a refused line leaves the groups untouched.
    if (!line || !line->Rate())
        throw objectVariableNotSet();
    TransactionLinesPtr group = GetGroup(line->Rate()->Code());
    if (!group) {
        group = std::make_shared<collTransactionLines>();
        m_groups.push_back(group);
    }
    group->AddLine(line);
}

TransactionLinesPtr collGroupTrnLines::GetGroup(const QString& rateCode) const
{
    const std::int16_t index = GetGroupIndex(rateCode);
    // Position 2 is element 1; 0 means no group was found.
    return index == 0 ? nullptr : m_groups[static_cast<std::size_t>(index - 1)];
}

std::int16_t collGroupTrnLines::GetGroupIndex(const QString& rateCode) const
{
    for (std::size_t i = 0; i < m_groups.size(); ++i) {
        const collTransactionLines& group = *m_groups[i];
        // A group without lines has no first line to supply a key, so it can't match.
        if (group.Count() == 0)
            continue;
        const TransactionLinePtr& first = group.Item(1);
        if (!first->Rate())
            throw objectVariableNotSet();
        // Codes "A1" and "a1" land in the same group.
        if (first->Rate()->Code().compare(rateCode, Qt::CaseInsensitive) == 0)
            return static_cast<std::int16_t>(i + 1);
    }
    return 0;
}

Currency collGroupTrnLines::GetInclTotal() const
{
    Currency total;
    for (const TransactionLinesPtr& group : m_groups)
        total += group->GetInclTotal();
    return total;
}

bool collGroupTrnLines::IsGroupPrinted(int position) const
{
    const collTransactionLines& group = *m_groups[static_cast<std::size_t>(collectionIndex(position, Count()))];
    for (const TransactionLinePtr& line : group)
        if (!line->ReprintKitchen())
            return false;
    return true;
}

void collGroupTrnLines::GroupTransactionLines(const collTransactionLines& lines)
{
    // A copy of the list, so that grouping a list into itself cannot run on for ever.
    const std::vector<TransactionLinePtr> snapshot(lines.begin(), lines.end());
    for (const TransactionLinePtr& line : snapshot)
        AddTransactionLine(line);
}

void collGroupTrnLines::Remove(int position) { m_groups.erase(m_groups.begin() + collectionIndex(position, Count())); }

TransactionLinesPtr collGroupTrnLines::Item(std::int16_t position) const
{
    // GetGroupIndex answers 0 for no match, so its result can be passed here directly.
    if (position == 0)
        return nullptr;
    return m_groups[static_cast<std::size_t>(collectionIndex(position, Count()))];
}

} // namespace qb

#pragma once
// The lines of a bill grouped by charge: an ordered list of groups, each a collTransactionLines.
// A group's key is the charge code of its first line, read afresh each time; groups stand in the
// order in which their charge first arrived. Lists built with Add take the groups unchanged.

#include "transactions/clsTransactionLine.h"

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

using TransactionLinesPtr = std::shared_ptr<collTransactionLines>;

class collGroupTrnLines {
public:
    void Add(TransactionLinesPtr group);
    // Into the group of the line's charge code; a new group at the end when there is none. A line
    // without a charge is an error.
    void AddTransactionLine(const TransactionLinePtr& line);
    TransactionLinesPtr GetGroup(const QString& rateCode) const;
    // The 1-based position of the first group with lines whose first line has that code; 0 when
    // none. Codes are keys and compare as the database compares them: without regard to case.
    // A group whose first line has no charge is an error when the search reaches it.
    std::int16_t GetGroupIndex(const QString& rateCode) const;
    Currency GetInclTotal() const;
    // Every line of the group has been sent to the kitchen or bar; a group without lines counts.
    bool IsGroupPrinted(int position) const;
    void GroupTransactionLines(const collTransactionLines& lines);
    void Remove(int position);
    std::int32_t Count() const { return static_cast<std::int32_t>(m_groups.size()); }
    // Position 0 is nothing; another position outside 1 to Count is an error.
    TransactionLinesPtr Item(std::int16_t position) const;

    auto begin() const { return m_groups.begin(); }
    auto end() const { return m_groups.end(); }

private:
    std::vector<TransactionLinesPtr> m_groups;
};

} // namespace qb

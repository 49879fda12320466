#pragma once
// The consumption rows of one service, in code order as read. Positions run from 1.

#include "hygiene/clsHygieneTransactions.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

class collHygieneTransactions {
public:
    using Member = std::shared_ptr<clsHygieneTransactions>;

    // Appends the rows of the service (of that site only, when a site is given) in code order;
    // the list is not emptied first. A failure part-way leaves the rows read so far.
    void GetHygieneTransactions(std::int32_t idMain, const QString& siteNumber);

    std::int16_t Count() const;
    Member Item(std::int32_t position) const;

    auto begin() const { return m_members.cbegin(); }
    auto end() const { return m_members.cend(); }

private:
    std::vector<Member> m_members;
};

} // namespace qb

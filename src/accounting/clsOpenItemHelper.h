#pragma once
// One row of OpenItemHelper: a customer receipt, one of its allocations to an invoice, or what
// the allocations leave of it, waiting to be matched in the package's open items.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

namespace openitem {
// OIType: the receipt, its allocations as written by the receipt window (two saving paths), an
// allocation that the receipt's allocations use up or do not, and the unallocated balance.
constexpr std::int16_t Receipt = 1;
constexpr std::int16_t Allocation = 2;
constexpr std::int16_t AllocationOtherPath = 3;
constexpr std::int16_t UsedUp = 4;
constexpr std::int16_t NotUsedUp = 5;
constexpr std::int16_t Balance = 6;
// PAction of a row still to be processed.
constexpr std::int16_t Waiting = 2;
} // namespace openitem

struct clsOpenItemHelper {
    std::int32_t OIId = 0;
    std::int32_t THId = 0;
    QString CustCode;
    QString ShiftNumber;
    DateTime TransDate;
    std::int32_t UserId = 0;
    std::int16_t Original = 5;
    QString MatchRef;
    std::int16_t EntryType = 0;
    QString Ref;
    Currency Amount;
    Currency NewAmount;
    std::int16_t PAction = 0;
    std::int16_t OIType = 0;
    bool Updated = false;
    bool CashupStatus = false;

    // False when no row has the id; database errors reach the caller.
    bool LoadFromId(std::int32_t id);
    // Updates the row of OIId, or inserts one when OIId is 0 and takes the new row's id.
    void Save();
};

class collOpenItemHelper {
public:
    using Items = std::vector<std::shared_ptr<clsOpenItemHelper>>;

    // The rows not yet processed of one PAction, by Ref and OIType; only those released by a
    // cash-up unless `includeNotCashedUp`.
    void GetOpenItemByNotUpdated(std::int16_t pAction, bool includeNotCashedUp);

    Items::const_iterator begin() const { return m_items.begin(); }
    Items::const_iterator end() const { return m_items.end(); }
    std::size_t Count() const { return m_items.size(); }

private:
    Items m_items;
};

} // namespace qb

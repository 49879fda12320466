#pragma once
// One row of OpenItemHelper: a customer receipt, one of its allocations to an invoice, or what
// the allocations leave of it, waiting to be matched in the package's open items.

#include "platform/db/Recordset.h"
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
    // Today's date in a new row; only the calendar day is stored.
    DateTime TransDate = todayDate();
    std::int32_t UserId = 0;
    std::int16_t Original = 0;
    QString MatchRef;
    std::int16_t EntryType = 0;
    QString Ref;
    Currency Amount;
    Currency NewAmount;
    std::int16_t PAction = 0;
    std::int16_t OIType = 0;
    bool Updated = false;
    bool CashupStatus = false;

    // False when no row has the id, the values then unchanged; database errors reach the caller.
    bool LoadFromId(std::int32_t id);
    // The first row of the receipt's TransactionHeader id.
    bool LoadFromTHId(std::int32_t thId);
    // The recordset's current row, texts trimmed and nulls as empty, 0, False or today; the
    // position is not moved.
    void LoadFromRS(db::Recordset& rs);
    // Updates the row of OIId (nothing when it has gone), or inserts one when OIId is 0 and takes
    // the key that insert was given.
    void Save();

private:
    static DateTime todayDate();
};

class collOpenItemHelper {
public:
    using Items = std::vector<std::shared_ptr<clsOpenItemHelper>>;

    // No object: rows are added by the queries.
    std::shared_ptr<clsOpenItemHelper> AddNew() { return nullptr; }
    // Appends every row of the customer and receipt reference; the flag is not used.
    void GetOpenItemByRef(const QString& custCode, const QString& ref, bool unused = false);
    // Appends the rows not yet processed of one PAction, by Ref and OIType; only those released
    // by a cash-up unless `includeNotCashedUp`. A second call adds to the first.
    void GetOpenItemByNotUpdated(std::int16_t pAction, bool includeNotCashedUp);
    void Save(clsOpenItemHelper& item) { item.Save(); }

    Items::const_iterator begin() const { return m_items.begin(); }
    Items::const_iterator end() const { return m_items.end(); }
    std::int16_t Count() const { return static_cast<std::int16_t>(m_items.size()); }
    // The object at a position from 1; another position is the subscript error.
    clsOpenItemHelper& Item(std::int32_t index) const;

private:
    void append(const QString& sql, const QList<Variant>& params);

    Items m_items;
};

} // namespace qb

#pragma once
// A stock count of one branch's items, without its window: the list of counted entries, the
// queries that choose the items, the paging of the list eleven entries at a time, the posting of
// the counts and the rows of the reconciliation report.

#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

class clsUser;

struct ItemCountEntry {
    std::int16_t EntryNumber = 0;
    QString ItemCode;
    QString Description;   // at most 25 characters
    QString PlantNumber;
    QString ItemType;
    std::int32_t InStock = 0;
    std::int32_t OnRent = 0;
    std::int32_t Available = 0;
    std::int32_t Counted = 0;
    std::int32_t Adjustment = 0;
    Currency NewInStock;
    bool Adjust = false;
    // A count was typed in the entry's row; a ticked entry is posted only with one.
    bool CountTyped = false;
};

enum class CountSelection { AllItems, ByCategory, ByItemCode };

// The entries in the order their items were loaded. It does not exist before the first load;
// cleared, it holds one blank entry and counts none loaded.
class ItemCountList {
public:
    static constexpr int PageRows = 11;

    bool exists() const { return m_exists; }
    void clear();
    // Appends an entry for every row of the query (over Item, all columns).
    void load(const QString& sql);
    // Appends an entry from the current row of an open recordset over Item.
    void addEntry(db::Recordset& rs);

    std::int16_t EntryCount() const { return m_entryCount; }
    const std::vector<ItemCountEntry>& entries() const { return m_entries; }
    ItemCountEntry& entry(int number) { return m_entries.at(static_cast<std::size_t>(number)); }
    int highest() const { return static_cast<int>(m_entries.size()) - 1; }

    // A count typed for the entry: the adjustment against what was available, and the stock
    // it gives with what is on hire.
    void setCount(int number, std::int32_t counted);

private:
    std::vector<ItemCountEntry> m_entries;
    std::int16_t m_entryCount = 0;
    bool m_exists = false;
};

// The query of the items to count. The category is read as a number by the caller.
QString ItemCountSql(CountSelection selection, const QString& itemType, std::int32_t branchId,
                     std::int32_t categoryCode, const QString& itemCode);
// The pick lists of the window: the count's branch's items, and the item categories.
QString ItemCountPickerSql(std::int32_t branchId);
QString ItemCategoryPickerSql();

// The entries a page shows. A page that starts at entry 0 ends at entry 10 or the highest.
struct CountPage {
    int first = 0;
    int last = 0;
};
CountPage PageToDraw(int first, int last, int highest);
// Next Page, from the entry numbers rows 0 and 10 show: nothing unless row 10 shows one.
std::optional<CountPage> NextCountPage(std::optional<int> row0, std::optional<int> row10, int highest);
// Previous Page: nothing unless row 0 shows an entry.
std::optional<CountPage> PreviousCountPage(std::optional<int> row0, int highest);

// Why the count may not be posted, or nothing: the user lacks the right to edit items, a
// ticked item has no count typed, or a count does not fit the item's count column.
std::optional<QString> ItemCountRefusal(const ItemCountList& list, const clsUser* user);

// Stores the count and count date on every listed item, and for each ticked one a history row
// and its new stock, all in one transaction: a failure leaves nothing written. A refused count
// raises its refusal and writes nothing.
void PostItemCount(const ItemCountList& list, const DateTime& countDate, const clsUser* user,
                   std::int32_t branchId);

// The reconciliation's source: one row per entry, ticked or not, in list order.
db::RecordsetPtr ItemCountReconSource(const ItemCountList& list, const QString& branch, const QString& user,
                                      const DateTime& countDate, const QString& countedType);

} // namespace qb

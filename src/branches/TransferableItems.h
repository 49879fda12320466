#pragma once
// The items the transfer item picker offers: the status filters, the items booked at the branch,
// the work-order and on-site maintenance tests, and the picker's incremental search.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace qb {

// The status filter entries, in the order the picker lists them.
QStringList TransferItemFilters();

// What the offer depends on besides the filter.
struct TransferItemScope {
    std::int32_t userBranch = 0;
    bool maintenanceBranch = false;   // the user's branch is a maintenance branch
    std::int32_t subHireBranch = 0;   // the company's sub-hire branch
    bool onSiteMaintenance = false;   // the company allows on-site maintenance
};

// The Item SELECT of a filter (its entry text); an unknown filter is treated as "All".
QString TransferItemSql(const QString& filter, const TransferItemScope& scope);

// The distinct codes booked on rent or delivered at the branch, in code order.
QStringList BookedItemCodes(std::int32_t branchId);

// One line of the picker, its cells in column order.
struct TransferItemRow {
    QString code;
    QString plantNumber;
    QString description;
    QString homeBranch;       // "City, Country"
    QString type;
    QString maintenanceDue;   // "Yes" or "No"
};

// The items the filter offers: neither link codes, nor booked at a branch that is not a
// maintenance branch, nor with an open work order at a maintenance branch, nor flagged for
// on-hire maintenance where the company allows on-site maintenance.
std::vector<TransferItemRow> ReadTransferableItems(const QString& filter, const TransferItemScope& scope);

// True when no work order for the item is open (neither invoiced nor cancelled).
bool ItemHasNoOpenWorkOrder(const QString& itemCode);

// The line the search text selects: among the lines whose first character matches the text's
// (both in capitals), the one sharing the longest beginning with it, the first of equals; -1 when
// none matches or the trimmed text is empty.
int TransferItemSearchMatch(const QStringList& values, const QString& search);

} // namespace qb

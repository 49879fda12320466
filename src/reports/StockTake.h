#pragma once
// The stock take: a fresh recount of what is on rent for the items of one item type, then the count
// sheet of those items at a branch, each followed by the contract lines that have it out.

#include "core/modGeneral/BranchTable.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace qb {

namespace db {
class Connection;
}

struct StockTakeChoices {
    QString itemType = QStringLiteral("Serial");
    std::int32_t branchId = AllBranchesId;
    QString branchText;
    bool costPrice = false;
    DateTime printed;
};

// Stores OnRent (the quantity of the lines on rent) and Available (InStock less that) on every
// item of the type; "Non-Serial" items count the lines of their link code, the others their own.
// One write transaction, so a line put on rent elsewhere meanwhile waits and is not lost.
// Tests look in between the reads and the writes through the last argument.
void UpdateItemOnRentCounts(db::Connection& connection, const QString& itemType,
                            const std::function<void()>& afterReading = {});
void UpdateItemOnRentCounts(const QString& itemType);

// The count sheet from the figures as they stand.
QStringList StockTakePage(const StockTakeChoices& choices);

} // namespace qb

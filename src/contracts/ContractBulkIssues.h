#pragma once
// The hire contract's Non-Serial tab without its widgets: the grid row of a bulk issue, the
// barcode search over the contract's bulk issues and the sub-hire flag of a bulk issue's line.
// Database errors reach the caller.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace qb {

class clsLCHV;
class collLCHV;

// "ID", "Item", "Issued", "Returned", "Future Return", "Balance".
QStringList BulkIssueGridCaptions();
// The issue's row: its id, its item's description and its quantities as plain numbers.
QStringList BulkIssueRowCells(const clsLCHV& issue);

// The first issue (from 1) whose item's barcode equals the scanned text without regard to case;
// 0 for none or an empty scan.
int MatchingBulkIssue(const collLCHV& issues, const QString& scanned);

} // namespace qb

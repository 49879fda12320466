#pragma once
// What the branch transfer window lists: the statement of each list filler, its rows as the
// list cells show them, the branch lookups of its boxes and the last transfer-note number.

#include "core/modGeneral/BranchTable.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

// The date an open transfer has as CompletedDate, and a transfer that is not temporary as
// ReturnDate.
DateTime EmptyTransferDate();

enum class TransferList { Outbound, Inbound, Cancelled, Completed, History, Overdue, ByNumber };

// The window's state the fillers read.
struct TransferListFilter {
    std::int32_t windowBranch = 0;                 // W
    std::optional<std::int32_t> transferBranch;    // T, while a transfer branch is selected
    std::optional<DateTime> periodStart;           // the period, unless "View all" is on
    std::optional<DateTime> periodEnd;
    std::int32_t userBranch = 0;                   // the signed-in user's branch (inbound)
    DateTime today;                                // overdue: ReturnDate before it
    QString documentNumber;                        // the search
};

// The SELECT of one filler.
QString TransferListSql(TransferList list, const TransferListFilter& filter);

// One list row; every cell as the list shows it.
struct TransferRow {
    QString id;
    QString branch;          // "Branch To" (inbound: "Branch From")
    QString qty;
    QString itemCode;
    QString description;
    QString transferDate;
    QString status;
    QString returnDate;      // empty for the empty date
    QString transferType;
    QString branchToCode;
    QString documentNumber;
    std::int32_t woNumber = 0;
    bool syncTransfer = false;
    bool received = false;   // an outbound row not yet received is shown bold
};

// The rows of one filler in the order the database returns them. Errors reach the caller.
std::vector<TransferRow> ReadTransferRows(TransferList list, const TransferListFilter& filter);

// "City,  Country" (two blanks), or the City alone when the Country is empty: the branch boxes'
// entry text.
QString BranchBoxText(const BranchEntry& entry);
// The Colour of the branch an entry text names; 0 when none (so for "All Branches").
std::int32_t BranchIdFromText(const QString& text);
// "City, Country" of the branch with that id; empty when none.
QString BranchTextFromId(std::int32_t branchId);
// The highest DocumentNumber in text order, trimmed; empty when there is none.
QString LastTransferNumber();

// The first and last day of a month.
struct TransferPeriod {
    DateTime start;
    DateTime end;
};
TransferPeriod TransferPeriodOf(int month, int year);

// The number a search for the typed text looks for: "STR" and at least five digits. None when
// the text is not numeric.
std::optional<QString> SearchedTransferNumber(const QString& typed);

} // namespace qb

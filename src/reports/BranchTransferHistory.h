#pragma once
// The branch transfer history: the branches offered as destinations with their ticks, the window
// of seven rows onto them, the query of the chosen transfers and their "Transfer History" page.

#include "platform/db/Recordset.h"
#include "platform/types/DateTime.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

class BranchTransferHistory {
public:
    struct BranchEntry {
        QString City;
        QString Country;
        std::int32_t Colour = 0;   // the branch's id
        bool Selected = false;
    };
    enum TransferKind { AllTransfers, Permanent, Temporary, Maintenance };
    static constexpr int RowCount = 7;

    // Every Branch row by city and country, none ticked, the view at the top.
    void LoadBranches();

    // The entries shown in rows 0 to 6 from FirstRow on; fewer near the end.
    std::vector<std::size_t> RowsShown() const;
    // The tick of row `row` as the user set it; a row showing no branch is ignored.
    void setRowSelected(int row, bool selected);
    // Every branch ticked or unticked, and the view back at the top.
    void SelectAll(bool selected);

    // The query of the chosen transfers; nothing when no branch is ticked.
    std::optional<QString> Query(TransferKind kind, const QDate& from, const QDate& to, bool ownBranchOnly,
                                 std::int32_t ownBranch) const;
    // The page of the query's rows, from its current row to its end.
    static QStringList WriteTransferHistoryReport(db::Recordset& rows, const DateTime& printed);

    std::vector<BranchEntry> Branches;
    std::size_t FirstRow = 0;
};

} // namespace qb

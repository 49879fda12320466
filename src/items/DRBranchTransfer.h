#pragma once
// The branch transfer note: the company's details and logo, the print date, the note's number
// and target branch, one line per item moved, and lines to sign and date.

#include "platform/db/Recordset.h"
#include "platform/report/DataReport.h"

#include <QStringList>

namespace qb {

class DRBranchTransfer : public report::DataReport {
public:
    // Loads the layout with the invoice picture as its logo (none when no picture is set up).
    DRBranchTransfer();

    // Binds the item lines (Code, Description, Qty, TransferDate, BranchTo, DocumentNumber) and
    // fills the heading, the number and target branch from the current row. A set without a
    // current row is an error that reaches the caller.
    void GenerateReport(const db::RecordsetPtr& prsTransfers);

    // The sections and objects the code touches.
    static QStringList SectionNames();
    static QStringList ObjectNames();
};

} // namespace qb
